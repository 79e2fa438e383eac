/*
 * Runs the automatic collar window: it places the controls, routes their events to the drafting
 * routines and passes a finished collar to the drafting window. Opening fills the neckline boxes
 * from Gen_Len1 and Gen_Len2 and drafts collar 1 at once; later clicks on boxes, arrows and
 * options redraft. Results wait in centimetres, collar 1 in the staged store and the two-piece
 * frame's collar in the Conv arrays. An execute button redrafts if the box texts differ from those
 * last drafted; otherwise it copies the store into the piece buffer, hides the window and starts
 * placing.
 */
#include "generators/shirtcollar/Eri.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/layout_screen.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/moving_copy.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "generators/shirtcollar/Eri_adjusters_table.h"
#include "generators/shirtcollar/Eri_table.h"
#include "generators/toolkit/piece_registration.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

constexpr int Window_Width_Px = 1024;
constexpr int Window_Height_Px = 720, Window_Height_Other_Px = 730;
constexpr float Menu_Frame_W = 390, Menu_Frame_H = 700, Panel_Frame_H = 720;  // pixels
constexpr float Panel_Picture_W = 5865, Panel_Picture_H = 10680;             // twips
constexpr float Canvas_Left = 415, Canvas_Top = 40, Canvas_Size = 580;       // pixels
constexpr float Tip_Left = 4680, Tip_Top = 4440, Tip_W = 750, Tip_H = 300;   // twips
constexpr float Text3_Width = 240, Text3_Height = 20;                      // canvas units
constexpr int Menu_Columns = 3, Menu_Rows = 5;
constexpr int Tip_Cells = 3;
constexpr int Tip_Box_Colour = 12;
constexpr std::int16_t Message_Style = 70;  // information icon, Cancel / Try Again / Continue
constexpr float Grip_X_Units = 80000, Grip_Y_Units = 20000;
constexpr int First_Handed_Group = 70, Last_Handed_Group = 75;

const char* const Window_Caption = "          『 衿自動作図機能 』";
const char* const Not_Built_Cell = "< この項目はまだ作成されておりません。 >";
const char* const Tip_Shapes[] = {"角", "丸", "面取り"};

// A width or a neckline of the collar holds at least the lists' step: none leaves the collar no
// width. An angle between two of its edges lies between none and a full turn, whole degrees
// as the arrows step it: 0 lays the edge along the other.
constexpr Box_Range Width_Range{0.1f, World_Cm};
constexpr Box_Range Angle_Range{1, 359};

}  // namespace

// The function has the same name as the class and hides it, so the type has to be written as class
// Eri wherever both are visible.
class Eri& Eri() { return platform::Forms::Get<class Eri>(); }

void Eri_Link::Text1(const std::string& text) { window_.Text1.Text(text); }
void Eri_Link::Text2(const std::string& text) { window_.Text2.Text(text); }
void Eri_Link::Text3(const std::string& text) { window_.Text3.Text(text); }
void Eri_Link::Disp_円() { window_.Disp_円(); }

Eri::Eri()
    : Piece_Registration(Registration_Copy::Eri),
      Line_Search_Members(link_),
      Seam_Offset_Members(link_, *this, Eri_Colour),
      Circle_Members(Circle_Copy::Eri, Pt_X0, Pt_Y0),
      Stage_Name(Eri_Store_Groups + 1, std::vector<std::string>(Eri_Store_Lines + 1)) {
    Name_Controls();
    Caption(Window_Caption);
    Pic0.MouseDown.Connect(this, &Eri::Pic0_MouseDown);
    Option1.Value(true);  // selected by design, before its handler is wired
    Option1.Click.Connect(this, &Eri::Option1_Click);
    Option2.Click.Connect(this, &Eri::Option2_Click);
    Pic_台衿先形状.MouseDown.Connect(this, &Eri::Pic_台衿先形状_MouseDown);
    Pic_台衿先形状.MouseUp.Connect(this, &Eri::Pic_台衿先形状_MouseUp);
    Pic1.MouseDown.Connect(this, &Eri::Pic1_MouseDown);
    Command2.Click.Connect(this, &Eri::Command2_Click);
    Com_実行2.Click.Connect(this, &Eri::Com_実行2_Click);
    Command5.Click.Connect(this, &Eri::Command5_Click);
    Command6.Click.Connect(this, &Eri::Command6_Click);
    Com戻る1.Click.Connect(this, &Eri::Com戻る1_Click);
    Com戻る2.Click.Connect(this, &Eri::Com戻る2_Click);
    // Each group of lists redrafts its own collar: collar 1, the collar with stand, the collar
    // without. c上衿前巾 serves both of the latter and so has a handler that asks Option1 which to
    // run.
    for (platform::ComboBox* box : {&c1_BC巾, &c1_羽巾, &c1_開き巾, &c1_付け根角度})
        box->Click.Connect(this, &Eri::衿_1);
    for (platform::ComboBox* box : {&c台衿BC巾, &c上衿BC巾, &c上衿開き巾, &c衿先角度, &c付け根角度})
        box->Click.Connect(this, &Eri::実行_台衿);
    for (platform::ComboBox* box : {&cハマ上衿BC巾, &cハマ上衿開き巾, &cハマ衿先角度, &cハマ付け根角度})
        box->Click.Connect(this, &Eri::実行_ハマ衿);
    c上衿前巾.Click.Connect(this, &Eri::c上衿前巾_Click);
    Text後衿みつ.Click.Connect(this, &Eri::Text後衿みつ_Click);
    Text前衿みつ.Click.Connect(this, &Eri::Text前衿みつ_Click);
    // The handlers hold a reference to their table row, so the table has to outlive the window.
    for (const Eri_Adjuster& row : Eri_Adjusters()) {
        (this->*row.image).MouseDown = [this, &row](int, int, float, float) { Adjuster_MouseDown(row); };
        (this->*row.image).MouseUp = [this, &row](int, int, float, float) { Adjuster_MouseUp(row); };
    }
}

void Eri::Form_Load() {
    // The scale is 1 at 15 twips per pixel; at 12 twips per pixel it is 0.8.
    const float s = platform::Screen::TwipsPerPixelX() / 15.0f;
    Eri_Load_Design(*this, s);
    Command5.Caption("前衿↑");
    Command6.Caption("前衿↓");
    Command2.Caption("実　行");
    Com_実行2.Caption("実　行");
    Com戻る1.Caption("戻る");
    Com戻る2.Caption("戻る");
    Option1.Caption("台衿つき");
    Option2.Caption("台衿なし");
    Option1.Move(360, 720, 1300, 300);
    Option2.Move(1800, 720, 1300, 300);
    Text後衿みつ.Move(360, 5400, 900, 300);
    Text前衿みつ.Move(1400, 5400, 900, 300);
    Text1.Move(360, 9600, 2600, 300);
    Text2.Move(3100, 9600, 2600, 300);
    Text6.Move(300, 6450, 1900, 255);
    Command5.Move(300, 7200, 1200, 400);
    Command6.Move(1600, 7200, 1200, 400);
    Command2.Move(300, 9600, 2500, 500);
    Com戻る1.Move(3100, 9600, 2500, 500);
    Com_実行2.Move(300, 10100, 2500, 450);
    Com戻る2.Move(3100, 10100, 2500, 450);
    Pic1.BackColor(0x404040);
    Pic1.AutoRedraw(true);
    Text3.BackColor(0);
    Text3.ForeColor(platform::vbWhite);
    Scratch.Visible(false);
    Draw_Pictures();
    Img_Eri_01_2.Visible(false);
    // Each call brings its frame to the front, so the last one, the menu, ends on top. Choosing
    // and leaving a collar type depend on this order, since they only switch visibility.
    Frm_衿_02.ZOrder(0);
    Frm_衿_01.ZOrder(0);
    Frm_衿_00.ZOrder(0);
    Pic_台衿先形状.ZOrder(0);
}

// The order matters: the neckline texts are set before anything reads them, and 衿1_Set fills the
// lists and defaults of collar 1 before 衿_1 drafts from them.
void Eri::Form_Open() {
    Pic_台衿先形状.Move(Tip_Left, Tip_Top, Tip_W, Tip_H);
    // One unit per shape across, so the whole part of a click's X is the index of the shape.
    Pic_台衿先形状.Scale(0, 0, Tip_Cells, 1);
    Text後衿みつ.Text(Eri_Number(Gen_Len1 / Units_Per_Cm));
    Text前衿みつ.Text(Eri_Number(Gen_Len2 / Units_Per_Cm));
    Front_Ext = 1.5f;
    // Read back from the box instead of from Gen_Len2, so that the value agrees with the text
    // shown.
    Neck_Front_Cm = Box_Value(Text前衿みつ);
    Neck_Front_Adj = 0;

    const float tx = platform::Screen::TwipsPerPixelX(), ty = platform::Screen::TwipsPerPixelY();
    const float width = Window_Width_Px * tx;
    const float height = (Twip_Ratio == 1.0f ? Window_Height_Px : Window_Height_Other_Px) * ty;
    Move((platform::Screen::Width() - width) / 2, (platform::Screen::Height() - height) / 2, width, height);

    Frm_衿_00.Move(0, 0, Menu_Frame_W * tx, Menu_Frame_H * ty);
    Frm_衿_01.Move(0, 0, Menu_Frame_W * tx, Panel_Frame_H * ty);
    Frm_衿_02.Move(0, 0, Menu_Frame_W * tx, Panel_Frame_H * ty);
    Pic0.Move(0, 0, Panel_Picture_W, Panel_Picture_H);
    Pic0.Scale(0, 0, Menu_Columns, Menu_Rows);
    for (platform::Image* image : {&Img_Eri_01, &Img_Eri_01_2, &Img_Eri_02})
        image->Move(0, 0, Panel_Picture_W, Panel_Picture_H);
    Pic1.Move(Canvas_Left * tx, Canvas_Top * ty, Canvas_Size * tx, Canvas_Size * ty);
    // The scale has to be set before Text3 is moved, because Text3 is placed in the canvas's own
    // units.
    Pic1.Scale(0, 0, Eri_Canvas_Units, Eri_Canvas_Units);
    Text3.Move(0, 0, Text3_Width, Text3_Height);  // canvas units

    Read_Stand_Measures();
    Eri_Place_Two_Piece_Arrows(*this);
    衿1_Set();
    Tool_Name = "角";
    // Raised for this one drafting only, so that a failure is put down to the picked necklines and
    // not to typed values.
    Drafting_From_Picks = true;
    衿_1();
    Drafting_From_Picks = false;
}

void Eri::Read_Stand_Measures() {
    Stand_Back_Cm = Box_Value(Text後衿みつ);
    Stand_Width = Box_Value(c台衿BC巾);
    Upper_BC_Width = Box_Value(c上衿BC巾);
    Upper_Open_Width = Box_Value(c上衿開き巾);
    Upper_Front_Width = Box_Value(c上衿前巾);
    Tip_Angle = Box_Value(c衿先角度);
    Root_Angle2 = Box_Value(c付け根角度);
}

// The order of a box list is also the order of the texts Read_Boxes returns, which are compared
// with the texts of the last drafting. c1_開き巾 has no width limit because an opening of 0 is
// allowed.
std::vector<Eri::Read_Box> Eri::Collar1_Boxes() {
    return {{&c1_BC巾, Width_Range}, {&c1_羽巾, Width_Range}, {&c1_開き巾}, {&c1_付け根角度, Angle_Range}};
}

std::vector<Eri::Read_Box> Eri::Stand_Boxes() {
    return {{&Text後衿みつ, Width_Range}, {&Text前衿みつ, Width_Range}, {&c台衿BC巾, Width_Range},
            {&c上衿BC巾, Width_Range},   {&c上衿前巾, Width_Range},     {&c上衿開き巾, Width_Range},
            {&c付け根角度, Angle_Range}, {&c衿先角度, Angle_Range}};
}

// The necklines and angles of the collar without stand are raised to their lower limits.
std::vector<Eri::Read_Box> Eri::Flat_Boxes() {
    return {{&Text後衿みつ}, {&Text前衿みつ}, {&cハマ上衿BC巾, Width_Range}, {&c上衿前巾, Width_Range},
            {&cハマ上衿開き巾}, {&cハマ付け根角度}, {&cハマ衿先角度}};
}

std::vector<std::string> Eri::Read_Boxes(const std::vector<Read_Box>& boxes) const {
    std::vector<std::string> texts;
    for (const Read_Box& read : boxes)
        std::visit(
            [&texts, &read](const auto* box) {
                // Called for its range check alone; the number is dropped and the text kept. A
                // refusal leaves this loop before the caller has changed anything.
                Box_Value(*box, read.range);
                texts.push_back(box->Text());
            },
            read.box);
    return texts;
}

void Eri::Pic0_MouseDown(int, int, float X, float Y) {
    // Cells count from 1, row by row: X = 1.4 and Y = 2.7 give 1 + 1 + 3 x 2 = 8.
    const int cell = static_cast<int>(std::floor(X)) + 1 + Menu_Columns * static_cast<int>(std::floor(Y));
    Frm_衿_00.Visible(false);
    if (cell == 1) {
        Frm_衿_01.Visible(true);
        Img_Eri_01_2.Visible(false);
        衿_1();
    } else if (cell == 4) {
        // Hiding collar 1's frame uncovers the two-piece frame, which lies behind it.
        Frm_衿_01.Visible(false);
        Img_Eri_01_2.Visible(true);
        衿_4();
    } else if (cell >= 1 && cell <= Menu_Columns * Menu_Rows) {
        Msg_Text = Not_Built_Cell;
        platform::MsgBox(Msg_Text, Message_Style, "");
    }
}

void Eri::衿_4() { 実行_台衿(); }

void Eri::Option1_Click() {
    Eri_Show_Two_Piece_Boxes(*this, true);
    for (int i = 1; i <= Conv_Lines - 1; ++i)
        for (int s = 1; s <= 4; ++s) Conv_Attr[i][s] = 0;
    実行_台衿();
}

void Eri::Option2_Click() {
    Eri_Show_Two_Piece_Boxes(*this, false);
    for (int i = 1; i <= Conv_Lines - 1; ++i)
        for (int s = 1; s <= 4; ++s) Conv_Attr[i][s] = 0;
    実行_ハマ衿();
}

void Eri::Pic_台衿先形状_MouseDown(int, int, float X, float Y) {
    // A click at X = 1.6 gives the left edge 1 and shape 2, which is entry 1 of Tip_Shapes. The
    // range test below keeps a press outside the three cells from changing Tool_Name.
    const float cx = std::floor(X), cy = std::floor(Y);
    const int shape = static_cast<int>(cx) + 1;
    Pic_台衿先形状.DrawWidth(2);
    Pic_台衿先形状.Line(cx + 0.03f, cy + 0.03f, cx + 0.95f, cy + 0.95f, platform::QBColor(Tip_Box_Colour),
                     platform::Box);
    if (shape >= 1 && shape <= Tip_Cells) Tool_Name = Tip_Shapes[shape - 1];
    実行_台衿();
}

// Clears the highlight drawn by the press; the chosen shape stays in Tool_Name.
void Eri::Pic_台衿先形状_MouseUp(int, int, float, float) { Pic_台衿先形状.Cls(); }

void Eri::c上衿前巾_Click() {
    if (Option1.Value())
        実行_台衿();
    else
        実行_ハマ衿();
}

void Eri::Text後衿みつ_Click() { 実行_台衿(); }
void Eri::Text前衿みつ_Click() { 実行_台衿(); }

void Eri::Command5_Click() {
    // The adjustment and the front neckline move together by 1 cm, so three presses raise both by
    // 3. Opening the window sets the adjustment back to 0.
    Neck_Front_Adj += 1;
    Neck_Front_Cm += 1;
    衿_1();
}

void Eri::Command6_Click() {
    Neck_Front_Adj -= 1;
    Neck_Front_Cm -= 1;
    衿_1();
}

// Showing the menu is enough, since it was put in front of both collar frames at load.
void Eri::Com戻る1_Click() { Frm_衿_00.Visible(true); }
void Eri::Com戻る2_Click() { Frm_衿_00.Visible(true); }

void Eri::Piece_Line_From(int n, const float* xs, const float* ys, int count) {
    // Arrays count from 1. With 65 points and room for 33, the index step is 64 / 32 = 2, so
    // points 1, 3, 5 and so on up to 65 are kept.
    const int kept = count > Point_Capacity ? Point_Capacity : count;
    Aux_Count[n] = static_cast<std::int16_t>(kept);
    for (int p = 1; p <= kept; ++p) {
        // A longer line keeps both ends and the points spread evenly between them by index.
        const int from = count > Point_Capacity
                             ? 1 + static_cast<int>(std::lround(double(p - 1) * (count - 1) / (Point_Capacity - 1)))
                             : p;
        Piece_X[n][p] = xs[from] * Units_Per_Cm;
        Piece_Y[n][p] = ys[from] * Units_Per_Cm;
    }
    Piece_Group[n] = 0;
}

void Eri::Command2_Click() {
    // A changed box makes this press draft and show the collar without handing it over, so what is
    // placed has been on the canvas first. Only a press with unchanged texts goes on.
    if (Read_Boxes(Collar1_Boxes()) != Drafted_Collar1) {
        衿_1();
        return;
    }
    Named_Outlines outlines;
    Sel_Count = static_cast<std::int16_t>(Collar1_To_Piece_Buffer(&outlines));
    Hand_Over_Finish(std::move(outlines));
}

int Eri::Collar1_To_Piece_Buffer(Named_Outlines* outlines) {
    int n = 0;
    std::vector<int> outline;
    for (int g = First_Handed_Group; g <= Last_Handed_Group; ++g) {
        for (int k = 1; k <= Eri_Store_Count[g] && n < Line_Capacity; ++k) {
            ++n;
            // The outline was noted as group and line while drafting; here it is translated into
            // buffer numbers, which are what the placing step is given.
            if (std::find(Collar1_Outline.begin(), Collar1_Outline.end(), std::pair{g, k}) != Collar1_Outline.end())
                outline.push_back(n);
            Piece_Line_From(n, Eri_Store_X[g][k].data(), Eri_Store_Y[g][k].data(), Eri_Store_Npts[g][k]);
            for (int s = 0; s < 7; ++s) Piece_Attr[n][s] = Eri_Store_Attr[g][k][s];
            Piece_Name[n] = Stage_Name[g][k];
        }
    }
    // Without outline lines the result names no outline at all, instead of one outline that is
    // empty.
    if (outlines) *outlines = outline.empty() ? Named_Outlines{} : Named_Outlines{outline};
    return n;
}

void Eri::Com_実行2_Click() {
    const bool stand = Option1.Value();
    // The option button decides which boxes are read and which stored texts they are compared
    // with, so each collar is judged against its own last drafting.
    if (Read_Boxes(stand ? Stand_Boxes() : Flat_Boxes()) != (stand ? Drafted_Stand : Drafted_Flat)) {
        stand ? 実行_台衿() : 実行_ハマ衿();
        return;
    }
    // The Conv arrays are already in hand-over order, so line i goes to buffer line i and
    // Conv_Outlines needs no renumbering.
    Sel_Count = Conv_Count;
    for (int i = 1; i <= Conv_Count; ++i) {
        Piece_Line_From(i, Conv_X[i], Conv_Y[i], Conv_Npts[i]);
        for (int s = 0; s < 7; ++s) Piece_Attr[i][s] = Conv_Attr[i][s];
        Piece_Name[i] = Conv_Name[i];
    }
    Hand_Over_Finish(Conv_Outlines);
}

// The piece buffer and Sel_Count have to be filled before this runs. The window is hidden, not
// unloaded, and the grip is set to 80,000 by 20,000 units before placing is armed.
void Eri::Hand_Over_Finish(Named_Outlines outlines) {
    Hide();
    Grip_X = Grip_X_Units;
    Grip_Y = Grip_Y_Units;
    Form2().Show();
    Arm_Piece_Placing(std::move(outlines));
}

// The drafting window is enabled again here, so each way of closing this one has to come through
// this routine.
void Eri::終了() {
    Unload();
    Form2().Enabled(true);
    Zoom_All_For_Piece();
}

void Eri::Close_Generator_Window() { 終了(); }

void Eri::Form_QueryUnload(int&, int) { 終了(); }

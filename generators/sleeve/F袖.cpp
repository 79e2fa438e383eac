/*
 * Runs the sleeve window: a click on its picture menu selects a style, and later control events
 * redraft the sleeve with changed settings. The menu click is turned into a cell number, whose
 * table row sets the hem shape, sleeve style and placket wearer before showing its page; a draft
 * follows. Size boxes and cap arrows feed the same drafting routines. Executing redrafts once more
 * and, when the result was already on show, saves the options, hides the window and starts placing
 * the piece. The main window is disabled once a style is accepted and enabled again when this one
 * closes.
 */
#include "generators/sleeve/F袖.h"

#include <string_view>
#include <utility>

#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "garment/collar_fit.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/moving_copy.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/toolkit/piece_registration.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

// Put into Cap_Step when the window opens and again before the draft made on execute, so both
// start from the same step.
constexpr float Search_Step = 0.00001f;
constexpr float Grip_Point_X = 40000, Grip_Point_Y = 20000;
constexpr float Arrow_Step = 0.2f, Small_Arrow_Step = 0.05f;

constexpr std::string_view Small_Armhole_Text =
    "後アームホールが10Cm以下の場合、使用できるのは最上段の四種のみとなります。";
constexpr std::string_view Small_Armhole_Title = "     < 当機能は、10Cm以下の後アームホールに対応していません。>";
constexpr std::string_view Unassigned_Text = "< この項目はまだ作成されておりません。 >";
constexpr int Message_Style = platform::vbInformation + platform::vbCancelTryContinue;

// A style cell of the menu: its hem shape, sleeve style and placket wearer ("" keeps the
// value) and the page it shows.
struct Style_Cell {
    int cell;
    const char* hem;
    const char* style;
    const char* wearer;
    void (F袖::*page)();
};
// Cells are looked up by number, not by position. Cell 19 carries the hem value that
// PicM_MouseDown tests to refuse a cell, and rows without a page must keep nullptr because
// Apply_Cell tests for it.
constexpr Style_Cell Style_Cells[] = {
    {1, "-", "無", "", &F袖::Button_筒袖1},
    {2, "S", "無", "", &F袖::Button_筒袖1},
    {3, "U", "無", "", &F袖::Button_筒袖1},
    {4, "(", "無", "", &F袖::Button_筒袖1},
    {5, "-", "行って来いのみ", "", &F袖::Button_行って来いのみ},
    {6, "S", "行って来いのみ", "", &F袖::Button_行って来いのみ},
    {7, "U", "行って来いのみ", "", &F袖::Button_行って来いのみ},
    {8, "(", "行って来いのみ", "", &F袖::Button_行って来いのみ},
    {9, "-", "タックとケンボロ", "WeMen", &F袖::Button_ケンボロ},
    {10, "S", "タックとケンボロ", "WeMen", &F袖::Button_ケンボロ},
    {11, "-", "タックとケンボロ＆釦", "Mens", &F袖::Button_ケンボロ},
    {12, "S", "タックとケンボロ＆釦", "Mens", &F袖::Button_ケンボロ},
    {13, "-", "タックと行って来い", "", &F袖::Button_タックと行って来い},
    {14, "S", "タックと行って来い", "", &F袖::Button_タックと行って来い},
    {15, "-", "ギャザーと行って来い", "", &F袖::Button_ギャザーと行って来い},
    {16, "S", "ギャザーと行って来い", "", &F袖::Button_ギャザーと行って来い},
    {17, "-", "無", "", &F袖::Button_筒袖1},
    {18, "S", "無", "", &F袖::Show_Puff_Page},
    {19, "未定", "", "", nullptr},
    {20, "-", "二枚袖", "", &F袖::Show_Two_Piece},
    {21, "-", "", "", nullptr},
    {22, "-", "", "", nullptr},
    {23, "-", "", "", nullptr},
    {24, "-", "", "", nullptr},
};
constexpr int Gusset_Cell = 17, Puff_Cell = 18;

}  // namespace

// Gen_Len1 is compared in drawing units, hence the factor. The test is strict: a length of exactly
// 10 cm is not small.
bool Small_Armhole() { return Units_Per_Cm * 10 > Gen_Len1; }

F袖::F袖() : Piece_Registration(Registration_Copy::F袖), Circle_Members(Circle_Copy::F袖, Pt_X0, Pt_Y0) {
    Name_Controls();
    Caption("袖");
    Com_実行1.Caption("実行");
    Com_実行2.Caption("実行");
    Com_戻る1.Caption("<");
    Com_戻る2.Caption("<");
    Com_戻る1.ToolTipText(" < 前ページへ戻る >");
    Btn_出荷時.Caption("初期化");
    Btn_出荷時_Paf.Caption("初期化");
    Btn_出荷時.ToolTipText("  < パススリーブと二枚袖を除く、全ての設定を出荷時に戻します >   ");
    Btn_出荷時_Paf.ToolTipText("  < パススリーブの全ての設定を出荷時に戻します >  ");
    Com_戻る2.ToolTipText(" < 前ページへ戻る >");
    for (platform::CommandButton* left : {&Com_BL, &Com_FL}) left->Caption("←");
    for (platform::CommandButton* right : {&Com_BR, &Com_FR}) right->Caption("→");
    for (platform::CommandButton* smaller : {&Com_B小, &Com_F小, &Com_M小}) smaller->Caption("小");
    for (platform::CommandButton* larger : {&Com_B大, &Com_F大, &Com_M大}) larger->Caption("大");
    Com_Gy.Caption("-");
    Com_Gy.ToolTipText("  < ギャザー量を減らします >  ");
    Com_St.Caption("+");
    Com_St.ToolTipText("  < ギャザー量を増やします >  ");
    c山高_01.Text("山高");
    c_Bイセ_01.Text("Bイセ");
    c_Fイセ_01.Text("Fイセ");
    c袖口囲_01.Text("袖口囲");
    c袖丈_01.Text("袖丈");
    c脇調整_01.Text("脇調整");
    c山高_Paf.Text("12");
    c袖丈_Paf.Text("25");
    cカフス巾_paf.Text("1.5");
    c袖口囲_paf.Text("23");
    C_袖先下げ.Text(" 1.0");
    // The length labels are one line of small print over the illustration.
    for (platform::Label* label : {&Lbl_袖巾_01, &Lbl_袖下長, &Lbl_BAH_01, &Lbl_B袖山_01, &Lbl_B山差_01, &Lbl_FAH_01,
                                   &Lbl_F袖山_01, &Lbl_F山差_01}) {
        label->FontSize(7);
        label->BackStyle(0);
    }
    for (platform::Label* label : {&Lbl_M, &Lbl_B, &Lbl_F, &Lib_B袖巾, &Lib_F袖巾, &Lbl_ギャザー量, &Lbl_袖巾_Paf}) {
        label->FontSize(8);
        label->BackStyle(0);
    }
    Wire();
}

void F袖::Wire() {
    PicM.MouseDown.Connect(this, &F袖::PicM_MouseDown);
    Com_実行1.Click.Connect(this, &F袖::Com_実行1_Click);
    Com_戻る1.Click.Connect(this, &F袖::Com_戻る1_Click);
    Btn_出荷時.Click = [this] {
        初期化();
        Sode_Draft();
    };
    // These four boxes redraft the whole sleeve, while the next group calls only the body redraft.
    // Click answers a choice from the list; typed text waits for the next draft.
    for (platform::ComboBox* whole : {&c_Bイセ_01, &c_Fイセ_01, &c山高_01, &c袖丈_01})
        whole->Click = [this] { Sode_Draft(); };
    for (platform::ComboBox* body : {&c袖口囲_01, &c脇調整_01, &cカフス巾, &cギャザー倍率, &cケンボロ巾, &cケンボロ長,
                                     &cケン先, &cタック1, &cタック間, &c行って来い長})
        body->Click = [this] { Sode_Body_Redraft(); };
    struct Arrow {
        platform::Image* image;
        float* offset;
        float sign;
    };
    // The sign differs by half: Down raises the Low offsets but lowers the Up offsets, and the UP
    // arrows do the reverse.
    const Arrow arrows[] = {
        {&Img_B下Down, &Cap_Adj_B_Low, 1}, {&Img_B下UP, &Cap_Adj_B_Low, -1}, {&Img_B上Down, &Cap_Adj_B_Up, -1},
        {&Img_B上UP, &Cap_Adj_B_Up, 1},    {&Img_F下Down, &Cap_Adj_F_Low, 1}, {&Img_F下UP, &Cap_Adj_F_Low, -1},
        {&Img_F上Down, &Cap_Adj_F_Up, -1}, {&Img_F上UP, &Cap_Adj_F_Up, 1},
    };
    for (const Arrow& a : arrows) {
        // The arrow is captured by copy because the array is local to Wire; a reference would
        // dangle once the handlers fire.
        a.image->MouseDown = [this, a](int, int, float, float) { Cap_Arrow(*a.image, *a.offset, a.sign); };
        a.image->MouseUp = [a](int, int, float, float) { a.image->BorderStyle(0); };
    }
    Wire_Gusset();
    Wire_Puff();
}

// Each press adds to the stored offset, so presses accumulate: three on Img_B上Down at the normal
// step change Cap_Adj_B_Up by -0.6. The border drawn here stays until MouseUp clears it.
void F袖::Cap_Arrow(platform::Image& image, float& offset, float sign) {
    image.BorderStyle(1);
    offset += sign * (Small_Armhole() ? Small_Arrow_Step : Arrow_Step);
    Sode_Draft();
}

void F袖::Form_Open() {
    Move(0, 0, 15500, 11200);
    Curve_Len_Req = 1;
    Cap_Step = Search_Step;
    Sleeve_Activation_Layout(*this);
    Options_Restore();
    人形対策();
}

// X and Y count in cells, four to a row, and a Y outside rows 1 to 5 counts as row 0. A click at X
// 2.4, Y 3.7 gives 2 + 1 + 4 * 3 = cell 15.
void F袖::PicM_MouseDown(int, int, float X, float Y) {
    const int y = static_cast<int>(basic::Int(Y));
    const int r = y >= 1 && y <= 5 ? y : 0;
    int cell = static_cast<int>(basic::Int(X)) + 1 + 4 * r;
    // Only the first row works with a small armhole; a lower cell shows the message and then
    // carries on as cell 1.
    if (cell > 4 && Small_Armhole()) {
        platform::MsgBox(Small_Armhole_Text, Message_Style, Small_Armhole_Title);
        cell = 1;
    }
    Frm_袖_01.Visible(true);
    // Set before the lookup, so a number without a table row still drafts with a plain hem.
    Hem_Shape = "-";
    Button_ReSet();
    Apply_Cell(cell);
    if (Hem_Shape != "未定") {
        Form2().Enabled(false);
        Frm_袖_01.Visible(true);
        if (cell == Gusset_Cell) {
            Pic_マチ.Visible(true);
            Sode_Draft();
        } else if (cell == Puff_Cell) {
            meke_パフスリーブ();
        } else {
            Pic_マチ.Visible(false);
            Sode_Draft();
        }
        return;
    }
    Frm_袖_01.Visible(false);
    platform::MsgBox(Unassigned_Text, Message_Style);
    // Takes the refusal marker out again, so that a later draft does not read it as a hem shape.
    Hem_Shape = "-";
}

// The hem and any non-empty style or wearer are stored before the page routine runs, so that
// routine already sees the new values.
void F袖::Apply_Cell(int cell) {
    for (const Style_Cell& c : Style_Cells) {
        if (c.cell != cell) continue;
        Hem_Shape = c.hem;
        if (*c.style) Sleeve_Style = c.style;
        if (*c.wearer) Placket_Wearer = c.wearer;
        if (c.page) (this->*c.page)();
        return;
    }
}

// The two-piece window opens over this one, which drafts the plain sleeve behind it.
void F袖::Show_Two_Piece() { platform::Forms::Get<F二枚袖>().Show(platform::vbModeless); }

void F袖::Com_実行1_Click() {
    Cap_Step = Search_Step;
    // Values typed since the last drafting are drafted and shown first: only a sleeve the
    // preview showed is handed over.
    const bool shown = Sleeve_Sound.kept && Sleeve_Now() == Sleeve_Sound;
    // The draft must stand first in the condition: it then runs even when `shown` is false,
    // putting typed values on view without handing them over. `shown` is taken before it, so it
    // describes the earlier preview.
    if (Sode_Draft() && shown) OUT処理({Sleeve_Outline()});
}

void F袖::Com_戻る1_Click() { Frm_袖_01.Visible(false); }

void F袖::OUT処理(Named_Outlines outlines) {
    // With a small armhole the settings are reset instead of stored; Option_Save follows in either
    // case.
    if (Small_Armhole())
        初期化();
    else
        Options_Store();
    Option_Save();
    Form2().Visible(true);
    Hide();
    Grip_X = Grip_Point_X;
    Grip_Y = Grip_Point_Y;
    Arm_Piece_Placing(std::move(outlines));
}

// Undoes what opening and choosing a style set: the main window accepts input again and
// Curve_Len_Req returns to 0.
void F袖::Form_QueryUnload(int&, int) {
    Form2().Enabled(true);
    Curve_Len_Req = 0;
}

void F袖::Close_Generator_Window() {
    Unload();
    Form2().Enabled(true);
}

// The function shares its name with the class and hides it, so the type has to be written as
// `class F袖` here.
class F袖& F袖() { return platform::Forms::Get<class F袖>(); }

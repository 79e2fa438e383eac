// The product label panel Frm_品番 and the fabric class picker Frm_生地区分. The panel composes
// the label of a pattern piece (product number, part name, cut counts, full interlining) into
// the piece buffer as text lines and arms the label-placing tool of the canvas (mode 102); the
// item table Pic10 offers 3 x 20 part names (Label_Table) to pick, clear, store and swap with
// the button pad Pic16. The picker chooses the fabric class that the fabric-class tool (mode 82)
// gives a part.
#include <array>
#include <string>

#include "app/layout_table.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/panel_pictures.h"
#include "app/run_state.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "garment/fabric.h"
#include "platform/color.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

constexpr double Model_Per_Cm = 10000;
constexpr std::int16_t Label_Colour = 11;
constexpr std::int16_t Label_Kind = 98;    // a text drawn along its box
constexpr std::int16_t No_Point_Marks = 2;
constexpr int Label_Points = 6;
constexpr float Label_Grip_X = 30000, Label_Grip_Y = 10000;

constexpr int Table_Columns = 3, Table_Rows = 20;
constexpr int Table_Grey = 8;
constexpr long Table_Row_Line = platform::RGB(64, 80, 64);
constexpr int Table_Frame_Colour = 11;
constexpr int Pad_Frame_Colour = 12;
constexpr long Pressed_Grey = platform::RGB(224, 224, 224);
constexpr int Box_White = 15;

// Colours of the names by column, rows 1..10 and rows 11..20.
constexpr int Name_Colours[Table_Columns][2] = {{15, 7}, {7, 14}, {10, 11}};

// The default part-name table by row (1..20) and column; empty cells are "".
constexpr std::array<std::array<const char*, Table_Columns>, Table_Rows> Default_Names = {{
    {"前身頃", "前パンツ", ""},
    {"前細腹", "後パンツ", "マチ"},
    {"前見返し", "", ""},
    {"", "", ""},
    {"後身頃", "", ""},
    {"後細腹", "前スカート", ""},
    {"後見返し", "後スカート", ""},
    {"", "", ""},
    {"", "Ｗベルト", ""},
    {"", "裾カフス", "フリル布"},
    {"衿", "前立て", "ポケット袋"},
    {"表衿", "見返し", "箱布"},
    {"地衿", "持ち出し", "口布"},
    {"台衿", "", "手前布"},
    {"腰衿", "", "向こう布"},
    {"袖", "", ""},
    {"内袖", "", ""},
    {"外袖", "", ""},
    {"", "", ""},
    {"カフス", "", ""},
}};

enum Label_Mode : std::int16_t { Click_Frame = 0, Click_Pick, Click_Clear, Click_Close, Click_Store, Click_Swap };

enum Pad_Button { Pad_Pick = 1, Pad_Clear, Pad_Close, Pad_Store, Pad_Swap, Pad_Defaults };

// The fabric codes of the picker's rows 1..8 (a colour number of the 16-colour palette).
constexpr std::array<const char*, 8> Fabric_Codes = {"15", "11", "13", "10", "09", "07", "06", "03"};

// Characters (code points) of a UTF-8 text: the label's box widths count characters.
int Characters(std::string_view text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// One line of the label: its text box in centimetres, baseline and top, left and right edges.
struct Label_Line {
    std::string text;
    double base, top, left, right;
    std::int16_t pen;
};

// Writes label line `i` of the piece buffer.
void Put_Label_Line(int i, const Label_Line& line) {
    for (int slot = 0; slot < 7; ++slot) Piece_Attr[i][slot] = 0;
    Piece_Attr[i][0] = Label_Colour;
    Piece_Attr[i][2] = Label_Kind;
    Piece_Attr[i][4] = No_Point_Marks;
    Piece_Attr[i][5] = line.pen;
    Aux_Count[i] = Label_Points;
    Piece_Name[i] = line.text;
    const double xs[Label_Points] = {line.left, line.right, line.right, line.left, line.left, line.left};
    const double ys[Label_Points] = {line.base, line.base, line.top, line.top, line.base, line.base};
    for (int p = 1; p <= Label_Points; ++p) {
        Piece_X[i][p] = static_cast<float>(xs[p - 1] * Model_Per_Cm);
        Piece_Y[i][p] = static_cast<float>(ys[p - 1] * Model_Per_Cm);
    }
}

}  // namespace

void Form2::Design_Product_Label() {
    Pic10.BackColor(platform::vbBlack);
    for (platform::ComboBox* box : {&c表地, &c裏地, &c芯, &cCut, &cスレキ}) box->Width(620);
    Frm_生地区分.Move(layout::Off_Screen, 4200, 1400, 3000);
}

void Form2::Wire_Product_Label() {
    for (platform::ComboBox* box : {&c表地, &c裏地, &cスレキ, &c芯, &cCut})
        box->Click = [this] { 品番記入(); };
    for (platform::OptionButton* option : {&Option1, &Option2, &Option3, &Option4})
        option->Click = [this] { 品番記入(); };
    Txt_No.MouseDown.Connect(this, &Form2::Txt_No_MouseDown);
    Txt_No.MouseUp.Connect(this, &Form2::Txt_No_MouseUp);
    Pic16.MouseDown.Connect(this, &Form2::Pic16_MouseDown);
    Pic16.MouseUp.Connect(this, &Form2::Pic16_MouseUp);
    Pic10.MouseDown.Connect(this, &Form2::Pic10_MouseDown);
    Pic生地区分.MouseDown.Connect(this, &Form2::Pic生地区分_MouseDown);
    Pic生地区分.MouseUp.Connect(this, &Form2::Pic生地区分_MouseUp);
}

void Form2::Product_Label_Show() {
    // The pad's picture follows the grid the layout gave it (3 x 2, or 5 x 1 on large screens).
    Pic16.Picture(platform::LoadPicture(Pic16.ScaleWidth() > 3 ? Label_Buttons_Wide_Picture : Label_Buttons_Picture));
    Frm_品番.Left(0);
    Frm_品番.ZOrder(0);
    品番名目を表示();
}

void Form2::品番記入() {
    int n = 0;
    double s = 1;
    if (Option4.Value())
        s = 2;
    else if (Option3.Value())
        s = 1;
    else if (Option2.Value())
        s = 0.75;
    else if (Option1.Value())
        s = 0.5;
    Prod_No = Txt_No.Text();

    std::string counts;
    const struct {
        platform::ComboBox* box;
        const char* word;
    } combos[] = {{&c表地, "表地x"}, {&c裏地, "裏地x"}, {&cスレキ, "スレキx"}, {&c芯, "芯x"}, {&cCut, "Cut "}};
    for (const auto& combo : combos)
        if (basic::Val(combo.box->Text()) > 0) counts += combo.word + combo.box->Text() + "  ";

    if (!Prod_No.empty()) {
        const std::int16_t pen = s >= 1 ? 2 : 1;
        Put_Label_Line(++n, {Prod_No, 0, -0.9 * s, 0, 0.43 * s * Characters(Prod_No), pen});
    }
    double name_right = 0;
    const std::string name = Txt_名称.Text();
    const std::int16_t pen = s > 1 ? 2 : 1;
    if (!name.empty()) {
        name_right = 0.85 * s * Characters(name);
        Put_Label_Line(++n, {name, 0.9 * s, 0.1 * s, 0, name_right, pen});
    }
    if (Characters(counts) > 1) Put_Label_Line(++n, {counts, 0.9 * s, 0.3 * s, name_right + 0.5 * s, name_right + 2.9 * s, pen});
    if (Check5.Value() == 1) Put_Label_Line(++n, {"全面芯", 1.6 * s, 1.0 * s, 0, 1.2 * s, 1});

    Sel_Count = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) Sel_List[i] = static_cast<std::int16_t>(Line_Count[1] + i);
    Grip_X = Label_Grip_X;
    Grip_Y = Label_Grip_Y;
    Drag_Count = 0;
    pic9.SetFocus();
    Cmd_Name = "Grup移動";
    Placing = -1;
    Piece_Placing_Start(Mode_Item_No_Label);
}

void Form2::品番名目を表示() {
    Pic10.Cls();
    Pic10.DrawWidth(1);
    for (int r = 1; r <= Table_Rows; ++r)
        Pic10.Line(0, static_cast<float>(r), Table_Columns, static_cast<float>(r), Table_Row_Line);
    const long grey = Palette_Colour(Table_Grey);
    for (float y : {10.0f, 20.0f}) Pic10.Line(0, y, Table_Columns, y, grey);
    for (int c = 1; c <= Table_Columns; ++c) Pic10.Line(static_cast<float>(c), 0, static_cast<float>(c), Table_Rows, grey);
    Draw_Colour = Table_Grey;

    Pic10.FontSize(12);
    for (int c = 0; c < Table_Columns; ++c) {
        for (int r = 1; r <= Table_Rows; ++r) {
            Pic10.ForeColor(Palette_Colour(Name_Colours[c][r > 10 ? 1 : 0]));
            Pic10.CurrentX(static_cast<float>(c) + 0.1f);
            Pic10.CurrentY(static_cast<float>(r - 1) + 0.3f);
            Pic10.Print(Label_Table[c][r], false);
        }
    }
}

void Form2::Fabric_Picker_Show() {
    // In front of the size table, which may be open where the picker appears.
    Frm_生地区分.Left(0);
    Frm_生地区分.ZOrder(0);
}

void Form2::Product_Label_Close() {
    Prod_No = Txt_No.Text();
    Frm_品番.Left(layout::Off_Screen);
    Cmd_Reset();
    Menu_Kind = 1;
    Menu_main();
}

void Form2::Txt_No_MouseDown(int, int, float, float) {
    品番名目を表示();
    Txt_No.BackColor(Pressed_Grey);
}

void Form2::Txt_No_MouseUp(int, int, float, float) { Txt_No.BackColor(Palette_Colour(Box_White)); }

void Form2::Pic16_MouseDown(int, int, float X, float Y) {
    const float column = basic::Int(X), row = basic::Int(Y);
    const int button = static_cast<int>(column) + 1 + (row == 1 ? 3 : 0);
    Pic16.DrawWidth(2);
    Pic16.Line(column + 0.03f, row + 0.03f, column + 0.95f, row + 0.95f, Palette_Colour(Pad_Frame_Colour), platform::Box);
    switch (button) {
    case Pad_Pick: Label_Click_Mode = Click_Pick; break;
    case Pad_Clear: Label_Click_Mode = Click_Clear; break;
    case Pad_Close: Product_Label_Close(); break;
    case Pad_Store: Label_Click_Mode = Click_Store; break;
    case Pad_Swap:
        Click_Step = 0;
        Label_Click_Mode = Click_Swap;
        break;
    case Pad_Defaults:
        for (int r = 1; r <= Table_Rows; ++r)
            for (int c = 0; c < Table_Columns; ++c) Label_Table[c][r] = Default_Names[r - 1][c];
        品番名目を表示();
        break;
    default: break;
    }
}

void Form2::Pic16_MouseUp(int, int, float, float) { Pic16.Cls(); }

void Form2::Pic10_MouseDown(int, int, float X, float Y) {
    品番名目を表示();
    const float column = basic::Int(X), row = basic::Int(Y);
    Pic10.DrawWidth(2);
    Pic10.Line(column + 0.02f, row + 0.05f, column + 0.98f, row + 1, Palette_Colour(Table_Frame_Colour), platform::Box);
    Pic10.DrawWidth(1);
    // A click beside the table (below its 20th row or right of its third column) is ignored.
    const int c = static_cast<int>(column), r = static_cast<int>(row) + 1;
    if (c < 0 || c >= Table_Columns || r < 1 || r > Table_Rows) return;
    switch (Label_Click_Mode) {
    case Click_Pick:
        Prod_No = Txt_No.Text();
        Txt_名称.Text(Txt_名称.Text() + Label_Table[c][r]);
        品番記入();
        break;
    case Click_Clear:
        Label_Table[c][r] = "";
        品番名目を表示();
        break;
    case Click_Close: Product_Label_Close(); break;
    case Click_Store:
        if (Txt_名称.Text().empty()) break;
        Label_Table[c][r] = Txt_名称.Text();
        品番名目を表示();
        break;
    case Click_Swap:
        ++Click_Step;
        if (Click_Step == 1) {
            Box_X1 = static_cast<float>(c);
            Box_Y1 = static_cast<float>(r);
        } else if (Click_Step == 2) {
            std::swap(Label_Table[static_cast<int>(Box_X1)][static_cast<int>(Box_Y1)], Label_Table[c][r]);
            品番名目を表示();
            Click_Step = 0;
        }
        break;
    default: break;
    }
}

void Form2::Pic生地区分_MouseDown(int, int, float X, float Y) {
    const float column = basic::Int(X), row = basic::Int(Y);
    Pic生地区分.Cls();
    Pic生地区分.DrawWidth(2);
    Pic生地区分.Line(column + 0.05f, row + 0.05f, column + 0.95f, row + 0.95f, Palette_Colour(Pad_Frame_Colour),
                     platform::Box);
}

void Form2::Pic生地区分_MouseUp(int, int, float, float Y) {
    Cmd_Name = "測定グループ";
    Menu_State = "Menu出てません";
    const int k = static_cast<int>(basic::Int(Y)) + 1;
    if (k >= 1 && k <= static_cast<int>(Fabric_Codes.size())) Fabric_Code = Fabric_Codes[k - 1];
}

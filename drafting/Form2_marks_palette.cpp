// The sewing-marks palette Pic8: 26 x 2 cells. A press arms the canvas for the chosen mark
// (tool mode, command and sub-tool names, guidance, default protrusion in the upper box),
// opens the sewing-text table at the mark's page, and for cells 1..14 hands the mark's
// template to the canvas, which then places a copy at every click.
#include <string>

#include "app/layout_table.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "generators/autopanel/Form袖.h"
#include "garment/mark_shapes.h"
#include "render/canvas.h"
#include "render/view.h"

namespace {

using layout::Off_Screen;
constexpr int Close_Cell = 26;
constexpr int Button_Hole_Cell = 52;
constexpr int Template_Guide = 34;
constexpr int Frame_Colour = 14;   // yellow
constexpr int Template_Colour = 8;
constexpr int Name_Width = 50;     // characters of a line's text

// Guidance entry 0 while the zipper stop is armed (the mouse-release handler shows it).
constexpr const char* Zipper_Guide =
    "     < 合い印 >　　二線の接続点、または中間点をクリックしてください。(上段入力ボックスにて、飛び出し部分の長さを調整できます)";

struct Cell_Setting {
    int guide;              // Msg_Table entry shown in info; 0: none
    const char* tool_name;  // Tool_Name; "" leaves it empty
    Tool_Mode_Id mode;
    const char* upper;      // default of Form2.Text1; null leaves the box
    const char* shape_kind; // Shape_Kind of the circle tool; null leaves it
    const char* cmd_name;   // Cmd_Name; null leaves it
};

// Cells 1..52; empty cells, the close cell and the button-hole cell arm nothing here.
Cell_Setting Setting_Of(int cell) {
    if (cell >= 1 && cell <= 14) return {Template_Guide, "", Mode_Buttonhole, nullptr, nullptr, nullptr};
    if (cell >= 27 && cell <= 33) {
        static const char* const names[] = {"ギャザー", "曲がりギャザー", "2芯", "3芯", "伸ばす", "イセ", "伸ばす_直線"};
        return {465, names[cell - 27], Mode_Symbol_2Pt, nullptr, nullptr, nullptr};
    }
    switch (cell) {
    case 19: return {450, "ループ1", Mode_Point_Mark, nullptr, nullptr, nullptr};
    case 20: return {451, "行って来い始末", Mode_Point_Mark, nullptr, nullptr, nullptr};
    case 34: return {448, "", Mode_Grain_Line, nullptr, nullptr, nullptr};
    case 35: return {449, "地の目", Mode_Symbol_2Pt, nullptr, nullptr, nullptr};
    case 36: return {458, "5mmのクロス線", Mode_Point_Mark, nullptr, nullptr, nullptr};
    case 37: return {455, "1Cmのクロス線", Mode_Cross_Notch_Mid, nullptr, nullptr, nullptr};
    case 38: return {460, "二線合印", Mode_Corner_Mark, "1.5", nullptr, nullptr};
    case 39: return {459, "合印_7.5mm", Mode_Point_Mark, "0.75", nullptr, nullptr};
    case 40: return {459, "合印_0mm", Mode_Point_Mark, "0", nullptr, nullptr};
    case 41: return {459, "合印_10mm", Mode_Point_Mark, "1.0", nullptr, nullptr};
    case 42: return {459, "合印_15mm", Mode_Point_Mark, "1.5", nullptr, nullptr};
    case 43: return {459, "合印星", Mode_Point_Mark, "1.5", nullptr, nullptr};
    case 44: return {459, "合印大丸", Mode_Point_Mark, "1.5", nullptr, nullptr};
    case 45: return {459, "ファスナー止まり", Mode_Point_Mark, "1.5", nullptr, nullptr};
    case 46: return {466, "1Cmのクロス線", Mode_Add_Point, nullptr, nullptr, nullptr};
    case 47: return {456, "二つ折り", Mode_Hem_Fold, nullptr, nullptr, nullptr};
    case 48: return {457, "三つ折り", Mode_Hem_Fold, nullptr, nullptr, nullptr};
    case 49: return {468, "", Mode_Fold_Mark, nullptr, nullptr, nullptr};
    case 50: return {461, "", Mode_Circle, nullptr, "ボタン", "ボタン関係"};
    case 51: return {462, "", Mode_Circle, nullptr, "鳩目金具", "ボタン関係"};
    default: return {0, "", Mode_Idle, nullptr, nullptr, nullptr};
    }
}

// The sewing-text page of a cell (0..5); -1 for the close and button-hole cells, which open
// no page.
int Page_Of(int cell) {
    if (cell <= 4) return 0;
    if (cell <= 20) return 1;
    if (cell <= 25) return 2;
    if (cell == Close_Cell || cell == Button_Hole_Cell) return -1;
    if (cell <= 35) return 3;
    if (cell <= 46) return 4;
    return 5;
}

void Apply_Setting(class Form2& form, int cell) {
    const Cell_Setting s = Setting_Of(cell);
    if (s.guide != 0) form.info.Text(Msg_Table[s.guide]);
    Tool_Name = s.tool_name;
    if (s.upper) form.Text1.Text(s.upper);
    if (s.shape_kind) Shape_Kind = s.shape_kind;
    if (s.cmd_name) Cmd_Name = s.cmd_name;
    Tool_Mode = s.mode;
    if (cell == 45) Msg_Table[0] = Zipper_Guide;
}

// The sewing-text table opens at the cell's page, ready to stamp its texts.
void Page_Step(class Form2& form, int page, int cell) {
    form.Frm合印テキストのBase.Left(40);
    form.Frm合印テキストのBase.Top(cell >= 47 ? -3500.0f : 1250.0f);
    Page_Base = static_cast<std::int16_t>(page);
    form.Disp_合印用テキスト表();
    Cmd_Name = "スタンプ";
    Stamp_Align = -1;
    Text_Column = 1;
    form.Txt_合印用テキスト.Text(basic::Str(page) + "ページ");
}

// Piece line 1 becomes the template of the cell (model units), with no text and no group of
// its own, and the canvas carries it under the mouse by its grip point (0, 0). The cell's
// settings have armed mode 240 and its guidance; the hand-over starts the placing.
void Template_Hand_Over(int cell) {
    const Mark_Shape& shape = Mark_Shapes[cell];
    for (int k = 1; k <= shape.count; ++k) {
        Piece_X[1][k] = static_cast<float>(shape.x[k] * Units_Per_Cm);
        Piece_Y[1][k] = static_cast<float>(shape.y[k] * Units_Per_Cm);
    }
    Aux_Count[1] = static_cast<std::int16_t>(shape.count);
    const std::int16_t attrs[7] = {Template_Colour, 0, 0, static_cast<std::int16_t>(shape.curve), 2, 0, 3};
    for (int s = 0; s < 7; ++s) Piece_Attr[1][s] = attrs[s];
    Piece_Name[1] = std::string(Name_Width, ' ');
    Piece_Group[1] = 0;
    Sel_List[1] = static_cast<std::int16_t>(Line_Count[1] + 1);
    Sel_Count = 1;
    Grip_X = Grip_Y = 0;
    Drag_Count = 0;
    Placing = -1;
    Cmd_Name = "Grup移動";
    Piece_Placing_Start(Mode_Buttonhole);
}

// The button-hole group comes from the automatic tool panel's button-hole page: the palette
// and the text table go out of sight and the panel shows, the drafting window disabled until
// the panel hands the group over or closes.
void Button_Hole_Cell_Press(class Form2& form) {
    Rubber_On = 0;
    form.Frm_8.Left(Off_Screen);
    form.Frm合印テキストのBase.Left(Off_Screen);
    Tool_Name = "ボタン穴";
    Form袖().Show(platform::vbModeless);
    form.Enabled(false);
}

}  // namespace

void Form2::Wire_Marks_Palette() {
    Pic8.MouseDown.Connect(this, &Form2::Pic8_MouseDown);
}

void Form2::Pic8_MouseDown(int, int, float X, float Y) {
    const float column = static_cast<float>(basic::Int(X)), row = static_cast<float>(basic::Int(Y));
    const int cell = static_cast<int>(column) + 1 + (Y > 1 ? 26 : 0);
    // Another mark chosen while one follows the mouse takes its place there, which tells the
    // user that the first was not placed.
    if (cell >= 1 && cell <= Mark_Shape_Count) Piece_Not_Placed(true);
    pic9.SetFocus();
    Menu_Panels_Hide();
    Cmd_Reset();
    Text5.Text("4.5");
    Cmd_Name = "";

    Pic8.Cls();
    Pic8.DrawWidth(2);
    Pic8.Line(column + 0.035f, row + 0.025f, column + 1, row + 0.98f, Palette_Colour(Frame_Colour), platform::Box);

    if (cell < 1 || cell > 52) return;
    if (cell == Close_Cell) {
        Frm_8.Left(Off_Screen);
        View_History_Draw();
        return;
    }
    // The page step arms the table's stamp; the cell's settings come after it, so that the
    // button and eyelet cells keep their own command name.
    const int page = Page_Of(cell);
    if (page >= 0) Page_Step(*this, page, cell);
    Apply_Setting(*this, cell);
    if (cell >= 47) Focus_Canvas();
    if (cell == Button_Hole_Cell) Button_Hole_Cell_Press(*this);
    if (cell <= Mark_Shape_Count) Template_Hand_Over(cell);
}

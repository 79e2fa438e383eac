// The size table Frm_DataBase: the drawing's 31 size cells (header fields 51..81) over the
// picture of their row labels, and the measuring strip Picサイズ測定 beside them. A strip button
// arms a measuring tool of the canvas, which leaves its result in the transfer boxes Text_線長
// and Text_角度; a press on a cell takes the result by the cell's kind. The cells reach the
// header only through the strip's save button.
#include <array>

#include "app/file_menu.h"
#include "app/layout_table.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/pad_press.h"
#include "platform/color.h"
#include "render/canvas.h"

namespace {

// What a press on a cell takes from the transfer boxes.
enum class Cell_Kind {
    None,         // typed only
    Length,       // the length box; the tool ends
    Angle,        // the angle box, which keeps its value; the tool ends
    Pair,         // length "/" angle; the tool ends
    Pair_Armed,   // length "/" angle; the tool stays armed for the next measurement
};

constexpr long Light_Cyan = platform::RGB(192, 255, 255);
constexpr long Pink = platform::RGB(255, 200, 210);
constexpr long Light_Violet = platform::RGB(224, 200, 255);
constexpr long Light_Green = platform::RGB(200, 255, 200);
constexpr long White = platform::RGB(255, 255, 255);
constexpr long Black = platform::RGB(0, 0, 0);
constexpr long Red = platform::RGB(255, 0, 0);
constexpr long Magenta = platform::RGB(255, 0, 255);

struct Size_Cell {
    Cell_Kind kind;
    long back, fore;
    const char* initial;   // the text before any drawing is loaded
};

using K = Cell_Kind;
constexpr std::array<Size_Cell, 31> Cells = {{
    {K::Length, Light_Cyan, Black, ""},          {K::Length, Light_Cyan, Black, "1"},
    {K::None, Light_Cyan, Black, "25"},          {K::None, Light_Cyan, Black, "15"},
    {K::None, Light_Cyan, Black, "19"},          {K::Length, Light_Cyan, Black, ""},
    {K::None, White, Red, "7.7/6.5"},            {K::Pair_Armed, Pink, Black, ""},
    {K::Pair_Armed, Pink, Black, "2.5/7.0"},     {K::None, Pink, Black, "14/18"},
    {K::Length, Pink, Black, ""},                {K::Pair, Pink, Black, ""},
    {K::Length, Pink, Black, ""},                {K::Length, Pink, Black, ""},
    {K::Angle, Light_Violet, Black, ""},         {K::Length, Light_Green, Black, ""},
    {K::None, White, Magenta, "備考"},           {K::Length, Light_Cyan, Black, "85%"},
    {K::Length, Light_Cyan, Black, ""},          {K::Length, Light_Cyan, Black, ""},
    {K::Length, Light_Cyan, Black, ""},          {K::None, White, Red, "備考"},
    {K::Length, Pink, Black, ""},                {K::Length, Pink, Black, ""},
    {K::Length, Pink, Black, ""},                {K::Length, Pink, Black, ""},
    {K::Length, Pink, Black, ""},                {K::Length, Pink, Black, ""},
    {K::Length, Pink, Black, ""},                {K::None, Pink, Black, ""},
    {K::None, Pink, Black, "/"},
}};

constexpr int First_Field = 50;   // cell n is header field 50 + n
constexpr int Strip_Frame_Colour = 12;

enum Strip_Button {
    Strip_Length = 1, Strip_Two_Points, Strip_Line_Line, Strip_Shoulder, Strip_Two_Lines,
    Strip_Line_Point, Strip_XY, Strip_Leader, Strip_Save, Strip_Clear, Strip_Close,
};

// The arming of buttons 1..8: the tool mode and the guidance entry (0 leaves the box alone;
// entries 160 and 164 are empty and empty the box).
struct Strip_Arm {
    Tool_Mode_Id mode;
    int entry;
};
constexpr Strip_Arm Arms[] = {
    {},
    {Mode_Idle, 160},
    {Mode_Measure_2Pt, 252},
    {Mode_Size_Measure1, 164},
    {Mode_Size_Measure2, 164},
    {Mode_Measure_Angle2, 254},
    {Mode_Measure_Pt_Line, 256},
    {Mode_Measure_XY, 250},
    {Mode_Leader2, 0},
};

}  // namespace

void Form2::Design_Size_Table() {
    for (int n = 1; n <= 31; ++n) {
        const Size_Cell& cell = Cells[n - 1];
        txt(n).BackColor(cell.back);
        txt(n).ForeColor(cell.fore);
        txt(n).Text(cell.initial);
    }
}

void Form2::Wire_Size_Table() {
    for (int n = 1; n <= 31; ++n)
        txt(n).MouseDown = [this, n](int, int, float, float) { Size_Cell_MouseDown(n); };
    Picサイズ測定.MouseDown.Connect(this, &Form2::Picサイズ測定_MouseDown);
    Picサイズ測定.MouseUp.Connect(this, &Form2::Picサイズ測定_MouseUp);
    Txt_名称.MouseDown.Connect(this, &Form2::Txt_名称_MouseDown);
}

void Form2::Size_Cell_MouseDown(int number) {
    const Cell_Kind kind = Cells[number - 1].kind;
    if (kind == Cell_Kind::None) return;
    platform::TextBox& cell = txt(number);
    switch (kind) {
    case Cell_Kind::Length: cell.Text(Text_線長.Text()); break;
    case Cell_Kind::Angle: cell.Text(Text_角度.Text()); break;
    default: cell.Text(Text_線長.Text() + "/" + Text_角度.Text()); break;
    }
    Len_Result = 0;
    Measure_Total = 0;
    Text_線長.Text("");
    if (kind == Cell_Kind::Pair || kind == Cell_Kind::Pair_Armed) Text_角度.Text("");
    if (kind != Cell_Kind::Pair_Armed) Tool_Mode = Mode_Idle;
}

void Form2::Picサイズ測定_MouseDown(int, int, float, float Y) {
    const float row = basic::Int(Y);
    Picサイズ測定.Cls();
    Picサイズ測定.DrawWidth(2);
    Picサイズ測定.Line(0.05f, row + 0.05f, 0.95f, row + 0.95f, Palette_Colour(Strip_Frame_Colour), platform::Box);
}

void Form2::Picサイズ測定_MouseUp(int, int, float, float Y) {
    const int r = static_cast<int>(basic::Int(Y)) + 1;
    Cmd_Name = "測定グループ";
    Menu_State = "Menu出てません";
    Len_Result = 0;
    Measure_Total = 0;
    Text_線長.Text("");
    Text_角度.Text("");

    if (r >= Strip_Length && r <= Strip_Leader) {
        const Strip_Arm& arm = Arms[r];
        if (arm.entry != 0) info.Text(Msg_Table[arm.entry]);
        if (r == Strip_Two_Lines) Cmd_Name = "二線角度";
        Tool_Mode = arm.mode;
        if (r <= Strip_XY) Pointer_Return();
        return;
    }
    switch (r) {
    case Strip_Save:
        for (int n = 1; n <= 31; ++n) File_Header[First_Field + n] = txt(n).Text();
        Cmd_Name = "保存_New";
        File_Save();
        break;
    case Strip_Clear:
        for (int n = 1; n <= 31; ++n) txt(n).Text("");
        break;
    case Strip_Close:
        Frm_DataBase.Left(layout::Off_Screen);
        Menu_Kind = 1;
        Menu_main();
        break;
    default:
        break;
    }
}

void Form2::Txt_名称_MouseDown(int, int, float, float) { Txt_名称.Text(""); }

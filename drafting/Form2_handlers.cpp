// The drafting window's handlers that the shared module relies on: the drawing-aid check
// boxes, the attribute palettes, the capture-colour and navigator cells of the toolbar and
// the DXF palette.
#include <string>

#include "app/file_menu.h"
#include "app/layout_screen.h"
#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_edit.h"
#include "commands/thinning.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/pad_press.h"
#include "platform/screen.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

using layout::Off_Screen;
constexpr std::string_view Guidance_Colour =
    "        < 色の指定 >      要素をクリックして色を変更。または指定色に限定した範囲指定を行ないます。";

// The row band 0 < Y < 1 is row 0, 1 < Y < 2 row 1 ...; a press on a band edge or outside
// rows 0..rows-1 gives -1.
int Palette_Row(float Y, int rows) {
    if (!(Y > 0) || Y == basic::Int(Y)) return -1;
    const int row = static_cast<int>(basic::Int(Y));
    return row < rows ? row : -1;
}

// The batch change of one attribute slot of the selected lines of layer 1, between two undo
// snapshots; the colour redraws only the selection, the others everything. A piece waiting to be
// placed or a command's picks are no selection: nothing changes.
void Batch_Change(int slot, std::int16_t value) {
    if (!Selection_Is_Users()) return;
    Tool_Mode = 0;
    Cmd_Name = "一括_赤色表示しない";
    Undo_Push();
    if (slot == 0) Erase_Sel();
    for (int i = 1; i <= Sel_Count; ++i) Line_Attr[1][Sel_List[i]][slot] = value;
    if (slot == 0)
        Disp_Sel();
    else
        Redraw_All();
    Undo_Push();
}

void Mark_Box(platform::PictureBox& pic, float x1, float y1, float x2, float y2, int colour) {
    pic.Line(x1, y1, x2, y2, Palette_Colour(colour), platform::Box_Filled);
}

}  // namespace

void Form2::Wire_Handlers() {
    pic9.Paint = [this] { pic9_Paint(); };
    pic9.MouseDown.Connect(this, &Form2::pic9_MouseDown);
    pic9.MouseMove.Connect(this, &Form2::pic9_MouseMove);
    pic9.MouseUp.Connect(this, &Form2::pic9_MouseUp);
    Frm基地.DblClick.Connect(this, &Form2::Frm基地_DblClick);
    Frm基地.DragOver.Connect(this, &Form2::Frm基地_DragOver);
    Wire_Entry_Boxes();
    Wire_Menus();
    Wire_Calculator();
    Wire_Keypads();
    Wire_Submenus();
    Wire_Batch_Menu();
    Che_Grid1.Click.Connect(this, &Form2::Che_Grid1_Click);
    Chec直交.Click.Connect(this, &Form2::Chec直交_Click);
    Chec点捕.Click.Connect(this, &Form2::Chec点捕_Click);
    Pic2.MouseDown.Connect(this, &Form2::Pic2_MouseDown);
    Pic3.MouseDown.Connect(this, &Form2::Pic3_MouseDown);
    Pic4.MouseDown.Connect(this, &Form2::Pic4_MouseDown);
    Pic5.MouseDown.Connect(this, &Form2::Pic5_MouseDown);
    Pic19.MouseDown.Connect(this, &Form2::Pic19_MouseDown);
    Pic6.MouseDown.Connect(this, &Form2::Pic6_MouseDown);
    Pic6.MouseUp.Connect(this, &Form2::Pic6_MouseUp);
    Pic7.MouseDown.Connect(this, &Form2::Pic7_MouseDown);
    Pic7.MouseUp.Connect(this, &Form2::Pic7_MouseUp);
    Pic7.MouseMove.Connect(this, &Form2::Pic7_MouseMove);
    Pic_DXF.MouseDown.Connect(this, &Form2::Pic_DXF_MouseDown);
    Pic_DXF.MouseUp.Connect(this, &Form2::Pic_DXF_MouseUp);
    Wire_View_Controls();
    Wire_Calibration_Panel();
    Wire_Panels();
    Wire_Auto_Buttons();
    Wire_Sewing_Texts();
    Wire_Marks_Palette();
    Wire_Text_Panel();
    Wire_Print_Panel();
    Wire_Store_Panels();
    Wire_Size_Table();
    Wire_Product_Label();
    Wire_Tool_Pad();
}

// ---- drawing aids ----

// The line grid and point capture exclude each other: ticking one unticks the other, whose
// own click then shows its text. The reset and redraw (which draws the grid) come before this
// box's guidance, so that the guidance stays on screen.
void Form2::Che_Grid1_Click() {
    const bool ticked = Che_Grid1.Value() == 1;
    if (ticked) Chec点捕.Value(0);
    if (Cmd_Name != "他図取り込み") {
        Cmd_Reset();
        Redraw_All();
    }
    Info_Hilite();
    info.Text(Msg_Table[ticked ? 125 : 126]);
}

void Form2::Chec直交_Click() {
    const bool ticked = Chec直交.Value() == 1;
    Ortho_Step = ticked ? 15 : 1000;
    Info_Hilite();
    info.Text(Msg_Table[ticked ? 121 : 122]);
}

void Form2::Chec点捕_Click() {
    const bool ticked = Chec点捕.Value() == 1;
    if (ticked) Che_Grid1.Value(0);
    Snap_On = ticked ? 1 : 0;
    Info_Hilite();
    info.Text(Msg_Table[ticked ? 123 : 124]);
}

// ---- attribute palettes ----

void Form2::Pic2_MouseDown(int, int, float X, float Y) {
    Pic2.Cls();
    Menu_Panels_Hide();
    Palette_Busy[0] = "色パレットを使用中";
    const int column = static_cast<int>(basic::Int(X));
    const int row = static_cast<int>(basic::Int(Y));
    std::int16_t c = 0;
    if (row == 0 && column >= 0 && column <= 5) c = static_cast<std::int16_t>(9 + column);
    if (row == 0 && (column == 6 || column == 7)) c = 15;
    if (row == 1 && column >= 0 && column <= 7) c = static_cast<std::int16_t>(1 + column);
    Draw_Colour = c;
    Line_Colour = c;
    if (Sel_Count > 0) Batch_Change(0, c);
    Info_Hilite();
    Draw_Colour = c;
    Disp_Palette();
    if (Cmd_Name == "点移動 1" || Cmd_Name == "点移動 2") {
        Pick_Colour = c;
        Text1.BackColor(Palette_Colour(c));
        const bool light = c == 10 || c == 11 || c == 13 || c == 14 || c == 15;
        Text1.ForeColor(Palette_Colour(light ? 0 : c == 0 ? 11 : 15));
        Tool_Mode = Mode_Point_Move;
    }
    if (c == 15) Pic2.Line(6, 0, 8, 1, Palette_Colour(12), platform::Box);
    info.Text(Guidance_Colour);
}

void Form2::Pic3_MouseDown(int, int, float, float Y) {
    static constexpr std::int16_t styles[] = {0, 2, 3, 4};
    const int row = Palette_Row(Y, 4);
    if (row >= 0) Cur_Style = styles[row];
    Pic3.Cls();
    Disp_Palette();
    if (Cur_Style == 0) Mark_Box(Pic3, 0.3f, 0.25f, 0.8f, 0.75f, 14);
    Info_Hilite();
    if (Tool_Mode == 0) {
        Palette_Busy[1] = "線種パレットを使用中";
        const char* name = Cur_Style < 2 ? "<実線>" : Cur_Style == 2 ? "<点線>" : Cur_Style == 3 ? "<1点鎖線>" : "<2点鎖線>";
        info.Text(std::string("        < 線の種類を変更 >    対象とする線をクリックして下さい。     ") + name +
                  " へ変更します。");
    }
    if (Sel_Count > 0) Batch_Change(1, Cur_Style);
}

void Form2::Pic4_MouseDown(int, int, float, float Y) {
    const int row = Palette_Row(Y, 3);
    if (row >= 0) Point_Disp = static_cast<std::int16_t>(row);
    Pic4.Cls();
    Disp_Palette();
    if (Point_Disp == 0) Mark_Box(Pic4, 0.3f, 0.45f, 0.8f, 0.95f, 14);
    if (Tool_Mode == 0) {
        Palette_Busy[2] = "点表示パレットを使用中";
        Info_Hilite();
        static const char* const shown[] = {"端点・中間点ともに表示します。", "端点のみ表示します。", "点を非表示にします。"};
        info.Text(std::string("        < 点の表示切換え >    対象とする線をクリックして下さい。   ") +
                  shown[Point_Disp >= 0 && Point_Disp <= 2 ? Point_Disp : 0]);
    }
    if (Sel_Count > 0) Batch_Change(4, Point_Disp);
}

void Form2::Pic5_MouseDown(int, int, float, float Y) {
    const int row = Palette_Row(Y, 4);
    if (row >= 0) Pen_Code = static_cast<std::int16_t>(row + 1);
    Pic5.Cls();
    Disp_Palette();
    if (Sel_Count > 0) Batch_Change(5, Pen_Code);
    if (Tool_Mode == 0) {
        Palette_Busy[3] = "太さパレットを使用中";
        if (Pen_Code == 0) Mark_Box(Pic5, 0.3f, 0.25f, 0.8f, 0.75f, 12);
        Info_Hilite();
        info.Text("        < 線の太さを変更 >    対象とする線をクリックして下さい。");
    }
    // The group attribute change gives the selection the attributes just chosen.
    if (Cmd_Name == "Grup線種変更") Apply_Attrs_To_Selection();
}

void Form2::Pic19_MouseDown(int, int, float, float Y) {
    const int row = Palette_Row(Y, 4);
    if (row >= 0) Pen_Code = static_cast<std::int16_t>(row + 1);
    Disp_Palette();
    Palette_Busy[3] = "太さパレットを使用中";
}

// The text colour palette: white takes the three cells after colour 13 and there is no
// yellow; a press outside the 16 cells keeps the colour chosen before.
void Form2::Pic6_MouseDown(int, int, float X, float Y) {
    Pic6.BorderStyle(1);
    const int column = static_cast<int>(basic::Int(X));
    const int row = static_cast<int>(basic::Int(Y));
    if (row == 0 && column >= 0 && column <= 4) Line_Colour = static_cast<std::int16_t>(9 + column);
    if (row == 0 && column >= 5 && column <= 7) Line_Colour = 15;
    if (row == 1 && column >= 0 && column <= 7) Line_Colour = static_cast<std::int16_t>(1 + column);
}

void Form2::Pic6_MouseUp(int, int, float, float) { Pic6.BorderStyle(0); }

// ---- DXF palette: one column of 12 rows ----

void Form2::Pic_DXF_MouseDown(int Button, int, float X, float Y) {
    if (Button != 1) {
        Pic_DXF.Left(Off_Screen);
        Menu_Kind = 1;
        Menu_main();
        return;
    }
    Menu_Panels_Hide();
    const Pad_Cell pressed = Pad_Cell_At(X, Y);
    Palette_Press_Mark(Pic_DXF, pressed);
    const int row = pressed.row + 1;
    info.Text(basic::CStr(static_cast<double>(row)));

    struct Mode_Row {
        int message;
        Tool_Mode_Id mode;
        const char* command;  // null: the command name stays
    };
    static const Mode_Row mode_rows[] = {
        {57, Mode_Point_Delete, nullptr},       {55, Mode_Add_Point, "中間点"},
        {56, Mode_Add_Point, "端点"},           {59, Mode_Point_Split, nullptr},
        {50, Mode_Join, nullptr},               {40, Mode_Smooth1, nullptr},
    };
    if (row == 1) {
        DXF_Import();
    } else if (row == 2) {
        info.Text(Msg_Table[294]);
        Lines_Split_Corners();
    } else if (row == 3) {
        info.Text(Msg_Table[296]);
        Lines_Thin_All();
    } else if (row == 4) {
        info.Text(Msg_Table[296]);
        Tool_Mode = Mode_Thin_Points;
    } else if (row == 5) {
        // The tool counts its clicks from the first: a count left by another tool would take
        // this press for a later click.
        info.Text(Msg_Table[297]);
        Click_Step = 0;
        Tool_Mode = Mode_Clean_Mid_Points;
    } else if (row >= 6 && row <= 11) {
        const Mode_Row& r = mode_rows[row - 6];
        info.Text(Msg_Table[r.message]);
        if (r.command != nullptr) Cmd_Name = r.command;
        Tool_Mode = r.mode;
    } else if (row == 12) {
        Pic_DXF.Left(Off_Screen);
        Menu_Kind = 1;
        Menu_main();
    }
    if (row >= 4 && row <= 11) Pointer_Return();
}

void Form2::Pic_DXF_MouseUp(int, int, float, float) { Pic_DXF.Cls(); }

// The older seam-allowance window: its layout, activation on the handed-over part or outline,
// canvas (measuring with a running total, joins, zoom box, pan and the seam clicks), three-cell
// zoom strip, execute and closing. The seam procedures are the finishing window's (Seam_Window).
#include "finishing/F_N.h"

#include <algorithm>
#include <cmath>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "finishing/F裏_table.h"
#include "garment/seam_allowance.h"
#include "garment/sub_line_table.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

constexpr int Black = 0, Light_Red = 12;
// The canvas counts 700 units each way over a square of 10500, so one unit is 15 of the window's
// units on both axes and shapes are not stretched.
constexpr float Older_Canvas_Units = 700;

struct Older_Place {
    platform::Control* control;
    float left, top, width, height;
};

}  // namespace

class F_N& F_N() { return platform::Forms::Get<class F_N>(); }

// The controls are members and come to life after the Seam_Window base, so the base receives
// references to controls that are not yet constructed. It may keep them, but they can be used only
// from this constructor's body onwards.
F_N::F_N() : Seam_Window(Pu, n_info, Text_N, Pic_Key, Pic_M, Pic_kado, true) {
    Name_Controls();
    n_info.Guidance();
    Pu.MouseDown.Connect(this, &F_N::Pu_MouseDown);
    Pu.MouseMove.Connect(this, &F_N::Pu_MouseMove);
    Pu.MouseUp.Connect(this, &F_N::Pu_MouseUp);
    Pic_Zoom.MouseDown.Connect(this, &F_N::Pic_Zoom_MouseDown);
    Pic_Zoom.MouseUp.Connect(this, &F_N::Pic_Zoom_MouseUp);
    // These handlers belong to Seam_Window, the second base, so the pointer is cast to that base
    // to match the class of the member function.
    Pic_Key.MouseDown.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Pic_Key_MouseDown);
    Pic_Key.MouseUp.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Pic_Key_MouseUp);
    Pic_M.MouseDown.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Pic_M_MouseDown);
    Pic_M.MouseMove.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Pic_M_MouseMove);
    Pic_M.MouseUp.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Pic_M_MouseUp);
    Pic_kado.MouseDown.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Pic_kado_MouseDown);
    Pic_kado.MouseUp.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Pic_kado_MouseUp);
    Com_ALL.Click.Connect(static_cast<Seam_Window*>(this), &Seam_Window::Com_ALL_Click);
    Com_実行.Click.Connect(this, &F_N::Com_実行_Click);
    Com_中止.Click.Connect(this, &F_N::Com_中止_Click);
}

// Places inside Frm基地 count from that frame, not from the window. Shape1 is only a border: the
// keypad and seam menu lie within its area but are children of Frm基地, so moving Shape1 does not
// move them.
void F_N::Form_Load() {
    using namespace finish_window;
    Caption("縫い代");
    const Older_Place places[] = {
        {&n_info, 100, 120, 10300, 375},   {&Pu, 20, 20, 10500, 10500},       {&Frm基地, 10700, 200, 3300, 10500},
        {&Pic_Zoom, 280, 600, 1120, 398},  {&Shape1, 250, 1120, 2680, 2000},  {&Pic_Key, 450, 1250, 1100, 1380},
        {&Pic_M, 1700, 1250, 1087, 1672}, {&Text_N, 450, 2700, 60, 375},     {&Com_ALL, 1050, 2700, 495, 330},
        {&Pic_kado, 250, 3300, 2720, 5380}, {&Com_実行, 650, 8500, 975, 375}, {&Com_中止, 1650, 8500, 975, 375},
    };
    Move(20, 20, Older_Width, Older_Height);
    for (const Older_Place& p : places) p.control->Move(p.left, p.top, p.width, p.height);
    Frm基地.Caption("");
    Shape1.Caption("");
    Pu.BorderStyle(0);
    Pu.BackColor(Palette_Colour(Black));
    Pu.Scale(0, 0, Older_Canvas_Units, Older_Canvas_Units);
    Pu.FontTransparent(true);
    const struct {
        platform::PictureBox* box;
        const char* picture;
        int columns, rows;
    } grids[] = {
        {&Pic_Zoom, Older_Zoom_Picture, Older_Zoom_Cells, 1},
        {&Pic_Key, Older_Key_Picture, Seam_Key_Columns, Seam_Key_Rows},
        {&Pic_M, Older_Menu_Picture, 1, Seam_Menu_Rows},
        {&Pic_kado, Older_Corner_Picture, Corner_Columns, Corner_Rows},
    };
    for (const auto& g : grids) {
        g.box->BorderStyle(0);
        g.box->Picture(platform::LoadPicture(g.picture));
        // With the box scaled to its columns and rows, the whole part of a mouse position is the
        // cell index: X = 1.4 on the zoom strip is column 1, the second cell.
        g.box->Scale(0, 0, static_cast<float>(g.columns), static_cast<float>(g.rows));
    }
    Com_中止.Caption("中　止");
    Com_実行.Caption("実　行");
    Com_ALL.Caption("ALL");
    Text_N.Text("1.0");
    n_info.Text("Info");
}

void F_N::Form_Open() {
    // The drawing is kept before anything below rebuilds the working tables, because Give_Back
    // restores from this copy when the work is abandoned.
    found_drawing_.Keep();
    縫い代_清掃();
    Line_End_Links();
    if (Mode_Name == "縫い代_Velk") {
        Working_Lines_From_Items();
        SA_Dispatch();
    } else {
        // The graded tables hold 100 lines: a larger part is not taken.
        if (!Working_Copy()) {
            終了();
            return;
        }
        Layer_Count = 2;
        Seam_Rebuild();
    }
    Disp_縫_初期画面();
    // Set last, after the start screen is drawn, so that the first left click on the canvas goes
    // to Width_Click.
    Tool_Mode = Finish_Mode_SA_Outline;
}

void F_N::Form_QueryUnload(int&, int) {
    // 終了 sets this flag before it calls Unload, so a close it starts itself returns here and
    // Give_Back runs once. A close by the user finds the flag clear and gives back from here.
    if (unloading_) return;
    unloading_ = true;
    Give_Back();
}

void F_N::終了() {
    if (unloading_) return;
    unloading_ = true;
    Unload();
    Give_Back();
}

void F_N::Give_Back() {
    // The kept drawing goes back first, so the redraw at the end shows the restored state. Without
    // a drafting window the enabling and redraw are left out, but the globals are still reset.
    found_drawing_.Put_Back();
    Layer_Count = 1;
    Parts_View = 0;
    if (!platform::Forms::Loaded<class Form2>()) return;
    Form2().Enabled(true);
    Redraw_All();
}

void F_N::n_初期化() {
    // The black background is also state: Measure_Click adds to the total while it is black and
    // subtracts otherwise, so a reset returns to adding. Measure_Total itself is kept.
    n_info.BackColor(Palette_Colour(Black));
    n_info.Text("");
    Cmd_Name.clear();
    Tool_Mode = 0;
    Click_Step = 0;
    DrawMode_13();
}

void F_N::Disp_数値() {
    Str_Buf = basic::Str(Work_Val);
    Disp_Text();
}

// ---- buttons ----

void F_N::Com_実行_Click() {
    // Undo_Push runs before and after the append, each time with Cur_Layer at 1. The layer is set
    // again for the second call so that it does not depend on what the append left there.
    Cur_Layer = 1;
    Undo_Push();
    Append_Seam_Lines(std::clamp<int>(Item_Count[2], 0, Item_Capacity));
    Cur_Layer = 1;
    Undo_Push();
    // Commit stands where the cancelling path has Put_Back: the appended seam lines are to stay in
    // the drawing.
    found_drawing_.Commit();
    Layer_Count = 1;
    Parts_View = 0;
    if (platform::Forms::Loaded<class Form2>()) Form2().Enabled(true);
    Hide();
    // The mode name is carried over Cmd_Reset, so Zoom_All and Seam_Tool_Again still run under the
    // mode the window was opened with.
    const std::string mode_name = Mode_Name;
    Cmd_Reset();
    Mode_Name = mode_name;
    Zoom_All();
    Text_N.Text("");
    Seam_Tool_Again();
}

void F_N::Com_中止_Click() { 終了(); }

// ---- zoom strip ----

void F_N::Pic_Zoom_MouseDown(int, int, float X, float) {
    const float column = basic::Int(X);
    Pic_Zoom.DrawWidth(2);
    Pic_Zoom.Line(column + 0.03f, 0.03f, column + 0.95f, 0.95f, Palette_Colour(Light_Red), platform::Box);
    // The reset must come before the switch, since it sets Tool_Mode to 0 and would wipe out the
    // mode chosen there.
    n_初期化();
    switch (static_cast<int>(column) + 1) {
    case 1: Tool_Mode = Finish_Mode_Zoom; break;
    case 2: Disp_縫_初期画面(); break;
    case 3: Tool_Mode = Finish_Mode_Pan; break;
    default: break;
    }
}

void F_N::Pic_Zoom_MouseUp(int, int, float, float) { Pic_Zoom.Cls(); }

// ---- canvas ----

void F_N::Pu_MouseDown(int Button, int, float X, float Y) {
    // The position is converted first: the tools below work from Mouse_X and Mouse_Y, not from the
    // event's own X and Y.
    Convert(X, Y);
    Drag_Count = 0;
    if (Button != 1) {
        if (Button == 2) n_初期化();
        Disp_縫い代画面();
        return;
    }
    switch (Tool_Mode) {
    case Finish_Mode_Measure: Measure_Click(); break;
    case Finish_Mode_Pick_Outline: Join_Outline_Click(); break;
    case Finish_Mode_Zoom:
        // Both corners start at the pressed point, so the box begins empty. The command name is
        // what the move and release handlers test to know that a zoom box is being drawn.
        Box_X1 = Box_X2 = Mouse_X;
        Box_Y1 = Box_Y2 = Mouse_Y;
        Cmd_Name = "ズーム";
        DrawMode_7();
        break;
    case Finish_Mode_Pick_Original: Repick_Click(); break;
    case Finish_Mode_Pan: Pan_Start(); break;
    case Finish_Mode_SA_Outline: Width_Click(); break;
    case Finish_Mode_Corner_Pick: Corner_Click(static_cast<int>(std::nearbyint(SA_Corner_Val))); break;
    case Finish_Mode_Corner_Kind7: Corner_Click(7); break;
    case Finish_Mode_Corner_Kind8: Corner_Click(8); break;
    default: break;
    }
}

// The nearest working line measured along its points (a curve along the curve); the running
// total grows by it, or shrinks while the guidance box is not black.
void F_N::Measure_Click() {
    元線の検索(Mouse_X, Mouse_Y);
    const int k = Fin_Hit_Line;
    if (k < 1) return;
    const int n = std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity);
    // Line_Points leaves the points in Curve_X and Curve_Y, counted by Fin_Npts, for straight
    // lines too. The chords are then summed: (0,0), (3,4), (3,10) gives 5 + 6 = 11, and fewer than
    // two points give 0.
    Line_Points(Sub_X[k], Sub_Y[k], n, Sub_Attr[k][3] != 0);
    double length = 0;
    for (int p = 1; p < Fin_Npts; ++p) length += std::hypot(Curve_X[p + 1] - Curve_X[p], Curve_Y[p + 1] - Curve_Y[p]);
    if (n_info.BackColor() == Palette_Colour(Black))
        Measure_Total += length;
    else
        Measure_Total -= length;
    // Cuts to two decimals for display only, 12.349 showing as 12.34. The total keeps its full
    // value, so the cuts do not add up over many lines.
    auto cut = [](double v) { return basic::Int(v * 100) / 100; };
    n_info.Text(basic::Str(cut(length)) + "  (計" + basic::Str(cut(Measure_Total)) + ")");
    Draw_Colour = Light_Red;
    Disp_lin();
}

void F_N::Pu_MouseMove(int, int, float X, float Y) {
    ++Drag_Count;
    Convert(X, Y);
    if (Cmd_Name == "ズーム") Box_Rubber_Band();
    if (Tool_Mode == Finish_Mode_Pan && Pan_Drag == 1) {
        // The shift is the press point less the present one, plus the starting offset: 100 - 130 +
        // 20 = -10. Dragging to the right therefore lowers the origin and the drawing follows the
        // mouse.
        Fin_DX = Pan_X - Mouse_X + Pan_X0;
        Fin_DY = Pan_Y - Mouse_Y + Pan_Y0;
        Disp_move線();
    }
}

void F_N::Pu_MouseUp(int, int, float X, float Y) {
    Convert(X, Y);
    if (Pan_Drag == 1) {
        Pan_Drag = 0;
        // The origin comes from the last move's shift; the release position itself is not used.
        Fin_Org_X = Fin_DX;
        Fin_Org_Y = Fin_DY;
        Disp_縫い代画面();
    }
    if (Cmd_Name == "ズーム") {
        // The zoom is ended before the early return below, so a refused box does not leave the
        // rubber band following later moves.
        Cmd_Name.clear();
        DrawMode_13();
        const float left = std::min(Box_X1, Mouse_X), right = std::max(Box_X1, Mouse_X);
        // Dragged upwards, or without width: the start screen.
        if (Box_Y1 >= Mouse_Y || !(right > left)) {
            Disp_縫_初期画面();
            return;
        }
        // The width is above zero here, so the division is defined. The scale follows the width
        // alone: a box 140 units wide on the 700-unit canvas gives 5, whatever its height.
        Fin_Org_X = left;
        Fin_Org_Y = Box_Y1;
        Sub_Scale = Pu.ScaleWidth() / (right - left);
        Fin_Scr_X = Fin_Scr_Y = 0;
        Disp_縫い代画面();
    }
}

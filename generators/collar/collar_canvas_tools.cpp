// The collar canvas's tools: the measuring click and the box drag in the measuring mode, the pan,
// the zoom box, the view buttons and the popup menu; the search for the nearest working line,
// the end-point moves and the window's snapshot file.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/panel_line.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "finishing/finish_data.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/top_collar.h"
#include "output/out_line.h"
#include "platform/cursor_file.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/found_file.h"
#include "render/sheet.h"

namespace {

// Turns mouse events on the collar canvas into measuring, panning and zooming, and also holds the
// nearest-line search and the snapshot writer. A button or n_初期化 sets Tool_Mode, the press starts
// the action that belongs to it, moves preview it, and the release commits it to the view values
// and repaints through Disp_main. Between these events the state lives in shared registers:
// Cmd_Name and Menu_State tell the move and release handlers which action is running, and
// Geo_X1..Geo_Y2 keep the last box drawn. Each handler calls Convert first, because the tools work
// in model coordinates.
constexpr int Kind_Slot = 2, Curve_Slot = 3;
constexpr std::int16_t Kind_Not_Searched = 98;  // kinds from here on are never found
constexpr double Search_Start = 1000000000.0;
constexpr float Box_Aspect = 1.32f, Box_Flat = 0.75f;
constexpr float Click_Divisor = 600;  // Pick_Base / Sub_Scale / 600: a release this near is a click
constexpr int Colour_Measured = 12;
constexpr int Undo_Files = 121;
constexpr const char* Pan_Cursor = "temp\\moov.cur";
constexpr const char* Zoom_Cursor = "temp\\zoom.cur";
constexpr const char* Snapshot_File = "temp/121.und";

// Zero stays zero, so a drag with no horizontal or no vertical part can be told from one with a
// direction.
float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace

void F表衿::Mouse_Handlers() {
    Pu.MouseDown.Connect(this, &F表衿::Pu_MouseDown);
    Pu.MouseMove.Connect(this, &F表衿::Pu_MouseMove);
    Pu.MouseUp.Connect(this, &F表衿::Pu_MouseUp);
    Img移動.MouseDown.Connect(this, &F表衿::Img移動_MouseDown);
    Img移動.MouseUp.Connect(this, &F表衿::Img移動_MouseUp);
    Img初期.MouseDown.Connect(this, &F表衿::Img初期_MouseDown);
    Img初期.MouseUp.Connect(this, &F表衿::Img初期_MouseUp);
    Img拡大.MouseDown.Connect(this, &F表衿::Img拡大_MouseDown);
    Img拡大.MouseUp.Connect(this, &F表衿::Img拡大_MouseUp);
}

void F表衿::Convert(float X, float Y) {
    // Solves Canvas_X for x: canvas 70 with scale 0.01, origin 1000 and screen offset 50 gives
    // 7000 + 1000 - 5000 = 3000. Sub_Scale must not be zero.
    Mouse_X = X / Sub_Scale + values.Col_Org_X - values.Col_Scr_X / Sub_Scale;
    Mouse_Y = Y / Sub_Scale + values.Col_Org_Y - values.Col_Scr_Y / Sub_Scale;
}

// ---- search, pan preview, popup ----

void F表衿::元線の検索() {
    // Finds the working line nearest to (Grip_X, Grip_Y), which the caller sets first. Cur_Line
    // stays 0 when no line can be searched.
    Cur_Layer = 0;
    Cur_Line = 0;
    double best = Search_Start;
    const int lines = std::clamp<int>(values.Col_Line_Count, 0, Sub_Line_Capacity);
    for (int k = 1; k <= lines; ++k) {
        if (Sub_Attr[k][Kind_Slot] >= Kind_Not_Searched) continue;
        // A curve is evaluated without drawing it on the drafting canvas.
        Draw_Target = "プリンター";
        Load_Polyline(Sub_X[k], Sub_Y[k], Sub_Npts[k], Sub_Attr[k][Curve_Slot] != 0);
        Draw_Target.clear();
        for (int j = 1; j < Work_Count; ++j) {
            const double px = Curve_X[j], py = Curve_Y[j], qx = Curve_X[j + 1], qy = Curve_Y[j + 1];
            const double dx = qx - px, dy = qy - py, len2 = dx * dx + dy * dy;
            // t is the foot of the perpendicular as a fraction of the segment; below 0 or above 1
            // the nearer end point is used instead. A segment of zero length gets 2, which avoids
            // the division and selects its end point.
            const double t = len2 == 0 ? 2 : ((Grip_X - px) * dx + (Grip_Y - py) * dy) / len2;
            double nx = px + t * dx, ny = py + t * dy;
            if (t < 0) nx = px, ny = py;
            if (t > 1) nx = qx, ny = qy;
            Geo_RX = float(nx);
            Geo_RY = float(ny);
            const double d = std::hypot(Grip_X - nx, Grip_Y - ny);
            // With <= the later line wins a tie, so where two lines share the nearest end point
            // the higher number is chosen.
            if (d <= best) {
                best = d;
                Cur_Line = std::int16_t(k);
            }
        }
    }
}

void F表衿::Disp_move線() {
    Pu.Cls();
    Draw_Colour = 8;
    // Shifting the points by origin minus Delta under the old view gives the same picture as
    // making Delta the origin, which is what the release does. The view values stay untouched
    // during the drag.
    const float dx = values.Col_Org_X - Delta_X, dy = values.Col_Org_Y - Delta_Y;
    float xs[Sub_Point_Capacity + 1], ys[Sub_Point_Capacity + 1];
    const int lines = std::clamp<int>(values.Col_Line_Count, 0, Sub_Line_Capacity);
    for (int k = 1; k <= lines; ++k) {
        const int n = std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity);
        for (int j = 1; j <= n; ++j) {
            xs[j] = Sub_X[k][j] + dx;
            ys[j] = Sub_Y[k][j] + dy;
        }
        Load_Polyline(xs, ys, n, Sub_Attr[k][Curve_Slot] != 0);
        Disp_lin();
    }
}

void F表衿::Menu_OE() { platform::PopupMenu(m0, 18, 18); }

// ---- end-point moves ----

void F表衿::端点移動_始点() { Working_Line_End_Move(Cur_Line, true, Delta_X, Delta_Y); }

// Differs from the start-point move only in the flag. Delta_X and Delta_Y also carry the pan's new
// origin, so they must be set for this move before the call.
void F表衿::端点移動_終点() { Working_Line_End_Move(Cur_Line, false, Delta_X, Delta_Y); }

// ---- snapshot file ----

void F表衿::undo_S2() {
    Undo_Fwd_Count = 0;
    // The count stops at Undo_Files; from then on each snapshot calls Undo_A instead of raising
    // it.
    if (Undo_Back_Count == Undo_Files)
        Undo_A();
    else
        ++Undo_Back_Count;
    const Collar_Values& v = values;
    basic::Binary_Writer w;
    const int lines = std::clamp<int>(v.Col_Line_Count, 0, Sub_Line_Capacity);
    for (int k = 1; k <= lines; ++k) {
        for (int j = 1; j <= std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity); ++j) {
            w.F32(Sub_X[k][j]);
            w.F32(Sub_Y[k][j]);
        }
        for (int s = 0; s < 7; ++s) w.I16(Sub_Attr[k][s]);
    }
    w.I16(v.Col_Slash_Count);
    // Row 0 is written as well, so a count of 2 gives three rows of 13 points; the clamp keeps the
    // index inside the 101 rows.
    for (int i = 0; i <= std::clamp<int>(v.Col_Slash_Count, 0, 100); ++i)
        for (int j = 0; j <= 12; ++j) {
            w.F32(v.Col_Slash_X[i][j]);
            w.F32(v.Col_Slash_Y[i][j]);
        }
    w.I16(v.Col_Line_Count);
    // A failure to write ends the snapshot quietly.
    basic::Write_File_Atomic(Snapshot_File, w.Bytes());
    n_info.Text(basic::Str(Undo_Back_Count));
}

void F表衿::Undo_A() { Finish_Undo_Rotate(); }

// ---- mouse on the canvas ----

void F表衿::Pu_MouseDown(int Button, int, float X, float Y) {
    // Drag_Count at 0 tells Box_Rubber_Band that there is no earlier box to erase, and box_drawn_
    // keeps Zoom_To from using the corners of an earlier drag.
    Drag_Count = 0;
    box_drawn_ = false;
    Convert(X, Y);
    if (Button == platform::vbRightButton) {
        n_初期化();
        Menu_OE();
        return;
    }
    if (Button != platform::vbLeftButton) return;
    switch (Tool_Mode) {
    case Collar_Mode_Measure:
        Measure_Press();
        break;
    case Collar_Mode_Drag:
        Pan_Drag = 1;
        // Mouse_X is measured under the view as it stands at the press, and that view is kept
        // until the release, so differences between positions stay comparable.
        Pan_X = Mouse_X;
        Pan_Y = Mouse_Y;
        Pan_X0 = values.Col_Org_X;
        Pan_Y0 = values.Col_Org_Y;
        // A release without a move keeps the view where it is.
        Delta_X = Pan_X0;
        Delta_Y = Pan_Y0;
        break;
    case Collar_Mode_Zoom:
        Box_X1 = Box_X2 = Mouse_X;
        Box_Y1 = Box_Y2 = Mouse_Y;
        // Closing the menu state keeps the pack-box branches of the move and release handlers out
        // of a zoom drag.
        Menu_State = "Menu出てません";
        Cmd_Name = "ズーム";
        Pu.DrawMode(platform::vbXorPen);
        break;
    case Collar_Mode_Tailored:
        Tailored_Press();
        break;
    default:
        break;
    }
}

void F表衿::Measure_Press() {
    Grip_X = Mouse_X;
    Grip_Y = Mouse_Y;
    元線の検索();
    if (Cur_Line >= 1) {
        const int c = Cur_Line;
        // The search leaves the last line it tested in the curve buffer, so the chosen line has to
        // be loaded again before it is measured and drawn.
        Load_Polyline(Sub_X[c], Sub_Y[c], Sub_Npts[c], Sub_Attr[c][Curve_Slot] != 0);
        double length = 0;
        for (int j = 1; j < Work_Count; ++j)
            length += std::hypot(double(Curve_X[j + 1]) - Curve_X[j], double(Curve_Y[j + 1]) - Curve_Y[j]);
        Len_Result = length;
        // Int cuts rather than rounds: with a Unit_Factor of 1, a length of 123456 gives 1234,
        // shown as 12.34.
        n_info.Text("          長さ =" + basic::Str(basic::Int(Len_Result / double(Unit_Factor) / 100) / 100));
        Pu.DrawMode(platform::vbCopyPen);
        Draw_Colour = Colour_Measured;
        Pu.DrawWidth(3);
        Disp_lin();
        Pu.DrawWidth(1);
        Cmd_Name = "線長測定";
    }
    // The same press may begin a box drag. This replaces the measuring command, so the release
    // then decides by distance between a click and a box.
    if (Menu_State == "Menu出てます") {
        Cmd_Name = "パック";
        Pack_Drag = 1;
        Geo_X1 = Box_X1 = Box_X2 = Mouse_X;
        Geo_Y1 = Box_Y1 = Box_Y2 = Mouse_Y;
    }
}

void F表衿::Pu_MouseMove(int, int, float X, float Y) {
    ++Drag_Count;
    Convert(X, Y);
    if (Cmd_Name == "ズーム") Box_Rubber_Band();
    if (Tool_Mode == Collar_Mode_Drag && Pan_Drag == 1) {
        // With origin 1000, a press at 5000 and the mouse now at 5300, Delta_X is 700, and the
        // drawing follows the mouse 300 to the right.
        Delta_X = Pan_X - Mouse_X + Pan_X0;
        Delta_Y = Pan_Y - Mouse_Y + Pan_Y0;
        Disp_move線();
    }
    if (Tool_Mode == Mode_Halt) {
        // The working line whose first point is nearest to the mouse.
        float best = 100000000.0f;
        const int lines = std::clamp<int>(values.Col_Line_Count, 0, Sub_Line_Capacity);
        for (int k = 1; k <= lines; ++k) {
            const float d = std::hypot(Sub_X[k][1] - Mouse_X, Sub_Y[k][1] - Mouse_Y);
            if (d < best) {
                best = d;
                Cur_Line = std::int16_t(k);
                SA_Line = Cur_Line;
            }
        }
    }
    if (Menu_State == "Menu出てます" && Pack_Drag == 1) {
        Pu.DrawMode(platform::vbXorPen);
        Box_Rubber_Band();
    }
}

void F表衿::Box_Rubber_Band() {
    float x = Mouse_X, y = Mouse_Y;
    const bool right_down = x > Box_X1 && y > Box_Y1;
    if (right_down) {
        // Only a box drawn toward greater x and y is given fixed proportions, by enlarging the
        // side that is too short: from (0, 0), a mouse at (100, 20) gives 100 by 75, and one at
        // (50, 80) gives 105.6 by 80.
        if (std::fabs(Box_Y1 - y) >= std::fabs(Box_X1 - x))
            x = Box_X1 + Box_Aspect * std::fabs(Box_Y1 - y);
        else
            y = Box_Y1 + Box_Flat * std::fabs(Box_X1 - x);
    }
    // The xor pen erases the previous box by drawing it again, so this must come before the Geo
    // corners change. The first move after a press has nothing to erase.
    if (Drag_Count > 1) Disp_Box();
    Geo_X1 = Box_X1;
    Geo_Y1 = Box_Y1;
    Geo_X2 = x;
    Geo_Y2 = y;
    Disp_Box();
    box_drawn_ = true;
    if (right_down) {
        Box_X2 = x;
        Box_Y2 = y;
    }
}

void F表衿::Pu_MouseUp(int, int, float X, float Y) {
    Convert(X, Y);
    Pack_Drag = 0;
    Rect_Drag = 0;
    if (Cmd_Name == "線長測定") Disp_main();
    if (Pan_Drag == 1) {
        Pan_Drag = 0;
        values.Col_Org_X = Delta_X;
        values.Col_Org_Y = Delta_Y;
        Disp_main();
    }
    if (Cmd_Name == "ズーム") {
        Cmd_Name.clear();
        Pu.DrawMode(platform::vbCopyPen);
        // Zoom_To takes Box_Y1 as the top edge, so only a downward drag zooms. A leftward drag
        // moves the left edge to the release point.
        if (Mouse_Y > Box_Y1) {
            Box_X1 = std::min(Box_X1, Mouse_X);
            Zoom_To(Box_X1);
        }
    }
    if (Menu_State == "Menu出てます") {
        // Dividing by Sub_Scale makes the limit a fixed distance on the canvas, Pick_Base / 600,
        // at every zoom.
        const float threshold = Pick_Base / Sub_Scale / Click_Divisor;
        if (std::hypot(Mouse_X - Grip_X, Mouse_Y - Grip_Y) > threshold) {
            Pu.DrawMode(platform::vbCopyPen);
            Pack_Drag = 0;
            if (Cmd_Name == "パック") {
                // The signs are press minus release: from (100, 100) to (300, 250) both are -1 and
                // the box is zoomed. Downward drags zoom, slanted upward ones restore the full
                // view, and a zero in either sign matches no branch.
                Drag_Sgn_X = std::int16_t(Sign(Box_X1 - Mouse_X));
                Drag_Sgn_Y = std::int16_t(Sign(Box_Y1 - Mouse_Y));
                if (Drag_Sgn_X == 1 && Drag_Sgn_Y == -1) {
                    Box_X1 = Mouse_X;
                    Zoom_To(Box_X1);
                } else if (Drag_Sgn_X == -1 && Drag_Sgn_Y == -1) {
                    Zoom_To(Box_X1);
                } else if (Drag_Sgn_Y == 1 && Drag_Sgn_X != 0) {
                    Disp_初期画面();
                }
            }
        } else {
            Draw_Target.clear();
            Disp_main();
        }
        Form2().info.Text("");
        Cmd_Name = "END";
    }
}

void F表衿::Zoom_To(float left) {
    const float height = Geo_Y2 - Geo_Y1;
    if (box_drawn_ && height > 0) {
        values.Col_Org_X = left;
        values.Col_Org_Y = Box_Y1;
        // The scale comes from the box height alone: 600 canvas units over 30000 give 0.02. With
        // the screen offsets at zero, the box's top left corner lands on the canvas origin.
        Sub_Scale = Pu.ScaleHeight() / height;
        values.Col_Scr_X = values.Col_Scr_Y = 0;
    }
    Disp_main();
}

// ---- view buttons ----

void F表衿::Cursor_Load(std::string_view file) {
    const std::string found = Found_File(file);
    // A missing file, or one that does not read as a pointer, leaves the pointer as it is.
    if (found.empty() || !platform::Cursor_Readable(found)) return;
    Pu.MouseIcon(found);
    Pu.MousePointer(platform::vbCustom);
}

void F表衿::Img移動_MouseDown(int, int, float, float) {
    Img移動.BorderStyle(1);
    // The reset must come first, since it puts the pointer and Tool_Mode back to the measuring
    // defaults that the next lines replace.
    n_初期化();
    Cursor_Load(Pan_Cursor);
    Tool_Mode = Collar_Mode_Drag;
}
void F表衿::Img移動_MouseUp(int, int, float, float) { Img移動.BorderStyle(0); }

void F表衿::Img初期_MouseDown(int, int, float, float) {
    Img初期.BorderStyle(1);
    n_初期化();
    Disp_初期画面();
}
void F表衿::Img初期_MouseUp(int, int, float, float) { Img初期.BorderStyle(0); }

// Sets only the pointer and the mode; the next press on the canvas prepares the command, the menu
// state and the pen.
void F表衿::Img拡大_MouseDown(int, int, float, float) {
    Img拡大.BorderStyle(1);
    Cursor_Load(Zoom_Cursor);
    Tool_Mode = Collar_Mode_Zoom;
}
void F表衿::Img拡大_MouseUp(int, int, float, float) { Img拡大.BorderStyle(0); }

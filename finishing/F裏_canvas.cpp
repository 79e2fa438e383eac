// The finishing window's canvas Pu: the view and the click conversion, the small drawing
// procedures, the dispatch of presses, moves and releases on the tool state, and the zoom strip.
#include <algorithm>
#include <cmath>

#include "app/menu_registers.h"
#include "core/basic/box_refused.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/geometry/picking.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "finishing/F裏.h"
#include "finishing/F裏_table.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "app/options.h"
#include "garment/sub_line_table.h"

namespace {

// Columns of a Sub_Attr row: the symbolize press writes column 2, and a nonzero column 3 makes a
// line be drawn and measured as a curve.
constexpr int Kind_Slot = 2, Curve_Slot = 3;
constexpr std::int16_t Kind_Symbolized = 5;
constexpr float Base_Snap_Reach = 20000;   // the base point snaps to line ends this close
constexpr float Box_Aspect = 1.32f;
// Tolerance on each axis, not a radius, for taking a picked line point and a registered graded
// point as the same.
constexpr float Same_Point = 10;
constexpr int Colour_Box = 8, Colour_Measured = 12, Colour_Mark = 13, Colour_Slash = 12, Colour_Hit = 11;
constexpr int Colour_Refusal = 12;
constexpr float Adjust_Mark_Radius = 55;
constexpr double Slash_Snap_Degrees = 4;
const char* const Zoom_Tips[] = {" < ズーム > ", " < ズーム解除 > ", " < ドラッグ＆ドロップにて画面を移動 > ",
                                 " < すべての作業を解除し、初期画面に戻る > "};

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

}  // namespace

// ---- view and drawing procedures ----

float Seam_Window::Canvas_X_Of(float x) const { return (x - Fin_Org_X) * Sub_Scale + Fin_Scr_X; }
float Seam_Window::Canvas_Y_Of(float y) const { return (y - Fin_Org_Y) * Sub_Scale + Fin_Scr_Y; }

// The inverse of Canvas_X_Of and Canvas_Y_Of, so Sub_Scale must not be 0. With a scale of 0.01,
// Fin_Org_X 5000 and Fin_Scr_X 0, canvas X 20 becomes 20 / 0.01 + 5000 = 7000.
void Seam_Window::Convert(float X, float Y) {
    Mouse_X = X / Sub_Scale + Fin_Org_X - Fin_Scr_X / Sub_Scale;
    Mouse_Y = Y / Sub_Scale + Fin_Org_Y - Fin_Scr_Y / Sub_Scale;
}

// Draws points 1 to Fin_Npts of the shared curve buffer in Draw_Colour. Callers load the buffer,
// the count and the colour first; fewer than two points draw nothing.
void Seam_Window::Disp_lin() {
    const int n = std::clamp<int>(Fin_Npts, 0, Poly_Capacity);
    if (n < 2) return;
    static float xs[Poly_Capacity + 1], ys[Poly_Capacity + 1];
    for (int p = 1; p <= n; ++p) {
        xs[p] = Canvas_X_Of(Curve_X[p]);
        ys[p] = Canvas_Y_Of(Curve_Y[p]);
    }
    Pu.Polyline(&xs[1], &ys[1], n, Palette_Colour(Draw_Colour));
}

// Overwrites the start of the curve buffer as well as Fin_Npts and Draw_Colour, so a caller that
// still needs a loaded line must load it again afterwards.
void Seam_Window::Disp_Segment(float x1, float y1, float x2, float y2, int colour) {
    Curve_X[1] = x1;
    Curve_Y[1] = y1;
    Curve_X[2] = x2;
    Curve_Y[2] = y2;
    Fin_Npts = 2;
    Draw_Colour = static_cast<std::int16_t>(colour);
    Disp_lin();
}

void Seam_Window::Line_Polyline(const float* xs, const float* ys, int n, bool curved) {
    Line_Points(xs, ys, n, curved);
    Disp_lin();
}

// Keeps the grip point and the origin at the press. The origin itself stays fixed until the
// release, so Convert gives every move in the same frame as Pan_X and Pan_Y.
void Seam_Window::Pan_Start() {
    Pan_Drag = 1;
    Pan_X = Mouse_X;
    Pan_Y = Mouse_Y;
    Pan_X0 = Fin_Org_X;
    Pan_Y0 = Fin_Org_Y;
}

// Leaves the line in the curve buffer and its count in Fin_Npts, ready for Disp_lin or for
// measuring. Arrays are read from index 1; a curved line of fewer than two points is copied as it
// is.
void Seam_Window::Line_Points(const float* xs, const float* ys, int n, bool curved) {
    if (curved && n >= 2) {
        Finish_Curve(xs, ys, n);
        Fin_Npts = Curve_Count;
    } else {
        for (int p = 1; p <= n; ++p) {
            Curve_X[p] = xs[p];
            Curve_Y[p] = ys[p];
        }
        Fin_Npts = static_cast<std::int16_t>(n);
    }
}

void Seam_Window::Disp_move線() {
    Pu.Cls();
    Draw_Colour = Colour_Box;
    float xs[Sub_Point_Capacity + 1], ys[Sub_Point_Capacity + 1];
    for (int k = 1; k <= Fin_Line_Count; ++k) {
        const int n = std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity);
        for (int p = 1; p <= n; ++p) {
            // Shifts the points instead of the origin. With the origin at 1000 and a drag from
            // 3000 to 3500, Fin_DX is 500 and each point moves by 1000 - 500 = +500, along with
            // the mouse.
            xs[p] = Sub_X[k][p] + Fin_Org_X - Fin_DX;
            ys[p] = Sub_Y[k][p] + Fin_Org_Y - Fin_DY;
        }
        Line_Polyline(xs, ys, n, Sub_Attr[k][Curve_Slot] != 0);
    }
}

// Five points, the last equal to the first, close the rectangle between the Geo corners. Under the
// XOR pen a second call with unchanged corners erases it.
void Seam_Window::Disp_Box() {
    Fin_Npts = 5;
    const float xs[6] = {0, Geo_X1, Geo_X1, Geo_X2, Geo_X2, Geo_X1};
    const float ys[6] = {0, Geo_Y1, Geo_Y2, Geo_Y2, Geo_Y1, Geo_Y1};
    for (int p = 1; p <= 5; ++p) {
        Curve_X[p] = xs[p];
        Curve_Y[p] = ys[p];
    }
    Draw_Colour = Colour_Box;
    Disp_lin();
}

void Seam_Window::Disp_塗りつぶし円() {
    const long colour = Palette_Colour(Draw_Colour);
    // The fill is solid for this circle alone and is set back to transparent below, so that later
    // shapes are not filled. Radius is not multiplied by Sub_Scale, so zooming does not enlarge
    // the mark.
    Pu.FillStyle(platform::vbFSSolid);
    Pu.FillColor(colour);
    Pu.Circle(Canvas_X_Of(Marker_X), Canvas_Y_Of(Marker_Y), Radius, colour);
    Pu.FillStyle(platform::vbFSTransparent);
}

void Seam_Window::Disp_塗らない円() {
    const long colour = Palette_Colour(Draw_Colour);
    Pu.FillStyle(platform::vbFSTransparent);
    Pu.FillColor(colour);
    Pu.Circle(Canvas_X_Of(Marker_X), Canvas_Y_Of(Marker_Y), Radius, colour);
}

void Seam_Window::Disp_Text() {
    Pu.Surface_ForeColor(Palette_Colour(Draw_Colour));
    Pu.CurrentX(Canvas_X_Of(Marker_X));
    Pu.CurrentY(Canvas_Y_Of(Marker_Y));
    Pu.Print(Str_Buf);
}

void Seam_Window::DrawMode_13() { Pu.DrawMode(platform::vbCopyPen); }
// With the XOR pen, drawing the same shape twice restores what was under it. The rubber bands rely
// on this, and DrawMode_13 must follow before anything permanent is drawn.
void Seam_Window::DrawMode_7() { Pu.DrawMode(platform::vbXorPen); }

// The clamped width is written back to Work_Int: 0 becomes 1 and 5 becomes 3.
void Seam_Window::DrawWidth_Q() {
    Work_Int = std::clamp<std::int16_t>(Work_Int, 1, 3);
    Pu.DrawWidth(Work_Int);
}

// ---- presses ----

void F裏::Pu_MouseDown(int Button, int, float X, float Y) {
    Convert(X, Y);
    // Counts the moves since this press. The rubber bands use it to know whether an earlier band
    // needs erasing, and Slash_Release to recognise a press without a move.
    Drag_Count = 0;
    if (Button == 2) {
        n_初期化();
        Fin_Point_Adjust = 0;
        return;
    }
    if (Button != 1) return;
    switch (Tool_Mode) {
    case Finish_Mode_Measure:
        Measure_Click();
        break;
    case Finish_Mode_Zoom:
        Box_X1 = Box_X2 = Mouse_X;
        Box_Y1 = Box_Y2 = Mouse_Y;
        // With the menu state off, the moves and the release of this drag run only the zoom
        // branches and not the menu's own box drag as well.
        Menu_State = "Menu出てません";
        Fin_Drag_Kind = "ズーム";
        DrawMode_7();
        break;
    case Finish_Mode_Base_Point:
        Base_Point_Click(true);
        break;
    case Finish_Mode_Base_Snap:
        Base_Point_Click(false);
        break;
    case Finish_Mode_Symbolize:
        元線の検索(Mouse_X, Mouse_Y);
        if (Fin_Hit_Line >= 1) Sub_Attr[Fin_Hit_Line][Kind_Slot] = Kind_Symbolized;
        Disp_GR画面();
        break;
    case Finish_Mode_Size_Label_Pos:
        Label_Box_At(Mouse_X, Mouse_Y);
        Disp_GR画面();
        break;
    case Finish_Mode_End_Grade:
        Grade_Click();
        break;
    case Finish_Mode_Slash_Grade:
        Slash_Press();
        break;
    case Finish_Mode_Slash_Delete:
        検索_切り開き線(Mouse_X, Mouse_Y);
        if (Fin_Hit_Line >= 1) {
            // The grading is run again after the removal so that the sizes follow from the slashes
            // that remain.
            Slash_Remove(Fin_Hit_Line);
            グレーデイング_切り開き();
        }
        break;
    case Finish_Mode_Adjust_Point: {
        Disp_GR画面();
        // The nearest point of any working line is taken, with no limit on its distance; of
        // equally near points the first one found stays.
        float best = 1e30f;
        for (int k = 1; k <= Fin_Line_Count; ++k)
            for (int p = 1; p <= std::clamp<int>(Sub_Npts[k], 0, Sub_Point_Capacity); ++p) {
                const float d = std::hypot(Sub_X[k][p] - Mouse_X, Sub_Y[k][p] - Mouse_Y);
                if (d < best) {
                    best = d;
                    Pick_X = Sub_X[k][p];
                    Pick_Y = Sub_Y[k][p];
                }
            }
        Marker_X = Pick_X;
        Marker_Y = Pick_Y;
        Radius = Adjust_Mark_Radius;
        Draw_Colour = Colour_Mark;
        Disp_塗りつぶし円();
        // Looks for the graded point registered at the picked place and keeps its index. If
        // several lie within the tolerance the highest index stays; if none does, Fin_Pick_Stage
        // keeps its value.
        for (int j = 1; j <= GR_Count_Capacity; ++j)
            if (std::fabs(GR_Pt_X[j] - Pick_X) < Same_Point && std::fabs(GR_Pt_Y[j] - Pick_Y) < Same_Point)
                Fin_Pick_Stage = static_cast<std::int16_t>(j);
        break;
    }
    case Finish_Mode_Adjust_Slash:
        Disp_GR画面();
        検索_切り開き線(Mouse_X, Mouse_Y);
        if (Fin_Hit_Line >= 1)
            Disp_Segment(Slash_X[Fin_Hit_Line][11], Slash_Y[Fin_Hit_Line][11], Slash_X[Fin_Hit_Line][12],
                         Slash_Y[Fin_Hit_Line][12], Colour_Slash);
        break;
    case Finish_Mode_Move_Point: {
        float inc[5];
        Increments(inc);
        if (検索_点(Mouse_X, Mouse_Y, inc, Sizes(), c_Size.Text())) {
            Marker_X = Pick_X;
            Marker_Y = Pick_Y;
            Radius = 5;
            Draw_Colour = Colour_Mark;
            Disp_塗りつぶし円();
        }
        Disp_GR画面();
        break;
    }
    case Finish_Mode_Pan:
        Pan_Start();
        break;
    case Finish_Mode_Pick_Outline:
        Join_Outline_Click();
        break;
    case Finish_Mode_Pick_Original:
        Repick_Click();
        break;
    case Finish_Mode_Join:
        Join_Working_Click();
        break;
    case Finish_Mode_SA_Outline:
        Width_Click();
        break;
    case Finish_Mode_Corner_Pick:
        Corner_Click(static_cast<int>(std::nearbyint(SA_Corner_Val)));
        break;
    case Finish_Mode_Corner_Kind7:
        Corner_Click(7);
        break;
    case Finish_Mode_Corner_Kind8:
        Corner_Click(8);
        break;
    case Finish_Mode_Pick_Drawing_Line:
        Pick_Line4();
        Fin_Hit_Line = Cur_Line;
        if (Fin_Hit_Line >= 1) {
            Draw_Colour = Colour_Hit;
            Draw_Line_Core();
            Form2().info.Text(basic::Str(Mouse_X) + "  " + basic::Str(Mouse_Y) + "  " + basic::Str(Fin_Hit_Line));
        }
        break;
    default:
        break;
    }
}

// Finds the line under the mouse, measures it and highlights it. The grip point is kept because
// the release compares its distance with a threshold to tell a click from a drag.
void F裏::Measure_Click() {
    Grip_X = Mouse_X;
    Grip_Y = Mouse_Y;
    線の検索(Sizes(), c_Size.Text());
    if (Fin_Hit_Line >= 1) {
        const int s = Cur_Layer, k = Fin_Hit_Line;
        const int n = std::clamp<int>(Sub_Npts[k], 0, GR_Point_Capacity);
        Line_Points(GR_X[s][k], GR_Y[s][k], n, Sub_Attr[k][Curve_Slot] != 0);
        Len_Result = 0;
        // Sums the chords between the points in the buffer, so a curve is measured along its
        // generated points rather than between its defining ones.
        for (int p = 1; p < Fin_Npts; ++p) Len_Result += std::hypot(Curve_X[p + 1] - Curve_X[p], Curve_Y[p + 1] - Curve_Y[p]);
        Work_Val = static_cast<float>(Len_Result / Unit_Factor);
        // Cuts the length to two decimals without rounding: a Work_Val of 123456 gives 1234.56,
        // then 1234, and is shown as 12.34.
        const std::string length = basic::CStr(basic::Int(static_cast<double>(Work_Val) / 100) / 100);
        Text上.Text(length);
        n_info.Text("          長さ =" + length);
        DrawMode_13();
        Draw_Colour = Colour_Measured;
        Pu.DrawWidth(3);
        Disp_lin();
        // Takes the pen back from the highlight's width of 3 to the width held in Work_Int.
        DrawWidth_Q();
        Fin_Drag_Kind = "線長測定";
    }
    // With the menu open the same press also starts a box drag, which replaces the measuring drag
    // kind set above.
    if (Menu_State == "Menu出てます") Box_Drag_Start();
}

void F裏::Box_Drag_Start() {
    Fin_Drag_Kind = "パック";
    Pack_Drag = 1;
    Geo_X1 = Box_X1 = Box_X2 = Mouse_X;
    Geo_Y1 = Box_Y1 = Box_Y2 = Mouse_Y;
}

// Puts the base point on the nearest line end, or on the click itself if no end is found. With
// `limited` an end beyond Base_Snap_Reach is also passed over. Without working lines nothing
// changes.
void F裏::Base_Point_Click(bool limited) {
    float ex = 0, ey = 0, distance = 0;
    if (Fin_Line_Count < 1) return;
    if (Nearest_End(Mouse_X, Mouse_Y, ex, ey, distance) && (!limited || distance <= Base_Snap_Reach)) {
        Base_X = ex;
        Base_Y = ey;
    } else {
        Base_X = Mouse_X;
        Base_Y = Mouse_Y;
    }
    Disp_GR画面();
}

// ---- moves ----

void F裏::Pu_MouseMove(int, int, float X, float Y) {
    // Counted before the bands are drawn, so the first move after a press sees 1 and has no
    // earlier band to erase.
    ++Drag_Count;
    Convert(X, Y);
    if (Fin_Drag_Kind == "ズーム") Box_Rubber_Band();
    if (Tool_Mode == Finish_Mode_Pan && Pan_Drag == 1) {
        Fin_DX = Pan_X - Mouse_X + Pan_X0;
        Fin_DY = Pan_Y - Mouse_Y + Pan_Y0;
        Disp_move線();
    }
    if (Rubber_On == -1) Slash_Rubber_Band();
    if (Menu_State == "Menu出てます" && Pack_Drag == 1) {
        DrawMode_7();
        Box_Rubber_Band();
    }
}

// Erases the previous box by drawing it again under the XOR pen, then draws the new one. The Geo
// corners must therefore stay untouched between moves.
void Seam_Window::Box_Rubber_Band() {
    float x = Mouse_X, y = Mouse_Y;
    const bool right_down = Box_X1 < x && Box_Y1 < y;
    if (right_down) {
        // A box drawn right and down is widened on its shorter side to the view's proportions.
        // From (0, 0), a mouse at (100, 200) gives x = 264, and one at (400, 200) gives y = 300.
        if (std::fabs(y - Box_Y1) >= std::fabs(x - Box_X1))
            x = Box_X1 + std::fabs(y - Box_Y1) * Box_Aspect;
        else
            y = Box_Y1 + std::fabs(x - Box_X1) * 0.75f;
    }
    if (Drag_Count > 1) Disp_Box();
    Geo_X1 = Box_X1;
    Geo_Y1 = Box_Y1;
    Geo_X2 = x;
    Geo_Y2 = y;
    Disp_Box();
    if (right_down) {
        Box_X2 = x;
        Box_Y2 = y;
    }
}

// ---- releases ----

void F裏::Pu_MouseUp(int, int, float X, float Y) {
    Convert(X, Y);
    Pack_Drag = 0;
    Rect_Drag = 0;
    if (Fin_Drag_Kind == "線長測定") {
        DrawMode_13();
        Disp_GR画面();
    }
    // The pan reaches the origin only here, at the end of the drag, and the screen of the current
    // sub tool is then drawn in full.
    if (Pan_Drag == 1) {
        Pan_Drag = 0;
        Fin_Org_X = Fin_DX;
        Fin_Org_Y = Fin_DY;
        Sub_Tool_Screen();
    }
    if (Fin_Drag_Kind == "ズーム") {
        Fin_Drag_Kind.clear();
        DrawMode_13();
        // A release level with or above the press returns to the starting view. One below it zooms
        // to the span between press and release, whichever of the two lies further left.
        if (Box_Y1 >= Mouse_Y)
            Sub_Tool_Start_Screen();
        else
            Zoom_To(std::min(Box_X1, Mouse_X), std::max(Box_X1, Mouse_X), Box_Y1);
    }
    if (Rubber_On == -1) Slash_Release();
    if (Menu_State == "Menu出てます") {
        // Dividing by Sub_Scale keeps the limit between click and drag the same distance on the
        // canvas at every zoom.
        const float threshold = Pick_Base / Sub_Scale / 600;
        const float d = std::hypot(Mouse_X - Grip_X, Mouse_Y - Grip_Y);
        if (d > threshold) {
            DrawMode_13();
            Pack_Drag = 0;
            if (Fin_Drag_Kind == "パック") {
                // The signs run from release to press: X is 1 when released to the left, Y is -1
                // when released below. So 1 and -1 mean a drag left and down, and the mouse gives
                // the left edge.
                Drag_Sgn_X = static_cast<std::int16_t>(Sign(Box_X1 - Mouse_X));
                Drag_Sgn_Y = static_cast<std::int16_t>(Sign(Box_Y1 - Mouse_Y));
                if (Drag_Sgn_X == 1 && Drag_Sgn_Y == -1)
                    Zoom_To(Mouse_X, Box_X1, Box_Y1);
                else if (Drag_Sgn_X == -1 && Drag_Sgn_Y == -1)
                    Zoom_To(Box_X1, Mouse_X, Box_Y1);
                else if (Drag_Sgn_Y == 1 && Drag_Sgn_X != 0)
                    Sub_Tool_Start_Screen();
            }
        } else {
            // A movement within the threshold counts as a click: the draw target is emptied and
            // the view stays where it was.
            Draw_Target.clear();
            Sub_Tool_Screen();
        }
        Form2().info.Text("");
        Fin_Drag_Kind = "END";
    }
}

void F裏::Zoom_To(float left, float right, float top) {
    // A box of no width has no scale: the view stays.
    if (right > left) {
        Fin_Org_X = left;
        Fin_Org_Y = top;
        // The width alone sets the scale: a canvas 800 wide showing 40000 units gets 0.02. With
        // the screen offsets at 0, `left` and `top` fall on the canvas origin.
        Sub_Scale = Pu.ScaleWidth() / (right - left);
        Fin_Scr_X = Fin_Scr_Y = 0;
    }
    Sub_Tool_Screen();
}

void F裏::Sub_Tool_Screen() {
    if (Fin_Sub_Tool == "縫い代") {
        Disp_縫い代画面();
        return;
    }
    if (Fin_Sub_Tool == "プリーツのZoom") {
        プリーツ_Disp_完成図形();
        return;
    }
    Disp_GR画面();
}

// Only the seam allowance has a starting screen of its own here; the pleat tool, unlike in
// Sub_Tool_Screen, takes the grading one.
void F裏::Sub_Tool_Start_Screen() {
    if (Fin_Sub_Tool == "縫い代") {
        Disp_縫_初期画面();
        return;
    }
    Disp_GR初期画面();
}

// ---- slash lines ----

void F裏::Slash_Press() {
    // Refused before Rubber_On is set, so a full table starts no band and the release stores
    // nothing.
    if (Slash_Count > Slash_Capacity - 1) {
        Msg_Text = Msg_Table[0];
        Info_Msg();
        Refuse(Msg_Text);
        return;
    }
    Pt_X1 = Pt_X2 = Mouse_X;
    Pt_Y1 = Pt_Y2 = Mouse_Y;
    Rubber_On = -1;
    // From here on the increment boxes return to the slash tool instead of end-point grading.
    Fin_GR_Kind = "切開グレーディング";
    Pu.DrawStyle(platform::vbSolid);
    DrawMode_7();
    Fin_Npts = 2;
    Draw_Colour = Colour_Box;
}

void F裏::Slash_Band(float x2, float y2) { Disp_Segment(Pt_X1, Pt_Y1, x2, y2, Colour_Box); }

void F裏::Slash_Rubber_Band() {
    float x = Mouse_X, y = Mouse_Y;
    // Within 4 degrees of level or upright the slash snaps to it.
    const double dx = std::fabs(x - Pt_X1), dy = std::fabs(y - Pt_Y1);
    // Both distances are absolute, so the angle lies between 0 and 90 in every direction of drag.
    // With dx 1000 and dy 50 it is about 2.9 degrees, and the slash becomes level.
    const double degrees = std::atan2(dy, dx) * 180 / 3.14159265358979323846;
    if (dx > 0 || dy > 0) {
        if (degrees < Slash_Snap_Degrees) y = Pt_Y1;
        if (degrees > 90 - Slash_Snap_Degrees) x = Pt_X1;
    }
    if (Drag_Count > 1) Slash_Band(Pt_X2, Pt_Y2);
    Slash_Band(x, y);
    // The snapped end is kept twice: Pt_X2 and Pt_Y2 to erase this band on the next move, Geo_X0
    // and Geo_Y0 as the end that Slash_Release stores.
    Pt_X2 = Geo_X0 = x;
    Pt_Y2 = Geo_Y0 = y;
}

void F裏::Slash_Release() {
    Rubber_On = 0;
    DrawMode_13();
    Fin_Drag_Kind.clear();
    // Released where it was pressed, without a move: there is no end point to store.
    if (Drag_Count < 1) return;
    // A slash needs an opening amount, so an empty or zero box is filled with 0.25 before it is
    // read.
    if (basic::Val(Text左.Text()) == 0) Text左.Text("0.25");
    Slash_Store(Pt_X1, Pt_Y1, Geo_X0, Geo_Y0, Box_Value(Text左));
    グレーデイング_切り開き();
}

// ---- zoom strip ----

void F裏::Pic_Zoom_MouseDown(int, int, float X, float) {
    // Each cell of the strip is one unit wide: X = 2.4 gives column 2 and cell 3, the pan.
    const float column = basic::Int(X);
    const int cell = static_cast<int>(column) + 1;
    Pic_Zoom.DrawWidth(3);
    Pic_Zoom.Line(column + 0.03f, 0.03f, column + 0.95f, 0.95f, Palette_Colour(12), platform::Box);
    // Runs before the switch, so the tool mode chosen below is the one that remains.
    n_初期化();
    switch (cell) {
    case 1:
        Tool_Mode = Finish_Mode_Zoom;
        break;
    case 2:
        Sub_Tool_Start_Screen();
        break;
    case 3:
        Tool_Mode = Finish_Mode_Pan;
        break;
    case 4:
        undo_S3();
        Kept_Restored = 0;
        Graded_Points_Text();
        break;
    case 5:
        // Restores and grades once only; further presses just show the count until cell 4 clears
        // the flag.
        if (Kept_Restored == 0) {
            undo_L3();
            グレーデイング_端点();
            Kept_Restored = -1;
        }
        Graded_Points_Text();
        break;
    default:
        break;
    }
}

void F裏::Graded_Points_Text() { n_info.Text("  グレーディングしたポイント =" + basic::Str(GR_Count) + "ヶ所"); }

void F裏::Pic_Zoom_MouseMove(int, int, float X, float) {
    const int cell = static_cast<int>(basic::Int(X)) + 1;
    if (cell >= 1 && cell <= 4)
        Pic_Zoom.ToolTipText(Zoom_Tips[cell - 1]);
    else
        Pic_Zoom.ToolTipText(Str_Buf);
    n_info.Refresh();
}

void F裏::Pic_Zoom_MouseUp(int, int, float, float) { Pic_Zoom.Cls(); }

void Seam_Window::Refuse(const std::string& text) {
    n_info.BackColor(Palette_Colour(Colour_Refusal));
    n_info.Text(text);
}

// Returns false once the refusal has been shown, with `mm` left as it was, so the caller must stop
// there and not use the width.
bool Seam_Window::Typed_Width(bool single, double& mm) {
    try {
        mm = Seam_Width_Typed(Text_N.Text(), single);
        return true;
    } catch (const basic::Box_Refused& refused) {
        Refuse(refused.what());
        return false;
    }
}

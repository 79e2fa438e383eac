// The automatic collar window's line stores and canvas: registration into the staged store
// and the piece buffer, the staged display (collar 1 and its guides scaled to 500 units), the
// fitted display of the converted collar, and the canvas press that redraws or measures.
#include <cmath>

#include "app/modes.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "garment/collar_fit.h"
#include "generators/shirtcollar/Eri.h"
#include "render/font.h"
#include "generators/shirtcollar/Eri_table.h"
#include "generators/toolkit/route_entry.h"

namespace {

constexpr float Staged_Span = 500;
// The boxes start inside out, the minimum at the large positive value and the maximum at the
// negative one, so the first point replaces both. Coordinates have to stay well within this size.
constexpr float Box_Start = 100000000.0f;
constexpr float Fit_Start = 9999999.0f;
constexpr float Marker_Radius = 2;
// Colour numbers as platform::QBColor takes them. Colour_Inner and Colour_Hilite share 12, so an
// inner marker and a measured line look alike.
constexpr std::int16_t Colour_Guide = 1, Colour_Fit_Guide = 8, Colour_End = 11, Colour_Inner = 12,
                       Colour_Marked = 15, Colour_Hilite = 12;
constexpr int Button_Left = 1, Button_Right = 2;
constexpr float Fit_Wide = 0.8f, Fit_Tall = 0.9f, Fit_Top = 300, Fit_Top_Divisor = 2.1f;

// The curve through points 1..n into the curve buffer (Work_Count its points); false when it
// cannot be evaluated (then nothing is drawn).
bool Curve_Of(const float* xs, const float* ys, int n) {
    // The points move from indices 1..n to control indices 0..n-1, so 33 points, with last index
    // 32, are the most accepted. Longer lines are refused before the control arrays are touched.
    if (n - 1 > 32) return false;
    for (int i = 1; i <= n; ++i) {
        Ctrl_X[i - 1] = xs[i];
        Ctrl_Y[i - 1] = ys[i];
    }
    // Holds the last control index, not the number of points: 5 points give 4.
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
    const Spline_Outcome outcome = Spline_Evaluate();
    if (outcome != Spline_Outcome::Curve && outcome != Spline_Outcome::Length) return false;
    Work_Count = Curve_Count;
    return true;
}

// Puts a straight-sided line into the same 1-based buffer that Curve_Of fills, so drawing and
// measuring need not know which kind they have. Each call overwrites the line before it, so a line
// must be used before the next is loaded.
void Points_Of(const float* xs, const float* ys, int n) {
    for (int i = 1; i <= n; ++i) {
        Curve_X[i] = xs[i];
        Curve_Y[i] = ys[i];
    }
    Work_Count = static_cast<std::int16_t>(n);
}

// The figure cut to two decimals (floor), as the measuring box writes it.
std::string Cut_Two(double value) { return Eri_Signed(basic::Int(static_cast<float>(value) * 100) / 100); }

}  // namespace

void Eri::順路10_zoku登録() {
    const int g = Stage_Group;
    // The count is raised first, so the first line of a group lands in slot 1, matching the loops
    // that run from 1 to the count.
    const int a = ++Eri_Store_Count[g];
    Route_Register({Eri_Colour, Stage_Next_Style, Stage_Next_Npts, Stage_Curve, Stage_Next_Attr4, Stage_Next_Attr6, Str_Buf},
                   {Eri_Store_Npts[g][a], Eri_Store_Attr[g][a].data(), Stage_Name[g][a], Eri_Store_X[g][a].data(),
                    Eri_Store_Y[g][a].data()},
                   1.0f);
    Eri_Store_Text[g][a] = Stage_Next_Label;
}

void Eri::Line_Register_Eri() { Register_Eri_Line(Eri_Store_Count[2], Reg_X, Reg_Y); }

// Draws the curve buffer in Eri_Colour, so both must be set beforehand, and the offsets, scale and
// margins must come from DISP2. Work_Count points give one segment fewer; with 0 or 1 point
// nothing is drawn.
void Eri::Disp_lin_S() {
    const long colour = platform::QBColor(Eri_Colour);
    for (int i = 1; i < Work_Count; ++i)
        Pic1.Line((Curve_X[i] - View_OffX) * Sub_Scale + Canvas_Margin_X,
                  (Curve_Y[i] - View_OffY) * Sub_Scale + Canvas_Margin_Y,
                  (Curve_X[i + 1] - View_OffX) * Sub_Scale + Canvas_Margin_X,
                  (Curve_Y[i + 1] - View_OffY) * Sub_Scale + Canvas_Margin_Y, colour);
}

// The centre goes through the same mapping as the lines, but Radius is taken in canvas units, so
// markers keep their size whatever the scale. The fill style is set back to transparent so that
// later shapes are not filled.
void Eri::Disp_円() {
    const long colour = platform::QBColor(Eri_Colour);
    Pic1.FillStyle(platform::vbFSSolid);
    Pic1.FillColor(colour);
    Pic1.Circle((Pt_X0 - View_OffX) * Sub_Scale + Canvas_Margin_X, (Pt_Y0 - View_OffY) * Sub_Scale + Canvas_Margin_Y,
                Radius, colour);
    Pic1.FillStyle(platform::vbFSTransparent);
}

void Eri::DISP2() {
    Pic1.Cls();
    float min_x = Box_Start, min_y = Box_Start, max_x = -Box_Start, max_y = -Box_Start;
    for (int g = 0; g <= Eri_Store_Groups; ++g)
        for (int a = 1; a <= Eri_Store_Count[g]; ++a)
            for (int p = 1; p <= Eri_Store_Npts[g][a]; ++p) {
                // Just the stored lines shape the box. Guides are drawn with the resulting scale
                // but do not influence it, so they may reach beyond the 500 units.
                min_x = std::fmin(min_x, Eri_Store_X[g][a][p]);
                max_x = std::fmax(max_x, Eri_Store_X[g][a][p]);
                min_y = std::fmin(min_y, Eri_Store_Y[g][a][p]);
                max_y = std::fmax(max_y, Eri_Store_Y[g][a][p]);
            }
    View_OffX = min_x;
    View_OffY = min_y;
    const float w = max_x - min_x, h = max_y - min_y;
    // The longer side decides, which keeps the proportions: a drawing 50 wide and 20 high gets
    // scale 10 and covers 500 by 200 units, and the margins then centre each direction separately.
    const float span = w <= h ? h : w;
    if (span == 0) {  // every point at one place: nothing to scale
        Eri_Colour = Colour_Marked;
        return;
    }
    Sub_Scale = Staged_Span / span;
    Canvas_Margin_X = (Eri_Canvas_Units - Sub_Scale * w) / 2;
    Canvas_Margin_Y = (Eri_Canvas_Units - Sub_Scale * h) / 2;
    Eri_Colour = Colour_Guide;
    for (int i = 1; i <= Guide_Count; ++i) {
        Curve_X[1] = Guide_X[i][1], Curve_Y[1] = Guide_Y[i][1];
        Curve_X[2] = Guide_X[i][2], Curve_Y[2] = Guide_Y[i][2];
        Work_Count = 2;
        Disp_lin_S();
    }
    for (int g = 0; g <= Eri_Store_Groups; ++g)
        for (int a = 1; a <= Eri_Store_Count[g]; ++a) {
            const int n = Eri_Store_Npts[g][a];
            const float* xs = Eri_Store_X[g][a].data();
            const float* ys = Eri_Store_Y[g][a].data();
            Eri_Colour = Eri_Store_Attr[g][a][0];
            // Attribute 3 marks a curve. One with fewer than 3 points, or one that cannot be
            // evaluated, is left undrawn, though its points have already counted towards the box
            // and can still get markers below.
            if (Eri_Store_Attr[g][a][3] != 0) {
                if (n < 3 || !Curve_Of(xs, ys, n)) continue;
            } else {
                Points_Of(xs, ys, n);
            }
            Disp_lin_S();
        }
    Radius = Marker_Radius;
    // A second pass, so that markers lie on top of all the lines. Lines in Colour_Marked get them,
    // with the two end points in a different colour from the inner ones.
    for (int g = 0; g <= Eri_Store_Groups; ++g)
        for (int a = 1; a <= Eri_Store_Count[g]; ++a) {
            if (Eri_Store_Attr[g][a][0] != Colour_Marked) continue;
            const int n = Eri_Store_Npts[g][a];
            for (int p = 1; p <= n; ++p) {
                Eri_Colour = p == 1 || p == n ? Colour_End : Colour_Inner;
                Pt_X0 = Eri_Store_X[g][a][p];
                Pt_Y0 = Eri_Store_Y[g][a][p];
                Disp_円();
            }
        }
    // The loops above have overwritten Eri_Colour; it is left at Colour_Marked, as on the early
    // return.
    Eri_Colour = Colour_Marked;
}

// Works from the Conv_ lines and keeps its own Fit_Scale and offsets, leaving the staged view's
// scale and offsets as they are. Here the offset is added before scaling, with no separate margin.
void Eri::Disp_全図形_Auto() {
    Radius = 1;
    Pic1.Cls();
    float min_x = Fit_Start, min_y = Fit_Start, max_x = -Fit_Start, max_y = -Fit_Start;
    for (int i = 1; i <= Conv_Count; ++i)
        for (int p = 1; p <= Conv_Npts[i]; ++p) {
            min_x = std::fmin(min_x, Conv_X[i][p]);
            max_x = std::fmax(max_x, Conv_X[i][p]);
            min_y = std::fmin(min_y, Conv_Y[i][p]);
            max_y = std::fmax(max_y, Conv_Y[i][p]);
        }
    // The small addend keeps a flat drawing from dividing by zero: width 10 and height 0 give a
    // ratio of about a million and take the wide branch.
    const float r = (max_x - min_x) / (max_y - min_y + 0.00001f);
    float side;
    if (r >= 1) {
        side = max_x - min_x;
        // Widens the box to a square around the middle of the shorter side. With width 40 and y
        // from 0 to 20, side is 40 and min_y becomes -10, so the square runs from -10 to 30.
        min_y = (min_y + max_y) / 2 - side / 2;
        Fit_Scale = Eri_Canvas_Units / side * Fit_Wide;
    } else {
        side = max_y - min_y;
        min_x = (min_x + max_x) / 2 - side / 2;
        Fit_Scale = Eri_Canvas_Units / side * Fit_Tall;
    }
    // If all points coincide, side is 0 and the scale infinite; the canvas then stays cleared.
    if (!std::isfinite(Fit_Scale) || Fit_Scale == 0) return;
    // Chosen so that the middle of the square, min_x + side / 2, maps to half the canvas width.
    Fit_OffX = (Eri_Canvas_Units / 2) / Fit_Scale - min_x - side / 2;
    // Vertically, the point side / 2.1 below min_y maps to 300, so the drawing sits slightly lower
    // than true centring on 300 would put it.
    Fit_OffY = Fit_Top / Fit_Scale - min_y - side / Fit_Top_Divisor;
    const auto to_x = [this](float x) { return (x + Fit_OffX) * Fit_Scale; };
    const auto to_y = [this](float y) { return (y + Fit_OffY) * Fit_Scale; };
    const auto draw = [&](const float* xs, const float* ys, int n, std::int16_t colour) {
        for (int p = 1; p < n; ++p)
            Pic1.Line(to_x(xs[p]), to_y(ys[p]), to_x(xs[p + 1]), to_y(ys[p + 1]), platform::QBColor(colour));
    };
    for (int i = 1; i <= Guide_Count; ++i) draw(Guide_X[i], Guide_Y[i], Guide_Npts[i], Colour_Fit_Guide);
    for (int i = 1; i <= Conv_Count; ++i) {
        const int n = Conv_Npts[i];
        Eri_Colour = Conv_Attr[i][0];
        if (Conv_Attr[i][3] != 0) {
            if (n < 3 || !Curve_Of(Conv_X[i], Conv_Y[i], n)) continue;
            draw(Curve_X, Curve_Y, Work_Count, Eri_Colour);
        } else {
            draw(Conv_X[i], Conv_Y[i], n, Eri_Colour);
        }
    }
    Pic1.FillStyle(platform::vbFSSolid);
    for (int i = 1; i <= Conv_Count; ++i) {
        // Unlike the staged display, markers go on every line except those in Colour_End. Inner
        // points get half the radius of the end points.
        if (Conv_Attr[i][0] == Colour_End) continue;
        const int n = Conv_Npts[i];
        for (int p = 1; p <= n; ++p) {
            const bool end = p == 1 || p == n;
            Eri_Colour = end ? Colour_End : Colour_Inner;
            const long colour = platform::QBColor(Eri_Colour);
            Pic1.FillColor(colour);
            Pic1.Circle(to_x(Conv_X[i][p]), to_y(Conv_Y[i][p]), end ? Radius : Radius / 2, colour);
        }
    }
    Pic1.FillStyle(platform::vbFSTransparent);
    if (Conv_Count > 0) Eri_Colour = Colour_End;
}

void Eri::Pic1_MouseDown(int Button, int, float X, float Y) {
    Drag_Count = 0;
    // Undoes the mapping of Disp_lin_S to get drafting coordinates. With scale 10, margin 50 and
    // offset 5, a press at 250 gives 25 + 5 - 5 = 25, and (25 - 5) * 10 + 50 is 250 again.
    Mouse_X = X / Sub_Scale + View_OffX - Canvas_Margin_X / Sub_Scale;
    Mouse_Y = Y / Sub_Scale + View_OffY - Canvas_Margin_Y / Sub_Scale;
    // The right button drops the current tool in any mode. Redrawing wipes the highlighted lines,
    // and the running total goes with them, so picture and figures start afresh together.
    if (Button == Button_Right) {
        Tool_Mode = Mode_Idle;
        Pic1.MousePointer(platform::vbArrow);
        DISP2();
        Measure_Total = 0;
        Text3.BackColor(0);
        Text3.Text("");
        return;
    }
    if (Button != Button_Left || Tool_Mode != Mode_Idle) return;
    線の検索();
    // The search result is read from Cur_Layer and Cur_Line; zero or less means no line, and the
    // total and the text stay as they were.
    if (Cur_Line <= 0) return;
    const int g = Cur_Layer, a = Cur_Line;
    const int n = Eri_Store_Npts[g][a];
    const float* xs = Eri_Store_X[g][a].data();
    const float* ys = Eri_Store_Y[g][a].data();
    // A curve that cannot be evaluated is measured along its straight point-to-point path instead,
    // so a found line still gives a length.
    if (Eri_Store_Attr[g][a][3] == 0 || !Curve_Of(xs, ys, n)) Points_Of(xs, ys, n);
    double length = 0;
    for (int i = 1; i < Work_Count; ++i)
        length += std::hypot(static_cast<double>(Curve_X[i + 1]) - Curve_X[i], static_cast<double>(Curve_Y[i + 1]) - Curve_Y[i]);
    Len_Result = length;
    // Adds up over successive left presses until a right press clears it; pressing the same line
    // twice counts it twice.
    Measure_Total += length;
    // The total is kept uncut and shortened just for display: two lines of 1.239 show 1.23 each
    // but a total of 2.47, not 2.46.
    Text3.Text(Cut_Two(length) + "  (計" + Cut_Two(Measure_Total) + ")");
    Eri_Colour = Colour_Hilite;
    // The buffer still holds the measured line, so it is drawn over the existing picture and stays
    // highlighted until the next redraw.
    Disp_lin_S();
}

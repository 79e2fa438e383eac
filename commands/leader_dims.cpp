// Leader dimensions. The preview is drawn with the XOR pen, so the tracking erases a
// preview by drawing it again from the same L2, L3; a placement change erases the old one
// before the new placement is drawn. The label box sits 1,000 units beside the middle of the
// dimension line, away from the measured points unless the flip rule puts it between them
// (the rule keeps it above horizontal and left of vertical dimension lines on the canvas).
#include "commands/leader_dims.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/offset.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/text_elements.h"

float Leader_X[5], Leader_Y[5];
Cmd_Text Move_Kind;

namespace {

// An empty Move_Kind equals none of the five placement texts, so the first Leader_Dim_Track after
// a reset takes its placement-change path.
void Reset_Leader() {
    for (int k = 0; k < 5; ++k) Leader_X[k] = Leader_Y[k] = 0;
    Move_Kind.clear();
}
const basic::Shared_State_Reset leader_reset{&Reset_Leader};

constexpr const char* Kind_Start_Horizontal = "始点_横移動";
constexpr const char* Kind_End_Horizontal = "終点_横移動";
constexpr const char* Kind_Start_Vertical = "始点_縦移動";
constexpr const char* Kind_End_Vertical = "終点_縦移動";
constexpr const char* Kind_Facing = "線の正面";

constexpr float Near_Vertical = 200;
constexpr float Min_Preview = 100;
constexpr float Label_Gap = 1000;
constexpr float Extension_Gap = 1800;
// A dimension line longer than this is stored with kind 2; one of exactly 9,999 units or less gets
// kind 0.
constexpr float Arrow_Length = 9999;
constexpr std::int16_t Preview_Colour = 7;

float P1X() { return Off_X[0][1]; }
float P1Y() { return Off_Y[0][1]; }
float P2X() { return Off_X[0][2]; }
float P2Y() { return Off_Y[0][2]; }

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// Unit vector of (x, y); a vector of length 0 stays 0.
void Unit(double x, double y, double& ux, double& uy) {
    const double l = Length(x, y);
    ux = l == 0 ? 0 : x / l;
    uy = l == 0 ? 0 : y / l;
}

bool Is_Horizontal_Move(const std::string& kind) { return kind == Kind_Start_Horizontal || kind == Kind_End_Horizontal; }

// The box goes to the near side of the dimension line (between it and the measured points).
bool Label_Flipped() {
    const float l2x = Leader_X[2], l2y = Leader_Y[2], p1x = P1X(), p1y = P1Y();
    // Only the whole parts are compared, so a difference in the fraction alone does not count. In
    // the facing placement L2 lies square to the measured pair: same_x then means a horizontal
    // pair, same_y a vertical one.
    const bool same_x = basic::Int(l2x) == basic::Int(p1x);
    const bool same_y = basic::Int(l2y) == basic::Int(p1y);
    // The preview puts the box on the outward side, away from P1, unless this returns true. So a
    // dimension line right of P1 gets its box on its left, and one below P1 (greater Y) gets it
    // above.
    if (Move_Kind == Kind_End_Horizontal) return l2x > p1x;
    if (Move_Kind == Kind_Start_Vertical || Move_Kind == Kind_End_Vertical) return l2y > p1y;
    if (Move_Kind == Kind_Facing)
        return (l2y > p1y && !same_x && !same_y) || (l2x > p1x && same_y) || (same_x && l2y > p1y);
    return false;
}

void Work_Poly(const float* xs, const float* ys, int n) {
    Draw_Colour = Preview_Colour;
    Draw_Work_Points(xs, ys, n);
}

// Extension line from `from` towards `to` and 1,800 units on, shifted 1,800 units along it.
void Append_Extension(float fx, float fy, float tx, float ty) {
    double ex, ey;
    Unit(static_cast<double>(tx) - fx, static_cast<double>(ty) - fy, ex, ey);
    // From (0, 0) to (0, 5000) the stored line runs from (0, 1800) to (0, 6800): it leaves a gap
    // at the measured point and passes the dimension line by the same amount.
    const float xs[3] = {0, static_cast<float>(fx + Extension_Gap * ex), static_cast<float>(tx + Extension_Gap * ex)};
    const float ys[3] = {0, static_cast<float>(fy + Extension_Gap * ey), static_cast<float>(ty + Extension_Gap * ey)};
    if (Line_Append_Note(xs, ys, 2, 8, 0, 2, "")) Draw_Line();
}

}  // namespace

void Line_Pick_Ends() {
    const int layer = Cur_Layer, line = Cur_Line;
    const int n = Line_Npts[layer][line];
    const bool curve = Line_Attr[layer][line][3] == 1;
    const int a = curve ? 1 : Cur_Seg;
    const int b = curve ? n : Cur_Seg + 1;
    Off_Count[0] = 2;
    Off_X[0][1] = Line_X[layer][line][a];
    Off_Y[0][1] = Line_Y[layer][line][a];
    Off_X[0][2] = Line_X[layer][line][b];
    Off_Y[0][2] = Line_Y[layer][line][b];
    auto swap_ends = [] {
        Geo_X0 = Off_X[0][1];
        Geo_Y0 = Off_Y[0][1];
        Off_X[0][1] = Off_X[0][2];
        Off_Y[0][1] = Off_Y[0][2];
        Off_X[0][2] = Geo_X0;
        Off_Y[0][2] = Geo_Y0;
    };
    // The order of the two tests matters, as the second may undo the first. Ends (0, 0) and (100,
    // 5000) are already left to right, but their X differ by less than 200, so the lower end (100,
    // 5000) becomes P1 although it lies further right.
    if (Off_X[0][1] > Off_X[0][2]) swap_ends();
    if (std::fabs(Off_X[0][1] - Off_X[0][2]) < Near_Vertical && Off_Y[0][1] < Off_Y[0][2]) swap_ends();
    // L2 starts on P1 and L3 on P2, so the dimension line lies on the measured points until the
    // first tracked move shifts it.
    const int from[5] = {0, 1, 1, 2, 2};
    for (int k = 1; k <= 4; ++k) {
        Leader_X[k] = Ctrl_X[k] = Off_X[0][from[k]];
        Leader_Y[k] = Ctrl_Y[k] = Off_Y[0][from[k]];
    }
}

void Leader_Dim_Track() {
    const float mx = Mouse_X, my = Mouse_Y;
    const double dx = static_cast<double>(P2X()) - P1X(), dy = static_cast<double>(P2Y()) - P1Y();
    const double l2 = dx * dx + dy * dy;
    // Divided by the squared length, this gives the mouse's position along P1 to P2: 0 square to
    // P1, 1 square to P2, outside 0..1 beyond an end.
    Dot_Prod = static_cast<float>((static_cast<double>(mx) - P1X()) * dx + (static_cast<double>(my) - P1Y()) * dy);
    // Coinciding measured points count as the region beyond P2.
    const double r = l2 == 0 ? 2.0 : Dot_Prod / l2;
    std::string kind;
    // Beyond an end, the larger distance from that end decides, a tie going to the vertical move.
    // With P1 (0, 0), P2 (10000, 0) and the mouse at (12000, 5000), r is 1.2 and 2,000 is not
    // above 5,000: the end's vertical move, a horizontal dimension line at Y 5000.
    if (r < 0)
        kind = std::fabs(P1X() - mx) > std::fabs(P1Y() - my) ? Kind_Start_Horizontal : Kind_Start_Vertical;
    else if (r <= 1)
        kind = Kind_Facing;
    else
        kind = std::fabs(P2X() - mx) > std::fabs(P2Y() - my) ? Kind_End_Horizontal : Kind_End_Vertical;

    // The old preview must be redrawn while Move_Kind still holds the old placement, because
    // Label_Flipped reads it; with the new one the box could land elsewhere and the old box would
    // stay on the canvas. Work_Flag 0 keeps the branches below from erasing a second time.
    if (kind != Move_Kind) {
        Work_Flag = 0;
        if (Drag_Count > 1) Leader_Dim_Preview();
        Move_Kind = kind;
    }
    if (kind == Kind_Facing) {
        // Foot of the perpendicular from the mouse onto P1 P2; its distance to the mouse is the
        // offset. For P1 (0, 0), P2 (10000, 0) and the mouse at (3000, 4000), r is 0.3, the foot
        // (3000, 0) and Offset_W 4000.
        Geo_RX = static_cast<float>((1 - r) * P1X() + r * P2X());
        Geo_RY = static_cast<float>((1 - r) * P1Y() + r * P2Y());
        Offset_W = static_cast<float>(Length(static_cast<double>(mx) - Geo_RX, static_cast<double>(my) - Geo_RY));
        // Auxiliary polyline 1 still holds the previous move's offset here, so this erase has to
        // come before Offset_Polyline_B replaces it.
        if (Work_Flag == 1 && Drag_Count > 1) {
            Leader_X[2] = Aux_X[1][1];
            Leader_Y[2] = Aux_Y[1][1];
            Leader_X[3] = Aux_X[1][2];
            Leader_Y[3] = Aux_Y[1][2];
            Leader_Dim_Preview();
        }
        // Polyline 1 of the offsets is the side reached by turning P1 -> P2 by +90 degrees.
        Offset_Polyline_B();
        Aux_Count[1] = Aux_Count[2] = 2;
        Leader_X[2] = Aux_X[1][1];
        Leader_Y[2] = Aux_Y[1][1];
        Leader_X[3] = Aux_X[1][2];
        Leader_Y[3] = Aux_Y[1][2];
        Leader_Dim_Preview();
    } else {
        const bool horizontal_move = Is_Horizontal_Move(kind);
        // The mouse gives both ends of the dimension line one shared coordinate; the other comes
        // from P1 and P2, so the measured length is the pair's extent in Y for a horizontal move
        // and in X for a vertical one.
        auto place = [horizontal_move](float x, float y) {
            Leader_X[2] = horizontal_move ? x : P1X();
            Leader_Y[2] = horizontal_move ? P1Y() : y;
            Leader_X[3] = horizontal_move ? x : P2X();
            Leader_Y[3] = horizontal_move ? P2Y() : y;
        };
        if (Work_Flag == 1) {
            // Box_X2/Y2 hold the mouse of the previous move, so placing there rebuilds the L2 and
            // L3 that were last drawn. Lines_In_Region also writes these registers and Work_Flag,
            // so it must not run between two moves.
            place(Box_X2, Box_Y2);
            if (Drag_Count > 1) Leader_Dim_Preview();
        }
        place(mx, my);
        Leader_Dim_Preview();
        Box_X2 = mx;
        Box_Y2 = my;
    }
    Work_Flag = 1;
}

void Leader_Dim_Preview() {
    const double lx = static_cast<double>(Leader_X[3]) - Leader_X[2], ly = static_cast<double>(Leader_Y[3]) - Leader_Y[2];
    Dist_Arg = static_cast<float>(Length(lx, ly));
    // The erasing call meets the same test with the same L2 and L3, so a preview that was too
    // short to draw is not drawn by its erase either.
    if (Dist_Arg <= Min_Preview) return;
    Work_Poly(Leader_X, Leader_Y, 4);
    Sel_Xmin = Leader_X[2];
    Sel_Ymin = Leader_Y[2];
    Sel_Xmax = Leader_X[3];
    Sel_Ymax = Leader_Y[3];

    Len_Result = Dist_Arg;
    Text_Glyph_Prep();
    const double h = static_cast<double>(Units_Per_Cm) * Text_Size;
    const double w = Text_Width;
    const double mx = (static_cast<double>(Leader_X[2]) + Leader_X[3]) / 2;
    const double my = (static_cast<double>(Leader_Y[2]) + Leader_Y[3]) / 2;
    double ex, ey, vx, vy;
    // (ex, ey) points from P1 out to L2, (vx, vy) from the middle of the dimension line to L2. For
    // P1 (0, 0), L2 (0, 5000) and L3 (10000, 5000) they are (0, 1) and (-1, 0); the flipped box
    // then has its anchor at (5000, 4000).
    Unit(static_cast<double>(Leader_X[2]) - Leader_X[1], static_cast<double>(Leader_Y[2]) - Leader_Y[1], ex, ey);
    Unit(Leader_X[2] - mx, Leader_Y[2] - my, vx, vy);
    const double side = Label_Flipped() ? -Label_Gap : Label_Gap;
    const double c0x = mx + side * ex, c0y = my + side * ey;
    double wx, wy;
    Unit(mx - c0x, my - c0y, wx, wy);
    const double c1x = c0x + w / 2 * vx, c1y = c0y + w / 2 * vy;
    const double c2x = c0x - w / 2 * vx, c2y = c0y - w / 2 * vy;
    // Entry 0 is the anchor, 1 to 4 are the corners and 5 closes the outline. Corners 1 and 2 are
    // the side next to the dimension line; 3 and 4 lie the text height further away from it.
    const double box_x[6] = {c0x, c1x, c2x, c2x - h * wx, c1x - h * wx, c1x};
    const double box_y[6] = {c0y, c1y, c2y, c2y - h * wy, c1y - h * wy, c1y};
    for (int k = 0; k <= 5; ++k) {
        Ctrl_X[k] = static_cast<float>(box_x[k]);
        Ctrl_Y[k] = static_cast<float>(box_y[k]);
    }
    Work_Poly(Ctrl_X, Ctrl_Y, 5);
}

void Leader_Dim_Make() {
    // A label size the size box refuses stores nothing; the press shows the refusal.
    Label_Size(static_cast<int>(Str_Slots[1].size()));
    Undo_Push();
    // A label beside a vertical dimension line is turned to start at its lower end (greater Y),
    // its outline unchanged: corners (4000, 1000), (4000, 3000), (1000, 3000), (1000, 1000) become
    // (4000, 3000), (4000, 1000), (1000, 1000), (1000, 3000).
    if (Ctrl_X[1] == Ctrl_X[2] && Ctrl_Y[2] == Ctrl_Y[3] && Ctrl_Y[2] > Ctrl_Y[1]) {
        std::swap(Ctrl_X[1], Ctrl_X[2]);
        std::swap(Ctrl_Y[1], Ctrl_Y[2]);
        std::swap(Ctrl_X[3], Ctrl_X[4]);
        std::swap(Ctrl_Y[3], Ctrl_Y[4]);
        Ctrl_X[5] = Ctrl_X[1];
        Ctrl_Y[5] = Ctrl_Y[1];
    }
    const float dim_x[3] = {0, Leader_X[2], Leader_X[3]};
    const float dim_y[3] = {0, Leader_Y[2], Leader_Y[3]};
    const double length = Length(static_cast<double>(dim_x[2]) - dim_x[1], static_cast<double>(dim_y[2]) - dim_y[1]);
    if (Line_Append_Note(dim_x, dim_y, 2, 8, length > Arrow_Length ? 2 : 0, 2, "")) Draw_Line();
    Append_Extension(Leader_X[1], Leader_Y[1], Leader_X[2], Leader_Y[2]);
    Append_Extension(Leader_X[4], Leader_Y[4], Leader_X[3], Leader_Y[3]);
    // Kept because appending the label makes the label the current line; it is put back below.
    const std::int16_t extension2 = Cur_Line;
    const float box_x[7] = {0, Ctrl_X[1], Ctrl_X[2], Ctrl_X[3], Ctrl_X[4], Ctrl_X[1], Ctrl_X[1]};
    const float box_y[7] = {0, Ctrl_Y[1], Ctrl_Y[2], Ctrl_Y[3], Ctrl_Y[4], Ctrl_Y[1], Ctrl_Y[1]};
    if (Line_Append_Note(box_x, box_y, 6, 15, 99, 0, Str_Slots[1])) {
        Ref_Line = Cur_Line;
        Draw_Colour = 15;
        Draw_Text_Elem();
    }
    Cur_Line = extension2;
    Undo_Push();
}

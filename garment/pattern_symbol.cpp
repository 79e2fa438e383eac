/*
 * Stretches a fixed point template between two clicked points and stores it as a new line.
 * Symbol_Template loads the shape into Ctrl_X/Ctrl_Y with its point count in Curve_Count, and
 * Pattern_Symbol_Tool then shifts, scales and turns those same arrays in place. The refusals that
 * can be foreseen come before the first undo snapshot, so a refused call adds no undo step.
 */
#include "garment/pattern_symbol.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

using Template = std::vector<std::pair<float, float>>;

// A template is one continuous stroke, so arrowheads are drawn by going out and back over the same
// point. Only proportions within a template matter, because the tool scales x and y by one factor.
// The last x is the divisor of that factor and must not be zero.
struct Symbol {
    const char* kind;
    Template points;
};

// Every kind but the gathers, whose wave is built to the symbol's length.
const Symbol Symbols[] = {
    {"曲がりギャザー",
     {{0, 0}, {-0.09f, -0.4518f}, {0.7085f, -0.5351f}, {0.6129f, -1.3271f}, {1.4052f, -1.2318f},
      {1.4882f, -2.0253f}, {2.2395f, -1.756f}, {2.4969f, -2.5111f}, {3.1695f, -2.0814f},
      {3.5887f, -2.7598f}, {4.1486f, -2.1917f}, {4.7083f, -2.7603f}, {5.1276f, -2.0814f},
      {5.7998f, -2.5112f}, {6.0576f, -1.756f}, {6.8086f, -2.0254f}, {6.8919f, -1.2318f},
      {7.684f, -1.3273f}, {7.5886f, -0.5351f}, {8.3821f, -0.452f}, {8.2967f, 0}}},
    {"地の目",
     {{0, 0}, {100000, 0}, {130000, -8000}, {100000, 0}, {300000, 0}, {270000, 8000}, {300000, 0}, {400000, 0}}},
    {"伸ばす_直線",
     {{0, 0}, {5000, -1200}, {0, 0}, {5000, 1200}, {0, 0}, {68000, 0}, {63000, -1200}, {68000, 0},
      {63000, 1200}, {68000, 0}}},
    {"イセ",
     {{-17.03f, -997.21f}, {3778.75f, -563.28f}, {274.55f, 958.82f}, {3778.75f, -563.28f},
      {7546.03f, -1096.94f}, {11341.18f, -1564.86f}, {15145.01f, -1948.41f}, {18967.92f, -2192.07f},
      {22777.08f, -2291.72f}, {26586.24f, -2192.07f}, {30409.15f, -1948.41f}, {34212.98f, -1564.86f},
      {38008.14f, -1096.94f}, {41775.41f, -563.28f}, {45279.62f, 958.82f}, {41775.41f, -563.28f},
      {45571.2f, -997.21f}}},
    {"伸ばす",
     {{0, 0}, {3976.47f, -396.58f}, {0, 0}, {3250.02f, -2325.18f}, {0, 0}, {7228.48f, -2710.68f},
      {11786.39f, -4209.62f}, {16827.04f, -5472.64f}, {22264.18f, -6478.13f}, {28004.79f, -7208.88f},
      {33950.64f, -7652.4f}, {40000, -7801.08f}, {46049.36f, -7652.4f}, {51995.21f, -7208.88f},
      {57735.82f, -6478.13f}, {63172.96f, -5472.64f}, {68213.62f, -4209.62f}, {72771.52f, -2710.68f},
      {80000, 0}, {76127.23f, -380.41f}, {80000, 0}, {76844.62f, -2338.89f}, {80000, 0}}},
};

constexpr const char* Gathers = "ギャザー";
// The gathers: a zigzag of amplitude 8,000 and period 25,000, more waves for longer symbols.
constexpr float Gather_Step = 12500, Gather_Amplitude = 8000;
constexpr float Gather_Short = 100000, Gather_Medium = 200000;
// Clicks this close (model units) or closer make no symbol.
constexpr float Min_Symbol_Length = 200;
constexpr std::int16_t Symbol_Colour = 8, No_Point_Marks = 2;

// Length chooses only the number of points; the caller's scaling does the fitting. With n = 16 the
// 14 inner points run from x = 6250 to 168750, swinging between -8000 and 8000, and the last point
// lies at 175000. A symbol 87500 long is then scaled by 0.5, which also halves the amplitude to
// 4000.
void Gathers_Template(float length) {
    const int n = length <= Gather_Short ? 16 : length <= Gather_Medium ? 26 : 32;
    Ctrl_X[1] = Ctrl_Y[1] = 0;
    for (int k = 2; k <= n - 1; ++k) {
        Ctrl_X[k] = Gather_Step * static_cast<float>(k - 1) - Gather_Step / 2;
        Ctrl_Y[k] = k % 2 == 0 ? -Gather_Amplitude : Gather_Amplitude;
    }
    Ctrl_X[n] = Gather_Step * static_cast<float>(n - 2);
    Ctrl_Y[n] = 0;
    Curve_Count = static_cast<std::int16_t>(n);
}

// These waves are stored with curve slot 3 set, so they are evaluated as curves through their
// points; the other symbols keep straight segments and sharp arrowheads.
bool Is_Curve_Symbol(const std::string& kind) { return kind == Gathers || kind == "曲がりギャザー"; }

}  // namespace

// Curve_Count is cleared first so that an unknown kind leaves no count from an earlier symbol,
// although the old control points stay in place.
bool Symbol_Template(const std::string& kind, float length) {
    Curve_Count = 0;
    if (kind == Gathers) {
        Gathers_Template(length);
        return true;
    }
    for (const Symbol& s : Symbols) {
        if (kind != s.kind) continue;
        int k = 0;
        for (const auto& [x, y] : s.points) {
            ++k;
            Ctrl_X[k] = x;
            Ctrl_Y[k] = y;
        }
        Curve_Count = static_cast<std::int16_t>(k);
        return true;
    }
    return false;
}

void Pattern_Symbol_Tool() {
    const float d = kernel::Dist(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    if (d <= Min_Symbol_Length) return;
    Cur_Layer = Src_Layer;
    // Cur_Layer has already moved to Src_Layer here and keeps that value even when the layer is
    // full.
    if (!Layer_Has_Room(Cur_Layer, 1)) return;
    // A kind without a template is never chosen for this tool; it would make an empty line.
    if (!Symbol_Template(Tool_Name, Len_A)) return;
    Undo_Push();
    const int n = Curve_Count;
    // The factor has to be taken before the shift below, while Ctrl_X[n] is still the template's
    // own length. For the grain line with clicks 200000 apart it is 200000 / 400000 = 0.5, so the
    // arrowhead point (130000, -8000) ends up 65000 along and 4000 across.
    Gen_Factor = d / Ctrl_X[n];
    for (int k = 1; k <= n; ++k) {
        Ctrl_X[k] += Pt_X1;
        Ctrl_Y[k] += Pt_Y1;
    }
    // Point 1 stays where it is: the click itself, or for the ease the click plus its offset.
    const float x1 = Ctrl_X[1], y1 = Ctrl_Y[1];
    for (int k = 2; k <= n; ++k) {
        Ctrl_X[k] = (Ctrl_X[k] - x1) * Gen_Factor + x1;
        Ctrl_Y[k] = (Ctrl_Y[k] - y1) * Gen_Factor + y1;
    }
    Geo_X0 = Pt_X2 - Pt_X1;
    Geo_Y0 = Pt_Y2 - Pt_Y1;
    Vec_Angle();
    const double c = std::cos(Angle_Work), s = std::sin(Angle_Work);
    float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
    // The turn is about point 1, whose saved position x1, y1 serves as the pivot for the whole
    // loop.
    for (int k = 1; k <= n; ++k) {
        const double x = Ctrl_X[k] - x1, y = Ctrl_Y[k] - y1;
        Ctrl_X[k] = static_cast<float>(x * c - y * s + x1);
        Ctrl_Y[k] = static_cast<float>(x * s + y * c + y1);
        xs[k] = Ctrl_X[k];
        ys[k] = Ctrl_Y[k];
    }
    const float group = Line_Group[Src_Layer][Src_Line];
    if (!Line_Append(Cur_Layer, xs, ys, n)) return;
    // The defaults go in first, and the slots in which a symbol differs are set on top of them.
    Line_Attr_Reset_Current();
    auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    attr[0] = Symbol_Colour;
    attr[3] = Is_Curve_Symbol(Tool_Name) ? 1 : 0;
    attr[4] = No_Point_Marks;
    Line_Group[Cur_Layer][Cur_Line] = group;
    // The second snapshot waits until attributes and group are set, so that it holds the finished
    // line.
    Undo_Push();
    Draw_Colour = Symbol_Colour;
    Draw_Line_Core();
}

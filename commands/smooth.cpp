// Smoothing. Smooth 1 only flips how a line is drawn; smooth 2 moves its points onto its
// quadratic B-spline, so that the curve drawn through the new points follows the B-spline and
// no longer passes through the old middle points. Both refuse symbols and texts (kind 7 and
// more) silently and too short lines with a message.
#include "commands/smooth.h"

#include <cstdint>
#include <string>

#include "app/drafting_link.h"
#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/shapes.h"
#include "core/basic/shared_state.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/line_render.h"

namespace {

constexpr int Kind_First_Special = 7;
constexpr int Smooth2_Max_Points = 15;
constexpr int Msg_Too_Many_Points = 2;
constexpr int Msg_Smooth1 = 40;
constexpr int Msg_Smooth2 = 41;
constexpr int Msg_Not_A_Polyline = 42;

void Refuse(const std::string& text) {
    Msg_Text = text;
    Info_Msg();
}

// Curve point m of span j at parameter t: the weights kept as Singles, the sum in double.
void Span_Point(int m, int j, float t) {
    Tmp_A = static_cast<float>((1.0 - t) * (1.0 - t) / 2.0);
    Tmp_B = static_cast<float>(static_cast<double>(t) * (1.0 - t) + 0.5);
    Tmp_C = static_cast<float>(static_cast<double>(t) * t / 2.0);
    Curve_X[m] = static_cast<float>(static_cast<double>(Tmp_A) * Ctrl_X[j] + static_cast<double>(Tmp_B) * Ctrl_X[j + 1] +
                                    static_cast<double>(Tmp_C) * Ctrl_X[j + 2]);
    Curve_Y[m] = static_cast<float>(static_cast<double>(Tmp_A) * Ctrl_Y[j] + static_cast<double>(Tmp_B) * Ctrl_Y[j + 1] +
                                    static_cast<double>(Tmp_C) * Ctrl_Y[j + 2]);
}

// Both tools begin alike: the line under the mouse, or nothing (false) beside every line.
bool Pick_Smooth_Line() {
    Pick_Line();
    return Cur_Line >= 1;
}

std::int16_t* Attr() { return Line_Attr[Cur_Layer][Cur_Line]; }
int Npts() { return Line_Npts[Cur_Layer][Cur_Line]; }

// The changing part of both tools: guidance, snapshot, the line alone selected and erased,
// `change`, then the region redrawn around it and the second snapshot.
template <class Change>
void Smooth_Change(int message, Change change) {
    Info_Hilite();
    Drafting().Set_Text("info", Msg_Table[message]);
    Undo_Push();
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    Erase_Line();
    change();
    Selection_BBox();
    Redraw_Region_Lines();
    Disp_Sel();
    Undo_Push();
}

}  // namespace

void BSpline_Quadratic() {
    const int n = Ctrl_Count;
    int m = 1;
    Curve_X[1] = Ctrl_X[1];
    Curve_Y[1] = Ctrl_Y[1];
    for (int j = 1; j <= n - 2; ++j) {
        for (float t = 0; t <= 1.05f; t += 0.1f) Span_Point(++m, j, t);
        --m;
    }
    ++m;
    Curve_X[m] = Ctrl_X[n];
    Curve_Y[m] = Ctrl_Y[n];

    if (n >= 4) {
        int c = 1;
        for (int k = 2; k <= m; k += 5) {
            ++c;
            Ctrl_X[c] = Curve_X[k];
            Ctrl_Y[c] = Curve_Y[k];
        }
        const int tail[3] = {m - 5, m - 1, m};
        for (int i = 0; i < 3; ++i) {
            Ctrl_X[c - 2 + i] = Curve_X[tail[i]];
            Ctrl_Y[c - 2 + i] = Curve_Y[tail[i]];
        }
        Ctrl_Count = static_cast<std::int16_t>(c);
        return;
    }
    if (Ctrl_X[1] == Ctrl_X[3]) {
        Ctrl_X[2] = Curve_X[7];
    } else if (Ctrl_Y[1] == Ctrl_Y[3]) {
        Ctrl_Y[2] = Curve_Y[7];
    } else {
        Ctrl_X[2] = Curve_X[7];
        Ctrl_Y[2] = Curve_Y[7];
    }
}

void Smooth1_Tool() {
    if (!Pick_Smooth_Line()) return;
    if (Attr()[2] >= Kind_First_Special) return;
    if (Npts() <= 2) return Refuse(Msg_Table[Msg_Not_A_Polyline]);
    Line_Resample();
    if (Npts() <= 2) return Refuse(Msg_Table[Msg_Not_A_Polyline]);
    Smooth_Change(Msg_Smooth1, [] { Attr()[3] = Attr()[3] == 0 ? 1 : 0; });
}

void Smooth2_Tool() {
    if (!Pick_Smooth_Line()) return;
    if (Npts() > Smooth2_Max_Points) return Refuse(Msg_Table[Msg_Too_Many_Points] + std::string(8, ' '));
    if (Attr()[2] >= Kind_First_Special) return;
    if (Npts() <= 2) return Refuse(Msg_Table[Msg_Not_A_Polyline]);
    // A refusal after this keeps the dropped close points, without a snapshot.
    Line_Resample();
    if (Attr()[3] != 0 || Npts() <= 2) return Refuse(Msg_Table[Msg_Not_A_Polyline]);
    Smooth_Change(Msg_Smooth2, [] {
        const int layer = Cur_Layer, line = Cur_Line;
        Attr()[3] = 1;
        Ctrl_Count = Line_Npts[layer][line];
        for (int k = 1; k <= Ctrl_Count; ++k) {
            Ctrl_X[k] = Line_X[layer][line][k];
            Ctrl_Y[k] = Line_Y[layer][line][k];
        }
        BSpline_Quadratic();
        for (int k = 1; k <= Ctrl_Count; ++k) {
            Line_X[layer][line][k] = Ctrl_X[k];
            Line_Y[layer][line][k] = Ctrl_Y[k];
        }
        Line_Npts[layer][line] = Ctrl_Count;
    });
}

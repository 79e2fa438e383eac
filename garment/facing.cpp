/*
 * Builds an ordered chain of five touching lines from the picked line, using copies so that a
 * search failing halfway leaves the line table unchanged. Touching_Line searches the table, while
 * Chain_Work holds the copies that get reversed or swapped. Once all five lines are found,
 * Facing_Tool takes a snapshot, writes the copies back and publishes the slots in the Arg_Line
 * registers and Sel_List.
 */
#include "garment/facing.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/line_render.h"

std::int16_t Arg_Line5;
float Facing_X, Facing_Y;

namespace {

void Reset_Facing() {
    Arg_Line3 = Arg_Line4 = Arg_Line5 = 0;
    Facing_X = Facing_Y = 0;
}
const basic::Shared_State_Reset facing_reset{&Reset_Facing};

constexpr float Touch = 2000;
constexpr int Facing_Message = 214;

// The geometry of a line slot that the chain may reorder.
struct Slot_Shape {
    std::int16_t npts;
    float x[Point_Capacity + 1], y[Point_Capacity + 1];
    std::int16_t curve;
};

// Working copies of the slots the chain touches; the table changes only once the chain is whole.
struct Chain_Work {
    std::vector<int> lines;
    std::vector<Slot_Shape> shapes;

    // A line already loaded is returned as it now stands, with earlier reversals or swaps kept;
    // only the first request reads the table.
    Slot_Shape& Of(int line) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line) return shapes[i];
        }
        Slot_Shape s{};
        s.npts = Line_Npts[1][line];
        for (int k = 1; k <= s.npts; ++k) {
            s.x[k] = Line_X[1][line][k];
            s.y[k] = Line_Y[1][line][k];
        }
        s.curve = Line_Attr[1][line][3];
        lines.push_back(line);
        shapes.push_back(s);
        return shapes.back();
    }
};

// Curve_X and Curve_Y serve as scratch, so their former content is lost. With 4 points, new point
// 1 is old point 4.
void Reverse(Slot_Shape& s) {
    for (int k = 1; k <= s.npts; ++k) {
        Curve_X[k] = s.x[k];
        Curve_Y[k] = s.y[k];
    }
    for (int m = 1; m <= s.npts; ++m) {
        s.x[m] = Curve_X[s.npts + 1 - m];
        s.y[m] = Curve_Y[s.npts + 1 - m];
    }
}

// The last line in table order, other than the excluded ones, with an end touching (px, py);
// `by_last` tells whether the end found last was its last point. 0 when none touches.
int Touching_Line(float px, float py, const std::vector<int>& excluded, bool& by_last) {
    int found = 0;
    for (int i = 1; i <= Line_Count[1]; ++i) {
        bool skip = false;
        for (int e : excluded) skip = skip || e == i;
        const int n = Line_Npts[1][i];
        if (skip || n < 1) continue;
        if (Facing_Ends_Touch(Line_X[1][i][1], Line_Y[1][i][1], px, py)) {
            found = i;
            by_last = false;
        }
        // Tested after the first point, so a line touching with both ends is reported as found by
        // its last.
        if (Facing_Ends_Touch(Line_X[1][i][n], Line_Y[1][i][n], px, py)) {
            found = i;
            by_last = true;
        }
    }
    return found;
}

bool Missing_Line() {
    Msg_Text = Msg_Table[Facing_Message];
    Info_Msg();
    return false;
}

}  // namespace

bool Facing_Ends_Touch(float x, float y, float px, float py) {
    return std::fabs(x - px) < Touch && std::fabs(y - py) < Touch;
}

bool Facing_Tool() {
    const int l1 = Cur_Line;
    if (l1 < 1 || l1 > Line_Count[1]) return false;
    Chain_Work work;
    // At most five slots: references into the copies stay valid.
    work.lines.reserve(5);
    work.shapes.reserve(5);
    Slot_Shape& s1 = work.Of(l1);
    if (s1.npts < 1) return false;
    if (s1.y[1] > s1.y[s1.npts]) Reverse(s1);
    const float px = s1.x[s1.npts], py = s1.y[s1.npts];
    bool by_last = false;
    const int l2 = Touching_Line(px, py, {l1}, by_last);
    const int l3 = l2 == 0 ? 0 : Touching_Line(px, py, {l1, l2}, by_last);
    if (l3 == 0) return Missing_Line();
    for (int line : {l2, l3}) {
        Slot_Shape& s = work.Of(line);
        if (s.y[1] < s.y[s.npts]) Reverse(s);
    }
    Slot_Shape& s2 = work.Of(l2);
    Slot_Shape& s3 = work.Of(l3);
    if (s2.y[1] + s2.y[s2.npts] < s3.y[1] + s3.y[s3.npts]) std::swap(s2, s3);
    int chain[6] = {0, l1, l2, l3, 0, 0};
    for (int w = 4; w <= 5; ++w) {
        const Slot_Shape& prev = work.Of(chain[w - 1]);
        const float qx = prev.x[prev.npts], qy = prev.y[prev.npts];
        // Holds chain[1] to chain[w - 1], so the search cannot turn back. It reads the table,
        // which still agrees with the copies for every line not excluded.
        std::vector<int> excluded(chain + 1, chain + w);
        chain[w] = Touching_Line(qx, qy, excluded, by_last);
        if (chain[w] == 0) return Missing_Line();
        if (by_last) Reverse(work.Of(chain[w]));
    }
    Undo_Push();
    for (std::size_t i = 0; i < work.lines.size(); ++i) {
        const int line = work.lines[i];
        const Slot_Shape& s = work.shapes[i];
        Line_Npts[1][line] = s.npts;
        for (int k = 1; k <= s.npts; ++k) {
            Line_X[1][line][k] = s.x[k];
            Line_Y[1][line][k] = s.y[k];
        }
        Line_Attr[1][line][3] = s.curve;
    }
    Arg_Line1 = static_cast<std::int16_t>(l1);
    Arg_Line2 = static_cast<std::int16_t>(l2);
    Arg_Line3 = static_cast<std::int16_t>(l3);
    Arg_Line4 = static_cast<std::int16_t>(chain[4]);
    Arg_Line5 = static_cast<std::int16_t>(chain[5]);
    Facing_X = px;
    Facing_Y = py;
    Cur_Layer = 1;
    for (int w = 4; w <= 5; ++w) {
        Cur_Line = static_cast<std::int16_t>(chain[w]);
        Draw_Line_Hilite();
    }
    for (int w = 1; w <= 5; ++w) Sel_List[w] = static_cast<std::int16_t>(chain[w]);
    Sel_Count = 5;
    return true;
}

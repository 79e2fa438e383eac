// The seam clean-up before a part is copied into the finishing window: the part's old seam
// lines leave the drawing, so that new ones replace rather than double them.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "finishing/finish_data.h"
#include "garment/seam_allowance.h"

namespace {

constexpr int Colour_Slot = 0, Seam_Slot = 6;
constexpr std::int16_t Seam_Colour = 14, Seam_Mark = 2;
constexpr int Width_Slot = 1;
// Model units per millimetre, and the farthest an old seam outline may lie from its line.
constexpr double Units_Per_Mm = 1000;
constexpr double Widest_Kept = 100000;
// A crossing this close behind a side's middle (model units) still counts as on its seam side.
constexpr double Side_Tolerance = 1;

using Polyline = std::vector<std::pair<double, double>>;
// The seam outlines the last clean-up took out of the drawing.
std::vector<Polyline> removed_outlines;
const basic::Shared_State_Reset reset_removed{[] { removed_outlines.clear(); }};

// The old seam width of a side, model units: measured square to the side from its middle (x, y)
// along the unit normal (nx, ny) that points to where the allowance is built, to the first old
// seam outline crossed on that side, or on the other side when none lies there; the distance is
// taken square to the segment crossed, so that a side's own seam, which runs parallel to it,
// gives its width exactly even at a middle point where a curve bends. A seam line across the
// side (the step between two widths, a corner's line) is never taken for it, however near it
// lies. HUGE_VAL when the normal crosses no old outline.
double Width_Across(double x, double y, double nx, double ny) {
    double best_s[2] = {HUGE_VAL, HUGE_VAL}, width[2] = {HUGE_VAL, HUGE_VAL};
    for (const Polyline& line : removed_outlines) {
        for (std::size_t k = 0; k + 1 < line.size(); ++k) {
            const auto [x1, y1] = line[k];
            const auto [x2, y2] = line[k + 1];
            const double ex = x2 - x1, ey = y2 - y1, length = std::hypot(ex, ey);
            const double den = nx * ey - ny * ex;
            if (length == 0 || std::fabs(den) <= 1e-9 * length) continue;
            const double wx = x1 - x, wy = y1 - y;
            const double s = (wx * ey - wy * ex) / den, u = (wx * ny - wy * nx) / den;
            if (u < -1e-9 || u > 1 + 1e-9) continue;
            // A seam on the side itself (width 0) is crossed at s = 0, give or take rounding.
            const int side = s >= -Side_Tolerance ? 0 : 1;
            if (std::fabs(s) >= best_s[side]) continue;
            best_s[side] = std::fabs(s);
            width[side] = std::fabs(ex * (y - y1) - ey * (x - x1)) / length;
        }
    }
    return best_s[0] < HUGE_VAL ? width[0] : width[1];
}

}  // namespace

bool Is_Seam_Line(int line) {
    return Line_Attr[1][line][Seam_Slot] == Seam_Mark || Line_Attr[1][line][Colour_Slot] == Seam_Colour;
}

void Too_Many_Lines(const std::string& mode_name) {
    Msg_Text = "        < " + mode_name + " >    線の数が多すぎます。（ 100本を超えるパーツは処理できません）";
    Info_Msg();
}

void 縫い代_清掃() {
    std::vector<std::int16_t> seams, others;
    for (int i = 1; i <= Sel_Count; ++i) (Is_Seam_Line(Sel_List[i]) ? seams : others).push_back(Sel_List[i]);
    // The deletion fills each emptied slot (highest first) with the then last line: the kept
    // lines follow their lines to where they go.
    std::vector<std::int16_t> order = seams;
    std::sort(order.begin(), order.end(), std::greater<>());
    int last = Line_Count[1];
    for (std::int16_t slot : order) {
        if (last <= 0) break;
        for (std::int16_t& kept : others)
            if (kept == last) kept = slot;
        --last;
    }
    removed_outlines.clear();
    for (const std::int16_t line : seams) {
        if (Line_Attr[1][line][Colour_Slot] != Seam_Colour) continue;
        Polyline& kept = removed_outlines.emplace_back();
        for (int p = 1; p <= std::clamp<int>(Line_Npts[1][line], 0, Point_Capacity); ++p)
            kept.emplace_back(Line_X[1][line][p], Line_Y[1][line][p]);
    }
    Cur_Layer = 1;
    Sel_Count = static_cast<std::int16_t>(seams.size());
    for (std::size_t i = 0; i < seams.size(); ++i) Sel_List[i + 1] = seams[i];
    Undo_Push();
    Sel_Delete();
    Undo_Push();
    Sel_Count = static_cast<std::int16_t>(others.size());
    for (std::size_t i = 0; i < others.size(); ++i) Sel_List[i + 1] = others[i];
}

void Seam_Widths_From_Old_Lines() {
    if (removed_outlines.empty()) return;
    for (int i = 1; i <= std::clamp<int>(Item_Count[2], 0, Item_Capacity); ++i) {
        const int n = std::clamp<int>(Item_Npts[2][i], 0, Point_Capacity);
        if (n < 2) continue;
        // The middle of the item: its middle point, or the middle of its two middle points; the
        // side's direction there runs from the point before it to the point after it.
        const int a = (n + 1) / 2, b = n / 2 + 1;
        const double x = (double(Item_X[2][i][a]) + Item_X[2][i][b]) / 2;
        const double y = (double(Item_Y[2][i][a]) + Item_Y[2][i][b]) / 2;
        const int before = a == b ? a - 1 : a, after = a == b ? a + 1 : b;
        const double tx = double(Item_X[2][i][after]) - Item_X[2][i][before];
        const double ty = double(Item_Y[2][i][after]) - Item_Y[2][i][before];
        const double length = std::hypot(tx, ty);
        if (!(length > 0)) continue;
        // The allowance lies on the right of the item's direction as seen on the canvas (model Y
        // grows downward), on the left while the side is flipped.
        const double side = SA_Side_Flip == -1 ? -1 : 1;
        const double width = Width_Across(x, y, -ty / length * side, tx / length * side);
        if (width <= Widest_Kept) Item_Attr[2][i][Width_Slot] = Seam_Width_Rounded(width / Units_Per_Mm);
    }
}

Found_Drawing::~Found_Drawing() {
    if (kept_) Working_State_Closed(view_name_);
}

void Found_Drawing::Keep() {
    kept_ = true;
    Working_State_Open(view_name_, [this] { Put_Back_Kept(); }, View_Kind::Window_Copy);
}

void Found_Drawing::Commit() {
    if (kept_) Working_State_Closed(view_name_);
    kept_ = false;
    // The window's steps did not reach the main backup: what the user committed goes there now.
    Backup_Commit();
}

bool Found_Drawing::Put_Back() {
    if (!kept_) return false;
    const bool put = Put_Back_Kept();
    Working_State_Closed(view_name_);
    return put;
}

bool Found_Drawing::Put_Back_Kept() {
    kept_ = false;
    const Drawing_Kept* kept = Working_State_Kept(view_name_);
    if (!kept) return false;
    const bool same = kept->Same_Lines_As_Tables(1);
    // Every layer as the window found it (its working layers too); a step only when the
    // drawing's lines had changed.
    kept->Restore_Tables();
    if (same) return false;
    Cur_Layer = 1;
    Undo_Push();
    return true;
}

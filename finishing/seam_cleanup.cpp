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
#include "core/model/temporary_views.h"
#include "finishing/finish_data.h"

namespace {

constexpr int Colour_Slot = 0, Seam_Slot = 6;
constexpr std::int16_t Seam_Colour = 14, Seam_Mark = 2;
constexpr int Width_Slot = 1;
// Model units per millimetre, and the farthest an old seam outline may lie from its line.
constexpr double Units_Per_Mm = 1000;
constexpr double Widest_Kept = 100000;

using Polyline = std::vector<std::pair<double, double>>;
// The seam outlines the last clean-up took out of the drawing.
std::vector<Polyline> removed_outlines;
const basic::Shared_State_Reset reset_removed{[] { removed_outlines.clear(); }};

double Distance_To(const Polyline& line, double x, double y) {
    double best = HUGE_VAL;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const auto [x1, y1] = line[k];
        const auto [x2, y2] = line[k + 1];
        const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
        const double t = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)));
    }
    if (line.size() == 1) best = std::hypot(x - line[0].first, y - line[0].second);
    return best;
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
        if (n == 0) continue;
        // The middle of the item: its middle point, or the middle of its two middle points.
        const int a = (n + 1) / 2, b = n / 2 + 1;
        const double x = (double(Item_X[2][i][a]) + Item_X[2][i][b]) / 2;
        const double y = (double(Item_Y[2][i][a]) + Item_Y[2][i][b]) / 2;
        double nearest = HUGE_VAL;
        for (const Polyline& line : removed_outlines) nearest = std::min(nearest, Distance_To(line, x, y));
        if (nearest <= Widest_Kept) Item_Attr[2][i][Width_Slot] = Seam_Width_Rounded(nearest / Units_Per_Mm);
    }
}

Found_Drawing::~Found_Drawing() {
    if (kept_) Temporary_View_Closed(view_name_);
}

void Found_Drawing::Keep() {
    kept_ = true;
    Temporary_View_Open(view_name_, [this] { Put_Back_Kept(); }, View_Kind::Window_Copy);
}

void Found_Drawing::Commit() {
    if (kept_) Temporary_View_Closed(view_name_);
    kept_ = false;
    // The window's steps did not reach the main backup: what the user committed goes there now.
    Backup_Commit();
}

bool Found_Drawing::Put_Back() {
    if (!kept_) return false;
    const bool put = Put_Back_Kept();
    Temporary_View_Closed(view_name_);
    return put;
}

bool Found_Drawing::Put_Back_Kept() {
    kept_ = false;
    const Drawing_Kept* kept = Temporary_View_Kept(view_name_);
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

// The seam clean-up before a part is copied into the finishing window: the part's old seam
// lines leave the drawing, so that new ones replace rather than double them.
#include <algorithm>
#include <functional>
#include <vector>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "finishing/finish_data.h"

namespace {

constexpr int Colour_Slot = 0, Seam_Slot = 6;
constexpr std::int16_t Seam_Colour = 14, Seam_Mark = 2;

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
    Cur_Layer = 1;
    Sel_Count = static_cast<std::int16_t>(seams.size());
    for (std::size_t i = 0; i < seams.size(); ++i) Sel_List[i + 1] = seams[i];
    Undo_Push();
    Sel_Delete();
    Undo_Push();
    Sel_Count = static_cast<std::int16_t>(others.size());
    for (std::size_t i = 0; i < others.size(); ++i) Sel_List[i + 1] = others[i];
}

#include "pleats/pleat_decide.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_edit.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "generators/toolkit/piece_door.h"
#include "render/canvas.h"
#include "render/line_render.h"

namespace {

constexpr std::int16_t Fold_Colour = 8;  // the fold lines of the pleats, drawn in grey

// Appends a line to layer 1; returns its index.
int Append_Line(int npts, const float* xs, const float* ys, const std::int16_t* attr, float group,
                const std::string& name) {
    const int k = ++Line_Count[1];
    Line_Npts[1][k] = static_cast<std::int16_t>(npts);
    for (int p = 1; p <= npts; ++p) {
        Line_X[1][k][p] = xs[p];
        Line_Y[1][k][p] = ys[p];
    }
    for (int a = 0; a < 7; ++a) Line_Attr[1][k][a] = attr[a];
    Line_Group[1][k] = group;
    Line_Name[1][k] = name;
    return k;
}

// The lines of layer 1 the window was opened on, as they were then (the part's copy is the
// Sub_* lines 1..count).
std::vector<std::int16_t> part_slots;
void Reset_Part() { part_slots.clear(); }
const basic::Shared_State_Reset part_reset{&Reset_Part};

// Whether line `line` of layer 1 is line `k` of the part's copy.
bool Same_As_Part_Line(int line, int k) {
    if (Line_Npts[1][line] != Sub_Npts[k] || Line_Group[1][line] != Sub_Group[k] || Line_Name[1][line] != Sub_Name[k])
        return false;
    for (int a = 0; a < 7; ++a)
        if (Line_Attr[1][line][a] != Sub_Attr[k][a]) return false;
    for (int p = 1; p <= Sub_Npts[k] && p <= Point_Capacity; ++p)
        if (Line_X[1][line][p] != Sub_X[k][p] || Line_Y[1][line][p] != Sub_Y[k][p]) return false;
    return true;
}

// The part in layer 1 now: each line where it was when it is still there, else the same line
// elsewhere (steps in the drafting window may have moved it to another slot). Empty with a
// line that is nowhere.
std::vector<std::int16_t> Part_Now() {
    std::vector<std::int16_t> found;
    std::vector<bool> taken(static_cast<std::size_t>(Line_Count[1]) + 1, false);
    for (std::size_t k = 1; k <= part_slots.size(); ++k) {
        const int kept = part_slots[k - 1];
        const int copy_line = static_cast<int>(k);
        int line = kept >= 1 && kept <= Line_Count[1] && !taken[kept] && Same_As_Part_Line(kept, copy_line) ? kept : 0;
        for (int l = 1; line == 0 && l <= Line_Count[1]; ++l)
            if (!taken[l] && Same_As_Part_Line(l, copy_line)) line = l;
        if (line == 0) return {};
        taken[line] = true;
        found.push_back(static_cast<std::int16_t>(line));
    }
    return found;
}

}  // namespace

void Pleat_Part_Keep() { part_slots.assign(Sel_List + 1, Sel_List + 1 + std::max<int>(Sel_Count, 0)); }

bool Pleat_Decide(const Pleat_Data& d) {
    // The part the window was opened on, whatever the drafting window selected since.
    const std::vector<std::int16_t> part = Part_Now();
    if (part.size() != part_slots.size()) {
        Msg_Text = Pleat_Part_Gone_Text;
        Info_Msg();
        return false;
    }
    const int part_lines = static_cast<int>(part.size());
    // Deleting the part first and dropping what does not fit would lose the part in pieces.
    if (Line_Count[1] - part_lines + d.Pleat_Count + Line_Count[0] > Line_Capacity) {
        Msg_Text = Msg_Table[9];
        Info_Msg();
        return false;
    }
    // The pleated part, with its fold lines, replaces the part only when it is a sound piece
    // (the door's check); otherwise the door's refusal is the guidance.
    std::vector<Piece_Line_Points> pleated;
    for (int k = 1; k <= d.Pleat_Count; ++k)
        pleated.push_back(Piece_Line_Of(d.Pleat_X[k], d.Pleat_Y[k], d.Pleat_Npts[k], d.Pleat_Attr[k]));
    for (int i = 1; i <= Line_Count[0]; ++i) {
        std::int16_t fold[7];
        std::copy(Line_Attr[0][i], Line_Attr[0][i] + 7, fold);
        fold[0] = Fold_Colour;
        pleated.push_back(Piece_Line_Of(Line_X[0][i], Line_Y[0][i], Line_Npts[0][i], fold));
    }
    if (!Piece_Whole_Sound(pleated)) {
        Msg_Text = Piece_Door_Refusal;
        Info_Msg();
        return false;
    }
    Sel_Count = static_cast<std::int16_t>(part_lines);
    for (int k = 1; k <= part_lines; ++k) Sel_List[k] = part[k - 1];
    const float part_group = part_lines > 0 ? Sub_Group[1] : Group_Value;
    const std::string blank(Line_Name_Width, ' ');

    Cur_Layer = 1;
    Undo_Push();
    Sel_Delete();
    for (int k = 1; k <= d.Pleat_Count; ++k) {
        const bool from_part = k <= part_lines;
        int n = d.Pleat_Npts[k];
        if (n > Point_Capacity) n = Point_Capacity;
        Append_Line(n, d.Pleat_X[k], d.Pleat_Y[k], d.Pleat_Attr[k], from_part ? Sub_Group[k] : part_group,
                    from_part ? Sub_Name[k] : blank);
    }
    for (int i = 1; i <= Line_Count[0]; ++i) {
        const int k = Append_Line(Line_Npts[0][i], Line_X[0][i], Line_Y[0][i], Line_Attr[0][i], part_group, blank);
        Line_Attr[1][k][0] = Fold_Colour;
        Line_Attr[1][k][4] = 3;
    }
    Cur_Layer = 1;
    Undo_Push();
    Layer_Count = 1;
    Mode_Name = "プリーツ";
    Tool_Mode = Mode_Part_For_Finish;
    if (Opt_Flags != 0) {
        Geo_X0 = static_cast<float>(Cursor_X);
        Geo_Y0 = static_cast<float>(Cursor_Y);
        Cursor_To_Canvas();
    }
    // The part was erased from the canvas with the deletion; the canvas shows the drawing as it
    // now is, the pleated part and its fold lines included.
    Redraw_All();
    return true;
}

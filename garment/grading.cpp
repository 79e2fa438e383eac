/*
 * Makes scaled copies of a part for other sizes and finds the parts that carry the same size
 * label. Grade_Tool scales each copy about the clicked point, with separate factors above and
 * below it, then gives it a new group and a label. Size_Label_Find relies on that label text to
 * gather the matching groups.
 */
#include "garment/grading.h"

#include <cmath>
#include <vector>

#include "app/undo_steps.h"
#include "commands/groups.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/group_id.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"

float Grade_Table[121];
float Grade_V_Up, Grade_H_Down, Grade_V_Down;

namespace {

void Reset_Grading() {
    for (float& v : Grade_Table) v = 0;
    Grade_V_Up = Grade_H_Down = Grade_V_Down = 0;
}
const basic::Shared_State_Reset grading_reset{&Reset_Grading};

constexpr int Slots = 5;
constexpr int Use_Row = 10;
constexpr std::int16_t Base_Line_Colour = 12;
constexpr std::int16_t Label_Colour = 8;
constexpr std::int16_t Label_Kind = 98;
constexpr float Label_Half_W = 22000, Label_H = 8000;
constexpr float Split_Below = 1000;   // points with y < P.y + this count as above
constexpr int Max_Label_Groups = 100;
const std::string Label_Start = "< Size";

// Rows are 11 cells long, so Cell(2, 10) reads entry 112, and the largest valid pair, (10, 10),
// reads entry 120, the last one.
float Cell(int column, int row) { return Grade_Table[column + 11 * row]; }

std::string Padded(std::string text) {
    if (text.size() < std::size_t(Line_Name_Width)) text.resize(Line_Name_Width, ' ');
    return text;
}

// Appends a size label at the part's centre (Pt_X0, Pt_Y0) in the given group.
void Append_Label(float group, const std::string& size_name) {
    const float xs[] = {0, Pt_X0 - Label_Half_W, Pt_X0 + Label_Half_W, Pt_X0 + Label_Half_W, Pt_X0 - Label_Half_W, Pt_X0 - Label_Half_W};
    const float ys[] = {0, Pt_Y0, Pt_Y0, Pt_Y0 - Label_H, Pt_Y0 - Label_H, Pt_Y0};
    Line_Append(1, xs, ys, 5);
    Line_Attr_Reset();
    Line_Attr[1][Cur_Line][0] = Label_Colour;
    Line_Attr[1][Cur_Line][2] = Label_Kind;
    Line_Group[1][Cur_Line] = group;
    Str_Buf = "< Size " + size_name + " >";
    Line_Name[1][Cur_Line] = Padded(Str_Buf);
}

}  // namespace

void Grade_Tool(const Size_Names& names) {
    const int clicked = Arg_Line1;
    if (clicked < 1 || clicked > Line_Count[1] || Cur_Layer != 1) return;
    Group_Select();
    Selection_BBox2();
    const float px = Line_X[1][clicked][Arg_Point], py = Line_Y[1][clicked][Arg_Point];
    if (Line_Attr[1][clicked][0] == Base_Line_Colour) {
        Str_Slots[0] = "基準線あり";
    } else {
        // The box edge nearer the clicked point decides: with edges at 0 and 10000, py = 9000 lies
        // 1000 from Box_Y2 and gives the upper-part text. A tie gives the lower-part text.
        const float d_min = std::fabs(Box_Y1 - py), d_max = std::fabs(Box_Y2 - py);
        Str_Slots[0] = d_max < d_min ? "基準線なしで上のパーツ" : "基準線なしで下のパーツ";
    }
    // One label for the base part plus, for each size in use, the part's lines and a label: 8
    // lines and two sizes need 1 + 2 * 9 = 19 slots. Testing before the snapshot means a refusal
    // changes no line.
    int needed = 1;
    for (int slot = 1; slot <= Slots; ++slot)
        if (Cell(slot, Use_Row) > 1) needed += Sel_Count + 1;
    if (!Layer_Has_Room(1, needed)) return;

    Undo_Push();
    const float base_group = Line_Group[1][clicked];
    const std::string fabric_class = Fabric_Class_Of(base_group);
    Append_Label(base_group, names[2]);
    // Entry 2 of names labels the base part, so slots 1 and 2 take names 0 and 1, while slots 3 to
    // 5 take the name of their own number.
    static constexpr int Name_Of_Slot[Slots + 1] = {0, 0, 1, 3, 4, 5};
    const std::vector<std::int16_t> part(Sel_List + 1, Sel_List + 1 + Sel_Count);
    for (int slot = 1; slot <= Slots; ++slot) {
        if (!(Cell(slot, Use_Row) > 1)) continue;
        const bool below_only = Str_Slots[0] == "基準線なしで下のパーツ";
        const bool above_only = Str_Slots[0] == "基準線なしで上のパーツ";
        // An upper part uses rows 1 and 2 on both sides of the split and a lower part rows 3 and
        // 4; with a base line each side has its own pair.
        Scale_H = Cell(slot, below_only ? 3 : 1);
        Grade_V_Up = Cell(slot, below_only ? 4 : 2);
        Grade_H_Down = Cell(slot, above_only ? 1 : 3);
        Grade_V_Down = Cell(slot, above_only ? 2 : 4);
        New_Unique_Id();
        Group_Id = Group_Id.substr(0, 5) + fabric_class;
        // Five digits plus a two-digit class stay below 16,777,216, so a float holds the group
        // exactly and groups can be compared with ==.
        const float group = basic::Val_Single(Group_Id);
        const float split = py + Split_Below;
        for (const int line : part) {
            if (!Line_Append(1, Line_X[1][line], Line_Y[1][line], Line_Npts[1][line])) continue;
            const int copy = Cur_Line;
            for (int k = 1; k <= Line_Npts[1][copy]; ++k) {
                const float x = Line_X[1][copy][k], y = Line_Y[1][copy][k];
                const bool above = y < split;
                // Each size starts from the original line's points, so factors do not build up.
                // With px = 10000 and a factor of 1.05, x = 30000 becomes 31000, while a point at
                // px stays put.
                Line_X[1][copy][k] = px + (x - px) * (above ? Scale_H : Grade_H_Down);
                Line_Y[1][copy][k] = py + (y - py) * (above ? Grade_V_Up : Grade_V_Down);
            }
            for (int s = 0; s < 7; ++s) Line_Attr[1][copy][s] = Line_Attr[1][line][s];
            Line_Name[1][copy] = Line_Name[1][line];
            Line_Group[1][copy] = group;
        }
        Append_Label(group, names[Name_Of_Slot[slot]]);
    }
    Undo_Push();
    Fabric_Mode = 1;
    Sel_Count = 0;
    Redraw_All();
    Fabric_Mode = 0;
    Undo_Push();
}

void Size_Label_Find() {
    Sel_Count = 0;
    Sel_Count2 = 0;
    if (Cur_Line < 1 || Cur_Layer != 1 || Cur_Line > Line_Count[1]) return;
    Group_Value = Line_Group[1][Cur_Line];
    Group_Select();
    // This text remains when the part has no label; the selection is then the clicked part alone
    // and Sel_Count2 stays 0.
    Str_Buf = "サイズ表示が見つかりません";
    bool found = false;
    for (int i = 1; i <= Sel_Count; ++i) {
        const std::string& text = Line_Name[1][Sel_List[i]];
        if (text.compare(0, Label_Start.size(), Label_Start) == 0) {
            Str_Buf = basic::Trim(text);
            found = true;
        }
    }
    if (found) {
        std::vector<float> groups;
        for (int line = 1; line <= Line_Count[1] && int(groups.size()) < Max_Label_Groups; ++line)
            if (basic::Trim(Line_Name[1][line]) == Str_Buf) groups.push_back(Line_Group[1][line]);
        Sel_Count2 = std::int16_t(groups.size());
        Sel_Count = 0;
        for (const float group : groups)
            for (int line = 1; line <= Line_Count[1] && Sel_Count < Line_Capacity; ++line)
                if (Line_Group[1][line] == group) Sel_List[++Sel_Count] = std::int16_t(line);
    }
    // Pieces are stored by position in the selection, not by line number: piece k is line
    // Sel_List[k].
    for (int k = 1; k <= Sel_Count; ++k) {
        const int line = Sel_List[k];
        Aux_Count[k] = Line_Npts[1][line];
        for (int p = 1; p <= Line_Npts[1][line]; ++p) {
            Piece_X[k][p] = Line_X[1][line][p];
            Piece_Y[k][p] = Line_Y[1][line][p];
        }
    }
}

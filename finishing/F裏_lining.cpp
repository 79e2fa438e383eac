// The lining button of the finishing window: the part graded into size slot 4 is written 30 cm
// below the part, with the part's outline in the base size on it and an arrow from the part
// down to the lining, as one undo step, when it passes the door as a sound piece; the drafting
// window then waits for the next part.
#include <algorithm>

#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "finishing/F裏.h"
#include "garment/group_seam.h"
#include "garment/seam_allowance.h"
#include "garment/sub_line_table.h"
#include "generators/toolkit/piece_door.h"
#include "render/view.h"

namespace {

constexpr int Lining_Slot = 4;
constexpr float Lining_Gap = 300000;      // 30 cm between the part's bottom and the lining
constexpr float Arrow_Unit = 25000;       // R: half the shaft's width
constexpr float Arrow_Start = 100000;     // the arrow starts this far below the part
constexpr int Colour_Outline = 8, Colour_Arrow = 12, Colour_Text_Kept = 11;
constexpr int Kind_Slot = 2, Curve_Slot = 3, Mark_Slot = 4, Pen_Slot = 5;
constexpr int Kind_Text = 98, Kind_Label = 99;
constexpr float Arrow_Group_Offset = 100;

int Points_Of(int line) { return std::clamp<int>(Sub_Npts[line], 0, GR_Point_Capacity); }

// A fresh line's attributes: all 0 but the colour, slot 4 = 2, and `curve`, `pen`.
void Set_Line(int line, int colour, int curve, int pen, float group) {
    for (int s = 0; s < 7; ++s) Line_Attr[1][line][s] = 0;
    Line_Attr[1][line][0] = static_cast<std::int16_t>(colour);
    Line_Attr[1][line][Curve_Slot] = static_cast<std::int16_t>(curve);
    Line_Attr[1][line][Mark_Slot] = 2;
    Line_Attr[1][line][Pen_Slot] = static_cast<std::int16_t>(pen);
    Line_Group[1][line] = group;
    Line_Name[1][line] = std::string(Line_Name_Width, ' ');
}

}  // namespace

void F裏::Button_裏地_実行_Click() {
    Pu.Refresh();
    Cur_Layer = 1;
    Undo_Push();
    float min_x = 100000000, max_x = -100000000, min_y = 100000000, max_y = -100000000;
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int c = 1; c <= lines; ++c)
        for (int p = 1; p <= Points_Of(c); ++p) {
            min_x = std::min(min_x, GR_X[Lining_Slot][c][p]);
            max_x = std::max(max_x, GR_X[Lining_Slot][c][p]);
            min_y = std::min(min_y, GR_Y[Lining_Slot][c][p]);
            max_y = std::max(max_y, GR_Y[Lining_Slot][c][p]);
        }
    const float middle_x = (min_x + max_x) / 2;
    const float drop = (max_y - min_y) + Lining_Gap;
    New_Group_Value();
    const int first = Line_Count[1] + 1;

    // The lining piece: every working line in slot 4, moved down. A text or label goes along
    // unless it is a positive number (a measure written on the part), kept by colour 11 or by
    // "文字挿入".
    for (int c = 1; c <= lines; ++c) {
        if (Line_Count[1] >= Line_Capacity) continue;
        const int kind = Sub_Attr[c][Kind_Slot];
        if ((kind == Kind_Text || kind == Kind_Label) && !(basic::Val(Sub_Name[c]) <= 0) &&
            Sub_Attr[c][0] != Colour_Text_Kept && c文字挿入.Value() != platform::vbChecked)
            continue;
        const int n = Points_Of(c);
        float xs[GR_Point_Capacity + 1], ys[GR_Point_Capacity + 1];
        for (int p = 1; p <= n; ++p) {
            xs[p] = GR_X[Lining_Slot][c][p];
            ys[p] = GR_Y[Lining_Slot][c][p] + drop;
        }
        const int line = Line_Append_Keep_Current(1, xs, ys, n);
        if (line == 0) continue;
        for (int s = 0; s < 7; ++s) Line_Attr[1][line][s] = Sub_Attr[c][s];
        Line_Group[1][line] = Group_Value;
        Line_Name[1][line] = Sub_Name[c].substr(0, Line_Name_Width);
    }
    Lining_Outline_And_Arrow(drop, middle_x, max_y);
    // The lining enters the drawing only when it passes the door as one piece.
    if (Piece_Door_Admits_Written(first)) {
        Cur_Layer = 1;
        Undo_Push();
        found_drawing_.Commit();
    }
    終了();
    Cmd_Reset();
    Zoom_All();
    Mode_Name = "裏地作成";
    Tool_Mode = Mode_Part_For_Finish;
}

void F裏::Lining_Outline_And_Arrow(float drop, float middle_x, float bottom_y) {
    // The base size moved down onto the lining, turned into its outline.
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int k = 1; k <= lines; ++k)
        for (int p = 1; p <= Points_Of(k); ++p) {
            Sub_X[k][p] = GR_X[Base_Slot][k][p];
            Sub_Y[k][p] = GR_Y[Base_Slot][k][p] + drop;
        }
    Sel_Count = Fin_Line_Count;
    // An outline that cannot be chained (a line of too many points) leaves no outline items.
    if (!Group_SA()) Item_Count[2] = 0;
    SA_Dispatch();
    const int items = Item_Count[2];
    if (!Layer_Has_Room(1, items + 1)) return;
    for (int l = 1; l <= items; ++l) {
        const int line = Line_Append_Keep_Current(1, Item_X[2][l], Item_Y[2][l], Item_Npts[2][l]);
        if (line != 0) Set_Line(line, Colour_Outline, Item_Attr[2][l][Curve_Slot], 0, Group_Value);
    }
    const float r = Arrow_Unit, x = middle_x, y = bottom_y + Arrow_Start;
    const float xs[] = {0, x - r, x - r, x - 2 * r, x, x + 2 * r, x + r, x + r, x - r};
    const float ys[] = {0, y, y + 2 * r, y + 2 * r, y + 4 * r, y + 2 * r, y + 2 * r, y, y};
    const int arrow = Line_Append_Keep_Current(1, xs, ys, 8);
    if (arrow != 0) Set_Line(arrow, Colour_Arrow, 0, 3, Group_Value + Arrow_Group_Offset);
}

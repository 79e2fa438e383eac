/*
 * Copies the moved piece from the auxiliary polylines into layer 1, with an undo snapshot on
 * either side. The same offset is added to each point, so the piece keeps its shape. Both commands
 * share the append and differ in whether a line may keep its own group.
 */
#include "generators/toolkit/piece_place.h"

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/files/text_exchange.h"
#include "core/model/group_id.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "output/out_line.h"

namespace {

// Appends piece lines 1..Sel_Count to layer 1 shifted by the capture offset; a line keeps its
// own group when it has one and `own_groups` is true.
void Append_Piece_Lines(bool own_groups) {
    Delta_X = Box_X1 - Mouse_X;
    Delta_Y = Box_Y1 - Mouse_Y;
    for (int i = 1; i <= Sel_Count; ++i) {
        const int n = Aux_Count[i];
        float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
        for (int j = 1; j <= n && j <= Point_Capacity; ++j) {
            xs[j] = Aux_X[i][j] + Delta_X;
            ys[j] = Aux_Y[i][j] + Delta_Y;
        }
        // A line that was not appended gets no slots, group or name, since Cur_Line would not
        // stand for it.
        if (!Line_Append(1, xs, ys, n)) continue;
        for (int s = 0; s < 7; ++s) Line_Attr[1][Cur_Line][s] = Piece_Attr[i][s];
        Line_Group[1][Cur_Line] = own_groups && Piece_Group[i] != 0 ? Piece_Group[i] : Group_Value;
        Line_Name[1][Cur_Line] = Line_Name_Fit(Piece_Name[i]);
    }
}

}  // namespace

void Piece_Place() {
    Cur_Layer = 1;
    // The new code has to be in Group_Value before the append, which gives it to lines without a
    // group.
    if (Tool_Name != "ボタン穴" && Tool_Name != "品番記入") New_Id_Prefixed();
    Undo_Push();
    Append_Piece_Lines(true);
    Sel_Count = 0;
    Sel_Of_Command = false;
    Undo_Push();
}

void Label_Place() {
    Cur_Layer = 1;
    Undo_Push();
    Append_Piece_Lines(false);
    Undo_Push();
    Sel_Count = 0;
    Sel_Of_Command = false;
}

// The label-placing branch (mode 102): the product label that the label panel composed into
// the piece buffer, following the mouse by its grip point, lands at the click on the part
// under it: its lines take the group value of the line at the captured point, so the label
// belongs to that part. One undo step removes the whole label.
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "core/files/text_exchange.h"
#include "core/geometry/capture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/line_render.h"

bool Press_Item_No_Label(class Form2& form, int, float, float) {
    Snap_Point();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    Placing = 0;
    Canvas_Copy_Pen();
    // A label already placed (or one of no lines) leaves nothing to place until the panel
    // composes the next one; a layer without room for every line of the label takes none.
    if (Sel_Count < 1 || !Layer_Room_Or_Refuse(1, Sel_Count)) return false;
    Undo_Push();
    // The label lands where the preview last drew it, moved by the capture's offset.
    Delta_X = Box_X1 - Mouse_X;
    Delta_Y = Box_Y1 - Mouse_Y;
    for (int i = 1; i <= Sel_Count; ++i) {
        const int n = Aux_Count[i] < Point_Capacity ? Aux_Count[i] : Point_Capacity;
        float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
        for (int p = 1; p <= n; ++p) {
            xs[p] = Aux_X[i][p] + Delta_X;
            ys[p] = Aux_Y[i][p] + Delta_Y;
        }
        if (!Line_Append(1, xs, ys, n)) continue;
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][Cur_Line][slot] = Piece_Attr[i][slot];
        Line_Group[1][Cur_Line] = Group_Value;
        Line_Name[1][Cur_Line] = Line_Name_Fit(Piece_Name[i]);
    }
    Undo_Push();
    Sel_Count = 0;
    Placing = 0;
    form.Txt_名称.Text("");
    for (platform::ComboBox* box : {&form.c表地, &form.c裏地, &form.c芯, &form.cスレキ, &form.cCut}) box->Text("0");
    Redraw_All();
    return true;
}

#include "pleats/pleat_decide.h"

#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_edit.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "render/canvas.h"

namespace {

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

}  // namespace

bool Pleat_Decide(const Pleat_Data& d) {
    // Deleting the part first and dropping what does not fit would lose the part in pieces.
    if (Line_Count[1] - Sel_Count + d.Pleat_Count + Line_Count[0] > Line_Capacity) {
        Msg_Text = Msg_Table[9];
        Info_Msg();
        return false;
    }
    const int part_lines = Sel_Count;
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
        Line_Attr[1][k][0] = 8;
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
    return true;
}

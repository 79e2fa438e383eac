// Branches of the canvas for the tools that work on one clicked line (and the join, which adds
// line after line to the first one): deletion (mode 17), arrows and ease marks (14), the join
// (35), front and back (38), and the branches that hand the click to a tool of its own: smoothing
// (15, 16), cross notches (11), parallel and stitch lines (25), division (40) and the symbols
// between two points (48: the pattern symbols and the interfacing lines). Every tool stays armed.
#include <cmath>
#include <string>
#include <utility>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "commands/line_divide.h"
#include "commands/line_edit.h"
#include "commands/line_join.h"
#include "commands/line_pick.h"
#include "commands/parallel.h"
#include "commands/shapes.h"
#include "commands/smooth.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/finisher_rows.h"
#include "garment/hem_fold.h"
#include "garment/mark_tools.h"
#include "garment/pattern_symbol.h"
#include "render/line_render.h"

namespace {

constexpr int Msg_Point_Limit = 2;
constexpr int Msg_Same_Line = 12;
constexpr int Msg_Next_Line = 16;
// A joined line holds at most this many points.
constexpr int Max_Line_Points = 32;
// Lines of this style code or more (marks, symbols) are not joined.
constexpr std::int16_t Join_Style_Limit = 11;
// The seam-allowance and cutting colour, and the role code of seam-allowance lines.
constexpr std::int16_t Seam_Colour = 14;
constexpr std::int16_t Seam_Role = 2;

// Selects, highlighted, every line of Cur_Layer that `pick` admits; Sel_Count tells how many.
template <class Pick>
void Select_Lines_Of_Layer(Pick pick) {
    const int layer = Cur_Layer;
    Sel_Count = 0;
    for (int line = 1; line <= Line_Count[layer]; ++line) {
        if (!pick(line)) continue;
        Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
        Cur_Line = static_cast<std::int16_t>(line);
        Draw_Line_Hilite();
    }
}

void Join_Guidance(class Form2& form) {
    Info_Hilite();
    form.info.Text("        < " + Cmd_Name + " >" + Msg_Table[Msg_Next_Line]);
}

void Join_First_Line(class Form2& form) {
    Ref_Layer = Cur_Layer;
    Arg_Line1 = Cur_Line;
    Draw_Line_Hilite();
    Click_Step = 1;
    Cmd_Name = "連結";
    Join_Guidance(form);
    Copy_Line(Cur_Layer, Cur_Line, Scratch_Line.layer, Scratch_Line.slot);
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
}

void Join_Next_Line(class Form2& form) {
    if (Cur_Line == Arg_Line1 || Arg_Line1 < 1) {
        Msg_Text = "        " + Msg_Table[Msg_Same_Line];
        Info_Msg();
        return;
    }
    if (Line_Npts[Ref_Layer][Arg_Line1] + Line_Npts[Ref_Layer][Cur_Line] - 1 > Max_Line_Points) {
        Msg_Text = "        " + Msg_Table[Msg_Point_Limit];
        Info_Msg();
    } else {
        Sel_Count = 1;
        Sel_List[1] = Cur_Line;
        Undo_Push();
        Arg_Line2 = Cur_Line;
        if (Arg_Line2 < Arg_Line1) std::swap(Arg_Line1, Arg_Line2);
        Line_Join();
        Undo_Push();
        Join_Guidance(form);
        Sel_Count = 1;
        Sel_List[1] = Cur_Line;
    }
    Cur_Layer = Ref_Layer;
    Cur_Line = Arg_Line1;
    Draw_Line_Hilite();
}

}  // namespace

bool Press_Cross_Notch_Mid(class Form2&, int, float, float) {
    Centre_Marks_Tool();
    return true;
}

bool Press_Arrow_Ease(class Form2&, int, float, float) {
    Arrow_Tool();
    return true;
}

bool Press_Smooth1(class Form2&, int, float, float) {
    Smooth1_Tool();
    return true;
}

bool Press_Smooth2(class Form2&, int, float, float) {
    Smooth2_Tool();
    return true;
}

bool Press_Delete(class Form2&, int, float, float) {
    Pick_Nearest_Line();
    if (Cur_Layer < 1 || Cur_Line < 1) return true;
    if (Cmd_Name == "単線削除") Line_Delete_Single();
    Sel_Count = 0;
    const int layer = Cur_Layer, line = Cur_Line;
    const float group = Line_Group[layer][line];
    const std::int16_t colour = Line_Attr[layer][line][0];
    if (Cmd_Name == "色削除") {
        Select_Lines_Of_Layer([&](int k) { return Line_Group[layer][k] == group && Line_Attr[layer][k][0] == colour; });
    } else if (Cmd_Name == "縫い代削除") {
        Select_Lines_Of_Layer([&](int k) {
            return Line_Group[layer][k] == group && (Line_Attr[layer][k][6] == Seam_Role || Line_Attr[layer][k][0] == Seam_Colour);
        });
    }
    if (Sel_Count > 0) {
        Undo_Push();
        Sel_Delete();
        Undo_Push();
    }
    return true;
}

bool Press_Parallel(class Form2& form, int, float, float) {
    Offset_W = Strip_Length("Text1");
    Stitch_W2 = Strip_Length("Text2");
    Line_Parallel();
    return true;
}

bool Press_Join(class Form2& form, int, float, float) {
    Rect_Drag = 1;
    Join_Rearm = -1;
    Pick_Line();
    if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][1] >= Join_Style_Limit) return true;
    if (Click_Step == 0) {
        Join_First_Line(form);
    } else if (Cur_Layer == Ref_Layer) {
        // A line of another layer than the first is not joined: the chain waits for one of its own.
        Join_Next_Line(form);
    }
    return true;
}

bool Press_To_Front(class Form2&, int, float, float) {
    Pick_Line3();
    if (Cur_Line < 1) return true;
    if (Cur_Layer == 1 && Cur_Line == Line_Count[1]) {
        Line_To_Back();
    } else {
        Line_To_Front();
    }
    Redraw_All();
    return true;
}

bool Press_Divide(class Form2&, int, float, float) {
    Pick_Line2();
    if (Cur_Line >= 1) Line_Divide();
    return true;
}

bool Press_Symbol_2Pt(class Form2&, int Shift, float, float) {
    if (Click_Step == 0) {
        Pick_Line4();
        Src_Layer = Cur_Layer;
        Src_Line = Cur_Line;
        if (!Layer_Room_Or_Refuse(Src_Layer, 1)) return true;
        Click_Step = 1;
        Cmd_Name = "直 線";
        const int n = Line_Npts[Src_Layer][Src_Line];
        const float dx = std::fabs(Line_X[Src_Layer][Src_Line][n] - Line_X[Src_Layer][Src_Line][1]);
        const float dy = std::fabs(Line_Y[Src_Layer][Src_Line][n] - Line_Y[Src_Layer][Src_Line][1]);
        Mode_Name = dy >= dx ? "縦向き" : "横向き";
        Snap_Candidates_A();
        Rubber_From_Box();
        return true;
    }
    Snap_Candidates_B();
    Xor_Rubber_Band();
    End_At_Capture(Shift);
    if (Tool_Name == "3芯" || Tool_Name == "2芯") {
        Ctrl_Count = Tool_Name == "3芯" ? 3 : 2;
        // The lines go with the line first clicked, whatever layer the capture looked at last.
        Cur_Layer = Src_Layer;
        Stitch_Lines_Tool();
    } else {
        Len_A = kernel::Dist(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
        Pattern_Symbol_Tool();
    }
    Click_Step = 0;
    Rubber_On = 0;
    return true;
}

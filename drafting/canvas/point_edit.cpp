// Branches of the canvas for the point-editing tools: adding a point (mode 1, a middle point
// or an end point, with the cross-line and curve follow-ups), deleting a middle point (33),
// splitting at a point (34), and the length change (110) and length matching (75). Every
// tool stays armed; each change lies between two undo snapshots.
#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_append.h"
#include "commands/line_length.h"
#include "commands/point_edit.h"
#include "core/basic/basic.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "garment/marks.h"
#include "render/caption.h"
#include "render/line_render.h"
#include "render/number_format.h"

namespace {

constexpr const char* Line_Hit = "内部線";
constexpr int Kind_Symbols = 10;
constexpr int Msg_Too_Small = 4;
constexpr int Msg_Too_Many_Points = 2;
// Mode 110 refuses a target length below this (model units).
constexpr float Shortest_Target = 199;
constexpr double Smallest_Length_Value = 0.01;

// A line of the line table that the point tools may edit was hit.
bool Editable_Line_Hit() {
    return Hit_Kind == Line_Hit && Cur_Line >= 1 && Line_Attr[Cur_Layer][Cur_Line][2] < Kind_Symbols;
}

void Refuse(const std::string& text) {
    Msg_Text = text;
    Info_Msg();
}

// Whether the typed value of the upper box lets Pt_Add_Mid insert a point (a negative or too
// small value, or a length the line does not reach, inserts nothing).
bool Point_Inserted() {
    if (Cur_Line < 1 || Work_Val < 0) return false;
    if (Work_Val == 0) return true;
    return Work_Val >= 0.1f && static_cast<float>(Len_Result) > Path_Len;
}

// The cross line of the follow-up: the mark routines read its size (1 cm) from the upper box,
// whose text waits in the guidance box meanwhile and stays shown there.
void Cross_Line_Follow_Up(class Form2& form) {
    form.info.Text(form.Text1.Text());
    form.Text1.Text("1");
    Cross_Line_1cm();
    form.Text1.Text(form.info.Text());
}

// The curve follow-up: a curve starts at the new point, as the curve tool's first click leaves
// it; the curve joins the group of the edited line (Group_Value of the pick).
void Curve_Follow_Up() {
    Src_Layer = Cur_Layer;
    const int slot = Line_Count[Src_Layer] + 1;
    Line_X[Src_Layer][slot][1] = Geo_RX;
    Line_Y[Src_Layer][slot][1] = Geo_RY;
    Line_Npts[Src_Layer][slot] = 1;
    Rubber_On = -1;
    Click_Step = 1;
    Tool_Mode = Mode_Polyline;
    Cmd_Name = "曲  線";
}

// The picked line (trace 0 with the clicked end last) gets the length Path_Len: a horizontal
// or vertical two-point line by moving its clicked end along the axis, any other line by
// Line_Set_Length. Nothing without a line.
void Resize_Picked_Line() {
    if (Cur_Line < 1) return;
    if (Off_Count[0] == 2 && (Off_Y[0][1] == Off_Y[0][2] || Off_X[0][1] == Off_X[0][2])) {
        const float* xs = Line_X[Cur_Layer][Cur_Line];
        const float* ys = Line_Y[Cur_Layer][Cur_Line];
        const bool first_nearer =
            kernel::Dist(xs[1], ys[1], Mouse_X, Mouse_Y) <= kernel::Dist(xs[2], ys[2], Mouse_X, Mouse_Y);
        Cur_Point = first_nearer ? 1 : 2;
        Line_Length_Caption();
        return;
    }
    Arg_Line1 = Cur_Line;
    Line_Set_Length();
}

// The length of the line in the display unit, formatted into Str_Slots(1).
void Format_Line_Length() {
    if (Cur_Line >= 1) Len_Result = Line_Length_Now(Cur_Layer, Cur_Line) / Unit_Factor / Units_Per_Cm;
    Format_Measure();
}

// The picked line's present length (model units), along its trace or its thinned curve.
void Measure_Picked_Line() {
    if (Hit_Attr != 0 && Off_Count[1] > 0)
        Len_Result = kernel::Chain_Length(Off_X[1], Off_Y[1], Off_Count[1]);
    else
        Len_Result = kernel::Chain_Length(Off_X[0], Off_Y[0], Off_Count[0]);
    Msg_Text = basic::Str(Len_Result);
}

}  // namespace

bool Press_Add_Point(class Form2& form, int, float, float) {
    Pick_Line4();
    Prev_Line = Cur_Line;
    Mouse_X = Geo_RX;
    Mouse_Y = Geo_RY;
    if (!Editable_Line_Hit()) return true;
    if (Line_Npts[Cur_Layer][Cur_Line] >= Line_Edit_Max_Points) {
        Refuse("        " + Msg_Table[Msg_Too_Many_Points]);
        return true;
    }
    // The end-point split and a follow-up each add a line: without room nothing is inserted.
    const bool split = Cmd_Name == "端点";
    const bool cross = Tool_Name == "1Cmのクロス線";
    const bool curve = Tool_Name == "追加点より曲線を描き始める";
    if (!Layer_Room_Or_Refuse(Cur_Layer, (split ? 1 : 0) + (cross || curve ? 1 : 0))) return true;
    const std::int16_t layer = Cur_Layer;
    Pt_Add_Mid();
    if (!Point_Inserted()) return true;
    if (split) Line_Split_At_Pt();
    Cur_Layer = layer;
    Pt_X1 = Pt_X2 = Geo_RX;
    Pt_Y1 = Pt_Y2 = Geo_RY;
    if (cross) Cross_Line_Follow_Up(form);
    if (curve) Curve_Follow_Up();
    return true;
}

bool Press_Point_Delete(class Form2&, int, float, float) {
    Pick_Line2();
    if (Editable_Line_Hit()) Pt_Delete();
    return true;
}

bool Press_Point_Split(class Form2&, int, float, float) {
    Pick_Line2();
    if (Editable_Line_Hit()) Line_Split_At_Pt();
    return true;
}

bool Press_Length_Change(class Form2& form, int, float, float) {
    double v = Strip_Value("Text1");
    if (Mode_Name == "線長加減" && v == 0) {
        form.Text1.Text("1");
        v = 1;
    }
    const std::string too_small = "       < " + Mode_Name + " >" + Msg_Table[Msg_Too_Small];
    if (v < Smallest_Length_Value) {
        Refuse(too_small);
        return true;
    }
    Hit_End_Mode = Hit_Side_End;
    Pick_Line3();
    if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][2] >= Kind_Symbols) return true;
    Input_Len = Strip_Length("Text1");
    Measure_Picked_Line();
    if (Mode_Name == "線長加減") {
        // A click at an end lengthens the line, a click away from the ends shortens it.
        Line_Nearer_End();
        Path_Len = static_cast<float>(Len_Result + Work_Flag * Input_Len);
    } else {
        Path_Len = Input_Len;
    }
    if (Path_Len < Shortest_Target) {
        Refuse(too_small);
        return true;
    }
    Undo_Push();
    Resize_Picked_Line();
    Format_Line_Length();
    Info_Hilite();
    form.info.Text("        　　線の長さを  < " + Str_Slots[1] + Unit_Label + ">  に変更しました。");
    Undo_Push();
    return true;
}

bool Press_Length_Match(class Form2& form, int, float, float) {
    Hit_End_Mode = Hit_Side_End;
    Pick_Line3();
    if (Click_Step != 1) {
        for (const auto& busy : Palette_Busy)
            if (!busy.empty()) return true;
        if (Cur_Line < 1) return true;
        const int kind = Line_Attr[Cur_Layer][Cur_Line][2];
        if (kind == 98 || kind == 99) return true;
        Click_Step = 1;
        Draw_Line_Hilite();
        Ref_Line = Cur_Line;
        Measure_Tool();
        // The reference length in the display unit, which the second click reads back.
        form.Text1.Text(basic::Str(Len_Result / Units_Per_Cm / Unit_Factor));
        return true;
    }
    Input_Len = Strip_Length("Text1");
    if (Cur_Line >= 1) Measure_Picked_Line();
    Path_Len = Input_Len;
    Undo_Push();
    Resize_Picked_Line();
    Format_Line_Length();
    Undo_Push();
    Click_Step = 2;
    return true;
}

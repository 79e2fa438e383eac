// Branches of the canvas for the perpendiculars, the leader lines, the angle and length notes,
// the text stamps, pick and the real-size view. The commands they call do the work; the
// branches sequence the clicks and the tracking flags the mouse move follows.
#include "drafting/canvas/branches.h"

#include <cmath>
#include <string>

#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/angle_mark.h"
#include "commands/canvas_registers.h"
#include "commands/groups.h"
#include "commands/leader_dims.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/line_length_angle.h"
#include "commands/line_pick.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/preview_draw.h"
#include "drafting/layout.h"
#include "render/canvas.h"
#include "render/cmd_state.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/text_elements.h"
#include "render/text_stamp.h"
#include "render/text_stamp_detail.h"
#include "render/view.h"

namespace {

// A leader line of mode 1960 is made only beyond this length (model units); from the arrow
// length on it gets arrowheads.
constexpr float Leader2_Min = 1000;
constexpr float Leader2_Arrow_Length = 9999;
constexpr float Leader1_Min = 100;
constexpr std::int16_t Leader2_Colour = 9;
constexpr int Leader2_Layer = 1;

// Leader line 2, step 3: the dimension line of the last preview, appended to layer 1 between
// two undo snapshots. A full layer 1 takes nothing.
void Leader2_Make() {
    const float xs[3] = {0, Sel_Xmin, Sel_Xmax};
    const float ys[3] = {0, Sel_Ymin, Sel_Ymax};
    if (!Layer_Has_Room(Leader2_Layer, 1)) return;
    Cur_Layer = Leader2_Layer;
    Undo_Push();
    Line_Append_Note(xs, ys, 2, Leader2_Colour, Dist_Arg > Leader2_Arrow_Length ? 2 : 0, 2, "");
    Undo_Push();
}

// The length label of mode 8000: a text element of six points in colour 15.
constexpr int Label_Points = 6;
constexpr std::int16_t Text_Colour = 15;
constexpr int Kind_Text_Element = 99;
// A captured stamp sits this many units off the captured point.
constexpr float Stamp_Baseline_Drop = 250;
constexpr std::int16_t Stamp_Preview_Colour = 7;
// A text panel narrower than this (twips) ends the vector text after one placing.
constexpr float Narrow_Text_Panel = 2000;

// Auxiliary polyline 1 := the closed box (Box_X1, Box_Y1), (Box_X2, Box_Y1), (Box_X2, Box_Y2),
// (Box_X1, Box_Y2), (Box_X1, Box_Y1) that VText_Rotate stores.
void Stamp_Box() {
    const float xs[6] = {0, Box_X1, Box_X2, Box_X2, Box_X1, Box_X1};
    const float ys[6] = {0, Box_Y1, Box_Y1, Box_Y2, Box_Y2, Box_Y1};
    Aux_Count[1] = 5;
    for (int k = 1; k <= 5; ++k) {
        Aux_X[1][k] = xs[k];
        Aux_Y[1][k] = ys[k];
    }
}

}  // namespace

// The three steps are tested in turn within one click; a step that finished or refused marks
// 9999, so that no second step runs in the same click.
bool Press_Angle_Note(class Form2&, int, float, float) {
    if (Click_Step == 2) Angle_Mark_Draw();
    if (Click_Step == 1) {
        Pick_Line4();
        if (Cur_Line > 0) {
            Grip_X2 = Mouse_X;
            Grip_Y2 = Mouse_Y;
            Angle_Mark_Tool();
        }
    }
    if (Click_Step == 0 && Layer_Has_Room(Cur_Layer, 2)) {
        Grip_X = Mouse_X;
        Grip_Y = Mouse_Y;
        Angle_Mark_Pick();
    }
    if (Click_Step == 9999) Click_Step = 0;
    return true;
}

bool Press_Perpendicular2(class Form2&, int, float, float) {
    ++Click_Step;
    if (Click_Step == 1) {
        Rubber_From_Capture();
        return true;
    }
    Perp_From_Point_Tool();
    return true;
}

bool Press_Leader2(class Form2&, int, float, float) {
    ++Click_Step;
    if (Click_Step == 1) {
        Rubber_From_Capture();
        Cmd_Name = "直 線";
        Info_Hilite();
        return true;
    }
    Rubber_On = 0;
    Cmd_Name = "";
    Snap_Point();
    Pt_X2 = Box_X1;
    Pt_Y2 = Box_Y1;
    // The scratch line 0 of layer 1 carries the two points; the ends are read from layer 1.
    Line_Npts[Leader2_Layer][0] = 2;
    Line_X[Leader2_Layer][0][1] = Pt_X1;
    Line_Y[Leader2_Layer][0][1] = Pt_Y1;
    Line_X[Leader2_Layer][0][2] = Pt_X2;
    Line_Y[Leader2_Layer][0][2] = Pt_Y2;
    Line_Attr[Leader2_Layer][0][3] = 0;
    Cur_Layer = Leader2_Layer;
    Cur_Line = 0;
    Cur_Seg = 1;
    LineEnd_Track = 1;
    Line_Pick_Ends();
    if (Click_Step < 3) return true;
    Dist_Arg = std::hypot(Sel_Xmax - Sel_Xmin, Sel_Ymax - Sel_Ymin);
    LineEnd_Track = 0;
    Canvas_Copy_Pen();
    if (Dist_Arg > Leader2_Min) Leader2_Make();
    Move_Kind = "END";
    Click_Step = 0;
    Redraw_All();
    return true;
}

bool Press_Leader1(class Form2&, int, float, float) {
    if (Click_Step == 0) {
        Pick_Line4();
        if (Hit_Kind != "内部線" || Cur_Line <= 0) return false;
        if (!Layer_Has_Room(Cur_Layer, 4)) return false;
        Click_Step = 1;
        LineEnd_Track = 1;
        Canvas_Xor_Pen();
        Line_Pick_Ends();
        return true;
    }
    LineEnd_Track = 0;
    Canvas_Copy_Pen();
    // The dimension line of the current placement decides, not the last box drawn.
    Val_E = std::hypot(Leader_X[3] - Leader_X[2], Leader_Y[3] - Leader_Y[2]);
    if (Val_E > Leader1_Min) Leader_Dim_Make();
    Move_Kind = "END";
    Click_Step = 0;
    return true;
}

bool Press_Perpendicular1(class Form2&, int, float, float) {
    Perp_Length_Tool();
    return true;
}

bool Press_Length_Note(class Form2&, int, float, float) {
    if (Click_Step == 0) {
        Pick_Line4();
        Cmd_Name = "線長記入";
        if (Cur_Line <= 0 || !Layer_Has_Room(Cur_Layer, 1)) return true;
        Draw_Line_Hilite();
        Line_Length_Write();
        return true;
    }
    Canvas_Copy_Pen();
    Cur_Layer = Ref_Layer;
    const std::int16_t measured = Ref_Line;
    Undo_Push();
    float xs[Label_Points + 1], ys[Label_Points + 1];
    for (int k = 1; k <= Label_Points; ++k) {
        xs[k] = Aux_X[1][k];
        ys[k] = Aux_Y[1][k];
    }
    const bool made = Line_Append_Note(xs, ys, Label_Points, Text_Colour, Kind_Text_Element, 0, Str_Slots[1]);
    if (made) {
        New_Line = Cur_Line;
        Undo_Push();
    }
    // The label's preview is drawn over, the measured line drawn again in its own colour.
    Draw_Colour = 0;
    Draw_Work_Points(xs, ys, Label_Points);
    Cur_Line = measured;
    Draw_Line();
    if (made) {
        Ref_Line = New_Line;
        Cur_Line = New_Line;
        Draw_Colour = Text_Colour;
        Draw_Text_Elem();
    }
    Click_Step = 0;
    Move_Track = 0;
    Snap_On = 1;
    Cmd_Name = "END";
    return true;
}

bool Press_Pick(class Form2&, int, float, float) {
    Pick_Line3();
    if (Cur_Line > 0) Pick_Process();
    return true;
}

bool Press_Real_Size(class Form2&, int, float X, float Y) {
    View_Scale = Real_Scale;
    Screen_Res_List();
    View_OffX = Tmp_A / View_Scale - X;
    View_OffY = Tmp_E / View_Scale - Y;
    Redraw_All();
    Tool_Mode = 0;
    Cmd_State_Restore();
    if (Tool_Mode == 0) {
        Menu_State = "Menu出てません";
        Call_Botton_2();
    }
    return true;
}

bool Press_Text_Stamp(class Form2& form, int, float X, float Y) {
    if (form.Text3.Text().empty()) return true;
    // A size the size box refuses stamps nothing; the press shows the refusal.
    text_stamp::Stamp_Size();
    Group_Of_Current();
    Work_Val = std::hypot(X - Geo_RX, Y - Geo_RY);
    // The preview following the mouse keeps the text's box in Box_X3..Box_Y4.
    Box_X1 = Box_X3;
    Box_Y1 = Box_Y3;
    Box_X2 = Box_X4;
    Box_Y2 = Box_Y4;
    if (Cmd_Name == "text_回転") {
        VText_Stamp();
        return true;
    }
    if (Cmd_Name == "スタンプ+傾斜" && Work_Val < Pick_Base / View_Scale / 30) {
        Text_Stamp_Tilt();
        return true;
    }
    if (Cmd_Name == "スタンプ+磁石") {
        Preview_Rect(Box_X1, Box_Y1, Box_X2, Box_Y2, Stamp_Preview_Colour);
        Geo_Y0 = Box_Y1 - Box_Y2;
        Snap_Point();
        Box_Y1 -= Stamp_Baseline_Drop;
        if (Stamp_Align == -1) Box_X1 -= Val_A / 2;
        Box_X2 = Box_X1 + Val_A;
        Box_Y2 = Box_Y1 - Geo_Y0;
    }
    if (Cmd_Name == "スタンプ+傾斜" || Cmd_Name == "スタンプ+磁石" || Cmd_Name == "スタンプ") {
        Cur_Line = static_cast<std::int16_t>(Line_Count[Cur_Layer] + 1);
        Stamp_Box();
        VText_Rotate();
    }
    return true;
}

bool Press_Vector_Text(class Form2& form, int, float, float) {
    VText_Rotate();
    if (form.Frm_text.Width() < Narrow_Text_Panel) {
        Cmd_Reset();
        Call_Botton_2();
    }
    return true;
}

bool Press_Vector_Text_End(class Form2&, int, float, float) {
    VText_Rotate();
    Cmd_Reset();
    return true;
}

// An empty or zero lower box turns nothing; the value is in degrees, positive values turning
// one way on the screen, negative values the other.
bool Press_Rotate_Sel2(class Form2& form, int, float, float) {
    const double degrees = Strip_Value("Text2");
    if (degrees == 0) return true;
    Snap_Point();
    Grip_X = Box_X1;
    Grip_Y = Box_Y1;
    Angle_Arg = -degrees * kernel::Pi / 180;
    Sel_Rotate2();
    return true;
}

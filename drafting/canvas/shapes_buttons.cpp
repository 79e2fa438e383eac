// Branches of the canvas for the tools of this family: circles, buttons and eyelets (mode 1200,
// of a typed size at every click or by centre and rim), the ellipse fitted to two crossing lines
// (1202), the grain line (200), the placing of the prepared button-hole marks (240) and the hem
// folds (120). Every tool stays armed.
#include <cstdint>
#include <string>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/groups.h"
#include "commands/line_append.h"
#include "commands/line_length_angle.h"
#include "commands/preview_registers.h"
#include "commands/shapes.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/canvas_move.h"
#include "garment/butting.h"
#include "garment/circle_button.h"
#include "garment/hem_fold.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// A circle of this radius (model units) or less is not built.
constexpr float Min_Circle = 199;
// Box registers at this value put the typed shape's preview away from the drawing.
constexpr float No_Box = 100000000;
constexpr int Msg_Too_Small = 4;
constexpr std::int16_t Marker_Colour = 7;
constexpr std::int16_t Button_Kind = 10, Mark_Role = 3;

// The typed shape keeps the width of Val_A and scales its height, or keeps the height of the
// larger Val_B and narrows its width.
void Keep_Width(double&, double& dy) { dy *= Scale_V; }
void Keep_Height(double& dx, double&) { dx /= Scale_V; }

void Typed_Shape_Placed(class Form2&) {
    Div_Count = 28;
    Snap_Point();
    const float cx = Box_X1, cy = Box_Y1;
    Undo_Push();
    Group_Of_Current();
    float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
    Circle_Outline(cx, cy, Radius, xs, ys, Val_A > Val_B ? &Keep_Width : &Keep_Height);
    if (Line_Append(Cur_Layer, xs, ys, 29)) {
        Line_Attr_Reset_Current();
        const bool mark = Shape_Kind == "ボタン" || Shape_Kind == "鳩目金具";
        Circle_Figure(Cur_Layer, Cur_Line, mark ? Shape_Kind : "円", cx, cy);
        if (mark) Line_Attr[Cur_Layer][Cur_Line][6] = Mark_Role;
        Line_Group[Cur_Layer][Cur_Line] = Group_Value;
        Canvas_Copy_Pen();
        Draw_Colour = Marker_Colour;
        Marker_X = cx;
        Marker_Y = cy;
        Draw_Ellipse();
        Draw_Line();
    }
    Undo_Push();
}

bool Circle_Typed(class Form2& form, float typed) {
    if (Cur_Layer < 1 || !Layer_Has_Room(Cur_Layer, 1)) {
        Layer_Full_Notice();
    } else if (typed > Min_Circle) {
        Typed_Shape_Placed(form);
    } else {
        form.Text1.Text("");
        Focus_Canvas();
        Msg_Text = "       < " + Shape_Kind + " >" + Msg_Table[Msg_Too_Small];
        Info_Msg();
    }
    Box_X1 = No_Box;
    Box_Y1 = No_Box;
    return false;
}

bool Circle_Centre(class Form2& form) {
    Snap_Point2();
    if (Cur_Layer < 1 || !Layer_Has_Room(Cur_Layer, 1)) {
        Layer_Full_Notice();
        return false;
    }
    Work_Val = 0;
    Radius = 0;
    Pt_X0 = Box_X1;
    Pt_Y0 = Box_Y1;
    Rubber_Circle = -1;
    Cmd_Name = "円軌跡";
    Click_Step = 1;
    Info_Hilite();
    form.info.Text("   < " + Shape_Kind + " >");
    return true;
}

bool Circle_Rim() {
    Canvas_Copy_Pen();
    Draw_Colour = Marker_Colour;
    Marker_X = Pt_X0;
    Marker_Y = Pt_Y0;
    Draw_Circle();
    Snap_Point2();
    const float radius = kernel::Dist(Pt_X0, Pt_Y0, Box_X1, Box_Y1);
    if (radius > Min_Circle) {
        Radius = radius;
        Cmd_Name = "円";
        Undo_Push();
        Circle_Button_Tool();
        Undo_Push();
    }
    Rubber_Circle = 0;
    Click_Step = 2;
    Box_X1 = No_Box;
    return true;
}

// The picked line of the cross ellipse, unless nothing or a button symbol was hit.
bool Cross_Line_Picked() {
    Pick_Line4();
    return Cur_Line >= 1 && Line_Attr[Cur_Layer][Cur_Line][2] != Button_Kind;
}

bool Cross_First_Line(class Form2& form, float X, float Y) {
    Grip_X = X;
    Grip_Y = Y;
    Cmd_Name = "測定グループ";
    if (!Cross_Line_Picked()) return true;
    Draw_Line_Hilite();
    Measure_Tool();
    Len_A = static_cast<float>(Len_Result);
    Angle_C = Angle_Work;
    Src_Layer = Cur_Layer;
    Click_Step = 1;
    Info_Hilite();
    form.info.Text(std::string("        ") + "       次の線をクリックして下さい。" + "    （ 中断 = 右クリック ）");
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    return true;
}

bool Cross_Second_Line(float X, float Y) {
    Cmd_Name.clear();
    Grip_X2 = X;
    Grip_Y2 = Y;
    if (!Cross_Line_Picked()) return true;
    Measure_Tool();
    const int layer = Cur_Layer, line = Cur_Line;
    const double second_angle = Angle_Work;
    Cur_Layer = Src_Layer;
    Cur_Line = Sel_List[1];
    Draw_Line();
    Cur_Layer = static_cast<std::int16_t>(layer);
    Cur_Line = static_cast<std::int16_t>(line);
    Click_Step = 2;
    const float second = static_cast<float>(Len_Result);
    Angle_Work = second_angle;
    if (Len_A > second) {
        Val_A = Len_A;
        Val_B = second;
        Angle_Work = Angle_C;
    } else {
        Val_A = second;
        Val_B = Len_A;
    }
    Ellipse3_Tool();
    return true;
}

}  // namespace

bool Press_Grain_Line(class Form2&, int, float, float) {
    Point_Branch_Tool();
    return true;
}

bool Press_Buttonhole(class Form2&, int, float, float) {
    Snap_Point();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    if (!Layer_Room_Or_Refuse(1, Sel_Count)) return false;
    Undo_Push();
    // The marks follow the mouse: shifted by the capture, they land on the captured point.
    Delta_X = Box_X1 - Mouse_X;
    Delta_Y = Box_Y1 - Mouse_Y;
    for (int h = 1; h <= Sel_Count; ++h) {
        const int n = Aux_Count[h];
        float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
        for (int k = 1; k <= n && k <= Point_Capacity; ++k) {
            xs[k] = Aux_X[h][k] + Delta_X;
            ys[k] = Aux_Y[h][k] + Delta_Y;
        }
        if (!Line_Append(1, xs, ys, n)) continue;
        for (int s = 0; s < 7; ++s) Line_Attr[1][Cur_Line][s] = Piece_Attr[1][s];
        Line_Group[1][Cur_Line] = Group_Value;
        Line_Name[1][Cur_Line] = Piece_Name[h];
    }
    Undo_Push();
    Canvas_Copy_Pen();
    const std::int16_t prepared = Sel_Count;
    Sel_Count = 0;
    Redraw_All();
    Sel_Count = prepared;
    Canvas_Xor_Pen();
    Drag_Count = 0;
    return true;
}

bool Press_Circle(class Form2& form, int, float, float) {
    // The shape is built from the sizes the last move's preview left; the press reads the
    // boxes again so that a size the strip refuses (which showed no preview) is refused here,
    // before anything is drawn.
    const float typed = Strip_Length("Text1");
    if (typed > 0) {
        Typed_Circle_Boxes();
        return Circle_Typed(form, typed);
    }
    return Click_Step == 1 ? Circle_Rim() : Circle_Centre(form);
}

bool Press_Cross_Ellipse(class Form2& form, int, float X, float Y) {
    if (Click_Step == 1) return Cross_Second_Line(X, Y);
    return Cross_First_Line(form, X, Y);
}

bool Press_Hem_Fold(class Form2& form, int, float, float) {
    Hem_W1 = basic::Sng(Strip_Value("Text1") * Units_Per_Cm);
    Hem_W2 = basic::Sng(Strip_Value("Text2") * Units_Per_Cm);
    Hem_Fold_Tool();
    return true;
}

// The mouse-move handler of the drafting canvas: the frame of every move, the order of the
// preview blocks, and the blocks of the rubber bands, rectangles and circles. The other
// blocks live in canvas_move_copies.cpp (moving copies, point moves, pan, labels) and
// canvas_move_boxes.cpp (menu boxes, measuring, stamp box, angle arc, gesture guidance).
#include "drafting/canvas/canvas_move.h"

#include <cmath>
#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/leader_dims.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/basic/box_refused.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/canvas/preview_draw.h"
#include "drafting/layout.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/number_format.h"
#include "render/view.h"

namespace {

constexpr int Shift_Key = 1;
constexpr std::int16_t Drag_Count_Max = 32767;
constexpr double No_Angle = 9999;
// Typed rectangles and circles are first drawn at the fifth move after the press.
constexpr int Typed_Shape_First_Move = 5;
// A typed circle of this size or less (model units) is not previewed.
constexpr float Typed_Circle_Min = 199;
constexpr float Eyelet_Factor = 1.6f;
// Within Pick_Base / View_Scale / 30 of the grip point a typed rectangle is centred on it.
constexpr float Grip_Centre_Divisor = 30;

// The commands whose rubber band is drawn, and those that also show its length.
bool Band_Drawn() {
    return Cmd_Is({"折れ線", "直 線", "曲  線", "測定グループ", "三点円弧", "三点楕円", "背の脇線作成", "突き合せ",
                   "繋がり修正", "Grup繋がり修正", "寸法回転", "ダーツ", "高さ揃え"});
}
bool Band_Measured() { return Cmd_Is({"折れ線", "直 線", "曲  線"}); }

struct Point {
    float x, y;
};

// Shift held: the band snaps to the nearest of eight directions; Angle_Arg := that direction.
// a is the mouse side's angle from Vec_Angle_Deg2 (0 = right, 90 = up).
Point Eight_Direction_Target(double a, float X, float Y) {
    const float dx = Pt_X1 - X;
    struct Row {
        double arg;
        Point target;
    };
    const Row row = [&]() -> Row {
        if (a < 20 || a > 330) return {0, {X, Pt_Y1}};
        if (a <= 70) return {45, {X, Pt_Y1 + dx}};
        if (a < 120) return {90, {Pt_X1, Y}};
        if (a <= 160) return {135, {X, Pt_Y1 - dx}};
        if (a < 200) return {180, {X, Pt_Y1}};
        if (a <= 240) return {225, {X, Pt_Y1 + dx}};
        if (a < 290) return {270, {Pt_X1, Y}};
        return {315, {X, Pt_Y1 - dx}};
    }();
    Angle_Arg = row.arg;
    return row.target;
}

// Orthogonal box ticked: the mouse point, pulled onto the horizontal within 1.8 degrees of 0
// and 1.5 degrees of 180, onto the vertical within 1.5 degrees of 90 and 270.
Point Orthogonal_Target(double a, float X, float Y) {
    Point p{X, Y};
    if ((a >= 0 && a < 1.8) || (a > 358.2 && a <= 360) || (a > 178.5 && a < 181.5)) p.y = Pt_Y1;
    if ((a > 88.5 && a < 91.5) || (a > 268.5 && a < 271.5)) p.x = Pt_X1;
    return p;
}

// The band's angle and its supplement, folded to 0..180 and cut to 0.01 degree.
std::string Angle_Text(double arg) {
    const double a = arg > 180 ? arg - 180 : arg;
    return " 角度 =" + basic::Str(basic::Int(a * 100) / 100) + "度  （" +
           basic::Str(basic::Int((180 - a) * 100) / 100) + "度 ）";
}

// The strip's value as a preview reads it: a value the strip refuses shows no preview, its
// refusal comes once, at the press.
double Shown_Value(std::string_view box) {
    try {
        return Strip_Value(box);
    } catch (const basic::Box_Refused&) {
        return 0;
    }
}

}  // namespace

void Move_Frame(float& X, float& Y) {
    Scale_H = 1.0f;
    if (View_Scale == 0) View_Scale = 1.0f;
    X = X / View_Scale - View_OffX;
    Y = Y / View_Scale - View_OffY;
    Mouse_X = Wheel_X = X;
    Mouse_Y = Wheel_Y = Y;
    // The count only tells the previews which move they are at; past 32,767 moves without a
    // press it stays there.
    if (Drag_Count < Drag_Count_Max) ++Drag_Count;
}

void Move_Rubber_Band(class Form2& form, int Shift, float X, float Y) {
    Point target{X, Y};
    if ((Shift & Shift_Key) != 0) {
        Geo_X0 = Pt_X1 - X;
        Geo_Y0 = Pt_Y1 - Y;
        Vec_Angle_Deg2();
        target = Eight_Direction_Target(Work_Val, X, Y);
    } else if (form.Chec直交.Value() == 0) {
        Angle_Arg = No_Angle;
    } else {
        Geo_X0 = Pt_X1 - X;
        Geo_Y0 = Pt_Y1 - Y;
        Vec_Angle_Deg2();
        target = Orthogonal_Target(Work_Val, X, Y);
    }
    // The end point stays in Geo_X0/Y0 for the vector text's turn (block 15).
    Geo_X0 = target.x;
    Geo_Y0 = target.y;

    if (Band_Drawn()) {
        Canvas_Xor_Pen();
        if (Drawn_Before(1)) Preview_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Preview_Band_Colour);
        Pt_X2 = target.x;
        Pt_Y2 = target.y;
        Preview_Segment(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2, Preview_Band_Colour);
    }

    if (Band_Measured()) {
        Min_Dist = kernel::Dist(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
        Len_Result = Min_Dist;
        Len_To_Display();
        Format_Measure();
        form.Text1.Text(" 距離 = " + Str_Slots[1] + Unit_Label);
    }

    if (Angle_Arg == No_Angle) {
        form.Text2.Text("");
        form.Text度分秒.Text("");
        return;
    }
    form.Text2.Text(Angle_Text(Angle_Arg));
    Angle_Deg = Angle_Arg;
    Angle_To_DMS();
}

void Move_Rubber_Rect(float X, float Y) {
    Canvas_Xor_Pen();
    if (Drawn_Before(1)) Preview_Rect(Box_X1, Box_Y1, Box_X2, Box_Y2, Preview_Shape_Colour);
    Preview_Rect(Box_X1, Box_Y1, X, Y, Preview_Shape_Colour);
    Box_X2 = X;
    Box_Y2 = Y;
    Rect_Size_Caption();
}

void Typed_Rect_Size(const class Form2&) {
    Len_A = Strip_Length("Text1");
    Len_B = Strip_Length("Text2");
    if (Len_B == 0) Len_B = Len_A;
}

void Move_Typed_Rect(class Form2& form, float X, float Y) {
    if (Click_Step == 0) {
        // A size the strip refuses shows no rectangle: its refusal comes once, at the press.
        try {
            Typed_Rect_Size(form);
        } catch (const basic::Box_Refused&) {
            return;
        }
        Box_X1 = X - Len_A / 2;
        Box_Y1 = Y - Len_B / 2;
        Box_X2 = X + Len_A / 2;
        Box_Y2 = Y + Len_B / 2;
    } else if (Click_Step == 1) {
        const float dx = Grip_X - X, dy = Grip_Y - Y;
        const float r = Pick_Base / View_Scale / Grip_Centre_Divisor;
        if (std::fabs(dx) <= r && std::fabs(dy) <= r) {
            Box_X1 = Grip_X - Len_A / 2;
            Box_Y1 = Grip_Y - Len_B / 2;
            Box_X2 = Grip_X + Len_A / 2;
            Box_Y2 = Grip_Y + Len_B / 2;
        } else if (dx != 0 && dy != 0) {
            // The rectangle lies on the mouse's side of the grip point.
            Box_X1 = Grip_X;
            Box_Y1 = Grip_Y;
            Box_X2 = dx > 0 ? Grip_X - Len_A : Grip_X + Len_A;
            Box_Y2 = dy > 0 ? Grip_Y - Len_B : Grip_Y + Len_B;
        }
    }
    if (!Drawn_Now(Typed_Shape_First_Move)) return;
    Canvas_Xor_Pen();
    if (Drawn_Before(Typed_Shape_First_Move)) Preview_Rect(Box_X3, Box_Y3, Box_X4, Box_Y4, Preview_Shape_Colour);
    Preview_Rect(Box_X1, Box_Y1, Box_X2, Box_Y2, Preview_Shape_Colour);
    Box_X3 = Box_X1;
    Box_Y3 = Box_Y1;
    Box_X4 = Box_X2;
    Box_Y4 = Box_Y2;
}

void Move_Rubber_Circle(float X, float Y) {
    Radius = kernel::Dist(Pt_X0, Pt_Y0, X, Y);
    Min_Dist = Radius;
    if (Prev_Radius < 1) Prev_Radius = 1;
    if (Radius < 1) Radius = 1;
    Canvas_Xor_Pen();
    Marker_X = Pt_X0;
    Marker_Y = Pt_Y0;
    Draw_Colour = Preview_Shape_Colour;
    if (Drawn_Before(1)) {
        Radius = Prev_Radius;
        Draw_Circle();
        Radius = Min_Dist;
    }
    Draw_Circle();
    Rect_Size_Caption();
    Prev_Radius = Radius;
}

Typed_Circle Typed_Circle_Boxes() {
    Strip_Length("Text1");
    const float across = static_cast<float>(Cmd_Name == "円周指定円" ? Input_Model / kernel::Pi : Input_Model);
    const bool ellipse = Cmd_Name == "円" && Shape_Kind == "円" && Strip_Value("Text2") > 0;
    return {across, ellipse ? Strip_Length("Text2") : 0.0f};
}

void Move_Typed_Circle(class Form2& form, float X, float Y) {
    // A size the strip refuses shows no circle: its refusal comes once, at the press.
    Typed_Circle typed;
    try {
        typed = Typed_Circle_Boxes();
    } catch (const basic::Box_Refused&) {
        return;
    }
    Val_A = typed.across;
    Radius = Settings_Holder().Cmb径 == "半径" ? Val_A : Val_A / 2;
    if (Cmd_Name == "ボタン関係" || Cmd_Name == "円周指定円") Radius /= 2;
    if (Shape_Kind == "鳩目金具") Radius *= Eyelet_Factor;

    Scale_V = 1.0f;
    if (typed.down > 0) {
        Val_B = typed.down;
        if (Val_B > Val_A) Radius = Val_B / 2;
        Scale_V = Val_B / Val_A;
    }

    if (Val_A <= Typed_Circle_Min) return;
    Canvas_Xor_Pen();
    Draw_Colour = Preview_Shape_Colour;
    if (Drawn_Before(Typed_Shape_First_Move)) {
        Marker_X = Box_X1;
        Marker_Y = Box_Y1;
        Draw_Ellipse();
    }
    if (Drawn_Now(Typed_Shape_First_Move)) {
        Marker_X = X;
        Marker_Y = Y;
        Draw_Ellipse();
    }
    Box_X1 = X;
    Box_Y1 = Y;
    form.info.Text("        <　" + Cmd_Name + "　>" + Msg_Table[8]);
}

void Move_Leader_Dim() {
    Canvas_Xor_Pen();
    Ref_Line = Cur_Line;
    Leader_Dim_Track();
}

void Canvas_Move(class Form2& form, int Button, int Shift, float X, float Y) {
    Move_Frame(X, Y);
    if (Cmd_Name == "MouseMoveでテキストを読む") Move_Text_Read(form);
    if (Rubber_On == -1) Move_Rubber_Band(form, Shift, X, Y);
    if (Rubber_Rect == -1) Move_Rubber_Rect(X, Y);
    if (Cmd_Name == "四角形" && Shown_Value("Text1") > 0) Move_Typed_Rect(form, X, Y);
    if (Rubber_Circle == -1) Move_Rubber_Circle(X, Y);
    if (Cmd_Is({"ボタン関係", "円", "円周指定円"}) && Shown_Value("Text1") >= 0) Move_Typed_Circle(form, X, Y);
    if (Cmd_Name == "Tallimo") Move_Measure_Line(form);
    if (Pack_Drag == 1) Move_Menu_Box(X, Y);
    if (Placing == -1) Move_Copy(Shift, X, Y);
    if (PtMove_Mid == 1 || PtMove_End == 1) Move_Point(Shift, X, Y);
    if (Middle_Drag == -1 || (Tool_Mode == Mode_Pan && Pan_Drag == 1)) Move_Pan(X, Y);
    if (Stamp_Track == -1) Move_Turn_Copy(form, X, Y);
    if (Cmd_Name == "ベクトル文字") Move_Vector_Text_Turn(form, Shift, X, Y);
    if (Move_Track == 1) Move_Length_Label(X, Y);
    if (Tool_Mode == Mode_Text_Stamp && Text_Pending == -1) Move_Stamp_Box(form, X, Y);
    if (LineEnd_Track != 0) Move_Leader_Dim();
    if (Arc_Track == 1) Move_Angle_Arc(X, Y);
    if (Menu_State == "Menu出てます" && Pack_Drag == 1) Move_Gesture_Guidance(form, X, Y);
    Canvas_Copy_Pen();
    Previews_Drawn();
}

void Form2::pic9_MouseMove(int Button, int Shift, float X, float Y) { Canvas_Move(*this, Button, Shift, X, Y); }

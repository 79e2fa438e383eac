// Preview blocks of the canvas move that follow the mouse with a box or a mark: the
// rectangles of the drawn menus, the continuous measuring of the line under the mouse, the
// text-stamp box, the arc of the angle annotation and the guidance of the selection gesture.
#include <cmath>
#include <cstdint>
#include <string>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/run_state.h"
#include "commands/line_pick.h"
#include "commands/preview_registers.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/canvas_move.h"
#include "drafting/canvas/preview_draw.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/line_render.h"
#include "render/text_elements.h"
#include "render/text_stamp.h"
#include "render/text_stamp_detail.h"

namespace {

// A box dragged right and down keeps the screen's proportions: 1.32 across for 1 down, or
// 0.75 down for 1 across (the two are not each other's inverse).
constexpr float Box_Across_Per_Down = 1.32f;
constexpr float Box_Down_Per_Across = 0.75f;
constexpr int Kind_Slot = 2;
constexpr int Kind_Text = 98;
constexpr int Kind_Button = 10;
// The gesture's meaning is announced beyond this distance from the press (model units).
constexpr float Gesture_Min_Drag = 80;
constexpr float Label_Upright_Span = 200;
constexpr std::int16_t Text_Hilite_Colour = 12;

// One direction of the selection gesture: message and text colour.
struct Gesture_Row {
    int message;
    int colour;
};
constexpr Gesture_Row Gesture_Left_Down{20, 14};
constexpr Gesture_Row Gesture_Right_Down{21, 10};
constexpr Gesture_Row Gesture_Right_Up{22, 11};
constexpr Gesture_Row Gesture_Left_Up{24, 15};

// Point at angle t (radians, measured against the canvas's downward Y) and radius r around
// the vertex of the angle annotation.
void Arc_Point(double t, float r, float& x, float& y) {
    x = static_cast<float>(Pt_X0 + r * std::cos(-t));
    y = static_cast<float>(Pt_Y0 + r * std::sin(-t));
}

// The sector of the annotation opposite to the mouse: Angle_A, Angle_B and its middle
// Param_T. On an arm's direction the sector of the previous move stays.
void Arc_Sector(float a) {
    const float a1 = static_cast<float>(Arc_Rec[1]), a2 = static_cast<float>(Arc_Rec[2]);
    const float a3 = static_cast<float>(Arc_Rec[3]), a4 = static_cast<float>(Arc_Rec[4]);
    auto set = [](double from, double to, double middle) {
        Angle_A = from;
        Angle_B = to;
        Param_T = static_cast<float>(middle);
    };
    if (a1 < a && a < a2)
        set(Arc_Rec[3], Arc_Rec[4], Arc_Rec[3] + (Arc_Rec[4] - Arc_Rec[3]) / 2);
    else if (a2 < a && a < a3)
        set(Arc_Rec[4], Arc_Rec[1], Arc_Rec[4] + (kernel::Two_Pi + Arc_Rec[1] - Arc_Rec[4]) / 2);
    else if (a3 < a && a < a4)
        set(Arc_Rec[1], Arc_Rec[2], Arc_Rec[1] + (Arc_Rec[2] - Arc_Rec[1]) / 2);
    else if (a > a4 || (0 < a && a < a1))
        set(Arc_Rec[2], Arc_Rec[3], Arc_Rec[2] + (Arc_Rec[3] - Arc_Rec[2]) / 2);
}

void Draw_Arc_Between(double from, double to, float radius) {
    Val_A = static_cast<float>(from);
    Val_B = static_cast<float>(to);
    Marker_X = Pt_X0;
    Marker_Y = Pt_Y0;
    Radius = radius;
    Draw_Colour = Preview_Shape_Colour;
    Draw_Arc();
}

// The label box left in Curve_X/Y 1..5, drawn through the work polyline.
void Draw_Label_Box() {
    for (int k = 1; k <= 5; ++k) {
        Work_X[k] = Curve_X[k];
        Work_Y[k] = Curve_Y[k];
    }
    Work_Count = 5;
    Draw_Colour = Preview_Shape_Colour;
    Draw_Work_Poly();
}

// The base of the label: through the arc's middle, parallel to its chord and as long,
// written left to right (upright when nearly vertical); Ctrl 1, 2 and 3, 4 are its ends.
void Arc_Label_Base() {
    float mx, my, sx, sy, ex, ey;
    Arc_Point(Param_T, Radius2, mx, my);
    Arc_Point(Angle_A, Radius2, sx, sy);
    Arc_Point(Angle_B, Radius2, ex, ey);
    Seg_X1 = mx - (ex - sx) / 2;
    Seg_Y1 = my - (ey - sy) / 2;
    Seg_X2 = mx + (ex - sx) / 2;
    Seg_Y2 = my + (ey - sy) / 2;
    if (Seg_X1 > Seg_X2) {
        std::swap(Seg_X1, Seg_X2);
        std::swap(Seg_Y1, Seg_Y2);
    }
    if (std::fabs(Seg_X2 - Seg_X1) < Label_Upright_Span && Seg_Y1 < Seg_Y2) std::swap(Seg_Y1, Seg_Y2);
    Ctrl_X[1] = Ctrl_X[2] = Seg_X1;
    Ctrl_Y[1] = Ctrl_Y[2] = Seg_Y1;
    Ctrl_X[3] = Ctrl_X[4] = Seg_X2;
    Ctrl_Y[3] = Ctrl_Y[4] = Seg_Y2;
}

}  // namespace

void Move_Text_Read(class Form2& form) {
    MouseMove_Text();
    if (Cur_Line < 1 || Line_Attr[1][Cur_Line][Kind_Slot] != Kind_Text) return;
    const std::int16_t text = Cur_Line;
    if (text != Arg_Line1 && Arg_Line1 >= 1 && Arg_Line1 <= Line_Count[1]) {
        Cur_Line = Arg_Line1;
        Draw_Line();
        Cur_Line = text;
    }
    Ref_Line = text;
    Draw_Colour = Text_Hilite_Colour;
    VText_Render();
    Arg_Line1 = text;
    const std::string& name = Line_Name[1][text];
    form.info.Text(std::string(10, ' ') + name);
    form.Text_Txt変更.Text(basic::RTrim(name));
    // The character height (points 1 and 4 of the element) in millimetres to 0.1.
    const float height = kernel::Dist(Line_X[1][text][1], Line_Y[1][text][1], Line_X[1][text][4], Line_Y[1][text][4]);
    form.Text4.Text(basic::CStr(basic::Int((height + 10) / 100) / 10));
}

void Move_Measure_Line(class Form2& form) {
    Pick_Line3();
    if (Cur_Line < 1 || Line_Attr[Cur_Layer][Cur_Line][Kind_Slot] >= Kind_Text) return;
    if (Cur_Line != Arg_Line1) {
        const std::int16_t hit = Cur_Line;
        if (Arg_Line1 >= 1) {
            Cur_Line = Arg_Line1;
            Draw_Line();
        }
        Cur_Line = hit;
    }
    Arg_Line1 = Cur_Line;
    Draw_Line_Hilite();
    Measure_Tool();
    form.info.Text("        " + form.Text1.Text());
    if (Line_Attr[Cur_Layer][Cur_Line][Kind_Slot] == Kind_Button)
        Radius_Caption();
    else
        Length_Caption();
}

void Move_Menu_Box(float& X, float& Y) {
    const bool proportional = Menu_State == "Menu出てます" || Menu_State == "ボタンズーム";
    if (!proportional && Menu_State != "ボタン_pack") return;
    bool kept = false;
    if (proportional && X > Box_X1 && Y > Box_Y1) {
        const float across = std::fabs(Box_X1 - X), down = std::fabs(Box_Y1 - Y);
        if (down >= across)
            X = Box_X1 + down * Box_Across_Per_Down;
        else
            Y = Box_Y1 + across * Box_Down_Per_Across;
        kept = true;
    }
    Canvas_Xor_Pen();
    if (Drawn_Before(1)) Preview_Rect(Geo_X1, Geo_Y1, Geo_X2, Geo_Y2, Preview_Shape_Colour);
    Preview_Rect(Box_X1, Box_Y1, X, Y, Preview_Shape_Colour);
    if (kept) {
        Box_X2 = X;
        Box_Y2 = Y;
    }
}

void Move_Stamp_Box(class Form2& form, float X, float Y) {
    // A size the size box refuses shows a box of no size at the mouse; the refusal comes once,
    // when the user stamps, not at every move.
    double size = 0;
    try {
        size = text_stamp::Stamp_Size();
    } catch (const basic::Box_Refused&) {
    }
    Val_B = basic::Sng(size * 1000);
    Val_A = static_cast<float>(Ansi_Byte_Len(form.Text3.Text())) * Val_B / 2;
    const float left = Stamp_Align == -1 ? X - Val_A / 2 : X;
    Canvas_Xor_Pen();
    if (Drawn_Before(1)) Preview_Rect(Box_X3, Box_Y3, Box_X4, Box_Y4, Preview_Shape_Colour);
    Box_X3 = left;
    Box_Y3 = Y;
    Box_X4 = left + Val_A;
    Box_Y4 = Y - Val_B;
    Preview_Rect(Box_X3, Box_Y3, Box_X4, Box_Y4, Preview_Shape_Colour);
}

void Move_Angle_Arc(float X, float Y) {
    Radius2 = kernel::Dist(Pt_X0, Pt_Y0, X, Y);
    if (Prev_Radius < 1) Prev_Radius = 1;
    if (Radius2 < 1) Radius2 = 1;
    // The arms' directions in Arc_Rec are canvas angles: the mouse's direction is compared in
    // the same frame.
    Geo_X0 = Pt_X0 - X;
    Geo_Y0 = Pt_Y0 - Y;
    Vec_Angle();
    Arc_Sector(static_cast<float>(Seg_Angle));

    Canvas_Xor_Pen();
    if (Drawn_Before(1)) Draw_Arc_Between(Dms_Seconds, Dms_Fraction, Prev_Radius);
    Draw_Arc_Between(Angle_A, Angle_B, Radius2);

    Arc_Label_Base();
    if (Drawn_Before(1)) Draw_Label_Box();
    double sector = (Angle_B - Angle_A) * 180 / kernel::Pi;
    if (Angle_B < Angle_A) sector += 360;
    Draw_Target = basic::Str(basic::Int(sector * Decimal_Scale) / Decimal_Scale);
    // The label box is laid out for the angle's text.
    Str_Slots[1] = Draw_Target;
    Length_Label_Place();
    Draw_Label_Box();

    Prev_Radius = Radius2;
    Dms_Seconds = Angle_A;
    Dms_Fraction = Angle_B;
}

void Move_Gesture_Guidance(class Form2& form, float X, float Y) {
    if (kernel::Dist(Box_X1, Box_Y1, X, Y) <= Gesture_Min_Drag) {
        Draw_Target = "線長測定";
        return;
    }
    if (Cmd_Name != "パック") return;
    Draw_Target = "";
    const bool left = X < Box_X1, right = X > Box_X1, down = Y > Box_Y1, up = Y < Box_Y1;
    const Gesture_Row* row = left && down    ? &Gesture_Left_Down
                             : right && down ? &Gesture_Right_Down
                             : right && up   ? &Gesture_Right_Up
                             : left && up    ? &Gesture_Left_Up
                                             : nullptr;
    if (row == nullptr) return;
    form.info.ForeColor(Palette_Colour(row->colour));
    form.info.Text(Msg_Table[row->message]);
}

// Branches of the canvas for the tools of this family: the seam-allowance corner height (mode
// 69), the three-point arc, ellipse and back side line (mode 70), darts on a line (mode 72),
// drawn darts (mode 80), the fold mark (mode 104) and the standard curves (mode 105).
#include <cmath>
#include <cstdint>
#include <string>

#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "commands/line_pick.h"
#include "commands/point_move.h"
#include "commands/shapes.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/picking.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/finisher_rows.h"
#include "garment/back_side_line.h"
#include "garment/dart.h"
#include "garment/std_curve.h"
#include "generators/autopanel/Form袖.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Msg_Right_Click_Ends = 7;
constexpr int Msg_Next_Line = 16;
constexpr int Msg_Line_Done = 37;
constexpr std::int16_t Work_Line_Colour = 12;
constexpr int Seam_Allowance_Colour = 14;
constexpr const char* Next_Point_Text = "          次の点をクリックして下さい。";
// The sleeve window's dart angle, in degrees: within a turn either way.
constexpr Box_Range Dart_Angle_Range{-360, 360};

bool Is_Text_Kind(int kind) { return kind == 98 || kind == 99; }

// Click 1 of the point-by-point tools: point 1 and the start of the rubber band.
void First_Point() {
    OffSeg_X1[1] = Box_X1;
    OffSeg_Y1[1] = Box_Y1;
    Rubber_From_Box();
}

// Clicks 2 and 3: the rubber band erased, its end (capture or preview) point k and the start of
// the next band; after click 2 the preview keeps points 1 and 2.
void Next_Point(int Shift, int k) {
    Xor_Rubber_Band();
    End_At_Capture(Shift);
    OffSeg_X1[k] = Pt_X2;
    OffSeg_Y1[k] = Pt_Y2;
    Pt_X1 = Pt_X2;
    Pt_Y1 = Pt_Y2;
    if (k == 2) {
        Band_Pts[0] = OffSeg_X1[1];
        Band_Pts[1] = OffSeg_Y1[1];
        Band_Pts[2] = OffSeg_X1[2];
        Band_Pts[3] = OffSeg_Y1[2];
    }
}

void Points_Done() {
    Click_Step = 0;
    Canvas_Copy_Pen();
    Rubber_On = 0;
}

void Ellipse_From_Points() {
    const float x1 = OffSeg_X1[1], y1 = OffSeg_Y1[1], x3 = OffSeg_X1[3], y3 = OffSeg_Y1[3];
    Off_Count[0] = 2;
    Off_X[0][1] = x1; Off_Y[0][1] = y1;
    Off_X[0][2] = x3; Off_Y[0][2] = y3;
    Off_Count[1] = 0;
    Cur_Seg = 1;
    Measure_Tool();
    Val_A = Len_Result;
    Val_B = 2 * std::hypot(OffSeg_X1[2] - (x1 + x3) / 2, OffSeg_Y1[2] - (y1 + y3) / 2);
    Line_Npts[1][0] = 2;
    Line_X[1][0][1] = x1; Line_Y[1][0][1] = y1;
    Line_X[1][0][2] = x3; Line_Y[1][0][2] = y3;
    Cur_Layer = 1;
    Cur_Line = 0;
    Ellipse3_Tool();
}

// The size text of a fold mark for a line whose ends lie `length` apart (bounds belong to the
// lower range).
const char* Fold_Mark_Size(float length) {
    struct Size_Row {
        float up_to;
        const char* text;
    };
    static constexpr Size_Row Rows[] = {{20000, ".3"},   {50000, "0.7"},  {80000, "0.8"},  {100000, "1"},
                                        {150000, "1.1"}, {250000, "1.2"}, {350000, "1.3"}, {500000, "1.4"},
                                        {600000, "1.5"}, {700000, "1.7"}, {800000, "1.9"}};
    for (const auto& r : Rows) {
        if (length <= r.up_to) return r.text;
    }
    return "2";
}

// One arc of the fold mark: through the two crossings of the circle of `radius` about the
// picked point with the hit segment's line, and the point `radius` from the centre towards the
// click.
void Fold_Arc(float radius, float cx, float cy) {
    Radius = radius;
    Circle_CX = cx;
    Circle_CY = cy;
    Circle_Line_Intersect();
    float dx = Mouse_X - cx, dy = Mouse_Y - cy;
    float d = std::hypot(dx, dy);
    if (d < 0.01f) {
        // A click on the line: across the segment.
        dx = -(Box_Y2 - Box_Y1);
        dy = Box_X2 - Box_X1;
        d = std::hypot(dx, dy);
    }
    OffSeg_X1[1] = Pt_X1; OffSeg_Y1[1] = Pt_Y1;
    OffSeg_X1[2] = cx + radius * dx / d; OffSeg_Y1[2] = cy + radius * dy / d;
    OffSeg_X1[3] = Pt_X2; OffSeg_Y1[3] = Pt_Y2;
    Arc3_Tool();
}

}  // namespace

bool Press_SA_Line_Move(class Form2& form, int, float X, float Y) {
    if (Click_Step == 0) {
        Grip_X = X;
        Grip_Y = Y;
        Pick_Line3();
        Cmd_Name = "測定グループ";
        if (Cur_Line < 1 || Is_Text_Kind(Line_Attr[Cur_Layer][Cur_Line][2])) return true;
        const int s = Cur_Seg;
        const float x1 = Off_X[0][s], y1 = Off_Y[0][s], x2 = Off_X[0][s + 1], y2 = Off_Y[0][s + 1];
        Draw_Colour = Work_Line_Colour;
        Draw_Work_Segment(x1, y1, x2, y2);
        Dist_Arg = std::hypot(x2 - x1, y2 - y1);
        Len_Result = Dist_Arg;
        Measure_Caption();
        Click_Step = 1;
        Info_Hilite();
        form.info.Text("        < " + Cmd_Name + " >" + Msg_Table[Msg_Next_Line]);
        Sel_Count = 1;
        Sel_List[1] = Cur_Line;
        return true;
    }
    Cmd_Name = "";
    Grip_X2 = X;
    Grip_Y2 = Y;
    Pick_Line3();
    if (Cur_Line < 1) return true;
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    if (attr[0] != Seam_Allowance_Colour || Is_Text_Kind(attr[2])) return true;
    Yellow_Line_Move();
    form.Text1.Text("");
    Click_Step = 2;
    return true;
}

bool Press_Arc3(class Form2& form, int Shift, float, float) {
    ++Click_Step;
    Snap_Point();
    if (Click_Step == 1) {
        // The construction adds one line to the current layer.
        Pick_Line4();
        if (!Layer_Has_Room(Cur_Layer, 1)) {
            Click_Step = 0;
            return false;
        }
        Src_Layer = Cur_Layer;
        Src_Line = Cur_Line;
        First_Point();
        Grip_X = Box_X1;
        Grip_Y = Box_Y1;
        form.info.Text(std::string(Next_Point_Text) + Msg_Table[Msg_Right_Click_Ends]);
        return true;
    }
    Next_Point(Shift, Click_Step);
    if (Click_Step == 2) {
        Grip_X2 = OffSeg_X1[2];
        Grip_Y2 = OffSeg_Y1[2];
        return true;
    }
    Points_Done();
    // The capture of the later clicks empties Cur_Layer when it finds nothing: the arc goes to
    // the layer whose room the first click checked.
    Cur_Layer = Src_Layer;
    if (Cmd_Name == "三点円弧") {
        Arc3_Tool();
    } else if (Cmd_Name == "三点楕円") {
        Ellipse_From_Points();
    } else if (Cmd_Name == "背の脇線作成") {
        Pan_X = OffSeg_X1[3];
        Pan_Y = OffSeg_Y1[3];
        Back_Dart_Tool();
    }
    Band_Pts[0] = 9999.0f;
    return true;
}

bool Press_Dart_End(class Form2&, int, float, float) {
    if (Line_Count[1] == 0) return true;
    Hit_End_Mode = Hit_Side_End;
    Pick_Line4();
    Angle_Arg = Box_Value(Form袖().Textダーツ角度, Dart_Angle_Range);
    if (Angle_Arg != 0) {
        Dart_Tool2();
    } else {
        Dart_Tool();
        Form袖().Hide();
    }
    return true;
}

bool Press_Dart(class Form2& form, int Shift, float, float) {
    ++Click_Step;
    Snap_Point();
    if (Click_Step == 1) {
        First_Point();
        Cmd_Name = "ダーツ";
        Info_Hilite();
        return true;
    }
    const int k = Click_Step;
    Next_Point(Shift, k);
    Draw_Colour = Work_Line_Colour;
    Draw_Work_Segment(OffSeg_X1[k - 1], OffSeg_Y1[k - 1], OffSeg_X1[k], OffSeg_Y1[k]);
    if (k == 2) return true;
    Points_Done();
    form.Text1.Text("");
    // The width in cm through the box reader (a text without a number or a width no line of the
    // drawing can take is refused by the box's name); none typed, or 0, draws a 1 cm dart.
    float w = Box_Value(form.cダーツ) * Units_Per_Cm / 2;
    if (!(w > 0)) w = 5000;
    // Four lines of layer 1 or none.
    if (!Layer_Has_Room(1, 4)) return true;
    const float ax = OffSeg_X1[1], ay = OffSeg_Y1[1], cx = OffSeg_X1[3], cy = OffSeg_Y1[3];
    const float bx = OffSeg_X1[2] - w, dx = OffSeg_X1[2] + w, by = OffSeg_Y1[2];
    const float corners[5][2] = {{ax, ay}, {bx, by}, {cx, cy}, {dx, by}, {ax, ay}};
    const bool has_group = Cur_Layer >= 0 && Cur_Layer < Layer_Capacity && Cur_Line >= 0 && Cur_Line <= Line_Capacity;
    const float group = has_group ? Line_Group[Cur_Layer][Cur_Line] : 0.0f;
    Cur_Layer = 1;
    Undo_Push();
    for (int i = 0; i < 4; ++i) {
        const int line = Line_Count[1] + 1;
        Line_Count[1] = static_cast<std::int16_t>(line);
        Line_Npts[1][line] = 2;
        Line_X[1][line][1] = corners[i][0]; Line_Y[1][line][1] = corners[i][1];
        Line_X[1][line][2] = corners[i + 1][0]; Line_Y[1][line][2] = corners[i + 1][1];
        Cur_Line = static_cast<std::int16_t>(line);
        Line_Attr_Reset();
        Line_Attr[1][line][0] = 15;
        Line_Group[1][line] = group;
    }
    Redraw_All();
    Undo_Push();
    return true;
}

bool Press_Fold_Mark(class Form2& form, int, float, float) {
    Pick_Line3();
    // A click beside every line, or on a layer below 1, marks nothing.
    if (Cur_Line < 1 || Cur_Layer < 1 || Off_Count[0] < 2) return true;
    Src_Layer = Cur_Layer;
    Src_Line = Cur_Line;
    const int n = Off_Count[0];
    const float length = std::hypot(Off_X[0][n] - Off_X[0][1], Off_Y[0][n] - Off_Y[0][1]);
    if (Strip_Value("Text1") == 0) form.Text1.Text(Fold_Mark_Size(length));
    if (!Layer_Has_Room(Cur_Layer, 2)) return true;
    const int s = Cur_Seg;
    Box_X1 = Off_X[0][s]; Box_Y1 = Off_Y[0][s];
    Box_X2 = Off_X[0][s + 1]; Box_Y2 = Off_Y[0][s + 1];
    const float cx = Circle_CX, cy = Circle_CY;
    const double size = Strip_Value("Text1");
    const int layer = Cur_Layer;
    const float group = Line_Group[layer][Src_Line];
    Cmd_Name = "わ記号";
    Fold_Arc(static_cast<float>(size * 10000), cx, cy);
    Fold_Arc(static_cast<float>(size * 8000), cx, cy);
    Cmd_Name = "END";
    for (int line = Line_Count[layer] - 1; line <= Line_Count[layer]; ++line) {
        Line_Attr[layer][line][6] = 3;
        Line_Group[layer][line] = group;
    }
    return true;
}

bool Press_Std_Curve(class Form2& form, int Shift, float, float) {
    if (Click_Step == 0) {
        Click_Step = 1;
        Cmd_Name = "直 線";
        Pick_Line4();
        Src_Layer = Cur_Layer;
        Src_Line = Cur_Line;
        Snap_Point();
        Pt_X1 = Pt_X2 = Grip_X = Box_X1;
        Pt_Y1 = Pt_Y2 = Grip_Y = Box_Y1;
        Str_Slots[2] = "1ヒット目";
        if (!Layer_Has_Room(Cur_Layer, 1)) {
            Click_Step = 0;
            return false;
        }
        Rubber_On = -1;
        return true;
    }
    Snap_Point();
    Xor_Rubber_Band();
    Canvas_Copy_Pen();
    End_At_Capture(Shift);
    Work_Count = 2;
    Work_X[1] = Pt_X1; Work_Y[1] = Pt_Y1;
    Work_X[2] = Pt_X2; Work_Y[2] = Pt_Y2;
    Grip_X2 = Box_X1;
    Grip_Y2 = Box_Y1;
    Cur_Layer = Src_Layer;
    Std_Curve_Tool();
    Click_Step = 0;
    Rubber_On = 0;
    Info_Hilite();
    form.info.Text(Msg_Table[Msg_Line_Done]);
    return true;
}

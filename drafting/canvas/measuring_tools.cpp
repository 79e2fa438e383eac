// Branches of the canvas for the measuring tools of the ruler menu and the size-measuring
// strip: two-point tools (56, 57, 59, 60) over the straight-line rubber band, the distance
// along a line (58) and the line tools (27, 28, 62, 64, 65) that pick whole lines. They change
// nothing in the drawing: the construction is drawn in red and the results go to the boxes.
#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "commands/measure_along.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/capture.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/finisher_rows.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/number_format.h"

namespace {

// Mode 27 keeps the text of the first line's length until the second line.
std::string Size_First_Text;

// The text outlives a click, so this clears it whenever the shared state is reset and no length of
// an earlier run reaches the boxes.
void Reset_Measuring() { Size_First_Text.clear(); }
const basic::Shared_State_Reset measuring_reset{&Reset_Measuring};

constexpr std::int16_t Construction_Colour = 12;
constexpr int Kind_Button = 10;
// Stored in Band_Pts[0] by the last click of the three-click tools, once the first segment they
// kept there is no longer wanted.
constexpr float No_Band = 9999.0f;
constexpr double Radians_To_Degrees = 57.2957763671875;
constexpr const char* Measuring_Group = "測定グループ";

// Takes at most three points: the arrays are filled from index 1, so slot 0 stays unused and a
// fourth point would write past their end.
void Red_Poly(std::initializer_list<std::pair<float, float>> points) {
    float xs[4], ys[4];
    int n = 0;
    for (const auto& [x, y] : points) {
        ++n;
        xs[n] = x;
        ys[n] = y;
    }
    Draw_Colour = Construction_Colour;
    Draw_Work_Points(xs, ys, n);
}

// Trace 0 := the segment P1 P2, measured as a trace (Ref_Line 0).
void Trace_P1_P2() {
    Off_Count[0] = 2;
    Off_X[0][1] = Pt_X1;
    Off_Y[0][1] = Pt_Y1;
    Off_X[0][2] = Pt_X2;
    Off_Y[0][2] = Pt_Y2;
    Off_Count[1] = 0;
    Ref_Line = 0;
}

// First click of the two-point tools.
void Two_Point_Start() {
    Rubber_From_Capture();
    Click_Step = 1;
}

// Later clicks: the band erased; P2 the captured point unless a modifier key keeps the band's end.
void Two_Point_Next(int Shift) {
    Snap_Point();
    // The band has to be drawn over while Pt_X2 and Pt_Y2 still hold the end it was last drawn to.
    // Moving P2 first would leave the old band on the canvas.
    Xor_Rubber_Band();
    End_At_Capture(Shift);
}

// Overwrites P1, so it may run only after the results have been taken from P1 and P2.
void Two_Point_End() {
    Pt_X1 = Pt_X2;
    Pt_Y1 = Pt_Y2;
    Click_Step = 0;
    Rubber_On = 0;
}

// A display-unit length as the captions write it.
std::string Formatted(double model_length) {
    Len_Result = model_length;
    Len_To_Display();
    Format_Measure();
    return Str_Slots[1];
}

// An angle to the horizontal folded into 0..90 degrees, cut to two decimals.
std::string Folded_90(double degrees) {
    if (degrees > 90) degrees = 180 - degrees;
    return basic::CStr(basic::Int(degrees * 100) / 100);
}


// The hint shows Cmd_Name as it stands at the call, so the caller sets the name first.
void Line_Tool_Guidance(class Form2& form) {
    Info_Hilite();
    form.info.Text("        < " + Cmd_Name + " >" + Msg_Table[16]);
}

// Takes the highlight of the first click off again. Cur_Line is the first line afterwards, so
// anything needed from the second line must be read before.
void Redraw_First_Line() {
    Cur_Line = Sel_List[1];
    Draw_Line();
}

void Line_Tool_First(class Form2& form) {
    Cmd_Name = Measuring_Group;
    if (Tool_Mode == Mode_Measure_Diff || Tool_Mode == Mode_Measure_Ratio) {
        Grip_X = Mouse_X;
        Grip_Y = Mouse_Y;
    }
    // A refused pick leaves Click_Step at 0, and the next click is again taken as the first.
    if (!Pick_Measured_Line()) return;
    const std::int16_t line = Cur_Line;
    Draw_Line_Hilite();
    Ref_Line = line;
    Measure_Tool();
    // The first length must last until the second click: the difference keeps it in Len_C[0], the
    // ratio in Seg_X1, and Mode_Size_Measure1 as text in Size_First_Text.
    const double length = Len_Result;
    if (Tool_Mode == Mode_Size_Measure1) {
        Measure_Caption();
        // Cut, not rounded, to one decimal: 12.37 becomes 123 and then 12.3.
        Size_First_Text = basic::CStr(basic::Int(Len_Result * 10) / 10);
        form.Text_線長.Text(Size_First_Text);
        form.Text_角度.Text("");
    } else if (Tool_Mode == Mode_Size_Measure2) {
        // The box itself carries the first angle to the second click, which reads it back to build
        // the pair.
        form.Text_線長.Text(Folded_90(Angle_Arg));
    } else {
        (Tool_Mode == Mode_Measure_Diff ? Len_C[0] : Seg_X1) = static_cast<float>(length);
        Measure_Caption();
    }
    Click_Step = 1;
    Line_Tool_Guidance(form);
    Sel_List[1] = line;
    Sel_Count = 1;
}

void Line_Tool_Second(class Form2& form) {
    if (Tool_Mode == Mode_Measure_Diff || Tool_Mode == Mode_Measure_Ratio) {
        Cmd_Name = "";
        Grip_X2 = Mouse_X;
        Grip_Y2 = Mouse_Y;
    }
    if (Tool_Mode == Mode_Size_Measure1) Cmd_Name = Msg_Text;
    // A refused pick leaves Click_Step at 1, so the first line stays chosen and the second can be
    // clicked again.
    if (!Pick_Measured_Line()) return;
    Ref_Line = Cur_Line;
    Measure_Tool();
    const double second = Len_Result;
    if (Tool_Mode == Mode_Size_Measure1) {
        Gen_Len2 = static_cast<float>(second);
        Redraw_First_Line();
        Click_Step = 2;
        // The angle box takes the second line's length, so that a pair cell of the size table
        // receives both lengths (back width / chest width), not the first one twice.
        Len_Result = second;
        Measure_Caption();
        form.Text_角度.Text(basic::CStr(basic::Int(Len_Result * 10) / 10));
        form.Text_線長.Text(Size_First_Text);
        return;
    }
    if (Tool_Mode == Mode_Size_Measure2) {
        // Angles of 120 and 30.5 degrees give "60/30.5". The first box must be read before the
        // next statement empties it.
        form.txt10.Text(form.Text_線長.Text() + "/" + Folded_90(Angle_Arg));
        form.Text_線長.Text("");
        Tool_Mode = 0;
        return;
    }
    if (Tool_Mode == Mode_Measure_Diff) {
        // First minus second, so the value is negative when the second line is the longer one.
        const std::string value = Formatted(Len_C[0] - second);
        form.Text1.Text(" 差 = " + value);
        form.Text送る.Text(value);
    } else if (Seg_X1 != 0 && second != 0) {
        // A line of length 0 has no ratio: the boxes keep what they show.
        const double r1 = basic::Int(Seg_X1 / second * 10000) / 10000;
        // Both ratios are cut to four decimals: lengths 30 and 40 give 0.75 for r1 and 1.3333 for
        // r2. Only r1, first over second, goes on to Text送る.
        const double r2 = basic::Int(second / Seg_X1 * 10000) / 10000;
        form.Text1.Text(" 比率 =" + basic::CStr(r1));
        form.Text送る.Text(basic::CStr(r1));
        form.Text2.Text(" 比率 =" + basic::CStr(r2));
    }
    Redraw_First_Line();
    Click_Step = 2;
}

// Only steps 0 and 1 do anything. After a finished pair Click_Step is 2, and further clicks are
// swallowed until the step is set back to 0.
bool Line_Tool(class Form2& form) {
    if (Click_Step == 0)
        Line_Tool_First(form);
    else if (Click_Step == 1)
        Line_Tool_Second(form);
    return true;
}

}  // namespace

bool Pick_Measured_Line() {
    Pick_Line4();
    // The test for a hit comes first, so that a miss never indexes the attribute table. On success
    // Cur_Layer and Cur_Line name the line for the caller.
    return Cur_Line > 0 && Line_Attr[Cur_Layer][Cur_Line][2] != Kind_Button;
}

// Both ends start on the same point, so the band has no length until its free end moves. Box_X1
// and Box_Y1 must already hold the point.
void Rubber_From_Box() {
    Pt_X1 = Pt_X2 = Box_X1;
    Pt_Y1 = Pt_Y2 = Box_Y1;
    Rubber_On = -1;
}

void Rubber_From_Capture() {
    Snap_Point();
    Rubber_From_Box();
}

bool Press_Size_Measure1(class Form2& form, int, float, float) { return Line_Tool(form); }
bool Press_Size_Measure2(class Form2& form, int, float, float) { return Line_Tool(form); }
bool Press_Measure_Diff(class Form2& form, int, float, float) { return Line_Tool(form); }
bool Press_Measure_Ratio(class Form2& form, int, float, float) { return Line_Tool(form); }

bool Press_Measure_XY(class Form2& form, int Shift, float, float) {
    if (Click_Step == 0) {
        Two_Point_Start();
        return true;
    }
    Two_Point_Next(Shift);
    // The path turns a corner at (X2, Y1): from (10, 20) to (40, 60) it runs through (40, 20),
    // showing the 30 across and the 40 up or down that the boxes report.
    Red_Poly({{Pt_X1, Pt_Y1}, {Pt_X2, Pt_Y1}, {Pt_X2, Pt_Y2}});
    Trace_P1_P2();
    const std::string dx = Formatted(std::fabs(Pt_X2 - Pt_X1));
    form.Text1.Text(" X =" + dx);
    form.Text_線長.Text(dx);
    const std::string dy = Formatted(std::fabs(Pt_Y2 - Pt_Y1));
    form.Text2.Text(" Y =" + dy);
    form.Text_角度.Text(dy);
    Two_Point_End();
    return true;
}

bool Press_Measure_2Pt(class Form2&, int Shift, float, float) {
    if (Click_Step == 0) {
        Two_Point_Start();
        return true;
    }
    Two_Point_Next(Shift);
    Red_Poly({{Pt_X1, Pt_Y1}, {Pt_X2, Pt_Y2}});
    Trace_P1_P2();
    // Measures trace 0, because Trace_P1_P2 has just set Ref_Line to 0; without that call an older
    // line would be measured.
    Measure_Tool();
    Measure_Caption();
    Two_Point_End();
    return true;
}

bool Press_Measure_On_Line(class Form2&, int, float, float) {
    if (Click_Step == 1) {
        Measure_Along_Line();
        return true;
    }
    Pick_Line4();
    if (Cur_Line <= 0) return true;
    // The measurement starts at the stored point of the line nearest to the mouse, not at the
    // clicked spot itself.
    Cur_Point = static_cast<std::int16_t>(Nearest_Line_Point(Cur_Layer, Cur_Line, Mouse_X, Mouse_Y));
    Pt_X1 = Pt_X2 = Line_X[Cur_Layer][Cur_Line][Cur_Point];
    Pt_Y1 = Pt_Y2 = Line_Y[Cur_Layer][Cur_Line][Cur_Point];
    Ref_Point = Cur_Point;
    Click_Step = 1;
    Rubber_On = -1;
    return true;
}

bool Press_Measure_Angle3(class Form2& form, int Shift, float, float) {
    // Counted up before use, so the step equals the number of the click and serves as the index of
    // its point in OffSeg_X1 and OffSeg_Y1.
    ++Click_Step;
    if (Click_Step == 1) {
        Two_Point_Start();
        OffSeg_X1[1] = Pt_X1;
        OffSeg_Y1[1] = Pt_Y1;
        Info_Hilite();
        form.info.Text("        < 三点角度 >    次の点をクリックして下さい。" + Msg_Table[7]);
        form.Text_角度.Text("");
        return true;
    }
    Two_Point_Next(Shift);
    // The next band starts from the point just clicked.
    Pt_X1 = Pt_X2;
    Pt_Y1 = Pt_Y2;
    OffSeg_X1[Click_Step] = Pt_X2;
    OffSeg_Y1[Click_Step] = Pt_Y2;
    Red_Poly({{OffSeg_X1[Click_Step - 1], OffSeg_Y1[Click_Step - 1]}, {Pt_X2, Pt_Y2}});
    if (Click_Step == 2) {
        const float band[4] = {OffSeg_X1[1], OffSeg_Y1[1], OffSeg_X1[2], OffSeg_Y1[2]};
        std::copy(band, band + 4, Band_Pts);
        return true;
    }
    Click_Step = 0;
    Rubber_On = 0;
    form.Text1.Text("");
    // Angle_3Pt takes its three points from the box registers, in the order they were clicked, and
    // the angle is read from Rot_Angle in radians.
    Box_X1 = OffSeg_X1[1];
    Box_Y1 = OffSeg_Y1[1];
    Box_X2 = OffSeg_X1[2];
    Box_Y2 = OffSeg_Y1[2];
    Box_X3 = OffSeg_X1[3];
    Box_Y3 = OffSeg_Y1[3];
    Angle_3Pt();
    const double degrees = basic::Int(Rot_Angle * Radians_To_Degrees * 10000) / 10000;
    form.Text2.Text(" 三点の角度 = " + basic::Format(degrees, "####,##0.00") + "度");
    // The box gets two decimals, cut: 45.6789 is written as 45.67.
    form.Text_角度.Text(basic::CStr(basic::Int(degrees * 100) / 100));
    Band_Pts[0] = No_Band;
    return true;
}

bool Press_Measure_Pt_Line(class Form2& form, int Shift, float, float) {
    ++Click_Step;
    if (Click_Step == 1) {
        Two_Point_Start();
        form.info.Text("        < 線と点間 >    次の点をクリックして下さい。" + Msg_Table[7]);
        return true;
    }
    if (Click_Step == 2) {
        Two_Point_Next(Shift);
        form.Text1.Text("");
        // Two_Point_End is not used here, because P1 and P2 must both survive as the ends of the
        // segment for the third click.
        Rubber_On = 0;
        Red_Poly({{Pt_X1, Pt_Y1}, {Pt_X2, Pt_Y2}});
        const float band[4] = {Pt_X1, Pt_Y1, Pt_X2, Pt_Y2};
        std::copy(band, band + 4, Band_Pts);
        return true;
    }
    Click_Step = 0;
    Snap_Point();
    const double ax = Pt_X1, ay = Pt_Y1, bx = Pt_X2, by = Pt_Y2, cx = Box_X1, cy = Box_Y1;
    const double l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    // t is the place of the foot of the perpendicular along the segment, 0 at P1 and 1 at P2, and
    // outside that range the nearer end is taken. With P1 (0, 0) and P2 (100, 0), a point (30, 40)
    // gives t 0.3 and distance 40; (130, 40) gives t 1.3, so P2 is used and the distance is 50.
    // Two equal ends would divide by zero, so t is set to 2 and P2 is taken.
    const double t = l2 == 0 ? 2.0 : ((cx - ax) * (bx - ax) + (cy - ay) * (by - ay)) / l2;
    const double nx = t < 0 ? ax : t > 1 ? bx : ax + t * (bx - ax);
    const double ny = t < 0 ? ay : t > 1 ? by : ay + t * (by - ay);
    Len_Result = std::hypot(cx - nx, cy - ny);
    Red_Poly({{Box_X1, Box_Y1}, {static_cast<float>(nx), static_cast<float>(ny)}});
    Measure_Caption();
    Band_Pts[0] = No_Band;
    return true;
}

bool Press_Measure_Angle2(class Form2& form, int, float, float) {
    if (Click_Step == 1) {
        Angle2_Caption();
        return true;
    }
    Grip_X = Mouse_X;
    Grip_Y = Mouse_Y;
    Pick_Line4();
    Cmd_Name = Measuring_Group;
    if (Cur_Line <= 0) return true;
    // The picked segment runs from point Cur_Seg to the next one in trace 0. It is kept in Geo_X1
    // to Geo_Y2, since the second pick will work on another line.
    Geo_X1 = Off_X[0][Cur_Seg];
    Geo_Y1 = Off_Y[0][Cur_Seg];
    Geo_X2 = Off_X[0][Cur_Seg + 1];
    Geo_Y2 = Off_Y[0][Cur_Seg + 1];
    Red_Poly({{Geo_X1, Geo_Y1}, {Geo_X2, Geo_Y2}});
    Click_Step = 1;
    Line_Tool_Guidance(form);
    form.Text_角度.Text("");
    Sel_List[1] = Cur_Line;
    Sel_Count = 1;
    return true;
}

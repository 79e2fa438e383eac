// The idle click (mode 0): a press on the end of a long line starts a two-point measurement,
// a press on a line shows its length and angle (and, for a polyline, the clicked segment in
// red), and a press while a drawn menu is open also starts the selection rectangle. It
// changes no drawing data and never the mode; its highlights stay until the next redraw.
#include <cmath>

#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/pick_radius.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/layout.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// End points count within Pick_Base / View_Scale / 230 model units: a fixed distance on the
// screen.
constexpr float End_Capture_Divisor = 230;
// A line whose ends lie at most this many canvas units apart (a closed outline) is never
// measured from its end.
constexpr float Measure_Min_Span = 50;
constexpr int Kind_Slot = 2;
constexpr int Kind_Button = 10;    // a button symbol: its outline is a circle
constexpr int Kind_Text_First = 98;
constexpr int Kind_Text_Last = 99;
constexpr std::int16_t Whole_Line_Colour = 13;
constexpr std::int16_t Segment_Colour = 12;
// The button symbol's outline runs from point 1 to point 15 across the circle.
constexpr int Button_Opposite_Point = 15;

float Distance(float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return basic::Sng(std::sqrt(dx * dx + dy * dy));
}

int Kind(int layer, int line) { return Line_Attr[layer][line][Kind_Slot]; }

// Dimension marks, eyelets and texts are not measured from their ends.
bool End_Capturable(int kind) { return kind < Kind_Text_First && kind != 7 && kind != 8 && kind != 9; }

// The end point of a line of layer 1 nearest in the scan within reach of the press: the last
// line wins, and of one line's two ends the last point. True when an end lay within reach
// (an end at X = 0 counts too). Writes Cur_Line (0 when none), Geo_X0, Geo_Y0 (0, 0 when none).
bool Capture_Line_End(float X, float Y) {
    const float reach = Pick_Radius(End_Capture_Divisor);
    Geo_X0 = Geo_Y0 = 0;
    Cur_Line = 0;
    bool found = false;
    for (int line = 1; line <= Line_Count[1]; ++line) {
        if (!End_Capturable(Kind(1, line))) continue;
        for (const int end : {1, static_cast<int>(Line_Npts[1][line])}) {
            const float x = Line_X[1][line][end], y = Line_Y[1][line][end];
            if (Distance(X, Y, x, y) < reach) {
                Cur_Line = static_cast<std::int16_t>(line);
                Geo_X0 = x;
                Geo_Y0 = y;
                found = true;
            }
        }
    }
    return found;
}

void Start_Measurement() {
    Mode_Name = "メニュー表示時の2点間測定";
    Snap_Point();
    Pt_X1 = Pt_X2 = Box_X1;
    Pt_Y1 = Pt_Y2 = Box_Y1;
    Menu_State = "Menu出てません";
    Cmd_Name = "測定グループ";
    Rubber_On = -1;
}

bool Palette_In_Use() {
    for (const std::string& busy : Palette_Busy)
        if (!busy.empty()) return true;
    return false;
}

// The hit polyline in colour 13 with its hit segment in colour 12, and the segment's length
// and angle (folded to 0..90 degrees) in the lower entry box. Reads Cur_Layer, Cur_Line,
// Cur_Seg, Angle_Arg; writes the work polyline, Draw_Colour, Work_Val, Angle_Arg, Text2.
void Show_Red_Segment(class Form2& form) {
    const int layer = Cur_Layer, line = Cur_Line;
    const int count = Line_Npts[layer][line];
    if (Cur_Seg < 1 || Cur_Seg >= count) return;
    Draw_Colour = Whole_Line_Colour;
    for (int i = 1; i <= count; ++i) {
        Work_X[i] = Line_X[layer][line][i];
        Work_Y[i] = Line_Y[layer][line][i];
    }
    Work_Count = static_cast<std::int16_t>(count);
    Draw_Work_Poly();

    Work_X[1] = Line_X[layer][line][Cur_Seg];
    Work_Y[1] = Line_Y[layer][line][Cur_Seg];
    Work_X[2] = Line_X[layer][line][Cur_Seg + 1];
    Work_Y[2] = Line_Y[layer][line][Cur_Seg + 1];
    Draw_Colour = Segment_Colour;
    Work_Count = 2;
    Draw_Work_Poly();

    Work_Val = Distance(Work_X[1], Work_Y[1], Work_X[2], Work_Y[2]);
    if (180 - Angle_Arg < Angle_Arg) Angle_Arg = 180 - Angle_Arg;
    // Centimetres cut down to 0.01 and degrees cut down to 0.1.
    form.Text2.Text("赤色部 =" + basic::Str(basic::Int(Work_Val / 100) / 100) + "Cm/" +
                    basic::Str(basic::Int(Angle_Arg * 10) / 10) + "度");
}

// Length and angle of the line under the press, unless a palette is in use or the line is a
// text. Reads the hit record of Pick_Line3; writes what the captions write.
void Show_Line_Information(class Form2& form) {
    if (Cur_Line < 1 || Palette_In_Use()) return;
    const int kind = Kind(Cur_Layer, Cur_Line);
    if (kind == Kind_Text_First || kind == Kind_Text_Last) return;
    Draw_Line_Hilite();
    Ref_Line = Cur_Line;
    Measure_Tool();
    if (Off_Count[0] > 2 && Hit_Attr == 0) Show_Red_Segment(form);
    if (kind == Kind_Button) {
        const float* xs = Line_X[Cur_Layer][Cur_Line];
        const float* ys = Line_Y[Cur_Layer][Cur_Line];
        Len_Result = Distance(xs[1], ys[1], xs[Button_Opposite_Point], ys[Button_Opposite_Point]) / 2;
        Radius_Caption();
        form.Text2.Text("");
        return;
    }
    Measure_Caption();
    form.電卓ラベル.Caption(form.Text1.Text());
    form.Calc_Entry_State = "NUMS";
}

void Start_Selection_Rectangle(float X, float Y) {
    Cur_Layer = 1;
    Cmd_Name = "パック";
    Sel_Method = 2;   // lines touching the rectangle
    Copy_Mode = 0;
    Pack_Drag = 1;
    Geo_X1 = X;
    Geo_Y1 = Y;
    Box_X1 = Box_X2 = X;
    Box_Y1 = Box_Y2 = Y;
}

}  // namespace

bool Press_Idle(class Form2& form, int, float X, float Y) {
    Menu_Panels_Hide();
    Mode_Name = "";
    const bool end_found = Capture_Line_End(X, Y);
    const float* xs = Line_X[1][Cur_Line];
    const float* ys = Line_Y[1][Cur_Line];
    Min_Dist = Distance(xs[1], ys[1], xs[Line_Npts[1][Cur_Line]], ys[Line_Npts[1][Cur_Line]]) * View_Scale;
    if (end_found && Min_Dist > Measure_Min_Span) {
        Start_Measurement();
    } else {
        Grip_X = X;
        Grip_Y = Y;
        Pick_Line3();
        Show_Line_Information(form);
    }
    if (Menu_State == "Menu出てます") Start_Selection_Rectangle(X, Y);
    return true;
}

// Length labels: the label box at the middle of a segment, and the label frame of the
// line-length tool that follows the mouse.
#include <algorithm>
#include <cmath>

#include "app/tool_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/font.h"
#include "render/number_format.h"
#include "render/text_stamp.h"
#include "render/text_stamp_detail.h"

namespace {

constexpr float Label_Offset = 1000;   // distance of the label's anchor from the segment
constexpr float Near_Vertical = 200;   // segments narrower than this keep their label on one side
constexpr int Frame_Points = 6;

float Length(float dx, float dy) { return static_cast<float>(std::hypot(dx, dy)); }
// A length used as a divisor: 1 when it is 0.
float Divisor(float length) { return length == 0 ? 1.0f : length; }

// Sum of the segment lengths of trace polyline `trace`.
double Trace_Length(int trace) {
    return kernel::Chain_Length(Off_X[trace], Off_Y[trace], Off_Count[trace]);
}

// The segment of trace polyline 1 nearest to the mouse (the first on equal distances).
int Nearest_Trace1_Segment() {
    float best = kernel::Far;
    int found = 1;
    for (int s = 1; s < Off_Count[1]; ++s) {
        const float ax = Off_X[1][s], ay = Off_Y[1][s];
        const float bx = Off_X[1][s + 1], by = Off_Y[1][s + 1];
        const float l2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        const float u = l2 == 0 ? 2.0f : ((Mouse_X - ax) * (bx - ax) + (Mouse_Y - ay) * (by - ay)) / l2;
        float d;
        if (u < 0)
            d = Length(Mouse_X - ax, Mouse_Y - ay);
        else if (u > 1)
            d = Length(Mouse_X - bx, Mouse_Y - by);
        else
            d = Length(Mouse_X - (ax + u * (bx - ax)), Mouse_Y - (ay + u * (by - ay)));
        if (d < best) {
            best = d;
            found = s;
        }
    }
    return found;
}

// Moves a label point by the base point, scales it about the base point and turns it there.
void Place_Label_Point(float& x, float& y, float scale, double t) {
    x += Base_X;
    y += Base_Y;
    x = Base_X + (x - Base_X) * scale;
    y = Base_Y + (y - Base_Y) * scale;
    text_stamp::Rotate_About(x, y, Base_X, Base_Y, t);
}

}  // namespace

void Length_Label_Place() {
    VText_Layout();
    const float ax = Ctrl_X[2], ay = Ctrl_Y[2], bx = Ctrl_X[3], by = Ctrl_Y[3];
    const float mx = (ax + bx) / 2, my = (ay + by) / 2;
    const float dx = ax - mx, dy = ay - my;

    // (a, b) spans the offset of length 1000 at right angles to the segment.
    float a = 0, b = -Label_Offset;
    if (dy != 0) {
        const float m = dx / dy;
        a = static_cast<float>(std::sqrt(Label_Offset * Label_Offset / (m * m + 1)));
        b = m * a;
    }
    float ox = mx + a, oy = my - b;
    if (ay >= by || std::fabs(ax - bx) < Near_Vertical) {
        ox = mx - a;
        oy = my + b;
    }
    Curve_X[0] = ox;
    Curve_Y[0] = oy;

    const float along = Text_Width / 2 / Divisor(Length(dx, dy));
    const float x1 = ox + dx * along, y1 = oy + dy * along;
    const float back = Text_Width / Divisor(Length(x1 - ox, y1 - oy));
    const float x2 = x1 - (x1 - ox) * back, y2 = y1 - (y1 - oy) * back;
    const float up = Units_Per_Cm * Text_Size / Divisor(Length(ox - mx, oy - my));
    const float x3 = x2 + (ox - mx) * up, y3 = y2 + (oy - my) * up;
    const float x4 = x1 + (x3 - x2), y4 = y1 + (y3 - y2);
    const float xs[5] = {x1, x2, x3, x4, x1};
    const float ys[5] = {y1, y2, y3, y4, y1};
    for (int k = 1; k <= 5; ++k) {
        Curve_X[k] = xs[k - 1];
        Curve_Y[k] = ys[k - 1];
    }
}

void Line_Length_Write() {
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    Ref_Line = Cur_Line;
    Ref_Layer = Cur_Layer;
    Snap_On = 0;
    Len_Result = 0;

    // The direction segment: of trace polyline 0 (its only one, or segment Cur_Seg), or of
    // an outline-type pick's trace polyline 1 the one nearest to the mouse.
    int trace = 0, seg = 1;
    if (Off_Count[1] == 0) {
        Len_Result = Trace_Length(0);
        if (Off_Count[0] != 2) seg = Cur_Seg;
    } else {
        trace = 1;
        Len_Result = Trace_Length(1);
        Cur_Seg = static_cast<std::int16_t>(Nearest_Trace1_Segment());
        seg = Cur_Seg;
    }
    seg = std::clamp(seg, 1, std::max(Off_Count[trace] - 1, 1));
    Geo_X0 = Off_X[trace][seg + 1] - Off_X[trace][seg];
    Geo_Y0 = Off_Y[trace][seg + 1] - Off_Y[trace][seg];
    Vec_Angle_Deg();

    Piece_Attr[1][3] = 0;
    Len_To_Display();
    Format_Measure();

    // The frame is four digits wide whatever the length: the digit glyphs of "1234".
    Text_Codes_Set("1234");
    float x_max = -kernel::Far, y_min = kernel::Far;
    for (int k = 1; k <= Text_Len; ++k) {
        Work_Idx = static_cast<std::int16_t>(k);
        Glyph_Strokes();
        for (int p = 1; p <= Stroke_Npts[0][k]; ++p) {
            Glyph_X[0][k][p] += static_cast<float>(k - 1) * Digit_Advance;
            x_max = std::max(x_max, Glyph_X[0][k][p]);
            y_min = std::min(y_min, Glyph_Y[0][k][p]);
        }
    }
    const float frame_x[Frame_Points] = {0, x_max, x_max, 0, 0.3f * y_min, 0};
    const float frame_y[Frame_Points] = {0, 0, y_min, y_min, 0.5f * y_min, 0};
    Aux_Count[1] = Frame_Points;
    for (int p = 1; p <= Frame_Points; ++p) {
        Aux_X[1][p] = frame_x[p - 1];
        Aux_Y[1][p] = frame_y[p - 1];
    }

    // The frame, a tenth of the size across a unit of the digits' font, is the line the placing
    // click stores.
    double frame_line = 0;
    for (int p = 1; p < Frame_Points; ++p)
        frame_line += std::hypot(double(frame_x[p]) - frame_x[p - 1], double(frame_y[p]) - frame_y[p - 1]);
    Text_Size = static_cast<float>(text_stamp::Typed_Size(frame_line * 0.1) * 0.1);
    // The label never reads upside down.
    double t = Angle_Work;
    if (static_cast<float>(t) >= static_cast<float>(kernel::Half_Pi) &&
        static_cast<float>(t) < static_cast<float>(kernel::Three_Half_Pi))
        t -= kernel::Pi;
    Angle_Work = t;
    for (int k = 1; k <= Text_Len; ++k)
        for (int p = 1; p <= Stroke_Npts[0][k]; ++p) Place_Label_Point(Glyph_X[0][k][p], Glyph_Y[0][k][p], Text_Size, t);
    for (int p = 1; p <= Frame_Points; ++p) {
        Place_Label_Point(Aux_X[1][p], Aux_Y[1][p], Text_Size, t);
        Off_X[1][p] = Aux_X[1][p];
        Off_Y[1][p] = Aux_Y[1][p];
    }
    Off_Count[1] = 0;

    Box_X1 = Mouse_X;
    Box_Y1 = Mouse_Y;
    Sel_Count = 1;
    Move_Track = 1;
    Click_Step = 1;
}

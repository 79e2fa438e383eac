/*
 * Builds the points of a circle, button or eyelet and stores them as one new line of the drawing.
 * The tool first settles group and layer, then computes the outline in local arrays and appends
 * it. Circle_Figure runs after that, because it closes the outline and adds the diameters directly
 * in the line tables, where the points must already stand.
 */
#include "garment/circle_button.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "commands/groups.h"
#include "commands/line_append.h"
#include "commands/preview_registers.h"
#include "commands/shapes.h"
#include "core/basic/basic.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"

namespace {

constexpr int Circle_Chords = 28;
constexpr int Outline_Points = Circle_Chords + 1;
constexpr std::int16_t Circle_Colour = 15, Mark_Colour = 8;
constexpr std::int16_t Button_Kind = 10, Eyelet_Kind = 9, No_Point_Marks = 2;

}  // namespace

void Circle_Outline(float cx, float cy, float radius, float* xs, float* ys, Circle_Shape shape) {
    for (int i = 0; i < Outline_Points; ++i) {
        const float a = static_cast<float>(kernel::Two_Pi * i / Circle_Chords);
        double dx = std::floor(radius * std::cos(static_cast<double>(a)));
        double dy = std::floor(radius * std::sin(static_cast<double>(a)));
        if (shape) shape(dx, dy);
        xs[i + 1] = static_cast<float>(dx + cx);
        ys[i + 1] = static_cast<float>(dy + cy);
    }
}

void Circle_Figure(int layer, int line, const std::string& kind, float cx, float cy) {
    auto& xs = Line_X[layer][line];
    auto& ys = Line_Y[layer][line];
    auto& attr = Line_Attr[layer][line];
    const bool mark = kind == "ボタン" || kind == "鳩目金具";
    if (kind != "円" && !mark) return;
    // Point 29 is copied because rounding can part it from point 1. With radius 1000, 2 pi in
    // single precision lies slightly above the true value, so its cosine falls just below 1 and
    // floor gives 999, where point 1 has 1000.
    xs[Outline_Points] = xs[1];
    ys[Outline_Points] = ys[1];
    if (!mark) {
        attr[0] = Circle_Colour;
        attr[3] = 1;
        attr[4] = 0;
        return;
    }
    // Across through the centre to the opposite point, back to the centre, then the
    // perpendicular diameter from the 270-degree point to the 90-degree point.
    const float across_x[] = {xs[15], cx, xs[22], xs[8]};
    const float across_y[] = {ys[15], cy, ys[22], ys[8]};
    for (int k = 0; k < 4; ++k) {
        xs[Outline_Points + 1 + k] = across_x[k];
        ys[Outline_Points + 1 + k] = across_y[k];
    }
    Line_Npts[layer][line] = Point_Capacity;
    attr[0] = Mark_Colour;
    attr[2] = kind == "ボタン" ? Button_Kind : Eyelet_Kind;
    attr[4] = No_Point_Marks;
}

void Circle_Button_Tool() {
    Group_Of_Current();
    Div_Count = Circle_Chords;
    float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
    Circle_Outline(Pt_X0, Pt_Y0, Radius, xs, ys);
    if (!Line_Append(Cur_Layer, xs, ys, Outline_Points)) return;
    // The reset comes before the figure and the group: Circle_Figure sets just the slots its kind
    // needs and leaves the others as reset.
    Line_Attr_Reset_Current();
    Circle_Figure(Cur_Layer, Cur_Line, Shape_Kind, Pt_X0, Pt_Y0);
    Line_Group[Cur_Layer][Cur_Line] = Group_Value;
    Rect_Size_Caption();
    Draw_Line();
}

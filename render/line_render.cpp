// One line at a time: in its own colour, erased, highlighted, or in the current colour.
#include "render/line_render.h"

#include <string>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/clip.h"
#include "render/curve_cache.h"
#include "render/draw_state.h"
#include "render/line_render_detail.h"
#include "render/text_elements.h"

// A one-digit group works because the text form has a leading blank: 7 gives " 7", whose two
// characters evaluate to 7. The range test comes before the conversion so that CInt only gets
// values a 16-bit integer can hold; anything outside gives -1.
std::int16_t Fabric_Class_Colour(float group) {
    const std::string text = basic::Str(group);
    const std::string tail = text.size() >= 2 ? text.substr(text.size() - 2) : text;
    const double value = basic::Val(tail);
    if (value > 32767 || value < -32768) return -1;
    return basic::CInt(value);
}

namespace {

// Pen_Width is only a register; the canvas takes the new width through Canvas_Draw_Width.
void Pen(int width) {
    Pen_Width = static_cast<std::int16_t>(width);
    Canvas_Draw_Width();
}

// The line's own pen width, when it has one.
void Line_Pen() {
    const int width = Line_Attr[Cur_Layer][Cur_Line][5];
    if (width > 0) Pen(width);
}

// Control points 0..n-1 from the current line's points 1..n.
void Current_To_Ctrl() {
    const int n = Current_Npts();
    for (int i = 1; i <= n; ++i) {
        Ctrl_X[i - 1] = Line_X[Cur_Layer][Cur_Line][i];
        Ctrl_Y[i - 1] = Line_Y[Cur_Layer][Cur_Line][i];
    }
    // Ctrl_Count holds the last index, not the number of points: 4 points fill slots 0..3 and give
    // 3, and an empty line gives -1.
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
}

// Only evaluates the current curve into the curve buffer, then draws its style.
void Styled_Curve() {
    Draw_Target = "プリンター";
    Line_Spline_Curve(Cur_Layer, Cur_Line);
    Out_Line();
    // Must be cleared before Disp_Line_Prep runs, because Draw_Arrow leaves the wings undrawn
    // while the printer is the target.
    Draw_Target = "";
}

}  // namespace

// Expects a valid current line and draws in the Draw_Colour the caller has set. Curves are
// finished in the first branch and return there, so the marks of kinds 8 to 10 and the text frames
// of kinds 98 and 99 are reached only by lines whose curve flag is 0.
void Draw_Line_Body(Body_Variant variant) {
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    const int kind = attr[2];
    const int style = attr[1];
    if (attr[3] != 0) {
        Current_To_Ctrl();
        Line_Pen();
        if (variant == Body_Variant::Erase) {
            Line_Spline_Curve(Cur_Layer, Cur_Line);
            // Erasing a styled curve goes over it twice, first as the plain curve and then in its
            // style.
            if (style >= 2) Styled_Curve();
        } else if (style >= 2) {
            Styled_Curve();
        } else {
            Line_Spline_Curve(Cur_Layer, Cur_Line);
        }
        // Back to width 1 before the arrowheads, so a wide line does not thicken them.
        Pen(1);
        if (kind >= 1 && kind <= 4) Disp_Line_Prep();
        return;
    }
    if (kind >= 0 && kind <= 4) {
        if (style > 1) {
            // During these two commands the plain polyline is drawn in the background colour as
            // well as the styled line.
            if (variant == Body_Variant::Erase &&
                (Cmd_Name == "点移動 1" || Cmd_Name == "点移動 2")) {
                Pen(1);
                Current_Points_To_Work(1);
                Draw_Work_Poly();
            }
            Line_Pen();
            Out_Line();
        } else {
            Line_Pen();
            Current_Points_To_Work(1);
            Draw_Work_Poly();
        }
        Pen(1);
    }
    if (kind >= 1 && kind <= 4) Disp_Line_Prep();
    if (kind == 8 && variant != Body_Variant::Erase) {
        if (variant == Body_Variant::Redraw) {
            // Point 1 is left out here: a line of 5 points gives a work polyline of 4, points 2 to
            // 5.
            Current_Points_To_Work(2);
            Draw_Work_Poly();
        } else if (Cmd_Name != "Grup色分け表示") {
            Plot_Line();
        }
    }
    if (kind == 9 || kind == 10) Draw_Button_Symbol();
    if ((kind == 98 || kind == 99) && variant != Body_Variant::Redraw) {
        Current_Points_To_Work(1);
        Draw_Work_Poly();
    }
}

void Draw_Line_Core() {
    if (!Current_Line_Valid()) return;
    Offset_W = 3500;
    Arrow_Angle = 15;
    const std::int16_t colour = Draw_Colour;
    if (Line_Attr[Cur_Layer][Cur_Line][2] == 11) {
        Disp_Line_K11();
        // Disp_Line_K11 ends with its own frame colour in Draw_Colour, so the caller's colour is
        // put back for the body.
        Draw_Colour = colour;
    }
    Draw_Line_Body(Body_Variant::Core);
    if (Fabric_Mode == 0) Draw_Point_Markers(Marker_Rule::Normal);
    if (Fabric_Mode == 2) Draw_Point_Markers(Marker_Rule::Fabric);
}

void Draw_Line() {
    if (!Current_Line_Valid()) return;
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    const int kind = attr[2];
    Saved_Colour = Draw_Colour;
    if (kind == 98 || kind == 99) {
        // The text's frame goes first in colour 0, then the text itself in the line's own colour.
        Draw_Colour = 0;
        Current_Points_To_Work(1);
        Draw_Work_Poly();
        Draw_Colour = attr[0];
        Ref_Line = Cur_Line;
        if (kind == 98)
            VText_Render();
        else
            Draw_Text_Elem();
    } else {
        Draw_Colour = Colour_Mode == "生地区分" ? Fabric_Class_Colour(Line_Group[Cur_Layer][Cur_Line])
                                                 : attr[0];
        Draw_Line_Core();
    }
    Draw_Colour = Saved_Colour;
}

void Erase_Line() {
    if (!Current_Line_Valid()) return;
    Offset_W = 3500;
    Arrow_Angle = 15;
    Saved_Colour = Draw_Colour;
    Draw_Colour = Base_Colour;
    if (Line_Attr[Cur_Layer][Cur_Line][2] == 11) {
        Disp_Line_K11();
        // While Draw_Colour equals Base_Colour, Disp_Line_K11 switches to colour 0 and leaves it
        // set; the body needs Base_Colour again.
        Draw_Colour = Base_Colour;
    }
    Draw_Line_Body(Body_Variant::Erase);
    if (Fabric_Mode == 0) Draw_Point_Markers(Marker_Rule::Erase);
    Draw_Colour = Saved_Colour;
}

void Draw_Line_Hilite() {
    if (!Current_Line_Valid()) return;
    const auto& attr = Line_Attr[Cur_Layer][Cur_Line];
    const std::int16_t saved = Draw_Colour;
    Ref_Line = Cur_Line;
    if (attr[2] == 98 || attr[2] == 99) {
        Draw_Colour = Base_Colour;
        if (attr[2] == 98)
            VText_Render();
        else
            Draw_Text_Elem();
    }
    Draw_Colour = attr[0] == 12 ? 13 : 12;
    // The colour has to be set before this call, since Draw_Line_Core takes whatever Draw_Colour
    // holds.
    Hilite_Drawn(Draw_Line_Core);
    Draw_Colour = saved;
}

void Redraw_Line_Saved() {
    if (!Current_Line_Valid()) return;
    const std::int16_t saved = Draw_Colour;
    Draw_Colour = 13;
    Draw_Line_Core();
    Draw_Colour = saved;
}

void Disp_Sel() {
    const std::int16_t saved = Draw_Colour;
    // Sel_List is 1-based. An entry outside the line table is passed over by the check in
    // Draw_Line, and Cur_Line is left at the last entry.
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) {
        Cur_Line = Sel_List[i];
        Draw_Line();
    }
    Draw_Colour = saved;
}

void Erase_Sel() {
    const std::int16_t saved = Draw_Colour;
    for (int i = 1; i <= Sel_Count && i <= Line_Capacity; ++i) {
        Cur_Line = Sel_List[i];
        Erase_Line();
    }
    Draw_Colour = saved;
}

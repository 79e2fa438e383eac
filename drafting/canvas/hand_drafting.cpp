// Branches of the canvas for the hand-drafting tools: the straight line (mode 4, by two clicks
// or of a typed length), the polyline or curve through successive clicks (mode 5) and the
// rectangle (mode 30, by two corners or of a typed size). Every tool stays armed after each
// element; the right button ends modes 4 and 30 and finishes the element of mode 5.
#include <cmath>
#include <string>
#include <utility>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/groups.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/line_length_angle.h"
#include "commands/shapes.h"
#include "core/basic/basic.h"
#include "core/geometry/capture.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "drafting/canvas/canvas_move.h"
#include "drafting/canvas/finisher_rows.h"
#include "output/out_line.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

// Segments, rectangle sides and polyline steps of this many model units or less are dropped.
constexpr float Min_Segment = 200;
// An anchored rectangle of typed size must be wider than this (model units).
constexpr float Min_Anchored_Width = 999;
// The typed-length road refuses a length of this many display units or less.
constexpr double Min_Typed_Length = 0.02;
// An element of mode 5 holds at most 31 points; the 32nd click finishes it.
constexpr int Polyline_Finish_Click = 32;
constexpr int Msg_Too_Small = 4;
constexpr int Msg_Place_Anywhere = 8;
constexpr int Msg_Line_Done = 37;
constexpr int Msg_Line_Started = 38;
constexpr int Msg_Right_Click_Ends = 7;
constexpr int Msg_Five_Positions = 313;
constexpr std::int16_t Rubber_Rect_Colour = 7;
// Shift, Ctrl and Alt bits of the press: any of them keeps the rubber band's own end point.
constexpr int Modifier_Keys = 1 | 2 | 4;

// The refusal of a typed value that is too small: the upper box is emptied and takes the focus.
bool Typed_Value_Too_Small(class Form2& form) {
    form.Text1.Text("");
    Focus_Canvas();
    Msg_Text = "       < " + Cmd_Name + " >" + Msg_Table[Msg_Too_Small];
    Info_Msg();
    return false;
}


// A new 2-point line of `layer` between two undo snapshots, with the pen settings, drawn.
void Make_Line(int layer, float x1, float y1, float x2, float y2) {
    Cur_Layer = static_cast<std::int16_t>(layer);
    Undo_Push();
    const float xs[3] = {0, x1, x2};
    const float ys[3] = {0, y1, y2};
    Line_Append(layer, xs, ys, 2);
    Line_Colour_Apply();
    Undo_Push();
    Draw_Colour = Line_Colour;
    Draw_Line_Core();
}

bool Line_Two_Clicks(class Form2& form, int Shift) {
    if (Click_Step == 0) {
        Group_Of_Current();
        if (!Layer_Room_Or_Refuse(Cur_Layer, 1)) return false;
        Src_Layer = Cur_Layer;
        Click_Step = 1;
        Cmd_Name = "直 線";
        form.info.Text(Msg_Table[Msg_Line_Started]);
        Snap_Candidates_A();
        Rubber_From_Box();
        return true;
    }
    Snap_Candidates_B();
    Xor_Rubber_Band();
    End_At_Capture(Shift);
    if (kernel::Dist(Pt_X1, Pt_Y1, Pt_X2, Pt_Y2) > Min_Segment) Make_Line(Src_Layer, Pt_X1, Pt_Y1, Pt_X2, Pt_Y2);
    Click_Step = 0;
    Rubber_On = 0;
    Info_Hilite();
    form.info.Text(Msg_Table[Msg_Line_Done]);
    return true;
}

bool Line_Typed_Length(class Form2& form) {
    // The tool's name, as its two-click road sets it: the menu row arms it without one.
    Cmd_Name = "直 線";
    Snap_Point2();
    const int layer = Cur_Layer >= 1 && Cur_Layer <= 2 ? Cur_Layer : 1;
    if (!Layer_Room_Or_Refuse(layer, 1)) return false;
    if (Strip_Value("Text1") <= Min_Typed_Length) return Typed_Value_Too_Small(form);
    const float x = Box_X1, y = Box_Y1;
    Line_By_Len_Angle();
    Cur_Layer = static_cast<std::int16_t>(layer);
    Undo_Push();
    Group_Of_Current();
    const float xs[3] = {0, x, x + Delta_X};
    const float ys[3] = {0, y, y + Delta_Y};
    Line_Append(layer, xs, ys, 2);
    Line_Colour_Apply();
    Undo_Push();
    Draw_Colour = Line_Colour;
    Draw_Line_Core();
    Angle_Arg = 0;
    Focus_Canvas();
    return true;
}

// Line slot of the element being drawn in mode 5: the next free slot of Src_Layer until its
// second point counts it, then the layer's last line.
int Element_Slot() { return Click_Step <= 2 ? Line_Count[Src_Layer] + 1 : Line_Count[Src_Layer]; }

void Select_Element() {
    Cur_Layer = Src_Layer;
    Cur_Line = static_cast<std::int16_t>(Element_Slot());
}

bool Polyline_First_Point() {
    Snap_Candidates_A();
    const float x = Box_X1, y = Box_Y1;
    Group_Of_Current();
    if (!Layer_Room_Or_Refuse(Cur_Layer, 1)) return false;
    Src_Layer = Cur_Layer;
    Pt_X1 = Pt_X2 = x;
    Pt_Y1 = Pt_Y2 = y;
    const int slot = Line_Count[Src_Layer] + 1;
    Line_X[Src_Layer][slot][1] = x;
    Line_Y[Src_Layer][slot][1] = y;
    Line_Npts[Src_Layer][slot] = 1;
    Rubber_On = -1;
    Click_Step = 1;
    return true;
}

bool Polyline_Next_Point(class Form2& form, int Shift) {
    Snap_Candidates_B();
    Xor_Rubber_Band();
    End_At_Capture(Shift);
    Select_Element();
    const int layer = Src_Layer;
    if (Click_Step >= 3) {
        Info_Hilite();
        form.info.Text("    < " + Cmd_Name + " >  現在" + std::to_string(Click_Step) + "個 の点を保有しています。　あと" +
                       std::to_string(Polyline_Finish_Click - Click_Step) + "個 の点を保有できます。" +
                       Msg_Table[Msg_Right_Click_Ends]);
        Erase_Line();
    }
    const int previous = Click_Step - 1;
    const float px = Line_X[layer][Cur_Line][previous], py = Line_Y[layer][Cur_Line][previous];
    if (kernel::Dist(px, py, Mouse_X, Mouse_Y) <= Min_Segment) {
        if (Click_Step >= 3) Draw_Line();
        --Click_Step;
        return true;
    }
    if (Click_Step == 2) {
        Undo_Push();
        Line_Count[layer] = static_cast<std::int16_t>(Cur_Line);
    }
    // A capture of the element's own previous point would repeat it: the click's point is taken.
    float x = Pt_X2, y = Pt_Y2;
    if (Box_X1 == px && Box_Y1 == py) {
        x = Mouse_X;
        y = Mouse_Y;
    }
    Line_X[layer][Cur_Line][Click_Step] = x;
    Line_Y[layer][Cur_Line][Click_Step] = y;
    Line_Npts[layer][Cur_Line] = Click_Step;
    Line_Colour_Apply();
    Line_Attr[layer][Cur_Line][3] = Cmd_Name == "曲  線" && Click_Step >= 3 ? 1 : 0;
    Pt_X1 = Pt_X2 = x;
    Pt_Y1 = Pt_Y2 = y;
    Draw_Line();
    return true;
}

bool Rect_Two_Corners(class Form2& form) {
    if (Click_Step == 0) {
        Cmd_Name = "四角形";
        Snap_Point2();
        // The rectangle goes into the layer of the captured point, 1 or 2.
        Src_Layer = Cur_Layer == 2 ? 2 : 1;
        if (!Layer_Room_Or_Refuse(Src_Layer, 4)) return false;
        Box_X2 = Box_X1;
        Box_Y2 = Box_Y1;
        Rubber_Rect = -1;
        Click_Step = 1;
        Info_Hilite();
        form.info.Text("        <" + Cmd_Name + ">" + Msg_Table[Msg_Place_Anywhere]);
        Group_Of_Current();
        return true;
    }
    Rubber_Rect = 0;
    Draw_Colour = Rubber_Rect_Colour;
    Xor_Box();
    Box_X2 = Box_X1;
    Box_Y2 = Box_Y1;
    Snap_Point2();
    if (std::fabs(Box_X1 - Box_X2) > Min_Segment && std::fabs(Box_Y1 - Box_Y2) > Min_Segment) {
        if (Box_X1 < Box_X2) std::swap(Box_X1, Box_X2);
        if (Box_Y1 < Box_Y2) std::swap(Box_Y1, Box_Y2);
        Cur_Layer = Src_Layer;
        Rect_Tool();
        Rubber_Rect = -1;
        Rect_Size_Caption();
    }
    Rubber_Rect = 0;
    Cmd_Name.clear();
    Click_Step = 0;
    return true;
}

// The rectangle of the typed size with its corners in the box registers, on the layer of the
// line nearest the click.
bool Place_Typed_Rect() {
    Group_Of_Current();
    if (!Layer_Room_Or_Refuse(Cur_Layer, 4)) return false;
    Rect_Tool();
    return true;
}

bool Rect_Typed_Size(class Form2& form) {
    if (Click_Step != 1) {
        Hit_Found = -1;
        // The capture measures its candidates in Len_A and Len_B: the size is read after it.
        Snap_Point2();
        Typed_Rect_Size(form);
        Grip_X = Box_X1;
        Grip_Y = Box_Y1;
        if (Hit_Found == -1) {
            form.info.Text(Msg_Table[Msg_Five_Positions]);
            Click_Step = 1;
            Drag_Count = 10;
            return true;
        }
        Box_X1 = Grip_X + Len_A / 2;
        Box_X2 = Grip_X - Len_A / 2;
        Box_Y1 = Grip_Y + Len_B / 2;
        Box_Y2 = Grip_Y - Len_B / 2;
        return Place_Typed_Rect();
    }
    Click_Step = 0;
    Typed_Rect_Size(form);
    if (Len_A <= Min_Anchored_Width) return Typed_Value_Too_Small(form);
    return Place_Typed_Rect();
}

}  // namespace

void End_At_Capture(int Shift) {
    if ((Shift & Modifier_Keys) == 0 && Hit_Found == -1) {
        Pt_X2 = Box_X1;
        Pt_Y2 = Box_Y1;
    }
}

bool Press_Line(class Form2& form, int Shift, float, float) {
    if (Strip_Value("Text1") != 0) return Line_Typed_Length(form);
    return Line_Two_Clicks(form, Shift);
}

bool Press_Polyline(class Form2& form, int Shift, float, float) {
    form.Text1.Text("");
    form.Text2.Text("");
    Poly_Rearm = -1;
    if (Click_Step == 0) return Polyline_First_Point();
    ++Click_Step;
    Cur_Layer = Src_Layer;
    if (Click_Step == Polyline_Finish_Click) {
        Rubber_On = 0;
        form.Botton_2();
        return true;
    }
    return Polyline_Next_Point(form, Shift);
}

bool Press_Rectangle(class Form2& form, int, float, float) {
    if (Strip_Value("Text1") > 0) return Rect_Typed_Size(form);
    return Rect_Two_Corners(form);
}

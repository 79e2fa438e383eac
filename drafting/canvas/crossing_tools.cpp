// Branches of the canvas for the tools that make lines meet: tip matching (mode 10000), extend,
// cut, split or delete against a boundary line or a placed circle (1210), the same against one
// boundary for many targets (3046), the crossing point of two lines (3047) and the replacement
// of a line (3048). A second pick on another layer than the first is not taken: the tool waits
// for a line on the first pick's layer.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/numeric_entry.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/cut_extend.h"
#include "commands/cut_pieces.h"
#include "commands/intersect.h"
#include "commands/line_append.h"
#include "commands/line_edit.h"
#include "commands/line_join.h"
#include "commands/tip_match.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/capture.h"
#include "core/geometry/crossing.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picking.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/branches.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/spline_curve.h"
#include "render/view.h"

namespace {

const std::string Inner_Line = "内部線";
// Both ends of the boundary are pushed this far out before each target (model units).
constexpr float Boundary_Reach = 5000000.0f;
// A circle boundary needs a radius above this (model units); it has 28 segments.
constexpr double Circle_Min_Radius = 199;
constexpr int Circle_Segments = 28;
constexpr int Max_Line_Points = 32;
constexpr std::int16_t Circle_Colour = 14;
constexpr std::int16_t Preview_Colour = 7;
constexpr int Msg_Point_Limit = 2;
constexpr int Msg_Too_Small = 4;
constexpr int Msg_Right_Click_Ends = 7;
constexpr int Msg_Same_Line = 12;
constexpr const char* Other_Line_Verdict = "2線は違う線です";
constexpr const char* Same_Line_Hit = "同じ内部線をヒットしました";
constexpr const char* Same_Line_Clicked = "同じ内部線をクリックしました";
constexpr int Msg_Next_Line = 16;
constexpr int Msg_Target = 58;
constexpr int Msg_Tip_Align_1 = 70;
constexpr int Msg_Tip_Align_2 = 71;
constexpr int Msg_Circle_Again = 96;
constexpr int Msg_Boundary_Again = 113;
constexpr int Msg_Circle_Target = 115;
constexpr int Msg_Replaced = 140;

// Layer of the first pick (tip matching, the boundary, the new line of a replacement) and the
// layer whose scratch slot 0 holds a placed circle (0: none).
std::int16_t First_Layer;
std::int16_t Circle_Layer;
void Reset_Crossing_Tools() { First_Layer = Circle_Layer = 0; }
const basic::Shared_State_Reset crossing_tools_reset{&Reset_Crossing_Tools};

std::string Bracketed() { return "        < " + Cmd_Name + " >"; }

// Work path p := trace polyline t (the pick's points, or its evaluated curve).
void Path_From_Trace(int p, int t) {
    Path_Count[p] = Off_Count[t];
    for (int k = 1; k <= Off_Count[t]; ++k) {
        Path_X[p][k] = Off_X[t][k];
        Path_Y[p][k] = Off_Y[t][k];
    }
}
int Curve_Or_Points() { return Off_Count[1] > 0 ? 1 : 0; }

// Repaints the area of the selected lines and draws them.
void Repaint_Selection() {
    Selection_BBox();
    Redraw_Region_Lines();
    Disp_Sel();
}

// ---- Tip matching ----

// Piece-buffer line w and Idx_List(w) keep the picked line's own points (trace polyline 0).
void Keep_Pick(int w) {
    Idx_List[w] = static_cast<std::int16_t>(std::min<int>(Off_Count[0], Point_Capacity));
    for (int k = 1; k <= Idx_List[w]; ++k) {
        Piece_X[w][k] = Off_X[0][k];
        Piece_Y[w][k] = Off_Y[0][k];
    }
}

void Tip_First_Line(class Form2& form, float X, float Y) {
    Cmd_Name = "先端合わせ";
    OffSeg_X3[1] = X;
    OffSeg_Y3[1] = Y;
    Pick_Line4();
    if (!Layer_Has_Room(Cur_Layer, 1) || Cur_Line < 1) return;
    Draw_Line_Hilite();
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
    First_Layer = Cur_Layer;
    Keep_Pick(1);
    Work_Idx = 1;
    Tip_Path_Build();
    Click_Step = 1;
    form.info.Text(Bracketed() + Msg_Table[Msg_Next_Line]);
}

void Tip_Second_Line(class Form2& form, float X, float Y) {
    OffSeg_X3[2] = X;
    OffSeg_Y3[2] = Y;
    Pick_Line4();
    if (Cur_Line < 1 || Cur_Layer != First_Layer) return;
    Ref_Layer = Cur_Layer;
    Sel_List[2] = Cur_Line;
    if (Trace_Begins_With(Piece_X[1], Piece_Y[1], Idx_List[1])) {
        Msg_Text = Bracketed() + Msg_Table[Msg_Same_Line];
        Info_Msg();
        return;
    }
    for (int w = 1; w <= 2; ++w) {
        Cur_Line = Sel_List[w];
        Erase_Line();
    }
    Keep_Pick(2);
    Work_Idx = 2;
    Tip_Path_Build();
    Tip_Align();
    if (Hit_Found == -1) {
        Undo_Push();
        for (int w = 1; w <= 2; ++w) {
            Work_Idx = static_cast<std::int16_t>(w);
            Point_On_Line_Test();
            if (Work_Flag == 1) Line_Extend_Split();
        }
        for (int w = 1; w <= 2; ++w) {
            Cur_Line = Sel_List[w];
            Line_Resample();
        }
        Undo_Push();
    }
    Sel_Count = 2;
    Repaint_Selection();
    Click_Step = 2;
    Sel_Count = 0;
    Info_Hilite();
    form.info.Text(Msg_Table[Tip_Nearest != 0 ? Msg_Tip_Align_2 : Msg_Tip_Align_1]);
}

// ---- Extend, cut, split against a boundary ----

void Boundary_Pick(class Form2& form, float X, float Y, bool chain) {
    Grip_X = X;
    Grip_Y = Y;
    Pick_Line4();
    if (!Layer_Has_Room(Cur_Layer, 1) || Cur_Line < 1) return;
    Draw_Line_Hilite();
    Prev_Hit_Kind = Hit_Kind;
    Ref_Line = Cur_Line;
    First_Layer = Cur_Layer;
    Path_From_Trace(0, 0);
    Path_From_Trace(1, Curve_Or_Points());
    if (chain) {
        Sel_Xmin = Path_X[1][1];
        Sel_Ymin = Path_Y[1][1];
        Sel_Xmax = Path_X[1][Path_Count[1]];
        Sel_Ymax = Path_Y[1][Path_Count[1]];
    } else {
        form.info.Text(Msg_Table[Msg_Target]);
    }
    Click_Step = 1;
    Cmd_Name = "切取/延長1";
    Sel_Count = 1;
    Sel_List[1] = Cur_Line;
}

// The circle of the typed radius about the captured click, in the scratch slot 0 of the current
// layer, becomes the boundary (path 1: its evaluated curve). A radius of 199 units or less is
// refused with the box emptied; a full layer or layer 0 places nothing.
void Circle_Place(class Form2& form, float X, float Y) {
    if (!Layer_Has_Room(Cur_Layer, 1) || Cur_Layer < 1) return;
    if (!(Input_Model > Circle_Min_Radius)) {
        form.Text1.Text("");
        Focus_Canvas();
        Msg_Text = "        " + Msg_Table[Msg_Too_Small];
        Info_Msg();
        return;
    }
    const int layer = Cur_Layer;
    Snap_Point();
    const float cx = Box_X1, cy = Box_Y1;
    // The preview leaves the radius and the vertical ratio; before any preview the typed radius
    // makes a circle.
    const float radius = Radius > 0 ? Radius : static_cast<float>(Input_Model);
    const float ratio = Scale_V > 0 ? Scale_V : 1.0f;
    Cur_Line = 0;
    Ref_Line = 0;
    // Points k = 0..28 at angle 2 pi k / 28, turned by -90 degrees so the first lies below C.
    for (int k = 0; k <= Circle_Segments; ++k) {
        const double a = 2.0 * kernel::Pi * k / Circle_Segments;
        const float dx = static_cast<float>(basic::Int(radius * std::cos(a)));
        const float dy = static_cast<float>(basic::Int(radius * std::sin(a))) * ratio;
        Line_X[layer][0][k + 1] = cx + dy;
        Line_Y[layer][0][k + 1] = cy - dx;
    }
    Line_X[layer][0][Circle_Segments + 1] = Line_X[layer][0][1];
    Line_Y[layer][0][Circle_Segments + 1] = Line_Y[layer][0][1];
    Line_Npts[layer][0] = Circle_Segments + 1;
    Line_Attr_Reset_Current();
    Line_Attr[layer][0][0] = Circle_Colour;
    Line_Attr[layer][0][3] = 1;
    Line_Attr[layer][0][4] = 2;
    for (int k = 1; k <= Circle_Segments + 1; ++k) {
        Ctrl_X[k - 1] = Line_X[layer][0][k];
        Ctrl_Y[k - 1] = Line_Y[layer][0][k];
    }
    Ctrl_Count = Circle_Segments;
    Curve_Len_Req = 1;
    Spline_Curve();
    Curve_Len_Req = 0;
    Path_Count[1] = static_cast<std::int16_t>(std::min<int>(Curve_Count, Poly_Capacity));
    for (int k = 1; k <= Path_Count[1]; ++k) {
        Path_X[1][k] = Curve_X[k];
        Path_Y[1][k] = Curve_Y[k];
    }
    // The preview circle at the click goes off the canvas, the boundary circle is drawn; its
    // colour then becomes the background so that its redraw after the target wipes it.
    Marker_X = X;
    Marker_Y = Y;
    Draw_Colour = Preview_Colour;
    Draw_Circle();
    Canvas_Copy_Pen();
    Cur_Layer = static_cast<std::int16_t>(layer);
    Cur_Line = 0;
    Draw_Line();
    Line_Attr[layer][0][0] = 0;
    Circle_Layer = static_cast<std::int16_t>(layer);
    First_Layer = static_cast<std::int16_t>(layer);
    Prev_Hit_Kind.clear();
    Path_Count[0] = 0;
    Cmd_Name = "円交点";
    Geo_RX = -kernel::Far;
    form.info.Text(Msg_Table[Msg_Circle_Target]);
    Click_Step = 1;
}

// The target click against the boundary: picks the target (Pick_Line4 for a chain, else within
// the capture radius), and unless it is the boundary itself cuts, splits or extends it between
// an undo snapshot before and the caller's after. Returns whether the target was taken (a miss
// or a target on a full layer is ignored). `same` tells whether it was the boundary.
bool Cut_Target(float X, float Y, bool chain, bool& same) {
    Grip_X2 = X;
    Grip_Y2 = Y;
    if (chain) {
        Pick_Line4();
    } else {
        Pick_Line3();
    }
    if (Cur_Line < 1 || !Layer_Has_Room(Cur_Layer, 1)) return false;
    Ref_Layer = Cur_Layer;
    Arg_Line2 = Cur_Line;
    Undo_Push();
    Path_From_Trace(2, Curve_Or_Points());
    same = Hit_Kind == Inner_Line && Prev_Hit_Kind == Inner_Line && Ref_Layer == First_Layer &&
           Trace_Begins_With(Path_X[0], Path_Y[0], Path_Count[0]);
    // The same-line verdict, in each tool's own words.
    Str_Slots[1] = !same ? Other_Line_Verdict : chain ? Same_Line_Clicked : Same_Line_Hit;
    if (same || Hit_Kind != Inner_Line) return true;

    Erase_Line();
    Path_Ends_Push(1, Boundary_Reach);
    Mode_Name.clear();
    Tip_Align_2();
    if (Hit_Found != -1) Mode_Name = "延長";
    const int lines_before = Line_Count[Ref_Layer];
    if (Mode_Name == "延長") {
        Tip_Align_Run1();
    } else {
        Tip_Align_Run2();
        // A curve whose drawn curve meets the boundary while its point polygon does not is left
        // as it is: there are no two pieces to store.
        if (Hit_Found == -1 && Path_Count[3] >= 2) Cut_Pieces_Store();
    }
    Cur_Layer = Ref_Layer;
    Sel_Count = 1;
    Sel_List[1] = Arg_Line2;
    Repaint_Selection();
    if (Line_Count[Ref_Layer] > lines_before) {
        Cur_Line = Line_Count[Ref_Layer];
        Redraw_Line_Saved();
    }
    return true;
}

void Boundary_Draw() {
    Cur_Layer = First_Layer;
    Cur_Line = Ref_Line;
}

// ---- Intersection and replacement ----

// The first click of a two-line tool: keeps the press in Grip_X/Y, picks the line under it and
// names the command. True when a line was hit.
bool Pick_First_Line(float X, float Y, const char* name) {
    Grip_X = X;
    Grip_Y = Y;
    Pick_Line4();
    Cmd_Name = name;
    return Cur_Line >= 1;
}

void Intersect_First_Line(class Form2& form, float X, float Y) {
    if (!Pick_First_Line(X, Y, "交  点")) return;
    if (Line_Npts[Cur_Layer][Cur_Line] >= Max_Line_Points) {
        Msg_Text = "        " + Msg_Table[Msg_Point_Limit];
        Info_Msg();
        return;
    }
    Draw_Line_Hilite();
    Prev_Hit_Kind = Hit_Kind;
    Ref_Line = Cur_Line;
    Ref_Layer = Cur_Layer;
    Path_From_Trace(0, 0);
    Path_From_Trace(1, Curve_Or_Points());
    Click_Step = 1;
    Info_Hilite();
    form.info.Text(Bracketed() + "        交差する線を選択して下さい。");
}

void Swap_First_Line(class Form2& form, float X, float Y) {
    if (!Pick_First_Line(X, Y, "線 入 替")) return;
    Draw_Line_Hilite();
    Ref_Line = Cur_Line;
    First_Layer = Cur_Layer;
    Path_From_Trace(0, 0);
    Click_Step = 1;
    Info_Hilite();
    form.info.Text(Bracketed() + "        入れ替えるべき線をクリックして下さい。");
}

void Swap_Second_Line(class Form2& form, float X, float Y) {
    Grip_X2 = X;
    Grip_Y2 = Y;
    Pick_Line4();
    if (Cur_Line < 1 || Cur_Layer != First_Layer) return;
    if (Trace_Begins_With(Path_X[0], Path_Y[0], Path_Count[0])) {
        Msg_Text = Bracketed() + "      同一線が選択されました。" + Msg_Table[Msg_Right_Click_Ends];
        Info_Msg();
    } else {
        Line_Swap_Tool();
        Info_Hilite();
        form.info.Text(Msg_Table[Msg_Replaced]);
        Sel_Count = 0;
    }
    Click_Step = 2;
}

}  // namespace

bool Press_Tip_Align(class Form2& form, int, float X, float Y) {
    if (Click_Step == 1) {
        Tip_Second_Line(form, X, Y);
    } else if (Click_Step == 0) {
        Tip_First_Line(form, X, Y);
    }
    if (Click_Step == 2) Click_Step = 0;
    return true;
}

bool Press_Cut_Extend(class Form2& form, int, float X, float Y) {
    if (Click_Step == 1) {
        bool same = false;
        if (!Cut_Target(X, Y, false, same)) return true;
        Boundary_Draw();
        Draw_Line();
        if (same) {
            Sel_Count = 1;
            Sel_List[1] = Ref_Line;
            Sel_Delete();
        }
        Msg_Text.clear();
        Click_Step = 2;
        Sel_Count = 0;
        Cur_Layer = Ref_Layer;
        Undo_Push();
        form.info.Text(Msg_Table[Msg_Boundary_Again]);
    } else if (Click_Step == 0) {
        Strip_Length("Text1");
        // A circle left by a command the right button ended is no boundary of this one.
        Circle_Layer = 0;
        if (Input_Model > 0) {
            Circle_Place(form, X, Y);
        } else {
            Boundary_Pick(form, X, Y, false);
        }
    }
    if (Click_Step == 2) {
        if (Circle_Layer > 0) {
            Drag_Count = 0;
            Line_Npts[Circle_Layer][0] = 0;
            Circle_Layer = 0;
            Box_X1 = X;
            Box_Y1 = Y;
            form.info.Text(Msg_Table[Msg_Circle_Again]);
            Cmd_Name = "円";
        }
        Click_Step = 0;
    }
    return true;
}

bool Press_Cut_Extend_Chain(class Form2& form, int, float X, float Y) {
    Cut_Chain_Rearm = -1;
    if (Click_Step == 1) {
        bool same = false;
        if (!Cut_Target(X, Y, true, same)) return true;
        Boundary_Draw();
        Draw_Line_Hilite();
        Msg_Text.clear();
        Click_Step = 1;
        Cur_Layer = Ref_Layer;
        Undo_Push();
    } else if (Click_Step == 0) {
        Boundary_Pick(form, X, Y, true);
    }
    return true;
}

bool Press_Intersection(class Form2& form, int, float X, float Y) {
    if (Click_Step == 1) {
        Intersect_Tool();
    } else if (Click_Step == 0) {
        Intersect_First_Line(form, X, Y);
    }
    return true;
}

bool Press_Line_Swap(class Form2& form, int, float X, float Y) {
    if (Click_Step == 1) {
        Swap_Second_Line(form, X, Y);
    } else if (Click_Step == 0) {
        Swap_First_Line(form, X, Y);
    }
    return true;
}

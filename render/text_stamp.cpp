// The text stamps: the vector text staged in the next free line slot, the boxed text stored
// from auxiliary polyline 1, and the stamp tilted along a picked line.
#include "render/text_stamp.h"

#include <algorithm>
#include <string>

#include "app/drafting_link.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/line_append.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/phrases.h"
#include "render/text_stamp_detail.h"
#include "render/ui_targets.h"

namespace {

constexpr const char* Cmd_Vector_Text = "ベクトル文字";
constexpr const char* Cmd_Text_Turn = "text_回転";
constexpr float Tilt_Lift = 2000;        // the tilted box starts this far above the picked point
constexpr float Cursor_Step_Right = 80;  // pixels the pointer moves after staging a box

// Draws the dragged box once more over the rubber box of the drag, which takes it away.
void Rubber_Box_Remove() {
    Geo_X1 = Box_X1;
    Geo_Y1 = Box_Y1;
    Geo_X2 = Box_X2;
    Geo_Y2 = Box_Y2;
    Rubber_On = 0;
    Draw_Colour = 7;
    Draw_Work_Rect();
}

// The attributes of a stamped text element. A fresh line's attributes are all 0 but its
// colour, group and text, which the stamp sets itself, so the line of the stamp's own layer
// gets them directly (slot 5, the pen width, stays 0 until the caller sets it).
void Text_Element_Attrs(int layer, int line) {
    auto& attr = Line_Attr[layer][line];
    std::fill(std::begin(attr), std::end(attr), std::int16_t{0});
    attr[0] = Line_Colour;
    attr[2] = 98;
    Line_Group[layer][line] = Group_Value;
    Line_Name[layer][line] = Phrase_Fit(Drafting().Text("Text3"));
}

// Pen width by the typed size when none was chosen on the width palette.
void Pen_Code_By_Size() {
    if (Pen_Code != 0) return;
    Pen_Code = 1;
    const double size = text_stamp::Stamp_Size();
    if (size > 12) Pen_Code = 2;
    if (size > 50) Pen_Code = 3;
    if (size > 100) Pen_Code = 4;
}

}  // namespace

void VText_Stamp() {
    Rubber_Box_Remove();
    Rubber_On = -1;
    if (!Layer_Has_Room(1, 1)) return;
    const int n = std::max<int>(Line_Count[1], 0) + 1;
    Line_Npts[1][n] = 5;
    const float xs[5] = {Box_X1, Box_X2, Box_X2, Box_X1, Box_X1};
    const float ys[5] = {Box_Y1, Box_Y1, Box_Y2, Box_Y2, Box_Y1};
    for (int p = 1; p <= 5; ++p) {
        Line_X[1][n][p] = xs[p - 1];
        Line_Y[1][n][p] = ys[p - 1];
    }
    Sel_List[1] = static_cast<std::int16_t>(n);
    Sel_Count = 1;
    Click_Step = 1;
    Piece_Attr[1][3] = 0;
    Drag_Count = 0;
    Cmd_Name = Cmd_Vector_Text;

    if (platform::PictureBox* palette = Render_Targets().Pic2) palette->SetFocus();

    Pt_X1 = Mouse_X;
    Pt_Y1 = Mouse_Y;
    Tool_Mode = Mode_Vector_Text;
    Geo_X0 = static_cast<float>(Cursor_X) + Cursor_Step_Right;
    Geo_Y0 = static_cast<float>(Cursor_Y);
    Cursor_To_Canvas();
}

void VText_Rotate() {
    if (!Layer_Has_Room(Cur_Layer, 1)) return;
    // The size is read before anything changes: a refused one stores nothing.
    Pen_Code_By_Size();
    Undo_Push();
    const int layer = Cur_Layer;
    const int line = std::max<int>(Line_Count[layer], 0) + 1;
    Line_Count[layer] = static_cast<std::int16_t>(line);
    Cur_Line = static_cast<std::int16_t>(line);

    const int n = std::clamp<int>(Aux_Count[1], 0, Point_Capacity);
    Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    for (int p = 1; p <= n; ++p) {
        Line_X[layer][line][p] = Aux_X[1][p];
        Line_Y[layer][line][p] = Aux_Y[1][p];
    }
    Text_Element_Attrs(layer, line);
    Line_Attr[layer][line][5] = Pen_Code;

    Undo_Push();
    Canvas_Copy_Pen();
    Rubber_On = 0;
    Draw_Line();

    if (Cmd_Name == Cmd_Vector_Text) Cmd_Name = Cmd_Text_Turn;
    Click_Step = 0;
    Box_X1 = Box_X2 = Box_X3 = Box_X4 = 0;
    Box_Y1 = Box_Y2 = Box_Y3 = Box_Y4 = 0;
    Tool_Mode = Mode_Text_Stamp;
}

void Text_Stamp_Tilt() {
    if (!Layer_Has_Room(1, 1) || Cur_Line <= 0) return;
    Rubber_Box_Remove();

    const float rx = Geo_RX, ry = Geo_RY;
    Geo_X0 = Mouse_X - rx;
    Geo_Y0 = Mouse_Y - ry;
    Vec_Angle_Deg();
    const double t = Angle_Work + kernel::Half_Pi;

    // The box, lifted so that its first corner lies Tilt_Lift above R, then turned about R.
    const float lift = (ry - Tilt_Lift) - Box_Y1;
    const float xs[5] = {Box_X1, Box_X2, Box_X2, Box_X1, Box_X1};
    const float ys[5] = {Box_Y1, Box_Y1, Box_Y2, Box_Y2, Box_Y1};
    Work_Count = 5;
    Aux_Count[0] = 5;
    for (int p = 1; p <= 5; ++p) {
        Work_X[p] = xs[p - 1];
        Work_Y[p] = ys[p - 1] + lift;
        Aux_X[0][p] = Work_X[p];
        Aux_Y[0][p] = Work_Y[p];
        text_stamp::Rotate_About(Aux_X[0][p], Aux_Y[0][p], rx, ry, t);
    }
    Base_X = rx;
    Base_Y = ry;

    // The layer is set before the first snapshot so that both snapshots hold layer 1 and one
    // step back removes the text.
    Cur_Layer = 1;
    Undo_Push();
    const int line = std::max<int>(Line_Count[1], 0) + 1;
    Line_Count[1] = static_cast<std::int16_t>(line);
    Cur_Line = static_cast<std::int16_t>(line);
    Text_Element_Attrs(1, line);
    Line_Npts[1][line] = 5;
    for (int p = 1; p <= 5; ++p) {
        Line_X[1][line][p] = Aux_X[0][p];
        Line_Y[1][line][p] = Aux_Y[0][p];
    }
    Undo_Push();
    Draw_Line();
    Drag_Count = 0;
}

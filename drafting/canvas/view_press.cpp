// The two view gestures of the canvas: the zoom box (mode 150) and the pan (mode 112, and the
// middle button in any mode). The moves draw the box or move the view; the release zooms or
// redraws.
#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/canvas/branches.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

// Fabric_Mode value that draws the lines without their point markers.
constexpr std::int16_t Markers_Off = 1;

}  // namespace

void Pan_Grab(float X, float Y) {
    Draw_Target = "temp\\moov.cur";
    Move_Cursor_Load();
    Pan_Drag = 1;
    Pan_X = X;
    Pan_Y = Y;
    // Slot 0 tells the release whether to turn the markers back on.
    if (Fabric_Mode != Markers_Off) {
        Str_Slots[0] = "点表示中";
        Fabric_Mode = Markers_Off;
    } else {
        Str_Slots[0] = "点非表示中";
    }
}

bool Press_Pan(class Form2&, int, float X, float Y) {
    Pan_Grab(X, Y);
    return true;
}

bool Press_Zoom_Box(class Form2&, int, float X, float Y) {
    Rect_Drag = 1;
    Sel_Method = 1;
    Pack_Drag = 1;
    Menu_State = "ボタンズーム";
    Box_X1 = Box_X2 = X;
    Box_Y1 = Box_Y2 = Y;
    return true;
}

// The angle between two picked lines, shown in the entry box and flashed on the canvas.
#include <array>
#include <cmath>

#include "app/drafting_link.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/caption.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr int Flash_Milliseconds = 250;
constexpr std::int16_t Flash_Colour = 13;

Flash_Timer& Timer() {
    static Flash_Timer timer;
    return timer;
}
void Reset_Flash() { Timer() = nullptr; }
const basic::Shared_State_Reset reset_flash{&Reset_Flash};

struct Flash_Path {
    std::array<float, 3> x, y;   // A, V, B in model units
    float scale, off_x, off_y;   // the view they were drawn in
};

// Draws the path A - V - B in XOR, so that drawing it twice leaves the canvas as it was; the
// registers it borrows (work polyline, colour, pen mode, view) are given back.
void Xor_Path(const Flash_Path& path) {
    if (Canvas_Target == nullptr) return;
    const std::int16_t count = Work_Count;
    const std::array<float, 4> keep_x{Work_X[0], Work_X[1], Work_X[2], Work_X[3]};
    const std::array<float, 4> keep_y{Work_Y[0], Work_Y[1], Work_Y[2], Work_Y[3]};
    const std::int16_t colour = Draw_Colour;
    const int mode = Canvas_Target->DrawMode();
    const float scale = View_Scale, off_x = View_OffX, off_y = View_OffY;

    View_Scale = path.scale;
    View_OffX = path.off_x;
    View_OffY = path.off_y;
    Canvas_Xor_Pen();
    Draw_Colour = Flash_Colour;
    Work_Count = 3;
    for (int i = 0; i < 3; ++i) {
        Work_X[i + 1] = path.x[i];
        Work_Y[i + 1] = path.y[i];
    }
    Draw_Work_Poly();

    Canvas_Target->DrawMode(mode);
    View_Scale = scale;
    View_OffX = off_x;
    View_OffY = off_y;
    Draw_Colour = colour;
    Work_Count = count;
    for (int i = 0; i < 4; ++i) {
        Work_X[i] = keep_x[i];
        Work_Y[i] = keep_y[i];
    }
}

// Shows the angle's legs for a moment without holding up the window: drawn now, taken off
// again by the timer.
void Flash(const Flash_Path& path) {
    Xor_Path(path);
    if (Timer())
        Timer()(Flash_Milliseconds, [path] { Xor_Path(path); });
    else
        Xor_Path(path);
}

float Distance(float x1, float y1, float x2, float y2) { return std::hypot(x1 - x2, y1 - y2); }

}  // namespace

void Set_Flash_Timer(Flash_Timer timer) { Timer() = std::move(timer); }

void Angle2_Caption() {
    Cmd_Name.clear();
    Grip_X2 = Mouse_X;
    Grip_Y2 = Mouse_Y;
    Pick_Line4();
    if (Cur_Line == 0) return;
    Sel_List[2] = Cur_Line;
    Sel_Count = 2;

    const int seg = Cur_Seg >= 1 && Cur_Seg < Off_Count[0] ? Cur_Seg : 1;
    Geo_X3 = Off_X[0][seg];
    Geo_Y3 = Off_Y[0][seg];
    Geo_X4 = Off_X[0][seg + 1];
    Geo_Y4 = Off_Y[0][seg + 1];
    Work_Count = 2;
    Work_X[1] = Geo_X3;
    Work_Y[1] = Geo_Y3;
    Work_X[2] = Geo_X4;
    Work_Y[2] = Geo_Y4;
    Draw_Colour = 12;
    Draw_Work_Poly();

    Line_Intersect();
    const float vx = Geo_RX, vy = Geo_RY;
    // Each leg runs from the vertex to the far end of its segment.
    const bool a_first = Distance(Geo_X1, Geo_Y1, vx, vy) > Distance(Geo_X2, Geo_Y2, vx, vy);
    const bool b_first = Distance(Geo_X3, Geo_Y3, vx, vy) > Distance(Geo_X4, Geo_Y4, vx, vy);
    Box_X1 = a_first ? Geo_X1 : Geo_X2;
    Box_Y1 = a_first ? Geo_Y1 : Geo_Y2;
    Box_X2 = vx;
    Box_Y2 = vy;
    Box_X3 = b_first ? Geo_X3 : Geo_X4;
    Box_Y3 = b_first ? Geo_Y3 : Geo_Y4;
    const Flash_Path path{{Box_X1, Box_X2, Box_X3}, {Box_Y1, Box_Y2, Box_Y3}, View_Scale, View_OffX, View_OffY};

    Angle_3Pt();
    const auto t = static_cast<float>(basic::Int(Rot_Angle * 57.295776 * 10000) / 10000);
    Work_Val = t;
    Drafting().Set_Text("Text2", " 2線の角度 = " + basic::Format(t, "####,##0.00") + "度");
    Drafting().Set_Text("Text_角度", basic::Str(basic::Int(t * 100.0f) / 100.0f));

    Disp_Sel();
    Flash(path);
    Sel_Count = 0;
    Click_Step = 2;
}

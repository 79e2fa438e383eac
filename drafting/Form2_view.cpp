// The drafting window's zoom and pan controls around the canvas: the four zoom presets of the
// navigator frame, the previous-view strip, the two pan handles and the overview navigator.
// None of them changes the drawing or the running tool; they move the view and redraw.
#include "app/layout_screen.h"
#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "render/canvas.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "render/view.h"

namespace {

using layout::Off_Screen;
constexpr int Drag_First_Move = 3;   // drags act from the third move on
constexpr int Pan_Drag_Moves = 5;    // a pan handle released after fewer moves was a click
constexpr int Right_Button = 2;

// One move of a drag by the strip or a pan handle: from the third move the view follows the
// mouse, 100 model units per unit of the control at scale 1, and the quick preview is drawn.
// Reads Pan_Drag, Pan_X, Pan_Y, Pan_X0, Pan_Y0, View_Scale; writes Drag_Count, the offsets.
void Pan_Drag_Move(float X, float Y) {
    if (Pan_Drag != 1) return;
    ++Drag_Count;
    if (Drag_Count < Drag_First_Move || !(View_Scale > 0)) return;
    View_OffX = (Pan_X - X) / View_Scale * 100 + Pan_X0;
    View_OffY = (Pan_Y - Y) / View_Scale * 100 + Pan_Y0;
    Move_Frame_Feedback();
}

// The zoom window of half-sizes h, v around (x, y), in the units the press reports.
void Zoom_Around(float x, float y, float h, float v) {
    Work_Val = h;
    Geo_X1 = x - h;
    Geo_Y1 = y - v;
    Geo_X2 = x + h;
    Geo_Y2 = y + v;
    Zoom_Tool();
}

}  // namespace

void Form2::Wire_View_Controls() {
    OpZm1.MouseDown.Connect(this, &Form2::OpZm1_MouseDown);
    OpZm2.MouseDown.Connect(this, &Form2::OpZm2_MouseDown);
    OpZm3.MouseDown.Connect(this, &Form2::OpZm3_MouseDown);
    OpZm4.MouseDown.Connect(this, &Form2::OpZm4_MouseDown);
    Pic_B.On(&platform::PictureBox::MouseDown, this, &Form2::Pic_B_MouseDown);
    Pic_B.On(&platform::PictureBox::MouseMove, this, &Form2::Pic_B_MouseMove);
    Pic_B.On(&platform::PictureBox::MouseUp, this, &Form2::Pic_B_MouseUp);
    Pic_Moov.MouseDown.Connect(this, &Form2::Pic_Moov_MouseDown);
    Pic_Moov.MouseMove.Connect(this, &Form2::Pic_Moov_MouseMove);
    Pic_Moov.MouseUp.Connect(this, &Form2::Pic_Moov_MouseUp);
    Pic_Moov_2.MouseDown.Connect(this, &Form2::Pic_Moov_2_MouseDown);
    Pic_Moov_2.MouseMove.Connect(this, &Form2::Pic_Moov_2_MouseMove);
    Pic_Moov_2.MouseUp.Connect(this, &Form2::Pic_Moov_2_MouseUp);
    Pic0.MouseMove.Connect(this, &Form2::Pic0_MouseMove);
    Pic0.MouseUp.Connect(this, &Form2::Pic0_MouseUp);
}

// ---- zoom presets: a fixed window around the press point, in the button's own units (so
// within a few hundred units of the model origin) ----

void Form2::OpZm1_MouseDown(int, int, float X, float Y) { Zoom_Around(X, Y, 400000, 300000); }
void Form2::OpZm2_MouseDown(int, int, float X, float Y) { Zoom_Around(X, Y, 300000, 225000); }
void Form2::OpZm3_MouseDown(int, int, float X, float Y) { Zoom_Around(X, Y, 200000, 150000); }
void Form2::OpZm4_MouseDown(int, int, float X, float Y) { Zoom_Around(X, Y, 100000, 75000); }

// ---- previous-view strip: a press shows stored view Index + 1 at the release; a drag pans
// from it ----

void Form2::Pic_B_MouseDown(int Index, int, int, float X, float Y) {
    Work_Int = static_cast<std::int16_t>(Index + 1);
    View_Scale = View_Hist_Scale[Index + 1];
    View_OffX = View_Hist_OffX[Index + 1];
    View_OffY = View_Hist_OffY[Index + 1];
    Drag_Count = 0;
    Pan_Drag = 1;
    Pan_X = X;
    Pan_Y = Y;
    Pan_X0 = View_OffX;
    Pan_Y0 = View_OffY;
}

void Form2::Pic_B_MouseMove(int, int, int, float X, float Y) { Pan_Drag_Move(X, Y); }

void Form2::Pic_B_MouseUp(int, int, int, float, float) {
    Pan_Drag = 0;
    Redraw_All();
}

// ---- pan handles: a drag pans the view; a click (fewer than 5 moves) fits the drawing and
// brings the main menu. A right press arms no drag, and as every press starts the move count
// afresh its release is a click. ----

void Form2::Pic_Moov_MouseDown(int Button, int, float X, float Y) {
    Menu_Panels_Hide();
    Drag_Count = 0;
    if (Button != Right_Button) Pan_Drag = 1;
    Pan_X = X;
    Pan_Y = Y;
    Pan_X0 = View_OffX;
    Pan_Y0 = View_OffY;
}

void Form2::Pic_Moov_MouseMove(int, int, float X, float Y) { Pan_Drag_Move(X, Y); }

void Form2::Pic_Moov_MouseUp(int, int, float, float) {
    if (Drag_Count >= Pan_Drag_Moves) {
        Canvas_Copy_Pen();
        Redraw_All();
    } else {
        Zoom_All();
        Menu_Kind = 1;
        Menu_main();
    }
    Pan_Drag = 0;
}

void Form2::Pic_Moov_2_MouseDown(int Button, int Shift, float X, float Y) { Pic_Moov_MouseDown(Button, Shift, X, Y); }
void Form2::Pic_Moov_2_MouseMove(int Button, int Shift, float X, float Y) { Pic_Moov_MouseMove(Button, Shift, X, Y); }
void Form2::Pic_Moov_2_MouseUp(int Button, int Shift, float X, float Y) { Pic_Moov_MouseUp(Button, Shift, X, Y); }

// ---- overview navigator: the model point under the mouse goes to the screen's recentring
// point of the canvas, live, from the third move; a release closes it ----

void Form2::Pic0_MouseMove(int, int, float X, float Y) {
    ++Drag_Count;
    if (Drag_Count < Drag_First_Move || !(Sub_Scale > 0) || !(View_Scale > 0)) return;
    const float model_x = X / (Sub_Scale / 15) + Preview_X0;
    const float model_y = Y / (Sub_Scale / 15) + Preview_Y0;
    // A screen the recentring list does not know centres on the middle of the canvas left of
    // the panel column.
    const float units_per_pixel = pic9.Width() > 0 ? pic9.ScaleWidth() / pic9.Width() * 15 : 1.0f;
    Tmp_A = (Screen_W - Panel_Width) / 2.0f * units_per_pixel;
    Tmp_E = Screen_H / 2.0f * units_per_pixel;
    Screen_Res_List();
    View_OffX = Tmp_A / View_Scale - model_x;
    View_OffY = Tmp_E / View_Scale - model_y;
    Redraw_All();
}

void Form2::Pic0_MouseUp(int, int, float, float) {
    FrM_Scoop.Left(Off_Screen);
    Cmd_Reset();
    Menu_Kind = 1;
    Menu_main();
}

// View state and history storage.
#include "render/view.h"

#include <algorithm>
#include <iterator>

#include "app/drafting_link.h"
#include "app/layout_screen.h"
#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/options.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/curve_cache.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/ui_targets.h"

float View_Hist_Scale[View_Hist_Last + 1];
float View_Hist_OffX[View_Hist_Last + 1];
float View_Hist_OffY[View_Hist_Last + 1];
std::int16_t View_Hist_Pos;

namespace {
// After this, View_Prev refuses because the position is 0, and View_Prev_Clear because entry 1 has
// a zero scale.
void View_Reset_State() {
    std::fill(std::begin(View_Hist_Scale), std::end(View_Hist_Scale), 0.0f);
    std::fill(std::begin(View_Hist_OffX), std::end(View_Hist_OffX), 0.0f);
    std::fill(std::begin(View_Hist_OffY), std::end(View_Hist_OffY), 0.0f);
    View_Hist_Pos = 0;
}
const basic::Shared_State_Reset reset_view{&View_Reset_State};
}  // namespace

namespace {

bool History_Enabled() { return basic::Val_Or(Options[34], 0) != 0; }

void Guidance(const std::string& text) { Drafting().Set_Text("info", text); }

void Take_Entry(int k) {
    View_Scale = View_Hist_Scale[k];
    View_OffX = View_Hist_OffX[k];
    View_OffY = View_Hist_OffY[k];
}

// A history entry that no recording has reached holds a zero scale: it is no view.
bool Recorded(int k) { return View_Hist_Scale[k] > 0; }

// Thumbnail colour of a line colour: the light blues and greens darker, white grey.
std::int16_t Thumb_Colour(std::int16_t colour) {
    // Colours up to 8 and 12 to 14 pass unchanged; 15 and above become 7.
    if (colour == 9) return 1;
    if (colour == 10) return 2;
    if (colour == 11) return 3;
    if (colour > 14) return 7;
    return colour;
}

}  // namespace

// Works as a queue: entry 1 drops out, 2..25 move down one place and the current view becomes
// entry 25. Entry 0 is not shifted, and View_Hist_Pos stays as it was. Recording goes on with
// settings entry 34 at 0; just the thumbnails are then left undrawn.
void View_History_Record() {
    // Entry 25 holds exact copies of the view's floats, so plain equality detects an unchanged
    // view and a repeat does not push out the oldest entry.
    if (View_Scale == View_Hist_Scale[View_Hist_Last] && View_OffX == View_Hist_OffX[View_Hist_Last] &&
        View_OffY == View_Hist_OffY[View_Hist_Last])
        return;
    // Must run upwards: each entry is read by its lower neighbour before it is overwritten itself.
    for (int k = 1; k < View_Hist_Last; ++k) {
        View_Hist_Scale[k] = View_Hist_Scale[k + 1];
        View_Hist_OffX[k] = View_Hist_OffX[k + 1];
        View_Hist_OffY[k] = View_Hist_OffY[k + 1];
    }
    View_Hist_Scale[View_Hist_Last] = View_Scale;
    View_Hist_OffX[View_Hist_Last] = View_OffX;
    View_Hist_OffY[View_Hist_Last] = View_OffY;
    View_History_Draw();
}

void View_History_Reset() {
    if (!History_Enabled()) return;
    for (int k = 0; k <= View_Hist_Last; ++k) {
        View_Hist_Scale[k] = View_Scale;
        View_Hist_OffX[k] = View_OffX;
        View_Hist_OffY[k] = View_OffY;
    }
    // Standing on the newest entry leaves no forward step and up to 24 steps back.
    View_Hist_Pos = View_Hist_Last;
    if (platform::Frame* frame = Render_Targets().Frm画面戻る) {
        frame->Top(0);
        frame->Left(0);
    }
    View_History_Draw();
}

void View_Prev() {
    // The range tests come first so that Recorded is not asked about an index outside the arrays.
    // Entry 1 is the last one reachable, so a position of 1 already refuses.
    if (View_Hist_Pos <= 1 || View_Hist_Pos > View_Hist_Last || !Recorded(View_Hist_Pos - 1)) {
        Guidance("      < 前画面 >      " + Msg_Table[101]);
        return;
    }
    --View_Hist_Pos;
    Take_Entry(View_Hist_Pos);
    Redraw_All();
    // The number is the count of positions still below: a step from 25 to 24 reports 23.
    Guidance("      < 前画面 >  作図時のズーム倍率と図面の位置を記憶しています。  あと" +
             basic::Str(View_Hist_Pos - 1) + Msg_Table[104]);
}

void View_Prev_Clear() {
    // Position 0, as left by the shared-state reset, is accepted here and steps to entry 1 once
    // that entry is recorded.
    if (View_Hist_Pos >= View_Hist_Last || View_Hist_Pos < 0 || !Recorded(View_Hist_Pos + 1)) {
        Guidance("      < 前画面を解除 >      " + Msg_Table[102]);
        return;
    }
    ++View_Hist_Pos;
    Take_Entry(View_Hist_Pos);
    Redraw_All();
    Guidance("      < 前画面を解除 >      あと" + basic::Str(View_Hist_Last - View_Hist_Pos) +
             Msg_Table[105]);
}

// Each thumbnail shows the present lines of layer 1 under a remembered view, not the drawing as it
// was when the view was recorded. Entry k belongs to picture k - 1, since entry 0 has no
// thumbnail.
void View_History_Draw() {
    if (!History_Enabled()) return;
    const int count = Line_Count[1] < Line_Capacity ? Line_Count[1] : Line_Capacity;
    for (int k = 1; k <= View_Hist_Last; ++k) {
        platform::PictureBox* pic = Render_Targets().Pic_B[k - 1];
        if (pic == nullptr) continue;
        pic->Cls();
        for (int line = 1; line <= count; ++line) {
            const auto& attr = Line_Attr[1][line];
            const int n = Line_Npts[1][line];
            // Lines of more than 14 points and lines of colour 14 are left out of the thumbnails.
            if ((attr[2] != 0 && attr[2] != 1) || attr[0] == 14 || (attr[1] != 0 && attr[1] != 1) || n > 14)
                continue;
            Work_Count = static_cast<std::int16_t>(n);
            for (int p = 1; p <= n; ++p) {
                // This is the canvas mapping shrunk 76 times: a point at canvas x 7,600 lands at
                // 100. The work polyline is overwritten, so callers cannot keep their own points
                // in it across this call.
                Work_X[p] = (Line_X[1][line][p] + View_Hist_OffX[k]) * View_Hist_Scale[k] / 76;
                Work_Y[p] = (Line_Y[1][line][p] + View_Hist_OffY[k]) * View_Hist_Scale[k] / 76;
            }
            Draw_Colour = Thumb_Colour(attr[0]);
            const long colour = Palette_Colour(Draw_Colour);
            if (colour < 0) continue;
            // Joins neighbouring points, so a line of 0 or 1 points draws nothing.
            for (int p = 1; p < n; ++p) pic->Line(Work_X[p], Work_Y[p], Work_X[p + 1], Work_Y[p + 1], colour);
        }
    }
}

// Unlike the thumbnails, this keeps lines of colour 14 and does not test attr[2]. The work
// polyline holds unmapped model coordinates here.
void Move_Frame_Feedback() {
    if (Canvas_Target != nullptr) {
        Canvas_Target->Cls();
        Canvas_Cleared();
    }
    const float left = Frame_Left(), top = Frame_Top(), right = Frame_Right(), bottom = Frame_Bottom();
    // Four corners plus the first one again, which closes the frame.
    Work_Count = 5;
    Work_X[1] = left;
    Work_Y[1] = top;
    Work_X[2] = left;
    Work_Y[2] = bottom;
    Work_X[3] = right;
    Work_Y[3] = bottom;
    Work_X[4] = right;
    Work_Y[4] = top;
    Work_X[5] = left;
    Work_Y[5] = top;
    Draw_Colour = 9;
    Draw_Work_Poly();
    const int count = Line_Count[1] < Line_Capacity ? Line_Count[1] : Line_Capacity;
    for (int line = 1; line <= count; ++line) {
        const auto& attr = Line_Attr[1][line];
        if (attr[1] != 0 && attr[1] != 1) continue;
        // The line's point count is held to Point_Capacity so that the loops below stay inside the
        // point arrays.
        const int n = Line_Npts[1][line] > Point_Capacity ? Point_Capacity : Line_Npts[1][line];
        Draw_Colour = attr[0];
        // A nonzero attr[3] sends the line through the spline routine instead of the straight
        // polyline.
        if (attr[3] != 0) {
            for (int p = 1; p <= n; ++p) {
                Ctrl_X[p - 1] = Line_X[1][line][p];
                Ctrl_Y[p - 1] = Line_Y[1][line][p];
            }
            // Control points count from 0 while line points count from 1, so this is the last
            // index used: 5 points fill 0..4 and give 4.
            Ctrl_Count = static_cast<std::int16_t>(n - 1);
            Line_Spline_Curve(1, line);
        } else {
            Work_Count = static_cast<std::int16_t>(n);
            for (int p = 1; p <= n; ++p) {
                Work_X[p] = Line_X[1][line][p];
                Work_Y[p] = Line_Y[1][line][p];
            }
            Draw_Work_Poly();
        }
    }
}

void Disp_Cross_Mark() {
    // With Pick_Base at 160, h is 10 and the two diagonals span a square of side 20.
    const float h = Pick_Base / 16;
    Draw_Colour = 14;
    Draw_Work_Segment(Geo_RX - h, Geo_RY - h, Geo_RX + h, Geo_RY + h);
    Draw_Work_Segment(Geo_RX + h, Geo_RY - h, Geo_RX - h, Geo_RY + h);
}

void View_Reset_Cursor() {
    // On a 1920x1080 screen the point is about 998, 605.
    Geo_X0 = static_cast<float>(Screen_W * 0.52);
    Geo_Y0 = static_cast<float>(Screen_H * 0.56);
    Cursor_To_Canvas();
}

void View_Reset_Cursor2() {
    // On a 1920x1080 screen the point is about 1402, 410.
    Geo_X0 = static_cast<float>(Screen_W * 0.73);
    Geo_Y0 = static_cast<float>(Screen_H * 0.38);
    Cursor_To_Canvas();
}

void Focus_Canvas() {
    if (Key_Command != 0) return;
    // With no box filled in, the focus stays where it is.
    if (platform::TextBox* box = Render_Targets().Text1) box->SetFocus();
}

void Focus_Canvas2() {
    if (Key_Command != 0) return;
    if (platform::TextBox* box = Render_Targets().Text2) box->SetFocus();
}

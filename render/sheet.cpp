/*
 * Draws the small displays around the canvas, passing data through shared registers more than
 * through arguments. The palette marks and the caption are derived from the current settings. The
 * thumbnail code measures layer 1, derives one origin and scale, then loads each line into the
 * work polyline for Pan_Scoop_Draw. The comb and the paper frame overwrite that same polyline, so
 * its earlier contents are lost after either call.
 */
#include "render/sheet.h"

#include <exception>

#include "app/run_state.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "core/basic/shared_state.h"
#include "core/files/file_paths.h"
#include "core/model/extents.h"
#include "core/model/registers.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/ui_targets.h"

float Preview_X0, Preview_Y0;
float Sub_Scale;

namespace {

void Sheet_Reset() {
    Preview_X0 = Preview_Y0 = 0;
    Sub_Scale = 0;
}
const basic::Shared_State_Reset reset_sheet{&Sheet_Reset};

// The product title of the drafting window's caption, before the file name.
std::string Program_Title() { return "「Drimosa パターンCAD  Ver " + Prog_Version + " 」"; }

// Accepts a null picture, so callers can pass optional controls without testing them.
void Mark_Box(platform::PictureBox* pic, float x1, float y1, float x2, float y2, int colour) {
    if (pic != nullptr) pic->Line(x1, y1, x2, y2, Palette_Colour(colour), platform::Box);
}

// Rows of the style and pen-width palettes for the values 2, 3 and 4.
constexpr float Row_Top[3] = {1.25f, 2.2f, 3.1f};
constexpr float Row_Bottom[3] = {1.75f, 2.7f, 3.6f};

void Pen_Mark(platform::PictureBox* pic) {
    if (Pen_Code == 1) Mark_Box(pic, 0.5f, 0.25f, 1.0f, 0.75f, 12);
    // The range test keeps the index inside the three-row tables: code 3 reads entry 1 and marks
    // from 2.2 to 2.7.
    if (Pen_Code >= 2 && Pen_Code <= 4)
        Mark_Box(pic, 0.3f, Row_Top[Pen_Code - 2], 0.8f, Row_Bottom[Pen_Code - 2], 12);
}

// Colours 9 to 14 lie in the upper row and 1 to 8 in the lower; colour 11 gives the cell (2,
// 0)-(3, 1). Other colours return before the registers are touched.
void Colour_Mark() {
    int column = -1, row = -1;
    if (Draw_Colour >= 9 && Draw_Colour <= 14) {
        column = Draw_Colour - 9;
        row = 0;
    } else if (Draw_Colour >= 1 && Draw_Colour <= 8) {
        column = Draw_Colour - 1;
        row = 1;
    }
    if (row < 0) return;
    Geo_X1 = static_cast<float>(column);
    Geo_Y1 = static_cast<float>(row);
    Geo_X2 = static_cast<float>(column + 1);
    Geo_Y2 = static_cast<float>(row + 1);
    const bool light = Draw_Colour == 10 || Draw_Colour == 11 || Draw_Colour == 14;
    Work_Int = light ? 12 : 15;
    Draw_Rect_Pic2();
}

}  // namespace

void Disp_Palette() {
    const Render_Controls& ui = Render_Targets();
    Colour_Mark();
    if (Cur_Style >= 2 && Cur_Style <= 4)
        Mark_Box(ui.Pic3, 0.3f, Row_Top[Cur_Style - 2], 0.8f, Row_Bottom[Cur_Style - 2], 14);
    if (Point_Disp == 1) Mark_Box(ui.Pic4, 0.3f, 1.25f, 0.8f, 1.75f, 14);
    if (Point_Disp == 2) Mark_Box(ui.Pic4, 0.3f, 2.05f, 0.8f, 2.55f, 14);
    Pen_Mark(ui.Pic5);
    if (ui.Pic19 != nullptr) ui.Pic19->Cls();
    Pen_Mark(ui.Pic19);
}

void Window_Title() {
    // Must run first, because both captions below show the Msg_Text it leaves.
    File_Name_Parts();
    const Render_Controls& ui = Render_Targets();
    if (ui.Lbl_ファイル名 != nullptr) ui.Lbl_ファイル名->Caption(Msg_Text);
    if (ui.Window != nullptr) ui.Window->Caption(Program_Title() + "          < " + Msg_Text + " >");
}

void Pan_Scoop_Draw() {
    platform::PictureBox* pic = Render_Targets().Pic0;
    const long colour = Palette_Colour(Draw_Colour);
    if (pic == nullptr || colour < 0) return;
    // Work_Count points give one segment fewer, and the capacity test keeps i + 1 within the
    // table.
    for (int i = 1; i < Work_Count && i < Poly_Capacity; ++i)
        pic->Line(Work_X[i], Work_Y[i], Work_X[i + 1], Work_Y[i + 1], colour);
}

void Pan_Scoop() {
    try {
        // Cleared before the early returns, so an empty or single-point drawing leaves a blank
        // picture.
        if (Render_Targets().Pic0 != nullptr) Render_Targets().Pic0->Cls();
        Extents box;
        box.Add_Lines(1);
        if (box.Empty()) return;  // no points: the navigator stays empty
        Preview_X0 = box.min_x;
        Preview_Y0 = box.min_y;
        const float w = box.max_x - box.min_x;
        const float h = box.max_y - box.min_y;
        const bool wide = w > h;
        // A drawing whose points all coincide has no extent to scale.
        if ((wide ? w : h) <= 0) return;
        const float far_x = Item_X[1][2][2], far_y = Item_Y[1][2][2], bottom = Item_Y[1][1][2];
        // The longer side sets the scale for both axes, which keeps proportions. With landscape
        // paper, far_x 300000 and w 200000, the scale is 0.004575, and the rightmost point lands
        // at 200000 * 0.004575 / 15 = 61. A different w gives the same 61, since it cancels out.
        if (Settings_Holder().Cmb用紙方向 == "横")
            Sub_Scale = wide ? 0.00305f * far_x / w : 0.0044f * bottom / h;
        else
            Sub_Scale = wide ? 0.0031f * far_y / w : 0.0031f * bottom / h;
        const int count = Line_Count[1] < Line_Capacity ? Line_Count[1] : Line_Capacity;
        for (int line = 1; line <= count; ++line) {
            const int n = Line_Npts[1][line] > Point_Capacity ? Point_Capacity : Line_Npts[1][line];
            Work_Count = static_cast<std::int16_t>(n);
            for (int p = 1; p <= n; ++p) {
                Work_X[p] = (Line_X[1][line][p] - Preview_X0) * Sub_Scale / 15;
                Work_Y[p] = (Line_Y[1][line][p] - Preview_Y0) * Sub_Scale / 15;
            }
            Draw_Colour = Line_Attr[1][line][2] == 98 ? 15 : 8;
            Pan_Scoop_Draw();
        }
    } catch (const std::exception&) {
        Work_Int = static_cast<std::int16_t>(platform::MsgBox(
            Msg_Text, platform::vbInformation + platform::vbCancelTryContinue,
            "     < Pan_Scoopでエラーが発生しました。当現象が繰り返される場合は製造元へお問い合わせ下さい。  >"));
    }
}

void Calib_Ruler() {
    Geo_X0 = 0;
    Geo_Y0 = -10000;
    Draw_Work_Segment(0, Geo_Y0, 250000, Geo_Y0);
    for (int k = 1; k <= 26; ++k) {
        Idx_Line = static_cast<std::int16_t>(k);
        const float x = static_cast<float>((k - 1) * 10000);
        // Ticks 1, 6, 11, 16 and 21 are long, at x = 0 to 200000 in steps of 50000; the last tick,
        // at 250000, is short.
        const bool long_tick = (k - 1) % 5 == 0 && k <= 21;
        Base_X = x;
        Draw_Work_Segment(x, Geo_Y0, x, Geo_Y0 - (long_tick ? 120000.0f : 88000.0f));
    }
}

// Takes two opposite corners from the items and repeats the first as point 5 to close the outline.
void Draw_Ref_Frame() {
    const float xa = Item_X[1][1][1], ya = Item_Y[1][1][1];
    const float xb = Item_X[1][2][2], yb = Item_Y[1][2][2];
    Work_X[1] = xa;
    Work_Y[1] = ya;
    Work_X[2] = xa;
    Work_Y[2] = yb;
    Work_X[3] = xb;
    Work_Y[3] = yb;
    Work_X[4] = xb;
    Work_Y[4] = ya;
    Work_X[5] = xa;
    Work_Y[5] = ya;
    Work_Count = 5;
}

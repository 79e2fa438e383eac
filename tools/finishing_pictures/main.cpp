// Draws the pictures of the finishing window into the program folder (file names and sizes in
// finishing/F裏_table.h): the zoom strip of five raised cells (zoom, whole view, pan, reset,
// restore) and the preset palette, seven 3 x 3 compasses with the value in the middle and an
// arrow in each outer cell pointing the way that cell fills the increment boxes; the digit keypad
// (3 x 4 keys), the preset keypad (2 x 5 increments) and the grading menu (ten captioned rows).
//
// Usage: draw_finishing_pictures <program folder>
#include <cmath>

#include "finishing/F裏_table.h"
#include "platform/platform.h"
#include "tools/panel_pictures/sketch.h"
#include "tools/picture_tool.h"

namespace {

using namespace finish_window;

// A magnifying glass centred at (cx, cy), with a plus (zoom) or a frame (whole view) inside.
void Magnifier(platform::PictureBox& pic, float cx, float cy, bool plus) {
    const float r = 6;
    pic.DrawWidth(2);
    pic.Circle(cx - 2, cy - 2, r, sketch::Black);
    pic.Line(cx + 2.5f, cy + 2.5f, cx + 8, cy + 8, sketch::Black);
    pic.DrawWidth(1);
    if (plus) {
        pic.Line(cx - 5, cy - 2, cx + 2, cy - 2, sketch::Navy);
        pic.Line(cx - 2, cy - 5, cx - 2, cy + 2, sketch::Navy);
    } else {
        pic.Line(cx - 5, cy - 5, cx + 1, cy + 1, sketch::Navy, platform::Box);
    }
}

// Four arrows from the centre: the view moves.
void Pan_Arrows(platform::PictureBox& pic, float cx, float cy) {
    const float r = 9;
    pic.Line(cx - r, cy, cx + r + 1, cy, sketch::Black);
    pic.Line(cx, cy - r, cx, cy + r + 1, sketch::Black);
    for (int s : {-1, 1}) {
        pic.Line(cx + s * r, cy, cx + s * (r - 3), cy - 3, sketch::Black);
        pic.Line(cx + s * r, cy, cx + s * (r - 3), cy + 3, sketch::Black);
        pic.Line(cx, cy + s * r, cx - 3, cy + s * (r - 3), sketch::Black);
        pic.Line(cx, cy + s * r, cx + 3, cy + s * (r - 3), sketch::Black);
    }
}

void Zoom_Strip(platform::PictureBox& pic) {
    for (int c = 0; c < Zoom_Cells; ++c) {
        const sketch::Rect r = sketch::Cell(c, 0, Zoom_Cells, 1, Zoom_Width, Zoom_Height);
        sketch::Button_Cell(pic, r);
        const float cx = r.Centre_X(), cy = r.Centre_Y();
        if (c == 0) Magnifier(pic, cx, cy, true);
        if (c == 1) Magnifier(pic, cx, cy, false);
        if (c == 2) Pan_Arrows(pic, cx, cy);
        if (c == 3) sketch::Label(pic, cx, cy, "初期", 7, sketch::Dark_Red);
        if (c == 4) sketch::Label(pic, cx, cy, "復帰", 7, sketch::Navy);
    }
}

// An arrow from the centre of cell r towards (dx, dy) (each -1, 0 or 1).
void Arrow(platform::PictureBox& pic, const sketch::Rect& r, int dx, int dy) {
    const float cx = r.Centre_X(), cy = r.Centre_Y();
    const float len = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
    const float ux = dx / len, uy = dy / len;
    const float x1 = cx - ux * 5, y1 = cy - uy * 4, x2 = cx + ux * 5, y2 = cy + uy * 4;
    pic.Line(x1, y1, x2, y2, sketch::Navy);
    // The head: two short strokes back from the tip, turned 30 degrees either side.
    for (float turn : {0.52f, -0.52f}) {
        const float hx = -ux * std::cos(turn) + uy * std::sin(turn);
        const float hy = -uy * std::cos(turn) - ux * std::sin(turn);
        pic.Line(x2, y2, x2 + hx * 4, y2 + hy * 4, sketch::Navy);
    }
}

void Preset_Palette(platform::PictureBox& pic) {
    for (int row = 0; row < Preset_Rows; ++row) {
        const std::string value = Preset_Value(row);
        for (int column = 0; column < Preset_Columns; ++column) {
            const sketch::Rect r = sketch::Cell(column, row, Preset_Columns, Preset_Rows, Preset_Width, Preset_Height);
            if (value.empty()) continue;
            sketch::Button_Cell(pic, r);
            const int dx = column - 1, dy = row % 4 - 1;
            if (dx == 0 && dy == 0)
                sketch::Label(pic, r.Centre_X(), r.Centre_Y(), value, 7, sketch::Black, true);
            else
                Arrow(pic, r, dx, dy);
        }
    }
}

// Raised keys of a columns x rows grid, each with its text; the last text of `red_last` keys in
// dark red (the digit keypad's C).
void Keypad(platform::PictureBox& pic, const char* const* texts, int columns, int rows, int width, int height,
            float size, bool red_last) {
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int n = column + columns * row;
            const sketch::Rect r = sketch::Cell(column, row, columns, rows, width, height);
            sketch::Button_Cell(pic, r);
            const long colour = red_last && n == columns * rows - 1 ? sketch::Dark_Red : sketch::Black;
            sketch::Fitted_Label(pic, r.Centre_X(), r.Centre_Y(), texts[n], size,
                                 static_cast<float>(r.right - r.left - 4), colour, true);
        }
}

void Grading_Menu(platform::PictureBox& pic) {
    for (int row = 0; row < Menu_Rows; ++row) {
        const sketch::Rect r = sketch::Cell(0, row, 1, Menu_Rows, Menu_Width, Menu_Height);
        sketch::Button_Cell(pic, r);
        // The last row leaves the grading for the seam allowances.
        const long colour = row == Menu_Rows - 1 ? sketch::Navy : sketch::Black;
        sketch::Fitted_Label(pic, r.Centre_X(), r.Centre_Y(), Menu_Captions[row], 9,
                             static_cast<float>(r.right - r.left - 8), colour);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_finishing_pictures")) return 2;
    sketch::Sketch s;
    bool ok = true;
    Zoom_Strip(s.Start(Zoom_Width, Zoom_Height, sketch::Face));
    ok = s.Save(Zoom_Picture) && ok;
    Preset_Palette(s.Start(Preset_Width, Preset_Height, sketch::Face));
    ok = s.Save(Preset_Picture) && ok;
    Keypad(s.Start(Key1_Width, Key1_Height, sketch::Face), Key1_Texts, Key1_Columns, Key1_Rows, Key1_Width,
           Key1_Height, 10, true);
    ok = s.Save(Key1_Picture) && ok;
    Keypad(s.Start(Key2_Width, Key2_Height, sketch::Face), Key2_Texts, Key2_Columns, Key2_Rows, Key2_Width,
           Key2_Height, 8, false);
    ok = s.Save(Key2_Picture) && ok;
    Grading_Menu(s.Start(Menu_Width, Menu_Height, sketch::Face));
    ok = s.Save(Menu_Picture) && ok;
    return ok ? 0 : 1;
}

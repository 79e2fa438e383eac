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

void Zoom_Strip(platform::PictureBox& pic, int cells = Zoom_Cells, int width = Zoom_Width, int height = Zoom_Height) {
    for (int c = 0; c < cells; ++c) {
        const sketch::Rect r = sketch::Cell(c, 0, cells, 1, width, height);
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

void Seam_Menu(platform::PictureBox& pic, const char* const* captions, int width, int height) {
    for (int row = 0; row < Seam_Menu_Rows; ++row) {
        const sketch::Rect r = sketch::Cell(0, row, 1, Seam_Menu_Rows, width, height);
        sketch::Button_Cell(pic, r);
        sketch::Fitted_Label(pic, r.Centre_X(), r.Centre_Y(), captions[row], 9,
                             static_cast<float>(r.right - r.left - 8), sketch::Black);
    }
}

constexpr long Seam_Line = 0x0080C0;   // the seam lines of the corner pictures, in orange
constexpr long Magenta = 0xC000C0;

void Dot(platform::PictureBox& pic, float x, float y, long colour) {
    pic.FillStyle(platform::vbFSSolid);
    pic.FillColor(colour);
    pic.Circle(x, y, 3, colour);
    pic.FillStyle(platform::vbFSTransparent);
}

// An arrow pointing at (x, y) from the direction (dx, dy).
void Pointer(platform::PictureBox& pic, float x, float y, float dx, float dy) {
    const float len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
    pic.Line(x + ux * 6, y + uy * 6, x + ux * 22, y + uy * 22, sketch::Navy);
    for (float turn : {0.5f, -0.5f}) {
        const float hx = ux * std::cos(turn) - uy * std::sin(turn), hy = uy * std::cos(turn) + ux * std::sin(turn);
        pic.Line(x + ux * 6, y + uy * 6, x + ux * 6 + hx * 6, y + uy * 6 + hy * 6, sketch::Navy);
    }
}

// A corner of the part (black) with its seam lines (orange) in cell r; `mirror` flips it left
// to right.
void Corner_Figure(platform::PictureBox& pic, const sketch::Rect& r, int cell) {
    const float l = r.left + 8.0f, t = r.top + 10.0f, w = static_cast<float>(r.right - r.left) - 16, h = static_cast<float>(r.bottom - r.top) - 28;
    const bool mirror = cell == 4 || cell == 6;
    auto X = [&](float f) { return mirror ? l + w * (1 - f) : l + w * f; };
    auto Y = [&](float f) { return t + h * f; };
    pic.DrawWidth(2);
    switch (cell) {
    case 1:   // two seam lines extended until they meet
        pic.Line(X(0.35f), Y(1), X(0.35f), Y(0.35f), sketch::Black);
        pic.Line(X(0.35f), Y(0.35f), X(1), Y(0.35f), sketch::Black);
        pic.Line(X(0.1f), Y(1), X(0.1f), Y(0.1f), Seam_Line);
        pic.Line(X(0.1f), Y(0.1f), X(1), Y(0.1f), Seam_Line);
        sketch::Label(pic, r.Centre_X(), static_cast<float>(r.bottom) - 9, "延長", 8, sketch::Black);
        break;
    case 2:
        sketch::Label(pic, r.Centre_X(), r.Centre_Y(), "Refresh", 9, sketch::Navy, true);
        break;
    case 3:
    case 4:   // square corner: dot at the corner, arrow into it
        pic.Line(X(0.15f), Y(0.9f), X(0.15f), Y(0.2f), sketch::Black);
        pic.Line(X(0.15f), Y(0.2f), X(0.95f), Y(0.2f), sketch::Black);
        pic.Line(X(0.0f), Y(0.9f), X(0.0f), Y(0.0f), Seam_Line);
        pic.Line(X(0.0f), Y(0.0f), X(0.95f), Y(0.0f), Seam_Line);
        pic.DrawWidth(1);
        Dot(pic, X(0.15f), Y(0.2f), Magenta);
        Pointer(pic, X(0.15f), Y(0.2f), mirror ? -1.0f : 1.0f, 1.0f);
        break;
    case 5:
    case 6:   // a joint at the foot of two lines, folded back
        pic.Line(X(0.1f), Y(0.1f), X(0.45f), Y(0.8f), sketch::Black);
        pic.Line(X(0.45f), Y(0.8f), X(0.95f), Y(0.8f), sketch::Black);
        pic.Line(X(0.0f), Y(0.25f), X(0.3f), Y(1.0f), Seam_Line);
        pic.Line(X(0.3f), Y(1.0f), X(0.95f), Y(1.0f), Seam_Line);
        pic.DrawWidth(1);
        Dot(pic, X(0.45f), Y(0.8f), sketch::Red);
        Pointer(pic, X(0.45f), Y(0.8f), mirror ? -1.0f : 1.0f, -1.0f);
        break;
    case 7:   // a step between two seam lines
        pic.Line(X(0.0f), Y(0.6f), X(1.0f), Y(0.6f), sketch::Black);
        pic.Line(X(0.0f), Y(0.35f), X(0.5f), Y(0.35f), Seam_Line);
        pic.Line(X(0.5f), Y(0.35f), X(0.5f), Y(0.1f), Seam_Line);
        pic.Line(X(0.5f), Y(0.1f), X(1.0f), Y(0.1f), Seam_Line);
        sketch::Label(pic, r.Centre_X(), static_cast<float>(r.bottom) - 9, "段差", 8, sketch::Black);
        break;
    case 8:   // different widths either side of a point, left as offset
        pic.Line(X(0.0f), Y(0.7f), X(1.0f), Y(0.7f), sketch::Black);
        pic.Line(X(0.0f), Y(0.45f), X(0.5f), Y(0.45f), Seam_Line);
        pic.Line(X(0.5f), Y(0.2f), X(1.0f), Y(0.2f), Seam_Line);
        pic.DrawWidth(1);
        Dot(pic, X(0.5f), Y(0.7f), sketch::Blue);
        sketch::Label(pic, X(0.22f), static_cast<float>(r.bottom) - 9, "1.0", 7, sketch::Black);
        sketch::Label(pic, X(0.78f), static_cast<float>(r.bottom) - 9, "1.5", 7, sketch::Black);
        break;
    default:
        break;
    }
    pic.DrawWidth(1);
}

void Corner_Palette(platform::PictureBox& pic, int width, int height) {
    for (int row = 0; row < Corner_Rows; ++row)
        for (int column = 0; column < Corner_Columns; ++column) {
            const sketch::Rect r = sketch::Cell(column, row, Corner_Columns, Corner_Rows, width, height);
            sketch::Button_Cell(pic, r);
            Corner_Figure(pic, r, column + 1 + Corner_Columns * row);
        }
}

void Help_Button(platform::PictureBox& pic) {
    sketch::Button_Cell(pic, {0, 0, Help_Button_Size - 1, Help_Button_Size - 1});
    sketch::Label(pic, Help_Button_Size / 2.0f, Help_Button_Size / 2.0f, "?", 16, sketch::Navy, true);
}

// The help sheet: what each part of the seam panel does; a click anywhere closes it.
void Help_Sheet(platform::PictureBox& pic) {
    const char* const lines[] = {
        "縫い代の付け方",
        "",
        "1. 縫い代幅のキーで幅を選び、外周線（白線）をクリックするとその線の縫い代幅が変わります。",
        "   ALL は入力した幅をすべての外周線に付けます。",
        "2. 角の形状を選び、角（線の終点）の近くをクリックすると角の処理が変わります。",
        "   Refresh は外周を作り直し、幅を 1 cm、角を延長に戻します。",
        "3. 始点変更：一周のスタート線を次の線に移します。角の形状が異常な際に使用してください。",
        "   外周全開放・外周再指定：外周にする線をクリックで選び直します。",
        "   縫い代反転：縫い代を付ける側を内外で切り替えます。",
        "   連 結：二本の外周線をクリックして一本にします。連結の後は「再表示」を押してください。",
        "4. 実 行 で縫い代（黄色）を図面に書き込みます。中 止 は何も書かずに閉じます。",
        "",
        "この画面をクリックすると閉じます。",
    };
    float y = 40;
    for (const char* line : lines) {
        sketch::Text_At(pic, 40, y, line, line == lines[0] ? 16 : 11, line == lines[0] ? sketch::Navy : sketch::Black,
                        line == lines[0]);
        y += line == lines[0] ? 48 : 36;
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
    Keypad(s.Start(Seam_Key_Width, Seam_Key_Height, sketch::Face), Seam_Key_Texts, Seam_Key_Columns, Seam_Key_Rows,
           Seam_Key_Width, Seam_Key_Height, 10, false);
    ok = s.Save(Seam_Key_Picture) && ok;
    Seam_Menu(s.Start(Seam_Menu_Width, Seam_Menu_Height, sketch::Face), Seam_Menu_Captions, Seam_Menu_Width,
              Seam_Menu_Height);
    ok = s.Save(Seam_Menu_Picture) && ok;
    Corner_Palette(s.Start(Corner_Width, Corner_Height, sketch::Face), Corner_Width, Corner_Height);
    ok = s.Save(Corner_Picture) && ok;
    // The older seam window's pictures, at the sizes of its boxes.
    Zoom_Strip(s.Start(Older_Zoom_Width, Older_Zoom_Height, sketch::Face), Older_Zoom_Cells, Older_Zoom_Width,
               Older_Zoom_Height);
    ok = s.Save(Older_Zoom_Picture) && ok;
    Keypad(s.Start(Older_Key_Width, Older_Key_Height, sketch::Face), Seam_Key_Texts, Seam_Key_Columns, Seam_Key_Rows,
           Older_Key_Width, Older_Key_Height, 8, false);
    ok = s.Save(Older_Key_Picture) && ok;
    Seam_Menu(s.Start(Older_Menu_Width, Older_Menu_Height, sketch::Face), Older_Menu_Captions, Older_Menu_Width,
              Older_Menu_Height);
    ok = s.Save(Older_Menu_Picture) && ok;
    Corner_Palette(s.Start(Older_Corner_Width, Older_Corner_Height, sketch::Face), Older_Corner_Width,
                   Older_Corner_Height);
    ok = s.Save(Older_Corner_Picture) && ok;
    Help_Button(s.Start(Help_Button_Size, Help_Button_Size, sketch::Face));
    ok = s.Save(Help_Button_Picture) && ok;
    Help_Sheet(s.Start(Help_Sheet_Width, Help_Sheet_Height, sketch::White));
    ok = s.Save(Help_Sheet_Picture) && ok;
    return ok ? 0 : 1;
}

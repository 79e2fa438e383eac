// The pictures of the drafting window's size-table, product-label and archive panels: the row
// labels behind the 31 size cells, the measuring strip, the label panel's backdrop and its
// six-button pad, and the archive selector. The tool pad and the fabric class picker are
// gridded faces (grid_faces.cpp).
#include <array>
#include <cmath>
#include <string>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

// These colours hold red in the low byte and blue in the high one: 0x004080 is red 0x80, green
// 0x40 and blue 0, hence brown. Writing them in the web's order would swap red and blue.
constexpr long Blue_Grey = 0x806050, Light_Grey = 0xE0E0E0;
constexpr long Brown = 0x004080;

// A red cross over the middle of a cell.
void Cross(platform::PictureBox& pic, const Rect& r, float inset) {
    const float cx = r.Centre_X(), cy = r.Centre_Y();
    // The arms reach half the shorter side less the inset, so the cross stays square in an oblong
    // cell: 40 by 20 with inset 4 gives 6 pixels each way.
    const float s = std::fmin(r.right - r.left, r.bottom - r.top) / 2.0f - inset;
    // The pen width stays set on the picture box, so it goes back to 1 below; otherwise whatever
    // is drawn next would come out thick.
    pic.DrawWidth(2);
    pic.Line(cx - s, cy - s, cx + s, cy + s, Red);
    pic.Line(cx - s, cy + s, cx + s, cy - s, Red);
    pic.DrawWidth(1);
}

}  // namespace

namespace pictures {

// Positions in rows and words are twips, 15 to the pixel. There must be at least one row, because
// rows[0] is read after the loop whatever the count.
void Draw_Size_Labels(platform::PictureBox& pic, int width, int height, const Size_Row* rows, int count,
                      const Backdrop_Label* words, int word_count) {
    // The fill has to come first, since it covers the whole picture.
    pic.Line(0, 0, static_cast<float>(width), static_cast<float>(height), Light_Grey, platform::Box_Filled);
    for (int k = 0; k < word_count; ++k) Text_At(pic, words[k].left / 15.0f, words[k].top / 15.0f + 1, words[k].text, 8, Black, true);
    for (int k = 0; k < count; ++k) {
        const Size_Row& row = rows[k];
        // A row at top 300 with height 240 runs from pixel 20 to pixel 36.
        const float top = row.top / 15.0f, bottom = (row.top + row.height) / 15.0f;
        // The rule is drawn before the test for an empty label, so rows without a label are still
        // ruled off.
        pic.Line(0, bottom, static_cast<float>(width), bottom, Shadow);
        if (row.label[0] == '\0') continue;
        Text_At(pic, 3, top + 1, row.label, 8, Black, true);
    }
    // The base size cell's example value, behind the first cell.
    const Size_Row& first = rows[0];
    Text_At(pic, first.left / 15.0f + 4, first.top / 15.0f + 1, "46", 8, Shadow);
}

void Draw_Size_Strip(platform::PictureBox& pic, int width, int height) {
    constexpr int Buttons = 11;
    constexpr std::array<const char*, 10> Captions = {"線長", "2点間", "線/線", "肩角度", "二線角",
                                                      "線と点", "X/Y", "引出線", "保存", "清掃"};
    // Captions has ten entries for eleven cells; the tests on b keep the last cell, which gets the
    // cross, from indexing past its end.
    for (int b = 0; b < Buttons; ++b) {
        const Rect r = Cell(0, b, 1, Buttons, width, height);
        if (b < 8) {
            pic.Line(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                     static_cast<float>(r.bottom), Blue_Grey, platform::Box_Filled);
            // Drawn after the fill, which would otherwise cover this dividing line.
            pic.Line(static_cast<float>(r.left), static_cast<float>(r.bottom), static_cast<float>(r.right) + 1,
                     static_cast<float>(r.bottom), Black);
            Label(pic, r.Centre_X(), r.Centre_Y(), Captions[b], 7, White, true);
            continue;
        }
        Button_Cell(pic, r);
        if (b < 10)
            Label(pic, r.Centre_X(), r.Centre_Y(), Captions[b], 8, b == 8 ? Red : Blue, true);
        else
            Cross(pic, r, 4);
    }
}

void Draw_Label_Backdrop(platform::PictureBox& pic, int width, int height, const Backdrop_Label* labels, int count) {
    pic.Line(0, 0, static_cast<float>(width), static_cast<float>(height), Face, platform::Box_Filled);
    for (int k = 0; k < count; ++k)
        Text_At(pic, labels[k].left / 15.0f, labels[k].top / 15.0f + 3, labels[k].text, 9, Navy, true);
}

// Buttons are numbered across and then down, and the number alone picks the symbol. A pad of 3 by
// 2 shows all six, while one of 5 by 1 stops before the grid.
void Draw_Label_Buttons(platform::PictureBox& pic, int width, int height, int columns, int rows) {
    const int buttons = columns * rows;
    for (int b = 0; b < buttons; ++b) {
        const Rect r = Cell(b % columns, b / columns, columns, rows, width, height);
        Button_Cell(pic, r);
        const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
        const float cx = r.Centre_X(), cy = r.Centre_Y();
        // Symbols scale with the shorter side and span about 0.6 of it, which leaves the raised
        // edges clear.
        const float s = std::fmin(w, h) * 0.3f;
        switch (b + 1) {
        case 1:   // stamp: a handle over a block
            pic.Line(cx - s * 0.25f, cy - s, cx + s * 0.25f, cy, Brown, platform::Box_Filled);
            pic.Line(cx - s, cy, cx + s, cy + s * 0.6f, Red, platform::Box_Filled);
            break;
        case 2:   // eraser: a slanted block, half of it pink
            pic.DrawWidth(3);
            // The two strokes meet at the midpoint of one straight line: halfway between 0.6s
            // below the centre and s above it is 0.2s above.
            pic.Line(cx - s, cy + s * 0.6f, cx, cy - s * 0.2f, 0xC0C0FF);
            pic.Line(cx, cy - s * 0.2f, cx + s, cy - s, Blue);
            pic.DrawWidth(1);
            break;
        case 3:
            // An inset of a quarter leaves arms of a quarter: a shorter side of 24 gives 12 - 6 =
            // 6 pixels.
            Cross(pic, r, std::fmin(w, h) * 0.25f);
            break;
        case 4: {   // folder with an arrow into it
            pic.Line(cx - s, cy - s * 0.4f, cx + s, cy + s, 0x80E0FF, platform::Box_Filled);
            pic.Line(cx - s, cy - s * 0.4f, cx + s, cy + s, Brown, platform::Box);
            pic.DrawWidth(2);
            // The shaft starts above the folder's top edge, 1.2s against 0.4s over the centre, so
            // the arrow is seen to enter it.
            pic.Line(cx, cy - s * 1.2f, cx, cy + s * 0.3f, Navy);
            pic.Line(cx - s * 0.4f, cy - s * 0.1f, cx, cy + s * 0.3f, Navy);
            pic.Line(cx + s * 0.4f, cy - s * 0.1f, cx, cy + s * 0.3f, Navy);
            pic.DrawWidth(1);
            break;
        }
        case 5:   // crossed arrows
            pic.DrawWidth(2);
            pic.Line(cx - s, cy - s, cx + s, cy + s, Navy);
            pic.Line(cx - s, cy + s, cx + s, cy - s, Navy);
            // Only the right-hand ends get a head, each a single stroke running back to the left.
            pic.Line(cx + s, cy + s, cx + s * 0.3f, cy + s, Navy);
            pic.Line(cx + s, cy - s, cx + s * 0.3f, cy - s, Navy);
            pic.DrawWidth(1);
            break;
        case 6:   // grid
            pic.Line(cx - s, cy - s, cx + s, cy + s, White, platform::Box_Filled);
            pic.Line(cx - s, cy - s, cx + s, cy + s, Black, platform::Box);
            pic.Line(cx - s, cy, cx + s, cy, Black);
            // Uprights at a third of s either side of the centre cut the width of 2s into three
            // equal columns.
            pic.Line(cx - s / 3, cy - s, cx - s / 3, cy + s, Black);
            pic.Line(cx + s / 3, cy - s, cx + s / 3, cy + s, Black);
            break;
        default:
            break;
        }
    }
}

void Draw_Archive_Selector(platform::PictureBox& pic, int width, int height) {
    constexpr int Columns = 2, Rows = 5;
    for (int k = 1; k <= Columns * Rows; ++k) {
        // k counts from 1 for the caption, cells from 0: k = 7 falls in column 0, row 3.
        const Rect r = Cell((k - 1) % Columns, (k - 1) / Columns, Columns, Rows, width, height);
        Button_Cell(pic, r);
        Label(pic, r.Centre_X(), r.Centre_Y(), std::to_string(k), 12, Navy, true);
    }
}

// The captions share the width equally in one row; the array must hold at least count entries.
void Draw_Library_Bar(platform::PictureBox& pic, int width, int height, const std::string_view* captions, int count) {
    for (int k = 0; k < count; ++k) {
        const Rect r = Cell(k, 0, count, 1, width, height);
        Button_Cell(pic, r);
        Label(pic, r.Centre_X(), r.Centre_Y(), captions[k], 8, Navy, true);
    }
}

void Draw_Library_Size_Captions(platform::PictureBox& pic, int, int) {
    // Captions are 240 twips, or 16 pixels, apart: the first is at 210 / 15 + 2 = 16, the next at
    // 32.
    for (int i = 0; i < static_cast<int>(Library_Size_Captions.size()); ++i)
        Text_At(pic, 4, (210.0f + 240.0f * i) / 15.0f + 2, Library_Size_Captions[i], 8, Navy, false);
}

void Draw_Notice(platform::PictureBox& pic, int width, int height, std::string_view text, long colour) {
    // The frame keeps one pixel clear of each edge: a picture 80 wide has pixels 0 to 79 and is
    // framed from 1 to 78.
    pic.Line(1, 1, width - 2, height - 2, colour, platform::Box);
    Label(pic, width / 2.0f, height / 2.0f, text, 9, colour, true);
}

}  // namespace pictures

// The pictures of the drafting window's size-table, product-label and tool-pad panels: the row
// labels behind the 31 size cells, the measuring strip, the label panel's backdrop and its
// six-button pad, the fabric class picker, the tool pad (two copies: cell 12 a table icon on the
// small screens' pad, a letter C on the large screens' one) and the archive selector.
#include <array>
#include <cmath>
#include <string>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr long Blue_Grey = 0x806050, Light_Grey = 0xE0E0E0, Magenta = 0xFF00FF;
constexpr long Brown = 0x004080;

// A red cross over the middle of a cell.
void Cross(platform::PictureBox& pic, const Rect& r, float inset) {
    const float cx = r.Centre_X(), cy = r.Centre_Y();
    const float s = std::fmin(r.right - r.left, r.bottom - r.top) / 2.0f - inset;
    pic.DrawWidth(2);
    pic.Line(cx - s, cy - s, cx + s, cy + s, Red);
    pic.Line(cx - s, cy + s, cx + s, cy - s, Red);
    pic.DrawWidth(1);
}

// An arrow from the middle of a cell towards (dx, dy) (each -1, 0 or 1), with its head.
void Arrow(platform::PictureBox& pic, const Rect& r, int dx, int dy) {
    const float cx = r.Centre_X(), cy = r.Centre_Y();
    const float s = std::fmin(r.right - r.left, r.bottom - r.top) * 0.32f;
    const float len = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    const float ux = dx / len, uy = dy / len;
    const float tx = cx + ux * s, ty = cy + uy * s;
    pic.DrawWidth(2);
    pic.Line(cx - ux * s, cy - uy * s, tx, ty, Navy);
    const float h = s * 0.6f;
    // The head's two strokes, 40 degrees either side of the shaft, pointing back.
    for (float turn : {0.7f, -0.7f}) {
        const float bx = -ux * std::cos(turn) + uy * std::sin(turn);
        const float by = -ux * std::sin(turn) - uy * std::cos(turn);
        pic.Line(tx, ty, tx + bx * h, ty + by * h, Navy);
    }
    pic.DrawWidth(1);
}

// A small picture frame with a mountain: the image stores.
void Image_Icon(platform::PictureBox& pic, const Rect& r, std::string_view number) {
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    const float l = r.left + w * 0.15f, t = r.top + h * 0.2f, rt = r.left + w * 0.85f, b = r.top + h * 0.75f;
    pic.Line(l, t, rt, b, White, platform::Box_Filled);
    pic.Line(l, t, rt, b, Navy, platform::Box);
    const float xs[] = {l + 1, l + w * 0.3f, l + w * 0.45f, l + w * 0.55f, rt - 1};
    const float ys[] = {b - 1, t + h * 0.2f, b - h * 0.2f, t + h * 0.3f, b - 1};
    pic.Polyline(xs, ys, 5, Green);
    if (!number.empty()) Label(pic, r.left + w * 0.8f, r.top + h * 0.85f, number, 6, Red, true);
}

// A table: a grid of three rows and two columns.
void Table_Icon(platform::PictureBox& pic, const Rect& r) {
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    const float l = r.left + w * 0.2f, t = r.top + h * 0.2f, rt = r.left + w * 0.8f, b = r.top + h * 0.8f;
    pic.Line(l, t, rt, b, White, platform::Box_Filled);
    pic.Line(l, t, rt, b, Navy, platform::Box);
    for (int k = 1; k < 3; ++k) pic.Line(l, t + (b - t) * k / 3, rt, t + (b - t) * k / 3, Navy);
    pic.Line(l + (rt - l) * 0.4f, t, l + (rt - l) * 0.4f, b, Navy);
}

// Filing boxes: one box, or a stack of boxes for the ten archives.
void Archive_Icon(platform::PictureBox& pic, const Rect& r, int boxes) {
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    for (int k = boxes - 1; k >= 0; --k) {
        const float off = k * w * 0.1f;
        const float l = r.left + w * 0.2f + off, t = r.top + h * 0.3f - off;
        const float rt = l + w * 0.5f, b = t + h * 0.45f;
        pic.Line(l, t, rt, b, 0x80C0FF, platform::Box_Filled);
        pic.Line(l, t, rt, b, Brown, platform::Box);
        pic.Line(l + w * 0.15f, t + h * 0.15f, rt - w * 0.15f, t + h * 0.15f, Brown);
    }
}

// A clock: the history.
void Clock_Icon(platform::PictureBox& pic, const Rect& r) {
    const float cx = r.Centre_X(), cy = r.Centre_Y();
    const float s = std::fmin(r.right - r.left, r.bottom - r.top) * 0.32f;
    pic.FillStyle(platform::vbFSSolid);
    pic.FillColor(White);
    pic.Circle(cx, cy, s, Navy);
    pic.FillStyle(platform::vbFSTransparent);
    pic.Line(cx, cy, cx, cy - s * 0.75f, Navy);
    pic.Line(cx, cy, cx + s * 0.55f, cy, Navy);
}

}  // namespace

namespace pictures {

void Draw_Size_Labels(platform::PictureBox& pic, int width, int height, const Size_Row* rows, int count) {
    pic.Line(0, 0, static_cast<float>(width), static_cast<float>(height), Light_Grey, platform::Box_Filled);
    for (int k = 0; k < count; ++k) {
        const Size_Row& row = rows[k];
        const float top = row.top / 15.0f, bottom = (row.top + row.height) / 15.0f;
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
    for (int b = 0; b < Buttons; ++b) {
        const Rect r = Cell(0, b, 1, Buttons, width, height);
        if (b < 8) {
            pic.Line(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.right),
                     static_cast<float>(r.bottom), Blue_Grey, platform::Box_Filled);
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

void Draw_Label_Buttons(platform::PictureBox& pic, int width, int height, int columns, int rows) {
    const int buttons = columns * rows;
    for (int b = 0; b < buttons; ++b) {
        const Rect r = Cell(b % columns, b / columns, columns, rows, width, height);
        Button_Cell(pic, r);
        const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
        const float cx = r.Centre_X(), cy = r.Centre_Y();
        const float s = std::fmin(w, h) * 0.3f;
        switch (b + 1) {
        case 1:   // stamp: a handle over a block
            pic.Line(cx - s * 0.25f, cy - s, cx + s * 0.25f, cy, Brown, platform::Box_Filled);
            pic.Line(cx - s, cy, cx + s, cy + s * 0.6f, Red, platform::Box_Filled);
            break;
        case 2:   // eraser: a slanted block, half of it pink
            pic.DrawWidth(3);
            pic.Line(cx - s, cy + s * 0.6f, cx, cy - s * 0.2f, 0xC0C0FF);
            pic.Line(cx, cy - s * 0.2f, cx + s, cy - s, Blue);
            pic.DrawWidth(1);
            break;
        case 3:
            Cross(pic, r, std::fmin(w, h) * 0.25f);
            break;
        case 4: {   // folder with an arrow into it
            pic.Line(cx - s, cy - s * 0.4f, cx + s, cy + s, 0x80E0FF, platform::Box_Filled);
            pic.Line(cx - s, cy - s * 0.4f, cx + s, cy + s, Brown, platform::Box);
            pic.DrawWidth(2);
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
            pic.Line(cx + s, cy + s, cx + s * 0.3f, cy + s, Navy);
            pic.Line(cx + s, cy - s, cx + s * 0.3f, cy - s, Navy);
            pic.DrawWidth(1);
            break;
        case 6:   // grid
            pic.Line(cx - s, cy - s, cx + s, cy + s, White, platform::Box_Filled);
            pic.Line(cx - s, cy - s, cx + s, cy + s, Black, platform::Box);
            pic.Line(cx - s, cy, cx + s, cy, Black);
            pic.Line(cx - s / 3, cy - s, cx - s / 3, cy + s, Black);
            pic.Line(cx + s / 3, cy - s, cx + s / 3, cy + s, Black);
            break;
        default:
            break;
        }
    }
}

void Draw_Fabric_Picker(platform::PictureBox& pic, int width, int height) {
    constexpr int Rows = 8;
    struct Row {
        const char* name;
        long colour;
    };
    // Each class in its colour of the 16-colour palette (its code is the colour's number).
    constexpr Row Classes[Rows] = {{"表地", White},    {"裏地", Cyan},        {"芯地", 0xFF80FF},
                                   {"スレキ", 0x00FF00}, {"別布A", 0xFF8080}, {"別布B", 0xC0C0C0},
                                   {"その他", 0x008080}, {"その他", 0x808000}};
    pic.Line(0, 0, static_cast<float>(width), static_cast<float>(height), Black, platform::Box_Filled);
    for (int k = 0; k < Rows; ++k) {
        const Rect r = Cell(0, k, 1, Rows, width, height);
        pic.Line(static_cast<float>(r.left), static_cast<float>(r.bottom), static_cast<float>(r.right) + 1,
                 static_cast<float>(r.bottom), Shadow);
        Label(pic, r.Centre_X(), r.Centre_Y(), Classes[k].name, 8, Classes[k].colour, true);
    }
}

void Draw_Tool_Pad(platform::PictureBox& pic, int width, int height, bool large) {
    constexpr int Columns = 3, Rows = 5;
    constexpr int Directions[9][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                      {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    for (int k = 1; k <= Columns * Rows; ++k) {
        const Rect r = Cell((k - 1) % Columns, (k - 1) / Columns, Columns, Rows, width, height);
        Button_Cell(pic, r);
        const float size = large ? 10.0f : 8.0f;
        if (k <= 9) {
            if (k == 5)
                Label(pic, r.Centre_X(), r.Centre_Y(), "C", size, Red, true);
            else
                Arrow(pic, r, Directions[k - 1][0], Directions[k - 1][1]);
            continue;
        }
        switch (k) {
        case 10: Image_Icon(pic, r, "1"); break;
        case 11: Image_Icon(pic, r, "2"); break;
        case 12:
            if (large)
                Label(pic, r.Centre_X(), r.Centre_Y(), "C", size, Navy, true);
            else
                Table_Icon(pic, r);
            break;
        case 13: Archive_Icon(pic, r, 1); break;
        case 14: Archive_Icon(pic, r, 3); break;
        case 15: Clock_Icon(pic, r); break;
        default: break;
        }
    }
}

void Draw_Archive_Selector(platform::PictureBox& pic, int width, int height) {
    constexpr int Columns = 2, Rows = 5;
    for (int k = 1; k <= Columns * Rows; ++k) {
        const Rect r = Cell((k - 1) % Columns, (k - 1) / Columns, Columns, Rows, width, height);
        Button_Cell(pic, r);
        Label(pic, r.Centre_X(), r.Centre_Y(), std::to_string(k), 12, Navy, true);
    }
}

void Draw_Library_Bar(platform::PictureBox& pic, int width, int height, const std::string_view* captions, int count) {
    for (int k = 0; k < count; ++k) {
        const Rect r = Cell(k, 0, count, 1, width, height);
        Button_Cell(pic, r);
        Label(pic, r.Centre_X(), r.Centre_Y(), captions[k], 8, Navy, true);
    }
}

void Draw_Library_Size_Captions(platform::PictureBox& pic, int, int) {
    for (int i = 0; i < static_cast<int>(Library_Size_Captions.size()); ++i)
        Text_At(pic, 4, (210.0f + 240.0f * i) / 15.0f + 2, Library_Size_Captions[i], 8, Navy, false);
}

void Draw_Notice(platform::PictureBox& pic, int width, int height, std::string_view text, long colour) {
    pic.Line(1, 1, width - 2, height - 2, colour, platform::Box);
    Label(pic, width / 2.0f, height / 2.0f, text, 9, colour, true);
}

}  // namespace pictures

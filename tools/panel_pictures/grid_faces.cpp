// The faces of the drafting window's gridded picture boxes (app/panel_pictures.h): each key
// a raised cell on the pixels where the box's handler reads a press, showing what a press there
// does: the colour it chooses, the line type, point display or width it sets, the digit,
// fraction or command it types, the tool it arms.
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr float Key_Font = 9;   // points, shrunk where a key is narrower than its words

// The keys of a face, numbered across from 1, and the inside of each, clear of the raised edges.
struct Keys {
    const Grid_Face& face;
    int width, height;
    Rect Key(int number) const {
        const int k = number - 1;
        return Cell(k % face.columns, k / face.columns, face.columns, face.rows, width, height);
    }
    int Count() const { return face.columns * face.rows; }
};

void Raise_All(platform::PictureBox& pic, const Keys& keys) {
    for (int k = 1; k <= keys.Count(); ++k) Button_Cell(pic, keys.Key(k));
}

// Keys labelled with words, in order; an empty word leaves its key empty.
void Word_Keys(platform::PictureBox& pic, const Keys& keys, const std::vector<std::string_view>& words,
               long colour = Black) {
    Raise_All(pic, keys);
    for (int k = 1; k <= keys.Count() && k <= static_cast<int>(words.size()); ++k) {
        const std::string_view word = words[static_cast<std::size_t>(k - 1)];
        if (word.empty()) continue;
        const Rect r = keys.Key(k);
        if (word == ".") {
            // The decimal point as a dot large enough to see on the smallest pad.
            pic.Line(r.Centre_X() - 2, r.Centre_Y() - 1, r.Centre_X() + 2, r.Centre_Y() + 3, colour, platform::Box_Filled);
            continue;
        }
        Fitted_Label(pic, r.Centre_X(), r.Centre_Y(), word, Key_Font, static_cast<float>(r.right - r.left - 4),
                     colour, true);
    }
}

// A red cross over a key's inside.
void Cross(platform::PictureBox& pic, const Rect& r) {
    const float cx = r.Centre_X(), cy = r.Centre_Y();
    const float s = std::min(r.right - r.left, r.bottom - r.top) / 2.0f - 4;
    pic.DrawWidth(2);
    pic.Line(cx - s, cy - s, cx + s, cy + s, Red);
    pic.Line(cx - s, cy + s, cx + s, cy - s, Red);
    pic.DrawWidth(1);
}

// Colour keys: each key's inside filled with the colour a press gives, framed in black so that
// the light grey and white keys stand out from the key face.
void Colour_Keys(platform::PictureBox& pic, const Keys& keys, const std::vector<int>& colours) {
    Raise_All(pic, keys);
    for (int k = 1; k <= keys.Count(); ++k) {
        const Rect r = keys.Key(k);
        const float l = r.left + 2.0f, t = r.top + 2.0f, rt = r.right - 2.0f, b = r.bottom - 2.0f;
        pic.Line(l, t, rt, b, platform::QBColor(colours[static_cast<std::size_t>(k - 1)]), platform::Box_Filled);
        pic.Line(l, t, rt, b, Black, platform::Box);
    }
}

// A row palette: one key a row, its sample drawn right of the place where the window marks the
// chosen row (the first quarter of the box).
template <class Sample>
void Row_Keys(platform::PictureBox& pic, const Keys& keys, Sample sample) {
    Raise_All(pic, keys);
    for (int k = 1; k <= keys.Count(); ++k) {
        const Rect r = keys.Key(k);
        const float x0 = r.left + (r.right - r.left) * 0.3f, x1 = r.right - 3.0f;
        sample(k - 1, x0, x1, r.Centre_Y());
    }
}

// Line types 0 solid, 2 dotted, 3 dash-dot, 4 dash-double-dot as dashes of a few pixels.
void Line_Type_Sample(platform::PictureBox& pic, int row, float x0, float x1, float y) {
    static const std::array<std::vector<float>, 4> patterns = {{
        {1000},            // solid
        {1, 2},            // dotted: 1 on, 2 off
        {6, 2, 1, 2},      // dash dot
        {6, 2, 1, 2, 1, 2} // dash dot dot
    }};
    const std::vector<float>& p = patterns[static_cast<std::size_t>(row)];
    float x = x0;
    for (std::size_t i = 0; x < x1; i = (i + 1) % p.size()) {
        const float end = std::min(x + p[i], x1);
        if (i % 2 == 0) {
            pic.Line(x, y, end, y, Black);
            pic.Line(x, y + 1, end, y + 1, Black);
        }
        x = end;
    }
}

// Point displays 0 all points, 1 end points only, 2 none: a line with square dots.
void Point_Sample(platform::PictureBox& pic, int row, float x0, float x1, float y) {
    pic.Line(x0, y, x1, y, Black);
    auto dot = [&](float x) { pic.Line(x - 1.5f, y - 1.5f, x + 1.5f, y + 1.5f, Red, platform::Box_Filled); };
    if (row <= 1) {
        dot(x0 + 1.5f);
        dot(x1 - 1.5f);
    }
    if (row == 0) dot((x0 + x1) / 2);
}

// Width codes 1..4 as lines 1..4 pixels thick.
void Width_Sample(platform::PictureBox& pic, int row, float x0, float x1, float y) {
    for (int i = 0; i <= row; ++i) pic.Line(x0, y - row / 2 + i, x1, y - row / 2 + i, Black);
}

const std::vector<std::string_view> Dxf_Rows = {
    "DXF読込", "角の分離", "全線の清掃", "中間点清掃", "必要点抽出", "中点削除",
    "中間点追加", "端点追加", "点で分割", "連 結", "スムーズ1", "閉じる",
};

// The calibration grid: scale (Big) keys across the top, the view's height and width
// (Zoom_y, Zoom_x) as a cross of arrows, and the wheel's steps as a smaller blue cross.
void Calibration_Keys(platform::PictureBox& pic, const Keys& keys) {
    struct Arrow {
        int key;
        std::string_view word;
        long colour;
    };
    static constexpr Arrow arrows[] = {
        {1, "－－", Navy}, {2, "－", Navy}, {3, "⇑", Black}, {4, "＋", Navy}, {5, "＋＋", Navy},
        {8, "↑", Black}, {11, "⇐", Black}, {12, "←", Black}, {14, "→", Black}, {15, "⇒", Black},
        {18, "↓", Black}, {23, "⇓", Black}, {28, "▲", Blue}, {32, "◀", Blue}, {34, "▶", Blue},
        {38, "▼", Blue},
    };
    Raise_All(pic, keys);
    for (const Arrow& a : arrows) {
        const Rect r = keys.Key(a.key);
        Fitted_Label(pic, r.Centre_X(), r.Centre_Y(), a.word, Key_Font, static_cast<float>(r.right - r.left - 4),
                     a.colour, true);
    }
}

// The fabric classes in palette order with the colour their parts are drawn in.
void Fabric_Keys(platform::PictureBox& pic, const Keys& keys) {
    struct Fabric {
        std::string_view name;
        int colour;
    };
    static constexpr Fabric classes[] = {
        {"表地", 15}, {"裏地", 11}, {"芯地", 13}, {"スレキ", 10},
        {"別布A", 9}, {"別布B", 7}, {"その他", 6}, {"03", 3},
    };
    Raise_All(pic, keys);
    for (int k = 1; k <= keys.Count(); ++k) {
        const Rect r = keys.Key(k);
        const float h = static_cast<float>(r.bottom - r.top);
        const float s = std::min(h - 6, 12.0f);
        const float l = r.left + 4.0f, t = r.Centre_Y() - s / 2;
        const Fabric& f = classes[k - 1];
        pic.Line(l, t, l + s, t + s, platform::QBColor(f.colour), platform::Box_Filled);
        pic.Line(l, t, l + s, t + s, Black, platform::Box);
        const float text_left = l + s + 2, text_width = r.right - 3 - text_left;
        Fitted_Label(pic, text_left + text_width / 2, r.Centre_Y(), f.name, Key_Font, text_width, Black, true);
    }
}

// The pan handle: a drag on it moves the view, a click fits the whole drawing. Four arrows out
// of the middle over the word.
void Move_Pad(platform::PictureBox& pic, const Keys& keys) {
    Raise_All(pic, keys);
    const Rect r = keys.Key(1);
    const float w = static_cast<float>(r.right - r.left), h = static_cast<float>(r.bottom - r.top);
    const float word_height = std::min(h * 0.3f, 16.0f);
    const float cx = r.Centre_X(), cy = r.top + (h - word_height) / 2;
    const float s = std::min(w, h - word_height) * 0.36f, head = s * 0.4f;
    pic.DrawWidth(2);
    pic.Line(cx - s, cy, cx + s, cy, Navy);
    pic.Line(cx, cy - s, cx, cy + s, Navy);
    for (const auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const float tx = cx + dx * s, ty = cy + dy * s;
        pic.Line(tx, ty, tx - dx * head + dy * head, ty - dy * head + dx * head, Navy);
        pic.Line(tx, ty, tx - dx * head - dy * head, ty - dy * head - dx * head, Navy);
    }
    pic.DrawWidth(1);
    Fitted_Label(pic, cx, r.bottom - word_height / 2 - 1, "画面移動", Key_Font, w - 4, Navy, true);
}

}  // namespace

namespace pictures {

bool Draw_Grid_Face(platform::PictureBox& pic, const Grid_Face& face, int width, int height) {
    const Keys keys{face, width, height};
    const std::string_view c = face.control;
    if (c == "Pic2")
        Colour_Keys(pic, keys, {9, 10, 11, 12, 13, 14, 15, 15, 1, 2, 3, 4, 5, 6, 7, 8});
    else if (c == "Pic6")
        Colour_Keys(pic, keys, {9, 10, 11, 12, 13, 15, 15, 15, 1, 2, 3, 4, 5, 6, 7, 8});
    else if (c == "Pic_KCol")
        Colour_Keys(pic, keys, {9, 10, 11, 12, 13, 14, 15, 2, 3, 4, 5, 6, 8});
    else if (c == "Pic3")
        Row_Keys(pic, keys, [&](int row, float x0, float x1, float y) { Line_Type_Sample(pic, row, x0, x1, y); });
    else if (c == "Pic4")
        Row_Keys(pic, keys, [&](int row, float x0, float x1, float y) { Point_Sample(pic, row, x0, x1, y); });
    else if (c == "Pic5" || c == "Pic19")
        Row_Keys(pic, keys, [&](int row, float x0, float x1, float y) { Width_Sample(pic, row, x0, x1, y); });
    else if (c == "Pic1" || c == "Pic1_2")
        Word_Keys(pic, keys, {"↖", "↑", "↗", "←", "C", "→", "↙", "↓", "↘", "画1", "画2", "寸表",
                              "書庫", "庫選", "履歴"});
    else if (c == "Pic12" || c == "Pic12_2")
        Word_Keys(pic, keys, {".1", ".6", ".15", ".2", ".7", ".25", ".3", ".8", ".35", ".4", ".9", ".55", ".5", "",
                              ".75"});
    else if (c == "Pic13" || c == "Pic13_2")
        Word_Keys(pic, keys, {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "C", "%", "－", "Ent"});
    else if (c == "Pic_電卓Key1" || c == "Pic_電卓Key11")
        Word_Keys(pic, keys, {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "C"});
    else if (c == "Pic_電卓Key2" || c == "Pic_電卓Key22")
        Word_Keys(pic, keys, {"＋", "－", "×", "÷", "＝", "%", "送る", "送る"});
    else if (c == "Pic18" || c == "Pic18_2") {
        Word_Keys(pic, keys, {"送る", "書く", "引く"});
        Cross(pic, keys.Key(4));
    } else if (c == "Pic_DXF")
        Word_Keys(pic, keys, Dxf_Rows, Navy);
    else if (c == "Pic_解像度")
        Calibration_Keys(pic, keys);
    else if (c == "Pic生地区分")
        Fabric_Keys(pic, keys);
    else if (c == "Pic_Moov" || c == "Pic_Moov_2")
        Move_Pad(pic, keys);
    else
        return false;
    return true;
}

}  // namespace pictures

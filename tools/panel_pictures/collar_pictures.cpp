// The collar drafting window's frill picture: the fan of a frill with its top and bottom edges
// and height named, and the names of the frame's boxes left of where they stand.
#include <cmath>
#include <numbers>
#include <string_view>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

// An arc of radius r about (cx, cy) from angle a0 to a1 (radians, y downwards).
void Arc(platform::PictureBox& pic, float cx, float cy, float r, float a0, float a1, long colour) {
    constexpr int Steps = 40;
    float px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
    for (int k = 1; k <= Steps; ++k) {
        const float a = a0 + (a1 - a0) * float(k) / Steps;
        const float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        pic.Line(px, py, x, y, colour);
        px = x, py = y;
    }
}

// The frame's boxes, in pixels of the picture: their tops and the names written left of them.
struct Box_Name {
    float top;
    std::string_view text;
};
constexpr float Picture_Left = 120, Picture_Top = 240;  // the picture's place in the frame (twips)
constexpr Box_Name Box_Names[] = {
    {4600, "上の長さ"}, {5050, "下の長さ"}, {5500, "フリル量"}, {5950, "高さ"},
};

}  // namespace

namespace pictures {

void Draw_Frill_Diagram(platform::PictureBox& pic, int width, int) {
    Text_At(pic, 6, 4, "フリル", 10, Navy, true);
    const float cx = width / 2.0f, cy = 250;
    const float inner = 95, outer = 165;
    const float a0 = float(std::numbers::pi) * 1.18f, a1 = float(std::numbers::pi) * 1.82f;
    pic.DrawWidth(2);
    Arc(pic, cx, cy, inner, a0, a1, Blue);
    Arc(pic, cx, cy, outer, a0, a1, Red);
    for (float a : {a0, a1})
        pic.Line(cx + inner * std::cos(a), cy + inner * std::sin(a), cx + outer * std::cos(a),
                 cy + outer * std::sin(a), Black);
    pic.DrawWidth(1);
    Label(pic, cx, cy - inner + 14, "上（線の長さ）", 8, Blue);
    Label(pic, cx, cy - outer - 12, "下", 9, Red, true);
    const float mid = (inner + outer) / 2;
    Label(pic, cx + mid * std::cos(a1) + 26, cy + mid * std::sin(a1), "高さ", 8, Black);
    Text_At(pic, 6, 26, "フリル量 ＝ 下 − 上", 8, Dim);
    for (const Box_Name& b : Box_Names)
        Text_At(pic, 8, (b.top - Picture_Top) / 15.0f + 3, b.text, 8, Black);
    (void)Picture_Left;
}

}  // namespace pictures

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

// ---- the window's other pictures ----

namespace {

// A picture's pixel of a control placed at twips (x, y) in the picture's frame, the picture
// itself placed at (left, top).
struct Origin {
    float left, top;
    float X(float twips) const { return (twips - left) / 15.0f; }
    float Y(float twips) const { return (twips - top) / 15.0f; }
};

// One top collar of the top-collar picture, its slash and set-back boxes at `box_row` and its
// roll-line box at `roll_row` (twips in the frame): the names above the boxes, the collar with
// its two slashes under the slash boxes, the roll line and the set-back at the front edge.
void Top_Collar(platform::PictureBox& pic, float box_row, float roll_row, std::string_view title) {
    const Origin o{220, 300};
    const float dy = o.Y(box_row) - o.Y(900);
    Text_At(pic, 4, 4 + dy, title, 9, Navy, true);
    const float box_top = o.Y(box_row), roll_top = o.Y(roll_row);
    const float slash2 = o.X(1500) + 27, slash1 = o.X(2600) + 27, keep = o.X(3600) + 27;
    Label(pic, slash2, box_top - 9, "切り開き2", 7.5f, Black);
    Label(pic, slash1, box_top - 9, "切り開き1", 7.5f, Black);
    Label(pic, keep, box_top - 9, "控え分", 7.5f, Black);
    Label(pic, o.X(900) + 27, roll_top - 9, "返り線", 7.5f, Black);
    // The collar: centre back on the left, neck seam below, outer edge above, front edge right.
    const float top = 145 + dy, bottom = 235 + dy, left = 18, right = 236;
    pic.DrawWidth(2);
    pic.Line(left, top, left, bottom, Black);
    Curve(pic, left, bottom, 130, bottom + 6, right - 14, bottom - 22, Black);
    Curve(pic, left, top, 140, top - 4, right, top + 22, Black);
    pic.Line(right, top + 22, right - 14, bottom - 22, Black);
    pic.DrawWidth(1);
    // The roll line, the slashes opened at the outer edge and the set-back at the front.
    Curve(pic, left, (top + bottom) / 2 + 4, 130, (top + bottom) / 2 + 10, right - 8, (top + bottom) / 2 + 8, Blue);
    Text_At(pic, 150, (top + bottom) / 2 - 10, "返り線", 7, Blue);
    for (float x : {slash2, slash1}) {
        pic.Line(x, top + 2, x + 4, bottom - 4, Red);
        pic.Line(x, top + 2, x - 5, top + 2, Red);
    }
    pic.Line(keep - 20, top + 24, keep - 10, top + 24, Red);
    pic.Line(keep - 10, top + 24, keep - 18, bottom - 24, Red);
    pic.Line(slash2, box_top + 22, slash2, top, Dim);
    pic.Line(slash1, box_top + 22, slash1, top, Dim);
    pic.Line(keep, box_top + 22, keep - 12, top + 24, Dim);
}

void Draw_Top_Collar(platform::PictureBox& pic, int, int) {
    Top_Collar(pic, 900, 1900, "6本の地衿");
    Top_Collar(pic, 4800, 5700, "5本の地衿");
}

void Draw_Top_Collar_Help(platform::PictureBox& pic, int, int) {
    Text_At(pic, 8, 6, "表衿の作図", 10, Navy, true);
    const struct {
        std::string_view text;
        bool name;  // a parameter's name, in bold blue
    } lines[] = {
        {"地衿の外周線（白線5本または6本）から", false},
        {"表衿を作図します。", false},
        {"", false},
        {"返り線", true},
        {"　外回りの線を持ち上げる量（cm）", false},
        {"控え分", true},
        {"　外回りの線を平行に控える量（cm）", false},
        {"切り開き1・切り開き2", true},
        {"　外回りを切り開く量", false},
        {"", false},
        {"6本の地衿は上の欄、5本の地衿は", false},
        {"下の欄の値で作図します。", false},
        {"「実行」で表衿を作図し、作図した", false},
        {"表衿をマウスで配置します。", false},
    };
    float y = 34;
    for (const auto& line : lines) {
        Text_At(pic, 10, y, line.text, 8.5f, line.name ? Blue : Black, line.name);
        y += 22;
    }
}

void Draw_Tailored_Collar(platform::PictureBox& pic, int, int) {
    const Origin o{120, 200};
    Text_At(pic, 4, 4, "テーラー衿", 10, Navy, true);
    constexpr std::string_view names[] = {"衿腰",     "かぶり分", "明き止まり",   "上ノッチ",   "下ノッチ",
                                          "ラペル巾", "ラペル下がり", "前衿みつ", "外回り増量分"};
    float top = 1000;
    for (std::string_view name : names) {
        Text_At(pic, o.X(1500) + 5, o.Y(top) + 3, name, 8, Black);
        top += 500;
    }
    constexpr std::string_view results[] = {"倒し角度", "厚み調整量", "脇かぶり率", "ラペル長"};
    top = 7300;
    for (std::string_view name : results) {
        Text_At(pic, o.X(600), o.Y(top) + 2, name, 8, Black);
        top += 350;
    }
    // The names of the arrow pairs, right of each pair.
    const struct {
        float left, top;
        std::string_view name;
    } arrows[] = {{300, 5550, "脇かぶり分"}, {300, 5950, "前みつカーブ"}, {300, 6350, "ラペル上"},
                  {300, 6750, "ラペル下"},   {3000, 5550, "衿上カーブ"},  {3000, 5950, "衿先カーブ"},
                  {3000, 6350, "ノッチ角度"}};
    for (const auto& a : arrows) Text_At(pic, o.X(a.left + 700), o.Y(a.top) + 3, a.name, 8, Black);
    // The collar and lapel of a jacket front: neck, collar, notch, lapel and the roll line.
    const float cx = 290;
    pic.DrawWidth(2);
    Curve(pic, cx - 60, 70, cx - 20, 96, cx + 10, 92, Black);          // back neck
    pic.Line(cx - 60, 70, cx - 74, 132, Black);                         // centre back of the collar
    Curve(pic, cx - 74, 132, cx - 20, 150, cx + 24, 150, Black);       // outer edge
    pic.Line(cx + 24, 150, cx + 34, 176, Black);                        // collar end
    pic.Line(cx + 34, 176, cx + 50, 170, Black);                        // notch
    pic.Line(cx + 50, 170, cx + 66, 196, Black);                        // lapel top
    Curve(pic, cx + 66, 196, cx + 70, 260, cx + 22, 320, Black);       // lapel edge
    pic.Line(cx + 10, 92, cx + 30, 176, Black);                         // gorge line
    pic.DrawWidth(1);
    pic.Line(cx + 10, 92, cx + 22, 320, Blue);                          // roll line
    Text_At(pic, cx - 40, 240, "返り線", 7.5f, Blue);
    Text_At(pic, cx + 38, 150, "ノッチ", 7.5f, Red);
    Text_At(pic, cx + 22, 232, "ラペル", 7.5f, Red);
    Text_At(pic, cx - 40, 108, "衿", 7.5f, Red);
}

// The facing picture: the names of the two amount boxes just above them, a front with its lapel
// where each amount is marked by its number (1 the set-back of the facing's edge from the
// front edge, 2 the opening of the lapel along the roll line), and above the two option
// buttons the join each makes at the break point (A a curve and a step, B a single curve).
void Draw_Facing(platform::PictureBox& pic, int, int) {
    const Origin o{120, 240};
    Text_At(pic, 4, 4, "見返し", 10, Navy, true);
    Text_At(pic, o.X(600), o.Y(1200) - 18, "① 控え分量", 8, Black);
    Text_At(pic, o.X(600), o.Y(2000) - 18, "② 折り返り線切り開き量", 8, Black);
    // A front: shoulder, neck, the lapel's edge down to the break point, the front edge below it.
    const float l = 30, t = 150, b = 280;
    const float nx = 130, ny = t + 6;         // neck point, the roll line's top
    const float kx = 262, ky = t + 72;        // break point
    pic.DrawWidth(2);
    pic.Line(l + 70, t - 6, l, t + 20, Black);                       // shoulder
    Curve(pic, l + 70, t - 6, l + 95, t + 10, nx, ny, Black);        // neck
    Curve(pic, nx, ny, 250, t - 6, 282, t + 24, Black);              // lapel top
    Curve(pic, 282, t + 24, 276, t + 56, kx, ky, Black);             // lapel edge
    pic.Line(kx, ky, kx, b, Black);                                  // front edge
    pic.Line(l, t + 20, l + 6, b, Black);
    pic.Line(l + 6, b, kx, b, Black);
    pic.DrawWidth(1);
    pic.Line(nx, ny, kx, ky, Blue);                                  // roll line
    Text_At(pic, nx + 18, ny + 40, "折り返り線", 7.5f, Blue);
    // 2: the lapel opened along the roll line.
    pic.Line(nx + 4, ny - 8, kx + 2, ky - 10, Red);
    Label(pic, (nx + kx) / 2 + 8, (ny + ky) / 2 - 16, "②", 9, Red, true);
    // 1: the facing's edge set back inside the front edge, and the facing's inner line.
    const float s = 9;
    pic.Line(kx - s, ky + 12, kx - s, b, Red);
    pic.Line(kx - s, b - 24, kx, b - 24, Red);
    Label(pic, kx - s - 12, b - 36, "①", 9, Red, true);
    Curve(pic, nx - 14, ny + 4, l + 100, b - 60, kx - 70, b, Dim);
    Text_At(pic, l + 20, b - 24, "見返し", 8, Dim);
    Label(pic, kx, ky - 2, "●", 6, Black);
    Text_At(pic, kx - 40, ky + 2, "返り止り", 7, Black);
    // The two joins at the break point, above their option buttons (A at 600, B at 1600 twips).
    const float jt = o.Y(4900), jb = o.Y(5500);
    for (const float left : {o.X(600), o.X(2100)}) {
        pic.Line(left + 40, jt, left + 40, jb, Dim);                 // the front edge, for reference
        Text_At(pic, left + 44, jb - 12, "前端", 7, Dim);
    }
    const float ax = o.X(600), bx = o.X(2100), mid = (jt + jb) / 2;
    Curve(pic, ax + 6, jt, ax + 16, mid - 2, ax + 30, mid - 2, Red);  // A: a curve to the step ...
    pic.Line(ax + 30, mid - 2, ax + 30, mid + 8, Red);                // ... the step ...
    pic.Line(ax + 30, mid + 8, ax + 30, jb, Red);                     // ... and down the edge
    Curve(pic, bx + 6, jt, bx + 30, mid, bx + 30, jb, Red);           // B: one curve
}

// An image button's face: raised, its word in the middle.
void Image_Button(platform::PictureBox& pic, int width, int height, std::string_view word) {
    Button_Cell(pic, {0, 0, width - 1, height - 1});
    Fitted_Label(pic, width / 2.0f, height / 2.0f, word, 8, width - 4.0f, Black);
}

}  // namespace

namespace pictures {

bool Draw_Collar_Picture(platform::PictureBox& pic, std::string_view control, int width, int height) {
    constexpr struct {
        std::string_view control, word;
    } buttons[] = {
        {"Img移動", "移動"},     {"Img初期", "初期"},     {"Img拡大", "拡大"}, {"Img実行1", "実行"},
        {"Img実行2", "実行"},    {"Img見返し実行", "実行"}, {"Img_Help1", "ヘルプ"}, {"Img_Help戻る", "戻る"},
        {"img脇かぶり分調整_L", "←"}, {"img脇かぶり分調整_R", "→"}, {"Img前みつカーブ調整_L", "←"},
        {"Img前みつカーブ調整_R", "→"}, {"Imgラペル調整_上L", "←"},   {"Imgラペル調整_上R", "→"},
        {"Imgラペル調整_下L", "←"},   {"Imgラペル調整_下R", "→"},   {"Img衿上カーブ調整_L", "←"},
        {"Img衿上カーブ調整_R", "→"}, {"Img衿先カーブ調整_L", "←"}, {"Img衿先カーブ調整_R", "→"},
        {"Imgノッチ角度_下", "↓"},    {"Imgノッチ角度_上", "↑"},
    };
    for (const auto& b : buttons)
        if (b.control == control) {
            Image_Button(pic, width, height, b.word);
            return true;
        }
    const struct {
        std::string_view control;
        void (*draw)(platform::PictureBox&, int, int);
    } diagrams[] = {
        {"Img1", Draw_Top_Collar},
        {"Img2", Draw_Top_Collar_Help},
        {"Imgテーラー衿", Draw_Tailored_Collar},
        {"Img見返し", Draw_Facing},
    };
    for (const auto& d : diagrams)
        if (d.control == control) {
            d.draw(pic, width, height);
            return true;
        }
    return false;
}

}  // namespace pictures

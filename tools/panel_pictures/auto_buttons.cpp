// The pictures of the fifteen auto-drafting buttons: on the black of the drafting canvas, the
// pattern piece in white, the line the tool builds in cyan, and the places to click as red
// dots numbered in the order the button's guidance asks for them. Back pieces have their
// centre line on the left, front pieces on the right.
#include <array>
#include <functional>

#include "tools/panel_pictures/pictures.h"

namespace {

using namespace sketch;

constexpr int Short = 48, Tall = 96;   // pixels: 720 and 1440 twips

// Draws in button pixels, mirrored left to right for a front piece.
struct Pen {
    platform::PictureBox& pic;
    bool mirror;
    float X(float x) const { return mirror ? pictures::Button_Width - x : x; }
    void L(float x1, float y1, float x2, float y2, long c = White) const { pic.Line(X(x1), y1, X(x2), y2, c); }
    void Q(float x0, float y0, float cx, float cy, float x1, float y1, long c = White) const {
        Curve(pic, X(x0), y0, X(cx), cy, X(x1), y1, c);
    }
    void Dotted(float x1, float y1, float x2, float y2, long c = Dim) const {
        pic.DrawStyle(platform::vbDot);
        L(x1, y1, x2, y2, c);
        pic.DrawStyle(platform::vbSolid);
    }
    void Mark(float x, float y, const char* number, float nx, float ny) const {
        Click_Mark(pic, X(x), y, number, X(nx), ny);
    }
    void Text(float cx, float cy, const char* text) const { Label(pic, X(cx), cy, text, 7, Yellow); }
};

// A bodice with its armhole built: shoulder line (1) and side line (2) are clicked. A dropped
// shoulder runs further out and its armhole is lower and flatter.
void Bodice_Armhole(const Pen& p, bool front, bool dropped, const char* caption) {
    const float neck_y = front ? 30 : 18;
    p.L(10, neck_y, 10, 88);
    p.Q(10, neck_y, front ? 28 : 26, neck_y, 30, 10);
    const float sx = dropped ? 74 : 62, sy = dropped ? 14 : 17;     // shoulder point
    const float ux = dropped ? 82 : 76, uy = dropped ? 58 : 50;     // underarm point
    const float hx = ux - 4;                                        // side line at the hem
    p.L(30, 10, sx, sy);
    p.Q(sx, sy, dropped ? 74 : 58, dropped ? 56 : 48, ux, uy, Cyan);
    p.L(ux, uy, hx, 88);
    p.L(10, 88, hx, 88);
    p.Mark((30 + sx) / 2, (10 + sy) / 2, "1", (30 + sx) / 2, (10 + sy) / 2 + 9);
    p.Mark((ux + hx) / 2, (uy + 88) / 2, "2", (ux + hx) / 2 - 9, (uy + 88) / 2);
    p.Text(40, 62, caption);
}

// The neckline between the centre line and the shoulder: back from BNP (1) to SNP (2), front
// from SNP (1) to FNP (2); a shirt's neckline is shallower.
void Neckline(const Pen& p, bool front, bool shirt, const char* caption) {
    const float centre_y = front ? (shirt ? 24 : 30) : (shirt ? 11 : 14);
    p.L(12, 6, 12, 46);
    p.L(48, 4, 84, 14);
    p.Q(12, centre_y, front ? 42 : 40, centre_y, 48, 4, Cyan);
    p.Mark(12, centre_y, front ? "2" : "1", 20, centre_y + 8);
    p.Mark(48, 4, front ? "1" : "2", 48, 13);
    p.Text(54, 36, caption);
}

const auto Waist_Curve = [](const Pen& p) {
    p.L(10, 12, 10, 46);
    p.L(72, 6, 80, 46);
    p.Q(10, 12, 48, 14, 72, 6, Cyan);
    p.Mark(10, 12, "1", 18, 21);
    p.Mark(72, 6, "2", 64, 15);
    p.Text(42, 32, "ウエスト");
};

const auto Hem_Curve = [](const Pen& p) {
    p.L(12, 6, 12, 80);
    p.L(66, 6, 76, 70);
    p.Q(12, 80, 56, 84, 76, 70, Cyan);
    p.Mark(12, 80, "1", 20, 72);
    p.Mark(76, 70, "2", 67, 62);
    p.Text(42, 36, "裾カーブ");
};

const auto Hem_Flare = [](const Pen& p) {
    p.L(10, 2, 10, 40);
    p.L(50, 2, 78, 36);
    p.Q(10, 40, 46, 48, 78, 36, Cyan);
    p.Mark(10, 20, "1", 18, 20);
    p.Mark(64, 19, "2", 76, 15);
    p.Text(32, 10, "フレアー");
};

// The front panel line from the four straight lines: shoulder (1), the vertical guide (2),
// the waist line (3) and the hem (4).
const auto Panel_Line = [](const Pen& p) {
    p.L(10, 28, 10, 88);
    p.Q(10, 28, 28, 26, 30, 8);
    p.L(30, 8, 64, 16);
    p.Q(64, 16, 60, 46, 76, 50);
    p.L(76, 50, 72, 88);
    p.L(10, 88, 72, 88);
    p.L(42, 30, 42, 88, Dim);
    p.L(10, 66, 74, 66, Dim);
    p.Q(47, 12, 38, 40, 42, 66, Cyan);
    p.Mark(47, 12, "1", 54, 21);
    p.Mark(42, 42, "2", 34, 42);
    p.Mark(24, 66, "3", 24, 58);
    p.Mark(58, 88, "4", 58, 80);
    p.Text(24, 78, "パネル");
};

// The back side line with the back dart from three points down the side: underarm (1),
// waist (2) and hem (3).
const auto Back_Side = [](const Pen& p) {
    p.L(10, 18, 10, 88);
    p.Q(10, 18, 26, 18, 30, 10);
    p.L(30, 10, 62, 17);
    p.Q(62, 17, 58, 48, 76, 50);
    p.L(10, 88, 34, 88);
    p.Q(76, 50, 68, 68, 74, 88, Cyan);
    p.L(34, 88, 40, 56, Cyan);
    p.L(40, 56, 46, 88, Cyan);
    p.L(46, 88, 74, 88);
    p.Mark(76, 50, "1", 68, 44);
    p.Mark(72, 69, "2", 63, 69);
    p.Mark(74, 88, "3", 66, 81);
    p.Text(40, 34, "背の脇線");
};

// A dart on a vertical line: tip (1), middle (2), other tip (3). The dart-size combo lies
// over the button's lower right (from 40, 72), so the dart keeps to the upper left.
const auto Dart = [](const Pen& p) {
    p.L(28, 4, 28, 92);
    p.L(28, 10, 37, 38, Cyan);
    p.L(37, 38, 28, 66, Cyan);
    p.L(28, 10, 19, 38, Cyan);
    p.L(19, 38, 28, 66, Cyan);
    p.Mark(28, 10, "1", 40, 10);
    p.Mark(28, 38, "2", 46, 38);
    p.Mark(28, 66, "3", 40, 64);
    p.Text(62, 54, "ダーツ");
};

// The sleeve cap over the back armhole (B, clicked first) and the front armhole (F).
const auto Sleeve_Cap = [](const Pen& p) {
    p.Q(8, 40, 44, -10, 80, 40, Cyan);
    p.Dotted(8, 40, 80, 40);
    p.Dotted(44, 14, 44, 88);
    p.Q(14, 50, 18, 80, 40, 84);
    p.Q(74, 50, 70, 80, 48, 84);
    p.Mark(19, 70, "1", 28, 64);
    p.Mark(69, 70, "2", 60, 64);
    p.Text(8, 80, "B");
    p.Text(80, 80, "F");
    p.Text(44, 28, "袖山");
};

struct Button {
    std::string_view control;
    int height;
    bool front;
    std::function<void(const Pen&)> draw;
};

const std::array<Button, 15> Buttons = {{
    {"ImgBA_0", Tall, false, [](const Pen& p) { Bodice_Armhole(p, false, false, "後 丸付け"); }},
    {"ImgFAH_0", Tall, true, [](const Pen& p) { Bodice_Armhole(p, true, false, "前 丸付け"); }},
    {"ImgBAH_02", Tall, false, [](const Pen& p) { Bodice_Armhole(p, false, true, "後 平付け"); }},
    {"ImgFAH_02", Tall, true, [](const Pen& p) { Bodice_Armhole(p, true, true, "前 平付け"); }},
    {"ImgB衿1", Short, false, [](const Pen& p) { Neckline(p, false, false, "後衿ぐり"); }},
    {"ImgF衿1", Short, true, [](const Pen& p) { Neckline(p, true, false, "前衿ぐり"); }},
    {"ImgB衿2", Short, false, [](const Pen& p) { Neckline(p, false, true, "シャツ後衿"); }},
    {"ImgF衿2", Short, true, [](const Pen& p) { Neckline(p, true, true, "シャツ前衿"); }},
    {"Imgフレアー上", Short, false, Waist_Curve},
    {"Img裾カーブ", Tall, false, Hem_Curve},
    {"Imgフレアー下", Short, false, Hem_Flare},
    {"Imgパネルライン", Tall, true, Panel_Line},
    {"Imgシャツ衿", Tall, false, Back_Side},
    {"Imgダーツ", Tall, false, Dart},
    {"Img袖山", Tall, false, Sleeve_Cap},
}};

const Button* Find(std::string_view control) {
    for (const Button& b : Buttons)
        if (b.control == control) return &b;
    return nullptr;
}

}  // namespace

namespace pictures {

int Button_Height(std::string_view control) {
    const Button* b = Find(control);
    return b ? b->height : 0;
}

void Draw_Auto_Button(platform::PictureBox& pic, std::string_view control) {
    if (const Button* b = Find(control)) b->draw(Pen{pic, b->front});
}

}  // namespace pictures

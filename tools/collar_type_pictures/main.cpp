// Draws the pictures of the collar-type window into the program folder:
// - temp/collar_type_menu.bmp, the picture menu: 3 columns by 6 rows of cells on a black ground,
//   each a small white drawing of its collar type, a yellow double arrow with a cyan diamond at
//   each width the type lets the user set, and cyan words naming the garment;
// - temp/collar_type_1.bmp .. collar_type_13_16.bmp, the explanation pictures behind the value
//   boxes: the type's collar in black on white with its number in the top left corner, and red
//   arrows whose leader lines end where the window puts the matching box or buttons.
//
// Usage: draw_collar_type_pictures <program folder>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "tools/picture_tool.h"

namespace {

constexpr const char* Font = "Noto Sans CJK JP";
constexpr float Twips = 15;  // twips per pixel

using Pt = std::pair<float, float>;

class Canvas : public platform::Form {
public:
    Canvas(int width, int height, long back) {
        ScaleMode(platform::vbPixels);
        Move(0, 0, (width + 20) * Twips, (height + 40) * Twips);
        pic.BorderStyle(0);
        pic.Move(0, 0, static_cast<float>(width), static_cast<float>(height));
        pic.ScaleMode(platform::vbPixels);
        pic.AutoRedraw(true);
        pic.BackColor(back);
        pic.FontName(Font);
        pic.FontSize(8);
        pic.Cls();
    }
    platform::PictureBox pic{this};
};

void Text_At(platform::PictureBox& pic, float x, float y, const std::string& text, long color) {
    pic.ForeColor(color);
    pic.CurrentX(x);
    pic.CurrentY(y);
    pic.Print(text);
}

void Path(platform::PictureBox& pic, const std::vector<Pt>& points, long color) {
    for (std::size_t k = 1; k < points.size(); ++k)
        pic.Line(points[k - 1].first, points[k - 1].second, points[k].first, points[k].second, color);
}

// The quadratic Bezier from a over b to c, as 16 points.
std::vector<Pt> Bend(Pt a, Pt b, Pt c) {
    std::vector<Pt> points;
    for (int k = 0; k <= 16; ++k) {
        const float t = static_cast<float>(k) / 16, u = 1 - t;
        points.emplace_back(u * u * a.first + 2 * u * t * b.first + t * t * c.first,
                            u * u * a.second + 2 * u * t * b.second + t * t * c.second);
    }
    return points;
}

void Curve(platform::PictureBox& pic, Pt a, Pt b, Pt c, long color) { Path(pic, Bend(a, b, c), color); }

// A double arrow from a to b with heads of `head` pixels.
void Double_Arrow(platform::PictureBox& pic, Pt a, Pt b, long color, float head = 4) {
    pic.Line(a.first, a.second, b.first, b.second, color);
    const float dx = b.first - a.first, dy = b.second - a.second, len = std::hypot(dx, dy);
    if (len <= 0) return;
    const float ux = dx / len, uy = dy / len;
    for (const auto& [tip, s] : {std::pair{a, 1.0f}, std::pair{b, -1.0f}}) {
        const float bx = tip.first + s * ux * head, by = tip.second + s * uy * head;
        pic.Line(tip.first, tip.second, bx - uy * head * 0.6f, by + ux * head * 0.6f, color);
        pic.Line(tip.first, tip.second, bx + uy * head * 0.6f, by - ux * head * 0.6f, color);
    }
}

void Diamond(platform::PictureBox& pic, Pt c, float r, long color) {
    Path(pic, {{c.first - r, c.second}, {c.first, c.second - r}, {c.first + r, c.second}, {c.first, c.second + r},
               {c.first - r, c.second}},
         color);
}

// ---- the collar shapes, in a box whose bottom edge is the neckline's centre back ----

struct Box {
    float x, y, w, h;  // left, top, width, height
    Pt at(float fx, float fy) const { return {x + w * fx, y + h * fy}; }
};

// The neckline from the centre back (bottom left) sagging towards the centre front.
void Neckline(platform::PictureBox& pic, const Box& b, float end, long color) {
    Curve(pic, b.at(0, 1), b.at(end * 0.6f, 1), b.at(end, 0.9f), color);
}

// A flat collar: the centre back, the neckline, and either a rounded outer edge down to the
// centre front or a straight front edge up to the collar point with the outer edge to it.
void Flat_Collar(platform::PictureBox& pic, const Box& b, bool rounded, long color) {
    pic.Line(b.x, b.y + b.h * 0.35f, b.x, b.y + b.h, color);
    Neckline(pic, b, 0.8f, color);
    if (rounded) {
        Curve(pic, b.at(0, 0.35f), b.at(0.95f, 0.3f), b.at(0.8f, 0.9f), color);
    } else {
        pic.Line(b.x + b.w * 0.8f, b.y + b.h * 0.9f, b.x + b.w, b.y + b.h * 0.2f, color);
        Curve(pic, b.at(0, 0.35f), b.at(0.55f, 0.33f), b.at(1, 0.2f), color);
    }
}

// A stand: the centre back, the neck edge, the top edge and a rounded or straight front end.
void Stand(platform::PictureBox& pic, const Box& b, bool rounded, long color) {
    pic.Line(b.x, b.y, b.x, b.y + b.h, color);
    Curve(pic, b.at(0, 1), b.at(0.6f, 1), b.at(0.95f, 0.7f), color);
    Curve(pic, b.at(0, 0), b.at(0.6f, 0), b.at(0.85f, 0.1f), color);
    if (rounded)
        Curve(pic, b.at(0.85f, 0.1f), b.at(1.02f, 0.2f), b.at(0.95f, 0.7f), color);
    else
        pic.Line(b.x + b.w * 0.85f, b.y + b.h * 0.1f, b.x + b.w * 0.95f, b.y + b.h * 0.7f, color);
}

// An upper collar above a stand: its lower edge, the centre back, the outer edge and the fall.
void Upper_Collar(platform::PictureBox& pic, const Box& b, long color) {
    pic.Line(b.x, b.y, b.x, b.y + b.h, color);
    Curve(pic, b.at(0, 1), b.at(0.5f, 1), b.at(0.8f, 0.85f), color);
    Curve(pic, b.at(0, 0), b.at(0.6f, 0), b.at(1, -0.15f), color);
    pic.Line(b.x + b.w * 0.8f, b.y + b.h * 0.85f, b.x + b.w, b.y - b.h * 0.15f, color);
}

// A straight band with its fold line and three notches on its lower edge.
void Band(platform::PictureBox& pic, const Box& b, long color, long notch_color) {
    pic.Line(b.x, b.y, b.x + b.w, b.y + b.h, color, platform::Box);
    pic.DrawStyle(platform::vbDashDot);
    pic.Line(b.x, b.y + b.h / 2, b.x + b.w, b.y + b.h / 2, color);
    pic.DrawStyle(platform::vbSolid);
    for (float f : {0.22f, 0.45f, 0.72f}) pic.Line(b.x + b.w * f, b.y + b.h, b.x + b.w * f, b.y + b.h - 6, notch_color);
}

// The curved flat band of type 2: a quarter ring.
void Quarter_Ring(platform::PictureBox& pic, const Box& b, long color) {
    const float cx = b.x, cy = b.y + b.h, r1 = b.w * 0.55f, r2 = b.w;
    std::vector<Pt> inner, outer;
    for (int k = 0; k <= 16; ++k) {
        const float a = 1.5708f * static_cast<float>(k) / 16;
        inner.emplace_back(cx + r1 * std::sin(a), cy - r1 * std::cos(a) * b.h / b.w);
        outer.emplace_back(cx + r2 * std::sin(a), cy - r2 * std::cos(a) * b.h / b.w);
    }
    Path(pic, inner, color);
    Path(pic, outer, color);
    pic.Line(inner.front().first, inner.front().second, outer.front().first, outer.front().second, color);
    pic.Line(inner.back().first, inner.back().second, outer.back().first, outer.back().second, color);
}

// A pointed band of type 6.
void Pointed_Band(platform::PictureBox& pic, const Box& b, long color) {
    Path(pic, {b.at(0, 0), b.at(0.8f, 0), b.at(1, 0.7f), b.at(0.85f, 1), b.at(0, 1), b.at(0, 0)}, color);
}

// The large shaped piece of types 15 and 18.
void Shaped_Piece(platform::PictureBox& pic, const Box& b, bool wide, long color) {
    const float top = wide ? 0.05f : 0.15f;
    pic.Line(b.x, b.y + b.h * top, b.x, b.y + b.h, color);
    Curve(pic, b.at(0, 1), b.at(0.45f, 1), b.at(0.6f, 0.55f), color);
    Curve(pic, b.at(0.6f, 0.55f), b.at(0.75f, 0.2f), b.at(0.95f, 0.25f), color);
    Curve(pic, b.at(0, top), b.at(0.7f, top - 0.05f), b.at(0.95f, 0.25f), color);
}

// The corner-bracket mark of the types handed over at once.
void Bracket(platform::PictureBox& pic, float x, float y, long color) {
    Path(pic, {{x - 10, y}, {x, y}, {x, y - 10}}, color);
}

// ---- the menu ----

void Menu() {
    constexpr int W = 477, H = 673;
    Canvas c(W, H, platform::vbBlack);
    platform::PictureBox& pic = c.pic;
    const long white = platform::vbWhite, yellow = platform::RGB(255, 255, 0), cyan = platform::RGB(0, 255, 255);
    const float cw = W / 3.0f, ch = H / 6.0f;
    const auto cell_box = [&](int n, float fx, float fy, float fw, float fh) {
        const float left = static_cast<float>((n - 1) % 3) * cw, top = static_cast<float>((n - 1) / 3) * ch;
        return Box{left + cw * fx, top + ch * fy, cw * fw, ch * fh};
    };
    const auto width_mark = [&](Pt a, Pt b) {
        Double_Arrow(pic, a, b, yellow, 3);
        Diamond(pic, {a.first + 6, (a.second + b.second) / 2}, 3, cyan);
    };
    const auto label = [&](int n, const char* text) {
        const Box b = cell_box(n, 0.05f, 0.05f, 0, 0);
        Text_At(pic, b.x, b.y, text, cyan);
    };

    // 1: rounded one-piece collar.
    {
        const Box b = cell_box(1, 0.15f, 0.3f, 0.7f, 0.5f);
        Flat_Collar(pic, b, true, white);
        width_mark(b.at(0, 0.35f), b.at(0, 1));
    }
    // 2: the quarter ring with the bracket.
    {
        const Box b = cell_box(2, 0.2f, 0.15f, 0.55f, 0.7f);
        Quarter_Ring(pic, b, white);
        Bracket(pic, b.x + b.w + 20, b.y + b.h, cyan);
    }
    // 4: collar with a fall.
    {
        const Box b = cell_box(4, 0.15f, 0.3f, 0.7f, 0.5f);
        Flat_Collar(pic, b, false, white);
        width_mark(b.at(0, 0.35f), b.at(0, 1));
        Double_Arrow(pic, b.at(0.83f, 0.85f), b.at(1.01f, 0.25f), yellow, 3);
    }
    // 5: straight band.
    {
        const Box b = cell_box(5, 0.1f, 0.35f, 0.8f, 0.3f);
        Band(pic, b, white, cyan);
        width_mark(b.at(0.05f, 0), b.at(0.05f, 0.5f));
    }
    // 6: pointed band, Men's, 4.0.
    {
        const Box b = cell_box(6, 0.15f, 0.4f, 0.65f, 0.3f);
        Pointed_Band(pic, b, white);
        label(6, "Men's");
        Text_At(pic, b.x + b.w + 4, b.y + 2, "4.0", cyan);
    }
    // 7: upper collar with a fall over a stand with a rounded front end.
    {
        const Box upper = cell_box(7, 0.12f, 0.25f, 0.7f, 0.3f), stand = cell_box(7, 0.12f, 0.62f, 0.7f, 0.25f);
        Upper_Collar(pic, upper, white);
        Stand(pic, stand, true, white);
        width_mark(upper.at(0, 0), upper.at(0, 1));
        width_mark(stand.at(0, 0), stand.at(0, 1));
    }
    // 9: one-piece collar with stand, Men's.
    {
        const Box upper = cell_box(9, 0.12f, 0.3f, 0.7f, 0.3f), stand = cell_box(9, 0.12f, 0.6f, 0.7f, 0.25f);
        Upper_Collar(pic, upper, white);
        Stand(pic, stand, false, white);
        width_mark(upper.at(0, 0), stand.at(0, 1));
        label(9, "Men's");
    }
    // 10, 11, 13, 16: two pieces.
    const std::pair<int, const char*> pairs[] = {{10, "Woman"}, {11, "Coat"}, {13, "Men's"}, {16, "Men's"}};
    for (const auto& [n, name] : pairs) {
        const Box upper = cell_box(n, 0.12f, 0.28f, 0.7f, 0.3f), stand = cell_box(n, 0.12f, 0.65f, 0.7f, 0.22f);
        Upper_Collar(pic, upper, white);
        Stand(pic, stand, n != 11, white);
        width_mark(upper.at(0, 0), upper.at(0, 1));
        width_mark(stand.at(0, 0), stand.at(0, 1));
        label(n, name);
        if (n == 16) Text_At(pic, stand.x + stand.w + 2, stand.y, "4.2", cyan);
    }
    // 12: one-piece collar with stand, the fold dotted.
    {
        const Box b = cell_box(12, 0.12f, 0.3f, 0.7f, 0.55f);
        pic.Line(b.x, b.y, b.x, b.y + b.h, white);
        Curve(pic, b.at(0, 1), b.at(0.6f, 1), b.at(0.9f, 0.8f), white);
        Curve(pic, b.at(0, 0), b.at(0.6f, 0), b.at(1, -0.1f), white);
        pic.Line(b.x + b.w * 0.9f, b.y + b.h * 0.8f, b.x + b.w, b.y - b.h * 0.1f, white);
        pic.DrawStyle(platform::vbDot);
        Curve(pic, b.at(0, 0.55f), b.at(0.6f, 0.55f), b.at(0.93f, 0.4f), white);
        pic.DrawStyle(platform::vbSolid);
        width_mark(b.at(0, 0), b.at(0, 1));
    }
    // 14, 17: coat collar pieces with the yellow line(s).
    for (int n : {14, 17}) {
        const Box upper = cell_box(n, 0.1f, 0.25f, 0.6f, 0.28f), stand = cell_box(n, 0.1f, 0.62f, 0.6f, 0.2f);
        Upper_Collar(pic, upper, white);
        Stand(pic, stand, false, white);
        pic.Line(upper.x + 4, upper.y + upper.h * 0.5f, upper.x + upper.w * 0.75f, upper.y + upper.h * 0.5f, yellow);
        if (n == 17) pic.Line(stand.x + 4, stand.y + stand.h * 0.5f, stand.x + stand.w * 0.75f, stand.y + stand.h * 0.5f, yellow);
        label(n, "Coat");
        Bracket(pic, static_cast<float>((n - 1) % 3 + 1) * cw - 8, static_cast<float>((n - 1) / 3 + 1) * ch - 8, cyan);
    }
    // 15, 18: shaped single pieces.
    for (int n : {15, 18}) {
        const Box b = cell_box(n, 0.12f, 0.15f, 0.72f, 0.7f);
        Shaped_Piece(pic, b, n == 18, white);
        Bracket(pic, static_cast<float>((n - 1) % 3 + 1) * cw - 8, static_cast<float>((n - 1) / 3 + 1) * ch - 8, cyan);
    }
    // The dividing lines.
    const long grid = platform::RGB(128, 128, 128);
    for (int k = 1; k < 3; ++k) pic.Line(cw * static_cast<float>(k), 0, cw * static_cast<float>(k), H, grid);
    for (int k = 1; k < 6; ++k) pic.Line(0, ch * static_cast<float>(k), W, ch * static_cast<float>(k), grid);
    Picture_Tool_Save(pic.Image(), "temp/collar_type_menu.bmp");
}

// ---- the explanation pictures ----

// Where the window puts a box or button, in pixels of the picture (the picture lies at 600,
// 6000 twips in the panel).
Pt Control_At(float left, float top) { return {(left - 600) / Twips, (top - 6000) / Twips}; }

struct Explanation {
    const char* file;
    const char* number;
    enum Kind { Flat_Round, Flat_Fall, Band_Fold, Two_Piece, One_Piece_Stand } kind;
    bool upper_arrow;      // the centre-back arrow to Cmb上衿CB
    bool one_piece_arrow;  // the centre-back arrow to Cmb一枚衿CB
    bool buttons;          // the outer-edge dot and the collar-point dot
    bool wing;             // the fall arrow to Cmb羽巾
    bool stand_arrow;      // the stand's centre-back arrow to Cmb台衿CB
    const char* stand_text;
};

void Explain(const Explanation& e) {
    constexpr int W = 400, H = 280;
    Canvas c(W, H, platform::vbWhite);
    platform::PictureBox& pic = c.pic;
    const long black = platform::vbBlack, red = platform::RGB(220, 0, 0);
    pic.FontSize(11);
    Text_At(pic, 6, 4, e.number, black);
    pic.FontSize(8);

    const Box upper{130, 45, 170, 75};
    const Box stand{130, 150, 170, 45};
    switch (e.kind) {
    case Explanation::Flat_Round: Flat_Collar(pic, Box{130, 40, 190, 150}, true, black); break;
    case Explanation::Flat_Fall: Flat_Collar(pic, Box{130, 40, 180, 150}, false, black); break;
    case Explanation::Band_Fold: Band(pic, Box{120, 70, 240, 70}, black, platform::RGB(0, 160, 200)); break;
    case Explanation::Two_Piece:
        Upper_Collar(pic, upper, black);
        Stand(pic, stand, true, black);
        break;
    case Explanation::One_Piece_Stand:
        Upper_Collar(pic, Box{130, 45, 170, 105}, black);
        Stand(pic, Box{130, 150, 170, 45}, false, black);
        break;
    }
    const float cb_top = e.kind == Explanation::Band_Fold ? 70.0f : (e.kind == Explanation::Flat_Round || e.kind == Explanation::Flat_Fall) ? 92.5f : 45.0f;
    const float cb_bottom = e.kind == Explanation::Band_Fold ? 105.0f : (e.kind == Explanation::Flat_Round || e.kind == Explanation::Flat_Fall) ? 190.0f : 120.0f;
    const float cb_x = (e.kind == Explanation::Band_Fold ? 120.0f : 130.0f) + 8;
    if (e.upper_arrow || e.one_piece_arrow) {
        const float bottom = e.one_piece_arrow ? 195.0f : cb_bottom;
        Double_Arrow(pic, {cb_x, cb_top}, {cb_x, bottom}, red);
        const Pt box = e.one_piece_arrow ? Control_At(900 + 900, 7545) : Control_At(975 + 900, 7170);
        Path(pic, {{cb_x, (cb_top + bottom) / 2}, {box.first + 4, box.second + 10}}, red);
    }
    if (e.stand_arrow) {
        Double_Arrow(pic, {cb_x, stand.y}, {cb_x, stand.y + stand.h}, red);
        const Pt box = Control_At(975 + 900, 8700);
        Path(pic, {{cb_x, stand.y + stand.h / 2}, {box.first + 4, box.second + 10}}, red);
        if (e.stand_text) Text_At(pic, box.first - 58, box.second + 2, e.stand_text, black);
    }
    if (e.buttons) {
        // The outer edge's dot with its leader up between the two curve buttons.
        const Pt up = Control_At(4200, 6650), down = Control_At(4200, 7170);
        const float x = up.first + 9;
        pic.Circle(x, 62, 3, red);
        pic.Line(x, 62, x, (up.second + 19 + down.second) / 2, red);
        // The collar point's dot with a T-shaped leader to the angle buttons.
        const Pt left = Control_At(4920, 6440), right = Control_At(5420, 6440);
        const Pt tip = e.kind == Explanation::Flat_Fall ? Pt{310, 70} : Pt{300, 34};
        pic.Circle(tip.first, tip.second, 3, red);
        const float bar_y = left.second + 24;
        pic.Line(tip.first, tip.second, tip.first, bar_y, red);
        pic.Line(left.first + 9, bar_y, right.first + 9, bar_y, red);
    }
    if (e.wing) {
        // The fall's front edge with its leader to the right, to Cmb羽巾.
        const Pt from = e.kind == Explanation::Flat_Fall ? Pt{274, 175} : Pt{266, 108};
        const Pt to = e.kind == Explanation::Flat_Fall ? Pt{310, 70} : Pt{300, 34};
        Double_Arrow(pic, {from.first + 6, from.second}, {to.first + 6, to.second}, black);
        const Pt box = Control_At(5400, 7350);
        Path(pic, {{(from.first + to.first) / 2 + 6, (from.second + to.second) / 2}, {box.first - 2, box.second + 10}}, black);
    }
    Picture_Tool_Save(pic.Image(), e.file);
}

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_collar_type_pictures")) return 2;
    Menu();
    using E = Explanation;
    const Explanation pictures[] = {
        {"temp/collar_type_1.bmp", "1", E::Flat_Round, true, false, false, false, false, nullptr},
        {"temp/collar_type_4.bmp", "4", E::Flat_Fall, true, false, true, true, false, nullptr},
        {"temp/collar_type_5.bmp", "5", E::Band_Fold, true, false, false, false, false, nullptr},
        {"temp/collar_type_7.bmp", "7", E::Two_Piece, true, false, true, true, true, nullptr},
        {"temp/collar_type_9.bmp", "9", E::One_Piece_Stand, false, true, true, true, false, nullptr},
        {"temp/collar_type_10.bmp", "10", E::Two_Piece, true, false, true, true, true, nullptr},
        {"temp/collar_type_11.bmp", "11", E::Two_Piece, true, false, true, true, true, nullptr},
        {"temp/collar_type_12.bmp", "12", E::One_Piece_Stand, false, true, true, true, false, nullptr},
        {"temp/collar_type_13_16.bmp", "13 / 16", E::Two_Piece, true, false, true, true, true, "4.2"},
    };
    for (const Explanation& e : pictures) Explain(e);
    return 0;
}

// Draws the help pictures of the program's panels into the program folder: temp/pleat_guide.bmp,
// the guide of the pleat window, temp/block_diagram.bmp and the two elbow arrows of the block
// window, and temp/dart_help.bmp, the help of the automatic tool panel's
// dart page (205 x 648 pixels): how darts and tuck marks are made, a small sketch of a dart, and at the foot the words
// "角度 =" beside which the panel places its angle box.
//
// Usage: draw_help_pictures <program folder>
#include <cmath>
#include <initializer_list>

#include "platform/platform.h"
#include "tools/picture_tool.h"

namespace {

constexpr int Picture_Width = 205, Picture_Height = 648;   // pixels: 3075 x 9720 twips
constexpr int Margin = 8;
constexpr int Paragraph_Gap = 22;
constexpr int Angle_Words_Top = 590;       // level with the angle box (8860 twips)
constexpr const char* Font = "Noto Sans CJK JP";

class Help_Canvas : public platform::Form {
public:
    Help_Canvas() {
        ScaleMode(platform::vbPixels);
        Move(0, 0, (Picture_Width + 20) * 15.0f, (Picture_Height + 40) * 15.0f);
        pic.BorderStyle(0);
        pic.Move(0, 0, Picture_Width, Picture_Height);
        pic.ScaleMode(platform::vbPixels);
        pic.AutoRedraw(true);
        pic.BackColor(platform::vbBlack);
        pic.ForeColor(platform::vbWhite);
        pic.FontName(Font);
        pic.FontSize(10);
        pic.Cls();
    }
    platform::PictureBox pic{this};
};

void Paragraph(platform::PictureBox& pic, long color, std::initializer_list<const char*> lines) {
    pic.ForeColor(color);
    for (const char* line : lines) {
        pic.CurrentX(Margin);
        pic.Print(line);
    }
    pic.CurrentY(pic.CurrentY() + Paragraph_Gap);
}

// A dart on a finished line: the two legs meet at the apex, the cross marks where to click,
// near the foot of the leg that is raised.
void Dart_Sketch(platform::PictureBox& pic, float top) {
    const float left = 30, right = 175, foot = top + 70, apex_x = 102, apex_y = top;
    pic.DrawWidth(1);
    pic.Line(left, foot, 82, foot, platform::vbWhite);
    pic.Line(122, foot, right, foot, platform::vbWhite);
    pic.Line(82, foot, apex_x, apex_y, platform::vbCyan);
    pic.Line(122, foot, apex_x, apex_y, platform::vbCyan);
    const float cx = 76, cy = foot - 6;
    pic.Line(cx - 5, cy - 5, cx + 5, cy + 5, platform::vbRed);
    pic.Line(cx - 5, cy + 5, cx + 5, cy - 5, platform::vbRed);
}

void Dart_Help(platform::PictureBox& pic) {
    pic.CurrentY(Margin + 10);
    Paragraph(pic, platform::vbYellow, {"ダーツ・タック山"});
    Paragraph(pic, platform::vbWhite,
              {"上に倒す側の仕上がり線の", "根元の近くを1回クリック", "すると、ダーツやタックの", "山の印ができます。"});
    const float sketch_top = pic.CurrentY();
    Dart_Sketch(pic, sketch_top);   // the lines move CurrentY
    pic.CurrentY(sketch_top + 70 + Paragraph_Gap);
    Paragraph(pic, platform::vbWhite,
              {"ダーツやタックは4本の線", "でできています。その点に", "ほかの線がつながっている", "と、うまく作れません。"});
    Paragraph(pic, platform::vbYellow, {"切り開きダーツ"});
    Paragraph(pic, platform::vbWhite,
              {"先に下の欄へ開く角度を", "入れてから、高いほうの", "仕上がり線の根元を", "クリックします。"});
    pic.ForeColor(platform::vbCyan);
    pic.CurrentX(50);
    pic.CurrentY(Angle_Words_Top);
    pic.Print("角度 =");
}

// The guide of the pleat window (288 x 675 pixels), under the window's controls: an option
// sits left of each type tab, a combo box right of each setting name (from X 200), the four
// buttons in two rows at Y 494 and 534; the sketch and the usage note fill the rest.
constexpr int Guide_Width = 288, Guide_Height = 675;

class Guide_Canvas : public platform::Form {
public:
    Guide_Canvas() {
        ScaleMode(platform::vbPixels);
        Move(0, 0, (Guide_Width + 20) * 15.0f, (Guide_Height + 40) * 15.0f);
        pic.BorderStyle(0);
        pic.Move(0, 0, Guide_Width, Guide_Height);
        pic.ScaleMode(platform::vbPixels);
        pic.AutoRedraw(true);
        pic.BackColor(platform::RGB(255, 255, 240));
        pic.ForeColor(platform::vbBlack);
        pic.FontName(Font);
        pic.FontSize(9);
        pic.Cls();
    }
    platform::PictureBox pic{this};
};

void Text_At(platform::PictureBox& pic, float x, float y, const char* text, long color = platform::vbBlack) {
    pic.ForeColor(color);
    pic.CurrentX(x);
    pic.CurrentY(y);
    pic.Print(text);
}

void Pleat_Guide(platform::PictureBox& pic) {
    struct Tab {
        const char* name;
        long color;
    };
    const Tab tabs[] = {{"切り開き", platform::vbCyan},
                        {"右高", platform::vbRed},
                        {"左高", platform::vbYellow},
                        {"ボックス", platform::vbGreen},
                        {"ピンタック", platform::RGB(255, 160, 200)}};
    for (int i = 0; i < 5; ++i) {
        const float top = 8 + 30.0f * i;
        pic.Line(28, top, 150, top + 22, tabs[i].color, platform::Box_Filled);
        Text_At(pic, 36, top + 3, tabs[i].name);
    }
    Text_At(pic, 160, 8, "① 種類");
    // Each name ends just left of its box, which starts at X 200.
    const char* names[] = {"② 上切り開き量", "③ 縫い代巾", "④ 折り山の長さ", "⑤ 下切り開き量"};
    for (int i = 0; i < 4; ++i) Text_At(pic, 194 - pic.TextWidth(names[i]), 179 + 35.0f * i, names[i]);

    // A part cut by its red slash line; the fold line reaches ③ above the top, ④ long.
    const float left = 40, right = 250, top = 345, bottom = 465, slash = 145;
    pic.DrawWidth(1);
    pic.Line(left, top, right, top, platform::vbBlack);
    pic.Line(right, top, right, bottom, platform::vbBlack);
    pic.Line(right, bottom, left, bottom, platform::vbBlack);
    pic.Line(left, bottom, left, top, platform::vbBlack);
    pic.DrawWidth(2);
    pic.Line(slash, top, slash, bottom, platform::vbRed);
    pic.DrawWidth(1);
    pic.Line(slash + 12, top - 14, slash + 12, bottom - 20, platform::RGB(0, 0, 200));
    Text_At(pic, slash - 30, top - 30, "②", platform::vbBlack);
    Text_At(pic, slash + 18, top - 22, "③", platform::vbBlack);
    Text_At(pic, slash + 18, (top + bottom) / 2 - 8, "④", platform::vbBlack);
    Text_At(pic, slash - 30, bottom + 4, "⑤", platform::vbBlack);

    const char* note[] = {"①〜⑤を設定してから ALL を", "押します。一本だけ変えるときは", "値を変えてから切り開き線を",
                          "クリックします。"};
    for (int i = 0; i < 4; ++i) Text_At(pic, 8, 580 + 20.0f * i, note[i]);
}

// The block window's diagram (380 x 687 pixels, under Frame1): the bodice block above, the
// sleeve block below, with dimension arrows where the measurement boxes sit, and a band at the
// foot that carries the buttons. The window writes the boxes' names beside them; the diagram
// names only its waist line.
constexpr int Diagram_Width = 380, Diagram_Height = 687, Band_Top = 632;

void Arrow(platform::PictureBox& pic, float x1, float y1, float x2, float y2, long color) {
    pic.Line(x1, y1, x2, y2, color);
    const float dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy), ux = dx / len * 6, uy = dy / len * 6;
    for (float side : {-1.0f, 1.0f}) {
        pic.Line(x1, y1, x1 + ux - side * uy / 2, y1 + uy + side * ux / 2, color);
        pic.Line(x2, y2, x2 - ux - side * uy / 2, y2 - uy + side * ux / 2, color);
    }
}

void Block_Diagram(platform::PictureBox& pic) {
    const long ink = platform::RGB(40, 40, 40), guide = platform::RGB(0, 110, 200), note = platform::RGB(200, 0, 0);
    // Bodice: centre line x 24, side line x 300; neck, shoulder, bust, waist and hem lines.
    pic.DrawWidth(2);
    pic.Line(24, 48, 24, 340, ink);
    pic.Line(24, 340, 300, 340, ink);
    pic.Line(300, 340, 292, 270, ink);
    pic.Line(292, 270, 300, 210, ink);
    pic.Line(24, 48, 60, 46, ink);
    pic.Line(60, 46, 84, 28, ink);
    pic.Line(84, 28, 236, 58, ink);
    pic.Line(236, 58, 240, 130, ink);
    pic.Line(240, 130, 262, 190, ink);
    pic.Line(262, 190, 300, 210, ink);
    pic.DrawWidth(1);
    pic.Line(24, 210, 300, 210, guide);
    pic.Line(24, 270, 300, 270, guide);
    Arrow(pic, 24, 10, 236, 10, note);      // 肩巾, above the name over its box
    Arrow(pic, 24, 196, 300, 196, note);    // base width along the bust line
    Arrow(pic, 250, 60, 250, 210, note);    // armhole reference
    Arrow(pic, 352, 48, 352, 340, note);    // 着丈
    pic.Line(84, 28, 236, 28, guide);       // the horizontal the shoulder angle is taken from
    Text_At(pic, 30, 252, "WL", guide);
    // Sleeve: the cap over the width line, the body to the cuff, the seams bent at the elbow.
    const float top = 420, width_y = 470, cuff = 596, left = 70, right = 310, axis = 190;
    pic.DrawWidth(2);
    float px = left, py = width_y;
    for (int i = 1; i <= 24; ++i) {
        const float t = i / 24.0f;
        const float x = left + (right - left) * t;
        const float y = width_y - (width_y - top) * std::sin(3.14159f * t) * (1 - 0.15f * (t - 0.5f));
        pic.Line(px, py, x, y, ink);
        px = x, py = y;
    }
    pic.Line(left, width_y, 120, 540, ink);
    pic.Line(120, 540, 128, cuff, ink);
    pic.Line(right, width_y, 260, 540, ink);
    pic.Line(260, 540, 252, cuff, ink);
    pic.Line(128, cuff, 252, cuff, ink);
    pic.DrawWidth(1);
    pic.Line(left, width_y, right, width_y, guide);
    pic.Line(axis, top, axis, cuff, guide);
    Arrow(pic, 340, top, 340, width_y, note);  // cap height
    Arrow(pic, 365, top, 365, cuff, note);     // sleeve length
    pic.Line(0, Band_Top, Diagram_Width, Diagram_Height, platform::RGB(120, 170, 220),
             platform::Box_Filled);
}

// The elbow images (17 x 17 pixels): an arrow to the right or to the left.
void Elbow_Arrow(platform::PictureBox& pic, bool right) {
    const long ink = platform::RGB(0, 0, 160);
    const float tip = right ? 14 : 2, tail = right ? 2 : 14, back = right ? 9 : 7;
    pic.Line(tail, 8, tip, 8, ink);
    pic.Line(tip, 8, back, 3, ink);
    pic.Line(tip, 8, back, 13, ink);
}

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_help_pictures")) return 2;
    Help_Canvas canvas;
    Dart_Help(canvas.pic);
    if (!Picture_Tool_Save(canvas.pic.Image(), "temp/dart_help.bmp")) return 1;
    Guide_Canvas guide;
    Pleat_Guide(guide.pic);
    if (!Picture_Tool_Save(guide.pic.Image(), "temp/pleat_guide.bmp")) return 1;
    Guide_Canvas diagram;
    diagram.pic.Move(0, 0, Diagram_Width, Diagram_Height);
    diagram.pic.BackColor(platform::vbWhite);
    diagram.pic.Cls();
    Block_Diagram(diagram.pic);
    if (!Picture_Tool_Save(diagram.pic.Image(), "temp/block_diagram.bmp")) return 1;
    for (bool right : {false, true}) {
        Guide_Canvas elbow;
        elbow.pic.Move(0, 0, 17, 17);
        elbow.pic.BackColor(platform::RGB(230, 230, 230));
        elbow.pic.Cls();
        Elbow_Arrow(elbow.pic, right);
        if (!Picture_Tool_Save(elbow.pic.Image(), right ? "temp/block_elbow_right.bmp" : "temp/block_elbow_left.bmp"))
            return 1;
    }
    return 0;
}

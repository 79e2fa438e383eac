// Draws the help pictures of the program's panels into the program folder: temp/pleat_guide.bmp,
// the guide of the pleat window, and temp/dart_help.bmp, the help of the automatic tool panel's
// dart page (205 x 648 pixels): how darts and tuck marks are made, a small sketch of a dart, and at the foot the words
// "角度 =" beside which the panel places its angle box.
//
// Usage: draw_help_pictures <program folder>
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
    const char* names[] = {"② 上切り開き量", "③ 縫い代巾", "④ 折り山の長さ", "⑤ 下切り開き量"};
    for (int i = 0; i < 4; ++i) Text_At(pic, 8, 179 + 35.0f * i, names[i]);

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

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_help_pictures")) return 2;
    Help_Canvas canvas;
    Dart_Help(canvas.pic);
    if (!Picture_Tool_Save(canvas.pic.Image(), "temp/dart_help.bmp")) return 1;
    Guide_Canvas guide;
    Pleat_Guide(guide.pic);
    return Picture_Tool_Save(guide.pic.Image(), "temp/pleat_guide.bmp") ? 0 : 1;
}

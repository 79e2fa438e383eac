// Draws the help pictures of the program's panels into the program folder. Today one:
// temp/dart_help.bmp, the help of the automatic tool panel's dart page (205 x 648 pixels):
// how darts and tuck marks are made, a small sketch of a dart, and at the foot the words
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

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_help_pictures")) return 2;
    Help_Canvas canvas;
    Dart_Help(canvas.pic);
    return Picture_Tool_Save(canvas.pic.Image(), "temp/dart_help.bmp") ? 0 : 1;
}

// Draws the pictures of the fabric marking window into the program folder: the background
// (panels behind the fabric kinds, the width and the options, with their headings) and the
// image buttons (width buttons, arrows, run and cancel), each drawn as a raised button; the
// window sinks a pressed button with its border.
//
// Usage: draw_fabric_pictures <program folder>
#include <iostream>
#include <string>
#include <string_view>

#include "core/basic/paths.h"
#include "garment/F生地_pictures.h"
#include "platform/platform.h"

namespace {

using fabric_window::Picture_Design;

constexpr const char* Font = "Noto Sans CJK JP";
const long Face = platform::RGB(212, 208, 200);
const long Panel = platform::RGB(236, 233, 216);
const long Light = platform::vbWhite;
const long Shadow = platform::RGB(128, 128, 128);
const long Ink = platform::vbBlack;
const long Heading = platform::RGB(0, 0, 128);

class Picture_Canvas : public platform::Form {
public:
    Picture_Canvas() {
        ScaleMode(platform::vbPixels);
        Move(0, 0, 600 * 15.0f, 600 * 15.0f);
        pic.BorderStyle(0);
        pic.ScaleMode(platform::vbPixels);
        pic.AutoRedraw(true);
        pic.FontName(Font);
    }
    // A fresh drawing area of the picture's size.
    platform::PictureBox& Start(const Picture_Design& design, long back) {
        pic.Move(0, 0, static_cast<float>(design.width), static_cast<float>(design.height));
        pic.Area_Resized(false);
        pic.Scale(0, 0, static_cast<float>(design.width), static_cast<float>(design.height));
        pic.BackColor(back);
        pic.Cls();
        return pic;
    }
    platform::PictureBox pic{this};
};

void Centred_Text(platform::PictureBox& pic, std::string_view text, float cx, float cy, float size, long colour) {
    pic.FontSize(size);
    pic.ForeColor(colour);
    pic.CurrentX(cx - pic.TextWidth(text) / 2);
    pic.CurrentY(cy - pic.TextHeight(text) / 2);
    pic.Print(text);
}

// A raised face: light top and left edges, dark bottom and right edges.
void Raised(platform::PictureBox& pic, float w, float h) {
    pic.Line(0, 0, w - 1, h - 1, Face, platform::Box_Filled);
    pic.Line(0, 0, w - 1, 0, Light);
    pic.Line(0, 0, 0, h - 1, Light);
    pic.Line(0, h - 1, w - 1, h - 1, Shadow);
    pic.Line(w - 1, 0, w - 1, h - 1, Shadow);
}

// A sunken panel with a heading above its top edge.
void Panel_Box(platform::PictureBox& pic, float top, float bottom, std::string_view heading) {
    const float left = 4, right = 108;
    pic.Line(left, top, right, bottom, Shadow, platform::Box);
    pic.Line(left + 1, top + 1, right + 1, bottom + 1, Light, platform::Box);
    if (heading.empty()) return;
    pic.FontSize(8);
    const float w = pic.TextWidth(heading) + 4;
    pic.Line(9, top - 5, 9 + w, top + 5, Panel, platform::Box_Filled);
    pic.ForeColor(Heading);
    pic.CurrentX(11);
    pic.CurrentY(top - pic.TextHeight(heading) / 2);
    pic.Print(heading);
}

void Background(platform::PictureBox& pic) {
    Panel_Box(pic, 4, 157, "");
    Panel_Box(pic, 163, 254, "生地幅");
    pic.FontSize(8);
    pic.ForeColor(Ink);
    for (float y : {170.0f, 184.0f, 200.0f, 216.0f}) {
        pic.CurrentX(72);
        pic.CurrentY(y);
        pic.Print("Cm");
    }
    Panel_Box(pic, 262, 322, "");
    pic.Line(4, 332, 108, 332, Shadow);
    pic.Line(4, 333, 108, 333, Light);
}

void Text_Button(platform::PictureBox& pic, const Picture_Design& d, std::string_view text, float size) {
    const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    Raised(pic, w, h);
    Centred_Text(pic, text, w / 2, h / 2, size, Ink);
}

// An arrow button: a filled triangle pointing up or down.
void Arrow_Button(platform::PictureBox& pic, const Picture_Design& d, bool up) {
    const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    Raised(pic, w, h);
    const float cx = w / 2, top = 2, bottom = h - 3;
    for (float y = top; y <= bottom; y += 1) {
        const float half = up ? y - top : bottom - y;
        pic.Line(cx - half, y, cx + half + 1, y, Ink);
    }
}

// A run button: the words and a small arrow in the direction the fabric length grows.
void Run_Button(platform::PictureBox& pic, const Picture_Design& d, bool across) {
    const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
    Raised(pic, w, h);
    Centred_Text(pic, "実行", w / 2 - 4, h / 2, 8, Ink);
    const float x = w - 7, y = h / 2;
    const long arrow = platform::RGB(160, 0, 0);
    if (across) {
        pic.Line(x - 4, y, x + 3, y, arrow);
        pic.Line(x + 3, y, x, y - 3, arrow);
        pic.Line(x + 3, y, x, y + 3, arrow);
    } else {
        pic.Line(x, y - 5, x, y + 4, arrow);
        pic.Line(x, y + 4, x - 3, y + 1, arrow);
        pic.Line(x, y + 4, x + 3, y + 1, arrow);
    }
}

bool Save(Picture_Canvas& canvas, const Picture_Design& design) {
    const std::string file = basic::Resolve_Path(design.file).string();
    if (platform::SavePicture(canvas.pic.Image(), file)) return true;
    std::cerr << "could not write " << file << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw_fabric_pictures <program folder>\n";
        return 2;
    }
    basic::Set_App_Dir(argv[1]);
    basic::Folder_Create("temp");
    platform::Init_Application(argc, argv);
    Picture_Canvas canvas;
    using namespace fabric_window;
    bool ok = true;

    Background(canvas.Start(Back_Picture, Panel));
    ok = Save(canvas, Back_Picture) && ok;
    const struct {
        const Picture_Design& design;
        const char* text;
    } widths[] = {{Width_145_Picture, "145"}, {Width_110_Picture, "110"}, {Width_90_Picture, "90"}, {Width_80_Picture, "80"}};
    for (const auto& b : widths) {
        Text_Button(canvas.Start(b.design, Face), b.design, b.text, 7);
        ok = Save(canvas, b.design) && ok;
    }
    Arrow_Button(canvas.Start(Up_Picture, Face), Up_Picture, true);
    ok = Save(canvas, Up_Picture) && ok;
    Arrow_Button(canvas.Start(Down_Picture, Face), Down_Picture, false);
    ok = Save(canvas, Down_Picture) && ok;
    Run_Button(canvas.Start(Run_Velk_Picture, Face), Run_Velk_Picture, false);
    ok = Save(canvas, Run_Velk_Picture) && ok;
    Run_Button(canvas.Start(Run_Zarn_Picture, Face), Run_Zarn_Picture, true);
    ok = Save(canvas, Run_Zarn_Picture) && ok;
    Text_Button(canvas.Start(Cancel_Picture, Face), Cancel_Picture, "中止", 8);
    ok = Save(canvas, Cancel_Picture) && ok;
    return ok ? 0 : 1;
}

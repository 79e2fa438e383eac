// Draws the pictures of the fabric marking window into the program folder (file names and
// sizes in garment/F生地_pictures.h): the background (panels behind the fabric kinds, the
// width and the options) and the image buttons (width buttons, arrows, run and cancel), each a
// raised button; the window sinks a pressed button with its border.
//
// Usage: draw_fabric_pictures <program folder>
#include <string_view>

#include "core/basic/paths.h"
#include "garment/F生地_pictures.h"
#include "platform/platform.h"
#include "tools/panel_pictures/sketch.h"
#include "tools/picture_tool.h"

namespace {

using fabric_window::Picture_Design;

const long Panel = platform::RGB(236, 233, 216);
const long Heading = sketch::Navy;

platform::PictureBox& Start(sketch::Sketch& s, const Picture_Design& d, long back) {
    return s.Start(d.width, d.height, back);
}

sketch::Rect Whole(const Picture_Design& d) { return {0, 0, d.width - 1, d.height - 1}; }

// A sunken panel, its heading (if any) over its top edge.
void Panel_Box(platform::PictureBox& pic, float top, float bottom, std::string_view heading) {
    const float left = 4, right = 108;
    pic.Line(left, top, right, bottom, sketch::Shadow, platform::Box);
    pic.Line(left + 1, top + 1, right + 1, bottom + 1, sketch::White, platform::Box);
    if (heading.empty()) return;
    pic.FontSize(8);
    pic.Line(9, top - 5, 13 + pic.TextWidth(heading), top + 5, Panel, platform::Box_Filled);
    sketch::Text_At(pic, 11, top - pic.TextHeight(heading) / 2, heading, 8, Heading);
}

// Panels behind the fabric kinds, the width (with "Cm" beside each width button) and the
// options, and a rule above the run and cancel buttons (pixels of the 113 x 427 window).
void Background(platform::PictureBox& pic) {
    Panel_Box(pic, 4, 157, "");
    Panel_Box(pic, 163, 254, "生地幅");
    for (float y : {170.0f, 184.0f, 200.0f, 216.0f}) sketch::Text_At(pic, 72, y, "Cm", 8, sketch::Black);
    Panel_Box(pic, 262, 322, "");
    pic.Line(4, 332, 108, 332, sketch::Shadow);
    pic.Line(4, 333, 108, 333, sketch::White);
}

void Text_Button(platform::PictureBox& pic, const Picture_Design& d, std::string_view text, float size) {
    const sketch::Rect r = Whole(d);
    sketch::Button_Cell(pic, r);
    sketch::Label(pic, r.Centre_X(), r.Centre_Y(), text, size, sketch::Black);
}

// A filled triangle pointing up or down.
void Arrow_Button(platform::PictureBox& pic, const Picture_Design& d, bool up) {
    const sketch::Rect r = Whole(d);
    sketch::Button_Cell(pic, r);
    const float cx = r.Centre_X(), top = 2, bottom = static_cast<float>(r.bottom) - 2;
    for (float y = top; y <= bottom; y += 1) {
        const float half = up ? y - top : bottom - y;
        pic.Line(cx - half, y, cx + half + 1, y, sketch::Black);
    }
}

// The words and a small arrow in the direction the fabric length grows: down the canvas for
// the vertical layout, across it for the horizontal one.
void Run_Button(platform::PictureBox& pic, const Picture_Design& d, bool across) {
    const sketch::Rect r = Whole(d);
    sketch::Button_Cell(pic, r);
    sketch::Label(pic, r.Centre_X() - 4, r.Centre_Y(), "実行", 8, sketch::Black);
    const float x = static_cast<float>(r.right) - 6, y = r.Centre_Y();
    if (across) {
        pic.Line(x - 4, y, x + 3, y, sketch::Dark_Red);
        pic.Line(x + 3, y, x, y - 3, sketch::Dark_Red);
        pic.Line(x + 3, y, x, y + 3, sketch::Dark_Red);
    } else {
        pic.Line(x, y - 5, x, y + 4, sketch::Dark_Red);
        pic.Line(x, y + 4, x - 3, y + 1, sketch::Dark_Red);
        pic.Line(x, y + 4, x + 3, y + 1, sketch::Dark_Red);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_fabric_pictures")) return 2;
    using namespace fabric_window;
    sketch::Sketch s;
    bool ok = true;

    Background(Start(s, Back_Picture, Panel));
    ok = s.Save(Back_Picture.file) && ok;
    const struct {
        const Picture_Design& design;
        const char* text;
        float size;
    } texts[] = {{Width_145_Picture, "145", 7}, {Width_110_Picture, "110", 7}, {Width_90_Picture, "90", 7},
                 {Width_80_Picture, "80", 7},   {Cancel_Picture, "中止", 8}};
    for (const auto& b : texts) {
        Text_Button(Start(s, b.design, sketch::Face), b.design, b.text, b.size);
        ok = s.Save(b.design.file) && ok;
    }
    for (bool up : {true, false}) {
        const Picture_Design& d = up ? Up_Picture : Down_Picture;
        Arrow_Button(Start(s, d, sketch::Face), d, up);
        ok = s.Save(d.file) && ok;
    }
    for (bool across : {false, true}) {
        const Picture_Design& d = across ? Run_Zarn_Picture : Run_Velk_Picture;
        Run_Button(Start(s, d, sketch::Face), d, across);
        ok = s.Save(d.file) && ok;
    }
    return ok ? 0 : 1;
}

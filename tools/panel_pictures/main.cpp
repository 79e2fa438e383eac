// Draws the pictures of the drafting window's picture panels into the program folder: the left
// toolbar temp/Menu_Zarn.JPG, the parts palette, the sewing-marks palette, the fifteen
// auto-drafting buttons, the sewing-text panel's action buttons and the text panel's buttons
// (file names in drafting/panel_pictures.h). The cells are laid on the pixels where the window's
// handlers read a press, so each cell's drawing lies in the cell it stands for.
//
// Usage: draw_panel_pictures <program folder>
#include <iostream>

#include "core/basic/paths.h"
#include "drafting/panel_pictures.h"
#include "platform/platform.h"
#include "tools/panel_pictures/pictures.h"

namespace {

// The boxes as the window lays them out (twips, with the box's sunken border).
constexpr float Toolbar_Width = 1240, Toolbar_Height = 2425;
constexpr float Palette_Width = 1200, Palette_Height = 3185;
constexpr float Sewing_Buttons_Width = 2375, Sewing_Buttons_Height = 380;
constexpr float Marks_Width = 15255, Marks_Height = 1272;
constexpr float Text_Buttons_Width = 2751, Text_Buttons_Height = 710;
// The parts palette's picture is a little larger than the box's inside.
constexpr int Palette_Picture_Width = 78, Palette_Picture_Height = 210;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: draw_panel_pictures <program folder>\n";
        return 2;
    }
    basic::Set_App_Dir(argv[1]);
    basic::Folder_Create("temp");
    platform::Init_Application(argc, argv);
    sketch::Sketch sketch;
    bool ok = true;

    const int toolbar_w = sketch.Inside_Width(Toolbar_Width, Toolbar_Height);
    const int toolbar_h = sketch.Inside_Height(Toolbar_Width, Toolbar_Height);
    pictures::Draw_Toolbar(sketch.Start(toolbar_w, toolbar_h, sketch::Face), toolbar_w, toolbar_h);
    ok = sketch.Save(Toolbar_Picture) && ok;

    const int palette_w = sketch.Inside_Width(Palette_Width, Palette_Height);
    const int palette_h = sketch.Inside_Height(Palette_Width, Palette_Height);
    pictures::Draw_Parts_Palette(sketch.Start(Palette_Picture_Width, Palette_Picture_Height, sketch::Face),
                                 palette_w, palette_h);
    ok = sketch.Save(Parts_Palette_Picture) && ok;

    const int marks_w = sketch.Inside_Width(Marks_Width, Marks_Height);
    const int marks_h = sketch.Inside_Height(Marks_Width, Marks_Height);
    pictures::Draw_Marks_Palette(sketch.Start(marks_w, marks_h, sketch::Face), marks_w, marks_h);
    ok = sketch.Save(Marks_Palette_Picture) && ok;

    for (const Button_Picture& button : Auto_Button_Pictures) {
        const int height = pictures::Button_Height(button.control);
        if (height == 0) {
            std::cerr << "no drawing for " << button.control << "\n";
            ok = false;
            continue;
        }
        pictures::Draw_Auto_Button(sketch.Start(pictures::Button_Width, height, sketch::Black), button.control);
        ok = sketch.Save(button.file) && ok;
    }

    const int sewing_w = sketch.Inside_Width(Sewing_Buttons_Width, Sewing_Buttons_Height);
    const int sewing_h = sketch.Inside_Height(Sewing_Buttons_Width, Sewing_Buttons_Height);
    pictures::Draw_Sewing_Buttons(sketch.Start(sewing_w, sewing_h, sketch::Face), sewing_w, sewing_h);
    ok = sketch.Save(Sewing_Buttons_Picture) && ok;

    const int text_w = sketch.Inside_Width(Text_Buttons_Width, Text_Buttons_Height);
    const int text_h = sketch.Inside_Height(Text_Buttons_Width, Text_Buttons_Height);
    pictures::Draw_Text_Buttons(sketch.Start(text_w, text_h, sketch::Face), text_w, text_h);
    ok = sketch.Save(Text_Buttons_Picture) && ok;
    return ok ? 0 : 1;
}

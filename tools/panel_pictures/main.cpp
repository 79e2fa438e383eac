// Draws the pictures of the drafting window's picture panels into the program folder: the left
// toolbar temp/Menu_Zarn.JPG, the parts palette, the sewing-marks palette, the fifteen
// auto-drafting buttons, the sewing-text panel's action buttons, the text panel's buttons, the
// faces of the gridded boxes, sized as the layout tables size the boxes, the storage-box
// panels' buttons and palettes, the size table's labels and strip, the product-label panel's
// backdrop and button pads and the archive selector (file names in app/panel_pictures.h). The cells are laid on the pixels where the
// window's handlers read a press, so each cell's drawing lies in the cell it stands for.
//
// Usage: draw_panel_pictures <program folder>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "app/layout_table.h"
#include "app/panel_pictures.h"
#include "core/basic/paths.h"
#include "finishing/FormGR_table.h"
#include "generators/autopanel/autopanel_pictures.h"
#include "generators/collar/F表衿_table.h"
#include "generators/shirtcollar/Eri_arrow_pictures.h"
#include "generators/sleeve2/sleeve2_pictures.h"
#include "output/FormOption_table.h"
#include "platform/platform.h"
#include "tools/panel_pictures/pictures.h"
#include "tools/picture_tool.h"

namespace {

// The parts palette's box as the window lays it out (twips, with the box's sunken border).
constexpr float Palette_Width = 1200, Palette_Height = 3185;
// The parts palette's picture is a little larger than the box's inside.
constexpr int Palette_Picture_Width = 78, Palette_Picture_Height = 210;
// The parts box's borderless palette and picture buttons (twips).
constexpr float Twips_Per_Pixel = 15;
constexpr float Store_Button_Width = 600, Store_Close_Width = 300, Store_Button_Height = 300;

// The box's size in twips in the layout of the face (the common rows first, then the
// layout's own, the later row winning as in the window's layout); false when no row sizes it.
bool Box_Size(const Grid_Face& face, float& width, float& height) {
    const layout::Screen_Layout& own = face.layout == Face_Layout::Large ? layout::Large_Layout : layout::Small_Layout;
    bool found = false;
    for (auto rows : {layout::Common_Places_Table, own.places})
        for (const layout::Place& p : rows)
            if (p.control == face.control && p.Width && p.Height) {
                width = *p.Width;
                height = *p.Height;
                found = true;
            }
    return found;
}

// Boxes drawn without the sunken border.
bool Borderless(std::string_view control) {
    for (auto grids : {layout::Common_Grids, layout::Small_Layout.grids, layout::Large_Layout.grids})
        for (const layout::Grid& g : grids)
            if (g.control == control && g.no_border) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_panel_pictures")) return 2;
    sketch::Sketch sketch;
    bool ok = true;

    // The boxes whose picture fills the box's inside exactly, as the window lays them out.
    const struct {
        float width, height;   // twips, with the box's sunken border
        void (*draw)(platform::PictureBox&, int, int);
        std::string_view file;
    } boxes[] = {
        {1240, 2425, pictures::Draw_Toolbar, Toolbar_Picture},
        {15255, 1272, pictures::Draw_Marks_Palette, Marks_Palette_Picture},
        {2375, 380, pictures::Draw_Sewing_Buttons, Sewing_Buttons_Picture},
        {2751, 710, pictures::Draw_Text_Buttons, Text_Buttons_Picture},
        {2980, 560, pictures::Draw_Paper_Buttons, Paper_Buttons_Picture},
        {765, 765, pictures::Draw_Nudge_Pad, Nudge_Pad_Picture},
        {4500, 440, pictures::Draw_Collar_Buttons, Collar_Buttons_Picture},
        {650, 430, pictures::Draw_Collar_Palette, Collar_Palette_Picture},
        {660, 3520, pictures::Draw_Size_Strip, Size_Strip_Picture},
        {2400, 2130, pictures::Draw_Archive_Selector, Archive_Selector_Picture},
        {1180, 780, [](platform::PictureBox& pic, int w, int h) { pictures::Draw_Label_Buttons(pic, w, h, 3, 2); },
         Label_Buttons_Picture},
        {1180, 780, [](platform::PictureBox& pic, int w, int h) { pictures::Draw_Label_Buttons(pic, w, h, 5, 1); },
         Label_Buttons_Wide_Picture},
    };
    for (const auto& box : boxes) {
        const int w = sketch.Inside_Width(box.width, box.height);
        const int h = sketch.Inside_Height(box.width, box.height);
        box.draw(sketch.Start(w, h, sketch::Face), w, h);
        ok = sketch.Save(box.file) && ok;
    }

    // The print panel's images take their pictures' own size (pixels of 15 twips).
    const struct {
        int width, height;
        void (*draw)(platform::PictureBox&, int, int);
        std::string_view file;
    } images[] = {
        {20, 20, pictures::Draw_Side_Button, Print_Side_Picture},
        {248, 354, pictures::Draw_Print_Explanation, Print_Explanation_Picture},
        {Frill_Picture_Width, Frill_Picture_Height, pictures::Draw_Frill_Diagram, Frill_Picture},
        {249, 86, pictures::Draw_Skip_Explanation, Skip_Explanation_Picture},
        {plot_window::Plotter_Picture_Width, plot_window::Plotter_Picture_Height, pictures::Draw_Plotter,
         plot_window::Plotter_Picture},
        {37, 17, [](platform::PictureBox& p, int w, int h) { pictures::Draw_Size_Word(p, w, h, "横寸法"); },
         Paper_Width_Picture},
        {37, 17, [](platform::PictureBox& p, int w, int h) { pictures::Draw_Size_Word(p, w, h, "縦寸法"); },
         Paper_Height_Picture},
        {380, 670, pictures::Draw_Template_Pages, Template_Pages_Picture},
        {380, 670, pictures::Draw_Template_Slots, Template_Slots_Picture},
        {64, 64, pictures::Draw_Heart, Template_Heart_Picture},
        {40, 20, [](platform::PictureBox& p, int w, int h) { pictures::Draw_Word_Face(p, w, h, "決定"); },
         Panel_Run_Picture},
        {40, 20, [](platform::PictureBox& p, int w, int h) { pictures::Draw_Word_Face(p, w, h, "中止"); },
         Panel_Cancel_Picture},
    };
    // The template store and its pictures live in temp/template.
    basic::Folder_Create("temp/template");
    for (const auto& image : images) {
        image.draw(sketch.Start(image.width, image.height, sketch::Face), image.width, image.height);
        ok = sketch.Save(image.file) && ok;
    }
    for (const Collar_Picture& c : Collar_Pictures) {
        if (!pictures::Draw_Collar_Picture(sketch.Start(c.width, c.height, sketch::Face), c.control, c.width,
                                           c.height)) {
            std::cerr << "no drawing for " << c.control << "\n";
            ok = false;
            continue;
        }
        ok = sketch.Save(c.file) && ok;
    }
    // Images without a border, drawn at their size in pixels.
    constexpr int Data_Width = 2500 / 15, Data_Height = 7950 / 15;
    pictures::Draw_Size_Labels(sketch.Start(Data_Width, Data_Height, sketch::Face), Data_Width, Data_Height,
                               Size_Rows.data(), static_cast<int>(Size_Rows.size()), Size_Measure_Words.data(),
                               static_cast<int>(Size_Measure_Words.size()));
    ok = sketch.Save(Size_Labels_Picture) && ok;
    constexpr int Backdrop_Width = 4200 / 15, Backdrop_Height = 2500 / 15;
    pictures::Draw_Label_Backdrop(sketch.Start(Backdrop_Width, Backdrop_Height, sketch::Face), Backdrop_Width,
                                  Backdrop_Height, Label_Backdrop_Words.data(),
                                  static_cast<int>(Label_Backdrop_Words.size()));
    ok = sketch.Save(Label_Backdrop_Picture) && ok;

    const int palette_w = sketch.Inside_Width(Palette_Width, Palette_Height);
    const int palette_h = sketch.Inside_Height(Palette_Width, Palette_Height);
    pictures::Draw_Parts_Palette(sketch.Start(Palette_Picture_Width, Palette_Picture_Height, sketch::Face),
                                 palette_w, palette_h);
    ok = sketch.Save(Parts_Palette_Picture) && ok;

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

    for (const Grid_Face& face : Grid_Faces) {
        float width = 0, height = 0;
        if (!Box_Size(face, width, height)) {
            std::cerr << "no layout row sizes " << face.control << "\n";
            ok = false;
            continue;
        }
        const bool border = !Borderless(face.control);
        const int w = sketch.Inside_Width(width, height, border);
        const int h = sketch.Inside_Height(width, height, border);
        if (!pictures::Draw_Grid_Face(sketch.Start(w, h, sketch::Face), face, w, h)) {
            std::cerr << "no drawing for " << face.control << "\n";
            ok = false;
            continue;
        }
        ok = sketch.Save(face.file) && ok;
    }
    // The parts box's buttons are borderless pictures of their boxes' size (a press draws a
    // border round them); its palette is one of the gridded faces above.
    for (const Button_Picture& button : Store_Button_Pictures) {
        const int w = static_cast<int>((button.control == "Img_k表示" ? Store_Close_Width : Store_Button_Width) /
                                       Twips_Per_Pixel);
        const int h = static_cast<int>(Store_Button_Height / Twips_Per_Pixel);
        if (!pictures::Draw_Store_Button(sketch.Start(w, h, sketch::Face), button.control, w, h)) {
            std::cerr << "no drawing for " << button.control << "\n";
            ok = false;
            continue;
        }
        ok = sketch.Save(button.file) && ok;
    }
    // The picture library's bars as its window lays them out, and its pictures.
    const struct {
        float width;
        const std::string_view* captions;
        int count;
        std::string_view file;
    } bars[] = {
        {2400, Library_Bar1_Captions.data(), 4, Library_Bar1_Picture},
        {4800, Library_Bar2_Captions.data(), 8, Library_Bar2_Picture},
        {2400, Library_Bar3_Captions.data(), 4, Library_Bar3_Picture},
    };
    for (const auto& bar : bars) {
        const int w = sketch.Inside_Width(bar.width, 330), h = sketch.Inside_Height(bar.width, 330);
        pictures::Draw_Library_Bar(sketch.Start(w, h, sketch::Face), w, h, bar.captions, bar.count);
        ok = sketch.Save(bar.file) && ok;
    }
    pictures::Draw_Library_Size_Captions(sketch.Start(2400 / 15, 7680 / 15, sketch::Face), 2400 / 15, 7680 / 15);
    ok = sketch.Save(Library_Size_Captions_Picture) && ok;
    const struct {
        int width, height;
        std::string_view text;
        long colour;
        std::string_view file;
    } notices[] = {
        {4020 / 15, 2000 / 15, "画像を読み込み、保存する欄をクリック", sketch::Navy, Library_Instruction_Picture},
        {80, 90, "No Image", 0x808080, Library_Blank_Picture},
        {80, 90, "入替え", sketch::Red, Library_Swap_Picture},
    };
    std::error_code made;
    std::filesystem::create_directories(std::filesystem::path(argv[1]) / "書庫" / "書庫1", made);
    for (const auto& n : notices) {
        pictures::Draw_Notice(sketch.Start(n.width, n.height, sketch::Face), n.width, n.height, n.text, n.colour);
        ok = sketch.Save(n.file) && ok;
    }
    // The automatic collar window's arrow and preset faces.
    for (const Eri_Arrow_Picture& a : Eri_Arrow_Pictures) {
        pictures::Draw_Eri_Arrow(sketch.Start(a.width, a.height, sketch::Face), a.width, a.height, a.direction);
        ok = sketch.Save(a.file) && ok;
    }
    pictures::Draw_Grading_Table(
        sketch.Start(grading_dialog::Picture_Width, grading_dialog::Picture_Height, grading_dialog::Dark_Grey));
    ok = sketch.Save(grading_dialog::Picture_File) && ok;
    // The automatic tool panel's page pictures at their images' size (twips / 15).
    const struct {
        int width, height;
        void (*draw)(platform::PictureBox&, int, int);
        std::string_view file;
    } page_pictures[] = {
        {1920 / 15, 5625 / 15, pictures::Draw_Hole_Table, Hole_Table_Picture},
        {4935 / 15, 8490 / 15, pictures::Draw_Belt_Page, Belt_Page_Picture},
        {4935 / 15, 8490 / 15, pictures::Draw_Flare_Page, Flare_Page_Picture},
    };
    for (const auto& p : page_pictures) {
        p.draw(sketch.Start(p.width, p.height, sketch::Black), p.width, p.height);
        ok = sketch.Save(p.file) && ok;
    }
    // The two-piece sleeve window's four arrows.
    const struct {
        pictures::Arrow_Direction direction;
        std::string_view file;
    } arrows[] = {
        {pictures::Arrow_Direction::Up, Sleeve2_Arrow_Up_Picture},
        {pictures::Arrow_Direction::Down, Sleeve2_Arrow_Down_Picture},
        {pictures::Arrow_Direction::Left, Sleeve2_Arrow_Left_Picture},
        {pictures::Arrow_Direction::Right, Sleeve2_Arrow_Right_Picture},
    };
    for (const auto& a : arrows) {
        pictures::Draw_Arrow(sketch.Start(Sleeve2_Arrow_Size, Sleeve2_Arrow_Size, sketch::Face), Sleeve2_Arrow_Size,
                             Sleeve2_Arrow_Size, a.direction);
        ok = sketch.Save(a.file) && ok;
    }
    return ok ? 0 : 1;
}

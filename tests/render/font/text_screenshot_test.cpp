// A drawing with a Japanese text stamp and a number, drawn by the full redraw with the font
// file the build wrote, checked on the pixels. With DRIMOSA_SCREENSHOT set to a file name the
// picture is also written there as PNG.
#include <cstdlib>
#include <filesystem>

#include "font_fixture.h"
#include "png_file.h"
#include "render/line_render.h"

namespace {

class Text_Screenshot : public Font_Test {
protected:
    void SetUp() override {
        Font_Test::SetUp();
        const char* app = std::getenv("DRIMOSA_APP_DIR");
        ASSERT_NE(app, nullptr);
        const auto built = std::filesystem::path(app) / "temp" / "mf-08";
        ASSERT_TRUE(std::filesystem::exists(built)) << built << " was not built";
        std::filesystem::create_symlink(built, Font_Path());
        window->pic9.Log_Drawing(false);
        // The canvas enlarged after its scale was set, as the start-up layout does.
        window->pic9.Move(0, 0, 1935 * 8, 1575 * 8);
        window->pic9.BackColor(Palette_Colour(0));
        View_Scale = window->pic9.ScaleHeight() / 500000.0f;
        View_OffX = 40000;
        View_OffY = 40000;
    }

    // Lit pixels in the model box (x1, y1)-(x2, y2).
    int Ink(const platform::Picture& image, float x1, float y1, float x2, float y2) const {
        const auto px = [&](float x) { return static_cast<int>(window->pic9.X_To_Pixels(Canvas_X(x))); };
        const auto py = [&](float y) { return static_cast<int>(window->pic9.Y_To_Pixels(Canvas_Y(y))); };
        int lit = 0;
        for (int y = py(y1); y < py(y2); ++y)
            for (int x = px(x1); x < px(x2); ++x) lit += image.Pixel(x, y) != Palette_Colour(0) ? 1 : 0;
        return lit;
    }
};

TEST_F(Text_Screenshot, JapaneseStampOnAPiece) {
    // A front bodice piece 30 x 40 cm with its stamp in cells 2 cm high, and an angle value.
    Add_Line(1, {{0, 0}, {300000, 0}, {300000, 400000}, {0, 400000}, {0, 0}});
    const float left = 40000, top = 150000, cell = 20000;
    Add_Stamp(left, top, 260000, top + cell, "前身頃 M 2枚");
    Add_Text({{60000, 300000}, {160000, 300000}, {160000, 290000}, {60000, 300000}}, 99, " 45.5．", 12);
    Redraw_All();
    const platform::Picture image = window->pic9.Image();
    if (const char* path = std::getenv("DRIMOSA_SCREENSHOT")) ASSERT_TRUE(png_file::Save(image, path));

    // Every character cell of the stamp has ink of its own glyph, the blanks none.
    const float f = static_cast<float>(cell / Units_Per_Cm * 1.56);
    const float origin_y = top + cell;
    struct Cell {
        const char* ch;
        float advance;
        bool inked;
    };
    const Cell cells[] = {{"前", 6400, true}, {"身", 6400, true}, {"頃", 6400, true}, {" ", 3200, false},
                          {"M", 3200, true},  {" ", 3200, false}, {"2", 3200, true},  {"枚", 6400, true}};
    float x = left;
    for (const Cell& c : cells) {
        const int ink = Ink(image, x + 300, origin_y + 300, x + c.advance * f - 300, origin_y + 6400 * f - 300);
        if (c.inked)
            EXPECT_GT(ink, 30) << c.ch;
        else
            EXPECT_EQ(ink, 0) << "blank";
        x += c.advance * f;
    }
    // The kanji come from the font file (not the square drawn for a missing glyph).
    for (const char* kanji : {"身", "頃", "枚"}) {
        Glyph_Code = Code(kanji);
        Font_Glyph_Read();
        EXPECT_GT(Glyph_Record.size(), 20u) << kanji;
        EXPECT_NE(Glyph_Record, Default_Glyph) << kanji;
    }
    // The number: four glyphs and the raised circle, 1 cm high, from (60000, 300000).
    EXPECT_GT(Ink(image, 60000, 290000, 60000 + 4 * 5600, 300000), 50);
    EXPECT_GT(Ink(image, 60000 + 4 * 5600, 291000, 60000 + 5 * 5600, 294000), 5);
}

}  // namespace

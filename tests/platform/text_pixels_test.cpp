// A text printed again as it was printed before is given the pixels that print left; those are
// the pixels Qt's painter gives the same print (the kept pixels switched off), and a print over
// other pixels, at another place, in another ink or cut by a region is painted.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/platform.h"
#include "platform/seen.h"
#include "platform/text_pixels.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

class Text_Pixels_Test : public Platform_Test {
protected:
    void TearDown() override {
        Keep_Texts(true);
        Platform_Test::TearDown();
    }
    Canvas canvas{200};
};

struct Print_Case {
    const char* name;
    const char* text;
    const char* font;
    float size;
    bool bold;
    long ink, back;
    int x, y;
};

// The box cleared to `c.back`, with a slanting line through the text's place when `crossed`, a
// region cutting its first three columns off the rest when `cut`, and the text printed in `ink`
// at (x, y).
QImage Printed(PictureBox& pic, const Print_Case& c, int x, int y, long ink, bool crossed = false, bool cut = false) {
    pic.Draw_Everywhere();
    pic.ScaleMode(vbPixels);
    pic.FontName(c.font);
    pic.FontSize(c.size);
    pic.FontBold(c.bold);
    pic.BackColor(c.back);
    pic.Cls();
    if (crossed)
        pic.Line(static_cast<float>(x), static_cast<float>(y + 3), static_cast<float>(x + 40),
                 static_cast<float>(y + 9), ink);
    if (cut) pic.Draw_Only_In(0, 0, x + 3, 199);
    pic.ForeColor(ink);
    pic.CurrentX(static_cast<float>(x));
    pic.CurrentY(static_cast<float>(y));
    pic.Print(c.text, false);
    return pic.Backing();
}

// Qt's own pixels for the print: nothing kept is given.
QImage Own(PictureBox& pic, const Print_Case& c, int x, int y, long ink, bool crossed = false, bool cut = false) {
    Keep_Texts(false);
    QImage own = Printed(pic, c, x, y, ink, crossed, cut);
    Keep_Texts(true);
    return own;
}

TEST_F(Text_Pixels_Test, APrintGivenAgainHasThePaintersOwnPixels) {
    const Print_Case cases[] = {
        {"menu row", " 直　　線 (L)", "ＭＳ ゴシック", 12, false, vbBlack, RGB(212, 208, 200), 5, 7},
        {"latin with descenders", "Wj,gy 12.5", "ＭＳ ゴシック", 16, false, vbBlack, vbWhite, 3, 4},
        {"coloured bold", "寸法 fgjy", "ＭＳ 明朝", 16, true, vbRed, vbWhite, 20, 60},
        {"light on dark", "前回", "ＭＳ ゴシック", 9, false, vbWhite, RGB(0, 0, 128), 40, 120},
        {"at the corner, cut by the box's edges", "前回", "ＭＳ ゴシック", 12, false, vbBlack, vbWhite, 0, 0},
        {"past the box's edge", "寸法 gjy", "ＭＳ ゴシック", 16, false, vbBlack, vbWhite, 180, 190},
        {"one letter", "a", "ＭＳ ゴシック", 12, false, vbBlue, vbWhite, 150, 170},
    };
    PictureBox& pic = canvas.pic;
    for (const Print_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage own = Own(pic, c, c.x, c.y, c.ink);
        // Seen, kept, then given: each time the painter's pixels.
        const std::size_t before = Texts_Given();
        for (int time = 1; time <= 3; ++time) EXPECT_EQ(Printed(pic, c, c.x, c.y, c.ink), own) << "print " << time;
        EXPECT_EQ(Texts_Given(), before + 1) << "the third print was not given the kept pixels";

        // Other pixels under it, another place, another ink, a region cutting it: painted.
        const std::size_t given = Texts_Given();
        EXPECT_EQ(Printed(pic, c, c.x, c.y, c.ink, true), Own(pic, c, c.x, c.y, c.ink, true)) << "over a line";
        EXPECT_EQ(Printed(pic, c, c.x + 1, c.y, c.ink), Own(pic, c, c.x + 1, c.y, c.ink)) << "a pixel on";
        const long other_ink = c.ink == vbBlack ? vbRed : vbBlack;
        EXPECT_EQ(Printed(pic, c, c.x, c.y, other_ink), Own(pic, c, c.x, c.y, other_ink)) << "in another ink";
        EXPECT_EQ(Printed(pic, c, c.x, c.y, c.ink, false, true), Own(pic, c, c.x, c.y, c.ink, false, true)) << "cut";
        EXPECT_EQ(Texts_Given(), given) << "kept pixels were given to another print";
        pic.Draw_Everywhere();
    }
}

// Rows printed one under another, as a drawn menu prints them, each printed again after a clear.
TEST_F(Text_Pixels_Test, RowsPrintedAgainAfterAClearHaveThePaintersOwnPixels) {
    PictureBox& pic = canvas.pic;
    const char* rows[] = {" 直　　線 (L)", " 曲　　線 (C)", " 点 移 動 (P)", " 削　　除 (D)", "", " 寸法 gjy"};
    auto print_rows = [&] {
        pic.ScaleMode(vbPixels);
        pic.FontName("ＭＳ ゴシック");
        pic.FontSize(12);
        pic.BackColor(RGB(212, 208, 200));
        pic.ForeColor(vbBlack);
        pic.Cls();
        float y = 2;
        for (const char* row : rows) {
            pic.CurrentX(3);
            pic.CurrentY(y);
            pic.Print(row, false);
            y += pic.TextHeight("寸") + 2;
        }
        return pic.Backing();
    };
    Keep_Texts(false);
    const QImage own = print_rows();
    Keep_Texts(true);
    const std::size_t before = Texts_Given();
    for (int time = 1; time <= 3; ++time) EXPECT_EQ(print_rows(), own) << "printed " << time << " times";
    EXPECT_EQ(Texts_Given(), before + 5) << "the rows printed a third time were not given their kept pixels";
}

// A painting that changes a pixel past the area it was given (a glyph reaching further than its
// measures said) is never given again: only the area's pixels would be.
TEST(Text_Pixels_Keeping, APaintingReachingPastItsAreaIsNotGiven) {
    struct Case {
        const char* name;
        QRect painted;
        bool given;
    };
    const QRect area(5, 5, 10, 5);
    const Case cases[] = {
        {"inside its area", QRect(6, 6, 8, 3), true},
        {"up to the area's last column", QRect(6, 6, 9, 3), true},
        {"one pixel past the area", QRect(6, 6, 10, 3), false},
        {"a pixel above it", QRect(7, 4, 1, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        raster::Text_Pixels pixels;
        const raster::Text_Print print{QPoint(6, 6), qRgb(0, 0, 0), area};
        auto paint = [&] {
            for (int y = c.painted.top(); y <= c.painted.bottom(); ++y)
                for (int x = c.painted.left(); x <= c.painted.right(); ++x) image.setPixel(x, y, qRgb(0, 0, 0));
        };
        for (int time = 1; time <= 2; ++time) {
            image.fill(qRgb(255, 255, 255));
            pixels.Paint_And_Keep(image, print, paint);
        }
        image.fill(qRgb(255, 255, 255));
        EXPECT_EQ(pixels.Give(image, print), c.given);
    }
}

}  // namespace

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

class Drawing_Test : public Platform_Test {
protected:
    long At(int x, int y) { return qt_pixel(canvas.pic.Backing(), x, y); }
    static long qt_pixel(const QImage& image, int x, int y) {
        QRgb rgb = image.pixel(x, y);
        return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
    }
    int Count(long color) {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) n += At(x, y) == color;
        return n;
    }
    Canvas canvas;
};

TEST_F(Drawing_Test, UserScaleMapsPointsIncludingInvertedAxes) {
    struct Case {
        const char* name;
        float x1, y1, x2, y2;   // Scale (x1, y1)-(x2, y2)
        float x, y;             // point drawn
        int px, py;             // pixel expected
    };
    const Case cases[] = {
        {"plain", 0, 0, 100, 100, 10, 20, 10, 20},
        {"y up", 0, 100, 100, 0, 10, 20, 10, 80},
        {"centred", -50, -50, 50, 50, 0, 0, 50, 50},
        {"x mirrored, stretched", 1000, 0, 0, 50, 250, 10, 75, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBox& pic = canvas.pic;
        pic.Cls();
        pic.Scale(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(pic.ScaleLeft(), c.x1);
        EXPECT_EQ(pic.ScaleTop(), c.y1);
        EXPECT_EQ(pic.ScaleWidth(), c.x2 - c.x1);
        EXPECT_EQ(pic.ScaleHeight(), c.y2 - c.y1);
        pic.PSet(c.x, c.y, vbRed);
        EXPECT_EQ(At(c.px, c.py), vbRed);
        EXPECT_EQ(Count(vbRed), 1);
        EXPECT_EQ(pic.Point(c.x, c.y), vbRed);
    }
}

TEST_F(Drawing_Test, ScaleModesReadBackInTheirUnits) {
    PictureBox& pic = canvas.pic;
    EXPECT_EQ(pic.ScaleMode(), vbTwips);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 1500);
    pic.ScaleMode(vbPixels);
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 100);
    pic.Scale(0, 0, 8, 1);
    EXPECT_FLOAT_EQ(pic.ScaleX(1, vbUser, vbPixels), 12.5f);
    EXPECT_FLOAT_EQ(pic.ScaleY(100, vbPixels, vbUser), 1.0f);
    pic.Scale();
    EXPECT_EQ(pic.ScaleMode(), vbTwips);
    EXPECT_EQ(pic.ScaleLeft(), 0);
}

TEST_F(Drawing_Test, XorDrawingRepeatedLeavesTheImageUnchanged) {
    PictureBox& pic = canvas.pic;
    pic.Scale(0, 100, 100, 0);
    pic.Line(5, 5, 60, 40, RGB(30, 200, 90), Box_Filled);
    pic.Circle(50, 50, 30, vbBlue);
    const QImage before = pic.Backing().copy();
    pic.Log_Drawing(true);
    pic.DrawMode(vbXorPen);
    auto rubber_bands = [&] {
        pic.Line(0, 0, 99, 63, vbRed);
        pic.Line(10, 10, 80, 90, vbGreen, Box);
        pic.Circle(40, 60, 25, vbYellow, -0.3f, -2.5f);
        pic.DrawWidth(3);
        pic.Line(5, 95, 95, 5, vbCyan);
        pic.DrawWidth(1);
        pic.CurrentX(20);
        pic.CurrentY(70);
        pic.Print("寸法 12.5");
    };
    rubber_bands();
    EXPECT_NE(pic.Backing(), before);
    EXPECT_EQ(pic.Unerased_Xor().size(), 5u);
    rubber_bands();
    EXPECT_EQ(pic.Backing(), before);
    EXPECT_TRUE(pic.Unerased_Xor().empty());
}

TEST_F(Drawing_Test, BoxOutlineAndFilledBoxCoverTheirPixels) {
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    pic.Line(10, 10, 20, 15, vbRed, Box);
    EXPECT_EQ(Count(vbRed), 2 * 11 + 2 * 4);
    for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {10, 15}, {20, 15}, {15, 10}, {10, 12}}) EXPECT_EQ(At(x, y), vbRed);
    EXPECT_EQ(At(15, 12), vbWhite);
    EXPECT_EQ(At(21, 15), vbWhite);

    pic.Cls();
    pic.Line(30, 40, 20, 35, vbBlue, Box_Filled);   // corners in any order
    EXPECT_EQ(Count(vbBlue), 11 * 6);
    EXPECT_EQ(At(25, 37), vbBlue);

    pic.Cls();
    pic.FillStyle(vbFSSolid);
    pic.FillColor(vbGreen);
    pic.Line(10, 10, 20, 20, vbRed, Box);
    EXPECT_EQ(At(15, 15), vbGreen);
    EXPECT_EQ(At(10, 15), vbRed);
}

// A polyline converted to pixels ahead draws the pixels and leaves the current point that
// Polyline gives the same points: many points to a pixel, in every pen mode and style, partly
// outside the image, in a scale that inverts an axis.
TEST_F(Drawing_Test, PolylineConvertedAheadDrawsWhatPolylineDraws) {
    struct Case {
        const char* name;
        int mode, style;
        float reach;   // the spiral's outer radius in pixels (past 50: outside the image)
    };
    const Case cases[] = {
        {"copy pen", vbCopyPen, vbSolid, 45},  {"xor pen", vbXorPen, vbSolid, 45},
        {"dashed", vbCopyPen, vbDash, 45},     {"dotted xor", vbXorPen, vbDot, 45},
        {"past the edge", vbCopyPen, vbSolid, 80},
    };
    std::vector<float> xs, ys;
    PictureBox& pic = canvas.pic;
    pic.Scale(-50, 50, 50, -50);
    auto image = [&] {
        std::vector<long> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) pixels.push_back(At(x, y));
        return pixels;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xs.clear(), ys.clear();
        for (int k = 0; k < 3000; ++k) {   // steps of a twentieth of a pixel and less
            const float r = c.reach * static_cast<float>(k) / 3000.0f, a = static_cast<float>(k) * 0.005f;
            xs.push_back(r * std::cos(a)), ys.push_back(r * std::sin(a));
        }
        pic.DrawMode(c.mode);
        pic.DrawStyle(c.style);
        pic.Cls();
        pic.Polyline(xs.data(), ys.data(), static_cast<int>(xs.size()), vbRed);
        const std::vector<long> want = image();
        const float want_x = pic.CurrentX(), want_y = pic.CurrentY();
        pic.Cls();
        std::vector<int> px(xs.size()), py(xs.size());
        const auto line = PictureBox::To_Pixels(pic.Pixel_Mapping(), xs.data(), ys.data(), static_cast<int>(xs.size()),
                                                px.data(), py.data());
        EXPECT_LT(line.kept, line.count / 2);
        ASSERT_TRUE(pic.Polyline_Pixels(px.data(), py.data(), line, vbRed));
        EXPECT_TRUE(image() == want);
        EXPECT_GT(Count(vbRed) + Count(vbCyan), 100);
        EXPECT_EQ(pic.CurrentX(), want_x);
        EXPECT_EQ(pic.CurrentY(), want_y);
    }
    // Only Polyline draws a wider pen and what the log records.
    pic.DrawMode(vbCopyPen);
    pic.DrawStyle(vbSolid);
    int px[2], py[2];
    const auto two = PictureBox::To_Pixels(pic.Pixel_Mapping(), xs.data(), ys.data(), 2, px, py);
    pic.DrawWidth(2);
    EXPECT_FALSE(pic.Polyline_Pixels(px, py, two, vbRed));
    pic.DrawWidth(1);
    pic.Log_Drawing(true);
    EXPECT_FALSE(pic.Polyline_Pixels(px, py, two, vbRed));
}

TEST_F(Drawing_Test, LineLeavesItsEndPixelAndMovesTheCurrentPoint) {
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    pic.Line(10, 50, 20, 50, vbRed);
    EXPECT_EQ(Count(vbRed), 10);
    EXPECT_EQ(At(20, 50), vbWhite);
    EXPECT_EQ(pic.CurrentX(), 20);
    pic.Line_To(20, 60, vbBlue);
    EXPECT_EQ(At(20, 50), vbBlue);
    EXPECT_EQ(Count(vbBlue), 10);
    EXPECT_EQ(pic.CurrentY(), 60);
}

TEST_F(Drawing_Test, DashedStylesOnlyAtWidthOne) {
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    pic.DrawStyle(vbDot);
    pic.Line(0, 10, 99, 10, vbRed);
    int dotted = 0;
    for (int x = 0; x < 99; ++x) dotted += At(x, 10) == vbRed;
    EXPECT_GT(dotted, 40);
    EXPECT_LT(dotted, 60);
    pic.DrawWidth(2);
    pic.Line(0, 30, 99, 30, vbRed);
    for (int x = 2; x < 97; ++x) ASSERT_EQ(At(x, 30), vbRed) << x;
    pic.DrawStyle(vbInvisible);
    pic.Line(0, 60, 99, 60, vbBlue);
    EXPECT_EQ(Count(vbBlue), 0);
}

TEST_F(Drawing_Test, ArcWithNegativeAnglesDrawsItsRadii) {
    PictureBox& pic = canvas.pic;
    pic.Scale(0, 100, 100, 0);   // y up: the arc must still run counter-clockwise on the screen
    const double pi = std::numbers::pi;
    pic.Circle(50, 50, 20, vbRed, static_cast<float>(-pi / 2), static_cast<float>(-pi));
    auto near = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == vbRed) return true;
        return false;
    };
    EXPECT_TRUE(near(50, 40));   // radius to 12 o'clock
    EXPECT_TRUE(near(40, 50));   // radius to 9 o'clock
    EXPECT_TRUE(near(36, 36));   // the arc between them, upper left on the screen
    EXPECT_FALSE(near(64, 64));  // nothing lower right
    EXPECT_FALSE(near(70, 50));
    EXPECT_FALSE(near(50, 70));
    EXPECT_EQ(pic.CurrentX(), 50);

    pic.Cls();
    pic.Circle(50, 50, 20, vbRed, 0.0f, static_cast<float>(pi / 2));
    EXPECT_TRUE(near(70, 50));
    EXPECT_TRUE(near(50, 30));
    EXPECT_FALSE(near(60, 50));  // no radius for positive angles

    pic.Cls();
    pic.Ellipse(50, 50, 20, vbRed, 0.5f);   // the radius is the wider half-axis
    EXPECT_TRUE(near(70, 50));
    EXPECT_TRUE(near(50, 40));
    EXPECT_FALSE(near(50, 30));
    pic.Cls();
    pic.Ellipse(50, 50, 20, vbRed, 2.0f);   // taller than wide
    EXPECT_TRUE(near(50, 30));
    EXPECT_TRUE(near(60, 50));
    EXPECT_FALSE(near(70, 50));
}

TEST_F(Drawing_Test, PrintLandsAtTheCurrentPointAndAdvances) {
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    pic.ForeColor(vbBlack);
    pic.FontSize(12);
    pic.CurrentX(10);
    pic.CurrentY(20);
    float w = pic.TextWidth("寸法");
    float h = pic.TextHeight("寸法");
    pic.FontSize(0);   // no size: the font stays
    EXPECT_EQ(pic.FontSize(), 12);
    EXPECT_EQ(pic.TextHeight("寸法"), h);
    EXPECT_GT(w, 20);
    EXPECT_GT(h, 10);
    pic.Print("寸法");
    int inside = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            bool dark = (At(x, y) & 0xFF) < 0x80;
            bool in = x >= 10 && x < 10 + w && y >= 20 && y < 20 + h;
            (in ? inside : outside) += dark;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(pic.CurrentX(), 0);
    EXPECT_FLOAT_EQ(pic.CurrentY(), 20 + h);
    pic.CurrentX(10);
    pic.Print("a", false);
    EXPECT_FLOAT_EQ(pic.CurrentX(), 10 + pic.TextWidth("a"));
}

// A text printed again after it was printed in a font that differs in one setting takes its
// present font's measures and pixels: those of a box that never printed it.
TEST_F(Drawing_Test, TextPrintedAgainInAnotherFontIsMeasuredInThatFont) {
    struct Font {
        const char* name;
        float size;
        bool bold, italic, underline;
        float twips_per_pixel;
    };
    const Font fonts[] = {
        {"ＭＳ ゴシック", 12, false, false, false, 15},
        {"ＭＳ ゴシック", 16, false, false, false, 15},
        {"ＭＳ ゴシック", 16, true, false, false, 15},
        {"ＭＳ ゴシック", 16, true, true, false, 15},
        {"ＭＳ ゴシック", 16, true, true, true, 15},
        {"ＭＳ 明朝", 16, true, true, true, 15},
        {"ＭＳ 明朝", 16, true, true, true, 10},
    };
    const auto set = [](PictureBox& pic, const Font& f) {
        pic.FontName(f.name);
        pic.FontSize(f.size);
        pic.FontBold(f.bold);
        pic.FontItalic(f.italic);
        pic.FontUnderline(f.underline);
        pic.ScaleMode(vbPixels);
        pic.ForeColor(vbBlack);
        pic.Cls();
        pic.CurrentX(3);
        pic.CurrentY(4);
        pic.Print("Wj寸法", false);
    };
    for (const Font& f : fonts) {
        SCOPED_TRACE(std::string(f.name) + " " + std::to_string(f.size) + " " + std::to_string(f.bold) +
                     std::to_string(f.italic) + std::to_string(f.underline) + " " + std::to_string(f.twips_per_pixel));
        platform::Screen::Set_Size_For_Test(1024, 768, f.twips_per_pixel);
        set(canvas.pic, f);
        Canvas fresh;
        set(fresh.pic, f);
        EXPECT_EQ(canvas.pic.CurrentX(), fresh.pic.CurrentX());
        EXPECT_EQ(canvas.pic.TextHeight("Wj寸法"), fresh.pic.TextHeight("Wj寸法"));
        EXPECT_EQ(canvas.pic.Backing(), fresh.pic.Backing());
    }
}

TEST_F(Drawing_Test, TextSizesCarryTheScaleDirection) {
    PictureBox& pic = canvas.pic;
    pic.Scale(0, 100, 100, 0);
    EXPECT_LT(pic.TextHeight("A"), 0);
    EXPECT_GT(pic.TextWidth("A"), 0);
}

TEST_F(Drawing_Test, DrawModesCombinePenAndScreen) {
    struct Case {
        int mode;
        long expected;   // pen red 0x0000FF on white 0xFFFFFF
    };
    const Case cases[] = {
        {vbBlackness, 0x000000},   {vbNotMergePen, 0x000000}, {vbMaskNotPen, 0xFFFF00},
        {vbNotCopyPen, 0xFFFF00},  {vbMaskPenNot, 0x000000},  {vbInvert, 0x000000},
        {vbXorPen, 0xFFFF00},      {vbNotMaskPen, 0xFFFF00},  {vbMaskPen, 0x0000FF},
        {vbNotXorPen, 0x0000FF},   {vbNop, 0xFFFFFF},         {vbMergeNotPen, 0xFFFFFF},
        {vbCopyPen, 0x0000FF},     {vbMergePenNot, 0x0000FF}, {vbMergePen, 0xFFFFFF},
        {vbWhiteness, 0xFFFFFF},
    };
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        pic.DrawMode(vbCopyPen);
        pic.Cls();
        pic.DrawMode(c.mode);
        pic.PSet(5, 5, vbRed);
        EXPECT_EQ(At(5, 5), c.expected);
    }
}

TEST_F(Drawing_Test, PointOutsideAndClsAndLog) {
    PictureBox& pic = canvas.pic;
    pic.Scale(0, 0, 10, 10);
    EXPECT_EQ(pic.Point(-1, 5), -1);
    EXPECT_EQ(pic.Point(5, 10.5f), -1);
    pic.Log_Drawing(true);
    pic.ForeColor(QBColor(12));
    pic.Line(1, 2, 3, 4);
    pic.DrawMode(vbXorPen);
    pic.Line(1, 2, 3, 4, vbBlue, Box);
    pic.CurrentX(3);
    pic.Cls();
    EXPECT_EQ(pic.CurrentX(), 0);
    EXPECT_EQ(Count(vbWhite), 100 * 100);
    const auto& log = pic.Drawing_Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, Draw_Record::Line);
    EXPECT_EQ(log[0].coords, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(log[0].color, 0x0000FF);
    EXPECT_EQ(log[0].draw_mode, vbCopyPen);
    EXPECT_EQ(log[1].kind, Draw_Record::Box);
    EXPECT_EQ(log[1].draw_mode, vbXorPen);
    EXPECT_EQ(log[2].kind, Draw_Record::Clear);
    EXPECT_TRUE(pic.Unerased_Xor().empty());   // the clear wiped the XOR box
}

TEST_F(Drawing_Test, HugeCoordinatesDrawTheVisiblePartWithoutStalling) {
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    pic.Line(-1.0e8f, 50, 1.0e8f, 50, vbRed);
    for (int x = 0; x < 100; ++x) ASSERT_EQ(At(x, 50), vbRed) << x;
    pic.DrawWidth(4);
    pic.Line(-1.0e8f, -1.0e8f, 1.0e8f, 1.0e8f, vbBlue);
    EXPECT_EQ(At(50, 50), vbBlue);
}

TEST_F(Drawing_Test, PicturesSaveLoadAndPaint) {
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    pic.Line(0, 0, 49, 49, vbRed, Box_Filled);
    auto dir = std::filesystem::temp_directory_path() / ("drimosa_platform_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const char* name : {"a.bmp", "a.jpg"}) {
        SCOPED_TRACE(name);
        std::string file = (dir / name).string();
        ASSERT_TRUE(SavePicture(pic.Image(), file));
        Picture back = LoadPicture(file);
        ASSERT_FALSE(back.Empty());
        EXPECT_EQ(back.Width_Pixels(), 100);
        long c = back.Pixel(10, 10);
        EXPECT_GT(c & 0xFF, 0xE0);
        EXPECT_LT((c >> 16) & 0xFF, 0x20);
    }
    Picture red = LoadPicture((dir / "a.bmp").string());
    pic.Cls();
    pic.PaintPicture(red, 50, 50, 50, 50);   // halved
    EXPECT_EQ(At(55, 55), vbRed);
    EXPECT_EQ(At(80, 80), vbWhite);
    EXPECT_EQ(At(45, 45), vbWhite);

    pic.AutoSize(true);
    pic.Picture(red);
    EXPECT_EQ(pic.Width(), 100);
    EXPECT_EQ(At(5, 5), vbRed);

    EXPECT_TRUE(LoadPicture((dir / "missing.jpg").string()).Empty());
    EXPECT_TRUE(Load_Failed());
    EXPECT_TRUE(LoadPicture("").Empty());
    EXPECT_FALSE(Load_Failed());
    std::filesystem::remove_all(dir);
}

// A box that grows after its picture was set (a picture loaded before the window is laid
// out) shows the whole picture, under what was drawn on it.
TEST_F(Drawing_Test, GrowingBoxUncoversItsPicture) {
    PictureBox& pic = canvas.pic;
    pic.ScaleMode(vbPixels);
    pic.Line(0, 0, 99, 99, vbRed, Box_Filled);
    const Picture red = pic.Image();
    pic.Move(0, 0, 20, 20);
    pic.Picture(red);
    pic.Line(0, 10, 19, 10, vbBlue);
    pic.Move(0, 0, 100, 100);
    EXPECT_EQ(At(80, 80), vbRed);
    EXPECT_EQ(At(5, 10), vbBlue);
    EXPECT_EQ(At(50, 10), vbRed);
}

// What an area shows and holds after any run of drawing steps is what it would show and hold
// had every clear filled its whole image and had its image been written at once: over a
// generated run of steps (every shape, pen, mode and style, texts, pictures, clears, colours,
// resizes, partly off the image) on white and on black, area `a` goes its own way while its
// twin `b` is cleared by setting its background colour again (the whole image filled) and
// read after every step (its image written); what the two show is compared after every step,
// their images now and then (a read writes the image). `shown` gives what an area's widget
// shows, `resize` sizes an area in pixels.
template <class Area, class Shown, class Resize>
void Compare_With_Whole_Clears(Area& a, Area& b, long back, Shown shown, Resize resize) {
    const Picture dots = [&] {
        Canvas source(9);
        source.pic.ScaleMode(vbPixels);
        source.pic.Line(1, 1, 7, 5, vbRed, Box_Filled);
        return source.pic.Image();
    }();
    const long colours[] = {vbRed, vbBlue, vbWhite, vbBlack, RGB(30, 200, 90), QBColor(14)};
    const int modes[] = {vbCopyPen, vbXorPen, vbInvert, vbMergePen, vbNotXorPen};
    a.BackColor(back);
    resize(a, 120, 110);
    resize(b, 120, 110);
    b.BackColor(back);
    b.Backing();
    // An area not drawn on yet, in every colour in turn.
    for (long colour : colours) {
        a.BackColor(colour);
        b.BackColor(colour);
        b.Backing();
        ASSERT_EQ(shown(a), shown(b));
    }
    a.BackColor(back);
    b.BackColor(back);
    std::uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        const int kind = next(12);
        if (kind == 0) {
            a.Cls();
            b.BackColor(b.BackColor());
        } else if (kind == 1 && next(8) == 0) {
            const long colour = colours[next(6)];
            a.BackColor(colour);
            b.BackColor(colour);
        } else if (kind == 1) {
            const int width = 60 + next(80), height = 60 + next(80);
            resize(a, width, height);
            resize(b, width, height);
        } else {
            const float x1 = static_cast<float>(next(180) - 30), y1 = static_cast<float>(next(170) - 30);
            const float x2 = static_cast<float>(next(180) - 30), y2 = static_cast<float>(next(170) - 30);
            const long colour = colours[next(6)];
            const int mode = modes[next(5)], width = 1 + next(4), style = next(5), fill = next(8);
            const int shape = next(8);
            const float xs[] = {x1, x2, y1, x2}, ys[] = {y1, y2, x1, y1};
            for (Area* area : {&a, &b}) {
                area->ScaleMode(vbPixels);
                area->DrawMode(mode);
                area->DrawWidth(width);
                area->DrawStyle(style);
                area->FillStyle(fill);
                area->FillColor(colour);
                area->ForeColor(colour);
                switch (shape) {
                    case 0: area->Line(x1, y1, x2, y2, colour); break;
                    case 1: area->Line(x1, y1, x2, y2, colour, Box); break;
                    case 2: area->Line(x1, y1, x2, y2, colour, Box_Filled); break;
                    case 3: area->Circle(x1, y1, std::fabs(x2 - x1) / 2 + 1, colour); break;
                    case 4: area->Circle(x1, y1, std::fabs(y2 - y1) / 2 + 1, colour, -0.5f, -2.0f, 0.6f); break;
                    case 5: area->Polyline(xs, ys, 4, colour); break;
                    case 6:
                        area->CurrentX(x1);
                        area->CurrentY(y1);
                        area->Print(step % 2 ? "寸法 fgjy" : "Wy,");
                        break;
                    default: area->PaintPicture(dots, x1, y1); break;
                }
            }
        }
        b.Backing();
        ASSERT_EQ(shown(a), shown(b));
        if (next(10) == 0) {
            ASSERT_EQ(a.Backing(), b.Backing());
            const float x = static_cast<float>(next(60)), y = static_cast<float>(next(60));
            ASSERT_EQ(a.Point(x, y), b.Point(x, y));
        }
    }
}

QImage Shown_By(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST_F(Drawing_Test, ClsLeavesThePixelsAWholeClearLeaves) {
    for (long back : {vbWhite, vbBlack}) {
        SCOPED_TRACE(back);
        {
            SCOPED_TRACE("picture box");
            Canvas one, twin;
            Compare_With_Whole_Clears(
                one.pic, twin.pic, back, [](PictureBox& pic) { return Shown_By(pic.Widget()); },
                [](PictureBox& pic, int width, int height) {
                    pic.Move(0, 0, static_cast<float>(width), static_cast<float>(height));
                });
        }
        {
            SCOPED_TRACE("window");
            Canvas one, twin;
            Compare_With_Whole_Clears(
                static_cast<Form&>(one), static_cast<Form&>(twin), back,
                [](Form& form) { return Shown_By(form.Child_Host()); },
                [](Form& form, int width, int height) {
                    form.Move(0, 0, static_cast<float>(width) * 15, static_cast<float>(height) * 15);
                });
        }
    }
}


// A shown window's backing store holds each area as the painter shows it (grab paints through
// the painter), at the area's place, after whole and partial changes of a bordered picture box
// and of the window's own area around it.
TEST_F(Drawing_Test, ShownWindowHoldsWhatItsAreasShow) {
    Canvas window(120);
    PictureBox& pic = window.pic;
    pic.BorderStyle(1);
    pic.Move(37, 21, 124, 104);
    window.BackColor(vbCyan);
    window.Cls();
    window.Show();
    QWidget* top = window.Window_Widget();
    const auto in_store = [top](QWidget* area) {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const auto* store = static_cast<const QImage*>(top->backingStore()->paintDevice());
        return store->copy(QRect(area->mapTo(top, QPoint()), area->size())).convertToFormat(QImage::Format_RGB32);
    };
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"box cleared", [&] { pic.Cls(); }},
        {"box's corner to corner", [&] { pic.Line(0, 0, 119, 99, vbRed); }},
        {"box's dot near its right edge", [&] { pic.PSet(118, 3, vbBlue); }},
        {"box's filled block", [&] { pic.Line(40, 50, 70, 60, vbGreen, platform::Box_Filled); }},
        {"window's line beside the box", [&] { window.Line(2, 3, 30, 140, vbMagenta); }},
        {"window's dot below the box", [&] { window.PSet(100, 200, vbBlack); }},
        {"window's line under the box", [&] { window.Line(0, 60, 250, 60, vbRed); }},
        {"box cleared again", [&] { pic.Cls(); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        const QImage box = in_store(pic.Widget()), own = in_store(window.Child_Host());
        EXPECT_EQ(box, Shown_By(pic.Widget()));
        EXPECT_EQ(own, Shown_By(window.Child_Host()));
    }
}

// What a shown box repaints after a primitive of a few long edges: those edges, every pixel
// they changed among them, and not all that lies between them (a frame drawn at the end of each
// command had the window copy the whole of its inside again).
TEST_F(Drawing_Test, ShownBoxRepaintsTheEdgesOfAFrameOrALongLineAlone) {
    constexpr int Side = 700;
    Canvas window(Side);
    PictureBox& pic = window.pic;
    pic.ScaleMode(vbPixels);
    window.Show();
    QWidget* area = pic.Widget();
    // The pixels the box's paint events cover.
    struct Painted : QObject {
        long long pixels = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += static_cast<long long>(r.width()) * r.height();
            return false;
        }
    } painted;
    area->installEventFilter(&painted);
    QWidget* top = window.Window_Widget();
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    };
    const auto in_store = [&] {
        settle();
        const auto* store = static_cast<const QImage*>(top->backingStore()->paintDevice());
        return store->copy(QRect(area->mapTo(top, QPoint()), area->size())).convertToFormat(QImage::Format_RGB32);
    };
    const float frame_x[] = {50, 650, 650, 50, 50}, frame_y[] = {40, 40, 640, 640, 40};
    // The bound: the edges' lengths, each with a band seven pixels wide (the pen's pixel and
    // three on each side; eleven for the wide pen), and for the slanting line a sixth of the box
    // it spans (its pieces of 64 pixels in at most eight boxes along it).
    const struct {
        const char* name;
        std::function<void()> draw;
        long long most;
    } cases[] = {
        {"frame of five points", [&] { pic.Polyline(frame_x, frame_y, 5, vbRed); }, 4 * 607 * 7},
        {"frame three pixels wide",
         [&] {
             pic.DrawWidth(3);
             pic.Polyline(frame_x, frame_y, 5, vbBlue);
             pic.DrawWidth(1);
         },
         4 * 611 * 11},
        {"empty box", [&] { pic.Line(60, 50, 640, 630, vbGreen, platform::Box); }, 4 * 587 * 7},
        {"xor box", [&] {
             pic.DrawMode(vbXorPen);
             pic.Line(70, 60, 630, 620, vbWhite, platform::Box);
             pic.DrawMode(vbCopyPen);
         }, 4 * 567 * 7},
        {"slanting line", [&] { pic.Line(10, 20, 690, 660, vbMagenta); }, 681 * 641 / 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pic.Cls();
        settle();
        painted.pixels = 0;
        c.draw();
        const QImage shown = in_store();
        const long long repainted = painted.pixels;
        EXPECT_EQ(shown, Shown_By(area));
        EXPECT_GT(repainted, 0);
        EXPECT_LE(repainted, c.most);
    }
}

// The memory the process holds (kB).
long Resident_Kb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4;
}

// A box in a colour other than black that is never drawn on (a hidden panel's box) holds its
// pixels unwritten, in pages the system has not handed out yet; its first drawing writes the
// whole fill, which it then shows around what was drawn.
TEST_F(Drawing_Test, BoxNotDrawnOnTakesNoMemoryUntilDrawnOn) {
    constexpr int side = 3000;
    constexpr long image_kb = static_cast<long>(side) * side * 4 / 1024;
    const long before = Resident_Kb();
    Canvas big(side);
    EXPECT_LT(Resident_Kb() - before, image_kb / 8);
    big.pic.ScaleMode(vbPixels);
    big.pic.PSet(10, 10, vbRed);
    EXPECT_GT(Resident_Kb() - before, image_kb / 2);
    EXPECT_EQ(big.pic.Point(10, 10), vbRed);
    EXPECT_EQ(big.pic.Point(side - 1, side - 1), vbWhite);
    EXPECT_EQ(big.pic.Point(11, 10), vbWhite);
}

// A black area made after one of its size was drawn on whole and closed (a canvas resized, a
// window closed) takes memory only where it is drawn on as well: the closed area's memory goes
// back to the system instead of being zeroed whole for the next. The heap keeps blocks of the
// area's size once it has given back a larger one, as it has after a large file was read.
TEST_F(Drawing_Test, BlackAreaAfterOneDrawnOnWholeTakesNoMemoryUntilDrawnOn) {
    constexpr int side = 2000;
    constexpr long image_kb = static_cast<long>(side) * side * 4 / 1024;
    std::free(std::malloc(std::size_t{24} << 20));
    const long before = Resident_Kb();
    for (const bool drawn_on_whole : {true, false}) {
        Canvas area(side);
        area.pic.BackColor(vbBlack);
        area.pic.Cls();
        if (drawn_on_whole) area.pic.Line(0, 0, side - 1, side - 1, vbRed, platform::Box_Filled);
    }
    Canvas black(side);
    black.pic.BackColor(vbBlack);
    black.pic.Cls();
    EXPECT_LT(Resident_Kb() - before, image_kb / 8);
    black.pic.PSet(10, 10, vbRed);
    EXPECT_EQ(black.pic.Point(10, 10), vbRed);
    EXPECT_EQ(black.pic.Point(side - 1, side - 1), vbBlack);
}

// A black area takes memory where it is drawn on. Once drawing lands past the box the first
// clear found drawn on (the view changed from a drawing's first frame), its other pages are
// taken behind the caller, all at once rather than a large page at a time as lines first land
// in them, and no pixel changes: what is drawn meanwhile stays.
TEST_F(Drawing_Test, BlackAreaTakesItsOtherPagesOnceDrawingSpreads) {
    constexpr int side = 2000;
    constexpr long image_kb = static_cast<long>(side) * side * 4 / 1024;
    Canvas area(side + 10);
    PictureBox& pic = area.pic;
    // Black when the area takes its size, as the drafting canvas is.
    pic.BackColor(vbBlack);
    pic.Move(0, 0, side, side);
    pic.ScaleMode(vbPixels);
    pic.Cls();
    const long before = Resident_Kb();
    auto settled_growth = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Resident_Kb() - before;
    };
    for (const float at : {10.0f, 20.0f, 15.0f}) {   // the first frame, then redraws within its box
        pic.Line(at, at, 110 - at, 110 - at, vbRed);
        pic.Cls();
    }
    EXPECT_LT(settled_growth(), image_kb / 4);   // the large page drawn on
    // Drawn past the first box: the clear after it fills the box of both, and the pages below
    // that box are taken too.
    pic.Line(200, 200, 300, 300, vbRed);
    pic.Cls();
    pic.Line(1500, 1600, 1600, 1500, vbGreen);
    long grown = 0;
    for (int wait = 0; wait < 50 && grown < image_kb * 3 / 4; ++wait) grown = settled_growth();
    EXPECT_GT(grown, image_kb * 3 / 4);
    EXPECT_EQ(pic.Point(1500, 1600), vbGreen);
    EXPECT_EQ(pic.Point(1550, 1550), vbGreen);
    EXPECT_EQ(pic.Point(1950, 1950), vbBlack);
    EXPECT_EQ(pic.Point(100, 1900), vbBlack);
    EXPECT_EQ(pic.Point(250, 250), vbBlack);
    EXPECT_EQ(pic.Point(50, 50), vbBlack);
}

// An area that keeps its first rows alone (the drafting canvas below the screen's edge) keeps its
// size, scale and coordinates: a point maps where it did, what is drawn above the rows shows,
// below them nothing is kept and a pixel there reads as outside the area. Keeping every row again
// brings the rows below back in the background colour, the drawing above as it was.
TEST_F(Drawing_Test, AreaKeepingItsFirstRowsKeepsItsScale) {
    Canvas area(200);
    PictureBox& pic = area.pic;
    pic.BackColor(vbBlack);
    pic.Scale(0, 0, 100, 100);
    const float height = pic.ScaleHeight(), width = pic.ScaleWidth();
    const double y_at = pic.Y_To_Pixels(50);
    pic.Kept_Rows(120);
    EXPECT_EQ(pic.ScaleHeight(), height);
    EXPECT_EQ(pic.ScaleWidth(), width);
    EXPECT_EQ(pic.Y_To_Pixels(50), y_at);
    EXPECT_EQ(pic.Pixel_Height(), 200);
    EXPECT_EQ(pic.Backing().height(), 120);
    pic.Cls();
    pic.Line(10, 5, 10, 95, vbRed);   // down the area, across the kept rows' end
    const int x = static_cast<int>(std::lround(pic.X_To_Pixels(10)));
    for (const auto& [y, want] : std::vector<std::pair<int, long>>{{20, vbRed}, {119, vbRed}, {120, -1}, {180, -1}})
        EXPECT_EQ(pic.Point(pic.Pixels_To_X(x), pic.Pixels_To_Y(y)), want) << "row " << y;
    pic.Kept_Rows(0);
    EXPECT_EQ(pic.Backing().height(), 200);
    EXPECT_EQ(pic.Point(pic.Pixels_To_X(x), pic.Pixels_To_Y(100)), vbRed);
    EXPECT_EQ(pic.Point(pic.Pixels_To_X(x), pic.Pixels_To_Y(180)), vbBlack);
}

}  // namespace

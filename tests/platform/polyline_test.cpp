// Polyline against the same segments drawn one Line at a time: the same pixels, log and
// current point, for every pen width, mode and style.
#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/platform.h"
#include "platform/raster.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

class Two_Canvases : public Form {
public:
    Two_Canvases() {
        ScaleMode(vbPixels);
        Move(0, 0, 500 * 15.0f, 300 * 15.0f);
        for (PictureBox* pic : {&by_polyline, &by_line}) {
            pic->BorderStyle(0);
            pic->Move(0, 0, 160, 120);
            pic->Scale(0, 0, 1600, 1200);   // ten units a pixel, so points fall between pixels
            pic->BackColor(vbBlack);
            pic->Log_Drawing(true);
        }
    }
    PictureBox by_polyline{this};
    PictureBox by_line{this};
};

class Polyline_Test : public Platform_Test {};

// Random walks of short steps (most segments within one pixel, many of none), with turns,
// long jumps and points far off the image (ten units a pixel).
std::vector<float> Walk(std::mt19937& random, int count, float far) {
    std::uniform_real_distribution<float> step(-12, 12), jump(-far, far), pick(0, 1);
    std::vector<float> v{800};
    for (int i = 1; i < count; ++i) {
        const float r = pick(random);
        v.push_back(r < 0.05f ? jump(random) : r < 0.25f ? v.back() : v.back() + step(random));
    }
    return v;
}

struct Case {
    int width, mode, style;
};
const Case Cases[] = {{1, vbCopyPen, vbSolid}, {1, vbCopyPen, vbDot}, {1, vbXorPen, vbDashDot},
                      {2, vbCopyPen, vbSolid}, {3, vbCopyPen, vbSolid}, {2, vbXorPen, vbSolid},
                      {3, vbCopyPen, vbInvisible}, {4, vbCopyPen, vbSolid}};

// Draws the walk both ways on the two canvases and compares them.
void Expect_Same_As_Lines(Two_Canvases& canvases, const Case& c, const std::vector<float>& xs,
                          const std::vector<float>& ys, long colour) {
    const int count = static_cast<int>(xs.size());
    for (PictureBox* pic : {&canvases.by_polyline, &canvases.by_line}) {
        pic->DrawWidth(c.width);
        pic->DrawMode(c.mode);
        pic->DrawStyle(c.style);
    }
    canvases.by_polyline.Polyline(xs.data(), ys.data(), count, colour);
    for (int i = 0; i + 1 < count; ++i) canvases.by_line.Line(xs[i], ys[i], xs[i + 1], ys[i + 1], colour);
    EXPECT_TRUE(canvases.by_polyline.Backing() == canvases.by_line.Backing());
    EXPECT_EQ(canvases.by_polyline.Drawing_Log(), canvases.by_line.Drawing_Log());
    EXPECT_EQ(canvases.by_polyline.CurrentX(), canvases.by_line.CurrentX());
    EXPECT_EQ(canvases.by_polyline.CurrentY(), canvases.by_line.CurrentY());
}

// The same on fresh canvases.
void Expect_Same_As_Lines(const Case& c, const std::vector<float>& xs, const std::vector<float>& ys, long colour) {
    Two_Canvases canvases;
    Expect_Same_As_Lines(canvases, c, xs, ys, colour);
}

// Each case over walks reaching far off the image, then over walks wholly inside it up to its
// edge pixels (where a one-pixel polyline is stepped in one pass).
TEST_F(Polyline_Test, DrawsWhatItsSegmentsDrawOneByOne) {
    std::mt19937 random(43);
    for (const Case& c : Cases) {
        for (int trial = 0; trial < 80; ++trial) {
            SCOPED_TRACE(testing::Message() << "width " << c.width << " mode " << c.mode << " style " << c.style
                                            << " trial " << trial);
            std::vector<float> xs, ys;
            if (trial < 60) {
                // Up to half a million pixels off, and beyond the pixel range (3e8 pixels).
                const float fars[] = {5.0e6f, 2500, 4.0e5f, 2500, 3.0e9f};
                const float far = fars[trial % 5];
                const int count = 2 + trial * 3;
                xs = Walk(random, count, far);
                ys = Walk(random, count, far);
            } else {
                const int count = 2 + (trial - 60) * 7;
                xs = Walk(random, count, 1600);
                ys = Walk(random, count, 1200);
                for (float& x : xs) x = std::clamp(x, 0.0f, 1594.0f);
                for (float& y : ys) y = std::clamp(y, 0.0f, 1194.0f);
            }
            Expect_Same_As_Lines(c, xs, ys, RGB(40 + trial, 200, 90));
            if (HasFailure()) return;
        }
    }
}

// Curves as a redraw draws them, a few hundred points a fraction of a pixel to a few pixels
// apart (many in the pixel of the one before, the last ones too), at views of several scales
// and sub-pixel offsets, in every pen mode and style and the widths 1 to 3.
TEST_F(Polyline_Test, DrawsCurvesAsTheirSegmentsAtEveryViewModeAndStyle) {
    std::vector<float> xs, ys;
    for (int i = 0; i < 321; ++i) {
        const float t = static_cast<float>(i) / 320;
        xs.push_back(150 + 1250 * t);
        ys.push_back(600 + 380 * std::sin(t * 9.1f) + 90 * std::sin(t * 41.0f));
    }
    // The last points in one pixel at the coarser views.
    xs.insert(xs.end(), {xs.back() + 0.2f, xs.back() + 0.4f});
    ys.insert(ys.end(), {ys.back(), ys.back() + 0.1f});
    struct View {
        float scale, shift_x, shift_y;   // pixels per ten units; offset in pixels
    };
    std::vector<View> views;
    for (const float scale : {0.35f, 1.0f, 1.6f, 2.5f})
        for (const float shift : {0.0f, 0.25f, 0.5f, 0.77f}) views.push_back({scale, shift, 0.6f - shift});
    for (int width = 1; width <= 3; ++width)
        for (int mode = vbBlackness; mode <= vbWhiteness; ++mode)
            for (int style = vbSolid; style <= vbInsideSolid; ++style) {
                if (width > 1 && style != vbSolid && style != vbInsideSolid) continue;   // wide pens: the solid styles
                // The one-pixel copy pen, the redraw's own, at every view; the others at one each.
                const bool every_view = width == 1 && mode == vbCopyPen;
                const std::size_t first = every_view ? 0 : static_cast<std::size_t>(mode * 7 + style + width) % views.size();
                for (std::size_t v = first; v < (every_view ? views.size() : first + 1); ++v) {
                    const View& view = views[v];
                    SCOPED_TRACE(testing::Message() << "width " << width << " mode " << mode << " style " << style
                                                    << " scale " << view.scale << " shift " << view.shift_x);
                    // Both canvases show the drawing from the view's offset at its scale.
                    const float x1 = -view.shift_x * 10 / view.scale, y1 = -view.shift_y * 10 / view.scale;
                    const float x2 = x1 + 1600 / view.scale, y2 = y1 + 1200 / view.scale;
                    Two_Canvases canvases;
                    for (PictureBox* pic : {&canvases.by_polyline, &canvases.by_line}) pic->Scale(x1, y1, x2, y2);
                    Expect_Same_As_Lines(canvases, {width, mode, style}, xs, ys,
                                         RGB(30 + mode * 9, 200 - style * 20, 90));
                    if (HasFailure()) return;
                }
            }
}

// Zigzags just beside each edge of the image, up to a few pixels off it, in pens one to five
// pixels wide: a wide pen's stroke reaches in from beside the image, a thin one's does not.
TEST_F(Polyline_Test, BesideTheImageSetsWhatItsSegmentsSet) {
    for (int edge = 0; edge < 4; ++edge)
        for (int gap = 0; gap <= 4; ++gap) {
            // Across the edge: the nearest points `gap` pixels off it, the others three further.
            std::vector<float> off, along;
            for (int i = 0; i < 9; ++i) {
                off.push_back(-10.0f * static_cast<float>(gap) - (i % 2 == 0 ? 2 : 32));
                along.push_back(200 + 90.0f * static_cast<float>(i));
            }
            std::vector<float> xs = off, ys = along;
            if (edge >= 2) std::swap(xs, ys);
            if (edge == 1)
                for (float& x : xs) x = 1600 - x;
            if (edge == 3)
                for (float& y : ys) y = 1200 - y;
            for (int width = 1; width <= 5; ++width)
                for (const int mode : {vbCopyPen, vbXorPen}) {
                    SCOPED_TRACE(testing::Message() << "edge " << edge << " gap " << gap << " width " << width
                                                    << " mode " << mode);
                    Expect_Same_As_Lines({width, mode, vbSolid}, xs, ys, RGB(200, 40 + gap, 90));
                    if (HasFailure()) return;
                }
        }
}

// A one-pixel copy-pen polyline that crosses the image's edges, as a curve of a view zoomed in
// does: walks of short steps from near each edge, in and out of the image many times over.
TEST_F(Polyline_Test, CrossesTheImagesEdgesAsItsSegmentsDo) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(-25, 25), across(-300, 1900), down(-300, 1500), pick(0, 1);
    const Case c{1, vbCopyPen, vbSolid};
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        // From a point on one of the four edges (give or take 30 pixels).
        const int edge = trial % 4;
        std::uniform_real_distribution<float> near(-300, 300);
        std::vector<float> xs{edge == 0 ? near(random) : edge == 1 ? 1600 + near(random) : across(random)};
        std::vector<float> ys{edge == 2 ? near(random) : edge == 3 ? 1200 + near(random) : down(random)};
        for (int i = 1; i < 1500; ++i) {
            const float r = pick(random);
            xs.push_back(r < 0.03f ? across(random) : xs.back() + step(random));
            ys.push_back(r < 0.03f ? down(random) : ys.back() + step(random));
        }
        Expect_Same_As_Lines(c, xs, ys, RGB(10 + trial % 200, 90, 200));
        if (HasFailure()) return;
    }
}

// A one-pixel line reaching past the image, in the copy pen, sets the pixels the XOR pen
// changes stepping the same line one pixel at a time with its bounds test, writes nothing off
// the image and reports the box of those pixels: rows and columns (a frame's edges) and slopes
// entering, leaving or crossing the image, or passing it by.
TEST(Thin_Line_Across, SetsWhatTheXorPenChangesAndTheirBox) {
    constexpr int Width = 40, Height = 30, Stride = Width + 8, Rows = Height + 4;
    constexpr QRgb Blank = 0xFF000000u, Ink = 0xFF20C0F0u, Guard = 0xFF123456u;
    struct Segment {
        QPoint from, to;
    };
    std::vector<Segment> segments = {
        {{-500, 7}, {900, 7}},   {{900, 0}, {-500, 0}},   {{3, -400}, {3, 800}},  {{39, 700}, {39, -2}},
        {{-1, 5}, {-1, 25}},     {{-50, 29}, {39, 29}},   {{0, 30}, {39, 30}},    {{10, 10}, {10, -1}},
        {{-30, -20}, {80, 60}},  {{80, 60}, {-30, -20}},  {{20, 15}, {300, 200}}, {{-100, 35}, {45, -3}},
        {{-60, -1}, {100, -3}},  {{41, 50}, {60, -60}},   {{5, -7}, {12, 45}},    {{39, 29}, {60, 40}},
    };
    std::mt19937 random(11);
    std::uniform_int_distribution<int> across(-120, 160), down(-90, 120), pick(0, 3);
    for (int k = 0; k < 3000; ++k) {
        QPoint a(across(random), down(random)), b(across(random), down(random));
        if (pick(random) == 0) b.setY(a.y());   // a row
        if (pick(random) == 0) b.setX(a.x());   // a column
        if (a != b) segments.push_back({a, b});
    }
    for (const Segment& s : segments) {
        SCOPED_TRACE(testing::Message() << "(" << s.from.x() << ", " << s.from.y() << ") to (" << s.to.x() << ", "
                                        << s.to.y() << ")");
        std::vector<QRgb> copy_buffer(Stride * Rows, Guard), xor_buffer(Stride * Rows, Guard);
        QImage copy(reinterpret_cast<uchar*>(copy_buffer.data() + 2 * Stride), Width, Height, Stride * 4,
                    QImage::Format_RGB32);
        QImage by_xor(reinterpret_cast<uchar*>(xor_buffer.data() + 2 * Stride), Width, Height, Stride * 4,
                      QImage::Format_RGB32);
        copy.fill(Blank);
        by_xor.fill(Blank);
        raster::Rasterizer copy_pen(copy, vbCopyPen), xor_pen(by_xor, vbXorPen);
        copy_pen.Thin_Line(s.from, s.to, Ink, vbSolid);
        xor_pen.Thin_Line(s.from, s.to, Ink, vbSolid);
        for (int y = 0; y < Rows; ++y)
            for (int x = 0; x < Stride; ++x) {
                const bool inside = y >= 2 && y < Height + 2 && x < Width;
                const QRgb own = copy_buffer[static_cast<std::size_t>(y * Stride + x)];
                if (!inside) {
                    ASSERT_EQ(own, Guard) << "written off the image at " << x << ", " << y - 2;
                    continue;
                }
                const bool changed = xor_buffer[static_cast<std::size_t>(y * Stride + x)] != Blank;
                ASSERT_EQ(own, changed ? Ink : Blank) << "pixel " << x << ", " << y - 2;
            }
        const QRect whole(0, 0, Width, Height);
        const bool within = whole.contains(s.from) && whole.contains(s.to);
        if (!within) EXPECT_EQ(copy_pen.Dirty(), xor_pen.Dirty());
    }
}

// The range Pixels_Of gives with the pixels is theirs, on every road it takes: the lanes of
// eight, four and two, the ones past them, positions beyond the pixel range and a zero extent.
TEST(Pixels_Of, GivesTheRangeOfThePixels) {
    struct Range_Case {
        const char* what;
        std::vector<float> v;
        raster::Pixel_Axis axis;
    };
    std::vector<float> long_walk;
    for (int i = 0; i < 37; ++i) long_walk.push_back(static_cast<float>((i * 7919) % 301) - 150.5f);
    const Range_Case cases[] = {
        {"one", {12.4f}, {}},
        {"three, no lane of four", {5, -3.5f, 9}, {}},
        {"a lane of four and a tail", {1, 2, 3, 4, -7.6f}, {2, 3, 0.5}},
        {"beyond the pixel range in a lane", {0, 3.0e9f, -5, 7, 1, -3.0e9f, 2}, {}},
        {"below the pixel range alone in a lane of four", {1, -3.0e9f, 2, 3, 4}, {}},
        {"not a number in a lane of four", {1, 2, std::numeric_limits<float>::quiet_NaN(), 3, 4}, {}},
        {"a long walk in twips", long_walk, {-100, 1, 15}},
        {"negative halves", {-0.5f, -1.5f, -2.5f, 0.5f, 1.5f}, {}},
        {"zero extent", {10, 20, 30, 40, 50}, {0, 1, 0}},
        {"beyond the pixel range in a lane of eight, lanes of four and two after it",
         {3, 1, 4, 1, 5, 3.0e9f, 2, 6, 5, 3, 5, 8, 9, 7, 9}, {}},
        {"not a number in the second lane of eight", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                                     std::numeric_limits<float>::quiet_NaN(), 15, 16}, {}},
        {"halves in lanes of eight, both ways from zero", {-3.5f, -2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f, 3.5f,
                                                            -7.5f, 7.5f, -0.5f, 0.5f, 100.5f, -100.5f, 4.5f, -4.5f}, {}},
    };
    for (const Range_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = static_cast<int>(c.v.size());
        std::vector<int> out(c.v.size());
        const raster::Pixel_Range range = raster::Pixels_Of(c.v.data(), n, c.axis, out.data());
        for (int i = 0; i < n; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], raster::Round_Px(c.axis(c.v[static_cast<std::size_t>(i)])));
        EXPECT_EQ(range.low, *std::min_element(out.begin(), out.end()));
        EXPECT_EQ(range.high, *std::max_element(out.begin(), out.end()));
    }
}

}  // namespace

// The ellipse pixels found without the painter, against the painter itself: many random
// centres, radii and aspects, every pixel compared.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <random>
#include <vector>

#include "platform/ellipse_pixels.h"
#include "platform/platform.h"
#include "platform/qt_internal.h"
#include "platform/raster.h"
#include "platform_fixture.h"

namespace {

using platform::raster::Ellipse_Pixels;
using platform::raster::Trace_Ellipse;

constexpr QRgb Blank = 0xFF000000u, Fill_Ink = 0xFF0000FFu, Outline_Ink = 0xFF00FF00u;

// The region of the image an ellipse may touch, cleared.
QRect Clear_Around(QImage& image, const QRectF& rect) {
    const QRect region = rect.toAlignedRect().adjusted(-4, -4, 4, 4).intersected(image.rect());
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) image.setPixel(x, y, Blank);
    return region;
}

// The ellipse as the drawing surface has the painter draw it (clipped to its bounds).
void Paint(QImage& image, const QRectF& rect, bool fill, bool outline, QRgb fill_ink = Fill_Ink,
           QRgb outline_ink = Outline_Ink) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setClipRect(rect.toAlignedRect().adjusted(-2, -2, 2, 2));
    QPainterPath path;
    path.addEllipse(rect);
    if (outline) {
        QPen pen(QColor(outline_ink), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(true);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(fill ? QBrush(QColor(fill_ink)) : QBrush());
    p.drawPath(path);
}

void Trace(QImage& image, const Ellipse_Pixels& pixels) {
    for (const auto& s : pixels.fill)
        for (int x = s.x; x < s.x + s.length; ++x) image.setPixel(x, s.y, Fill_Ink);
    for (const QPoint& p : pixels.outline) image.setPixel(p, Outline_Ink);
}

// The first pixel of `region` where the two images differ, as text ("" when none).
std::string First_Difference(const QImage& a, const QImage& b, const QRect& region) {
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + "): painter " +
                       std::to_string(a.pixel(x, y) & 0xFFFFFF) + ", traced " +
                       std::to_string(b.pixel(x, y) & 0xFFFFFF);
    return "";
}

TEST(Ellipse_Pixels, SameAsThePainterForRandomEllipses) {
    struct Case {
        const char* name;
        bool fill, outline;
        double min_radius, max_radius, max_aspect;
        int count;
    };
    const Case cases[] = {
        {"fill", true, false, 1, 60, 1, 3000},
        {"outline", false, true, 1, 60, 1, 3000},
        {"fill and outline", true, true, 1, 60, 1, 3000},
        {"markers", true, true, 18, 22, 1, 10000},
        {"ellipses", true, true, 1, 60, 4, 3000},
        {"large", true, true, 60, 500, 2, 100},
    };
    // A full-screen canvas: positions far from the origin round differently from near ones.
    QImage painted(1920, 1080, QImage::Format_RGB32), traced(1920, 1080, QImage::Format_RGB32);
    std::mt19937 random(43);
    int compared = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uniform_real_distribution<double> radius(c.min_radius, c.max_radius), aspect(1, c.max_aspect),
            across(0, 1920), down(0, 1080), coin(0, 1);
        for (int i = 0; i < c.count; ++i) {
            double rx = radius(random), ry = rx;
            if (coin(random) < 0.5)
                ry = rx / aspect(random);
            else
                rx = ry / aspect(random);
            const double cx = across(random), cy = down(random);
            const QRectF rect(cx - rx, cy - ry, 2 * rx, 2 * ry);
            Ellipse_Pixels pixels;
            if (!Trace_Ellipse(rect, painted.rect(), c.fill, c.outline, pixels)) continue;
            const QRect region = Clear_Around(painted, rect);
            Clear_Around(traced, rect);
            Paint(painted, rect, c.fill, c.outline);
            Trace(traced, pixels);
            ASSERT_EQ(First_Difference(painted, traced, region), "")
                << "centre (" << cx << ", " << cy << "), radii " << rx << ", " << ry;
            ++compared;
        }
    }
    // Most shapes lie inside the canvas and are traced.
    EXPECT_GT(compared, 18000);
}

// Circles drawn through a picture box, the first time at a place and again after a clear
// (its pixels then kept), against the painter drawing the same circle. A whole circle drawn
// with a solid outline and fill has its centre put on the nearest eighth of a pixel and takes
// its radius from the scale alone: the painter draws it there.
using Surface_Circles = Platform_Test;

double Eighth(double v) { return std::nearbyint(v * 8) / 8; }

TEST_F(Surface_Circles, SameAsThePainter) {
    using namespace platform;
    struct Case {
        const char* name;
        int fill_style, draw_style;
        long fill_color, color;
    };
    const Case cases[] = {
        {"marker: filled in its outline colour", vbFSSolid, vbSolid, vbYellow, vbYellow},
        {"outline over another fill colour", vbFSSolid, vbSolid, vbGreen, vbRed},
        {"fill alone", vbFSSolid, vbInvisible, vbBlue, vbRed},
        {"outline alone", vbFSTransparent, vbSolid, vbBlue, vbMagenta},
        {"inside-solid outline", vbFSSolid, vbInsideSolid, vbCyan, vbBlack},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(60, 240), size(2, 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(300);
        PictureBox& pic = canvas.pic;
        pic.ScaleMode(vbPixels);
        pic.FillStyle(c.fill_style);
        pic.FillColor(c.fill_color);
        pic.DrawStyle(c.draw_style);
        for (int i = 0; i < 20; ++i) {
            const float x = place(random), y = place(random), radius = size(random);
            const double cx = Eighth(x), cy = Eighth(y), r = radius;
            const QRectF rect(cx - r, cy - r, 2 * r, 2 * r);
            for (const char* pass : {"first", "again", "kept"}) {
                SCOPED_TRACE(pass);
                // Again on a cleared picture: the circle's pixels are found anew, then kept.
                if (pass[0] != 'f') pic.Cls();
                QImage want = pic.Backing().copy();
                Paint(want, rect, c.fill_style == vbFSSolid, c.draw_style != vbInvisible, qt::To_Rgb(c.fill_color),
                      qt::To_Rgb(c.color));
                pic.Circle(x, y, radius, c.color);
                ASSERT_EQ(First_Difference(want, pic.Backing(), want.rect()), "") << "circle " << i;
            }
        }
    }
}

// Markers of a few sizes at random places over a full-screen picture box and across its edges,
// drawn through it one after another (most of them from a shape kept for another place), each
// against the painter drawing that one circle at its place: far from the origin a position
// rounds differently from one near it, and a shape kept for one place must still be the
// painter's at every other.
TEST_F(Surface_Circles, KeptShapesAreThePaintersAtEveryPlace) {
    using namespace platform;
    Canvas canvas(1920);
    PictureBox& pic = canvas.pic;
    pic.Move(0, 0, 1920, 1080);
    pic.ScaleMode(vbPixels);
    pic.FillStyle(vbFSSolid);
    struct Kind {
        long fill_color, color;
    };
    const Kind kinds[] = {{vbYellow, vbYellow}, {vbGreen, vbRed}};
    std::mt19937 random(23);
    // Some markers cut by the picture's edges.
    std::uniform_real_distribution<float> across(-25, 1945), down(-25, 1105);
    const float radii[] = {19.0f, 18.37f, 2.5f, 7.125f};
    constexpr int Margin = 64;
    QImage whole(1920 + 2 * Margin, 1080 + 2 * Margin, QImage::Format_RGB32);
    int compared = 0;
    for (int i = 0; i < 6000; ++i) {
        const Kind& kind = kinds[i % 2];
        const float x = across(random), y = down(random), radius = radii[i % std::size(radii)];
        const double cx = Eighth(x), cy = Eighth(y), r = radius;
        const QRectF rect(cx - r, cy - r, 2 * r, 2 * r);
        pic.FillColor(kind.fill_color);
        // The painter draws the whole circle on a larger image; the picture shows its part.
        const QRectF beyond = rect.translated(Margin, Margin);
        Clear_Around(whole, beyond);
        Paint(whole, beyond, true, true, qt::To_Rgb(kind.fill_color), qt::To_Rgb(kind.color));
        QImage want = pic.Backing().copy();
        const QRect region = Clear_Around(want, rect);
        for (int py = region.top(); py <= region.bottom(); ++py)
            for (int px = region.left(); px <= region.right(); ++px) want.setPixel(px, py, whole.pixel(px + Margin, py + Margin));
        pic.Line(static_cast<float>(region.left()), static_cast<float>(region.top()), static_cast<float>(region.right()),
                 static_cast<float>(region.bottom()), vbBlack, Box_Filled);
        pic.Circle(x, y, radius, kind.color);
        ASSERT_EQ(First_Difference(want, pic.Backing(), region), "")
            << "marker " << i << " at (" << x << ", " << y << "), radius " << radius;
        ++compared;
    }
    EXPECT_EQ(compared, 6000);
}

// The same circle drawn again and again after a clear, its fill and outline colours changing
// between one colour for both and two: each draw takes the pixels kept for the shape in the
// form its colours need, small circles and ones wider than 64 pixels alike.
TEST_F(Surface_Circles, KeptPixelsServeEachPairOfColours) {
    using namespace platform;
    const std::pair<long, long> one{vbYellow, vbYellow}, two{vbGreen, vbRed};
    const std::vector<std::pair<long, long>> orders[] = {{one, two, one, two}, {two, one, two, one}};
    for (const float radius : {19.4f, 45.2f}) {
        for (const auto& order : orders) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << (order[0] == one ? ", one colour first" : ", two first"));
            Canvas canvas(300);
            PictureBox& pic = canvas.pic;
            pic.ScaleMode(vbPixels);
            pic.FillStyle(vbFSSolid);
            const float x = 150.3f, y = 140.7f;
            const double cx = Eighth(x), cy = Eighth(y), r = radius;
            const QRectF rect(cx - r, cy - r, 2 * r, 2 * r);
            for (std::size_t draw = 0; draw < order.size(); ++draw) {
                pic.Cls();
                pic.FillColor(order[draw].first);
                QImage want = pic.Backing().copy();
                Paint(want, rect, true, true, qt::To_Rgb(order[draw].first), qt::To_Rgb(order[draw].second));
                pic.Circle(x, y, radius, order[draw].second);
                ASSERT_EQ(First_Difference(want, pic.Backing(), want.rect()), "") << "draw " << draw;
            }
        }
    }
}

// Markers of every kind at random sub-pixel centres drawn at one view, then at another, then
// at the first again (their pixels kept from that first time), each view against the same
// markers drawn once on a fresh picture box. A third view brings more shapes than the surface
// keeps, so it starts its kept shapes afresh part way through; the two views after it take
// again the entries of the shapes let go, the second drawing from what the first kept.
TEST_F(Surface_Circles, KeptPixelsServeViewAfterView) {
    using namespace platform;
    struct Kind {
        const char* name;
        int fill_style, draw_style, width;
        long fill_color, color;
        float least, most;   // radius, in drawing units
    };
    const Kind kinds[] = {
        {"marker: filled in its outline colour", vbFSSolid, vbSolid, 1, vbYellow, vbYellow, 0.5f, 3},
        {"outline over another fill colour", vbFSSolid, vbSolid, 1, vbGreen, vbRed, 0.5f, 3},
        {"outline alone", vbFSTransparent, vbSolid, 1, vbBlue, vbMagenta, 0.5f, 3},
        {"wider than 64 pixels", vbFSSolid, vbSolid, 1, vbCyan, vbCyan, 9, 10},
        {"dashed outline, filled in its colour", vbFSSolid, vbDash, 1, vbBlack, vbBlack, 2, 6},
        {"two-pixel outline over another fill", vbFSSolid, vbSolid, 2, vbWhite, vbBlue, 1, 4},
    };
    constexpr int Count = 6000;
    struct Marker {
        const Kind* kind;
        float x, y, radius;
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(0, 100), unit(0, 1);
    std::vector<Marker> markers;
    for (int i = 0; i < Count; ++i) {
        const Kind& kind = kinds[i % std::size(kinds)];
        markers.push_back({&kind, place(random), place(random), kind.least + (kind.most - kind.least) * unit(random)});
    }
    struct View {
        const char* name;
        float x1, y1, x2, y2;
    };
    const View a{"view A", -2.13f, -1.71f, 101.37f, 102.09f}, b{"view B", -5.29f, -3.53f, 103.81f, 104.47f},
        c{"view C", 1.17f, 0.59f, 99.43f, 98.91f};
    auto draw = [](PictureBox& pic, const Marker& m) {
        pic.FillStyle(m.kind->fill_style);
        pic.FillColor(m.kind->fill_color);
        pic.DrawStyle(m.kind->draw_style);
        pic.DrawWidth(m.kind->width);
        pic.Circle(m.x, m.y, m.radius, m.kind->color);
    };
    Canvas kept(400);
    for (const View& view : {a, b, a, c, a, a}) {
        SCOPED_TRACE(view.name);
        Canvas fresh(400);
        for (PictureBox* pic : {&fresh.pic, &kept.pic}) {
            pic->Cls();
            pic->Scale(view.x1, view.y1, view.x2, view.y2);
        }
        // Compared every so many markers, before later ones cover them.
        for (int i = 0; i < Count; ++i) {
            draw(fresh.pic, markers[i]);
            draw(kept.pic, markers[i]);
            if (i % 20 == 19 && fresh.pic.Backing() != kept.pic.Backing())
                FAIL() << "up to marker " << i << " (" << markers[i].kind->name << "): "
                       << First_Difference(fresh.pic.Backing(), kept.pic.Backing(), fresh.pic.Backing().rect());
        }
    }
}

// The memo keeps every shape's entry and runs as it takes more room, found again in any
// order, and after a clear starts afresh, its new runs where the old ones were. The shapes
// are more than a surface's first table holds, their runs more than its first block.
TEST(Arc_Memo, KeepsEachShapeAndItsRunsAsItGrowsAndAfterAClear) {
    using platform::raster::Arc_Key;
    using platform::raster::Arc_Memo;
    using platform::raster::Coverage;
    constexpr int Shapes = 1500;
    auto key_of = [](int i, int width) {
        return Arc_Key{10.5 + i, 20.25 * i, 3, 4, 0, 0, width, 0, 0, true};
    };
    // Runs that differ from shape to shape in number and place.
    auto runs_of = [](int i, int round) {
        std::vector<Coverage::Span> runs;
        for (int row = 0; row < 1 + (i * 7 + round) % 40; ++row) runs.push_back({i + row, i % 97 + round, row + 1});
        return runs;
    };
    auto area_of = [](int i) { return QRect(i % 97, i, 50, 40); };
    Arc_Memo memo;
    for (const int round : {0, 1}) {
        SCOPED_TRACE(round == 0 ? "first fill" : "after a clear");
        if (round == 1) {
            memo.Clear();
            ASSERT_EQ(memo.Find(key_of(0, 1)), nullptr);
        }
        const int width = 1 + round;
        for (int i = 0; i < Shapes; ++i) {
            ASSERT_EQ(memo.Find(key_of(i, width)), nullptr) << "shape " << i;
            Arc_Memo::Covers& added = memo.Add(key_of(i, width), area_of(i));
            added.both = memo.Keep(runs_of(i, round));
            added.both_made = true;
        }
        // From the last to the first: each found by its key, not as the one after the last found.
        for (int i = Shapes - 1; i >= 0; --i) {
            const Arc_Memo::Covers* found = memo.Find(key_of(i, width));
            ASSERT_NE(found, nullptr) << "shape " << i;
            EXPECT_EQ(found->area, area_of(i)) << "shape " << i;
            EXPECT_TRUE(found->both_made) << "shape " << i;
            const std::vector<Coverage::Span> want = runs_of(i, round);
            const auto kept = found->both.View();
            ASSERT_EQ(kept.size(), want.size()) << "shape " << i;
            for (std::size_t k = 0; k < want.size(); ++k)
                ASSERT_TRUE(kept[k].y == want[k].y && kept[k].x == want[k].x && kept[k].length == want[k].length)
                    << "shape " << i << ", run " << k;
        }
    }
}

}  // namespace

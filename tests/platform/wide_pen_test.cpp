// The copy pen's 2- and 3-pixel lines, set by the rasterizer itself, against Qt's stroker
// drawing them the way it did (round caps and joins, no antialiasing): each pixel of one lies
// within a pixel of the other, few pixels differ, nothing is written off the image, and the
// box the rasterizer reports holds every pixel it changed.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <random>
#include <string>
#include <vector>

#include "platform/raster.h"

namespace {

using platform::raster::Rasterizer;

constexpr QRgb Blank = 0xFF000000u, Ink = 0xFF20C0F0u, Guard = 0xFF123456u;
constexpr int Width = 40, Height = 30;
// Guard pixels right of each row and rows above and below the image, inside one buffer.
constexpr int Guard_Columns = 8, Guard_Rows = 2;
constexpr int Stride = Width + Guard_Columns;

// An image over a buffer with guard pixels round it, so that a write off the image shows.
struct Guarded_Image {
    std::vector<QRgb> buffer = std::vector<QRgb>(static_cast<std::size_t>(Stride * (Height + 2 * Guard_Rows)), Guard);
    QImage image{reinterpret_cast<uchar*>(buffer.data() + Stride * Guard_Rows), Width, Height, Stride * 4,
                 QImage::Format_RGB32};
    Guarded_Image() { image.fill(Blank); }
    int Guards_Changed() const {
        int changed = 0;
        for (int y = 0; y < Height + 2 * Guard_Rows; ++y)
            for (int x = 0; x < Stride; ++x) {
                const bool inside = y >= Guard_Rows && y < Guard_Rows + Height && x < Width;
                changed += !inside && buffer[static_cast<std::size_t>(y * Stride + x)] != Guard;
            }
        return changed;
    }
};

// Qt's stroke of the polyline as the copy pen drew it: one painter, the run as one polyline,
// a run of one point as a dot.
QImage Painted(const std::vector<QPoint>& points, int width) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Blank);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(Ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    std::vector<QPoint> run{points[0]};
    for (const QPoint& q : points)
        if (q != run.back()) run.push_back(q);
    if (run.size() == 1)
        p.drawPoint(run[0]);
    else
        p.drawPolyline(run.data(), static_cast<int>(run.size()));
    return image;
}

bool Set(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < Width && y < Height && image.pixel(x, y) != Blank;
}

bool Near_Set(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Set(image, x + dx, y + dy)) return true;
    return false;
}

// Draws the polyline both ways and checks the rasterizer's pixels against the painter's.
void Expect_Close_To_Painter(const std::vector<QPoint>& points, int width) {
    Guarded_Image own;
    Rasterizer r(own.image, platform::vbCopyPen);
    r.Wide_Polyline(points.data(), static_cast<int>(points.size()), width, Ink);
    const QImage painted = Painted(points, width);
    EXPECT_EQ(own.Guards_Changed(), 0);
    int differing = 0, painted_count = 0;
    std::string stray;   // the pixels at fault, the first few
    int faults = 0;
    auto fault = [&](const char* what, int x, int y) {
        if (++faults <= 8) stray += std::string(" ") + what + " " + std::to_string(x) + "," + std::to_string(y);
    };
    const QRect dirty = r.Dirty();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const bool mine = Set(own.image, x, y), theirs = Set(painted, x, y);
            painted_count += theirs;
            differing += mine != theirs;
            if (mine && own.image.pixel(x, y) != Ink) fault("another colour at", x, y);
            if (mine && !Near_Set(painted, x, y)) fault("own pixel far from the painter's at", x, y);
            if (theirs && !Near_Set(own.image, x, y)) fault("painter's pixel far from own at", x, y);
            if (mine && !dirty.contains(x, y)) fault("outside the box", x, y);
        }
    EXPECT_EQ(stray, "");
    // A stroke a pixel too wide or too narrow differs in a third of its pixels; edge pixels
    // whose centres lie on the stroke's edge differ in a few.
    EXPECT_LE(differing, std::max(2, painted_count / 12)) << "of " << painted_count;
}

struct Case {
    const char* name;
    std::vector<QPoint> points;
};

const Case Cases[] = {
    {"horizontal", {{5, 10}, {30, 10}}},
    {"horizontal leftwards", {{30, 12}, {4, 12}}},
    {"vertical", {{20, 3}, {20, 25}}},
    {"vertical upwards", {{8, 26}, {8, 2}}},
    {"diagonal", {{3, 3}, {25, 25}}},
    {"anti-diagonal", {{30, 4}, {8, 26}}},
    {"shallow", {{2, 8}, {37, 15}}},
    {"steep", {{12, 1}, {19, 28}}},
    {"shallow leftwards and up", {{36, 20}, {3, 13}}},
    {"a point", {{15, 15}, {15, 15}}},
    {"a point in a run of one", {{11, 7}, {11, 7}, {11, 7}}},
    {"one pixel right", {{10, 10}, {11, 10}}},
    {"one pixel down", {{10, 10}, {10, 11}}},
    {"one pixel diagonal", {{10, 10}, {11, 11}}},
    {"two pixels across", {{10, 10}, {12, 11}}},
    {"short steps of a curve", {{5, 20}, {6, 19}, {7, 19}, {9, 18}, {10, 18}, {10, 18}, {12, 17}, {13, 15}}},
    {"sharp turn", {{5, 5}, {30, 8}, {6, 11}}},
    {"zigzag", {{4, 25}, {10, 5}, {16, 25}, {22, 5}, {28, 25}}},
    {"turn back on itself", {{5, 15}, {25, 15}, {5, 15}}},
    {"right angle", {{6, 6}, {6, 22}, {30, 22}}},
    {"clipped at the left and top", {{-6, 12}, {14, -5}}},
    {"clipped at the right and bottom", {{30, 22}, {47, 37}}},
    {"along the top edge", {{0, 0}, {39, 0}}},
    {"along the right edge", {{39, 0}, {39, 29}}},
    {"corner point", {{39, 29}, {39, 29}}},
    {"just off the image", {{-1, 5}, {-1, 20}}},
    {"wholly off the image", {{-10, -10}, {-3, -30}}},
    {"crossing the image", {{-20, 3}, {60, 27}}},
    {"reaching far off", {{10, 10}, {-90000, 20}, {20, 20}}},
};

TEST(Wide_Pen, SetsThePixelsOfThePaintersStroke) {
    for (const Case& c : Cases)
        for (int width : {2, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", width " << width);
            Expect_Close_To_Painter(c.points, width);
        }
}

// Random polylines of short and long steps, many starting or ending off the image.
TEST(Wide_Pen, RandomPolylinesStayCloseToThePaintersStroke) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> x_of(-8, Width + 8), y_of(-8, Height + 8), step(-3, 3), pick(0, 3);
    for (int trial = 0; trial < 400; ++trial) {
        std::vector<QPoint> points{{x_of(random), y_of(random)}};
        const int count = 2 + trial % 6;
        while (static_cast<int>(points.size()) < count)
            points.push_back(pick(random) == 0 ? QPoint(x_of(random), y_of(random))
                                               : points.back() + QPoint(step(random), step(random)));
        for (int width : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << ", width " << width);
            Expect_Close_To_Painter(points, width);
            if (testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace

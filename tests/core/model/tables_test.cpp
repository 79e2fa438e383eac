// The empty drawing, the attributes of a fresh line, the whole-line copy and the finiteness and
// world tests.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

class Tables_Test : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }

    static int Add(std::initializer_list<std::pair<float, float>> points, std::int16_t kind = 0) {
        const int line = ++Line_Count[1];
        int n = 0;
        for (auto [x, y] : points) {
            ++n;
            Line_X[1][line][n] = x;
            Line_Y[1][line][n] = y;
        }
        Line_Npts[1][line] = static_cast<std::int16_t>(n);
        Line_Attr[1][line][2] = kind;
        Line_Group[1][line] = static_cast<float>(line);  // tells the lines apart
        return line;
    }
};

TEST_F(Tables_Test, NewDrawingLeavesFourFrameItemsAndNoLinesOnEveryLayer) {
    for (int layer = 0; layer <= 2; ++layer) {
        Line_Count[layer] = 3;
        Item_Count[layer] = 9;
        Line_Npts[layer][2] = 5;
        Line_Attr[layer][2][4] = 2;
        Line_Group[layer][2] = 44.0f;
        Line_Name[layer][2] = "x";
        Item_Attr[layer][3][1] = 10;
    }
    New_Drawing_Reset();
    const float x[5] = {0, 0, 1169000, 1169000, 0};
    const float y[5] = {0, 821000, 821000, 0, 0};
    for (int layer = 0; layer <= 2; ++layer) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(Line_Count[layer], 0);
        EXPECT_EQ(Item_Count[layer], 4);
        for (int item = 1; item <= 4; ++item) {
            EXPECT_EQ(Item_Npts[layer][item], 2);
            EXPECT_EQ(Item_X[layer][item][1], x[item - 1]);
            EXPECT_EQ(Item_Y[layer][item][1], y[item - 1]);
            EXPECT_EQ(Item_X[layer][item][2], x[item]);
            EXPECT_EQ(Item_Y[layer][item][2], y[item]);
        }
        EXPECT_EQ(Item_Attr[layer][3][1], 0);
        EXPECT_EQ(Line_Npts[layer][2], 0);
        EXPECT_EQ(Line_Attr[layer][2][0], 15);
        for (int slot = 1; slot < 7; ++slot) EXPECT_EQ(Line_Attr[layer][2][slot], 0);
        EXPECT_EQ(Line_Group[layer][2], 0.0f);
        EXPECT_EQ(Line_Name[layer][2], std::string(50, ' '));
    }
    EXPECT_EQ(Box_X2, 1169000.0f);
    EXPECT_EQ(Box_Y2, 821000.0f);
}

TEST_F(Tables_Test, AttrResetAlwaysWritesLayerOne) {
    Cur_Layer = 2;
    Cur_Line = 4;
    for (int layer : {1, 2}) {
        for (auto& slot : Line_Attr[layer][4]) slot = 7;
        Line_Group[layer][4] = 9.0f;
        Line_Name[layer][4] = "x";
        Line_X[layer][4][1] = 1;
        Line_Y[layer][4][1] = 2;
        Line_Npts[layer][4] = 1;
    }
    Line_Attr_Reset();
    const std::int16_t expected[7] = {15, 0, 0, 0, 0, 0, 0};
    for (int s = 0; s < 7; ++s) EXPECT_EQ(Line_Attr[1][4][s], expected[s]);
    EXPECT_EQ(Line_Group[1][4], 0.0f);
    EXPECT_EQ(Line_Name[1][4], std::string(50, ' '));
    EXPECT_EQ(Line_Npts[1][4], 1);
    EXPECT_EQ(Line_Attr[2][4][0], 7);  // the current layer is not touched
    EXPECT_EQ(Line_Name[2][4], "x");
}

TEST_F(Tables_Test, CopyLineCarriesTheWholeLineAcrossLayers) {
    const int from = Add({{1, 2}, {3, 4}, {5, 6}}, 7);
    for (int slot = 0; slot < 7; ++slot) Line_Attr[1][from][slot] = static_cast<std::int16_t>(slot + 10);
    Line_Name[1][from] = "front";
    // The target slot held a longer line: points past the copied count stay as they were.
    Line_Npts[2][9] = 5;
    Line_X[2][9][4] = 44;
    Line_Count[2] = 3;
    Copy_Line(1, from, 2, 9);
    ASSERT_EQ(Line_Npts[2][9], 3);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(Line_X[2][9][p], Line_X[1][from][p]) << p;
        EXPECT_EQ(Line_Y[2][9][p], Line_Y[1][from][p]) << p;
    }
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(Line_Attr[2][9][slot], slot + 10) << slot;
    EXPECT_EQ(Line_Group[2][9], Line_Group[1][from]);
    EXPECT_EQ(Line_Name[2][9], "front");
    EXPECT_EQ(Line_X[2][9][4], 44.0f);
    EXPECT_EQ(Line_Count[2], 3);   // counts are the caller's
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Name[1][from], "front");

    // A stored count past the table's points copies the points that exist only.
    Line_Npts[1][from] = 200;
    Copy_Line(1, from, 1, 2);
    EXPECT_EQ(Line_Npts[1][2], 200);
    EXPECT_EQ(Line_X[1][2][3], 5.0f);
}

// Every kind of float at every place of a line, in x and in y, against the standard library's
// own test: only the points 1..n count, whatever lies beyond them.
TEST(Points_Finite_Test, AgreesWithIsfiniteForEveryKindOfValueAndPlace) {
    using limits = std::numeric_limits<float>;
    const float values[] = {0.0f, -0.0f, 1.5f, -1e30f, limits::max(), limits::lowest(), limits::min(),
                            limits::denorm_min(), -limits::denorm_min(), limits::infinity(), -limits::infinity(),
                            limits::quiet_NaN(), -limits::quiet_NaN(), limits::signaling_NaN(),
                            std::bit_cast<float>(0x7f800001u), std::bit_cast<float>(0xffffffffu)};
    for (const float value : values)
        for (int n : {1, 17, Point_Capacity})
            for (int at = 0; at <= Point_Capacity; ++at)
                for (bool in_y : {false, true}) {
                    float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
                    for (int p = 0; p <= Point_Capacity; ++p) xs[p] = ys[p] = 100.0f * p;
                    (in_y ? ys : xs)[at] = value;
                    const bool counted = at >= 1 && at <= n;
                    EXPECT_EQ(Points_Finite(xs, ys, n), !counted || std::isfinite(value))
                        << "bits " << std::bit_cast<std::uint32_t>(value) << " n " << n << " at " << at << " y " << in_y;
                }
}

// Lines of every shape around the world's limits against a check made here in long double:
// zigzags and straight runs scaled to lengths a little above and below the longest line, every
// kind of value at every place, each as a line and as a fabric frame (no length limit).
TEST(Points_In_World_Test, AgreesWithTheLimitsForLinesAroundThem) {
    using limits = std::numeric_limits<float>;
    const auto expected = [](const float* xs, const float* ys, int n, bool frame) {
        long double length = 0;
        for (int p = 1; p <= n; ++p) {
            if (!std::isfinite(xs[p]) || !std::isfinite(ys[p])) return false;
            if (std::fabs(xs[p]) > World_Extent || std::fabs(ys[p]) > World_Extent) return false;
            if (p > 1) length += std::hypot(static_cast<long double>(xs[p]) - xs[p - 1], static_cast<long double>(ys[p]) - ys[p - 1]);
        }
        return frame || length <= static_cast<long double>(Longest_Line);
    };
    // Unit shapes: a zigzag (its |dx| + |dy| far above its length), a diagonal, a straight run.
    struct Shape {
        const char* name;
        float dx, dy;   // each segment's step; the zigzag turns dy's sign at every point
        bool zigzag;
    };
    const Shape shapes[] = {{"zigzag", 1.0f, 3.0f, true}, {"diagonal", 1.0f, 1.0f, false}, {"straight", 1.0f, 0.0f, false}};
    for (const Shape& shape : shapes)
        for (int n : {2, 3, 5, 17, Point_Capacity})
            for (double off : {-1e-2, -1e-4, -1e-6, 0.0, 1e-6, 1e-4, 1e-2})
                for (bool frame : {false, true}) {
                    float xs[Point_Capacity + 1] = {}, ys[Point_Capacity + 1] = {};
                    const double segment = std::hypot(shape.dx, shape.dy);
                    const double scale = Longest_Line * (1.0 + off) / (segment * (n - 1));
                    for (int p = 1; p <= n; ++p) {
                        xs[p] = static_cast<float>(-4e6 + scale * shape.dx * (p - 1));
                        ys[p] = static_cast<float>(shape.zigzag ? scale * shape.dy * (p % 2) : scale * shape.dy * (p - 1));
                    }
                    EXPECT_EQ(Points_In_World(xs, ys, n, frame), expected(xs, ys, n, frame))
                        << shape.name << " n " << n << " off " << off << " frame " << frame;
                }
    const float values[] = {0.0f, 1e8f, -1e8f, std::nextafter(1e8f, 2e8f), -2e8f, limits::max(), limits::infinity(),
                            -limits::infinity(), limits::quiet_NaN(), -limits::quiet_NaN()};
    for (const float value : values)
        for (int at = 1; at <= Point_Capacity; ++at)
            for (bool in_y : {false, true}) {
                float xs[Point_Capacity + 1], ys[Point_Capacity + 1];
                for (int p = 0; p <= Point_Capacity; ++p) xs[p] = ys[p] = 1000.0f * p;
                (in_y ? ys : xs)[at] = value;
                EXPECT_EQ(Points_In_World(xs, ys, Point_Capacity, true), expected(xs, ys, Point_Capacity, true))
                    << "value " << value << " at " << at << " y " << in_y;
            }
}

}  // namespace

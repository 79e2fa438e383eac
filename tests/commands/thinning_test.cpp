// Thinning by the table of kept points, one line by click or all lines at once, and the
// splitting of plain lines at their sharp corners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/thinning.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "point_tools_fixture.h"

namespace {

class Thinning_Test : public Point_Tools_Test {
protected:
    // A polyline of n points along a gentle arc (no corner below the split threshold).
    static int Add_Count(int n, int curve = 0) {
        Point_List points;
        for (int k = 1; k <= n; ++k) points.emplace_back(k * 10000.0f, (k % 2) * 100.0f);
        return Add_Points(points, curve);
    }
    // The x coordinates of a line built by Add_Count, as point numbers.
    static std::vector<int> Kept(int line) {
        std::vector<int> kept;
        for (int k = 1; k <= Line_Npts[1][line]; ++k) kept.push_back(static_cast<int>(Line_X[1][line][k] / 10000));
        return kept;
    }
};

TEST_F(Thinning_Test, OneLineKeepsTheRowOfItsCountAndBecomesACurve) {
    struct Case {
        int n;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {3, {1, 3}}, {4, {1, 3, 4}}, {7, {1, 3, 5, 7}}, {11, {1, 3, 6, 10, 11}},
        {21, {1, 3, 6, 10, 16, 19, 21}}, {30, {1, 4, 10, 19, 23, 28, 30}}, {33, {1, 4, 10, 17, 23, 29, 33}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Line_Count[1] = 0;
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(Add_Count(c.n));
        Line_Group[1][1] = 4;
        Line_Attr[1][1][0] = 6;
        Line_Thin_Points();
        EXPECT_EQ(Kept(1), c.kept);
        EXPECT_EQ(Line_Attr[1][1][3], 1);  // even a 3-point line
        EXPECT_EQ(Line_Attr[1][1][0], 6);
        EXPECT_EQ(Line_Group[1][1], 4);
    }
    // Thinned again by the row of its new count; a 2-point line stays, without snapshots.
    Line_Count[1] = 0;
    Cur_Line = static_cast<std::int16_t>(Add_Count(7));
    Line_Thin_Points();
    Line_Thin_Points();
    EXPECT_EQ(Kept(1), (std::vector<int>{1, 5, 7}));
    const int before = Snapshots();
    Line_Count[1] = 0;
    Cur_Line = static_cast<std::int16_t>(Add_Count(2));
    Line_Thin_Points();
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Line_Attr[1][1][3], 0);
    EXPECT_EQ(Snapshots(), before);
}

TEST_F(Thinning_Test, AllLinesSetTheCurveFlagByWhatRemains) {
    Add_Count(3, 1);   // 2 points remain: straight
    Add_Count(19);     // 7 points, flag kept
    Add_Count(20);     // 7 points, a curve
    Add_Count(5);
    Line_Attr[1][4][2] = 10;  // a text or button: left alone
    Add_Count(2, 1);
    Lines_Thin_All();
    EXPECT_EQ(Line_Npts[1][1], 2);
    EXPECT_EQ(Line_Attr[1][1][3], 0);
    EXPECT_EQ(Line_Npts[1][2], 7);
    EXPECT_EQ(Line_Attr[1][2][3], 0);
    EXPECT_EQ(Line_Npts[1][3], 7);
    EXPECT_EQ(Line_Attr[1][3][3], 1);
    EXPECT_EQ(Line_Npts[1][4], 5);
    EXPECT_EQ(Line_Npts[1][5], 2);
    EXPECT_EQ(Line_Attr[1][5][3], 1);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(Thinning_Test, RectangleSplitsIntoFourSides) {
    Add_Points({{200000, 300000}, {300000, 300000}, {300000, 350000}, {200000, 350000}, {200000, 300000}});
    Line_Attr[1][1][0] = 3;
    Line_Attr[1][1][1] = 2;
    Line_Group[1][1] = 8;
    Lines_Split_Corners();
    ASSERT_EQ(Line_Count[1], 4);
    Expect_Points(1, 2, {{200000, 300000}, {300000, 300000}});
    Expect_Points(1, 3, {{300000, 300000}, {300000, 350000}});
    Expect_Points(1, 4, {{300000, 350000}, {200000, 350000}});
    Expect_Points(1, 1, {{200000, 350000}, {200000, 300000}});
    // The split line keeps its attributes; heads are colour 15 with all else 0.
    EXPECT_EQ(Line_Attr[1][1][0], 3);
    EXPECT_EQ(Line_Group[1][1], 8);
    for (int head = 2; head <= 4; ++head) {
        SCOPED_TRACE(head);
        EXPECT_EQ(Line_Attr[1][head][0], 15);
        EXPECT_EQ(Line_Attr[1][head][1], 0);
        EXPECT_EQ(Line_Group[1][head], 0);
        EXPECT_EQ(Line_Name[1][head], std::string(50, ' '));
    }
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(Thinning_Test, SplittingStopsAfterTenPassesAndSkipsOtherKinds) {
    // A zigzag of eleven sharp corners.
    Point_List zigzag;
    for (int k = 0; k <= 12; ++k) zigzag.emplace_back(k * 10000.0f, (k % 2) * 10000.0f);
    Add_Points(zigzag);
    Add_Points({{0, 0}, {10000, 0}, {10000, 10000}});
    Line_Attr[1][2][2] = 1;
    // Nearly straight: 170 degrees is passed over.
    Add_Points({{0, 50000}, {100000, 50000}, {200000, 67633}});
    Lines_Split_Corners();
    EXPECT_EQ(Line_Count[1], 13);
    EXPECT_EQ(Line_Npts[1][1], 3);  // the last corner stays
    EXPECT_EQ(Line_Npts[1][2], 3);
    EXPECT_EQ(Line_Npts[1][3], 3);
}

TEST_F(Thinning_Test, FullLayerStopsTheSplittingWithASnapshot) {
    Add_Points({{200000, 300000}, {300000, 300000}, {300000, 350000}, {200000, 350000}});
    Line_Count[1] = Line_Capacity - 1;
    Lines_Split_Corners();
    EXPECT_EQ(Line_Count[1], Line_Capacity);
    EXPECT_EQ(Line_Npts[1][1], 3);
    EXPECT_EQ(Snapshots(), 2);
}

}  // namespace

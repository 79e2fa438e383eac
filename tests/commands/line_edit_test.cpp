// Deleting the selection, dropping coincident points and the clean-up before a save.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "commands/line_edit.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/clip.h"

namespace {

class Line_Edit_Test : public ::testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }

    static void Set_Points(int layer, int line, std::initializer_list<std::pair<float, float>> points) {
        int n = 0;
        for (auto [x, y] : points) {
            ++n;
            Line_X[layer][line][n] = x;
            Line_Y[layer][line][n] = y;
        }
        Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    }
    // Layer `layer` with lines 1..count, line i tagged by group value i and text "Li".
    static void Lines(int layer, int count) {
        Line_Count[layer] = static_cast<std::int16_t>(count);
        for (int i = 1; i <= count; ++i) {
            Set_Points(layer, i, {{static_cast<float>(i), 0}, {static_cast<float>(i), 500}});
            Line_Group[layer][i] = static_cast<float>(i);
            Line_Name[layer][i] = "L" + std::to_string(i);
            Line_Attr[layer][i][0] = static_cast<std::int16_t>(i);
        }
    }
    static std::vector<int> Order(int layer) {
        std::vector<int> order;
        for (int i = 1; i <= Line_Count[layer]; ++i) order.push_back(static_cast<int>(Line_Group[layer][i]));
        return order;
    }
};

TEST_F(Line_Edit_Test, SelDeleteFillsHolesFromTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> selected;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"two_and_six", {2, 6}, {1, 5, 3, 4}},
        {"five_and_six", {6, 5}, {1, 2, 3, 4}},
        {"ascending_list", {1, 2, 3}, {4, 5, 6}},
        {"all", {3, 1, 6, 2, 5, 4}, {}},
        {"none", {}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Lines(2, 6);
        Cur_Layer = 2;
        Sel_Count = static_cast<std::int16_t>(c.selected.size());
        for (std::size_t i = 0; i < c.selected.size(); ++i) Sel_List[i + 1] = c.selected[i];
        Sel_Delete();
        EXPECT_EQ(Order(2), c.order);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Line_Count[1], 0);
    }
    // Whole lines move: points, attributes, text.
    basic::Reset_Shared_State();
    Lines(1, 3);
    Set_Points(1, 3, {{7, 7}, {8, 8}, {9, 9}});
    Cur_Layer = 1;
    Sel_Count = 1;
    Sel_List[1] = 1;
    Sel_Delete();
    EXPECT_EQ(Line_Npts[1][1], 3);
    EXPECT_EQ(Line_X[1][1][3], 9.0f);
    EXPECT_EQ(Line_Attr[1][1][0], 3);
    EXPECT_EQ(Line_Name[1][1], "L3");
    EXPECT_EQ(New_Line, 3);
}

// The repair rectangle is taken from the selected lines while they still exist; an empty
// selection takes none.
TEST_F(Line_Edit_Test, SelDeleteRepaintsAroundTheDeletionOnly) {
    Lines(1, 3);
    Cur_Layer = 1;
    Clip_X1 = 123;
    Sel_Count = 0;
    Sel_Delete();
    EXPECT_EQ(Clip_X1, 123.0f);
    Sel_Count = 1;
    Sel_List[1] = 2;
    Sel_Delete();
    EXPECT_EQ(Clip_X1, 2.0f - 5000);
    EXPECT_EQ(Clip_Y1, -5000.0f);
    EXPECT_EQ(Clip_X2, 2.0f + 5000);
    EXPECT_EQ(Clip_Y2, 5000.0f);  // the second point lies within the first one's margin
    EXPECT_EQ(Region_Count, 0);
}

TEST_F(Line_Edit_Test, SelectionBBoxKeepsEveryPointInsideWithItsMargin) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> points;
        float x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"single point", {{1000, 2000}}, -4000, -3000, 6000, 7000},
        {"a later point within the margin moves no edge", {{100, 0}, {-4000, 0}}, -4900, -5000, 5100, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 1;
        Line_Npts[1][1] = static_cast<std::int16_t>(c.points.size());
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            Line_X[1][1][k + 1] = c.points[k].first;
            Line_Y[1][1][k + 1] = c.points[k].second;
        }
        Cur_Layer = 1;
        Sel_Count = 1;
        Sel_List[1] = 1;
        Selection_BBox();
        EXPECT_EQ(Clip_X1, c.x1);
        EXPECT_EQ(Clip_Y1, c.y1);
        EXPECT_EQ(Clip_X2, c.x2);
        EXPECT_EQ(Clip_Y2, c.y2);
    }
    Sel_Count = 0;
    Selection_BBox();
    EXPECT_GT(Clip_X1, Clip_X2);
}

// Lines with a segment in the rectangle are found; a line outside or with one point is not.
TEST_F(Line_Edit_Test, LinesInRegionFindsTheLinesMeetingTheRectangle) {
    Line_Count[1] = 4;
    Set_Points(1, 1, {{0, 0}, {1000, 0}});
    Set_Points(1, 2, {{-500, 500}, {500, -500}});
    Set_Points(1, 3, {{5000, 5000}, {6000, 5000}});
    Set_Points(1, 4, {{10, 10}});
    Cur_Layer = 1;
    Clip_X1 = -100;
    Clip_Y1 = -100;
    Clip_X2 = 100;
    Clip_Y2 = 100;
    Lines_In_Region();
    ASSERT_EQ(Region_Count, 2);
    EXPECT_EQ(Region_List[1], 1);
    EXPECT_EQ(Region_List[2], 2);
}

TEST_F(Line_Edit_Test, ResampleDropsCoincidentPoints) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> in;
        std::vector<std::pair<float, float>> out;
        std::int16_t curve_after;
    };
    const Case cases[] = {
        {"short_middle_segment", {{0, 0}, {5, 0}, {100, 0}}, {{0, 0}, {100, 0}}, 0},
        {"short_last_segment", {{0, 0}, {100, 0}, {105, 0}}, {{0, 0}, {105, 0}}, 0},
        {"exactly_10_is_dropped", {{0, 0}, {10, 0}, {100, 0}}, {{0, 0}, {100, 0}}, 0},
        {"two_points_unchanged", {{0, 0}, {300, 400}}, {{0, 0}, {300, 400}}, 0},
        {"curve_kept", {{0, 0}, {100, 0}, {200, 50}, {300, 0}}, {{0, 0}, {100, 0}, {200, 50}, {300, 0}}, 1},
        {"tiny_line_moves_first_point", {{0, 0}, {3, 0}, {6, 0}}, {{200, 0}, {3, 0}, {6, 0}}, 0},
        {"all_close_but_long", {{0, 0}, {8, 0}, {16, 0}}, {{0, 0}, {16, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Cur_Layer = 2;
        Cur_Line = 1;
        int n = 0;
        for (auto [x, y] : c.in) {
            ++n;
            Line_X[2][1][n] = x;
            Line_Y[2][1][n] = y;
        }
        Line_Npts[2][1] = static_cast<std::int16_t>(n);
        Line_Attr[2][1][3] = 1;
        Line_Resample();
        ASSERT_EQ(Line_Npts[2][1], static_cast<std::int16_t>(c.out.size()));
        for (std::size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_EQ(Line_X[2][1][i + 1], c.out[i].first) << i;
            EXPECT_EQ(Line_Y[2][1][i + 1], c.out[i].second) << i;
        }
        EXPECT_EQ(Line_Attr[2][1][3], c.curve_after);
    }
}

// The clean-up before a save, on layer 1's lines told apart by their group values.
class Tables_Test : public Line_Edit_Test {
protected:
    static int Add(std::initializer_list<std::pair<float, float>> points, std::int16_t kind = 0) {
        const int line = ++Line_Count[1];
        Set_Points(1, line, points);
        Line_Attr[1][line][2] = kind;
        Line_Group[1][line] = static_cast<float>(line);  // tells the lines apart
        return line;
    }
};

TEST_F(Tables_Test, CleanupKeepsLinesFrom200To10MillionUnits) {
    struct Case {
        const char* name;
        float length;
        std::int16_t kind;
        bool stays;
    };
    const Case cases[] = {
        {"exactly_200", 200.0f, 0, true},        {"just_below_200", 199.9f, 0, false},
        {"exactly_10M", 10000000.0f, 0, true},   {"just_above_10M", 10000001.0f, 0, false},
        {"kind8_60000", 60000.0f, 8, true},      {"kind8_60001", 60001.0f, 8, false},
        {"kind8_short", 150.0f, 8, false},       {"kind9_long", 90000.0f, 9, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Add({{0, 0}, {c.length, 0}}, c.kind);
        Lines_Cleanup();
        EXPECT_EQ(Line_Count[1], c.stays ? 1 : 0);
        EXPECT_EQ(Cur_Layer, 1);
        EXPECT_EQ(Sel_Count, 0);
    }
    // Lengths run over all segments: two segments of 100 make 200.
    basic::Reset_Shared_State();
    Add({{0, 0}, {100, 0}, {100, 100}});
    Add({{5, 5}});  // one point: always removed
    Lines_Cleanup();
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 3);
}

TEST_F(Tables_Test, CleanupFillsHolesWithTheLastLinesAndThinsTheRest) {
    Add({{0, 0}, {1000, 0}});                 // 1 stays
    Add({{0, 0}, {10, 0}});                   // 2 goes
    Add({{0, 0}, {1000, 0}, {1005, 0}});      // 3 stays, thinned to 2 points
    Add({{0, 0}, {50, 0}});                   // 4 goes
    Add({{0, 0}, {2000, 0}});                 // 5 stays
    Lines_Cleanup();
    ASSERT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Line_Group[1][1], 1.0f);
    EXPECT_EQ(Line_Group[1][2], 5.0f);  // line 5 moved into the hole of line 2
    EXPECT_EQ(Line_Group[1][3], 3.0f);
    EXPECT_EQ(Line_Npts[1][3], 2);
    EXPECT_EQ(Line_X[1][3][2], 1005.0f);
    EXPECT_EQ(Cur_Line, 3);
    EXPECT_EQ(Sel_Count, 0);
}

}  // namespace

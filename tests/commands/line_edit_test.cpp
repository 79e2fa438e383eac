// Attributes of a fresh line, deleting the selection and dropping coincident points.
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

TEST_F(Line_Edit_Test, AttrResetAlwaysWritesLayerOne) {
    Cur_Layer = 2;
    Cur_Line = 4;
    for (int layer : {1, 2}) {
        for (auto& slot : Line_Attr[layer][4]) slot = 7;
        Line_Group[layer][4] = 9.0f;
        Line_Name[layer][4] = "x";
        Set_Points(layer, 4, {{1, 2}});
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

}  // namespace

// The empty drawing and the clean-up of degenerate lines before a save.
#include <gtest/gtest.h>

#include <initializer_list>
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

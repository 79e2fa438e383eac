// Pattern symbols stretched between two clicked points.
#include <gtest/gtest.h>

#include <string>

#include "app/tool_state.h"
#include "commands/commands_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/geometry/kernel_math.h"
#include "garment/pattern_symbol.h"

namespace {

class Pattern_Symbol_Test : public Commands_Test {
protected:
    void SetUp() override {
        Commands_Test::SetUp();
        source = Add_Line(1, {{0, -50000}, {0, 50000}});
        Line_Group[1][source] = 5150;
        Src_Layer = 1;
        Src_Line = static_cast<std::int16_t>(source);
    }
    // Plays the two clicks. Len_A is filled in along with the points, so the length always agrees
    // with them.
    static void Symbol(const char* kind, float x1, float y1, float x2, float y2) {
        Tool_Name = kind;
        Pt_X1 = x1;
        Pt_Y1 = y1;
        Pt_X2 = x2;
        Pt_Y2 = y2;
        Len_A = kernel::Dist(x1, y1, x2, y2);
        Pattern_Symbol_Tool();
    }
    int source = 0;
};

// The limits belong to the shorter template: exactly 100000 still gives 16 points and 100001 gives
// 26; exactly 200000 keeps 26 and 200001 gives 32.
TEST_F(Pattern_Symbol_Test, GathersGetMoreWavesWhenLonger) {
    struct Case {
        float length;
        int points;
    };
    for (const Case c : {Case{100000, 16}, Case{100001, 26}, Case{200000, 26}, Case{200001, 32}}) {
        SCOPED_TRACE(c.length);
        basic::Reset_Shared_State();
        SetUp();
        Symbol("ギャザー", 0, 0, c.length, 0);
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Npts[1][2], c.points);
        // Whichever template is used, its last point is stretched onto the second click.
        EXPECT_NEAR(Line_X[1][2][c.points], c.length, 0.1);
        EXPECT_NEAR(Line_Y[1][2][c.points], 0, 0.1);
        EXPECT_EQ(std::vector<std::int16_t>(Line_Attr[1][2], Line_Attr[1][2] + 7),
                  (std::vector<std::int16_t>{8, 0, 0, 1, 2, 0, 0}));
        EXPECT_EQ(Line_Group[1][2], 5150);
        EXPECT_EQ(Snapshots(), 2);
    }
}

TEST_F(Pattern_Symbol_Test, GrainLineBarbsSitAtAQuarterAndThreeQuartersOnTheRight) {
    struct Case {
        const char* name;
        float x1, x2;
        float barb1_x, barb1_y, barb2_x, barb2_y;
    };
    // The barb tips, points 3 and 6, lie at 0.325 and 0.675 of the length, and their height scales
    // with it: 400000 gives 130000 and 8000, 200000 gives 65000 and 4000. Swapping the clicks
    // turns the symbol by half a turn, so barb 1 moves to 400000 - 130000 = 270000 and its offset
    // changes sign.
    const Case cases[] = {
        {"forty_cm", 0, 400000, 130000, -8000, 270000, 8000},
        {"twenty_cm_half_size", 0, 200000, 65000, -4000, 135000, 4000},
        {"reversed_clicks_flip_the_side", 400000, 0, 270000, 8000, 130000, -8000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        Symbol("地の目", c.x1, 0, c.x2, 0);
        ASSERT_EQ(Line_Npts[1][2], 8);
        EXPECT_EQ(Line_Attr[1][2][3], 0);
        EXPECT_NEAR(Line_X[1][2][3], c.barb1_x, 0.5);
        EXPECT_NEAR(Line_Y[1][2][3], c.barb1_y, 0.5);
        EXPECT_NEAR(Line_X[1][2][6], c.barb2_x, 0.5);
        EXPECT_NEAR(Line_Y[1][2][6], c.barb2_y, 0.5);
        EXPECT_NEAR(Line_X[1][2][8], c.x2, 0.5);
    }
}

// The first template point lies (-17.03, -997.21) from the click, and that offset is not scaled:
// at factor 2 it stays 17.03, not 34.06. The rest doubles from that point, so the last point ends
// 17.03 beyond the second click.
TEST_F(Pattern_Symbol_Test, EaseScalesAboutItsOwnFirstPoint) {
    Symbol("イセ", 100000, 100000, 100000 + 2 * 45571.2f, 100000);
    ASSERT_EQ(Line_Npts[1][2], 17);
    EXPECT_NEAR(Gen_Factor, 2, 1e-5);
    EXPECT_NEAR(Line_X[1][2][1], 100000 - 17.03, 0.01);
    EXPECT_NEAR(Line_Y[1][2][1], 100000 - 997.21, 0.01);
    EXPECT_NEAR(Line_X[1][2][17], 100000 - 17.03 + 2 * (45571.2 + 17.03), 0.05);
    EXPECT_NEAR(Line_Y[1][2][17], 100000 - 997.21, 0.05);
}

// A refused symbol adds no line and takes no snapshot, whereas a made one takes two.
TEST_F(Pattern_Symbol_Test, ShortSymbolsFullLayersAndUnknownKindsChangeNothing) {
    struct Case {
        const char* name;
        const char* kind;
        float length;
        int lines_before;
    };
    // The source already counts as one line, so Line_Capacity - 1 more fills the layer exactly.
    // The last kind begins with the name of a known one, which shows that a partial match is not
    // enough.
    const Case cases[] = {
        {"two_hundred_apart", "伸ばす", 200, 0},
        {"full_layer", "伸ばす", 100000, Line_Capacity - 1},
        {"no_template", "イセ_直線", 100000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        SetUp();
        Line_Count[1] = static_cast<std::int16_t>(Line_Count[1] + c.lines_before);
        const int before = Line_Count[1];
        Symbol(c.kind, 0, 0, c.length, 0);
        EXPECT_EQ(Line_Count[1], before);
        EXPECT_EQ(Snapshots(), 0);
    }
    // The other side of the length limit: 200 is refused above, 201 is made.
    basic::Reset_Shared_State();
    SetUp();
    Symbol("伸ばす", 0, 0, 201, 0);
    EXPECT_EQ(Line_Count[1], 2);
}

}  // namespace

// The selection box and its orientation, the obstacle search in a strip and the fabric length.
#include <gtest/gtest.h>

#include <string>

#include "app/tool_state.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/fabric.h"
#include "render/font.h"

namespace {

using Fabric_Test = Geometry_Test;

// The label turns to 横長図形 once the width exceeds the height: 310,000 by 300,000 gets it, a square
// of 300,000 stays 縦長図形. With nothing selected the width comes out negative, -200,000,000, and the
// label is still 縦長図形.
TEST_F(Fabric_Test, OrientationOfTheSelectionBox) {
    struct Case {
        float w, h;
        bool selected;
        const char* name;
        float width;
    };
    const Case cases[] = {
        {300000, 300000, true, "縦長図形", 300000},
        {310000, 300000, true, "横長図形", 310000},
        {300000, 310000, true, "縦長図形", 300000},
        {300000, 300000, false, "縦長図形", -200000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Line_Count[1] = 0;
        Add_Line(1, {{100000, 200000}, {100000 + c.w, 200000 + c.h}});
        Sel_Count = c.selected ? 1 : 0;
        Sel_List[1] = 1;
        Fabric_Marking_Orient();
        EXPECT_EQ(Mode_Name, c.name);
        EXPECT_EQ(Geo_X0, c.width);
        if (c.selected) {
            EXPECT_EQ(Sel_Xmin, 100000);
            EXPECT_EQ(Geo_Y2, 200000 + c.h);
        }
    }
}

// A miss leaves Pt_X0 at Fabric_Left and Pt_Y0 at 100,000,000. A line crossing the whole strip is
// reported near the right end, at x 300,500, and one lying on the edge y = 120,000 at 301,000, so
// the search includes that edge and reaches at least 1,000 past Sel_Xmax.
TEST_F(Fabric_Test, LayoutFindsTheNearestObstacleInTheStrip) {
    struct Case {
        const char* name;
        Pts line;
        float x0, y0;
    };
    // The strip is x 0 .. 300,000, y 0 .. 120,000; Fabric_Left = -50,000.
    const Case cases[] = {
        {"nothing in the strip", {{500000, 0}, {500000, 100000}}, -50000, 100000000},
        {"vertical line inside", {{210000, -10000}, {210000, 200000}}, 210000, 700},
        {"line across the strip", {{-100000, 60000}, {400000, 60000}}, 300500, 60000},
        {"line on the strip edge", {{-100000, 120000}, {400000, 120000}}, 301000, 120000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Add_Line(1, c.line);
        Fabric_Left = -50000;
        Sel_Xmin = 0, Sel_Xmax = 300000, Sel_Ymin = 0, Sel_Ymax = 120000;
        Fabric_Layout();
        EXPECT_NEAR(Pt_X0, c.x0, 20);
        EXPECT_NEAR(Pt_Y0, c.y0, 20);
    }
}

TEST_F(Fabric_Test, NarrowStripStillGetsItsScanLines) {
    Add_Line(1, {{10000, -100000}, {10000, 100000}});
    // A miss would leave Pt_X0 at this 0, so the expected 10,000 has to come from a scan line that
    // met the upright.
    Fabric_Left = 0;
    Sel_Xmin = 0, Sel_Xmax = 20000, Sel_Ymin = 0, Sel_Ymax = 20000;
    Fabric_Layout();
    EXPECT_NEAR(Pt_X0, 10000, 1);
}

TEST_F(Fabric_Test, LengthFromTheFrameCorner) {
    struct Case {
        const char* kind;
        const char* text;
    };
    // Frame x 100,000 .. 1,600,000, y 0 .. 2,000,000 (points 1..5 from the smallest corner
    // round); a part reaching 152.9 cm along Y and 80 cm along X; a part outside the frame.
    const Case cases[] = {
        {"Velk", " 生地要尺 = 152Cm"},
        {"Zarn", " 生地要尺 = 80Cm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Line_Count[1] = 0;
        Add_Line(1, {{100000, 300000}, {900000, 1529000}});
        const int frame = Add_Line(1, {{100000, 0}, {1600000, 0}, {1600000, 2000000}, {100000, 2000000}, {100000, 0}});
        Line_Attr[1][frame][2] = 11;
        if (std::string(c.kind) == "Zarn") {
            // Across the fabric the start corner is point 4, the far corner point 2.
            Line_Y[1][frame][4] = 0;
            Line_Y[1][frame][2] = 2000000;
            Line_X[1][frame][4] = 100000;
        }
        // Both points lie beyond the frame; counted along Y, this line would make the length 250
        // or 500 instead of 152.
        Add_Line(1, {{3000000, 5000000}, {-4000000, 2500000}});
        Layout_Kind = c.kind;
        Fabric_Length();
        EXPECT_EQ(Str_Buf, c.text);
    }
}

TEST_F(Fabric_Test, LengthWithoutAFrameIsEmpty) {
    Add_Line(1, {{0, 0}, {100000, 100000}});
    // The old text proves that the empty result is written and not just left over.
    Str_Buf = "old";
    Layout_Kind = "Velk";
    Fabric_Length();
    EXPECT_EQ(Str_Buf, "");
}

TEST_F(Fabric_Test, ClassCodeStartsAsOuterFabric) { EXPECT_EQ(Fabric_Code, "15"); }

}  // namespace

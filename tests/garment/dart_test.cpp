// Finishing a dart from its legs, opening one by an angle, and the failures that leave the
// drawing alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/dart.h"
#include "platform/dialogs.h"

namespace {

class Dart_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        platform::Dialog_Script::Clear();
    }
    void TearDown() override { EXPECT_TRUE(platform::Dialog_Script::Empty()); }

    // The worked dart: seam, leg, leg, seam; y of the points scaled by `flip` (1 or -1).
    static void Worked_Dart(float flip = 1) {
        Add_Line(1, {{100000, 300000 * flip}, {200000, 300000 * flip}});
        Add_Line(1, {{200000, 300000 * flip}, {220000, 400000 * flip}});
        Add_Line(1, {{220000, 400000 * flip}, {240000, 300000 * flip}});
        Add_Line(1, {{240000, 300000 * flip}, {340000, 300000 * flip}});
    }
    // What the canvas pick leaves for a click on line `line` near its last point.
    static void Pick(int line, float mx, float my) {
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(line);
        Group_Value = Line_Group[1][line];
        Off_Count[0] = Line_Npts[1][line];
        for (int k = 1; k <= Off_Count[0]; ++k) {
            Off_X[0][k] = Line_X[1][line][k];
            Off_Y[0][k] = Line_Y[1][line][k];
        }
        Mouse(mx, my);
    }
    static void Expect_Line(int line, std::initializer_list<std::pair<double, double>> points) {
        SCOPED_TRACE(line);
        int k = 1;
        for (const auto& p : points) {
            EXPECT_NEAR(Line_X[1][line][k], p.first, 0.5) << k;
            EXPECT_NEAR(Line_Y[1][line][k], p.second, 0.5) << k;
            ++k;
        }
    }
    // Whether p lies on the infinite line through a and b (within `tol` units).
    static double Off_Line(float px, float py, float ax, float ay, float bx, float by) {
        const double cross = (static_cast<double>(bx) - ax) * (py - ay) - (static_cast<double>(by) - ay) * (px - ax);
        return std::fabs(cross) / std::hypot(bx - ax, by - ay);
    }
};

TEST_F(Dart_Test, WorkedDartAddsFoldCentreCapAndGuides) {
    Worked_Dart();
    Pick(1, 190000, 300000);
    Dart_Tool();
    ASSERT_EQ(Line_Count[1], 8);
    EXPECT_DOUBLE_EQ(Angle_Work, 2.15);
    Expect_Line(8, {{200000, 300000}, {220000, 291666.7}, {240000, 300000}});
    Expect_Line(7, {{220000, 271666.7}, {220000, 400000}});
    Expect_Line(2, {{196077.7, 280388.4}, {220000, 400000}});
    Expect_Line(3, {{243922.3, 280388.4}, {220000, 400000}});
    EXPECT_EQ(Line_Attr[1][8][0], 15);
    EXPECT_EQ(Line_Attr[1][8][4], 0);
    for (int line : {2, 3, 5, 6, 7}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Line_Attr[1][line][0], 8);
        EXPECT_EQ(Line_Attr[1][line][4], 2);
    }
    // Fold lines: point 2 on the first leg, point 1 on the second.
    for (int line : {5, 6}) {
        SCOPED_TRACE(line);
        EXPECT_LT(Off_Line(Line_X[1][line][2], Line_Y[1][line][2], 200000, 300000, 220000, 400000), 1);
        EXPECT_LT(Off_Line(Line_X[1][line][1], Line_Y[1][line][1], 240000, 300000, 220000, 400000), 1);
    }
    // One step back: the four lines as before the click.
    ASSERT_GE(Undo_Restore_Back(), 0);
    EXPECT_EQ(Line_Count[1], 4);
    Expect_Line(2, {{200000, 300000}, {220000, 400000}});
}

TEST_F(Dart_Test, MirroredDartSlantsTheOtherWay) {
    Worked_Dart(-1);
    Pick(1, 190000, -300000);
    Dart_Tool();
    ASSERT_EQ(Line_Count[1], 8);
    EXPECT_DOUBLE_EQ(Angle_Work, 1.0);
    Expect_Line(8, {{200000, -300000}, {220000, -291666.7}, {240000, -300000}});
}

TEST_F(Dart_Test, ClicksThatCannotMakeADartChangeNothing) {
    struct Case {
        const char* name;
        int lines_before;  // fill layer 1 to this count first (0: leave it)
        bool drop_leg;     // no line at the mouth
        int picked_layer;
    };
    const Case cases[] = {
        {"no_room", Line_Capacity - 3, false, 1},
        {"missing_leg", 0, true, 1},
        {"layer_2", 0, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Worked_Dart();
        if (c.drop_leg) Line_X[1][2][1] = 150000;
        if (c.lines_before > 0) Line_Count[1] = static_cast<std::int16_t>(c.lines_before);
        const int before = Line_Count[1];
        Pick(1, 190000, 300000);
        Cur_Layer = static_cast<std::int16_t>(c.picked_layer);
        const bool could_back = Undo_Can_Back();
        Dart_Tool();
        EXPECT_EQ(Line_Count[1], before);
        EXPECT_EQ(Undo_Can_Back(), could_back);
        EXPECT_FLOAT_EQ(Line_X[1][3][1], 220000);
    }
}

TEST_F(Dart_Test, FailedConstructionRestoresTheDrawingThenShowsTheBox) {
    // A seam too short for its fold to reach the centre line: no cap point.
    Add_Line(1, {{195000, 300000}, {200000, 300000}});
    Add_Line(1, {{200000, 300000}, {220000, 400000}});
    Add_Line(1, {{220000, 400000}, {240000, 300000}});
    Pick(1, 199000, 300000);
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    Dart_Tool();
    EXPECT_EQ(Line_Count[1], 3);
    Expect_Line(2, {{200000, 300000}, {220000, 400000}});
    EXPECT_EQ(Line_Attr[1][2][0], 0);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().prompt, Dart_Failure_Text);
    EXPECT_EQ(shown.back().title, Dart_Failure_Title);
    EXPECT_EQ(shown.back().style, 70);
}

TEST_F(Dart_Test, AngleOpensADartAboutTheApexFirst) {
    Add_Line(1, {{100000, 300000}, {200000, 300000}});
    Add_Line(1, {{200000, 300000}, {300000, 300000}});
    Add_Line(1, {{200000, 300000}, {200000, 400000}});
    Pick(1, 190000, 300000);
    Angle_Arg = 10;
    Dart_Tool2();
    ASSERT_EQ(Line_Count[1], 8);
    EXPECT_EQ(Arg_Line1, 4);
    EXPECT_EQ(Arg_Line2, 3);
    EXPECT_NEAR(Angle_Arg, -10 * 3.1415927 / 180, 1e-6);
    // The seam turned 10 degrees about the apex (200000, 400000), away from the leg.
    Expect_Line(1, {{84154.4, 318884.0}, {182635.2, 301519.2}});
    // The new leg is a guide now, lengthened past its mouth.
    EXPECT_EQ(Line_Attr[1][4][0], 8);
    EXPECT_NEAR(Line_X[1][4][2], 200000, 0.5);
    const double open = std::atan2(182635.2 - 200000, 400000 - 301519.2) * 180 / 3.14159265358979;
    EXPECT_NEAR(open, -10, 0.01);
    // The cap runs from the turned mouth end to the old mouth end.
    Expect_Line(8, {{182635.2, 301519.2}});
    EXPECT_NEAR(Line_X[1][8][3], 200000, 0.5);
    ASSERT_GE(Undo_Restore_Back(), 0);
    EXPECT_EQ(Line_Count[1], 3);
    Expect_Line(1, {{100000, 300000}, {200000, 300000}});
}

TEST_F(Dart_Test, AngleWithOneLineAtTheMouthOrNoRoomChangesNothing) {
    struct Case {
        const char* name;
        bool second_line;
        int lines_before;
    };
    const Case cases[] = {{"one_line_at_the_mouth", false, 0}, {"four_free_slots", true, Line_Capacity - 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Add_Line(1, {{100000, 300000}, {200000, 300000}});
        Add_Line(1, {{200000, 300000}, {200000, 400000}});
        if (c.second_line) Add_Line(1, {{200000, 300000}, {300000, 300000}});
        if (c.lines_before > 0) Line_Count[1] = static_cast<std::int16_t>(c.lines_before);
        const int before = Line_Count[1];
        Pick(1, 190000, 300000);
        Angle_Arg = 10;
        const bool could_back = Undo_Can_Back();
        Dart_Tool2();
        EXPECT_EQ(Line_Count[1], before);
        EXPECT_EQ(Undo_Can_Back(), could_back);
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 200000);
    }
}

}  // namespace

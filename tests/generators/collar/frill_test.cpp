// Frills of the collar drafting window: the fan by lengths and by angle, the bounds written
// back, the drafts that change nothing, the height preview and the hand-over.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "generators/collar/frill.h"
#include "generators/toolkit/piece_registration.h"
#include "render/font.h"

namespace {

// The registration that the drafts by lengths and the hand-over take by reference. Its close step
// is overridden with an empty body, so these tests run without a generator window.
struct Registration : Piece_Registration {
    Registration() : Piece_Registration(Registration_Copy::F表衿) {}
    void Close_Generator_Window() override {}
};

// The name expected on each line a draft or hand-over writes, so a name left from an earlier piece
// shows up as a mismatch.
const std::string Blanks = "        ";

// Each test starts from reset shared state, fresh window values and a fresh registration. Tests
// that loop over cases call SetUp again themselves, because the piece buffer, the working copy and
// the command name are shared and one case would otherwise leak into the next.
class Frill : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        v = std::make_unique<Collar_Values>();
        reg = std::make_unique<Registration>();
    }
    // Another piece left in the buffer: its group, text and slots must not reach the frill.
    static void Leave_Other_Piece() {
        for (int k = 1; k <= 4; ++k) {
            Piece_Group[k] = 123;
            Piece_Name[k] = "前身頃";
            for (int s = 0; s < 7; ++s) Piece_Attr[k][s] = 9;
        }
        Str_Buf = "袖山";
    }
    // Coordinates are in model units, 10000 to the centimetre, so the default tolerance of 1 is a
    // ten-thousandth of a centimetre.
    static void Expect_Point(int line, int point, float x, float y, float tol = 1) {
        EXPECT_NEAR(Piece_X[line][point], x, tol) << "line " << line << " point " << point;
        EXPECT_NEAR(Piece_Y[line][point], y, tol) << "line " << line << " point " << point;
    }
    std::unique_ptr<Collar_Values> v;
    std::unique_ptr<Registration> reg;
};

TEST_F(Frill, PointsPerArcGrowWithTheBottomAgainstTheTop) {
    // Top and height stay at 20 and 5 cm, so only the bottom changes the count. A bottom of 26
    // (1.3 times the top) still gives 8 points, while 26.5 (1.325 times) already gives 17. Both
    // arcs must have the same count.
    const struct {
        const char* bottom;
        int points;
    } cases[] = {{"26", 8}, {"26.5", 17}, {"36.5", 25}, {"44.5", 32}};
    for (const auto& c : cases) {
        Frill_Texts t{"20", c.bottom, "5", ""};
        ASSERT_TRUE(フリル実行_寸法(*v, *reg, t)) << c.bottom;
        EXPECT_EQ(Aux_Count[2], c.points) << c.bottom;
        EXPECT_EQ(Aux_Count[3], c.points) << c.bottom;
    }
}

TEST_F(Frill, DraftByLengthsGivesTheFanOfTheLengths) {
    Leave_Other_Piece();
    Frill_Texts t{"20", " 30", " 5", ""};
    ASSERT_TRUE(フリル実行_寸法(*v, *reg, t));
    EXPECT_FLOAT_EQ(v->Col_Frill_Radius, 10);
    EXPECT_FLOAT_EQ(v->Col_Frill_Height, 5);
    EXPECT_EQ(t.amount, " 10");
    EXPECT_EQ(reg->Gen_Piece_Count, 4);
    const int counts[] = {2, 17, 17, 2};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(Aux_Count[k], counts[k - 1]);
        EXPECT_EQ(Piece_Attr[k][0], 15) << k;
        // Slot 3 marks a line as curved, so it is 1 on the two arcs and 0 on the straight edges.
        EXPECT_EQ(Piece_Attr[k][3], k == 2 || k == 3 ? 1 : 0) << k;
        for (int s : {1, 2, 4, 5, 6}) EXPECT_EQ(Piece_Attr[k][s], 0) << k;
        EXPECT_EQ(Piece_Group[k], 0) << k;
        EXPECT_EQ(Piece_Name[k], Blanks) << k;
    }
    Expect_Point(1, 1, 0, 100000);
    Expect_Point(1, 2, 0, 150000);
    Expect_Point(2, 1, 0, 150000);
    // The far end lies 2 radians clockwise from the Y axis: 150000 * sin 2 = 136394.6 and 150000 *
    // cos 2 = -62422.0.
    Expect_Point(2, 17, 136394.6f, -62422.0f);
    Expect_Point(3, 1, 90929.7f, -41614.7f);
    Expect_Point(3, 17, 0, 100000);
    Expect_Point(4, 1, 136394.6f, -62422.0f);
    Expect_Point(4, 2, 90929.7f, -41614.7f);
    // The outer arc keeps its radius, the step is -0.125 radians.
    for (int j = 1; j <= 17; ++j) EXPECT_NEAR(std::hypot(Piece_X[2][j], Piece_Y[2][j]), 150000, 1);
    // Seventeen points make 16 steps, and 2 radians / 16 = 0.125. The sign is negative because the
    // arc turns clockwise from the Y axis.
    EXPECT_NEAR(std::atan2(-Piece_X[2][2], Piece_Y[2][2]), -0.125, 1e-6);
    // The working copy shows the piece.
    EXPECT_EQ(v->Col_Line_Count, 4);
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(Sub_Npts[k], counts[k - 1]);
        EXPECT_EQ(Sub_X[k][Sub_Npts[k]], Piece_X[k][Sub_Npts[k]]);
        EXPECT_EQ(Sub_Attr[k][3], Piece_Attr[k][3]);
    }
}

// Stepping the bottom does not bound it: 1.5 less 2 cm becomes "-.5", and only the draft raises it
// to 1. The cases show top and bottom capped at 500 and the height held within 1 to 50. A bounded
// value is written without a leading blank, while a text already in range keeps its blank, as "
// 30" does.
TEST_F(Frill, OutOfRangeValuesAreBoundedAndWrittenBack) {
    const struct {
        Frill_Texts in;
        float step;
        const char* stepped;  // bottom after the step
        Frill_Texts out;
    } cases[] = {
        {{"20", "1.5", "5", ""}, -Frill_Step_2Cm, "-.5", {"20", "1", "5", ""}},
        {{"600", "30", "5", ""}, 0, " 30", {"500", " 30", "5", ""}},
        {{"20", "30", "abc", ""}, 0, " 30", {"20", " 30", "1", ""}},
        {{"20", "600", "60", ""}, Frill_Step_1mm, " 600.1", {"20", "500", "50", ""}},
    };
    for (const auto& c : cases) {
        Frill_Texts t = c.in;
        Frill_Bottom_Step(t, c.step);
        EXPECT_EQ(t.bottom, c.stepped);
        // The result is not asserted, because the bounded texts must be written back whether or
        // not the values make a frill.
        フリル実行_寸法(*v, *reg, t);
        EXPECT_EQ(t.top, c.out.top);
        EXPECT_EQ(t.bottom, c.out.bottom);
        EXPECT_EQ(t.height, c.out.height);
    }
}

// The last case needs 30 / 2 = 15 radians, well over the 6.28 of a full turn. The amount text "x"
// and the odd counts and coordinate set beforehand are markers: a draft that wrote something
// before refusing would overwrite one of them.
TEST_F(Frill, ADraftThatCannotBeMadeChangesNothing) {
    // Equal lengths, no height or top, a fan of more than a full turn (30 cm more over 2 cm).
    const Frill_Texts cases[] = {
        {"20", "20", "5", "x"}, {"20", " 20", "1E400", "x"}, {"1E400", "30", "5", "x"}, {"20", "50", "2", "x"}};
    for (const Frill_Texts& c : cases) {
        SetUp();
        Leave_Other_Piece();
        Aux_Count[1] = 7;
        Sub_Npts[1] = 3;
        Sub_X[1][1] = 42;
        Frill_Texts t = c;
        EXPECT_FALSE(フリル実行_寸法(*v, *reg, t)) << c.bottom << " " << c.height;
        EXPECT_EQ(t.amount, "x");
        EXPECT_EQ(reg->Gen_Piece_Count, 0);
        EXPECT_EQ(Aux_Count[1], 7);
        EXPECT_EQ(Piece_Name[1], "前身頃");
        EXPECT_EQ(Sub_Npts[1], 3);
        EXPECT_EQ(Sub_X[1][1], 42);
        EXPECT_EQ(v->Col_Line_Count, 0);
        EXPECT_EQ(v->Col_Frill_Radius, 0);
    }
}

// The inner arc must be as long as the top, so the radius is factor * top / pi. For 90 degrees
// that is 2 * 20 / 3.1416 = 12.73 cm, and a quarter of that circle measures 20 cm. A turn has 32
// steps, so 90 degrees takes 8 steps and 9 points. The first point lies half the angle before the
// quarter turn: 45 degrees for 90, 0 for 180. The full circle must stay the last case, as the
// checks after the loop read its piece.
TEST_F(Frill, DraftByAngleTakesAPieceOfTheCircle) {
    const struct {
        const char* angle;
        float factor;
        int points;
        int first_step;  // circle step (of 32) of the arcs' first point
    } cases[] = {{"90度", 2, 9, 4}, {"180度", 1, 17, 0}, {"270度", 0.6666f, 25, 28}, {"360度", 0.5f, 32, 24}};
    for (const auto& c : cases) {
        SetUp();
        Leave_Other_Piece();
        // The draft reads its angle from the command name, which must therefore be set after SetUp
        // and before the call.
        Cmd_Name = c.angle;
        Frill_Texts t{"20", "99", "5", ""};
        ASSERT_TRUE(フリル実行_角度(*v, t)) << c.angle;
        const float inner = c.factor * 20 / 3.1415927f * 10000;
        EXPECT_EQ(Aux_Count[4], c.points) << c.angle;
        EXPECT_EQ(Aux_Count[2], c.points) << c.angle;
        const double a = c.first_step / 32.0 * 6.2831855;
        Expect_Point(4, 1, float(inner * std::cos(a)), float(inner * std::sin(a)), 2);
        Expect_Point(2, 1, float((inner + 50000) * std::cos(a)), float((inner + 50000) * std::sin(a)), 2);
        // The radial edges join the arcs' ends.
        Expect_Point(1, 1, Piece_X[2][1], Piece_Y[2][1], 0);
        Expect_Point(1, 2, Piece_X[4][1], Piece_Y[4][1], 0);
        Expect_Point(3, 1, Piece_X[2][c.points], Piece_Y[2][c.points], 0);
        Expect_Point(3, 2, Piece_X[4][c.points], Piece_Y[4][c.points], 0);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Piece_Attr[k][0], 15);
            EXPECT_EQ(Piece_Attr[k][3], k % 2 == 0 ? 1 : 0);
            for (int s : {1, 2, 4, 5, 6}) EXPECT_EQ(Piece_Attr[k][s], 0) << c.angle << " line " << k;
            EXPECT_EQ(Piece_Group[k], 0);
            EXPECT_EQ(Piece_Name[k], Blanks);
        }
        EXPECT_EQ(v->Col_Line_Count, 4);
        EXPECT_EQ(Sub_Npts[2], c.points);
        EXPECT_EQ(Cmd_Name, c.angle);
    }
    // The full circle ends where it begins, its radial edges on top of each other.
    EXPECT_EQ(Piece_X[4][1], Piece_X[4][32]);
    EXPECT_EQ(Piece_Y[2][1], Piece_Y[2][32]);
}

// The bottom is a result here, not an input: the outer radius is 12.73 + 5 = 17.73 cm, and a
// quarter of its circle is 27.85 cm, which replaces the 20 given. The amount is what this adds to
// the top, 7.85.
TEST_F(Frill, QuarterCircleShowsTheBottomLengthItGives) {
    Cmd_Name = "90度";
    Frill_Texts t{"20", "20", "5", ""};
    ASSERT_TRUE(フリル実行_角度(*v, t));
    Expect_Point(4, 1, 90031.6f, 90031.6f);
    EXPECT_EQ(t.bottom, " 27.85");
    EXPECT_EQ(t.amount, " 7.85");
    EXPECT_EQ(Curve_Len_Req, 0);
    // A command name that is not one of the angles makes the draft return false.
    Cmd_Name = "フリル";
    EXPECT_FALSE(フリル実行_角度(*v, t));
}

// The preview draws a plain rectangle, top length by height, in the working copy. It sets the
// bottom text to the top but leaves the amount at the draft's 30 - 25.45 = 4.55. The drafted piece
// and the working copy's attributes must survive it, which the saved coordinate and the 7 in slot
// 0 check.
TEST_F(Frill, HeightListPreviewsTheBandOnly) {
    Frill_Texts t{" 25.45", " 30", " 5", " 10"};
    ASSERT_TRUE(フリル実行_寸法(*v, *reg, t));
    const float kept = Piece_X[2][17];
    Sub_Attr[2][0] = 7;
    Frill_Band_Preview(t);
    EXPECT_EQ(t.bottom, " 25.45");
    EXPECT_EQ(t.amount, " 4.55");
    const float band[4][4] = {{0, 0, 0, 50000}, {0, 50000, 254500, 50000}, {254500, 50000, 254500, 0}, {254500, 0, 0, 0}};
    for (int k = 1; k <= 4; ++k) {
        ASSERT_EQ(Sub_Npts[k], 2);
        EXPECT_FLOAT_EQ(Sub_X[k][1], band[k - 1][0]);
        EXPECT_FLOAT_EQ(Sub_Y[k][1], band[k - 1][1]);
        EXPECT_FLOAT_EQ(Sub_X[k][2], band[k - 1][2]);
        EXPECT_FLOAT_EQ(Sub_Y[k][2], band[k - 1][3]);
    }
    EXPECT_EQ(Sub_Attr[2][0], 7);
    EXPECT_EQ(Piece_X[2][17], kept);
}

// With 7 lines already in the layer, the frill's four are selected as 8 to 11, and the grip is the
// first point of its first line. When only the band is shown, the hand-over must first copy it
// from the working copy into the piece buffer, replacing the other piece's group, names and slots.
TEST_F(Frill, HandOverArmsThePlacingOfTheDraftOrOfTheBandShown) {
    Line_Count[1] = 7;
    for (bool drafted : {true, false}) {
        SetUp();
        Line_Count[1] = 7;
        Leave_Other_Piece();
        Frill_Texts t{"20", "30", "5", ""};
        if (drafted) ASSERT_TRUE(フリル実行_寸法(*v, *reg, t));
        else {
            // The band is drawn without a draft before it, so the test sets the window's line
            // count itself.
            v->Col_Line_Count = 4;
            Frill_Band(200000, 50000);
            Aux_Count[1] = 0;
        }
        // A nonzero count beforehand shows that the hand-over itself clears it.
        Drag_Count = 3;
        Frill_Hand_Over(*v, *reg, drafted);
        EXPECT_EQ(Sel_Count, 4);
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(Sel_List[i], 7 + i);
        EXPECT_EQ(Grip_X, Piece_X[1][1]);
        EXPECT_EQ(Grip_Y, Piece_Y[1][1]);
        EXPECT_EQ(Drag_Count, 0);
        EXPECT_EQ(Cmd_Name, "Grup移動");
        EXPECT_EQ(Placing, -1);
        EXPECT_EQ(Tool_Mode, 101);
        if (!drafted) {
            for (int k = 1; k <= 4; ++k) {
                ASSERT_EQ(Aux_Count[k], 2) << k;
                EXPECT_EQ(Piece_X[k][1], Sub_X[k][1]) << k;
                EXPECT_EQ(Piece_Y[k][2], Sub_Y[k][2]) << k;
                EXPECT_EQ(Piece_Attr[k][0], 15);
                EXPECT_EQ(Piece_Attr[k][3], 0);
                EXPECT_EQ(Piece_Name[k], Blanks);
                EXPECT_EQ(Piece_Group[k], 0);
            }
        }
    }
}

}  // namespace

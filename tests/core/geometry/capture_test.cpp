/*
 * Checks how a mouse position is drawn to a nearby stored point or line. A test places lines and
 * items around the mouse, runs a capture routine and reads shared registers: Box_X1 and Box_Y1
 * hold the resulting point, Clip_Out tells an item point (1), a line point (2) or a place on a
 * line (3), and the Cur registers name the candidate. The nearest candidate is named even when it
 * is too far away to be taken, so the Box point has to be checked as well. Loops call SetUp again
 * because all of this state outlives a call.
 */
#include <cmath>

#include "core/geometry/capture.h"
#include "geometry_fixture.h"

namespace {

// At this size floats are 1/32 apart, so Mx + 64.0625 is held exactly and the test on the radius
// itself is meaningful.
constexpr float Mx = 500000, My = 400000;

class Capture_Test : public Geometry_Test {
protected:
    void SetUp() override {
        Geometry_Test::SetUp();
        Mouse(Mx, My);
    }
    // A two-point line whose first point lies at (x, y), the other far away.
    static int Line_Point_At(float x, float y, int kind = 0, int layer = 1) {
        return Add_Line(layer, {{x, y}, {x + 100000, y + 100000}}, kind);
    }
};

using Capture = void (*)();
struct Named_Capture {
    const char* name;
    Capture run;
};
// The order matters: the city-block test matches entry v with its flags in the order point,
// point2, a, b, and treats entry 1 separately.
const Named_Capture All_Captures[] = {{"Snap_Point", &Snap_Point},
                                      {"Snap_Point2", &Snap_Point2},
                                      {"Snap_Candidates_A", &Snap_Candidates_A},
                                      {"Snap_Candidates_B", &Snap_Candidates_B}};

TEST_F(Capture_Test, Radii) {
    // The radius shrinks as the view scale grows, 64.0625 at 1 and half of that at 2; a scale of 0
    // gives 0 instead of dividing by it.
    EXPECT_FLOAT_EQ(Snap_Radius(), 64.0625f);
    View_Scale = 2;
    EXPECT_FLOAT_EQ(Snap_Radius(), 32.03125f);
    View_Scale = 0;
    EXPECT_EQ(Snap_Radius(), 0.0f);
}

TEST_F(Capture_Test, CityBlockAgainstStraightDistance) {
    // Only Snap_Point adds the two distances: 40 + 40 = 80 is beyond 64.0625, while the straight
    // 56.6 is within it. At 60 and 2 both measures, 62 and about 60, are in reach.
    struct Case {
        const char* name;
        float dx, dy;
        bool point, point2, a, b;
    } const cases[] = {
        {"40 right, 40 up: city-block 80, straight 56.6", 40, -40, false, true, true, true},
        {"60 right, 2 up: city-block 62", 60, -2, true, true, true, true},
        {"70 right: outside every radius", 70, 0, false, false, false, false},
    };
    for (const auto& c : cases) {
        const bool expected[] = {c.point, c.point2, c.a, c.b};
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE(std::string(c.name) + ", " + All_Captures[v].name);
            SetUp();
            const int line = Line_Point_At(Mx + c.dx, My + c.dy);
            // Snap_Candidates_B works with the line from P1 through P2, so both need known values;
            // the point before lies to the left and P2 at the mouse.
            Pt_X1 = Mx - 5000;
            Pt_Y1 = My;
            Pt_X2 = Mx;
            Pt_Y2 = My;
            Hit_Found = 0;
            All_Captures[v].run();
            EXPECT_EQ(Box_X1, expected[v] ? Mx + c.dx : Mx);
            EXPECT_EQ(Box_Y1, expected[v] ? My + c.dy : My);
            if (v != 1) EXPECT_EQ(Hit_Found, expected[v] ? -1 : 0);
            // Snap_Point2 moves the Box point but never reports the catch here, so a caller cannot
            // tell from Hit_Found.
            if (v == 1) EXPECT_EQ(Hit_Found, 0);
            // These hold for the point 70 away too: it is named as the nearest although the mouse
            // point results.
            EXPECT_EQ(Clip_Out, 2);
            EXPECT_EQ(Cur_Line, line);
            EXPECT_EQ(Cur_Point, 1);
        }
    }
}

TEST_F(Capture_Test, CaptureOffGivesTheMousePointButNamesTheCandidate) {
    for (const auto& v : All_Captures) {
        SCOPED_TRACE(v.name);
        SetUp();
        const int line = Line_Point_At(Mx + 10, My);
        Snap_On = 0;
        // Starts at the opposite value, so the 0 below proves that the routine itself clears it.
        Hit_Found = -1;
        v.run();
        EXPECT_EQ(Box_X1, Mx);
        EXPECT_EQ(Box_Y1, My);
        EXPECT_EQ(Hit_Found, 0);
        EXPECT_EQ(Clip_Out, 2);
        EXPECT_EQ(Cur_Layer, 1);
        EXPECT_EQ(Cur_Line, line);
        EXPECT_EQ(Cur_Point, 1);
    }
}

TEST_F(Capture_Test, ItemPointWinsATieWithALinePoint) {
    for (const auto& v : All_Captures) {
        SCOPED_TRACE(v.name);
        SetUp();
        // Both points are exactly 30 from the mouse, one below and one to the right, so only the
        // order of preference decides.
        Line_Point_At(Mx, My + 30);
        const int item = Add_Item(1, {{Mx + 30, My}, {Mx + 90000, My}});
        v.run();
        EXPECT_EQ(Clip_Out, 1);
        EXPECT_EQ(Cur_Line, item);
        EXPECT_EQ(Box_X1, Mx + 30);
        EXPECT_EQ(Box_Y1, My);
    }
}

TEST_F(Capture_Test, ClickOnALinePoint) {
    // The line point right under the mouse counts as 1e8 away: the item point within reach wins.
    Line_Point_At(Mx, My);
    Add_Item(1, {{Mx + 20, My}, {Mx + 90000, My}});
    Snap_Point();
    // Len_B keeps the distance of the line point. Its true value 0 would beat the item point 20
    // away.
    EXPECT_FLOAT_EQ(Len_B, 1e8f);
    EXPECT_EQ(Clip_Out, 1);
    EXPECT_EQ(Box_X1, Mx + 20);

    // Without an item point in reach the mouse point results, which is that line point.
    SetUp();
    Line_Point_At(Mx, My);
    Snap_Point();
    EXPECT_EQ(Box_X1, Mx);
    EXPECT_EQ(Box_Y1, My);
    EXPECT_EQ(Hit_Found, 0);
}

TEST_F(Capture_Test, KindsThatOfferNoPoints) {
    // The kinds on either side of each excluded group, 6 and 10 as well as 97, are there to pin
    // its limits.
    struct Case {
        int kind;
        bool offers;
    } const cases[] = {{0, true}, {6, true}, {7, false}, {8, false}, {9, false},
                       {10, true}, {97, true}, {98, false}, {99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        Line_Point_At(Mx + 10, My, c.kind);
        Snap_Point();
        EXPECT_EQ(Hit_Found, c.offers ? -1 : 0);
        EXPECT_EQ(Box_X1, c.offers ? Mx + 10 : Mx);
    }
}

TEST_F(Capture_Test, SecondLayerTakesPartWhenInUse) {
    Line_Point_At(Mx + 10, My, 0, 2);
    // The line is on layer 2, which is not searched until Layer_Count covers it.
    Snap_Point();
    EXPECT_EQ(Hit_Found, 0);

    Layer_Count = 2;
    Snap_Point();
    EXPECT_EQ(Hit_Found, -1);
    EXPECT_EQ(Cur_Layer, 2);

    // Equal distances on both layers: the lower layer.
    Line_Point_At(Mx + 10, My, 0, 1);
    Snap_Point();
    EXPECT_EQ(Cur_Layer, 1);
}

TEST_F(Capture_Test, NoItemsAndNoLinesGiveTheMousePoint) {
    for (const auto& v : All_Captures) {
        SCOPED_TRACE(v.name);
        SetUp();
        v.run();
        EXPECT_EQ(Box_X1, Mx);
        EXPECT_EQ(Box_Y1, My);
    }
}

TEST_F(Capture_Test, FirstPointOnANearbyLine) {
    struct Case {
        const char* name;
        float off;
        float box_y;
    } const cases[] = {{"within the point radius", 50, My + 50}, {"outside it", 100, My}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The ends are 5000 to either side, out of reach, so only the line between them can catch
        // the mouse.
        Add_Line(1, {{Mx - 5000, My + c.off}, {Mx + 5000, My + c.off}});
        Snap_Candidates_A();
        // The line is the candidate in both cases, even at 100. No stored point belongs to it,
        // hence line and point 0, and only Box_Y1 tells whether it was taken.
        EXPECT_EQ(Cand_Count, 3);
        EXPECT_EQ(Clip_Out, 3);
        EXPECT_EQ(Cur_Line, 0);
        EXPECT_EQ(Cur_Point, 0);
        EXPECT_EQ(Hit_Found, 0);
        EXPECT_EQ(Box_X1, Mx);
        EXPECT_EQ(Box_Y1, c.box_y);
        // The distance is measured square to the line, whether or not it is in reach.
        EXPECT_FLOAT_EQ(Len_C[0], c.off);
    }
}

TEST_F(Capture_Test, StoredPointExactlyOnTheRadius) {
    const int item = Add_Item(1, {{Mx + 64.0625f, My}, {Mx + 90000, My}});
    Add_Line(1, {{Mx, My + 100000}, {Mx + 1000, My + 100000}});
    Snap_Candidates_A();
    EXPECT_EQ(Cand_Count, 2);
    EXPECT_EQ(Cur_Line, item);
    EXPECT_EQ(Box_X1, Mx + 64.0625f);
    // At exactly the radius the two answers part: the Box point moves to the item, but no hit is
    // reported.
    EXPECT_EQ(Hit_Found, 0);
}

TEST_F(Capture_Test, FurtherPointMeetsTheLineUnderTheMouse) {
    Add_Line(1, {{Mx + 20, My - 5000}, {Mx + 20, My + 5000}});
    // The line from P1 to P2 rises 30 over 10000, so 20 further on, at the vertical line, it is
    // 0.06 beyond My.
    Pt_X1 = Mx - 10000;
    Pt_Y1 = My - 30;
    Pt_X2 = Mx;
    Pt_Y2 = My;
    Snap_Candidates_B();
    EXPECT_EQ(Cand_Count, 3);
    EXPECT_EQ(Clip_Out, 3);
    EXPECT_EQ(Hit_Found, -1);
    EXPECT_NEAR(Box_X1, Mx + 20, 0.1);
    EXPECT_NEAR(Box_Y1, My + 30.0 * 20 / 10000, 0.1);
    // The crossing routine writes its result into Pt_X2 and Pt_Y2, so the capture has to give P2
    // back unchanged.
    EXPECT_EQ(Pt_X2, Mx);
    EXPECT_EQ(Pt_Y2, My);
}

TEST_F(Capture_Test, FurtherPointAwayFromEveryLineStaysAtTheMouse) {
    // At 2000 to the right the line is outside the radius, so extending the segment to it is not
    // offered as a third candidate.
    Add_Line(1, {{Mx + 2000, My - 5000}, {Mx + 2000, My + 5000}});
    Pt_X1 = Mx - 10000;
    Pt_Y1 = My;
    Pt_X2 = Mx;
    Pt_Y2 = My;
    Snap_Candidates_B();
    EXPECT_EQ(Cand_Count, 2);
    EXPECT_EQ(Hit_Found, 0);
    EXPECT_EQ(Box_X1, Mx);
}

// No radius applies here: even from 5000 the last point, 3000 away, is found. Halfway between two
// points the earlier one is kept.
TEST_F(Capture_Test, NearestStoredPointOfTheCurrentLine) {
    struct Case {
        const char* name;
        float mx, my;
        int point;
    } const cases[] = {{"near the middle point", 1100, 50, 2},
                       {"halfway: the earlier point", 500, 0, 1},
                       {"beyond the end", 5000, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Cur_Layer = 1;
        Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {1000, 0}, {2000, 0}}));
        Mouse(c.mx, c.my);
        Nearest_Pt_On_Line();
        EXPECT_EQ(Cur_Point, c.point);
        // The points stand 1000 apart from x 0, so point 3 is at 2000.
        EXPECT_EQ(Geo_RX, 1000.0f * (c.point - 1));
        EXPECT_FLOAT_EQ(Min_Dist, std::hypot(c.mx - Geo_RX, c.my));
        EXPECT_EQ(Base_X, c.mx);
    }
}

TEST_F(Capture_Test, NearestStoredPointOfACurveFillsTheTraces) {
    Cur_Layer = 1;
    Cur_Line = static_cast<std::int16_t>(Add_Line(1, {{0, 0}, {1000, 1000}, {2000, 0}}, 0, 1));
    Hit_Attr = 1;
    Mouse(1000, 900);
    Nearest_Pt_On_Line2();
    EXPECT_EQ(Cur_Point, 2);
    EXPECT_EQ(Arg_Point, 2);
    EXPECT_EQ(Base_X, 1000);
    EXPECT_EQ(Off_Count[0], 3);
    // Off_Count[0] counts the stored points and Off_Count[1] those of the evaluated curve. Index
    // 10 is the middle one of 19.
    EXPECT_EQ(Off_Count[1], 19);
    EXPECT_EQ(Hit_Point, 10);
    // The distance is to the curve, which passes at the mouse; stored point 2 itself is 100 away.
    EXPECT_NEAR(Min_Dist, 0, 0.01);
}

}  // namespace

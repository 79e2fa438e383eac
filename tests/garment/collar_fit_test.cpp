// A stored collar stretched to the picked neckline lengths and added to layer 1.
#include <gtest/gtest.h>

#include "commands/measure_along.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "garment/collar_fit.h"

namespace {

// Loads a four-edge collar into the Aux and Piece registers, sets the wanted back and front
// lengths in Gen_Len1 and Gen_Len2, and checks the lines Collar_Fit_Place appends to layer 1. The
// back and front edges meet at x 180000, the point that stays fixed while each side is stretched
// along x. The collar and lengths must be in place before the call.
class Collar_Fit_Test : public Geometry_Test {
protected:
    // The collar: a back edge (100000,200000) -> (180000,200000), a front edge rising to
    // (300000,220000), the outer edge and a short closing line.
    static void Put_Collar(bool back_reversed = false) {
        Sel_Count = 0;
        if (back_reversed)
            Put({{180000, 200000}, {100000, 200000}});
        else
            Put({{100000, 200000}, {180000, 200000}});
        Put({{180000, 200000}, {300000, 220000}});
        Put({{100000, 150000}, {300000, 150000}});
        Put({{100000, 150000}, {100000, 200000}});
    }
    // Sel_Count is both the number of edges and the index of the newest, so Put_Collar clears it
    // first.
    static void Put(Pts points) {
        const int poly = ++Sel_Count;
        Aux_Count[poly] = std::int16_t(Fill(Aux_X[poly], Aux_Y[poly], points));
        Piece_Attr[poly][0] = 15;
        Piece_Group[poly] = 1234501;
        Piece_Name[poly] = "collar";
    }
};

TEST_F(Collar_Fit_Test, StretchesBackAndFrontAboutTheShoulderPoint) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        basic::Reset_Shared_State();
        Put_Collar(reversed);
        Line_Count[1] = 2;
        Gen_Len1 = 100000;
        Gen_Len2 = 150000;
        Collar_Fit_Place();
        EXPECT_EQ(Base_X, 180000);
        ASSERT_EQ(Line_Count[1], 6);
        const int back = 3, front = 4, outer = 5;
        // The back grows from 80000 to 100000, so its free end moves from 100000 to 80000; a
        // reversed edge keeps its point order.
        EXPECT_FLOAT_EQ(Line_X[1][back][reversed ? 2 : 1], 80000);
        EXPECT_FLOAT_EQ(Line_X[1][back][reversed ? 1 : 2], 180000);
        EXPECT_FLOAT_EQ(Line_X[1][front][1], 180000);
        // Scaling the run of 120000 by 150000 / 121655 gives 147959, which with the rise of 20000
        // is 149305 long. Adding the missing 695 to the run gives 148654, hence 328654.
        EXPECT_NEAR(Line_X[1][front][2], 328654.4, 2);
        EXPECT_FLOAT_EQ(Line_X[1][outer][1], 80000);
        EXPECT_FLOAT_EQ(Line_Y[1][outer][1], 150000);
        EXPECT_EQ(Line_Group[1][outer], 1234501);
        EXPECT_EQ(Line_Attr[1][outer][0], 15);
        EXPECT_EQ(Line_Name[1][outer], "collar");
    }
}

TEST_F(Collar_Fit_Test, EdgesAlreadyAtLengthPlaceTheCollarUnchanged) {
    Put_Collar();
    Gen_Len1 = 80000;
    // This is the length of the front edge as stored, the hypotenuse of 120000 and 20000, so
    // nothing has to move.
    Gen_Len2 = 121655.25f;
    Collar_Fit_Place();
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_FLOAT_EQ(Line_X[1][2][2], 300000);
    EXPECT_FLOAT_EQ(Line_X[1][3][1], 100000);
}

// Without a qualifying edge, with a zero-length edge or without room nothing is placed.
TEST_F(Collar_Fit_Test, PlacesNothingWithoutEdgesOrRoom) {
    struct Case {
        const char* name;
        void (*setup)();
    };
    // The second case leaves edges 1 and 3 without length and edge 2 vertical; the third has room
    // for three of the four lines.
    const Case cases[] = {
        {"no front edge", [] { Sel_Count = 1; }},
        {"no back edge", [] { for (int p = 1; p <= 3; ++p) Aux_X[p][Aux_Count[p]] = Aux_X[p][1]; }},
        {"layer full", [] { Line_Count[1] = Line_Capacity - 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        Put_Collar();
        Gen_Len1 = 100000;
        Gen_Len2 = 150000;
        c.setup();
        // Counted after the setup, because the full-layer case changes the count itself.
        const int before = Line_Count[1];
        Collar_Fit_Place();
        EXPECT_EQ(Line_Count[1], before);
        EXPECT_EQ(Undo_Pos, 0);
    }
}

}  // namespace

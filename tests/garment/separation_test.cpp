// The split of one crossing line, a whole separation and the refusals of the separation.
#include <gtest/gtest.h>

#include <vector>

#include "app/drafting_link.h"
#include "commands/line_edit.h"
#include "core/geometry/geometry_fixture.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "garment/separation.h"

namespace {

class Separation_Test : public Geometry_Test {
protected:
    static void Paths(Pts first, Pts second) {
        Path_Count[2] = std::int16_t(Fill(Path_X[2], Path_Y[2], first));
        Path_Count[3] = std::int16_t(Fill(Path_X[3], Path_Y[3], second));
    }
};

// The piece nearer the mouse becomes the new line; end marks are shared out.
TEST_F(Separation_Test, SplitSharesTheEndMarks) {
    struct Case {
        int kind;
        bool exchanged;
        int old_kind, new_kind;
    };
    const Case cases[] = {
        {1, false, 1, 0}, {2, false, 1, 3}, {3, false, 0, 3}, {0, false, 0, 0},
        {1, true, 0, 1},  {2, true, 3, 1},  {3, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.exchanged);
        basic::Reset_Shared_State();
        Add_Line(1, {{0, 0}, {200000, 0}}, c.kind);
        Line_Name[1][1] = "name";
        if (c.exchanged)
            Paths({{200000, 0}, {100000, 0}}, {{100000, 0}, {0, 0}});
        else
            Paths({{0, 0}, {100000, 0}}, {{100000, 0}, {200000, 0}});
        Mouse_X = 100100, Mouse_Y = 100;
        Ref_Layer = 1, Arg_Line2 = 1, Group_Value = 4242401;
        Part_Separate_Split();
        ASSERT_EQ(Line_Count[1], 2);
        EXPECT_EQ(Line_Attr[1][1][2], c.old_kind);
        EXPECT_EQ(Line_Attr[1][2][2], c.new_kind);
        EXPECT_EQ(Line_X[1][2][1], c.exchanged ? 200000 : 100000);
        EXPECT_EQ(Line_X[1][1][1], c.exchanged ? 100000 : 0);
        EXPECT_EQ(Line_Group[1][2], 4242401);
        EXPECT_EQ(Line_Name[1][2], "name");
    }
}

TEST_F(Separation_Test, ExchangedPieceNearTheMouseAtItsStartIsDropped) {
    Add_Line(1, {{100150, 0}, {0, 0}});
    Paths({{100150, 0}, {100000, 0}}, {{100000, 0}, {0, 0}});
    Mouse_X = 100100, Mouse_Y = 100;
    Ref_Layer = 1, Arg_Line2 = 1, Cur_Layer = 1;
    Part_Separate_Split();
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_X[1][1][1], 100000);
}

// A split on a full layer neither writes past the table nor cuts the line short.
TEST_F(Separation_Test, SplitOnAFullLayerChangesNothing) {
    Add_Line(1, {{0, 0}, {200000, 0}});
    Line_Count[1] = Line_Capacity;
    Paths({{0, 0}, {100000, 0}}, {{100000, 0}, {200000, 0}});
    Mouse_X = 100100, Mouse_Y = 100;
    Ref_Layer = 1, Arg_Line2 = 1, Cur_Layer = 1;
    Part_Separate_Split();
    EXPECT_EQ(Line_Count[1], Line_Capacity);
    EXPECT_EQ(Line_X[1][1][2], 200000);
}

// A click that picks nothing, or a layer without room for the pieces, changes nothing.
TEST_F(Separation_Test, RefusesWithoutALineOrRoom) {
    struct Case {
        const char* name;
        int filler;  // lines of another part added before the square
        float mx;
    };
    const Case cases[] = {
        {"nothing picked", 0, 900000},
        {"layer full", Line_Capacity - 5, 300000},
        {"no room for the pieces", Line_Capacity - 7, 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        View_Scale = 1.0f;
        Pick_Base = 5125.0f;
        Layer_Count = 1;
        Line_Count[1] = c.filler;
        for (int line = 1; line <= c.filler; ++line) Line_Npts[1][line] = 0;
        for (Pts points : {Pts{{200000, 300000}, {400000, 300000}}, Pts{{400000, 300000}, {400000, 400000}},
                           Pts{{400000, 400000}, {200000, 400000}}, Pts{{200000, 400000}, {200000, 300000}},
                           Pts{{300000, 280000}, {300000, 420000}}})
            Line_Group[1][Add_Line(1, points)] = 1234501;
        const int before = Line_Count[1];
        Mouse_X = c.mx, Mouse_Y = 350000;
        Part_Separate();
        EXPECT_EQ(Line_Count[1], before);
        EXPECT_EQ(Undo_Pos, 0);
    }
}

// The cut across a square splits its top and bottom lines; the right-hand half moves away as a
// new part, and the cut is replaced by a white copy on each side, the second moved with it.
TEST_F(Separation_Test, CutIsReplacedByAWhiteCopyOnEachSide) {
    Layer_Count = 1;
    View_Scale = 1.0f;
    Pick_Base = 5125.0f;
    for (Pts points : {Pts{{200000, 300000}, {400000, 300000}}, Pts{{400000, 300000}, {400000, 400000}},
                       Pts{{400000, 400000}, {200000, 400000}}, Pts{{200000, 400000}, {200000, 300000}}})
        Line_Group[1][Add_Line(1, points)] = 1234501;
    const int cut = Add_Line(1, {{300000, 280000}, {300000, 420000}}, 5);
    Line_Group[1][cut] = 1234501;
    Line_Name[1][cut] = "cut";
    Mouse_X = 300000, Mouse_Y = 350000;
    Part_Separate();

    // The four sides, the two pieces the splits add and the two copies; the cut is gone.
    ASSERT_EQ(Line_Count[1], 8);
    const int first = Line_Count[1] - 1, second = Line_Count[1];
    for (const int copy : {first, second}) {
        SCOPED_TRACE(copy);
        ASSERT_EQ(Line_Npts[1][copy], 2);
        EXPECT_EQ(std::vector<int>(Line_Attr[1][copy], Line_Attr[1][copy] + 7), (std::vector<int>{15, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Line_Name[1][copy], "");
        // The cut runs along Y, so the new part moves 15 cm along X.
        const float x = copy == second ? 450000 : 300000;
        EXPECT_EQ(Line_X[1][copy][1], x);
        EXPECT_EQ(Line_X[1][copy][2], x);
    }
    EXPECT_EQ(Line_Group[1][first], 1234501);
    EXPECT_NE(Line_Group[1][second], 1234501);
    EXPECT_EQ(Line_Group[1][second], Line_Group[1][2]) << "the moved right side";
}

}  // namespace

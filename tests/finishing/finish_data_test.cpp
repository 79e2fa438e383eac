// The finishing window's data without a window: the working copy and the seam clean-up, the size
// range, end-point grading and its end moves, the registration of graded points, the searches,
// the start-screen fit, the kept settings of reset and restore, and the snapshot files.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "finishing/finish_data.h"
#include "garment/sub_line_table.h"
#include "render/draw_state.h"
#include "render/sheet.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

// The position in this list is the size slot, 0 to 9. Slot 3 ("M") is the base size, so increments
// are multiplied by slot - 3.
const Size_Texts All_Sizes = {"3S", "2S", "S", "M", "L", "LL", "3L", "4L", "5L", "6L"};

// Fixture for the tests that need files or working lines. Finish_Data is rebuilt for each test,
// while the working lines (Sub_*) and the drawing (Line_*) are tables outside that object, so a
// test that replaces d mid-way keeps their contents.
class Finish_Data_Test : public App_Dir_Test {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        d = std::make_unique<Finish_Data>();
    }
    // Working line `k` with these points, kind and curve flag.
    void Working(int k, const Points& pts, int kind = 0, int curve = 0) {
        // Points are stored from index 1, so pts[0] lands in [k][1] and element 0 stays unused.
        Sub_Npts[k] = static_cast<std::int16_t>(pts.size());
        for (std::size_t p = 0; p < pts.size(); ++p) {
            Sub_X[k][p + 1] = pts[p].first;
            Sub_Y[k][p + 1] = pts[p].second;
        }
        Sub_Attr[k][2] = static_cast<std::int16_t>(kind);
        Sub_Attr[k][3] = static_cast<std::int16_t>(curve);
        if (k > d->Fin_Line_Count) d->Fin_Line_Count = static_cast<std::int16_t>(k);
    }
    // A line of layer 1.
    static int Drawing_Line(const Points& pts, int colour = 15, int slot6 = 0) {
        // Appends after the last line of the layer. The returned number starts at 1 and is what
        // the tests put into Sel_List.
        const int line = ++Line_Count[1];
        Line_Npts[1][line] = static_cast<std::int16_t>(pts.size());
        for (std::size_t p = 0; p < pts.size(); ++p) {
            Line_X[1][line][p + 1] = pts[p].first;
            Line_Y[1][line][p + 1] = pts[p].second;
        }
        Line_Attr[1][line][0] = static_cast<std::int16_t>(colour);
        Line_Attr[1][line][6] = static_cast<std::int16_t>(slot6);
        // A recognisable group value, so that the working-copy test can see that the group came
        // across with the line.
        Line_Group[1][line] = 1234515;
        return line;
    }
    // Reads the GR_X0 and GR_Y0 tables, which hold the result of End_Grade alone. The slash tests
    // look at GR_X and GR_Y instead, which are checked after Slash_Grade has run.
    Points Graded(int slot, int line) const {
        Points pts;
        for (int p = 1; p <= Sub_Npts[line]; ++p) pts.emplace_back(d->GR_X0[slot][line][p], d->GR_Y0[slot][line][p]);
        return pts;
    }
    void Register(float x, float y, float right, float up = 0, float left = 0, float down = 0) {
        // Element 0 is a filler, because directions count from 1 in the order right, up, left,
        // down.
        const float inc[5] = {0, right, up, left, down};
        bool grew = false;
        // A failing ASSERT leaves only this helper, not the calling test, so the test runs on
        // after a refused registration.
        ASSERT_TRUE(d->Register_Point(x, y, inc, grew));
    }
    // Counts the filled undo slots, which run from 1 to Undo_Slots.
    static int Snapshots() {
        int n = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) n += Undo_Slot_Filled(slot) ? 1 : 0;
        return n;
    }

    std::unique_ptr<Finish_Data> d;
};

TEST_F(Finish_Data_Test, WorkingCopyMarksSymbolLinesAndRefusesMoreThanAHundredLines) {
    const int plain = Drawing_Line({{0, 0}, {1000, 0}});
    // Slot 6 is set to 3 and the drawn kind to 1. In the working copy this line has to appear as
    // kind 5.
    const int marked = Drawing_Line({{0, 0}, {0, 1000}}, 15, 3);
    Line_Attr[1][marked][2] = 1;
    Sel_Count = 2;
    Sel_List[1] = marked;
    Sel_List[2] = plain;
    ASSERT_TRUE(d->Working_Copy());
    EXPECT_EQ(d->Fin_Line_Count, 2);
    EXPECT_EQ(Sub_Attr[1][2], 5);
    EXPECT_EQ(Line_Attr[1][marked][2], 1);   // the drawing keeps its kind
    EXPECT_EQ(Sub_Attr[2][2], 0);
    EXPECT_EQ(Sub_Y[1][2], 1000);
    EXPECT_EQ(Sub_Group[2], 1234515);

    // With the two lines above this makes 101 lines, one more than the working copy accepts.
    for (int i = 0; i < 99; ++i) Drawing_Line({{0, 0}, {1000, 0}});
    Sel_Count = 101;
    for (int i = 1; i <= 101; ++i) Sel_List[i] = static_cast<std::int16_t>(i);
    EXPECT_FALSE(d->Working_Copy());
    // A refused copy leaves the count of the earlier, successful one.
    EXPECT_EQ(d->Fin_Line_Count, 2);
}

// The clean-up deletes the seam lines between two snapshots; the kept selection follows its
// lines to the slots the deletion moved them into.
TEST_F(Finish_Data_Test, SeamCleanUpKeepsTheSelectionOnItsLines) {
    Layer_Count = 1;
    // The X of each line's second point (1 to 6) serves as its identity, because line numbers
    // change when lines are deleted.
    const int a = Drawing_Line({{0, 0}, {1, 0}});
    // The two seam lines differ: this one has colour 14, while the other has colour 7 with slot 6
    // set to 2. Both have to go.
    const int seam1 = Drawing_Line({{0, 0}, {2, 0}}, 14);
    Drawing_Line({{0, 0}, {3, 0}});                         // not selected
    const int seam2 = Drawing_Line({{0, 0}, {4, 0}}, 7, 2);
    const int b = Drawing_Line({{0, 0}, {5, 0}});            // the last line: moves into seam2's slot
    const int c = Drawing_Line({{0, 0}, {6, 0}});
    Sel_Count = 5;
    // Element 0 is padding, since the selection counts from 1. The list is copied over Sel_List as
    // a block, which relies on its elements being 16 bits wide.
    const std::int16_t sel[] = {0, static_cast<std::int16_t>(a), static_cast<std::int16_t>(seam1),
                                static_cast<std::int16_t>(seam2), static_cast<std::int16_t>(b),
                                static_cast<std::int16_t>(c)};
    std::memcpy(Sel_List, sel, sizeof sel);
    Sel_Count = 5;
    // Starts on another layer to show that the clean-up switches back to layer 1.
    Cur_Layer = 2;
    縫い代_清掃();
    EXPECT_EQ(Cur_Layer, 1);
    EXPECT_EQ(Snapshots(), 2);
    // Six lines less the two seam lines leave four, and the selection drops from five to three.
    // The unselected line survives without joining the selection.
    ASSERT_EQ(Line_Count[1], 4);
    ASSERT_EQ(Sel_Count, 3);
    std::vector<float> kept;
    for (int i = 1; i <= Sel_Count; ++i) kept.push_back(Line_X[1][Sel_List[i]][2]);
    // Compared by coordinate rather than by line number, and in the original selection order.
    EXPECT_EQ(kept, (std::vector<float>{1, 5, 6}));

    // Nothing to delete: the two snapshots are taken all the same.
    縫い代_清掃();
    EXPECT_EQ(Snapshots(), 4);
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Sel_Count, 3);
}

TEST_F(Finish_Data_Test, SizeRangeFollowsTheCombosAndTheOneSizeView) {
    struct Case {
        const char* name;
        Size_Texts sizes;
        int view;
        const char* c_size;
        int first, last;
    };
    // The entries "x" stand for sizes not in use. They cut the list around the base slot, so only
    // slots 3 and 4 (M and L) form the range, although 3S, 2S and 3L to 6L are named too.
    const Size_Texts lining = {"3S", "2S", "x", "M", "L", "x", "3L", "4L", "5L", "6L"};
    // View 1 narrows the range to the slot of the chosen size, but "ALL" in that view gives the
    // same range as view 2. The last case asks for "M", which is in All_Sizes, and still expects
    // the range to stay as it was.
    const Case cases[] = {
        {"all in use", All_Sizes, 2, "L", 0, 9},
        {"lining", lining, 2, "L", 3, 4},
        {"one size L", All_Sizes, 1, "L", 4, 4},
        {"one size 3S", All_Sizes, 1, "3S", 0, 0},
        {"one size ALL", lining, 1, "ALL", 3, 4},
        {"unknown name keeps", All_Sizes, 1, "M", 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No other case yields 7, so a range that was left alone can be told from one that was
        // computed.
        d->Size_First = d->Size_Last = 7;
        d->Fin_Size_View = static_cast<std::int16_t>(c.view);
        d->最大サイズ最小サイズの割り出し(c.sizes, c.c_size);
        EXPECT_EQ(d->Size_First, c.first);
        EXPECT_EQ(d->Size_Last, c.last);
    }
}

TEST_F(Finish_Data_Test, EndGradingMovesLineEndsByTheStepsFromTheBaseSize) {
    struct Case {
        const char* name;
        Points line;
        int kind;
        Points graded_point;                   // where the graded points lie
        std::array<float, 4> inc;              // right, up, left, down, cm
        int slot;
        Points expected;
    };
    const Points straight = {{0, 0}, {50000, 0}, {100000, 0}};
    // One cm is 10000 units, and the move is the increment times slot - 3: 0.5 cm gives 5000 in
    // slot 4, 10000 in slot 5 and -15000 in slot 0. The far end stays and the middle one of three
    // points takes half the move, 50000 + 2500 in slot 4. In the hook it also gets 2500, although
    // it lies beyond the far end. Y grows downwards, so 1 cm down is +10000.
    const Case cases[] = {
        {"slot 4", straight, 0, {{0, 0}}, {0.5f, 0, 0, 0}, 4, {{5000, 0}, {52500, 0}, {100000, 0}}},
        {"slot 5", straight, 0, {{0, 0}}, {0.5f, 0, 0, 0}, 5, {{10000, 0}, {55000, 0}, {100000, 0}}},
        {"slot 0", straight, 0, {{0, 0}}, {0.5f, 0, 0, 0}, 0, {{-15000, 0}, {42500, 0}, {100000, 0}}},
        {"base slot", straight, 0, {{0, 0}}, {0.5f, 0, 0, 0}, 3, straight},
        {"end point", straight, 0, {{100000, 0}}, {0, 0, 0, 1}, 4, {{0, 0}, {50000, 5000}, {100000, 10000}}},
        {"hook: even rule", {{0, 0}, {120000, 0}, {100000, 0}}, 0, {{0, 0}}, {0.5f, 0, 0, 0}, 4,
         {{5000, 0}, {122500, 0}, {100000, 0}}},
        {"left wins over right, down over up", straight, 0, {{0, 0}}, {0.5f, 0.5f, 1, 1}, 4,
         {{-10000, 10000}, {45000, 5000}, {100000, 0}}},
        {"1999 units away acts", straight, 0, {{1999, 0}}, {0.5f, 0, 0, 0}, 4, {{5000, 0}, {52500, 0}, {100000, 0}}},
        {"2000 units away does not", straight, 0, {{2000, 0}}, {0.5f, 0, 0, 0}, 4, straight},
        {"text moved whole by its start", straight, 5, {{0, 0}}, {0.5f, 0, 0, 0}, 4,
         {{5000, 0}, {55000, 0}, {105000, 0}}},
        {"one-point line moves whole", {{0, 0}}, 0, {{0, 0}}, {0.5f, 0, 0, 0}, 4, {{5000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object per case drops the graded points and the line count of the case before.
        d = std::make_unique<Finish_Data>();
        Sub_Attr[1][2] = 0;
        Working(1, c.line, c.kind);
        // Graded points placed as given (a registration would take the nearest line point).
        for (const auto& [x, y] : c.graded_point) {
            const int p = ++d->GR_Count;
            d->GR_Pt_X[p] = x;
            d->GR_Pt_Y[p] = y;
            // The increments are laid out as a registration would store them: zero at slot 3,
            // negative below it, positive above it.
            for (int s = 0; s < Size_Slots; ++s)
                for (int dir = Dir_Right; dir <= Dir_Down; ++dir) d->GR_Inc[p][dir][s] = c.inc[dir - 1] * (s - 3);
        }
        // All ten slots are graded in one call; each case then looks at a single slot.
        d->End_Grade(All_Sizes);
        const Points got = Graded(c.slot, 1);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t p = 0; p < got.size(); ++p) {
            EXPECT_NEAR(got[p].first, c.expected[p].first, 0.5) << "point " << p + 1;
            EXPECT_NEAR(got[p].second, c.expected[p].second, 0.5) << "point " << p + 1;
        }
    }
}

// A text with a graded point at each end follows the one at its end.
TEST_F(Finish_Data_Test, EndGradingMovesATextByItsEndLast) {
    Working(1, {{0, 0}, {50000, 0}, {100000, 0}}, 5);
    Register(0, 0, 0.15f);
    Register(100000, 0, 0, 0.15f);
    d->End_Grade(All_Sizes);
    // Up by 0.15 cm is -1500 in slot 4. X is unchanged, so the start point's move to the right is
    // replaced and not added.
    EXPECT_EQ(Graded(4, 1), (Points{{0, -1500}, {50000, -1500}, {100000, -1500}}));
}

TEST_F(Finish_Data_Test, RegistrationReusesAPointAndRefusesTheHundredAndFirst) {
    Working(1, {{0, 0}, {100000, 0}});
    // The click at (3, 4) is off the line on purpose: the stored point is the line's end at (0,
    // 0), not the clicked position.
    Register(3, 4, 0.5f, 0.25f);
    ASSERT_EQ(d->GR_Count, 1);
    EXPECT_EQ(d->GR_Pt_X[1], 0);
    // Increments are kept per slot: 0.25 up times (5 - 3) gives 0.5, and 0.5 right times (0 - 3)
    // gives -1.5.
    EXPECT_FLOAT_EQ(d->GR_Inc[1][Dir_Up][5], 0.5f);
    EXPECT_FLOAT_EQ(d->GR_Inc[1][Dir_Right][0], -1.5f);
    EXPECT_EQ(d->Fin_GR_Kind, "端点グレーディング");
    // The same point again: the boxes as they are now replace every increment.
    Register(-50, 0, 0, 0, 0.35f);
    EXPECT_EQ(d->GR_Count, 1);
    EXPECT_EQ(d->GR_Inc[1][Dir_Right][4], 0);
    EXPECT_EQ(d->GR_Inc[1][Dir_Up][4], 0);
    EXPECT_FLOAT_EQ(d->GR_Inc[1][Dir_Left][4], 0.35f);

    // Fills the table by hand. Points 2 onwards lie near X 50000, well away from both ends of the
    // line, so (100000, 0) counts as new while (0, 0) is still point 1.
    d->GR_Count = GR_Count_Capacity;
    for (int p = 2; p <= GR_Count_Capacity; ++p) d->GR_Pt_X[p] = 50000.0f + p;
    const float inc[5] = {0, 1, 0, 0, 0};
    // Starts as true so that the check below proves that a refusal clears it.
    bool grew = true;
    EXPECT_FALSE(d->Register_Point(100000, 0, inc, grew));
    EXPECT_FALSE(grew);
    EXPECT_EQ(d->GR_Count, GR_Count_Capacity);
    // An existing point is still updated at the limit.
    EXPECT_TRUE(d->Register_Point(0, 0, inc, grew));
    EXPECT_FLOAT_EQ(d->GR_Inc[1][Dir_Right][4], 1);
}

// Two working lines joined at their nearest ends; the last working line takes the second's place.
TEST_F(Finish_Data_Test, JoinMakesOneLineOfTwo) {
    // The lines meet at (10000, 0), which is the last point of both. The second must therefore be
    // appended backwards, and the shared point is kept once: 2 + 2 points give 3.
    Working(1, {{0, 0}, {10000, 0}});
    Working(2, {{30000, 0}, {10000, 0}});
    // Kind, name and position mark this line, so the test can see that all of them move together
    // into place 2.
    Working(3, {{0, 50000}, {1, 50000}}, 5);
    Sub_Name[3] = "last";
    Arg_Line1 = 1;
    Arg_Line2 = 2;
    d->連結_GR();
    EXPECT_EQ(d->Fin_Line_Count, 2);
    ASSERT_EQ(Sub_Npts[1], 3);
    EXPECT_EQ(Sub_X[1][2], 10000);
    EXPECT_EQ(Sub_X[1][3], 30000);
    EXPECT_EQ(Sub_Y[2][1], 50000);
    EXPECT_EQ(Sub_Attr[2][2], 5);
    EXPECT_EQ(Sub_Name[2], "last");
}

TEST_F(Finish_Data_Test, StartScreenFitsTheLargerExtentAndKeepsTheViewWithoutExtent) {
    Working(1, {{10000, 20000}, {210000, 320000}});
    ASSERT_TRUE(d->Fit_View(700));
    // The part is 200000 wide and 300000 high. The larger extent is fitted to 500 of the 700, and
    // the rest is shared equally: 100 above, and about 183.3 at the left for the narrower width.
    EXPECT_FLOAT_EQ(Sub_Scale, 500.0f / 300000);
    EXPECT_EQ(d->Fin_Org_X, 10000);
    EXPECT_EQ(d->Fin_Org_Y, 20000);
    EXPECT_FLOAT_EQ(d->Fin_Scr_X, (700 - 500.0f * 200000 / 300000) / 2);
    EXPECT_FLOAT_EQ(d->Fin_Scr_Y, 100);

    // Both points coincide, so there is no extent to divide by. The call reports false and scale
    // and origin keep the values of the first fit.
    Working(1, {{5, 5}, {5, 5}});
    EXPECT_FALSE(d->Fit_View(700));
    EXPECT_FLOAT_EQ(Sub_Scale, 500.0f / 300000);
    EXPECT_EQ(d->Fin_Org_X, 10000);
}

TEST_F(Finish_Data_Test, SearchesFindTheNearestLine) {
    Working(1, {{0, 0}, {100000, 0}});
    Working(2, {{0, 10000}, {100000, 10000}}, 98);   // a size label
    Working(3, {{0, 50000}, {100000, 50000}});
    // Both gradings run first because the search below looks at the graded lines of the slots.
    // Without graded points or slashes every slot equals the working line.
    d->End_Grade(All_Sizes);
    d->Slash_Grade(All_Sizes);
    Grip_X = 50000;
    Grip_Y = 9000;
    d->線の検索(All_Sizes, "L");
    EXPECT_EQ(d->Fin_Hit_Line, 1);
    EXPECT_EQ(Cur_Layer, 9);   // equal lines in every slot: the last slot wins
    // The marker is the nearest place on the line, between its points, not one of its end points.
    EXPECT_EQ(Marker_X, 50000);
    d->元線の検索(50000, 9000);
    EXPECT_EQ(d->Fin_Hit_Line, 2);
    d->元線の検索(50000, 30000);   // halfway: the first of equals
    EXPECT_EQ(d->Fin_Hit_Line, 2);
}

TEST_F(Finish_Data_Test, ResetKeepsTheSettingsAndRestoreBringsThemBack) {
    Working(1, {{0, 0}, {200000, 0}});
    Working(2, {{200000, 0}, {200000, 100000}});
    d->Reset_Npts[1] = d->Reset_Npts[2] = 2;
    Register(0, 0, 0.5f);
    d->Slash_Count = 1;
    d->Slash_X[1][11] = 123;
    d->Base_And_Label_At(7, 8);

    // A restore before any reset puts zeros back.
    auto fresh = std::make_unique<Finish_Data>();
    // The label table Aux_X is shared between objects, so this restore also clears the label that
    // was set through d. That is why base and label are placed again before the settings are kept.
    fresh->Restore_Settings();
    EXPECT_EQ(fresh->GR_Count, 0);
    EXPECT_EQ(fresh->Base_X, 0);
    EXPECT_EQ(Aux_X[0][2], 0);

    d->Base_And_Label_At(7, 8);
    // Keeping also resets: graded points and slashes are emptied, and the base goes to the centre
    // of the part, (0 + 200000) / 2 and (0 + 100000) / 2. The label follows it, 44000 to the
    // right.
    d->Keep_Settings();
    EXPECT_EQ(d->GR_Count, 0);
    EXPECT_EQ(d->GR_Inc[1][Dir_Right][4], 0);
    EXPECT_EQ(d->Slash_Count, 0);
    EXPECT_EQ(d->Base_X, 100000);
    EXPECT_EQ(d->Base_Y, 50000);
    EXPECT_EQ(Aux_X[0][2], 144000);
    d->Restore_Settings();
    EXPECT_EQ(d->GR_Count, 1);
    EXPECT_FLOAT_EQ(d->GR_Inc[1][Dir_Right][4], 0.5f);
    EXPECT_EQ(d->Slash_Count, 1);
    EXPECT_EQ(d->Slash_X[1][11], 123);
    EXPECT_EQ(d->Base_X, 7);
    // The label box is rebuilt from the restored base, with this corner one box height above it.
    EXPECT_EQ(Aux_Y[0][4], 8 - Label_Box_Height);
}

// A snapshot file written field by field as the window's snapshots are laid out reads back into
// every table.
TEST_F(Finish_Data_Test, SnapshotFileReadsBackIntoEveryTable) {
    std::string bytes;
    // Writes 16 bits with the low byte first. The order of the calls below is the file layout, so
    // one field added or dropped shifts everything behind it.
    auto i16 = [&](int v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    };
    auto f32 = [&](float v) {
        char b[4];
        std::memcpy(b, &v, 4);
        bytes.append(b, 4);
    };
    // Fifteen fields of ten bytes each: the ten size names first, then five more texts. Together
    // they fill bytes 0 to 149.
    const char* texts[15] = {"3S", "2S", "S", "M", "L", "LL", "3L", "4L", "5L", "6L", "L", "", "", ".5", ""};
    for (const char* t : texts) bytes += basic::Fixed_Field(t, 10);
    i16(3), i16(4), i16(1);                       // Size_First, Size_Last, N
    i16(1), i16(2), f32(1), f32(2), f32(3), f32(4), i16(15), i16(0), i16(0), i16(0);  // one item
    // Only the slots from Size_First to Size_Last are stored here, each with its point count and
    // then X and Y in pairs. Slot 4 gets 40 and 80 as its X values.
    for (int s = 3; s <= 4; ++s) i16(2), f32(10.0f * s), f32(0), f32(20.0f * s), f32(0);
    f32(100), f32(200), f32(300), f32(400);        // working line 1
    for (int a = 0; a < 7; ++a) i16(a);
    // The whole increment table is written whatever is in use, with 101 points, 5 directions and
    // 11 slots, including the unused row 0.
    for (int p = 0; p <= 100; ++p)
        for (int dir = 0; dir < 5; ++dir)
            for (int s = 0; s < 11; ++s) f32(p == 1 && dir == 1 ? 0.5f * (s - 3) : 0);
    i16(1);                                        // one slash line
    // Slash rows start at 0, so one slash line means two rows of 13 pairs. Row 1, element 12 holds
    // 112 and -112.
    for (int i = 0; i <= 1; ++i)
        for (int k = 0; k < 13; ++k) f32(i * 100.0f + k), f32(-(i * 100.0f + k));
    i16(1);
    // The end-graded lines are stored for all ten slots, not just the size range. Slot 9 has 9 and
    // 10 as its X values.
    for (int s = 0; s <= 9; ++s) i16(2), f32(s), f32(0), f32(s + 1.0f), f32(0);
    Write("temp/0.und", bytes);

    // The item is expected in layer 2, so that layer has to exist before the file is read.
    Layer_Count = 2;
    std::array<std::string, 15> read;
    ASSERT_TRUE(d->Undo_File_Read(Path("temp/0.und").string(), read));
    EXPECT_EQ(basic::Trim(read[13]), ".5");
    EXPECT_EQ(basic::Trim(read[5]), "LL");
    EXPECT_EQ(d->Size_First, 3);
    EXPECT_EQ(d->Size_Last, 4);
    EXPECT_EQ(Item_Count[2], 1);
    EXPECT_EQ(Item_Y[2][1][2], 4);
    EXPECT_EQ(Item_Attr[2][1][0], 15);
    EXPECT_EQ(d->GR_X[4][1][2], 80);
    EXPECT_EQ(Sub_X[1][2], 300);
    EXPECT_EQ(Sub_Attr[1][6], 6);
    EXPECT_FLOAT_EQ(d->GR_Inc[1][1][5], 1);
    EXPECT_EQ(d->Slash_Count, 1);
    EXPECT_EQ(d->Slash_X[1][12], 112);
    EXPECT_EQ(d->Slash_Y[1][12], -112);
    EXPECT_EQ(d->GR_X0[9][1][2], 10);

    // A file cut short is not read whole.
    Write("temp/1.und", bytes.substr(0, bytes.size() - 3));
    EXPECT_FALSE(d->Undo_File_Read(Path("temp/1.und").string(), read));

    // A number that is not finite only comes from a damaged file: the reading ends before it,
    // and the table keeps what it held (a drawing holding it could not be opened again).
    struct Damage {
        const char* name;
        std::size_t at;
        float value;
        const float* kept;
        float held;
    };
    // Byte offsets into the file above. The texts take 150 bytes, three counts 6 and the item's
    // two counts 4, so its first X is at 160. Four floats, four attributes and a point count (16 +
    // 8 + 2) lead on to 186, the first graded X of slot 3. The held values 1 and 30 come from the
    // successful read.
    const Damage damages[] = {
        {"item point", 160, NAN, &Item_X[2][1][1], 1},
        {"graded point", 186, INFINITY, &d->GR_X[3][1][1], 30},
    };
    for (const Damage& c : damages) {
        SCOPED_TRACE(c.name);
        std::string damaged = bytes;
        std::memcpy(damaged.data() + c.at, &c.value, 4);
        Write("temp/2.und", damaged);
        EXPECT_FALSE(d->Undo_File_Read(Path("temp/2.und").string(), read));
        EXPECT_EQ(*c.kept, c.held);
    }
}

// File 0 is overwritten by 1, and 1 by 2. As 3 is missing the renaming ends there, so 2 no longer
// exists and 4 keeps its name.
TEST_F(Finish_Data_Test, SnapshotRotationRenamesDownToTheFirstMissingFile) {
    for (int n : {0, 1, 2, 4}) Write("temp/" + std::to_string(n) + ".und", std::to_string(n));
    Finish_Undo_Rotate();
    EXPECT_EQ(Read("temp/0.und"), "1");
    EXPECT_EQ(Read("temp/1.und"), "2");
    EXPECT_FALSE(std::filesystem::exists(Path("temp/2.und")));
    EXPECT_EQ(Read("temp/4.und"), "4");
}

// ---- slash grading ----

struct Slash_Case {
    const char* name;
    Points line;
    int kind;
    std::pair<float, float> base;
    // X and Y of one end, then of the other.
    std::array<float, 4> slash;   // as drawn
    int slot;
    Points expected;
};

TEST_F(Finish_Data_Test, SlashesSpreadTheFarSideOfEverySize) {
    const Points line = {{0, 0}, {100000, 0}};
    const Points column = {{0, 0}, {0, 100000}};
    const std::array<float, 4> upright = {50000, -3000, 50000, 4000};
    // Each slash opens by 0.25 cm, or 2500 units, per size step: slot 4 moves the far side by 2500
    // and slot 0 by -7500. The side holding the base point stays. If the base lies on the slash
    // itself, the low side moves the opposite way instead. The tiny slash runs diagonally, 50 by
    // 50, but is too short to count as oblique and is treated as level.
    const Slash_Case cases[] = {
        {"slot 4", line, 0, {0, 0}, upright, 4, {{0, 0}, {102500, 0}}},
        {"slot 5", line, 0, {0, 0}, upright, 5, {{0, 0}, {105000, 0}}},
        {"slot 2", line, 0, {0, 0}, upright, 2, {{0, 0}, {97500, 0}}},
        {"slot 0", line, 0, {0, 0}, upright, 0, {{0, 0}, {92500, 0}}},
        {"slot 3", line, 0, {0, 0}, upright, 3, line},
        {"base on the slash: the low side moves", line, 0, {50000, 0}, upright, 4, {{-2500, 0}, {100000, 0}}},
        {"an end on the slash stays", {{0, 0}, {50000, 0}}, 0, {0, 0}, upright, 4, {{0, 0}, {50000, 0}}},
        {"a symbol moves whole by its first point", {{60000, 0}, {40000, 0}}, 7, {0, 0}, upright, 4,
         {{62500, 0}, {42500, 0}}},
        {"level slash spreads along Y", column, 0, {0, 0}, {-3000, 50000, 4000, 50000}, 4, {{0, 0}, {0, 102500}}},
        {"a tiny slash spreads along Y", column, 0, {0, 0}, {0, 40000, 50, 40050}, 4, {{0, 0}, {0, 102500}}},
    };
    for (const Slash_Case& c : cases) {
        SCOPED_TRACE(c.name);
        d = std::make_unique<Finish_Data>();
        Working(1, c.line, c.kind);
        d->Fit_View(700);
        d->Base_X = c.base.first;
        d->Base_Y = c.base.second;
        ASSERT_TRUE(d->Slash_Store(c.slash[0], c.slash[1], c.slash[2], c.slash[3], 0.25f));
        // The order matters: End_Grade fills the lines of each slot, and Slash_Grade then spreads
        // those lines into GR_X and GR_Y.
        d->End_Grade(All_Sizes);
        d->Slash_Grade(All_Sizes);
        for (std::size_t p = 0; p < c.expected.size(); ++p) {
            EXPECT_NEAR(d->GR_X[c.slot][1][p + 1], c.expected[p].first, 0.5) << "point " << p + 1;
            EXPECT_NEAR(d->GR_Y[c.slot][1][p + 1], c.expected[p].second, 0.5) << "point " << p + 1;
        }
    }
}

TEST_F(Finish_Data_Test, UprightAndLevelSlashesSpanThePart) {
    Working(1, {{0, 0}, {100000, 0}});
    d->Fit_View(700);
    ASSERT_TRUE(d->Slash_Store(50000, -3000, 50000, 4000, 0.25f));
    // An upright slash is stretched over the height of the part plus 10000 at both ends. This part
    // has no height, so it runs from -10000 to 10000, not from -3000 to 4000 as drawn.
    EXPECT_EQ(d->Slash_Y[1][11], -10000);
    EXPECT_EQ(d->Slash_Y[1][12], 10000);
    EXPECT_EQ(d->Slash_X[1][12], 50000);
    EXPECT_EQ(d->Slash_X[1][4], 2500);
    EXPECT_EQ(d->Slash_Y[1][0], 2500);
    ASSERT_TRUE(d->Slash_Store(20000, 5, 30000, 5, 0.5f));
    // A level slash is stretched the same way along X: 0 - 10000 to 100000 + 10000.
    EXPECT_EQ(d->Slash_X[2][11], -10000);
    EXPECT_EQ(d->Slash_X[2][12], 110000);
    ASSERT_TRUE(d->Slash_Store(1, 2, 3, 4, 0.5f));   // oblique: as drawn
    EXPECT_EQ(d->Slash_X[3][12], 3);
    d->Slash_Count = Slash_Capacity;
    EXPECT_FALSE(d->Slash_Store(1, 2, 3, 4, 0.5f));
    // Equal distances: the later slash line is found.
    d->Slash_Count = 2;
    // Lays both slashes on the same line so that their distances are equal. The tie goes to the
    // later one here, unlike the search on the working lines, where the first wins.
    d->Slash_X[2][11] = d->Slash_X[1][11] = 50000;
    d->Slash_X[2][12] = 50000;
    d->Slash_Y[2][11] = -10000;
    d->Slash_Y[2][12] = 10000;
    d->検索_切り開き線(0, 0);
    EXPECT_EQ(d->Fin_Hit_Line, 2);
}

// The tilt correction turns the slot so that the slash lies on the axis nearest to it; an angle on
// a boundary belongs to the row it closes.
TEST_F(Finish_Data_Test, TiltCorrectionTurnsTheSlashOntoTheNearestAxis) {
    struct Case {
        double angle;        // 360 minus the direction, degrees
        int target;
        const char* kind;
    };
    // The boundary angles 45 and 135 go to the lower axis, 0 and 90. Targets 0 and 180 set the
    // upright kind text, 90 and 270 the level one.
    const Case cases[] = {{30, 0, "縦切り開き"},   {45, 0, "縦切り開き"},   {60, 90, "横切り開き"},
                          {135, 90, "横切り開き"}, {200, 180, "縦切り開き"}, {300, 270, "横切り開き"},
                          {330, 0, "縦切り開き"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        d = std::make_unique<Finish_Data>();
        // Y grows downwards, so the angle is turned back into a direction by taking it from 360.
        const double theta = (360 - c.angle) * 3.14159265358979323846 / 180;
        const float x2 = static_cast<float>(40000 * std::cos(theta)), y2 = static_cast<float>(40000 * std::sin(theta));
        Working(1, {{0, 0}, {x2, y2}});
        d->End_Grade(All_Sizes);
        d->Slash_Grade(All_Sizes);
        // The slash is given the same ends as the working line, so the turned line shows directly
        // how the slash lies.
        Geo_X1 = 0, Geo_Y1 = 0, Geo_X2 = x2, Geo_Y2 = y2;
        d->Tilt_Slash = 4;
        d->傾き修正();
        EXPECT_NEAR(Angle_Arg, c.target, 1e-9);
        EXPECT_EQ(d->Fin_Drag_Kind, c.kind);
        // On a target of 0 or 180 the line must have become level, on 90 or 270 upright.
        const float dx = d->GR_X[4][1][2] - d->GR_X[4][1][1], dy = d->GR_Y[4][1][2] - d->GR_Y[4][1][1];
        if (c.target % 180 == 0)
            EXPECT_NEAR(dy, 0, 1);
        else
            EXPECT_NEAR(dx, 0, 1);
        // Turning back must restore the points of the slot and clear the angle, or later steps
        // would work on a tilted part.
        d->傾きを戻す();
        EXPECT_EQ(Angle_Arg, 0);
        EXPECT_NEAR(d->GR_X[4][1][2], x2, 1);
        EXPECT_NEAR(d->GR_Y[4][1][2], y2, 1);
    }
}

TEST_F(Finish_Data_Test, AnObliqueSlashSpreadsAlongItsTiltAndKeepsTheBasePoint) {
    Working(1, {{0, 0}, {100000, 0}});
    d->Fit_View(700);
    d->Base_And_Label_At(0, 0);
    // 30 degrees through (50000, 0).
    ASSERT_TRUE(d->Slash_Store(40000, 5773.5f, 60000, -5773.5f, 0.25f));
    d->End_Grade(All_Sizes);
    d->Slash_Grade(All_Sizes);
    // An oblique slash is graded with the part turned, so base point, base slot and angle are all
    // checked to be back in place afterwards.
    EXPECT_NEAR(d->Base_X, 0, 1);
    EXPECT_NEAR(d->Base_Y, 0, 1);
    EXPECT_NEAR(d->GR_X[3][1][2], 100000, 1);
    // The far end moves 2,500 square to the slash: along the slash's normal.
    EXPECT_NEAR(std::hypot(d->GR_X[4][1][2] - 100000, d->GR_Y[4][1][2]), 2500, 1);
    EXPECT_NEAR(d->GR_X[4][1][1], 0, 1);
    EXPECT_EQ(Angle_Arg, 0);
}

}  // namespace

// ---- the outline loop of the seam allowance ----

namespace {

// Items 1..n of layer 2: item i runs from point (i - 1) to point i along X, `points` points each.
void Loop_Items(int n, int points = 2) {
    Layer_Count = 2;
    Item_Count[2] = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) {
        Item_Npts[2][i] = static_cast<std::int16_t>(points);
        for (int p = 1; p <= points; ++p) {
            Item_X[2][i][p] = (i - 1) * 10000.0f + (p - 1) * 10000.0f / (points - 1);
            Item_Y[2][i][p] = 0;
        }
        Item_Attr[2][i][0] = 0;
        Item_Attr[2][i][1] = static_cast<std::int16_t>(10 * i);
        Item_Attr[2][i][2] = 0;
        Item_Attr[2][i][3] = 0;
    }
}

// Copies the X values from element 1 on, as element 0 is not a point.
std::vector<float> Item_Xs(int item) {
    return std::vector<float>(&Item_X[2][item][1], &Item_X[2][item][1] + Item_Npts[2][item]);
}

}  // namespace

TEST(Seam_Outline, JoinKeepsTheReceivingLineAndItsAttributes) {
    const struct {
        int first, second, joined;
        std::vector<float> xs;
        int width;
    } cases[] = {
        // Item 1 with the last item (either order): the last item's points, then item 1's on.
        {1, 4, 1, {30000, 40000, 10000}, 10},
        {4, 1, 1, {30000, 40000, 10000}, 10},
        // Otherwise the higher line goes onto the lower one, whichever was clicked first.
        {2, 3, 2, {10000, 20000, 30000}, 20},
        {3, 2, 2, {10000, 20000, 30000}, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.second));
        // A join changes the shared item tables, so the loop is built anew for each case.
        Loop_Items(4);
        Finish_Data d;
        Arg_Line1 = static_cast<std::int16_t>(c.first);
        Arg_Line2 = static_cast<std::int16_t>(c.second);
        d.連結_外周線();
        EXPECT_EQ(Item_Count[2], 3);
        // Arg_Line1 is rewritten to the number of the joined line, which matters when the higher
        // line was clicked first.
        EXPECT_EQ(Arg_Line1, c.joined);
        EXPECT_EQ(Item_Xs(c.joined), c.xs);
        EXPECT_EQ(Item_Attr[2][c.joined][1], c.width);
    }
    // The later items move down with their attributes.
    Loop_Items(4);
    Finish_Data d;
    Arg_Line1 = 2;
    Arg_Line2 = 3;
    d.連結_外周線();
    // Item 4 is now item 3 and still carries its own width of 40.
    EXPECT_EQ(Item_Attr[2][3][1], 40);
    EXPECT_EQ(Item_Xs(3), (std::vector<float>{30000, 40000}));
}

TEST(Seam_Outline, TurnAndNearestCornerAndSearch) {
    Loop_Items(3);
    // One turn makes item 2 the first and sends item 1 to the end. With three items, three turns
    // bring back the starting order.
    Finish_Data::Outline_Turn();
    EXPECT_EQ(Item_Attr[2][1][1], 20);
    EXPECT_EQ(Item_Attr[2][3][1], 10);
    Finish_Data::Outline_Turn();
    Finish_Data::Outline_Turn();
    EXPECT_EQ(Item_Attr[2][1][1], 10);
    EXPECT_EQ(Item_Xs(1), (std::vector<float>{0, 10000}));
    // Equally near corners: the first wins.
    EXPECT_EQ(Finish_Data::Nearest_Corner(15000, 0), 1);
    EXPECT_EQ(Finish_Data::Nearest_Corner(29000, 5000), 3);
    Finish_Data d;
    d.外周線の検索(25000, 100);
    EXPECT_EQ(d.Fin_Hit_Line, 3);
    EXPECT_EQ(Cur_Layer, 2);
    // A line of two equal points is searched at its end (no division by zero).
    Item_X[2][2][1] = Item_X[2][2][2] = 15000;
    d.外周線の検索(15000, 50);
    EXPECT_EQ(d.Fin_Hit_Line, 2);
    // Items count from 1, so 0 means that nothing was found, for the search and the corner alike.
    Item_Count[2] = 0;
    d.外周線の検索(0, 0);
    EXPECT_EQ(d.Fin_Hit_Line, 0);
    EXPECT_EQ(Finish_Data::Nearest_Corner(0, 0), 0);
}

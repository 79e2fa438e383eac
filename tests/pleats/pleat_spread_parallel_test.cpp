#include "pleats/pleat_fixture.h"
#include "pleats/pleat_spreads.h"

namespace {

enum class Proc { Across_X, Across_Y };

// The slash line is pleat line 1, slash number `no` of `count` (the other entries of the list
// name line 9, which has no points); the lines under test follow from line 2.
void Spread_Setup(Pleat_Data& d, Proc proc, int no, int count, float a, const char* type) {
    if (proc == Proc::Across_X)
        Prepare_Outline(d, 1, {100000, 0}, {100000, 100000});
    else
        Prepare_Outline(d, 1, {0, 100000}, {100000, 100000});
    d.Slash_Count = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i) d.Slash_List[i] = 9;
    d.Slash_List[no] = 1;
    d.Slash_No = static_cast<std::int16_t>(no);
    d.Pleat_Top = d.Pleat_Bottom = a;
    d.Pleat_Type = type;
    if (d.Pleat_Count < 9) d.Pleat_Count = 9;
}

void Spread_Run(Pleat_Data& d, Proc proc) {
    if (proc == Proc::Across_X)
        プリーツ_横移動(d.View());
    else
        プリーツ_縦移動(d.View());
}

}  // namespace

TEST_F(Pleat_Test, ParallelHalves) {
    struct Case {
        int n, last_of_first_half;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}}) {
        SCOPED_TRACE(std::to_string(c.n) + " slash lines");
        for (int i = 1; i <= c.n; ++i) EXPECT_EQ(Slash_In_First_Half(i, c.n), i <= c.last_of_first_half);
    }
}

// The insert outline across the gap (X for the horizontal spread, Y for the vertical one) of
// points 1..11, for a 40000 wide gap of a slash line at 100000.
TEST_F(Pleat_Test, ParallelInsertOutline) {
    struct Case {
        const char* name;
        Proc proc;
        int no, count;
        const char* type;
        float across[11];
    };
    const Case cases[] = {
        {"horizontal, first half", Proc::Across_X, 1, 1, "左高",
         {100000, 100000, 120000, 120000, 120000, 140000, 140000, 120000, 120000, 120000, 100000}},
        {"horizontal, first half, 拝み", Proc::Across_X, 1, 1, "拝み",
         {100000, 100000, 110000, 120000, 130000, 140000, 140000, 130000, 120000, 110000, 100000}},
        {"horizontal, second half", Proc::Across_X, 2, 2, "右高",
         {60000, 60000, 80000, 80000, 80000, 100000, 100000, 80000, 80000, 80000, 60000}},
        {"vertical, first half", Proc::Across_Y, 1, 1, "左高",
         {140000, 140000, 120000, 120000, 120000, 100000, 100000, 120000, 120000, 120000, 140000}},
        {"vertical, second half, 拝み", Proc::Across_Y, 2, 2, "拝み",
         {100000, 100000, 90000, 80000, 70000, 60000, 60000, 70000, 80000, 90000, 100000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Spread_Setup(*d, c.proc, c.no, c.count, 40000, c.type);
        Spread_Run(*d, c.proc);
        for (int p = 1; p <= 11; ++p) {
            SCOPED_TRACE("point " + std::to_string(p));
            EXPECT_EQ(c.proc == Proc::Across_X ? d->Pleat_X[1][p] : d->Pleat_Y[1][p], c.across[p - 1]);
            // Along the slash line every point keeps its end's place.
            const float along = p >= 2 && p <= 6 ? 100000.0f : 0.0f;
            EXPECT_EQ(c.proc == Proc::Across_X ? d->Pleat_Y[1][p] : d->Pleat_X[1][p], along);
        }
    }
}

// A line moves when every point lies on the moving side or less than 2000 units into the
// staying side; at exactly 2000 only the vertical spread's second half moves it.
TEST_F(Pleat_Test, ParallelSideTolerance) {
    struct Case {
        const char* name;
        Proc proc;
        int no, count;
        float into_staying_side;
        bool moves;
    };
    const Case cases[] = {
        {"horizontal first, 1999", Proc::Across_X, 1, 1, 1999, true},
        {"horizontal first, 2000", Proc::Across_X, 1, 1, 2000, false},
        {"horizontal second, 1999", Proc::Across_X, 2, 2, 1999, true},
        {"horizontal second, 2000", Proc::Across_X, 2, 2, 2000, false},
        {"vertical first, 1999", Proc::Across_Y, 1, 1, 1999, true},
        {"vertical first, 2000", Proc::Across_Y, 1, 1, 2000, false},
        {"vertical second, 2000", Proc::Across_Y, 2, 2, 2000, true},
        {"vertical second, 2001", Proc::Across_Y, 2, 2, 2001, false},
        {"a hem across the slash line", Proc::Across_X, 1, 1, 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Spread_Setup(*d, c.proc, c.no, c.count, 30000, "右高");
        // Staying side: smaller X (Y) in the first half, larger in the second.
        const float sign = c.no == 1 ? -1.0f : 1.0f;
        const float stay = 100000 + sign * c.into_staying_side, far = 100000 - sign * 50000;
        if (c.proc == Proc::Across_X)
            Put(2, {{far, 30000}, {stay, 60000}});
        else
            Put(2, {{30000, far}, {60000, stay}});
        Spread_Run(*d, c.proc);
        const float shift = c.moves ? -sign * 30000 : 0;
        if (c.proc == Proc::Across_X)
            Expect_Near(Pleat(2), {{far + shift, 30000}, {stay + shift, 60000}}, 0);
        else
            Expect_Near(Pleat(2), {{30000, far + shift}, {60000, stay + shift}}, 0);
    }
}

// Three vertical slash lines with amounts a1, a2, a3 (slash line 1 the rightmost): the four
// pieces from right to left move by a1 + a2, a2, 0 and -a3, and the gaps close exactly.
TEST_F(Pleat_Test, ParallelSpreadsOpenThePartFromItsMiddle) {
    struct Case {
        const char* name;
        float a1, a2, a3;
    };
    for (const Case c : {Case{"amounts 1, 2, 3 cm", 10000, 20000, 30000}, Case{"amounts 0", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        const float pieces[] = {350000, 250000, 150000, 50000};
        for (const float x : pieces) Part_Line({{x, 10000}, {x, 90000}});
        for (const float x : {300000.0f, 200000.0f, 100000.0f}) Slash({{x, 0}, {x, 100000}});
        d->Slash_Settings[1] = {1, 0, 100000, c.a1, c.a1};
        d->Slash_Settings[2] = {1, 0, 100000, c.a2, c.a2};
        d->Slash_Settings[3] = {1, 0, 100000, c.a3, c.a3};
        ASSERT_EQ(Build(), Pleat_Setup_Result::Done);
        const float shifts[] = {c.a1 + c.a2, c.a2, 0, -c.a3};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("piece " + std::to_string(k));
            Expect_Near(Pleat(k), {{pieces[k - 1] + shifts[k - 1], 10000}, {pieces[k - 1] + shifts[k - 1], 90000}}, 0);
        }
        // Each gap: the slash line's near side and the new far side, a wide.
        Expect_Near(Pleat(5), {{300000 + c.a2, 0}, {300000 + c.a2, 100000}}, 0);
        Expect_Near(Pleat(8), {{300000 + c.a1 + c.a2, 100000}, {300000 + c.a1 + c.a2, 0}}, 0);
        Expect_Near(Pleat(7), {{100000 - c.a3, 0}, {100000 - c.a3, 100000}}, 0);
        Expect_Near(Pleat(10), {{100000, 100000}, {100000, 0}}, 0);
    }
}

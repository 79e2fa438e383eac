// The cap chain of the two-piece sleeve window: armhole data, the armhole cut, the cap with its
// ease, the cap notches and texts, and the failure paths that close the window or stop the step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/basic/box_refused.h"
#include "core/geometry/spline.h"
#include "garment/marks.h"
#include "garment/sub_line_table.h"
#include "generators/sleeve/F袖.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "sleeve2_fixture.h"

namespace {

float Spline_Length(const float* xs, const float* ys, int n) { return Sleeve2_Curve_Length(xs, ys, n); }

TEST_F(Sleeve2_Test, TheCapOfTheBodiceArmholesMatchesItsMeasures) {
    // Takes the armholes by way of the sleeve window, as a user would, where most of the other
    // tests put the lines down directly. The two picked line numbers must be set before the
    // two-piece window opens.
    Pick_Armholes();
    ASSERT_TRUE(platform::Forms::Loaded<class F袖>());
    ASSERT_EQ(Gen_Line1, 1);
    ASSERT_EQ(Gen_Line2, 2);
    F二枚袖& w = Window();
    w.Pic1.Log_Drawing(true);
    ASSERT_TRUE(w.Sode01_山実行());
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());

    EXPECT_EQ(w.Lbl_鎌深_01.Caption(), "20.60Cm");
    // 13.6 to 17.8 in steps of 0.1 makes 43 entries; the load's 291 entries have been replaced by
    // heights that suit this armhole's depth.
    ASSERT_EQ(w.c山高センチ_01.ListCount(), 43);
    EXPECT_EQ(w.c山高センチ_01.List(0), "13.6");
    EXPECT_EQ(w.c山高センチ_01.List(42), "17.8");
    EXPECT_EQ(w.c山高センチ_01.Text(), "16.4");
    // The set-up has been used up by this run, so a later run keeps the list and the ease shares
    // as they are.
    EXPECT_EQ(w.Setup_Pending, 0);
    EXPECT_EQ(w.labelB.Caption(), "0.85");

    // Section 40: six sections and four notches.
    const char* names[] = {"AH・FAH頭", "AH・FAH中", "AH・FAH底", "AH・BAH頭", "AH・BAH中",
                           "AH・BAH底", "AH・FAH上ノッチ", "AH・FAH下ノッチ", "AH・BAH上ノッチ", "AH・BAH下ノッチ"};
    const int points[] = {4, 5, 5, 4, 5, 5, 13, 13, 13, 13};
    ASSERT_EQ(w.Store2_Count[40], 10);
    // The first six elements are the sections, stored as curves in colour 15; the last four are
    // the notches in colour 11, told apart by the value 3 in the seventh attribute.
    for (int e = 1; e <= 10; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(w.Store2_Name[40][e], names[e - 1]);
        EXPECT_EQ(w.Store2_Npts[40][e], points[e - 1]);
        EXPECT_EQ(w.Store2_Attr[40][e][0], e <= 6 ? 15 : 11);
        EXPECT_EQ(w.Store2_Attr[40][e][3], e <= 6 ? 1 : 0);
        EXPECT_EQ(w.Store2_Attr[40][e][6], e <= 6 ? 0 : 3);
    }
    // The sections share their joints and end on the underarm point.
    EXPECT_EQ(w.Store2_X[40][1][4], w.Store2_X[40][2][1]);
    EXPECT_EQ(w.Store2_X[40][3][5], 0);
    EXPECT_EQ(w.Store2_Y[40][6][5], 0);

    // The cap-height line stands on the swing point, 3 degrees off the vertical.
    const int height = Find(w, 43, "山高線");
    ASSERT_GT(height, 0);
    // 16.4 cm is 164000 model units, and 164000 * tan 3° = 8595. Y grows downwards from the
    // underarm level at 0, so the top of the cap is negative.
    EXPECT_NEAR(w.Store2_X[43][height][1], -8595, 2);
    EXPECT_NEAR(w.Store2_Y[43][height][1], -164000, 1);
    EXPECT_NEAR(w.Store2_X[43][height][2], -8595, 2);
    EXPECT_EQ(w.Store2_Y[43][height][2], 0);
    EXPECT_EQ(w.Store2_Attr[43][height][0], 8);

    const int width = Find(w, 41, "山・袖巾線");
    ASSERT_GT(width, 0);
    EXPECT_EQ(w.Store2_Y[41][width][1], 0);
    EXPECT_EQ(w.Store2_Y[41][width][2], 0);
    const float sleeve_width = w.Store2_X[41][width][2] - w.Store2_X[41][width][1];
    // The label shows centimetres to two places, so the comparison allows a little over half a
    // hundredth.
    EXPECT_NEAR(std::stod(w.Lbl_袖巾_01.Caption()), sleeve_width / 10000, 0.006);

    // The bottoms keep the armhole bottoms' lengths; the heads their share of the ease.
    EXPECT_NEAR(Spline_Length(w.FBot_X, w.FBot_Y, 5), w.Len_FAH_Bot, 10);
    EXPECT_NEAR(Spline_Length(w.BBot_X, w.BBot_Y, 5), w.Len_BAH_Bot, 10);
    // The total ease of 3.0 cm is 30000 units; the front head takes 28 percent, 8400, and the back
    // head 48 percent, 14400. The heads are longer than their armhole parts by that sum, within
    // the tolerance of the search.
    EXPECT_NEAR(w.Len_Cap_FHead + w.Len_Cap_BHead - w.Len_FAH_Head - w.Len_BAH_Head, 8400 + 14400, 300);
    EXPECT_NEAR(w.FHead_X[6], w.Swing_X, 0.1);
    EXPECT_NEAR(w.FHead_Y[6], w.Swing_Y, 0.1);
    // The heads run in opposite directions: the front one ends on the swing point, so its first
    // point and the last one of the back head are the lower ends, which share one level.
    EXPECT_EQ(w.FHead_Y[1], w.BHead_Y[6]);

    // Five cap notches, three ease texts in section 44, all as text elements of colour 7.
    int notches = 0;
    // Counts by the notch mark in the seventh attribute, across the three sections the cap's
    // notches are spread over.
    for (int s : {41, 44, 45})
        for (int e = 1; e <= w.Store2_Count[s]; ++e) notches += w.Store2_Attr[s][e][6] == 3;
    EXPECT_EQ(notches, 5);
    const std::string texts[] = {"山と外袖・B頭イセ量表示", "山と外袖・F頭イセ量表示", "山と外袖・F中イセ量表示"};
    for (const std::string& name : texts) {
        const int e = Find(w, 44, name);
        ASSERT_GT(e, 0) << name;
        EXPECT_EQ(w.Store2_Attr[44][e][2], 98);
        EXPECT_EQ(w.Store2_Attr[44][e][0], 7);
        EXPECT_EQ(w.Store2_Text[44][e], Sleeve2_General(name == texts[0]   ? w.Ease_BHead
                                                        : name == texts[1] ? w.Ease_FHead
                                                                           : w.Ease_FMid));
    }
    // The back and front head texts are set at one height.
    EXPECT_EQ(w.Store2_Y[44][Find(w, 44, texts[0])][1], w.Store2_Y[44][Find(w, 44, texts[1])][1]);

    // The ease obtained is shown with the error against the ease asked for.
    EXPECT_EQ(w.Lbl_イセ指示量.Caption(), "3.00Cm");
    // The amount depends on where the search stops, so the unit at the end and the leading word of
    // the error are checked and the figures are not.
    EXPECT_EQ(w.Lbl_イセ上がり.Caption().substr(w.Lbl_イセ上がり.Caption().size() - 2), "Cm");
    EXPECT_EQ(w.Lbl_イセ誤差.Caption().rfind("約 ", 0), 0u);

    // Six guide lines, drawn on the canvas in colour 9.
    EXPECT_EQ(w.Guide_Count, 6);
    EXPECT_EQ(w.Store2_Count[42], 6);
    const long guide = Palette_Colour(9);
    int guide_segments = 0;
    for (const platform::Draw_Record& r : w.Pic1.Drawing_Log())
        guide_segments += r.kind == platform::Draw_Record::Line && r.color == guide;
    // A lower bound: a guide drawn in several records, or drawn more than once, still passes.
    EXPECT_GE(guide_segments, 6);
    EXPECT_EQ(Draw_Colour, 15);
}

// The user may pick an armhole from either end. The copies taken into the working lines must come
// out identical for the four combinations, since the later steps rely on point 1 being at a known
// end.
TEST_F(Sleeve2_Test, EitherPickDirectionGivesTheSameOrientedArmholes) {
    struct Case {
        bool reverse_back, reverse_front;
    };
    const Case cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    std::vector<float> first;
    for (const Case& c : cases) {
        // Puts the lines down again in each round; otherwise a reversal from the round before
        // would still be in them.
        Put_Armholes();
        const auto reverse = [](int line) {
            const int n = Line_Npts[1][line];
            // Swaps point k with point n + 1 - k. With five points that is two swaps, and the
            // middle point stays.
            for (int k = 1; k <= n / 2; ++k) {
                std::swap(Line_X[1][line][k], Line_X[1][line][n + 1 - k]);
                std::swap(Line_Y[1][line][k], Line_Y[1][line][n + 1 - k]);
            }
        };
        if (c.reverse_back) reverse(1);
        if (c.reverse_front) reverse(2);
        F二枚袖& w = Window();
        w.AH_data_取得();
        std::vector<float> copy;
        for (int l : {1, 2})
            for (int k = 1; k <= Sub_Npts[l]; ++k) copy.push_back(Sub_X[l][k]), copy.push_back(Sub_Y[l][k]);
        EXPECT_EQ(Sub_Y[1][1], 0);          // the back starts at its lower end
        EXPECT_EQ(Sub_Y[2][Sub_Npts[2]], 0);  // the front ends at its lower end
        // The round without a reversal becomes the reference that the other three are compared
        // with.
        if (first.empty()) first = copy;
        EXPECT_EQ(copy, first);
    }
}

TEST_F(Sleeve2_Test, EqualEndHeightsAreCopiedReversedAndTheFrontMovesOntoTheBack) {
    // Both ends of each line lie at height 0, so height cannot tell which one is the lower end.
    // The copy is then reversed: the back starts at -40000, and the front runs 80000, 60000, 40000
    // before it is moved by -80000 to end at -40000.
    Put_Line(1, {{0, 0}, {-20000, -30000}, {-40000, 0}});
    Put_Line(2, {{40000, 0}, {60000, -30000}, {80000, 0}});
    Gen_Line1 = 1;
    Gen_Line2 = 2;
    F二枚袖& w = Window();
    w.AH_data_取得();
    EXPECT_EQ(Sub_X[1][1], -40000);
    EXPECT_EQ(Sub_X[2][1], 80000 - 80000);  // reversed, then moved onto the back's lower end
    EXPECT_EQ(Sub_X[2][3], -40000);
    // The front's lower end is kept as it was before the move, and the back's is the point where
    // both now meet.
    EXPECT_EQ(w.AH_FLow_X, 40000);
    EXPECT_EQ(w.AH_Low_X, -40000);
}

TEST_F(Sleeve2_Test, TheTotalEaseIsSplitInWholeHundredthsOfACentimetre) {
    struct Case {
        const char *total, *bmid, *bup, *fup, *fmid;
        float share_bmid, share_bup, share_fup, share_fmid;
    };
    // 3.0 cm is 30000 units, so 18, 48, 28 and 6 percent give 5400, 14400, 8400 and 1800, together
    // the whole. In the second row 18 percent of 25000 is 4500 and the padded zeros count as 0;
    // the shares need not add up to the total.
    const Case cases[] = {
        {"3.0", "18", "48", "28", "6", 5400, 14400, 8400, 1800},
        {"2.5", "18", "  0", "  0", "0", 4500, 0, 0, 0},
    };
    Put_Armholes();
    for (const Case& c : cases) {
        // The second case relies on the set-up being pending again at this point, because the
        // shares are left alone otherwise.
        F二枚袖& w = Window();
        w.c総イセ量.Text(c.total);
        w.cB中イセ率.Text(c.bmid);
        w.cB上イセ率.Text(c.bup);
        w.cF上イセ率.Text(c.fup);
        w.cF中イセ率.Text(c.fmid);
        w.AH_data_取得();
        EXPECT_FLOAT_EQ(w.Ease_Share_BMid, c.share_bmid) << c.total;
        EXPECT_FLOAT_EQ(w.Ease_Share_BUp, c.share_bup) << c.total;
        EXPECT_FLOAT_EQ(w.Ease_Share_FUp, c.share_fup) << c.total;
        EXPECT_FLOAT_EQ(w.Ease_Share_FMid, c.share_fmid) << c.total;
    }
}

TEST_F(Sleeve2_Test, RefillingTheCapHeightListFiresNoClick) {
    Put_Armholes();
    F二枚袖& w = Window();
    int clicks = 0;
    // Takes the place of the box's handler, so a click fired while the list is cleared, filled or
    // given its text would be counted and not start a draft.
    w.c山高センチ_01.Click = [&] { ++clicks; };
    w.AH_data_取得();
    EXPECT_EQ(w.c山高センチ_01.ListCount(), 43);
    EXPECT_EQ(clicks, 0);
    // Without a pending set-up the list and the shares stay.
    w.c山高センチ_01.Text("15");
    w.c総イセ量.Text("9");
    w.AH_data_取得();
    EXPECT_EQ(w.c山高センチ_01.Text(), "15");
    // 14400 is still 48 percent of 3.0 cm. Had the typed 9 cm been taken up, it would be 43200.
    EXPECT_FLOAT_EQ(w.Ease_Share_BUp, 14400);
}

TEST_F(Sleeve2_Test, TheNotchHeightsFollowTheCapHeight) {
    struct Case {
        float pct, cm, upper, lower;
    };
    // At 80 percent and 16.5 cm the upper height is 16.5 * 731 = 12061.5 and the lower one about
    // 262, where 6/26 equals (86 - 80) / (86 - 60). At 60 percent, and from 86 on, both heights
    // are 0.
    const Case cases[] = {
        {80, 16.5f, 16.5f * 731, 16.5f * 10000 * 0.00687f * 6 / 26},
        {60, 16.5f, 0, 0},
        {86, 16.5f, 0, 0},
        {87, 16.5f, 0, 0},
    };
    F二枚袖& w = Window();
    for (const Case& c : cases) {
        w.Cap_Height_Pct = c.pct;
        w.Cap_Height_Cm = c.cm;
        w.山高に対するノッチ位置確定ルーチン();
        EXPECT_NEAR(w.Upper_Notch_H, c.upper, 1.5) << c.pct;
        EXPECT_NEAR(w.Lower_Notch_H, c.lower, 1) << c.pct;
    }
}

TEST_F(Sleeve2_Test, TheLowerNotchShiftMovesTheMiddleLevels) {
    Put_Armholes();
    F二枚袖& w = Window();
    // Set by hand before the run; the chain uses the value it finds and does not work it out
    // again.
    w.Lower_Notch_H = 500;  // 0.05 cm
    ASSERT_TRUE(w.Sode01_山実行());
    const float g = 0.05f;
    // The shift of 0.05 is taken in full at level 7 and fades out in quarters above it and faster
    // below: level 5 becomes 0.62 + 0.025 = 0.645 and level 7 becomes 0.90. Levels 1 to 3 and 10
    // stay put.
    const float expected[11] = {0,     0.11f, 0.22f, 0.33f, 0.48f + 0.25f * g, 0.62f + 0.5f * g, 0.74f + 0.75f * g,
                                0.85f + g, 0.90f + 0.5f * g, 0.95f + 0.25f * g, 0.99f};
    for (int j = 1; j <= 10; ++j) EXPECT_FLOAT_EQ(w.Cut_Ratio[j], expected[j]) << j;
    EXPECT_EQ(w.labelB.Caption(), Sleeve2_General(0.85f + g));
}

TEST_F(Sleeve2_Test, WithoutSwingTheSwingPointStandsAboveTheUnderarmPoint) {
    Put_Armholes();
    F二枚袖& w = Window();
    w.c振り角度_01.Text("0");
    ASSERT_TRUE(w.Sode01_山実行());
    // The sideways offset is the cap height times the tangent of the angle, so it vanishes at 0
    // degrees while the height stays 16.4 cm.
    EXPECT_NEAR(w.Swing_X, 0, 1);
    EXPECT_NEAR(w.Swing_Y, -164000, 1);
}

TEST_F(Sleeve2_Test, TheReferenceArchFollowsTheCapPercentage) {
    F二枚袖& w = Window();
    struct Case {
        float pct;
        float y5;  // point 5 of the arch
    };
    // Point 5 is known at 85 and at 65 percent, and other percentages lie on the straight line
    // through those two. 80 is a quarter of the way from 85 to 65, about -42546; 90 lies a quarter
    // beyond on the other side, about -52322, so the line is not cut off at 85.
    const Case cases[] = {{85, -47434}, {65, -27883}, {80, -47434 + 5.0f / 20 * (-27883 + 47434)}, {90, -47434 - 5.0f / 20 * (-27883 + 47434)}};
    for (const Case& c : cases) {
        w.Cap_Height_Pct = c.pct;
        w.頭頂部Data取得();
        EXPECT_NEAR(w.Top_Y[5], c.y5, 0.5) << c.pct;
        // The first point's X does not depend on the percentage.
        EXPECT_EQ(w.Top_X[1], 147200);
    }
}

// ---- failures ----

struct Failure_Case {
    const char* what;
    // Points in drawing order; the first one goes into slot 1 of the line.
    std::vector<std::pair<float, float>> back, front;
};

TEST_F(Sleeve2_Test, AnUnusableArmholeShowsItsMessageAndClosesTheWindow) {
    const Failure_Case cases[] = {
        // Every end at one height: no armhole depth.
        {"flat", {{0, 0}, {-20000, -1}, {-40000, 0}}, {{40000, 0}, {20000, -1}, {0, 0}}},
        // A back armhole that the upper levels miss.
        {"short back", {{0, 0}, {-30000, -20000}, {-40000, -60000}}, {{40000, -200000}, {38000, -45000}, {0, 0}}},
    };
    for (const Failure_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the dialogs of the case before, so that exactly one shown dialog can be asserted
        // below.
        platform::Dialog_Script::Clear();
        // Overwrites the points of a line that already exists. The line count and the picked line
        // numbers stay as Put_Armholes left them.
        const auto put = [](int line, const std::vector<std::pair<float, float>>& pts) {
            Line_Npts[1][line] = static_cast<std::int16_t>(pts.size());
            for (std::size_t k = 0; k < pts.size(); ++k)
                Line_X[1][line][k + 1] = pts[k].first, Line_Y[1][line][k + 1] = pts[k].second;
        };
        Put_Armholes();
        put(1, c.back);
        put(2, c.front);
        const int lines = Line_Count[1];
        // Disabled by hand so that the check at the end proves that closing the window enables the
        // main form again.
        form->Enabled(false);
        // The answer is queued before the run, because the message comes up inside it.
        platform::Dialog_Script::Answer_Message(platform::vbCancel);
        F二枚袖& w = Window();
        EXPECT_FALSE(w.Sode01_山実行());
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        const platform::Shown_Dialog& d = platform::Dialog_Script::Shown()[0];
        EXPECT_EQ(d.title, "アームホールの形状が不適切です。");
        EXPECT_EQ(d.prompt, "前後の繋がりの良いアームホールを指定してください。");
        EXPECT_EQ(d.style, platform::vbExclamation + platform::vbCancelTryContinue);
        // The failed run has closed the window itself, so w must not be used from here on.
        EXPECT_FALSE(platform::Forms::Loaded<F二枚袖>());
        EXPECT_TRUE(form->Enabled());
        EXPECT_EQ(Line_Count[1], lines);
    }
}

TEST_F(Sleeve2_Test, AMiddleThatMissesItsLevelTakesTheArmholeFailure) {
    Put_Armholes();
    F二枚袖& w = Window();
    // 500 cm against an armhole about 20 cm deep. The miss happens in the cap, yet it is reported
    // with the armhole's message and closes the window too; here the answer is Continue, above it
    // was Cancel, and the outcome is the same.
    w.Cap_Lower_Notch_Shift = 5000000;  // the middle's circle never reaches its level
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    EXPECT_FALSE(w.Sode01_山実行());
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "アームホールの形状が不適切です。");
    EXPECT_FALSE(platform::Forms::Loaded<F二枚袖>());
}

// A total ease past the drawing's world (1 km) never reaches the search: its box refuses it.
TEST_F(Sleeve2_Test, ATotalEaseNoDrawingHoldsIsRefusedByItsBox) {
    Put_Armholes();
    F二枚袖& w = Window();
    w.c総イセ量.Text("100000");
    try {
        w.Sode01_山実行();
        // Reached when the run returns without an exception, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no refusal";
    } catch (const basic::Box_Refused& refused) {
        // The refusal has to name the box, so that the user knows which value to change.
        EXPECT_NE(std::string(refused.what()).find("総イセ量"), std::string::npos) << refused.what();
    }
}

TEST_F(Sleeve2_Test, AHeadSearchThatCannotReachItsLengthStopsTheStep) {
    struct Case {
        const char* what;
        float upper_notch;
        const char* total;
        std::vector<std::string> titles;
    };
    // An upper notch height of 2000000 is 200 cm, for a cap of about 16 cm, so no shape of the
    // head comes down to the length asked for.
    const Case cases[] = {
        {"too tall to shrink", 2000000, " 3.0", {"セクションYama1にてエラーが発生しました。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Dialog_Script::Clear();
        Put_Armholes();
        F二枚袖& w = Window();
        w.Upper_Notch_H = c.upper_notch;
        w.c総イセ量.Text(c.total);
        // A text the chain would not write itself, so finding it again shows that the labels were
        // not reached.
        w.Lbl_イセ上がり.Caption("before");
        for (std::size_t k = 0; k < c.titles.size(); ++k) platform::Dialog_Script::Answer_Message(platform::vbTryAgain);
        EXPECT_FALSE(w.Sode01_山実行());
        const auto& shown = platform::Dialog_Script::Shown();
        ASSERT_EQ(shown.size(), c.titles.size());
        for (std::size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k].title, c.titles[k]);
            EXPECT_EQ(shown[k].prompt, "入力値をご確認ください。前山で不正な値が指定されている可能性があります。");
        }
        // The window stays open with what the step had registered; the labels keep their texts.
        ASSERT_TRUE(platform::Forms::Loaded<F二枚袖>());
        // The armhole's six sections and four notches are registered before the head search, and
        // nothing has gone into section 44 by then. Unlike an armhole failure, this one leaves the
        // window open for another value.
        EXPECT_EQ(w.Store2_Count[40], 10);
        EXPECT_EQ(w.Store2_Count[44], 0);
        EXPECT_EQ(w.Lbl_イセ上がり.Caption(), "before");
    }
}

TEST_F(Sleeve2_Test, AJointOfMoreThan33PointsIsRefused) {
    F二枚袖& w = Window();
    Aux_Count[1] = 20;
    Aux_Count[2] = 15;
    EXPECT_THROW(w.順路9_合印作成(), Toolkit_Error);
    // 20 + 1 points are well within the limit, but a side with a single point has no direction at
    // the joint and is refused as well.
    Aux_Count[2] = 1;
    EXPECT_THROW(w.順路9_合印作成(), Toolkit_Error);
}

}  // namespace

namespace {

TEST_F(Sleeve2_Test, ARebuildLeavesNoOldTextOnItsLines) {
    // Store slots keep their texts between rebuilds; a line registered into a slot that held a
    // text must not carry it into the drawing.
    Put_Armholes();
    F二枚袖& w = Window();
    ASSERT_TRUE(w.Sode01_山実行());
    // Marks the unused slots too, since a line of the next run may be registered into any of them.
    for (int s = 40; s <= 45; ++s)
        for (int e = 1; e <= Part_Store2::Store2_Elements; ++e) w.Store2_Text[s][e] = "1.2";
    ASSERT_TRUE(w.Sode01_山実行());
    // Text elements, with 98 in the third attribute, are left out because they carry a text of
    // their own.
    for (int s = 40; s <= 45; ++s)
        for (int e = 1; e <= w.Store2_Count[s]; ++e)
            if (w.Store2_Attr[s][e][2] != 98) EXPECT_EQ(w.Store2_Text[s][e], "") << w.Store2_Name[s][e];
}

}  // namespace

namespace {

TEST(Sleeve2_Labels, TheObtainedEaseAddsAHundredthAndTheErrorIsCutDown) {
    struct Case {
        float e;  // model units
        double asked;
        const char *obtained, *error;
    };
    // 29500 is 2.95 cm and shows as 2.96; less the 2.996 asked for that is -0.036, cut down to
    // -0.04. 29950 is 2.995, cut to 2.99 and shown as 3.00. The first row's 0.01 fits 3.01 - 2.99,
    // which in binary falls just under 0.02.
    const Case cases[] = {
        {30000, 2.99, "3.01Cm", "約 0.01Cm"},
        {29950, 3.0, "3.00Cm", "約 0.00Cm"},
        {29500, 2.996, "2.96Cm", "約 -0.04Cm"},
        {29850, 2.994, "2.99Cm", "約 -0.01Cm"},  // an error of -0.004 cm shows -0.01
    };
    for (const Case& c : cases) {
        const Sleeve2_Ease_Texts t = Sleeve2_Ease_Obtained(c.e, c.asked);
        EXPECT_EQ(t.obtained, c.obtained) << c.e;
        EXPECT_EQ(t.error, c.error) << c.e;
    }
}

TEST_F(Sleeve2_Test, TheMatchMarkLiesAtTheJointWithItsRingOnTheReferenceSide) {
    F二枚袖& w = Window();
    // Slot 0 is unused. The first curve ends at the origin and the second begins there, so the
    // joint is the origin and both run along the X axis.
    const float ax[5] = {0, -30000, -20000, -10000, 0}, ay[5] = {0, 0, 0, 0, 0};
    const float bx[4] = {0, 0, 10000, 20000}, by[4] = {0, 0, 0, 0};
    for (float side : {1000.0f, -1000.0f}) {
        w.Load_Joint(ax, ay, 4, bx, by, 3);
        // The mouse position serves as the reference point; its Y alone changes sign between the
        // two rounds, and the ring has to change sides with it.
        Mouse_X = 0;
        Mouse_Y = side;
        w.順路9_合印作成();
        ASSERT_EQ(Mark_Npts, 13);
        EXPECT_EQ(Tool_Name, "合印_15mm");
        EXPECT_EQ(Cur_Point, 2);
        EXPECT_NEAR(Ctrl_X[1], 0, 1);
        EXPECT_NEAR(Ctrl_Y[1], 0, 1);
        for (int k = 4; k <= 13; ++k) {
            EXPECT_NEAR(Ctrl_X[k], 0, 1300) << k;
            // Multiplying by the side makes the product positive just when the ring lies on the
            // reference side, and 9999 in place of 10000 leaves room for rounding.
            EXPECT_GE(Ctrl_Y[k] * side, 9999 * 1000) << k;  // the ring 1 to 1.24 cm on that side
        }
    }
}

}  // namespace

namespace {

TEST_F(Sleeve2_Test, ALevelAboveTheBackArmholeOnlyMissesWhereNothingUsesIt) {
    // The back armhole ends below the front armhole's upper end: level 11, at that height,
    // misses it and stays at the origin; the cap is drafted all the same.
    Put_Line(1, {{0, 0}, {-30000, -15000}, {-45000, -50000}, {-50000, -110000}, {-45000, -185000}});
    Put_Line(2, {{40000, -200000}, {45000, -110000}, {38000, -45000}, {22000, -12000}, {0, 0}});
    Gen_Line1 = 1;
    Gen_Line2 = 2;
    F二枚袖& w = Window();
    ASSERT_TRUE(w.Sode01_山実行());
    EXPECT_EQ(w.BCut_X[11], 0);
    EXPECT_EQ(w.BCut_Y[11], 0);
    // A cut at level 1 shows that the miss is confined to where the back armhole ends and has not
    // emptied the lower levels.
    EXPECT_NE(w.BCut_X[1], 0);
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
}

}  // namespace

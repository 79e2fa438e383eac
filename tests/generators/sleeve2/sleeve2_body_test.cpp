// The top and under sleeve of the two-piece window: seams, elbow and cuff lines, the back seam
// taper, the vents of each opening and the failures that stop the step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geometry/spline.h"
#include "sleeve2_fixture.h"

namespace {

float Length_Of(const F二枚袖& w, int sec, int e) {
    return std::hypot(w.Store2_X[sec][e][2] - w.Store2_X[sec][e][1], w.Store2_Y[sec][e][2] - w.Store2_Y[sec][e][1]);
}

std::vector<std::string> Names(const F二枚袖& w, int sec) {
    std::vector<std::string> names;
    for (int e = 1; e <= w.Store2_Count[sec]; ++e) names.push_back(w.Store2_Name[sec][e]);
    return names;
}

TEST_F(Sleeve2_Test, ThePlainSleeveHasItsSeamsElbowAndCuffLines) {
    Put_Armholes();
    F二枚袖& w = Window();
    ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());

    // The top sleeve's grain line from the swing point down the sleeve length.
    const int grain = Find(w, 46, "外袖・地の目");
    ASSERT_GT(grain, 0);
    EXPECT_EQ(Count(w, 46, "外袖・地の目"), 3);
    EXPECT_EQ(w.Store2_X[46][grain][1], w.Swing_X);
    EXPECT_EQ(w.Store2_Y[46][grain][1], w.Swing_Y);
    EXPECT_NEAR(Length_Of(w, 46, grain), 560000, 1);
    EXPECT_EQ(w.Store2_Attr[46][grain][0], 8);
    EXPECT_EQ(Count(w, 48, "内袖・地の目"), 3);
    EXPECT_EQ(w.Store2_Y[48][Find(w, 48, "内袖・地の目")][1], -10000);

    // The cuff base line is half the cuff circumference; the front cuff point lies on the
    // sleeve-length circle below the swing point, straight under the front seam guide.
    const int cuff = Find(w, 42, "基図_案内線・袖口基線");
    ASSERT_GT(cuff, 0);
    EXPECT_NEAR(Length_Of(w, 42, cuff), 130000, 1);
    EXPECT_EQ(w.FCuff_X, w.F_Seam_X);
    EXPECT_GT(w.FCuff_Y, w.Swing_Y);
    EXPECT_NEAR(std::hypot(w.FCuff_X - w.Swing_X, w.FCuff_Y - w.Swing_Y), 560000, 1);

    const int elbow = Find(w, 42, "基図_案内線・肘ライン");
    ASSERT_GT(elbow, 0);
    EXPECT_NEAR(w.Store2_Y[42][elbow][2], 144000, 1);
    EXPECT_EQ(w.Lbl_肘y.Caption(), "14.4");

    // The plain back seams, the cuff lines, no vent.
    EXPECT_EQ(Count(w, 46, "基と外袖・明き無し_B縫合線&裏地_外袖"), 1);
    EXPECT_EQ(Count(w, 47, "内袖・明き無し_B縫合線&F裏地&裏地_内袖"), 1);
    for (int s : {46, 47})
        for (const std::string& name : Names(w, s)) EXPECT_EQ(name.find("Bent"), std::string::npos) << name;
    const int top_cuff = Find(w, 46, "基と外袖・外袖口を結ぶ&裏地_外袖");
    ASSERT_GT(top_cuff, 0);
    EXPECT_EQ(w.Store2_X[46][top_cuff][1], w.Outer_BCuff_X);
    EXPECT_EQ(w.Store2_X[46][top_cuff][2], w.FCuff_X);
    EXPECT_EQ(w.Store2_Npts[47][Find(w, 47, "内袖・袖口を結ぶ&裏地_内袖")], 2);

    // Colours: the under sleeve's outlines 13 but the whole mirrored back middle 15; the back
    // middle ease text in section 41.
    EXPECT_EQ(w.Store2_Attr[47][Find(w, 47, "内袖・F山底")][0], 13);
    EXPECT_EQ(w.Store2_Attr[42][Find(w, 42, "基図_案内線・B縫合線_基線")][0], 1);
    EXPECT_EQ(w.Store2_Attr[42][Find(w, 42, "基図_案内線・B縫合線_基線")][4], 2);
    EXPECT_EQ(w.Store2_Attr[47][Find(w, 47, "内袖・B山下ノッチ")][6], 3);
    const int ease = Find(w, 41, "山・B山中イセ量Text");
    ASSERT_GT(ease, 0);
    EXPECT_EQ(w.Store2_Text[41][ease], w.Lbl_B中イセ表示.Caption());

    // The back cap is split by the sub-procedure the seam line chose.
    const bool via_mid = w.BSeam_Via_Mid == -1;
    EXPECT_EQ(Count(w, 46, "基と外袖・分割した内袖B中_上部"), via_mid ? 1 : 0);
    EXPECT_EQ(Count(w, 47, "内袖・B山中"), via_mid ? 0 : 1);
    if (!via_mid) EXPECT_EQ(w.Store2_Attr[47][Find(w, 47, "内袖・B山中")][0], 15);
    EXPECT_EQ(Count(w, 46, "基と外袖・B山頭"), 1);

    // The top sleeve's back seam starts BSeam_Up_Half left of the guide and ends
    // BSeam_Low_Half (0 here) right of it; the under sleeve's mirrors it.
    EXPECT_NEAR(w.Outer_BSeam_X[4], w.BSeam_Base_X[4], 0.5);
    EXPECT_NEAR(w.Inner_BSeam_X[4], w.BSeam_Base_X[4], 0.5);
    EXPECT_EQ(w.Store2_Count[49], 0);
}

TEST_F(Sleeve2_Test, TheBackSeamsTaperFromTheirUpperToTheirLowerShift) {
    struct Case {
        const char *upper, *lower;
    };
    const Case cases[] = {{" 0", " 0"}, {"2.0", " 1"}, {"1", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upper) + "/" + c.lower);
        Put_Armholes();
        F二枚袖& w = Window();
        w.cB縫合線上移動量.Text(c.upper);
        w.cB縫合線下移動量.Text(c.lower);
        ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
        const float up = w.BSeam_Up_Half, low = w.BSeam_Low_Half;
        EXPECT_FLOAT_EQ(low, static_cast<float>(basic::Val(c.lower)) * 5000);
        // Point 4 moves by the whole shift, points 2 and 3 by part of it.
        EXPECT_NEAR(w.Outer_BSeam_X[4], w.BSeam_Base_X[4] + low, 0.5);
        EXPECT_NEAR(w.Inner_BSeam_X[4], w.BSeam_Base_X[4] - low, 0.5);
        for (int i = 2; i <= 3; ++i) {
            EXPECT_GE(w.Outer_BSeam_X[i], w.BSeam_Base_X[i] - up - 0.5);
            EXPECT_LE(w.Outer_BSeam_X[i], w.BSeam_Base_X[i] + low + 0.5);
            EXPECT_NEAR(w.Outer_BSeam_X[i] - w.BSeam_Base_X[i], w.BSeam_Base_X[i] - w.Inner_BSeam_X[i], 0.5);
        }
        EXPECT_EQ(w.Inner_BSeam_X[1], w.Inner_BTop_X);
        platform::Forms::Unload<F二枚袖>();
    }
}

TEST_F(Sleeve2_Test, TheTipShiftMovesOnlyTheTopSleevesFrontCuffEnd) {
    Put_Armholes();
    F二枚袖& w = Window();
    ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
    const float y1 = w.Outer_FSeam_Y[1], y2 = w.Outer_FSeam_Y[2], inner = w.Inner_FSeam_Y[1];
    const std::string stretch = w.Lbl_F肘伸ばし量.Caption();
    w.Tip_Shift = 5000;
    ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
    EXPECT_FLOAT_EQ(w.Outer_FSeam_Y[1], y1 + 5000);
    EXPECT_FLOAT_EQ(w.Outer_FSeam_Y[2], y2);
    EXPECT_FLOAT_EQ(w.Inner_FSeam_Y[1], inner);
    const int line18 = Find(w, 46, "基と外袖・外袖口を結ぶ&裏地_外袖");
    EXPECT_FLOAT_EQ(w.Store2_Y[46][line18][3], y1 + 5000);
    EXPECT_NE(w.Lbl_F肘伸ばし量.Caption(), stretch);
}

TEST_F(Sleeve2_Test, TheVentSettingsAreCorrectedWithoutAHandler) {
    struct Case {
        const char *opening, *length, *width;
        const char *length_after, *opening_after;
    };
    const Case cases[] = {
        {"本開き", "30", "3.5", "28", "本開き"},
        {"本開き", "10", "0", "10", "無し"},
        {"開き見せ", "0", "3.5", "0", "無し"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Put_Armholes();
        F二枚袖& w = Window();
        int clicks = 0;
        w.cBent長.Click = [&] { ++clicks; };
        w.c開き.Click = [&] { ++clicks; };
        w.c開き.Text(c.opening);
        w.cBent長.Text(c.length);
        w.cBent巾.Text(c.width);
        ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
        EXPECT_EQ(w.cBent長.Text(), c.length_after);
        EXPECT_EQ(w.c開き.Text(), c.opening_after);
        EXPECT_EQ(w.Opening_Type, c.opening_after);
        EXPECT_EQ(clicks, 0);
        platform::Forms::Unload<F二枚袖>();
    }
}

TEST_F(Sleeve2_Test, EachOpeningOutlinesItsVents) {
    struct Case {
        const char* opening;
        int top_lines, under_lines;  // lines named with "Bent" in sections 46 and 47
        float under_width;           // the under sleeve's strip width
    };
    const Case cases[] = {{"本開き", 5, 6, 70000}, {"開き見せ", 5, 5, 35000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        Put_Armholes();
        F二枚袖& w = Window();
        w.c開き.Text(c.opening);
        ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
        int top = 0, under = 0;
        for (const std::string& n : Names(w, 46)) top += n.find("Bent") != std::string::npos;
        for (const std::string& n : Names(w, 47)) under += n.find("Bent") != std::string::npos;
        EXPECT_EQ(top, c.top_lines);
        EXPECT_EQ(under, c.under_lines);
        EXPECT_EQ(Count(w, 46, "基と外袖・明き無し_B縫合線&裏地_外袖"), 0);

        // The top sleeve's seam ends 10 cm along its curve from the cuff end.
        Ctrl_Count = 3;
        const float xs[4] = {w.Outer_BCuff_X, w.Outer_BSeam_X[3], w.Outer_BSeam_X[2], w.Outer_BSeam_X[1]};
        const float ys[4] = {w.Outer_BCuff_Y, w.Outer_BSeam_Y[3], w.Outer_BSeam_Y[2], w.Outer_BSeam_Y[1]};
        for (int k = 0; k < 4; ++k) Ctrl_X[k] = xs[k], Ctrl_Y[k] = ys[k];
        Spline_Evaluate();
        double along = 0, best = 1e30, at = 0;
        for (int k = 2; k <= Curve_Count; ++k) {
            along += std::hypot(Curve_X[k] - Curve_X[k - 1], Curve_Y[k] - Curve_Y[k - 1]);
            const double gap = std::hypot(Curve_X[k] - w.Outer_BSeam_X[4], Curve_Y[k] - w.Outer_BSeam_Y[4]);
            if (gap < best) best = gap, at = along - gap;
        }
        EXPECT_NEAR(at, 100000, 2000);
        EXPECT_LT(best, 20000);

        // The strips: one width on the top sleeve, towards smaller X; the under sleeve's.
        const int top_edge = Find(w, 46, "基と外袖・Bent上辺");
        ASSERT_GT(top_edge, 0);
        EXPECT_NEAR(Length_Of(w, 46, top_edge), 35000, 1);
        EXPECT_LT(w.Store2_X[46][top_edge][2], w.Store2_X[46][top_edge][1]);
        const char* under_edge = std::string(c.opening) == "本開き" ? "内袖・Bent上辺" : "内袖・Bent開きの部分&裏地_内袖";
        int e = 0;
        for (int k = 1; k <= w.Store2_Count[47]; ++k)
            if (w.Store2_Name[47][k] == under_edge && w.Store2_Attr[47][k][0] == 13) {
                e = k;
                break;
            }
        ASSERT_GT(e, 0);
        EXPECT_NEAR(Length_Of(w, 47, e), c.under_width, 1);
        // Seam point 4 is the vent top; the cuff ends stay.
        EXPECT_NE(w.Inner_BSeam_Y[4], w.Inner_BCuff_Y);
        EXPECT_EQ(w.BCuff_X, w.Inner_BCuff_X);
        platform::Forms::Unload<F二枚袖>();
    }
}

TEST_F(Sleeve2_Test, AVerticalSeamGetsItsStripStraightToTheLeft) {
    F二枚袖& w = Window();
    const float xs[5] = {0, 0, 0, 0, 0}, ys[5] = {0, 0, 100000, 200000, 300000};
    for (int i = 1; i <= 4; ++i) w.Outer_BSeam_X[i] = xs[i], w.Outer_BSeam_Y[i] = ys[i];
    w.Vent_Len = 100000;
    w.Vent_Width = 35000;
    w.順路5_Sode01_外袖用B縫合線とBentの作成();
    EXPECT_NEAR(w.Outer_BSeam_Y[4], 200000, 1);
    const int e = Find(w, 46, "基と外袖・Bent上辺");
    ASSERT_GT(e, 0);
    EXPECT_NEAR(w.Store2_X[46][e][2], -35000, 0.5);
    EXPECT_NEAR(w.Store2_Y[46][e][2], 200000, 0.5);
}

TEST_F(Sleeve2_Test, AVentThatCannotBeBuiltIsRefused) {
    struct Case {
        const char* what;
        float ys[5];
        float xs[5];
        float vent;
    };
    const Case cases[] = {
        {"longer than the seam", {0, 0, 10000, 20000, 30000}, {0, 0, 0, 0, 0}, 50000},
        {"horizontal chord", {0, 0, 0, 0, 0}, {0, 0, 10000, 20000, 30000}, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        F二枚袖& w = Window();
        for (int i = 1; i <= 4; ++i) w.Outer_BSeam_X[i] = c.xs[i], w.Outer_BSeam_Y[i] = c.ys[i];
        w.Vent_Len = c.vent;
        w.Vent_Width = 35000;
        EXPECT_THROW(w.順路5_Sode01_外袖用B縫合線とBentの作成(), Toolkit_Error);
    }
}

TEST_F(Sleeve2_Test, AFailedConstructionStopsTheStepWithItsMessage) {
    // A sleeve shorter than the front seam guide lies from the swing point: no front cuff.
    Put_Armholes();
    F二枚袖& w = Window();
    w.c袖丈_01.Text(" 5");
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    EXPECT_FALSE(w.順路4_Sode01_袖下を作る_New());
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    const platform::Shown_Dialog& d = platform::Dialog_Script::Shown()[0];
    EXPECT_EQ(d.title, "セクション袖下にてエラーが発生しました。");
    EXPECT_EQ(d.prompt, "入力値をご確認ください。袖下で不正な値が指定されている可能性があります。");
    EXPECT_EQ(d.style, platform::vbExclamation + platform::vbCancelTryContinue);
    // The window stays open with the lines registered so far.
    ASSERT_TRUE(platform::Forms::Loaded<F二枚袖>());
    EXPECT_EQ(Count(w, 47, "内袖・F山底"), 1);
    EXPECT_EQ(Count(w, 46, "外袖・地の目"), 0);
}

}  // namespace

// The linings of the two-piece sleeve: their lines in order, the pleats, the cuff texts, the
// canvas that shows them alone, and a cut that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "render/canvas.h"
#include "render/draw_state.h"
#include "sleeve2_fixture.h"

namespace {

// Reads the section from entry 1 up to its count, keeping order and repeats, so comparing the
// result with a list also catches a line that is missing, doubled or moved.
std::vector<std::string> Names(const F二枚袖& w, int sec) {
    std::vector<std::string> names;
    for (int e = 1; e <= w.Store2_Count[sec]; ++e) names.push_back(w.Store2_Name[sec][e]);
    return names;
}

// Runs step 4 and then step 9 once per opening, each time in a newly loaded window, and compares
// section 49 with the top sleeve's list and section 50 with the under sleeve's.
TEST_F(Sleeve2_Test, TheLiningsHoldTheLinesOfEachStepInOrder) {
    struct Case {
        const char* opening;
        std::vector<std::string> top, under;
    };
    // The three grain entries share one name, so the expected list holds it three times in a row.
    const std::vector<std::string> grain3(3, "外袖・地の目"), under_grain3(3, "内袖・地の目");
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Case cases[] = {
        {"無し",
         join({{"外袖_裏の外周線(B山頭)"}, grain3,
               {"内袖_裏の外袖線(F山頭)", "外袖_裏の内部線(SPノッチ)", "外袖_裏の内部線(F縫合線)", "外袖_裏の外周線(F縫合線)",
                "外袖_裏の内部線(F山中 + 頭)", "外袖_裏の内部線(B山頭)", "外袖_裏の内部線(Bent無しB縫合線)",
                "外袖_裏の外周線(Bent無しB縫合線)", "外袖_裏の外周線・外袖の袖口を結ぶ", "外袖_裏のテキスト・袖口キセ量を表示",
                "外袖_裏の袖口キセ線"}}),
         join({{"内袖_裏の外周線・B山底"}, under_grain3,
               {"内袖_裏の外周線(F山底)", "内袖_裏の内部線(F山底)", "内袖_裏の内部線(B山底)", "内袖_裏の内部線(Bent無しB縫合線)",
                "内袖_裏の外周線(Bent無しB縫合線)", "内袖_裏の内部線(F縫合線)", "内袖_裏の外周線(F縫合線)",
                "内袖_裏の外周線・袖口を結ぶ", "内袖_裏のテキスト・袖口キセ量を表示", "内袖_裏の内部線(袖口キセ線)"}})},
        {"本開き",
         join({{"外袖_裏の外周線(B山頭)"}, grain3,
               {"内袖_裏の外袖線(F山頭)", "外袖_裏の内部線(SPノッチ)", "外袖_裏の内部線(F縫合線)", "外袖_裏の外周線(F縫合線)",
                "外袖_裏の内部線(F山中 + 頭)", "外袖_裏の内部線(B山頭)", "外袖_裏の内部線(Bent有りB縫合線)",
                "外袖_裏の外周線(Bent有りB縫合線)", "外袖_裏の内部線(スリットに平行線)", "外袖_裏の内部線(スリットと平行線を結ぶ)",
                "外袖_裏の外周線・外袖の袖口を結ぶ", "外袖_裏のテキスト・袖口キセ量を表示", "外袖_裏の袖口キセ線"}}),
         join({{"内袖_裏の外周線・B山底"}, under_grain3,
               {"内袖_裏の外周線(F山底)", "内袖_裏の内部線(F山底)", "内袖_裏の内部線(B山底)", "内袖_裏の内部線(B縫合線)",
                "内袖_裏の内部線(B縫合線のスリット部分)", "外袖_裏の外周線(Bent有りB縫合線)", "内袖_裏の内部線(F縫合線)",
                "内袖_裏の外周線(F縫合線)", "内袖_裏の外周線・袖口を結ぶ", "内袖_裏のテキスト・袖口キセ量を表示",
                "内袖_裏の内部線(袖口キセ線)"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        Put_Armholes();
        F二枚袖& w = Window();
        // Set after Window(), whose presets type 無し into this box and would overwrite the case's
        // opening.
        w.c開き.Text(c.opening);
        w.Lbl_袖口キセ量.Caption("0.75");
        ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
        ASSERT_TRUE(w.順路9_袖裏作成());
        EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
        EXPECT_EQ(Names(w, 49), c.top);
        EXPECT_EQ(Names(w, 50), c.under);
        EXPECT_EQ(w.Store2_Count[51], 0);

        // The seams are 4 points without an opening and 5 with one; the outlines are 15 and
        // the inner lines 8.
        const int seam_points = std::string(c.opening) == "無し" ? 4 : 5;
        for (int e = 1; e <= w.Store2_Count[49]; ++e) {
            const std::string& n = w.Store2_Name[49][e];
            // The closing bracket limits this to names that end in the back seam, the inner line
            // and the outline alike; front seams read F縫合線) and do not match.
            if (n.find("B縫合線)") != std::string::npos) EXPECT_EQ(w.Store2_Npts[49][e], seam_points) << n;
            // The SP notch is named as an inner line too, but is left out of the colour check.
            if (n.find("内部線") != std::string::npos && n.find("ノッチ") == std::string::npos)
                EXPECT_EQ(w.Store2_Attr[49][e][0], 8) << n;
            if (n.find("外周線") != std::string::npos) EXPECT_EQ(w.Store2_Attr[49][e][0], 15) << n;
        }
        // The pleat texts, at height 0.5 in colour 7.
        for (int s : {49, 50}) {
            int texts = 0;
            // A third attribute of 98 picks out the entries that carry a text.
            for (int e = 1; e <= w.Store2_Count[s]; ++e)
                if (w.Store2_Attr[s][e][2] == 98) {
                    ++texts;
                    EXPECT_EQ(w.Store2_Text[s][e], "キセ0.75");
                    EXPECT_EQ(w.Store2_Attr[s][e][0], 7);
                }
            // Without this count a lining that had lost its text would pass, as the checks in the
            // loop would never run.
            EXPECT_EQ(texts, 1);
        }
        EXPECT_FLOAT_EQ(w.Store2_Text_Height, 0.5f);
        // The lining's front cuff points replace the sleeve's until step 4 runs again.
        const int front = Find(w, 49, "外袖_裏の外周線(F縫合線)");
        EXPECT_EQ(w.Outer_FCuff_X, w.Store2_X[49][front][1]);
        // Unloading makes the next opening start from a new window, with no lines or settings of
        // this one.
        platform::Forms::Unload<F二枚袖>();
    }
}

// With the four pleat allowances at zero nothing is left to widen or raise the lining, so both fit
// scales must be 1 and the cap outline must coincide with the sleeve's cap drawn inside it.
TEST_F(Sleeve2_Test, WithoutPleatsTheLiningCapLiesOnTheSleeveCap) {
    Put_Armholes();
    F二枚袖& w = Window();
    for (platform::ComboBox* box : {&w.c上キセ巾, &w.c袖下キセ巾, &w.c鎌底キセ上げ量, &w.cSPキセ上げ量}) box->Text("0");
    ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
    ASSERT_TRUE(w.順路9_袖裏作成());
    EXPECT_FLOAT_EQ(w.Fit_Scale_H, 1);
    EXPECT_FLOAT_EQ(w.Fit_Scale_V, 1);
    const int outline = Find(w, 49, "外袖_裏の外周線(B山頭)"), inner = Find(w, 49, "外袖_裏の内部線(B山頭)");
    // The loop below pairs the points by index, so both lines need the same number of them.
    ASSERT_EQ(w.Store2_Npts[49][outline], w.Store2_Npts[49][inner]);
    for (int k = 1; k <= w.Store2_Npts[49][outline]; ++k) {
        EXPECT_NEAR(w.Store2_X[49][outline][k], w.Store2_X[49][inner][k], 0.5);
        EXPECT_NEAR(w.Store2_Y[49][outline][k], w.Store2_Y[49][inner][k], 0.5);
    }
    // The front seam's outline starts 1 cm along it above the inner seam's cuff end.
    const int seam = Find(w, 49, "外袖_裏の外周線(F縫合線)"), base = Find(w, 49, "外袖_裏の内部線(F縫合線)");
    // Coordinates run at 10000 to the centimetre, so the 1 cm is met to within 1 unit; the cap's
    // tolerance of 0.5 above is 0.00005 cm.
    EXPECT_NEAR(std::hypot(w.Store2_X[49][seam][1] - w.Store2_X[49][base][1], w.Store2_Y[49][seam][1] - w.Store2_Y[49][base][1]),
                10000, 1);
}

// Step 9 runs twice after a single step 4. The second run must replace the first lining: if it
// appended, a section of 15 lines would come back with 30.
TEST_F(Sleeve2_Test, ALiningSettingChangedTwiceLeavesOneLiningShownAlone) {
    Put_Armholes();
    F二枚袖& w = Window();
    ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
    ASSERT_TRUE(w.順路9_袖裏作成());
    const int top = w.Store2_Count[49], under = w.Store2_Count[50];
    w.c上キセ巾.Text("1");
    w.Pic1.Log_Drawing(true);
    // Cleared just before the second run, so that the log holds that run's drawing alone.
    w.Pic1.Clear_Drawing_Log();
    ASSERT_TRUE(w.順路9_袖裏作成());
    EXPECT_EQ(w.Store2_Count[49], top);
    EXPECT_EQ(w.Store2_Count[50], under);
    EXPECT_GT(w.Store2_Count[46], 0);  // the sleeve stays in the store
    // The canvas is fitted to the linings only and draws no guide line.
    float x1 = 1e9f, x2 = -1e9f;
    for (int s : {49, 50})
        for (int e = 1; e <= w.Store2_Count[s]; ++e)
            for (int k = 1; k <= w.Store2_Npts[s][e]; ++k) x1 = std::min(x1, w.Store2_X[s][e][k]), x2 = std::max(x2, w.Store2_X[s][e][k]);
    // The canvas adds the offset before scaling, and the middle of the linings must land at 1600.
    // With a middle of 200000 and a scale of 0.01 the offset would be -40000: (200000 - 40000) *
    // 0.01 = 1600.
    EXPECT_NEAR(((x1 + x2) / 2 + w.Preview_OffX) * w.Preview_Scale, 1600, 0.5);
    for (const platform::Draw_Record& r : w.Pic1.Drawing_Log())
        if (r.kind == platform::Draw_Record::Line) EXPECT_NE(r.color, Palette_Colour(9));
    // The drawing colour is shared state, so the step has to end with it at 15 whatever it drew
    // last.
    EXPECT_EQ(Draw_Colour, 15);
}

TEST_F(Sleeve2_Test, ALiningCutThatMissesItsCapStopsTheStep) {
    Put_Armholes();
    F二枚袖& w = Window();
    ASSERT_TRUE(w.順路4_Sode01_袖下を作る_New());
    // A shoulder raise that lifts the lining cap's seam crossing above the cut line's reach.
    w.cSPキセ上げ量.Text("100");
    // Queued before the step runs, because the message opens inside it and takes its answer from
    // the script.
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    EXPECT_FALSE(w.順路9_袖裏作成());
    // Stops the test here if no message came, since the next lines read entry 0.
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "セクション裏地にてエラーが発生しました。");
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
              "入力値をご確認ください。裏地で不正な値が指定されている可能性があります。");
    EXPECT_TRUE(platform::Forms::Loaded<F二枚袖>());
    // The failed step leaves no partial top lining in the store.
    EXPECT_EQ(w.Store2_Count[49], 0);
}

}  // namespace

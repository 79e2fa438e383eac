// The two-piece sleeve window's kept settings, its box and arrow handlers, the preset, the
// hand-over of the chosen parts and the armhole written back into the drawing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/options.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/basic/box_refused.h"
#include "app/sleeve_factory.h"
#include "sleeve2_fixture.h"

namespace {

// Drives the two-piece sleeve window through its own members and the shared drawing tables, with
// no screen. The settings tests pass values between the Options entries, the boxes and the
// window's numbers; the box and arrow tests then call one handler at a time and read back what it
// wrote. The hand-over tests need a fixed order: armholes laid or picked, the under-sleeve drafted
// by 順路4, the lining by 順路9, and last 順路8, which reads the check boxes to fill the Piece tables or
// to write into Line layer 1.
TEST_F(Sleeve2_Test, TheSettingsAreRestoredAndStoredWithTheirEntries) {
    Two_Piece_Factory_Options(Options);
    // Entry 135 is planted with a text that no setting would produce, so a store that wrote over
    // it would show below.
    Options[135] = "kept";
    Options[156] = "-1000";
    Options[174] = "0";
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    w.Options_Restore();
    EXPECT_EQ(w.c山高パーセント_01.Text(), "80");
    EXPECT_EQ(w.c開き.Text(), "無し");
    EXPECT_EQ(w.c表袖口折り返し巾.Text(), " 4.0");
    EXPECT_EQ(w.Upper_Notch_H, 7500);
    EXPECT_EQ(w.B_Elbow_DY, -1000);
    EXPECT_EQ(w.Check0.Value(), 1);
    EXPECT_EQ(w.Check1.Value(), 0);

    // Lower_Notch_H has no entry of its own. 123 is a value that no other setting holds here, so
    // the scan at the end would find it wherever it was stored.
    w.Lower_Notch_H = 123;
    w.Tip_Shift = 2500;
    w.c袖丈_01.Text("60");
    w.Check1.Value(1);
    w.Check5.Value(0);
    w.Options_Store();
    // Numbers are stored with a blank in the place of the plus sign (" 7500", but "-1000"), while
    // the text of a box is stored as typed ("60"). Comparing without the blank would fail.
    EXPECT_EQ(Options[133], " 7500");
    EXPECT_EQ(Options[156], "-1000");
    EXPECT_EQ(Options[160], " 2500");
    EXPECT_EQ(Options[140], "60");
    EXPECT_EQ(Options[174], "1");
    EXPECT_EQ(Options[178], "0");
    EXPECT_EQ(Options[135], "kept");  // unused entries are left alone
    for (int entry = 125; entry <= 178; ++entry) EXPECT_NE(Options[entry], "123") << entry;
}

TEST_F(Sleeve2_Test, RateSumAndCuffPleatLabel) {
    F二枚袖& w = Window();
    w.Show_Rate_Sum();
    EXPECT_EQ(w.Lblイセチェック.Caption(), "( 100%)");
    // The four rates add up to 100 with this one at 6, so 5.5 must bring the sum to 99.5.
    w.cF中イセ率.Text("5.5");
    w.Show_Rate_Sum();
    EXPECT_EQ(w.Lblイセチェック.Caption(), "( 99.5%)");

    // Each 0.5 more of turn-back adds 0.25 to the pleat, from 0.5 at 3.0 up to 1.0 at 4.0. An
    // empty box gives the same label as 4.0.
    const struct {
        const char *turn_back, *pleat;
    } cases[] = {{"3.0", "0.5"}, {"3.5", "0.75"}, {"4.0", "1.0"}, {"", "1.0"}};
    for (const auto& c : cases) {
        w.c表袖口折り返し巾.Text(c.turn_back);
        w.Show_Pleat_Label();
        EXPECT_EQ(w.Lbl_袖口キセ量.Caption(), c.pleat) << c.turn_back;
    }
}

// A refusal names a box as its page does: by the caption written left of it on its row
// ("山高 cm", "ベント長"), "abc" typed into each value box of the three pages in turn.
TEST_F(Sleeve2_Test, ARefusalNamesTheBoxByTheCaptionBesideIt) {
    Two_Piece_Factory_Options(Options);
    Put_Armholes();
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    w.Show();
    platform::ComboBox F二枚袖::*const boxes[] = {
        &F二枚袖::c振り角度_01,    &F二枚袖::c山高パーセント_01, &F二枚袖::c山高センチ_01,    &F二枚袖::c総イセ量,
        &F二枚袖::cB中イセ率,      &F二枚袖::cB上イセ率,         &F二枚袖::cF上イセ率,        &F二枚袖::cF中イセ率,
        &F二枚袖::c袖丈_01,        &F二枚袖::c袖口囲_01,         &F二枚袖::cBent長,           &F二枚袖::cBent巾,
        &F二枚袖::c袖口移動量,     &F二枚袖::cB縫合線上移動量,   &F二枚袖::cB縫合線下移動量,  &F二枚袖::c鎌底キセ上げ量,
        &F二枚袖::c上キセ巾,       &F二枚袖::cSPキセ上げ量,      &F二枚袖::c袖下キセ巾};
    // The caption on the box's row that ends just left of it, on the box's page.
    const auto caption_of = [&w](platform::ComboBox& box) {
        // Boxes and captions are tied together only by their layout, so the match is exact: same
        // container, caption top 45 units below the box's top, and caption right edge 60 units
        // left of the box. Moving a box without its caption gives "(no caption)" and fails the
        // test.
        for (auto* captions : {&w.Cap_山, &w.Cap_袖, &w.Cap_裏地})
            for (int k = captions->LBound(); k <= captions->UBound(); ++k) {
                platform::Label& l = (*captions)[k];
                if (&l.Container_Of() == &box.Container_Of() && l.Top() == box.Top() + 45 &&
                    l.Left() + l.Width() + 60 == box.Left())
                    return l.Caption();
            }
        return std::string("(no caption)");
    };
    for (platform::ComboBox F二枚袖::*member : boxes) {
        platform::ComboBox& box = w.*member;
        // The box's own text is kept and put back at the end of the round, so that just one box is
        // wrong at a time and the refusal can only be about that one.
        const std::string caption = caption_of(box), own = box.Text();
        SCOPED_TRACE(caption);
        box.Text("abc");
        // The percentage is read by the cap's set-up, which writes the height in cm from it.
        w.Setup_Pending = member == &F二枚袖::c山高パーセント_01 ? -1 : 0;
        std::string refusal;
        // Answers are queued beforehand for the messages the run may show, since a refusal can
        // come as a dialog as well as an exception.
        for (int k = 0; k < 8; ++k) platform::Dialog_Script::Answer_Message(platform::vbOK);
        try {
            // The steps run in drafting order, and && stops at the first that returns false. A box
            // read only by the lining is therefore reached only if cap and under-sleeve succeed.
            if (w.Sode01_山実行() && w.順路4_Sode01_袖下を作る_New()) w.順路9_袖裏作成();
        } catch (const basic::Box_Refused& refused) {
            refusal = refused.what();
        }
        // The text of a caught exception wins; otherwise the first dialog shown with a text counts
        // as the refusal, and later messages are ignored.
        for (const platform::Shown_Dialog& d : platform::Dialog_Script::Shown())
            if (refusal.empty()) refusal = d.prompt;
        platform::Dialog_Script::Clear();
        EXPECT_EQ(refusal, "        " + caption + " には数値を入力して下さい。");
        box.Text(own);
    }
}

TEST_F(Sleeve2_Test, TotalEaseSplitsOverTheSectionsRoundedToHundredths) {
    F二枚袖& w = Window();
    w.Rate_BUp = 48;
    w.Rate_FUp = 28;
    w.Rate_BMid = 18;
    w.Rate_FMid = 6;
    w.c総イセ量.Text("3.0");
    // A share is total times rate in percent, held in ten-thousandths: 3.0 * 48 % = 1.44 gives
    // 14400, and 3.0 * 28 % = 0.84 gives 8400.
    w.Split_Ease();
    EXPECT_EQ(w.Ease_Share_BUp, 14400);
    EXPECT_EQ(w.Ease_Share_FUp, 8400);
    w.c総イセ量.Text("-2.0");
    w.Split_Ease();
    // A negative total keeps its sign in the shares: -2.0 * 18 % = -0.36 gives -3600.
    EXPECT_EQ(w.Ease_Share_BMid, -3600);
}

TEST_F(Sleeve2_Test, CapHeightConvertsBetweenCmAndPercentOfTheDepth) {
    Put_Armholes();
    F二枚袖& w = Window();
    ASSERT_TRUE(w.Sode01_山実行());
    const float depth = w.AH_Depth;
    ASSERT_GT(depth, 0);

    w.c山高パーセント_01.Text("80");
    // 1 is a marker that the recomputed notch height is not expected to equal.
    w.Upper_Notch_H = 1;
    w.c山高パーセント_01_Click();
    // The height is cut to tenths after adding 0.4, not 0.5, so a remainder rounds up only from
    // 0.6. A depth of 20.6 gives 164.8 + 0.4 = 165.2 and so 16.5; a depth of 20.57 gives 164.56 +
    // 0.4 = 164.96 and so 16.4.
    EXPECT_EQ(w.c山高センチ_01.Text(), Sleeve2_General(basic::Int(0.8f * depth * 10 + 0.4f) / 10));
    EXPECT_NE(w.Upper_Notch_H, 1);  // the notch heights are recomputed

    w.c山高センチ_01.Text("16.5");
    w.c山高センチ_01_Click();
    // The way back cuts to tenths of a percent without rounding: 16.5 at a depth of 21 is 785.7
    // thousandths, which becomes 78.5. Going there and back need not return the same number.
    EXPECT_EQ(w.Cap_Height_Pct, static_cast<float>(basic::Int(16.5f / depth * 1000) / 10));

}

TEST_F(Sleeve2_Test, ConversionsKeepTheOtherBoxWithoutADepth) {
    Put_Armholes();
    F二枚袖& w = Window();
    // Keeps the cap's set-up out of the run, as it writes the height in cm from the percentage and
    // would change the box under test.
    w.Setup_Pending = 0;
    w.c山高センチ_01.Text("17");
    w.c山高パーセント_01.Text("75");
    // The depth is the divisor from cm to percent, so at 0 the handler has to leave the percentage
    // as it stands. It is zeroed again before the second click, so that both start from the same
    // state.
    w.AH_Depth = 0;
    w.c山高センチ_01_Click();
    EXPECT_EQ(w.c山高パーセント_01.Text(), "75");
    w.AH_Depth = 0;
    w.c山高パーセント_01_Click();
    EXPECT_EQ(w.c山高センチ_01.Text(), "17");
}

TEST_F(Sleeve2_Test, ArrowsMoveTheirValueByTheirStep) {
    Put_Armholes();
    F二枚袖& w = Window();
    ASSERT_TRUE(w.Sode01_山実行());
    // The cap set-up has already run at this point, so the arrow is measured against the value it
    // left and not against a fixed number.
    const float lower = w.Lower_Notch_H;
    // Pressing twice shows that the steps add up, and that the picture's border is on only between
    // press and release.
    for (int k = 0; k < 2; ++k) {
        platform::Simulate::Mouse_Down(w.Img_B肘の調整Up, 1, 1);
        EXPECT_EQ(w.Img_B肘の調整Up.BorderStyle(), 1);
        platform::Simulate::Mouse_Up(w.Img_B肘の調整Up, 1, 1);
        EXPECT_EQ(w.Img_B肘の調整Up.BorderStyle(), 0);
    }
    EXPECT_EQ(w.B_Elbow_DY, -10000);
    // The signs follow the arrows' own sense: Down adds 50 here, and Left below adds 1000.
    platform::Simulate::Mouse_Down(w.Img_下ノッチ位置調整_Down, 1, 1);
    EXPECT_EQ(w.Lower_Notch_H, lower + 50);
    platform::Simulate::Mouse_Down(w.Img_B肘上調整Left, 1, 1);
    EXPECT_EQ(w.B_Elbow_Upper_DX, 1000);
}

TEST_F(Sleeve2_Test, PresetWritesEveryValueAndChecksEveryPart) {
    Put_Armholes();
    F二枚袖& w = Window();
    // These values are moved off the preset first, so that the checks below see them written and
    // not merely left over.
    w.c袖丈_01.Text("60");
    w.Tip_Shift = 3000;
    w.Lower_Notch_H = 77;
    for (platform::CheckBox* c : {&w.Check0, &w.Check3}) c->Value(0);
    Options[133] = "unchanged";
    w.Com_高精度_01_Click();
    EXPECT_EQ(w.c袖丈_01.Text(), " 56");
    EXPECT_EQ(w.c表袖口折り返し巾.Text(), " 4.0");
    EXPECT_EQ(w.Tip_Shift, 0);
    EXPECT_EQ(w.Upper_Notch_H, 7500);
    // The lower notch height is outside the preset: 77 survives both the preset and the cap chain
    // it starts.
    EXPECT_EQ(w.Lower_Notch_H, 77);
    EXPECT_EQ(w.Check0.Value(), 1);
    EXPECT_EQ(w.Check3.Value(), 1);
    EXPECT_EQ(w.Lblイセチェック.Caption(), "( 100%)");
    EXPECT_EQ(w.Setup_Pending, 0);  // the cap chain ran
    // The preset changes the window only; the Options entries wait for Options_Store.
    EXPECT_EQ(Options[133], "unchanged");
}

// The window with everything drafted, ready for the hand-over.
class Sleeve2_Handover_Test : public Sleeve2_Test {
protected:
    // Uses EXPECT and not ASSERT because the function returns a value, and ASSERT can only leave a
    // void function. A failed draft is therefore reported, but the calling test still goes on.
    F二枚袖& Drafted() {
        Put_Armholes();
        F二枚袖& w = Window();
        EXPECT_TRUE(w.順路4_Sode01_袖下を作る_New());
        EXPECT_TRUE(w.順路9_袖裏作成());
        return w;
    }
    // Clears all six boxes before setting the listed ones, so the result does not depend on
    // earlier choices. The numbers index the array and must lie in 0 to 5.
    static void Check_Only(F二枚袖& w, std::initializer_list<int> checked) {
        platform::CheckBox* all[] = {&w.Check0, &w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5};
        for (platform::CheckBox* c : all) c->Value(0);
        for (int k : checked) all[k]->Value(1);
    }
};

TEST_F(Sleeve2_Handover_Test, ThePieceHoldsTheCheckedPartsEachInItsGroup) {
    F二枚袖& w = Drafted();
    Check_Only(w, {1, 2, 3, 4, 5});
    ASSERT_TRUE(w.順路8_データ登録());
    // The base draft's lines come first in the piece, summed over its 50 sections, and the parts
    // follow from base + 1.
    int base = 0;
    for (int sec = 0; sec <= 49; ++sec) base += w.Store2_Count[sec];
    const int parts = w.Sleeve_Part_Cap.Count + w.Sleeve_Part_AH.Count + w.Sleeve_Part_Under.Count +
                      w.Sleeve_Part_Top.Count + w.Sleeve_Part_Under_Lining.Count + w.Sleeve_Part_Top_Lining.Count;
    ASSERT_EQ(Sel_Count, base + parts);
    // The selection has to name every line of the piece in order, counted from 1.
    for (int i = 1; i <= Sel_Count; ++i) ASSERT_EQ(Sel_List[i], i);
    for (int i = 1; i <= base; ++i) EXPECT_GE(Piece_Group[i], 40) << i;
    // Collecting the group numbers in a set counts the different ones: five checked boxes bring
    // six parts, and two parts sharing a group would leave fewer than six.
    std::set<float> groups;
    for (int i = base + 1; i <= Sel_Count; ++i) groups.insert(Piece_Group[i]);
    EXPECT_EQ(groups.size(), 6u);
    // "01" followed by five digits 1..9, read as a number.
    for (float g : groups) EXPECT_TRUE(g >= 112345 && g <= 198765) << g;
    // The cap part is the cap moved up by the base draft's width.
    const int cap = base + 1;
    // Only Y is shifted, and a smaller Y means further up.
    EXPECT_EQ(Piece_X[cap][1], w.Sleeve_Part_Cap.X[1][1]);
    EXPECT_LT(Piece_Y[cap][1], w.Sleeve_Part_Cap.Y[1][1]);
    // Layer 1 is untouched without Check0.
    EXPECT_EQ(Line_Count[1], 2);
}

TEST_F(Sleeve2_Handover_Test, AnArmholeAloneKeepsItsPlaceAndNoPartGivesAnEmptyPiece) {
    F二枚袖& w = Drafted();
    Check_Only(w, {3});
    ASSERT_TRUE(w.順路8_データ登録());
    ASSERT_EQ(Sel_Count, w.Sleeve_Part_AH.Count);
    EXPECT_EQ(Piece_X[1][1], w.Sleeve_Part_AH.X[1][1]);  // no stale offset beside a cap

    Check_Only(w, {});
    // Grip values other than 0 are set so that the reset is visible. A hand-over with nothing
    // checked still returns true, and leaves an empty piece with its grip at 0.
    Grip_X = Grip_Y = 5;
    ASSERT_TRUE(w.順路8_データ登録());
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Grip_X, 0);
    EXPECT_EQ(Grip_Y, 0);
}

TEST_F(Sleeve2_Handover_Test, TheArmholeReplacesThePicksOnceAndThePicksAreSpent) {
    F二枚袖& w = Drafted();
    Check_Only(w, {0});
    ASSERT_TRUE(w.順路8_データ登録());
    // The two picked lines are gone and the armhole part's lines stand in their place, so the
    // count is the part's alone.
    EXPECT_EQ(Line_Count[1], w.Sleeve_Part_AH.Count);
    const float g = Line_Group[1][1];
    for (int i = 1; i <= Line_Count[1]; ++i) EXPECT_EQ(Line_Group[1][i], g);
    // 0 means no pick. Line numbers change once lines are deleted, so a kept pick could point at a
    // different line.
    EXPECT_EQ(Gen_Line1, 0);
    EXPECT_EQ(Gen_Line2, 0);

    // A second hand-over with the spent picks is refused and changes nothing.
    const int lines = Line_Count[1];
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    EXPECT_FALSE(w.順路8_データ登録());
    EXPECT_EQ(Line_Count[1], lines);
}

// The picked armholes must still be the lines of the lengths measured at the picks.
TEST_F(Sleeve2_Handover_Test, TheWriteBackNeedsThePickedLinesAtTheirPickedLengths) {
    const struct {
        const char* what;
        float back_shift;  // model units the back armhole's top point moves down
        bool taken;
    } cases[] = {
        {"unchanged", 0, true},
        {"within one unit", 0.5f, true},
        {"redrawn longer", 2000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the layer so that each case starts from just the two armhole lines, whatever the
        // case before wrote there.
        Line_Count[1] = 0;
        F二枚袖& w = Drafted();
        Check_Only(w, {0});
        // The line is moved after drafting, so the lengths held from the picks no longer match it
        // exactly and only the tolerance decides.
        Line_Y[1][1][5] -= c.back_shift;
        // Drops the messages shown so far, so that the count of one below covers the hand-over
        // alone.
        platform::Dialog_Script::Clear();
        if (!c.taken) platform::Dialog_Script::Answer_Message(platform::vbOK);
        EXPECT_EQ(w.順路8_データ登録(), c.taken);
        if (c.taken) {
            EXPECT_EQ(Line_Count[1], w.Sleeve_Part_AH.Count);
        } else {
            EXPECT_EQ(Line_Count[1], 2);
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
                      "アームホールの線が変更されています。アームホールを指定し直してください。");
        }
    }
}

// Curves picked on the canvas measure as the check measures them.
TEST_F(Sleeve2_Handover_Test, CurvesPickedOnTheCanvasAreTakenBack) {
    Pick_Armholes(true);
    ASSERT_EQ(Gen_Line1, 1);
    ASSERT_EQ(Gen_Line2, 2);
    F二枚袖& w = Window();
    EXPECT_TRUE(w.順路4_Sode01_袖下を作る_New());
    EXPECT_TRUE(w.順路9_袖裏作成());
    Check_Only(w, {0});
    EXPECT_TRUE(w.順路8_データ登録());
    EXPECT_EQ(Line_Count[1], w.Sleeve_Part_AH.Count);
}

TEST_F(Sleeve2_Handover_Test, ALinePickedTwiceIsDeletedOnce) {
    F二枚袖& w = Drafted();
    Check_Only(w, {0});
    // Both number and length are copied, so the second pick passes the length check and the case
    // reaches the deletion.
    Gen_Line2 = Gen_Line1;
    Gen_Len2 = Gen_Len1;
    ASSERT_TRUE(w.順路8_データ登録());
    // One of the two lines goes and the other stays, hence 1 plus the part. Deleting once per pick
    // would take the other armhole too.
    EXPECT_EQ(Line_Count[1], 1 + w.Sleeve_Part_AH.Count);
}

}  // namespace

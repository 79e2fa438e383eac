// The tailored collar: its parameters and adjusters, the draft on a worked bodice (checked by
// hand), the write into layer 1 with the separate collar piece, and the whole road in the real
// windows: Shift-clicks, the batch menu, four picks on the collar canvas, 実行 and one undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/box_refused.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/line_edit.h"
#include "commands/panel_line.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/menus/drawn_menu_press.h"
#include "garment/sub_line_table.h"
#include "generators/collar/F表衿.h"
#include "generators/collar/tailored_collar.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/sheet.h"

namespace {

using Pts = std::vector<std::pair<float, float>>;
using G = Canvas_Gestures;

// The worked bodice: back neckline, back shoulder, front shoulder, centre front.
const Pts Bodice[4] = {
    {{0, 25000}, {80000, 0}},
    {{80000, 0}, {200000, 45000}},
    {{300000, 45000}, {420000, 0}},
    {{500000, 80000}, {500000, 600000}},
};

// A box holds centimetres as text and one centimetre is 10,000 units, so these three become
// 300,000, 100,000 and 80,000. The golden lines below show them again: an opening end at y =
// 300,000, a lapel corner at y = 100,000 and a lapel edge 80,000 long. The other boxes keep their
// defaults.
Tailored_Texts Worked_Texts() {
    Tailored_Texts t;
    t.c明き止まり = " 30";
    t.cラペル下がり = "10.0";
    t.cラペル巾 = "8.0";
    return t;
}

void Put_Working(int k, const Pts& pts) {
    Sub_Npts[k] = std::int16_t(pts.size());
    for (std::size_t j = 0; j < pts.size(); ++j) {
        Sub_X[k][j + 1] = pts[j].first;
        Sub_Y[k][j + 1] = pts[j].second;
    }
    for (auto& slot : Sub_Attr[k]) slot = 0;
}

// The four worked lines as working lines 1..4 (optionally each drawn the other way round),
// picked in order, with the adjusters' start values.
void Pick_Bodice(Collar_Values& v, bool reversed = false) {
    for (int k = 1; k <= 4; ++k) {
        Pts pts = Bodice[k - 1];
        // Swapping the ends reverses the whole line because the bodice lines have two points each;
        // a longer line would need its full order turned round.
        if (reversed) std::swap(pts.front(), pts.back());
        Put_Working(k, pts);
    }
    v.Col_Line_Count = 4;
    Arg_Line1 = 1, Arg_Line2 = 2, Arg_Line3 = 3, Arg_Line4 = 4;
    Tailored_Adjusters_Start(v);
    Tailored_Keep_Picks(v);
}

// The count is asserted first so that the loop does not compare leftover points. A failed ASSERT
// leaves just this helper, and the calling test goes on. The tolerance of 2 units is 0.0002 cm.
void Expect_Draft(const Collar_Values& v, int line, const Pts& expected) {
    ASSERT_EQ(v.Col_Draft_Npts[line], int(expected.size())) << "line " << line;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        EXPECT_NEAR(v.Col_Draft_X[line][j + 1], expected[j].first, 2) << "line " << line << " point " << j + 1;
        EXPECT_NEAR(v.Col_Draft_Y[line][j + 1], expected[j].second, 2) << "line " << line << " point " << j + 1;
    }
}

// gtest builds a new fixture object for each test, so v and labels start fresh. The unit, the line
// counts and the clock are globals that outlive a test, which is why SetUp sets them again.
class Tailored : public ::testing::Test {
protected:
    void SetUp() override {
        Unit_Factor = 1;
        Msg_Table_Build();
        for (int l = 0; l < 3; ++l) Line_Count[l] = 0;
        clock_ = Unique_Id_Clock();
        // A fixed clock keeps the ids made from it independent of the time of the run; TearDown
        // puts the saved clock back for the tests that follow.
        Unique_Id_Clock() = [] { return std::int64_t(12345); };
    }
    void TearDown() override { Unique_Id_Clock() = clock_; }
    std::function<std::int64_t()> clock_;
    Collar_Values v;
    Tailored_Labels labels;
};

TEST_F(Tailored, ParametersAreCentimetreTextsTimesTenThousand) {
    const struct {
        const char* text;
        float value;
    } cases[] = {{"", 0}, {"2.5cm", 25000}, {" 30", 300000}, {"0.35", 3500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Tailored_Texts t;
        t.cかぶり分 = c.text;
        t.c外回り増量分 = c.text;
        Unit_Factor = 0.1f;  // the boxes stay centimetres in any display unit
        数値の設定(v, t);
        EXPECT_FLOAT_EQ(v.Col_Overlap, c.value);
        EXPECT_FLOAT_EQ(v.Col_Outer_Ease, c.value);
        EXPECT_FLOAT_EQ(v.Col_Side_Widen, 1.6f * c.value);
    }
    // Letters and lengths past the drawing's world are refused by the box's name.
    for (const char* text : {"abc", "1e30"}) {
        Tailored_Texts t;
        t.cかぶり分 = text;
        // Reaching ADD_FAILURE means that the text was accepted. Just Box_Refused is caught here,
        // so an exception of another type would reach gtest and fail the test as well.
        try {
            数値の設定(v, t);
            ADD_FAILURE() << text << " taken";
        } catch (const basic::Box_Refused& refused) {
            EXPECT_NE(std::string(refused.what()).find("かぶり分"), std::string::npos) << refused.what();
        }
    }
}

// On the line from (0, 0) to (0, 100) with a distance of 10, flags 1 and 2 give the points 10 to
// either side of the first end, and flags 3 and 4 those beside the second end.
TEST_F(Tailored, QuadrantPointTakesItsSideAndLeavesTheResultForOtherFlags) {
    const struct {
        float x1, y1, x2, y2;
        int flag;
        float rx, ry;
    } cases[] = {
        {0, 0, 0, 100, 1, 10, 0},    {0, 0, 0, 100, 2, -10, 0},   {0, 0, 0, 100, 3, 10, 100},
        {0, 0, 0, 100, 4, -10, 100}, {0, 0, 100, 0, 1, 0.0f, 10},  // a = 0 taken as 0.1: nearly vertical
        {0, 0, 0, 100, 0, 7, 7},     {0, 0, 0, 100, 5, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Geo_X1 = c.x1, Geo_Y1 = c.y1, Geo_X2 = c.x2, Geo_Y2 = c.y2;
        Dist_Arg = 10;
        Work_Flag = std::int16_t(c.flag);
        // No computed row expects a 7, so finding 7 in both registers afterwards shows that flags
        // 0 and 5 wrote nothing.
        Geo_RX = Geo_RY = 7;
        Pt_Quadrant_Local();
        EXPECT_NEAR(Geo_RX, c.rx, 0.01);
        EXPECT_NEAR(std::fabs(Geo_RY), std::fabs(c.ry), 0.01);
    }
}

TEST_F(Tailored, WorkedBodiceDraftsTheGoldenLinesWhicheverWayTheyWereDrawn) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "as drawn");
        Pick_Bodice(v, reversed);
        ASSERT_TRUE(テーラー衿実行(v, Worked_Texts(), labels));
        ASSERT_EQ(v.Col_Draft_Count, 19);
        ASSERT_EQ(v.Col_Draft_Npts[1], 6);
        EXPECT_FLOAT_EQ(v.Col_Draft_X[1][1], 0);
        EXPECT_FLOAT_EQ(v.Col_Draft_Y[1][1], 35000);
        EXPECT_NEAR(v.Col_Draft_X[1][6], 94981.3f, 2);
        EXPECT_NEAR(v.Col_Draft_Y[1][6], 5618.0f, 2);
        Expect_Draft(v, 2, {{453464.4f, 46090.5f}, {500000, 300000}});
        Expect_Draft(v, 3, {{544677.2f, 100000}, {465987.9f, 114421.9f}});
        Expect_Draft(v, 4, {{544677.2f, 100000}, {533837.5f, 166872.1f}, {512839.2f, 260872.1f}, {500000, 300000}});
        Expect_Draft(v, 6, {{514546.4f, 82191.8f}, {425408.2f, 29508.5f}});
        EXPECT_NEAR(v.Col_Pivot_X, 468408.1f, 2);
        EXPECT_NEAR(v.Col_Pivot_Y, -8872.1f, 2);
        EXPECT_EQ(labels.ラペル長, "20.49");
        EXPECT_EQ(labels.脇かぶり率, "(1.6倍)");  // 15,999.99 units of widening: 1.5999 + 0.01
        EXPECT_EQ(labels.info, "          長さ =1.59");  // cut, not rounded
        // Colours and curve flags of the nineteen lines.
        const int colours[] = {7, 7, 7, 15, 15, 15, 15, 15, 15, 11, 15, 8, 11, 8, 11, 11, 11, 11, 11};
        const int curves[] = {1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1};
        for (int k = 1; k <= 19; ++k) {
            EXPECT_EQ(v.Col_Draft_Attr[k][0], colours[k - 1]) << k;
            EXPECT_EQ(v.Col_Draft_Attr[k][3], curves[k - 1]) << k;
        }
        EXPECT_EQ(v.Col_Draft_Npts[15], 6);
        EXPECT_EQ(v.Col_Draft_Npts[16], 3);
        // Working line 1 is now a marker above the neck; the next draft reads the kept picks.
        EXPECT_EQ(Sub_Npts[1], 2);
        EXPECT_FLOAT_EQ(Sub_Y[1][1], -75000);
        // The first results are copied out because the second draft overwrites v. Equal values
        // show that a redraft starts from the kept picks and does not build on the marker or on
        // its own last result.
        const float pivot = v.Col_Pivot_X, tip_x = v.Col_Draft_X[1][6], tip_y = v.Col_Draft_Y[1][6];
        ASSERT_TRUE(テーラー衿実行(v, Worked_Texts(), labels));
        EXPECT_FLOAT_EQ(v.Col_Pivot_X, pivot);
        EXPECT_FLOAT_EQ(v.Col_Draft_X[1][6], tip_x);
        EXPECT_FLOAT_EQ(v.Col_Draft_Y[1][6], tip_y);
        EXPECT_NEAR(v.Col_Draft_Y[1][1], 35000, 0.01);
    }
}

TEST_F(Tailored, LabelsFollowTheUnitAndAZeroOverlapLeavesTheRatioOpen) {
    Pick_Bodice(v);
    Unit_Factor = 0.1f;
    ASSERT_TRUE(テーラー衿実行(v, Worked_Texts(), labels));
    // From the lapel corner (544,677.2, 100,000) to (500,000, 300,000) it is about 204,929 units,
    // or 204.929 mm. The label reads 204.92, so the digits are cut; rounding would give 204.93.
    EXPECT_EQ(labels.ラペル長, "204.92");
    EXPECT_EQ(labels.info, "          長さ =15.99");
    EXPECT_EQ(labels.厚み調整量.substr(labels.厚み調整量.size() - 2), "mm");
    EXPECT_EQ(labels.倒し角度.rfind("倒し=", 0), 0u);

    Tailored_Texts t = Worked_Texts();
    t.cかぶり分 = "0";
    // This draft needs no new picks, since v kept them. With an overlap of 0 there is no ratio to
    // state, so the label must show dashes.
    ASSERT_TRUE(テーラー衿実行(v, t, labels));
    EXPECT_EQ(labels.脇かぶり率, "---------");
}

TEST_F(Tailored, NoDraftWithoutFourPicks) {
    EXPECT_FALSE(テーラー衿実行(v, Worked_Texts(), labels));
    EXPECT_EQ(v.Col_Draft_Count, 0);
    EXPECT_EQ(labels.ラペル長, "------");
}

TEST_F(Tailored, TheWriteGivesNineteenLinesAndTheUprightCollarPiece) {
    Pick_Bodice(v);
    ASSERT_TRUE(テーラー衿実行(v, Worked_Texts(), labels));
    const float line2_x = v.Col_Draft_X[2][1];
    ASSERT_EQ(Tailored_Register(v), Tailored_Written::Done);
    ASSERT_EQ(Line_Count[1], 26);
    EXPECT_EQ(v.Col_Draft_Count, 0);
    EXPECT_FLOAT_EQ(Line_X[1][2][1], line2_x);
    const float drafted = Line_Group[1][1], piece = Line_Group[1][20];
    EXPECT_EQ(std::to_string(long(drafted)).size(), 6u);  // "09" + five digits, the leading 0 dropped
    EXPECT_EQ(long(piece) / 100000, 15);
    for (int k = 1; k <= 26; ++k) {
        EXPECT_EQ(Line_Group[1][k], k <= 19 ? drafted : piece) << k;
        EXPECT_EQ(Line_Name[1][k], "        ") << k;
    }
    const int colours[] = {15, 15, 15, 8, 15, 15, 15};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Line_Attr[1][20 + k][0], colours[k]) << k;
    // The collar's centre back, vertical, 2 x stand + overlap long.
    ASSERT_EQ(Line_Npts[1][21], 2);
    // Equal x values make the line vertical, and the y values lie 70,000 apart. The start has the
    // same y as the pivot of the worked draft, -8,872.1.
    EXPECT_NEAR(Line_X[1][21][1], 684592.8f, 2);
    EXPECT_NEAR(Line_Y[1][21][1], -8872.1f, 2);
    EXPECT_NEAR(Line_X[1][21][2], 684592.8f, 2);
    EXPECT_NEAR(Line_Y[1][21][2], -78872.1f, 2);
    // The fold line became a curve of style 3.
    EXPECT_EQ(Line_Npts[1][23], 3);
    EXPECT_EQ(Line_Attr[1][23][1], 3);
    EXPECT_EQ(Line_Attr[1][23][3], 1);
    EXPECT_EQ(Line_Attr[1][23][4], 2);
    // Pressed again without a new draft: nothing.
    EXPECT_EQ(Tailored_Register(v), Tailored_Written::Nothing_Drafted);
    EXPECT_EQ(Line_Count[1], 26);
}

TEST_F(Tailored, TheWriteTakesBackTheActivationShift) {
    Pick_Bodice(v);
    ASSERT_TRUE(テーラー衿実行(v, Worked_Texts(), labels));
    const float x = v.Col_Draft_X[2][2];
    // The shift is set after the draft, so the drafted points now count as moved by 50,000,000,
    // and the write must subtract that from the draft lines and the piece alike.
    v.Col_Shift_X = 50000000;
    ASSERT_EQ(Tailored_Register(v), Tailored_Written::Done);
    EXPECT_FLOAT_EQ(Line_X[1][2][2], x - 50000000);
    // Near 50,000,000 neighbouring float values are 4 apart, so the tolerance of 2 used elsewhere
    // could fail on rounding alone; 8 allows two such steps.
    EXPECT_NEAR(Line_X[1][21][1], 684592.8f - 50000000, 8);
}

TEST_F(Tailored, AFullLayerRefusesTheWriteWithTheCapacityMessage) {
    Pick_Bodice(v);
    ASSERT_TRUE(テーラー衿実行(v, Worked_Texts(), labels));
    Line_Count[1] = Line_Capacity - 25;
    EXPECT_EQ(Tailored_Register(v), Tailored_Written::No_Room);
    EXPECT_EQ(Line_Count[1], Line_Capacity - 25);
    EXPECT_EQ(Msg_Text, Msg_Table[9]);
    // A refused write keeps the draft, so the second try succeeds without drafting again. Its 26
    // free slots are exactly enough, where 25 were one too few.
    EXPECT_EQ(v.Col_Draft_Count, 19);
    Line_Count[1] = Line_Capacity - 26;
    EXPECT_EQ(Tailored_Register(v), Tailored_Written::Done);
    EXPECT_EQ(Line_Count[1], Line_Capacity);
}

// ---- the real windows ----

class Tailored_Window : public Hand_Drafting_Test {
protected:
    // The base SetUp has to run before gestures is used. The four lines repeat the coordinates of
    // Bodice, from which Middle takes the click points, so the two must be changed together.
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.0005f, -100000, -200000);
        Put_Line(1, {{0, 25000}, {80000, 0}});
        Put_Line(2, {{80000, 0}, {200000, 45000}});
        Put_Line(3, {{300000, 45000}, {420000, 0}});
        Put_Line(4, {{500000, 80000}, {500000, 600000}});
    }
    void TearDown() override {
        platform::Forms::Unload<class F表衿>();
        Hand_Drafting_Test::TearDown();
    }
    static std::pair<float, float> Middle(int k) {
        const Pts& p = Bodice[k - 1];
        return {(p.front().first + p.back().first) / 2, (p.front().second + p.back().second) / 2};
    }
    // Shift-clicks on the four lines, a right click, batch row 35.
    void Open() {
        Cur_Layer = 1;
        for (int k = 1; k <= 4; ++k) {
            const auto [x, y] = Middle(k);
            gestures->Click(x, y, G::Left, G::Shift);
        }
        gestures->Click(700000, 500000, G::Right);
        ASSERT_EQ(Sel_Count, 4);
        // The batch menu laid out as 37 rows of 20 pixels.
        form->Pic一括Menu.Move(0, 0, 1575, 37 * 20 * 15);
        form->Pic一括Menu.Scale(0, 0, 100, 37);
        Click_Drawn_Row(form->Pic一括Menu, 35);
        ASSERT_TRUE(platform::Forms::Loaded<class F表衿>());
    }
    // A left click on the collar canvas at model point (x, y), shifted as the copy was.
    static void Pu_Click(class F表衿& w, float x, float y) {
        // The model point is turned into a pixel of the canvas: less the origin, times the scale,
        // plus the screen offset. The activation shift enters x alone. The values are read at each
        // click, so a changed view is followed.
        const float px = (x + w.values.Col_Shift_X - w.values.Col_Org_X) * Sub_Scale + w.values.Col_Scr_X;
        const float py = (y - w.values.Col_Org_Y) * Sub_Scale + w.values.Col_Scr_Y;
        platform::Simulate::Mouse_Down(w.Pu, int(std::lround(px)), int(std::lround(py)), 1);
        platform::Simulate::Mouse_Up(w.Pu, int(std::lround(px)), int(std::lround(py)), 1);
    }
};

TEST_F(Tailored_Window, FourPicksDraftAndRunWritesTheCollarUndoneInOneStep) {
    Open();
    class F表衿& w = F表衿();
    EXPECT_EQ(w.Frmテーラー衿.Left(), 9300);
    EXPECT_EQ(Tool_Mode, Collar_Mode_Tailored);
    EXPECT_EQ(w.Lblラペル長.Caption(), "------");
    w.c明き止まり.Text(" 30");
    w.cラペル下がり.Text("10.0");
    w.cラペル巾.Text("8.0");
    // An arrow before the picks changes its value and drafts nothing.
    platform::Simulate::Mouse_Down(w.Imgノッチ角度_上, 1, 1);
    platform::Simulate::Mouse_Up(w.Imgノッチ角度_上, 1, 1);
    EXPECT_EQ(w.values.Col_Draft_Count, 0);
    platform::Simulate::Mouse_Down(w.Imgノッチ角度_下, 1, 1);
    platform::Simulate::Mouse_Up(w.Imgノッチ角度_下, 1, 1);
    EXPECT_FLOAT_EQ(w.values.Col_Adj_Notch_Angle, 0);

    // The order of the clicks decides the part each line plays: back neckline, back shoulder,
    // front shoulder, centre front. The fourth pick drafts without a further button and leaves the
    // tool in Mode_Halt.
    for (int k = 1; k <= 4; ++k) {
        const auto [x, y] = Middle(k);
        Pu_Click(w, x, y);
    }
    EXPECT_EQ(Tool_Mode, Mode_Halt);
    ASSERT_EQ(w.values.Col_Draft_Count, 19);
    EXPECT_EQ(w.Lblラペル長.Caption(), "20.49");
    EXPECT_EQ(Arg_Line1, 1);
    EXPECT_EQ(Arg_Line4, 4);

    // Ten presses of the upper lapel arrow: 4,000 + 10 x 500.
    for (int k = 0; k < 10; ++k) {
        platform::Simulate::Mouse_Down(w.Imgラペル調整_上R, 1, 1);
        platform::Simulate::Mouse_Up(w.Imgラペル調整_上R, 1, 1);
    }
    EXPECT_FLOAT_EQ(w.values.Col_Adj_Lapel_Up, 9000);
    for (int k = 0; k < 10; ++k) {
        platform::Simulate::Mouse_Down(w.Imgラペル調整_上L, 1, 1);
        platform::Simulate::Mouse_Up(w.Imgラペル調整_上L, 1, 1);
    }

    const int snapshots = Snapshots();
    platform::Simulate::Click(w.Command2);
    ASSERT_EQ(Line_Count[1], 30);
    EXPECT_GT(Snapshots(), snapshots);
    EXPECT_NEAR(Line_X[1][25][1], 684592.8f, 2);
    EXPECT_NEAR(Line_Y[1][25][2], -78872.1f, 2);
    EXPECT_EQ(Sel_Count, 0);
    platform::Simulate::Click(w.Command2);  // again: nothing
    EXPECT_EQ(Line_Count[1], 30);
    // One step back must remove the 26 lines together; a write recorded in parts would leave some
    // of them.
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 4);
}

// 実行 without room for the collar writes nothing and says so in a box: the guidance line
// that carries the message lies under the collar window.
TEST_F(Tailored_Window, RunWithoutRoomSaysSoInABox) {
    Open();
    class F表衿& w = F表衿();
    for (int k = 1; k <= 4; ++k) {
        const auto [x, y] = Middle(k);
        Pu_Click(w, x, y);
    }
    ASSERT_EQ(w.values.Col_Draft_Count, 19);
    // Just the count is raised to stand for a nearly full layer, with 10 free slots against the 26
    // needed. The real count is put back at the end, so that the teardown finds the lines that
    // exist.
    const std::int16_t lines = Line_Count[1];
    Line_Count[1] = Line_Capacity - 10;
    platform::Dialog_Script::Clear();
    // The answer is queued before the click, because the box opens while the click is still being
    // handled.
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    platform::Simulate::Click(w.Command2);
    EXPECT_EQ(Line_Count[1], Line_Capacity - 10);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Msg_Table[9]);
    platform::Dialog_Script::Clear();
    Line_Count[1] = lines;
}

}  // namespace

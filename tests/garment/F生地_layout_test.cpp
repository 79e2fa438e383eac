// The automatic marker layout: which lines stay, the order and rows of the parts, both
// directions on the worked example, the state left for the drag, and the backup of the
// drawing before the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/files/backup_file.h"
#include "core/geometry/kernel_math.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/F生地.h"
#include "garment/fabric.h"
#include "garment/marker_fixture.h"
#include "platform/platform.h"
#include "render/draw_state.h"

namespace {

using marker::Add_Rect;
using marker::Cm;

// The fabric's left edge stands 200 cm from the origin, so a layout that measured from X = 0
// instead of from Fabric_Left would miss every expected X of the vertical runs.
constexpr float Left = 2000000;
using marker::Lining;
using marker::Outer_A;
using marker::Outer_B;
using marker::Outer_C;
using marker::Worked_Example;

// Each test draws rectangles as parts, runs one direction of the layout on the window and reads
// the result back from the global tables. Those tables outlive a run, so a test that loops over
// cases empties Line_Count[1] and sets its own width or options each time round.
class Marker_Layout_Test : public App_Dir_Test {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        // Expect_Drag_State compares the info text with Msg_Table[280], so the table is built
        // before any run.
        Msg_Table_Build();
        Layer_Count = 1;
        // The code selects the lines that stay: groups ending in 15 are kept, as
        // OnlyTheChosenFabricKindStays shows.
        Fabric_Code = "15";
        Fabric_Left = Left;
        Fabric_Width = 90 * Cm;
        window = &F生地();
        // The defaults are tallest part first and, with the second box off, marks kept along with
        // the cutting lines. Tests that need otherwise change the boxes themselves.
        window->Check大きい順.Value(1);
        window->Check縫い代.Value(0);
    }
    void TearDown() override {
        platform::Forms::Unload_All();
        App_Dir_Test::TearDown();
    }

    // With the default tolerance of 0 the corners must match exactly. The turned layouts pass 1,
    // which is 0.0001 cm, for the rounding of the turn.
    static void Expect_Box(const marker::Box& b, float x1, float y1, float x2, float y2, float tolerance = 0) {
        EXPECT_NEAR(b.x1, x1, tolerance);
        EXPECT_NEAR(b.y1, y1, tolerance);
        EXPECT_NEAR(b.x2, x2, tolerance);
        EXPECT_NEAR(b.y2, y2, tolerance);
    }

    // The drawing in user\BackUp2 equals `before`.
    static void Expect_Backup_Holds(const std::map<float, marker::Box>& before, int lines) {
        // Backup_Restore reads the backup that Backup_Name selects and loads it over the drawing
        // in the tables. The tests therefore call this helper last, after the boxes of the layout
        // have been read and checked.
        Backup_Name = "BackUp2";
        ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        EXPECT_EQ(Line_Count[1], lines);
        const auto restored = marker::Part_Boxes();
        ASSERT_EQ(restored.size(), before.size());
        // The boxes must match with no tolerance: the backup holds the parts where they were
        // drawn, not where the layout put them.
        for (const auto& [group, b] : before) {
            SCOPED_TRACE(group);
            Expect_Box(restored.at(group), b.x1, b.y1, b.x2, b.y2);
        }
    }

    // Both directions must leave this same state. The angle is minus a quarter turn after the
    // vertical run too, not just after the one that turns the parts.
    static void Expect_Drag_State() {
        EXPECT_EQ(Tool_Mode, Mode_Marking_Move);
        EXPECT_EQ(Cmd_Name, "Grup移動");
        EXPECT_EQ(Copy_Mode, 0);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Fabric_Mode, 0);
        EXPECT_EQ(Angle_Arg, -kernel::Half_Pi);
        auto& form = Headless_Drafting();
        EXPECT_TRUE(form.visible["Frm突合せ"]);
        EXPECT_FALSE(form.visible["Com繋がり解除"]);
        EXPECT_FALSE(form.visible["Com線入替"]);
        EXPECT_TRUE(form.visible["Com現状復帰"]);
        EXPECT_EQ(form.texts["info"], Msg_Table[280]);
    }

    // The word class is needed because the function F生地() hides the class of the same name. The
    // fixture does not own the form: TearDown unloads it, and SetUp fetches it again for the next
    // test.
    class F生地* window = nullptr;
};

TEST_F(Marker_Layout_Test, VerticalLayoutOfTheWorkedExample) {
    Worked_Example();
    const auto before = marker::Part_Boxes();
    window->マーキング_縦();

    const auto boxes = marker::Part_Boxes();
    ASSERT_EQ(boxes.size(), 3u) << "the lining part is gone";
    // A (40 x 30 cm) starts the first row 2 cm down. C starts 1 cm after it, at 41 cm, and ends at
    // 81 cm. B would need 82 to 122 cm of a 90 cm width, so it opens a row at 2 + 30 + 1 = 33 cm.
    Expect_Box(boxes.at(Outer_A), 2000000, 20000, 2400000, 320000);
    Expect_Box(boxes.at(Outer_C), 2410000, 20000, 2810000, 220000);
    Expect_Box(boxes.at(Outer_B), 2000000, 330000, 2400000, 430000);
    EXPECT_EQ(Fabric_Left, Left);
    // The grip lies 450000, half of the 90 cm width, in from the fabric's left edge, and as far
    // down from Y = 0.
    EXPECT_EQ(Grip_X, 450000 + Left);
    EXPECT_EQ(Grip_Y, 450000);
    Expect_Drag_State();
    // Four lines, not three: the copy is taken before the lining part is removed.
    Expect_Backup_Holds(before, 4);
}

TEST_F(Marker_Layout_Test, HorizontalLayoutOfTheWorkedExample) {
    Worked_Example();
    const auto before = marker::Part_Boxes();
    window->マーキング_横();

    const auto boxes = marker::Part_Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    // The vertical rows built from the origin, turned: (x, y) -> (y, 2,400,000 - x).
    Expect_Box(boxes.at(Outer_A), 0, 2000000, 300000, 2400000, 1);
    // Built from the origin, C spans x 410000 to 810000, which turns into Y 1,990,000 down to
    // 1,590,000. These rows start at 0, without the 2 cm the vertical layout leaves above its
    // first row.
    Expect_Box(boxes.at(Outer_C), 0, 1590000, 200000, 1990000, 1);
    Expect_Box(boxes.at(Outer_B), 310000, 2000000, 410000, 2400000, 1);
    // The turned rows start at X = 0, so the run gives up the left edge set in SetUp.
    EXPECT_EQ(Fabric_Left, 0);
    EXPECT_EQ(Grip_X, 1200000);
    EXPECT_EQ(Grip_Y, 1200000);
    Expect_Drag_State();
    Expect_Backup_Holds(before, 4);
}

TEST_F(Marker_Layout_Test, PartsAreOrderedByHeight) {
    struct Case {
        const char* name;
        std::vector<float> heights_cm;
        bool tallest_first;
        std::vector<int> order;  // drawn parts, left to right
    };
    const Case cases[] = {
        {"tallest first", {30, 10, 20}, true, {0, 2, 1}},
        {"shortest first", {30, 10, 20}, false, {1, 2, 0}},
        // Keys 1, 1, 2: the exchange sort swaps the first with the third, then leaves the
        // equal pair as it stands.
        {"equal heights, tallest first", {100, 100, 200}, true, {2, 1, 0}},
        // Equal keys are never swapped with each other directly.
        {"equal heights around a taller one", {100, 200, 100}, true, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        // At 900 cm wide all three parts fit one row, so the place of a part depends on the sort
        // alone.
        Fabric_Width = 900 * Cm;
        for (std::size_t i = 0; i < c.heights_cm.size(); ++i)
            Add_Rect(marker::Outer_Group(static_cast<int>(i)), 50000 * static_cast<float>(i), 0, 10 * Cm, c.heights_cm[i] * Cm);
        window->Check大きい順.Value(c.tallest_first ? 1 : 0);
        window->マーキング_縦();
        const auto boxes = marker::Part_Boxes();
        for (std::size_t place = 0; place < c.order.size(); ++place) {
            const marker::Box& b = boxes.at(marker::Outer_Group(c.order[place]));
            // A place is 11 cm wide: the 10 cm part and a 1 cm gap. In the first case the order 0,
            // 2, 1 puts the 20 cm part, drawn last, at Left + 11 cm and the 10 cm part at Left +
            // 22 cm.
            EXPECT_EQ(b.x1, Left + static_cast<float>(place) * 11 * Cm) << "place " << place;
            EXPECT_EQ(b.y1, 2 * Cm);
        }
    }
}

TEST_F(Marker_Layout_Test, RowsBreakAtTheFabricWidth) {
    // The expected Y follows from the rows above: a row starts 1 cm below the tallest part of the
    // row before it, and the first starts at 2 cm. A row closed empty has height 0, so the next
    // starts at 2 + 0 + 1 = 3 cm. With width 0 the tops are then 3, 3 + 30 + 1 = 34 and 34 + 20 +
    // 1 = 55.
    struct Part {
        float w, h;  // cm
        float x, y;  // cm from (Fabric_Left, 0) after the layout
    };
    struct Case {
        const char* name;
        float width_cm;
        std::vector<Part> parts;  // drawn tallest first
    };
    const Case cases[] = {
        {"two 40 cm parts a row, the third 1 cm below the taller",
         90,
         {{40, 30, 0, 2}, {40, 20, 41, 2}, {40, 10, 0, 33}}},
        {"a part of width - 1 cm fits its row", 90, {{89, 30, 0, 2}}},
        {"a too-wide first part closes the first row empty", 90, {{95, 30, 0, 3}, {40, 20, 0, 34}}},
        {"width 0 puts every part on a row of its own", 0, {{40, 30, 0, 3}, {40, 20, 0, 34}, {10, 10, 0, 55}}},
        {"negative width likewise", -5, {{40, 30, 0, 3}, {40, 20, 0, 34}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Fabric_Width = c.width_cm * Cm;
        // Every part has a group of its own, so that each gets its own box. The parts are drawn
        // 100 cm apart down the page, far from where the layout should put them.
        for (std::size_t i = 0; i < c.parts.size(); ++i)
            Add_Rect(marker::Outer_Group(static_cast<int>(i)), 0, 1000000 * static_cast<float>(i), c.parts[i].w * Cm,
                     c.parts[i].h * Cm);
        window->マーキング_縦();
        const auto boxes = marker::Part_Boxes();
        for (std::size_t i = 0; i < c.parts.size(); ++i) {
            SCOPED_TRACE(i);
            const Part& p = c.parts[i];
            Expect_Box(boxes.at(marker::Outer_Group(static_cast<int>(i))), Left + p.x * Cm, p.y * Cm, Left + (p.x + p.w) * Cm,
                       (p.y + p.h) * Cm);
        }
    }
}

TEST_F(Marker_Layout_Test, EveryPartIsPlacedHoweverManyRows) {
    constexpr int Parts = 40;
    for (int i = 0; i < Parts; ++i) Add_Rect(marker::Outer_Group(i), 0, 0, 10 * Cm, 1 * Cm);
    // Width 0 forces a new row for each part, which gives as many rows as there are parts.
    Fabric_Width = 0;
    window->マーキング_縦();
    EXPECT_EQ(Line_Count[1], Parts);
    const auto boxes = marker::Part_Boxes();
    std::vector<float> tops;
    for (const auto& [group, b] : boxes) tops.push_back(b.y1);
    // The parts are equally high, so which of them takes which row is not tested. The sorted tops
    // must step by 2 cm, the 1 cm part and the 1 cm gap, from 3 cm to 81 cm in the last row.
    std::sort(tops.begin(), tops.end());
    for (int row = 0; row < Parts; ++row) EXPECT_EQ(tops[row], (3 + 2 * static_cast<float>(row)) * Cm) << "row " << row;
}

TEST_F(Marker_Layout_Test, OnlyTheChosenFabricKindStays) {
    struct Case {
        const char* name;
        bool cutting_only;
        // A multiset ignores the slots the lines end up in but still counts two lines with the
        // same group and colour.
        std::multiset<std::pair<float, int>> kept;  // group and colour of each line left
    };
    // Groups are stored as float. The nine-digit one is beyond 2^24, where not every whole number
    // exists, but it is a multiple of 8 and so is held exactly.
    const float part = 1234515, five_digits = 12315, frame = 123456712;
    const Case cases[] = {
        {"every line of the kind", false, {{part, 14}, {part, 3}, {five_digits, 14}}},
        {"cutting lines only", true, {{part, 14}, {five_digits, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Add_Rect(0, 0, 0, 10 * Cm, 10 * Cm);                    // no fabric class
        Add_Rect(part, 0, 0, 30 * Cm, 30 * Cm);                 // cutting line of the part
        Add_Rect(Lining, 0, 0, 20 * Cm, 20 * Cm);               // another fabric kind
        Add_Rect(part, 10 * Cm, 10 * Cm, 5 * Cm, 5 * Cm, 3);    // a mark inside the part
        Add_Rect(frame, 0, 0, 90 * Cm, 90 * Cm, 3);             // the frame of an earlier run
        Add_Rect(five_digits, 0, 0, 10 * Cm, 10 * Cm);          // unclassified, but ends in 15
        // With the box on, the colour 3 mark goes although its group ends in 15; the two lines of
        // colour 14 stay.
        window->Check縫い代.Value(c.cutting_only ? 1 : 0);
        window->マーキング_縦();
        std::multiset<std::pair<float, int>> kept;
        for (int line = 1; line <= Line_Count[1]; ++line) kept.insert({Line_Group[1][line], Line_Attr[1][line][0]});
        EXPECT_EQ(kept, c.kept);
    }
}

TEST_F(Marker_Layout_Test, NothingLeftPlacesNothing) {
    // Before :: the name F生地 can only mean the class, so these pointers to members need no class
    // keyword, unlike the window field.
    const std::pair<const char*, bool (F生地::*)()> runs[] = {{"vertical", &F生地::マーキング_縦},
                                                              {"horizontal", &F生地::マーキング_横}};
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        Line_Count[1] = 0;
        Add_Rect(Lining, 0, 0, 20 * Cm, 20 * Cm);
        (window->*run)();
        // The only line is lining, so the run removes it and has no part to place. It still ends
        // in the drag mode, and the backup still holds the one line that was there.
        EXPECT_EQ(Line_Count[1], 0);
        EXPECT_EQ(Tool_Mode, Mode_Marking_Move);
        EXPECT_EQ(Backup_Whole_Lines("BackUp2"), 1);
    }
}

TEST_F(Marker_Layout_Test, AnUnwritableBackupLeavesTheDrawingUntouched) {
    // "戻 る" reads user\BackUp2: without a fresh copy there, nothing may be removed or moved.
    std::filesystem::create_directories(Path("User/BackUp2/blocked"));
    // The folder with something in it stands at the backup's own path, so the copy cannot be
    // written and both directions must return false.
    const std::pair<const char*, bool (F生地::*)()> runs[] = {{"vertical", &F生地::マーキング_縦},
                                                              {"horizontal", &F生地::マーキング_横}};
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        Line_Count[1] = 0;
        Tool_Mode = 0;
        Worked_Example();
        const float first_x = Line_X[1][1][1];
        EXPECT_FALSE((window->*run)());
        EXPECT_EQ(Line_Count[1], 4);
        EXPECT_EQ(Line_X[1][1][1], first_x);
        EXPECT_EQ(Tool_Mode, 0);
    }
}

TEST_F(Marker_Layout_Test, JacketSetLengthAndUtilisation) {
    struct Case {
        const char* name;
        bool (F生地::*run)();
        bool turned;
        int rows, length_cm;
        double utilisation;
    };
    // The turned layout is 2 cm shorter because it has no 2 cm start. The parts cover the same
    // area either way: 155 x 0.8026 and 153 x 0.8131 both come to about 124.4, so the shorter
    // length gives the higher share.
    const Case cases[] = {
        {"vertical", &F生地::マーキング_縦, false, 4, 155, 0.8026},
        {"horizontal", &F生地::マーキング_横, true, 4, 153, 0.8131},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        marker::Jacket_Set();
        // A horizontal run leaves Fabric_Left at 0, so each case sets its own starting edge.
        Fabric_Left = Left;
        Fabric_Width = 145 * Cm;
        (window->*c.run)();
        EXPECT_EQ(Line_Count[1], 240);
        EXPECT_EQ(marker::Row_Count(c.turned), c.rows);
        EXPECT_EQ(marker::Length_Cm(c.turned), c.length_cm);
        EXPECT_NEAR(marker::Box_Utilisation(145 * Cm, c.length_cm), c.utilisation, 0.00005);
        if (!c.turned) continue;
        // Turned: every point on the fabric side of its start edge Y = 2,400,000 and of X = 0;
        // the first part of each row lies against that edge.
        std::map<float, float> row_reach;  // row start X -> largest Y in the row
        for (const auto& [group, b] : marker::Part_Boxes()) {
            EXPECT_GE(b.x1, -1);
            EXPECT_LE(b.y2, 2400001);
            // Rounding X gives parts of one row the same key despite small errors from the turn.
            // try_emplace inserts 0 only for a row not met before, and the reference then lets the
            // next line raise that row's maximum in place.
            float& reach = row_reach.try_emplace(std::round(b.x1), 0.0f).first->second;
            reach = std::max(reach, b.y2);
        }
        // A row whose largest Y fell short of 2,400,000 would start with a gap at the edge.
        for (const auto& [x, reach] : row_reach) EXPECT_NEAR(reach, 2400000, 1) << "row at X " << x;
    }
}

}  // namespace

// The canvas after a tool ends: whichever way the tool ends (a right click on the canvas, another
// tool chosen on the main menu, a step back or forward), the canvas shows the pixels a full redraw
// of the same drawing shows, at a zoomed view where a curve and lines cross the paper frame. A
// tool's own pick of a line ends with the tool; the user's selection stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "core/files/backup_file.h"
#include "core/model/selection_owner.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/menus/main_menu_rows.h"
#include "drafting/menus/menu_road_fixture.h"
#include "platform/keys.h"
#include "platform/simulate.h"
#include "render/line_render.h"
#include "support/canvas_pixels.h"

namespace {

using G = Canvas_Gestures;

// Model units. The view shows the paper frame's top left corner 5 times closer than the
// fixture's usual view; the curve and the first line cross both edges of the frame.
constexpr float Zoom_Scale = 0.02f;
constexpr float Corner_Off = 9000;
constexpr float Paper_W = 1169000, Paper_H = 821000;
constexpr float On_Curve_X = 14000, On_Curve_Y = 7000;
constexpr int Line_Row = 13;

// How a tool ends.
enum class Way { Right_Click, Line_Row, Step_Back, Step_Forward };

class Tool_End_Canvas : public Menu_Road_Test {
protected:
    void SetUp() override {
        Menu_Road_Test::SetUp();
        Layer_Count = 1;
        Item_Count[1] = 2;
        Item_Npts[1][1] = Item_Npts[1][2] = 2;
        Item_Y[1][1][2] = Paper_H;
        Item_X[1][2][2] = Paper_W;
        Item_Y[1][2][2] = Paper_H;
        Put_Line(1, {{-8000, 6000}, {4000, -5000}, {On_Curve_X, On_Curve_Y}, {26000, -6000}, {38000, 5000}});
        Line_Attr[1][1][3] = 1;   // a curve through its points
        Put_Line(2, {{-6000, 12000}, {8000, -9000}});
        Undo_Push();
        // One step to take back and forward: a line crossing the left edge.
        Put_Line(3, {{-4000, 20000}, {6000, 26000}});
        Undo_Push();
        gestures->Set_Up(Zoom_Scale, Corner_Off, Corner_Off);
        form->pic9.Log_Drawing(false);   // the canvas keeps pixels, not a log
        Redraw_All();
    }

    // Pixels of the canvas unlike a full redraw of the drawing it shows.
    std::size_t Unlike_A_Full_Redraw() {
        const std::vector<long> shown = Canvas_Pixels(form->pic9);
        Redraw_All();
        const std::vector<long> redrawn = Canvas_Pixels(form->pic9);
        std::size_t differ = 0;
        for (std::size_t i = 0; i < redrawn.size(); ++i) differ += shown[i] != redrawn[i];
        return differ;
    }

    std::string Backup() {
        Backup_Writes_Wait();
        return Read("User/BackUp");
    }

    void End(Way way, float x, float y) {
        switch (way) {
            case Way::Right_Click: gestures->Click(x, y, G::Right); break;
            case Way::Line_Row: Press_Row(Line_Row); break;
            case Way::Step_Back: Ctrl_Key('Z'); break;
            case Way::Step_Forward: Ctrl_Key('X'); break;
        }
    }

    void Ctrl_Key(char letter) {
        platform::Simulate::Key(*form, platform::vbKeyA + (letter - 'A'), platform::vbCtrlMask);
    }
};

constexpr Way Ways[] = {Way::Right_Click, Way::Line_Row, Way::Step_Back, Way::Step_Forward};
const char* const Way_Names[] = {"RightClick", "LineRow", "CtrlZ", "CtrlX"};

struct Tool_Road {
    int row;   // the main menu row that arms the tool
    Way way;
};

// Every tool row of the main menu, ended each way.
std::vector<Tool_Road> Tool_Roads() {
    std::vector<Tool_Road> roads;
    for (int row = 1; row <= Main_Menu_Rows; ++row)
        if (Main_Menu_Row_Of(row) != nullptr)
            for (const Way way : Ways) roads.push_back({row, way});
    return roads;
}

std::string Tool_Road_Name(const testing::TestParamInfo<Tool_Road>& info) {
    return "Row" + std::to_string(info.param.row) + Way_Names[static_cast<int>(info.param.way)];
}

class Tool_End_Road : public Tool_End_Canvas, public testing::WithParamInterface<Tool_Road> {};

// The right click lands on the curve, where the frame's edge is nearest.
TEST_P(Tool_End_Road, LeavesTheCanvasOfAFullRedraw) {
    Press_Row(GetParam().row);
    End(GetParam().way, On_Curve_X, On_Curve_Y);
    EXPECT_EQ(Unlike_A_Full_Redraw(), 0u);
}

INSTANTIATE_TEST_SUITE_P(MainMenuTools, Tool_End_Road, testing::ValuesIn(Tool_Roads()), Tool_Road_Name);

// Roads whose canvas still differs from a full redraw, and why. A road mended must leave the
// table.
struct Open_Road {
    int row;
    Way way;
    const char* why;
};
constexpr Open_Road Open_Pick_Roads[] = {
    // The middle point inserted at the click falls on a point of the curve and is dropped as a
    // close point, so the drawing is as before; the yellow cross of the insertion stays, the
    // same cross the circle crossing's end leaves on purpose, so the end cannot tell it is a
    // mark to take away. Ctrl+X also draws the tool's stale work lines in the background
    // colour, where the selection of a step is dropped.
    {34, Way::Right_Click, "cross of an insertion that changed nothing"},
    {34, Way::Line_Row, "cross of an insertion that changed nothing"},
    {34, Way::Step_Forward, "cross of an insertion that changed nothing; stale work lines erased"},
};

const Open_Road* Open_Pick_Road(const Tool_Road& road) {
    for (const Open_Road& open : Open_Pick_Roads)
        if (open.row == road.row && open.way == road.way) return &open;
    return nullptr;
}

class Tool_Pick_Road : public Tool_End_Canvas, public testing::WithParamInterface<Tool_Road> {};

// The tool has picked the curve (a click on it, which some tools take as their whole work) when
// it ends; the right click lands there too. No selection of the user's is there, so none is left
// after; the end itself (a right click, another tool) changes nothing the backup holds.
TEST_P(Tool_Pick_Road, LeavesTheCanvasOfAFullRedrawAndNoPick) {
    const Tool_Road road = GetParam();
    Press_Row(road.row);
    gestures->Click(On_Curve_X, On_Curve_Y);
    const std::string backup = Backup();
    End(road.way, On_Curve_X, On_Curve_Y);
    EXPECT_EQ(Sel_Count, 0);
    if (road.way == Way::Right_Click || road.way == Way::Line_Row) EXPECT_EQ(Backup(), backup);
    if (const Open_Road* open = Open_Pick_Road(road))
        EXPECT_NE(Unlike_A_Full_Redraw(), 0u) << "mended (" << open->why << "): take the road off Open_Pick_Roads";
    else
        EXPECT_EQ(Unlike_A_Full_Redraw(), 0u);
}

INSTANTIATE_TEST_SUITE_P(MainMenuTools, Tool_Pick_Road, testing::ValuesIn(Tool_Roads()), Tool_Road_Name);

// The user's Shift-click selection is the user's, not a tool's: choosing a tool and then another
// keeps it, highlighted as a full redraw shows it.
TEST_F(Tool_End_Canvas, TheUsersSelectionOutlivesToolsChosenOneAfterAnother) {
    for (int row = 1; row <= Main_Menu_Rows; ++row) {
        if (Main_Menu_Row_Of(row) == nullptr) continue;
        SCOPED_TRACE(testing::Message() << "row " << row);
        gestures->Click(On_Curve_X, On_Curve_Y, G::Left, G::Shift);
        ASSERT_EQ(Sel_Count, 1);
        Press_Row(row);
        Press_Row(Line_Row);
        EXPECT_EQ(Sel_Count, 1);
        EXPECT_EQ(Sel_List[1], 1);
        EXPECT_TRUE(Selection_Matches_Record());
        EXPECT_EQ(Unlike_A_Full_Redraw(), 0u);
        gestures->Click(On_Curve_X, On_Curve_Y, G::Right);
        Selection_Drop();
        Redraw_All();
    }
}

// The line tool's roads: a line drawn across the frame's top edge and the tool ended on the
// line's end marker (the reported road), or the tool ended while the rubber band of its first
// click follows the mouse across the edge; each ended every way, then a step back.
TEST_F(Tool_End_Canvas, TheLineToolEndedEveryWayThenAStepBackLeavesTheCanvasOfAFullRedraw) {
    constexpr float Start_X = 30000, Start_Y = 15000, End_X = 45000, End_Y = -4000;
    for (const bool line_drawn : {true, false}) {
        for (const Way way : Ways) {
            SCOPED_TRACE(testing::Message() << (line_drawn ? "line drawn" : "rubber band shown") << ", ended by "
                                            << Way_Names[static_cast<int>(way)]);
            Press_Row(Line_Row);
            gestures->Click(Start_X, Start_Y);
            gestures->Move(End_X, End_Y, 0);
            if (line_drawn) gestures->Click(End_X, End_Y);
            End(way, End_X, End_Y);
            EXPECT_EQ(Unlike_A_Full_Redraw(), 0u) << "after the tool ended";
            Ctrl_Key('Z');
            EXPECT_EQ(Unlike_A_Full_Redraw(), 0u) << "after the step back";
            gestures->Click(End_X, End_Y, G::Right);
            Redraw_All();
        }
    }
}

// With the main menu shown and no tool, a click on the curve shows the line's length while the
// button is held; a right click there afterwards ends nothing and must take nothing away.
TEST_F(Tool_End_Canvas, AClickOnTheCurveWithNoToolThenEachEndLeavesTheCanvasOfAFullRedraw) {
    for (const Way way : Ways) {
        SCOPED_TRACE(testing::Message() << "ended by " << Way_Names[static_cast<int>(way)]);
        gestures->Click(On_Curve_X, On_Curve_Y, G::Right);
        Redraw_All();
        gestures->Click(On_Curve_X, On_Curve_Y);
        End(way, On_Curve_X, On_Curve_Y);
        EXPECT_EQ(Unlike_A_Full_Redraw(), 0u);
    }
}

}  // namespace

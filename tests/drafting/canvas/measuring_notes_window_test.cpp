// The smoothing, leader and note tools driven on the drafting window with canvas presses and
// moves. The ruler menu and the toolbox rows come with the file menu: the tools are armed here
// as those rows arm them (Tool_Mode, Cmd_Name).
#include <gtest/gtest.h>

#include <string>

#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/leader_dims.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas/modes.h"

namespace {

class Measuring_Notes_Window : public Hand_Drafting_Test {
protected:
    // The mouse travels to (x, y) in a few moves with no button held, then clicks there.
    void Move_And_Click(float from_x, float from_y, float x, float y) {
        for (int k = 1; k <= 4; ++k) gestures->Move(from_x + (x - from_x) * k / 4, from_y + (y - from_y) * k / 4, 0);
        gestures->Click(x, y);
    }
};

TEST_F(Measuring_Notes_Window, Leader2MakesTheDimensionLineWhereTheMouseLeftIt) {
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Tool_Mode = Mode_Leader2;
    Cmd_Name = "測定グループ";
    Move_And_Click(50000, 50000, 100000, 100000);
    Move_And_Click(100000, 100000, 300000, 100000);
    EXPECT_EQ(LineEnd_Track, 1);
    Move_And_Click(300000, 100000, 200000, 150000);
    ASSERT_EQ(Line_Count[1], 2);
    Expect_Points(2, {{100000, 150000}, {300000, 150000}});
    EXPECT_EQ(Line_Attr[1][2][0], 9);
    EXPECT_EQ(Line_Attr[1][2][2], 2);
    EXPECT_EQ(Line_Attr[1][2][4], 2);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(LineEnd_Track, 0);
    EXPECT_EQ(Move_Kind, "END");
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Tool_Mode, Mode_Leader2);
}

TEST_F(Measuring_Notes_Window, Leader2KindAndTheShortAndFullLayerRefusals) {
    struct Case {
        const char* name;
        float length;
        bool full;
        int lines_added, kind;
    };
    const Case cases[] = {
        {"5,000 units: plain line", 5000, false, 1, 0},
        {"10,000 units: arrowheads", 10000, false, 1, 2},
        {"1,000 units: too short", 1000, false, 0, 0},
        {"layer 1 full", 10000, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = c.full ? Line_Capacity : 0;
        Tool_Mode = Mode_Leader2;
        Click_Step = 0;
        const int before = Line_Count[1];
        Move_And_Click(50000, 50000, 100000, 100000);
        Move_And_Click(100000, 100000, 100000 + c.length, 100000);
        Move_And_Click(100000 + c.length, 100000, 100000 + c.length / 2, 120000);
        ASSERT_EQ(Line_Count[1], before + c.lines_added);
        if (c.lines_added == 1) EXPECT_EQ(Line_Attr[1][Line_Count[1]][2], c.kind);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(LineEnd_Track, 0);
    }
}

TEST_F(Measuring_Notes_Window, Leader1AddsFourLinesAndOneUndoStepTakesThemBack) {
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Tool_Mode = Mode_Leader1;
    Move_And_Click(50000, 50000, 120000, 100000);
    EXPECT_EQ(Click_Step, 1);
    Move_And_Click(120000, 100000, 200000, 140000);
    ASSERT_EQ(Line_Count[1], 5);
    Expect_Points(2, {{100000, 140000}, {300000, 140000}});
    EXPECT_EQ(Line_Attr[1][5][2], 99);
    EXPECT_EQ(Click_Step, 0);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Measuring_Notes_Window, Leader1TooShortForAPreviewMakesNothing) {
    // The last move before the click lies sideways beyond the left end: a dimension line of
    // length 0, after a preview whose label box was drawn.
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Tool_Mode = Mode_Leader1;
    Move_And_Click(50000, 50000, 120000, 100000);
    for (const auto& [x, y] : {std::pair{200000.0f, 140000.0f}, std::pair{150000.0f, 140000.0f}}) gestures->Move(x, y, 0);
    gestures->Move(40000, 105000, 0);
    gestures->Click(40000, 105000);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Click_Step, 0);
}

TEST_F(Measuring_Notes_Window, AngleNoteOfARightAngleBySideOfTheMouse) {
    struct Case {
        const char* name;
        float mouse_x, mouse_y;
        const char* text;
    };
    const Case cases[] = {
        {"between the clicked arms", 240000, 160000, " 90．"},
        {"on the other side", 160000, 240000, " 270．"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 200000}, {300000, 200000}});
        Put_Line(2, {{200000, 100000}, {200000, 300000}});
        Tool_Mode = Mode_Angle_Note;
        Click_Step = 0;
        Move_And_Click(50000, 50000, 260000, 200000);
        EXPECT_EQ(Click_Step, 1);
        Move_And_Click(260000, 200000, 200000, 140000);
        EXPECT_EQ(Click_Step, 2);
        Move_And_Click(200000, 140000, c.mouse_x, c.mouse_y);
        ASSERT_EQ(Line_Count[1], 4);
        EXPECT_EQ(Line_Name[1][3].substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(Line_Attr[1][4][2], 2);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Arc_Track, 0);
    }
}

TEST_F(Measuring_Notes_Window, Smooth2OnTheCanvasInOneUndoStep) {
    Put_Line(1, {{0, 0}, {40000, 0}, {40000, 40000}, {80000, 40000}});
    Tool_Mode = Mode_Smooth2;
    Move_And_Click(20000, 20000, 20000, 0);
    EXPECT_EQ(Line_Npts[1][1], 6);
    EXPECT_EQ(Line_Attr[1][1][3], 1);
    EXPECT_EQ(Tool_Mode, Mode_Smooth2);
    Undo_Back();
    Expect_Points(1, {{0, 0}, {40000, 0}, {40000, 40000}, {80000, 40000}});
}

}  // namespace

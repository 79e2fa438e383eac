// The smoothing, leader and note tools driven on the drafting window with canvas presses and
// moves; the end-to-end cases arm them from the ruler menu and the toolbox, the others as
// those rows arm them (Tool_Mode, Cmd_Name).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/leader_dims.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/view.h"

namespace {

// Runs each tool through its moves and clicks and reads the result from the global registers and
// the line tables of layer 1. Those globals survive from one table case to the next, so the loops
// put back the line count, the tool mode and, where a tool takes several clicks, Click_Step before
// they start a case.
class Measuring_Notes_Window : public Hand_Drafting_Test {
protected:
    // The mouse travels to (x, y) in a few moves with no button held, then clicks there.
    void Move_And_Click(float from_x, float from_y, float x, float y) {
        // The fourth move lands on the target itself, so previews that follow the mouse are
        // already up to date when the click comes.
        for (int k = 1; k <= 4; ++k) gestures->Move(from_x + (x - from_x) * k / 4, from_y + (y - from_y) * k / 4, 0);
        gestures->Click(x, y);
    }
};

// The first two clicks give the measured ends and the third gives the height: the line stored runs
// from X 100000 to 300000 at the third click's Y of 150000. LineEnd_Track is 1 while the line
// follows the mouse and must be back at 0 once it is stored.
TEST_F(Measuring_Notes_Window, Leader2MakesTheDimensionLineWhereTheMouseLeftIt) {
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Menu_Row(form->PicMenu3, 16);
    ASSERT_EQ(Tool_Mode, Mode_Leader2);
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

// The length is the distance between the first two clicks. 1,000 units store nothing, 5,000 give
// kind 0 and 10,000 give kind 2, so one limit lies between the first two lengths and another
// between the last two.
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
        // The full case sets just the count to Line_Capacity; the length of 10,000 would otherwise
        // be accepted, so the refusal can come from nothing but the full layer.
        Line_Count[1] = c.full ? Line_Capacity : 0;
        Tool_Mode = Mode_Leader2;
        Click_Step = 0;
        const int before = Line_Count[1];
        const int snapshots = Snapshots();
        Move_And_Click(50000, 50000, 100000, 100000);
        Move_And_Click(100000, 100000, 100000 + c.length, 100000);
        Move_And_Click(100000 + c.length, 100000, 100000 + c.length / 2, 120000);
        ASSERT_EQ(Line_Count[1], before + c.lines_added);
        // A refused case has no new line whose kind could be read, so the kind is checked after a
        // stored line alone.
        if (c.lines_added == 1) EXPECT_EQ(Line_Attr[1][Line_Count[1]][2], c.kind);
        // A stored line costs two snapshots and a refusal none, so a refused click leaves no empty
        // undo step behind.
        EXPECT_EQ(Snapshots() - snapshots, 2 * c.lines_added);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(LineEnd_Track, 0);
    }
}

// Two clicks are enough here: the first picks the line, whose own ends give the span of 100000 to
// 300000, and the second gives the height 140000. The four new lines become numbers 2 to 5, and
// the single Undo_Back must take all of them away.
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
    // X 40000 lies 60000 units left of the line's left end. The click comes at the same place, so
    // it must cope with what this last move left in the preview registers.
    gestures->Move(40000, 105000, 0);
    gestures->Click(40000, 105000);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Click_Step, 0);
}

// The lines cross at (200000, 200000) and the clicks take the right and the lower arm. A mouse at
// (240000, 160000) is between these arms and reads 90; at (160000, 240000) it is in the opposite
// quarter and the note gives the rest of the circle, 360 - 90 = 270.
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
        // Only the start of the name is compared, since the stored name may run on after the text.
        // The size counts bytes, which keeps the cut right behind the wide full stop.
        EXPECT_EQ(Line_Name[1][3].substr(0, std::string(c.text).size()), c.text);
        EXPECT_EQ(Line_Attr[1][4][2], 2);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Arc_Track, 0);
    }
}

// The arc and its label lie in the quarter that holds the mouse (the left and the lower arm
// clicked, the mouse between them), in the preview and in the lines made.
TEST_F(Measuring_Notes_Window, AngleNoteArcLiesInTheSectorThatHoldsTheMouse) {
    Put_Line(1, {{100000, 200000}, {300000, 200000}});
    Put_Line(2, {{200000, 100000}, {200000, 300000}});
    Tool_Mode = Mode_Angle_Note;
    Click_Step = 0;
    Move_And_Click(50000, 50000, 140000, 200000);
    Move_And_Click(140000, 200000, 200000, 140000);
    ASSERT_EQ(Click_Step, 2);
    // Two moves inside the quarter let the preview be drawn and then drawn again before its label
    // is read.
    gestures->Move(180000, 150000, 0);
    gestures->Move(170000, 170000, 0);
    // The arc's ends lie on the arms (X or Y = 200000): a unit of slack for the single floats.
    auto in_mouse_quarter = [](float x, float y) { return x <= 200001 && y <= 200001; };
    float label_x = 0, label_y = 0;
    // The mean of the first four preview points is the middle of the label box, whichever corner
    // it starts from.
    for (int k = 1; k <= 4; ++k) {
        label_x += Curve_X[k] / 4;
        label_y += Curve_Y[k] / 4;
    }
    EXPECT_LT(label_x, 200000);
    EXPECT_LT(label_y, 200000);
    gestures->Click(170000, 170000);
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_Name[1][3].substr(0, std::string(" 90．").size()), " 90．");
    for (int k = 1; k <= Line_Npts[1][4]; ++k)
        EXPECT_TRUE(in_mouse_quarter(Line_X[1][4][k], Line_Y[1][4][k])) << "arc point " << k;
}

// The click falls on the first segment of a step-shaped polyline. The four points become six and
// attribute 3 turns to 1, which marks a curve; the undo step must bring back the original four
// points.
TEST_F(Measuring_Notes_Window, Smooth2OnTheCanvasInOneUndoStep) {
    Put_Line(1, {{0, 0}, {40000, 0}, {40000, 40000}, {80000, 40000}});
    Menu_Row(form->PicMenu4, 9);
    ASSERT_EQ(Tool_Mode, Mode_Smooth2);
    Move_And_Click(20000, 20000, 20000, 0);
    EXPECT_EQ(Line_Npts[1][1], 6);
    EXPECT_EQ(Line_Attr[1][1][3], 1);
    EXPECT_EQ(Tool_Mode, Mode_Smooth2);
    Undo_Back();
    Expect_Points(1, {{0, 0}, {40000, 0}, {40000, 40000}, {80000, 40000}});
}

TEST_F(Measuring_Notes_Window, LengthNoteKeepsTheTextWhereTheSecondClickPutIt) {
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Tool_Mode = Mode_Length_Note;
    Move_And_Click(50000, 50000, 200000, 100000);
    ASSERT_EQ(Move_Track, 1);
    // Copied before the second click, so that the stored name is compared with the text shown
    // during the move and not with whatever the slot holds after the command has ended.
    const std::string shown = Str_Slots[1];
    Move_And_Click(200000, 100000, 220000, 140000);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Attr[1][2][2], 99);
    EXPECT_EQ(Line_Attr[1][2][0], 15);
    EXPECT_EQ(Line_Npts[1][2], 6);
    EXPECT_EQ(Line_Name[1][2].substr(0, shown.size()), shown);
    // Without this check a blank label would pass the comparison above, as two runs of spaces are
    // equal.
    EXPECT_NE(shown.find_first_not_of(' '), std::string::npos);
    // The label moved with the mouse: (20000, 40000) from where the first click left it.
    EXPECT_EQ(Line_X[1][2][1], Aux_X[1][1]);
    EXPECT_EQ(Line_Y[1][2][1], Aux_Y[1][1]);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Move_Track, 0);
    EXPECT_EQ(Cmd_Name, "END");
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Measuring_Notes_Window, PickTogglesTheLineInTheSelection) {
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Tool_Mode = Mode_Pick;
    Move_And_Click(50000, 50000, 200000, 100000);
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Sel_List[1], 1);
    Move_And_Click(200000, 100000, 200000, 100000);
    EXPECT_EQ(Sel_Count, 0);
    // Y 900000 is far from the line, so this click finds nothing and must leave the selection
    // empty.
    Move_And_Click(200000, 100000, 150000, 900000);
    EXPECT_EQ(Sel_Count, 0);
}

// A model point is drawn at (model + offset) * scale. The offsets come to 20000 - 100000 = -80000
// and 15000 - 50000 = -35000, which puts the clicked point (100000, 50000) at pixel (400, 300),
// the values preset in Tmp_A and Tmp_E.
TEST_F(Measuring_Notes_Window, RealSizeWithoutASavedCommandShowsTheMainMenu) {
    Real_Scale = 0.02f;
    Tmp_A = 400;
    Tmp_E = 300;
    Tool_Mode = Mode_Real_Size;
    gestures->Click(100000, 50000);
    EXPECT_FLOAT_EQ(View_Scale, 0.02f);
    EXPECT_NEAR(View_OffX, 400 / 0.02f - 100000, 1);
    EXPECT_NEAR(View_OffY, 300 / 0.02f - 50000, 1);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Menu_State, "Menu出てます");
}

// Stamp_Align -1 centres the box on the captured X: 100000 - 20000 to 100000 + 20000. With 0 the
// box starts there and runs to 140000. Captured stamps have their top 250 units under the line
// point, while the uncaptured ones take the click itself as their upper left corner.
TEST_F(Measuring_Notes_Window, StampsUprightAndCaptured) {
    struct Case {
        const char* name;
        const char* command;
        int align;
        float click_x, click_y;
        float left, right, top;
    };
    // The text "ABCDEFGH" at 10 mm: a box 40,000 wide and 10,000 high; a line point at
    // (100000, 100000) captures clicks near it.
    const Case cases[] = {
        {"captured and centred", "スタンプ+磁石", -1, 101000, 100500, 80000, 120000, 99750},
        {"captured from the left", "スタンプ+磁石", 0, 101000, 100500, 100000, 140000, 99750},
        {"tilted away from every line: upright", "スタンプ+傾斜", 0, 150000, 500000, 150000, 190000, 500000},
        {"upright", "スタンプ", 0, 150000, 300000, 150000, 190000, 300000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        // The line is vertical, so a stamp turned to its direction would be 10,000 wide instead of
        // 40,000 and the tilt case would show it.
        Put_Line(1, {{100000, 100000}, {100000, 50000}});
        form->Text3.Text("ABCDEFGH");
        form->Text5.Text("10");
        Stamp_Align = static_cast<std::int16_t>(c.align);
        Tool_Mode = Mode_Text_Stamp;
        Cmd_Name = c.command;
        Text_Pending = -1;
        Click_Step = 0;
        Move_And_Click(c.click_x - 20000, c.click_y, c.click_x, c.click_y);
        ASSERT_EQ(Line_Count[1], 2);
        // The extremes are taken over the outline's points, so the check doesn't depend on the
        // corner where the outline starts.
        float left = 1e9f, right = -1e9f, top = -1e9f;
        for (int k = 1; k <= Line_Npts[1][2]; ++k) {
            left = std::min(left, Line_X[1][2][k]);
            right = std::max(right, Line_X[1][2][k]);
            top = std::max(top, Line_Y[1][2][k]);
        }
        EXPECT_NEAR(left, c.left, 1);
        EXPECT_NEAR(right, c.right, 1);
        EXPECT_NEAR(top, c.top, 1);
        EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
    }
}

// A size no line of the drawing can take, or no number, typed into the size box: the mouse
// moves over the canvas without a message, and the stamp is refused by the box's name with
// nothing stored; the largest size whose box a line can take still stamps.
TEST_F(Measuring_Notes_Window, AStampSizeNoLineCanTakeIsRefusedAtTheStamp) {
    // "ABCDEFGH" at s mm: a box 4 s wide and s high, 10 s long round (1000 units a mm).
    const std::string past = "        文字サイズ は [ -1000～1000 ] の範囲内でお使い下さい。";
    // The sizes try different ways of failing: 300 nines and 1e39 fit a double but not a float,
    // -1e38 fits a float but lies far below the range, 1000.5 is just above the limit and "abc" is
    // no number. 1000 is the limit itself and must be accepted.
    const struct {
        std::string size, refusal;
    } sizes[] = {
        {std::string(300, '9'), past}, {"1e39", past},  {"-1e38", past},
        {"1000.5", past},              {"abc", "        文字サイズ には数値を入力して下さい。"},
        {"1000", ""},
    };
    for (const char* command : {"スタンプ", "スタンプ+磁石", "スタンプ+傾斜", "text_回転"})
        for (const auto& c : sizes) {
            SCOPED_TRACE(std::string(command) + " " + c.size.substr(0, 8));
            Line_Count[1] = 0;
            Put_Line(1, {{100000, 100000}, {100000, 50000}});
            form->Text3.Text("ABCDEFGH");
            form->Text5.Text(c.size);
            Stamp_Align = 0;
            Tool_Mode = Mode_Text_Stamp;
            Cmd_Name = command;
            Text_Pending = -1;
            Click_Step = 0;
            Drag_Count = 0;
            platform::Dialog_Script::Clear();
            // An answer is queued only where a message is expected. The count of shown messages
            // then tells that the four moves stayed silent and the click spoke once.
            if (!c.refusal.empty()) platform::Dialog_Script::Answer_Message(platform::vbOK);
            const int snapshots = Snapshots();
            Move_And_Click(130000, 300000, 150000, 300000);
            if (c.refusal.empty()) {
                EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
                // The stamp stored, or the vector text staged, in line 2.
                const int n = 2;
                ASSERT_EQ(Line_Npts[1][n], 5);
                // The length round the box stays the same when it is turned, so one figure serves
                // upright, tilted and rotated text alike: 2 * (4000 + 1000) mm * 1000 units =
                // 10,000,000. Summing in double keeps rounding well inside the tolerance of 1.
                double length = 0;
                for (int k = 1; k < 5; ++k)
                    length += std::hypot(double(Line_X[1][n][k + 1]) - Line_X[1][n][k],
                                         double(Line_Y[1][n][k + 1]) - Line_Y[1][n][k]);
                EXPECT_NEAR(length, 10 * 1000 * 1000, 1);
                continue;
            }
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "入力値エラー");
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, c.refusal);
            EXPECT_EQ(Line_Count[1], 1);
            EXPECT_EQ(Snapshots(), snapshots);
            // The command name must survive the refusal, so the tool is still armed and the next
            // click can stamp once the size is corrected.
            EXPECT_EQ(Cmd_Name, command);
        }
    // Shown messages and queued answers live outside the fixture's tables, so they are cleared
    // here and do not reach the next test.
    platform::Dialog_Script::Clear();
}

// The length label's size is read by the same box at the click on the line: a refused size
// places no label and says so once.
TEST_F(Measuring_Notes_Window, ALengthLabelOfARefusedSizeIsNotStarted) {
    for (const char* size : {"abc", "1e39", "-1e38"}) {
        SCOPED_TRACE(size);
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {300000, 100000}});
        form->Text5.Text(size);
        Tool_Mode = Mode_Length_Note;
        Click_Step = 0;
        Move_Track = 0;
        platform::Dialog_Script::Clear();
        // The answer can be queued before the moves because this tool reads the size at its first
        // click, the only one made here.
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Move_And_Click(50000, 50000, 200000, 100000);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        // The sizes lead to different wordings, not a number or out of range, so only the name of
        // the box is looked for.
        EXPECT_NE(platform::Dialog_Script::Shown()[0].prompt.find("文字サイズ"), std::string::npos);
        EXPECT_EQ(Move_Track, 0);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Line_Count[1], 1);
    }
    platform::Dialog_Script::Clear();
}

// The leader's and the angle note's labels take their size from the same box: with a refused
// size the mouse moves without a message, and the click that would store the note is refused
// by the box's name with nothing stored.
TEST_F(Measuring_Notes_Window, ANoteOfARefusedLabelSizeIsNotStored) {
    struct Case {
        const char* name;
        Tool_Mode_Id mode;
        std::vector<std::pair<float, float>> clicks;
    };
    // The last click of each list is the one that would store the note; those before it only pick
    // lines and must pass without a message even though the size is already bad.
    const Case cases[] = {
        {"leader", Mode_Leader1, {{120000, 100000}, {200000, 140000}}},
        {"angle note", Mode_Angle_Note, {{260000, 200000}, {200000, 140000}, {240000, 160000}}},
    };
    for (const Case& c : cases)
        for (const char* size : {"abc", "1e39", "-1e38"}) {
            SCOPED_TRACE(std::string(c.name) + " " + size);
            Line_Count[1] = 0;
            Put_Line(1, {{100000, 200000}, {300000, 200000}});
            Put_Line(2, {{200000, 100000}, {200000, 300000}});
            if (c.mode == Mode_Leader1) Put_Line(1, {{100000, 100000}, {300000, 100000}});
            form->Text5.Text(size);
            Tool_Mode = c.mode;
            Click_Step = 0;
            platform::Dialog_Script::Clear();
            const int snapshots = Snapshots(), lines = Line_Count[1];
            std::pair<float, float> from{50000, 50000};
            for (std::size_t k = 0; k < c.clicks.size(); ++k) {
                // Queued just before the storing click, so that no answer is waiting for a message
                // that an earlier click should not show.
                if (k + 1 == c.clicks.size()) platform::Dialog_Script::Answer_Message(platform::vbOK);
                Move_And_Click(from.first, from.second, c.clicks[k].first, c.clicks[k].second);
                from = c.clicks[k];
            }
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            EXPECT_NE(platform::Dialog_Script::Shown()[0].prompt.find("文字サイズ"), std::string::npos);
            EXPECT_EQ(Line_Count[1], lines);
            EXPECT_EQ(Snapshots(), snapshots);
            // Ends the command before the next size is tried, so no step or preview of the refused
            // note carries over.
            Cmd_Reset();
        }
    platform::Dialog_Script::Clear();
}

// Starts in the middle of the command, with the text outline already staged in Aux_X and Aux_Y and
// Click_Step at 1, so a single click places it. Mode_Vector_Text_End ends even beside a panel 3000
// wide; with Mode_Vector_Text the width decides, 1500 ending the command and 3000 handing over to
// Mode_Text_Stamp.
TEST_F(Measuring_Notes_Window, VectorTextPlacedThenEndedOrStampingGoesOn) {
    struct Case {
        const char* name;
        int mode;
        float panel_width;
        bool ends;
    };
    const Case cases[] = {
        {"9230: placed, then the command ends", Mode_Vector_Text_End, 3000, true},
        {"9220 with a narrow text panel: ends", Mode_Vector_Text, 1500, true},
        {"9220 with a wide text panel: stamping goes on", Mode_Vector_Text, 3000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        form->Text3.Text("AB");
        form->Text5.Text("10");
        form->Frm_text.Width(c.panel_width);
        // The tables count points from 1, so element 0 is a filler that the loop below skips. The
        // five points close a box of 20,000 by 10,000, and the click at (110000, 95000) is its
        // middle.
        const float xs[6] = {0, 100000, 120000, 120000, 100000, 100000};
        const float ys[6] = {0, 100000, 100000, 90000, 90000, 100000};
        Aux_Count[1] = 5;
        for (int k = 1; k <= 5; ++k) {
            Aux_X[1][k] = xs[k];
            Aux_Y[1][k] = ys[k];
        }
        Cur_Layer = 1;
        Tool_Mode = static_cast<Tool_Mode_Id>(c.mode);
        Click_Step = 1;
        gestures->Click(110000, 95000);
        ASSERT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_Attr[1][1][2], 98);
        if (c.ends)
            EXPECT_EQ(Tool_Mode, 0);
        else
            EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
    }
}

// The angle register has the opposite sign to the typed degrees: 30 gives about -0.5236 radians
// and -45 gives about +0.7854. An empty box and a zero must neither turn the line nor take a
// snapshot.
TEST_F(Measuring_Notes_Window, SecondRotationTurnsTheSelectionByTheLowerBox) {
    struct Case {
        const char* name;
        const char* box;
        double angle;  // radians; NaN: nothing turned
    };
    const Case cases[] = {
        {"30 degrees", "30", -30 * 3.14159265358979 / 180},
        {"-45 degrees", "-45", 45 * 3.14159265358979 / 180},
        {"empty box", "", std::nan("")},
        {"zero", "0", std::nan("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {100000, 50000}});
        Sel_Count = 1;
        Sel_List[1] = 1;
        Cur_Layer = 1;
        // Cleared so that the angle of an earlier case can't satisfy the check of a later one.
        Angle_Arg = 0;
        form->Text2.Text(c.box);
        Tool_Mode = Mode_Rotate_Sel2;
        const int snapshots = Snapshots();
        Move_And_Click(150000, 150000, 101000, 100500);
        // NaN stands for "nothing turned" and needs isnan, since it compares unequal even to
        // itself.
        if (std::isnan(c.angle)) {
            EXPECT_EQ(Snapshots(), snapshots);
            Expect_Points(1, {{100000, 100000}, {100000, 50000}});
        } else {
            EXPECT_NEAR(Angle_Arg, c.angle, 1e-6);
            // The click at (101000, 100500) is captured to the line's first point, which becomes
            // the pivot. That point stays put in a turn, so the check below reads the second
            // point.
            EXPECT_FLOAT_EQ(Grip_X, 100000);
            EXPECT_FLOAT_EQ(Grip_Y, 100000);
            EXPECT_EQ(Snapshots() - snapshots, 2);
            EXPECT_NE(Line_X[1][1][2], 100000);
        }
        EXPECT_EQ(Tool_Mode, Mode_Rotate_Sel2);
    }
}

// The first tool needs one click on the line. The second takes a free point and then the line:
// from (250000, 160000) it drops to the foot at (250000, 100000), although the click was 500 units
// above the line.
TEST_F(Measuring_Notes_Window, PerpendicularRowsMakeTheirLines) {
    Put_Line(1, {{100000, 100000}, {300000, 100000}});
    Tool_Mode = Mode_Perpendicular1;
    Move_And_Click(50000, 50000, 200000, 100000);
    EXPECT_EQ(Line_Count[1], 2);
    Tool_Mode = Mode_Perpendicular2;
    Click_Step = 0;
    Move_And_Click(200000, 100000, 250000, 160000);
    // The rubber band stays on between the two clicks, from the free point until the line is
    // picked.
    EXPECT_EQ(Rubber_On, -1);
    Move_And_Click(250000, 160000, 250000, 100500);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(3, {{250000, 160000}, {250000, 100000}});
    EXPECT_EQ(Click_Step, 0);
}

}  // namespace

// The drafting canvas's side of the generators: the two base lines that open a generator
// (mode 100), the facing and frill launchers (modes 190 and 195), the tool panel's piece from
// registration to placement, and the panel-line button with its four clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/collar_fit.h"
#include "generators/autopanel/Form袖.h"
#include "generators/collar/F表衿.h"
#include "generators/toolkit/toolkit_registers.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/font.h"

namespace {

class Generator_Launch : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, -100000, -50000);
        Put_Line(1, {{300000, 300000}, {400000, 300000}});   // 10 cm
        Put_Line(2, {{150000, 100000}, {150000, 250000}});   // 15 cm
    }
};

TEST_F(Generator_Launch, TwoBaseLinesAreMeasuredAndOpenTheNamedGenerator) {
    struct Case {
        const char* tool_name;
        float second_x, second_y;
        float len2;
        std::int16_t line2;
        bool opens;  // the tool panel opens on its waistband page
    };
    const Case cases[] = {
        {"ベルト", 150000, 200000, 150000, 2, true},
        {"ベルト", 350000, 300000, 100000, 1, true},  // the same line twice
        {"Other", 150000, 200000, 150000, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tool_name) + " " + std::to_string(c.line2));
        Tool_Mode = Mode_Auto_Generator;
        Tool_Name = c.tool_name;
        Click_Step = 0;
        gestures->Click(350000, 300000);
        EXPECT_EQ(Cmd_Name, "測定グループ");
        EXPECT_EQ(Click_Step, 1);
        EXPECT_EQ(Gen_Line1, 1);
        EXPECT_NEAR(Gen_Len1, 100000, 1);
        EXPECT_EQ(Sel_Count, 1);
        EXPECT_EQ(Sel_List[1], 1);
        const std::string guidance = "        " + Msg_Table[16];
        EXPECT_EQ(form->info.Text(), guidance);

        gestures->Click(c.second_x, c.second_y);
        EXPECT_EQ(Gen_Line2, c.line2);
        EXPECT_NEAR(Gen_Len2, c.len2, 1);
        EXPECT_FLOAT_EQ(Grip_X2, c.second_x);
        EXPECT_EQ(Click_Step, 0);
        EXPECT_EQ(Tool_Mode, Mode_Auto_Generator);
        EXPECT_EQ(Cmd_Name, "測定グループ");
        EXPECT_EQ(form->info.Text(), guidance);
        EXPECT_EQ(platform::Forms::Loaded<class Form袖>(), c.opens);
        EXPECT_EQ(form->Enabled(), !c.opens);
        if (c.opens) {
            EXPECT_TRUE(Form袖().Visible());
            EXPECT_EQ(Form袖().Frm_ベルト.Left(), 0);
            Form袖().終了();
        }
    }
}

// A click picks a base line only on it: a button symbol, or a place away from every line (the
// nearest line, however far, is no pick), leaves the click step where it was and opens nothing.
TEST_F(Generator_Launch, AClickOnNoBaseLinePicksNothing) {
    Put_Line(3, {{600000, 300000}, {700000, 300000}}, 10);  // a button symbol line
    const struct {
        const char* name;
        bool first_on_line1;  // the first base line picked before the click
        float x, y;
    } cases[] = {
        {"a button symbol", false, 650000, 300000},
        {"the first click away from every line", false, 480000, 60000},
        {"the second click away from every line", true, 480000, 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tool_Mode = Mode_Auto_Generator;
        Tool_Name = "ベルト";
        Click_Step = 0;
        Sel_Count = 0;
        Gen_Line2 = 0;
        if (c.first_on_line1) gestures->Click(350000, 300000);
        const int step = Click_Step, selected = Sel_Count;
        gestures->Click(c.x, c.y);
        EXPECT_EQ(Cmd_Name, "測定グループ");
        EXPECT_EQ(Click_Step, step);
        EXPECT_EQ(Sel_Count, selected);
        EXPECT_EQ(Gen_Line2, 0);
        EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());
        EXPECT_TRUE(form->Enabled());
        // The tool stays armed: a click on a line goes on where the user left off.
        gestures->Click(150000, 200000);
        EXPECT_EQ(Click_Step, step == 1 ? 0 : 1);
        if (platform::Forms::Loaded<class Form袖>()) Form袖().終了();
    }
}

TEST_F(Generator_Launch, TheFrillMeasuresThePickedLineForTheCollarWindow) {
    Tool_Mode = Mode_Frill;
    Cmd_Name = "";
    gestures->Click(480000, 60000);  // near no line
    EXPECT_EQ(Cmd_Name, "");
    gestures->Click(150000, 200000);
    EXPECT_EQ(Ref_Line, 2);
    EXPECT_NEAR(Len_Result, 150000, 1);
    EXPECT_EQ(Cmd_Name, "フリル");
    ASSERT_TRUE(platform::Forms::Loaded<class F表衿>());
    EXPECT_TRUE(F表衿().Visible());
    EXPECT_EQ(F表衿().Text上.Text(), " 15");
    F表衿().Unload();
}

TEST_F(Generator_Launch, TheFacingHandsAWholeChainToTheCollarWindowOnly) {
    Tool_Mode = Mode_Facing;
    Cmd_Name = "";
    gestures->Click(480000, 60000);  // near no line
    EXPECT_EQ(Cmd_Name, "");
    // Line 2 alone is no chain: the facing tool's message, no collar window.
    gestures->Click(150000, 200000);
    EXPECT_EQ(Cmd_Name, "見返し");
    EXPECT_EQ(form->info.Text(), Msg_Table[214]);
    EXPECT_EQ(Snapshots(), 0);

    // Roll line 3 down to P = (200000, 300000), lines 4 and 5 from P, line 6 from the end of
    // line 4, line 7 from the end of line 6.
    Put_Line(3, {{180000, 200000}, {200000, 300000}});
    Put_Line(4, {{200000, 300000}, {210000, 340000}});
    Put_Line(5, {{200000, 300000}, {240000, 280000}});
    Put_Line(6, {{240000, 280000}, {260000, 260000}});
    Put_Line(7, {{260000, 260000}, {280000, 240000}});
    gestures->Click(190000, 250000);
    EXPECT_EQ(Sel_Count, 5);
    EXPECT_EQ(Sel_List[1], 3);
    EXPECT_EQ(Snapshots(), 1);
    ASSERT_TRUE(platform::Forms::Loaded<class F表衿>());
    EXPECT_TRUE(F表衿().Visible());
    EXPECT_EQ(F表衿().values.Col_Line_Count, 5);
    F表衿().Unload();
}

// The tool panel registers a 10 x 7 cm piece (three sides and a curved top), hands it over and
// the user drops it onto the end of a drawing line.
TEST_F(Generator_Launch, ThePanelsPieceFollowsTheMouseAndLandsOnTheCapturedPoint) {
    Line_Count[1] = 0;
    Put_Line(1, {{300000, 300000}, {400000, 300000}});
    class Form袖& panel = Form袖();
    panel.Show();
    form->Enabled(false);
    panel.Gen_Piece_Count = 0;
    Str_Buf = "";
    const float poly[][2] = {{0, 5}, {0, 0}, {10, 0}, {10, 5}};
    Work_Count = 4;
    for (int k = 1; k <= 4; ++k) Work_X[k] = poly[k - 1][0], Work_Y[k] = poly[k - 1][1];
    ASSERT_TRUE(panel.Out_Add_Poly());
    const float curve[][2] = {{0, 5}, {5, 7}, {10, 5}};
    Ctrl_Count = 2;
    for (int k = 0; k <= 2; ++k) Ctrl_X[k] = curve[k][0], Ctrl_Y[k] = curve[k][1];
    panel.Gen_Attr[3] = 1;
    ASSERT_TRUE(panel.Out_Add_Curve());
    Sel_Count = panel.Gen_Piece_Count;
    for (int i = 1; i <= Sel_Count; ++i) Sel_List[i] = static_cast<std::int16_t>(Line_Count[1] + i);
    panel.OUT処理();
    EXPECT_FLOAT_EQ(Grip_X, 50000);
    EXPECT_FLOAT_EQ(Grip_Y, 35000);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_TRUE(form->Enabled());
    EXPECT_FALSE(platform::Forms::Loaded<class Form袖>());

    for (int k = 0; k < 4; ++k) gestures->Move(405000, 302000, 0);
    gestures->Click(405000, 302000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(2, {{350000, 315000}, {350000, 265000}, {450000, 265000}, {450000, 315000}});
    Expect_Points(3, {{350000, 315000}, {400000, 335000}, {450000, 315000}});
    EXPECT_EQ(Line_Attr[1][2][0], 15);
    EXPECT_EQ(Line_Attr[1][3][0], 15);
    EXPECT_EQ(Line_Attr[1][2][3], 0);
    EXPECT_EQ(Line_Attr[1][3][3], 1);
    EXPECT_EQ(Line_Group[1][2], Line_Group[1][3]);
    EXPECT_EQ(static_cast<long>(Line_Group[1][2]) % 100, 1);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
}

// The auto-drafting panel's panel-line button, then four straight lines of 10 cm.
TEST_F(Generator_Launch, ThePanelLineButtonDraftsTwoPanelLinesFromFourClicks) {
    Line_Count[1] = 0;
    Put_Line(1, {{150000, 60000}, {150000, 160000}});
    Put_Line(2, {{150000, 160000}, {150000, 260000}});
    Put_Line(3, {{350000, 60000}, {350000, 160000}});
    Put_Line(4, {{350000, 160000}, {350000, 260000}});
    Rubber_On = 1;
    Click_Step = 0;
    platform::Simulate::Mouse_Down(form->Imgパネルライン, 2, 2, 1);
    platform::Simulate::Mouse_Up(form->Imgパネルライン, 2, 2, 1);
    EXPECT_EQ(Tool_Mode, Mode_Panel_Line);
    EXPECT_EQ(form->info.Text(), Msg_Table[320]);
    EXPECT_EQ(Rubber_On, 1);
    for (const auto& [x, y] : {std::pair{150000.0f, 110000.0f}, {150000.0f, 210000.0f}, {350000.0f, 110000.0f},
                               {350000.0f, 210000.0f}})
        gestures->Click(x, y);
    const auto dist = [](int line, int k, float x, float y) {
        return std::hypot(Line_X[1][line][k] - x, Line_Y[1][line][k] - y);
    };
    ASSERT_EQ(Line_Npts[1][1], 5);
    ASSERT_EQ(Line_Npts[1][3], 4);
    EXPECT_NEAR(dist(1, 1, 151450, 160000), 40000, 1);
    EXPECT_NEAR(dist(1, 4, 150725, 110000), 3600, 1);
    EXPECT_NEAR(dist(3, 1, 349250, 160000), 40000, 1);
    EXPECT_EQ(Click_Step, 0);
}

// A line of more than two points ends the panel-line command with the tool's own message in
// the box, whatever an earlier command left in the message text.
TEST_F(Generator_Launch, ThePanelLineRefusesAPolylineWithItsOwnMessage) {
    Line_Count[1] = 0;
    Put_Line(1, {{150000, 60000}, {150000, 110000}, {150000, 160000}});
    Msg_Text = "start";
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Simulate::Mouse_Down(form->Imgパネルライン, 2, 2, 1);
    platform::Simulate::Mouse_Up(form->Imgパネルライン, 2, 2, 1);
    gestures->Click(150000, 110000);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Msg_Table[320]);
    platform::Dialog_Script::Clear();
}

}  // namespace

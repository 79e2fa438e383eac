// Keys on the focused canvas pic9: the tool letters, Delete with a selection, and the keys
// that scale, mirror and turn the copy of the lines being moved.
#include <cmath>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "menu_fixture.h"
#include "render/draw_state.h"

namespace {

// Fixture that starts each test with the canvas focused and the text panel out of view, and can
// load a known line in mid-move. The selection, tool and move registers are globals, so a test
// sets the ones it depends on before it presses a key.
class Canvas_Keys : public Menu_Test {
protected:
    void SetUp() override {
        Menu_Test::SetUp();
        // Far off to the left counts as out of view. With the panel at 800 the letter keys choose
        // no tool, so the other letter tests depend on this.
        f->Frm_text.Left(-100000000);
        f->pic9.SetFocus();
    }
    // One selected line being moved: points (100, 0), (200, 50) in the piece buffer about the
    // grip (0, 0) and in the moving copy about the mouse point (100, 100).
    static void Moving_Line(const char* command) {
        Cmd_Name = command;
        Sel_Count = 1;
        Sel_List[1] = 1;
        Aux_Count[1] = 2;
        // The buffers count points from 1, so element 0 is only filler.
        const float x[] = {0, 100, 200}, y[] = {0, 0, 50};
        for (int j = 1; j <= 2; ++j) {
            Piece_X[1][j] = Aux_X[1][j] = x[j];
            Piece_Y[1][j] = Aux_Y[1][j] = y[j];
        }
        Grip_X = Grip_Y = 0;
        // The grip and the mouse differ on purpose: a key that used the wrong centre for either
        // buffer would give different coordinates.
        Mouse_X = Mouse_Y = 100;
    }
};

// Null cannot be confused with a real command name; the name check then expects the one set before
// the key.
constexpr const char* Unchanged = nullptr;

TEST_F(Canvas_Keys, LettersChooseTheToolsOfTheMenuRows) {
    struct Case {
        int key;
        Tool_Mode_Id mode;
        const char* cmd_name;   // Unchanged: the previous one stays
        bool reset;             // the running command ends; Key_Command -1
        bool boxes_emptied;
    };
    const Case cases[] = {
        {Letter('B'), 34, Unchanged, true, false},  {Letter('C'), 2, Unchanged, true, false},
        {Letter('I'), 2, Unchanged, true, false},   {Letter('J'), 17, "単線削除", true, false},
        {Letter('L'), 4, Unchanged, true, false},   {187, 5, "折れ線", true, false},
        {186, 5, "曲  線", true, false},            {Letter('N'), 1210, Unchanged, true, false},
        {Letter('V'), 10000, Unchanged, true, false}, {Letter('O'), 25, "平行線", true, false},
        {Letter('R'), 35, Unchanged, true, false},  {Letter('S'), 25, "ステッチ", true, false},
        {Letter('T'), 3030, "垂 線", true, false},  {Letter('E'), 110, "線長変更", true, false},
        {Letter('Y'), 110, Unchanged, true, false}, {Letter('U'), 75, Unchanged, true, false},
        {Letter('P'), 113, "点移動 1", true, false}, {Letter('D'), 1, "中間点", false, true},
        {Letter('F'), 1, "端点", false, true},      {Letter('G'), 33, Unchanged, false, false},
        {Letter('H'), 34, Unchanged, false, false}, {Letter('M'), 40, Unchanged, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key);
        // Every register gets a value that the key must visibly change or leave alone, so no row
        // can pass on what the row before it left behind.
        Cmd_Name = "前の命令";
        Tool_Mode = Mode_Line;
        Click_Step = 3;
        Key_Command = 0;
        f->Text1.Text("12");
        f->Text2.Text("34");
        f->info.Text("");
        f->pic9.SetFocus();
        Key(c.key);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Cmd_Name, c.cmd_name ? c.cmd_name : "前の命令");
        // Three outcomes are told apart. L ends the command: step 3 becomes 0 and both boxes
        // empty. D keeps step 3 but still empties the boxes. G keeps the step and the texts 12 and
        // 34.
        EXPECT_EQ(Click_Step, c.reset ? 0 : 3);
        EXPECT_EQ(Key_Command, c.reset ? -1 : 0);
        EXPECT_EQ(f->Text1.Text(), c.reset || c.boxes_emptied ? "" : "12");
        EXPECT_EQ(f->Text2.Text(), c.reset || c.boxes_emptied ? "" : "34");
        EXPECT_NE(f->info.Text(), "") << "the row's guidance";
        EXPECT_TRUE(f->pic9.Has_Focus()) << "letters leave the focus on the canvas";
    }
}

TEST_F(Canvas_Keys, LettersAreTypingWhileTheTextPanelIsInView) {
    f->Frm_text.Left(800);
    Key(Letter('L'));
    Key(Letter('K'));
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Key_Command, 0);
}

TEST_F(Canvas_Keys, RotateKeyTurnsTheSelectionWithoutEndingItsCommand) {
    // With no selection made in this test, K starts the plain rotate mode; with two lines selected
    // below, it starts the group one.
    Key(Letter('K'));
    EXPECT_EQ(Tool_Mode, Mode_Rotate);
    EXPECT_EQ(f->info.Text(), Msg_Table[60]);
    EXPECT_TRUE(f->Text2.Has_Focus()) << "Key_Command was 0 when the focus moved";
    EXPECT_EQ(Key_Command, -1);

    // The first K left -1 here and moved the focus to Text2, so both are put back before the
    // second press.
    Key_Command = 0;
    f->pic9.SetFocus();
    Sel_Count = 2;
    Selection_Record();
    // Nonzero step and copy mode show the difference: the step must survive the key while the copy
    // mode is cleared.
    Click_Step = 2;
    Copy_Mode = 1;
    Key(Letter('K'));
    EXPECT_EQ(Tool_Mode, Mode_Group_Rotate);
    EXPECT_EQ(f->info.Text(), Msg_Table[66]);
    EXPECT_EQ(Click_Step, 2);
    EXPECT_EQ(Copy_Mode, 0);
    EXPECT_EQ(Input_Field, 2);
    EXPECT_EQ(Key_Command, -1);
}

// W and Q act across only, plus and minus (with a selection) both ways; the piece data about
// the grip point, the moving copy about the mouse point.
TEST_F(Canvas_Keys, ScaleKeysResizeTheMovingCopy) {
    struct Case {
        const char* name;
        int key;
        int presses;
        float fx, fy;
    };
    // Each press multiplies the coordinates already scaled, so three presses give about 1.015075,
    // not 1.015.
    const float w3 = 1.005f * 1.005f * 1.005f;
    const Case cases[] = {
        {"W three times", Letter('W'), 3, w3, 1},
        {"Q", Letter('Q'), 1, 0.995f, 1},
        {"plus", 187, 1, 1.005f, 1.005f},
        {"minus", 189, 1, 0.995f, 0.995f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Moving_Line("");
        Tool_Mode = Mode_Move_Copy;
        for (int i = 0; i < c.presses; ++i) Key(c.key);
        EXPECT_FLOAT_EQ(Piece_X[1][2], 200 * c.fx);
        EXPECT_FLOAT_EQ(Piece_Y[1][2], 50 * c.fy);
        // Point 2 of the copy is 100 right of the mouse and 50 above it, so plus takes it from
        // (200, 50) to (200.5, 49.75), while the piece point goes to (201, 50.25).
        EXPECT_FLOAT_EQ(Aux_X[1][2], 100 + 100 * c.fx);
        EXPECT_FLOAT_EQ(Aux_Y[1][2], 100 - 50 * c.fy);
        EXPECT_EQ(Tool_Mode, Mode_Move_Copy) << "the move goes on";
    }
    // Minus with nothing selected changes nothing.
    Moving_Line("");
    // The mode is still the move mode from the loop, so only the empty selection holds the key
    // back; otherwise x would become 199.5.
    Sel_Count = 0;
    Key(189);
    EXPECT_EQ(Aux_X[1][2], 200);
}

TEST_F(Canvas_Keys, ArrowsMirrorTheMovingCopyAboutTheMouse) {
    Moving_Line("移動");
    Key(platform::vbKeyLeft);
    EXPECT_EQ(Mode_Name, "Move中の反転");
    EXPECT_EQ(Draw_Colour, 7);
    // The grip moves to the mouse point, so both buffers now share one centre. Across, x becomes 2
    // * 100 - x, which takes 200 to 0.
    EXPECT_EQ(Grip_X, 100);
    EXPECT_EQ(Grip_Y, 100);
    EXPECT_EQ(Aux_X[1][1], 100);
    EXPECT_EQ(Aux_X[1][2], 0);
    EXPECT_EQ(Piece_X[1][2], 0);
    EXPECT_EQ(Aux_Y[1][2], 50);
    Key(platform::vbKeyDown);
    EXPECT_EQ(Aux_Y[1][2], 150);
    EXPECT_EQ(Piece_Y[1][2], 150);

    // A kind-98 shape: its first four points come back in the order 2, 1, 4, 3, 2.
    Moving_Line("Copy1");
    Line_Attr[1][1][2] = 98;
    Aux_Count[1] = 5;
    const float x[] = {0, 110, 120, 130, 140, 110};
    for (int j = 1; j <= 5; ++j) Aux_X[1][j] = x[j];
    Key(platform::vbKeyRight);
    // Mirroring alone gives 90, 80, 70, 60, 90; taking those points in the order 2, 1, 4, 3, 2
    // gives this row.
    const float mirrored[] = {0, 80, 90, 60, 70, 80};
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(Aux_X[1][j], mirrored[j]) << "point " << j;
    // 80 is 200 - 120, so the piece data is taken from the moving copy and not from its own old
    // 200, which would give 0. In the changed order it would be 90.
    EXPECT_EQ(Piece_X[1][2], 80) << "the piece data keeps the order";

    Moving_Line("直 線");
    Key(platform::vbKeyLeft);
    EXPECT_EQ(Aux_X[1][2], 200) << "only while lines are moved";
}

TEST_F(Canvas_Keys, RotationKeysTurnTheMovingCopyAndAddToTheAngle) {
    const float degree = 3.1415927f / 180;
    struct Case {
        const char* name;
        int key, shift;
        float angle;
    };
    const Case cases[] = {
        {"Z", Letter('Z'), 0, -degree},
        {"X", Letter('X'), 0, degree},
        {"Ctrl alone", platform::vbKeyControl, platform::vbCtrlMask, -45 * degree},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Moving_Line("Grup移動");
        // A nonzero start shows that the key adds to the angle instead of replacing it.
        Move_Angle = 0.5f;
        Key(c.key, c.shift);
        EXPECT_FLOAT_EQ(Move_Angle, 0.5f + c.angle);
        EXPECT_NEAR(Piece_X[1][1], 100 * std::cos(c.angle), 1e-3);
        EXPECT_NEAR(Piece_Y[1][1], 100 * std::sin(c.angle), 1e-3);
        // Point 1 of the copy lies at (0, -100) from the mouse, so its turned offset is (100 sin,
        // -100 cos). For Ctrl, at -45 degrees, that puts it near (29.29, 29.29).
        EXPECT_NEAR(Aux_X[1][1], 100 + 100 * std::sin(c.angle), 1e-3);
        EXPECT_NEAR(Aux_Y[1][1], 100 - 100 * std::cos(c.angle), 1e-3);
        EXPECT_NEAR(Aux_X[1][2], 100 + 100 * std::cos(c.angle) + 50 * std::sin(c.angle), 1e-3);
        EXPECT_NEAR(Aux_Y[1][2], 100 + 100 * std::sin(c.angle) - 50 * std::cos(c.angle), 1e-3);
    }
}

}  // namespace

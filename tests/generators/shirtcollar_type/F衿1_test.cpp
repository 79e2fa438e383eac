// The collar-type window: opening from the neckline picks, the controls and lists, the picture
// menu's set-up per cell, the stand rule and the adjusting buttons, and the ways out: execute
// with the placing click, cancel and the close box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/undo_steps.h"
#include "collar_type_fixture.h"
#include "support/unnamed_controls.h"

namespace {

using W = class F衿1;

// The window checks here are the opening state: the panel that holds the lists and buttons stays
// hidden until a menu cell is chosen.
TEST_F(Collar_Type_Test, TheNecklinePicksOpenTheWindowOnThePictureMenu) {
    W& w = Open();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(form->Enabled());
    EXPECT_EQ(w.Caption(), "Form4");
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
    EXPECT_EQ(w.Width(), 15000);
    EXPECT_EQ(w.Height(), 11520);
    EXPECT_FALSE(w.Panel1.Visible());
    EXPECT_EQ(w.Label1.Caption(), "左の欄より衿の形を選択してください。");
    // The menu's scale is 3 by 6, so the whole parts of a mouse position give column and row, and
    // the cell number is row * 3 + column + 1. The point (1.4, 1.9) is row 1, column 1, hence cell
    // 5.
    EXPECT_FLOAT_EQ(w.Pic衿.ScaleWidth(), 3);
    EXPECT_FLOAT_EQ(w.Pic衿.ScaleHeight(), 6);
    EXPECT_NEAR(Gen_Len1, 10, 0.0001);
    EXPECT_NEAR(Gen_Len2, 12, 0.0001);

    // A pointer to member lets one loop check all four lists on whatever window is open.
    struct List_Case {
        platform::ComboBox W::*box;
        int count;
        std::vector<std::string> probes;  // first, second, last
        const char* text;
    };
    const List_Case lists[] = {
        {&W::Cmb羽巾, 25, {"4", "4.2", "12"}, "6.5"},
        {&W::Cmb上衿CB, 29, {"1", "1.5", "9"}, "4.0"},
        {&W::Cmb台衿CB, 6, {"2.0", "2.5", "4.0"}, "3.0"},
        {&W::Cmb一枚衿CB, 21, {"6", "6.2", "14"}, "8"},
    };
    for (const List_Case& c : lists) {
        platform::ComboBox& box = w.*c.box;
        SCOPED_TRACE(c.text);
        // The count is asserted, not just expected, because the List reads below index up to count
        // - 1.
        ASSERT_EQ(box.ListCount(), c.count);
        EXPECT_EQ(box.List(0), c.probes[0]);
        EXPECT_EQ(box.List(1), c.probes[1]);
        EXPECT_EQ(box.List(c.count - 1), c.probes[2]);
        EXPECT_EQ(box.Text(), c.text);
    }
    // The steps within these lists are uneven, so first, second and last entry do not fix the
    // rest. An even step of 0.2 from 4 would give 7.4 at index 17, where the list holds 8.5.
    EXPECT_EQ(w.Cmb羽巾.List(17), "8.5");
    EXPECT_EQ(w.Cmb上衿CB.List(25), "8.2");
}

// A later activation used to divide the lengths again, shrinking every following draft.
TEST_F(Collar_Type_Test, TheLengthsAreTurnedIntoCentimetresOncePerOpening) {
    // Picks arrive in model units, 10000 to the centimetre, so 9000 becomes 0.9. A second division
    // would leave 0.00009, far outside the tolerance below.
    W& w = Open(9000, 12000);
    EXPECT_NEAR(Gen_Len1, 0.9, 1e-6);
    Menu_Cell(w, 1);
    EXPECT_TRUE(w.Panel1.Visible());
    // The user away and back: the panel the user opened stays.
    w.Raise_Activate();
    EXPECT_NEAR(Gen_Len1, 0.9, 1e-6);
    EXPECT_NEAR(Gen_Len2, 1.2, 1e-6);
    EXPECT_TRUE(w.Panel1.Visible());
    w.Com_衿1キャンセル_Click();
    EXPECT_NEAR(Gen_Len1, 0.9, 1e-6);
}

// The cells previewed or drafting nothing; those handed over at the press are tested with their types.
TEST_F(Collar_Type_Test, EachCellSetsUpItsTypeBeforeDrafting) {
    // Bits for the groups of controls a cell shows: B the four adjusting buttons, U, Wi, S and O
    // the upper collar, wing, stand and one-piece lists. Cell 7 with B | U | Wi | S is 15,
    // everything but the one-piece list.
    enum : unsigned { B = 1, U = 2, Wi = 4, S = 8, O = 16 };
    struct Cell_Case {
        int cell;
        const char* cmd_name;  // "" unchanged
        platform::Image W::*picture;
        unsigned shown;
        const char* upper;
        const char* wing;
        const char* stand;
        const char* one_piece;
        float wing_angle;  // -1 unchanged
    };
    // Cells 3 and 8 expect exactly the texts put in before each press, which shows that they set
    // up nothing. Cells 13 and 16 share one picture and differ in their widths and in the stand
    // list.
    const Cell_Case cases[] = {
        {1, "1", &W::Img1, U, "6", "6.5", "3.0", "12", -1},
        {3, "", nullptr, 0, "4.0", "6.5", "3.0", "12", -1},
        {4, "4", &W::Img4, B | U | Wi, "6", "6.5", "3.0", "12", 10},
        {5, "5", &W::Img5, U, "5", "6.5", "3.0", "12", -1},
        {7, "7", &W::Img7, B | U | Wi | S, "3.7", "6.5", "2.5", "12", 18},
        {8, "", nullptr, 0, "4.0", "6.5", "3.0", "12", -1},
        {9, "9", &W::Img9, B | O | Wi, "4.0", "7.5", "3.0", "8", 10},
        {10, "10", &W::Img10, B | U | Wi | S, "3.7", "6.5", "2.5", "12", 10},
        {11, "11", &W::Img11, B | U | Wi | S, "8", "10", "3.5", "12", 18},
        {12, "12", &W::Img12, B | O | Wi, "4.0", "7.5", "3.0", "8", 10},
        {13, "13", &W::Img13_16, B | U | Wi | S, "4.7", "8", "3.5", "12", 10},
        {16, "16", &W::Img13_16, B | U | Wi, "5.5", "8.5", "4.2", "12", 10},
    };
    W& w = Open();
    platform::Image W::*const pictures[] = {&W::Img1, &W::Img4, &W::Img5, &W::Img7, &W::Img9,
                                            &W::Img10, &W::Img11, &W::Img12, &W::Img13_16};
    for (const Cell_Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // One window serves all the rows, so each starts from known values. The angle -7 and the
        // name 前 appear in no row as a set-up value, which lets an untouched field be told from
        // one that was written; the shift must drop from 0.4 to 0 even for cells 3 and 8.
        w.Cmb上衿CB.Text("4.0");
        w.Cmb羽巾.Text("6.5");
        w.Cmb台衿CB.Text("3.0");
        w.Cmb一枚衿CB.Text("12");
        w.Gen_Wing_Angle = -7;
        w.Curve_Shift = 0.4f;
        Cmd_Name = "前";
        Menu_Cell(w, c.cell);
        // A cell that handed its collar over would unload the window, and everything below reads
        // through w.
        ASSERT_TRUE(platform::Forms::Loaded<W>());
        EXPECT_TRUE(w.Panel1.Visible());
        EXPECT_EQ(Cmd_Name, *c.cmd_name ? c.cmd_name : "前");
        // With a null picture no comparison holds, so all nine pictures must be hidden.
        for (platform::Image W::*p : pictures) EXPECT_EQ((w.*p).Visible(), p == c.picture);
        for (platform::CommandButton* b : {&w.Btn_上, &w.Btn_下, &w.Btn_羽角左, &w.Btn_羽角右})
            EXPECT_EQ(b->Visible(), (c.shown & B) != 0);
        EXPECT_EQ(w.Cmb上衿CB.Visible(), (c.shown & U) != 0);
        EXPECT_EQ(w.Cmb羽巾.Visible(), (c.shown & Wi) != 0);
        EXPECT_EQ(w.Cmb台衿CB.Visible(), (c.shown & S) != 0);
        EXPECT_EQ(w.Cmb一枚衿CB.Visible(), (c.shown & O) != 0);
        EXPECT_EQ(w.Cmb上衿CB.Text(), c.upper);
        EXPECT_EQ(w.Cmb羽巾.Text(), c.wing);
        EXPECT_EQ(w.Cmb台衿CB.Text(), c.stand);
        EXPECT_EQ(w.Cmb一枚衿CB.Text(), c.one_piece);
        EXPECT_FLOAT_EQ(w.Gen_Wing_Angle, c.wing_angle < 0 ? -7 : c.wing_angle);
        EXPECT_FLOAT_EQ(w.Curve_Shift, 0);
        if (c.cell == 3) {
            // The widths are read as the texts stood before the choice.
            EXPECT_FLOAT_EQ(w.Upper_CB, 4);
            EXPECT_FLOAT_EQ(w.Gen_Wing_Len, 6.5f);
            EXPECT_FLOAT_EQ(w.Stand_CB, 3);
        }
    }
}

TEST_F(Collar_Type_Test, APressFramesTheCellUntilTheRelease) {
    W& w = Open();
    // Clearing after switching the log on leaves only what the press itself draws.
    w.Pic衿.Log_Drawing(true);
    w.Pic衿.Clear_Drawing_Log();
    w.Pic衿_MouseDown(1, 0, 1.4f, 1.9f);
    bool framed = false;
    for (const platform::Draw_Record& r : w.Pic衿.Drawing_Log()) {
        if (r.kind != platform::Draw_Record::Box) continue;
        framed = true;
        ASSERT_EQ(r.coords.size(), 4u);
        // Cell 5 spans 1 to 2 both ways. The frame is drawn 0.03 inside on the left, top and
        // bottom, while its right side lies on the cell border.
        EXPECT_FLOAT_EQ(r.coords[0], 1.03f);
        EXPECT_FLOAT_EQ(r.coords[1], 1.03f);
        EXPECT_FLOAT_EQ(r.coords[2], 2);
        EXPECT_FLOAT_EQ(r.coords[3], 1.97f);
        EXPECT_EQ(r.draw_width, 2);
        EXPECT_EQ(r.color, platform::QBColor(12));
    }
    // Without this flag a press that drew no box would pass, as the loop would check nothing.
    EXPECT_TRUE(framed);
    EXPECT_EQ(Cmd_Name, "5");
    w.Pic衿.Clear_Drawing_Log();
    w.Pic衿_MouseUp(1, 0, 1.4f, 1.9f);
    ASSERT_FALSE(w.Pic衿.Drawing_Log().empty());
    EXPECT_EQ(w.Pic衿.Drawing_Log().back().kind, platform::Draw_Record::Clear);
}

TEST_F(Collar_Type_Test, TheStandRuleAndTheButtonsRedraftTheCollar) {
    W& w = Open();
    Menu_Cell(w, 4);
    struct Rule_Case {
        const char* stand;
        const char* upper;
        const char* wing;
    };
    // The rule is upper = stand + 1.2 and wing = stand + 3, in centimetres: a stand of 3.8 gives 5
    // and 6.8.
    const Rule_Case rules[] = {{"2.0", "3.2", "5"},   {"2.5", "3.7", "5.5"}, {"3.0", "4.2", "6"},
                               {"3.5", "4.7", "6.5"}, {"3.8", "5", "6.8"},   {"4.0", "5.2", "7"}};
    for (const Rule_Case& c : rules) {
        SCOPED_TRACE(c.stand);
        // Each drafting takes a new group number, so a changed Group_Id is the sign of a redraft.
        const std::string group = Group_Id;
        Choose(w.Cmb台衿CB, c.stand);
        EXPECT_EQ(w.Cmb上衿CB.Text(), c.upper);
        EXPECT_EQ(w.Cmb羽巾.Text(), c.wing);
        EXPECT_NE(Group_Id, group);  // drafted again with the new widths
        EXPECT_FLOAT_EQ(w.Upper_CB, std::stof(c.upper));
        EXPECT_FLOAT_EQ(w.Gen_Wing_Len, std::stof(c.wing));
    }

    // Typing redrafts nothing; the typed width is read by the next redraft.
    const std::string group = Group_Id;
    // Only the leading number of a typed text counts, so "7abc" is read as 7.
    w.Cmb上衿CB.Text("7abc");
    EXPECT_EQ(Group_Id, group);
    w.Btn_羽角右_Click();
    EXPECT_NE(Group_Id, group);
    EXPECT_FLOAT_EQ(w.Upper_CB, 7);

    // The angle starts at 10 and moves one degree a press: 11 after the direct call above, 13
    // after two more, 12 after the one to the left. The shift moves 0.05 a press, up being
    // negative: -0.10 + 0.15 = 0.05.
    for (int k = 0; k < 2; ++k) platform::Simulate::Click(w.Btn_羽角右);
    for (int k = 0; k < 2; ++k) platform::Simulate::Click(w.Btn_上);
    platform::Simulate::Click(w.Btn_羽角左);
    platform::Simulate::Click(w.Btn_下);
    platform::Simulate::Click(w.Btn_下);
    platform::Simulate::Click(w.Btn_下);
    EXPECT_FLOAT_EQ(w.Gen_Wing_Angle, 12);
    EXPECT_NEAR(w.Curve_Shift, 0.05, 1e-6);

    // Type 4 chosen again starts from its set-up.
    Menu_Cell(w, 4);
    EXPECT_FLOAT_EQ(w.Gen_Wing_Angle, 10);
    EXPECT_FLOAT_EQ(w.Curve_Shift, 0);
    EXPECT_EQ(w.Cmb上衿CB.Text(), "6");
    EXPECT_EQ(w.Cmb羽巾.Text(), "6.5");
}

TEST_F(Collar_Type_Test, AnEmptyCellFirstHandsOverAnEmptyPiece) {
    for (int cell : {3, 8}) {
        SCOPED_TRACE(cell);
        // Layer 1 is emptied so that the second pass does not build on lines left by the first.
        Line_Count[1] = 0;
        W& w = Open();
        Menu_Cell(w, cell);
        EXPECT_TRUE(w.Panel1.Visible());
        EXPECT_EQ(w.Gen_Piece_Count, 0);
        EXPECT_EQ(w.Preview_Count, 0);
        // Non-zero values beforehand prove that execute itself resets the grip when there is no
        // piece to take it from.
        Grip_X = Grip_Y = 5;
        platform::Simulate::Click(w.Com_衿1実行);
        EXPECT_FALSE(platform::Forms::Loaded<W>());
        EXPECT_TRUE(form->Enabled());
        // Execute enters the placing mode even with an empty selection.
        EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_FLOAT_EQ(Grip_X, 0);
        EXPECT_FLOAT_EQ(Grip_Y, 0);
    }
}

// Drafted, adjusted, handed over and placed as one undo step; a type handed over at the press;
// a cancelled window.
TEST_F(Collar_Type_Test, ACollarIsDraftedAdjustedAndPlacedOnTheDrawing) {
    // The offsets checked after the click need it to land exactly on the given point.
    Snap_On = 0;
    W& w = Open();
    EXPECT_NEAR(Gen_Len1, 10, 0.0001);
    EXPECT_NEAR(Gen_Len2, 12, 0.0001);
    w.Pic1.Log_Drawing(true);
    Menu_Press(w, 0.5f, 1.5f);
    EXPECT_EQ(w.Preview_Count, 6);
    EXPECT_FALSE(w.Pic1.Drawing_Log().empty());
    for (int k = 0; k < 3; ++k) platform::Simulate::Click(w.Btn_羽角右);
    platform::Simulate::Click(w.Com_衿1実行);
    EXPECT_FALSE(platform::Forms::Loaded<W>());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Cmd_Name, "4");
    ASSERT_EQ(Sel_Count, 6);

    // Grip and piece are copied before the moves and the click, so the expected offset does not
    // rest on what placing leaves in these globals.
    const float grip_x = Grip_X, grip_y = Grip_Y;
    const float front_x = Piece_X[4][1], front_y = Piece_Y[4][1];
    const float mx = 250000, my = 150000;
    for (int k = 0; k < 4; ++k) gestures->Move(mx, my, 0);
    gestures->Click(mx, my);
    ASSERT_EQ(Line_Count[1], 8);
    const float group = Line_Group[1][3];
    // The last two digits of a group number are 15 for these collars, and all six lines share the
    // one number.
    EXPECT_EQ(static_cast<long>(group) % 100, 15);
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(Line_Group[1][i], group);
    const float dx = mx - grip_x, dy = my - grip_y;
    EXPECT_NEAR(Line_X[1][6][1], front_x + dx, 2);
    EXPECT_NEAR(Line_Y[1][6][1], front_y + dy, 2);
    // Three presses leaned the wing from 10 to 13 degrees. Its 6.5 cm is 65000 units, giving 65000
    // * sin 13° = 14622 across and 65000 * cos 13° = 63334 upwards, where Y is negative.
    EXPECT_NEAR(Line_X[1][6][2] - Line_X[1][6][1], 14622, 2);
    EXPECT_NEAR(Line_Y[1][6][2] - Line_Y[1][6][1], -63334, 2);
    EXPECT_NEAR(front_x, 219683.3, 2);
    // A single step back must remove all six lines and leave the necklines.
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 2);

    // Type 2 goes to the canvas at the press.
    W& again = Reopen();
    Menu_Press(again, 1.5f, 0.5f);
    EXPECT_FALSE(platform::Forms::Loaded<W>());
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    gestures->Click(mx, my);
    // Type 2 places 17 lines: one shared centre-back line and four collars of four lines each.
    EXPECT_EQ(Line_Count[1], 2 + 17);
    Undo_Back();

    // Cancelled: nothing placed, the mode and the command name stay.
    W& third = Reopen();
    Menu_Cell(third, 1);
    // A drafted piece exists at this point, so the cancel is tested with something to discard.
    EXPECT_EQ(third.Gen_Piece_Count, 5);
    platform::Simulate::Click(third.Com_衿1キャンセル);
    EXPECT_FALSE(platform::Forms::Loaded<W>());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Tool_Mode, Mode_Auto_Generator);
    EXPECT_EQ(Cmd_Name, "1");
    EXPECT_EQ(Line_Count[1], 2);

    // The close box does the same, and the next opening starts afresh.
    W& fourth = Reopen();
    // The third window had its upper width set to 6 by type 1; a new window shows the factory 4.0
    // and a zero angle again.
    EXPECT_EQ(fourth.Cmb上衿CB.Text(), "4.0");
    EXPECT_FLOAT_EQ(fourth.Gen_Wing_Angle, 0);
    platform::Simulate::Close(fourth);
    EXPECT_FALSE(platform::Forms::Loaded<W>());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Tool_Mode, Mode_Auto_Generator);
}

// Every control a user can reach is in the screen map by its member name.
TEST_F(Collar_Type_Test, EveryReachableControlIsInTheScreenMapByName) {
    // A control added to the window without an entry in the screen map makes this test fail.
    Expect_Every_Control_Named(Open());
}

}  // namespace

// A handed-over piece on the drafting canvas: the moving copy, the placing click with point
// capture, the group codes, the room test, the undo step; the product label (mode 102) and the
// button-hole group laid onto a line (mode 103).
#include <gtest/gtest.h>

#include <string>

#include "app/modes.h"
#include "app/tool_state.h"
#include "app/undo_steps.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/canvas/moving_copy.h"
#include "generators/autopanel/Form袖.h"
#include "render/draw_state.h"
#include "render/font.h"

namespace {

// Both codes are whole numbers below 2^24 (16,777,216), so a float holds them exactly and the
// tests may compare groups with plain equality.
constexpr float Part_Group = 5551201;
constexpr float Own_Group = 9990001;

// Every test starts with one line on the canvas, (300000, 300000) to (400000, 300000), which
// belongs to Part_Group. Placed lines therefore land at index 2 and up, and a piece of n lines
// brings Line_Count[1] to n + 1.
class Placement : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        // 500 units a pixel, the canvas from (100000, 50000): the capture radius is 32,031.
        gestures->Set_Up(0.002f, -100000, -50000);
        Put_Line(1, {{300000, 300000}, {400000, 300000}});
        Line_Group[1][1] = Part_Group;
    }
    // A piece of `lines` lines handed over as the generators do: line i from (0, 50000 (i - 1))
    // to (100000, 50000 (i - 1)), the last one with a group of its own; grip at the centre.
    static void Hand_Over(int lines, std::int16_t mode = Mode_Place_Piece) {
        for (int i = 1; i <= lines; ++i) {
            Aux_Count[i] = 2;
            Piece_X[i][1] = 0;
            Piece_X[i][2] = 100000;
            Piece_Y[i][1] = Piece_Y[i][2] = 50000.0f * static_cast<float>(i - 1);
            for (int s = 0; s < 7; ++s) Piece_Attr[i][s] = 0;
            Piece_Attr[i][0] = 15;
            Piece_Group[i] = 0;
            Piece_Name[i] = "line " + std::to_string(i);
        }
        // Has to follow the loop, which gives each line group 0. The lines left at 0 get their
        // code from the placing click, while the last one shows what happens to a code already
        // there.
        Piece_Group[lines] = Own_Group;
        Sel_Count = static_cast<std::int16_t>(lines);
        Grip_X = 50000;
        Grip_Y = 25000.0f * static_cast<float>(lines - 1);
        // The copy appears only from the fourth move, so the count has to start from zero with
        // each piece.
        Drag_Count = 0;
        Piece_Copy_Moved = false;
        Placing = -1;
        Cmd_Name = "Grup移動";
        Tool_Mode = mode;
    }
    void Moves_To(float x, float y, int count = 4, int shift = 0) {
        for (int k = 0; k < count; ++k) gestures->Move(x, y, 0, shift);
    }
    // A fresh code ends in 01 and is at least 1000001. Part_Group has the same shape (5551201 %
    // 100 is 1), hence the separate test against it.
    static bool New_Code(float group) {
        const long value = static_cast<long>(group);
        return value % 100 == 1 && value >= 1000001 && value != static_cast<long>(Part_Group);
    }
};

struct Place_Case {
    const char* what;
    const char* tool_name;
    float move_x, move_y;  // where four moves take the piece (no moves when move_x < 0)
    int shift;
    float click_x, click_y;
    float line1_x, line1_y;  // first point of the first placed line
    bool joins_part;         // the line without a group joins the part under the click
};

TEST_F(Placement, TheClickDropsTheCopyWhereTheMouseAndTheCaptureTakeIt) {
    // The grip of a two-line piece is (50000, 25000), so a drop at (200000, 150000) shifts it by
    // (150000, 125000). At (405000, 302000) the end point (400000, 300000) is about 5,400 units
    // away, inside the capture radius, and the shift becomes (350000, 275000). With Shift only the
    // larger distance from the grip counts: (200000, 100000) is 150000 across and 75000 down, so y
    // stays; at (150000, 125000) both are 100000 and x stays.
    const Place_Case cases[] = {
        {"far from any point", "", 200000, 150000, 0, 200000, 150000, 150000, 125000, false},
        {"captured point", "", 405000, 302000, 0, 405000, 302000, 350000, 275000, false},
        {"button holes far from the part", "ボタン穴", 200000, 150000, 0, 200000, 150000, 150000, 125000, true},
        {"product label", "品番記入", 200000, 150000, 0, 200000, 150000, 150000, 125000, true},
        {"click before any move", "", -1, 0, 0, 200000, 150000, 150000, 125000, false},
        {"Shift, mostly across", "", 200000, 100000, 1, 200000, 100000, 150000, 0, false},
        {"Shift, a tie moves down", "", 150000, 125000, 1, 150000, 125000, 0, 100000, false},
    };
    for (const Place_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh canvas, since the click adds lines and changes the mode; the
        // Unload_All at the end of the loop is the counterpart.
        SetUp();
        Tool_Name = c.tool_name;
        Hand_Over(2);
        // If the click placed the copy without building it first, the case with no moves would
        // show -777 in its points.
        for (int i = 1; i <= 2; ++i) Aux_X[i][1] = Aux_Y[i][1] = -777;  // an older command's copy
        if (c.move_x >= 0) Moves_To(c.move_x, c.move_y, 4, c.shift);
        gestures->Click(c.click_x, c.click_y, Canvas_Gestures::Left, c.shift);
        ASSERT_EQ(Line_Count[1], 3);
        Expect_Points(2, {{c.line1_x, c.line1_y}, {c.line1_x + 100000, c.line1_y}});
        Expect_Points(3, {{c.line1_x, c.line1_y + 50000}, {c.line1_x + 100000, c.line1_y + 50000}});
        // The two tool names join the part although the click is some 180,000 units from its
        // nearest point, far outside the capture radius. Without such a name the line gets a new
        // code, even when the click is captured by a point of the part.
        if (c.joins_part)
            EXPECT_EQ(Line_Group[1][2], Part_Group);
        else
            EXPECT_TRUE(New_Code(Line_Group[1][2])) << Line_Group[1][2];
        EXPECT_EQ(Line_Group[1][3], Own_Group);
        EXPECT_EQ(Line_Attr[1][3][0], 15);
        // Names are stored padded with blanks to 50 characters: 6 for the text and 44 blanks.
        EXPECT_EQ(Line_Name[1][3], "line 2" + std::string(44, ' '));
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Placing, 0);
        EXPECT_EQ(Snapshots(), 2);
        EXPECT_EQ(Tool_Mode, Tool_Name == "品番記入" ? Mode_Place_Piece : Mode_Idle);
        EXPECT_FALSE(Piece_Copy_Moved);
        platform::Forms::Unload_All();
    }
}

// Drawing the same shape twice in XOR restores the picture, so an empty leftover list means each
// copy shown was also erased. The fifth move goes elsewhere to make the copy follow; the right
// click must then leave nothing behind and place no line.
TEST_F(Placement, TheCopyShowsFromTheFourthMoveAndARightClickRemovesIt) {
    Hand_Over(2);
    Moves_To(200000, 150000, 3);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    Moves_To(210000, 150000, 1);
    EXPECT_FALSE(gestures->Xor_Leftovers().empty());
    Moves_To(220000, 150000, 1);
    EXPECT_FALSE(gestures->Xor_Leftovers().empty());
    gestures->Click(220000, 150000, Canvas_Gestures::Right);
    EXPECT_TRUE(gestures->Xor_Leftovers().empty());
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Placing, 0);
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Placement, OneUndoStepTakesTheWholePieceAway) {
    Undo_Push();  // the snapshot the last command left
    Hand_Over(3);
    Moves_To(200000, 150000);
    gestures->Click(200000, 150000);
    ASSERT_EQ(Line_Count[1], 4);
    // A single step back must remove all three lines, taking the count from 4 to 1.
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Placement, APieceWithoutRoomIsRefusedSilently) {
    struct Room_Case {
        int lines_before;
        bool placed;
    };
    // The table takes 3,000 lines: 2990 + 10 just fits, 2991 + 10 would be 3,001. A piece is
    // placed whole or not at all.
    for (const Room_Case& c : {Room_Case{2990, true}, Room_Case{2991, false}}) {
        SCOPED_TRACE(c.lines_before);
        SetUp();
        Line_Count[1] = static_cast<std::int16_t>(c.lines_before);
        Hand_Over(10);
        form->info.Text("guidance");
        Moves_To(200000, 150000);
        gestures->Click(200000, 150000);
        EXPECT_EQ(Line_Count[1], c.lines_before + (c.placed ? 10 : 0));
        EXPECT_EQ(Snapshots(), c.placed ? 2 : 0);
        // A refused piece keeps its mode, though Placing drops to 0 as it does after a successful
        // click.
        EXPECT_EQ(Tool_Mode, c.placed ? Mode_Idle : Mode_Place_Piece);
        EXPECT_EQ(Placing, 0);
        if (!c.placed) EXPECT_EQ(form->info.Text(), "guidance");
        platform::Forms::Unload_All();
    }
}

TEST_F(Placement, NothingHandedOverPlacesNothingButEndsTheCommand) {
    Hand_Over(1);
    // Overrides the count set by Hand_Over. The click still takes its snapshots and ends the
    // command, with no line added.
    Sel_Count = 0;
    gestures->Click(200000, 150000);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
}

TEST_F(Placement, TheProductLabelGoesBackToItsPanel) {
    Tool_Name = "品番記入";
    // Starts at a value other than the expected 0, so the check proves that placing the label sets
    // it.
    Parts_View = -1;
    Hand_Over(2);
    Moves_To(200000, 150000);
    gestures->Click(200000, 150000);
    EXPECT_EQ(Parts_View, 0);
    EXPECT_TRUE(Form袖().Visible());
    EXPECT_FALSE(form->Enabled());
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
}

// The click is captured by the part's end point, giving the shift (350000, 275000). Unlike an
// ordinary piece, a label gives up its own group, and the mode stays on for the next label.
TEST_F(Placement, EveryLabelLineJoinsThePartUnderTheClickAndTheFieldsEmpty) {
    Hand_Over(2, Mode_Item_No_Label);
    form->Txt_名称.Text("ABC");
    form->c表地.Text("3");
    form->cCut.Text("2");
    Moves_To(405000, 302000);
    gestures->Click(405000, 302000);
    ASSERT_EQ(Line_Count[1], 3);
    Expect_Points(2, {{350000, 275000}, {450000, 275000}});
    EXPECT_EQ(Line_Group[1][2], Part_Group);
    EXPECT_EQ(Line_Group[1][3], Part_Group);  // its own group is not kept
    EXPECT_EQ(form->Txt_名称.Text(), "");
    EXPECT_EQ(form->c表地.Text(), "0");
    EXPECT_EQ(form->cCut.Text(), "0");
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Tool_Mode, Mode_Item_No_Label);
    EXPECT_EQ(Sel_Count, 0);
}

TEST_F(Placement, ALabelWithoutRoomIsNotPlaced) {
    Line_Count[1] = 2991;
    Hand_Over(10, Mode_Item_No_Label);
    form->Txt_名称.Text("ABC");
    Moves_To(200000, 150000);
    gestures->Click(200000, 150000);
    EXPECT_EQ(Line_Count[1], 2991);
    EXPECT_EQ(Snapshots(), 0);
    // The typed text survives a refusal; the fields are emptied only once the label is placed.
    EXPECT_EQ(form->Txt_名称.Text(), "ABC");
}

TEST_F(Placement, AButtonHoleGroupIsLaidOntoThePickedLineAndTheCommandEnds) {
    Hand_Over(2, Mode_Place_Piece2);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j) {
            // No mouse move builds the copy here, so the test fills it by hand, shifted by
            // (350000, 250000): the second line then lies at y = 300000, the height of the picked
            // line.
            Aux_X[i][j] = Piece_X[i][j] + 350000;
            Aux_Y[i][j] = Piece_Y[i][j] + 250000;
        }
    // On the line itself, 5,000 units short of its right end.
    gestures->Click(395000, 300000);
    EXPECT_EQ(Line_Count[1], 3);
    EXPECT_EQ(Line_Group[1][2], Part_Group);
    EXPECT_EQ(Line_Group[1][3], Own_Group);
    EXPECT_EQ(Snapshots(), 2);
    EXPECT_EQ(Tool_Mode, Mode_Idle);
    EXPECT_EQ(Cmd_Name, "");
}

}  // namespace

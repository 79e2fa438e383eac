// The batch menu and its text-alignment submenu: what every click does first, what each row
// arms or does to the selection, the hover with the submenu, and the alignment of texts.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/menu_registers.h"
#include "app/menus.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/run_state.h"
#include "app/undo_steps.h"
#include "commands/canvas_registers.h"
#include "core/model/selection_owner.h"
#include "commands/parts_fixes.h"
#include "core/files/drawing_file.h"
#include "core/model/tables.h"
#include "library/store_file.h"
#include "platform/color.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "drafting/menus/file_commands.h"
#include "drafting/print_layout.h"
#include "generators/collar/F表衿.h"
#include "output/out_line.h"
#include "submenu_fixture.h"

namespace {

// A mark put into Tool_Mode before a click. No row is expected to set it, so finding it afterwards
// shows that the row left the tool alone.
constexpr Tool_Mode_Id Before_Mode = 7777;

// Starts each test from an empty layer 1 with no option bits set. The usual order in a test is
// lines first, then Undo_Push where a step back is checked, Batch_Menu_Out, the selection, and
// last the click on a row.
class Batch_Menu : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        // Clearing the count is enough to empty the layer, but the points, attributes and groups
        // of earlier lines stay in the tables.
        Line_Count[1] = 0;
        Cur_Layer = 1;
        Layer_Count = 1;
        Opt_Flags = 0;
    }
    // Line `line` of layer 1: two points, or a text outline (kind 98) with point 1 at (x, y).
    static void Put_Line(int line, float x1, float y1, float x2, float y2) {
        // Writes two points, the colour and the kind. The group and attribute slot 6 keep what the
        // table held, so a test whose result depends on them sets them itself.
        Line_Npts[1][line] = 2;
        Line_X[1][line][1] = x1, Line_Y[1][line][1] = y1;
        Line_X[1][line][2] = x2, Line_Y[1][line][2] = y2;
        Line_Attr[1][line][0] = 15;
        Line_Attr[1][line][2] = 0;
        // The count is raised, never lowered. A test that refills the layer in a loop has to set
        // Line_Count[1] to 0 first, or lines of the round before would still be counted.
        if (Line_Count[1] < line) Line_Count[1] = static_cast<std::int16_t>(line);
    }
    // Put_Line supplies the colour and the count, then the point count and kind are overwritten.
    // Point 3 lies at (x + w, y - h), and points 5 and 6 close the outline on point 1: Put_Text(1,
    // 1000, 5000, 4000, 5000) has point 3 at (5000, 0).
    static void Put_Text(int line, float x, float y, float w, float h) {
        Put_Line(line, x, y, x + w, y);
        Line_Npts[1][line] = 6;
        Line_Attr[1][line][2] = 98;
        Line_X[1][line][3] = x + w, Line_Y[1][line][3] = y - h;
        Line_X[1][line][4] = x, Line_Y[1][line][4] = y - h;
        for (int p : {5, 6}) Line_X[1][line][p] = x, Line_Y[1][line][p] = y;
    }
    // Replaces the selection and keeps the order given, which matters because several rows put
    // their results into the tables in selection order. The record is made once the list is
    // complete.
    static void Select(std::initializer_list<std::int16_t> lines) {
        Sel_Count = 0;
        for (std::int16_t line : lines) Sel_List[++Sel_Count] = line;
        Selection_Record();
    }
    // Registers as the selection left them when the batch menu came.
    void Batch_Menu_Out() {
        // These values are marks: a row that touches a register has to change it from here, and
        // one that leaves it alone is recognised by the mark still standing. Menu_Kind is set
        // before Menu_main, which brings up the menu it names, and the guidance text comes last so
        // that nothing the menu writes there remains.
        Tool_Mode = Before_Mode;
        Cmd_Name = "ピック処理";
        Box_Drag = 3;
        Copy_Mode = 5;
        Input_Field = 1;
        f->Text1.Text("12");
        Menu_Kind = 2;
        f->Menu_main();
        f->info.Text("前");
    }
    void Click(int row) { Click_Row(f->Pic一括Menu, row); }
};

// What the registers must hold after one click on a row. The values meaning "left alone" are the
// marks set by Batch_Menu_Out, so the two have to be changed together.
struct Arm_Case {
    int row;
    Tool_Mode_Id mode;
    const char* cmd_name;
    std::string guidance;
    std::int16_t copy_mode;   // 5: left alone
    std::int16_t input_field; // 1: left alone
    bool text1_emptied;
};

TEST_F(Batch_Menu, EachArmingRowSetsItsTool) {
    // Has to run before the cases are built, because their guidance strings are copied out of
    // Msg_Table at that moment.
    Msg_Table_Build();
    const Arm_Case cases[] = {
        {8, Mode_Group_Rotate, "測定グループ", Msg_Table[66], 0, 2, false},
        {9, Mode_Group_Move, "移動", "  < 移  動 >" + Msg_Table[5], 0, 1, false},
        {10, Mode_Slash_Spread, "測定グループ", Msg_Table[146], 5, 1, true},
        {11, Mode_Group_Move, "Copy1", "    < コ ピ ー > " + Msg_Table[5], 1, 1, false},
        {12, Mode_Group_Move, "Copy1", Msg_Table[73], 1, 1, false},
        {13, Mode_Mirror, "測定グループ", Msg_Table[74], 0, 1, false},
        {14, Mode_Mirror, "測定グループ", Msg_Table[75], 1, 1, false},
        {15, Mode_Scale_Sel, "測定グループ", Msg_Table[51], 0, 1, true},
        {16, Mode_Scale_To_Size, "測定グループ", Msg_Table[52], 5, 1, true},
        {17, Mode_Group_Slant, "測定グループ", Msg_Table[90], 5, 1, true},
        {19, Mode_Slant, "測定グループ", Msg_Table[100], 0, 2, false},
        {22, Mode_Butt, "突き合せ", Msg_Table[165], 5, 1, true},
        {24, Mode_Height_Align, "測定グループ", Msg_Table[151], 5, 1, false},
        {37, Mode_Plot_Range, "測定グループ", "前", 5, 1, false},   // the guidance is left as it was
        // Rows without an action of their own.
        {21, Before_Mode, "測定グループ", "前", 5, 1, false},
        {25, Before_Mode, "測定グループ", "前", 5, 1, false},
        {28, Before_Mode, "測定グループ", "前", 5, 1, false},
        {36, Before_Mode, "測定グループ", "前", 5, 1, false},
    };
    Put_Line(1, 0, 0, 1000, 0);
    Put_Line(2, 0, 0, 0, 1000);
    for (const Arm_Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Puts the marks back for each row, so that a case cannot pass on what the row before it
        // left behind.
        Batch_Menu_Out();
        Select({1, 2});
        Click(c.row);
        EXPECT_EQ(Tool_Mode, c.mode);
        // The name was ピック処理 before the click, so the rows without an action show here that the
        // common part of a click ran and wrote 測定グループ.
        EXPECT_EQ(Cmd_Name, c.cmd_name);
        EXPECT_EQ(f->info.Text(), c.guidance);
        EXPECT_EQ(Copy_Mode, c.copy_mode);
        EXPECT_EQ(Input_Field, c.input_field);
        EXPECT_EQ(f->Text1.Text(), c.text1_emptied ? "" : "12");
        EXPECT_EQ(Menu_State, "Menu出てません");
        EXPECT_EQ(Box_Drag, 0);
        EXPECT_EQ(Sel_Count, 2);  // the armed tool works on the selection
        // The main menu, when it is up, stands at exactly Frm基地.Left() less its own width, as the
        // closing rows below expect. Strictly less means that the menu is not in that place, so
        // neither menu covers the canvas while the tool is armed.
        EXPECT_LT(f->Pic一括Menu.Left(), f->Frm基地.Left() - f->Pic一括Menu.Width());
        EXPECT_LT(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
    }
}

TEST_F(Batch_Menu, RowsThatNeedASelectionSkipWithoutOne) {
    Put_Line(1, 0, 0, 1000, 0);
    // The line stays in the table without being selected, so a deleting row such as 7 or 26 that
    // ignored the empty selection would show up in the line count.
    for (int row : {5, 7, 10, 13, 14, 18, 20, 26, 30}) {
        SCOPED_TRACE(row);
        Batch_Menu_Out();
        Sel_Count = 0;
        // A mark like the others: a recorded undo step would move the position away from 5.
        Undo_Pos = 5;
        Click(row);
        EXPECT_EQ(Tool_Mode, Before_Mode);
        EXPECT_EQ(f->info.Text(), "前");
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Undo_Pos, 5);  // no snapshot
    }
    // The split needs two lines.
    Batch_Menu_Out();
    Select({1});
    Click(20);
    EXPECT_EQ(Tool_Mode, Before_Mode);
}

TEST_F(Batch_Menu, SplitMakesTheSelectionOnePartFirst) {
    Put_Line(1, 0, 0, 1000, 0);
    Put_Line(2, 0, 0, 0, 1000);
    Put_Line(3, 0, 0, 0, 2000);
    Line_Group[1][1] = Line_Group[1][2] = Line_Group[1][3] = 0;
    Batch_Menu_Out();
    Select({1, 2});
    Click(20);
    EXPECT_EQ(Tool_Mode, Mode_Part_Separate);
    EXPECT_EQ(Cmd_Name, "一括処理_分割");
    EXPECT_EQ(f->info.Text(), Msg_Table[168]);
    // Unlike the arming rows, the split lets the selection go: the lines are now held together by
    // their group, and the tool starts with nothing selected.
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_NE(Line_Group[1][1], 0);
    EXPECT_EQ(Line_Group[1][1], Line_Group[1][2]);
    EXPECT_EQ(Line_Group[1][3], 0);
}

TEST_F(Batch_Menu, MoveDuringAnImportShowsTheImportGuidance) {
    Batch_Menu_Out();
    // A second layer is what the move row takes for an import in progress; it then shows its own
    // guidance in place of the usual move text. SetUp puts the count back to 1 for the next test.
    Layer_Count = 2;
    Click(9);
    EXPECT_EQ(Tool_Mode, Mode_Group_Move);
    EXPECT_EQ(f->info.Text(),
              "        < 他図取り込み >     赤色表示の対象線をクリックし、上の図面へマウス移動にて配置して下さい。");
}

TEST_F(Batch_Menu, ClosingRowsEmptyTheSelectionAndBringTheMainMenu) {
    Put_Line(1, 0, 0, 1000, 0);
    for (int row : {1, 6}) {
        SCOPED_TRACE(row);
        Batch_Menu_Out();
        Select({1});
        Click(row);
        EXPECT_EQ(Sel_Count, 0);
        // Zero and not Before_Mode: a closing row drops the tool that was in use, where a row
        // without an action leaves it as it is.
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_EQ(Menu_Kind, 1);
        EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
        EXPECT_LT(f->Pic一括Menu.Left(), f->Frm基地.Left() - f->Pic一括Menu.Width());
    }
}

TEST_F(Batch_Menu, DeleteRemovesTheSelectionInOneUndoStep) {
    Put_Line(1, 0, 0, 1000, 0);
    Put_Line(2, 0, 0, 0, 1000);
    Put_Line(3, 0, 0, 0, 2000);
    // Records the three lines as the state to come back to. The single Undo_Back at the end then
    // has to undo the whole delete, both lines at once.
    Undo_Push();
    Batch_Menu_Out();
    Select({1, 3});
    Click(7);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Y[1][1][2], 1000);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 3);
}

TEST_F(Batch_Menu, EveryRowButTheAlignmentRowMayMoveThePointer) {
    // -1 sets every bit, so the option that lets a click move the pointer is on; SetUp turns the
    // bits off for the other tests.
    Opt_Flags = -1;
    for (int row : {1, 2, 9, 11, 21}) {
        SCOPED_TRACE(row);
        Batch_Menu_Out();
        // 1 is the mark for "not moved". Row 2 has to leave it, as a click there belongs to the
        // submenu.
        Geo_X0 = Geo_Y0 = 1;
        Cursor_X = 40, Cursor_Y = 50;
        Click(row);
        // The product is formed in double precision and then narrowed to float; comparing for
        // exact equality relies on the menu arriving at the same float.
        EXPECT_EQ(Geo_X0, row == 2 ? 1.0f : static_cast<float>(Screen_Width * 0.52));
        EXPECT_EQ(Geo_Y0, row == 2 ? 1.0f : static_cast<float>(Screen_Height * 0.56));
    }
}

TEST_F(Batch_Menu, HoverOnTheAlignmentRowOpensTheSubmenu) {
    Batch_Menu_Out();
    Hover_Row(f->Pic一括Menu, 2);
    // Left 0 is the submenu's place in view. Moving on to a neighbouring row has to send it far
    // off-screen again, without any click.
    EXPECT_EQ(f->Pic一括Sub1.Left(), 0);
    Hover_Row(f->Pic一括Menu, 3);
    EXPECT_EQ(f->Pic一括Sub1.Left(), -100000000.0f);
}

// A hover leaves the print colour white; the batch menu brought up again prints its rows in
// black.
TEST_F(Batch_Menu, MenuBroughtUpAfterAHoverPrintsItsRowsInBlack) {
    Batch_Menu_Out();
    Hover_Row(f->Pic一括Menu, 5);
    // Makes sure that the hover really left the colour white; without it the black found at the
    // end would prove nothing.
    ASSERT_EQ(f->Pic一括Menu.ForeColor(), platform::QBColor(15));
    Menu_Kind = 2;
    f->Menu_main();
    EXPECT_EQ(f->Pic一括Menu.ForeColor(), platform::QBColor(0));
}

// The lines layer 1 holds after the row, in table order; lines 1..4 are told apart by the X
// of their first point (1000 * line); 2 is yellow and 3 a seam-allowance line (slot 6 = 2).
struct Delete_Rule_Case {
    int row;
    std::vector<int> left;
};

// Both rows are run on the same four lines, rebuilt each round. The survivors are compared in
// table order, so the test also fixes where the kept lines end up.
TEST_F(Batch_Menu, DeletingByRuleIsOneUndoStep) {
    const Delete_Rule_Case cases[] = {
        {26, {4, 2, 3}},  // only the selection, in selection order
        {27, {1, 4}},     // only the selection's seam-allowance lines go
    };
    for (const Delete_Rule_Case& c : cases) {
        SCOPED_TRACE(c.row);
        Line_Count[1] = 0;
        for (int line = 1; line <= 4; ++line) {
            Put_Line(line, 1000.0f * line, 0, 0, 500);
            Line_Attr[1][line][6] = 0;
        }
        Line_Attr[1][2][0] = 14;
        Line_Attr[1][3][6] = 2;
        Undo_Push();
        Batch_Menu_Out();
        Select({4, 2, 3});
        Click(c.row);
        std::vector<int> left;
        for (int line = 1; line <= Line_Count[1]; ++line) left.push_back(static_cast<int>(Line_X[1][line][1] / 1000));
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(Sel_Count, 0);
        Undo_Back();
        EXPECT_EQ(Line_Count[1], 4);
    }
}

TEST_F(Batch_Menu, BluelessCopyTakesTheBoxWithoutBlueLines) {
    Put_Line(1, 0, 0, 10000, 10000);     // selected, spans the box
    Put_Line(2, 1000, 1000, 2000, 2000);  // light blue, inside
    Put_Line(3, 3000, 3000, 4000, 4000);  // white, inside
    Put_Line(4, 5000, 5000, 20000, 0);    // white, reaching out of the box
    Put_Line(5, 6000, 6000, 7000, 7000);  // blue, inside
    Line_Attr[1][2][0] = 9;
    Line_Attr[1][5][0] = 1;
    Batch_Menu_Out();
    Select({1});
    Click(12);
    ASSERT_EQ(Sel_Count, 2);
    EXPECT_EQ(Sel_List[1], 1);
    EXPECT_EQ(Sel_List[2], 3);
    EXPECT_EQ(Tool_Mode, Mode_Group_Move);
}

TEST_F(Batch_Menu, NewDrawingKeepsTheSelectionMovedToTheCorner) {
    struct Case {
        std::vector<std::int16_t> selection;
        std::int16_t lines_left;
    };
    // This row is not skipped without a selection: with nothing selected it gives an empty
    // drawing, and one step back still returns all three lines.
    for (const Case& c : {Case{{3, 1}, 2}, Case{{}, 0}}) {
        SCOPED_TRACE(c.lines_left);
        Line_Count[1] = 0;
        Put_Line(1, 250000, 60000, 400000, 90000);
        Put_Line(2, 0, 0, 1000, 1000);
        Put_Line(3, 600000, 40000, 500000, 50000);
        Undo_Push();
        Batch_Menu_Out();
        Sel_Count = 0;
        for (std::int16_t line : c.selection) Sel_List[++Sel_Count] = line;
        Selection_Record();
        Click(4);
        ASSERT_EQ(Line_Count[1], c.lines_left);
        EXPECT_EQ(file_ui::File_Label(), "新規作成");
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
        if (c.lines_left == 2) {  // in selection order, spanning (100000, 100000)-(450000, 150000)
            EXPECT_EQ(Line_X[1][1][1], 450000);
            EXPECT_EQ(Line_Y[1][1][1], 100000);
            EXPECT_EQ(Line_X[1][2][1], 100000);
            EXPECT_EQ(Line_Y[1][2][1], 120000);
            EXPECT_EQ(Line_Y[1][2][2], 150000);
        }
        Undo_Back();
        EXPECT_EQ(Line_Count[1], 3);
        EXPECT_EQ(Line_X[1][1][1], 250000);
    }
}

// How the two storing rows differ: row 31 copies, leaving all three lines in the drawing, and row
// 32 takes the two selected lines out, leaving one. The colour given to the stored entry tells
// them apart as well.
struct Store_Case {
    int row;
    std::int16_t lines_left;
    std::int16_t colour;
};

TEST_F(Batch_Menu, StoringPutsTheSelectionIntoThePartsBox) {
    for (const Store_Case& c : {Store_Case{31, 3, 7}, Store_Case{32, 1, 15}}) {
        SCOPED_TRACE(c.row);
        // The parts box is shared state and outlives a round, so it is emptied here; otherwise the
        // second round would look for its entry at index 1 and find the first one's.
        Store_Count = 0;
        Line_Count[1] = 0;
        Put_Line(1, 1000, 2000, 5000, 2000);
        Put_Line(2, 7000, 7000, 7000, 7000);
        Put_Line(3, 1000, 2000, 1000, 8000);
        // Removed first, so that the file found after the click can only have been written by this
        // round.
        std::filesystem::remove(Path("User/k.txt"));
        Undo_Push();
        Batch_Menu_Out();
        Select({3, 1});
        Click(c.row);
        EXPECT_EQ(Line_Count[1], c.lines_left);
        ASSERT_EQ(Store_Count, 1);
        EXPECT_EQ(Store_Colour[1], c.colour);
        ASSERT_EQ(Store_Lines[1], 2);
        // The extent (1000, 2000)-(5000, 8000) has its centre at (3000, 5000).
        EXPECT_EQ(Store_X[1][1][2], -2000);
        EXPECT_EQ(Store_Y[1][1][2], 3000);
        EXPECT_EQ(Store_X[1][2][2], 2000);
        EXPECT_TRUE(std::filesystem::exists(Path("User/k.txt")));
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Store_Mode, 30);
        EXPECT_EQ(f->Frmk_Box.Left(), 0);
        EXPECT_EQ(Menu_State, "Menu出てます");
        Undo_Back();
        EXPECT_EQ(Line_Count[1], 3);
    }
}

// The box comes into view even when it was hidden, so that the stored lines are seen to go
// somewhere; the guidance box keeps the new count.
TEST_F(Batch_Menu, StoringBringsTheHiddenStorageBoxIntoViewAndShowsTheCount) {
    Store_Count = 0;
    Line_Count[1] = 0;
    Put_Line(1, 1000, 2000, 5000, 2000);
    // Hidden outright and not merely moved aside, so the row has to restore the visibility as well
    // as the position.
    f->Frmk_Box.Visible(false);
    Undo_Push();
    Batch_Menu_Out();
    Select({1});
    Click(32);
    ASSERT_EQ(Store_Count, 1);
    EXPECT_TRUE(f->Frmk_Box.Visible());
    EXPECT_EQ(f->Frmk_Box.Left(), 0);
    // Waiting events are handled before the guidance is read, so the count has to be what stands
    // there once the window has settled.
    platform::DoEvents();
    EXPECT_EQ(f->info.Text(), "1");
}

TEST_F(Batch_Menu, StoringRefusesAFullBoxOrTooManyLines) {
    Msg_Table_Build();
    Put_Line(1, 0, 0, 1000, 0);
    struct Case {
        std::int16_t entries;
        std::int16_t selected;
        int message;
        bool box_shown;
    };
    // The two limits are tried one at a time: 75 entries with a single line, then 3 entries with
    // 501 lines. A full box is brought into view along with the message, while a selection that is
    // too large leaves it where it was.
    for (const Case& c : {Case{75, 1, 230, true}, Case{3, 501, 231, false}}) {
        SCOPED_TRACE(c.message);
        Store_Count = c.entries;
        f->Frmk_Box.Left(-20000);
        Batch_Menu_Out();
        Sel_Count = c.selected;
        // The same line fills the whole list, since the limit is on the number of selected entries
        // and not on different lines.
        for (int k = 1; k <= c.selected; ++k) Sel_List[k] = 1;
        Selection_Record();
        // Has to be queued before the click, because the message box comes up and is answered
        // while the click is being handled.
        platform::Dialog_Script::Answer_Message(platform::vbTryAgain);
        Click(31);
        ASSERT_FALSE(platform::Dialog_Script::Shown().empty());
        // The script is not cleared between the two cases, so the newest box is the one that
        // belongs to this click.
        const platform::Shown_Dialog& box = platform::Dialog_Script::Shown().back();
        EXPECT_EQ(box.prompt, Msg_Table[c.message]);
        EXPECT_EQ(box.title, "");
        EXPECT_EQ(box.style, platform::vbCancelTryContinue + platform::vbExclamation);
        EXPECT_EQ(Store_Count, c.entries);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(f->Frmk_Box.Left() == 0, c.box_shown);
    }
    // The count was set by hand with no parts behind it, so it is taken back before another test
    // can meet it.
    Store_Count = 0;
}

TEST_F(Batch_Menu, CollarRowsCheckTheirLinesFirst) {
    Msg_Table_Build();
    for (int line = 1; line <= 51; ++line) Put_Line(line, 0, 0, 1000, 0);
    Line_Attr[1][5][0] = 14;
    struct Case {
        int row;
        int selected;  // lines 1..selected
        std::int16_t collars;
        std::string message;  // a message box when it starts with "+"
    };
    const Case cases[] = {
        {34, 5, 0, Msg_Table[290]},  // four white lines
        {34, 6, 0, Msg_Table[35]},  // five white lines: the collar window opens
        {33, 3, 30, "+" + Msg_Table[230]},
        {33, 51, 0, "+線数が50を超える図形は登録できません。"},
        {33, 50, 0, ""},   // stored: one collar more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Collar_Count = c.collars;
        Batch_Menu_Out();
        Sel_Count = 0;
        for (int line = 1; line <= c.selected; ++line) Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
        Selection_Record();
        // Empties the list of shown dialogs, so that the size of 1 checked below counts this case
        // alone.
        platform::Dialog_Script::Clear();
        // On an empty string, index 0 gives the terminating null character, so the case that
        // stores a collar goes to the other branch.
        if (c.message[0] == '+') {
            platform::Dialog_Script::Answer_Message(platform::vbCancel);
            Click(c.row);
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, c.message.substr(1));
        } else {
            Click(c.row);
            if (!c.message.empty()) EXPECT_EQ(f->info.Text(), c.message);
        }
        // An empty message marks the one case that stores, and only there does the count rise by
        // one; the refusals and the collar window leave it.
        EXPECT_EQ(Collar_Count, c.collars + (c.message.empty() ? 1 : 0));
        EXPECT_EQ(Tool_Mode, Before_Mode);
    }
    // The window was opened by the second case and stayed loaded through the later ones. It is
    // unloaded here so that it does not outlive the test.
    EXPECT_TRUE(platform::Forms::Loaded<class F表衿>());
    platform::Forms::Unload<class F表衿>();
    Collar_Count = 0;
}

TEST_F(Batch_Menu, AutomaticPartsTakeOnlyTheSelectionAndComeLast) {
    Put_Line(1, 0, 0, 1000, 0);              // selected, with line 2 one part
    Put_Line(2, 0, 0, 0, 1000);
    Put_Line(3, 900000, 0, 901000, 0);       // not selected
    Put_Line(4, 500000, 500000, 501000, 500000);  // selected, a part of its own
    // All groups start at 0, so a value other than 0 afterwards was given by this click, and the
    // unselected line must still have 0.
    for (int line = 1; line <= 4; ++line) Line_Group[1][line] = 0;
    Undo_Push();
    Batch_Menu_Out();
    Select({1, 2, 4});
    Click(30);
    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_X[1][1][1], 900000);
    EXPECT_EQ(Line_Group[1][1], 0);
    std::vector<float> groups;
    for (int line = 2; line <= 4; ++line) {
        EXPECT_NE(Line_Group[1][line], 0);
        if (std::find(groups.begin(), groups.end(), Line_Group[1][line]) == groups.end())
            groups.push_back(Line_Group[1][line]);
    }
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
    Undo_Back();
    ASSERT_EQ(Line_Count[1], 4);
    // The step back restores the table order too: the line at X 900000 is at index 3 again.
    EXPECT_EQ(Line_X[1][3][1], 900000);
    EXPECT_EQ(Line_Group[1][1], 0);
}

TEST_F(Batch_Menu, NewRangeSetsTheRestAsideUntilTheRelease) {
    for (int line = 1; line <= 4; ++line) Put_Line(line, 1000.0f * line, 0, 0, 500);
    Undo_Push();
    Batch_Menu_Out();
    Select({4, 2});
    Click(5);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_X[1][1][1], 4000);
    EXPECT_EQ(Line_X[1][2][1], 2000);
    EXPECT_TRUE(f->Frm_New範囲.Visible());
    // The undo position starts again from 0 with the range.
    EXPECT_EQ(Undo_Pos, 0);
    EXPECT_EQ(Sel_Count, 0);

    // A second range would overwrite the set-aside drawing.
    Batch_Menu_Out();
    Select({1});
    Click(5);
    EXPECT_EQ(f->info.Text(), "        < New範囲 >    解除ボタンで範囲を戻してから実行して下さい。");
    EXPECT_EQ(Line_Count[1], 2);

    platform::Simulate::Click(f->Com_Nwe範囲解除);
    std::vector<int> lines;
    for (int line = 1; line <= Line_Count[1]; ++line) lines.push_back(static_cast<int>(Line_X[1][line][1] / 1000));
    // The lines set aside come first, in table order, and the range's own lines follow. A release
    // therefore keeps every line but not the order 1, 2, 3, 4 from before the range.
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 4, 2}));
}

// The drafting tools work on an open range through right clicks; a save writes the whole
// drawing, the rest merged back first, and the program's close backs the whole drawing up.
TEST_F(Batch_Menu, ASaveOrTheProgramsCloseMergesAnOpenRangeBackFirst) {
    for (int line = 1; line <= 4; ++line) Put_Line(line, 1000.0f * line, 0, 0, 500);
    Batch_Menu_Out();
    Select({4, 2});
    Click(5);
    ASSERT_EQ(Line_Count[1], 2);
    // A right press and release on the canvas must leave the range open, with its two lines and
    // its release panel still there.
    platform::Simulate::Mouse_Down(f->pic9, 10, 10, 2);
    platform::Simulate::Mouse_Up(f->pic9, 10, 10, 2);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_TRUE(f->Frm_New範囲.Visible());

    const std::string saved = Path("whole.tca").string();
    platform::Dialog_Script::Answer_File(saved);
    Menu_Save("保存_New");
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_FALSE(f->Frm_New範囲.Visible());
    Drawing_File file;
    // Reads the saved file back instead of relying on the tables: four lines in it mean that the
    // merge came before the writing.
    ASSERT_EQ(Read_Drawing_File(saved, file), Read_Status::Done);
    EXPECT_EQ(file.Body.Layers[0].Lines.size(), 4u);

    Batch_Menu_Out();
    Select({1});
    Click(5);
    ASSERT_EQ(Line_Count[1], 1);
    // Replaces the program's last step with nothing, so that Quit_Program returns and the test can
    // go on to look at the backup.
    Program_End() = [] {};
    Quit_Program();
    // Empties the layer, so that the four lines counted next can only come from the backup file.
    Line_Count[1] = 0;
    Backup_Load();
    EXPECT_EQ(Line_Count[1], 4);
}

// A kill while a range is worked on: the main backup holds, after every step, the drawing the
// release (the close's road) gives, the rest set aside in "BackUp3" followed by the range, so
// that the start restores it whole. Checked after the range opens, a drawn line, a step back and
// a step forward, and against the release itself.
TEST_F(Batch_Menu, AKillDuringNewRangeLosesNoLine) {
    // Both points of line n have X = 1000 * n, so a line can be recognised in the tables and in
    // the file by its first X alone. Three of the thirty go into the range and 27 are set aside.
    for (int line = 1; line <= 30; ++line) Put_Line(line, 1000.0f * line, 0, 1000.0f * line, 500);
    Undo_Push();
    Batch_Menu_Out();
    Select({4, 2, 17});
    Click(5);
    ASSERT_EQ(Line_Count[1], 3);
    // The lines of layer 1 by their first X, in order.
    auto lines_now = [] {
        std::vector<int> xs;
        for (int line = 1; line <= Line_Count[1]; ++line) xs.push_back(static_cast<int>(Line_X[1][line][1] / 1000));
        return xs;
    };
    // The lines a backup file holds by their first X, read from the file's layout: 100-byte name
    // and 501 header records, the layer count, the items (4 attributes, a point count, the
    // points), the lines (7 attributes, a point count, the points, a group value, a 50-byte name).
    auto lines_in = [this](const char* file) {
        std::ifstream in(Path(file), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Skips to the item count: 100 + 501 * 100 + 2 = 50202 bytes of name, header records and
        // layer count.
        std::size_t at = 100 + 501 * 100 + 2;
        auto i16 = [&] {
            // Joins two bytes, the low one first. The casts to unsigned char keep a byte of 128 or
            // more from spreading its sign into the high byte, and the cast to 16 bits then gives
            // the sign of the whole number. at() throws when the position is past the end of the
            // file.
            const int v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                                    static_cast<unsigned char>(bytes.at(at + 1)) << 8);
            at += 2;
            return v;
        };
        for (int items = i16(); items > 0; --items) {
            at += 8;
            // A point takes 8 bytes, two floats of 4, so the count just read gives the length to
            // skip.
            at += 8 * static_cast<std::size_t>(i16());
        }
        std::vector<int> xs;
        for (int lines = i16(); lines > 0; --lines) {
            at += 14;
            const int points = i16();
            float x = 0;
            // The first float after the point count is the X of point 1. It is copied out because
            // its place in the file need not be aligned for a float.
            std::memcpy(&x, bytes.data() + at, 4);
            xs.push_back(static_cast<int>(x / 1000));
            // Steps over the points, the group value and the name. With its attributes and point
            // count, a line of two points takes 14 + 2 + 16 + 4 + 50 = 86 bytes.
            at += 8 * static_cast<std::size_t>(points) + 4 + 50;
        }
        // Ending exactly at the file's size shows that the layout was followed correctly and that
        // nothing comes after layer 1.
        EXPECT_EQ(at, bytes.size());
        return xs;
    };
    // Read once and kept, because it is the fixed first part of each expected backup; the range's
    // present lines are added behind it by whole().
    const std::vector<int> rest = lines_in("User/BackUp3");
    ASSERT_EQ(rest.size(), 27u);
    auto whole = [&] {
        std::vector<int> xs = rest;
        for (int x : lines_now()) xs.push_back(x);
        return xs;
    };
    EXPECT_EQ(lines_in("User/BackUp"), whole()) << "after the range opened";

    // Records the range before the line is drawn, so that the step back further down has the
    // three-line state to return to.
    Undo_Push();
    Put_Line(4, 31000, 0, 31000, 500);
    Undo_Push();
    EXPECT_EQ(lines_in("User/BackUp"), whole()) << "after a line drawn in the range";
    // 27 lines set aside and 4 in the range make 31; after the step back it is 27 + 3 = 30.
    EXPECT_EQ(lines_in("User/BackUp").size(), 31u);
    Undo_Back();
    EXPECT_EQ(lines_in("User/BackUp"), whole()) << "after a step back";
    EXPECT_EQ(lines_in("User/BackUp").size(), 30u);
    Undo_Forward();
    EXPECT_EQ(lines_in("User/BackUp"), whole()) << "after a step forward";

    // Taken before the click, because the release changes layer 1: whole() called after it would
    // count the lines set aside twice.
    const std::vector<int> before_release = whole();
    platform::Simulate::Click(f->Com_Nwe範囲解除);
    EXPECT_FALSE(f->Frm_New範囲.Visible());
    EXPECT_EQ(lines_now(), before_release) << "the release gives another drawing";
    EXPECT_EQ(lines_in("User/BackUp"), before_release) << "after the release";
    // The lines set aside are back in the drawing: later steps keep layer 1 alone.
    Put_Line(32, 32000, 0, 32000, 500);
    Undo_Push();
    // Compared with the layer alone and not with whole(): the 27 lines are in layer 1 again, so
    // adding them in front once more would be wrong.
    EXPECT_EQ(lines_in("User/BackUp"), lines_now());
}

TEST_F(Batch_Menu, NewRangeChangesNothingWhenTheBackupCannotBeWritten) {
    for (int line = 1; line <= 3; ++line) Put_Line(line, 1000.0f * line, 0, 0, 500);
    // A directory stands where the backup file should go, and the entry inside keeps it from being
    // removed as an empty one, so the write has to fail.
    std::filesystem::create_directories(Path("User/BackUp3/blocked"));
    Batch_Menu_Out();
    Select({2});
    Click(5);
    EXPECT_EQ(f->info.Text(), "        < New範囲 >    バックアップを書き込めないため処理は中断されました。");
    ASSERT_EQ(Line_Count[1], 3);
    // The failed write has to be noticed before any line is taken out of layer 1, or the lines to
    // be set aside would be lost.
    for (int line = 1; line <= 3; ++line) EXPECT_EQ(Line_X[1][line][1], 1000.0f * line);
    EXPECT_FALSE(f->Frm_New範囲.Visible());
}

TEST_F(Batch_Menu, SeveralPointsMoveMarksAndArms) {
    Msg_Table_Build();
    Put_Line(1, 0, 0, 1000, 0);
    Work_X[1] = -10, Work_Y[1] = -10, Work_X[2] = 500, Work_Y[2] = 500;
    Batch_Menu_Out();
    Select({1});
    Click(18);
    EXPECT_EQ(Tool_Mode, Mode_Multi_Point_Move);
    EXPECT_EQ(Cmd_Name, "複数点移動");
    EXPECT_EQ(f->info.Text(), Msg_Table[99]);
    // The box's second corner has been carried over from the work slots to the Geo registers.
    EXPECT_EQ(Geo_X2, 500);
    EXPECT_EQ(Sel_Count, 1) << "the marked points' lines stay selected";
}

TEST_F(Batch_Menu, PrintGathersTheLinesWhollyInsideTheBox) {
    Put_Line(1, 0, 0, 1000, 1000);     // on the box's border
    Put_Line(2, 500, 500, 2000, 500);  // reaching out
    Put_Line(3, 100, 100, 200, 200);
    for (float right : {1000.0f, 50.0f}) {
        SCOPED_TRACE(right);
        Geo_X1 = Geo_Y1 = 0, Geo_X2 = right, Geo_Y2 = 1000;
        Batch_Menu_Out();
        Click(3);
        EXPECT_EQ(Tool_Mode, 0);
        if (right == 1000.0f) {
            ASSERT_EQ(Batch_Count, 2);
            EXPECT_EQ(Sel_List2[1], 1);
            EXPECT_EQ(Sel_List2[2], 3);
            // The print panel opens over the pages; the drawing's scratch layer stays as it was.
            EXPECT_EQ(f->Frm_印刷1.Left(), f->Frm基地.Left() - 40);
            EXPECT_EQ(f->Cmb印刷倍率.Text(), "1/1");
            EXPECT_GE(Tile_Cols * Tile_Rows, 1);
            EXPECT_TRUE(Print_Copy_Held());
            EXPECT_EQ(Line_X[0][2][2], 0);
        } else {
            EXPECT_EQ(Batch_Count, 0);
        }
    }
}

TEST_F(Batch_Menu, SeamAllowanceDeleteWithoutSeamLinesDeletesNothing) {
    Put_Line(1, 0, 0, 1000, 0);
    // With slot 6 at 0 and the colour 15 from Put_Line, the selected line is no seam-allowance
    // line, so the row finds nothing to remove.
    Line_Attr[1][1][6] = 0;
    Batch_Menu_Out();
    Select({1});
    Click(27);
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Batch_Menu, PartIndividualTakesAtMost500Lines) {
    Msg_Table_Build();
    // 500 is the last count that is accepted and 501 the first that is refused.
    for (int count : {500, 501}) {
        SCOPED_TRACE(count);
        Line_Count[1] = 0;
        Sel_Count = 0;
        for (int line = 1; line <= count; ++line) {
            Put_Line(line, 0, 0, 1000, 0);
            Line_Group[1][line] = 0;
            Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
        }
        Batch_Menu_Out();
        // The list was filled together with the lines above; the count is set again after the menu
        // has come up, just before the record is made.
        Sel_Count = static_cast<std::int16_t>(count);
        Selection_Record();
        Click(29);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(f->Text1.Text(), "");
        if (count == 500) {
            EXPECT_NE(Line_Group[1][1], 0);
            EXPECT_EQ(Line_Group[1][500], Line_Group[1][1]);
            EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
        } else {
            // The refusal comes before any line gets its group, so no half-made part remains; the
            // selection and the tool are dropped all the same.
            EXPECT_EQ(Line_Group[1][1], 0);
            EXPECT_EQ(Tool_Mode, 0);
            EXPECT_EQ(f->info.Text(), Msg_Table[0]);
        }
    }
}

TEST_F(Batch_Menu, ConnectionFixRefusesBeyondTenConnections) {
    Msg_Table_Build();
    Put_Line(1, 0, 0, 1000, 0);
    for (std::int16_t links : {10, 11}) {
        SCOPED_TRACE(links);
        Link_Count = links;
        Batch_Menu_Out();
        Select({1});
        Click(23);
        EXPECT_EQ(Cmd_Name, "繋がり修正");
        EXPECT_EQ(Sel_Count, 1) << "the selection survives";
        // With 10 connections the tool is armed and the entry box emptied. With 11 the mode and
        // the "12" stay, although the command name has already changed.
        EXPECT_EQ(Tool_Mode, links == 10 ? Mode_Join_Fix : Before_Mode);
        EXPECT_EQ(f->info.Text(), Msg_Table[links == 10 ? 167 : 171]);
        EXPECT_EQ(f->Text1.Text(), links == 10 ? "" : "12");
    }
    // The count is shared state set by hand, so it does not stay behind for other tests.
    Link_Count = 0;
}

// Clicks go straight to the alignment submenu, without the batch menu being brought up or hovered
// over first. The helpers read point 1, which the alignment places, and the Y of point 3, the far
// side of the outline.
class Text_Align : public Batch_Menu {
protected:
    void Click_Align(int row) { Click_Row(f->Pic一括Sub1, row); }
    static float X1(int line) { return Line_X[1][line][1]; }
    static float Y1(int line) { return Line_Y[1][line][1]; }
    static float Y3(int line) { return Line_Y[1][line][3]; }
};

TEST_F(Text_Align, LeftAndHeightAlignmentFollowTheLowestText) {
    Put_Text(1, 500, 300000, 100, 50);
    Put_Text(2, 200, 100000, 300, 50);
    Put_Text(3, 900, 200000, 100, 50);
    Select({1, 2, 3});
    Click_Align(3);
    // Text 2 has the smallest Y, 100000, so its X of 200 is given to the others. Each text moves
    // as a whole: text 3, 100 wide, then ends at 300.
    for (int line : {1, 2, 3}) {
        EXPECT_EQ(X1(line), 200);
        EXPECT_EQ(Line_X[1][line][4], 200);
        EXPECT_EQ(Line_X[1][line][6], 200);
    }
    EXPECT_EQ(Line_X[1][2][2], 500);  // widths kept
    EXPECT_EQ(Line_X[1][3][3], 300);
    EXPECT_EQ(Sel_Count, 0);

    Put_Text(1, 0, 20000, 100, 5000);
    Put_Text(2, 0, 10000, 100, 8000);
    Select({1, 2});
    Click_Align(4);
    EXPECT_EQ(Y1(1), 10000);
    EXPECT_EQ(Y1(2), 10000);
    // Text 1 is 5000 high and text 2 is 8000, so from the common Y of 10000 their third points lie
    // at 5000 and 2000, which is 3000 apart.
    EXPECT_EQ(Y3(1) - Y3(2), 3000);
}

TEST_F(Text_Align, CentreStacksFromTheReferenceText) {
    Put_Text(1, 1000, 5000, 4000, 5000);    // reference: point 3 at Y 0
    Put_Text(2, 0, 30000, 10000, 10000);
    Put_Line(3, 0, 0, 10, 10);              // not a text
    Select({2, 3, 1});
    Click_Align(5);
    EXPECT_EQ(Y1(1), 7000);
    EXPECT_EQ(X1(1), 1000);
    EXPECT_EQ(Y1(2), 21000);
    EXPECT_EQ(Y3(2), 11000);
    // The reference runs from X 1000 to 5000 and has its centre at 3000. Text 2, 10000 wide,
    // therefore goes to -2000 to 8000, and in Y it takes 11000 to 21000, beyond the 7000 of text
    // 1.
    EXPECT_EQ((Line_X[1][2][1] + Line_X[1][2][2]) / 2, 3000);
    EXPECT_EQ(Line_Y[1][3][2], 10);
}

TEST_F(Text_Align, EqualHeightsMayChangeOrderInTheExchange) {
    Put_Text(1, 0, 200, 10, 10);   // A
    Put_Text(2, 0, 200, 10, 10);   // B
    Put_Text(3, 0, 100, 10, 10);   // C
    // Exchanging A at 200 with C at 100 puts C first and A last, so B, as high as A, now comes
    // before it. A sort that kept equal texts in their order would give C, A, B and fail here.
    Select({1, 2, 3});
    Click_Align(5);
    // C, B, A from the bottom.
    EXPECT_LT(Y1(3), Y1(2));
    EXPECT_LT(Y1(2), Y1(1));
}

TEST_F(Text_Align, DeleteTakesOnlyTheTexts) {
    Put_Line(1, 0, 0, 1000, 0);
    Put_Text(2, 0, 200, 10, 10);
    Put_Line(3, 0, 0, 0, 1000);
    Undo_Push();
    // The plain lines are selected as well, so it is the kind 98 and not the selection alone that
    // decides what is deleted.
    Select({1, 2, 3});
    Click_Align(2);
    ASSERT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Attr[1][1][2], 0);
    EXPECT_EQ(Line_Attr[1][2][2], 0);
    EXPECT_EQ(Cmd_Name, "測定グループ");
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 3);
}

}  // namespace

// The left toolbar driven as a user drives it: what each cell arms, the panels it opens or
// closes, its refusals, the tooltips and the text-list main menu after a fit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/layout_table.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "drafting/menus/file_commands.h"
#include "drafting/form2_window_fixture.h"
#include "library/store_file.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "render/draw_state.h"

namespace {

// Presses cells of the left toolbar and checks the tool mode, the guidance line, the command name
// and the panels that result. The fixture starts from an empty layer 1, and tests whose cells need
// a drawing add a single line first, because some cells refuse on an empty one. Before a press,
// tests seed state such as this mode number, which no case expects as a result, so a refusal shows
// as the seed left in place and an armed tool as a changed value.
constexpr Tool_Mode_Id Before_Mode = 7777;

class Toolbar : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        // 4 x 8 cells of 20 pixels, one unit of the scale a cell.
        f->Pic7.BorderStyle(0);
        // 15 twips to a pixel: the box is 80 x 160 pixels, and with no border the cells start
        // exactly at its corner.
        f->Pic7.Move(3000, 0, 4 * 20 * 15, 8 * 20 * 15);
        f->Pic7.Scale(0, 0, 4, 8);
        Cur_Layer = 1;
        // Layer 1 is emptied, so a test that wants a drawing has to call One_Line itself.
        Line_Count[1] = 0;
        Opt_Flags = 0;
    }
    // Takes cell units, not pixels, so a test can aim at any spot within a cell: (0.5, 7.5)
    // becomes pixel (10, 150).
    void Press(float x, float y) {
        const int px = static_cast<int>(x * 20), py = static_cast<int>(y * 20);
        platform::Simulate::Mouse_Down(f->Pic7, px, py);
        platform::Simulate::Mouse_Up(f->Pic7, px, py);
    }
    // The middle of cell `cell`.
    void Press_Cell(int cell) {
        // Cells count from 1, four to a row. Cell 22 gives column 21 % 4 = 1 and row 21 / 4 = 5,
        // so the press is at (1.5, 5.5).
        Press(static_cast<float>((cell - 1) % 4) + 0.5f, static_cast<float>((cell - 1) / 4) + 0.5f);
    }
    // The smallest drawing the cells accept: one line of two points on layer 1, with only the far
    // X given here.
    static void One_Line() {
        Line_Count[1] = 1;
        Line_Npts[1][1] = 2;
        Line_X[1][1][2] = 1000;
        Line_Attr[1][1][0] = 15;
    }
};

// A row with a guidance text is compared with that text; otherwise the expected line is
// Msg_Table[entry]. A null cmd_name leaves Cmd_Name unchecked.
struct Arm_Case {
    int cell;
    Tool_Mode_Id mode;
    int entry;             // guidance: message entry, 0 = a text below, -1 = emptied
    const char* guidance;
    const char* cmd_name;  // null: left
};

TEST_F(Toolbar, CellsArmTheirTools) {
    // Cells 9 and 10 arm the same mode and differ here only in their message; the next test tells
    // them apart by Sel_Method.
    const Arm_Case cases[] = {
        {5, Mode_Zoom_Box, 21, nullptr, nullptr},
        {8, Mode_Real_Size, 200, nullptr, nullptr},
        {9, Mode_Box_Select, 20, nullptr, nullptr},
        {10, Mode_Box_Select, 69, nullptr, nullptr},
        {11, Mode_Pick, 315, nullptr, nullptr},
        {12, Mode_Colour_Pick, 300, nullptr, nullptr},
        {13, Mode_Add_Point, 341, nullptr, nullptr},
        {14, Mode_Pan, 0, "        < 画面移動 >    図面を 左ボタン・ドラッグ で移動して下さい。", nullptr},
        {20, Mode_Text_Edit, 139, nullptr, "MouseMoveでテキストを読む"},
        {21, Mode_Part_Capture, 337, nullptr, nullptr},
        {25, Mode_Measure_2Pt, 252, nullptr, "測定グループ"},
        {26, Mode_Measure_On_Line, 253, nullptr, "測定グループ"},
        {27, Mode_Measure_Diff, 257, nullptr, "測定グループ"},
        {28, Mode_Measure_Ratio, 258, nullptr, "測定グループ"},
        {29, Mode_Measure_Pt_Line, 256, nullptr, "測定グループ"},
        {30, Mode_Measure_XY, 250, nullptr, "測定グループ"},
        {31, Mode_Measure_Angle2, 254, nullptr, "測定グループ"},
        {32, Mode_Measure_Angle3, 255, nullptr, "測定グループ"},
    };
    for (const Arm_Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // The state is seeded anew in every round, so no cell can pass on what the cell before it
        // left behind.
        One_Line();
        Tool_Mode = Before_Mode;
        Cmd_Name = "前";
        Sel_Method = 9;
        Copy_Mode = 5;
        Menu_State = "前";
        Press_Cell(c.cell);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(f->info.Text(), c.guidance ? std::string(c.guidance) : Msg_Table[c.entry]);
        if (c.cmd_name) EXPECT_EQ(Cmd_Name, c.cmd_name);
        // Only the measuring cells, 25 to 32, are held to closing the menu.
        if (c.cell >= 25) EXPECT_EQ(Menu_State, "Menu出てません");
    }
}

TEST_F(Toolbar, RangeAndPickCellsChooseHowLinesAreTaken) {
    One_Line();
    const struct {
        int cell;
        int method;
        const char* menu_state;
    } cases[] = {{9, 2, "ボタン_pack"}, {10, 1, "ボタン_pack"}, {11, 3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // One line is already selected, so the zero count afterwards shows that the cell dropped
        // the old selection before a new one is taken.
        Sel_Count = 1;
        Sel_List[1] = 1;
        Copy_Mode = 5;
        Press_Cell(c.cell);
        EXPECT_EQ(Sel_Method, c.method);
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Copy_Mode, 0);
        // The pick cell has no menu state in its row, so nothing is claimed about it.
        if (c.menu_state) EXPECT_EQ(Menu_State, c.menu_state);
    }
}

TEST_F(Toolbar, CellsRefuseOnAnEmptyDrawing) {
    // SetUp left the layer empty and One_Line is not called, which is what makes these cells
    // refuse. The guidance is the tool's title joined to message 10, and the mode stays as it was.
    for (auto [cell, title] : {std::pair{5, "    < ズーム >"}, {9, "    < 一括処理 >"}, {10, "    < 一括処理 >"}}) {
        SCOPED_TRACE(cell);
        Tool_Mode = Before_Mode;
        Press_Cell(cell);
        EXPECT_EQ(Tool_Mode, Before_Mode);
        EXPECT_EQ(f->info.Text(), std::string(title) + Msg_Table[10]);
    }
}

TEST_F(Toolbar, CellsAreReadFourAcrossAndEightDown) {
    One_Line();
    // Pixel 2 across and about 158 down lies in column 0 of row 7, so the cell is 7 * 4 + 0 + 1 =
    // 29. A grid read eight across would give another cell.
    Press(0.1f, 7.9f);
    EXPECT_EQ(Tool_Mode, Mode_Measure_Pt_Line);  // cell 29
    platform::Simulate::Mouse_Move(f->Pic7, 2, 2);
    EXPECT_EQ(f->Pic7.ToolTipText(), " 前画面欄 or 格納庫の表示切替え ");
    platform::Simulate::Mouse_Move(f->Pic7, 50, 150);  // cell 31
    // The tooltip is message 254, the same entry that cell 31 shows as guidance when pressed.
    EXPECT_EQ(f->Pic7.ToolTipText(), Msg_Table[254]);
}

TEST_F(Toolbar, StorageCellClosesTheStampPaletteFirst) {
    Options[34] = "1";
    f->Frmk_Box.Visible(false);
    // A position far to the left is how these panels are hidden; Left at 0 means shown.
    f->Frm_8.Left(-100000000.0f);
    Press_Cell(2);  // the stamp palette opens
    EXPECT_EQ(f->Frm_8.Left(), 0);
    EXPECT_EQ(Cmd_Name, "スタンプ");
    EXPECT_EQ(Stamp_Align, -1);
    EXPECT_EQ(Text_Column, 1);   // a click in the sewing-text table stamps its text
    EXPECT_EQ(f->Text5.Text(), "4.5");
    // With the palette open, the first press only closes it and shows the back panel. The second
    // press opens the storage box and puts the back panel away, and the third closes the box
    // again.
    Press_Cell(1);
    EXPECT_LT(f->Frm_8.Left(), 0);
    EXPECT_FALSE(f->Frmk_Box.Visible());
    EXPECT_EQ(f->Frm画面戻る.Left(), 0);
    Press_Cell(1);
    EXPECT_TRUE(f->Frmk_Box.Visible());
    EXPECT_EQ(Store_Mode, 30);
    EXPECT_EQ(f->TextK_Info.Text(), "Save to k.txt ");
    EXPECT_LT(f->Frm画面戻る.Left(), 0);
    Press_Cell(1);
    EXPECT_FALSE(f->Frmk_Box.Visible());
}

TEST_F(Toolbar, CollarCellShowsTheCollarBoxWithItsGrid) {
    // One collar of one line with two points, enough for a thumbnail to be drawn.
    Collar_Count = 1;
    Collar_Lines[1] = 1;
    Collar_Npts[1][1] = 2;
    Collar_X[1][1][2] = 1000;
    Collar_Colour[1] = 14;
    f->Frm_衿1.Left(-100000000.0f);
    f->Pic衿.Scale(0, 0, 15, 2);
    // Logging has to be on before the press, since the box is drawn during it.
    f->Pic衿.Log_Drawing(true);
    Press_Cell(4);
    EXPECT_EQ(f->Frm_衿1.Left(), 0);
    EXPECT_EQ(f->E_Info.Text(), "Save to Eri.txt ");
    EXPECT_EQ(f->E_info2.BackColor(), platform::RGB(64, 64, 64));
    bool thumbnail = false;
    // Colour number 14 comes out as yellow, RGB(255, 255, 0), so a single yellow line in the log
    // proves that the collar was drawn, whatever else is in the log.
    for (const platform::Draw_Record& r : f->Pic衿.Drawing_Log())
        thumbnail = thumbnail || (r.kind == platform::Draw_Record::Line && r.color == platform::RGB(255, 255, 0));
    EXPECT_TRUE(thumbnail);
}

TEST_F(Toolbar, DatedSaveAnsweredNoSavesNothing) {
    One_Line();
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    Press_Cell(22);
    // An empty script means the queued No was used up, so the question really was asked.
    EXPECT_TRUE(platform::Dialog_Script::Empty());
    EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt, Msg_Table[339]);
    // Passes if the folder is missing or empty. The existence check comes first because is_empty
    // throws on a missing path.
    EXPECT_FALSE(std::filesystem::exists(Path("User/日時で保管")) &&
                 !std::filesystem::is_empty(Path("User/日時で保管")));
}

TEST_F(Toolbar, TextPanelNeedsRoomForOneMoreLine) {
    // A full layer leaves no room for another line, so the panel stays away and message 9 is
    // shown; with the layer emptied, the same cell opens it.
    Line_Count[1] = Line_Capacity;
    f->Frm_text.Left(-100000000.0f);
    Press_Cell(19);
    EXPECT_EQ(f->info.Text(), Msg_Table[9]);
    EXPECT_NE(f->Frm_text.Left(), 0);
    Line_Count[1] = 0;
    Press_Cell(19);
    EXPECT_EQ(f->Frm_text.Left(), 0);
    EXPECT_EQ(Cmd_Name, "スタンプ");
    EXPECT_EQ(f->info.Text(), "       50文字を500行まで登録できます。");
}

TEST_F(Toolbar, FitCellsRedrawTheTextListMenuOnlyForACommandNameOfZero) {
    // Only a zero that is really written counts, with or without blanks around it. An empty name
    // or plain text must not pass as zero, which a loose conversion of text to number would allow.
    for (auto [name, kind] : {std::pair{"0", 2}, {" 0 ", 2}, {"", 1}, {"測定", 1}, {"5", 1}}) {
        SCOPED_TRACE(name);
        for (int cell : {6, 7}) {
            // Set again for each cell, or a 2 left by cell 6 would hide a cell 7 that does
            // nothing.
            Menu_Kind = 1;
            Cmd_Name = name;
            Press_Cell(cell);
            EXPECT_EQ(Menu_Kind, kind);
        }
    }
}

TEST_F(Toolbar, PanelCells) {
    Press_Cell(3);
    EXPECT_EQ(f->Frm_Auto作図.Left(), 0);
    // The palettes come into view inside the panel column (where exactly: the face test).
    Press_Cell(23);
    EXPECT_GE(f->Pic_Pat.Left(), 0);
    EXPECT_TRUE(f->Pic_Pat.Visible());
    EXPECT_EQ(Parts_View, -1);
    Press_Cell(24);
    EXPECT_GE(f->Pic_DXF.Left(), 0);
    const float toolbar_place = f->Pic_DXF.Left();
    // The palette is moved away first; left in place, it would match the toolbar's position even
    // if the menu command moved nothing.
    f->Pic_DXF.Left(layout::Off_Screen);
    Menu_DXF_Palette();
    EXPECT_EQ(f->Pic_DXF.Left(), toolbar_place) << "both roads bring the DXF palette to one place";
    Press_Cell(4);
    EXPECT_EQ(f->Frm_衿1.Left(), 0);
}

}  // namespace

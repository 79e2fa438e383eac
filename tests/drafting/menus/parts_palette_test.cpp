// The parts palette: what each cell arms, automatic part making, the fabric direction of the
// move cell, the cells that only redraw, and the close cell and other buttons.
#include "app/menu_registers.h"
#include "app/messages.h"
#include "app/modes.h"
#include "app/undo_steps.h"
#include "core/model/tables.h"
#include "render/draw_state.h"
#include "submenu_fixture.h"

namespace {

// A mode that no case below expects, so a press that leaves Tool_Mode alone can be told from one
// that sets it or clears it to 0.
constexpr Tool_Mode_Id Before_Mode = 7777;

// Starts each test with layer 1 empty and current, no options set and the palette visible; the
// tests then press cells and read back the registers, the guide text and the palette's visibility.
class Parts_Palette : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        f->Pic_Pat.Left(2000);
        f->Pic_Pat.Visible(true);
        Line_Count[1] = 0;
        Cur_Layer = 1;
        Opt_Flags = 0;
    }
    void Cell(int cell, int button = 1) { Click_Row(f->Pic_Pat, cell, button); }
    // A fabric frame (kind 11) as line `line`: (x0, 0), (x0, h), (x1, h), (x1, 0), (x0, 0).
    static void Fabric_Frame(int line, float x0, float x1, float h) {
        // Points are numbered from 1, so slot 0 is only filler; the fifth point repeats the first
        // to close the frame.
        const float xs[] = {0, x0, x0, x1, x1, x0}, ys[] = {0, 0, h, h, 0, 0};
        for (int p = 1; p <= 5; ++p) Line_X[1][line][p] = xs[p], Line_Y[1][line][p] = ys[p];
        Line_Npts[1][line] = 5;
        Line_Attr[1][line][2] = 11;
        if (Line_Count[1] < line) Line_Count[1] = static_cast<std::int16_t>(line);
    }
};

// Cells 12 and 13 are absent here because they have tests of their own below.
TEST_F(Parts_Palette, CellsArmThePartsTools) {
    const struct {
        int cell;
        Tool_Mode_Id mode;
        const char* cmd_name;
        std::string guidance;
        std::int16_t parts_view;
    } cases[] = {
        {1, Mode_Slit, "切り込み", Msg_Table[295], 0},
        {2, Mode_Part_Fold, "パーツわ", "2", -1},
        {3, Mode_Group_Move, "Grup移動", "    < パーツをコピー > " + Msg_Table[72], -1},
        {4, Mode_Group_Move, "Grup移動", "    < パーツを反転してコピー > " + Msg_Table[72], -1},
        {5, Mode_Group_Slant, "Grup傾き修正", Msg_Table[90], -1},
        {6, Mode_Butt, "Grup突き合せ", Msg_Table[165], -1},
        {7, Mode_Join_Fix, "Grup繋がり修正", Msg_Table[165], -1},
        {8, Mode_Part_Delete, "前", Msg_Table[30], -1},
        {9, Mode_Group_Rotate, "Grup回転", " < 回転 > " + Msg_Table[6], -1},
        {10, Mode_Group_Move, "Grup移動", " < 移　動 > " + Msg_Table[6], -1},
        {11, Mode_Part_For_Finish, "前", Msg_Table[271], -1},
        {14, 0, "前", "14", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        // The registers are put back before each press, so a row expecting "前" shows that its cell
        // leaves Cmd_Name alone, and a Parts_View of -1 must come from that press.
        Tool_Mode = Before_Mode;
        Cmd_Name = "前";
        Parts_View = 0;
        f->Text1.Text("12");
        Cell(c.cell);
        EXPECT_EQ(Tool_Mode, c.mode);
        EXPECT_EQ(Cmd_Name, c.cmd_name);
        EXPECT_EQ(f->info.Text(), c.guidance);
        EXPECT_EQ(Parts_View, c.parts_view);
        // From a typed "12", cell 1 puts in its own 0.05 and the other cells listed empty the box.
        EXPECT_EQ(f->Text1.Text(), c.cell == 1 ? "0.05" : "");
        EXPECT_TRUE(f->Pic_Pat.Visible());
    }
    EXPECT_EQ(Mode_Name, "");
}

TEST_F(Parts_Palette, MoveTakesTheDirectionOfTheLastFabricFrame) {
    Layout_Kind = "前";
    Fabric_Frame(1, 250000, 1750000, 3000000);
    Cell(10);
    EXPECT_EQ(Layout_Kind, "Velk");
    // Frame 1 is 1,500,000 wide and 3,000,000 high, this one 3,000,000 wide and 1,500,000 high.
    // Both are now in the table, so the changed result shows that the later line decides.
    Fabric_Frame(2, 0, 3000000, 1500000);
    Cell(10);
    EXPECT_EQ(Layout_Kind, "Zarn");
}

TEST_F(Parts_Palette, AutomaticPartsOnAnEmptyDrawingArmNothing) {
    Undo_Pos = 5;
    Tool_Mode = Before_Mode;
    Cell(12);
    EXPECT_EQ(f->info.Text(), "    < パーツ化 >" + Msg_Table[10]);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Undo_Pos, 121);  // the two snapshots are taken all the same

    // A single two-point line is enough to take cell 12 past the empty-drawing case.
    Line_Count[1] = 1;
    Line_Npts[1][1] = 2;
    Line_X[1][1][2] = 1000;
    Cell(12);
    EXPECT_EQ(Tool_Mode, Mode_Part_Box);
    EXPECT_EQ(f->info.Text(), Msg_Table[323]);
    EXPECT_EQ(Cmd_Name, "Grup色分け表示");
    EXPECT_EQ(Menu_State, "Menu出てます");
    EXPECT_EQ(Sel_Method, 2);
    EXPECT_NE(Line_Group[1][1], 0);
}

TEST_F(Parts_Palette, CloseCellAndOtherButtonsHideThePalette) {
    // Cell 5 with the left button would arm Mode_Group_Slant; with button 2 the cell under the
    // pointer must not matter.
    for (auto [cell, button] : {std::pair{13, 1}, {5, 2}}) {
        SCOPED_TRACE(button);
        f->Pic_Pat.Visible(true);
        Menu_Kind = 2;
        Tool_Mode = Before_Mode;
        Cell(cell, button);
        EXPECT_FALSE(f->Pic_Pat.Visible());
        EXPECT_EQ(Menu_Kind, 1);
        EXPECT_EQ(f->PicMenu1.Left(), f->Frm基地.Left() - f->PicMenu1.Width());
    }
    // Tool_Mode is reset on each pass, so this checks only the last one, the button 2 press.
    EXPECT_EQ(Tool_Mode, Before_Mode);  // another button changes nothing else
}

}  // namespace

// The display calibration panel driven as a user drives it: the arrow grid, browsing,
// deleting, saving and closing.
#include <filesystem>
#include <string>

#include "app/calibration.h"
#include "app/layout_screen.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "drafting/form2_window_fixture.h"
#include "platform/simulate.h"
#include "render/view.h"

namespace {

class Form2_Calibration : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        Show_With_Paper(1280, 1024);
        f->Frm_解像度.Visible(true);
        // Five cells across and ten down, 20 pixels each.
        platform::PictureBox& grid = f->Pic_解像度;
        grid.BorderStyle(0);
        grid.Move(0, 0, 5 * 20 * 15, 10 * 20 * 15);
        grid.Scale(0, 0, 5, 10);
    }
    // A press and release in the middle of the cell at (column, row).
    void Press_Cell(int column, int row) {
        const int x = column * 20 + 10, y = row * 20 + 10;
        platform::Simulate::Mouse_Down(f->Pic_解像度, x, y);
        platform::Simulate::Mouse_Up(f->Pic_解像度, x, y);
    }
    static void Register(int row, int width, int height) {
        Res_Table[row][1] = Res_Cell{2, static_cast<double>(width), {}};
        Res_Table[row][2] = Res_Cell{2, static_cast<double>(height), {}};
    }
};

// Each cell changes its value; cells below 30 refit the view, the wheel cells do not.
TEST_F(Form2_Calibration, ArrowGridCells) {
    struct Case {
        int cell;
        int value;      // -1: nothing changes
        double change;
    };
    const Case cases[] = {
        {1, 0, -0.0003},  {2, 0, -0.00005}, {3, 2, -0.2},    {4, 0, 0.00005},
        {5, 0, 0.0003},   {8, 2, -0.05},    {11, 1, -0.05},  {12, 1, -0.01},
        {14, 1, 0.01},    {15, 1, 0.05},    {18, 2, 0.05},   {23, 2, 0.2},
        {28, 4, -0.002},  {32, 3, -0.002},  {34, 3, 0.002},  {38, 4, 0.002},
        {6, -1, 0},        {7, -1, 0},        {9, -1, 0},       {10, -1, 0},
        {13, -1, 0},       {29, -1, 0},       {31, -1, 0},      {40, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Paper_And_Calibration();
        float expected[5];
        for (int k = 0; k < 5; ++k) expected[k] = Screen_Cal[k];
        if (c.value >= 0) expected[c.value] = static_cast<float>(expected[c.value] + c.change);
        View_Scale = 1;
        View_OffX = View_OffY = 0;
        f->Pic_解像度.Log_Drawing(true);
        f->Pic_解像度.Clear_Drawing_Log();
        Press_Cell((c.cell - 1) % 5, (c.cell - 1) / 5);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Screen_Cal[k], expected[k]) << k;
        EXPECT_EQ(View_Scale != 1, c.cell < 30);
        EXPECT_EQ(f->info.Text(), "  画面解像度 = 1280x1024" + Calibration_Figures_Text());
        // The outline of the cell, then the repaint of the release.
        const auto& log = f->Pic_解像度.Drawing_Log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0].kind, platform::Draw_Record::Box);
        EXPECT_EQ(log[0].draw_width, 2);
        EXPECT_EQ(log[0].color, platform::vbBlack);
        EXPECT_FLOAT_EQ(log[0].coords[0], static_cast<float>((c.cell - 1) % 5) + 0.03f);
        EXPECT_FLOAT_EQ(log[0].coords[3], static_cast<float>((c.cell - 1) / 5) + 0.95f);
        EXPECT_EQ(log[1].kind, platform::Draw_Record::Clear);
    }
}

// A press below row 9 counts as row 0 (here: cell 5 changes Big).
// Over the face the layout loads, which shows the arrows fitted to their cells, the repaint
// prints nothing: one face, no glyphs crossing into the next row.
TEST_F(Form2_Calibration, TheLoadedFaceIsTheOnlyFace) {
    platform::PictureBox& grid = f->Pic_解像度;
    grid.AutoRedraw(true);
    grid.Cls();
    grid.Picture(grid.Image());
    grid.Log_Drawing(true);
    grid.Clear_Drawing_Log();
    Press_Cell(1, 0);   // the release repaints the grid
    const auto& log = grid.Drawing_Log();
    ASSERT_FALSE(log.empty());
    for (const platform::Draw_Record& r : log) EXPECT_NE(r.kind, platform::Draw_Record::Text);
}

TEST_F(Form2_Calibration, RowsBeyondNineCountAsRowZero) {
    f->Pic_解像度.Scale(0, 0, 5, 12);
    const float big = Screen_Cal[0];
    platform::Simulate::Mouse_Down(f->Pic_解像度, 90, 185);   // column 4, row 11
    platform::Simulate::Mouse_Up(f->Pic_解像度, 90, 185);
    EXPECT_EQ(Screen_Cal[0], static_cast<float>(big + 0.0003));
}

// ↑ stops at row 0 and ↓ at row 100; a registered row shows its size and ratio.
TEST_F(Form2_Calibration, BrowseTheRows) {
    Register(3, 1024, 768);
    Res_Shown_Row = 0;
    f->T_Kai.Text("kept");
    platform::Simulate::Click(f->Command3);
    EXPECT_EQ(Res_Shown_Row, 0);
    EXPECT_EQ(f->T_Kai.Text(), "kept");
    for (int i = 0; i < 3; ++i) platform::Simulate::Click(f->Command4);
    EXPECT_EQ(f->T_Kai.Text(), " 3 1024x768");
    EXPECT_EQ(f->Text_画面比.Text(), "1：1.333");
    platform::Simulate::Click(f->Command4);
    EXPECT_EQ(f->T_Kai.Text(), " 4 0x0");
    EXPECT_EQ(f->Text_画面比.Text(), "1：1.333");   // a free row leaves the ratio
    platform::Simulate::Click(f->Command3);
    EXPECT_EQ(Res_Shown_Row, 3);

    Res_Shown_Row = 100;
    platform::Simulate::Click(f->Command4);
    EXPECT_EQ(Res_Shown_Row, 100);
}

// Delete asks first; the table changes, the file does not.
TEST_F(Form2_Calibration, DeleteAsksAndLeavesTheFile) {
    Register(1, 800, 600);
    Register(2, 1024, 768);
    Res_Shown_Row = 1;
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    platform::Simulate::Click(f->Command5);
    EXPECT_EQ(Res_Table[1][1].value, 800);
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Simulate::Click(f->Command5);
    const auto& asked = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(asked.prompt, "この登録データを削除しますか？");
    EXPECT_EQ(asked.title, "");
    EXPECT_EQ(asked.style, platform::vbYesNo + platform::vbInformation);
    EXPECT_EQ(Res_Table[1][1].value, 1024);
    EXPECT_FALSE(std::filesystem::exists(Path("temp/Zazeru")));
}

// The row shown is the row deleted, whatever step a canvas tool left in its shared register
// meanwhile (a tool's first click sets it to 1, the end of a command to 0 ...).
TEST_F(Form2_Calibration, DeleteTakesTheRowShownWhateverToolRan) {
    for (const int step : {0, 1, 2, 9}) {
        SCOPED_TRACE(step);
        for (int row = 1; row <= 9; ++row) Register(row, 700 + row, 600);
        Register(10, 0, 0);
        Res_Shown_Row = 0;
        for (int i = 0; i < 9; ++i) platform::Simulate::Click(f->Command4);
        ASSERT_EQ(f->T_Kai.Text(), " 9 709x600");
        Click_Step = static_cast<std::int16_t>(step);
        platform::Dialog_Script::Answer_Message(platform::vbYes);
        platform::Simulate::Click(f->Command5);
        for (int row = 1; row <= 8; ++row) EXPECT_EQ(Res_Table[row][1].value, 700 + row) << row;
        EXPECT_EQ(Res_Table[9][1].value, 0);
    }
}

TEST_F(Form2_Calibration, EndClosesThePanel) {
    platform::Simulate::Click(f->Command6);
    EXPECT_FALSE(f->Frm_解像度.Visible());
}

}  // namespace

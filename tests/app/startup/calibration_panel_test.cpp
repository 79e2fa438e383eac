// The display calibration panel end to end on the window as start-up lays it out: opened
// from the settings dialog, adjusted on the arrow grid, saved, browsed, deleted and saved.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/F_設定.h"
#include "app/calibration.h"
#include "app/layout_screen.h"
#include "app/startup/startup_fixture.h"
#include "app/tool_state.h"
#include "drafting/Form2.h"

namespace {

class Calibration_Panel : public Startup_Test {
protected:
    void SetUp() override {
        Startup_Test::SetUp();
        Write_Option({});
        Write("temp/Zazeru", "");
        Main("");
    }
    // A press and release in the middle of the arrow cell at (column, row).
    static void Press_Cell(int column, int row) {
        platform::PictureBox& grid = Form2().Pic_解像度;
        const int x = static_cast<int>(grid.X_To_Pixels(column + 0.5)) + grid.BorderStyle() * 2;
        const int y = static_cast<int>(grid.Y_To_Pixels(row + 0.5)) + grid.BorderStyle() * 2;
        platform::Simulate::Mouse_Down(grid, x, y);
        platform::Simulate::Mouse_Up(grid, x, y);
    }
    // Row `row` of the file as the file layout gives it: 22 bytes a free row before it.
    static void Expect_Row_One(const std::string& file, const float (&cal)[5]) {
        ASSERT_EQ(file.size(), 2246u);
        EXPECT_EQ(file.substr(22, 10), std::string("\x00\x00\x02\x00\x00\x05\x02\x00\x00\x04", 10));
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(file.substr(32 + 6 * k, 2), std::string("\x04\x00", 2));
            float value;
            std::memcpy(&value, file.data() + 34 + 6 * k, 4);
            EXPECT_EQ(value, cal[k]) << k;
        }
    }
};

TEST_F(Calibration_Panel, AdjustSaveDeleteAndSaveAgain) {
    ASSERT_EQ(Screen_W, 1280);
    ASSERT_EQ(Screen_H, 1024);
    Form2().Enabled(false);
    class F_設定& settings = F_設定();
    settings.Show();
    settings.cehc_解像度.Value(1);
    platform::Simulate::Click(settings.Com登録);
    ASSERT_TRUE(Form2().Frm_解像度.Visible());
    EXPECT_EQ(Res_Shown_Row, 0);

    // Cell 5 twice: Big from its 5:4 default up by 0.0003 each time.
    Press_Cell(4, 0);
    Press_Cell(4, 0);
    EXPECT_FLOAT_EQ(Screen_Cal[0], 0.0055f + 0.0006f);
    float cal[5];
    for (int k = 0; k < 5; ++k) cal[k] = Screen_Cal[k];

    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Simulate::Click(Form2().解像度_Save);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt, "解像度 = 1280x1024");
    Expect_Row_One(Read("temp/Zazeru"), cal);

    // Browse to row 1, delete it, save: row 1 is written afresh.
    platform::Simulate::Click(Form2().Command4);
    EXPECT_EQ(Form2().T_Kai.Text(), " 1 1280x1024");
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Simulate::Click(Form2().Command5);
    EXPECT_TRUE(Row_Is_Free(1));
    Press_Cell(0, 0);   // Big - 0.0003
    cal[0] = Screen_Cal[0];
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Simulate::Click(Form2().解像度_Save);
    Expect_Row_One(Read("temp/Zazeru"), cal);
    EXPECT_TRUE(platform::Dialog_Script::Empty());
}

}  // namespace

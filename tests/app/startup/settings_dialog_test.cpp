// The settings dialog: its lists, what it shows, what 登録 stores and applies, the paper
// choice's dash factors, the resolution check, the close box and the real-size calibration.
#include <gtest/gtest.h>

#include "app/F_設定.h"
#include "app/calibration.h"
#include "app/layout_screen.h"
#include "app/options.h"
#include "app/settings_holder.h"
#include "app/startup/startup_fixture.h"
#include "app/tool_state.h"
#include "drafting/Form2.h"
#include "render/view.h"

namespace {

// Starts the program before each test, with the option file written before Main runs. Open()
// leaves Form2 disabled, so a test can check that registering or closing the dialog enables it
// again.
class Settings_Dialog_Test : public Startup_Test {
protected:
    void SetUp() override {
        Startup_Test::SetUp();
        Write_Option({});
        Main("");
    }
    // Opened as the file menu opens it.
    class F_設定& Open() {
        Form2().Enabled(false);
        // The word class is needed because a function of the same name hides the type; a bare F_設定
        // would mean the function that returns the form.
        class F_設定& dialog = F_設定();
        dialog.Show();
        return dialog;
    }
};

std::vector<std::string> Items(const platform::ComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
    return items;
}

TEST_F(Settings_Dialog_Test, Lists_Filled_On_Load) {
    class F_設定& d = F_設定();
    EXPECT_EQ(Items(d.Cmb単位), (std::vector<std::string>{"mm", "Cm", "inc"}));
    EXPECT_EQ(Items(d.Cmb桁), (std::vector<std::string>{"0", "1", "2"}));
    const auto sizes = Items(d.Cmb数大);
    // The sizes run from 2 to 20 in half steps: (20 - 2) / 0.5 + 1 = 37. The leading blank is the
    // sign place of a number turned into text.
    ASSERT_EQ(sizes.size(), 37u);
    EXPECT_EQ(sizes[0], " 2");
    EXPECT_EQ(sizes[1], " 2.5");
    EXPECT_EQ(sizes.back(), " 20");
    const auto arrows = Items(d.Cmb矢長);
    ASSERT_EQ(arrows.size(), 57u);
    EXPECT_EQ(arrows.back(), " 30");
    EXPECT_EQ(Items(d.Cmb点線).size(), 19u);
    EXPECT_EQ(Items(d.Cmb鎖線).front(), "0.3");
    EXPECT_EQ(Items(d.Cmb径), (std::vector<std::string>{"半径", "直径"}));
}

// Opened before anything was stored, the dialog shows the initial texts, and registering
// them stores them rather than empty settings.
TEST_F(Settings_Dialog_Test, First_Opening_Shows_And_Stores_The_Initial_Settings) {
    class F_設定& d = Open();
    EXPECT_FALSE(d.c図の向き.Visible());
    EXPECT_EQ(d.Cmb単位.Text(), "Cm");
    EXPECT_EQ(d.Cmb桁.Text(), "2");
    EXPECT_EQ(d.Cmb用紙.Text(), "A0");
    EXPECT_EQ(d.Cmb用紙方向.Text(), "横");
    EXPECT_EQ(d.Cmb矢長.Text(), "5");
    d.Com登録_Click();
    EXPECT_EQ(Options[12], "Cm");
    EXPECT_EQ(Options[15], "5");
    EXPECT_EQ(Arrow_Len, 5000.0f);
    EXPECT_EQ(Dash_Step1, 2922.5f);
}

TEST_F(Settings_Dialog_Test, Register_Stores_Applies_Closes_And_Gives_The_Window_Back) {
    Options[19] = "kept";
    // Old values go into the entries that registering must blank, while entry 19 has to come
    // through unchanged.
    for (int n : {18, 22, 30, 35, 36}) Options[n] = "old";
    class F_設定& d = Open();
    d.Cmb単位.Text("mm");
    d.Cmb桁.Text("1");
    d.Cmb径.Text("直径");
    d.cehc_02.Value(1);
    d.cehc_04.Value(1);
    EXPECT_EQ(Settings_Holder().Cmb単位, "mm");  // other code sees the choice at once
    // Registering unloads the form, so d must not be used after this call. The checks go through
    // the table, the working values and Form2 instead.
    d.Com登録_Click();

    EXPECT_EQ(Options[12], "mm");
    EXPECT_EQ(Options[13], "1");
    EXPECT_EQ(Options[20], "直径");
    EXPECT_EQ(Options[31], "0");
    EXPECT_EQ(Options[32], "1");
    EXPECT_EQ(Options[34], "1");
    EXPECT_EQ(Options[19], "kept");
    for (int n : {18, 22, 30, 35, 36}) EXPECT_EQ(Options[n], "") << n;
    EXPECT_EQ(Unit_Name, "mm");
    EXPECT_EQ(Decimal_Scale, 10.0f);
    EXPECT_EQ(Opt_Flags, -1);
    EXPECT_EQ(Form2().Frm画面戻る.Left(), 0.0f);
    EXPECT_FALSE(platform::Forms::Loaded<class F_設定>());
    EXPECT_TRUE(Form2().Enabled());
    EXPECT_FALSE(Form2().Frm_解像度.Visible());
}

TEST_F(Settings_Dialog_Test, Close_Box_Cancels_And_Gives_The_Window_Back) {
    Options[12] = "inc";
    class F_設定& d = Open();
    // A changed text reaches the settings holder at once, before any registering, so closing has
    // to bring the holder back to "inc" as well as leave the entry alone.
    d.Cmb単位.Text("mm");
    platform::Simulate::Close(d);
    EXPECT_FALSE(platform::Forms::Loaded<class F_設定>());
    EXPECT_TRUE(Form2().Enabled());
    EXPECT_EQ(Options[12], "inc");
    EXPECT_EQ(Settings_Holder().Cmb単位, "inc");
}

TEST_F(Settings_Dialog_Test, Paper_Choice_Sets_Dash_Factors_By_The_Paper_Applied_Last) {
    struct Case {
        const char* paper;
        const char* dotted;
        const char* chain;
    };
    for (const Case& c : {Case{"A0", "1", "1"}, Case{"B3", "3", "3"}, Case{"A4", "4", "5"},
                          Case{"B5", "6", "5"}, Case{"ハガキ", "8", "5"}, Case{"Letter", "7", "9"}}) {
        SCOPED_TRACE(c.paper);
        class F_設定& d = F_設定();
        d.Cmb点線.Text("7");
        d.Cmb鎖線.Text("9");
        // The factors follow Paper_Name, not the row picked: row 0 is chosen in each case, yet the
        // results differ. Letter is not matched, so the 7 and 9 put in above stay.
        Paper_Name = c.paper;
        // Going to -1 first makes the step to row 0 a real change in every round, so the choice is
        // handled again.
        d.Cmb用紙.ListIndex(-1);
        d.Cmb用紙.ListIndex(0);
        EXPECT_EQ(d.Cmb点線.Text(), c.dotted);
        EXPECT_EQ(d.Cmb鎖線.Text(), c.chain);
        EXPECT_EQ(Settings_Holder().Cmb点線, c.dotted);
    }
}

TEST_F(Settings_Dialog_Test, Focus_On_Paper_And_Unit_Boxes_Empties_The_Guidance_Box) {
    class F_設定& d = Open();
    Form2().info.Text("message");
    // This box must leave the message standing, which shows that the emptying below belongs to the
    // unit box and not to any change of focus.
    d.Cmb桁.SetFocus();
    EXPECT_EQ(Form2().info.Text(), "message");
    d.Cmb単位.SetFocus();
    EXPECT_EQ(Form2().info.Text(), "");
}

TEST_F(Settings_Dialog_Test, Resolution_Check_Shows_The_Screen_Ratio) {
    struct Case {
        int w, h;
        bool stored;
        const char* ratio;
        const char* label;
    };
    // 1366 / 768 is 1.7786 and shows as 1.778, so the ratio is cut to three decimals, not rounded.
    // 1280 / 1024 shows as 1.25 with no zeros added.
    for (const Case& c : {Case{1366, 768, false, "1：1.778", "未知の解像度です"},
                          Case{1280, 1024, true, "1：1.25", "登録済みの解像度です"}}) {
        SCOPED_TRACE(c.ratio);
        Screen_W = static_cast<std::int16_t>(c.w);
        Screen_H = static_cast<std::int16_t>(c.h);
        if (c.stored) ASSERT_TRUE(Calibration_Save());
        // A row other than 0 is set so that the return to row 0 can be seen.
        Res_Shown_Row = 3;
        class F_設定& d = Open();
        d.cehc_解像度.Value(1);
        d.Com登録_Click();
        EXPECT_TRUE(Form2().Frm_解像度.Visible());
        EXPECT_EQ(Form2().Text_画面比.Text(), c.ratio);
        EXPECT_EQ(Form2().Label_K.Caption(), c.label);
        EXPECT_EQ(Res_Known, c.stored ? -1 : 0);
        EXPECT_EQ(Res_Shown_Row, 0);
    }
}

TEST_F(Settings_Dialog_Test, Calibration_Cells_Step_The_Real_Size_Scale) {
    class F_設定& d = Open();
    const float start = Real_Scale;
    // Each press in the first cell lowers the scale by 0.00002. The four middle cells pressed next
    // must change nothing.
    for (int i = 0; i < 8; ++i) d.Pic_実寸調整_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_NEAR(Real_Scale, start - 8 * 0.00002f, 1e-7);
    for (float x : {2.5f, 3.5f, 4.5f, 5.5f}) d.Pic_実寸調整_MouseDown(1, 0, x, 0.5f);
    EXPECT_NEAR(Real_Scale, start - 8 * 0.00002f, 1e-7);
    // These three presses together raise the scale by one fine step, from 8 steps below the start
    // to 7, so the coarse steps up and down cancel out.
    d.Pic_実寸調整_MouseDown(1, 0, 6.5f, 0.5f);
    d.Pic_実寸調整_MouseDown(1, 0, 7.5f, 0.5f);
    d.Pic_実寸調整_MouseDown(1, 0, 1.5f, 0.5f);
    EXPECT_NEAR(Real_Scale, start - 7 * 0.00002f, 1e-7);
    EXPECT_EQ(View_Scale, Real_Scale);
    EXPECT_EQ(View_OffX, 15000.0f);
    EXPECT_EQ(View_OffY, 195000.0f);
}

TEST_F(Settings_Dialog_Test, Real_Size_Scale_Never_Reaches_Zero) {
    class F_設定& d = Open();
    // From 0.0004 the coarse step of the second cell would end at zero or below, so it is refused
    // and the scale stays. The fine step still fits: 0.0004 - 0.00002 = 0.00038.
    Real_Scale = 0.0004f;
    d.Pic_実寸調整_MouseDown(1, 0, 1.5f, 0.5f);
    EXPECT_EQ(Real_Scale, 0.0004f);
    d.Pic_実寸調整_MouseDown(1, 0, 0.5f, 0.5f);
    EXPECT_NEAR(Real_Scale, 0.00038f, 1e-8);
}

}  // namespace

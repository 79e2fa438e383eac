// The older seam window F_N, opened as the finishing window is for seam allowances: measuring with
// a running total, its own join messages and marks, the three-cell zoom strip and the execute that
// hides the window.
#include <gtest/gtest.h>

#include "app/messages.h"
#include "commands/groups.h"
#include "finishing/F_N.h"
#include "finishing/finish_window_fixture.h"
#include "garment/seam_allowance.h"

namespace {

class F_N_Test : public F裏_Test {
protected:
    // The 10 x 5 cm rectangle (200000, 300000)-(300000, 350000) of four white lines.
    static void Part() {
        Layer_Count = 1;
        Put({{200000, 300000}, {300000, 300000}});
        Put({{200000, 350000}, {200000, 300000}});
        Put({{300000, 350000}, {200000, 350000}});
        Put({{300000, 300000}, {300000, 350000}});
    }
    // Opened on the part's lines 1..lines the way the drafting window opens the finishing window.
    class F_N& Open(int lines = 4) {
        Mode_Name = "縫い代_Zarn";
        Sel_Count = static_cast<std::int16_t>(lines);
        for (int i = 1; i <= lines; ++i) Sel_List[i] = static_cast<std::int16_t>(i);
        Group_Value = Part_Group;
        f->Enabled(false);
        F_N().Show();
        return F_N();
    }
    static void Click(class F_N& w, float x, float y, int button = 1) {
        const int px = Px(w.Pu, w.Canvas_X_Of(x)), py = Py(w.Pu, w.Canvas_Y_Of(y));
        platform::Simulate::Mouse_Down(w.Pu, px, py, button);
        platform::Simulate::Mouse_Up(w.Pu, px, py, button);
    }
};

TEST_F(F_N_Test, OpensOnThePartAndMeasuresWithARunningTotal) {
    Part();
    class F_N& w = Open();
    EXPECT_EQ(w.Text_N.Text(), "1.0");
    EXPECT_EQ(Tool_Mode, Finish_Mode_SA_Outline);
    ASSERT_EQ(Item_Count[2], 4);
    EXPECT_EQ(SA_Count[0], 4);

    // A right click resets the tool to measuring.
    Click(w, 250000, 300000, 2);
    EXPECT_EQ(Tool_Mode, 0);
    Measure_Total = 0;
    Click(w, 250000, 300000);
    EXPECT_EQ(w.n_info.Text(), " 100000  (計 100000)");
    Click(w, 200000, 325000);
    EXPECT_EQ(w.n_info.Text(), " 50000  (計 150000)");
    // On a red box the length is taken off the total.
    w.n_info.BackColor(Palette_Colour(12));
    Click(w, 250000, 300000);
    EXPECT_EQ(w.n_info.Text(), " 100000  (計 50000)");
}

TEST_F(F_N_Test, JoinKeepsItsStageInClickStepAndExecuteHidesTheWindow) {
    Part();
    class F_N& w = Open();
    // 連 結, then the same line twice: message 385 on red, stage back to 0.
    Press(w.Pic_M, 0.5f, 4.5f);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pick_Outline);
    Click(w, 300000, 325000);
    EXPECT_EQ(Click_Step, 1);
    Click(w, 300000, 325000);
    EXPECT_EQ(w.n_info.Text(), Msg_Table[385]);
    EXPECT_EQ(Click_Step, 0);
    // The menu's tips are the empty messages 386..390.
    platform::Simulate::Mouse_Move(w.Pic_M, Px(w.Pic_M, 0.5f), Py(w.Pic_M, 0.5f), 0);
    EXPECT_EQ(w.Pic_M.ToolTipText(), Msg_Table[386]);

    // The width 1.5 on the right side, then execute.
    Press(w.Pic_Key, 1.5f, 1.5f);
    EXPECT_EQ(w.Text_N.Text(), "1.5");
    Click(w, 300000, 325000);
    platform::Simulate::Click(w.Com_実行);
    platform::DoEvents();
    EXPECT_TRUE(platform::Forms::Loaded<class F_N>());
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(w.Text_N.Text(), "");
    EXPECT_EQ(Tool_Mode, Mode_Part_For_Finish);
    EXPECT_EQ(Mode_Name, "縫い代_Zarn");
    EXPECT_EQ(Layer_Count, 1);
    ASSERT_EQ(Line_Count[1], 8);
    for (int line = 5; line <= 8; ++line) {
        EXPECT_EQ(Line_Attr[1][line][0], 14);
        EXPECT_EQ(Line_Attr[1][line][6], 2);
        EXPECT_EQ(Line_Group[1][line], Part_Group);
    }
    platform::Forms::Unload<class F_N>();
}

TEST_F(F_N_Test, ZoomStripAndCancel) {
    Part();
    class F_N& w = Open();
    const float scale = Sub_Scale;
    const auto cell = [&](int c) {
        const int x = Px(w.Pic_Zoom, c - 0.5f), y = Py(w.Pic_Zoom, 0.5f);
        platform::Simulate::Mouse_Down(w.Pic_Zoom, x, y);
        platform::Simulate::Mouse_Up(w.Pic_Zoom, x, y);
    };
    cell(1);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Zoom);
    // A zoom box from the part's top left to the middle of its top side: those 5 cm fill the canvas.
    const int x1 = Px(w.Pu, w.Canvas_X_Of(200000)), y1 = Py(w.Pu, w.Canvas_Y_Of(300000));
    const int x2 = Px(w.Pu, w.Canvas_X_Of(250000)), y2 = Py(w.Pu, w.Canvas_Y_Of(320000));
    platform::Simulate::Mouse_Down(w.Pu, x1, y1);
    platform::Simulate::Mouse_Move(w.Pu, x2, y2, 1);
    platform::Simulate::Mouse_Up(w.Pu, x2, y2);
    EXPECT_NEAR(Sub_Scale, 700.0f / 50000, 0.0003);
    EXPECT_NEAR(w.Fin_Org_X, 200000, 200);
    cell(2);
    EXPECT_FLOAT_EQ(Sub_Scale, scale);
    cell(3);
    EXPECT_EQ(Tool_Mode, Finish_Mode_Pan);
    platform::Simulate::Click(w.Com_中止);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F_N>());
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Layer_Count, 1);
}

}  // namespace

// Opened on a part with seam lines, the window works without them; the user away and back
// changes nothing, and 中 止 puts back the drawing it found.
TEST_F(F_N_Test, CancelGivesBackTheSeamLinesItTookOut) {
    Part();
    for (const Points& seam : {Points{{190000, 290000}, {310000, 290000}}, Points{{190000, 360000}, {310000, 360000}}})
        Line_Attr[1][Put(seam)][0] = 14;
    const auto found = Layer_1();
    class F_N& w = Open(6);
    EXPECT_EQ(Line_Count[1], 4);
    platform::Form other;
    other.Show();
    platform::Simulate::Activate(w);
    EXPECT_EQ(Line_Count[1], 4);
    platform::Simulate::Click(w.Com_中止);
    platform::DoEvents();
    EXPECT_FALSE(platform::Forms::Loaded<class F_N>());
    EXPECT_EQ(Layer_1(), found);
}

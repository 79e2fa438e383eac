// The automatic collar window with the real drafting window: opened from the sewing box with
// Shift, collar 1 drafted, a list choice redrafting it, lines measured on its canvas, the
// collar handed over, placed as one part and undone, the window reopened and closed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "app/undo_steps.h"
#include "eri_fixture.h"
#include "platform/dialogs.h"
#include "support/unnamed_controls.h"

namespace {

using platform::Simulate::Click;

int Entries(const platform::ComboBox& box, const std::string& text) {
    int n = 0;
    for (int i = 0; i < box.ListCount(); ++i) n += box.List(i) == text ? 1 : 0;
    return n;
}

TEST_F(Eri_Window, CollarOneIsDraftedMeasuredHandedOverAndPlacedAsOnePart) {
    Open();
    class Eri& w = Eri();
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(form->Enabled());
    EXPECT_EQ(w.Caption(), "          『 衿自動作図機能 』");
    EXPECT_EQ(w.Text後衿みつ.Text(), "8");
    EXPECT_EQ(w.Text前衿みつ.Text(), "12");
    EXPECT_EQ(w.Lbl_首囲.Caption(), "40Cm");
    EXPECT_EQ(w.Lbl_Job.Caption(), "男子M");
    EXPECT_EQ(Tool_Name, "角");
    EXPECT_EQ(w.Eri_Store_Count[70] + w.Eri_Store_Count[73] + w.Eri_Store_Count[74], 10);

    platform::Simulate::Mouse_Down(w.Pic0, 5, 5);
    EXPECT_FALSE(w.Frm_衿_00.Visible());
    EXPECT_TRUE(w.Frm_衿_01.Visible());
    const struct {
        const char* open;
        const char* angle;
        const char* amount;
    } choices[] = {{"2.5", " 12.03度", "約 14mm"}, {"2", " 9.6度", "約 11mm"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.open);
        int index = -1;
        for (int i = 0; i < w.c1_開き巾.ListCount(); ++i)
            if (w.c1_開き巾.List(i) == c.open) index = i;
        ASSERT_GE(index, 0);
        w.c1_開き巾.ListIndex(index);
        EXPECT_EQ(w.Lbl_01_切り開き角.Caption(), c.angle);
        EXPECT_EQ(w.Lbl_01_切り開き量.Caption(), c.amount);
    }

    // Left presses wait for the first right press; then each measures the nearest line.
    Press_Staged(w, 0, 1.5f, 1);
    EXPECT_EQ(w.Text3.Text(), "");
    Press_Staged(w, 0, 1.5f, 2);
    EXPECT_EQ(Tool_Mode, 0);
    Press_Staged(w, 0, 1.5f, 1);
    EXPECT_EQ(w.Text3.Text(), " 3  (計 3)");
    Press_Staged(w, 4, 3, 1);
    EXPECT_EQ(w.Text3.Text(), " 8  (計 11)");

    Click(w.Command2);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(platform::Forms::Loaded<class Eri>());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Sel_Count, 10);
    EXPECT_FLOAT_EQ(Grip_X, 80000);
    EXPECT_FLOAT_EQ(Grip_Y, 20000);

    const int undo_before = Snapshots();
    Snap_On = 0;
    const float mx = 300000, my = 400000;
    for (int k = 0; k < 4; ++k) gestures->Move(mx, my, 0, 0);
    gestures->Click(mx, my);
    ASSERT_EQ(Line_Count[1], 12);
    // Line 8 of the collar is the sixth handed over: the collar-point edge.
    const float dx = mx - 80000, dy = my - 20000;
    Expect_Points(8, {{200000 + dx, 20000 + dy}, {218898 + dx, -52580 + dy}}, 2);
    std::set<float> groups;
    for (int k = 3; k <= 12; ++k) groups.insert(Line_Group[1][k]);
    ASSERT_EQ(groups.size(), 1u);
    const long group = static_cast<long>(*groups.begin());
    EXPECT_EQ(std::to_string(group).size(), 7u);
    EXPECT_EQ(group % 100, 1);
    EXPECT_GT(Snapshots(), undo_before);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 2);

    // Reopened: each list holds its entries once; the close box unloads the window.
    Tool_Mode = Mode_Auto_Generator;
    Tool_Name = "シャツ衿2";
    Click_Step = 0;
    gestures->Click(40000, 0);
    gestures->Click(160000, 0);
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(Entries(w.c1_開き巾, "2"), 1);
    EXPECT_EQ(Entries(w.c1_付け根角度, "95"), 1);
    platform::Simulate::Close(w);
    EXPECT_FALSE(platform::Forms::Loaded<class Eri>());
    EXPECT_TRUE(form->Enabled());
}

// Every control a user can reach is in the screen map by its member name: the collar-type menu,
// then the collar-1 frame.
TEST_F(Eri_Window, EveryReachableControlIsInTheScreenMapByName) {
    Open();
    class Eri& w = Eri();
    Expect_Every_Control_Named(w);
    platform::Simulate::Mouse_Down(w.Pic0, 5, 5);
    ASSERT_TRUE(w.Frm_衿_01.Visible());
    Expect_Every_Control_Named(w);
}

}  // namespace

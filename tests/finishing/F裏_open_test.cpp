// The finishing window works on what it was opened with and changes the drawing only at 実 行:
// its set-up (the part's old seam lines taken out, the working copy) runs once, when it opens;
// 中 止 or the close box puts back the drawing it found, in the tables and in User/BackUp; and a
// rebuilt seam allowance keeps the widths the user gave the part before.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/files/backup_file.h"
#include "core/model/temporary_views.h"
#include "finishing/finish_window_fixture.h"
#include "platform/simulate.h"

namespace {

namespace Sim = platform::Simulate;

// The 10 x 5 cm rectangle (200000, 300000)-(300000, 350000); its side at Y 350000 is the hem.
constexpr float Hem_Y = 350000;
constexpr float Hem_Width = 30000;  // 3 cm, as the user types it: "3"
constexpr float Other_Width = 10000;

class F裏_Open : public F裏_Test {
protected:
    // The part with a seam allowance the user made: 3 cm at the hem, 1 cm elsewhere.
    void Part_With_Hem() {
        Layer_Count = 1;
        Put({{200000, 300000}, {300000, 300000}});
        Put({{200000, 350000}, {200000, 300000}});
        Put({{300000, 350000}, {200000, 350000}});
        Put({{300000, 300000}, {300000, 350000}});
        class F裏* w = Open("縫い代_Zarn", 250000, 300000);
        ASSERT_NE(w, nullptr);
        w->Text_N.Text("3");
        Pu_Click_Model(*w, 250000, Hem_Y);
        Sim::Click(w->Com_実行);
        platform::DoEvents();
        ASSERT_FALSE(platform::Forms::Loaded<class F裏>());
        ASSERT_EQ(Line_Count[1], 8);
        Tool_Mode = 0;
    }
    std::string Backup() {
        Backup_Writes_Wait();
        return Read("User/BackUp");
    }
    // The seam outlines of group `group` that run level: their Y.
    static std::set<float> Level_Seam_Ys(float group) {
        std::set<float> ys;
        for (int line = 1; line <= Line_Count[1]; ++line) {
            if (Line_Group[1][line] != group || Line_Attr[1][line][0] != 14) continue;
            const int n = Line_Npts[1][line];
            if (Line_Y[1][line][1] == Line_Y[1][line][n]) ys.insert(Line_Y[1][line][1]);
        }
        return ys;
    }
};

}  // namespace

// Each way in, then the user away and back (a second activation), then each way out without
// 実 行: the drawing and the backup are what the window found, byte for byte.
TEST_F(F裏_Open, CancelOrCloseGivesBackTheDrawingItFound) {
    Part_With_Hem();
    const auto found = Layer_1();
    const std::string found_backup = Backup();
    ASSERT_FALSE(found_backup.empty());
    for (const char* mode : {"縫い代_Zarn", "グレーディング", "裏地作成"})
        for (const bool close_box : {false, true}) {
            SCOPED_TRACE(std::string(mode) + (close_box ? " close box" : " 中 止"));
            class F裏* w = Open(mode, 250000, 300000);
            ASSERT_NE(w, nullptr);
            // The window works without the part's old seam lines.
            EXPECT_EQ(Line_Count[1], 4);
            const int working = w->Fin_Line_Count;
            platform::Form other;
            other.Show();
            Sim::Activate(*w);
            EXPECT_EQ(Line_Count[1], 4);
            EXPECT_EQ(w->Fin_Line_Count, working);
            if (close_box)
                Sim::Close(*w);
            else
                Sim::Click(w->Com_中止);
            platform::DoEvents();
            EXPECT_FALSE(platform::Forms::Loaded<class F裏>());
            EXPECT_EQ(Layer_1(), found);
            EXPECT_EQ(Backup(), found_backup);
            EXPECT_EQ(Layer_Count, 1);
            EXPECT_TRUE(f->Enabled());
        }
}

// The program's close while the window is open writes the drawing the window found.
TEST_F(F裏_Open, TheProgramsCloseWritesTheDrawingFound) {
    Part_With_Hem();
    const auto found = Layer_1();
    ASSERT_NE(Open("縫い代_Zarn", 250000, 300000), nullptr);
    ASSERT_EQ(Line_Count[1], 4);
    Temporary_Views_End();
    EXPECT_EQ(Layer_1(), found);
}

// The seam panel, opened again on the part, shows the user's widths; grading writes every size
// with the 3 cm hem and the 1 cm sides.
TEST_F(F裏_Open, TheHemKeepsItsWidthThroughSeamAndGrading) {
    Part_With_Hem();
    class F裏* w = Open("縫い代_Zarn", 250000, 300000);
    ASSERT_NE(w, nullptr);
    std::multiset<int> widths;
    for (int i = 1; i <= Item_Count[2]; ++i) widths.insert(Item_Attr[2][i][1]);
    EXPECT_EQ(widths, (std::multiset<int>{10, 10, 10, 30}));
    Sim::Click(w->Com_中止);
    platform::DoEvents();

    w = &Open_Grading(250000, 300000);
    ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
    w->c1.Text("x");
    w->c5.Text("x");
    w->グレーデイング_端点();
    Press(w->Pic_GR_Menu, 0.5f, 9.5f);
    Sim::Click(w->Com_実行);
    platform::DoEvents();
    ASSERT_FALSE(platform::Forms::Loaded<class F裏>());
    std::set<float> groups;
    for (int line = 5; line <= Line_Count[1]; ++line) groups.insert(Line_Group[1][line]);
    ASSERT_EQ(groups.size(), 3u);
    // No graded point: every size is the part itself, its top side at Y 300000.
    for (float group : groups)
        EXPECT_EQ(Level_Seam_Ys(group), (std::set<float>{300000 - Other_Width, Hem_Y + Hem_Width}));
}

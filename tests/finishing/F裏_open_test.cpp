// The finishing window works on what it was opened with and changes the drawing only at 実 行:
// its set-up (the part's old seam lines taken out, the working copy) runs once, when it opens;
// 中 止 or the close box puts back the drawing it found, in the tables and in User/BackUp; and a
// rebuilt seam allowance keeps the widths the user gave the part before, and a second 実 行 without
// a change writes the same lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/basic/basic.h"
#include "core/files/backup_file.h"
#include "core/model/working_states.h"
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
    Working_States_End();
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

// A part committed with chosen widths and opened again: the window reads back the widths that
// were committed, and a second 実 行 without a change writes the same lines byte for byte.
TEST_F(F裏_Open, ReopenedPartReadsBackItsWidthsAndRecommitsTheSameLines) {
    struct Side {
        Points points;
        double cm;   // the width chosen for it
        bool curved = false;
    };
    struct Case {
        const char* name;
        std::vector<Side> sides;   // counter-clockwise as seen on the canvas
    };
    const Case cases[] = {
        {"bottom split in two, a hem on its left half",
         {{{{200000, 350000}, {250000, 350000}}, 3.0},
          {{{250000, 350000}, {300000, 350000}}, 1.0},
          {{{300000, 350000}, {300000, 300000}}, 1.0},
          {{{300000, 300000}, {200000, 300000}}, 1.0},
          {{{200000, 300000}, {200000, 350000}}, 1.0}}},
        {"top curving into the part",
         {{{{200000, 350000}, {300000, 350000}}, 2.0},
          {{{300000, 350000}, {300000, 300000}}, 1.0},
          {{{300000, 300000}, {275000, 308000}, {250000, 311000}, {225000, 308000}, {200000, 300000}}, 1.5, true},
          {{{200000, 300000}, {200000, 350000}}, 1.0}}},
        {"hem wider than half the side it runs between corners",
         {{{{200000, 360000}, {230000, 360000}}, 3.0},
          {{{230000, 360000}, {230000, 300000}}, 1.0},
          {{{230000, 300000}, {200000, 300000}}, 1.0},
          {{{200000, 300000}, {200000, 360000}}, 1.0}}},
        {"bottom hem",
         {{{{200000, 350000}, {300000, 350000}}, 4.0},
          {{{300000, 350000}, {300000, 300000}}, 1.0},
          {{{300000, 300000}, {200000, 300000}}, 1.5},
          {{{200000, 300000}, {200000, 350000}}, 1.0}}},
        {"sleeve hem",
         {{{{215000, 400000}, {285000, 400000}}, 3.0},
          {{{285000, 400000}, {300000, 300000}}, 1.0},
          {{{300000, 300000}, {280000, 272000}, {250000, 260000}, {220000, 272000}, {200000, 300000}}, 1.0, true},
          {{{200000, 300000}, {215000, 400000}}, 1.0}}},
    };
    // Every field of every line of layer 1, floats compared exactly.
    using Line_Bytes = std::tuple<std::int16_t, Points, std::vector<int>, float, std::string>;
    const auto layer_1 = [] {
        std::vector<Line_Bytes> lines;
        for (int line = 1; line <= Line_Count[1]; ++line) {
            Points pts;
            for (int p = 1; p <= Line_Npts[1][line]; ++p) pts.emplace_back(Line_X[1][line][p], Line_Y[1][line][p]);
            lines.emplace_back(Line_Npts[1][line], pts, std::vector<int>(Line_Attr[1][line], Line_Attr[1][line] + 7),
                               Line_Group[1][line], Line_Name[1][line]);
        }
        return lines;
    };
    const auto execute = [](class F裏& w) {
        platform::Simulate::Click(w.Com_実行);
        platform::DoEvents();
        ASSERT_FALSE(platform::Forms::Loaded<class F裏>());
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layer_Count = 1;
        Line_Count[1] = 0;
        for (const Side& side : c.sides) Line_Attr[1][Put(side.points)][3] = side.curved ? 1 : 0;
        // The part opened through the parts menu by a click on its first side's middle.
        const auto middle = [](const Points& p) {
            return std::pair{(p.front().first + p.back().first) / 2, (p.front().second + p.back().second) / 2};
        };
        Hover(5.5f);
        Click_Row(f->PicMenu6, 24);
        gestures->Click(middle(c.sides[0].points).first, middle(c.sides[0].points).second);
        ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
        class F裏& w = F裏();
        // Each width typed and given to its side by a click at the side's middle (a curve's
        // middle point).
        for (const Side& side : c.sides) {
            const auto [x, y] = side.points.size() % 2 == 1 ? side.points[side.points.size() / 2] : middle(side.points);
            w.Text_N.Text(basic::Trim(basic::Str(side.cm)));
            Pu_Click_Model(w, x, y);
        }
        execute(w);
        const std::vector<Line_Bytes> committed = layer_1();
        ASSERT_GT(committed.size(), c.sides.size());

        gestures->Click(middle(c.sides[0].points).first, middle(c.sides[0].points).second);
        ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
        ASSERT_EQ(Item_Count[2], static_cast<int>(c.sides.size()));
        // Each outline item is one side, in either direction: it reads back the side's width.
        for (int i = 1; i <= Item_Count[2]; ++i) {
            const int n = Item_Npts[2][i];
            const std::pair<float, float> first{Item_X[2][i][1], Item_Y[2][i][1]}, last{Item_X[2][i][n], Item_Y[2][i][n]};
            const Side* side = nullptr;
            for (const Side& s : c.sides)
                if ((s.points.front() == first && s.points.back() == last) || (s.points.front() == last && s.points.back() == first))
                    side = &s;
            ASSERT_NE(side, nullptr) << "item " << i;
            EXPECT_EQ(Item_Attr[2][i][1], static_cast<int>(std::lround(side->cm * 10))) << "item " << i;
        }
        execute(F裏());
        const std::vector<Line_Bytes> again = layer_1();
        EXPECT_EQ(again.size(), committed.size());
        for (std::size_t line = 0; line < std::min(again.size(), committed.size()); ++line)
            EXPECT_EQ(again[line], committed[line]) << "line " << line + 1;
    }
}

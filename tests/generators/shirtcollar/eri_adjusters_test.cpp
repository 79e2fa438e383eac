// The arrow and preset images of the automatic collar window: one press steps one value (the
// small step below a 28 cm neck), angles show in their boxes, presets cycle, the pressed look
// lasts from press to release with the redrafting between, and a redrafting that would leave
// points that are not finite numbers is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/model/registers.h"
#include "eri_fixture.h"
#include "generators/shirtcollar/Eri_adjusters_table.h"
#include "platform/dialogs.h"

namespace {

const Eri_Adjuster& Row(std::string_view name) {
    for (const Eri_Adjuster& row : Eri_Adjusters())
        if (row.name == name) return row;
    ADD_FAILURE() << "no row " << name;
    return Eri_Adjusters()[0];
}

class Eri_Adjusters_Test : public Eri_Window {
protected:
    // A press and a release with `button`; the pressed look and the redrafting are checked.
    void Press(class Eri& w, std::string_view name, int button = 1) {
        platform::Image& image = w.*Row(name).image;
        const int redrafts = w.Adjuster_Redrafts;
        platform::Simulate::Mouse_Down(image, 2, 2, button);
        EXPECT_EQ(image.BorderStyle(), 1) << name;
        EXPECT_EQ(w.Adjuster_Redrafts, redrafts + 1) << name;
        platform::Simulate::Mouse_Up(image, 2, 2, button);
        EXPECT_EQ(image.BorderStyle(), 0) << name;
    }
};

TEST_F(Eri_Adjusters_Test, EachPressStepsItsValueAndRedraftsItsCollar) {
    Open();
    class Eri& w = Eri();
    const struct {
        const char* image;
        float girth;  // the neck measure (cm)
        float Eri::*value;
        float change;
        int button;
    } cases[] = {
        {"Img01_羽下3調整↓", 27.9f, &Eri::C1_NeckPt3_DY, 0.005f, 1},
        {"Img01_羽下3調整↓", 28.0f, &Eri::C1_NeckPt3_DY, 0.01f, 2},
        {"Img01_垂線1調整↑", 40, &Eri::C1_EdgePt1_DY, -0.05f, 1},
        {"Img01_垂線1調整↑", 20, &Eri::C1_EdgePt1_DY, -0.01f, 4},
        {"Img01_垂線1調整→", 20, &Eri::C1_EdgePt1_DX, 0.1f, 1},
        {"Img01_角丸め↓", 20, &Eri::C1_Round_Adj, -0.02f, 1},
        {"Img_垂線1調整↑", 20, &Eri::C1_EdgePt1_DY, 0.05f, 2},
        {"Img_垂線3調整↓", 40, &Eri::C1_EdgePt3_DY, -0.01f, 1},
        {"Img_羽下2調整↓", 40, &Eri::C1_NeckPt2_DY, 0.5f, 1},
        {"Img_衿付け根←", 40, &Eri::Root_Tilt, 1, 1},
        {"Img_持ち出し角→", 40, &Eri::Ext_Tilt, -1, 1},
        {"Img_台衿先端↑", 40, &Eri::Stand_Tip_Rise, -0.05f, 1},
        {"Img_カーブ終点→", 40, &Eri::Corner_End_Adj, 0.1f, 1},
        {"Img02_羽下3調整↑", 40, &Eri::C1_NeckPt3_DY, -0.1f, 1},
        {"Img02_羽下3調整↑", 27.9f, &Eri::C1_NeckPt3_DY, -0.005f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " at " + std::to_string(c.girth));
        w.Neck_Girth_Cm = c.girth;
        const float before = w.*c.value;
        Press(w, c.image, c.button);
        EXPECT_NEAR(w.*c.value - before, c.change, 1e-6f);
    }

    // Collar 1's arrows redraft collar 1; the two-piece arrows the collar with stand, also with
    // "台衿なし" set; the lone collar-1 value of the two-piece frame through the collar-4 entry.
    for (const Eri_Adjuster& row : Eri_Adjusters()) {
        const std::string_view name = row.name;
        const auto want = name.starts_with("Img01_") ? &Eri::衿_1 : name.starts_with("Img02_") ? &Eri::衿_4 : &Eri::実行_台衿;
        EXPECT_TRUE(row.redraft == want) << name;
        EXPECT_EQ(row.kind == Eri_Adjuster::Angle, name.find("角度") != std::string_view::npos) << name;
    }

    // Ten steps down and ten up of the shared edge-point value bring it back.
    w.Neck_Girth_Cm = 40;
    const float start = w.C1_EdgePt1_DY;
    for (int k = 0; k < 10; ++k) Press(w, "Img01_垂線1調整↑");
    EXPECT_NEAR(w.C1_EdgePt1_DY, start - 0.5f, 1e-5f);
    for (int k = 0; k < 10; ++k) Press(w, "Img_垂線1調整↑");
    EXPECT_NEAR(w.C1_EdgePt1_DY, start, 1e-5f);

    // The partner of Img02_羽下3調整↑ does nothing.
    const float neck3 = w.C1_NeckPt3_DY;
    platform::Simulate::Mouse_Down(w.Img02_羽下3調整Down, 2, 2);
    EXPECT_EQ(w.Img02_羽下3調整Down.BorderStyle(), 0);
    EXPECT_EQ(w.C1_NeckPt3_DY, neck3);
}

TEST_F(Eri_Adjusters_Test, AngleArrowsWriteTheirBoxAndPresetsCycle) {
    Open();
    class Eri& w = Eri();
    // Collar 1 is drafted with the root angle its box shows, and again with the stepped one.
    ASSERT_EQ(w.c1_付け根角度.Text(), "95");
    ASSERT_EQ(w.C1_Root_Angle, 95);
    Press(w, "Img01_衿付け根角度↑");
    EXPECT_EQ(w.c1_付け根角度.Text(), "96");
    EXPECT_EQ(w.C1_Root_Angle, 96);
    Press(w, "Img01_衿付け根角度↓");
    Press(w, "Img01_衿付け根角度↓");
    EXPECT_EQ(w.c1_付け根角度.Text(), "94");

    // With "台衿なし" set, the two-piece angle arrows still write the boxes of the collar with stand.
    platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5);
    platform::Simulate::Click(w.Option2);
    const std::string flat_point = w.cハマ衿先角度.Text(), flat_root = w.cハマ付け根角度.Text();
    w.Point_Angle = 60;
    w.C1_Root_Angle = 90;
    Press(w, "Img_衿先角度↑");
    Press(w, "Img_衿付け根角度↓");
    EXPECT_EQ(w.c衿先角度.Text(), "61");
    EXPECT_EQ(w.c付け根角度.Text(), "89");
    EXPECT_EQ(w.cハマ衿先角度.Text(), flat_point);
    EXPECT_EQ(w.cハマ付け根角度.Text(), flat_root);

    // The presets from a freshly loaded window, then round again.
    platform::Simulate::Close(w);
    ASSERT_FALSE(platform::Forms::Loaded<class Eri>());
    Tool_Mode = Mode_Auto_Generator;
    Tool_Name = "シャツ衿2";
    Click_Step = 0;
    gestures->Click(40000, 0);
    gestures->Click(160000, 0);
    class Eri& fresh = Eri();
    const std::pair<const char*, const char*> presets[] = {{"60", "78"}, {"60", "88"}, {"60", "98"}, {"70", "65"}, {"60", "78"}};
    for (const auto& [point, root] : presets) {
        Press(fresh, "Img_衿先選択", 2);
        EXPECT_EQ(fresh.c衿先角度.Text(), point);
        EXPECT_EQ(fresh.c付け根角度.Text(), root);
    }
}

// A redrafting that leaves a point that is not a finite number shows the adjuster-limit message
// and puts the converted collar and the piece lines back; a finite one is kept.
TEST_F(Eri_Adjusters_Test, ARedraftingWithPointsThatAreNotNumbersIsRefused) {
    Open();
    class Eri& w = Eri();
    platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5);
    platform::Simulate::Click(w.Option2);
    ASSERT_EQ(w.Conv_Count, 11);
    const float x = w.Conv_X[4][2];
    Piece_X[2][1] = 5;
    const struct {
        const char* name;
        float bad;
    } cases[] = {{"not a number", NAN}, {"infinite", INFINITY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        w.Keep_Finite_Drafting([&] {
            w.Conv_Count = 3;
            w.Conv_X[4][2] = c.bad;
            w.Eri_Store_Count[2] = 2;
            Piece_X[2][1] = c.bad;
        });
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, "< 調整の限界点を超えました。調整を戻してください。>");
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "     <  >");
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].style, 70);
        EXPECT_EQ(w.Conv_Count, 11);
        EXPECT_EQ(w.Conv_X[4][2], x);
        EXPECT_EQ(Piece_X[2][1], 5);
    }
    platform::Dialog_Script::Clear();
    w.Keep_Finite_Drafting([&] { w.Conv_X[4][2] = x + 0.1f; });
    EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
    EXPECT_EQ(w.Conv_X[4][2], x + 0.1f);
}

// Random presses on every image, with both options: no converted or registered point is ever
// anything but a finite number.
TEST_F(Eri_Adjusters_Test, RandomPressesLeaveOnlyFiniteNumbers) {
    Open();
    class Eri& w = Eri();
    platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5);
    std::mt19937 random(72);
    const auto rows = Eri_Adjusters();
    std::uniform_int_distribution<int> pick(0, int(rows.size()) + 1);
    for (int k = 0; k < 300; ++k) {
        platform::Dialog_Script::Clear();
        for (int a = 0; a < 4; ++a) platform::Dialog_Script::Answer_Message(platform::vbContinue);
        const int r = pick(random);
        if (r == int(rows.size())) {
            platform::Simulate::Click(w.Option1);
        } else if (r == int(rows.size()) + 1) {
            platform::Simulate::Click(w.Option2);
        } else {
            platform::Simulate::Mouse_Down(w.*rows[r].image, 2, 2);
            platform::Simulate::Mouse_Up(w.*rows[r].image, 2, 2);
        }
        for (int i = 1; i <= w.Conv_Count; ++i)
            for (int p = 1; p <= w.Conv_Npts[i]; ++p)
                ASSERT_TRUE(std::isfinite(w.Conv_X[i][p]) && std::isfinite(w.Conv_Y[i][p])) << k << ": line " << i;
        for (int i = 1; i <= w.Eri_Store_Count[2]; ++i)
            for (int p = 1; p <= Aux_Count[i]; ++p)
                ASSERT_TRUE(std::isfinite(Piece_X[i][p]) && std::isfinite(Piece_Y[i][p])) << k << ": piece line " << i;
    }
    platform::Dialog_Script::Clear();
}

}  // namespace

// The automatic collar window's frames as a user sees them on the common screens: every box
// named beside it in the frame's picture, every arrow group of the two-piece frame named beside
// its first arrow, none cut off by its frame or covered, and the stand's own name, box and
// arrows shown only with the stand.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "eri_fixture.h"
#include "generators/shirtcollar/Eri_adjusters_table.h"
#include "generators/shirtcollar/Eri_arrow_pictures.h"
#include "platform/seen.h"
#include "support/window_face.h"

namespace {

// The stand's own measures, which only its arrows move.
bool Moves_The_Stand(float Eri::*value) {
    for (float Eri::*stand : {&Eri::Root_Rise, &Eri::Root_Tilt, &Eri::Stand_Top_Curve, &Eri::Stand_Tip_Rise,
                              &Eri::Ext_Rise, &Eri::Ext_Tilt, &Eri::Corner_Start_Adj, &Eri::Corner_End_Adj})
        if (value == stand) return true;
    return false;
}

// An arrow's group: its name without the arrow sign at the end.
std::string_view Group_Of(std::string_view name) {
    for (std::string_view arrow : {"↑", "↓", "←", "→"})
        if (name.ends_with(arrow)) return name.substr(0, name.size() - arrow.size());
    return name;
}

TEST_F(Eri_Window, TheTwoPieceFrameNamesEveryBoxAndArrowGroupWithAndWithoutTheStand) {
    // The arrows' faces the build drew.
    for (const Eri_Arrow_Picture& picture : Eri_Arrow_Pictures) {
        const std::string file(picture.file.substr(picture.file.find('\\') + 1));
        window_face::Copy_Built_Pictures({file.c_str()});
    }
    window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
        Open();
        class Eri& w = Eri();
        w.Pic0_MouseDown(1, 0, 0.5f, 1.5f);   // cell 4: the two-piece frame
        ASSERT_TRUE(w.Frm_衿_02.Visible());
        // The two-piece frame's arrows from the window's own table: the first arrow of each group
        // is named in the picture, the others go with it.
        window_face::Rules rules{
            {},
            {&w.c上衿BC巾, &w.c上衿開き巾, &w.c台衿BC巾, &w.c上衿前巾, &w.c衿先角度, &w.c付け根角度, &w.cハマ上衿BC巾,
             &w.cハマ上衿開き巾, &w.cハマ衿先角度, &w.cハマ付け根角度, &w.Text後衿みつ, &w.Text前衿みつ},
            &w.Img_Eri_02,
            {&w.Img_Eri_02, &w.Img_台衿の角丸, &w.Pic1},
            {&w.Text1, &w.Text2, &w.Text3}};
        std::set<std::string_view> groups;
        std::vector<const platform::Image*> stand_arrows;
        for (const Eri_Adjuster& row : Eri_Adjusters()) {
            const std::string_view name = row.name;
            if (name.starts_with("Img01_") || row.kind == Eri_Adjuster::Preset) continue;
            const platform::Image* image = &(w.*row.image);
            (groups.insert(Group_Of(name)).second ? rules.picture_named : rules.pressed).push_back(image);
            if (row.value && Moves_The_Stand(row.value)) stand_arrows.push_back(image);
        }
        // The stand's four pairs and two crosses.
        EXPECT_EQ(stand_arrows.size(), 4u * 2 + 2 * 4);
        for (platform::OptionButton* option : {&w.Option2, &w.Option1}) {
            SCOPED_TRACE(option->Caption());
            platform::Simulate::Click(*option);
            window_face::Expect_Face(w.Pic1, rules, s.width, s.height);
            for (const platform::Image* arrow : stand_arrows)
                EXPECT_EQ(platform::Seen_Rect(*arrow).Empty(), option == &w.Option2) << arrow->Name();
        }
        // Without the stand its name goes with its box: the picture differs just there.
        EXPECT_EQ(w.Img_Eri_02.Picture().data(), w.Two_Piece_Face[1].data());
        platform::Simulate::Click(w.Option2);
        EXPECT_EQ(w.Img_Eri_02.Picture().data(), w.Two_Piece_Face[0].data());
        platform::Forms::Unload<class Eri>();
        form->Enabled(true);
    });
}

// The tip picker's cells: the square corner whole, the chamfered one cut, its top edge stopping
// where the cut begins (the corner pixel of each cell's outline, 10 pixels right of its left edge).
TEST_F(Eri_Window, TheTipPickerDrawsTheChamferAsACutCorner) {
    Open();
    class Eri& w = Eri();
    const platform::Picture tips = w.Pic_台衿先形状.Picture();
    // Drawn for the picker's client area whole: nothing of the third cell is cut at its right.
    ASSERT_EQ(tips.Width_Pixels(), 46);
    ASSERT_EQ(tips.Height_Pixels(), 16);
    const float cell = tips.Width_Pixels() / 3.0f;
    const auto ink_at = [&](int c, int dx, int dy) {
        return tips.Pixel(static_cast<int>(std::lround(c * cell + 3)) + dx, 2 + dy) !=
               tips.Pixel(0, tips.Height_Pixels() - 1);
    };
    EXPECT_TRUE(ink_at(0, 10, 0));    // the square's corner
    EXPECT_FALSE(ink_at(2, 10, 0));   // the chamfer's corner is cut off
    EXPECT_FALSE(ink_at(2, 8, 0));
    EXPECT_TRUE(ink_at(2, 10, 6));    // its right edge below the cut
}

}  // namespace

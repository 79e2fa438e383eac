// The automatic collar window's frames as a user sees them on the common screens: every box
// named beside it in the frame's picture, none cut off by its frame or covered, and the
// stand's own name shown only with its box.
#include <gtest/gtest.h>

#include <string>

#include "eri_fixture.h"
#include "support/window_face.h"

namespace {

TEST_F(Eri_Window, TheTwoPieceFrameNamesEveryBoxWithAndWithoutTheStand) {
    window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
        Open();
        class Eri& w = Eri();
        w.Pic0_MouseDown(1, 0, 0.5f, 1.5f);   // cell 4: the two-piece frame
        ASSERT_TRUE(w.Frm_衿_02.Visible());
        for (platform::OptionButton* option : {&w.Option2, &w.Option1}) {
            SCOPED_TRACE(option->Caption());
            platform::Simulate::Click(*option);
            const window_face::Rules rules{
                {},
                {&w.c上衿BC巾, &w.c上衿開き巾, &w.c台衿BC巾, &w.c上衿前巾, &w.c衿先角度, &w.c付け根角度, &w.cハマ上衿BC巾,
                 &w.cハマ上衿開き巾, &w.cハマ衿先角度, &w.cハマ付け根角度, &w.Text後衿みつ, &w.Text前衿みつ},
                &w.Img_Eri_02,
                {&w.Img_Eri_02, &w.Img_台衿の角丸, &w.Pic1},
                {&w.Text1, &w.Text2, &w.Text3}};
            window_face::Expect_Face(w.Pic1, rules, s.width, s.height);
        }
        // Without the stand its name goes with its box: the picture differs just there.
        EXPECT_EQ(w.Img_Eri_02.Picture().data(), w.Two_Piece_Face[1].data());
        platform::Simulate::Click(w.Option2);
        EXPECT_EQ(w.Img_Eri_02.Picture().data(), w.Two_Piece_Face[0].data());
        platform::Forms::Unload<class Eri>();
        form->Enabled(true);
    });
}

}  // namespace

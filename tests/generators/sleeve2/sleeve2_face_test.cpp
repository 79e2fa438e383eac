// The two-piece sleeve window's four pages as a user sees them on the common screens: every
// box, drafted measure and arrow group named beside it, nothing cut off or covered.
#include <gtest/gtest.h>

#include <string>

#include "app/options.h"
#include "app/sleeve_factory.h"
#include "sleeve2_fixture.h"
#include "support/window_face.h"

namespace {

TEST_F(Sleeve2_Test, EveryPageNamesWhatItShows) {
    window_face::Copy_Built_Pictures({"sleeve2_up.bmp", "sleeve2_down.bmp", "sleeve2_left.bmp", "sleeve2_right.bmp"});
    window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
        Two_Piece_Factory_Options(Options);
        Put_Armholes();
        F二枚袖& w = platform::Forms::Get<F二枚袖>();
        w.Show();
        // The drafted measures, and the first arrow of each group, which the group's name leads.
        const window_face::Rules rules{
            {&w.Lbl_鎌深_01, &w.labelB, &w.Lbl_上ノッチの高低差表示, &w.Lbl_山上部の巾_01, &w.Lbl_山頭部の高さ率_01,
             &w.Lbl_山中部の高さ率_01, &w.Lbl_山底部の高さ率_01, &w.Lbl_袖巾_01, &w.Lbl_F中イセ表示, &w.Lbl_F頭イセ表示,
             &w.Lbl_B頭イセ表示, &w.Lbl_B中イセ表示, &w.Lbl_イセ指示量, &w.Lbl_イセ上がり, &w.Lbl_イセ誤差, &w.Lblイセチェック,
             &w.Lbl_肘y, &w.Lbl前縫い目移動量, &w.Lbl_F肘伸ばし量, &w.Lbl_袖口キセ量, &w.Img_山上ノッチ位置調整_Up,
             &w.img_山下ノッチ位置調整_Up, &w.Img_下ノッチ位置調整_Up, &w.Img_B肘上調整Up, &w.Img_B肘の調整Up,
             &w.Img_F肘の調整Up, &w.Img_袖先Up, &w.Img_袖口角度調整Up}};
        for (platform::Frame* page : {static_cast<platform::Frame*>(nullptr), &w.Frame2, &w.Frame3, &w.Frame4}) {
            SCOPED_TRACE(page == nullptr ? "cap page" : page == &w.Frame2 ? "sleeve page" : page == &w.Frame3 ? "lining page" : "output page");
            w.Show_Page(page);
            window_face::Expect_Face(w.Pic1, rules, s.width, s.height);
        }
        // Each arrow's tool tip says what it moves.
        EXPECT_EQ(w.Img_B肘の調整Left.ToolTipText(), " < B肘の位置を左へ > ");
        platform::Forms::Unload<F二枚袖>();
    });
}

}  // namespace

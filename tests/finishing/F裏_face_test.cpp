// The finishing window's panels as a user sees them on the common screens: the grading, lining
// and seam panels opened from their parts-menu rows, every box named beside it, every button
// captioned, nothing cut off or covered.
#include <gtest/gtest.h>

#include <string>

#include "finish_window_fixture.h"
#include "support/window_face.h"

namespace {

using F裏_Face = F裏_Test;

TEST_F(F裏_Face, EveryPanelNamesItsBoxes) {
    struct Panel {
        int row;
        const char* name;
    };
    for (const Panel& panel : {Panel{25, "grading"}, Panel{27, "lining"}, Panel{24, "seam allowance"}}) {
        SCOPED_TRACE(panel.name);
        window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
            Rectangle();
            Hover(5.5f);
            Click_Row(f->PicMenu6, panel.row);
            gestures->Click(100000, 0);
            ASSERT_TRUE(platform::Forms::Loaded<class F裏>());
            class F裏& w = F裏();
            window_face::Rules rules;
            rules.backgrounds = {&w.Pu};
            // The guidance line, and the size slots, which show the size names themselves under
            // their frame's caption サイズ.
            rules.unnamed = {&w.n_info, &w.c0, &w.c1, &w.c2, &w.c3, &w.c4, &w.c5, &w.c6, &w.c7, &w.c8, &w.c9};
            window_face::Expect_Face(w.Pu, rules, s.width, s.height);
            platform::Simulate::Close(w);
            Line_Count[1] = 0;
        });
    }
}

}  // namespace

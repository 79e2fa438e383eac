// The storage box and the size table open together on the drafting window as the program lays
// it out at start on each common screen, in both orders: neither covers the other.
#include <gtest/gtest.h>

#include <string>

#include "app/startup/startup_fixture.h"
#include "drafting/Form2.h"
#include "platform/seen.h"
#include "support/window_face.h"

namespace {

// A press on cell `cell` (counted from 1 along the rows) of a pad of columns x rows cells.
void Press_Cell(platform::PictureBox& pad, int columns, int rows, int cell) {
    const float x = pad.ScaleLeft() + ((cell - 1) % columns + 0.5f) * pad.ScaleWidth() / columns;
    const float y = pad.ScaleTop() + ((cell - 1) / columns + 0.5f) * pad.ScaleHeight() / rows;
    const int px = static_cast<int>(pad.Event_X_To_Pixel(x)), py = static_cast<int>(pad.Event_Y_To_Pixel(y));
    platform::Simulate::Mouse_Down(pad, px, py);
    platform::Simulate::Mouse_Up(pad, px, py);
}

TEST_F(Startup_Test, StorageBoxAndSizeTableLieClearOfEachOtherInBothOrders) {
    for (const window_face::Screen_Size& s : window_face::Screens) {
        for (const bool box_first : {true, false}) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) +
                         (box_first ? " box first" : " table first"));
            TearDown();
            SetUp();
            platform::Screen::Set_Size_For_Test(s.width, s.height);
            Write_Option({});
            Main("");
            class Form2& f = Form2();
            // The toolbar's cell 1 opens the box; cell 12 of the tool pad shown opens the table.
            platform::PictureBox& pad = f.Pic1.Visible() && !platform::Seen_Rect(f.Pic1).Empty() ? f.Pic1 : f.Pic1_2;
            const auto box = [&] { Press_Cell(f.Pic7, 4, 8, 1); };
            const auto table = [&] { Press_Cell(pad, 3, 5, 12); };
            if (box_first) box(), table();
            else table(), box();
            ASSERT_TRUE(f.Frmk_Box.Visible());
            ASSERT_EQ(f.Frm_DataBase.Left(), 0);
            const platform::Pixel_Rect b = platform::Seen_Rect(f.Frmk_Box), t = platform::Seen_Rect(f.Frm_DataBase);
            EXPECT_FALSE(window_face::Meet(b, t)) << "box " << window_face::Describe(b) << " table "
                                                  << window_face::Describe(t);
            EXPECT_LE(b.bottom, s.height);
        }
    }
}

}  // namespace

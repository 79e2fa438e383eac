// The storage box and the size table open together on the drafting window as the program lays
// it out at start on each common screen, in both orders: neither covers the other, and every
// control of each and every cell of the toolbar beside them stays within a user's reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/layout_table.h"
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

std::string Case_Name(const window_face::Screen_Size& s, bool box_first) {
    return std::to_string(s.width) + "x" + std::to_string(s.height) + (box_first ? " box first" : " table first");
}

class Box_And_Table : public Startup_Test {
protected:
    // Runs `check(form, screen)` on the drafting window laid out afresh on each screen size,
    // with the storage box (toolbar cell 1) and the size table (cell 12 of the tool pad shown)
    // opened in each order.
    template <class Check>
    void Each_Opening(Check check) {
        for (const window_face::Screen_Size& s : window_face::Screens) {
            for (const bool box_first : {true, false}) {
                SCOPED_TRACE(Case_Name(s, box_first));
                TearDown();
                SetUp();
                platform::Screen::Set_Size_For_Test(s.width, s.height);
                Write_Option({});
                Main("");
                class Form2& f = Form2();
                platform::PictureBox& pad =
                    f.Pic1.Visible() && !platform::Seen_Rect(f.Pic1).Empty() ? f.Pic1 : f.Pic1_2;
                const auto box = [&] { Press_Cell(f.Pic7, 4, 8, 1); };
                const auto table = [&] { Press_Cell(pad, 3, 5, 12); };
                if (box_first) box(), table();
                else table(), box();
                ASSERT_TRUE(f.Frmk_Box.Visible());
                ASSERT_NE(f.Frm_DataBase.Left(), layout::Off_Screen);
                check(f, s);
            }
        }
    }
};

TEST_F(Box_And_Table, StorageBoxAndSizeTableLieClearOfEachOtherInBothOrders) {
    Each_Opening([](class Form2& f, const window_face::Screen_Size& s) {
        const platform::Pixel_Rect b = platform::Seen_Rect(f.Frmk_Box), t = platform::Seen_Rect(f.Frm_DataBase);
        EXPECT_FALSE(window_face::Meet(b, t)) << "box " << window_face::Describe(b) << " table "
                                              << window_face::Describe(t);
        EXPECT_LE(b.bottom, s.height);
    });
}

// Whether the control lies inside the container (at any depth).
bool Inside(platform::Control& c, const platform::Container* container) {
    for (platform::Container* k = &c.Container_Of(); k;) {
        if (k == container) return true;
        auto* holder = dynamic_cast<platform::Control*>(k);
        k = holder ? &holder->Container_Of() : nullptr;
    }
    return false;
}

// What a user must reach with both open: a name, its place on the screen, the control the place
// belongs to and the panel it opens with (none for the toolbar).
struct Target {
    std::string name;
    platform::Pixel_Rect place;
    platform::Control* control;
    const platform::Container* panel;
};

// Every control of the table and of the box (their frames aside: their controls fill them) and
// every cell of the toolbar Pic7, as the program lists them.
std::vector<Target> Targets(class Form2& f) {
    std::vector<Target> targets;
    for (platform::Control* c : platform::Window_Controls(f.Frm_DataBase)) {
        if (dynamic_cast<platform::Frame*>(c)) continue;
        for (const platform::Frame* panel : {&f.Frm_DataBase, &f.Frmk_Box})
            if (Inside(*c, panel)) targets.push_back({window_face::Name_Of(*c), platform::Screen_Rect(*c), c, panel});
    }
    const platform::Pixel_Rect bar = platform::Screen_Rect(f.Pic7);
    constexpr int Columns = 4, Rows = 8;
    const int w = bar.right - bar.left, h = bar.bottom - bar.top;
    for (int cell = 0; cell < Columns * Rows; ++cell) {
        const int column = cell % Columns, row = cell / Columns;
        targets.push_back({"Pic7 cell " + std::to_string(cell + 1),
                           {bar.left + column * w / Columns, bar.top + row * h / Rows,
                            bar.left + (column + 1) * w / Columns, bar.top + (row + 1) * h / Rows},
                           &f.Pic7, nullptr});
    }
    return targets;
}

// With the storage box and the size table open, in either order, at each screen size: every
// control of both and every toolbar cell lies whole on the screen and inside its frames, and no
// control of the window outside its own panel is painted over any part of it.
TEST_F(Box_And_Table, StorageBoxSizeTableAndToolbarAllInReachInBothOrders) {
    Each_Opening([](class Form2& f, const window_face::Screen_Size& s) {
        for (const platform::Frame* panel : {&f.Frm_DataBase, &f.Frmk_Box}) {
            const platform::Pixel_Rect seen = platform::Seen_Rect(*panel);
            EXPECT_FALSE(seen.Empty()) << panel->Name() << " is out of sight";
            EXPECT_EQ(seen, platform::Screen_Rect(*panel)) << panel->Name() << " is cut off";
        }
        const std::vector<platform::Control*> controls = platform::Window_Controls(f.Frm_DataBase);
        for (const Target& target : Targets(f)) {
            platform::Control& own = *target.control;
            if (!own.Visible()) continue;   // hidden in its panel's present state
            const platform::Pixel_Rect seen = platform::Seen_Rect(own);
            EXPECT_FALSE(seen.Empty()) << target.name << " is out of sight";
            EXPECT_EQ(seen, platform::Screen_Rect(own)) << target.name << " is cut off";
            EXPECT_LE(target.place.bottom, s.height) << target.name;
            EXPECT_LE(target.place.right, s.width) << target.name;
            for (platform::Control* o : controls) {
                const auto* holder = dynamic_cast<const platform::Container*>(o);
                if (o == &own || (holder && Inside(own, holder)) || (target.panel && Inside(*o, target.panel)))
                    continue;
                const platform::Pixel_Rect over = platform::Seen_Rect(*o);
                EXPECT_FALSE(window_face::Meet(target.place, over) && platform::Drawn_Over(*o, own))
                    << target.name << " " << window_face::Describe(target.place) << " lies under "
                    << window_face::Name_Of(*o) << " " << window_face::Describe(over);
            }
        }
    });
}

}  // namespace

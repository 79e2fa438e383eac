// The text panel, the toolbar panels beside the panel column, menu hiding and the view anchor.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "app/layout_table.h"
#include "core/model/registers.h"
#include "app/layout/layout_fixture.h"
#include "platform/seen.h"
#include "platform/simulate.h"
#include "support/window_face.h"

namespace {

constexpr float Off = layout::Off_Screen;

using Panels = Layout_Fixture;
using window_face::Describe;

// Screen height 800 takes the small values, 801 the large ones.
TEST_F(Panels, Text_Panel_Top_By_Screen_Height) {
    struct Case {
        int height;
        float frame_height, l1_left, l1_width, l1_height, l1_font;
    };
    // The size list at the right edge of a panel 235 pixels wide (3,525 twips), 60 twips in.
    for (Case c : {Case{800, 10500, 2765, 700, 5900, 8}, Case{801, 11800, 2465, 1000, 5200, 12}}) {
        SCOPED_TRACE(c.height);
        class Form2& form = Prepare(1280, c.height);
        form.Frm基地.Width(235);
        form.L3.Move(70, 1234, 2910, 7000);
        Menu_Panel_Top();
        EXPECT_FLOAT_EQ(form.Frm_text.Left(), Off);
        EXPECT_FLOAT_EQ(form.Frm_text.Width(), 3525);
        EXPECT_FLOAT_EQ(form.Frm_text.Height(), c.frame_height);
        EXPECT_FLOAT_EQ(form.L1.Left(), c.l1_left);
        EXPECT_FLOAT_EQ(form.L1.Width(), c.l1_width);
        EXPECT_FLOAT_EQ(form.L1.Height(), c.l1_height);
        EXPECT_FLOAT_EQ(form.L1.FontSize(), c.l1_font);
        // The size box stands over the size list; the registered-text list ends left of both.
        EXPECT_FLOAT_EQ(form.Text5.Left(), c.l1_left);
        EXPECT_FLOAT_EQ(form.Text5.Width(), c.l1_width);
        EXPECT_LT(form.L3.Left() + form.L3.Width(), c.l1_left);
        EXPECT_LE(c.l1_left + c.l1_width, form.Frm_text.Width());
        if (c.height <= 800) {
            // L3 and Text3 stay; L1 takes L3's Top.
            EXPECT_FLOAT_EQ(form.L3.Top(), 1234);
            EXPECT_FLOAT_EQ(form.L1.Top(), 1234);
        } else {
            EXPECT_FLOAT_EQ(form.L3.Top(), 1600);
            EXPECT_FLOAT_EQ(form.L3.Height(), 9600);
            EXPECT_FLOAT_EQ(form.L3.FontSize(), 12);
            EXPECT_FLOAT_EQ(form.L1.Top(), 1600);
            EXPECT_FLOAT_EQ(form.Text3.Top(), 9600 + 1700);
            EXPECT_FLOAT_EQ(form.Text3.Width(), 4000);
            EXPECT_FLOAT_EQ(form.Text3.FontSize(), 12);
        }
        platform::Forms::Unload_All();
    }
}

// Twips rectangles of controls of the panel column, for checks of what covers what.
struct Rect {
    float left, top, right, bottom;
};
Rect Of(const platform::Control& c) { return {c.Left(), c.Top(), c.Left() + c.Width(), c.Top() + c.Height()}; }
bool Meet(const Rect& a, const Rect& b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom; }
bool Holds(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// The text tools' size list and the text-change panel at every common screen: they lie inside the
// column, cover the controls of the lower block whole or not at all, leave the toolbar, the input
// strip and the pads uncovered, and do not cover each other; the panel's own controls lie inside it.
TEST_F(Panels, Text_Panel_Narrowed_To_The_Size_List) {
    for (const auto& [width, height] : {std::pair{1366, 768}, std::pair{1280, 1024}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        class Form2& form = Lay_Out(width, height);
        form.Frm_Txt変更.Visible(true);
        Menu_Panel_Height();
        const Rect column{0, 0, form.Frm基地.Width() * 15, form.Frm基地.Height() * 15};
        const Rect list = Of(form.Frm_text), panel = Of(form.Frm_Txt変更);
        EXPECT_TRUE(Holds(column, list));
        EXPECT_TRUE(Holds(column, panel));
        EXPECT_FALSE(Meet(list, panel));
        EXPECT_FLOAT_EQ(form.L1.Width(), form.Frm_text.Width());
        EXPECT_FLOAT_EQ(form.L1.Height(), form.Frm_text.Height());
        EXPECT_GE(form.L1.Width(), 900) << "sizes read beside the scroll bar";
        EXPECT_GE(form.L1.Height(), 2250) << "ten sizes in view";
        for (platform::Control* own : std::initializer_list<platform::Control*>{
                 &form.Lbl_txt変更, &form.Text_Txt変更, &form.Text4, &form.Btn変更決定, &form.Btn総替え, &form.Btn変更登録})
            EXPECT_TRUE(Holds({0, 0, panel.right - panel.left, panel.bottom - panel.top}, Of(*own))) << own->Name();
        for (platform::Control* kept : std::initializer_list<platform::Control*>{
                 &form.Frm_A, &form.Frm_B, &form.Frm_入力Box, &form.Pic1, &form.Pic13, &form.Pic12, &form.Pic1_2,
                 &form.Pic13_2, &form.Pic12_2}) {
            if (!kept->Visible()) continue;
            EXPECT_FALSE(Meet(list, Of(*kept))) << kept->Name();
            EXPECT_FALSE(Meet(panel, Of(*kept))) << kept->Name();
        }
        for (platform::Control* lower : std::initializer_list<platform::Control*>{
                 &form.Com_PLOT用LOAD, &form.Com_PLOT用パーツ移動, &form.Com_RS232C, &form.Pic_Moov, &form.Pic_Moov_2,
                 &form.電卓2}) {
            if (!lower->Visible()) continue;
            for (const Rect& cover : {list, panel})
                EXPECT_TRUE(!Meet(cover, Of(*lower)) || Holds(cover, Of(*lower))) << lower->Name() << " half covered";
        }
        // The next reset hides the list again.
        Menu_Panel_Top();
        EXPECT_FLOAT_EQ(form.Frm_text.Left(), Off);
        platform::Forms::Unload_All();
    }
}

// The storage box (toolbar cell 1), the stamp palette (cell 2) and the collar box (cell 4) open
// left of the strip where the drawn menus come up beside the panel column, with every control of
// theirs whole and their grid's cells all there, on screens where their 1,024 (the collar box's
// 1,100) pixels reach into the strip and on those where they fit, which keep them.
TEST_F(Panels, Toolbar_Panels_Open_Left_Of_The_Column_Whole) {
    struct Screen {
        int width, height;
        bool fits;
    };
    struct Panel {
        int cell;
        platform::Frame Form2::*frame;
        platform::PictureBox Form2::*grid;
        float columns, rows, width;
    };
    const Panel panels[] = {{1, &Form2::Frmk_Box, &Form2::PicK, 25, 3, 1024},
                            {2, &Form2::Frm_8, &Form2::Pic8, 26, 2, 1024},
                            {4, &Form2::Frm_衿1, &Form2::Pic衿, 15, 2, 1100}};
    for (const Screen& screen : {Screen{1024, 768, false}, Screen{1280, 1024, false}, Screen{1366, 768, false},
                                 Screen{1920, 1080, true}})
        for (const Panel& panel : panels) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " cell " +
                         std::to_string(panel.cell));
            class Form2& form = Lay_Out(screen.width, screen.height);
            const int x = static_cast<int>(form.Pic7.X_To_Pixels((panel.cell - 1) + 0.5f));
            const int y = static_cast<int>(form.Pic7.Y_To_Pixels(0.5f));
            platform::Simulate::Mouse_Down(form.Pic7, x, y);
            platform::Simulate::Mouse_Up(form.Pic7, x, y);
            const platform::Frame& frame = form.*panel.frame;
            const platform::Pixel_Rect seen = platform::Seen_Rect(frame);
            ASSERT_FALSE(seen.Empty()) << "the panel opens";
            EXPECT_EQ(Describe(seen), Describe(platform::Screen_Rect(frame)));
            EXPECT_LT(seen.right, platform::Screen_Rect(form.Frm基地).left - Menus_Width());
            if (screen.fits) EXPECT_FLOAT_EQ(frame.Width(), panel.width);
            EXPECT_FLOAT_EQ((form.*panel.grid).ScaleWidth(), panel.columns);
            EXPECT_FLOAT_EQ((form.*panel.grid).ScaleHeight(), panel.rows);
            for (platform::Control* own : platform::Window_Controls(frame)) {
                bool in_panel = false;
                for (auto* c = dynamic_cast<platform::Control*>(&own->Container_Of()); c;
                     c = dynamic_cast<platform::Control*>(&c->Container_Of()))
                    in_panel = in_panel || c == &frame;
                if (in_panel && own->Visible())
                    EXPECT_EQ(Describe(platform::Seen_Rect(*own)), Describe(platform::Screen_Rect(*own))) << own->Name() << " is cut off";
            }
            platform::Forms::Unload_All();
            basic::Reset_Shared_State();
        }
}

TEST_F(Panels, Menus_Hidden_Whatever_Their_State) {
    class Form2& form = Lay_Out(1024, 768);
    form.PicMenu1.Left(0);
    form.Pic一括Sub1.Left(1200);
    Menu_Panels_Hide();
    Menu_Panels_Hide();
    for (platform::PictureBox* m : {&form.PicMenu1, &form.PicMenu2, &form.PicMenu3, &form.PicMenu4,
                                    &form.PicMenu5, &form.PicMenu6, &form.Pic一括Menu,
                                    &form.Pic一括Sub1}) {
        EXPECT_FLOAT_EQ(m->Left(), Off) << m->Name();
        EXPECT_GT(m->Height(), 0) << m->Name();
    }
}

// The anchor of a recentred view: X = canvas ScaleWidth x factor, Y a constant.
TEST_F(Panels, View_Anchor_By_Resolution) {
    struct Case {
        const char* resolution;
        float scale_width, x, y;
    };
    const Case cases[] = {
        {" 1366x768", 20490, 8196, 2340},
        {" 1024x768", 10000, 2600, 2430},
        {"1920x1080 ", 10000, 4500, 3240},
        {" 1280x840", 10000, 3800, 2376},
        {" 1920x1200", 10000, 3800, 2376},
    };
    class Form2& form = Prepare(1366, 768);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        Screen_Res = c.resolution;
        form.pic9.Scale(0, 0, c.scale_width, 100);
        Tmp_A = -1;
        Tmp_E = -1;
        Screen_Res_List();
        EXPECT_FLOAT_EQ(Tmp_A, c.x);
        EXPECT_FLOAT_EQ(Tmp_E, c.y);
    }
}

// A resolution outside the table, or none at all, leaves the scratch values as they were.
TEST_F(Panels, View_Anchor_Unknown_Resolution_Keeps_Values) {
    Prepare(2560, 1440).pic9.Scale(0, 0, 20490, 100);
    for (const char* resolution : {" 2560x1440", "", "576", " 1366x7680"}) {
        SCOPED_TRACE(resolution);
        Screen_Res = resolution;
        Tmp_A = 11;
        Tmp_E = 22;
        Screen_Res_List();
        EXPECT_FLOAT_EQ(Tmp_A, 11);
        EXPECT_FLOAT_EQ(Tmp_E, 22);
    }
}

}  // namespace

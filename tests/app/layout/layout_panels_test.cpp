// The text panel, menu hiding and the view anchor.
#include <gtest/gtest.h>

#include "app/layout_table.h"
#include "core/model/registers.h"
#include "app/layout/layout_fixture.h"

namespace {

constexpr float Off = layout::Off_Screen;

using Panels = Layout_Fixture;

// Screen height 800 takes the small values, 801 the large ones.
TEST_F(Panels, Text_Panel_Top_By_Screen_Height) {
    struct Case {
        int height;
        float frame_height, l1_left, l1_width, l1_height, l1_font;
    };
    // The size list at the right edge of a panel 235 pixels wide (3,525 twips), 60 twips in.
    for (Case c : {Case{800, 10000, 2765, 700, 5900, 8}, Case{801, 11800, 2465, 1000, 5200, 12}}) {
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

TEST_F(Panels, Text_Panel_Narrowed_To_The_Size_List) {
    struct Case {
        int height;
        float left, top, width, height_twips, font, list_height;
    };
    for (Case c : {Case{768, 800, 4700, 750, 5280, 10, 5200},
                   Case{1080, 1000, 4950, 780, 5680, 11, 5680}}) {
        SCOPED_TRACE(c.height);
        class Form2& form = Lay_Out(1366, c.height);
        Menu_Panel_Height();
        EXPECT_FLOAT_EQ(form.Frm_text.Left(), c.left);
        EXPECT_FLOAT_EQ(form.Frm_text.Top(), c.top);
        EXPECT_FLOAT_EQ(form.Frm_text.Width(), c.width);
        EXPECT_FLOAT_EQ(form.Frm_text.Height(), c.height_twips);
        EXPECT_FLOAT_EQ(form.L1.Left(), 0);
        EXPECT_FLOAT_EQ(form.L1.Top(), 0);
        EXPECT_FLOAT_EQ(form.L1.Width(), c.width);
        EXPECT_FLOAT_EQ(form.L1.Height(), c.list_height);
        EXPECT_FLOAT_EQ(form.L1.FontSize(), c.font);
        // The next reset hides it again.
        Menu_Panel_Top();
        EXPECT_FLOAT_EQ(form.Frm_text.Left(), Off);
        platform::Forms::Unload_All();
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

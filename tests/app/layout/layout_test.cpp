// The start-up layouts at injected screen sizes: the computed rules, samples of the position
// tables, grids, print lists and the view strip.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/layout_table.h"
#include "app/layout/layout_fixture.h"
#include "app/options.h"
#include "platform/seen.h"
#include "render/view.h"

namespace {

// A drawn menu's height in twips and its bottom in column pixels: the main and batch menus are
// the window's own (pixels, from the window's top), the submenus the column's (twips).
float Menu_Height_Twips(class Form2& form, platform::PictureBox& m) {
    const bool own = &m.Container_Of() == static_cast<platform::Container*>(&form);
    return own ? m.Height() * 15 : m.Height();
}

float Menu_Bottom_In_Column(class Form2& form, platform::PictureBox& m) {
    const bool own = &m.Container_Of() == static_cast<platform::Container*>(&form);
    return own ? m.Top() - form.Frm基地.Top() + m.Height() : (m.Top() + m.Height()) / 15;
}

constexpr float Off = layout::Off_Screen;

struct Rect {
    float left, top, width, height;
};

Rect Rect_Of(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

void Expect_Rect(const platform::Control& c, Rect r) {
    SCOPED_TRACE(c.Name());
    EXPECT_FLOAT_EQ(c.Left(), r.left);
    EXPECT_FLOAT_EQ(c.Top(), r.top);
    EXPECT_FLOAT_EQ(c.Width(), r.width);
    EXPECT_FLOAT_EQ(c.Height(), r.height);
}

class Layout_At_Screen : public Layout_Fixture, public testing::WithParamInterface<Screen_Case> {};

// The rules every layout computes from the screen, checked at each injected size.
TEST_P(Layout_At_Screen, Computed_Rules) {
    const Screen_Case s = GetParam();
    Settings_Holder().cehc_04 = 1;
    class Form2& form = Lay_Out(s.width, s.height);
    const bool small = s.height <= 800;

    EXPECT_EQ(Panel_Width, small ? 235 : 300);
    EXPECT_FLOAT_EQ(Pick_Base, 5125);
    // The column is at least 800 pixels high, and as high as its drawn menus need.
    EXPECT_FLOAT_EQ(form.Frm基地.Left(), static_cast<float>(s.width - (small ? 263 : 328)));
    EXPECT_FLOAT_EQ(form.Frm基地.Top(), small ? 20.0f : 30.0f);
    EXPECT_FLOAT_EQ(form.Frm基地.Width(), small ? 235.0f : 300.0f);
    EXPECT_GE(form.Frm基地.Height(), small ? 800.0f : 816.0f);
    // The text panel spans the column: 3525 or 4500 twips.
    EXPECT_FLOAT_EQ(form.Frm_text.Width(), small ? 3525 : 4500);
    EXPECT_FLOAT_EQ(form.Frm_text.Left(), Off);

    // Drawn menus: rows of 255 or 306 twips, one scale unit a row, parked off-screen.
    const float row = small ? 255.0f : 306.0f;
    platform::PictureBox* menus[] = {&form.PicMenu1, &form.PicMenu2, &form.PicMenu3,
                                     &form.PicMenu4, &form.PicMenu5, &form.PicMenu6,
                                     &form.Pic一括Menu, &form.Pic一括Sub1};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(menus[i]->Name());
        EXPECT_FLOAT_EQ(menus[i]->Left(), Off);
        // At least the rows; below them as much as the last row's text needs.
        EXPECT_GE(Menu_Height_Twips(form, *menus[i]), Menu_Items[i] * row);
        EXPECT_FLOAT_EQ(menus[i]->ScaleWidth(), 1);
        EXPECT_GE(menus[i]->ScaleHeight(), Menu_Items[i]);
        EXPECT_LT(menus[i]->ScaleHeight(), Menu_Items[i] + 1);
        EXPECT_TRUE(menus[i]->AutoRedraw());
    }
    // Every drawn menu fits in the panel column that holds it.
    for (platform::PictureBox* m : menus)
        EXPECT_LE(Menu_Bottom_In_Column(form, *m), form.Frm基地.Height()) << m->Name();
    EXPECT_FLOAT_EQ(form.PicMenu1.FontSize() == 12, !small);

    // View strip: Int(W / 80) x 80 pixels; the large layout parks it after placing it.
    EXPECT_FLOAT_EQ(form.Frm画面戻る.Width(), std::floor(s.width / 80.0f) * 80);
    EXPECT_FLOAT_EQ(form.Frm画面戻る.Left(), small ? 0 : Off);
    Expect_Rect(form.Pic_B(24), {0, 320, 1200, 900});
    Expect_Rect(form.Pic_B(5), {22800, 320, 1200, 900});

    // The canvas: a square as wide as the screen, its pixels kept down to the screen's edge.
    Expect_Rect(form.Frm1, {0, 0, static_cast<float>(s.width), static_cast<float>(s.width)});
    Expect_Rect(form.pic9, {0, 0, s.width * 15.0f, s.width * 15.0f});
    EXPECT_EQ(form.pic9.Image().Height_Pixels(), std::min<int>(s.height, form.pic9.Pixel_Height()));

    Expect_Rect(form.info, {0, 0, 1920, small ? 20.0f : 28.0f});
    EXPECT_FLOAT_EQ(form.info.FontSize(), small ? 9 : 12);
    // Text5 sits 350 twips above the phrase list.
    EXPECT_FLOAT_EQ(form.Text5.Top(), form.L3.Top() - 350);
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout_At_Screen, testing::ValuesIn(Screens), Case_Name);

// The library number is read beside the archive thumbnail or on its picture, never across the
// thumbnail's border: the label lies wholly left of the thumbnail or inside its client area.
TEST_P(Layout_At_Screen, TheLibraryNumberKeepsClearOfTheThumbnailBorder) {
    const Screen_Case s = GetParam();
    class Form2& form = Lay_Out(s.width, s.height);
    const platform::Pixel_Rect number = platform::Screen_Rect(form.Lbl_書庫No表示);
    const platform::Pixel_Rect thumbnail = platform::Screen_Rect(form.Pic_書庫画);
    constexpr int Border = 2;   // pixels of the thumbnail's sunken border
    const bool beside = number.right <= thumbnail.left;
    const bool inside = number.left >= thumbnail.left + Border && number.top >= thumbnail.top + Border &&
                        number.right <= thumbnail.right - Border && number.bottom <= thumbnail.bottom - Border;
    EXPECT_TRUE(beside || inside) << "number (" << number.left << "," << number.top << ")-(" << number.right << ","
                                  << number.bottom << "), thumbnail (" << thumbnail.left << "," << thumbnail.top
                                  << ")-(" << thumbnail.right << "," << thumbnail.bottom << ")";
}

// Every row of both tables names an existing control and leaves it as the row says: a wrong
// name, a wrong container kind or a later step undoing a row shows here.
TEST_P(Layout_At_Screen, Every_Table_Row_Holds) {
    const Screen_Case s = GetParam();
    class Form2& form = Lay_Out(s.width, s.height);
    const layout::Screen_Layout& l = s.height <= 800 ? layout::Small_Layout : layout::Large_Layout;
    // The storage box and the stamp palette (1,024 pixels wide) and the collar box (1,100) narrow
    // with their grids where the strip of the drawn menus beside the panel column starts nearer
    // (drafting/layout_panels.cpp): there their rows' Left and Width give way to the fit beside
    // that strip.
    const std::map<std::string_view, float> fitted = {
        {"Frmk_Box", 1024}, {"PicK", 1024}, {"FrmSK", 1024}, {"Frm_8", 1024}, {"Pic8", 1024},
        {"Frm_衿1", 1100}, {"Pic衿", 1100}, {"E_Info", 1100}, {"E_色パレット", 1100}, {"Pic_eri", 1100},
        {"E_info2", 1100}};
    const float strip = form.Frm基地.Left() - Menus_Width();
    for (auto rows : {layout::Common_Places_Table, l.places}) {
        for (const layout::Place& p : rows) {
            SCOPED_TRACE(std::string(p.control));
            platform::Control* c = form.Control_Named(p.control);
            ASSERT_NE(c, nullptr);
            const auto fit = fitted.find(p.control);
            const bool narrowed = fit != fitted.end() && strip <= fit->second;
            if (p.Left && !narrowed) EXPECT_FLOAT_EQ(c->Left(), *p.Left);
            if (p.Top) EXPECT_FLOAT_EQ(c->Top(), *p.Top);
            if (p.Width && !narrowed) EXPECT_FLOAT_EQ(c->Width(), *p.Width);
            if (p.Height) EXPECT_FLOAT_EQ(c->Height(), *p.Height);
            if (p.show != layout::Show::Keep)
                EXPECT_EQ(c->Visible(), p.show == layout::Show::Shown);
            if (p.font > 0) EXPECT_FLOAT_EQ(c->FontSize(), p.font);
        }
    }
    for (auto grids : {layout::Common_Grids, l.grids}) {
        for (const layout::Grid& g : grids) {
            SCOPED_TRACE(std::string(g.control));
            auto* box = dynamic_cast<platform::PictureBox*>(form.Control_Named(g.control));
            ASSERT_NE(box, nullptr);
            EXPECT_FLOAT_EQ(box->ScaleWidth(), g.columns);
            EXPECT_FLOAT_EQ(box->ScaleHeight(), g.rows);
            if (g.draw_width) EXPECT_EQ(box->DrawWidth(), g.draw_width);
            if (g.no_border) EXPECT_EQ(box->BorderStyle(), 0);
        }
    }
}

// The caption a button, label, check box, option button or frame shows; null for a control
// without one.
std::optional<std::string> Caption_Of(const platform::Control& c) {
    if (auto* x = dynamic_cast<const platform::CommandButton*>(&c)) return x->Caption();
    if (auto* x = dynamic_cast<const platform::Label*>(&c)) return x->Caption();
    if (auto* x = dynamic_cast<const platform::CheckBox*>(&c)) return x->Caption();
    if (auto* x = dynamic_cast<const platform::OptionButton*>(&c)) return x->Caption();
    if (auto* x = dynamic_cast<const platform::Frame*>(&c)) return x->Caption();
    return std::nullopt;
}

// After the start-up layout every control shows the caption its description gives it, in
// either layout: the caption rows of the layout tables, and the captions the window's design
// gives the buttons, labels and boxes that no layout row touches. A blank key is a control
// the user cannot tell from the grey around it.
TEST_P(Layout_At_Screen, Every_Caption_Is_Set) {
    const Screen_Case s = GetParam();
    class Form2& form = Lay_Out(s.width, s.height);
    const bool small = s.height <= 800;
    const layout::Screen_Layout& l = small ? layout::Small_Layout : layout::Large_Layout;
    std::map<std::string, std::string> want = {
        {"Chec直交", "直  交"},           {"Chec点捕", "点捕獲"},           {"Che_Grid1", "線グリッド"},
        {"Com_PLOT用LOAD", "開　く"},     {"Com_PLOT用パーツ移動", "移　動"}, {"Com_RS232C", "PLOT"},
        {"Command3", "↑"},               {"Command4", "↓"},               {"Command5", "削除"},
        {"Command6", "END"},             {"解像度_Save", "保存"},          {"Btn_初期化_2", "初期化"},
        {"Com線入替", "線の入替"},        {"Com繋がり解除", "繋がり解除"},   {"Com現状復帰", "戻 る"},
        {"Com印刷へ進む", "印刷へ進む"},   {"Com_Nwe範囲解除", "解  除"},     {"Lbl_New範囲", "New範囲"},
        {"Comロゴ配置", "画像の配置"},     {"Com順番表", "順番表"},           {"Check5", "　全面芯"},
        {"Option1", "小"},               {"Option2", "中"},               {"Option3", "大"},
        {"Option4", "特"},
    };
    // A layout row's caption wins over the design's (the large layout's check boxes).
    for (auto rows : {layout::Common_Places_Table, l.places})
        for (const layout::Place& p : rows)
            if (!p.caption.empty()) want[std::string(p.control)] = std::string(p.caption);
    for (const auto& [name, caption] : want) {
        SCOPED_TRACE(name);
        const platform::Control* c = form.Control_Named(name);
        ASSERT_NE(c, nullptr);
        const auto shown = Caption_Of(*c);
        ASSERT_TRUE(shown.has_value()) << "no caption on this kind of control";
        EXPECT_EQ(*shown, caption);
    }
    if (!small) {
        EXPECT_EQ(*Caption_Of(form.Chec直交), " 直　交");
        EXPECT_EQ(*Caption_Of(form.Chec点捕), " 点捕獲");
    }
}

// Samples written from the layout description, independent of the tables.
TEST_F(Layout_Fixture, Small_Samples) {
    class Form2& form = Lay_Out(1024, 768);
    Expect_Rect(form.Chec直交, {230, 500, 855, 255});
    Expect_Rect(form.Frm_入力Box, {120, 4200, 2980, 1000});
    Expect_Rect(form.Text1, {20, 0, 2940, 250});
    EXPECT_FLOAT_EQ(form.Text1.FontSize(), 11);
    Expect_Rect(form.Pic1_2, {200, 5800, 1161, 1910});
    EXPECT_FALSE(form.Pic1_2.Visible());
    EXPECT_TRUE(form.Pic1.Visible());
    EXPECT_TRUE(form.Pic18.Visible());
    EXPECT_FALSE(form.Pic18_2.Visible());
    EXPECT_TRUE(form.Pic_電卓Key1.Visible());
    EXPECT_FALSE(form.Pic_電卓Key11.Visible());
    Expect_Rect(form.L3, {70, 1550, 2635, 7430});
    // The size box starts right of the text buttons Pic11 (60 + 2751), level with their lower row.
    Expect_Rect(form.Text5, {2871, 1200, 594, 350});
    Expect_Rect(form.L1, {2765, 1550, 700, 5900});   // Top follows L3 at Menu_Panel_Top
    EXPECT_FLOAT_EQ(form.TextK_Info.FontSize(), 9);
    Expect_Rect(form.Btn_出荷時, {3100, 5500, 700, 350});
    Expect_Rect(form.Lbl_ファイル名, {100, 580, 1460, 260});
    EXPECT_EQ(form.Lbl_書庫No表示.BackStyle(), 0);
    EXPECT_FLOAT_EQ(form.Lbl_書庫No表示.FontSize(), 8);
    // The library number is read on the archive thumbnail it lies over.
    EXPECT_TRUE(platform::Drawn_Over(form.Lbl_書庫No表示, form.Pic_書庫画));
    EXPECT_EQ(form.Lbl_txt.BackColor(), platform::RGB(192, 192, 192));
    EXPECT_EQ(form.PicK.BackColor(), platform::vbBlack);
    Expect_Rect(form.txt7, {520, 1740, 1655, 275});
    Expect_Rect(form.txt31, {950, 7500, 1230, 270});
    EXPECT_FALSE(form.Img下絵.Visible());
    EXPECT_FALSE(form.Frmk_Box.Visible());
}

TEST_F(Layout_Fixture, Large_Samples) {
    class Form2& form = Lay_Out(1920, 1080);
    Expect_Rect(form.Chec直交, {200, 800, 1500, 350});
    EXPECT_EQ(form.Chec直交.Caption(), " 直　交");
    EXPECT_EQ(form.Chec点捕.Caption(), " 点捕獲");
    EXPECT_FLOAT_EQ(form.Chec点捕.FontSize(), 12);
    Expect_Rect(form.Frm_入力Box, {120, 4200, 4240, 1400});
    EXPECT_TRUE(form.Text2.FontBold());
    EXPECT_FLOAT_EQ(form.Text2.FontSize(), 16);
    EXPECT_FALSE(form.Pic_Moov.Visible());
    EXPECT_TRUE(form.Pic_Moov_2.Visible());
    EXPECT_FALSE(form.Pic18.Visible());
    EXPECT_TRUE(form.Pic18_2.Visible());
    EXPECT_FALSE(form.Pic1.Visible());
    EXPECT_TRUE(form.Pic13_2.Visible());
    EXPECT_FLOAT_EQ(form.電卓ラベル.FontSize(), 17);
    Expect_Rect(form.Text3, {70, 7120, 2880, 290});
    Expect_Rect(form.Text5, {3440, 1200, 1000, 350});
    // Menu_Panel_Top gave L1 the Top of L3 as it placed it.
    Expect_Rect(form.L1, {3440, 1600, 1000, 5200});
    Expect_Rect(form.Comトンボ登録, {1550, 5000, 975, 460});
    Expect_Rect(form.Lbl用紙Size, {80, 100, 98, 16});
    EXPECT_FLOAT_EQ(form.Lbl_書庫No表示.FontSize(), 10);
    EXPECT_TRUE(platform::Drawn_Over(form.Lbl_書庫No表示, form.Pic_書庫画));
    EXPECT_FLOAT_EQ(form.Pic10.ScaleHeight(), 50);
}

// The large entry boxes hold one line of their 16-point bold font (320 twips) inside their
// rows of the input panel.
TEST_F(Layout_Fixture, Large_Entry_Boxes_Show_A_Line) {
    class Form2& form = Lay_Out(1920, 1080);
    for (platform::TextBox* box : {&form.Text1, &form.Text2, &form.Text送る}) {
        SCOPED_TRACE(box->Name());
        EXPECT_GE(box->Height(), 16 * 20);
    }
    EXPECT_LE(form.Text1.Top() + form.Text1.Height(), form.Text2.Top());
    EXPECT_LE(form.Text2.Top() + form.Text2.Height(), form.Text送る.Top());
    EXPECT_LE(form.Text送る.Top() + form.Text送る.Height(), form.Frm_入力Box.Height());
}

// The small and the large layout start at 800 and 801 pixels of screen height.
TEST_F(Layout_Fixture, Screen_Class_Boundary) {
    Screen_H = 800;
    EXPECT_TRUE(Small_Screen());
    Screen_H = 801;
    EXPECT_FALSE(Small_Screen());
}

TEST_F(Layout_Fixture, Print_Lists_Filled_In_Order) {
    class Form2& form = Lay_Out(1366, 768);
    std::vector<std::string> scales, papers;
    for (int i = 0; i < form.Cmb印刷倍率.ListCount(); ++i) scales.push_back(form.Cmb印刷倍率.List(i));
    for (int i = 0; i < form.Cmb印刷用紙.ListCount(); ++i) papers.push_back(form.Cmb印刷用紙.List(i));
    EXPECT_EQ(scales, (std::vector<std::string>{"1/1", "1/2", "1/3", "1/4", "1/5"}));
    EXPECT_EQ(papers, (std::vector<std::string>{"ユーザー定義", "A0", "A1", "A2", "A3", "A4",
                                                "B3", "B4"}));
    EXPECT_FLOAT_EQ(form.Cmb印刷倍率.FontSize(), 9);
    EXPECT_FLOAT_EQ(form.Cmb印刷用紙.FontSize(), 12);
}

// The user-defined paper panel shows exactly when the paper box says "ユーザー定義".
TEST_F(Layout_Fixture, User_Paper_Panel_Follows_The_Paper_Box) {
    struct Case {
        const char* paper;
        bool shown;
    };
    for (Case c : {Case{"ユーザー定義", true}, Case{"A4", false}, Case{"", false}}) {
        SCOPED_TRACE(c.paper);
        class Form2& form = Prepare(1024, 768);
        form.Cmb印刷用紙.Text(c.paper);
        form.Frmユーザー定義.Visible(!c.shown);
        Layout_Small();
        EXPECT_EQ(form.Frmユーザー定義.Visible(), c.shown);
        platform::Forms::Unload_All();
    }
}

// Without zoom scope the small layout leaves the thumbnails alone and only parks the strip.
TEST_F(Layout_Fixture, Small_Strip_Without_Zoom_Scope) {
    Settings_Holder().cehc_04 = 0;
    class Form2& form = Prepare(1366, 768);
    form.Pic_B(20).Move(7, 8, 9, 10);
    form.Frm画面戻る.Width(55);
    Layout_Small();
    EXPECT_FLOAT_EQ(form.Frm画面戻る.Left(), Off);
    EXPECT_FLOAT_EQ(form.Frm画面戻る.Width(), 55);
    Expect_Rect(form.Pic_B(20), {7, 8, 9, 10});
}

TEST_F(Layout_Fixture, Small_Strip_With_Zoom_Scope) {
    Settings_Holder().cehc_04 = 1;
    class Form2& form = Lay_Out(1366, 768);
    Expect_Rect(form.Frm画面戻る, {0, 0, 1360, 83});
    Expect_Rect(form.Pic_B(20), {4 * 1200, 320, 1200, 900});
    // Pic_B(0) .. Pic_B(4) are not part of the strip.
    EXPECT_FLOAT_EQ(form.Pic_B(4).Left(), 20 * 1200);
}

// Every drawn menu holds its last row's text: printed 0.15 of a row below the row's top, in
// the menu's font, it ends inside the box; the rows keep the layout's height.
TEST_P(Layout_At_Screen, Drawn_Menus_Hold_Their_Last_Row) {
    const Screen_Case s = GetParam();
    class Form2& form = Lay_Out(s.width, s.height);
    const float row = s.height <= 800 ? 255.0f : 306.0f;
    platform::PictureBox* menus[] = {&form.PicMenu1, &form.PicMenu2, &form.PicMenu3,
                                     &form.PicMenu4, &form.PicMenu5, &form.PicMenu6,
                                     &form.Pic一括Menu, &form.Pic一括Sub1};
    for (int i = 0; i < 8; ++i) {
        platform::PictureBox& m = *menus[i];
        SCOPED_TRACE(m.Name());
        EXPECT_LE(Menu_Items[i] - 1 + 0.15f + m.TextHeight(" 交　点"), m.ScaleHeight());
        EXPECT_FLOAT_EQ(Menu_Height_Twips(form, m) / m.ScaleHeight(), row);
        EXPECT_LE(Menu_Bottom_In_Column(form, m), form.Frm基地.Height());
    }
}

// With the zoom scope on, the view strip shares the top left corner with the guidance line,
// which stays in front of it.
TEST_P(Layout_At_Screen, Guidance_Line_Lies_In_Front_Of_The_View_Strip) {
    const Screen_Case s = GetParam();
    Options[34] = "1";
    class Form2& form = Lay_Out(s.width, s.height);
    View_History_Reset();
    ASSERT_EQ(form.Frm画面戻る.Left(), 0);
    ASSERT_LT(form.Frm画面戻る.Top(), form.info.Top() + form.info.Height());
    EXPECT_GT(form.info.Stack_Position(), form.Frm画面戻る.Stack_Position());
}

// The visible, on-screen controls of each frame of the panel column do not overlap one
// another.
TEST_P(Layout_At_Screen, Panel_Column_Has_No_Overlaps) {
    const Screen_Case s = GetParam();
    class Form2& form = Lay_Out(s.width, s.height);
    struct Group {
        const char* frame;
        std::vector<platform::Control*> members;
    };
    std::vector<Group> groups = {
        {"Frm基地",
         {&form.Pic5, &form.Pic4, &form.Pic3, &form.Lbl_ファイル名, &form.Frm_A, &form.Frm_B,
          &form.Frm_入力Box, &form.Pic1, &form.Pic13, &form.Pic12, &form.Pic1_2, &form.Pic13_2,
          &form.Pic12_2, &form.Pic_Moov, &form.Pic_Moov_2, &form.電卓2, &form.Com_PLOT用LOAD,
          &form.Com_PLOT用パーツ移動, &form.Com_RS232C}},
        {"Frm_A", {&form.Chec直交, &form.Chec点捕, &form.Che_Grid1, &form.Pic_書庫画}},
        {"Frm_入力Box", {&form.Text1, &form.Text2, &form.Text送る, &form.Pic18, &form.Pic18_2}},
    };
    for (const Group& g : groups) {
        std::vector<platform::Control*> shown;
        for (platform::Control* c : g.members)
            if (c->Visible() && c->Left() > -1e7f) shown.push_back(c);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                Rect a = Rect_Of(*shown[i]), b = Rect_Of(*shown[j]);
                bool overlap = a.left < b.left + b.width && b.left < a.left + a.width &&
                               a.top < b.top + b.height && b.top < a.top + a.height;
                EXPECT_FALSE(overlap) << g.frame << ": " << shown[i]->Name() << " and "
                                      << shown[j]->Name();
            }
    }
}

}  // namespace

// The start-up layouts of the drafting window. Both run the same steps in the same order on
// their own table set (app/layout_table.cpp); the few computed places are here.
#include "drafting/layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/layout_table.h"
#include "app/menus.h"
#include "app/panel_pictures.h"
#include "app/settings_holder.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "drafting/Form2.h"

std::int16_t Panel_Width;

namespace {

void Reset_Layout_State() {
    Panel_Width = 0;
}
const basic::Shared_State_Reset reset{&Reset_Layout_State};

using layout::Off_Screen;

constexpr float Twips_Per_Pixel = 15;
constexpr float Panel_Height = 800;           // pixels
constexpr int Strip_Thumbnails = 20;           // Pic_B(24) .. Pic_B(5)
constexpr float Thumbnail_Width = 1200;        // twips: 80 pixels
constexpr float Thumbnail_Height = 900;        // twips: 60 pixels
constexpr float Thumbnail_Top = 320;
constexpr float Strip_Height = 83;             // pixels
constexpr float Text5_Above_L3 = 350;          // twips

platform::Control& Control_Of(class Form2& form, std::string_view name) {
    platform::Control* c = form.Control_Named(name);
    if (!c) throw std::out_of_range("Form2 has no control " + std::string(name));
    return *c;
}

template <class T>
T& Control_As(class Form2& form, std::string_view name) {
    auto* c = dynamic_cast<T*>(&Control_Of(form, name));
    if (!c) throw std::invalid_argument(std::string(name) + " is not of the expected kind");
    return *c;
}

void Set_Caption(platform::Control& c, std::string_view caption) {
    if (auto* check = dynamic_cast<platform::CheckBox*>(&c)) return check->Caption(caption);
    if (auto* label = dynamic_cast<platform::Label*>(&c)) return label->Caption(caption);
    if (auto* button = dynamic_cast<platform::CommandButton*>(&c)) return button->Caption(caption);
    throw std::invalid_argument(c.Name() + " has no caption");
}

void Apply(class Form2& form, const layout::Place& p) {
    platform::Control& c = Control_Of(form, p.control);
    if (p.Left) c.Left(*p.Left);
    if (p.Top) c.Top(*p.Top);
    if (p.Width) c.Width(*p.Width);
    if (p.Height) c.Height(*p.Height);
    if (p.show != layout::Show::Keep) c.Visible(p.show == layout::Show::Shown);
    if (p.font > 0) c.FontSize(p.font);
    if (p.bold) c.FontBold(true);
    if (!p.caption.empty()) Set_Caption(c, p.caption);
    if (p.back_colour >= 0) c.BackColor(p.back_colour);
    // A transparent label is laid over another control to be read on it: it is drawn in front.
    if (p.transparent) {
        Control_As<platform::Label>(form, p.control).BackStyle(0);
        c.ZOrder(0);
    }
}

void Apply_Step(class Form2& form, const layout::Screen_Layout& l, int step) {
    for (auto rows : {layout::Common_Places_Table, l.places})
        for (const layout::Place& p : rows)
            if (p.step == step) Apply(form, p);
}

void Apply_Grids(class Form2& form, const layout::Screen_Layout& l) {
    for (auto grids : {layout::Common_Grids, l.grids})
        for (const layout::Grid& g : grids) {
            auto& box = Control_As<platform::PictureBox>(form, g.control);
            box.Scale(0, 0, g.columns, g.rows);
            if (g.draw_width > 0) box.DrawWidth(g.draw_width);
            if (g.no_border) box.BorderStyle(0);
        }
}

// The faces the build drew for the gridded boxes of this layout; a missing file leaves its box
// without a picture.
void Load_Grid_Faces(class Form2& form, const layout::Screen_Layout& l) {
    const Face_Layout own = &l == &layout::Large_Layout ? Face_Layout::Large : Face_Layout::Small;
    for (const Grid_Face& face : Grid_Faces)
        if (face.layout == Face_Layout::Both || face.layout == own)
            Control_As<platform::PictureBox>(form, face.control).Picture(platform::LoadPicture(face.file));
}

// The view strip: twenty thumbnails in a row, Pic_B(24) leftmost.
void Place_View_Strip(class Form2& form) {
    float width = static_cast<float>(basic::Int(Screen_W / 80.0) * 80);
    form.Frm画面戻る.Move(0, 0, width, Strip_Height);
    for (int i = 0; i < Strip_Thumbnails; ++i)
        form.Pic_B(24 - i).Move(i * Thumbnail_Width, Thumbnail_Top, Thumbnail_Width,
                                Thumbnail_Height);
}

void Fill_Print_Lists(class Form2& form) {
    form.Cmb印刷倍率.FontSize(layout::Print_Scale_Font);
    for (std::string_view item : layout::Print_Scale_Items) form.Cmb印刷倍率.AddItem(item);
    form.Cmb印刷用紙.FontSize(layout::Paper_Font);
    for (std::string_view item : layout::Paper_Items) form.Cmb印刷用紙.AddItem(item);
    form.Frmユーザー定義.Visible(form.Cmb印刷用紙.Text() == layout::User_Paper);
}

// Each row is one unit of the box's scale. A row's text is printed 0.15 of a row below the
// row's top, and a font taller than 0.85 of a row reaches past the last row: the box reaches
// as far below its last row as that text needs, the rows keeping the layout's height. The
// column grows to hold the boxes.
// The main and batch menus belong to the window (pixels), their places being given in the
// column's twips from its top; the submenus belong to the column.
void Place_Menus(class Form2& form, const layout::Screen_Layout& l, float row_twips) {
    constexpr float Text_Offset = 0.15f;   // rows
    float column_bottom = form.Frm基地.Height();
    for (const layout::Menu_Place& m : l.menus) {
        auto& box = Control_As<platform::PictureBox>(form, m.control);
        const bool own = &box.Container_Of() == static_cast<platform::Container*>(&form);
        const float unit = own ? Twips_Per_Pixel : 1.0f;
        const float top = own ? form.Frm基地.Top() : 0.0f;
        const float rows = Menu_Items[m.menu];
        box.Move(Off_Screen, top + m.Top / unit, m.Width / unit, rows * row_twips / unit);
        box.Scale(0, 0, 1, rows);
        box.AutoRedraw(true);
        if (l.menu_font > 0) box.FontSize(l.menu_font);
        const float units = std::max(rows, rows - 1 + Text_Offset + box.TextHeight("交"));
        const float height = std::ceil(units * row_twips / Twips_Per_Pixel) * Twips_Per_Pixel;
        box.Height(height / unit);
        box.Scale(0, 0, 1, height / row_twips);
        column_bottom = std::max(column_bottom, std::ceil((m.Top + height) / Twips_Per_Pixel));
    }
    form.Frm基地.Height(column_bottom);
}

// The column is 800 pixels high, or as high as its tallest drawn menu needs: the 39-row main
// menu of the large layout reaches 816 pixels, and a frame cuts off what lies below its edge.
float Panel_Height_For(const layout::Screen_Layout& l, float row_twips) {
    float height = Panel_Height;
    for (const layout::Menu_Place& m : l.menus) {
        float bottom = (m.Top + Menu_Items[m.menu] * row_twips) / Twips_Per_Pixel;
        height = std::max(height, std::ceil(bottom));
    }
    return height;
}

// The drawn menus' row height: the layout's, or less where the window's client area is too
// low for the tallest menu below the column's top (the large layout on screens 840 pixels
// high); a row's room is left below the last row for its text and the border.
float Menu_Row_Twips(class Form2& form, const layout::Screen_Layout& l) {
    float rows = 0;
    for (const layout::Menu_Place& m : l.menus) rows = std::max(rows, static_cast<float>(Menu_Items[m.menu]));
    const float room = (form.ScaleHeight() - static_cast<float>(l.panel_top)) * Twips_Per_Pixel;  // window in pixels
    if (rows <= 0 || room <= 0) return l.menu_row_twips;
    return std::min(l.menu_row_twips, std::floor(room / (rows + 1)));
}

void Layout_Run(const layout::Screen_Layout& l) {
    class Form2& form = Form2();
    const float menu_row = Menu_Row_Twips(form, l);

    // 1. The panel column, measured from the window's right edge.
    Panel_Width = static_cast<std::int16_t>(l.panel_width);
    form.Frm基地.Move(form.Width() / Twips_Per_Pixel - Panel_Width - l.panel_margin,
                      static_cast<float>(l.panel_top), Panel_Width, Panel_Height_For(l, menu_row));
    Apply_Step(form, l, 2);
    // 3. The view strip: on small screens only while zoom scope is on; the large layout lays
    // it out and parks it (the view-history reset shows it when zoom scope is on).
    if (l.strip_needs_zoom_scope) {
        if (Settings_Holder().cehc_04 == 1)
            Place_View_Strip(form);
        else
            form.Frm画面戻る.Left(Off_Screen);
    } else {
        Place_View_Strip(form);
        form.Frm画面戻る.Left(Off_Screen);
    }
    Apply_Step(form, l, 4);
    Fill_Print_Lists(form);
    Apply_Step(form, l, 5);
    Place_Menus(form, l, menu_row);
    Apply_Grids(form, l);
    Load_Grid_Faces(form, l);
    for (int step = 7; step <= 10; ++step) Apply_Step(form, l, step);
    // 11. The text panel; Text5 sits just above the phrase list.
    Menu_Panel_Top();
    Apply_Step(form, l, 11);
    form.Text5.Top(form.L3.Top() - Text5_Above_L3);
    Text_Size_Box_Place();
    for (int step = 12; step <= 14; ++step) Apply_Step(form, l, step);
    Toolbar_Panels_Fit();
    Pick_Base = 5125;
    // 16. The canvas: a square as wide as the screen, its lower part below the screen edge,
    // where nothing can show it: its pixels there are not kept.
    form.Frm1.Move(0, 0, Screen_W, Screen_W);
    form.pic9.Move(0, 0, Screen_W * Twips_Per_Pixel, Screen_W * Twips_Per_Pixel);
    form.pic9.Kept_Rows(Screen_H);
}

}  // namespace

void Layout_Small() { Layout_Run(layout::Small_Layout); }

void Layout_Large() { Layout_Run(layout::Large_Layout); }

// The text panel, the drawn menus and the view anchor, rearranged after start-up.
#include <algorithm>
#include <array>
#include <string_view>

#include "app/layout_table.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"

namespace {

using layout::Off_Screen;

// The canvas point, per screen resolution, at which a recentred model point appears:
// X = the canvas's ScaleWidth times the factor, Y a constant (canvas units).
struct Anchor {
    std::string_view resolution;
    double x_factor;
    float y;
};

constexpr std::array<Anchor, 13> Anchors = {{
    {"1024x768", 0.26, 2430},
    {"1152x840", 0.31, 2700},
    {"1280x1024", 0.36, 3240},
    {"1280x800", 0.38, 2376},
    {"1280x768", 0.38, 2376},
    {"1280x840", 0.38, 2376},
    {"1366x768", 0.4, 2340},
    {"1440x900", 0.38, 2880},
    {"1600x900", 0.45, 3900},
    {"1600x1200", 0.45, 3900},
    {"1680x1050", 0.38, 2376},
    {"1920x1080", 0.45, 3240},
    {"1920x1200", 0.38, 2376},
}};

}  // namespace

// The size list L1 and its box Text5 stand at the panel's right edge, the registered-text list
// L3 left of them with a gap, so that neither covers the other and the sizes (1, 1.5, 10, 12 ...)
// read whole beside the list's scroll bar; the count label ends above the line-width picture.
void Menu_Panel_Top() {
    class Form2& form = Form2();
    const float panel_twips = form.Frm基地.Width() * 15;
    constexpr float Gap = 60, Label_Top = 90;
    const bool small = Small_Screen();
    const float size_width = small ? 700 : 1000;
    const float size_left = panel_twips - Gap - size_width;
    const float list_left = small ? 70 : 100;
    form.Lbl_txt.Top(Label_Top);
    form.Text5.Move(size_left, form.Text5.Top(), size_width);
    if (small) {
        form.Frm_text.Move(Off_Screen, 0, panel_twips, 10000);
        form.L3.Move(list_left, form.L3.Top(), size_left - Gap - list_left);
        form.L1.FontSize(8);
        form.L1.Move(size_left, form.L3.Top(), size_width, 5900);
        return;
    }
    form.Frm_text.Move(Off_Screen, 0, panel_twips, 11800);
    form.L3.FontSize(12);
    form.L3.Move(list_left, 1600, size_left - Gap - list_left, 9600);
    form.L1.FontSize(12);
    form.L1.Move(size_left, form.L3.Top(), size_width, 5200);
    form.Text3.FontSize(12);
    form.Text3.Move(100, form.L3.Height() + 1700, 4000, 400);
}

void Menu_Panel_Height() {
    class Form2& form = Form2();
    if (Small_Screen()) {
        form.Frm_text.Move(800, 4700, 750, 5280);
        form.L1.FontSize(10);
        form.L1.Move(0, 0, 750, 5200);
    } else {
        form.Frm_text.Move(1000, 4950, 780, 5680);
        form.L1.FontSize(11);
        form.L1.Move(0, 0, 780, 5680);
    }
}

namespace {

std::array<platform::PictureBox*, 8> Drawn_Menus() {
    class Form2& form = Form2();
    return {&form.PicMenu1, &form.PicMenu2, &form.PicMenu3, &form.PicMenu4,
            &form.PicMenu5, &form.PicMenu6, &form.Pic一括Menu, &form.Pic一括Sub1};
}

}  // namespace

void Menu_Panels_Hide() {
    for (platform::PictureBox* menu : Drawn_Menus()) menu->Left(Off_Screen);
}

float Menus_Width() {
    class Form2& form = Form2();
    float widest = 0;
    for (platform::PictureBox* menu : Drawn_Menus())
        if (&menu->Container_Of() == static_cast<platform::Container*>(&form)) widest = std::max(widest, menu->Width());
    return widest;
}

void Menu_Beside_Column(platform::Control& menu) {
    menu.Left(Form2().Frm基地.Left() - menu.Width());
    menu.ZOrder(0);
}

int Menu_Pointer_X(const platform::Control& menu) {
    return static_cast<int>(basic::Int(menu.Left() + menu.Width() / 2));
}

void Screen_Res_List() {
    std::string resolution = basic::Trim(Screen_Res);
    for (const Anchor& a : Anchors) {
        if (resolution != a.resolution) continue;
        Tmp_A = static_cast<float>(Form2().pic9.ScaleWidth() * a.x_factor);
        Tmp_E = a.y;
    }
}

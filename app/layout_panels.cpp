// The text panel, the drawn menus and the view anchor, rearranged after start-up.
#include <array>
#include <string_view>

#include "app/layout.h"
#include "app/layout_table.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"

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

// The result and entry boxes of the input panel that a drawn menu up at the column's left edge
// would lie over. The menu is too tall to go anywhere else and the boxes cannot lie in front
// of it without hiding its rows, so while it is up they stand just right of it, the panel
// reaching to the column's right edge and the entry boxes' text at most 12 points, so that a
// result such as " 生地要尺 = 43Cm" still shows whole.
constexpr std::array<std::string_view, 3> Boxes_Beside_Menu = {"Text1", "Text2", "Text送る"};
constexpr float Menu_Gap = 30;        // twips between the menu's right edge and the boxes
constexpr float Edge_Margin = 30;     // twips left free at the column's right edge
constexpr float Font_Beside_Menu = 12;

// The layout row that places `control` in this screen's layout.
const layout::Place* Layout_Place(std::string_view control) {
    const layout::Screen_Layout& l = Small_Screen() ? layout::Small_Layout : layout::Large_Layout;
    for (auto rows : {l.places, layout::Common_Places_Table})
        for (const layout::Place& p : rows)
            if (p.control == control && p.Left && p.Width) return &p;
    return nullptr;
}

}  // namespace

void Menu_Panel_Top() {
    class Form2& form = Form2();
    float panel_twips = form.Frm基地.Width() * 15;
    if (Small_Screen()) {
        form.Frm_text.Move(Off_Screen, 0, panel_twips, 10000);
        form.L1.FontSize(8);
        form.L1.Move(2900, form.L3.Top(), 420, 5900);
        return;
    }
    form.Frm_text.Move(Off_Screen, 0, panel_twips, 11800);
    form.L3.FontSize(12);
    form.L3.Move(100, 1600, 4320, 9600);
    form.L1.FontSize(12);
    form.L1.Move(3300, form.L3.Top(), 800, 5200);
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

void Menu_Panels_Hide() {
    class Form2& form = Form2();
    for (platform::PictureBox* menu :
         {&form.PicMenu1, &form.PicMenu2, &form.PicMenu3, &form.PicMenu4, &form.PicMenu5,
          &form.PicMenu6, &form.Pic一括Menu, &form.Pic一括Sub1})
        menu->Left(Off_Screen);
    // The input panel and its boxes go back to their layout places.
    if (const layout::Place* p = Layout_Place("Frm_入力Box")) form.Frm_入力Box.Width(*p->Width);
    for (std::string_view name : Boxes_Beside_Menu) {
        const layout::Place* p = Layout_Place(name);
        platform::Control* box = form.Control_Named(name);
        if (p == nullptr || box == nullptr) continue;
        box->Left(*p->Left);
        box->Width(*p->Width);
        if (p->font > 0) box->FontSize(p->font);
    }
}

void Entry_Boxes_Beside_Menu(const platform::Control& menu) {
    class Form2& form = Form2();
    platform::Frame& panel = form.Frm_入力Box;
    const float left = menu.Left() + menu.Width() + Menu_Gap - panel.Left();
    const float reach = form.Frm基地.Width() * 15 - panel.Left() - Edge_Margin;
    if (reach > panel.Width()) panel.Width(reach);
    for (std::string_view name : Boxes_Beside_Menu) {
        const layout::Place* p = Layout_Place(name);
        platform::Control* box = form.Control_Named(name);
        if (p == nullptr || box == nullptr || *p->Left >= left) continue;
        // The entry boxes reach the panel's right edge; the send box keeps its width and lies in
        // front of the key strip beside it, whose first keys the menu covers anyway.
        const bool entry = *p->Left + *p->Width - left >= *p->Width / 2;
        box->Left(left);
        box->Width(entry ? panel.Width() - Edge_Margin - left : *p->Width);
        if (p->font > Font_Beside_Menu) box->FontSize(Font_Beside_Menu);
        box->ZOrder(0);
    }
}

void Screen_Res_List() {
    std::string resolution = basic::Trim(Screen_Res);
    for (const Anchor& a : Anchors) {
        if (resolution != a.resolution) continue;
        Tmp_A = static_cast<float>(Form2().pic9.ScaleWidth() * a.x_factor);
        Tmp_E = a.y;
    }
}

// The text panel, the drawn menus, the view anchor and the toolbar panels beside the panel
// column, arranged at start-up and after.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "app/layout_table.h"
#include "app/panel_pictures.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "platform/picture.h"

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

namespace {

// Twips kept between a panel and the column's edge or its neighbours.
constexpr float Margin = 60;

platform::Control& Pan_Pad(class Form2& form) {
    return form.Pic_Moov.Visible() ? static_cast<platform::Control&>(form.Pic_Moov) : form.Pic_Moov_2;
}

// The text-change panel covers the lower right block of the panel column whole (the pan pad and
// the calculator), right of the plot buttons: the toolbar, the input strip and the pads above it
// stay whole and in reach. Its hint, text, size box and buttons are laid out for its width: the
// three buttons in one row where they fit, 決定 and 総替え over 登録 where they do not.
void Text_Change_Panel_Place(class Form2& form) {
    const float column_width = form.Frm基地.Width() * 15;
    const platform::Control& plot = form.Com_PLOT用LOAD;
    const platform::Control& pan = Pan_Pad(form);
    const platform::Control& calculator = form.電卓2;
    const float left = plot.Left() + plot.Width() + Margin;
    const float top = std::min(pan.Top(), calculator.Top());
    const float bottom = std::max(pan.Top() + pan.Height(), calculator.Top() + calculator.Height()) + Margin;
    const float width = column_width - Margin - left;
    const float inner = width - 200;
    const bool one_row = inner >= 3150;
    const float hint_height = one_row ? 360 : 540;
    form.Lbl_txt変更.Move(100, 150, inner, hint_height);
    float y = 150 + hint_height + 40;
    form.Text_Txt変更.Move(100, y, inner, 300);
    y += 350;
    form.Text4.Move(100, y, 1000, 300);
    y += 350;
    if (one_row) {
        form.Btn変更決定.Move(100, y, 1000, 330);
        form.Btn総替え.Move(1150, y, 1000, 330);
        form.Btn変更登録.Move(2200, y, 1050, 330);
    } else {
        const float half = (inner - 50) / 2;
        form.Btn変更決定.Move(100, y, half, 330);
        form.Btn総替え.Move(150 + half, y, half, 330);
        y += 380;
        form.Btn変更登録.Move(100, y, inner, 330);
    }
    y += 330 + 150;
    form.Frm_Txt変更.Move(left, top, width, std::max(y, bottom - top));
}

constexpr float Text_Panel_Gap = 60;   // twips between the text panel's lists and its edge

// Twips of the size list and its box at the text panel's right edge.
float Size_Column_Width() { return Small_Screen() ? 700 : 1000; }

}  // namespace

void Text_Size_Box_Place() {
    class Form2& form = Form2();
    const float panel_twips = form.Frm基地.Width() * 15;
    constexpr float Gap = Text_Panel_Gap;
    const float size_left = panel_twips - Gap - Size_Column_Width();
    // Level with the buttons' lower row, the box starts right of them.
    const float box_left = std::max(size_left, form.Pic11.Left() + form.Pic11.Width() + Gap);
    form.Text5.Move(box_left, form.Text5.Top(), panel_twips - Gap - box_left);
}

// The size list L1 and its box Text5 stand at the panel's right edge, the registered-text list
// L3 left of them with a gap, so that neither covers the other and the sizes (1, 1.5, 10, 12 ...)
// read whole beside the list's scroll bar; the count label ends above the line-width picture.
void Menu_Panel_Top() {
    class Form2& form = Form2();
    const float panel_twips = form.Frm基地.Width() * 15;
    constexpr float Gap = Text_Panel_Gap, Label_Top = 90;
    const bool small = Small_Screen();
    const float size_width = Size_Column_Width();
    const float size_left = panel_twips - Gap - size_width;
    const float list_left = small ? 70 : 100;
    form.Lbl_txt.Top(Label_Top);
    Text_Size_Box_Place();
    // The panel's close button, above the size box, clear of the count label and the buttons.
    form.Com_text閉じる.Move(size_left, 400, size_width, 330);
    Text_Change_Panel_Place(form);
    if (small) {
        // Down past the plot buttons' bottom, which the panel covers whole.
        form.Frm_text.Move(Off_Screen, 0, panel_twips, 10500);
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


// The text-size list of the text tools lies over the plot buttons, which it covers whole, from
// their top to the bottom of the calculator; beside it the text-change panel (when shown) covers the pan
// pad and the calculator. Neither covers the toolbar, the input strip, the pads or the other's
// buttons.
void Menu_Panel_Height() {
    class Form2& form = Form2();
    Text_Change_Panel_Place(form);
    const platform::Control& plot = form.Com_PLOT用LOAD;
    const float top = plot.Top();
    // Down to the lowest control of the block: the column's own bottom may lie past the
    // screen's edge.
    const float bottom = std::max(form.Com_RS232C.Top() + form.Com_RS232C.Height(), form.電卓2.Top() + form.電卓2.Height());
    const float height = bottom - top;
    const float width = plot.Width();
    form.Frm_text.Move(plot.Left(), top, width, height);
    form.L1.FontSize(Small_Screen() ? 10 : 11);
    form.L1.Move(0, 0, width, height);
    // The size list alone fills this arrangement: the panel's close button waits out of sight.
    form.Com_text閉じる.Left(Off_Screen);
    form.Frm_Txt変更.ZOrder(0);
    form.Frm_text.ZOrder(0);
}

namespace {

constexpr float Twips_Per_Pixel = 15;

// A grid of keys gives up `twips` of its width, keeping its cells, narrower, and its scale.
void Grid_Narrow(platform::PictureBox& grid, float twips) {
    const float left = grid.ScaleLeft(), top = grid.ScaleTop();
    const float columns = grid.ScaleWidth(), rows = grid.ScaleHeight();
    grid.Width(grid.Width() - twips);
    grid.Scale(left, top, left + columns, top + rows);
}

// Narrows a panel that opens at the window's left edge (window pixels) to end at `right`: its
// grid of keys (twips, in the panel) gives up the width, and the control right of the grid (or
// none) moves left by as much, staying whole. Nothing changes where the panel ends there already.
void Panel_End_At(platform::Control& panel, float right, platform::PictureBox& grid, platform::Control* beside) {
    const float excess = panel.Width() - right;
    if (excess <= 0) return;
    panel.Width(panel.Width() - excess);
    Grid_Narrow(grid, excess * Twips_Per_Pixel);
    if (beside) beside->Left(beside->Left() - excess * Twips_Per_Pixel);
}

// Narrows the collar box (window pixels) to end at `right`. Its grid spans the box's contents,
// with a row under it: the info box, the palette, the button strip and the count box. Where the
// contents reach past `right` the grid gives up the width; the info box gives up as much, and
// the three right of it move left by as much, whole.
void Collar_Box_End_At(class Form2& form, float right) {
    platform::Frame& box = form.Frm_衿1;
    if (box.Width() > right) box.Width(right);
    platform::PictureBox& grid = form.Pic衿;
    const float excess = (grid.Left() + grid.Width() + Margin) / Twips_Per_Pixel - right;
    if (excess <= 0) return;
    const float twips = excess * Twips_Per_Pixel;
    Grid_Narrow(grid, twips);
    form.E_Info.Width(form.E_Info.Width() - twips);
    for (platform::Control* beside : std::initializer_list<platform::Control*>{&form.E_色パレット, &form.Pic_eri, &form.E_info2})
        beside->Left(beside->Left() - twips);
}

}  // namespace

void Toolbar_Panels_Fit() {
    class Form2& form = Form2();
    // The panels end left of the strip where the main and the batch menu come up beside the
    // column: a menu brought back while a panel is open (the batch menu's " 格納1" shows the box,
    // then the main menu) would otherwise lie over the panel's buttons, and the collar box, wider
    // than the others, over the column's own boxes on the smaller screens.
    const float right = form.Frm基地.Left() - Menus_Width() - Margin / Twips_Per_Pixel;
    Panel_End_At(form.Frmk_Box, right, form.PicK, &form.FrmSK);
    Panel_End_At(form.Frm_8, right, form.Pic8, nullptr);
    Collar_Box_End_At(form, right);
    platform::PictureBox& palette = form.Pic8;
    palette.Picture(platform::Grid_Scaled(platform::LoadPicture(Marks_Palette_Picture), palette.Pixel_Width(),
                                          palette.Pixel_Height(), static_cast<int>(palette.ScaleWidth()),
                                          static_cast<int>(palette.ScaleHeight())));
}

void Lower_Block_Palette_Show(platform::PictureBox& palette) {
    class Form2& form = Form2();
    const platform::Control& plot = form.Com_PLOT用LOAD;
    const platform::Control& pan = Pan_Pad(form);
    const platform::Control& calculator = form.電卓2;
    const float right_block = std::min(pan.Left(), calculator.Left());
    // Raised where the block lies too low for the palette to stand whole above the column's
    // bottom in the window (the column may reach past the window's edge); it still reaches past
    // the block's bottom.
    const float column_in_sight = std::min(form.Frm基地.Height(), form.ScaleHeight() - form.Frm基地.Top());
    const float lowest_top = column_in_sight * 15 - Margin - palette.Height();
    if (plot.Left() + palette.Width() < right_block) {
        palette.Move(plot.Left(), std::min(plot.Top(), lowest_top));
    } else {
        const float right = std::max(pan.Left() + pan.Width(), calculator.Left() + calculator.Width());
        palette.Move(right_block, std::min(std::min(pan.Top(), calculator.Top()), lowest_top),
                     std::max(palette.Width(), right - right_block));
    }
    palette.ZOrder(0);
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

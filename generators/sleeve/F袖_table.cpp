// The one-piece sleeve window's tables: the value lists its boxes offer, the places the load
// and the activation give its controls, and the load itself.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "commands/measure_along.h"
#include "core/model/registers.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

// A value counted in tenths with exactly one decimal: -10 -> "-1.0", 5 -> "0.5".
std::string One_Decimal(int tenths) {
    // The sign is split off first because integer division would lose it: -5 / 10 is 0, so -5 has
    // to become "-" plus "0.5".
    const int a = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

// A value counted in hundredths in the general number form: 1000 -> "10", 1050 -> "10.5",
// 5 -> "0.05".
std::string Plain(int hundredths) {
    // Expects a count of zero or more, as the callers here pass; a negative one would put a minus
    // sign into the fraction digits.
    std::string text = std::to_string(hundredths / 100);
    const int frac = hundredths % 100;
    if (frac == 0) return text;
    text += "." + std::to_string(frac / 10);
    // The tenths digit is written even when it is 0, but a trailing zero is dropped: 45 gives
    // "0.45", 1250 gives "12.5".
    if (frac % 10 != 0) text += std::to_string(frac % 10);
    return text;
}

// Items from..to (inclusive) counted in `step` units of a tenth (one decimal) or of a
// hundredth (plain); counting whole units keeps every item exact.
void Add_Decimals(platform::ComboBox& box, int from, int to, int step) {
    // `step` must be positive or the loop never ends. `to` is listed only if the steps land on it,
    // as 95 does from 40 in steps of 5.
    for (int v = from; v <= to; v += step) box.AddItem(One_Decimal(v));
}
void Add_Plain(platform::ComboBox& box, int from, int to, int step) {
    for (int v = from; v <= to; v += step) box.AddItem(Plain(v));
}

// Takes the texts as they stand, for lists with uneven gaps or words.
void Add_Texts(platform::ComboBox& box, std::initializer_list<const char*> items) {
    for (const char* item : items) box.AddItem(item);
}

void Ease_List(platform::ComboBox& box) {
    Add_Decimals(box, -10, -1, 1);
    box.AddItem("0");
    for (int t : {5, 8, 10, 12, 15, 18, 20, 22, 25, 28, 30, 32, 35, 38}) box.AddItem(One_Decimal(t));
    Add_Decimals(box, 40, 95, 5);
    Add_Plain(box, 1000, 2000, 100);
}

// The window's pictures in the program folder, drawn by the build (tools/sleeve_pictures).
constexpr const char* Menu_Picture = "temp\\sleeve_menu.bmp";
constexpr const char* Up_Picture = "temp\\sleeve_up.bmp";
constexpr const char* Down_Picture = "temp\\sleeve_down.bmp";

// Holds a pointer to member, so an entry names a box without a window; Form_Load resolves it
// against `this`. The boxes placed this way share one width, so only the corner is stored.
struct Box_Place {
    platform::ComboBox F袖::*box;
    float left, top;
};

}  // namespace

// Besides loading the bitmaps, this places the gusset panel's arrows and the puff page's buttons,
// which Sleeve_Activation_Layout does not move.
void F袖::Load_Pictures() {
    PicM.Picture(platform::LoadPicture(Menu_Picture));
    const std::pair<platform::Image*, const char*> pictures[] = {
        {&Img_01, "temp\\sleeve_01.bmp"}, {&Img_02, "temp\\sleeve_02.bmp"}, {&Img_0304, "temp\\sleeve_0304.bmp"},
        {&Img_05, "temp\\sleeve_05.bmp"}, {&Img_06, "temp\\sleeve_06.bmp"}, {&Img_Paf, "temp\\sleeve_paf.bmp"},
        {&Img_マチ表示ボタン, "temp\\sleeve_gusset.bmp"},
    };
    for (const auto& [image, file] : pictures) image->Picture(platform::LoadPicture(file));
    for (platform::Image* up : {&Img_B上UP, &Img_B下UP, &Img_F上UP, &Img_F下UP, &Img_Bマチ1UP, &Img_Bマチ2UP, &Img_Bマチ3UP,
                                &Img_Bマチ4UP, &Img_Fマチ1UP, &Img_Fマチ2UP, &Img_Fマチ3UP, &Img_Fマチ4UP})
        up->Picture(platform::LoadPicture(Up_Picture));
    for (platform::Image* down : {&Img_B上Down, &Img_B下Down, &Img_F上Down, &Img_F下Down, &Img_Bマチ1Down, &Img_Bマチ2Down,
                                  &Img_Bマチ3Down, &Img_Bマチ4Down, &Img_Fマチ1Down, &Img_Fマチ2Down, &Img_Fマチ3Down,
                                  &Img_Fマチ4Down})
        down->Picture(platform::LoadPicture(Down_Picture));
    // The gusset panel's picture shows the raised cap with its four moving points a side, the
    // end first; each point's up and down arrows lie beside it, outside the cap.
    Pic_マチ.Picture(platform::LoadPicture("temp\\sleeve_gusset_panel.bmp"));
    Img_マチキャンセル.Picture(platform::LoadPicture("temp\\sleeve_gusset_cancel.bmp"));
    // Only the up arrow's corner is listed. The sides mirror each other: each B left and its F
    // left add up to 5235, so move both when shifting a pair.
    const struct {
        platform::Image* up;
        platform::Image* down;
        float left, up_top;
    } gusset[] = {
        {&Img_Bマチ1UP, &Img_Bマチ1Down, 270, 1230}, {&Img_Bマチ2UP, &Img_Bマチ2Down, 720, 900},
        {&Img_Bマチ3UP, &Img_Bマチ3Down, 1170, 570}, {&Img_Bマチ4UP, &Img_Bマチ4Down, 1620, 300},
        {&Img_Fマチ1UP, &Img_Fマチ1Down, 4965, 1230}, {&Img_Fマチ2UP, &Img_Fマチ2Down, 4515, 900},
        {&Img_Fマチ3UP, &Img_Fマチ3Down, 4065, 570}, {&Img_Fマチ4UP, &Img_Fマチ4Down, 3615, 300},
    };
    for (const auto& g : gusset) {
        g.up->Move(g.left, g.up_top, 255, 255);
        // With a height of 255, an offset of 285 leaves a gap of 30: the first pair sits at 1230
        // and 1515.
        g.down->Move(g.left, g.up_top + 285, 255, 255);
    }
    Img_マチキャンセル.Move(5100, 1800, 300, 300);
    Lbl_マチ巾.FontSize(7);
    Lbl_マチ巾.BackStyle(0);

    // The puff page: the oval images, the width shifts under the width labels and the radius
    // buttons beside their circles, each circle's radius label under its buttons.
    Img楕円1.Picture(platform::LoadPicture(Up_Picture));
    Img楕円2.Picture(platform::LoadPicture(Down_Picture));
    const struct {
        platform::Control* control;
        float left, top, width, height;
    } puff[] = {
        {&Com_BL, 1000, 6700, 400, 300}, {&Com_BR, 1450, 6700, 400, 300}, {&Com_FL, 3650, 6700, 400, 300},
        {&Com_FR, 4100, 6700, 400, 300}, {&Com_B大, 650, 4700, 360, 360},  {&Com_B小, 650, 5180, 360, 360},
        {&Com_F大, 4850, 4700, 360, 360}, {&Com_F小, 4850, 5180, 360, 360}, {&Lbl_B, 450, 5600, 1000, 200},
        {&Lbl_F, 4500, 5600, 1000, 200},  {&Lbl_M, 3450, 5650, 1100, 200},
    };
    for (const auto& p : puff) p.control->Move(p.left, p.top, p.width, p.height);
}

// Sets up the geometry, the pictures and then the value lists. The lists depend on Gen_Len1 as it
// stands at load time, so it must be set before the window is loaded.
void F袖::Form_Load() {
    // The form's own children are placed in pixels, while controls inside a frame use twips: 390
    // pixels are 5850 twips at 15 to the pixel, which leaves room for the 5700 wide menu.
    ScaleMode(platform::vbPixels);
    Frame1.Move(0, 0, 390, 720);
    PicM.Move(50, 100, 5700, 10000);
    // Makes one unit equal one cell, so mouse coordinates arrive as column and row fractions: X
    // 2.3, Y 1.6 lies in column 2, row 1, counted from 0.
    PicM.Scale(0, 0, 4, 5);
    Pic1.Move(392, 10, 625, 625);
    // The scale equals the size in pixels, so one preview unit is one pixel.
    Pic1.Scale(0, 0, 625, 625);
    Pic1.BackColor(platform::vbBlack);  // the piece's colours as on the drafting canvas
    Load_Pictures();

    // Two separate limits, 11 cm for the cap heights and 10 cm for hem and length. At 10.5 cm the
    // cap list is the small one while the other two stay normal; exactly 11 cm counts as normal.
    const bool small_cap = Units_Per_Cm * 11 > Gen_Len1;
    const bool small = Units_Per_Cm * 10 > Gen_Len1;
    if (small_cap) {
        Add_Decimals(c山高_01, 5, 50, 1);
    } else {
        // The list changes helper at 10 so that it reads "9.5", "10", "10.5" and not "10.0".
        Add_Decimals(c山高_01, 20, 95, 5);
        Add_Plain(c山高_01, 1000, 2400, 50);
    }
    Ease_List(c_Bイセ_01);
    Ease_List(c_Fイセ_01);
    if (small) {
        // Whole values from 10 up, and the first item, are written without a decimal: 50 gives
        // "5", 60 gives "6.0", 101 gives "10.1", 110 gives "11".
        for (int t = 50; t <= 160; ++t)
            c袖口囲_01.AddItem(t == 50 || (t >= 100 && t % 10 == 0) ? Plain(t * 10) : One_Decimal(t));
        Add_Decimals(c袖丈_01, 20, 199, 1);
        c袖丈_01.AddItem("20");
    } else {
        Add_Plain(c袖口囲_01, 1100, 3950, 50);
        for (int v : {40, 42, 44, 46, 48, 50}) c袖口囲_01.AddItem(std::to_string(v));
        Add_Plain(c袖丈_01, 1000, 8000, 50);
    }
    c脇調整_01.AddItem("0");
    // The two helpers count in different units: 5 here means 0.05, while 5 in the next call means
    // 0.5. Together the lists run 0.05 to 0.45, 0.5 to 4.0 and 5.0 to 10.0.
    Add_Plain(c脇調整_01, 5, 45, 5);
    Add_Decimals(c脇調整_01, 5, 40, 1);
    Add_Decimals(c脇調整_01, 50, 100, 10);

    // The starting text need not match an item; the list has "2.0". Sode_Body_Draft adds half this
    // width and twice the tuck to the hem of the placket styles, so the starting values add 1 + 4
    // = 5 cm.
    cケンボロ巾.Text("2");
    Add_Texts(cケンボロ巾, {"1.5", "1.6", "1.8", "2.0", "2.2", "2.4", "2.5", "2.6", "2.8", "3"});
    cケンボロ長.Text("12");
    Add_Plain(cケンボロ長, 700, 2000, 100);
    cケン先.Text("有り");
    Add_Texts(cケン先, {"有り", "無し"});
    cカフス巾.Text("5");
    Add_Texts(cカフス巾, {"0.5", "0.8"});
    Add_Decimals(cカフス巾, 10, 120, 5);
    cタック1.Text("2");
    cタック1.Tag("タック");  // a refusal names the box as the style's picture does
    Add_Texts(cタック1, {"0.4", "0.6", "0.8", "1.0", "1.5", "2.0", "2.2", "2.4", "2.6", "2.8", "3.0"});
    cタック間.Text("2");
    Add_Texts(cタック間, {"0.5", "0.8", "1.0", "1.2", "1.5", "1.8", "2.0", "2.2", "2.4", "2.5", "2.8", "3.0"});
    c行って来い長.Text("5");
    Add_Plain(c行って来い長, 200, 1200, 100);
    // Multiplies the cuff measure in the gathered style: 1.5 turns a cuff of 20 into a hem of 30.
    cギャザー倍率.Text("1.5");
    Add_Decimals(cギャザー倍率, 12, 19, 1);
    cギャザー倍率.AddItem("2");
    Add_Decimals(cギャザー倍率, 21, 25, 1);

    // The ease, cap height, length and side boxes get new places from Sleeve_Activation_Layout;
    // the other six are not in its table.
    const Box_Place places[] = {
        {&F袖::c_Bイセ_01, 630, 1010},  {&F袖::c_Fイセ_01, 3510, 1010}, {&F袖::c山高_01, 2110, 1220},
        {&F袖::c袖丈_01, 4010, 3720},   {&F袖::c脇調整_01, 2670, 3140}, {&F袖::cタック1, 2690, 5840},
        {&F袖::cタック間, 2550, 4400},  {&F袖::cケン先, 2310, 3920},    {&F袖::c行って来い長, 1200, 7500},
        {&F袖::cカフス巾, 3750, 6460},  {&F袖::cギャザー倍率, 2800, 6900},
    };
    for (const Box_Place& p : places) {
        platform::ComboBox& box = this->*p.box;
        // The font is set before the move, which passes no height, because a combo box takes its
        // height from its font.
        box.FontSize(10);
        box.Move(p.left, p.top, 850);
    }

    // The puff lists do not depend on the armhole length. They contain the starting texts of
    // Puff_Values for cap, length, cuff and hem.
    Add_Plain(c山高_Paf, 700, 2400, 50);
    Add_Plain(c袖丈_Paf, 1000, 7000, 50);
    Add_Plain(cカフス巾_paf, 100, 1000, 50);
    Add_Plain(c袖口囲_paf, 1000, 4000, 50);
    Add_Plain(C_袖先下げ, 0, 600, 50);
}

namespace {

struct Control_Place {
    platform::Control* control;
    float left, top, width, height;  // height < 0: the control keeps its height
};

}  // namespace

// The places of the activation (twips inside the pages).
void Sleeve_Activation_Layout(class F袖& w) {
    // The execute, back and factory buttons of the two pages share the same places, so they stay
    // put when the puff page covers the sleeve page.
    const Control_Place places[] = {
        {&w.Img_B上UP, 2010, 1170, 255, 255},    {&w.Img_B上Down, 2370, 1530, 255, 255},
        {&w.Img_B下UP, 1320, 1710, 255, 255},    {&w.Img_B下Down, 1680, 2070, 255, 255},
        {&w.Img_F上UP, 3520, 1170, 255, 255},    {&w.Img_F上Down, 3160, 1530, 255, 255},
        {&w.Img_F下UP, 4150, 1710, 255, 255},    {&w.Img_F下Down, 3790, 2070, 255, 255},
        {&w.c_Bイセ_01, 1090, 3450, 850, -1},    {&w.c_Fイセ_01, 3950, 3450, 850, -1},
        {&w.c山高_01, 2530, 3730, 850, -1},      {&w.c袖丈_01, 4600, 5750, 850, -1},
        {&w.c脇調整_01, 3050, 5590, 731, -1},    {&w.Lbl_袖巾_01, 2250, 4350, 1215, 160},
        {&w.Lbl_袖下長, 850, 5750, 500, 160},    {&w.Com_実行1, 4550, 9680, 1250, 375},
        {&w.Com_実行2, 4550, 9680, 1250, 375},   {&w.Com_戻る1, 4550, 10050, 400, 400},
        {&w.Com_戻る2, 4550, 10050, 400, 400},   {&w.Btn_出荷時, 4950, 10050, 835, 400},
        {&w.Btn_出荷時_Paf, 4950, 10050, 835, 400}, {&w.Lbl_BAH_01, 1410, 10000, 500, 170},
        {&w.Lbl_FAH_01, 1410, 10240, 500, 170},  {&w.Lbl_B袖山_01, 2365, 10000, 500, 170},
        {&w.Lbl_F袖山_01, 2365, 10240, 500, 170}, {&w.Lbl_B山差_01, 3340, 10000, 680, 170},
        {&w.Lbl_F山差_01, 3340, 10240, 680, 170}, {&w.Img_マチ表示ボタン, 2640, 2340, 600, 240},
        {&w.Pic_マチ, 180, 500, 5500, 2200},     {&w.Lbl_マチ巾, 2920, 1590, 450, 180},
    };
    w.Frm_袖_01.Move(0, 0, 390, 720);
    w.Frm_Paf.Move(0, 0, 390, 720);
    // Both pages cover the area of the style menu, so they are hidden to leave it in view.
    w.Frm_袖_01.Visible(false);
    w.Frm_Paf.Visible(false);
    // The illustrations are stacked on one spot at full page width, so which one is seen depends
    // on their visibility, which is not set here.
    for (platform::Image* img : {&w.Img_01, &w.Img_02, &w.Img_0304, &w.Img_05, &w.Img_06, &w.Img_Paf})
        img->Move(0, 0, 5850, 10680);
    for (const Control_Place& p : places) {
        platform::Control& c = *p.control;
        // The combo boxes are the entries marked this way; they are given a width only.
        if (p.height < 0)
            c.Move(p.left, p.top, p.width);
        else
            c.Move(p.left, p.top, p.width, p.height);
    }
    // The gusset sleeve is drafted while this panel shows, so hiding it makes the plain sleeve the
    // starting draft.
    w.Pic_マチ.Visible(false);
}

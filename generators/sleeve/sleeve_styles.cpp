// The style pages of the sleeve page: each style shows its illustration and the boxes of its
// measures, placed over the illustration.
#include "generators/sleeve/F袖.h"

namespace {

constexpr float Box_Width = 850;

}  // namespace

// Hides the five illustrations and eight measure boxes so that a style can turn on just its own.
// c袖口囲_01 is not in the list: the styles only move it, so it keeps the visibility it had.
void F袖::Button_ReSet() {
    for (platform::Image* img : {&Img_01, &Img_02, &Img_0304, &Img_05, &Img_06}) img->Visible(false);
    for (platform::ComboBox* box : {&cケンボロ長, &cケンボロ巾, &cケン先, &cタック1, &cタック間, &cカフス巾, &c行って来い長, &cギャザー倍率})
        box->Visible(false);
}

void F袖::Button_筒袖1() {
    Button_ReSet();
    Img_01.Visible(true);
    c袖口囲_01.Move(2550, 8280);
}

void F袖::Button_行って来いのみ() {
    Button_ReSet();
    Img_02.Visible(true);
    for (platform::ComboBox* box : {&c行って来い長, &cカフス巾}) box->Visible(true);
    c行って来い長.Move(850, 7500, Box_Width);
    c袖口囲_01.Move(2550, 9000);
    cカフス巾.Move(4180, 8480);
}

// Only turns controls on, like the two styles below. After another style, Button_ReSet has to run
// first, or that style's illustration and boxes stay visible.
void F袖::Button_ケンボロ() {
    Img_0304.Visible(true);
    const struct {
        platform::ComboBox* box;
        float left, top;
    } places[] = {{&cケンボロ長, 650, 7350}, {&cケンボロ巾, 1250, 8130}, {&cケン先, 1700, 6470},
                  {&cタック1, 3350, 8130},  {&cタック間, 3150, 6900},  {&cカフス巾, 4180, 8740}};
    for (const auto& p : places) {
        p.box->Visible(true);
        p.box->Move(p.left, p.top, Box_Width);
    }
    c袖口囲_01.Move(2500, 9240);
    // Only an exact "Mens" gives 16.5 and 2.5; any other value, an empty one included, gives 12
    // and 2.0. Each call overwrites what the two boxes held.
    const bool mens = Placket_Wearer == "Mens";
    cケンボロ長.Text(mens ? "16.5" : "12");
    cケンボロ巾.Text(mens ? "2.5" : "2.0");
}

void F袖::Button_タックと行って来い() {
    Img_05.Visible(true);
    const struct {
        platform::ComboBox* box;
        float left, top;
    } places[] = {{&c行って来い長, 650, 7350}, {&cタック1, 3350, 8130}, {&cタック間, 3150, 6900}, {&cカフス巾, 4180, 8740}};
    for (const auto& p : places) {
        p.box->Visible(true);
        p.box->Move(p.left, p.top, Box_Width);
    }
    c袖口囲_01.Move(2500, 9240);
}

void F袖::Button_ギャザーと行って来い() {
    Img_06.Visible(true);
    // cギャザー倍率 is shown but not moved, so it appears wherever it was last placed.
    for (platform::ComboBox* box : {&cギャザー倍率, &c行って来い長, &cカフス巾}) box->Visible(true);
    c行って来い長.Move(650, 7550, Box_Width);
    cカフス巾.Move(4180, 8480, Box_Width);
    c袖口囲_01.Move(2550, 9000);
}

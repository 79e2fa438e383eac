/*
 * Supplies the fabric marking window's design as lists of rows, each tying a pointer to one of its
 * controls to a rectangle, caption, fabric code or picture path. Each call builds a new list and
 * changes nothing in the window. The pointers lead into the window passed in, so a list must not
 * outlive it.
 */
#include "garment/F生地_table.h"

#include "garment/F生地.h"
#include "garment/F生地_pictures.h"

namespace fabric_window {

// An image's size here is its picture's pixel size times 15, rounded: 28 by 14 pixels gives 420 by
// 210 twips, so change both together.
std::vector<Place> Places(class F生地& w) {
    return {
        {&w.Img生地設定, 0, 0, 1700, 6400},
        {&w.Op表地, 240, 120, 1150, 255},
        {&w.Op裏地, 240, 440, 1150, 255},
        {&w.Op芯地, 240, 760, 1150, 255},
        {&w.Opスレキ, 240, 1080, 1150, 255},
        {&w.Op別布A, 240, 1400, 1150, 255},
        {&w.Op別布B, 240, 1720, 1150, 255},
        {&w.Opその他, 240, 2040, 1150, 255},
        {&w.Img_145, 600, 2520, 420, 210},
        {&w.Img_110, 600, 2740, 420, 210},
        {&w.Img_90, 600, 2980, 420, 210},
        {&w.Img_80, 600, 3220, 420, 210},
        {&w.Text_幅, 360, 3460, 680, 270},
        {&w.Img_上矢印, 1040, 3460, 255, 135},
        {&w.Img_下矢印, 1040, 3595, 255, 135},
        {&w.Check二つ折り, 320, 4000, 1095, 255},
        {&w.Check大きい順, 320, 4260, 1095, 255},
        {&w.Check縫い代, 320, 4520, 1095, 255},
        {&w.Img_実行Velk, 530, 5050, 600, 300},
        {&w.Img_実行Zarn, 530, 5050, 600, 300},
        {&w.Img_中止, 530, 5450, 600, 300},
    };
}

// Codes are compared as text with the last two characters of a part's group, so "09" needs its
// leading zero.
std::vector<Fabric_Kind> Fabric_Kinds(class F生地& w) {
    return {
        {&w.Op表地, " 表  地", platform::RGB(255, 255, 255), "15"},
        {&w.Op裏地, " 裏  地", platform::RGB(0, 255, 255), "11"},
        {&w.Op芯地, " 芯  地", platform::RGB(255, 128, 128), "13"},
        {&w.Opスレキ, " スレキ", platform::RGB(0, 255, 0), "10"},
        {&w.Op別布A, " 別布 A", platform::RGB(0, 0, 255), "09"},
        {&w.Op別布B, " 別布 B", platform::RGB(192, 192, 192), "07"},
        {&w.Opその他, " その他", platform::RGB(192, 192, 0), "06"},
    };
}

std::vector<Check_Caption> Check_Captions(class F生地& w) {
    return {{&w.Check二つ折り, "二つ折り"}, {&w.Check大きい順, "大きい順"}, {&w.Check縫い代, "縫代のみ"}};
}

std::vector<Picture_File> Pictures(class F生地& w) {
    return {
        {&w.Img生地設定, Back_Picture.file},   {&w.Img_145, Width_145_Picture.file},
        {&w.Img_110, Width_110_Picture.file},  {&w.Img_90, Width_90_Picture.file},
        {&w.Img_80, Width_80_Picture.file},    {&w.Img_上矢印, Up_Picture.file},
        {&w.Img_下矢印, Down_Picture.file},    {&w.Img_実行Velk, Run_Velk_Picture.file},
        {&w.Img_実行Zarn, Run_Zarn_Picture.file}, {&w.Img_中止, Cancel_Picture.file},
    };
}

}  // namespace fabric_window

// The controls of the finishing window: their places (twips), the lists of the size combos and
// the preset values of the palette.
#include <array>

#include "finishing/F裏.h"
#include "finishing/F裏_table.h"

namespace finish_window {

std::vector<Place> Places(class F裏& w) {
    return {
        {&w.Pu, 0, 0, 10500, 10500},
        {&w.Pic_Zoom, 300, 300, Zoom_Strip_Wide, 400},
        {&w.n_info, 0, 10560, 10500, 400},
        {&w.Frm基地, 10670, 80, 4600, 10490},
        {&w.Pnl_縫い代, 0, 0, 4600, 10490},
        // The seam panel: width box, ALL and help on top, the width keypad beside the seam menu,
        // the corner palette under them and the two buttons at the foot.
        {&w.Text_N, 300, 900, 1200, 360},
        {&w.Lbl_N, 300, 660, 1200, 240},
        {&w.Com_ALL, 1600, 900, 900, 360},
        {&w.Img_Help, 3700, 800, Help_Button_Twips, Help_Button_Twips},
        {&w.Pic_Key, 300, 1500, Seam_Key_Twips_Width, Seam_Key_Twips_Height},
        {&w.Pic_M, 2600, 1500, Seam_Menu_Twips_Width, Seam_Menu_Twips_Height},
        {&w.Pic_kado, 300, 3950, Corner_Twips_Width, Corner_Twips_Height},
        {&w.Com_実行, 300, 8400, 1900, 500},
        {&w.Com_中止, 2400, 8400, 1900, 500},
        {&w.Pnl_GR, 0, 0, 4600, 10490},
        // The increment boxes as a cross over the two keypads, the grading menu below them and
        // the preset palette beside; the size combos at the foot of the panel.
        {&w.Text上, 1135, 440, 735, 360},
        {&w.Text左, 400, 800, 735, 360},
        {&w.Text右, 1870, 800, 735, 360},
        {&w.Text下, 1135, 1160, 735, 360},
        {&w.Lbl_上, 1135, 200, 735, 240},
        {&w.Lbl_左, 100, 860, 280, 240},
        {&w.Lbl_右, 1870, 560, 735, 240},
        {&w.Lbl_下, 850, 1220, 270, 240},
        {&w.Key1, 320, 1700, Key1_Twips_Width, Key1_Twips_Height},
        {&w.Key2, 1620, 1700, Key2_Twips_Width, Key2_Twips_Height},
        {&w.Pic_GR_Menu, 160, 3700, Menu_Twips_Width, Menu_Twips_Height},
        {&w.Button_裏地_実行, 600, 5000, 2000, 800},
        {&w.Pic_L1, 3000, 440, Preset_Width * 15, Preset_Height * 15},
        {&w.c_Size, 3000, 6000, 1200, 330},
        {&w.c相似線, 3000, 6500, 1500, 300},
        {&w.c文字挿入, 3000, 6900, 1500, 300},
        {&w.Frm_Size, 100, 8250, 4400, 2150},
        {&w.c0, 150, 300, 1950, 330},
        {&w.c1, 150, 660, 1950, 330},
        {&w.c2, 150, 1020, 1950, 330},
        {&w.c3, 150, 1380, 1950, 330},
        {&w.c4, 150, 1740, 1950, 330},
        {&w.c5, 2250, 300, 1950, 330},
        {&w.c6, 2250, 660, 1950, 330},
        {&w.c7, 2250, 1020, 1950, 330},
        {&w.c8, 2250, 1380, 1950, 330},
        {&w.c9, 2250, 1740, 1950, 330},
    };
}

const std::vector<Size_Combo>& Size_Combos() {
    static const std::vector<Size_Combo> combos = {
        {{"x", "3", "3S"}, "3S"}, {{"x", "5", "2S"}, "2S"}, {{"x", "7", "S"}, "S"},
        {{"9", "M", "L"}, "M"},   {{"x", "11", "L"}, "L"},  {{"x", "13", "2L"}, "LL"},
        {{"x", "15", "3L"}, "3L"}, {{"x", "17", "4L"}, "4L"}, {{"x", "19", "5L"}, "5L"},
        {{"x", "21", "6L"}, "6L"},
    };
    return combos;
}


}  // namespace finish_window

// The two start-up layouts of the drafting window. Rows are listed in the order of the steps
// of the layout routine (drafting/layout.cpp); within a step the order does not matter.
#include "app/layout_table.h"

#include <array>

namespace layout {
namespace {

constexpr float Off = Off_Screen;
constexpr Show Keep = Show::Keep;
constexpr Show Shown = Show::Shown;
constexpr Show Hidden = Show::Hidden;
constexpr long Light_Grey = 0xC0C0C0;
constexpr long Black = 0x000000;

// The text boxes of the input panel in the large layout (upper, lower and send box) hold one
// line of their 16-point bold font; the panel's rows start at 0, 480 and 880 twips and the
// panel is 1400 twips high.
constexpr float Large_Entry_Height = 400;

// Rows the two layouts share.
constexpr Place Common_Rows[] = {
    // 2: panels hidden at once
    {2, "FrM_Scoop", Off},
    {2, "Img_書庫画", Off},
    {2, "Img下絵", 400, 700, 500, 500, Hidden},
    {2, "Frm_生地区分", Off},
    // 4: print panel (window pixels), its controls (twips)
    {4, "Frm_印刷1", Off, 240, 265, 400},
    {4, "Img_印刷説明1", 150, 120, 3720, 5310},
    {4, "Combプリンタ一覧", 1250, 670, 2450},
    {4, "Cmb印刷倍率", 1220, 1150, 700},
    {4, "Che_カラー印刷", 1650, 1650, 275, 275},
    {4, "Che_縫代色", 1650, 2100, 255, 275},
    {4, "Che_トンボ", 3350, 1200, 255, 275},
    {4, "Che_点線枠", 3350, 1650, 255, 275},
    {4, "Che_縦順", 3350, 2100, 255, 275},
    {4, "Comロゴ配置", 360, 2570, 1095, 300},
    {4, "Com順番表", 1560, 2570, 855, 300},
    {4, "Comトンボ範囲", 2520, 2570, 1200, 300},
    {4, "Com印刷止1", 700, 5450, 1280, 400},
    {4, "Com印刷_次1", 2400, 5450, 1200, 400},
    {4, "Img_印刷位置左右変更", 3620, 20, 300, 300},
    {4, "Cmb印刷用紙", 1700, 4250, 2000},
    {4, "Frmユーザー定義", 190, 4680, 3620, 620},
    {4, "img_用紙_横寸", 140, 270, 550, 255},
    {4, "img_用紙_縦寸", 1550, 270, 550, 255},
    {4, "Text横寸法1", 750, 190, 615, 270},
    {4, "Text縦寸法1", 2160, 190, 615, 270},
    {4, "Comユーザー定義実行", 2900, 240, 600, 255},
    {4, "Frm_トンボ調整", 20, 20, 3900, 5900, Hidden},
    {4, "Pic_トンボ調整", 20, 20, 3900, 3900},
    {4, "Pic20", 500, 4180, 2980, 560},
    {4, "Pic21", 2, 2, 51, 51},
    {4, "Pic22", 202, 202, 51, 51},
    {4, "Lbl印刷枠xy", 70, 120, 100, 10},
    {4, "Frm_印刷3", Off, 410, 265, 235},
    {4, "Img_スキップ説明", 120, 500, 3735, 1290},
    {4, "Com印刷戻3", 450, 2120, 1400, 275, Keep, 8},
    {4, "Com印刷止3", 450, 2420, 1400, 275, Keep, 8},
    {4, "Com印刷_並", 2260, 2120, 1400, 275, Keep, 8},
    {4, "Com印刷_細", 2260, 2420, 1400, 275, Keep, 8},
    // 7: tool pictures and the panels beside them
    {7, "Pic2", 95, 220, 1280, 375},
    {7, "Pic6", 120, 400, 1250, 320},
    {7, "Pic7", 120, 750, 1240, 2425},
    {7, "Pic19", 1400, 300, 410, 480},
    {7, "Pic_Pat", Off, 50, 1200, 3185},
    {7, "Frm_解像度", 160, 240, 3400, 2800},
    {7, "Pic_解像度", 100, 150, 1160, 2060},
    {7, "Pic14", 30, 60, 3390, 6850},
    {7, "Pic17", 20, 7300, 2375, 380},
    {7, "Txt_合印用テキスト", 20, 6920, 3400, 300},
    {7, "L1s", 2380, 7300, 1040},
    {7, "Pic15", 200, 400, 2400, 2130},
    {7, "Pic8", 10, 0, 15255, 1272},
    // 11: text panel after Menu_Panel_Top (Text5's Top follows L3)
    {11, "Pic11", 60, 780, 2751, 710},
    {11, "Lbl_txt", 60, 180, 2800, 180, Keep, 8, false, {}, Light_Grey},
    // 12: automatic-drafting picture panel (its frame's place is each layout's)
    {12, "ImgB衿1", 120, 120, 1320, 720},
    {12, "ImgB衿2", 120, 840, 1320, 720},
    {12, "ImgBA_0", 120, 1600, 1320, 1440},
    {12, "ImgBAH_02", 120, 3080, 1320, 1440},
    {12, "Img裾カーブ", 120, 4560, 1320, 1440},
    {12, "Img袖山", 120, 6040, 1320, 1440},
    {12, "Imgシャツ衿", 120, 7540, 1320, 1440},
    {12, "ImgF衿1", 1560, 120, 1320, 720},
    {12, "ImgF衿2", 1560, 840, 1320, 720},
    {12, "ImgFAH_0", 1560, 1600, 1320, 1440},
    {12, "ImgFAH_02", 1560, 3080, 1320, 1440},
    {12, "Imgフレアー上", 1560, 4560, 1320, 720},
    {12, "Imgフレアー下", 1560, 5280, 1320, 720},
    {12, "Imgダーツ", 1560, 6040, 1320, 1440},
    {12, "Imgパネルライン", 1560, 7540, 1320, 1440},
    {12, "cダーツ", 2160, 7120, 655, {}, Keep, 9},
    // 14: symbol box, collar strip, text-change panel, product label, data panel
    {14, "Frmk_Box", 0, {}, 1024, 93, Hidden},   // Top below the guidance line, by screen size
    {14, "FrmSK", 12300, 0, 2900, 1100},
    {14, "PicK", 140, 40, 12000, 1350, Keep, 0, false, {}, Black},
    {14, "Pic_KCol", 120, 160, 2010, 210},
    {14, "Img_本取り出し", 140, 395, 600, 300},
    {14, "Img_記号入替", 720, 395, 600, 300},
    {14, "Img_記号削除", 1290, 395, 600, 300},
    {14, "Img_k表示", 1890, 395, 300, 300},
    {14, "Img_記号割込", 2170, 395, 600, 300},
    {14, "Img_コメント", 2170, 95, 600, 300},
    {14, "Frm_衿1", Off, {}, 1100, 165},
    {14, "Pic衿", 0, 0, 15200, 2000},
    {14, "E_色パレット", 7860, 1990, 650, 430},
    {14, "E_Info", 100, 2020, 7700, 400},
    {14, "E_info2", 13050, 2020, 2130, 400},
    {14, "Pic_eri", 8460, 2000, 4500, 440},
    {14, "Frm_Txt変更", 0, 3550, 3360, 1650, Hidden},
    {14, "Frm_品番", Off, {}, 290, 700},   // Top below the guidance line, by screen size
    {14, "Pic10", 80, 50, 4200, 8080},
    {14, "文字版", 80, 8200, 4200, 2500},
    {14, "Txt_No", 800, 8230, 2000, 340},
    {14, "Txt_名称", 800, 8700, 2000, 340},
    {14, "Pic16", 3000, 8250, 1180, 780},
    {14, "c表地", 1300, 9120},
    {14, "c裏地", 1300, 9540},
    {14, "c芯", 2450, 9120},
    {14, "cCut", 2450, 9540},
    {14, "cスレキ", 3700, 9120},
    {14, "Check5", 850, 9950, 1400},
    {14, "Option4", 180, 8700, 500},
    {14, "Option3", 180, 9100, 500},
    {14, "Option2", 180, 9500, 500},
    {14, "Option1", 180, 9900, 500},
    {14, "Pic生地区分", 260, 240, 900, 2600},
    // The size table lies over the canvas (window pixels; its place by Form2::Size_Table_Place).
    {14, "Frm_DataBase", Off, 0, 233, 600},
    {14, "Img_Data", 0, 0, 2500, 7950},
    {14, "Text_線長", 480, 30, 620, 270, Keep, 8},
    {14, "Text_角度", 1580, 30, 620, 270, Keep, 8},
    {14, "Picサイズ測定", 2280, 240, 660, 3520},
    // the measuring boxes and the specification fields over the picture of their labels, each
    // right of its label (the wide rows of remarks and the measuring boxes start past theirs)
    {14, "txt1", 950, 300, 1230, 240, Keep, 8},
    {14, "txt2", 950, 540, 1230, 240, Keep, 8},
    {14, "txt3", 950, 780, 1230, 240, Keep, 8},
    {14, "txt4", 950, 1020, 1230, 240, Keep, 8},
    {14, "txt5", 950, 1260, 1230, 240, Keep, 8},
    {14, "txt6", 950, 1500, 1230, 240, Keep, 8},
    {14, "txt7", 520, 1740, 1655, 275, Keep, 8},
    {14, "txt8", 950, 1980, 1230, 240, Keep, 8},
    {14, "txt9", 950, 2220, 1230, 240, Keep, 8},
    {14, "txt10", 950, 2460, 1230, 240, Keep, 8},
    {14, "txt11", 950, 2700, 1230, 240, Keep, 8},
    {14, "txt12", 950, 2940, 1230, 240, Keep, 8},
    {14, "txt13", 950, 3180, 1230, 240, Keep, 8},
    {14, "txt14", 950, 3420, 1230, 240, Keep, 8},
    {14, "txt15", 950, 3660, 1230, 240, Keep, 8},
    {14, "txt16", 950, 3900, 1230, 240, Keep, 8},
    {14, "txt17", 520, 4120, 1655, 260, Keep, 8},
    {14, "txt18", 950, 4360, 1230, 240, Keep, 8},
    {14, "txt19", 950, 4600, 1230, 240, Keep, 8},
    {14, "txt20", 950, 4840, 1230, 240, Keep, 8},
    {14, "txt21", 950, 5080, 1230, 240, Keep, 8},
    {14, "txt22", 520, 5320, 1655, 260, Keep, 8},
    {14, "txt23", 950, 5560, 1230, 240, Keep, 8},
    {14, "txt24", 950, 5800, 1230, 240, Keep, 8},
    {14, "txt25", 950, 6040, 1230, 240, Keep, 8},
    {14, "txt26", 950, 6280, 1230, 240, Keep, 8},
    {14, "txt27", 950, 6520, 1230, 240, Keep, 8},
    {14, "txt28", 950, 6760, 1230, 240, Keep, 8},
    {14, "txt29", 950, 7000, 1230, 240, Keep, 8},
    {14, "txt30", 950, 7240, 1230, 240, Keep, 8},
    {14, "txt31", 950, 7500, 1230, 270, Keep, 8},
};

constexpr Place Small_Places[] = {
    // 4: print panel (window pixels), its controls (twips)
    {4, "Comトンボ登録", 1300, 5000, 1200, 500},
    {4, "Btn_出荷時", 3100, 5500, 700, 350},
    {4, "Lbl用紙Size", 80, 100, 90, 16},
    // 5: move pad and calculator
    {5, "Pic_Moov", 1620, 6850, 1440, 1040, Shown},
    {5, "電卓2", 1560, 8000, 1660, 1650},
    {5, "電卓ラベル", 80, 95, 1500, 260},
    {5, "Pic_電卓Key1", 70, 400, 872, 1160, Shown},
    {5, "Pic_電卓Key2", 1000, 400, 590, 1160, Shown},
    // 7: tool pictures and the panels beside them
    {7, "Pic5", 1580, 200, 510, 660},
    {7, "Pic4", 2100, 200, 510, 660},
    {7, "Pic3", 2610, 200, 510, 660},
    {7, "Pic_DXF", Off, 4850, 1680, 3650},
    {7, "Frm合印テキストのBase", Off, 410, 3450, 7700},
    {7, "Frm_8", Off, 20, 1024, 87},  // below the guidance line
    // The archive selector covers the input strip and the strip pad whole while it is open.
    {7, "Frm_ブランド表", Off, 3100, 3000, 2800},
    // 8: lower column
    {8, "Lbl_ファイル名", 100, 580, 1460, 260},
    {8, "Frm_A", 160, 880, 1300, 3300},
    {8, "Shape1", 140, 430, 1050, 700},
    {8, "Chec直交", 230, 500, 855, 255},
    {8, "Chec点捕", 230, 800, 855, 255},
    {8, "Pic_書庫画", 250, 2220, 795, 900},
    // On the thumbnail's picture, clear of its border.
    {8, "Lbl_書庫No表示", 300, 2250, 360, 255, Keep, 8, false, {}, -1, true},
    {8, "Frm_B", 1600, 880, 1475, 3300},
    // 9: toolbars
    {9, "Pic1", 320, 5300, 876, 1440, Shown},
    {9, "Pic13", 1300, 5300, 860, 1440, Shown},
    {9, "Pic12", 2300, 5300, 820, 1440, Shown},
    {9, "Pic1_2", 200, 5800, 1161, 1910},
    // 10: input panel, range panel, butting panel (the two panels take the calculator's place
    // while they show, covering it whole)
    {10, "Frm_入力Box", 120, 4200, 2980, 1000},
    {10, "Text1", 20, 0, 2940, 250, Keep, 11},
    {10, "Text2", 20, 350, 2940, 250, Keep, 11},
    {10, "Text度分秒", Off, 700, 2760, 270, Keep, 11},
    {10, "Text送る", 20, 680, 800, 270, Keep, 11},
    {10, "Pic18", 820, 640, 2120, 330, Shown},
    {10, "Pic18_2", {}, {}, {}, {}, Hidden},
    {10, "Frm_New範囲", 1560, 8000, 1750, 1750, Hidden},
    {10, "Lbl_New範囲", 480, 400, 1200, 300},
    {10, "Com_Nwe範囲解除", 280, 800, 1200, 360},
    {10, "Frm突合せ", 1560, 8000, 1750, 1750, Hidden},
    {10, "Com繋がり解除", 190, 500, 1400, 350},
    {10, "Com線入替", 190, 1000, 1400, 350},
    {10, "Com現状復帰", 360, 750, 1100, 400, Keep, 12},
    {10, "Com印刷へ進む", Off, 350, 1050, 280},
    // 11: text panel after Menu_Panel_Top (Text5's Top follows L3; L3's width and Text5's
    // place are Menu_Panel_Top's, which keeps the two lists apart)
    {11, "L3", 70, 1550, {}, 7430, Keep, 11},
    {11, "Text3", 70, 9000, 3200, 320},
    {11, "Text5", {}, {}, {}, 350, Keep, 10},
    // 12: the automatic-drafting panel reaches past the calculator's right edge and the plot
    // buttons' bottom, covering them whole
    {12, "Frm_Auto作図", Off, 0, 3300, 10500},
    // 13: guidance line (window pixels)
    {13, "info", 0, 0, 1920, 20, Keep, 9},
    // 14: symbol box, collar strip, text-change panel, product label, data panel
    {14, "TextK_Info", 120, 700, 2660, 285, Keep, 9},
    // The storage-box panels and the product label panel open below the guidance line, which
    // their commands write to.
    {14, "Frmk_Box", {}, 20},
    {14, "Frm_衿1", {}, 20},
    {14, "Frm_品番", {}, 20},
};

constexpr Place Large_Places[] = {
    // 4: print panel (window pixels), its controls (twips)
    {4, "Comトンボ登録", 1550, 5000, 975, 460},
    // The factory-inset button has no place of its own here: it takes the small layout's,
    // below the register button, instead of covering the nudge pad at the frame's corner.
    {4, "Btn_出荷時", 3100, 5500, 700, 350},
    {4, "Lbl用紙Size", 80, 100, 98, 16},
    // 5: move pad and calculator
    {5, "Pic_Moov", {}, {}, {}, {}, Hidden},
    {5, "Pic_Moov_2", 2080, 7900, 2300, 1200, Shown},
    {5, "電卓2", 2080, 9250, 2300, 2200},
    {5, "電卓ラベル", 150, 100, 2080, 380, Keep, 17},
    {5, "Pic_電卓Key11", 70, 530, 1193, 1575, Shown},
    {5, "Pic_電卓Key22", 1400, 530, 830, 1575, Shown},
    // 7: tool pictures and the panels beside them
    {7, "Pic5", 2180, 200, 510, 660},
    {7, "Pic4", 2700, 200, 510, 660},
    {7, "Pic3", 3210, 200, 510, 660},
    {7, "Pic_DXF", Off, 5160, 1680, 3650},
    {7, "Frm合印テキストのBase", Off, 410, 3450, 7700},
    {7, "Frm_8", Off, 28, 1024, 87},  // below the guidance line
    // The archive selector covers the input strip and the strip pad whole while it is open.
    {7, "Frm_ブランド表", Off, 3100, 4250, 2800},
    // 8: lower column
    {8, "Frm_A", 160, 880, 1900, 3300},
    {8, "Shape1", 120, 700, 1680, 1000},
    {8, "Chec直交", 200, 800, 1500, 350, Keep, 12, false, " 直　交"},
    {8, "Chec点捕", 200, 1200, 1500, 350, Keep, 12, false, " 点捕獲"},
    {8, "Pic_書庫画", 610, 2220, 795, 900},
    {8, "Lbl_書庫No表示", 210, 2250, 360, 255, Keep, 10, false, {}, -1, true},
    {8, "Frm_B", 2200, 880, 1475, 3300},
    // 9: toolbars
    {9, "Pic1_2", 280, 5800, 1170, 1900, Shown},
    {9, "Pic13_2", 1720, 5800, 1161, 1910, Shown},
    {9, "Pic12_2", 3200, 5800, 1161, 1910, Shown},
    // 10: input panel, range panel, butting panel (the two panels take the move pad's place
    // while they show, covering it whole, between the keypads and the calculator)
    {10, "Frm_入力Box", 120, 4200, 4240, 1400},
    {10, "Text1", 20, 0, 4180, Large_Entry_Height, Keep, 16, true},
    {10, "Text2", 20, 480, 4180, Large_Entry_Height, Keep, 16, true},
    {10, "Text度分秒", Off, 700, 2760, 270, Keep, 16, true},
    {10, "Text送る", 20, 880, 1200, Large_Entry_Height, Keep, 16, true},
    {10, "Pic18", {}, {}, {}, {}, Hidden},
    {10, "Pic18_2", 1220, 930, 2970, 440},
    {10, "Frm_New範囲", 1800, 7750, 2600, 1500, Hidden},
    {10, "Lbl_New範囲", 550, 500, 1200, 300},
    {10, "Com_Nwe範囲解除", 430, 900, 1200, 360},
    {10, "Frm突合せ", 1800, 7750, 2600, 1500, Hidden},
    {10, "Com繋がり解除", 250, 500, 1500, 380},
    {10, "Com線入替", 250, 1000, 1500, 380},
    {10, "Com現状復帰", 380, 750, 1050, 320, Keep, 12},
    {10, "Com印刷へ進む", Off, 350, 1050, 380},
    // 11: text panel after Menu_Panel_Top (as above)
    {11, "L3", 70, 1550, {}, 9000, Keep, 12},
    {11, "Text3", 70, 7120, 2880, 290, Keep, 8},
    {11, "Text5", {}, {}, {}, 350, Keep, 12},
    // 12: the automatic-drafting panel spans the input strip and the palettes beside the
    // toolbar and reaches past the calculator's bottom, covering them, the plot buttons and
    // the calculator whole
    {12, "Frm_Auto作図", Off, 0, 4400, 11500},
    // 13: guidance line (window pixels)
    {13, "info", 0, 0, 1920, 28, Keep, 12},
    // 14: symbol box, collar strip, text-change panel, product label, data panel
    {14, "TextK_Info", 120, 700, 2660, 285},
    {14, "Frmk_Box", {}, 28},
    {14, "Frm_衿1", {}, 28},
    {14, "Frm_品番", {}, 28},
};

// Grids the two layouts share.
constexpr Grid Common_Grid_Rows[] = {
    {"Pic2", 8, 2, 2},    {"Pic3", 4, 4},          {"Pic4", 3, 3},
    {"Pic5", 4, 4},       {"Pic6", 8, 2, 2, true}, {"Pic7", 4, 8},
    {"Pic8", 26, 2},      {"Pic11", 7, 2},         {"Pic14", 2, 20},
    {"Pic15", 2, 5},      {"Pic17", 6, 1},         {"Pic19", 4, 4},
    {"Pic20", 5, 2},      {"Pic21", 3, 3},         {"Pic22", 3, 3},
    {"Pic_Pat", 1, 13},   {"Pic_解像度", 5, 9},     {"PicK", 25, 3},
    {"Pic_KCol", 13, 1, 0, true}, {"Pic衿", 15, 2}, {"E_色パレット", 3, 2},
    {"Pic_eri", 6, 1},    {"Picサイズ測定", 1, 11}, {"Pic生地区分", 1, 8},
};

constexpr Grid Small_Grids[] = {
    {"Pic1", 3, 5},  {"Pic12", 3, 5},        {"Pic13", 3, 5},        {"Pic10", 3, 20},
    {"Pic16", 3, 2}, {"Pic18", 4, 1},        {"Pic_DXF", 1, 12},     {"Pic_電卓Key1", 3, 4},
    {"Pic_電卓Key2", 2, 4},
};

constexpr Grid Large_Grids[] = {
    {"Pic1_2", 3, 5}, {"Pic12_2", 3, 5},     {"Pic13_2", 3, 5},      {"Pic10", 3, 50},
    {"Pic16", 5, 1},  {"Pic18_2", 4, 1},     {"Pic_DXF", 1, 12},     {"Pic_電卓Key11", 3, 4},
    {"Pic_電卓Key22", 2, 4},
};

// Menu indices follow Menu_Items: edit, file, measure, toolbox, sewing, parts, text, align.
// The file menu's rows lie level with the main menu's rows of the same number, as in the large
// layout, so that a row is found by its number in either menu.
constexpr Menu_Place Small_Menus[] = {
    {"PicMenu1", 0, 300, 1575},  {"PicMenu2", 1, 20, 1500},
    {"PicMenu3", 2, 520, 1500},  {"PicMenu4", 3, 800, 1500},
    {"PicMenu5", 4, 1000, 1500}, {"PicMenu6", 5, 1280, 1500},
    {"Pic一括Menu", 6, 0, 1575}, {"Pic一括Sub1", 7, 280, 1500},
};

constexpr Menu_Place Large_Menus[] = {
    {"PicMenu1", 0, 300, 2200},  {"PicMenu2", 1, 20, 2200},
    {"PicMenu3", 2, 250, 2200},  {"PicMenu4", 3, 540, 2200},
    {"PicMenu5", 4, 800, 2200},  {"PicMenu6", 5, 1030, 2200},
    {"Pic一括Menu", 6, 300, 2200}, {"Pic一括Sub1", 7, 0, 2200},
};

constexpr std::array<std::string_view, 5> Scale_Items = {"1/1", "1/2", "1/3", "1/4", "1/5"};
constexpr std::array<std::string_view, 8> Paper_List = {"ユーザー定義", "A0", "A1", "A2",
                                                        "A3",           "A4", "B3", "B4"};

}  // namespace

const Screen_Layout Small_Layout = {
    235, 20, 28, 255, 0, true, Small_Places, Small_Grids, Small_Menus,
};

const Screen_Layout Large_Layout = {
    300, 30, 28, 306, 12, false, Large_Places, Large_Grids, Large_Menus,
};

const std::span<const Place> Common_Places_Table = Common_Rows;
const std::span<const Grid> Common_Grids = Common_Grid_Rows;
const std::span<const std::string_view> Print_Scale_Items = Scale_Items;
const std::span<const std::string_view> Paper_Items = Paper_List;

}  // namespace layout

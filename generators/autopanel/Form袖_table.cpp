// The controls of the panel's pages: caption, load text, colours, font size and position of
// each, and the value lists of the combo boxes. Positions inside a frame are twips.
#include "generators/autopanel/Form袖_table.h"

#include "core/basic/basic.h"

namespace {

// Holds the panel's layout as data: rows that place and dress the controls, rows that fill the
// combo boxes, and rows for the slot menu. The first two tables are built anew on a call and point
// into the panel passed in, so their rows must not outlive it. The slot menu's table names class
// members instead, is built once and fits whichever panel it is applied to. Ranges of numbers in
// the lists are turned into text by a helper. The -1 here marks a colour left unset; no packed RGB
// value is negative, so it cannot be mistaken for one.
constexpr long None = -1;
// In a row the background stands before the text colour, so Black, Cyan means cyan text on black.
// Rows share these constants in both columns, so changing one recolours every control that names
// it.
constexpr long Dark_Grey = platform::RGB(0x40, 0x40, 0x40);
constexpr long Light_Grey = platform::RGB(0xC0, 0xC0, 0xC0);
constexpr long Black = platform::RGB(0, 0, 0);
constexpr long White = platform::RGB(0xFF, 0xFF, 0xFF);
constexpr long Cyan = platform::RGB(0, 0xFF, 0xFF);
constexpr long Green = platform::RGB(0, 0xFF, 0);
constexpr long Yellow = platform::RGB(0xFF, 0xFF, 0);
constexpr long Red = platform::RGB(0xFF, 0, 0);
constexpr long Pink = platform::RGB(0xFF, 0xC0, 0xC0);
constexpr long Light_Green = platform::RGB(0x80, 0xFF, 0x80);
constexpr long Mid_Grey = platform::RGB(0x80, 0x80, 0x80);
constexpr long Lilac = platform::RGB(0xC0, 0xC0, 0xFF);

// from, from + step .. to, each as `pattern`; with `whole_plain` whole numbers without decimals.
std::vector<std::string> Steps(double from, double to, double step, const char* pattern,
                               bool whole_plain = false) {
    std::vector<std::string> out;
    // Adding 0.5 before the cut rounds to the nearest step count: 0.1 has no exact binary form,
    // and a quotient just under 115 would otherwise lose the last entry. The range must ascend
    // with a positive step.
    const int n = static_cast<int>((to - from) / step + 0.5);
    for (int k = 0; k <= n; ++k) {
        // Computed from the start each time rather than by adding the step to the previous value,
        // so rounding errors do not build up along the list.
        const double v = from + k * step;
        // Wholeness is judged on the value rounded to one decimal, so a tiny binary error does not
        // matter. With the flag set, 5 to 14 by 0.5 reads 5, 5.5, 6 and so on to 14.
        const bool whole = whole_plain && basic::Format(v, "0.0").ends_with(".0");
        out.push_back(basic::Format(v, whole ? "0" : pattern));
    }
    return out;
}

}  // namespace

// The load texts are the values a run reads if the user changes nothing. The flare page's 16, 32
// and 68 give a waist radius of 68 * 16 / (32 - 16) = 68 and a hem radius of 136, which can be
// drawn.
std::vector<Panel_Control> Panel_Controls(class Form袖& f) {
    using C = Panel_Control;
    // Load text tells null from empty: frames, pictures, options and check boxes carry null, while
    // the combo and text boxes carry a string.
    return {
        // button-hole page
        C{&f.Frm_穴, "", nullptr, None, None, 9, 120, 120, 2175, 6000},
        C{&f.Img_穴, "", nullptr, None, None, 9, 120, 240, 1920, 5625},
        C{&f.c穴Size, "", "15", Black, Cyan, 9, 1080, 500, 855, 300},
        C{&f.c個数, "", "1", Black, Green, 9, 1080, 1020, 855, 300},
        C{&f.c間隔, "", "8.5", Black, White, 9, 1080, 1480, 855, 300},
        C{&f.c穴切替, "", "穴と釦", Black, Yellow, 8, 1080, 1970, 855, 285},
        C{&f.Option1_1, "Option1", nullptr, Black, None, 9, 480, 2760, 255, 255},
        C{&f.Option1_2, "Option1", nullptr, Black, None, 9, 480, 3240, 255, 255},
        C{&f.Option1_3, "Option1", nullptr, Black, None, 9, 480, 3840, 255, 255},
        C{&f.Option1_4, "Option1", nullptr, Black, None, 9, 480, 4370, 255, 255},
        C{&f.Option1_5, "Option1", nullptr, Black, None, 9, 480, 4890, 255, 255},
        C{&f.Option1_6, "Option1", nullptr, Black, None, 9, 480, 5420, 255, 255},
        C{&f.Frm_穴名, "テキスト", nullptr, None, Mid_Grey, 8, 120, 6250, 2175, 1800},
        C{&f.Option2_1, "表記しない", nullptr, None, None, 9, 360, 240, 1335, 255},
        C{&f.Option2_2, "ネムリ穴", nullptr, None, None, 9, 360, 540, 1335, 255},
        C{&f.Option2_3, "ハト目穴", nullptr, None, None, 9, 360, 840, 1335, 255},
        C{&f.Option2_4, "ネムリ鳩目", nullptr, None, None, 9, 360, 1140, 1335, 255},
        C{&f.Option2_5, "流れ鳩目穴", nullptr, None, None, 9, 360, 1440, 1335, 255},
        C{&f.Frm_配置, "", nullptr, None, None, 9, 120, 8050, 2175, 1000},
        C{&f.Check配置, "  線へ配置", nullptr, None, None, 9.75f, 240, 180, 1695, 275},
        C{&f.Lbl_下がり, "下がり", nullptr, None, None, 9, 240, 650, 625, 180},
        C{&f.Com下がり, "", "0", Black, White, 9, 960, 600, 960, 300},
        C{&f.Img_ボタン実行, "", nullptr, None, None, 9, 400, 9150, 600, 300},
        C{&f.Img_キャンセル, "", nullptr, None, None, 9, 1400, 9150, 600, 300},
        // waistband page
        C{&f.img_ベルト, "", nullptr, None, None, 9, 0, 0, 4935, 8490},
        C{&f.Option_前明き, "前明き", nullptr, Light_Grey, None, 9, 500, 160, 1100, 255},
        C{&f.Option_脇明き, "脇明き", nullptr, Light_Grey, None, 9, 500, 460, 1100, 255},
        C{&f.Option_後明き, "後明き", nullptr, Light_Grey, None, 9, 500, 760, 1100, 255},
        C{&f.Checkボタン, "釦・穴", nullptr, Light_Grey, None, 9, 1900, 160, 1100, 255},
        C{&f.Check芯, "芯", nullptr, Light_Grey, None, 9, 1900, 460, 1280, 255},
        C{&f.Check縫い代, "縫い代", nullptr, Light_Grey, None, 9, 1900, 760, 1100, 255},
        C{&f.Checkループ, "ベルト通し", nullptr, Light_Grey, None, 9, 3200, 160, 1400, 255},
        C{&f.Checkステッチ, "ステッチ", nullptr, Light_Grey, None, 9, 3200, 460, 1400, 255},
        C{&f.cベルト幅, "", "3.0", Red, White, 9, 3800, 2300, 655, 300},
        C{&f.c釦, "", "1.5", Light_Green, Dark_Grey, 9, 2700, 1580, 655, 300},
        C{&f.cステッチ幅, "", "0.15", Dark_Grey, White, 9, 1500, 1580, 855, 300},
        C{&f.cベルト持ち出し, "", "3.0", Cyan, Dark_Grey, 9, 2700, 3160, 655, 300},
        C{&f.cループ位置_FX, "", "8.0", Pink, Black, 9, 1750, 3160, 655, 300},
        C{&f.cループ位置_BX, "", "8.0", Pink, Black, 9, 2150, 4640, 655, 300},
        C{&f.cループ位置_Y, "", "0.5", Dark_Grey, White, 9, 3000, 3940, 655, 300},
        C{&f.cループ幅, "", "1.2", Green, Dark_Grey, 9, 2800, 5650, 655, 300},
        C{&f.c縫代_上, "", "1.2", Yellow, Dark_Grey, 9, 1150, 3940, 655, 300},
        C{&f.c縫代_下, "", "1.0", Yellow, Dark_Grey, 9, 1050, 5650, 655, 300},
        C{&f.Img_ベルト実行1, "", nullptr, None, None, 9, 4220, 6665, 600, 300},
        C{&f.Img_ベルト実行2, "", nullptr, None, None, 9, 4220, 7700, 600, 300},
        // flare page
        C{&f.Imgフレアー, "", nullptr, None, None, 9, 0, 0, 4935, 8490},
        C{&f.Text上, "", "16", Dark_Grey, Lilac, 9, 2150, 2550, 570, 275},
        C{&f.Text下, "", "32", Dark_Grey, Green, 9, 3000, 7150, 570, 275},
        C{&f.Text丈, "", "68", Dark_Grey, Cyan, 9, 540, 4900, 570, 275},
        C{&f.c点数, "", "4", Dark_Grey, White, 9, 2700, 5750, 615, 300},
        C{&f.Img_フレアー実行, "", nullptr, None, None, 9, 4220, 7700, 600, 300},
    };
}

// Each box's load text in Panel_Controls is spelled exactly like one of its entries here, such as
// "3.0" rather than "3"; keep the two in step when editing either.
std::vector<Panel_List> Panel_Lists(class Form袖& f) {
    // Fills two boxes, so an edit here changes the choices of both.
    const std::vector<std::string> loop_x = {"6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5", "10", "10.5"};
    const std::vector<std::string> seam = {"0.5", "0.7", "1.0", "1.2", "1.5", "1.7"};
    std::vector<std::string> belt = Steps(1.0, 9.5, 0.5, "0.0");
    // Added by hand because the pattern would write it as "10.0"; the steps therefore stop at 9.5.
    belt.push_back("10");
    std::vector<std::string> drop = Steps(0.5, 12.0, 0.1, "0.0");
    // Zero goes in front as a separate entry because the steps start at 0.5; nothing between the
    // two is offered.
    drop.insert(drop.begin(), "0");
    // The three texts of c穴切替 are compared whole in Button_Hole_Page, so an entry reworded only
    // here would draw neither holes nor buttons. c点数 counts the points between the arc's ends: 4
    // becomes 6 points in Flare_Page.
    return {
        {&f.cベルト幅, belt},
        {&f.c釦, {"1.0", "1.2", "1.5", "1.8", "2.1", "2.3", "2.6", "2.9", "3.2", "3.6", "4.0"}},
        {&f.cステッチ幅, {"0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.5", "0.8"}},
        {&f.cベルト持ち出し, {"3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "7.0", "8.0"}},
        {&f.cループ位置_FX, loop_x},
        {&f.cループ幅, {"1.0", "1.2", "1.5", "2.0", "2.5", "3.0", "3.5"}},
        {&f.cループ位置_Y, {"0", "0.3", "0.5", "0.8", "1.0", "1.2", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0"}},
        {&f.cループ位置_BX, loop_x},
        {&f.c縫代_上, seam},
        {&f.c縫代_下, seam},
        {&f.c穴Size, {"10", "11", "12", "13", "15", "18", "21", "23", "26", "29", "31", "33", "36", "40"}},
        {&f.c間隔, Steps(5, 14, 0.5, "0.0", true)},
        {&f.c個数, Steps(1, 10, 1, "0")},
        {&f.c穴切替, {"穴と釦", "穴のみ", "釦のみ"}},
        {&f.c点数, Steps(3, 14, 1, "0")},
        {&f.Com下がり, drop},
    };
}

// Exactly one of the two member pointers in a row is set, and the other is null, so code walking
// the rows must test which before using it.
const std::vector<Slot_Menu_Control>& Slot_Menu_Controls() {
    // Left edges and widths share out the menu's four cells: Export starts at 3.4 and ends at 4.0.
    // InPort has the same left edge and sits at 0.2, just below Export's height of 0.19.
    static const std::vector<Slot_Menu_Control> rows = {
        {&Form袖::Opt取出し, nullptr, "取出し", 0.49f, 0, 0.6f, 0.18f},
        {&Form袖::Opt閲覧, nullptr, "閲覧", 1.1f, 0, 0.6f, 0.18f},
        {nullptr, &Form袖::Com_Temp確定, "確定", 1.7f, 0, 0.6f, 0.19f},
        {nullptr, &Form袖::Com_Temp戻る, "戻る", 2.3f, 0, 0.5f, 0.19f},
        {nullptr, &Form袖::Com_保存, "Save", 2.8f, 0, 0.6f, 0.19f},
        {nullptr, &Form袖::Com_Export, "Export", 3.4f, 0, 0.6f, 0.19f},
        {nullptr, &Form袖::Com_InPort, "InPort", 3.4f, 0.2f, 0.6f, 0.19f},
    };
    // The reference stays valid after the call because the rows are static.
    return rows;
}

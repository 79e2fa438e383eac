// Captions, value lists and the designed place of the two-piece sleeve window's controls.
#include <cstdio>
#include <string>

#include "app/startup.h"
#include "core/basic/basic.h"
#include "app/tool_state.h"
#include "core/geometry/crossing.h"
#include "generators/sleeve2/F二枚袖.h"


namespace {

constexpr int Quit_Slot_F二枚袖 = 2;
constexpr float Canvas_Scale = 3200;

// A counted list: the texts of v x 0.1 for v = first, first + step, ..., last.
struct Counted_List {
    platform::ComboBox F二枚袖::*box;
    const char* lead;  // an item before the counted ones ("" none)
    double first, last, step;
    const char* designed;
};

void Fill(platform::ComboBox& box, const Counted_List& list) {
    if (*list.lead) box.AddItem(list.lead);
    const int steps = static_cast<int>((list.last - list.first) / list.step + 0.5);
    for (int k = 0; k <= steps; ++k) box.AddItem(Sleeve2_General((list.first + k * list.step) * 0.1));
}

}  // namespace

static std::string General_Text(double value, int digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*G", digits, value);
    std::string s = text;
    if (s == "-0") s = "0";
    return s;
}

std::string Sleeve2_General(double value) { return General_Text(value, 15); }
std::string Sleeve2_General(float value) { return General_Text(value, 7); }

void F二枚袖::Form_Load() {
    Caption("二枚袖");
    Com身頃へ.Caption("<");
    Com身頃へ.ToolTipText(" < 前ページへ戻る >");
    Com山.Caption("山");
    Com袖.Caption("袖下");
    Com裏地.Caption("裏地");
    Com設定.Caption("設定");
    ComBrellinへ.Caption("実行");
    ComEnd2.Caption("X");
    Com_高精度_01.Caption("初期化");
    Check0.Caption("< 身頃へ >");
    Check1.Caption(" < 基 型 >");
    Check2.Caption("  < 山 >");
    Check3.Caption("  < AH >");
    Check4.Caption(" < 表 地 >");
    Check5.Caption(" < 裏 地 >");

    // The canvas's place and its user scale; the steps draw through it while it is hidden too.
    ScaleMode(platform::vbPixels);
    Pic1.Move(384, 20, 647, 647);
    Pic1.Scale(0, 0, Canvas_Scale, Canvas_Scale);
    Pic1.BackColor(platform::vbBlack);

    // The lists, in the order the window fills them; filling fires no Click.
    const Counted_List lists[] = {
        {&F二枚袖::c振り角度_01, "", 0, 50, 10, "3"},
        {&F二枚袖::c山高パーセント_01, "", 650, 870, 5, "80"},
        {&F二枚袖::c山高センチ_01, "", 10, 300, 1, "9999"},
        {&F二枚袖::c総イセ量, "", -20, 100, 1, "3.7"},
        {&F二枚袖::cF中イセ率, "", 0, 100, 5, "6"},
        {&F二枚袖::cF上イセ率, "  0", 100, 500, 5, "28"},
        {&F二枚袖::cB上イセ率, "  0", 400, 600, 5, "48"},
        {&F二枚袖::cB中イセ率, "  0", 100, 200, 5, "18"},
        {&F二枚袖::c袖丈_01, "", 200, 700, 5, "56"},
        {&F二枚袖::c袖口囲_01, "", 180, 500, 5, "28"},
    };
    for (const Counted_List& l : lists) Fill(this->*l.box, l);
    for (const char* opening : {"無し", "本開き", "開き見せ"}) c開き.AddItem(opening);
    const Counted_List more[] = {
        {&F二枚袖::cBent長, "", 0, 150, 5, "10"},
        {&F二枚袖::cBent巾, "", 0, 40, 5, "3.5"},
        {&F二枚袖::c袖口移動量, "", 0, 25, 1, "1"},
        {&F二枚袖::cB縫合線上移動量, "", 0, 30, 5, "2"},
        {&F二枚袖::cB縫合線下移動量, "", 0, 30, 5, "1"},
        {&F二枚袖::cSPキセ上げ量, "", 0, 10, 0.5, "0.5"},
        {&F二枚袖::c袖下キセ巾, "", 0, 5, 0.5, "0.25"},
        {&F二枚袖::c上キセ巾, "", 0, 10, 0.5, "0.5"},
        {&F二枚袖::c鎌底キセ上げ量, "", 0, 30, 1, "2.5"},
    };
    for (const Counted_List& l : more) Fill(this->*l.box, l);
    for (const char* width : {"3.0", "3.5", "4.0"}) c表袖口折り返し巾.AddItem(width);

    // The designed texts, shown until the activation restores the stored ones.
    for (const Counted_List& l : lists) (this->*l.box).Text(l.designed);
    for (const Counted_List& l : more) (this->*l.box).Text(l.designed);
    c開き.Text("開き見せ");
    c表袖口折り返し巾.Text("4.0");

    // The program's end unloads the window before the drafting window.
    Quit_Windows()[Quit_Slot_F二枚袖].unload = [] { platform::Forms::Unload<class F二枚袖>(); };
}

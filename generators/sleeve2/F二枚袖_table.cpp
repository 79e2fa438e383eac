// Captions, value lists and the designed place of the two-piece sleeve window's controls.
#include <cstdio>
#include <string>

#include "app/run_state.h"
#include "core/basic/basic.h"
#include "app/tool_state.h"
#include "core/geometry/crossing.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_pictures.h"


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

    // The arrow images, one picture per direction.
    const struct {
        std::initializer_list<platform::Image F二枚袖::*> images;
        std::string_view file;
    } arrows[] = {
        {{&F二枚袖::Img_山上ノッチ位置調整_Up, &F二枚袖::img_山下ノッチ位置調整_Up, &F二枚袖::Img_下ノッチ位置調整_Up,
          &F二枚袖::Img_B肘上調整Up, &F二枚袖::Img_B肘の調整Up, &F二枚袖::Img_F肘の調整Up, &F二枚袖::Img_袖先Up,
          &F二枚袖::Img_袖口角度調整Up},
         Sleeve2_Arrow_Up_Picture},
        {{&F二枚袖::Img_山上ノッチ位置調整_Down, &F二枚袖::Img_山下ノッチ位置調整_Down, &F二枚袖::Img_下ノッチ位置調整_Down,
          &F二枚袖::Img_B肘上調整Down, &F二枚袖::Img_B肘の調整Down, &F二枚袖::Img_F肘の調整Down, &F二枚袖::Img_袖先Down,
          &F二枚袖::Img_袖口角度調整Down},
         Sleeve2_Arrow_Down_Picture},
        {{&F二枚袖::Img_B肘上調整Left, &F二枚袖::Img_B肘の調整Left, &F二枚袖::Img_F肘の調整Left}, Sleeve2_Arrow_Left_Picture},
        {{&F二枚袖::Img_B肘上調整Right, &F二枚袖::Img_B肘の調整Right, &F二枚袖::Img_F肘の調整Right},
         Sleeve2_Arrow_Right_Picture},
    };
    for (const auto& a : arrows) {
        const platform::Picture picture = platform::LoadPicture(a.file);
        for (platform::Image F二枚袖::*image : a.images) (this->*image).Picture(picture);
    }

    // The program's end unloads the window before the drafting window.
    Quit_Windows()[Quit_Slot_F二枚袖].unload = [] { platform::Forms::Unload<class F二枚袖>(); };
}

namespace {

constexpr float Cell_Width = 2750, Row_Height = 420, Box_Width = 1000, Arrow_Size = 255;

// Controls laid out in two columns from `top` down, one row of Row_Height each.
void Grid(const std::initializer_list<platform::Control*>& controls, float top, float width) {
    int k = 0;
    for (platform::Control* c : controls) {
        c->Move(100 + (k % 2) * Cell_Width, top + (k / 2) * Row_Height, width);
        ++k;
    }
}

// Arrow pictures in one row from (left, top).
void Arrow_Row(const std::initializer_list<platform::Image*>& arrows, float left, float top) {
    for (platform::Image* a : arrows) {
        a->Move(left, top, Arrow_Size, Arrow_Size);
        left += Arrow_Size + 60;
    }
}

}  // namespace

void Sleeve2_Control_Layout(class F二枚袖& w) {
    // Cap page: the boxes, then the drafted measures, then the notch arrows above the buttons.
    Grid({&w.c振り角度_01, &w.c山高パーセント_01, &w.c山高センチ_01, &w.c総イセ量, &w.cB中イセ率, &w.cB上イセ率,
          &w.cF上イセ率, &w.cF中イセ率},
         300, Box_Width);
    Grid({&w.Lbl_鎌深_01, &w.labelB, &w.Lbl_上ノッチの高低差表示, &w.Lbl_山上部の巾_01, &w.Lbl_山頭部の高さ率_01,
          &w.Lbl_山中部の高さ率_01, &w.Lbl_山底部の高さ率_01, &w.Lbl_袖巾_01, &w.Lbl_F中イセ表示, &w.Lbl_F頭イセ表示,
          &w.Lbl_B頭イセ表示, &w.Lbl_B中イセ表示, &w.Lbl_イセ指示量, &w.Lbl_イセ上がり, &w.Lbl_イセ誤差,
          &w.Lblイセチェック},
         2100, Cell_Width - 200);
    Arrow_Row({&w.Img_山上ノッチ位置調整_Up, &w.Img_山上ノッチ位置調整_Down}, 100, 9300);
    Arrow_Row({&w.img_山下ノッチ位置調整_Up, &w.Img_山下ノッチ位置調整_Down}, 1900, 9300);
    Arrow_Row({&w.Img_下ノッチ位置調整_Up, &w.Img_下ノッチ位置調整_Down}, 3700, 9300);
    w.Com_高精度_01.Move(4780, 9300, 790, 375);

    // Sleeve page: the boxes and measures, then the elbow, tip and cuff-angle arrows.
    Grid({&w.c袖丈_01, &w.c袖口囲_01, &w.c開き, &w.cBent長, &w.cBent巾, &w.c袖口移動量, &w.cB縫合線上移動量,
          &w.cB縫合線下移動量},
         300, Box_Width + 200);
    Grid({&w.Lbl_肘y, &w.Lbl前縫い目移動量, &w.Lbl_F肘伸ばし量}, 2100, Cell_Width - 200);
    Arrow_Row({&w.Img_B肘上調整Up, &w.Img_B肘上調整Down, &w.Img_B肘上調整Right, &w.Img_B肘上調整Left}, 100, 3200);
    Arrow_Row({&w.Img_B肘の調整Up, &w.Img_B肘の調整Down, &w.Img_B肘の調整Right, &w.Img_B肘の調整Left}, 100, 3700);
    Arrow_Row({&w.Img_F肘の調整Up, &w.Img_F肘の調整Down, &w.Img_F肘の調整Right, &w.Img_F肘の調整Left}, 2850, 3700);
    Arrow_Row({&w.Img_袖先Up, &w.Img_袖先Down}, 100, 4200);
    Arrow_Row({&w.Img_袖口角度調整Up, &w.Img_袖口角度調整Down}, 2850, 4200);

    // Lining page and output page.
    Grid({&w.c鎌底キセ上げ量, &w.c上キセ巾, &w.cSPキセ上げ量, &w.c袖下キセ巾, &w.c表袖口折り返し巾, &w.Lbl_袖口キセ量},
         300, Box_Width);
    Grid({&w.Check0, &w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5}, 300, Cell_Width - 200);
}

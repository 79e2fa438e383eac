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

constexpr float Page_Left = 100, Page_Width = 5500, Row_Height = 420, Caption_Height = 255, Arrow_Size = 255;

// A control of a page and its name, written in a caption left of it.
struct Named {
    platform::Control* control;
    const char* caption;
};

// Captions 1, 2, ... of a page, one for each named control, right-aligned against it.
class Captions {
public:
    explicit Captions(platform::Control_Array<platform::Label>& labels) : labels_(labels) {}
    void Put(const char* text, float left, float top, float width) {
        platform::Label& l = labels_.Load(++count_);
        l.Name(std::string("見出し_") + text);
        l.Caption(text);
        l.Alignment(1);
        l.BackStyle(0);
        l.Move(left, top, width, Caption_Height);
        l.Visible(true);
    }

private:
    platform::Control_Array<platform::Label>& labels_;
    int count_ = 0;
};

// Named controls in `columns` columns from `top` down, one row of Row_Height each: in each cell
// the caption (caption_width) and then the control (control_width); a box's refusal names it by
// its caption (its Tag). Returns the top below.
float Grid(Captions& captions, const std::initializer_list<Named>& rows, float top, int columns, float caption_width,
           float control_width) {
    const float cell = Page_Width / columns;
    int k = 0;
    for (const Named& r : rows) {
        const float left = Page_Left + (k % columns) * cell, row_top = top + (k / columns) * Row_Height;
        captions.Put(r.caption, left, row_top + 45, caption_width - 60);
        r.control->Tag(r.caption);
        if (dynamic_cast<platform::ComboBox*>(r.control))
            r.control->Move(left + caption_width, row_top, control_width);
        else
            r.control->Move(left + caption_width, row_top + 45, control_width, Caption_Height);
        ++k;
    }
    return top + ((k + columns - 1) / columns) * Row_Height;
}

// An arrow group: its name, then its arrows in one row; each arrow's tool tip names its move.
struct Arrow_Group {
    const char* caption;
    std::initializer_list<std::pair<platform::Image*, const char*>> arrows;
};

// Arrow groups one to a row from `top` down, the caption in the first caption_width.
void Arrow_Rows(Captions& captions, const std::initializer_list<Arrow_Group>& groups, float top, float caption_width) {
    for (const Arrow_Group& g : groups) {
        captions.Put(g.caption, Page_Left, top + 45, caption_width - 60);
        float left = Page_Left + caption_width;
        for (const auto& [arrow, move] : g.arrows) {
            arrow->Move(left, top + 45, Arrow_Size, Arrow_Size);
            arrow->ToolTipText(std::string(" < ") + g.caption + "を" + move + " > ");
            left += Arrow_Size + 60;
        }
        top += Row_Height;
    }
}

}  // namespace

void Sleeve2_Control_Layout(class F二枚袖& w) {
    // Cap page: the boxes, the drafted measures, then the notch arrows; the preset button stays
    // above the page buttons.
    Captions cap(w.Cap_山);
    float top = Grid(cap,
                     {{&w.c振り角度_01, "振り角度"}, {&w.c山高パーセント_01, "山高 %"}, {&w.c山高センチ_01, "山高 cm"},
                      {&w.c総イセ量, "総イセ量"}, {&w.cB中イセ率, "B中イセ率"}, {&w.cB上イセ率, "B上イセ率"},
                      {&w.cF上イセ率, "F上イセ率"}, {&w.cF中イセ率, "F中イセ率"}},
                     300, 2, 1600, 1000);
    top = Grid(cap,
               {{&w.Lbl_鎌深_01, "鎌深"}, {&w.labelB, "下ノッチ比率"}, {&w.Lbl_上ノッチの高低差表示, "上ノッチ高低差"},
                {&w.Lbl_山上部の巾_01, "山上部の巾"}, {&w.Lbl_山頭部の高さ率_01, "山頭部の高さ"},
                {&w.Lbl_山中部の高さ率_01, "山中部の高さ"}, {&w.Lbl_山底部の高さ率_01, "山底部の高さ"},
                {&w.Lbl_袖巾_01, "袖巾"}, {&w.Lbl_F中イセ表示, "F中イセ"}, {&w.Lbl_F頭イセ表示, "F頭イセ"},
                {&w.Lbl_B頭イセ表示, "B頭イセ"}, {&w.Lbl_B中イセ表示, "B中イセ"}, {&w.Lbl_イセ指示量, "イセ指示量"},
                {&w.Lbl_イセ上がり, "イセ上がり"}, {&w.Lbl_イセ誤差, "イセ誤差"}, {&w.Lblイセチェック, "イセ率合計"}},
               top + 300, 2, 1600, 1100);
    Arrow_Rows(cap,
               {{"山上ノッチ位置", {{&w.Img_山上ノッチ位置調整_Up, "上へ"}, {&w.Img_山上ノッチ位置調整_Down, "下へ"}}},
                {"山下ノッチ位置", {{&w.img_山下ノッチ位置調整_Up, "上へ"}, {&w.Img_山下ノッチ位置調整_Down, "下へ"}}},
                {"AH下ノッチ位置", {{&w.Img_下ノッチ位置調整_Up, "上へ"}, {&w.Img_下ノッチ位置調整_Down, "下へ"}}}},
               top + 300, 2200);
    w.Com_高精度_01.Move(4780, 9300, 790, 375);

    // Sleeve page: the boxes and measures one to a row, then the elbow, tip and cuff-angle arrows.
    Captions sleeve(w.Cap_袖);
    top = Grid(sleeve,
               {{&w.c袖丈_01, "袖丈"}, {&w.c袖口囲_01, "袖口囲"}, {&w.c開き, "開き"}, {&w.cBent長, "ベント長"},
                {&w.cBent巾, "ベント巾"}, {&w.c袖口移動量, "袖口移動量"}, {&w.cB縫合線上移動量, "B縫合線上移動量"},
                {&w.cB縫合線下移動量, "B縫合線下移動量"}},
               300, 1, 2200, 1300);
    top = Grid(sleeve,
               {{&w.Lbl_肘y, "肘の高さ（脇から）"}, {&w.Lbl前縫い目移動量, "前縫い目移動量"},
                {&w.Lbl_F肘伸ばし量, "F肘伸ばし量"}},
               top + 200, 1, 2200, 1300);
    Arrow_Rows(sleeve,
               {{"B肘上の位置",
                 {{&w.Img_B肘上調整Up, "上へ"}, {&w.Img_B肘上調整Down, "下へ"}, {&w.Img_B肘上調整Right, "右へ"},
                  {&w.Img_B肘上調整Left, "左へ"}}},
                {"B肘の位置",
                 {{&w.Img_B肘の調整Up, "上へ"}, {&w.Img_B肘の調整Down, "下へ"}, {&w.Img_B肘の調整Right, "右へ"},
                  {&w.Img_B肘の調整Left, "左へ"}}},
                {"F肘の位置",
                 {{&w.Img_F肘の調整Up, "上へ"}, {&w.Img_F肘の調整Down, "下へ"}, {&w.Img_F肘の調整Right, "右へ"},
                  {&w.Img_F肘の調整Left, "左へ"}}},
                {"袖先", {{&w.Img_袖先Up, "上へ"}, {&w.Img_袖先Down, "下へ"}}},
                {"袖口角度", {{&w.Img_袖口角度調整Up, "上へ"}, {&w.Img_袖口角度調整Down, "下へ"}}}},
               top + 200, 2200);

    // Lining page, one box to a row, and the output page's part boxes.
    Captions lining(w.Cap_裏地);
    Grid(lining,
         {{&w.c鎌底キセ上げ量, "鎌底キセ上げ量"}, {&w.c上キセ巾, "上キセ巾"}, {&w.cSPキセ上げ量, "SPキセ上げ量"},
          {&w.c袖下キセ巾, "袖下キセ巾"}, {&w.c表袖口折り返し巾, "袖口折り返し巾"}, {&w.Lbl_袖口キセ量, "袖口キセ量"}},
         300, 1, 2200, 1000);
    int k = 0;
    for (platform::CheckBox* c : {&w.Check0, &w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5}) {
        c->Move(Page_Left + (k % 2) * 2750, 300 + (k / 2) * Row_Height, 2550);
        ++k;
    }
}

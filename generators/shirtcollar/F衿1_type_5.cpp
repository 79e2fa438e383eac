// Collar type 5: a straight band once around the whole neckline, folded lengthwise, in two seam
// variants drawn one below the other in one group: joined at the left side, and joined at the
// centre back. Every line is straight; the band is previewed and redrafted by its width.
#include "core/model/registers.h"
#include "generators/shirtcollar/F衿1.h"
#include "garment/collar_fit.h"
#include "commands/measure_along.h"
#include "output/out_line.h"
#include "render/font.h"

namespace {

constexpr std::int16_t Inner_Colour = 8, Text_Colour = 7, Label_Colour = 11, Text_Kind = 98, Label_Width_Code = 4;

// One variant: the joints as back and front lengths from the left end (x = a L1 + b L2), the
// rows in band widths W, what each neck segment and notch marks, where the texts stand.
struct Variant_5 {
    float joint[5][2];
    float top, fold, neck;            // times W
    const char* neck_label[4];
    const char* notch_label[3];       // at joints 1..3
    int cb_joint;                     // the joint whose X less 0.4 places "C B" (-1: X 0)
    int cf_joint;
    float label_base, label_base_w;   // b = label_base + label_base_w W
    const char* label;
};

constexpr Variant_5 Variants_5[2] = {
    {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
     0, 1, 2,
     {"後衿ぐり", "後衿ぐり", "前衿ぐり", "前衿ぐり"},
     {"CBノッチ", "脇ノッチ", "CFノッチ"},
     1, 3, -4, 0, "< 左ハギ用 > "},
    {{{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}},
     6, 7, 8,
     {"後衿ぐり", "前衿ぐり", "前衿ぐり", "後衿ぐり"},
     {"脇ノッチ", "CFノッチ", "脇ノッチ"},
     -1, 2, -4, 4, "< 後中心ハギ用 > "},
};

const char* const Vertical_Labels[5] = {"縦線1(CB)", "縦線2", "縦線3", "縦線4", "縦線5"};

constexpr float Pos_Text_Width = 1, Pos_Text_Height = 0.5f, Pos_Text_Above = 1, Pos_Text_Left = 0.4f;
constexpr float Label_Width = 24, Label_Height = 4;

// A box from (x, y) right by w and up by h, as a closed 5-point polyline.
void Box(float x, float y, float w, float h) {
    Ctrl_Polyline({{x, y}, {x + w, y}, {x + w, y - h}, {x, y - h}, {x, y}});
}

}  // namespace

static void Band_Variant(class F衿1& w, const Variant_5& v) {
    const float W = w.Upper_CB;
    float x[5];
    for (int j = 0; j < 5; ++j) x[j] = v.joint[j][0] * Gen_Len1 + v.joint[j][1] * Gen_Len2;
    const float top = v.top * W, fold = v.fold * W, neck = v.neck * W;

    // The band's outline: the neck segments, the top edge and the two end lines.
    w.Outline_Begin();
    for (int j = 0; j < 4; ++j) {
        w.Gen_Part_Name = v.neck_label[j];
        Ctrl_Polyline({{x[j], neck}, {x[j + 1], neck}});
        w.線登録();
        w.In_Outline();
    }
    w.Gen_Part_Name = "外周線・上辺";
    Ctrl_Polyline({{x[0], top}, {x[4], top}});
    w.線登録();
    w.In_Outline();
    w.Gen_Part_Name = "外周線・折り返し線";
    Ctrl_Polyline({{x[0], fold}, {x[4], fold}});
    w.Gen_Attr[0] = Inner_Colour;
    w.線登録();
    for (int j = 0; j < 5; ++j) {
        w.Gen_Part_Name = Vertical_Labels[j];
        Ctrl_Polyline({{x[j], top}, {x[j], neck}});
        if (j > 0 && j < 4) w.Gen_Attr[0] = Inner_Colour;
        w.線登録();
        if (j == 0 || j == 4) w.In_Outline();
    }
    for (int j = 1; j <= 3; ++j) {
        w.Gen_Part_Name = v.notch_label[j - 1];
        Delta_X = x[j];
        Delta_Y = neck;
        Angle_Arg = 0;
        w.記号_合印();
    }
    const std::pair<const char*, float> texts[] = {{"C B", v.cb_joint < 0 ? 0 : x[v.cb_joint]}, {"C F", x[v.cf_joint]}};
    for (const auto& [text, at] : texts) {
        Str_Buf = text;
        Box(at - Pos_Text_Left, neck - Pos_Text_Above, Pos_Text_Width, Pos_Text_Height);
        w.Gen_Attr[0] = Text_Colour;
        w.Gen_Attr[2] = Text_Kind;
        w.線登録();
    }
    Str_Buf = v.label;
    Box(0, v.label_base + v.label_base_w * W, Label_Width, Label_Height);
    w.Gen_Attr[0] = Label_Colour;
    w.Gen_Attr[2] = Text_Kind;
    w.Gen_Attr[5] = Label_Width_Code;
    w.線登録();
}

void F衿1::衿_5() {
    Combo_Values_Read();
    Group_Start();
    Drafting_Start();
    for (const Variant_5& v : Variants_5) Band_Variant(*this, v);
    Preview_Ending();
}

// The waistband page of the automatic tool panel: a straight band drafted flat from the two
// picked half waists, opening at the centre front, a side seam or the centre back, cut double
// (run button 1) or single (run button 2), handed over to follow the mouse until a click
// places it.
#include "generators/autopanel/Form袖_waistbands.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "commands/measure_along.h"
#include "core/basic/basic.h"
#include "core/geometry/kernel_math.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "generators/autopanel/Form袖.h"
#include "garment/collar_fit.h"
#include "render/font.h"

namespace {

const char* const Eight_Blanks = "        ";
constexpr float Model_Per_Cm = 10000;

// The openings differ in the order of the bottom edge's five sections and in what hangs on
// the section ends (0 at the start, 5 at the band's end): the button's end, the loops and the
// centre texts. The rest of the band is the same for all three.
enum Length { Front_Half, Back_Half, Extension };
enum Loop_Side { Left_Of, Centred_On, Right_Of };
struct Loop_Place {
    int end;         // the section end of the centre the loop keeps its distance from
    Loop_Side side;
    bool front;      // the front loops' distance, else the back loops'
};
struct Centre_Text {
    const char* text;
    int end;
};
struct Opening_Table {
    Length sections[5];
    bool button_at_start;  // the button in the extension at x = 0, its hole at the other end
    int loop_count;
    Loop_Place loops[5];
    int interfacing_marks;
    float interfacing_spacing;
    int text_count;
    Centre_Text texts[2];
};

constexpr Opening_Table Front_Opening{
    {Front_Half, Back_Half, Back_Half, Front_Half, Extension},
    false,
    5,
    {{0, Right_Of, true}, {2, Left_Of, false}, {2, Centred_On, false}, {2, Right_Of, false}, {4, Left_Of, true}},
    3,
    0.4f,
    1,
    {{"CB", 2}}};
constexpr Opening_Table Side_Opening{
    {Extension, Back_Half, Back_Half, Front_Half, Front_Half},
    true,
    5,
    {{2, Left_Of, false}, {2, Centred_On, false}, {2, Right_Of, false}, {4, Left_Of, true}, {4, Right_Of, true}},
    2,
    0.35f,
    2,
    {{"CB", 2}, {"CF", 4}}};
constexpr Opening_Table Back_Opening{
    {Back_Half, Front_Half, Front_Half, Back_Half, Extension},
    false,
    4,
    {{0, Right_Of, false}, {2, Left_Of, true}, {2, Right_Of, true}, {4, Left_Of, false}},
    2,
    0.35f,
    1,
    {{"CF", 2}}};

const Opening_Table& Table_Of(Waistband_Opening opening) {
    switch (opening) {
        case Waistband_Opening::Side: return Side_Opening;
        case Waistband_Opening::Back: return Back_Opening;
        case Waistband_Opening::Front: break;
    }
    return Front_Opening;
}

Waistband_Line Line(std::initializer_list<std::array<float, 2>> points, std::int16_t colour,
                    std::int16_t state, std::int16_t style = 0, std::int16_t kind = 0) {
    Waistband_Line l;
    for (const auto& p : points) {
        l.x.push_back(p[0]);
        l.y.push_back(p[1]);
    }
    l.colour = colour;
    l.style = style;
    l.kind = kind;
    l.state = state;
    return l;
}

// A circle of 28 chords around (cx, cy) closed on its first point, the centre last.
Waistband_Line Button_Circle(float cx, float cy, float radius) {
    constexpr int Chords = 28;
    Waistband_Line l = Line({}, 7, 0, 0, 10);
    for (int k = 0; k < Chords; ++k) {
        const float a = static_cast<float>(kernel::Two_Pi * k / Chords);
        l.x.push_back(cx + radius * std::cos(a));
        l.y.push_back(cy + radius * std::sin(a));
    }
    l.x.push_back(l.x.front());
    l.y.push_back(l.y.front());
    l.x.push_back(cx);
    l.y.push_back(cy);
    return l;
}

// The buttonhole at button point (h, c), its slot running `toward` (+1 or -1) along x: the
// slot 0.2 wide from 0.2 behind the point to Bs beyond it, its centre line and a bar 0.4 long
// through the point.
Waistband_Line Buttonhole(float h, float c, float size, float toward) {
    const float n = h - 0.2f * toward, f = h + size * toward;
    return Line({{h, c},
                 {f, c},
                 {f, c - 0.1f},
                 {n, c - 0.1f},
                 {n, c + 0.1f},
                 {f, c + 0.1f},
                 {f, c},
                 {n, c},
                 {h, c},
                 {h, c + 0.2f},
                 {h, c - 0.2f},
                 {h, c}},
                7, 1);
}

}  // namespace

std::vector<Waistband_Line> Waistband_Lines(const Waistband_Page& p, float back, float front,
                                            Waistband_Opening opening) {
    const Opening_Table& table = Table_Of(opening);
    const float W = p.width, A = p.top_allowance, D = p.bottom_allowance, S = p.stitch;
    const float waist = 2 * back + 2 * front;
    const float T = waist + p.extension;
    float ends[6] = {0};
    for (int k = 0; k < 5; ++k) {
        const Length s = table.sections[k];
        ends[k + 1] = ends[k] + (s == Front_Half ? front : s == Back_Half ? back : p.extension);
    }
    ends[5] = T;

    std::vector<Waistband_Line> lines;
    lines.push_back(Line({{0, 0}, {0, W}}, 15, 0));
    for (int k = 0; k < 5; ++k) lines.push_back(Line({{ends[k], W}, {ends[k + 1], W}}, 15, 0));
    lines.push_back(Line({{T, 0}, {T, W}}, 15, 0));
    lines.push_back(Line({{T, 0}, {0, 0}}, 15, 0));
    for (Waistband_Line& l : lines) l.outline = Waistband_Outline::Band;
    for (int k = 1; k <= 4; ++k) lines.push_back(Line({{ends[k], -A}, {ends[k], W + D}}, 7, 2));

    if (p.with_button) {
        // The band closes with one end over the extension: the button 1.5 into the extension,
        // the hole Bs from the other end (or, with the extension at x = 0, 1.5 past the waist).
        const float beyond = waist + 1.5f;
        lines.push_back(Button_Circle(table.button_at_start ? 1.5f : beyond, W / 2, p.button / 2));
        lines.push_back(table.button_at_start ? Buttonhole(beyond, W / 2, p.button, -1)
                                              : Buttonhole(p.button, W / 2, p.button, 1));
    }
    if (p.with_loops) {
        for (int k = 0; k < table.loop_count; ++k) {
            const Loop_Place& l = table.loops[k];
            const float centre = ends[l.end], distance = l.front ? p.loop_front : p.loop_back;
            const float r = l.side == Left_Of      ? centre - distance
                            : l.side == Centred_On ? centre + p.loop_width / 2
                                                   : centre + distance + p.loop_width;
            lines.push_back(Line({{r, W}, {r, p.loop_top}, {r - p.loop_width, p.loop_top}, {r - p.loop_width, W}}, 7, 2));
        }
    }
    if (p.with_cut_outline) {
        const std::size_t first = lines.size();
        lines.push_back(Line({{-1, -A}, {-1, W + D}}, 14, 2));
        lines.push_back(Line({{-1, W + D}, {T + 1, W + D}}, 14, 2));
        lines.push_back(Line({{T + 1, W + D}, {T + 1, -A}}, 14, 2));
        lines.push_back(Line({{T + 1, -A}, {-1, -A}}, 14, 2));
        for (std::size_t k = first; k < lines.size(); ++k) lines[k].outline = Waistband_Outline::Cut;
    }
    if (p.with_interfacing) {
        // Diagonals at 45 degrees across the whole cut height, a quarter of the waist in.
        const float x0 = waist / 4 - 3;
        for (int k = 0; k < table.interfacing_marks; ++k) {
            const float x = x0 - table.interfacing_spacing * k;
            lines.push_back(Line({{x, -A}, {x - (W + A + D), W + D}}, 7, 2));
        }
    }
    if (p.with_stitching) {
        lines.push_back(Line({{T - 7, S}, {T - S, S}, {T - S, W - S}, {T - S - 10, W - S}}, 7, 2, 2));
        lines.push_back(Line({{5, S}, {S, S}, {S, W - S}, {S + 6, W - S}}, 7, 2, 2));
    }
    for (int k = 0; k < table.text_count; ++k) {
        const Centre_Text& t = table.texts[k];
        // A text box 1 cm square centred in the band, its baseline the lower edge.
        const float xc = ends[t.end], c = W / 2;
        Waistband_Line box = Line({{xc - 0.5f, c + 0.5f},
                                   {xc + 0.5f, c + 0.5f},
                                   {xc + 0.5f, c - 0.5f},
                                   {xc - 0.5f, c - 0.5f},
                                   {xc - 0.5f, c + 0.5f},
                                   {xc - 0.5f, c + 0.5f}},
                                  7, 2, 0, 98);
        box.text = t.text;
        lines.push_back(box);
    }
    return lines;
}

namespace {

float Box_Number(const platform::ComboBox& box) { return Box_Value(box); }

// Reads the page, converts the picked half waists to centimetres in place, registers the band
// and hands it over.
void Run_Waistband(class Form袖& f, Waistband_Opening opening) {
    Waistband_Page page;
    page.width = Box_Number(f.cベルト幅);
    page.extension = Box_Number(f.cベルト持ち出し);
    page.button = Box_Number(f.c釦);
    page.loop_width = Box_Number(f.cループ幅);
    page.loop_top = Box_Number(f.cループ位置_Y);
    page.loop_front = Box_Number(f.cループ位置_FX);
    page.loop_back = Box_Number(f.cループ位置_BX);
    page.top_allowance = Box_Number(f.c縫代_上) + (Tool_Name == "ベルト1" ? page.width : 0);
    page.bottom_allowance = Box_Number(f.c縫代_下);
    page.stitch = Box_Number(f.cステッチ幅);
    page.with_button = f.Checkボタン.Value() == platform::vbChecked;
    page.with_loops = f.Checkループ.Value() == platform::vbChecked;
    page.with_cut_outline = f.Check縫い代.Value() == platform::vbChecked;
    page.with_interfacing = f.Check芯.Value() == platform::vbChecked;
    page.with_stitching = f.Checkステッチ.Value() == platform::vbChecked;
    Gen_Len2 /= Model_Per_Cm;
    Gen_Len1 /= Model_Per_Cm;

    f.Gen_Piece_Count = 0;
    Str_Buf = Eight_Blanks;
    // Each outline names the piece lines its band lines were registered as.
    Named_Outlines outlines(2);
    for (const Waistband_Line& l : Waistband_Lines(page, Gen_Len1, Gen_Len2, opening)) {
        Work_Count = static_cast<std::int16_t>(l.x.size());
        for (std::size_t i = 0; i < l.x.size(); ++i) {
            Work_X[i + 1] = l.x[i];
            Work_Y[i + 1] = l.y[i];
        }
        const std::int16_t attr[7] = {l.colour, l.style, l.kind, 0, l.state, 0, 0};
        for (int s = 0; s < 7; ++s) f.Gen_Attr[s] = attr[s];
        Str_Buf = l.text.empty() ? Eight_Blanks : l.text;
        if (!f.Out_Add_Poly()) continue;
        if (l.outline != Waistband_Outline::None)
            outlines[l.outline == Waistband_Outline::Band ? 0 : 1].push_back(f.Gen_Piece_Count);
    }
    if (outlines[1].empty()) outlines.pop_back();
    f.PackとOUT処理(Piece_Origin::Drafted, std::move(outlines));
}

}  // namespace

void Form袖::実行_前明きベルト() { Run_Waistband(*this, Waistband_Opening::Front); }
void Form袖::実行_脇明きベルト() { Run_Waistband(*this, Waistband_Opening::Side); }
void Form袖::実行_後明きベルト() { Run_Waistband(*this, Waistband_Opening::Back); }

void Form袖::Img_ベルト実行1_MouseDown(int, int, float, float) { Img_ベルト実行1.BorderStyle(1); }
void Form袖::Img_ベルト実行2_MouseDown(int, int, float, float) { Img_ベルト実行2.BorderStyle(1); }

void Form袖::Img_ベルト実行1_MouseUp(int, int, float, float) {
    Img_ベルト実行1.BorderStyle(0);
    Waistband_Run_Button("ベルト1");
}

void Form袖::Img_ベルト実行2_MouseUp(int, int, float, float) {
    Img_ベルト実行2.BorderStyle(0);
    Waistband_Run_Button("ベルト2");
}

// The run closes the panel: nothing of it may be touched afterwards.
void Form袖::Waistband_Run_Button(const char* tool_name) {
    Tool_Name = tool_name;
    if (Option_前明き.Value())
        実行_前明きベルト();
    else if (Option_脇明き.Value())
        実行_脇明きベルト();
    else if (Option_後明き.Value())
        実行_後明きベルト();
}

void Form袖::Connect_Waistband_Page() {
    Img_ベルト実行1.MouseDown.Connect(this, &Form袖::Img_ベルト実行1_MouseDown);
    Img_ベルト実行1.MouseUp.Connect(this, &Form袖::Img_ベルト実行1_MouseUp);
    Img_ベルト実行2.MouseDown.Connect(this, &Form袖::Img_ベルト実行2_MouseDown);
    Img_ベルト実行2.MouseUp.Connect(this, &Form袖::Img_ベルト実行2_MouseUp);
}

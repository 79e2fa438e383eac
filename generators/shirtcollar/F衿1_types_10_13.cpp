// Collar types 10 and 13, and type 11: two-piece collars of a stand rising from the neckline and
// an upper collar fitted to the stand's top edge, each piece a group of its own. Types 10 and 13
// follow the same steps with their differences as data; type 11 has a straight stand front and
// no centre-front line, and takes its upper collar the same way.
#include "commands/measure_along.h"
#include "core/model/registers.h"
#include "garment/collar_fit.h"
#include "generators/shirtcollar/F衿1.h"
#include "output/out_line.h"

namespace {

constexpr int Curve_Slot = 3;
constexpr std::int16_t Inner_Colour = 8;

// The stand's rounded front end of one width class: offsets 1..4 from the centre front (the
// first is the centre front itself) and the angle of the button and buttonhole.
struct Front_End_Class {
    float offsets[4][2];
    float angle;
};

// What tells types 10 and 13 apart.
struct Stand_Type {
    const float (*front)[2];
    int front_last;
    bool smooth_front;             // the front template measured along its smooth curve
    const Front_End_Class* classes;  // by Stand_Class_7
    const float (*top)[2];
    int top_last;
    bool top_by_polygon;           // the top edge scaled by its polygon (else by its last X)
    bool smooth_top;               // Top_Edge_Len along the smooth top edge
    bool stop_notch;               // the 15 mm notches with the notch at the front end's top
    F衿1::Upper_Collar_Plan upper;
};

constexpr float Front_10[4][2] = {{0, 0}, {6.1758f, -0.3915f}, {10.54961f, -1.508081f}, {11.97281f, -2.018281f}};
constexpr float Front_13[7][2] = {{0, 0},         {2.4f, 0.07f},  {5.6f, 0.339f}, {8.8f, 0.739f},
                                  {10.5f, 0.799f}, {11.8f, 0.75f}, {13.3f, 0.559f}};
constexpr float Top_10[4][2] = {{0, 0}, {8.597822f, 0}, {14.71735f, -0.24885f}, {18.59037f, -0.852119f}};
constexpr float Top_13[5][2] = {{0, 0}, {3.824f, 0.0077f}, {6.17f, 0.011f}, {11.05f, 0.227f}, {20, 1.436f}};
constexpr float Neck_10[4][2] = {{0, 0}, {-5.18459f, -1.001795f}, {-13.950561f, -1.991831f}, {-18.487f, -2.041044f}};
constexpr float Neck_13[5][2] = {
    {0, 0}, {-5.169288f, -1.18012f}, {-9.271719f, -1.889752f}, {-14.8936f, -2.396481f}, {-18.62903f, -2.430172f}};
constexpr float Outer_10[4][2] = {{0, 0}, {2.71725f, 0.0484125f}, {4.8393f, 0.2158625f}, {10.3892f, 0.606f}};
constexpr float Outer_13[4][2] = {{0, 0}, {2.71725f, 0.02f}, {4.8393f, 0.1158625f}, {10.3892f, 0.406f}};

constexpr Front_End_Class Classes_10[6] = {
    {{{-0.36f, -0.7f}, {-0.9f, -1.1f}, {-1.7f, -1.23f}, {-2, -1.16f}}, -19.5f},
    {{{-0.41335f, -0.60382f}, {-1.10795f, -1.227799f}, {-1.81265f, -1.3768f}, {-2.18243f, -1.333838f}}, -14},
    {{{-0.4091f, -0.74805f}, {-1.14189f, -1.55214f}, {-1.84282f, -1.806728f}, {-2.3753f, -1.799878f}}, -14},
    {{{-0.5199f, -1.029338f}, {-1.2422f, -1.839113f}, {-2.0475f, -2.088713f}, {-2.4874f, -2.077063f}}, -14},
    {{{-0.641725f, -1.49096094f}, {-1.31391563f, -2.3192188f}, {-2.08679063f, -2.58061719f}, {-2.512553131f, -2.57415313f}}, -14},
    {{{-0.641725f, -1.49096094f}, {-1.31391563f, -2.3192188f}, {-2.08679063f, -2.58061719f}, {-2.512553131f, -2.57415313f}}, -14},
};
constexpr Front_End_Class Classes_13[6] = {
    {{{-0.255f, -0.972f}, {-0.62f, -1.7f}, {-1.22f, -2.1f}, {-2.05f, -2.2f}}, -2},
    {{{-0.255f, -0.972f}, {-0.59f, -1.8f}, {-1.22f, -2.25f}, {-2.2f, -2.4f}}, 2},
    {{{-0.255f, -0.972f}, {-0.59f, -1.8f}, {-1.22f, -2.4f}, {-2.2f, -2.6f}}, 4},
    {{{-0.255f, -0.972f}, {-0.59f, -1.8f}, {-1.22f, -2.5f}, {-2.272f, -2.8f}}, 6},
    {{{-0.255f, -0.972f}, {-0.59f, -1.8f}, {-1.22f, -2.58f}, {-2.272f, -2.9f}}, 7},
    {{{-0.255f, -0.972f}, {-0.59f, -1.9f}, {-1.22f, -2.7f}, {-2.272f, -3.1f}}, 8},
};

const Stand_Type Type_10{Front_10, 3, false, Classes_10, Top_10, 3, true, false, true,
                         {Neck_10, 3, 3, 15, Outer_10, 20.86567f, true,
                          {nullptr, nullptr, "衿外周線・羽の角度", "衿外周線・羽の角度"}}};
const Stand_Type Type_13{Front_13, 6, true, Classes_13, Top_13, 4, false, true, false,
                         {Neck_13, 4, 5, 0, Outer_13, 18, true, {" 上衿・下曲線", " 上衿・CB", nullptr, nullptr}}};

// ---- type 11 ----
constexpr float Front_11[4][2] = {{0, 0}, {6.1758f, -0.5f}, {10.54961f, -1.508081f}, {11.97281f, -2.018281f}};
constexpr float Top_11[4][2] = {{0, 0}, {3.858081f, 0.00000703125f}, {15.83587f, -0.25f}, {23.7173f, -1.330688f}};
constexpr float Neck_11[5][2] = {
    {0, 0}, {-6.627869f, -1.780959f}, {-12.42909f, -2.749991f}, {-19.64559f, -3.310742f}, {-23.44562f, -3.328195f}};
constexpr float Outer_11[4][2] = {{0, 0}, {4.431472f, 0.006584375f}, {13.13414f, 0.4232414f}, {19.3622f, 1.007441f}};
constexpr float Front_Rise_11[6][2] = {{-0.65f, -1.45f},          {-0.9f, -1.8f},       {-0.97545f, -2.357091f},
                                       {-0.97545f, -2.35709f}, {-0.97545f, -2.6f}, {-0.97545f, -2.7f}};
const F衿1::Upper_Collar_Plan Upper_11{Neck_11, 4, 3, 0, Outer_11, 26.5358f, true, {nullptr, nullptr, nullptr, nullptr}};

}  // namespace

// The shoulder-neck notch at the end of the straight back neckline, upright, its ring 0.86 cm
// out (0.36 with "合印_5mm").
static void Placed_Back_Notch(class F衿1& w) {
    w.Gen_Part_Name = "台衿内部線・SNPノッチ";
    Delta_X = w.Stand_Split_X;
    Delta_Y = w.Stand_Split_Y;
    Angle_Arg = 0;
    w.合印_角度と移動先を指定();
}

static void Stand_With_Upper_Collar(class F衿1& w, const Stand_Type& t) {
    w.Combo_Values_Read();
    w.Group_Start();
    w.Drafting_Start();
    w.Outline_Begin();
    w.Stand_Back_Lines(w.Stand_CB);
    w.Front_With_Inside_Point(t.front, t.front_last, t.smooth_front);
    const float gx = w.Key_X[2], gy = w.Key_Y[2];

    const Front_End_Class& cls = t.classes[Stand_Class_7(w.Stand_CB) - 1];
    w.Gen_Part_Name = "台衿外周線・前端のカーブ";
    Ctrl_X[0] = w.Front_End_X;
    Ctrl_Y[0] = w.Front_End_Y;
    for (int i = 1; i <= 4; ++i) {
        Ctrl_X[i] = w.Front_End_X + cls.offsets[i - 1][0];
        Ctrl_Y[i] = w.Front_End_Y + cls.offsets[i - 1][1];
    }
    Ctrl_Count = 4;
    w.Gen_Button_Angle = cls.angle;
    w.Gen_Mark_Angle = cls.angle;
    const float tx = Ctrl_X[4], ty = Ctrl_Y[4];
    w.Gen_Notch_X = tx;
    w.Gen_Notch_Y = ty;
    w.Gen_Attr[Curve_Slot] = 1;
    w.線登録();
    w.In_Outline();

    w.Stand_Top_Edge("台衿外周線・上カーブ", t.top, t.top_last, t.top_by_polygon, t.smooth_top, tx, ty);

    w.Gen_Part_Name = "台衿内部線・CF線";
    w.Gen_Mark_X = (tx + gx) / 2;
    w.Gen_Mark_Y = (ty + gy) / 2;
    Ctrl_Polyline({{tx, ty}, {w.Gen_Mark_X, w.Gen_Mark_Y}, {gx, gy}});
    w.Gen_Attr[0] = Inner_Colour;
    w.線登録();

    if (t.stop_notch) Tool_Name = "合印_15mm";
    Placed_Back_Notch(w);
    if (t.stop_notch) {
        w.Gen_Part_Name = "台衿内部線・衿付け止まりノッチ";
        Delta_X = tx;
        Delta_Y = ty;
        Angle_Arg = -190;
        w.合印_角度と移動先を指定();
    }
    w.Gen_Part_Name = "台衿内部線・ボタン";
    w.記号_ボタン();
    w.Gen_Part_Name = "衿内部線・ネムリ穴";
    w.記号_ネムリ穴();

    w.Upper_Collar(tx, ty, t.upper);
    w.Preview_Ending();
}

void F衿1::衿_10() { Stand_With_Upper_Collar(*this, Type_10); }

void F衿1::衿_13() { Stand_With_Upper_Collar(*this, Type_13); }

void F衿1::衿_11() {
    Combo_Values_Read();
    Group_Start();
    Drafting_Start();
    Outline_Begin();
    Stand_Back_Lines(Stand_CB);

    Fitted_Front_Neckline(Front_11, 3);

    Gen_Part_Name = "台衿外周線・前端";
    const float* rise = Front_Rise_11[Stand_Class_7(Stand_CB) - 1];
    const float tx = Front_End_X + rise[0], ty = Front_End_Y + rise[1];
    Ctrl_Polyline({{Front_End_X, Front_End_Y}, {tx, ty}});
    線登録();
    In_Outline();
    Gen_Notch_X = tx;
    Gen_Notch_Y = ty;

    Stand_Top_Edge("台衿外周線・上辺外周り", Top_11, 3, true, false, tx, ty);

    Gen_Part_Name = "台衿内部線・SNPノッチ";
    Delta_X = Stand_Split_X;
    Delta_Y = Stand_Split_Y;
    Angle_Arg = 0;
    記号_合印();

    Upper_Collar(tx, ty, Upper_11);
    Key_X[1] = Fall_Tip_X;
    Key_Y[1] = Fall_Tip_Y;
    Preview_Ending();
}

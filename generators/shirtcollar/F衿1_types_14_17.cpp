// Collar types 14 and 17: a set of pieces drawn from fixed templates on a neckline of fixed
// total length, laid out side by side and scaled as a whole to the picked neckline, then handed
// over at once: a stand split at the shoulder-neck point, a collar, and a second copy of the
// collar with two construction curves and a line between them, with an arrow.
#include "core/model/registers.h"
#include "generators/shirtcollar/F衿1.h"
#include "output/out_line.h"

namespace {

constexpr float Template_Total = 25.0016467071517f;
constexpr int Curve_Slot = 3;

struct Curve_Points {
    int last;
    float p[8][2];
};

struct Set_Type {
    Curve_Points neck;      // the stand's neck curve N, split at the shoulder-neck point
    float neck_end[2];      // the end of its front part
    Curve_Points stand_top;
    Curve_Points collar_neck;
    float line_a[2][2], line_b[2][2], line_c[2][2];
    Curve_Points collar_outer;
    float line_d[2][2];
    Curve_Points curve_e, curve_f;
};

constexpr Set_Type Type_14{
    {6, {{0, 0}, {3.4504f, -0.01508906f}, {7.20184f, -0.1983594f}, {10.96173f, -0.8190607f}, {14.71076f, -1.934653f},
         {17.53191f, -3.14207f}, {19.74042f, -4.31338f}}},
    {19.7404f, -4.313448f},
    {6, {{0, -3.5f}, {5.3209f, -3.57502f}, {10.20647f, -3.92988f}, {14.40984f, -4.55335f}, {15.95454f, -4.623159f},
         {17.70783f, -4.53392f}, {19.74041f, -4.31338f}}},
    {7, {{16.79461f, 8.612778f}, {15.60917f, 6.947019f}, {13.43277f, 4.469028f}, {11.44982f, 2.99705f},
         {9.644806f, 2.040991f}, {7.185021f, 1.060284f}, {1.961894f, 0.03482813f}, {0, 0}}},
    {{21.1045f, 9.90696f}, {16.79463f, 8.612778f}},
    {{21.1045f, 9.90696f}, {21.6369f, 8.13396f}},
    {{21.6369f, 8.13396f}, {26.93241f, 1.485091f}},
    {5, {{0, -7}, {1.986494f, -7.00805f}, {6.882231f, -6.705841f}, {12.42695f, -5.418091f}, {18.55461f, -2.9537f},
         {26.93241f, 1.485091f}}},
    {{0.4566125f, -3.276672f}, {3.072684f, -5.6018f}},
    {6, {{0.4566094f, -3.276672f}, {2.760059f, -0.7077094f}, {5.389209f, 1.97455f}, {8.350931f, 4.372528f},
         {11.67533f, 6.433609f}, {14.45196f, 7.74016f}, {16.79461f, 8.612778f}}},
    {5, {{3.072682f, -5.6018f}, {6.66355f, -1.674541f}, {10.17437f, 1.741428f}, {14.51112f, 5.57725f},
         {15.60917f, 6.947019f}, {16.79461f, 8.612778f}}},
};

constexpr Set_Type Type_17{
    {6, {{0, 0}, {3.450391f, -0.01509062f}, {7.20183f, -0.1983906f}, {11.52794f, -1.008155f}, {15.39167f, -2.174055f},
         {17.53189f, -3.142117f}, {19.7404f, -4.313448f}}},
    {19.7404f, -4.313448f},
    {5, {{0, -3.5f}, {5.320901f, -3.55503f}, {10.20647f, -3.92989f}, {14.40983f, -4.553371f}, {16.10431f, -4.662212f},
         {19.7404f, -4.313448f}}},
    {4, {{15.1846f, 10.07659f}, {12.94385f, 5.233912f}, {7.418281f, 1.163175f}, {1.9619f, 0.03483125f}, {0, 0}}},
    {{19.04443f, 12.38997f}, {15.18463f, 10.07661f}},
    {{19.04443f, 12.38997f}, {19.9961f, 10.80212f}},
    {{19.9961f, 10.80212f}, {26.76283f, 5.658056f}},
    {6, {{0, -7}, {1.9865f, -6.99805f}, {6.882231f, -6.705841f}, {14.07976f, -4.167469f}, {18.95048f, -1.063381f},
         {23.52497f, 2.705581f}, {26.76283f, 5.658056f}}},
    {{2.2684f, -5.462406f}, {5.375531f, -7.073544f}},
    {6, {{15.18462f, 10.0766f}, {13.12815f, 8.655178f}, {11.28355f, 7.200809f}, {8.46995f, 4.30745f},
         {5.759681f, 0.839725f}, {3.8701f, -2.406256f}, {2.2684f, -5.462406f}}},
    {5, {{5.375531f, -7.073544f}, {7.891475f, -2.384444f}, {10.45545f, 1.789375f}, {12.94385f, 5.233906f},
         {13.82049f, 6.688085f}, {15.1846f, 10.07659f}}},
};

constexpr float Front_At[3] = {0.25f, 0.6f, 0.85f};
constexpr float Stand_Width = 3.5f, Collar_Width = 7;
constexpr float Arrow[8][2] = {{2.7977f, 0},       {2.7977f, -1.5f},      {6.7665f, 2.46885f}, {2.7977f, 6.437652f},
                               {2.7977f, 4.93765f}, {0, 4.93765f}, {0, 0}, {2.7977f, 0}};
constexpr std::int16_t Arrow_Colour = 12;
// Where the pieces lie before the scaling (model units).
constexpr float Stand_Shift[2] = {500000, 200000}, Collar_Shift[2] = {500000, 0}, Arrow_Shift[2] = {350000, 30000};

}  // namespace

// A curve and a line of an outline, registered and named in the outline begun last.
static void Curve(class F衿1& w, const Curve_Points& c) {
    for (int k = 0; k <= c.last; ++k) Ctrl_X[k] = c.p[k][0], Ctrl_Y[k] = c.p[k][1];
    Ctrl_Count = static_cast<std::int16_t>(c.last);
    w.Gen_Attr[Curve_Slot] = 1;
    w.線登録();
    w.In_Outline();
}

static void Line(class F衿1& w, const float (&l)[2][2]) {
    Ctrl_Polyline({{l[0][0], l[0][1]}, {l[1][0], l[1][1]}});
    w.線登録();
    w.In_Outline();
}

// Piece lines first..Gen_Piece_Count moved by (dx, dy) model units.
static void Move_Lines(class F衿1& w, int first, const float (&by)[2]) {
    for (int i = first; i <= w.Gen_Piece_Count; ++i)
        for (int j = 1; j <= Aux_Count[i] && j <= Point_Capacity; ++j) {
            Piece_X[i][j] += by[0];
            Piece_Y[i][j] += by[1];
        }
}

// The collar's lines, its outline.
static void Collar_Lines(class F衿1& w, const Set_Type& t) {
    w.Outline_Begin();
    Line(w, {{0, 0}, {0, -Collar_Width}});
    Curve(w, t.collar_neck);
    Line(w, t.line_a);
    Line(w, t.line_b);
    Line(w, t.line_c);
    Curve(w, t.collar_outer);
}

static void Piece_Set(class F衿1& w, const Set_Type& t) {
    if (!w.Whole_Collar_Start(Template_Total)) return;
    w.Group_Start();
    // The stand's outline: its two neck curves, its centre back and its top edge.
    w.Outline_Begin();
    w.Stand_Last = static_cast<std::int16_t>(t.neck.last);
    for (int k = 0; k <= t.neck.last; ++k) w.Stand_X[k] = t.neck.p[k][0], w.Stand_Y[k] = t.neck.p[k][1];
    w.Stand_Split(Front_At, t.neck_end[0], t.neck_end[1], [&w] {
        w.In_Outline();
        w.Gen_Part_Name = "台衿内部線・SNPノッチ";
        Delta_X = w.Stand_Split_X;
        Delta_Y = w.Stand_Split_Y;
        Angle_Arg = -11;
        w.記号_合印();
    });
    w.In_Outline();
    Line(w, {{0, 0}, {0, -Stand_Width}});
    Curve(w, t.stand_top);
    Move_Lines(w, 1, Stand_Shift);

    w.Group_Start();
    const int collar = w.Gen_Piece_Count + 1;
    Collar_Lines(w, t);
    Move_Lines(w, collar, Collar_Shift);

    w.Group_Start();
    // The loop between the two construction curves, closed by the line across their feet.
    w.Outline_Begin();
    Line(w, t.line_d);
    Curve(w, t.curve_e);
    Curve(w, t.curve_f);
    Collar_Lines(w, t);

    for (int k = 0; k < 8; ++k) Ctrl_X[k + 1] = Arrow[k][0], Ctrl_Y[k + 1] = Arrow[k][1];
    Ctrl_Count = 8;
    w.Gen_Attr[0] = Arrow_Colour;
    w.Gen_Attr[4] = 2;
    w.Gen_Attr[5] = 4;
    w.線登録();
    Move_Lines(w, w.Gen_Piece_Count, Arrow_Shift);
    w.Whole_Collar_End();
}

void F衿1::衿_14() { Piece_Set(*this, Type_14); }

void F衿1::衿_17() { Piece_Set(*this, Type_17); }

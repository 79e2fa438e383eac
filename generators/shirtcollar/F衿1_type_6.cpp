// Collar type 6: a collar whose stand and fall are one piece, drafted in two variants at once,
// each its own group, variant A above variant B, and handed over at the press. The routine uses
// widths and angles of its own and leaves them in the window's variables.
#include "core/model/registers.h"
#include "generators/shirtcollar/F衿1.h"
#include "garment/collar_fit.h"
#include "output/out_line.h"
#include "render/font.h"

namespace {

constexpr int Curve_Slot = 3;
constexpr std::int16_t Inner_Colour = 8, Label_Colour = 11, Label_Kind = 98, Label_Width_Code = 3;
constexpr float Stand_Width = 4;
constexpr float Shift_Per_Back_Cm = 2;  // variant A is moved up by twice the back length

struct Variant_6 {
    const char* label;
    float front[7][2];
    int front_last;
    float stand_front[5][2];  // offsets from E
    float cf_line[3][2];      // offsets from T
    float outer[5][2];
    float edge_width, edge_angle, fold_width, fold_angle, mark_angle;
};

constexpr Variant_6 Variants_6[2] = {
    {"< A タイプ > ",
     {{0, 0}, {2.4f, 0.07f}, {5.6f, 0.339f}, {8.8f, 0.739f}, {10.5f, 0.799f}, {11.8f, 0.75f}, {13.3f, 0.559f}},
     6,
     {{0, 0}, {-0.2410063f, -0.9719937f}, {-0.5933572f, -1.782519f}, {-1.216383f, -2.319517f}, {-2.203f, -2.571f}},
     {{0, 0}, {0.3515f, 1.381f}, {0.703f, 2.762f}},
     {{0, 0}, {2.7f, 0}, {5.1f, 0.09f}, {9, 0.101f}, {11.6f, -0.456f}},
     4.5f, -6.5f, 8, -74, 5},
    {"< B タイプ > ",
     {{0, 0}, {6.1758f, -0.3915f}, {10.54961f, -1.508081f}, {11.97281f, -2.018281f}},
     3,
     {{0, 0}, {-0.41335f, -0.60382f}, {-1.10795f, -1.227799f}, {-1.81265f, -1.3768f}, {-2.18243f, -1.333838f}},
     {{0, 0}, {0.37962f, 0.92202f}, {0.75924f, 1.844038f}},
     {{0, 0}, {2.7f, 0}, {5.1f, -0.01f}, {9, -0.099f}, {11.6f, -0.456f}},
     4, -5, 7, -82, -11},
};

// The label box of a variant (cm).
constexpr float Label_Box[5][2] = {{0, -8}, {12, -8}, {12, -10}, {0, -10}, {0, -8}};

}  // namespace

static void Variant(class F衿1& w, const Variant_6& v) {
    // The variant's outline: the stand's centre back and neckline, its front, the front edge,
    // the straight top and the outer curve back to the centre back.
    w.Outline_Begin();
    w.Stand_CB = Stand_Width;
    w.Stand_Back_Lines(w.Stand_CB);
    w.Fitted_Front_Neckline(v.front, v.front_last);

    w.Gen_Part_Name = "台衿外周線・前端";
    for (int i = 0; i <= 4; ++i) {
        Ctrl_X[i] = w.Front_End_X + v.stand_front[i][0];
        Ctrl_Y[i] = w.Front_End_Y + v.stand_front[i][1];
    }
    Ctrl_Count = 4;
    const float tx = Ctrl_X[4], ty = Ctrl_Y[4];
    w.Gen_Notch_X = tx;
    w.Gen_Notch_Y = ty;
    w.Gen_Attr[Curve_Slot] = 1;
    w.線登録();
    w.In_Outline();

    w.Gen_Wing_Len = v.edge_width;
    w.Gen_Wing_Angle = v.edge_angle;
    w.記号_羽衿();
    w.Key_X[1] = Geo_RX;
    w.Key_Y[1] = Geo_RY;
    Ctrl_Polyline({{tx, ty}, {w.Key_X[1], w.Key_Y[1]}});
    w.線登録();
    w.In_Outline();

    w.Gen_Part_Name = "台衿内部線・CF線";
    for (int i = 1; i <= 3; ++i) {
        Ctrl_X[i] = tx + v.cf_line[i - 1][0];
        Ctrl_Y[i] = ty + v.cf_line[i - 1][1];
    }
    Ctrl_Count = 3;
    w.Gen_Mark_X = Ctrl_X[2];
    w.Gen_Mark_Y = Ctrl_Y[2];
    w.Gen_Attr[0] = Inner_Colour;
    w.線登録();

    w.Gen_Part_Name = "折りかえり線";
    w.Gen_Wing_Len = v.fold_width;
    w.Gen_Wing_Angle = v.fold_angle;
    w.記号_羽衿();
    w.Key_X[2] = Geo_RX;
    w.Key_Y[2] = Geo_RY;
    Ctrl_Polyline({{tx, ty}, {w.Key_X[2], w.Key_Y[2]}});
    w.Gen_Attr[0] = Inner_Colour;
    w.線登録();

    w.Gen_Part_Name = "外周線・上の曲線";
    const float g = w.Key_X[2] / Template_Polygon_Length(v.outer, 4);
    for (int i = 0; i <= 3; ++i) {
        Ctrl_X[i] = g * v.outer[i][0];
        Ctrl_Y[i] = g * v.outer[i][1] - w.Stand_CB;
    }
    Ctrl_X[4] = w.Key_X[2];
    Ctrl_Y[4] = w.Key_Y[2];
    Ctrl_Count = 4;
    w.Gen_Attr[Curve_Slot] = 1;
    w.線登録();
    w.In_Outline();

    w.Gen_Part_Name = "外周線・上の直線";
    Ctrl_Polyline({{w.Key_X[1], w.Key_Y[1]}, {w.Key_X[2], w.Key_Y[2]}});
    w.線登録();
    w.In_Outline();

    w.Gen_Part_Name = "内部線・SNPノッチ";
    Delta_X = w.Stand_Split_X;
    Delta_Y = w.Stand_Split_Y;
    Angle_Arg = 0;
    w.記号_合印();
    w.Gen_Part_Name = "内部線・ボタン";
    w.Gen_Button_Angle = v.mark_angle;
    w.記号_ボタン();
    w.Gen_Part_Name = "衿内部線・ネムリ穴";
    w.Gen_Mark_Angle = v.mark_angle;
    w.記号_ネムリ穴();

    Str_Buf = v.label;
    for (int i = 0; i < 5; ++i) Ctrl_X[i + 1] = Label_Box[i][0], Ctrl_Y[i + 1] = Label_Box[i][1];
    Ctrl_Count = 5;
    w.Gen_Attr[0] = Label_Colour;
    w.Gen_Attr[5] = Label_Width_Code;
    w.Gen_Attr[2] = Label_Kind;
    w.線登録();
}

void F衿1::衿_6() {
    Group_Start();
    Drafting_Start();
    Variant(*this, Variants_6[0]);
    // Variant A above variant B.
    const float up = -Shift_Per_Back_Cm * Gen_Len1 * 10000;
    for (int i = 1; i <= Gen_Piece_Count; ++i)
        for (int j = 1; j <= Aux_Count[i] && j <= Point_Capacity; ++j) Piece_Y[i][j] += up;
    Group_Start();
    Variant(*this, Variants_6[1]);
    PackとOUT処理(Piece_Origin::Drafted, Drafted_Outlines);
}

// Collar types 1 and 4: one-piece collars drafted flat on the neckline. Both have a centre-back
// edge and the back and front neckline fitted to the picked lengths; type 1 a rounded outer edge
// down to the centre front, type 4 a straight front edge up to the collar point and an outer
// curve from the centre back to that point.
#include "core/model/registers.h"
#include "output/out_line.h"
#include "generators/shirtcollar/F衿1.h"

namespace {

constexpr int Curve_Slot = 3;
constexpr double Shoulder_Notch_Angle = 5;  // degrees

// Type 1's outer edge: X as fractions of the shoulder-neck point (P1, P2) or of the way to the
// centre front (P3), Y as fractions of the collar width.
constexpr float Round_P1_X = 0.4f, Round_P1_Y = -0.998f;
constexpr float Round_P2_X = 1.4f, Round_P2_Y = -0.95f;
constexpr float Round_P3_X = 0.8f, Round_P3_Y = -0.6f;

// Type 4's outer curve template (cm): points 1..3, and the X of its end that is scaled to the
// collar point. Point 3 is raised by Curve_Shift.
constexpr float Fall_Curve[4][2] = {{0, 0}, {3, 0.05f}, {7, 0.3f}, {11, 0.6f}};
constexpr float Fall_Curve_End_X = 20;

}  // namespace

// The notch at the shoulder-neck point, turned 5 degrees.
static void Shoulder_Notch(class F衿1& w) {
    w.Gen_Part_Name = "台衿内部線・SNPノッチ";
    Delta_X = w.Stand_Split_X;
    Delta_Y = w.Stand_Split_Y;
    Angle_Arg = Shoulder_Notch_Angle;
    w.合印_角度と移動先を指定();
}

void F衿1::衿_1() {
    Group_Start();
    Combo_Values_Read();
    Drafting_Start();
    Outline_Begin();
    Neckline_Lines(Upper_CB);

    Gen_Part_Name = "衿外周線・■丸衿・上曲線■";
    Ctrl_X[0] = 0;
    Ctrl_Y[0] = -Upper_CB;
    Ctrl_X[1] = Round_P1_X * Stand_Split_X;
    Ctrl_Y[1] = Round_P1_Y * Upper_CB;
    Ctrl_X[2] = Round_P2_X * Stand_Split_X;
    Ctrl_Y[2] = Round_P2_Y * Upper_CB;
    Ctrl_X[3] = Stand_Split_X + Round_P3_X * (Front_End_X - Stand_Split_X);
    Ctrl_Y[3] = Round_P3_Y * Upper_CB;
    Ctrl_X[4] = Front_End_X;
    Ctrl_Y[4] = Front_End_Y;
    Ctrl_Count = 4;
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();

    Shoulder_Notch(*this);
    Preview_Ending();
}

void F衿1::衿_4() {
    Combo_Values_Read();
    Group_Start();
    Drafting_Start();
    Outline_Begin();
    Neckline_Lines(Upper_CB);

    Gen_Notch_X = Front_End_X;
    Gen_Notch_Y = Front_End_Y;
    記号_羽衿();
    Key_X[1] = Geo_RX;
    Key_Y[1] = Geo_RY;

    Gen_Part_Name = "衿外周線・羽巾";
    Ctrl_X[1] = Gen_Notch_X;
    Ctrl_Y[1] = Gen_Notch_Y;
    Ctrl_X[2] = Key_X[1];
    Ctrl_Y[2] = Key_Y[1];
    Ctrl_Count = 2;
    線登録();
    In_Outline();

    Gen_Part_Name = "衿外周線・羽衿上曲線";
    const float k = Key_X[1] / Fall_Curve_End_X;
    Ctrl_X[0] = 0;
    Ctrl_Y[0] = -Upper_CB;
    for (int i = 1; i <= 3; ++i) {
        Ctrl_X[i] = Fall_Curve[i][0] * k;
        Ctrl_Y[i] = (Fall_Curve[i][1] + (i == 3 ? Curve_Shift : 0)) * k - Upper_CB;
    }
    Ctrl_X[4] = Key_X[1];
    Ctrl_Y[4] = Key_Y[1];
    Ctrl_Count = 4;
    Gen_Attr[Curve_Slot] = 1;
    線登録();
    In_Outline();

    Shoulder_Notch(*this);
    Preview_Ending();
}

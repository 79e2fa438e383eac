// Step 4: the top and the under sleeve. The cap is rebuilt, the seam guides, elbow and cuff
// base lines drawn, the cap split between the pieces along the front and back seams, the
// under sleeve's cap parts mirrored, the seams of each piece shifted off the guides with the
// taper to the cuff, and the grain lines and measures added; steps 5 and 6 add the vents.
#include <cmath>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/geometry/crossing.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "garment/marks.h"
#include "generators/sleeve2/F二枚袖.h"
#include "generators/sleeve2/sleeve2_steps.h"
#include "render/draw_state.h"

using basic::Int;

using sleeve2::Far;
using sleeve2::Message_Style;
using sleeve2::Require;

namespace {

constexpr const char* Body_Title = "セクション袖下にてエラーが発生しました。";
constexpr const char* Body_Text = "入力値をご確認ください。袖下で不正な値が指定されている可能性があります。";
constexpr std::int16_t Outline = 15, Under_Outline = 13, Guide = 1, Fold = 8;


// A measure of the sleeve page: cut down to 0.01 and written in the general form.
std::string Hundredths(double value) { return Sleeve2_General(Int(value * 100) / 100); }

// The taper of a back seam W(1..4): points 2..4 move across by (1 - |Wi - W4| / |W1 - W4|) x S.
void Taper(float* wx, float* wy, float shift) {
    const float a = std::hypot(wx[1] - wx[4], wy[1] - wy[4]);
    Require(a > 0, "division by zero: a back seam of no length");
    for (int i = 2; i <= 4; ++i) {
        const float b = std::hypot(wx[i] - wx[4], wy[i] - wy[4]);
        wx[i] += (1 - b / a) * shift;
    }
}

}  // namespace

void F二枚袖::Register_Coloured(int sec, const char* name, std::int16_t colour, const float* xs, const float* ys, int n) {
    Draw_Colour = colour;
    Cur_Style = 0;
    Register_Line(sec, name, xs, ys, n);
}

bool F二枚袖::順路4_Sode01_袖下を作る_New() {
    Reset_Registration();
    if (!Sode01_山実行()) return false;
    const float u = Units_Per_Cm;
    try {
        BSeam_Low_Half = Box_Value(cB縫合線下移動量) * u * 0.5f;
        Cap_Height_Neg = -Box_Value(c山高センチ_01) * u;
        Sleeve_Len = Box_Value(c袖丈_01) * u;
        Cuff_Shift = Box_Value(c袖口移動量) * u;
        Elbow_Y = Sleeve_Len * 0.55f + Swing_Y + F_Elbow_DY;
        Lbl_肘y.Caption(Hundredths((Elbow_Y - AH_Low_Y) / u));

        Cuff_Circ = Box_Value(c袖口囲_01) * u;
        Vent_Len = Box_Value(cBent長) * u;
        Vent_Width = Box_Value(cBent巾) * u;
        if (Vent_Len > Sleeve_Len / 2) {
            Vent_Len = Sleeve_Len / 2;
            cBent長.Text(Sleeve2_General(Vent_Len / u));
        }
        if (Vent_Len < 0.1f || Vent_Width < 0.1f) c開き.Text("無し");
        Opening_Type = c開き.Text();

        float xs[14], ys[14];
        for (int i = 1; i <= 5; ++i) xs[i] = 2 * F_Seam_X - FBot_X[i], ys[i] = FBot_Y[i];
        Register_Coloured(47, "内袖・F山底", Under_Outline, xs, ys, 5);

        // Front cuff point: the lower crossing of the vertical through the front seam guide
        // with the sleeve-length circle about the swing point.
        const float cuff_x = F_Seam_X + Cuff_Shift;
        Require(std::fabs(cuff_x - Swing_X) <= Sleeve_Len, "the front cuff misses the sleeve length");
        Pt_X0 = Swing_X, Pt_Y0 = Swing_Y, Radius = Sleeve_Len;
        Box_X1 = Box_X2 = cuff_x;
        Box_Y1 = Swing_Y;
        Box_Y2 = Swing_Y + Sleeve_Len;
        Require(Circle_Line(), "the front cuff misses the sleeve length");
        FCuff_X = Pt_X2, FCuff_Y = Pt_Y2;

        const float fx[4] = {0, F_Seam_X, F_Seam_X - F_Elbow_DX, FCuff_X}, fy[4] = {0, FSeam_Top_Y, Elbow_Y, FCuff_Y};
        Next_Attr4 = 2;
        Register_Coloured(42, "基図_案内線・F縫合線", Guide, fx, fy, 3);
        for (int i = 1; i <= 3; ++i) FSeam_Base_X[i] = fx[4 - i], FSeam_Base_Y[i] = fy[4 - i];
        FElbow_X = fx[2];

        Store2_Part = 46;
        Next_Name = "外袖・地の目";
        Box_X1 = Box_X2 = Swing_X;
        Box_Y1 = Swing_Y;
        Box_Y2 = Swing_Y + Sleeve_Len;
        Auto_地ノ目作成1();
        Store2_Part = 48;
        Next_Name = "内袖・地の目";
        Box_X1 = Box_X2 = AH_Low_X;
        Box_Y1 = AH_Low_Y - u;
        Box_Y2 = Swing_Y + Sleeve_Len;
        Auto_地ノ目作成1();

        // Back cuff point: half the cuff circumference from the front cuff point towards the
        // foot of the top sleeve's grain line.
        const float gx = Swing_X - FCuff_X, gy = Swing_Y + Sleeve_Len - FCuff_Y;
        const float g = std::hypot(gx, gy);
        Require(g > 0, "division by zero: the front cuff on the grain line's foot");
        BCuff_X = static_cast<float>(FCuff_X + gx * (Cuff_Circ / 2) / g);
        BCuff_Y = static_cast<float>(FCuff_Y + gy * (Cuff_Circ / 2) / g);
        const float cx[3] = {0, BCuff_X, FCuff_X}, cy[3] = {0, BCuff_Y, FCuff_Y};
        Next_Attr4 = 2;
        Register_Coloured(42, "基図_案内線・袖口基線", Guide, cx, cy, 2);

        // Front seams of both pieces, off the guide by the front cap's shift either way.
        const float d = FSeam_Top_X - F_Seam_X;
        Lbl前縫い目移動量.Caption(Hundredths(2 * d / u));
        for (int i = 1; i <= 3; ++i) Outer_FSeam_X[i] = FSeam_Base_X[i] + d, Outer_FSeam_Y[i] = FSeam_Base_Y[i];
        Outer_FSeam_Y[1] += Tip_Shift;
        Register_Coloured(46, "基と外袖・外袖_F縫合線&裏地_外袖", Outline, Outer_FSeam_X, Outer_FSeam_Y, 3);
        Outer_FCuff_X = Outer_FSeam_X[1], Outer_FCuff_Y = Outer_FSeam_Y[1];
        const float lt = std::hypot(Outer_FSeam_X[1] - Outer_FSeam_X[2], Outer_FSeam_Y[1] - Outer_FSeam_Y[2]);
        for (int i = 1; i <= 3; ++i) Inner_FSeam_X[i] = FSeam_Base_X[i] - d, Inner_FSeam_Y[i] = FSeam_Base_Y[i];
        Register_Coloured(47, "内袖・F縫合線&裏地_内袖", Under_Outline, Inner_FSeam_X, Inner_FSeam_Y, 3);
        Inner_FCuff_X = Inner_FSeam_X[1], Inner_FCuff_Y = Inner_FSeam_Y[1];
        const float lu = std::hypot(Inner_FSeam_X[1] - Inner_FSeam_X[2], Inner_FSeam_Y[1] - Inner_FSeam_Y[2]);
        Lbl_F肘伸ばし量.Caption(Hundredths((lu - lt) / u));

        // The back seam guide from the back cap down to the back cuff point.
        const auto cap_back = [&](float x, bool mirrored) {
            const int n = Cap_Poly_Count[2];
            float px[21], py[21];
            for (int k = 1; k <= n; ++k)
                px[k - 1] = mirrored ? 2 * B_Seam_X - Cap_Poly_X[2][k] : Cap_Poly_X[2][k], py[k - 1] = Cap_Poly_Y[2][k];
            float fx2, fy2;
            Require(Cross_Curve_At(x, -Far, x, AH_Low_Y, px, py, n, fx2, fy2), "a back seam misses the back cap");
        };
        cap_back(B_Seam_X, false);
        BSeam_Top_Y = Found_Y;

        Path_Count[1] = 2;
        Path_X[1][1] = AH_Low_X, Path_Y[1][1] = Elbow_Y + B_Elbow_DY;
        Path_X[1][2] = BBot_X[5], Path_Y[1][2] = Elbow_Y + B_Elbow_DY;
        Path_Count[2] = 2;
        Path_X[2][1] = B_Seam_X, Path_Y[2][1] = AH_Low_Y;
        Path_X[2][2] = BCuff_X, Path_Y[2][2] = BCuff_Y;
        Cross_List_Count = 0;
        交点計算式を現実的に応用する方法_sub();
        Require(Cross_List_Count > 0, "the elbow line misses the back seam guide");
        BElbow_X = Cross_X - B_Elbow_DX;

        const float bx[5] = {0, B_Seam_X, B_Seam_X - B_Elbow_Upper_DX, BElbow_X, BCuff_X};
        const float by[5] = {0, BSeam_Top_Y, AH_Low_Y + B_Elbow_Upper_DY, Elbow_Y + B_Elbow_DY, BCuff_Y};
        for (int i = 1; i <= 4; ++i) BSeam_Base_X[i] = bx[i], BSeam_Base_Y[i] = by[i];
        Next_Attr4 = 2;
        Register_Coloured(42, "基図_案内線・B縫合線_基線", Guide, bx, by, 4);
        const float ex[3] = {0, bx[3], FElbow_X}, ey[3] = {0, by[3], Elbow_Y};
        Next_Attr4 = 2;
        Register_Coloured(42, "基図_案内線・肘ライン", Guide, ex, ey, 2);

        if (BSeam_Via_Mid == -1)
            順路4_Sub_B山中へ縫合線();
        else
            順路4_Sub_B山頭へ縫合線();
        const float top_x = Found_X, top_y = Found_Y;

        for (int i = 1; i <= 5; ++i) xs[i] = 2 * B_Seam_X - BBot_X[i], ys[i] = BBot_Y[i];
        Register_Coloured(47, "内袖・B山底", Under_Outline, xs, ys, 5);
        const int marks = Mark_Npts < 13 ? Mark_Npts : 13;
        for (int i = 1; i <= marks; ++i) xs[i] = 2 * B_Seam_X - BLowNotch_X[i], ys[i] = BLowNotch_Y[i];
        Next_Attr6 = 3;
        Register_Coloured(47, "内袖・B山下ノッチ", Outline, xs, ys, marks);

        Store2_Part = 41;
        Next_Name = "山・B山中イセ量Text";
        Next_Text = Lbl_B中イセ表示.Caption();
        Marker_X = BMid_X[11] + 0.45f * (B_Seam_X - BMid_X[11]);
        Marker_Y = BMid_Y[1] + 0.75f * (BMid_Y[11] - BMid_Y[1]);
        Require(順路10_zoku登録(), "the part store has no room");

        // The top sleeve's back seam: from the cap crossing, BSeam_Up_Half left of the guide,
        // tapering to BSeam_Low_Half right of it at the cuff.
        Outer_BSeam_X[1] = top_x, Outer_BSeam_Y[1] = top_y;
        for (int i = 2; i <= 4; ++i) Outer_BSeam_X[i] = BSeam_Base_X[i] - BSeam_Up_Half, Outer_BSeam_Y[i] = BSeam_Base_Y[i];
        Taper(Outer_BSeam_X, Outer_BSeam_Y, BSeam_Low_Half + BSeam_Up_Half);
        Outer_BCuff_X = Outer_BSeam_X[4], Outer_BCuff_Y = Outer_BSeam_Y[4];

        // The under sleeve's: the mirror image of the shift, starting at its own cap top.
        cap_back(B_Seam_X + BSeam_Up_Half, true);
        Inner_BSeam_X[1] = Found_X, Inner_BSeam_Y[1] = Found_Y;
        for (int i = 2; i <= 4; ++i) Inner_BSeam_X[i] = BSeam_Base_X[i] + BSeam_Up_Half, Inner_BSeam_Y[i] = BSeam_Base_Y[i];
        Taper(Inner_BSeam_X, Inner_BSeam_Y, -(BSeam_Up_Half + BSeam_Low_Half));
        Inner_BSeam_X[1] = Inner_BTop_X, Inner_BSeam_Y[1] = Inner_BTop_Y;
        Inner_BCuff_X = Inner_BSeam_X[4], Inner_BCuff_Y = Inner_BSeam_Y[4];
        for (int i = 1; i <= 4; ++i) Cross_List_X[i] = Inner_BSeam_X[i], Cross_List_Y[i] = Inner_BSeam_Y[i];

        if (Opening_Type == "無し") {
            Register_Coloured(46, "基と外袖・明き無し_B縫合線&裏地_外袖", Outline, Outer_BSeam_X, Outer_BSeam_Y, 4);
            Register_Coloured(47, "内袖・明き無し_B縫合線&F裏地&裏地_内袖", Under_Outline, Inner_BSeam_X, Inner_BSeam_Y, 4);
        } else {
            順路5_Sode01_外袖用B縫合線とBentの作成();
            順路6_Sode01_内袖用B縫合線とBentの作成();
        }

        const float ox[4] = {0, Outer_BCuff_X, FSeam_Base_X[1], Outer_FCuff_X};
        const float oy[4] = {0, Outer_BCuff_Y, FSeam_Base_Y[1], Outer_FCuff_Y};
        Register_Coloured(46, "基と外袖・外袖口を結ぶ&裏地_外袖", Outline, ox, oy, 3);
        const float ix[3] = {0, Inner_BCuff_X, Inner_FCuff_X}, iy[3] = {0, Inner_BCuff_Y, Inner_FCuff_Y};
        Register_Coloured(47, "内袖・袖口を結ぶ&裏地_内袖", Under_Outline, ix, iy, 2);
        Disp_全図形_Auto();
        return true;
    } catch (const Toolkit_Error&) {
        platform::MsgBox(Body_Text, Message_Style, Body_Title);
        Draw_Colour = 15;
        return false;
    }
}

// The back seam line x = B_Seam_X - BSeam_Up_Half across `count` cap points: path 2 is left
// with the part up to the crossing, path 3 with the part from it.
static void Cut_Back_Cap(float x, float low_y, const float* cx, const float* cy, int count) {
    Path_Count[1] = 2;
    Path_X[1][1] = x, Path_Y[1][1] = -Far;
    Path_X[1][2] = x, Path_Y[1][2] = low_y;
    Path_Count[2] = static_cast<std::int16_t>(count);
    for (int k = 1; k <= count; ++k) Path_X[2][k] = cx[k], Path_Y[2][k] = cy[k];
    Cmd_Name = "切取 / 延長1";
    Tip_Align();
    Require(Hit_Found == -1 && Path_Count[3] >= 2 && Path_Count[2] >= 2, "a back seam misses the back cap");
}

void F二枚袖::順路4_Sub_B山頭へ縫合線() {
    Cut_Back_Cap(B_Seam_X - BSeam_Up_Half, AH_Low_Y, BHead_X, BHead_Y, 6);
    Inner_BTop_X = Found_X + 2 * BSeam_Up_Half;
    Inner_BTop_Y = Found_Y;
    float xs[13], ys[13];
    const int n2 = Path_Count[2], n3 = Path_Count[3];
    for (int k = 1; k <= n2; ++k) xs[k] = Path_X[2][k], ys[k] = Path_Y[2][k];
    Register_Coloured(46, "基と外袖・B山頭", Outline, xs, ys, n2);
    for (int k = 1; k <= n3; ++k) xs[k] = 2 * B_Seam_X - Path_X[3][k], ys[k] = Path_Y[3][k];
    Register_Coloured(47, "内袖・B山頭の切断した下部分を内袖へ", Under_Outline, xs, ys, n3);
    for (int k = 1; k <= 11; ++k) xs[k] = 2 * B_Seam_X - BMid_X[k], ys[k] = BMid_Y[k];
    Register_Coloured(47, "内袖・B山中", Outline, xs, ys, 11);
}

void F二枚袖::順路4_Sub_B山中へ縫合線() {
    Cut_Back_Cap(B_Seam_X - BSeam_Up_Half, AH_Low_Y, BMid_X, BMid_Y, 11);
    const float found_x = Found_X, found_y = Found_Y;
    Inner_BTop_X = found_x, Inner_BTop_Y = found_y;
    float xs[13], ys[13];
    const int n2 = Path_Count[2], n3 = Path_Count[3];
    for (int k = 1; k <= n2; ++k) xs[k] = Path_X[2][k], ys[k] = Path_Y[2][k];
    Register_Coloured(46, "基と外袖・分割した内袖B中_上部", Outline, xs, ys, n2);
    for (int k = 1; k <= n3; ++k) xs[k] = 2 * B_Seam_X - Path_X[3][k], ys[k] = Path_Y[3][k];
    Register_Coloured(47, "B縫合線でB山中を切断する場合のB山中", Under_Outline, xs, ys, n3);
    Store2_Part = 47;
    Store2_Elem = Store2_Count[47];
    点の間隔を整理_Tx();
    Inner_BTop_X = Store2_X[47][Store2_Elem][1];
    Inner_BTop_Y = Store2_Y[47][Store2_Elem][1];
    Register_Coloured(46, "基と外袖・B山頭", Outline, BHead_X, BHead_Y, 6);
    // The top sleeve's back seam starts where the seam line crossed the cap.
    Found_X = found_x, Found_Y = found_y;
}

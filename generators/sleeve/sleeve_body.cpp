// The sleeve below the biceps line: centre line with its grain barbs, the back cap laid over
// the front one across the under-arm seam, the hem in one of four shapes and the two
// under-arm seams; then the hand-over list and the preview.
#include <cmath>
#include <numbers>

#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "commands/measure_along.h"
#include "garment/collar_fit.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/clip.h"
#include "render/font.h"
#include "render/number_format.h"

namespace {

constexpr float Length_Floor = 2.5f;
constexpr double Two_Pi = 2 * std::numbers::pi;

// Direction of (dx, dy) from +X towards +Y, 0 .. 2 pi.
double Direction(double dx, double dy) {
    const double a = std::atan2(dy, dx);
    return a < 0 ? a + Two_Pi : a;
}

// The hem templates of a hem 24 cm wide, relative to the hem centre; point 0 at the front.
constexpr float S_Hem[7][2] = {{12, -0.76f}, {8.3f, -1.36f}, {6, -1.38f}, {0, 0}, {-2.9f, 0.22f}, {-6, 0.1f}, {-12, -0.76f}};
constexpr float U_Hem[7][2] = {{12, -1}, {9, -1.33f}, {6, -1}, {0, 0}, {-6, -0.326f}, {-9, -0.965f}, {-12, -1}};

}  // namespace

void F袖::Sode_Body_Draft() {
    New_Draft_Group();
    Gen_Piece_Count = Cap_Line_Count;
    Guide_Count = 0;
    if (basic::Val_Or(c袖丈_01.Text(), 0) < Length_Floor) c袖丈_01.Text("2.5");
    Sleeve_Length = Box_Value(c袖丈_01);
    Side_Adj = Box_Value(c脇調整_01);
    Cuff_Circ = Box_Value(c袖口囲_01);
    Gather_Ratio = Box_Value(cギャザー倍率);
    const float tuck = Box_Value(cタック1);
    const float placket = Box_Value(cケンボロ巾);
    if (Sleeve_Style == "行って来いのみ")
        Hem_Width = Cuff_Circ + 2;
    else if (Sleeve_Style == "タックとケンボロ" || Sleeve_Style == "タックとケンボロ＆釦")
        Hem_Width = Cuff_Circ + 2 * tuck + placket / 2;
    else if (Sleeve_Style == "ギャザーと行って来い")
        Hem_Width = Gather_Ratio * Cuff_Circ;
    else if (Sleeve_Style == "タックと行って来い")
        Hem_Width = Cuff_Circ + 2 + 2 * tuck;
    else
        Hem_Width = Cuff_Circ;
    Hem_Mid_X = (Front_End_X + Back_End_X) / 2;
    Hem_Back_X = Hem_Mid_X - Hem_Width / 2;
    Hem_Front_X = Hem_Mid_X + Hem_Width / 2;
    Hem_Back_Y = Hem_Front_Y = Sleeve_Length;

    // Centre line and its grain barbs.
    Gen_Colour = 8;
    Gen_Attr[4] = 2;
    Work_Count2 = 2;
    Work_X[1] = Work_X[2] = Cap_Top_X;
    Work_Y[1] = Cap_Top_Y;
    Work_Y[2] = Sleeve_Length;
    Out_Add_Poly();
    Seg_Pts[0] = Cap_Top_X;
    Seg_Pts[1] = Biceps_Y;
    Seg_Pts[2] = Cap_Top_X;
    Seg_Pts[3] = Sleeve_Length;
    地の目作成1();

    // The under-arm length, then the seam shaped a quarter down, towards the centre line.
    const float bx = Back_End_X, by = Biceps_Y;
    const double vx = Hem_Back_X - bx, vy = Hem_Back_Y - by;
    const double seam = std::hypot(vx, vy);
    Len_Result = seam;
    Format_Measure();
    Lbl_袖下長.Caption(Str_Slots[1]);
    double nx = 0, ny = 0;
    if (seam > 0) {
        nx = vy / seam;
        ny = -vx / seam;
        if (nx < 0) nx = -nx, ny = -ny;
    }
    const double adj = std::fabs(Side_Adj);
    Seam_Mid_X = static_cast<float>(bx + 0.25 * vx + adj * nx);
    Seam_Mid_Y = static_cast<float>(by + 0.25 * vy + adj * ny);
    Back_Seam_X[1] = bx, Back_Seam_Y[1] = by;
    Back_Seam_X[2] = Seam_Mid_X, Back_Seam_Y[2] = Seam_Mid_Y;
    Back_Seam_X[3] = Hem_Back_X, Back_Seam_Y[3] = Hem_Back_Y;

    // Guide mark: the first span of the back seam turned by -90 degrees about the back end.
    if (Guide_Count < Guide_Lines) {
        const int g = ++Guide_Count;
        const float qx = Seam_Mid_X - bx, qy = Seam_Mid_Y - by;
        Guide_Npts[g] = 2;
        Guide_X[g][1] = bx * Units_Per_Cm;
        Guide_Y[g][1] = by * Units_Per_Cm;
        Guide_X[g][2] = (bx + qy) * Units_Per_Cm;
        Guide_Y[g][2] = (by - qx) * Units_Per_Cm;
        for (auto& slot : Guide_Attr[g]) slot = 0;
        Guide_Attr[g][0] = 9;
    }
    Front_Seam_X[1] = Front_End_X, Front_Seam_Y[1] = Biceps_Y;
    Front_Seam_X[2] = 2 * Hem_Mid_X - Seam_Mid_X, Front_Seam_Y[2] = Seam_Mid_Y;
    Front_Seam_X[3] = Hem_Front_X, Front_Seam_Y[3] = Hem_Front_Y;

    // The back cap laid over the front one: its back end onto the front end, its under-arm
    // seam onto the front seam.
    const double shift = Front_End_X - Back_End_X;
    const double a_b = Direction(bx - Seam_Mid_X, by - Seam_Mid_Y);
    const double a_f = Direction(Front_End_X - Front_Seam_X[2], Biceps_Y - Front_Seam_Y[2]);
    const double phi = a_f - a_b, c = std::cos(phi), s = std::sin(phi);
    Ctrl_Count = Back_Cap_Count;
    for (int k = 0; k <= Back_Cap_Count; ++k) {
        const double dx = Back_Cap_X[k] + shift - Front_End_X, dy = Back_Cap_Y[k] - Biceps_Y;
        Ctrl_X[k] = static_cast<float>(Front_End_X + dx * c - dy * s);
        Ctrl_Y[k] = static_cast<float>(Biceps_Y + dy * c + dx * s);
    }
    Gen_Colour = 11;
    Out_Add_Curve();

    Gen_Colour = 15;
    Hem_Line = static_cast<std::int16_t>(Gen_Piece_Count + 1);
    if (Hem_Shape == "-")
        袖口_直線();
    else if (Hem_Shape == "S" || Hem_Shape == "U")
        袖口_S字とV字();
    else if (Hem_Shape == "(")
        袖口_円弧();

    // The marks and the cuff of the opening style.
    const bool tube_hem = Hem_Shape == "-" || Hem_Shape == "S" || Hem_Shape == "U";
    if (Sleeve_Style == "行って来いのみ") {
        Pt_X1 = Hem_Mid_X - Hem_Width / 4;
        記号_行って来い();
        カフス作成_行って来い用();
    } else if (Sleeve_Style == "タックとケンボロ" || Sleeve_Style == "タックとケンボロ＆釦") {
        記号_タックとケンボロ();
        カフス作成_ケンボロ用();
    } else if (Sleeve_Style == "ギャザーと行って来い") {
        Pt_X1 = Hem_Mid_X - Hem_Width / 4;
        記号_行って来い();
        if (Hem_Shape == "-")
            記号_ギャザー1();
        else if (Hem_Shape == "U" || Hem_Shape == "S")
            記号_ギャザーS();
        カフス作成_行って来い用();
    } else if (Sleeve_Style == "タックと行って来い") {
        if (tube_hem) 記号_タックと行って来い();
        カフス作成_行って来い用();
    }

    Back_Seam_X[3] = Hem_Back_X, Back_Seam_Y[3] = Hem_Back_Y;
    Front_Seam_X[3] = Hem_Front_X, Front_Seam_Y[3] = Hem_Front_Y;
    for (const auto& [xs, ys] : {std::pair{Back_Seam_X, Back_Seam_Y}, std::pair{Front_Seam_X, Front_Seam_Y}}) {
        Ctrl_Count = 2;
        for (int k = 0; k <= 2; ++k) Ctrl_X[k] = xs[k + 1], Ctrl_Y[k] = ys[k + 1];
        Gen_Colour = 15;
        Out_Add_Curve();
    }

    Sel_Count = Gen_Piece_Count;
    for (int i = 1; i <= Sel_Count; ++i) Sel_List[i] = static_cast<std::int16_t>(Line_Count[1] + i);
    Preview_Refresh();
}

void F袖::袖口_直線() {
    Gen_Colour = 15;
    Gen_Attr[3] = 0;
    Work_Count2 = 2;
    Work_X[1] = Hem_Back_X, Work_Y[1] = Hem_Back_Y;
    Work_X[2] = Hem_Front_X, Work_Y[2] = Hem_Front_Y;
    Out_Add_Poly();
}

namespace {

// Scales control points 0..n about (cx, cy) so that their curve is `length` long; false when
// the curve cannot be evaluated.
bool Scale_To_Length(int n, float cx, float cy, float length) {
    Ctrl_Count = static_cast<std::int16_t>(n);
    if (!Spline_In_Cm() || !(Len_Result > 0)) return false;
    const double f = length / Len_Result;
    for (int k = 0; k <= n; ++k) {
        Ctrl_X[k] = static_cast<float>(cx + (Ctrl_X[k] - cx) * f);
        Ctrl_Y[k] = static_cast<float>(cy + (Ctrl_Y[k] - cy) * f);
    }
    Ctrl_Count = static_cast<std::int16_t>(n);
    return true;
}

}  // namespace

void F袖::袖口_S字とV字() {
    const auto& hem = Hem_Shape == "S" ? S_Hem : U_Hem;
    for (int k = 0; k <= 6; ++k) {
        Ctrl_X[k] = hem[k][0] + Hem_Mid_X;
        Ctrl_Y[k] = hem[k][1] + Sleeve_Length;
    }
    Scale_To_Length(6, Hem_Mid_X, Sleeve_Length, Hem_Width);
    Gen_Colour = 15;
    Out_Add_Curve();
    Hem_Front_X = Ctrl_X[0], Hem_Front_Y = Ctrl_Y[0];
    Hem_Back_X = Ctrl_X[6], Hem_Back_Y = Ctrl_Y[6];
}

void F袖::袖口_円弧() {
    // End tangents of the two seams: from the second-to-last curve sample to the hem corner.
    double tx[2][2] = {}, ty[2][2] = {};
    bool tangents = true;
    for (int side = 0; side < 2; ++side) {
        const float* xs = side == 0 ? Front_Seam_X : Back_Seam_X;
        const float* ys = side == 0 ? Front_Seam_Y : Back_Seam_Y;
        Ctrl_Count = 2;
        for (int k = 0; k <= 2; ++k) Ctrl_X[k] = xs[k + 1], Ctrl_Y[k] = ys[k + 1];
        if (!Spline_In_Cm() || Curve_Count < 2) {
            tangents = false;
            break;
        }
        tx[side][0] = Curve_X[Curve_Count - 1], ty[side][0] = Curve_Y[Curve_Count - 1];
        tx[side][1] = xs[3], ty[side][1] = ys[3];
    }
    // Crossing C of the two tangents.
    double cx = 0, cy = 0;
    const double d1x = tx[0][1] - tx[0][0], d1y = ty[0][1] - ty[0][0];
    const double d2x = tx[1][1] - tx[1][0], d2y = ty[1][1] - ty[1][0];
    const double den = d1x * d2y - d1y * d2x;
    const double scale = std::hypot(d1x, d1y) * std::hypot(d2x, d2y);
    bool arc = tangents && scale > 0 && std::fabs(den) > 1e-9 * scale;
    if (arc) {
        const double t = ((tx[1][0] - tx[0][0]) * d2y - (ty[1][0] - ty[0][0]) * d2x) / den;
        cx = tx[0][0] + t * d1x;
        cy = ty[0][0] + t * d1y;
    }
    const double r = cy - Sleeve_Length;
    const bool corners_apart = Hem_Front_X != Hem_Back_X || Hem_Front_Y != Hem_Back_Y;
    arc = arc && r > 0 && corners_apart;
    if (arc) {
        double a = Two_Pi - Direction(Hem_Front_X - cx, Hem_Front_Y - cy);
        double b = Two_Pi - Direction(Hem_Back_X - cx, Hem_Back_Y - cy);
        if (a > b) std::swap(a, b);
        const double delta = (b - a) / 4;
        for (int k = 0; k <= 4; ++k) {
            Ctrl_X[k] = static_cast<float>(cx + r * std::cos(a + k * delta));
            Ctrl_Y[k] = static_cast<float>(cy - r * std::sin(a + k * delta));
        }
    } else {
        // Seams that widen, parallel tangents or one corner: no sound arc; the hem runs
        // straight from the front to the back corner.
        for (int k = 0; k <= 4; ++k) {
            Ctrl_X[k] = Hem_Front_X + (Hem_Back_X - Hem_Front_X) * k / 4.0f;
            Ctrl_Y[k] = Hem_Front_Y + (Hem_Back_Y - Hem_Front_Y) * k / 4.0f;
        }
    }
    Scale_To_Length(4, Hem_Mid_X, Sleeve_Length, Hem_Width);
    Ctrl_Count = 4;
    Gen_Colour = 15;
    Out_Add_Curve();
    Hem_Front_X = Ctrl_X[0], Hem_Front_Y = Ctrl_Y[0];
    Hem_Back_X = Ctrl_X[4], Hem_Back_Y = Ctrl_Y[4];
}

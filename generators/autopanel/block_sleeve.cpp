// The one-piece sleeve of the block (part 38): a cap over the bodice's underarm point whose
// length is made equal to the two armholes plus their eases, split where that length is
// shared out, and a body hanging from it with a centred cuff and seams bent in at the elbow.
// The front lies on the side of larger X.
#include <cmath>

#include "core/geometry/outline_crossing.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "generators/autopanel/block_drafting.h"

namespace {

// One step of the cap search's horizontal scale.
constexpr float Width_Step = 0.001f;
// How far out the bust line's second point lies from Q.
constexpr float Far = 999999;

float Distance(const Block_Point& p, const Block_Point& q) { return std::hypot(p.x - q.x, p.y - q.y); }

// A cap half whose curve folds back or crosses itself: an ease large for its armhole puts the
// points taken at its share of the ease past the cap top, and the curve runs out and back.
// Writes what Piece_Sound writes (the control and curve buffers).
void Refuse_Unsound_Cap(const Block_Point (&cap)[8]) {
    float xs[9], ys[9];
    for (int i = 0; i < 8; ++i) xs[i + 1] = cap[i].x, ys[i + 1] = cap[i].y;
    if (!Piece_Sound({{xs, ys, 8, true}}, {})) throw Toolkit_Error("the cap's ease folds the cap half back");
}

}  // namespace

float Block_Drafting::Cap_Curve(float scale, const float (&built_x)[9]) {
    for (int i = 1; i <= 7; ++i) Cap[i].x = Cap[8].x + (built_x[i] - Cap[8].x) * scale;
    for (int i = 1; i <= 8; ++i) Ctrl_X[i - 1] = Cap[i].x, Ctrl_Y[i - 1] = Cap[i].y;
    Ctrl_Count = 7;
    Spline_Length();
    return float(Len_Result);
}

// Narrows (or widens) the cap about the back underarm point in steps of the scale until its
// length first reaches or passes the target. The cap cannot get shorter than about twice its
// height, so narrowing stops before the scale would reach 0 and keeps the last cap.
void Block_Drafting::Cap_Search() {
    float built_x[9];
    for (int i = 1; i <= 8; ++i) built_x[i] = Cap[i].x;
    const float target = Armhole_Length_B + Armhole_Length_F + Eb + Ef;
    float f = 1;
    float length = Cap_Curve(f, built_x);
    Cap_Step_Change = 0;
    Cap_Search_Bounded = false;
    const float step = length > target ? -Width_Step : Width_Step;
    const auto short_of_target = [&] { return step < 0 ? length > target : length < target; };
    while (short_of_target()) {
        const float next = f + step;
        if (!(next > 0) || next == f) {
            Cap_Search_Bounded = true;
            break;
        }
        f = next;
        const float previous = length;
        length = Cap_Curve(f, built_x);
        Cap_Step_Change = std::fabs(length - previous);
    }
    Width_Scale = f;
    Cap_Length = length;
}

void Block_Drafting::Draft_Sleeve() {
    const float lb = Armhole_Length_B, lf = Armhole_Length_F;
    T = {Q.x, Q.y - Hc};
    Add_Guide(T, Q, 8);

    // Front underarm point: the front armhole plus its ease from the cap top, on the bust line.
    Pt_X0 = T.x, Pt_Y0 = T.y;
    Radius = Ef + lf;
    Box_X1 = Q.x, Box_Y1 = Q.y, Box_X2 = Q.x + Far, Box_Y2 = Q.y;
    if (!Block_Circle_Line()) throw Toolkit_Error("the front sleeve cap does not reach the bust line");
    Cap[1] = {Pt_X1, Pt_Y1};
    const float e = Distance(T, Cap[1]);
    const auto on = [&](const Block_Point& to, float d) {
        Geo_X1 = T.x, Geo_Y1 = T.y, Geo_X2 = to.x, Geo_Y2 = to.y;
        Dist_Arg = d;
        線上に点を求める();
        return Block_Point{Geo_RX, Geo_RY};
    };
    const auto perp = [&](const Block_Point& from, const Block_Point& to, float d, std::int16_t side) {
        Geo_X1 = from.x, Geo_Y1 = from.y, Geo_X2 = to.x, Geo_Y2 = to.y;
        Dist_Arg = d;
        Work_Flag = side;
        Auto_垂線を立てる();
        return Block_Point{Geo_RX, Geo_RY};
    };
    Cap[2] = perp(on(Cap[1], 0.8f * e), Cap[1], 0.022f * Hc, 2);
    Cap[3] = on(Cap[1], 0.6f * e);
    Cap[4] = perp(on(Cap[1], 0.3f * e), Cap[1], 0.1f * Hc, 1);
    Cap[5] = T;

    // Back underarm point, the same way on the side of smaller X.
    Pt_X0 = T.x, Pt_Y0 = T.y;
    Radius = Eb + lb;
    Box_X1 = Q.x, Box_Y1 = Q.y, Box_X2 = Q.x - Far, Box_Y2 = Q.y;
    if (!Block_Circle_Line()) throw Toolkit_Error("the back sleeve cap does not reach the bust line");
    Cap[8] = {Pt_X2, Pt_Y2};
    const float e2 = Distance(T, {Pt_X1, Pt_Y1});
    Cap[6] = perp(on(Cap[8], 0.25f * e2), Cap[8], 0.15f * Hc, 2);
    Cap[7] = perp(on(Cap[8], 0.75f * e2), Cap[8], 0.015f * Hc, 2);

    Cap_Search();
    Curve_To_Polyline0();
    // The front cap takes its armhole length and half of the cap's surplus.
    Req_Length = lf + (Cap_Length - lb - lf) / 2;
    Auto_DLX曲線上に距離指定の点を求める();
    Z = {Geo_RX, Geo_RY};

    const auto resample = [&](float length, float ease, bool reverse) {
        const float lengths[8] = {0, length / 6, length / 3, length / 2, 2 * length / 3, 0.82f * (ease + length),
                                  0.96f * (ease + length), length};
        for (int i = 1; i <= 8; ++i) Resample_Lengths[i] = lengths[i - 1];
        Resample_Count = 8;
        Resample_Reverse = reverse;
        Curve_Resample();
    };
    Block_Point front[8], back[8];
    resample(lf, Ef, false);
    front[0] = Cap[1];
    for (int i = 2; i <= 7; ++i) front[i - 1] = {Ctrl_X[i], Ctrl_Y[i]};
    front[7] = Z;
    resample(lb, Eb, true);
    back[0] = Z;
    for (int i = 7; i >= 1; --i) back[8 - i] = {Ctrl_X[i], Ctrl_Y[i]};
    Refuse_Unsound_Cap(front);
    Refuse_Unsound_Cap(back);
    constexpr int Sleeve = 38;
    const int front_cap = Add_Line(Sleeve, 15, front, 8);  // F山
    const int back_cap = Add_Line(Sleeve, 15, back, 8);    // B山

    Add_Line(Sleeve, 8, {Cap[8], Cap[1]});  // 袖巾線
    xa = (Cap[8].x + Cap[1].x) / 2;
    const float cuff_y = Z.y + Ls;
    Add_Line(Sleeve, 8, {{xa, Cap[1].y}, {xa, cuff_y}});  // 袖下軸線
    const int cuff_line = Add_Line(Sleeve, 15, {{xa - c, cuff_y}, {xa + c, cuff_y}});  // 袖口線

    // The elbow: square to the seam at 65 % of it from the cuff, towards the axis.
    const Block_Point cuff = {xa + c, cuff_y};
    const float seam = Distance(cuff, Cap[1]);
    if (!(seam >= 0.01f)) throw Toolkit_Error("the sleeve seam has no length");
    Geo_X1 = cuff.x, Geo_Y1 = cuff.y, Geo_X2 = Cap[1].x, Geo_Y2 = Cap[1].y;
    Dist_Arg = 0.65f * seam;
    Pt_Along_Seg();
    const Block_Point elbow = perp({Geo_RX, Geo_RY}, Cap[1], Sb, 2);
    const int right_seam = Add_Line(Sleeve, 15, {cuff, elbow, Cap[1]});  // 袖右脇線
    const int left_seam = Add_Line(
        Sleeve, 15, {{2 * xa - cuff.x, cuff.y}, {2 * xa - elbow.x, elbow.y}, {2 * xa - Cap[1].x, Cap[1].y}});  // 袖左脇線
    build_->Outlines.push_back(
        {{Sleeve, front_cap}, {Sleeve, back_cap}, {Sleeve, cuff_line}, {Sleeve, right_seam}, {Sleeve, left_seam}});
}

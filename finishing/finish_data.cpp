// The working copy, the size range, the end-point grading and the searches of the finishing
// window, on its data and the shared registers alone.
#include "finishing/finish_data.h"

#include <algorithm>
#include <cmath>

#include "commands/line_edit.h"
#include "commands/line_join.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/geometry/spline.h"
#include "core/model/box_number.h"
#include "core/model/group_id.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "garment/sub_line_table.h"
#include "render/draw_state.h"
#include "render/sheet.h"

namespace {

// Indexes into a line's attribute row; Working_Copy copies seven such slots per line, so a slot
// number of 7 or more would have no working value here.
constexpr int Colour_Slot = 0, Kind_Slot = 2, Curve_Slot = 3, Seam_Slot = 6;
// Equal to Kind_Whole_Move on purpose of effect: a line marked with this kind by Working_Copy is
// shifted whole by End_Pass, yet Spread still stretches it by its ends, since that test starts at
// Kind_Symbol.
constexpr std::int16_t Kind_Symbolized = 5;
constexpr std::int16_t Seam_Symbol_Mark = 3;
constexpr int Kind_Whole_Move = 5;       // end-point grading moves these kinds whole
constexpr int Kind_Symbol = 7;           // the end moves move these kinds whole
constexpr int Kind_Search_Limit = 97;    // size labels (98 and up) are never found
constexpr float End_Reach = 2000;        // a graded point acts on line ends nearer than this
constexpr float Same_Point = 10;         // a registration this close reuses the graded point
// Row length of the Piece scratch tables; the grading loops take the smaller of this and
// Points_Of, so both the scratch rows and the graded rows stay within bounds.
constexpr int Scratch_Points = Point_Capacity;
constexpr float Slash_Axis_Tolerance = 100;   // a slash this close to upright (level) spreads along X (Y)

float Distance(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1); }

// Working_Copy may store up to Point_Capacity points, while the graded tables hold
// GR_Point_Capacity per line. Going through this clamp keeps every loop that uses it inside the
// smaller table and turns a negative count into 0.
int Points_Of(int line) { return std::clamp<int>(Sub_Npts[line], 0, GR_Point_Capacity); }

// The move of graded point p for slot s: left replaces right, down replaces up.
void Move_Of(const Finish_Data& d, int p, int s, float& dx, float& dy) {
    // Increments are in cm and Y grows downwards, so up is negative. A stored increment may itself
    // be negative: right 0.5 registered for the base becomes -0.5 one slot below Base_Slot, which
    // moves the point left by half a centimetre.
    dx = dy = 0;
    if (d.GR_Inc[p][Dir_Right][s] != 0) dx = Units_Per_Cm * d.GR_Inc[p][Dir_Right][s];
    if (d.GR_Inc[p][Dir_Left][s] != 0) dx = -Units_Per_Cm * d.GR_Inc[p][Dir_Left][s];
    if (d.GR_Inc[p][Dir_Up][s] != 0) dy = -Units_Per_Cm * d.GR_Inc[p][Dir_Up][s];
    if (d.GR_Inc[p][Dir_Down][s] != 0) dy = Units_Per_Cm * d.GR_Inc[p][Dir_Down][s];
}

// Nearest point of segment (x1, y1)-(x2, y2) to (qx, qy).
void Nearest_On_Segment(float qx, float qy, float x1, float y1, float x2, float y2, float& nx, float& ny) {
    const double vx = x2 - x1, vy = y2 - y1;
    const double len2 = vx * vx + vy * vy;
    // A segment of zero length has no direction to project on; the value 2 sends it to the second
    // end and avoids the division by zero.
    const double t = len2 > 0 ? ((qx - x1) * vx + (qy - y1) * vy) / len2 : 2;
    if (t < 0) {
        nx = x1, ny = y1;
    } else if (t > 1) {
        nx = x2, ny = y2;
    } else {
        nx = static_cast<float>(x1 + t * vx);
        ny = static_cast<float>(y1 + t * vy);
    }
}

// Reverses points 1..n in place; the rows count from 1, so the end pointer is one past point n.
void Reverse_Scratch(int line, int n) {
    std::reverse(&Piece_X[line][1], &Piece_X[line][n + 1]);
    std::reverse(&Piece_Y[line][1], &Piece_Y[line][n + 1]);
}

}  // namespace

// ---- the working copy ----

bool Finish_Data::Working_Copy() {
    // The refusal comes before the first write, so a selection that is too large leaves the
    // previous working copy as it was.
    if (Sel_Count > GR_Line_Capacity) return false;
    Fin_Line_Count = std::max<std::int16_t>(Sel_Count, 0);
    for (int i = 1; i <= Fin_Line_Count; ++i) {
        const int line = Sel_List[i];
        const int n = std::clamp<int>(Line_Npts[1][line], 0, Point_Capacity);
        Sub_Npts[i] = static_cast<std::int16_t>(n);
        // The count at copy time is kept apart from Sub_Npts, which 連結_GR changes later;
        // Keep_Settings measures the extents with these counts.
        Reset_Npts[i] = static_cast<float>(n);
        for (int p = 1; p <= n; ++p) {
            Sub_X[i][p] = Line_X[1][line][p];
            Sub_Y[i][p] = Line_Y[1][line][p];
        }
        for (int a = 0; a < 7; ++a) Sub_Attr[i][a] = Line_Attr[1][line][a];
        if (Line_Attr[1][line][Seam_Slot] == Seam_Symbol_Mark) Sub_Attr[i][Kind_Slot] = Kind_Symbolized;
        Sub_Group[i] = Line_Group[1][line];
        Sub_Name[i] = Line_Name[1][line];
    }
    return true;
}

// Measures the working lines into Box_X1..Box_Y2, with the current counts when npts is null and
// the given ones otherwise. With no points the box stays inverted, 100000000 to -100000000, whose
// middle works out as 0.
void Finish_Data::Working_Extents(const float* npts) {
    Box_X1 = Box_Y1 = 100000000;
    Box_X2 = Box_Y2 = -100000000;
    for (int k = 1; k <= Fin_Line_Count; ++k) {
        const int n = npts ? std::clamp(static_cast<int>(npts[k]), 0, GR_Point_Capacity) : Points_Of(k);
        for (int p = 1; p <= n; ++p) {
            Box_X1 = std::min(Box_X1, Sub_X[k][p]);
            Box_Y1 = std::min(Box_Y1, Sub_Y[k][p]);
            Box_X2 = std::max(Box_X2, Sub_X[k][p]);
            Box_Y2 = std::max(Box_Y2, Sub_Y[k][p]);
        }
    }
}

// Builds a closed rectangle with (x, y) as its lower left corner: the top lies at the smaller Y,
// and point 5 repeats point 1. It lives in row 0 of Aux, which the end moves and 連結_GR leave alone
// because they use rows from 1 up.
void Finish_Data::Label_Box_At(float x, float y) {
    const float xs[6] = {0, x, x + Label_Box_Width, x + Label_Box_Width, x, x};
    const float ys[6] = {0, y, y, y - Label_Box_Height, y - Label_Box_Height, y};
    for (int p = 1; p <= 5; ++p) {
        Aux_X[0][p] = xs[p];
        Aux_Y[0][p] = ys[p];
    }
    Aux_Count[0] = 5;
}

void Finish_Data::Base_And_Label_At(float x, float y) {
    Base_X = x;
    Base_Y = y;
    Label_Box_At(x, y);
}

// ---- the size range ----

void Finish_Data::処理Sizeの割り出し(const Size_Texts& sizes) {
    // An "x" in combos 0 to 2 cuts off that slot and all below it; the loop runs upwards so the
    // highest one wins. At the other end the loop runs downwards so the lowest "x" wins. With "x"
    // in combos 0, 1 and 7 the range is 2 to 6. Combo 3 is not examined, so slot 3 is in every
    // range.
    Size_First = 0;
    for (int k = 0; k <= 2; ++k)
        if (sizes[k] == "x") Size_First = static_cast<std::int16_t>(k + 1);
    Size_Last = 9;
    for (int k = 9; k >= 4; --k)
        if (sizes[k] == "x") Size_Last = static_cast<std::int16_t>(k - 1);
}

// Narrows the range to one slot when a single size is being viewed; otherwise it falls back on the
// full range. A label that matches no name leaves Size_First and Size_Last at their earlier
// values.
void Finish_Data::最大サイズ最小サイズの割り出し(const Size_Texts& sizes, const std::string& c_size) {
    if (Fin_Size_View != 1 || c_size == "ALL") {
        処理Sizeの割り出し(sizes);
        return;
    }
    // Slot 3 has no name because its entry in the view list is "ALL", which the test above has
    // already handled.
    static const char* const Names[] = {"3S", "2S", "S", nullptr, "L", "2L", "3L", "4L", "5L", "6L"};
    for (int slot = 0; slot < 10; ++slot)
        if (Names[slot] && c_size == Names[slot]) Size_First = Size_Last = static_cast<std::int16_t>(slot);
}

// ---- end-point grading ----

void Finish_Data::End_Grade(const Size_Texts& sizes) {
    // Each slot in the range starts again from the ungraded working lines, so grading twice does
    // not add up. The result goes to GR_X0/GR_Y0, from which Slash_Grade begins; slots outside the
    // range keep what they held.
    処理Sizeの割り出し(sizes);
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int s = Size_First; s <= Size_Last; ++s) {
        for (int k = 1; k <= lines; ++k)
            for (int p = 1; p <= std::min(Points_Of(k), Scratch_Points); ++p) {
                Piece_X[k][p] = Sub_X[k][p];
                Piece_Y[k][p] = Sub_Y[k][p];
            }
        // The end pass works on the scratch the start pass has already moved, so a line with
        // graded points at both ends receives both moves.
        End_Pass(s, true);
        End_Pass(s, false);
        for (int k = 1; k <= lines; ++k)
            for (int p = 1; p <= std::min(Points_Of(k), Scratch_Points); ++p) {
                GR_X0[s][k][p] = Piece_X[k][p];
                GR_Y0[s][k][p] = Piece_Y[k][p];
            }
    }
}

// Applies every graded point to one end of each line: the first point when start is true, the last
// otherwise. The distance is taken to the end's present place in the scratch, so an earlier graded
// point can carry an end into or out of the reach of a later one.
void Finish_Data::End_Pass(int s, bool start) {
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int p = 1; p <= GR_Count; ++p)
        for (int k = 1; k <= lines; ++k) {
            const int n = std::min(Points_Of(k), Scratch_Points);
            if (n < 1) continue;
            const int end = start ? 1 : n;
            if (!(Distance(Piece_X[k][end], Piece_Y[k][end], GR_Pt_X[p], GR_Pt_Y[p]) < End_Reach)) continue;
            float dx, dy;
            Move_Of(*this, p, s, dx, dy);
            if (Sub_Attr[k][Kind_Slot] < Kind_Whole_Move) {
                Fin_Hit_Line = static_cast<std::int16_t>(k);
                // The move methods take their arguments from shared registers, and Fin_Hit_Pt
                // carries the line's point count here, not the number of a hit point.
                Fin_Hit_Pt = static_cast<std::int16_t>(n);
                Fin_DX = dx;
                Fin_DY = dy;
                start ? 端点移動_始点() : 端点移動_終点();
            } else {
                for (int q = 1; q <= n; ++q) {
                    // Counted from the working line, not the scratch, so a whole move is not added
                    // twice when both passes hit the line; if several graded points reach it, the
                    // last one decides.
                    Piece_X[k][q] = Sub_X[k][q] + dx;
                    Piece_Y[k][q] = Sub_Y[k][q] + dy;
                }
            }
        }
}

// Moves point 1 of the scratch line by the full Fin_DX, Fin_DY, holds point n and lets the points
// between follow in proportion. Expects the line in Fin_Hit_Line and its point count in
// Fin_Hit_Pt; a line or count below 1 does nothing beyond setting Ctrl_Count.
void Finish_Data::端点移動_始点() {
    const int line = Fin_Hit_Line, n = Fin_Hit_Pt;
    Ctrl_Count = Fin_Hit_Pt;
    if (line < 1 || n < 1) return;
    float* xs = Piece_X[line];
    float* ys = Piece_Y[line];
    // A symbol, or a line of one point (no far end to hold), moves whole.
    if (Sub_Attr[line][Kind_Slot] >= Kind_Symbol || n == 1) {
        for (int j = 1; j <= n; ++j) {
            xs[j] += Fin_DX;
            ys[j] += Fin_DY;
        }
        return;
    }
    // The weight falls with the distance from point 1: on a chord of 100, a point 25 away has
    // weight 0.75 and follows a move of 40 by 30.
    const float chord = Distance(xs[1], ys[1], xs[n], ys[n]);
    // A point farther from the start than the far end would get a negative weight: 150 on a chord
    // of 100 gives -0.5, a move the wrong way. Such lines, and those with a chord under 1, are
    // weighted by point number instead; point 2 of 5 gets 3/4.
    bool folded = false;
    for (int i = 1; i < n; ++i)
        if (Distance(xs[1], ys[1], xs[i], ys[i]) > chord) folded = true;
    // The new places are collected in Aux first, because the weights are measured from point 1,
    // and writing it at once would spoil them for the points after it.
    for (int j = 1; j <= n; ++j) {
        float w = 0;
        if (j < n) w = (chord >= 1 && !folded) ? 1 - Distance(xs[1], ys[1], xs[j], ys[j]) / chord
                                               : static_cast<float>(n - j) / (n - 1);
        Aux_X[line][j] = xs[j] + w * Fin_DX;
        Aux_Y[line][j] = ys[j] + w * Fin_DY;
    }
    for (int j = 1; j <= n; ++j) {
        xs[j] = Aux_X[line][j];
        ys[j] = Aux_Y[line][j];
    }
}

// Turns the point order round so that the last point becomes point 1, lets 端点移動_始点 do the work,
// and turns the order back. Both reversals must use the same n.
void Finish_Data::端点移動_終点() {
    const int line = Fin_Hit_Line, n = Fin_Hit_Pt;
    if (line < 1 || n < 1) {
        Ctrl_Count = Fin_Hit_Pt;
        return;
    }
    Reverse_Scratch(line, n);
    端点移動_始点();
    Reverse_Scratch(line, n);
}

// Opens the graded lines along the stored slashes, slot by slot. End_Grade has to run first, since
// every slot is refilled from GR_X0/GR_Y0; this refill also keeps repeated calls from adding up,
// and it discards single points shifted by 検索_点.
void Finish_Data::Slash_Grade(const Size_Texts& sizes) {
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int s = 0; s < Size_Slots; ++s)
        for (int k = 1; k <= lines; ++k) {
            GR_Npts[k] = static_cast<std::int16_t>(Points_Of(k));
            for (int p = 1; p <= GR_Npts[k]; ++p) {
                GR_X[s][k][p] = GR_X0[s][k][p];
                GR_Y[s][k][p] = GR_Y0[s][k][p];
            }
        }
    処理Sizeの割り出し(sizes);
    for (int s = Size_First; s <= Size_Last; ++s)
        for (int n = 1; n <= std::min<int>(Slash_Count, Slash_Capacity); ++n) {
            Geo_X1 = Slash_X[n][11];
            Geo_Y1 = Slash_Y[n][11];
            Geo_X2 = Slash_X[n][12];
            Geo_Y2 = Slash_Y[n][12];
            Fin_Drag_Kind = "斜線";
            // If a short slash passes both tests the second one wins, and it counts as level.
            if (std::fabs(Geo_X1 - Geo_X2) < Slash_Axis_Tolerance) Fin_Drag_Kind = "横切り開き";
            if (std::fabs(Geo_Y1 - Geo_Y2) < Slash_Axis_Tolerance) Fin_Drag_Kind = "縦切り開き";
            // Doubles as the sign that this slot was turned. Without clearing it for each slash, a
            // value left by an earlier one would make 傾きを戻す turn back a slot that had not been
            // turned.
            Angle_Work = 0;
            if (Fin_Drag_Kind == "斜線") {
                Tilt_Slash = static_cast<std::int16_t>(s);
                傾き修正();
            }
            // The steps between this slot and the base add up, so the base slot itself gets 0.
            // With a step of 100 in every slot, two slots above the base open by 200 and two below
            // close by 200. The X row serves both directions, as Slash_Store writes the same step
            // into X and Y.
            float spread = 0;
            if (s < Base_Slot)
                for (int j = s; j < Base_Slot; ++j) spread -= Slash_X[n][j];
            else
                for (int j = Base_Slot + 1; j <= s; ++j) spread += Slash_X[n][j];
            if (Fin_Drag_Kind == "横切り開き") {
                // Turn_Slot rotates about the middle of the slash, so this middle is the same
                // before and after the turn and is a valid dividing line in both cases.
                Slash_Ref_X = (Geo_X1 + Geo_X2) / 2;
                Spread(s, spread, true);
            } else if (Fin_Drag_Kind == "縦切り開き") {
                Slash_Ref_Y = (Geo_Y1 + Geo_Y2) / 2;
                Spread(s, spread, false);
            }
            if (Angle_Work != 0) {
                Tilt_Slash = static_cast<std::int16_t>(s);
                傾きを戻す();
            }
        }
}

// Shifts whatever lies beyond the slash, on the side away from the base point, by spread along one
// axis. A line with one end beyond is stretched from that end; with both ends beyond it gets both
// end moves, which for a straight line add up to a plain shift. Points exactly on the dividing
// line count as not beyond.
void Finish_Data::Spread(int s, float spread, bool along_x) {
    const float ref = along_x ? Slash_Ref_X : Slash_Ref_Y;
    const float base = along_x ? Base_X : Base_Y;
    // The side away from the base point moves; the base on the slash itself keeps the far side low.
    const bool far_high = base < ref;
    // With the base at 100 and the slash at 300, points above 300 move by +spread; with the base
    // at 500, points below 300 move by -spread. A positive spread therefore opens the piece on
    // either side.
    const float d = far_high ? spread : -spread;
    auto beyond = [&](float v) { return far_high ? v > ref : v < ref; };
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int b = 1; b <= lines; ++b) {
        const int n = std::min<int>(GR_Npts[b], Scratch_Points);
        if (n < 1) continue;
        Fin_Hit_Line = static_cast<std::int16_t>(b);
        Fin_Hit_Pt = static_cast<std::int16_t>(n);
        float* coords = along_x ? GR_X[s][b] : GR_Y[s][b];
        for (int p = 1; p <= n; ++p) {
            Piece_X[b][p] = GR_X[s][b][p];
            Piece_Y[b][p] = GR_Y[s][b][p];
        }
        const float* scratch = along_x ? Piece_X[b] : Piece_Y[b];
        // A symbol must keep its shape, so its first point alone decides for the whole of it.
        if (Sub_Attr[b][Kind_Slot] >= Kind_Symbol) {
            if (beyond(coords[1]))
                for (int p = 1; p <= n; ++p) coords[p] += d;
            continue;
        }
        Fin_DX = along_x ? d : 0;
        Fin_DY = along_x ? 0 : d;
        if (beyond(scratch[1])) {
            端点移動_始点();
            for (int p = 1; p <= n; ++p) coords[p] = scratch[p];
        }
        // The start move holds point n, so this test still sees the end where the slot had it,
        // while the points between already carry the first move.
        if (beyond(scratch[n])) {
            Fin_DX = along_x ? d : 0;
            Fin_DY = along_x ? 0 : d;
            端点移動_終点();
            for (int p = 1; p <= n; ++p) coords[p] = scratch[p];
        }
    }
}

// Adds a slash with the same step for every size slot and its two ends in slots 11 and 12; returns
// false when the table is full. An exactly upright or level slash is lengthened across the whole
// piece, which needs the extents measured by Fit_View. With X from 0 to 5000 the margin is 500 at
// each end, and this width also sets the margin in Y.
bool Finish_Data::Slash_Store(float x1, float y1, float x2, float y2, float increment) {
    if (Slash_Count >= Slash_Capacity) return false;
    const float step = increment * Units_Per_Cm;
    const float margin = (Fin_Max_X - Fin_Min_X) / 10;
    if (x1 == x2) {
        y1 = Fin_Min_Y - margin;
        y2 = Fin_Max_Y + margin;
    }
    if (y1 == y2) {
        x1 = Fin_Min_X - margin;
        x2 = Fin_Max_X + margin;
    }
    const int n = ++Slash_Count;
    for (int k = 0; k < Size_Slots; ++k) Slash_X[n][k] = Slash_Y[n][k] = step;
    Slash_X[n][11] = x1;
    Slash_Y[n][11] = y1;
    Slash_X[n][12] = x2;
    Slash_Y[n][12] = y2;
    return true;
}

// The turn that brings the slash (Geo_X1, Geo_Y1)-(Geo_X2, Geo_Y2) onto the nearest axis;
// 0 for a slash already upright or level. Writes Geo_X0/Y0, Angle_Work, Angle_Arg,
// Fin_Drag_Kind.
double Finish_Data::Tilt_Turn() {
    // These differences stay behind for the callers: a zero in either one tells them that no turn
    // was made.
    Geo_X0 = Geo_X2 - Geo_X1;
    Geo_Y0 = Geo_Y2 - Geo_Y1;
    if (Geo_X0 == 0 || Geo_Y0 == 0) return 0;
    Vec_Angle_Deg();
    // Both values are copied before Angle_Arg is overwritten with the axis angle. The quarter is
    // chosen by the degrees in Angle_Arg, while the turn is reckoned in radians from Angle_Work:
    // 100 degrees falls to the 90 branch, and 45 itself still belongs to 0.
    const double theta = Angle_Work, a = Angle_Arg;
    constexpr double Pi = 3.14159265358979323846;
    double turn;
    if (a <= 45) {
        Angle_Arg = 0, turn = 2 * Pi - theta, Fin_Drag_Kind = "縦切り開き";
    } else if (a <= 135) {
        Angle_Arg = 90, turn = 3 * Pi / 2 - theta, Fin_Drag_Kind = "横切り開き";
    } else if (a <= 225) {
        Angle_Arg = 180, turn = Pi - theta, Fin_Drag_Kind = "縦切り開き";
    } else if (a <= 315) {
        Angle_Arg = 270, turn = Pi / 2 - theta, Fin_Drag_Kind = "横切り開き";
    } else {
        Angle_Arg = 0, turn = 2 * Pi - theta, Fin_Drag_Kind = "縦切り開き";
    }
    return turn;
}

// Rotates all graded lines of slot Tilt_Slash, together with the base point, about the middle of
// the slash. The base has to go along, because Spread compares it with the slash to choose the
// moving side.
void Finish_Data::Turn_Slot(double turn) {
    const double cx = (Geo_X1 + Geo_X2) / 2.0, cy = (Geo_Y1 + Geo_Y2) / 2.0;
    const double c = std::cos(turn), sn = std::sin(turn);
    auto rotate = [&](float& x, float& y) {
        const double dx = x - cx, dy = y - cy;
        x = static_cast<float>(cx + dx * c - dy * sn);
        y = static_cast<float>(cy + dy * c + dx * sn);
    };
    const int s = Tilt_Slash;
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int k = 1; k <= lines; ++k)
        for (int p = 1; p <= std::min<int>(GR_Npts[k], GR_Point_Capacity); ++p) rotate(GR_X[s][k][p], GR_Y[s][k][p]);
    rotate(Base_X, Base_Y);
}

// Turns the slot so that the tilted slash lies on an axis and Spread can work along X or Y alone;
// Tilt_Turn sets Fin_Drag_Kind to the matching direction. 傾きを戻す must follow once the spread is
// done.
void Finish_Data::傾き修正() {
    const double turn = Tilt_Turn();
    if (turn == 0 && Geo_X0 * Geo_Y0 == 0) return;
    Turn_Slot(turn);
}

void Finish_Data::傾きを戻す() {
    // Tilt_Turn is run again to get the same angle from the unchanged slash ends, and it rewrites
    // Fin_Drag_Kind on the way, so the caller's value is saved and put back.
    const std::string kind = Fin_Drag_Kind;
    const double turn = Tilt_Turn();
    Fin_Drag_Kind = kind;
    Angle_Arg = 0;
    if (Geo_X0 * Geo_Y0 == 0) return;
    Turn_Slot(-turn);
}

// Snaps the click to the nearest working point and stores the increments for it. A point already
// registered within Same_Point on both axes is reused and its increments replaced; new_count tells
// whether an entry was added. Returns false when a new entry is needed and the table is full.
bool Finish_Data::Register_Point(float x, float y, const float (&inc)[5], bool& new_count) {
    new_count = false;
    float best = 1e30f;
    for (int k = 1; k <= Fin_Line_Count; ++k)
        for (int p = 1; p <= Points_Of(k); ++p) {
            const float dist = Distance(x, y, Sub_X[k][p], Sub_Y[k][p]);
            if (dist < best) {
                best = dist;
                Pick_X = Sub_X[k][p];
                Pick_Y = Sub_Y[k][p];
            }
        }
    int point = 0;
    for (int p = 1; p <= GR_Count; ++p)
        if (std::fabs(GR_Pt_X[p] - Pick_X) < Same_Point && std::fabs(GR_Pt_Y[p] - Pick_Y) < Same_Point) point = p;
    if (point == 0) {
        if (GR_Count >= GR_Count_Capacity) return false;
        point = ++GR_Count;
        new_count = true;
    }
    GR_Pt_X[point] = Pick_X;
    GR_Pt_Y[point] = Pick_Y;
    // The increment grows by one step per size away from the base: right 0.5 gives 0 at Base_Slot,
    // 1.0 two slots above and -0.5 one slot below.
    for (int t = 0; t < Size_Slots; ++t)
        for (int dir = Dir_Right; dir <= Dir_Down; ++dir) GR_Inc[point][dir][t] = inc[dir] * static_cast<float>(t - Base_Slot);
    Fin_GR_Kind = "端点グレーディング";
    return true;
}

// Finds the graded point nearest to the click among the slots in view and shifts that one point by
// the increments as given, without scaling by size. Its neighbours and the other slots stay put.
// Returns false when there is no point to find, with Fin_Hit_Pt at 0.
bool Finish_Data::検索_点(float x, float y, const float (&inc)[5], const Size_Texts& sizes, const std::string& c_size) {
    最大サイズ最小サイズの割り出し(sizes, c_size);
    float best = 1e8f;
    Cur_Layer = 0;
    Fin_Hit_Line = 0;
    Fin_Hit_Pt = 0;
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int s = Size_First; s <= Size_Last; ++s)
        for (int k = 1; k <= lines; ++k)
            for (int p = 1; p <= Points_Of(k); ++p) {
                const float dist = Distance(x, y, GR_X[s][k][p], GR_Y[s][k][p]);
                if (dist < best) {
                    best = dist;
                    Cur_Layer = static_cast<std::int16_t>(s);
                    Fin_Hit_Line = static_cast<std::int16_t>(k);
                    Fin_Hit_Pt = static_cast<std::int16_t>(p);
                }
            }
    if (Fin_Hit_Pt == 0) return false;
    Fin_DX = Fin_DY = 0;
    if (inc[Dir_Right] != 0) Fin_DX = inc[Dir_Right] * Units_Per_Cm;
    if (inc[Dir_Left] != 0) Fin_DX = -inc[Dir_Left] * Units_Per_Cm;
    if (inc[Dir_Up] != 0) Fin_DY = -inc[Dir_Up] * Units_Per_Cm;
    if (inc[Dir_Down] != 0) Fin_DY = inc[Dir_Down] * Units_Per_Cm;
    // References into the graded table, so the shift changes the stored point; Pick_X and Pick_Y
    // then receive its new place.
    float& px = GR_X[Cur_Layer][Fin_Hit_Line][Fin_Hit_Pt];
    float& py = GR_Y[Cur_Layer][Fin_Hit_Line][Fin_Hit_Pt];
    px += Fin_DX;
    py += Fin_DY;
    Pick_X = px;
    Pick_Y = py;
    return true;
}

// Joins working line Arg_Line2 onto Arg_Line1 and closes the gap in the table. The join case tells
// which of the two must be reversed so that the end of the first meets the start of the second.
void Finish_Data::連結_GR() {
    const int a = Arg_Line1, b = Arg_Line2;
    const int na = Sub_Npts[a], nb = Sub_Npts[b];
    const int join = Join_Case_Of(Sub_X[a], Sub_Y[a], na, Sub_X[b], Sub_Y[b], nb);
    const bool a_reversed = join == 1 || join == 2;
    const bool b_reversed = join == 2 || join == 4;
    // Both lines are laid out in Aux first, since a reversal written straight into the row it
    // reads from would overwrite points still needed.
    for (int p = 1; p <= na; ++p) {
        const int from = a_reversed ? na + 1 - p : p;
        Aux_X[1][p] = Sub_X[a][from];
        Aux_Y[1][p] = Sub_Y[a][from];
    }
    for (int p = 1; p <= nb; ++p) {
        const int from = b_reversed ? nb + 1 - p : p;
        Aux_X[2][p] = Sub_X[b][from];
        Aux_Y[2][p] = Sub_Y[b][from];
    }
    for (int p = 1; p <= na; ++p) {
        Sub_X[a][p] = Aux_X[1][p];
        Sub_Y[a][p] = Aux_Y[1][p];
    }
    // Starts at 2 because the first point of the second line is taken as the shared joint: lines
    // of 5 and 4 points give 8.
    for (int p = 2; p <= nb; ++p) {
        Sub_X[a][na + p - 1] = Aux_X[2][p];
        Sub_Y[a][na + p - 1] = Aux_Y[2][p];
    }
    Sub_Npts[a] = static_cast<std::int16_t>(na + nb - 1);
    const int last = Fin_Line_Count;
    // The last line fills the freed row, so line numbers change. If the joined line was itself the
    // last, it is the one that moves into row b.
    if (b != last) {
        for (int p = 0; p <= std::min<int>(Sub_Npts[last], Sub_Point_Capacity); ++p) {
            Sub_X[b][p] = Sub_X[last][p];
            Sub_Y[b][p] = Sub_Y[last][p];
        }
        Sub_Npts[b] = Sub_Npts[last];
        for (int s = 0; s < 7; ++s) Sub_Attr[b][s] = Sub_Attr[last][s];
        Sub_Group[b] = Sub_Group[last];
        Sub_Name[b] = Sub_Name[last];
    }
    --Fin_Line_Count;
}

// ---- searches ----

void Finish_Data::線の検索(const Size_Texts& sizes, const std::string& c_size) {
    最大サイズ最小サイズの割り出し(sizes, c_size);
    Cur_Layer = 0;
    Fin_Hit_Line = 0;
    float best = 1e9f;
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int s = Size_First; s <= Size_Last; ++s)
        for (int k = 1; k <= lines; ++k) {
            if (Sub_Attr[k][Kind_Slot] > Kind_Search_Limit) continue;
            const float* xs = GR_X[s][k];
            const float* ys = GR_Y[s][k];
            int n = Points_Of(k);
            if (Sub_Attr[k][Curve_Slot] != 0 && n >= 2) {
                // A curve is measured along its evaluated points, not the chords between its
                // control points. The result lies in the shared Curve tables, which the next curve
                // overwrites, so it must be used within this turn of the loop.
                Finish_Curve(xs, ys, n);
                xs = Curve_X;
                ys = Curve_Y;
                n = Curve_Count;
            }
            for (int p = 1; p < n; ++p) {
                float nx, ny;
                Nearest_On_Segment(Grip_X, Grip_Y, xs[p], ys[p], xs[p + 1], ys[p + 1], nx, ny);
                // Rewritten for every segment, so after the search this is the foot on the last
                // segment examined; the nearest foot is in Marker_X/Y.
                Pick_X = nx;
                Pick_Y = ny;
                const float dist = Distance(Grip_X, Grip_Y, nx, ny);
                // On a tie the later slot and line win, so where sizes lie on top of each other
                // the highest one in the range is found.
                if (dist <= best) {
                    best = dist;
                    Cur_Layer = static_cast<std::int16_t>(s);
                    Fin_Hit_Line = static_cast<std::int16_t>(k);
                    Marker_X = nx;
                    Marker_Y = ny;
                }
            }
        }
}

// Searches the ungraded working lines by their straight segments, curves included. On a tie the
// earlier line is kept, and lines of a single point cannot be found.
void Finish_Data::元線の検索(float x, float y) {
    Fin_Hit_Line = 0;
    float best = 100000000;
    for (int k = 1; k <= Fin_Line_Count; ++k)
        for (int p = 1; p < Points_Of(k); ++p) {
            float nx, ny;
            Nearest_On_Segment(x, y, Sub_X[k][p], Sub_Y[k][p], Sub_X[k][p + 1], Sub_Y[k][p + 1], nx, ny);
            const float dist = Distance(x, y, nx, ny);
            if (dist < best) {
                best = dist;
                Fin_Hit_Line = static_cast<std::int16_t>(k);
            }
        }
}

// Here Fin_Hit_Line receives the number of a slash, not of a line, and Len_B its distance from the
// click; no limit is applied, so even a far slash is reported.
void Finish_Data::検索_切り開き線(float x, float y) {
    Fin_Hit_Line = 0;
    Len_B = 1e8f;
    for (int i = 1; i <= std::min<int>(Slash_Count, Slash_Capacity); ++i) {
        Nearest_On_Segment(x, y, Slash_X[i][11], Slash_Y[i][11], Slash_X[i][12], Slash_Y[i][12], Pick_X, Pick_Y);
        const float dist = Distance(x, y, Pick_X, Pick_Y);
        if (dist <= Len_B) {
            Len_B = dist;
            Fin_Hit_Line = static_cast<std::int16_t>(i);
        }
    }
}

// All slots move down together, because the end points in 11 and 12 belong to the same entry as
// the size steps. The slashes after i are numbered one lower afterwards.
void Finish_Data::Slash_Remove(int i) {
    if (i < 1 || i > Slash_Count) return;
    for (int k = i; k < Slash_Count; ++k)
        for (int slot = 0; slot < Slash_Slots; ++slot) {
            Slash_X[k][slot] = Slash_X[k + 1][slot];
            Slash_Y[k][slot] = Slash_Y[k + 1][slot];
        }
    --Slash_Count;
}

// Looks at the first and last point of each working line. When there are none it returns false
// with ex and ey untouched and distance at 1e30.
bool Finish_Data::Nearest_End(float x, float y, float& ex, float& ey, float& distance) const {
    bool found = false;
    distance = 1e30f;
    for (int k = 1; k <= Fin_Line_Count; ++k) {
        const int n = Points_Of(k);
        if (n < 1) continue;
        for (int p : {1, n}) {
            const float dist = Distance(x, y, Sub_X[k][p], Sub_Y[k][p]);
            if (dist < distance) {
                distance = dist;
                ex = Sub_X[k][p];
                ey = Sub_Y[k][p];
                found = true;
            }
        }
    }
    return found;
}

// ---- view ----

bool Finish_Data::Fit_View(float canvas_width) {
    Fin_Min_X = Fin_Min_Y = 1e8f;
    Fin_Max_X = Fin_Max_Y = -1e8f;
    for (int k = 1; k <= Fin_Line_Count; ++k)
        for (int p = 1; p <= Points_Of(k); ++p) {
            Fin_Min_X = std::min(Fin_Min_X, Sub_X[k][p]);
            Fin_Min_Y = std::min(Fin_Min_Y, Sub_Y[k][p]);
            Fin_Max_X = std::max(Fin_Max_X, Sub_X[k][p]);
            Fin_Max_Y = std::max(Fin_Max_Y, Sub_Y[k][p]);
        }
    const float w = Fin_Max_X - Fin_Min_X, h = Fin_Max_Y - Fin_Min_Y;
    // Nothing to fit (no points, or all points equal): the scale would divide by zero.
    if (!(std::max(w, h) > 0)) return false;
    Fin_Org_X = Fin_Min_X;
    Fin_Org_Y = Fin_Min_Y;
    Sub_Scale = w > h ? 500 / w : 500 / h;
    Fin_Scr_X = (canvas_width - Sub_Scale * w) / 2;
    Fin_Scr_Y = (canvas_width - Sub_Scale * h) / 2;
    return true;
}

// ---- reset and restore ----

void Finish_Data::Keep_Settings() {
    Kept_GR_Count = GR_Count;
    GR_Count = 0;
    for (int i = 0; i <= GR_Count_Capacity; ++i) {
        Kept_GR_X[i] = GR_Pt_X[i];
        Kept_GR_Y[i] = GR_Pt_Y[i];
        GR_Pt_X[i] = GR_Pt_Y[i] = 0;
    }
    // Copies the table as one flat run of floats; Kept_Inc must have the same dimensions as
    // GR_Inc, since Restore_Settings takes its length from the other side.
    std::copy(&GR_Inc[0][0][0], &GR_Inc[0][0][0] + sizeof(GR_Inc) / sizeof(float), &Kept_Inc[0][0][0]);
    std::fill(&GR_Inc[0][0][0], &GR_Inc[0][0][0] + sizeof(GR_Inc) / sizeof(float), 0.0f);
    Kept_Slash_Count = Slash_Count;
    // This loop still needs the old count, so Slash_Count is set to 0 after it. Entries beyond the
    // count are neither kept nor cleared.
    for (int i = 0; i <= std::clamp<int>(Slash_Count, 0, Slash_Capacity); ++i)
        for (int k = 0; k < Slash_Slots; ++k) {
            Kept_Slash_X[i][k] = Slash_X[i][k];
            Kept_Slash_Y[i][k] = Slash_Y[i][k];
            Slash_X[i][k] = Slash_Y[i][k] = 0;
        }
    Slash_Count = 0;
    Kept_Base_X = Base_X;
    Kept_Base_Y = Base_Y;
    for (int p = 1; p <= 5; ++p) {
        Kept_Label_X[p] = Aux_X[0][p];
        Kept_Label_Y[p] = Aux_Y[0][p];
    }
    // Must come after the old base and label box are kept, because the next call overwrites both.
    Working_Extents(Reset_Npts);
    Base_And_Label_At((Box_X1 + Box_X2) / 2, (Box_Y1 + Box_Y2) / 2);
}

// Brings back what Keep_Settings put aside. The graded coordinates themselves are not touched
// here, so they show the restored settings once End_Grade and Slash_Grade have run again.
void Finish_Data::Restore_Settings() {
    GR_Count = Kept_GR_Count;
    for (int i = 0; i <= GR_Count_Capacity; ++i) {
        GR_Pt_X[i] = Kept_GR_X[i];
        GR_Pt_Y[i] = Kept_GR_Y[i];
    }
    std::copy(&Kept_Inc[0][0][0], &Kept_Inc[0][0][0] + sizeof(Kept_Inc) / sizeof(float), &GR_Inc[0][0][0]);
    Slash_Count = Kept_Slash_Count;
    for (int i = 0; i <= std::clamp<int>(Slash_Count, 0, Slash_Capacity); ++i)
        for (int k = 0; k < Slash_Slots; ++k) {
            Slash_X[i][k] = Kept_Slash_X[i][k];
            Slash_Y[i][k] = Kept_Slash_Y[i][k];
        }
    Base_X = Kept_Base_X;
    Base_Y = Kept_Base_Y;
    for (int p = 1; p <= 5; ++p) {
        Aux_X[0][p] = Kept_Label_X[p];
        Aux_Y[0][p] = Kept_Label_Y[p];
    }
}

// Evaluates a curve through points 1..n into Curve_X/Y and Curve_Count. If no curve comes out, the
// points themselves are put there, so callers can read the result without a check.
void Finish_Curve(const float* xs, const float* ys, int n) {
    n = std::clamp(n, 0, static_cast<int>(Ctrl_Capacity) + 1);
    for (int k = 1; k <= n; ++k) {
        // The lines count from 1 but the control points from 0, so Ctrl_Count ends up as the last
        // index, n - 1.
        Ctrl_X[k - 1] = xs[k];
        Ctrl_Y[k - 1] = ys[k];
    }
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
    // The request flag is set to 0 for this evaluation and put back afterwards, so a caller's
    // pending request is not lost.
    const std::int16_t measure = Curve_Len_Req;
    Curve_Len_Req = 0;
    const Spline_Outcome outcome = n >= 2 ? Spline_Evaluate() : Spline_Outcome::Nothing;
    Curve_Len_Req = measure;
    if (outcome == Spline_Outcome::Curve) return;
    Curve_Count = static_cast<std::int16_t>(n);
    for (int p = 1; p <= n; ++p) {
        Curve_X[p] = xs[p];
        Curve_Y[p] = ys[p];
    }
}

void New_Group_Value() { New_Id_Of_Class(Fabric_Class_Of(Sub_Group[1])); }

// ---- the outline loop of the seam allowance ----

namespace {

int Item_Points(int layer, int item) { return std::clamp<int>(Item_Npts[layer][item], 0, Point_Capacity); }

}  // namespace

// Finds the outline item whose straight segments pass nearest to the click, on the layer given by
// Layer_Count; Fin_Hit_Line is 0 if the layer has none.
void Finish_Data::外周線の検索(float x, float y) {
    Cur_Layer = Layer_Count;
    const int layer = std::clamp<int>(Layer_Count, 0, Layer_Capacity - 1);
    Fin_Hit_Line = 0;
    float best = 100000000;
    for (int k = 1; k <= std::min<int>(Item_Count[layer], Item_Capacity); ++k)
        for (int p = 1; p < Item_Points(layer, k); ++p) {
            float nx, ny;
            Nearest_On_Segment(x, y, Item_X[layer][k][p], Item_Y[layer][k][p], Item_X[layer][k][p + 1],
                               Item_Y[layer][k][p + 1], nx, ny);
            const float dist = Distance(x, y, nx, ny);
            if (dist < best) {
                best = dist;
                Fin_Hit_Line = static_cast<std::int16_t>(k);
            }
        }
}

// The last point of an item stands for its corner, so corner k is where item k ends. Returns 0
// when no item has points.
int Finish_Data::Nearest_Corner(float x, float y) {
    const int layer = std::clamp<int>(Layer_Count, 0, Layer_Capacity - 1);
    int hit = 0;
    float best = 100000000;
    for (int k = 1; k <= std::min<int>(Item_Count[layer], Item_Capacity); ++k) {
        const int n = Item_Points(layer, k);
        if (n < 1) continue;
        const float dist = Distance(x, y, Item_X[layer][k][n], Item_Y[layer][k][n]);
        if (dist < best) {
            best = dist;
            hit = k;
        }
    }
    return hit;
}

// Joins two items of the outline loop into one, both in their stored direction with no reversal as
// in 連結_GR. Numbers out of range or equal are ignored. Arg_Line1 returns the number of the joined
// item.
void Finish_Data::連結_外周線() {
    const int layer = std::clamp<int>(Layer_Count, 0, Layer_Capacity - 1);
    const int last = Item_Count[layer];
    const int a = Arg_Line1, b = Arg_Line2;
    if (a < 1 || b < 1 || a > last || b > last || a == b) return;
    float xs[2 * Point_Capacity + 1], ys[2 * Point_Capacity + 1];
    // Collects both items in local arrays before writing, because the target row is also one of
    // the sources. The second item's first point is dropped as the shared joint, and points beyond
    // Point_Capacity are cut off at the end.
    auto join = [&](int into, int first, int second) {
        int n = 0;
        for (int p = 1; p <= Item_Points(layer, first); ++p) {
            xs[++n] = Item_X[layer][first][p];
            ys[n] = Item_Y[layer][first][p];
        }
        for (int p = 2; p <= Item_Points(layer, second); ++p) {
            xs[++n] = Item_X[layer][second][p];
            ys[n] = Item_Y[layer][second][p];
        }
        n = std::min(n, Point_Capacity);
        Item_Npts[layer][into] = static_cast<std::int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            Item_X[layer][into][p] = xs[p];
            Item_Y[layer][into][p] = ys[p];
        }
    };
    // Moves points, counts and attributes down by one place to keep the loop's order, unlike
    // 連結_GR, which fills the gap with the last line.
    auto remove = [&](int item) {
        for (int k = item; k < last; ++k) {
            Item_Npts[layer][k] = Item_Npts[layer][k + 1];
            for (int p = 0; p <= Point_Capacity; ++p) {
                Item_X[layer][k][p] = Item_X[layer][k + 1][p];
                Item_Y[layer][k][p] = Item_Y[layer][k + 1][p];
            }
            for (int s = 0; s < 4; ++s) Item_Attr[layer][k][s] = Item_Attr[layer][k + 1][s];
        }
        Item_Count[layer] = static_cast<std::int16_t>(last - 1);
    };
    // Item 1 follows the last one in the loop, so the last must come first in the joined line. A
    // loop of two items also takes this branch: item 2 is followed by item 1, and the result is
    // item 1.
    if (std::min(a, b) == 1 && std::max(a, b) == last) {
        // The loop's joint between its last line and item 1.
        join(1, last, 1);
        remove(last);
        Arg_Line1 = 1;
        return;
    }
    const int low = std::min(a, b), high = std::max(a, b);
    join(low, low, high);
    remove(high);
    Arg_Line1 = static_cast<std::int16_t>(low);
}

// Moves the start of the loop on by one item: 1, 2, 3 becomes 2, 3, 1. The order round the loop is
// unchanged, but every item gets a new number; fewer than two items are left as they are.
void Finish_Data::Outline_Turn() {
    const int layer = std::clamp<int>(Layer_Count, 0, Layer_Capacity - 1);
    const int n = std::min<int>(Item_Count[layer], Item_Capacity);
    if (n < 2) return;
    // Item 0 is scratch: the old item 1 waits there while the others move down.
    Item_Npts[layer][0] = Item_Npts[layer][1];
    for (int p = 0; p <= Point_Capacity; ++p) {
        Item_X[layer][0][p] = Item_X[layer][1][p];
        Item_Y[layer][0][p] = Item_Y[layer][1][p];
    }
    for (int s = 0; s < 4; ++s) Item_Attr[layer][0][s] = Item_Attr[layer][1][s];
    for (int k = 1; k <= n; ++k) {
        const int from = k < n ? k + 1 : 0;
        Item_Npts[layer][k] = Item_Npts[layer][from];
        for (int p = 0; p <= Point_Capacity; ++p) {
            Item_X[layer][k][p] = Item_X[layer][from][p];
            Item_Y[layer][k][p] = Item_Y[layer][from][p];
        }
        for (int s = 0; s < 4; ++s) Item_Attr[layer][k][s] = Item_Attr[layer][from][s];
    }
}

// Converts the typed width from cm to mm. The choice of precision can change the rounded result:
// "0.149999999" goes to 1.5 as a Single and rounds to 2, but stays just below 1.5 as a Double and
// rounds to 1.
double Seam_Width_Typed(const std::string& text, bool single) {
    const double value = Box_Double(text, "縫い代巾") * 10;
    // The click keeps the product as a Single first ("0.149999999" becomes 1.5 there).
    return single ? static_cast<double>(static_cast<float>(value)) : value;
}

// Under the default rounding mode halves go to the even number: 1.5 and 2.5 both give 2.
std::int16_t Seam_Width_Rounded(double mm) { return static_cast<std::int16_t>(std::nearbyint(mm)); }

// Goes back from whole mm to cm for display, so 12 is shown as the text of 1.2.
std::string Seam_Width_Label(std::int16_t mm) { return basic::Str(mm / 10.0); }

// The fold lines run across the insert between its edges, paired top (A edge) to bottom (B
// edge): (7, 6) at the full width, (9, 4) in the middle, (1, 2) on the slash line, and for
// "拝み" also (10, 3) and (8, 5) at the quarter widths. The marks are measured along these
// edges from the top, from D = L / 2 - top amount / 2, L the length of the first fold line.
#include "pleats/pleat_folds.h"

#include <string>
#include <vector>

#include "commands/placing.h"
#include "core/geometry/angles.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "pleats/pleat_build.h"

namespace {

struct Pt {
    float x, y;
};
using Polyline = std::vector<Pt>;

constexpr std::int16_t Fold_Colour = 8;
constexpr std::int16_t Fold_Slot4 = 3;
// Distance between the two strokes of a tuck mark.
constexpr float Tuck_Mark_Step = 1700.0f;

struct Fold_Work {
    Pleat_Data& d;
    int s;

    Pt P(int p) const { return {d.Pleat_X[s][p], d.Pleat_Y[s][p]}; }

    // The point `dist` from the top point of edge (top, bottom) toward its bottom point.
    Pt Along(int top, int bottom, float dist) const {
        const Pt a = P(top), b = P(bottom);
        Aux_Count[0] = 2;
        Aux_X[0][1] = a.x;
        Aux_Y[0][1] = a.y;
        Aux_X[0][2] = b.x;
        Aux_Y[0][2] = b.y;
        Dist_Arg = dist;
        DLX線上に点を追加(d.View());
        return {d.Pleat_Hit_X, d.Pleat_Hit_Y};
    }

    Polyline Fold_Line(int top, int bottom, bool extended, bool to_bottom) const {
        Pt start = P(top);
        if (extended) {
            Geo_X1 = start.x;
            Geo_Y1 = start.y;
            Geo_X2 = P(bottom).x;
            Geo_Y2 = P(bottom).y;
            Dist_Arg = d.Pleat_Top_Ext;
            // An edge too short to have a direction gives no extension point: the line then
            // starts at the top point instead of a point left by an earlier edge.
            Ext_X = start.x;
            Ext_Y = start.y;
            Pt_Extend_Back();
            start = {Ext_X, Ext_Y};
        }
        const Pt end = to_bottom ? P(bottom) : Along(top, bottom, d.Pleat_Fold_Len);
        return {start, end};
    }
};

// The turn that snaps a direction to its nearest axis, from Vec_Angle_Deg's a and g.
double Snap_Turn(double a, double g, std::string& dir) {
    if (g > 0 && g <= 45) {
        dir = "縦切り開き";
        return kernel::Two_Pi - a;
    }
    if (g > 45 && g <= 135) {
        dir = "横切り開き";
        return kernel::Three_Half_Pi - a;
    }
    if (g > 135 && g <= 225) {
        dir = "縦切り開き";
        return kernel::Pi - a;
    }
    if (g > 225 && g <= 315) {
        dir = "横切り開き";
        return kernel::Pi / 2 - a;
    }
    dir = "縦切り開き";
    if (g > 315 && g < 360) return kernel::Two_Pi - a;
    return a;
}

void Hand_Over(const Polyline& line) {
    if (Line_Count[0] >= Line_Capacity) return;
    const int k = ++Line_Count[0];
    Line_Npts[0][k] = static_cast<std::int16_t>(line.size());
    for (std::size_t p = 0; p < line.size(); ++p) {
        Line_X[0][k][p + 1] = line[p].x;
        Line_Y[0][k][p + 1] = line[p].y;
    }
    for (int a = 0; a < 7; ++a) Line_Attr[0][k][a] = 0;
    Line_Attr[0][k][0] = Fold_Colour;
    Line_Attr[0][k][4] = Fold_Slot4;
    Line_Group[0][k] = Group_Value;
    Line_Name[0][k] = std::string(Line_Name_Width, ' ');
}

}  // namespace

void プリーツ_折り山線と倒し記号の作成(Pleat_Data& d, std::string_view fold_box_text) {
    const int s = d.Pleat_Line;
    Geo_X0 = Geo_X2 - Geo_X1;
    Geo_Y0 = Geo_Y2 - Geo_Y1;
    Vec_Angle_Deg();
    const double r = Snap_Turn(Angle_Work, Angle_Arg, d.Pleat_Dir);
    const float cx = (Geo_X1 + Geo_X2) / 2.0f, cy = (Geo_Y1 + Geo_Y2) / 2.0f;
    const Turn into = Turn_About(r, cx, cy);
    for (int p = 1; p <= d.Pleat_Npts[s]; ++p) into.Apply(d.Pleat_X[s][p], d.Pleat_Y[s][p]);

    const Fold_Work w{d, s};
    const std::string& type = d.Pleat_Type;
    const bool to_bottom = fold_box_text == "裾まで";
    const float top = d.Pleat_Top, bottom = d.Pleat_Bottom;
    std::vector<Polyline> built;
    if (type != "切り開き") {
        built.push_back(w.Fold_Line(7, 6, true, to_bottom));
        const float first_len = kernel::Dist(built[0][0].x, built[0][0].y, built[0][1].x, built[0][1].y);
        float dd = first_len / 2 - top / 2;
        built.push_back(w.Fold_Line(9, 4, true, to_bottom));
        built.push_back(w.Fold_Line(1, 2, true, to_bottom));
        if (type == "拝み") {
            built.push_back(w.Fold_Line(10, 3, false, to_bottom));
            built.push_back(w.Fold_Line(8, 5, false, to_bottom));
        }
        const float step = 0.1f * (top + bottom) / 2;
        if (type == "右高" || type == "左高") {
            const float sum = (top + bottom) / 2;
            const Pt p1 = w.P(1), p7 = w.P(7);
            const bool across_x = d.Pleat_Dir == "横切り開き";
            const float u1 = across_x ? p1.x : p1.y, u7 = across_x ? p7.x : p7.y;
            // Which end of a stroke lies S further down: the stroke leans toward the side the
            // pleat is laid to.
            const bool left = type == "左高";
            bool on_slash, on_far;
            if (across_x) {
                on_slash = left ? u1 > u7 : u1 < u7;
                on_far = left ? u1 < u7 : u1 > u7;
            } else {
                on_slash = left ? u1 < u7 : u1 > u7;
                on_far = left ? u1 > u7 : u1 < u7;
            }
            for (int mark = 0; mark < 2; ++mark) {
                built.push_back({w.Along(1, 2, dd + (on_slash ? sum : 0)), w.Along(7, 6, dd + (on_far ? sum : 0))});
                dd += step;
            }
        } else if (type == "拝み") {
            const float q = (top + bottom) / 4;
            for (int mark = 0; mark < 2; ++mark) {
                built.push_back({w.Along(1, 2, dd), w.Along(9, 4, dd + q), w.Along(7, 6, dd)});
                dd += step;
            }
        } else if (type == "表ピンタック") {
            const float wd = top;
            const int first = d.Slash_List[1];
            const float mx = (d.Pleat_X[first][1] + d.Pleat_X[first][2]) / 2;
            const float my = (d.Pleat_Y[first][1] + d.Pleat_Y[first][2]) / 2;
            const Pt p1 = w.P(1);
            for (int mark = 0; mark < 2; ++mark) {
                const float shift = mark * Tuck_Mark_Step;
                if (d.Pleat_Dir == "横切り開き")
                    built.push_back({{p1.x, my + shift},
                                     {p1.x + 0.5f * wd, my - 0.4f * wd + shift},
                                     {p1.x + wd, my + shift}});
                else
                    built.push_back({{mx + shift, p1.y},
                                     {mx - 0.4f * wd + shift, p1.y - 0.5f * wd},
                                     {mx + shift, p1.y - wd}});
            }
        }
    }

    const Turn back = Turn_About(-r, cx, cy);
    for (int p = 1; p <= d.Pleat_Npts[s]; ++p) back.Apply(d.Pleat_X[s][p], d.Pleat_Y[s][p]);
    for (Polyline& line : built) {
        for (Pt& q : line) back.Apply(q.x, q.y);
        Hand_Over(line);
    }
}

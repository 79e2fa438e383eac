// Grain marks of the one-piece sleeve: the two barbs on the sleeve's centre line, and the
// mark symbols (grain, gathers, stretching, easing) scaled and turned between two points.
#include <cmath>
#include <string_view>
#include <vector>

#include "core/model/registers.h"
#include "generators/sleeve/F袖.h"
#include "generators/toolkit/toolkit_registers.h"
#include "render/clip.h"

namespace {

struct Pt {
    float x, y;
};

// The gathers' zigzag: X steps 6250 then 12500, Y alternating -8000 and +8000, ending on
// Y = 0; 16, 26 or 32 points by the gathered length Len_A.
std::vector<Pt> Gather_Template() {
    const int n = Len_A > 200000 ? 32 : (Len_A > 100000 ? 26 : 16);
    std::vector<Pt> points{{0, 0}};
    float x = 6250;
    for (int k = 2; k < n; ++k, x += 12500) points.push_back({x, k % 2 == 0 ? -8000.0f : 8000.0f});
    points.push_back({x - 6250, 0});
    return points;
}

// An arch of `n` points from (0, 0) to (length, 0), `height` at its middle (negative: up).
std::vector<Pt> Arch(int n, float length, float height) {
    std::vector<Pt> points;
    for (int k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        points.push_back({length * t, height * 4 * t * (1 - t)});
    }
    return points;
}

// The arched gathers: 21 points from (0, 0) to (8.296665, 0), a zigzag hanging between about
// -0.45 and -2.76 below an arch.
std::vector<Pt> Bent_Gather_Template() {
    std::vector<Pt> points = Arch(21, 8.296665f, -2.3f);
    for (int k = 1; k < 20; ++k) points[k].y -= (k % 2 == 0 ? 0.46f : 0.0f) + 0.45f * (k % 2);
    return points;
}

// The easing arc: 17 points, the arc from (-17.03, -997.2) over (22777.08, -2291.7) to
// (45571.2, -997.2) with a tick of three points near each end.
std::vector<Pt> Ease_Template() {
    std::vector<Pt> points{{2000, -3000}, {1200, -1100}, {2000, 800}};
    for (const Pt& p : Arch(11, 45588.23f, -1294.5f)) points.push_back({p.x - 17.03f, p.y - 997.2f});
    for (const Pt& p : {Pt{43550, 800}, Pt{44350, -1100}, Pt{43550, -3000}}) points.push_back(p);
    return points;
}

// The stretching arc: 23 points from (0, 0) over (40000, -7801.1) to (80000, 0), with a
// two-barb arrowhead pointing out at each end.
std::vector<Pt> Stretch_Template() {
    std::vector<Pt> points{{0, 0}, {3000, 3000}, {0, 0}, {4000, -2500}, {0, 0}};
    std::vector<Pt> arc = Arch(13, 80000, -7801.1f);
    points.insert(points.end(), arc.begin() + 1, arc.end());
    for (const Pt& p : {Pt{76000, -2500}, Pt{80000, 0}, Pt{77000, 3000}, Pt{80000, 0}, Pt{80000, 0}}) points.push_back(p);
    points.resize(23, Pt{80000, 0});
    return points;
}

struct Template {
    std::string_view name;
    std::vector<Pt> (*points)();
    std::int16_t curve;
};

const Template Templates[] = {
    {"地の目",
     [] {
         return std::vector<Pt>{{0, 0},      {100000, 0}, {130000, -8000}, {100000, 0},
                                {300000, 0}, {270000, 8000}, {300000, 0},  {400000, 0}};
     },
     0},
    {"ギャザー", &Gather_Template, 1},
    {"曲がりギャザー", &Bent_Gather_Template, 1},
    {"伸ばす_直線",
     [] {
         return std::vector<Pt>{{0, 0},     {5000, -1200},  {0, 0},     {5000, 1200},  {0, 0},
                                {68000, 0}, {63000, -1200}, {68000, 0}, {63000, 1200}, {68000, 0}};
     },
     0},
    {"伸ばす", &Stretch_Template, 0},
    {"イセ_直線",
     [] {
         return std::vector<Pt>{{0, 0},     {-5000, -1200}, {0, 0},     {-5000, 1200}, {0, 0},
                                {62000, 0}, {67000, -1200}, {62000, 0}, {67000, 1200}, {62000, 0}};
     },
     0},
    {"イセ", &Ease_Template, 0},
};

}  // namespace

void F袖::地の目作成1() {
    Gen_Colour = 8;
    const float x1 = Seg_Pts[0], y1 = Seg_Pts[1], x2 = Seg_Pts[2], y2 = Seg_Pts[3];
    const auto barb = [this](float ax, float ay, float bx, float by) {
        Gen_Attr[4] = 2;
        Work_Count2 = 2;
        Work_X[1] = ax, Work_Y[1] = ay;
        Work_X[2] = bx, Work_Y[2] = by;
        Out_Add_Poly();
    };
    if (x2 - x1 == 0) {
        const float len = y2 - y1;
        barb(x1, y1 + 0.15f * len, x1 + 0.02f * len, y1 + 0.25f * len);
        barb(x1, y1 + 0.85f * len, x1 - 0.02f * len, y1 + 0.75f * len);
    }
    if (y2 - y1 == 0) {
        const float len = x2 - x1;
        barb(x1 + 0.15f * len, y1, x1 + 0.25f * len, y1 + 0.02f * len);
        barb(x1 + 0.85f * len, y1, x1 + 0.75f * len, y1 - 0.02f * len);
    }
}

void F袖::地の目とギャザー_Auto用() {
    const Template* chosen = nullptr;
    for (const Template& t : Templates)
        if (Tool_Name == t.name) chosen = &t;
    if (!chosen) return;
    const std::vector<Pt> points = chosen->points();
    const double length = std::hypot(static_cast<double>(Pt_X2) - Pt_X1, static_cast<double>(Pt_Y2) - Pt_Y1);
    const double f = length / points.back().x;
    if (f == 0) return;
    double theta = std::atan2(static_cast<double>(Pt_Y2) - Pt_Y1, static_cast<double>(Pt_X2) - Pt_X1);
    if (theta < 0) theta += 2 * 3.14159265358979323846;
    Angle_Work = static_cast<float>(theta);
    const double c = std::cos(theta), s = std::sin(theta);
    Work_Count2 = static_cast<std::int16_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double dx = points[k].x * f, dy = points[k].y * f;
        Work_X[k + 1] = static_cast<float>(Pt_X1 + dx * c - dy * s);
        Work_Y[k + 1] = static_cast<float>(Pt_Y1 + dy * c + dx * s);
    }
    Gen_Colour = 8;
    Gen_Attr[1] = Gen_Attr[2] = Gen_Attr[5] = 0;
    Gen_Attr[3] = chosen->curve;
    Gen_Attr[4] = 2;
    Gen_Attr[6] = 3;
    Out_Add_Poly();
}

#include "core/geometry/curve_store.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// The scalar registers an evaluation writes; NaN in a kept curve: left as they were.
struct Curve_Scalars {
    float param_t, spl_x, spl_y, spl_prev_x, spl_prev_y;

    static Curve_Scalars Now() { return {Param_T, Spl_X, Spl_Y, Spl_PrevX, Spl_PrevY}; }
    void Write() const {
        auto put = [](float& reg, float v) {
            if (!std::isnan(v)) reg = v;
        };
        put(Param_T, param_t);
        put(Spl_X, spl_x);
        put(Spl_Y, spl_y);
        put(Spl_PrevX, spl_prev_x);
        put(Spl_PrevY, spl_prev_y);
    }
};

// One line's curve: the control points it came from and what the evaluation left.
struct Kept_Curve {
    int ctrl_count = -1;   // -1: nothing kept
    float ctrl_x[Point_Capacity] = {}, ctrl_y[Point_Capacity] = {};
    Spline_Outcome outcome = Spline_Outcome::Nothing;
    std::vector<float> curve_x, curve_y;   // curve points 1..n at 1..n (0 unused)
    Point_Box box{};
    int work_count = 0;                    // the control polygon's, for that outcome
    Curve_Scalars scalars{};

    bool Same_Controls(int count, const float* xs, const float* ys) const {
        const auto bytes = static_cast<std::size_t>(count + 1) * sizeof(float);
        return ctrl_count == count && std::memcmp(ctrl_x, xs, bytes) == 0 && std::memcmp(ctrl_y, ys, bytes) == 0;
    }
    int Count() const { return static_cast<int>(curve_x.size()) - 1; }
};

std::vector<std::unique_ptr<Kept_Curve>> kept;   // by layer * (Line_Capacity + 1) + line

void Reset_Kept_Curves() { kept.clear(); }
const basic::Shared_State_Reset reset_kept_curves{&Reset_Kept_Curves};

Kept_Curve& Slot(int layer, int line) {
    const std::size_t slot = static_cast<std::size_t>(layer) * (Line_Capacity + 1) + static_cast<std::size_t>(line);
    if (kept.empty()) kept.resize(static_cast<std::size_t>(Layer_Capacity) * (Line_Capacity + 1));
    if (!kept[slot]) kept[slot] = std::make_unique<Kept_Curve>();
    return *kept[slot];
}

// Evaluates the control points and keeps what the evaluation left.
Spline_Outcome Evaluate(Kept_Curve& k) {
    // The scalars start unset so that those the evaluation leaves alone show.
    const Curve_Scalars before = Curve_Scalars::Now();
    const float unset = std::numeric_limits<float>::quiet_NaN();
    Param_T = Spl_X = Spl_Y = Spl_PrevX = Spl_PrevY = unset;
    k.outcome = Spline_Evaluate();
    k.scalars = Curve_Scalars::Now();
    before.Write();
    k.scalars.Write();
    const int count = std::clamp<int>(Curve_Count, 0, Poly_Capacity);
    k.curve_x.assign(Curve_X, Curve_X + 1 + count);
    k.curve_y.assign(Curve_Y, Curve_Y + 1 + count);
    k.curve_x[0] = k.curve_y[0] = 0.0f;
    k.box = Box_Of(k.curve_x.data(), k.curve_y.data(), count);
    k.work_count = Work_Count;
    k.ctrl_count = Ctrl_Count;
    const auto bytes = static_cast<std::size_t>(Ctrl_Count + 1) * sizeof(float);
    std::memcpy(k.ctrl_x, Ctrl_X, bytes);
    std::memcpy(k.ctrl_y, Ctrl_Y, bytes);
    return k.outcome;
}

// Writes back the registers the evaluation of the same control points left.
Spline_Outcome Replay(const Kept_Curve& k) {
    k.scalars.Write();
    if (k.outcome == Spline_Outcome::Nothing) return k.outcome;
    Curve_Count = static_cast<std::int16_t>(k.Count());
    std::copy(k.curve_x.begin() + 1, k.curve_x.end(), Curve_X + 1);
    std::copy(k.curve_y.begin() + 1, k.curve_y.end(), Curve_Y + 1);
    if (k.outcome == Spline_Outcome::Polygon) {
        // The control polygon, from the control points (the same as when it was kept).
        Work_Count = static_cast<std::int16_t>(k.work_count);
        std::memcpy(Work_X + 1, Ctrl_X, static_cast<std::size_t>(k.work_count) * sizeof(float));
        std::memcpy(Work_Y + 1, Ctrl_Y, static_cast<std::size_t>(k.work_count) * sizeof(float));
    }
    return k.outcome;
}

bool In_Store(int layer, int line) {
    return layer >= 0 && layer < Layer_Capacity && line >= 0 && line <= Line_Capacity;
}

// The stored points of a line as control points (Spline_Of_Points's copy).
void Take_Controls(const float* xs, const float* ys, int n) {
    std::memcpy(Ctrl_X, xs + 1, static_cast<std::size_t>(n) * sizeof(float));
    std::memcpy(Ctrl_Y, ys + 1, static_cast<std::size_t>(n) * sizeof(float));
    Ctrl_Count = static_cast<std::int16_t>(n - 1);
}

}  // namespace

Point_Box Box_Of(const float* xs, const float* ys, int n) {
    const float inf = std::numeric_limits<float>::infinity();
    Point_Box box{inf, inf, -inf, -inf};
    bool finite = true;
    for (int i = 1; i <= n; ++i) {
        box.min_x = std::min(box.min_x, xs[i]);
        box.max_x = std::max(box.max_x, xs[i]);
        box.min_y = std::min(box.min_y, ys[i]);
        box.max_y = std::max(box.max_y, ys[i]);
        finite = finite && std::isfinite(xs[i]) && std::isfinite(ys[i]);
    }
    if (!finite) box.min_x = std::numeric_limits<float>::quiet_NaN();
    return box;
}

bool Box_Beyond(const Point_Box& box, float x, float y, float limit) {
    if (!std::isfinite(box.min_x) || !std::isfinite(box.min_y) || !std::isfinite(box.max_x) ||
        !std::isfinite(box.max_y) || !std::isfinite(limit))
        return false;
    const double dx = x < box.min_x ? static_cast<double>(box.min_x) - x : (x > box.max_x ? static_cast<double>(x) - box.max_x : 0.0);
    const double dy = y < box.min_y ? static_cast<double>(box.min_y) - y : (y > box.max_y ? static_cast<double>(y) - box.max_y : 0.0);
    // A foot point on a segment is computed in single precision and may stray from the box by a
    // few units in the last place of the coordinates; the margin covers that with room to spare.
    const double margin = 1e-5 * (std::fabs(x) + std::fabs(y) + std::fabs(box.min_x) + std::fabs(box.max_x) +
                                  std::fabs(box.min_y) + std::fabs(box.max_y)) + 1e-2;
    return std::sqrt(dx * dx + dy * dy) - margin > limit;
}

Spline_Outcome Line_Spline_Evaluate(int layer, int line) {
    // A length sum and fewer than two or more than a line's control points go the whole way.
    const bool keepable = Curve_Len_Req != 1 && Ctrl_Count >= 1 && Ctrl_Count < Point_Capacity && In_Store(layer, line);
    if (!keepable) return Spline_Evaluate();
    Kept_Curve& k = Slot(layer, line);
    return k.Same_Controls(Ctrl_Count, Ctrl_X, Ctrl_Y) ? Replay(k) : Evaluate(k);
}

bool Stored_Line_Curve(int layer, int line, Line_Curve& curve) {
    if (Curve_Len_Req == 1 || !In_Store(layer, line)) return false;
    const int n = Line_Npts[layer][line];
    if (n < 2 || n > Point_Capacity) return false;
    const float* xs = Line_X[layer][line];
    const float* ys = Line_Y[layer][line];
    Kept_Curve& k = Slot(layer, line);
    if (!k.Same_Controls(n - 1, xs + 1, ys + 1)) {
        Take_Controls(xs, ys, n);
        Evaluate(k);
    }
    curve = {k.curve_x.data(), k.curve_y.data(), k.Count(), k.box};
    return true;
}

void Replay_Stored_Line_Curve(int layer, int line) {
    Take_Controls(Line_X[layer][line], Line_Y[layer][line], Line_Npts[layer][line]);
    Replay(Slot(layer, line));
    Draw_Target.clear();
}

#include "render/curve_cache.h"

#include <cmath>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/spline_curve.h"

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
    std::vector<float> curve_x, curve_y;   // curve points 1..n at 0..n-1
    int work_count = 0;                    // the control polygon's, for that outcome
    Curve_Scalars scalars{};

    bool Same_Controls() const {
        const auto bytes = static_cast<std::size_t>(Ctrl_Count + 1) * sizeof(float);
        return ctrl_count == Ctrl_Count && std::memcmp(ctrl_x, Ctrl_X, bytes) == 0 &&
               std::memcmp(ctrl_y, Ctrl_Y, bytes) == 0;
    }
};

std::vector<std::unique_ptr<Kept_Curve>> kept;   // by layer * (Line_Capacity + 1) + line

void Reset_Kept_Curves() { kept.clear(); }
const basic::Shared_State_Reset reset_kept_curves{&Reset_Kept_Curves};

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
    const int count = Curve_Count < 0 ? 0 : (Curve_Count > Poly_Capacity ? Poly_Capacity : Curve_Count);
    k.curve_x.assign(Curve_X + 1, Curve_X + 1 + count);
    k.curve_y.assign(Curve_Y + 1, Curve_Y + 1 + count);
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
    const auto count = static_cast<int>(k.curve_x.size());
    Curve_Count = static_cast<std::int16_t>(count);
    // A curve of no points keeps empty vectors, whose data() may be null: copy by range.
    std::copy(k.curve_x.begin(), k.curve_x.end(), Curve_X + 1);
    std::copy(k.curve_y.begin(), k.curve_y.end(), Curve_Y + 1);
    if (k.outcome == Spline_Outcome::Polygon) {
        // The control polygon, from the control points (the same as when it was kept).
        Work_Count = static_cast<std::int16_t>(k.work_count);
        std::memcpy(Work_X + 1, Ctrl_X, static_cast<std::size_t>(k.work_count) * sizeof(float));
        std::memcpy(Work_Y + 1, Ctrl_Y, static_cast<std::size_t>(k.work_count) * sizeof(float));
    }
    return k.outcome;
}

}  // namespace

void Line_Spline_Curve(int layer, int line) {
    // The evaluation of a line's curve is kept; a length sum and fewer than two or more than
    // a line's control points go the whole way.
    const bool keepable = Curve_Len_Req != 1 && Ctrl_Count >= 1 && Ctrl_Count < Point_Capacity && layer >= 0 &&
                          layer < Layer_Capacity && line >= 0 && line <= Line_Capacity;
    if (!keepable) {
        Spline_Curve();
        return;
    }
    const std::size_t slot = static_cast<std::size_t>(layer) * (Line_Capacity + 1) + static_cast<std::size_t>(line);
    if (kept.empty()) kept.resize(static_cast<std::size_t>(Layer_Capacity) * (Line_Capacity + 1));
    if (!kept[slot]) kept[slot] = std::make_unique<Kept_Curve>();
    Kept_Curve& k = *kept[slot];
    Draw_Spline_Outcome(k.ctrl_count >= 0 && k.Same_Controls() ? Replay(k) : Evaluate(k));
}

#include "core/geometry/curve_store.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/basic/bulk_block.h"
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
    int point_count = 0;   // beside ctrl_count, so that the entry's first cache line tells its size
    float ctrl_x[Point_Capacity] = {}, ctrl_y[Point_Capacity] = {};
    Spline_Outcome outcome = Spline_Outcome::Nothing;
    // Curve points 1..n: x at points[1..n], y at points[n + 2..2n + 1] (both with index 0
    // unused, as in the curve buffer); held in the entry, so a curve kept anew costs no
    // allocation of its own.
    float points[2 * (Poly_Capacity + 1)];
    Point_Box box{};
    int work_count = 0;                    // the control polygon's, for that outcome
    Curve_Scalars scalars{};

    bool Same_Controls(int count, const float* xs, const float* ys) const {
        const auto bytes = static_cast<std::size_t>(count + 1) * sizeof(float);
        return ctrl_count == count && std::memcmp(ctrl_x, xs, bytes) == 0 && std::memcmp(ctrl_y, ys, bytes) == 0;
    }
    const float* X() const { return points; }
    const float* Y() const { return points + point_count + 1; }
    void Keep_Points(const float* xs, const float* ys, int n) {
        point_count = n;
        float* x = points;
        float* y = x + n + 1;
        x[0] = y[0] = 0.0f;
        std::copy_n(xs + 1, n, x + 1);
        std::copy_n(ys + 1, n, y + 1);
    }
};

// The entries are made in blocks, a block at a time. The heap's free memory that is in memory
// already serves first, in blocks of Least_Block entries; once the heap would take memory anew
// for the curve lines of the layer that have none yet, the part of them that fills whole large
// pages gets a block of its own (bulk_block.h), so that a drawing's first redraw takes most of
// its curves' memory in a few faults. An entry's points are written before they are read.
constexpr std::size_t Least_Block = 64;
static_assert(std::is_trivially_destructible_v<Kept_Curve>);
std::vector<basic::Bulk_Block> blocks;
std::size_t used_in_block = 0;
// By layer and line; null: none yet. Static, so that the rows of the layers never drawn take
// no memory.
Kept_Curve* kept[Layer_Capacity][Line_Capacity + 1];

void Reset_Kept_Curves() {
    basic::Zero_Table(kept, sizeof kept);
    blocks.clear();
    used_in_block = 0;
}
const basic::Shared_State_Reset reset_kept_curves{&Reset_Kept_Curves};

// The lines of `layer` whose curves may be kept and are not yet.
std::size_t Lines_To_Keep(int layer) {
    std::size_t count = 0;
    for (int line = 1; line <= Line_Count[layer] && line <= Line_Capacity; ++line)
        count += static_cast<std::size_t>(kept[layer][line] == nullptr && Line_Npts[layer][line] >= 2 &&
                                          Line_Npts[layer][line] <= Point_Capacity);
    return count;
}

basic::Bulk_Block New_Block(int layer) {
    const std::size_t count = std::max(Least_Block, Lines_To_Keep(layer));
    const std::size_t large = count * sizeof(Kept_Curve) / basic::Bulk_Block::Large_Page * basic::Bulk_Block::Large_Page;
    basic::Bulk_Block block(large > 0 ? Least_Block * sizeof(Kept_Curve) : count * sizeof(Kept_Curve));
    if (large > 0 && !block.Held()) block = basic::Bulk_Block(large);
    if (block.Data() == nullptr) throw std::bad_alloc();
    return block;
}

Kept_Curve* New_Entry(int layer) {
    if (blocks.empty() || used_in_block == blocks.back().Size() / sizeof(Kept_Curve)) {
        blocks.push_back(New_Block(layer));
        used_in_block = 0;
    }
    auto* at = static_cast<Kept_Curve*>(blocks.back().Data()) + used_in_block++;
    return new (at) Kept_Curve;
}

Kept_Curve& Slot(int layer, int line) {
    Kept_Curve*& slot = kept[layer][line];
    if (slot == nullptr) slot = New_Entry(layer);
    return *slot;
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
    k.Keep_Points(Curve_X, Curve_Y, std::clamp<int>(Curve_Count, 0, Poly_Capacity));
    k.box = Box_Of(k.X(), k.Y(), k.point_count);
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
    Curve_Count = static_cast<std::int16_t>(k.point_count);
    std::copy_n(k.X() + 1, k.point_count, Curve_X + 1);
    std::copy_n(k.Y() + 1, k.point_count, Curve_Y + 1);
    if (k.outcome == Spline_Outcome::Polygon) {
        // The control polygon, from the control points (the same as when it was kept).
        Work_Count = static_cast<std::int16_t>(k.work_count);
        std::memcpy(Work_X + 1, Ctrl_X, static_cast<std::size_t>(k.work_count) * sizeof(float));
        std::memcpy(Work_Y + 1, Ctrl_Y, static_cast<std::size_t>(k.work_count) * sizeof(float));
    }
    return k.outcome;
}

// A redraw takes the lines in turn, and between two of them draws a curve's pixels and markers,
// which pushes the kept entries out of the caches: read cold, each entry held the redraw up at
// its start until its first lines came from memory. So the entry of the line after `line` is
// asked for now, its control points and the points it holds, and the first cache line of the one
// after that, whose counts the next call reads to know how far that entry's points reach.
void Fetch_Ahead(int layer, int line) {
    constexpr std::size_t Cache_Line = 64;
    if (line + 2 <= Line_Capacity)
        if (const Kept_Curve* after = kept[layer][line + 2]) __builtin_prefetch(after);
    if (line + 1 > Line_Capacity) return;
    const Kept_Curve* next = kept[layer][line + 1];
    if (next == nullptr) return;
    const auto points = static_cast<std::size_t>(std::clamp(next->point_count, 0, Poly_Capacity));
    const std::size_t used = offsetof(Kept_Curve, points) + (2 * points + 2) * sizeof(float);
    const char* from = reinterpret_cast<const char*>(next);
    // An entry need not start on a cache line: its last byte may lie on a line past the last step.
    for (std::size_t at = Cache_Line; at < used; at += Cache_Line) __builtin_prefetch(from + at);
    __builtin_prefetch(from + used - 1);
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
    // Four lanes of running bounds, so that the compiler takes four points at a time. A NaN
    // leaves a bound as it was (its comparisons are false) and is caught by the sum of zeros.
    constexpr int Lanes = 4;
    const float inf = std::numeric_limits<float>::infinity();
    float lo_x[Lanes], lo_y[Lanes], hi_x[Lanes], hi_y[Lanes], zero[Lanes];
    for (int j = 0; j < Lanes; ++j) {
        lo_x[j] = lo_y[j] = inf;
        hi_x[j] = hi_y[j] = -inf;
        zero[j] = 0.0f;
    }
    auto take = [&](int j, float x, float y) {
        lo_x[j] = x < lo_x[j] ? x : lo_x[j];
        hi_x[j] = x > hi_x[j] ? x : hi_x[j];
        lo_y[j] = y < lo_y[j] ? y : lo_y[j];
        hi_y[j] = y > hi_y[j] ? y : hi_y[j];
        // 0 * x is 0 for a finite x and NaN for an infinite or NaN one.
        zero[j] += 0.0f * x + 0.0f * y;
    };
    int i = 1;
    for (; i + Lanes - 1 <= n; i += Lanes)
        for (int j = 0; j < Lanes; ++j) take(j, xs[i + j], ys[i + j]);
    for (int j = 0; i <= n; ++i, ++j) take(j, xs[i], ys[i]);
    Point_Box box{inf, inf, -inf, -inf};
    float sum = 0.0f;
    for (int j = 0; j < Lanes; ++j) {
        box.min_x = std::min(box.min_x, lo_x[j]);
        box.max_x = std::max(box.max_x, hi_x[j]);
        box.min_y = std::min(box.min_y, lo_y[j]);
        box.max_y = std::max(box.max_y, hi_y[j]);
        sum += zero[j];
    }
    if (sum != 0.0f) box.min_x = std::numeric_limits<float>::quiet_NaN();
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
    Fetch_Ahead(layer, line);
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
    curve = {k.X(), k.Y(), k.point_count, k.box};
    return true;
}

void Replay_Stored_Line_Curve(int layer, int line) {
    Take_Controls(Line_X[layer][line], Line_Y[layer][line], Line_Npts[layer][line]);
    Replay(Slot(layer, line));
    Draw_Target.clear();
}

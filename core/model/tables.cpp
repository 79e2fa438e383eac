// Storage of the drawing tables; everything starts empty.
#include "core/model/tables.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/basic/shared_state.h"
#include "core/model/registers.h"

std::int16_t Line_Count[Layer_Capacity];
std::int16_t Line_Npts[Layer_Capacity][Line_Capacity + 1];
float Line_X[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
float Line_Y[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
std::int16_t Line_Attr[Layer_Capacity][Line_Capacity + 1][7];
float Line_Group[Layer_Capacity][Line_Capacity + 1];
std::string Line_Name[Layer_Capacity][Line_Capacity + 1];

std::int16_t Item_Count[Layer_Capacity];
std::int16_t Item_Npts[Layer_Capacity][Item_Capacity + 1];
float Item_X[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
float Item_Y[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
std::int16_t Item_Attr[Layer_Capacity][Item_Capacity + 1][4];
std::int16_t Item_Curve_Npts[Layer_Capacity][Item_Capacity + 1];
float Item_Curve_X[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];
float Item_Curve_Y[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];

std::int16_t Layer_Count = 1;

std::string File_Header[Header_Capacity + 1];
std::string Prod_No;
std::string Lib_Folder;
std::int16_t Lib_Slot;
std::int16_t Modified;
std::int16_t Autosave_Count;
std::string History_Reason;
std::int16_t File_Tail = -1;

namespace {
void Reset_Tables() {
    basic::Zero_Table(Line_Count, sizeof Line_Count);
    basic::Zero_Table(Line_Npts, sizeof Line_Npts);
    basic::Zero_Table(Line_X, sizeof Line_X);
    basic::Zero_Table(Line_Y, sizeof Line_Y);
    basic::Zero_Table(Line_Attr, sizeof Line_Attr);
    basic::Zero_Table(Line_Group, sizeof Line_Group);
    for (auto& layer : Line_Name)
        for (auto& name : layer) name.clear();
    basic::Zero_Table(Item_Count, sizeof Item_Count);
    basic::Zero_Table(Item_Npts, sizeof Item_Npts);
    basic::Zero_Table(Item_X, sizeof Item_X);
    basic::Zero_Table(Item_Y, sizeof Item_Y);
    basic::Zero_Table(Item_Attr, sizeof Item_Attr);
    basic::Zero_Table(Item_Curve_Npts, sizeof Item_Curve_Npts);
    basic::Zero_Table(Item_Curve_X, sizeof Item_Curve_X);
    basic::Zero_Table(Item_Curve_Y, sizeof Item_Curve_Y);
    Layer_Count = 1;
    for (auto& entry : File_Header) entry.clear();
    Prod_No.clear();
    Lib_Folder.clear();
    Lib_Slot = 0;
    Modified = 0;
    Autosave_Count = 0;
    History_Reason.clear();
    File_Tail = -1;
}
const basic::Shared_State_Reset tables_reset{&Reset_Tables};
}  // namespace

// ---- Whole-drawing operations ----

namespace {
// Sets the four paper-frame sides as items 1..4 of a layer (two points each).
void Frame_Items(int layer) {
    const float x[5] = {0.0f, 0.0f, 0.0f, Frame_Width, Frame_Width};
    const float y[5] = {0.0f, 0.0f, Frame_Height, Frame_Height, 0.0f};
    for (int item = 1; item <= 4; ++item) {
        const int next = item % 4 + 1;
        Item_Npts[layer][item] = 2;
        Item_X[layer][item][1] = x[item];
        Item_Y[layer][item][1] = y[item];
        Item_X[layer][item][2] = x[next];
        Item_Y[layer][item][2] = y[next];
    }
}

}  // namespace

void New_Drawing_Reset() {
    std::int16_t last_line = Cur_Line;
    for (int layer = 0; layer <= 2; ++layer) {
        Cur_Layer = static_cast<std::int16_t>(layer);
        Item_Count[layer] = 4;
        Frame_Items(layer);
        for (int item = 0; item <= 4; ++item)
            for (auto& slot : Item_Attr[layer][item]) slot = 0;
        for (int line = 0; line <= Line_Count[layer]; ++line) {
            last_line = static_cast<std::int16_t>(line);
            Line_Npts[layer][line] = 0;
            for (auto& slot : Line_Attr[layer][line]) slot = 0;
            Line_Attr[layer][line][0] = 15;
            Line_Group[layer][line] = 0.0f;
            Line_Name[layer][line] = std::string(Line_Name_Width, ' ');
        }
        Line_Count[layer] = 0;
    }
    Cur_Line = last_line;
    Box_X1 = 0.0f;
    Box_Y1 = 0.0f;
    Box_X2 = Frame_Width;
    Box_Y2 = Frame_Height;
}

void Copy_Line(int from_layer, int from_slot, int to_layer, int to_slot) {
    const std::int16_t n = Line_Npts[from_layer][from_slot];
    Line_Npts[to_layer][to_slot] = n;
    // A count out of range is copied as it is; only the points that exist are.
    for (int p = 1; p <= n && p <= Point_Capacity; ++p) {
        Line_X[to_layer][to_slot][p] = Line_X[from_layer][from_slot][p];
        Line_Y[to_layer][to_slot][p] = Line_Y[from_layer][from_slot][p];
    }
    for (int slot = 0; slot < 7; ++slot) Line_Attr[to_layer][to_slot][slot] = Line_Attr[from_layer][from_slot][slot];
    Line_Group[to_layer][to_slot] = Line_Group[from_layer][from_slot];
    Line_Name[to_layer][to_slot] = Line_Name[from_layer][from_slot];
}

namespace {
void Fresh_Line_Attrs(int layer, int line) {
    for (int slot = 0; slot < 7; ++slot) Line_Attr[layer][line][slot] = 0;
    Line_Attr[layer][line][0] = 15;
    Line_Group[layer][line] = 0.0f;
    Line_Name[layer][line] = std::string(Line_Name_Width, ' ');
}
}  // namespace

void Line_Attr_Reset() { Fresh_Line_Attrs(1, Cur_Line); }

void Line_Attr_Reset_Current() { Fresh_Line_Attrs(Cur_Layer, Cur_Line); }

namespace {
// Whether every value of xs[0..n) and ys[0..n) has a magnitude whose bits are at most `limit`:
// the bits of a float's magnitude (the sign cleared) order as the magnitudes do, infinity above
// every finite value and NaN above infinity, so one integer comparison a value tells a value
// that is not finite from one far out alike. Four values at a time without a branch: the lines
// of a drawing nearly always pass, so every value is read anyway.
bool Magnitudes_Within(const float* xs, const float* ys, int n, std::uint32_t limit) {
    constexpr std::uint32_t magnitude = 0x7fffffffu;
    int p = 0;
    std::uint32_t over = 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi32(static_cast<int>(magnitude)), most = _mm_set1_epi32(static_cast<int>(limit));
    __m128i any = _mm_setzero_si128();
    for (; p + 4 <= n; p += 4) {
        const __m128i x = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(xs + p)), mask);
        const __m128i y = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ys + p)), mask);
        any = _mm_or_si128(any, _mm_or_si128(_mm_cmpgt_epi32(x, most), _mm_cmpgt_epi32(y, most)));
    }
    over = static_cast<std::uint32_t>(_mm_movemask_epi8(any));
#endif
    for (; p < n; ++p)
        over |= static_cast<std::uint32_t>((std::bit_cast<std::uint32_t>(xs[p]) & magnitude) > limit) |
                static_cast<std::uint32_t>((std::bit_cast<std::uint32_t>(ys[p]) & magnitude) > limit);
    return over == 0;
}
}  // namespace

bool Values_Finite(const float* xs, const float* ys, int n) {
    return Magnitudes_Within(xs, ys, n, std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max()));
}

bool Points_Finite(const float* xs, const float* ys, int n) { return Values_Finite(xs + 1, ys + 1, std::clamp(n, 0, Point_Capacity)); }

bool Line_Finite(int layer, int line) { return Points_Finite(Line_X[layer][line], Line_Y[layer][line], Line_Npts[layer][line]); }

bool Item_Finite(int layer, int item) { return Points_Finite(Item_X[layer][item], Item_Y[layer][item], Item_Npts[layer][item]); }

bool Layer_Finite(int layer) {
    for (int i = 1; i <= std::clamp<int>(Item_Count[layer], 0, Item_Capacity); ++i)
        if (!Item_Finite(layer, i)) return false;
    for (int k = 1; k <= std::clamp<int>(Line_Count[layer], 0, Line_Capacity); ++k)
        if (!Line_Finite(layer, k)) return false;
    return true;
}

namespace {
// Removes the items and lines of `layer` that fail their test; the others keep their order.
// Returns how many items and how many lines were removed.
template <class Keep_Item, class Keep_Line>
std::pair<int, int> Drop_Failing(int layer, Keep_Item keep_item, Keep_Line keep_line) {
    int kept = 0, items_dropped = 0, lines_dropped = 0;
    for (int i = 1; i <= std::clamp<int>(Item_Count[layer], 0, Item_Capacity); ++i) {
        if (!keep_item(layer, i)) {
            ++items_dropped;
            continue;
        }
        if (++kept == i) continue;
        Item_Npts[layer][kept] = Item_Npts[layer][i];
        std::copy_n(&Item_X[layer][i][0], Point_Capacity + 1, &Item_X[layer][kept][0]);
        std::copy_n(&Item_Y[layer][i][0], Point_Capacity + 1, &Item_Y[layer][kept][0]);
        std::copy_n(Item_Attr[layer][i], 4, Item_Attr[layer][kept]);
        Item_Curve_Npts[layer][kept] = Item_Curve_Npts[layer][i];
        std::copy_n(&Item_Curve_X[layer][i][0], Item_Curve_Capacity + 1, &Item_Curve_X[layer][kept][0]);
        std::copy_n(&Item_Curve_Y[layer][i][0], Item_Curve_Capacity + 1, &Item_Curve_Y[layer][kept][0]);
    }
    if (items_dropped > 0) Item_Count[layer] = static_cast<std::int16_t>(kept);
    kept = 0;
    for (int k = 1; k <= std::clamp<int>(Line_Count[layer], 0, Line_Capacity); ++k) {
        if (!keep_line(layer, k)) {
            ++lines_dropped;
            continue;
        }
        if (++kept != k) Copy_Line(layer, k, layer, kept);
    }
    if (lines_dropped > 0) Line_Count[layer] = static_cast<std::int16_t>(kept);
    return {items_dropped, lines_dropped};
}
}  // namespace

int Drop_Non_Finite(int layer) {
    const auto [items, lines] = Drop_Failing(layer, Item_Finite, Line_Finite);
    return items + lines;
}

double Points_Length(const float* xs, const float* ys, int n) {
    n = std::clamp(n, 0, Point_Capacity);
    double length = 0.0;
    for (int p = 2; p <= n; ++p) {
        const double dx = static_cast<double>(xs[p]) - xs[p - 1];
        const double dy = static_cast<double>(ys[p]) - ys[p - 1];
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

namespace {
// Whether the polyline through points 1..n (all inside the world) is no longer than Longest_Line.
// Its length is at most the sum of |dx| + |dy| over its segments, a sum without square roots
// that four running single-precision totals add up side by side (the compiler makes them one
// vector operation): each term is off by less than a part in ten million, so a sum below the
// limit by a part in ten thousand is a line within it. A drawing's lines lie far below the
// limit; only a line whose sum comes near it has its length summed as Points_Length does.
bool Length_Within_Limit(const float* xs, const float* ys, int n) {
    float sums[4] = {};
    int p = 2;
    for (; p + 3 <= n; p += 4)
        for (int k = 0; k < 4; ++k)
            sums[k] += std::fabs(xs[p + k] - xs[p + k - 1]) + std::fabs(ys[p + k] - ys[p + k - 1]);
    for (; p <= n; ++p) sums[0] += std::fabs(xs[p] - xs[p - 1]) + std::fabs(ys[p] - ys[p - 1]);
    constexpr float surely_within = static_cast<float>(Longest_Line * (1.0 - 1e-4));
    if ((sums[0] + sums[1]) + (sums[2] + sums[3]) <= surely_within) return true;
    return Points_Length(xs, ys, n) <= Longest_Line;
}
}  // namespace

bool Points_In_World(const float* xs, const float* ys, int n, bool frame) {
    n = std::clamp(n, 0, Point_Capacity);
    // One look at each point: a point that is not finite fails as one far out does
    // (World_Extent is a whole number a float holds exactly).
    constexpr float extent = static_cast<float>(World_Extent);
    return Magnitudes_Within(xs + 1, ys + 1, n, std::bit_cast<std::uint32_t>(extent)) &&
           (frame || Length_Within_Limit(xs, ys, n));
}

bool Line_In_World(int layer, int line) {
    return Points_In_World(Line_X[layer][line], Line_Y[layer][line], Line_Npts[layer][line],
                           Line_Attr[layer][line][2] == Kind_Fabric_Frame);
}

bool Item_In_World(int layer, int item) {
    return Points_In_World(Item_X[layer][item], Item_Y[layer][item], Item_Npts[layer][item], true);
}

bool Layer_In_World(int layer) {
    for (int i = 1; i <= std::clamp<int>(Item_Count[layer], 0, Item_Capacity); ++i)
        if (!Item_In_World(layer, i)) return false;
    for (int k = 1; k <= std::clamp<int>(Line_Count[layer], 0, Line_Capacity); ++k)
        if (!Line_In_World(layer, k)) return false;
    return true;
}

int Drop_Outside_World(int layer) { return Drop_Failing(layer, Item_In_World, Line_In_World).second; }

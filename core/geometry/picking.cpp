#include "core/geometry/picking.h"

#include <cmath>

#include "core/geometry/curve_store.h"
#include "core/geometry/kernel_math.h"
#include "core/geometry/picked_length.h"
#include "core/geometry/offset.h"
#include "core/geometry/pick_radius.h"
#include "core/geometry/spline.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

constexpr const char* Line_Kind = "内部線";
constexpr const char* Item_Kind = "外周線";

// Points of a line or an outline item (point k at x[k], y[k], k = 1..n).
struct Element {
    const float* x;
    const float* y;
    int n;
};

int Clamp(int value, int high) { return value < 0 ? 0 : (value > high ? high : value); }
int Layers_In_Use() { return Layer_Count < 1 ? 1 : Clamp(Layer_Count, Layer_Capacity - 1); }

Element Line_Element(int layer, int line) {
    return {Line_X[layer][line], Line_Y[layer][line], Clamp(Line_Npts[layer][line], Point_Capacity)};
}
Element Item_Element(int layer, int item) {
    return {Item_X[layer][item], Item_Y[layer][item], Clamp(Item_Npts[layer][item], Point_Capacity)};
}
Element Hit_Element(bool outline_item) {
    const int layer = Clamp(Cur_Layer, Layer_Capacity - 1);
    if (outline_item) return Item_Element(layer, Clamp(Cur_Line, Item_Capacity));
    return Line_Element(layer, Clamp(Cur_Line, Line_Capacity));
}
Element Hit_Element() { return Hit_Element(Hit_Kind == Item_Kind); }

enum class Near_Point { None, Geo_Result, Circle_Centre };

// How one picker searches.
struct Search {
    bool items = false;                       // outline items first, layer by layer
    bool (*eligible)(int layer, int line) = nullptr;
    bool evaluate_curves = true;
    float radius = -1.0f;                     // accepted below it; negative: no radius
    Near_Point near = Near_Point::None;       // where the nearest point on the hit goes
    bool segment_into_point = false;          // Pick_Line: segment number into Cur_Point
    bool record_kind = true;                  // Hit_Kind, Hit_Attr, Cur_Seg
    bool segment_ends = false;                // Geo_X1..Geo_Y2 := each segment examined
};

// The last segment a search examined: the segment registers (Geo_X1..Geo_Y2, Dot_Prod,
// Dist_Arg) end on it, whichever lines the boxes let the search skip.
struct Last_Segment {
    bool seen = false;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The distance limit below which a segment may still be taken.
float Limit(const Search& s, float best) { return s.radius >= 0.0f && s.radius < best ? s.radius : best; }

// Examines the segments of one element's points (a line's, an item's or a curve's, 1..count)
// lying in `box`; returns true when one of them was accepted. An element whose box lies beyond
// every distance that could be accepted is passed over.
bool Examine(const Search& s, const Element& e, const Point_Box& box, bool curve, float& best, Last_Segment& last) {
    const int count = e.n;
    if (count < 2) return false;
    last = {true, e.x[count - 1], e.y[count - 1], e.x[count], e.y[count]};
    if (Box_Beyond(box, Mouse_X, Mouse_Y, Limit(s, best))) return false;
    bool taken = false;
    for (int k = 1; k <= count - 1; ++k) {
        const float x1 = e.x[k], y1 = e.y[k], x2 = e.x[k + 1], y2 = e.y[k + 1];
        const kernel::Foot foot = kernel::Segment_Foot(x1, y1, x2, y2, Mouse_X, Mouse_Y);
        const float d = kernel::Dist(foot.x, foot.y, Mouse_X, Mouse_Y);
        if (s.radius >= 0.0f && !(s.radius > d)) continue;
        if (!(d <= best)) continue;
        best = d;
        taken = true;
        const int segment = curve ? k / 10 + 1 : k;
        if (s.segment_into_point) {
            Cur_Point = static_cast<std::int16_t>(segment);
        } else {
            Cur_Seg = static_cast<std::int16_t>(segment);
        }
        if (s.near == Near_Point::Geo_Result) {
            Geo_RX = foot.x;
            Geo_RY = foot.y;
        } else if (s.near == Near_Point::Circle_Centre) {
            Circle_CX = foot.x;
            Circle_CY = foot.y;
        }
    }
    return taken;
}

bool Examine(const Search& s, const Element& e, float& best, Last_Segment& last) {
    return Examine(s, e, Box_Of(e.x, e.y, e.n), false, best, last);
}

// The segment registers as the examination of the last segment leaves them.
void Write_Segment_Registers(const Search& s, const Last_Segment& last) {
    if (!last.seen) return;
    if (s.segment_ends) {
        Geo_X1 = last.x1; Geo_Y1 = last.y1; Geo_X2 = last.x2; Geo_Y2 = last.y2;
    }
    const kernel::Foot foot = kernel::Segment_Foot(last.x1, last.y1, last.x2, last.y2, Mouse_X, Mouse_Y);
    Dot_Prod = foot.dot;
    Dist_Arg = kernel::Dist(foot.x, foot.y, Mouse_X, Mouse_Y);
}

// The search shared by every picker; returns the best distance (1e8 when nothing was hit).
// A curve line is searched along its kept curve (core/geometry/curve_store.h); the registers of
// the evaluation end as that of the last curve searched leaves them.
float Run_Search(const Search& s) {
    Cur_Layer = 1;
    Cur_Line = 0;
    Cand_Count = 0;
    float best = kernel::Far;
    Last_Segment last;
    int replay_layer = 0, replay_line = 0;   // the last curve taken from the store
    const int layers = Layers_In_Use();
    for (int layer = 1; layer <= layers; ++layer) {
        if (s.items) {
            const int items = Clamp(Item_Count[layer], Item_Capacity);
            for (int i = 1; i <= items; ++i) {
                if (!Examine(s, Item_Element(layer, i), best, last)) continue;
                Cur_Layer = static_cast<std::int16_t>(layer);
                Cur_Line = static_cast<std::int16_t>(i);
                Hit_Kind = Item_Kind;
                Hit_Attr = Item_Attr[layer][i][3];
            }
        }
        const int lines = Clamp(Line_Count[layer], Line_Capacity);
        for (int i = 1; i <= lines; ++i) {
            if (s.eligible && !s.eligible(layer, i)) continue;
            bool taken = false;
            if (!s.evaluate_curves || Line_Attr[layer][i][3] == 0) {
                taken = Examine(s, Line_Element(layer, i), best, last);
            } else if (Line_Curve c; Stored_Line_Curve(layer, i, c)) {
                replay_layer = layer;
                replay_line = i;
                taken = Examine(s, {c.x, c.y, Clamp(c.n, Poly_Capacity)}, c.box, true, best, last);
            } else {
                replay_line = 0;
                const Element e = Line_Element(layer, i);
                Spline_Of_Points(e.x, e.y, e.n);
                const Element curve{Curve_X, Curve_Y, Clamp(Curve_Count, Poly_Capacity)};
                taken = Examine(s, curve, Box_Of(curve.x, curve.y, curve.n), true, best, last);
            }
            if (!taken) continue;
            Cur_Layer = static_cast<std::int16_t>(layer);
            Cur_Line = static_cast<std::int16_t>(i);
            if (s.record_kind) {
                Hit_Kind = Line_Kind;
                Hit_Attr = Line_Attr[layer][i][3];
            }
        }
    }
    Write_Segment_Registers(s, last);
    if (replay_line > 0) Replay_Stored_Line_Curve(replay_layer, replay_line);
    return best;
}

bool Kind_Below_7(int layer, int line) { return Line_Attr[layer][line][2] < 7; }
bool Not_Kind_7_8(int layer, int line) {
    const int kind = Line_Attr[layer][line][2];
    return kind != 7 && kind != 8;
}
bool Drawn_Line(int layer, int line) {
    return Line_Attr[layer][line][2] < 7 && Line_Attr[layer][line][6] != 3;
}

// Nearest stored point of the hit element into Cur_Point (the first on ties); its
// coordinates into Geo_RX/RY unless keep_result. Returns its distance.
float Nearest_Stored_Point(bool keep_result) {
    const Element e = Hit_Element();
    Cur_Point = 0;
    if (!keep_result) {
        Geo_RX = 0.0f;
        Geo_RY = 0.0f;
    }
    Base_X = Mouse_X;
    Base_Y = Mouse_Y;
    float best = kernel::Far;
    for (int k = 1; k <= e.n; ++k) {
        const float d = kernel::Dist(e.x[k], e.y[k], Base_X, Base_Y);
        if (d < best) {
            best = d;
            Cur_Point = static_cast<std::int16_t>(k);
        }
    }
    if (!keep_result) {
        Geo_RX = e.x[Cur_Point];
        Geo_RY = e.y[Cur_Point];
    }
    return best;
}

void Copy_To_Trace0(const Element& e) {
    Off_Count[0] = static_cast<std::int16_t>(e.n);
    for (int k = 1; k <= e.n; ++k) {
        Off_X[0][k] = e.x[k];
        Off_Y[0][k] = e.y[k];
    }
}

// Full preparation of a hit (Pick_Any_Line, Pick_Line_Swap, Pick_Line3, Pick_Line4).
void Prepare_Hit(bool keep_result) {
    if (Cur_Line <= 0) return;
    Nearest_Stored_Point(keep_result);
    Hit_Line_Traces(Hit_Kind == Item_Kind);
}

// Reverses both traces when the click lies nearer the end that must not come first.
// Returns whether it reversed them; the end distances go to Len_A/Len_B when asked.
bool Orient_Hit(bool store_lengths) {
    if (Cur_Line <= 0) return false;
    const int n = Off_Count[0];
    const float la = kernel::Dist(Mouse_X, Mouse_Y, Off_X[0][1], Off_Y[0][1]);
    const float lb = kernel::Dist(Mouse_X, Mouse_Y, Off_X[0][n], Off_Y[0][n]);
    if (store_lengths) {
        Len_A = la;
        Len_B = lb;
    }
    const bool reverse = (Hit_End_Mode == Hit_Side_Start && la > lb) ||
                         (Hit_End_Mode == Hit_Side_End && la < lb);
    if (!reverse) return false;
    Work_Idx = 0;
    Offset_To_Curve();
    Work_Idx = 1;
    Offset_To_Curve();
    Hit_End_Mode = Hit_Swapped;
    return true;
}

}  // namespace

float Pick_Radius_Near() { return Pick_Radius(30.0f); }
float Pick_Radius_Wide() { return Pick_Radius(12.0f); }

float Hit_Line_Traces(bool outline_item) {
    const Element e = Hit_Element(outline_item);
    Copy_To_Trace0(e);
    Base_X = e.x[Cur_Point];
    Base_Y = e.y[Cur_Point];
    Arg_Point = Cur_Point;
    if (Hit_Attr != 1) return kernel::Far;
    Trace_To_Curve(0, 1);
    float best = kernel::Far;
    for (int k = 1; k <= Off_Count[1]; ++k) {
        const float d = kernel::Dist(Off_X[1][k], Off_Y[1][k], Base_X, Base_Y);
        if (d < best) {
            best = d;
            Hit_Point = static_cast<std::int16_t>(k);
        }
    }
    return best;
}

void Pick_Line() { Pick_Line_Among(Kind_Below_7); }

void Pick_Line_Among(bool (*eligible)(int layer, int line)) {
    Search s;
    s.eligible = eligible;
    s.radius = Pick_Radius_Near();
    s.near = Near_Point::Geo_Result;
    s.segment_into_point = true;
    s.record_kind = false;
    s.segment_ends = true;
    Cur_Point = 0;
    Len_B = Run_Search(s);
}

void Pick_Any_Line() {
    Search s;
    s.eligible = Kind_Below_7;
    s.evaluate_curves = false;
    s.radius = Pick_Radius_Wide();
    Off_Count[1] = 0;
    Run_Search(s);
    Arg_Line1 = Cur_Line;
    Prepare_Hit(false);
}

void Pick_Line2() {
    Search s;
    s.segment_ends = true;
    Min_Dist = Run_Search(s);
    Src_Layer = Cur_Layer;
    Src_Line = Cur_Line;
    if (Cur_Line <= 0) return;
    Min_Dist = Nearest_Stored_Point(false);
    Copy_To_Trace0(Hit_Element());
}

void Pick_Line_Swap() {
    Pick_Prepared_Among(true, Kind_Below_7);
    if (Cur_Line <= 0) return;
    const bool asked = Hit_End_Mode == Hit_Side_Start || Hit_End_Mode == Hit_Side_End;
    if (!Orient_Hit(true) && asked) Hit_End_Mode.clear();
}

void Pick_Prepared_Among(bool items, bool (*eligible)(int layer, int line)) {
    Search s;
    s.items = items;
    s.eligible = eligible;
    Off_Count[1] = 0;
    Run_Search(s);
    Arg_Line1 = Cur_Line;
    Prepare_Hit(false);
}

void Pick_Line3() {
    Search s;
    s.eligible = Not_Kind_7_8;
    s.radius = Pick_Radius_Wide();
    s.near = Near_Point::Circle_Centre;
    Off_Count[1] = 0;
    Run_Search(s);
    Arg_Line1 = Cur_Line;
    Prepare_Hit(false);
    Orient_Hit(true);
}

void Pick_Line4() {
    Search s;
    s.eligible = Drawn_Line;
    s.near = Near_Point::Geo_Result;
    Off_Count[1] = 0;
    Run_Search(s);
    Arg_Line1 = Cur_Line;
    if (Cur_Line <= 0) return;
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
    // The length of the hit line along its stored points; a curve's preparation replaces it
    // by the length of the evaluated curve.
    const Element e = Hit_Element();
    Len_Result = kernel::Chain_Length(e.x, e.y, e.n);
    Prepare_Hit(true);
    Orient_Hit(false);
}

double Picked_Line_Length(int layer, int line) {
    layer = Clamp(layer, Layer_Capacity - 1);
    line = Clamp(line, Line_Capacity);
    const Element e = Line_Element(layer, line);
    double length = 0;
    if (Line_Attr[layer][line][3] != 1) {
        for (int i = 1; i <= e.n - 1; ++i)
            length += static_cast<float>(std::hypot(e.x[i + 1] - e.x[i], e.y[i + 1] - e.y[i]));
        return length;
    }
    const auto request = Curve_Len_Req;
    Curve_Into_Trace(e.x, e.y, e.n, 1);
    Curve_Len_Req = request;
    for (int i = 1; i <= Off_Count[1] - 1; ++i)
        length += std::hypot(Off_X[1][i + 1] - Off_X[1][i], Off_Y[1][i + 1] - Off_Y[1][i]);
    return length;
}

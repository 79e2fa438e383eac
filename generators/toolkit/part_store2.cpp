/*
 * Fills the parts of a garment window in arrays indexed by part, element and point. The caller
 * sets Store2_Part and the Next_* fields; an element is claimed by raising the part's count and is
 * then written at that new index, so elements start at 1. The grain line goes through 順路10_zoku登録
 * and adds its own points afterwards, while the slanted text writes its element directly. The
 * notch routine only shapes a mark in shared registers and leaves the store alone.
 */
#include "generators/toolkit/part_store2.h"

#include <cmath>
#include <string_view>

#include "app/tool_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/points.h"
#include "core/model/registers.h"
#include "garment/marks.h"
#include "generators/toolkit/route_entry.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

constexpr std::int16_t Text_Colour = 7;
constexpr std::int16_t Text_Kind = 98;
constexpr std::int16_t Mark_Colour = 8;
constexpr std::int16_t Default_Colour = 15;
constexpr double Pi = 3.1415927;

// The marks the sleeve window puts on its parts, with the protrusion of each (model units).
struct Sleeve_Mark {
    std::string_view kind;
    float protrusion;
};
// At 10,000 units to the centimetre, 15 mm is 15000 and 7.5 mm is 7500.
constexpr Sleeve_Mark Sleeve_Marks[] = {
    {"合印_15mm", 15000}, {"合印_7.5mm", 7500}, {"ファスナー止まり", 15000}, {"行って来い始末", 0}};

// Text heights (cm) the sleeve window writes with, and the gap to the line by height.
constexpr float Min_Text_Height = 0.3f, Max_Text_Height = 2.0f, Default_Text_Height = 0.5f;
float Text_Gap(float h) {
    if (h < 0.35f) return 0.07f;
    if (h < 0.4f) return 0.1f;
    return 0.2f;
}

}  // namespace

Part_Store2::Part_Store2()
    : Store2_Count(Store2_Parts),
      Store2_Npts(Store2_Parts),
      Store2_X(Store2_Parts),
      Store2_Y(Store2_Parts),
      Store2_Attr(Store2_Parts),
      Store2_Text(Store2_Parts),
      Store2_Name(Store2_Parts) {}

// A count of 250 admits one more element, the 251st; a count of 251 admits none.
bool Part_Store2::Part_Has_Room() const {
    const int p = Store2_Part;
    return p >= 0 && p < Store2_Parts && Store2_Count[p] < Store2_Elements;
}

bool Part_Store2::順路10_zoku登録() {
    const int p = Store2_Part;
    if (!Part_Has_Room()) return false;
    const bool text = !Next_Text.empty();
    // Only a line is held to the 31-point limit; for a text element Next_Npts is not tested.
    if (!text && Next_Npts > Store2_Points) return false;
    const int n = ++Store2_Count[p];
    Route_Register({Draw_Colour, Cur_Style, Next_Npts, Next_Curve, Next_Attr4, Next_Attr6, Next_Text},
                   {Store2_Npts[p][n], Store2_Attr[p][n].data(), Store2_Text[p][n], Store2_X[p][n].data(),
                    Store2_Y[p][n].data()},
                   Units_Per_Cm);
    Store2_Name[p][n] = Next_Name;
    return true;
}

void Part_Store2::Auto_ノッチ作成() {
    Box_X1 = Off_X[0][Cur_Point];
    Box_Y1 = Off_Y[0][Cur_Point];
    for (const Sleeve_Mark& m : Sleeve_Marks) {
        if (Tool_Name == m.kind) {
            Mark_Shape_Of(m.kind, m.protrusion, Mark_Npts);
            return;
        }
    }
    Mark_Shape_Of("", 0, Mark_Npts);
}

void Part_Store2::Auto_地ノ目作成1() {
    const float length = Box_Y2 - Box_Y1;
    // With a length of 100000 a barb is 5000 high and 1350 wide: the first runs from Y1 + 25000 to
    // Y1 + 30000 towards greater X, the second from Y1 + 75000 back to Y1 + 70000 towards smaller
    // X.
    const float barb = 0.05f * length;
    const float lines[3][4] = {
        {Box_X1, Box_Y1, Box_X2, Box_Y2},
        {Box_X1, Box_Y1 + 0.25f * length, Box_X1 + 0.27f * barb, Box_Y1 + 0.25f * length + barb},
        {Box_X1, Box_Y1 + 0.75f * length, Box_X1 - 0.27f * barb, Box_Y1 + 0.75f * length - barb},
    };
    for (const auto& l : lines) {
        // Registration puts the colour and slots back to their defaults, so each pass sets them
        // again.
        Next_Npts = 2;
        Draw_Colour = Mark_Colour;
        Next_Attr4 = 2;
        if (!順路10_zoku登録()) continue;
        const int p = Store2_Part, n = Store2_Count[p];
        Store2_X[p][n][1] = l[0];
        Store2_Y[p][n][1] = l[1];
        Store2_X[p][n][2] = l[2];
        Store2_Y[p][n][2] = l[3];
    }
}

bool Part_Store2::Auto_テキスト配置_傾き取得タイプ() {
    if (!Part_Has_Room()) return false;
    const float u = Units_Per_Cm;
    if (Store2_Text_Height < Min_Text_Height || Store2_Text_Height > Max_Text_Height)
        Store2_Text_Height = Default_Text_Height;
    const float h = Store2_Text_Height;
    Dist_Arg = Text_Gap(h) * u;
    int quadrant = 0;
    // The four tests exclude each other; a vertical segment counts as 1 when Y falls or stays and
    // as 3 when Y grows.
    if (Geo_X1 <= Geo_X2 && Geo_Y1 >= Geo_Y2) quadrant = 1;
    if (Geo_X1 > Geo_X2 && Geo_Y1 >= Geo_Y2) quadrant = 2;
    if (Geo_X1 >= Geo_X2 && Geo_Y1 < Geo_Y2) quadrant = 3;
    if (Geo_X1 < Geo_X2 && Geo_Y1 < Geo_Y2) quadrant = 4;
    Work_Flag = quadrant == 1 || quadrant == 3 ? 4 : 3;
    Pt_Quadrant();
    const float px = Geo_RX, py = Geo_RY;
    Geo_X0 = Geo_X2 - Geo_X1;
    Geo_Y0 = Geo_Y2 - Geo_Y1;
    Vec_Angle_Deg();
    // Quadrants 2 and 3 hold the segments that do not run towards greater X; the half turn keeps
    // their text from standing upside down.
    const double t = Angle_Work + (quadrant == 2 || quadrant == 3 ? Pi : 0);
    // Corners before turning, relative to the anchor: at height 0.5 they are 1 cm to either side
    // and 0 or 0.5 cm towards smaller Y. The fifth repeats the first to close the frame.
    const float xs[] = {px - u, px + u, px + u, px - u, px - u};
    const float ys[] = {py, py, py - u * h, py - u * h, py};

    const int p = Store2_Part;
    const int n = ++Store2_Count[p];
    for (int k = 1; k <= 5; ++k) {
        const double dx = xs[k - 1] - px, dy = ys[k - 1] - py;
        Store2_X[p][n][k] = static_cast<float>(px + dx * std::cos(t) - dy * std::sin(t));
        Store2_Y[p][n][k] = static_cast<float>(py + dy * std::cos(t) + dx * std::sin(t));
    }
    if (Draw_Colour == 0 || Draw_Colour == Default_Colour) Draw_Colour = Text_Colour;
    Store2_Npts[p][n] = 5;
    Store2_Attr[p][n] = {Draw_Colour, 0, Text_Kind, 0, 0, 0, 0};
    Store2_Text[p][n] = Next_Text;
    Store2_Name[p][n] = Next_Name;
    // Left filled, it would make the next registered line a text element.
    Next_Text.clear();
    return true;
}

void Part_Store2::終了() {
    Close_Generator_Window();
    Zoom_All();
}

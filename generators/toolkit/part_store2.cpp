#include "generators/toolkit/part_store2.h"

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "render/draw_state.h"
#include "render/view.h"

namespace {

constexpr std::int16_t Text_Colour = 7;
constexpr std::int16_t Text_Kind = 98;
constexpr std::int16_t Mark_Colour = 8;
constexpr std::int16_t Straight_Colour = 11;
constexpr std::int16_t Straight_Kind6 = 3;
constexpr std::int16_t Default_Colour = 15;

}  // namespace

Part_Store2::Part_Store2()
    : Store2_Count(Store2_Parts),
      Store2_Npts(Store2_Parts),
      Store2_X(Store2_Parts),
      Store2_Y(Store2_Parts),
      Store2_Attr(Store2_Parts),
      Store2_Text(Store2_Parts),
      Store2_Name(Store2_Parts) {}

bool Part_Store2::順路10_zoku登録() {
    const int p = Store2_Part;
    if (p < 0 || p >= Store2_Parts || Store2_Count[p] >= Store2_Elements) return false;
    const bool text = !Next_Text.empty();
    if (!text && Next_Npts > Store2_Points) return false;
    const int n = ++Store2_Count[p];
    auto& attr = Store2_Attr[p][n];
    if (text) {
        if (Draw_Colour == 0 || Draw_Colour == Default_Colour) Draw_Colour = Text_Colour;
        Store2_Npts[p][n] = 5;
        attr = {Draw_Colour, 0, Text_Kind, 0, 0, 0, 0};
        Store2_Text[p][n] = Next_Text;
        const float u = Units_Per_Cm;
        const float xs[] = {Marker_X, Marker_X + u, Marker_X + u, Marker_X, Marker_X};
        const float ys[] = {Marker_Y, Marker_Y, Marker_Y - u / 2, Marker_Y - u / 2, Marker_Y};
        for (int k = 1; k <= 5; ++k) {
            Store2_X[p][n][k] = xs[k - 1];
            Store2_Y[p][n][k] = ys[k - 1];
        }
    } else {
        if (Draw_Colour == Mark_Colour) Next_Attr4 = 2;
        if (Next_Attr6 == Straight_Kind6) {
            Next_Curve = 0;
            Draw_Colour = Straight_Colour;
            Next_Attr4 = 2;
        }
        if (Next_Npts < 3) {
            Next_Npts = 2;
            Next_Curve = 0;
        }
        Store2_Npts[p][n] = Next_Npts;
        Store2_Text[p][n].clear();
        attr = {Draw_Colour, Cur_Style, 0, static_cast<std::int16_t>(Next_Curve == -1 ? 1 : 0), Next_Attr4, 0,
                Next_Attr6};
    }
    Store2_Name[p][n] = Next_Name;
    Next_Curve = -1;
    Cur_Style = 0;
    Next_Attr4 = 0;
    Next_Text.clear();
    Next_Attr6 = 0;
    Draw_Colour = Default_Colour;
    return true;
}

void Part_Store2::終了() {
    Close_Generator_Window();
    Zoom_All();
}

// The dialog's conversion of the ordered copy (layer 0) into straight segments of the DXF
// segment list: plain polylines, evaluated curves, the dashes of patterned lines, arrowheads,
// button symbols and, when texts go out as line data, the strokes of texts.
#include <algorithm>

#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf/FormDXF_Out.h"
#include "dxf/segment_list.h"
#include "output/out_line.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/spline_curve.h"
#include "render/text_elements.h"

namespace {

constexpr int Order_Layer = 0;
constexpr int Small_Symbol = 28;   // a button symbol of up to 28 points is drawn by four strokes
constexpr std::int16_t Button_Symbol = 10, Text_Stamp = 98, Text_Digits = 99;

void Append_Points(const float* xs, const float* ys, int n) {
    Plot_Count = 0;
    for (int p = 1; p <= n && Plot_Count < Poly_Capacity; ++p) {
        ++Plot_Count;
        Plot_X[Plot_Count] = xs[p];
        Plot_Y[Plot_Count] = ys[p];
    }
    dxf::Append_Plot_Segments();
}

void Append_Segment(float x1, float y1, float x2, float y2) {
    Plot_Count = 2;
    Plot_X[1] = x1;
    Plot_Y[1] = y1;
    Plot_X[2] = x2;
    Plot_Y[2] = y2;
    dxf::Append_Plot_Segments();
}

// The dashes of the current line's style (of its evaluated curve for a curve). The expansion
// counts its pieces in Dxf_Count, which is also the list's length: the length is kept apart and
// the pieces appended after it.
void Append_Dashes() {
    const std::int16_t length = Dxf_Count;
    const Cmd_Text kept = Cmd_Name;
    Cmd_Name = "DXF";
    Out_Line();
    const int pieces = Dxf_Count;
    Cmd_Name = kept;
    Dxf_Count = length;
    for (int k = 1; k <= pieces; ++k) Append_Segment(Aux_X[k][1], Aux_Y[k][1], Aux_X[k][2], Aux_Y[k][2]);
}

// A line's own polyline, or its dashes when its style is patterned (styles 0 and 1 are plain).
void Append_Styled(const float* xs, const float* ys, int n, int style) {
    if (style <= 1)
        Append_Points(xs, ys, n);
    else
        Append_Dashes();
}

void Append_Button_Symbol(const float* xs, const float* ys, int n) {
    if (n > Small_Symbol) {
        Append_Points(xs, ys, n - 1);
        Append_Segment(xs[1], ys[1], xs[15], ys[15]);
        Append_Segment(xs[8], ys[8], xs[22], ys[22]);
        return;
    }
    static constexpr int strokes[][2] = {{3, 6}, {10, 11}, {4, 5}, {2, 8}};
    for (const auto& [a, b] : strokes) Append_Segment(xs[a], ys[a], xs[b], ys[b]);
}

// The strokes the text renderers leave in the glyph buffer: per character of a stamp (kind
// 98), in character 0 for a digit text (kind 99).
void Append_Text_Strokes(int kind) {
    if (kind == Text_Stamp) {
        VText_Render();
        for (int c = 1; c <= std::min<int>(Text_Len, Glyph_Char_Capacity); ++c)
            for (int s = 1; s <= std::min<int>(Char_Strokes[c], Glyph_Stroke_Capacity); ++s)
                Append_Points(Glyph_X[c][s], Glyph_Y[c][s], std::min<int>(Stroke_Npts[c][s], Glyph_Point_Capacity));
        return;
    }
    Draw_Text_Elem();
    for (int k = 1; k <= std::min<int>(Text_Len, Glyph_Stroke_Capacity); ++k)
        Append_Points(Glyph_X[0][k], Glyph_Y[0][k], std::min<int>(Stroke_Npts[0][k], Glyph_Point_Capacity));
}

}  // namespace

void FormDXF_Out::DXF_out() {
    const bool text_strokes = Opテキスト1.Value();
    const int count = std::clamp<int>(Gather_Count, 0, Line_Capacity);
    for (int a = 1; a <= count; ++a) {
        Idx_Layer = Order_Layer;
        Idx_Line = static_cast<std::int16_t>(a);
        Cur_Layer = Order_Layer;
        Cur_Line = static_cast<std::int16_t>(a);
        const float* xs = Line_X[Order_Layer][a];
        const float* ys = Line_Y[Order_Layer][a];
        const int n = std::clamp<int>(Line_Npts[Order_Layer][a], 0, Point_Capacity);
        const int style = Line_Attr[Order_Layer][a][1], kind = Line_Attr[Order_Layer][a][2];
        const bool arrows = kind >= 1 && kind <= 4;
        if (Line_Attr[Order_Layer][a][3] != 0) {
            for (int k = 1; k <= n && k - 1 <= Ctrl_Capacity; ++k) {
                Ctrl_X[k - 1] = xs[k];
                Ctrl_Y[k - 1] = ys[k];
            }
            Ctrl_Count = static_cast<std::int16_t>(std::min(n - 1, Ctrl_Capacity));
            Spline_Curve();
            Append_Styled(Curve_X, Curve_Y, std::min<int>(Curve_Count, Poly_Capacity), style);
        } else if (kind >= 0 && kind <= 4) {
            Append_Styled(xs, ys, n, style);
        } else if (kind == 8 || kind == 9) {
            Append_Points(xs, ys, n);
        }
        if (arrows) {
            Disp_Line_Prep();
            矢_DXF();
        }
        if (kind == Button_Symbol) Append_Button_Symbol(xs, ys, n);
        if (text_strokes && (kind == Text_Stamp || kind == Text_Digits)) {
            Ref_Line = static_cast<std::int16_t>(a);
            Append_Text_Strokes(kind);
        }
    }
    Call_Botton_2();
    Redraw_All();
}

void FormDXF_Out::矢_DXF() {
    const float* xs = Line_X[Idx_Layer][Idx_Line];
    const float* ys = Line_Y[Idx_Layer][Idx_Line];
    const int n = std::clamp<int>(Line_Npts[Idx_Layer][Idx_Line], 1, Point_Capacity);
    const int kind = Line_Attr[Idx_Layer][Idx_Line][2];
    Plot_Count = 3;
    if (kind == 3 || kind == 2) {
        Plot_X[1] = Arrow_Pts[4];
        Plot_Y[1] = Arrow_Pts[5];
        Plot_X[2] = xs[n];
        Plot_Y[2] = ys[n];
        Plot_X[3] = Arrow_Pts[6];
        Plot_Y[3] = Arrow_Pts[7];
        dxf::Append_Plot_Segments();
    }
    Plot_Count = 3;
    if (kind == 2 || kind == 1) {
        Plot_X[1] = Arrow_Pts[0];
        Plot_Y[1] = Arrow_Pts[1];
        Plot_X[2] = xs[1];
        Plot_Y[2] = ys[1];
        Plot_X[3] = Arrow_Pts[2];
        Plot_Y[3] = Arrow_Pts[3];
        dxf::Append_Plot_Segments();
    }
}

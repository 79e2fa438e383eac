// The graded nest on the finishing canvas: the start screen fitted to the working lines, every
// size of the range in grey with the slash lines, the working lines on top, the increments at
// the graded line ends, the base point with its guides and the size-label box.
#include <algorithm>
#include <cmath>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "finishing/F裏.h"
#include "finishing/F裏_table.h"
#include "garment/back_side_line.h"
#include "garment/sub_line_table.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"

namespace {

// Paints the graded nest from shared tables, and along the way reshapes open lines when the
// similar-line option is on. Disp_GR初期画面 fits the view and, outside pleat mode, hands over to
// Disp_GR画面, which paints from back to front: graded sizes, slash lines, working lines, then
// Disp_円 for dots, increments and guides, and the label box last. The drawing routines take their
// input from shared registers such as Draw_Colour, Marker_X and Work_Int, so these must be set
// before the call that uses them.
constexpr int Colour_Nest = 7, Colour_Slash_Line = 5, Colour_Slash_Label = 14, Colour_Marked = 8;
constexpr int Colour_Symbol = 13, Colour_End = 11, Colour_Inc = 15, Colour_Base = 13, Colour_Guide = 9;
constexpr int Colour_Label_Box = 11;
constexpr int Kind_Slot = 2, Colour_Slot = 0, Curve_Slot = 3;
constexpr float Label_Font = 10;
constexpr float Open_Line = 1000;   // lines whose ends lie farther apart are reshaped

// Where the increment of each direction is written beside a line end: right, up, left, down.
constexpr float Inc_DX[5] = {0, 10000, -10000, -36000, -10000};
constexpr float Inc_DY[5] = {0, -6000, -25000, -6000, 10000};

// Kinds 1 to 4 show as marked and 5 upwards as symbols, whatever the line's own colour; own counts
// only for kind 0 or below. The test for 5 must come first, since 5 also passes the test for 1.
int Kind_Colour(int kind, int own) {
    if (kind >= 5) return Colour_Symbol;
    if (kind >= 1) return Colour_Marked;
    return own;
}

}  // namespace

void F裏::Disp_GR初期画面() {
    Fit_View(Pu.ScaleWidth());
    if (Mode_Name == "プリーツ") {
        Disp_プリーツ初期画面();
        return;
    }
    Disp_GR画面();
}

void F裏::Disp_GR画面() {
    Pu.Cls();
    最大サイズ最小サイズの割り出し(Sizes(), c_Size.Text());
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    if (c相似線.Value() == 1)
        for (int s = Size_First; s <= Size_Last; ++s)
            for (int p = 1; p <= lines; ++p) {
                const int n = std::clamp<int>(Sub_Npts[p], 0, GR_Point_Capacity);
                if (n < 2) continue;
                // The straight distance between the ends tells open lines from closed ones:
                // coinciding ends give 0 and the line stays as graded.
                const float chord = std::hypot(GR_X[s][p][n] - GR_X[s][p][1], GR_Y[s][p][n] - GR_Y[s][p][1]);
                if (!(chord > Open_Line)) continue;
                for (int q = 1; q <= n; ++q) {
                    // Row 1 takes the base size's points and row 2 the graded ones. The result is
                    // read back from row 1 and overwrites the graded line, so the tables
                    // themselves change, not just the picture.
                    Aux_X[1][q] = GR_X[Base_Slot][p][q];
                    Aux_Y[1][q] = GR_Y[Base_Slot][p][q];
                    Aux_X[2][q] = GR_X[s][p][q];
                    Aux_Y[2][q] = GR_Y[s][p][q];
                }
                Ctrl_Count = static_cast<std::int16_t>(n);
                Aux_Poly_Fit();
                for (int q = 1; q <= n; ++q) {
                    GR_X[s][p][q] = Aux_X[1][q];
                    GR_Y[s][p][q] = Aux_Y[1][q];
                }
            }
    for (int s = Size_First; s <= Size_Last; ++s) {
        Draw_Colour = Colour_Nest;
        for (int p = 1; p <= lines; ++p)
            Line_Polyline(GR_X[s][p], GR_Y[s][p], std::clamp<int>(Sub_Npts[p], 0, GR_Point_Capacity),
                          Sub_Attr[p][Curve_Slot] != 0);
    }
    Pu.FontSize(Label_Font);
    for (int i = 1; i <= std::min<int>(Slash_Count, Slash_Capacity); ++i) {
        Disp_Segment(Slash_X[i][11], Slash_Y[i][11], Slash_X[i][12], Slash_Y[i][12], Colour_Slash_Line);
        Draw_Colour = Colour_Slash_Label;
        // The stored amount is divided by 10000 for the label, so 2500 is written as a quarter.
        Str_Buf = basic::Str(Slash_X[i][4] / 10000);
        Marker_X = Slash_X[i][12] + 10000;
        Marker_Y = Slash_Y[i][12] - 6000;
        Disp_Text();
    }
    // The pen width goes to DrawWidth_Q through Work_Int: 1 in the single-size view, 2 otherwise.
    Work_Int = static_cast<std::int16_t>(Fin_Size_View == 1 ? 1 : 2);
    DrawWidth_Q();
    for (int p = 1; p <= lines; ++p) {
        Draw_Colour = static_cast<std::int16_t>(Kind_Colour(Sub_Attr[p][Kind_Slot], Sub_Attr[p][Colour_Slot]));
        Line_Polyline(Sub_X[p], Sub_Y[p], std::clamp<int>(Sub_Npts[p], 0, GR_Point_Capacity),
                      Sub_Attr[p][Curve_Slot] != 0);
    }
    Draw_Target.clear();
    Pu.DrawWidth(1);
    Disp_円();
    // The label box's points lie in row 0 of the Aux tables; the reshaping above copies through
    // rows 1 and 2 only.
    for (int p = 1; p <= 5; ++p) {
        Curve_X[p] = Aux_X[0][p];
        Curve_Y[p] = Aux_Y[0][p];
    }
    Fin_Npts = 5;
    Draw_Colour = Colour_Label_Box;
    Disp_lin();
}

void F裏::Disp_円() {
    Pu.FontSize(Label_Font);
    const int lines = std::min<int>(Fin_Line_Count, GR_Line_Capacity);
    for (int i = 1; i <= lines; ++i) {
        const int n = std::clamp<int>(Sub_Npts[i], 0, GR_Point_Capacity);
        if (n < 1) continue;
        for (int end : {1, n}) {
            const float x = Sub_X[i][end], y = Sub_Y[i][end];
            if (end == 1) {
                Marker_X = x;
                Marker_Y = y;
                Radius = 2;
                Draw_Colour = Colour_End;
                Disp_塗りつぶし円();
            }
            Draw_Colour = Colour_Inc;
            for (int j = 1; j <= GR_Count; ++j) {
                // A graded point belongs to this end only if both coordinates are exactly equal.
                if (GR_Pt_X[j] != x || GR_Pt_Y[j] != y) continue;
                for (int dir = Dir_Right; dir <= Dir_Down; ++dir) {
                    const float value = GR_Inc[j][dir][4];
                    if (value == 0) continue;
                    Str_Buf = basic::Str(value);
                    Marker_X = x + Inc_DX[dir];
                    Marker_Y = y + Inc_DY[dir];
                    Disp_Text();
                }
            }
        }
    }
    Marker_X = Base_X;
    Marker_Y = Base_Y;
    Radius = 5;
    Draw_Colour = Colour_Base;
    Disp_塗りつぶし円();
    Pu.DrawStyle(platform::vbDot);
    const long guide = Palette_Colour(Colour_Guide);
    // Each guide runs from 0 to ten times the base coordinate: a Base_Y of 30000 gives a vertical
    // from 0 to 300000.
    Pu.Line(Canvas_X_Of(Base_X), Canvas_Y_Of(0), Canvas_X_Of(Base_X), Canvas_Y_Of(10 * Base_Y), guide);
    Pu.Line(Canvas_X_Of(0), Canvas_Y_Of(Base_Y), Canvas_X_Of(10 * Base_X), Canvas_Y_Of(Base_Y), guide);
    Pu.DrawStyle(platform::vbSolid);
}

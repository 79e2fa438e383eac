// Drawing of text elements (kind 98 in the stroke font, kind 99 in the digit font) and the
// layout of length labels in the digit font.
#include <algorithm>
#include <cmath>

#include "app/drafting_link.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/number_format.h"
#include "render/text_stamp_detail.h"

namespace {

// Whether (Cur_Layer, Ref_Line) is a line of the table with at least `points` points.
bool Element_Has(int points) {
    return Cur_Layer >= 0 && Cur_Layer < Layer_Capacity && Ref_Line >= 0 &&
           Ref_Line <= Line_Capacity && Line_Npts[Cur_Layer][Ref_Line] >= points;
}

float Pt_X(int p) { return Line_X[Cur_Layer][Ref_Line][p]; }
float Pt_Y(int p) { return Line_Y[Cur_Layer][Ref_Line][p]; }

// Direction of the element's baseline P1 -> P2 in Angle_Work (radians).
double Baseline_Angle() {
    Geo_X0 = Pt_X(2) - Pt_X(1);
    Geo_Y0 = Pt_Y(2) - Pt_Y(1);
    Vec_Angle_Deg();
    return Angle_Work;
}

// Scales the points of strokes 1..strokes of character c by f about the origin (ox, oy), then
// rotates them about it by t radians.
void Scale_Rotate(int c, int strokes, float ox, float oy, float f, double t) {
    const double cos_t = std::cos(t), sin_t = std::sin(t);
    for (int s = 1; s <= strokes; ++s) {
        for (int p = 1; p <= Stroke_Npts[c][s]; ++p) {
            const float x = ox + (Glyph_X[c][s][p] - ox) * f;
            const float y = oy + (Glyph_Y[c][s][p] - oy) * f;
            Glyph_X[c][s][p] = static_cast<float>((x - ox) * cos_t - (y - oy) * sin_t + ox);
            Glyph_Y[c][s][p] = static_cast<float>((x - ox) * sin_t + (y - oy) * cos_t + oy);
        }
    }
}

// While a print runs the text routines only compute the strokes; the printer draws them.
bool Printing() { return Draw_Target == "プリンター"; }

// Draws stroke s of character c as one polyline in Draw_Colour.
void Draw_Stroke(int c, int s) {
    if (Printing()) return;
    Work_Count = Stroke_Npts[c][s];
    for (int p = 1; p <= Work_Count; ++p) {
        Work_X[p] = Glyph_X[c][s][p];
        Work_Y[p] = Glyph_Y[c][s][p];
    }
    Draw_Work_Poly();
}

void Pen_Reset() {
    if (Printing()) return;
    Pen_Width = 1;
    Canvas_Draw_Width();
}

// Steps shared by the label layouts: digit glyphs of Text_Codes(1..Text_Len) in digit-font
// coordinates, and the label's character size and width from the typed size in Form2.Text5
// (a refused size lays the label out at no size: Label_Size).
void Layout_Digits() {
    for (int k = 1; k <= Text_Len; ++k) {
        Work_Idx = static_cast<std::int16_t>(k);
        Glyph_Strokes();
    }
    Work_Val = 10000 / Units_Per_Cm;
    double typed = 0;
    try {
        typed = Label_Size(Text_Len);
    } catch (const basic::Box_Refused&) {
    }
    Text_Size = static_cast<float>(typed * 0.1 * Work_Val);
    Text_Width = Digit_Advance / Work_Val * static_cast<float>(Text_Len) * Text_Size;
}

}  // namespace

void VText_Render() {
    if (!Element_Has(4)) return;
    // A text kept with no pen width is drawn one pixel wide; drawing it leaves the drawing's
    // tables as they are, so a redraw never changes what the backup and the files hold.
    const std::int16_t pen = std::max<std::int16_t>(Line_Attr[Cur_Layer][Ref_Line][5], 1);
    if (!Printing()) {
        Pen_Width = pen;
        Canvas_Draw_Width();
    }
    const double t = Baseline_Angle();

    // The text without its leading and trailing blanks, every character of it.
    const std::vector<std::int16_t> codes =
        Text_To_Codes(basic::Trim(Line_Name[Cur_Layer][Ref_Line]), Glyph_Char_Capacity);
    const int n = static_cast<int>(codes.size());
    Text_Len = static_cast<std::int16_t>(n);
    for (int i = 1; i <= n; ++i) Text_Codes[i] = codes[i - 1];

    const float ox = Pt_X(4), oy = Pt_Y(4);
    float advance = 0;
    for (int c = 1; c <= n; ++c) {
        Work_Idx = static_cast<std::int16_t>(c);
        if (!Pattern_Parse()) {
            Pen_Reset();
            return;
        }
        for (int s = 1; s <= Char_Strokes[c]; ++s) {
            for (int p = 1; p <= Stroke_Npts[c][s]; ++p) {
                Glyph_X[c][s][p] += ox + advance;
                Glyph_Y[c][s][p] += oy;
            }
        }
        const std::string marker = basic::Trim(Glyph_Record);
        advance += !marker.empty() && marker.back() == 'S' ? Half_Advance : Full_Advance;
    }

    // A cell of 6400 glyph units becomes 0.9984 of the distance P1 - P4.
    const float f = static_cast<float>(std::hypot(Pt_X(1) - ox, Pt_Y(1) - oy) / Units_Per_Cm * 1.56);
    for (int c = 1; c <= n; ++c) Scale_Rotate(c, Char_Strokes[c], ox, oy, f, t);
    for (int c = 1; c <= n; ++c)
        for (int s = 1; s <= Char_Strokes[c]; ++s) Draw_Stroke(c, s);
    Pen_Reset();
}

void Draw_Text_Elem() {
    if (!Element_Has(3)) return;
    const float f =
        basic::Int(static_cast<float>(std::hypot(Pt_X(3) - Pt_X(2), Pt_Y(3) - Pt_Y(2)))) / 10000.0f;
    const double t = Baseline_Angle();

    // Blanks anywhere in the text take no room.
    std::vector<std::int16_t> codes;
    for (const std::int16_t code : Text_To_Codes(Line_Name[Cur_Layer][Ref_Line], Line_Name_Width))
        if (code != Code_Blank) codes.push_back(code);
    const int m = static_cast<int>(codes.size());
    Text_Len = static_cast<std::int16_t>(m);
    for (int i = 1; i <= m; ++i) Text_Codes[i] = codes[i - 1];
    if (m > Glyph_Stroke_Capacity) return;

    const float x1 = Pt_X(1), y1 = Pt_Y(1);
    for (int k = 1; k <= m; ++k) {
        Work_Idx = static_cast<std::int16_t>(k);
        Glyph_Strokes();
        for (int p = 1; p <= Stroke_Npts[0][k]; ++p) {
            Glyph_X[0][k][p] += static_cast<float>(k - 1) * Digit_Advance + x1;
            Glyph_Y[0][k][p] += y1;
        }
    }
    Scale_Rotate(0, m, x1, y1, f, t);
    for (int k = 1; k <= m; ++k) Draw_Stroke(0, k);
}

double Label_Size(int digits) {
    // A digit advances Digit_Advance x a tenth of the size, a label stands a tenth of the size
    // of a centimetre high.
    return text_stamp::Typed_Size(2.5 * digits * Digit_Advance / 10 + 2 * Units_Per_Cm / 10);
}

void VText_Layout() {
    Text_Codes_Set(Str_Slots[1]);
    Layout_Digits();
}

void Text_Glyph_Prep() {
    Len_To_Display();
    Format_Measure();
    Layout_Digits();
}

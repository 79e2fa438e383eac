/*
 * Prints layer 1 page by page, with optional dotted frames, corner marks and logos. Print_Command
 * sets the command and target names, then for a page not skipped sets the origin (Delta_X,
 * Delta_Y) and the clipping window (Geo_X1 to Geo_Y2) before Print_Page walks the lines.
 * Print_Line chooses colour and pen, then sends plain pieces through Clipped and leaves patterned
 * lines to Out_Line. Origin and window are shared globals, so they must stand before a page's
 * first line is drawn. An exception while printing drops the whole document.
 */
#include "output/print_command.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "app/drafting_link.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "output/out_line.h"
#include "output/print_frame.h"
#include "output/print_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "render/canvas.h"
#include "render/clip.h"
#include "render/curve_cache.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/line_render.h"
#include "render/spline_curve.h"
#include "render/text_elements.h"
#include "render/view.h"

namespace {

constexpr float Page_Window = 30000;   // everything within 30 mm of the page prints on it
constexpr float Mark_Arm = 3000;       // registration marks reach 3 mm from the corner
constexpr int Page_Pen = 5;
constexpr float Label_Twips = 1500;
constexpr float Label_Font = 8;
constexpr float Symbol_Shrink = 0.625f;
constexpr int Symbol_Ring_Points = 28;

// Pen widths by slot 5 (below 2, 2, 3, 4) for the normal and the fine quality.
constexpr int Normal_Pens[] = {6, 20, 30, 50};
constexpr int Fine_Pens[] = {2, 8, 12, 18};

// Printer_Line takes no arguments and reads the piece from the shared Seg_Pts, so the ends are
// stored here just before the output call.
void Segment(float x1, float y1, float x2, float y2) {
    Seg_Pts[0] = x1;
    Seg_Pts[1] = y1;
    Seg_Pts[2] = x2;
    Seg_Pts[3] = y2;
}

// Through the page window.
void Clipped(float x1, float y1, float x2, float y2) {
    Segment(x1, y1, x2, y2);
    Clip_Segment();
}

// Not clipped: frames and marks of the page itself.
void Unclipped(float x1, float y1, float x2, float y2) {
    Segment(x1, y1, x2, y2);
    Printer_Line();
}

void Clipped_Polyline(const float* xs, const float* ys, int first, int last) {
    for (int j = first; j < last; ++j) Clipped(xs[j], ys[j], xs[j + 1], ys[j + 1]);
}

// Whether points first..last, widened by an arrowhead's length, lie wholly outside the page
// window: a line's pieces and arrowheads lie within that, so such a line prints nothing here
// and its pattern need not be worked out.
bool Outside_Window(const float* xs, const float* ys, int first, int last) {
    if (last < first) return true;
    float x1 = xs[first], x2 = xs[first], y1 = ys[first], y2 = ys[first];
    for (int p = first + 1; p <= last; ++p) {
        x1 = std::min(x1, xs[p]);
        x2 = std::max(x2, xs[p]);
        y1 = std::min(y1, ys[p]);
        y2 = std::max(y2, ys[p]);
    }
    // With the window's left edge at -30000 and an arrow length of 5000, a line whose rightmost
    // point is -34000 is kept (-29000), while one at -36000 is dropped (-31000).
    const float reach = std::fabs(Arrow_Len);
    return x2 + reach < Geo_X1 || x1 - reach > Geo_X2 || y2 + reach < Geo_Y1 || y1 - reach > Geo_Y2;
}

bool Skipped(int page) {
    for (int i = 1; i <= Tile_Sel_Count && i <= Tile_Sel_Capacity; ++i)
        if (Tile_Sel[i] == page) return true;
    return false;
}

// Halved to the nearest whole number, ties to even (5 -> 2, 25 -> 12... 50 -> 25, 18 -> 9).
int Half_Even(int width) { return static_cast<int>(std::nearbyint(width / 2.0)); }

// The colour of line i on the sheet.
std::int16_t Print_Colour_Of(const std::int16_t* attr) {
    std::int16_t colour = attr[0];
    if (colour == 15 || Print_Colour == 0) colour = 0;
    // This test comes last and overrides the one above: colour 14 with Print_Colour 0 still prints
    // in 8 when Print_Seam_Colour is -1.
    if (attr[0] == 14 || attr[6] == 2) colour = Print_Seam_Colour == -1 ? 8 : 0;
    return colour;
}

// The curve through points first..last of the current line into the curve buffer (computed
// only: Draw_Target is the printer).
void Evaluate_Curve(int first, int last) {
    // Only loads the control points, so the caller must run the spline routine afterwards. They
    // are stored from entry 0 and Ctrl_Count is the last index: points 1 to 5 fill entries 0 to 4
    // and give a count of 4.
    for (int p = first; p <= last; ++p) {
        Ctrl_X[p - first] = Line_X[1][Cur_Line][p];
        Ctrl_Y[p - first] = Line_Y[1][Cur_Line][p];
    }
    Ctrl_Count = static_cast<std::int16_t>(last - first);
}

void Print_Symbol(int kind, int n) {
    const auto& xs = Line_X[1][Cur_Line];
    const auto& ys = Line_Y[1][Cur_Line];
    if (n > Symbol_Ring_Points) {
        Evaluate_Curve(1, n - 4);
        Spline_Curve();
        Clipped_Polyline(Curve_X, Curve_Y, 1, std::min<int>(Curve_Count, Poly_Capacity));
        Clipped(xs[1], ys[1], xs[15], ys[15]);
        Clipped(xs[8], ys[8], xs[22], ys[22]);
        if (kind == 9) {
            const float cx = (xs[1] + xs[15]) / 2, cy = (ys[8] + ys[22]) / 2;
            float rx[Point_Capacity + 1], ry[Point_Capacity + 1];
            // The inner ring is the outer points drawn in towards the centre: a point 8000 from it
            // lands at 5000. It is joined by straight pieces, not by a curve.
            for (int p = 1; p <= n - 4; ++p) {
                rx[p] = cx + (xs[p] - cx) * Symbol_Shrink;
                ry[p] = cy + (ys[p] - cy) * Symbol_Shrink;
            }
            Clipped_Polyline(rx, ry, 1, n - 4);
        }
        return;
    }
    static constexpr int pairs[][2] = {{3, 6}, {10, 11}, {4, 5}, {2, 8}};
    for (const auto& [a, b] : pairs) Clipped(xs[a], ys[a], xs[b], ys[b]);
}

// The width is passed by reference because a slot above 4 sets none: such a line keeps the width
// of the line printed before it.
void Print_Line(int& width) {
    const std::int16_t* attr = Line_Attr[1][Cur_Line];
    const int n = std::clamp<int>(Line_Npts[1][Cur_Line], 0, Point_Capacity);
    const int kind = attr[2];
    const int style = attr[1];
    Draw_Colour = Print_Colour_Of(attr);

    const int slot = attr[5] < 2 ? 0 : attr[5];
    if (slot <= 4) {
        // Slots 2, 3 and 4 take entries 1, 2 and 3, anything lower entry 0. Slot 3 in normal
        // quality gives 30, halved to 15 when Doc_Print is -1; widths up to 4 are not halved.
        const int* pens = Print_Quality == "並" ? Normal_Pens : Fine_Pens;
        width = pens[slot == 0 ? 0 : slot - 1];
        if (Doc_Print == -1 && width > 4) width = Half_Even(width);
    }
    Pen_Width = static_cast<std::int16_t>(width);
    Printer_Draw_Width();

    if (attr[3] != 0) {
        // The curve must be worked out before the window test and before Out_Line, as both read
        // the curve buffer and not the line's own points.
        Evaluate_Curve(1, n);
        Line_Spline_Curve(1, Cur_Line);
        const int points = std::min<int>(Curve_Count, Poly_Capacity);
        // Nothing of a curve lying away from the page, or of its arrowheads, reaches it.
        if (!Outside_Window(Curve_X, Curve_Y, 1, points)) {
            if (style == 0)
                Clipped_Polyline(Curve_X, Curve_Y, 1, points);
            else
                Out_Line();
            if (kind >= 1 && kind <= 4) {
                // Print_Line_Ends only reads Arrow_Pts, so the preparation has to come first. Kind
                // 4 passes this test but gets no arrowhead there.
                Disp_Line_Prep();
                Print_Line_Ends();
            }
        }
    } else if (kind >= 0 && kind <= 4) {
        if (!Outside_Window(Line_X[1][Cur_Line], Line_Y[1][Cur_Line], 1, n)) {
            if (style == 0)
                Clipped_Polyline(Line_X[1][Cur_Line], Line_Y[1][Cur_Line], 1, n);
            else
                Out_Line();
            if (kind >= 1) {
                Disp_Line_Prep();
                Print_Line_Ends();
            }
        }
    } else if (kind == 8) {
        Draw_Colour = 0;
        Plot_Line();
    }
    if (kind == 9 || kind == 10) Print_Symbol(kind, n);
    if (kind == 99) {
        Ref_Line = Cur_Line;
        Draw_Text_Elem();
        // Text_Len is used as a stroke count here, with the strokes in row 0. In the kind 98
        // branch it limits the characters, each with its own row and stroke count.
        for (int k = 1; k <= Text_Len && k <= Glyph_Stroke_Capacity; ++k)
            Clipped_Polyline(Glyph_X[0][k], Glyph_Y[0][k], 1, Stroke_Npts[0][k]);
    } else if (kind == 98) {
        Ref_Line = Cur_Line;
        VText_Render();
        for (int c = 1; c <= Text_Len && c <= Glyph_Char_Capacity; ++c)
            for (int s = 1; s <= Char_Strokes[c] && s <= Glyph_Stroke_Capacity; ++s)
                Clipped_Polyline(Glyph_X[c][s], Glyph_Y[c][s], 1, Stroke_Npts[c][s]);
    }
}

}  // namespace

void Printer_Draw_Width() { platform::The_Printer().DrawWidth(Pen_Width); }

void Print_Line_Ends() {
    const int kind = Line_Attr[Cur_Layer][Cur_Line][2];
    const int n = std::clamp<int>(Line_Npts[Cur_Layer][Cur_Line], 1, Point_Capacity);
    const float x1 = Line_X[Cur_Layer][Cur_Line][1], y1 = Line_Y[Cur_Layer][Cur_Line][1];
    const float xn = Line_X[Cur_Layer][Cur_Line][n], yn = Line_Y[Cur_Layer][Cur_Line][n];
    if (kind == 1 || kind == 2) {
        Clipped(x1, y1, Arrow_Pts[0], Arrow_Pts[1]);
        Clipped(x1, y1, Arrow_Pts[2], Arrow_Pts[3]);
    }
    if (kind == 3 || kind == 2) {
        Clipped(xn, yn, Arrow_Pts[4], Arrow_Pts[5]);
        Clipped(xn, yn, Arrow_Pts[6], Arrow_Pts[7]);
    }
}

void Print_Page() {
    platform::Printer& printer = platform::The_Printer();
    if (Tile_Rows * Tile_Cols > 1) {
        printer.CurrentX(Label_Twips);
        printer.CurrentY(Label_Twips);
        printer.FontSize(Label_Font);
        printer.Print("<" + basic::Str(Print_Page_No) + " >");
    }
    // Print_Line reads layer 1 directly, but Print_Line_Ends goes by Cur_Layer, so the two agree
    // only while this is 1.
    Cur_Layer = 1;
    int width = Page_Pen;
    for (int i = 1; i <= Line_Count[1] && i <= Line_Capacity; ++i) {
        Cur_Line = static_cast<std::int16_t>(i);
        Print_Line(width);
    }
}

bool Print_Command(platform::CheckBox& dotted_frame, platform::CheckBox& marks, platform::PictureBox& logo) {
    platform::Printer& printer = platform::The_Printer();
    Pen_Width = 1;
    Canvas_Draw_Width();
    Cmd_Name = "分割印刷";
    Draw_Target = "プリンター";
    View_Reset_Cursor();
    Print_Page_No = 1;

    // The page count is read before the loop because the loop stores the current page number in
    // Click_Step.
    const int pages = Click_Step;
    const int grid = Tile_Rows * Tile_Cols;
    const float m1x = Mark1.slot[Mark_Current].X, m1y = Mark1.slot[Mark_Current].Y;
    bool failed = false;
    try {
        for (int p = 1; p <= pages && p <= Poly_Capacity; ++p) {
            if (Skipped(p)) continue;
            const float x1 = OffSeg_X2[p], y1 = OffSeg_Y2[p], x2 = OffSeg_X3[p], y2 = OffSeg_Y3[p];
            // Puts the page's corner at the mark's position on the paper: with the mark at 5000
            // and x1 = 200000, Delta_X is 195000, so x1 prints at 5000 units, about 283 twips.
            Delta_X = x1 - m1x;
            Delta_Y = y1 - m1y;
            Geo_X1 = x1 - Page_Window;
            Geo_Y1 = y1 - Page_Window;
            Geo_X2 = x2 + Page_Window;
            Geo_Y2 = y2 + Page_Window;
            Box_X1 = x1;
            Box_Y1 = y1;
            Box_X2 = x2;
            Box_Y2 = y2;
            printer.DrawWidth(Page_Pen);
            if (dotted_frame.Value() == 1) {
                // A dotted style shows only at a width of 1, so the page pen set above is replaced
                // first.
                printer.DrawWidth(1);
                printer.DrawStyle(platform::vbDot);
                Draw_Colour = 0;
                Unclipped(x1, y1, x1, y2);
                Unclipped(x1, y2, x2, y2);
                Unclipped(x2, y2, x2, y1);
                Unclipped(x2, y1, x1, y1);
            }
            if (marks.Value() == 1 && grid > 1) {
                printer.DrawStyle(platform::vbSolid);
                Draw_Colour = 0;
                for (const auto& [cx, cy] : {std::pair{x1, y1}, std::pair{x1, y2}, std::pair{x2, y2}, std::pair{x2, y1}}) {
                    Unclipped(cx - Mark_Arm, cy, cx + Mark_Arm, cy);
                    Unclipped(cx, cy - Mark_Arm, cx, cy + Mark_Arm);
                }
            }
            for (int k = 1; k <= Logo_Count && k <= Logo_Capacity; ++k) {
                const float lx = Logo_X[k][1], ly = Logo_Y[k][1];
                // A logo belongs to the page that holds its first corner. The edges count as
                // inside, so a corner exactly on a shared edge prints on both pages.
                if (lx < x1 || lx > x2 || ly < y1 || ly > y2) continue;
                if (logo.Picture().Empty()) break;   // no logo picture: nothing to print
                logo.AutoRedraw(true);
                logo.Picture(logo.Image());
                printer.PaintPicture(logo.Picture(), (lx - Delta_X) * Printer_Twips,
                                     (ly - Delta_Y) * Printer_Twips);
            }
            Click_Step = static_cast<std::int16_t>(p);
            Print_Page();
            // The last cell of the grid starts no new page. The label number counts printed pages,
            // not cells: with page 2 of 4 skipped, page 3 is labelled 2.
            if (p < grid) {
                ++Print_Page_No;
                printer.NewPage();
            }
        }
        printer.EndDoc();
    } catch (const std::exception&) {
        printer.KillDoc();
        failed = true;
    }
    // Cleared after success and failure alike, and before the message is shown, so no page grid or
    // skipped page is left over for the next redraw or print.
    Tile_Cols = Tile_Rows = 0;
    Tile_Sel_Count = 0;
    if (failed) Printer_Failure_Message();
    return !failed;
}

bool Printed_Where_Say(std::string_view heading) {
    const std::string pdf = platform::Print_Pdf_File();
    // No PDF file name means there is nothing to report: the info text stays as it was and the
    // caller learns it from the false.
    if (pdf.empty()) return false;
    Drafting().Set_Text("info", "     < " + std::string(heading) + " >  　　PDFファイル「" + pdf + "」に印刷しました。");
    Info_Hilite();
    return true;
}

void Printer_Failure_Message() {
    platform::MsgBox("プリンター「" + platform::The_Printer().DeviceName() + "」へ印刷できませんでした。",
                     platform::vbExclamation + platform::vbOKOnly);
}

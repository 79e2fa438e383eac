// The routines both storage boxes share: adding the selection, loading an entry for the moving
// copy, drawing the thumbnails and framing a cell.
#include "library/store_box.h"

#include <algorithm>

#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/files/text_exchange.h"
#include "core/geometry/spline.h"
#include "platform/platform.h"
#include "render/canvas.h"

namespace {

constexpr int Curve_Flag_Slot = 3;
constexpr float Thumbnail_Fill = 0.8f;   // a thumbnail fills this much of its cell's side
constexpr float Frame_Inset = 0.05f;

template <class B>
void Add_Selection(B box, int colour) {
    Selection_BBox2();
    const int n = ++box.Count;
    box.Line_Total[n] = Sel_Count;
    for (int c = 1; c <= Sel_Count; ++c) {
        const int line = Sel_List[c];
        for (int s = 0; s < Store_Attr_Slots; ++s) box.Attr[n][c][s] = Line_Attr[1][line][s];
        box.Group[n][c] = Line_Group[1][line];
        box.Text[n][c] = Line_Name_Fit(Line_Name[1][line]);
        // A stored line holds at most Store_Point_Capacity points; longer lines are cut there
        // rather than written past the entry.
        const int points = std::min<int>(Line_Npts[1][line], Store_Point_Capacity);
        box.Npts[n][c] = static_cast<std::int16_t>(points);
        for (int p = 0; p <= points; ++p) {
            box.X[n][c][p] = Line_X[1][line][p] - Pt_X0;
            box.Y[n][c][p] = Line_Y[1][line][p] - Pt_Y0;
        }
    }
    box.Colour[n] = static_cast<std::int16_t>(colour);
    box.Name[n] = Store_Name_Fit("");
}

template <class B>
void Load_Piece(B box, int k) {
    Extents extent;
    for (int l = 1; l <= box.Line_Total[k]; ++l) {
        for (int s = 0; s < Store_Attr_Slots; ++s) Piece_Attr[l][s] = basic::CInt(box.Attr[k][l][s]);
        Piece_Name[l] = box.Text[k][l];
        Piece_Group[l] = box.Group[k][l];
        const int n = box.Npts[k][l];
        Aux_Count[l] = static_cast<std::int16_t>(n);
        for (int p = 1; p <= n; ++p) {
            Piece_X[l][p] = Aux_X[l][p] = box.X[k][l][p];
            Piece_Y[l][p] = Aux_Y[l][p] = box.Y[k][l][p];
            extent.Add(box.X[k][l][p], box.Y[k][l][p]);
        }
    }
    Grip_X = extent.max_x;
    Grip_Y = extent.max_y;
}

template <class B>
void Thumbnails(B box, platform::PictureBox& grid, int columns) {
    for (int k = 1; k <= box.Count; ++k) {
        const int row = (k - 1) / columns + 1;
        const int column = k - columns * (row - 1);
        Extents extent;
        for (int l = 1; l <= box.Line_Total[k]; ++l)
            for (int p = 1; p <= box.Npts[k][l]; ++p) extent.Add(box.X[k][l][p], box.Y[k][l][p]);
        const float w = extent.max_x - extent.min_x;
        const float h = extent.max_y - extent.min_y;
        // A figure without extent (or without points) cannot be scaled: its cell stays empty
        // and the later entries are still drawn.
        if (extent.Empty() || !(std::max(w, h) > 0)) continue;
        const float s = w >= h ? Thumbnail_Fill / w : Thumbnail_Fill / h;
        const float cx = static_cast<float>(column) - 0.5f;
        const float cy = static_cast<float>(row) - 0.5f;
        const long colour = Palette_Colour(box.Colour[k]);
        for (int l = 1; l <= box.Line_Total[k]; ++l) {
            const int n = box.Npts[k][l];
            const bool curve = box.Attr[k][l][Curve_Flag_Slot] != 0;
            if (curve && n < 3) continue;
            const float* xs = box.X[k][l];
            const float* ys = box.Y[k][l];
            int last = n;
            if (curve) {
                Spline_Of_Points(xs, ys, n);
                xs = Curve_X;
                ys = Curve_Y;
                last = Curve_Count;
            }
            // One polyline: the same pixels as its segments one by one, at a fraction of the cost.
            float tx[Poly_Capacity + 1], ty[Poly_Capacity + 1];
            last = std::min(last, Poly_Capacity + 1);
            for (int p = 1; p <= last; ++p) {
                tx[p - 1] = s * xs[p] + cx;
                ty[p - 1] = s * ys[p] + cy;
            }
            grid.Polyline(tx, ty, last, colour);
        }
    }
}

}  // namespace

void Box_Add_Selection(Parts_Store box, int colour) { Add_Selection(box, colour); }
void Box_Add_Selection(Collar_Store box, int colour) { Add_Selection(box, colour); }
void Box_Load_Piece(Parts_Store box, int k) { Load_Piece(box, k); }
void Box_Load_Piece(Collar_Store box, int k) { Load_Piece(box, k); }
void Box_Thumbnails(Parts_Store box, platform::PictureBox& grid, int columns) { Thumbnails(box, grid, columns); }
void Box_Thumbnails(Collar_Store box, platform::PictureBox& grid, int columns) { Thumbnails(box, grid, columns); }

void Box_Frame_Cell(platform::PictureBox& grid, int c, int r, int colour, int width) {
    const int pen = grid.DrawWidth();
    grid.DrawWidth(width);
    grid.Line(static_cast<float>(c - 1) + Frame_Inset, static_cast<float>(r - 1) + Frame_Inset,
              static_cast<float>(c) - Frame_Inset, static_cast<float>(r) - Frame_Inset, Palette_Colour(colour),
              platform::Box);
    grid.DrawWidth(pen);
}

// The routines both storage boxes share: adding the selection, loading an entry for the moving
// copy, drawing the thumbnails and framing a cell.
#include "library/store_box.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "commands/line_edit.h"
#include "commands/placing.h"
#include "core/basic/word_print.h"
#include "core/files/text_exchange.h"
#include "core/geometry/spline.h"
#include "library/ordered_chunks.h"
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
        Piece_Name[l] = std::as_const(box.Text)[k][l];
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

// Where an entry's thumbnail goes: its scale and the centre of its cell, in grid units.
struct Thumbnail_Place {
    int entry;
    float s, cx, cy;
    long colour;
};

// Lines first..last of one entry's thumbnail.
struct Thumbnail_Chunk {
    int place, first, last;
};

// The lines of a chunk as the grid draws them: each line's points in grid units, evaluated
// for a curve, at line * Poly_Room of the buffers.
constexpr int Chunk_Lines = 50;
constexpr int Poly_Room = Poly_Capacity + 1;
struct Chunk_Polylines {
    float x[Chunk_Lines * Poly_Room], y[Chunk_Lines * Poly_Room];
    int count[Chunk_Lines];
    // The same in the grid's pixels, ready for the grid to draw.
    int px[Chunk_Lines * Poly_Room], py[Chunk_Lines * Poly_Room];
    platform::PictureBox::Pixel_Polyline pixels[Chunk_Lines];
};

// The polylines of a chunk: a curve through its evaluated points (a curve of fewer than 3
// points not at all), a line through its own; the same points, in the same arithmetic, as the
// spline registers give them. Reads the box only, so that chunks can be made on any thread.
template <class B>
void Make_Chunk(B box, const platform::PictureBox::Pixel_Map& map, const Thumbnail_Place& place,
                const Thumbnail_Chunk& chunk, Chunk_Polylines& out) {
    float curve_x[Poly_Room], curve_y[Poly_Room];
    const int k = place.entry;
    for (int l = chunk.first; l <= chunk.last; ++l) {
        int& last = out.count[l - chunk.first];
        last = 0;
        out.pixels[l - chunk.first] = {};
        const int n = box.Npts[k][l];
        const bool curve = box.Attr[k][l][Curve_Flag_Slot] != 0;
        if (curve && n < 3) continue;
        const float* xs = box.X[k][l];
        const float* ys = box.Y[k][l];
        last = n;
        if (curve) {
            // A stored line has at most 33 points, 32 spans: the spline takes them all.
            const Spline_Points run = Spline_Evaluate_Into(xs + 1, ys + 1, n - 1, curve_x, curve_y);
            xs = curve_x;
            ys = curve_y;
            last = run.stop == Spline_Points::Bad_Span ? 0 : run.made;
        }
        last = std::min(last, Poly_Room);
        float* tx = out.x + (l - chunk.first) * Poly_Room;
        float* ty = out.y + (l - chunk.first) * Poly_Room;
        const float s = place.s, cx = place.cx, cy = place.cy;
        for (int p = 1; p <= last; ++p) {
            tx[p - 1] = s * xs[p] + cx;
            ty[p - 1] = s * ys[p] + cy;
        }
        const int at = (l - chunk.first) * Poly_Room;
        out.pixels[l - chunk.first] = platform::PictureBox::To_Pixels(map, tx, ty, last, out.px + at, out.py + at);
    }
}

// What an entry's thumbnail drew in its cell: the pixels of each line as To_Pixels converted
// them, kept between draws so that a redraw of the same contents in the same cell with the same
// mapping (the box's opening, a click that leaves the entry where it was) draws them again
// without evaluating its curves. `key` is a hash of everything the pixels follow from; `whole`
// says that every line's pixels are held.
struct Thumbnail_Pixels {
    std::uint64_t key = 0;
    bool whole = false;
    std::vector<std::int16_t> px, py;   // the kept pixels of the lines one after the other
    std::vector<platform::PictureBox::Pixel_Polyline> lines;   // line l at l - 1
};

template <class B>
std::vector<Thumbnail_Pixels>& Held_Pixels() {
    static std::vector<Thumbnail_Pixels> held(B::Entry_Capacity + 2);
    return held;
}


bool Fits_Short(int low, int high) {
    return low >= std::numeric_limits<std::int16_t>::min() && high <= std::numeric_limits<std::int16_t>::max();
}

template <class B>
void Thumbnails(B box, platform::PictureBox& grid, int columns) {
    using Pixel_Polyline = platform::PictureBox::Pixel_Polyline;
    std::vector<Thumbnail_Place> places;
    std::vector<std::uint64_t> keys;
    std::vector<Thumbnail_Chunk> chunks;   // those of the entries whose pixels are not held
    std::vector<Thumbnail_Pixels>& held = Held_Pixels<B>();
    const platform::PictureBox::Pixel_Map map = grid.Pixel_Mapping();
    int last_curve_entry = 0, last_curve_line = 0;
    for (int k = 1; k <= box.Count; ++k) {
        const int row = (k - 1) / columns + 1;
        const int column = k - columns * (row - 1);
        Extents extent;
        basic::Word_Print hash;
        hash.Add(static_cast<std::uint64_t>(box.Line_Total[k]));
        for (int l = 1; l <= box.Line_Total[k]; ++l) {
            hash.Add(static_cast<std::uint64_t>(box.Npts[k][l]) << 1 | (box.Attr[k][l][Curve_Flag_Slot] != 0));
            for (int p = 1; p <= box.Npts[k][l]; ++p) {
                extent.Add(box.X[k][l][p], box.Y[k][l][p]);
                hash.Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(box.X[k][l][p])) << 32 |
                         std::bit_cast<std::uint32_t>(box.Y[k][l][p]));
            }
        }
        const float w = extent.max_x - extent.min_x;
        const float h = extent.max_y - extent.min_y;
        // A figure without extent (or without points) cannot be scaled: its cell stays empty
        // and the later entries are still drawn.
        if (extent.Empty() || !(std::max(w, h) > 0)) continue;
        const float s = w >= h ? Thumbnail_Fill / w : Thumbnail_Fill / h;
        places.push_back({k, s, static_cast<float>(column) - 0.5f, static_cast<float>(row) - 0.5f,
                          Palette_Colour(box.Colour[k])});
        const Thumbnail_Place& place = places.back();
        for (const float v : {place.s, place.cx, place.cy}) hash.Add_Bits(v);
        for (const double v : {map.x_origin, map.x_basis, map.x_extent, map.y_origin, map.y_basis, map.y_extent})
            hash.Add_Bits(v);
        keys.push_back(hash.Value());
        const Thumbnail_Pixels& kept = held[static_cast<std::size_t>(k)];
        if (!kept.whole || kept.key != hash.Value())
            for (int first = 1; first <= box.Line_Total[k]; first += Chunk_Lines)
                chunks.push_back({static_cast<int>(places.size()) - 1, first,
                                  std::min<int>(first + Chunk_Lines - 1, box.Line_Total[k])});
        for (int l = 1; l <= box.Line_Total[k]; ++l) {
            if (box.Attr[k][l][Curve_Flag_Slot] != 0 && box.Npts[k][l] >= 3) {
                last_curve_entry = k;
                last_curve_line = l;
            }
        }
    }
    auto make = [box, &map, &places, &chunks](int j, Chunk_Polylines& slot) {
        const Thumbnail_Chunk& chunk = chunks[static_cast<std::size_t>(j)];
        Make_Chunk(box, map, places[static_cast<std::size_t>(chunk.place)], chunk, slot);
    };
    std::optional<Ordered_Chunks<Chunk_Polylines, decltype(make)>> pipeline;
    if (!chunks.empty()) pipeline.emplace(static_cast<int>(chunks.size()), make);
    std::unique_ptr<Chunk_Polylines> again;   // a held line's points where only Polyline draws them
    int px[Poly_Room], py[Poly_Room];
    int j = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Thumbnail_Place& place = places[i];
        Thumbnail_Pixels& kept = held[static_cast<std::size_t>(place.entry)];
        auto of_this_entry = [&] {
            return j < static_cast<int>(chunks.size()) && chunks[static_cast<std::size_t>(j)].place == static_cast<int>(i);
        };
        if (of_this_entry()) {
            // Held as whole only once every line is held: a draw cut short leaves nothing held.
            kept.whole = false;
            kept.key = keys[i];
            kept.px.clear();
            kept.py.clear();
            kept.lines.clear();
            bool whole = true;
            for (; of_this_entry(); ++j) {
                const Chunk_Polylines& lines = pipeline->Take(j);
                const Thumbnail_Chunk& chunk = chunks[static_cast<std::size_t>(j)];
                for (int l = 0; l <= chunk.last - chunk.first; ++l) {
                    const int at = l * Poly_Room;
                    const Pixel_Polyline& line = lines.pixels[l];
                    if (!grid.Polyline_Pixels(lines.px + at, lines.py + at, line, place.colour)) {
                        grid.Polyline(lines.x + at, lines.y + at, lines.count[l], place.colour);
                        whole = false;
                    }
                    whole = whole && Fits_Short(line.low_x, line.high_x) && Fits_Short(line.low_y, line.high_y);
                    if (!whole) continue;
                    kept.lines.push_back(line);
                    kept.px.insert(kept.px.end(), lines.px + at, lines.px + at + line.kept);
                    kept.py.insert(kept.py.end(), lines.py + at, lines.py + at + line.kept);
                }
                pipeline->Done(j);
            }
            if (!whole) {
                kept = {};
                continue;
            }
            kept.px.shrink_to_fit();
            kept.py.shrink_to_fit();
            kept.lines.shrink_to_fit();
            kept.whole = true;
            continue;
        }
        std::size_t from = 0;
        for (int l = 1; l <= box.Line_Total[place.entry]; ++l) {
            const Pixel_Polyline& line = kept.lines[static_cast<std::size_t>(l - 1)];
            std::copy_n(kept.px.begin() + static_cast<std::ptrdiff_t>(from), line.kept, px);
            std::copy_n(kept.py.begin() + static_cast<std::ptrdiff_t>(from), line.kept, py);
            from += static_cast<std::size_t>(line.kept);
            if (grid.Polyline_Pixels(px, py, line, place.colour)) continue;
            if (!again) again = std::make_unique_for_overwrite<Chunk_Polylines>();
            Make_Chunk(box, map, place, {static_cast<int>(i), l, l}, *again);
            grid.Polyline(again->x, again->y, again->count[0], place.colour);
        }
    }
    // The spline registers as drawing the curves one by one leaves them: the last curve's.
    if (last_curve_entry > 0)
        Spline_Of_Points(box.X[last_curve_entry][last_curve_line], box.Y[last_curve_entry][last_curve_line],
                         box.Npts[last_curve_entry][last_curve_line]);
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

// Private to the platform layer: the state of a drawing surface.
#pragma once

#include <QFont>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <functional>
#include <string>
#include <unordered_map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/drawing.h"
#include "platform/ellipse_pixels.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/text_pixels.h"

namespace platform {

// Adds `box` to `boxes`, a few boxes kept apart where joining them would take in much that
// neither covers (a frame's four edges, a mark here and one far off), at most Most_Apart.
constexpr std::size_t Most_Apart = 8;
inline long long Box_Area(const QRect& r) { return static_cast<long long>(r.width()) * r.height(); }
// Whether `outer` holds all of `inner`, a box that is not empty (inline: the drawing of every
// primitive asks it, where a call to QRect's own would cost more than the test).
inline bool Holds(const QRect& outer, const QRect& inner) {
    return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top() &&
           inner.bottom() <= outer.bottom();
}
// The box of two boxes that are not empty (QRect's union, inline for the same reason).
inline QRect Joined(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                 QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
}
void Merge_Closest(std::vector<QRect>& boxes);
inline void Add_Apart(std::vector<QRect>& boxes, const QRect& box) {
    constexpr long long Slack = 4096;
    for (QRect& kept : boxes) {
        if (Holds(kept, box)) return;
        const QRect joined = Joined(kept, box);
        if (Box_Area(joined) - Box_Area(kept) - Box_Area(box) <= Slack) {
            kept = joined;
            return;
        }
    }
    boxes.push_back(box);
    if (boxes.size() > Most_Apart) Merge_Closest(boxes);
}

// Copies `image`, placed at `at` in the widget `p` paints, into the window's backing store
// within `region` (the paint event's), row by row, when the painter paints straight into that
// store in the image's format with no scaling; false where it does not (a grab, a scaled screen,
// another format), and the painter is to show the image. The painter's own copy gives the same
// pixels but shares a large copy out to Qt's pool of threads, whose start and wait cost more
// than the copy.
bool Copy_Into_Window(QPainter& p, const QImage& image, QPoint at, const QRegion& region);

// A text's measures in a font: its advance, the font's line height and ascent, and once it is
// printed the box of its ink from the start of its baseline.
struct Text_Measure {
    QFont font;
    int advance = 0, height = 0, ascent = 0;
    bool ink_known = false;
    QRect ink;
    // What its print with the copy pen left, given again where it is printed the same way.
    raster::Text_Pixels pixels;
};

struct Drawing_Surface::Surface_Impl {
    QImage image;   // Format_RGB32, the drawing area's size in pixels
    // A painter left open on the image by the copy pen's painter paths (raster::Rasterizer);
    // ended by Pixels(). Declared after the image, so it ends first.
    mutable std::unique_ptr<QPainter> held_painter;
    raster::Scratch scratch;   // where circles drawn again find their pixels
    raster::Arc_Memo arcs;     // circles and arcs drawn, for the image's present size
    QPainterPath arc_path;     // the outline of the circle or arc being drawn
    raster::Ellipse_Pixels ellipse;   // the pixels of the ellipse being drawn
    raster::Coverage under_runs, over_runs;   // the runs of the shape being drawn, before the memo keeps them
    // The pen and brush of the circle drawn last, given again to the next one with the same
    // settings: a painter handed the same pen or brush changes no state.
    QPen arc_pen;
    QBrush arc_brush;
    const QPen& Arc_Pen(const QColor& ink, int width, Qt::PenStyle style) {
        const bool cosmetic = width == 1;
        if (arc_pen.color() != ink || arc_pen.width() != width || arc_pen.style() != style ||
            arc_pen.isCosmetic() != cosmetic || arc_pen.capStyle() != Qt::RoundCap ||
            arc_pen.joinStyle() != Qt::RoundJoin) {
            arc_pen = QPen(ink, width, style, Qt::RoundCap, Qt::RoundJoin);
            arc_pen.setCosmetic(cosmetic);
        }
        return arc_pen;
    }
    const QBrush& Arc_Brush(const QColor& ink, Qt::BrushStyle style) {
        if (arc_brush.color() != ink || arc_brush.style() != style) arc_brush = QBrush(ink, style);
        return arc_brush;
    }
    int scale_mode = vbTwips;
    float scale_left = 0, scale_top = 0, scale_width = 1, scale_height = 1;   // vbUser only
    // The pixel extents of the drawing area that scale_width and scale_height were defined
    // on, so the unit stays when the area is resized; 0 while the unit is pending (the area
    // has no size of its own yet) and the scale spans whatever area there is.
    int unit_px_w = 0, unit_px_h = 0;
    // The area's size in pixels and the rows of it the image keeps (0: all).
    int area_w = 0, area_h = 0;
    int kept_rows = 0;
    int draw_mode = vbCopyPen;
    int draw_width = 1;
    int draw_style = vbSolid;
    int fill_style = vbFSTransparent;
    long fill_color = 0;
    long fore_color = 0x80000012L;
    long back_color = 0x8000000FL;
    float current_x = 0, current_y = 0;
    bool auto_redraw = false;
    bool font_transparent = true;
    platform::Picture picture;
    bool logging = false;
    std::vector<Draw_Record> log;
    // Set while the owner raises Paint: drawing then needs no repaint request.
    bool in_paint = false;
    // Asks the owner to show a changed area (pixels of the drawing area).
    std::function<void(const QRect&)> changed;
    // Whether the image is all the last clear's plain fill (`cleared_rgb`, no picture) outside
    // `touched`, the box of every area changed since: the next clear in that colour fills
    // only that box, and only that box is shown anew.
    bool plain_clear = false;
    QRgb cleared_rgb = 0;
    QRect touched;
    // The image is `cleared_rgb` throughout but not yet written: its memory, pages the system
    // hands out zeroed, is taken when the image is first drawn on or read, and an area that is
    // never drawn on (a window's own area, a panel's box while the panel is hidden) shows that
    // colour without it.
    mutable bool unmade = false;
    // The memory of an image mapped apart (Zeroed_Image), null otherwise; `first_box`, the box
    // the first clear after the image was made found drawn on (none until then). Once drawing
    // lands past that box (the first change of view after a drawing's first frame), the image's
    // remaining pages are taken behind the event loop: a large page taken where a line first
    // lands costs a view some milliseconds, each, under a hypervisor.
    std::shared_ptr<const void> mapping;
    std::optional<QRect> first_box;
    void Take_Remaining_Pages();
    // The texts measured, by font and text (Measured): a text printed again, as a menu's rows
    // are on every step, is not shaped again to be measured.
    std::unordered_map<std::string, Text_Measure> texts;
    // The bytes the texts' kept pixels take, which stay under Most_Text_Bytes: a drawing's many
    // texts printed twice at a view keep no more.
    std::size_t text_bytes = 0;
    static constexpr std::size_t Most_Text_Bytes = 512 * 1024;
    // The region drawing keeps to (Draw_Only_In); null for the whole image.
    QRect clip;
    // Primitives only add their box (Measure_Only).
    bool measuring = false;
    // The boxes of what the primitives drew or measured since they were last taken, inside the
    // image, kept apart (Add_Apart).
    std::vector<QRect> drawn;
    void Add_Drawn(QRect box) {
        box = box.intersected(image.rect());
        if (!box.isEmpty()) Add_Apart(drawn, box);
    }
    // Whether a shape of a few segments spanning `span_x` by `span_y` pixels (its last pixel's
    // place less its first's) is long enough to be told along its edges rather than by its box.
    static bool Long_Across(int span_x, int span_y) {
        constexpr int Long = 256;
        return span_x >= Long || span_y >= Long;
    }
    // Gives `take` the boxes of the pixels a line from (x0, y0) to (x1, y1) and `grow` around it
    // may change: a slanting line long both ways as pieces along it, each in its own box.
    template <class Take>
    static void For_Segment_Boxes(int x0, int y0, int x1, int y1, int grow, Take&& take) {
        const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
        const long long steps = std::max(std::llabs(dx), std::llabs(dy));
        constexpr int Piece = 64;
        const long long pieces = std::llabs(dx) > Piece && std::llabs(dy) > Piece && steps < (1 << 16)
                                     ? steps / Piece
                                     : 1;
        for (long long k = 0; k < pieces; ++k) {
            const long long ax = x0 + dx * k / pieces, ay = y0 + dy * k / pieces;
            const long long bx = x0 + dx * (k + 1) / pieces, by = y0 + dy * (k + 1) / pieces;
            take(QRect(QPoint(static_cast<int>(std::min(ax, bx)) - grow - 1, static_cast<int>(std::min(ay, by)) - grow - 1),
                       QPoint(static_cast<int>(std::max(ax, bx)) + grow + 1, static_cast<int>(std::max(ay, by)) + grow + 1)));
        }
    }
    void Add_Drawn_Segment(int x0, int y0, int x1, int y1, int grow) {
        For_Segment_Boxes(x0, y0, x1, y1, grow, [this](const QRect& box) { Add_Drawn(box); });
    }
    // The pixels a primitive of a few long segments changed (`dirty`: their box), told where
    // they lie along its segments, those from point i - 1 to point i of `count` with `grow`
    // around them: a frame or a long slanting line has the window show its edges anew, not all
    // that lies between them.
    void Changed_Along(const QRect& dirty, const int* px, const int* py, int count, int grow) {
        if (dirty.isNull()) return;
        for (int i = 1; i < count; ++i)
            For_Segment_Boxes(px[i - 1], py[i - 1], px[i], py[i], grow, [&](const QRect& box) {
                const QRect area = box.intersected(dirty);
                if (!area.isEmpty()) Changed(area);
            });
    }

    // The area's size: the image's, unless the image keeps fewer rows (Kept_Rows).
    int Width_Px() const { return image.isNull() ? 0 : area_w; }
    int Height_Px() const { return image.isNull() ? 0 : area_h; }
    // Effective scale extents for the present mode.
    double Scale_W() const;
    double Scale_H() const;
    int Basis_W() const { return unit_px_w > 0 ? unit_px_w : Width_Px(); }
    int Basis_H() const { return unit_px_h > 0 ? unit_px_h : Height_Px(); }
    double Left() const { return scale_mode == vbUser ? scale_left : 0.0; }
    double Top() const { return scale_mode == vbUser ? scale_top : 0.0; }
    // The mapping of positions in the present scale to drawing-area pixels.
    raster::Pixel_Axis X_Axis() const {
        if (scale_mode == vbPixels) return {};
        if (scale_mode == vbTwips) return {0, 1, Screen::TwipsPerPixelX()};
        return {scale_left, static_cast<double>(Basis_W()), scale_width};
    }
    raster::Pixel_Axis Y_Axis() const {
        if (scale_mode == vbPixels) return {};
        if (scale_mode == vbTwips) return {0, 1, Screen::TwipsPerPixelY()};
        return {scale_top, static_cast<double>(Basis_H()), scale_height};
    }
    double X_Px(double x) const { return X_Axis()(x); }
    double Y_Px(double y) const { return Y_Axis()(y); }
    // The image for direct pixel access: the held painter ends first.
    QImage& Pixels() const {
        held_painter.reset();
        return Drawn_On();
    }
    // The image to draw on, the held painter left open.
    QImage& Drawn_On() const {
        auto& pixels = const_cast<QImage&>(image);
        if (unmade) {
            unmade = false;
            pixels.fill(cleared_rgb);
        }
        return pixels;
    }
    // Shows the image at `at` on `p`, a widget's painter in its paint event for `region`: a
    // colour not yet written is filled in.
    void Show(QPainter& p, QPoint at, const QRegion& region) const {
        if (image.isNull()) return;
        if (unmade)
            p.fillRect(QRect(at, image.size()), QColor(cleared_rgb));
        else if (!Copy_Into_Window(p, Pixels(), at, region))
            p.drawImage(at, Pixels());
    }
    // The pixels drawing may change: the region, or the whole image.
    QRect Clip_Rect() const { return clip.isNull() ? image.rect() : clip; }
    void Changed(const QRect& changed_area) {
        const QRect area = clip.isNull() ? changed_area : changed_area.intersected(clip);
        if (area.isEmpty()) return;
        if (!Holds(touched, area)) touched |= area;
        if (mapping && first_box && !first_box->contains(area)) Take_Remaining_Pages();
        if (!in_paint && changed) changed(area);
    }
};

}  // namespace platform

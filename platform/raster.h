// Private to the platform layer: pixels of the picture-box primitives with the pen's raster
// operation (DrawMode).
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/basic/bulk_block.h"
#include "platform/drawing.h"

namespace platform::raster {

struct Ellipse_Pixels;

// The pixel the copy pen sets for a colour: its 24 bits, opaque.
inline std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

// The pen's raster operation on one pixel (24-bit colour; the alpha byte stays opaque).
std::uint32_t Rop(std::uint32_t screen, std::uint32_t pen, int mode);

// A pixel coordinate from a drawing-area position (round half up, clamped far outside).
inline int Round_Px(double v) {
    constexpr double limit = 2.0e8;
    const double t = v + 0.5;
    if (t > -limit && t < limit) {
        // floor(t) without the library call (baseline x86-64 has no rounding instruction).
        const int i = static_cast<int>(t);
        return t < i ? i - 1 : i;
    }
    if (!std::isfinite(v)) return v > 0 ? 1 << 28 : -(1 << 28);
    return t > 0 ? static_cast<int>(limit) : -static_cast<int>(limit);
}

// Drawing-area pixels of positions in a scale: (v - origin) * basis / extent, the same
// arithmetic for every mode (pixels: origin 0, basis and extent 1; twips: extent the twips
// per pixel); an extent of 0 maps everything to 0.
struct Pixel_Axis {
    double origin = 0, basis = 1, extent = 1;
    double operator()(double v) const { return extent == 0 ? 0 : (v - origin) * basis / extent; }
};

// The least and the greatest of a run of pixel coordinates (low > high for none).
struct Pixel_Range {
    int low = INT_MAX, high = INT_MIN;
};

// out[i] = Round_Px(axis(v[i])) for i < n, several at a time where the processor allows;
// gives their range, found on the way, so that a polyline needs no pass of its own for it.
Pixel_Range Pixels_Of(const float* v, int n, const Pixel_Axis& axis, int* out);

// Sets n pixels from p on to `value`.
void Fill_Pixels(std::uint32_t* p, int n, std::uint32_t value);
// Whether the n pixels from p on are all `value`.
bool All_Pixels(const std::uint32_t* p, int n, std::uint32_t value);
// Row y of a 32-bit image's pixels.
inline const std::uint32_t* Pixel_Row(const QImage& image, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}
// The pixels of the image within `reach` of `box` outside it, in a fixed order: compared before
// and after a painting of the box, whether the painting reached past it.
std::vector<std::uint32_t> Pixels_Around(const QImage& image, const QRect& box, int reach);

// Qt's raster fills and painter paths and the C library's wide memset may leave the upper
// halves of the vector registers dirty; the program's own floating-point code, built for
// baseline x86-64, then runs several times slower until they are cleared. Clears them on
// processors that have them (a no-op elsewhere).
void Settle_Vector_State();

// The pixels of a rectangle (inside the image) that a painter path covers, as runs along
// its rows.
struct Coverage {
    struct Span {
        int y, x, length;
    };
    QRect bounds;
    std::vector<Span> spans;
};

// An image the size of a drawing surface's, on which the copy pen's shapes are painted
// where they lie on the surface, to learn which pixels they cover there. One painter stays
// open on it: opening a painter on a whole canvas costs more than drawing a small shape.
class Scratch {
public:
    // Paints `under` (when given), then `over` (when given), and gives the pixels of `bounds`
    // each leaves in the end: those of `under` not painted over, and those of `over`.
    template <class Under, class Over>
    void Cover(QSize size, QRect bounds, const Under* under, const Over* over, Coverage& under_left,
               Coverage& over_covered) {
        QPainter& p = Painter(size);
        p.setClipRect(bounds);
        p.fillRect(bounds, QColor(Blank));
        if (under) Paint_Fresh(p, *under, Under_Ink);
        if (over) Paint_Fresh(p, *over, Over_Ink);
        Read(bounds, under_left, over_covered);
    }


private:
    static constexpr QRgb Blank = 0xFF000000u, Under_Ink = 0xFF0000FFu, Over_Ink = 0xFF00FF00u;
    template <class Paint>
    static void Paint_Fresh(QPainter& p, const Paint& paint, QRgb ink) {
        // The state a new painter starts with.
        p.setPen(QPen());
        p.setBrush(QBrush());
        paint(p, QColor(ink));
    }
    QPainter& Painter(QSize size);
    // The scratch image for direct pixel writes, `size` large.
    QImage& Image(QSize size);
    // The pixels of `bounds` left in the under and the over ink.
    void Read(QRect bounds, Coverage& under, Coverage& over) const;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// What Scratch::Cover gives for an ellipse whose pixels are known, its fill under and its
// outline over, worked out on bits the size of `bounds` alone.
void Cover_Ellipse(QRect bounds, const Ellipse_Pixels& pixels, Coverage& under_left, Coverage& over_covered);
// The union of the two: every pixel of `bounds` the ellipse's fill or outline covers.
void Cover_Ellipse_Union(QRect bounds, const Ellipse_Pixels& pixels, Coverage& both);

// The inputs of a circle, ellipse or arc that decide which pixels the copy pen covers. A shape
// kept `within_pixel` has its centre's place inside its pixel as (cx, cy) and its runs where
// that place lies in the first pixel past a margin; it serves every centre at that place.
struct Arc_Key {
    double cx, cy, rx, ry;
    float start, end;
    int width, draw_style, fill_style;
    bool whole;
    bool within_pixel = false;
    bool operator==(const Arc_Key&) const = default;
};

// The pixels of circles and arcs drawn in the copy pen, kept for the same inputs: a redraw
// at the same view draws every point marker where it was, and painting small shapes is the
// costly part of a redraw. Valid for one image size.
//
// A drawing's first frame keeps thousands of shapes at once (6,000 markers of a full layer,
// some 3 MB of runs). Memory the process takes anew costs a page fault at the first touch of
// each 4 KB page, some 20 microseconds under a hypervisor: in a list of runs of its own for
// each shape, the runs alone cost that frame some 750 faults. The memo keeps its entries and
// their runs packed one after the other in blocks of its own instead, in large pages once
// they are many (core/basic/bulk_block.h): a fault every 2 MB.
class Arc_Memo {
public:
    // Runs kept by the memo, row by row, left to right; valid until the memo clears.
    struct Runs {
        const Coverage::Span* spans = nullptr;
        std::uint32_t count = 0;
        std::span<const Coverage::Span> View() const { return {spans, count}; }
    };
    struct Covers {
        QRect area;   // the rectangle of the image the shape may cover, which its runs lie in
        Runs fill, outline;   // the fill's pixels the outline leaves, the outline's
        Runs both;   // their union, for a fill and an outline of one colour
        bool made = false;   // fill and outline found
        bool both_made = false;
    };
    // The shapes kept for the inputs, or null. A redraw draws its shapes in the order of the
    // one before, so the entry after the last one found is tried first.
    Covers* Find(const Arc_Key& key);
    // A new entry for the inputs, whose shape lies within `area`, its runs not yet found.
    Covers& Add(const Arc_Key& key, QRect area);
    // A copy of `runs` kept among the memo's own.
    Runs Keep(std::span<const Coverage::Span> runs);
    void Clear();

private:
    static std::size_t Hash(const Arc_Key& k);
    struct Entry {
        Arc_Key key;
        Covers covers;
    };
    // `bytes` from the blocks, filled one after the other.
    void* Take(std::size_t bytes);
    Entry& At(std::size_t index) const;
    // Takes room for the slots of `entries` entries and puts every entry in them.
    void Take_Slots(std::size_t entries);
    void Insert(std::size_t hash, std::size_t index);
    // The slots, the entries and their runs all lie in the blocks, from the heap while they
    // are few, in large pages once they are many. A clear starts again at the first block,
    // keeping them all, so that a view after view of markers costs no allocation.
    std::vector<basic::Bulk_Block> blocks_;
    std::size_t block_ = 0;   // the block being filled
    std::size_t taken_ = 0;   // bytes of it in use
    // Open addressing over the entries: each slot holds an entry's index plus one, or 0. A
    // wheel notch adds thousands of shapes, each a lookup and an insertion.
    std::uint32_t* slots_ = nullptr;
    std::size_t slot_count_ = 0;
    std::vector<Entry*> chunks_;   // the entries, so many to a chunk
    std::size_t used_ = 0;
    std::size_t next_ = 0;
};

// The union of two runs of the same rectangle.
void Unite(std::span<const Coverage::Span> a, std::span<const Coverage::Span> b, std::vector<Coverage::Span>& out);

// Keeps the pixels of `area` that lie outside `clip` as they are through whatever is painted on
// `image` while it lives: the painter's drawing knows no region to keep to, only rectangles
// that would cut its shapes their own way.
class Outside_Kept {
public:
    Outside_Kept(QImage& image, QRect area, QRect clip);
    ~Outside_Kept();
    Outside_Kept(const Outside_Kept&) = delete;
    Outside_Kept& operator=(const Outside_Kept&) = delete;

private:
    QImage& image_;
    QRect area_, clip_;
    QImage saved_;
};

// Draws one primitive onto the backing image: each covered pixel is changed exactly once,
// so XOR drawing repeated erases itself. Given a clip (a region inside the image), only the
// pixels inside it change, each as it does without the clip.
//
// A painter held open on the image (`held`, may be null) serves the copy pen's painter paths
// of one primitive after another, markers above all, as opening a painter on a whole canvas
// costs more than drawing a small shape; it ends before pixels are written directly.
class Rasterizer {
public:
    Rasterizer(QImage& image, int mode, std::unique_ptr<QPainter>* held = nullptr, QRect clip = QRect())
        : image_(image),
          mode_(mode),
          held_(held),
          bits_(reinterpret_cast<std::uint32_t*>(image.bits())),
          stride_(image.bytesPerLine() / 4),
          clip_(clip.isNull() ? image.rect() : clip.intersected(image.rect())),
          clipped_(clip_ != image.rect()),
          left_(clip_.left()),
          top_(clip_.top()),
          right_(clip_.isEmpty() ? left_ : clip_.right() + 1),
          bottom_(clip_.isEmpty() ? top_ : clip_.bottom() + 1) {}

    void Plot(int x, int y, QRgb color) {
        Release_Painter();
        Put(x, y, color);
    }

    // A one-pixel line from p1 up to, not including, p2; dashed styles skip their off runs.
    void Thin_Line(QPoint p1, QPoint p2, QRgb color, int style) {
        if (p1 == p2) return;   // nothing from a point up to, not including, itself
        Release_Painter();
        Stepped_Line(p1, p2, color, style);
    }

    // Pixels covered by what `paint(painter, ink)` draws get the pen's operation once. The
    // copy pen paints straight onto the image; the other operations go through a coverage
    // mask, so that no pixel is changed twice. `paint` sets the pen and the brush it uses.
    template <class Paint>
    void Masked(QRect bounds, QRgb color, Paint paint) {
        bounds = bounds.intersected(image_.rect());
        if (bounds.isEmpty()) return;
        // The painter paints the whole shape; outside the clip its pixels are put back.
        std::optional<Outside_Kept> kept;
        if (mode_ == vbCopyPen && clipped_) kept.emplace(image_, bounds, clip_);
        if (mode_ == vbCopyPen && held_) {
            if (!*held_) {
                *held_ = std::make_unique<QPainter>(&image_);
                (*held_)->setRenderHint(QPainter::Antialiasing, false);
            }
            // The paint sets the pen and brush it draws with; those of the shape before stay
            // when they are the same, which spares the painter a change of state.
            QPainter& p = **held_;
            p.setClipRect(bounds);
            paint(p, QColor(color));
            Settle_Vector_State();
            Grow(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
            return;
        }
        if (mode_ == vbCopyPen) {
            {
                QPainter p(&image_);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setClipRect(bounds);
                paint(p, QColor(color));
            }
            Settle_Vector_State();
            Grow(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
            return;
        }
        QImage mask(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(0);
        {
            QPainter p(&mask);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.translate(-bounds.topLeft());
            paint(p, QColor(Qt::white));
        }
        Settle_Vector_State();
        Apply_Mask(mask, bounds.topLeft(), color);
    }

    // The pen's operation on the covered pixels (the copy pen's painting, found earlier),
    // which lie in `bounds`, each moved by `offset`.
    void Apply(QRect bounds, std::span<const Coverage::Span> covered, QRgb color, QPoint offset = {});

    // The one-pixel lines (xs[i], ys[i]) to (xs[i + 1], ys[i + 1]), each as Thin_Line draws it;
    // x_range and y_range are the points' ranges (as Pixels_Of gives them).
    void Thin_Polyline(const int* xs, const int* ys, int count, Pixel_Range x_range, Pixel_Range y_range, QRgb color,
                       int style);

    // Segments (points[i], points[i + 1]) of a pen `width` > 1 pixels wide (round caps and
    // joins), each drawn as Line draws it on its own: in the copy pen all with one painter,
    // otherwise each through its own coverage mask.
    void Wide_Polyline(const QPoint* points, int count, int width, QRgb color);

    void Fill_Rect(QRect r, QRgb color);

    // The pixels changed so far (null when none).
    QRect Dirty() const {
        return min_x_ > max_x_ ? QRect() : QRect(QPoint(min_x_, min_y_), QPoint(max_x_, max_y_));
    }

private:
    void Release_Painter() {
        if (held_ && *held_) held_->reset();
    }
    void Put(int x, int y, QRgb color) {
        if (x < left_ || y < top_ || x >= right_ || y >= bottom_) return;
        std::uint32_t& pixel = bits_[y * stride_ + x];
        pixel = Rop(pixel, color, mode_);
        Grow(x, y, x, y);
    }
    void Grow(int x0, int y0, int x1, int y1) {
        min_x_ = std::min(min_x_, x0);
        min_y_ = std::min(min_y_, y0);
        max_x_ = std::max(max_x_, x1);
        max_y_ = std::max(max_y_, y1);
    }
    void Apply_Mask(const QImage& mask, QPoint origin, QRgb color);
    void Stepped_Line(QPoint p1, QPoint p2, QRgb color, int style);
    // The copy pen's solid stepped line from (x, y) up to, not including, (x2, y2), reaching
    // past the image: only its pixels inside are set.
    void Stepped_Line_Across(int x, int y, int x2, int y2, std::uint32_t pen);
    // A very long line: only its part inside the image (plus a margin) is stepped.
    void Clipped_Line(QPoint p1, QPoint p2, QRgb color, int style);

    QImage& image_;
    int mode_;
    std::unique_ptr<QPainter>* held_;
    std::uint32_t* bits_;
    qsizetype stride_;
    // The pixels that may change: left_ <= x < right_, top_ <= y < bottom_.
    QRect clip_;
    bool clipped_;
    int left_, top_, right_, bottom_;
    int min_x_ = INT_MAX, min_y_ = INT_MAX, max_x_ = INT_MIN, max_y_ = INT_MIN;
};

}  // namespace platform::raster

#include <QBackingStore>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <climits>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <numbers>
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "core/basic/bulk_block.h"
#include "core/basic/job_thread.h"

#include "platform/ellipse_pixels.h"
#include "platform/qt_internal.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/surface_impl.h"

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

Qt::BrushStyle Hatch(int fill_style) {
    switch (fill_style) {
        case vbHorizontalLine: return Qt::HorPattern;
        case vbVerticalLine: return Qt::VerPattern;
        case vbUpwardDiagonal: return Qt::BDiagPattern;
        case vbDownwardDiagonal: return Qt::FDiagPattern;
        case vbCross: return Qt::CrossPattern;
        case vbDiagonalCross: return Qt::DiagCrossPattern;
        default: return Qt::SolidPattern;
    }
}

// An RGB32 image of zeros, black: its memory comes from pages the system hands out zeroed and
// untouched, so that an area takes memory only where something is drawn on it or shown (the
// drafting canvas reaches below the screen's edge; a window's own area is mostly never drawn
// on). A large area is mapped from the system apart: the heap cannot promise untouched pages,
// for once it has given back a large block it serves the next from memory it holds, which a
// zeroing allocation then writes whole. A small area comes from the heap. Null when the memory
// is not there.
QImage Zeroed_Image(int width, int height, std::shared_ptr<const void>* mapping = nullptr) {
    const auto line = static_cast<qsizetype>(width) * 4;
    const std::size_t bytes = static_cast<std::size_t>(line) * static_cast<std::size_t>(height);
    constexpr std::size_t Mapped_From = std::size_t{256} << 10;
    if (bytes >= Mapped_From) {
        void* bits = basic::Map_Apart(bytes);
        if (bits != nullptr) {
            // The image and a job taking its pages (Take_Pages_Later) each hold the mapping.
            std::shared_ptr<const void> held(bits, [bytes](const void* b) { basic::Unmap_Apart(const_cast<void*>(b), bytes); });
            auto* info = new (std::nothrow) std::shared_ptr<const void>(held);
            if (info != nullptr) {
                if (mapping != nullptr) *mapping = std::move(held);
                const auto release = [](void* i) { delete static_cast<std::shared_ptr<const void>*>(i); };
                return QImage(static_cast<uchar*>(bits), width, height, line, QImage::Format_RGB32, release, info);
            }
        }
    }
    void* bits = std::calloc(bytes, 1);
    if (bits == nullptr) return QImage();
    return QImage(static_cast<uchar*>(bits), width, height, line, QImage::Format_RGB32, std::free, bits);
}

// Takes every page of a mapped image's memory behind the caller, leaving its content as it is
// (the system's populate-for-writing: no byte is written). The job holds the mapping while it
// runs.
void Take_Pages_Later(std::shared_ptr<const void> mapping, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static basic::Job_Thread taker;
    taker.Hand_Over([mapping = std::move(mapping), bytes] {
        ::madvise(const_cast<void*>(mapping.get()), bytes, MADV_POPULATE_WRITE);
    });
#else
    (void)mapping;
    (void)bytes;
#endif
}

// After a plain clear of `s` that found `touched` drawn on: the first such clear keeps its box
// (a drawing's first frame).
void Note_Clear(Drawing_Surface::Surface_Impl& s, const QRect& touched) {
    if (s.mapping && !touched.isEmpty() && !s.first_box) s.first_box = touched;
}

}  // namespace

bool Copy_Into_Window(QPainter& p, const QImage& image, QPoint at, const QRegion& region) {
    if (p.device() == nullptr || p.device()->devType() != QInternal::Widget || p.hasClipping()) return false;
    const QBackingStore* store = static_cast<const QWidget*>(p.device())->backingStore();
    QPaintDevice* device = p.paintEngine() != nullptr ? p.paintEngine()->paintDevice() : nullptr;
    if (store == nullptr || device == nullptr || device != const_cast<QBackingStore*>(store)->paintDevice() ||
        device->devType() != QInternal::Image)
        return false;
    auto& window = *static_cast<QImage*>(device);
    const QTransform to_window = p.deviceTransform();
    // An opaque image's bytes are the premultiplied store's as they stand: the painter copies
    // them unchanged into such a store too.
    const bool same_bytes = window.format() == image.format() ||
                            (image.format() == QImage::Format_RGB32 && window.format() == QImage::Format_ARGB32_Premultiplied);
    if (to_window.type() > QTransform::TxTranslate || !same_bytes || window.devicePixelRatio() != 1.0 ||
        !window.isDetached())
        return false;
    const QPoint offset(static_cast<int>(to_window.dx()), static_cast<int>(to_window.dy()));
    if (offset.x() != to_window.dx() || offset.y() != to_window.dy()) return false;
    const QPoint origin = at + offset;
    QRegion area = region.translated(offset) & QRect(origin, image.size()) & window.rect();
    const QRegion painted = p.paintEngine()->systemClip();
    if (!painted.isEmpty()) area &= painted;
    const qsizetype pixel = image.depth() / 8;
    for (const QRect& r : area) {
        const qsizetype bytes = r.width() * pixel;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(window.scanLine(y) + r.left() * pixel,
                        image.constScanLine(y - origin.y()) + (r.left() - origin.x()) * pixel, bytes);
    }
    return true;
}

Drawing_Surface::Drawing_Surface() : surface_(std::make_unique<Surface_Impl>()) {}
Drawing_Surface::~Drawing_Surface() = default;

void Drawing_Surface::Surface_Resized(int width, int height, bool keep_unit) {
    Surface_Impl& s = *surface_;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (s.Width_Px() != width || s.Height_Px() != height) {
        if (!keep_unit && s.scale_mode == vbUser) {
            // The user scale's extents stay and span the new area.
            s.scale_width = static_cast<float>(s.Scale_W());
            s.scale_height = static_cast<float>(s.Scale_H());
            s.unit_px_w = 0;
            s.unit_px_h = 0;
        }
        Resize_Image(width, height);
    }
    // A scale set while the area had no size of its own takes its unit from the first size.
    if (s.unit_px_w == 0 && width > 0 && Area_Width_Given()) s.unit_px_w = width;
    if (s.unit_px_h == 0 && height > 0 && Area_Height_Given()) s.unit_px_h = height;
}

void Drawing_Surface::Resize_Image(int width, int height) {
    Surface_Impl& s = *surface_;
    s.held_painter.reset();
    s.arcs.Clear();
    s.area_w = width;
    s.area_h = height;
    if (s.kept_rows > 0) height = std::min(height, s.kept_rows);
    s.drawn.assign(1, QRect(0, 0, width, height));
    if (width == 0 || height == 0) {
        s.image = QImage();
        s.plain_clear = s.unmade = false;
        s.mapping = nullptr;
        s.first_box.reset();
        return;
    }
    const QRgb fill = qt::To_Rgb(s.back_color);
    // What the area uncovers shows the picture; the drawing so far stays over it. An image
    // that is the same plain fill outside the box drawn on brings that box alone.
    const QRect kept = s.plain_clear && s.cleared_rgb == fill && s.picture.Empty()
                           ? s.touched.intersected(s.image.rect())
                           : s.image.rect();
    const bool plain = kept.isEmpty() && s.picture.Empty();
    std::shared_ptr<const void> mapping;
    QImage grown = Zeroed_Image(width, height, &mapping);
    bool unmade = false;
    if (grown.isNull()) {
        grown = QImage(width, height, QImage::Format_RGB32);
        grown.fill(fill);
    } else if ((fill & 0xFFFFFFu) != 0) {
        // Zeros are black already; another colour is written now or when the image is first
        // used.
        if (plain)
            unmade = true;
        else
            grown.fill(fill);
    }
    if (!plain) {
        QPainter p(&grown);
        if (!s.picture.Empty()) p.drawImage(0, 0, s.picture.data()->image);
        if (!kept.isEmpty()) p.drawImage(kept.topLeft(), s.Pixels(), kept);
    }
    s.plain_clear = s.picture.Empty();
    s.cleared_rgb = fill;
    s.touched = kept;
    s.image = std::move(grown);
    s.unmade = unmade;
    s.mapping = std::move(mapping);
    s.first_box.reset();
}

const QImage& Drawing_Surface::Backing() const { return surface_->Pixels(); }

void Drawing_Surface::Kept_Rows(int rows) {
    Surface_Impl& s = *surface_;
    rows = std::max(rows, 0);
    if (rows == s.kept_rows) return;
    s.kept_rows = rows;
    if (!s.image.isNull()) Resize_Image(s.area_w, s.area_h);
}

void Drawing_Surface::Surface_Impl::Take_Remaining_Pages() {
    // The mapping is the image's own memory while it is held.
    Take_Pages_Later(std::move(mapping), static_cast<std::size_t>(image.sizeInBytes()));
    mapping = nullptr;
}

// ---- pen, fill, position ----

int Drawing_Surface::DrawMode() const { return surface_->draw_mode; }
void Drawing_Surface::DrawMode(int value) { surface_->draw_mode = std::clamp(value, 1, 16); }
int Drawing_Surface::DrawWidth() const { return surface_->draw_width; }
void Drawing_Surface::DrawWidth(int value) { surface_->draw_width = std::max(value, 1); }
int Drawing_Surface::DrawStyle() const { return surface_->draw_style; }
void Drawing_Surface::DrawStyle(int value) { surface_->draw_style = std::clamp(value, 0, 6); }
int Drawing_Surface::FillStyle() const { return surface_->fill_style; }
void Drawing_Surface::FillStyle(int value) { surface_->fill_style = std::clamp(value, 0, 7); }
long Drawing_Surface::FillColor() const { return surface_->fill_color; }
void Drawing_Surface::FillColor(long value) { surface_->fill_color = value; }
long Drawing_Surface::Surface_ForeColor() const { return surface_->fore_color; }
void Drawing_Surface::Surface_ForeColor(long value) { surface_->fore_color = value; }
long Drawing_Surface::Surface_BackColor() const { return surface_->back_color; }
void Drawing_Surface::Surface_BackColor(long value) {
    // Setting the background colour clears the surface, as the original does.
    surface_->back_color = value;
    surface_->plain_clear = false;
    Cls_Without_Log();
}
float Drawing_Surface::CurrentX() const { return surface_->current_x; }
void Drawing_Surface::CurrentX(float value) { surface_->current_x = value; }
float Drawing_Surface::CurrentY() const { return surface_->current_y; }
void Drawing_Surface::CurrentY(float value) { surface_->current_y = value; }
bool Drawing_Surface::AutoRedraw() const { return surface_->auto_redraw; }
void Drawing_Surface::AutoRedraw(bool value) { surface_->auto_redraw = value; }
bool Drawing_Surface::FontTransparent() const { return surface_->font_transparent; }
void Drawing_Surface::FontTransparent(bool value) { surface_->font_transparent = value; }

// ---- drawing ----

void Drawing_Surface::Record(Draw_Record::Kind kind, std::initializer_list<float> coords, long color,
                             std::string_view text) {
    Surface_Impl& s = *surface_;
    if (!s.logging || s.measuring) return;
    Draw_Record r;
    r.kind = kind;
    r.coords = coords;
    r.color = Resolve_Color(color);
    r.draw_mode = s.draw_mode;
    r.draw_width = s.draw_width;
    r.draw_style = s.draw_style;
    r.text = text;
    s.log.push_back(std::move(r));
}

void Drawing_Surface::Cls_Without_Log() {
    Surface_Impl& s = *surface_;
    if (s.image.isNull()) return;
    s.Add_Drawn(s.Clip_Rect());
    if (s.measuring) return;
    const QRgb fill = qt::To_Rgb(s.back_color);
    if (!s.clip.isNull()) {
        // The region alone, as the whole clear leaves it: the fill with the picture over it.
        const QRect area = s.clip.intersected(s.image.rect());
        QImage& image = s.Pixels();
        for (int y = area.top(); y <= area.bottom(); ++y)
            raster::Fill_Pixels(reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + area.left(), area.width(),
                                0xFF000000u | fill);
        if (!s.picture.Empty()) {
            QPainter p(&s.image);
            p.setClipRect(area);
            p.drawImage(0, 0, s.picture.data()->image);
        }
        raster::Settle_Vector_State();
        s.Changed(area);
        return;
    }
    if (s.unmade && s.picture.Empty()) {
        // Not written yet: the image is the new colour throughout as it stands.
        s.plain_clear = true;
        if (s.cleared_rgb != fill) {
            s.cleared_rgb = fill;
            s.Changed(s.image.rect());
        }
        s.touched = QRect();
        return;
    }
    if (s.plain_clear && s.cleared_rgb == fill && s.picture.Empty()) {
        // Outside the box drawn on since the last clear the image is that clear's fill still.
        const QRect area = s.touched.intersected(s.image.rect());
        QImage& image = s.Pixels();
        for (int y = area.top(); y <= area.bottom(); ++y)
            raster::Fill_Pixels(reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + area.left(), area.width(),
                                0xFF000000u | fill);
        raster::Settle_Vector_State();
        if (!area.isEmpty()) s.Changed(area);
        s.touched = QRect();
        Note_Clear(s, area);
        return;
    }
    s.Pixels().fill(fill);
    if (!s.picture.Empty()) {
        QPainter p(&s.image);
        p.drawImage(0, 0, s.picture.data()->image);
    }
    raster::Settle_Vector_State();
    s.Changed(s.image.rect());
    s.plain_clear = s.picture.Empty();
    s.cleared_rgb = fill;
    s.touched = QRect();
}

void Drawing_Surface::Cls() {
    Cls_Without_Log();
    surface_->current_x = 0;
    surface_->current_y = 0;
    Record(Draw_Record::Clear, {}, surface_->back_color);
}

void Drawing_Surface::Line(float x1, float y1, float x2, float y2, long color, Line_Shape shape) {
    Surface_Impl& s = *surface_;
    if (color == Fore_Color) color = s.fore_color;
    Record(shape == Segment ? Draw_Record::Line : shape == Box ? Draw_Record::Box : Draw_Record::Box_Filled,
           {x1, y1, x2, y2}, color);
    s.current_x = x2;
    s.current_y = y2;
    if (s.image.isNull() || s.draw_mode == vbNop) return;
    QRgb pen = qt::To_Rgb(color);
    QPoint p1(raster::Round_Px(s.X_Px(x1)), raster::Round_Px(s.Y_Px(y1)));
    QPoint p2(raster::Round_Px(s.X_Px(x2)), raster::Round_Px(s.Y_Px(y2)));
    int w = s.draw_width;
    bool invisible = s.draw_style == vbInvisible;
    QRect box(QPoint(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y())),
              QPoint(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y())));
    // A segment, or a large empty box's outline (its corners in turn, back to the first): the
    // pixels lie along these edges alone. None for any other shape.
    int corners = 0, along_x[5], along_y[5];
    if (shape == Segment) {
        corners = 2;
        along_x[0] = p1.x();
        along_y[0] = p1.y();
        along_x[1] = p2.x();
        along_y[1] = p2.y();
    } else if (shape == Box && s.fill_style == vbFSTransparent &&
               Surface_Impl::Long_Across(box.right() - box.left(), box.bottom() - box.top())) {
        corners = 5;
        const int xs[5] = {box.left(), box.right(), box.right(), box.left(), box.left()};
        const int ys[5] = {box.top(), box.top(), box.bottom(), box.bottom(), box.top()};
        std::copy_n(xs, 5, along_x);
        std::copy_n(ys, 5, along_y);
    }
    const bool outline_only = corners > 0;
    if (outline_only)
        for (int i = 1; i < corners; ++i) s.Add_Drawn_Segment(along_x[i - 1], along_y[i - 1], along_x[i], along_y[i], w);
    else
        s.Add_Drawn(box.adjusted(-w - 1, -w - 1, w + 1, w + 1));
    if (s.measuring) return;
    raster::Rasterizer r(s.Drawn_On(), s.draw_mode, &s.held_painter, s.clip);
    switch (shape) {
        case Segment:
            if (invisible) break;
            if (w == 1) {
                r.Thin_Line(p1, p2, pen, s.draw_style);
            } else {
                const QPoint ends[2] = {p1, p2};
                r.Wide_Polyline(ends, 2, w, pen);
            }
            break;
        case Box_Filled:
            r.Fill_Rect(box, pen);
            break;
        case Box: {
            if (s.fill_style != vbFSTransparent) {
                QRgb fill = qt::To_Rgb(s.fill_color);
                Qt::BrushStyle hatch = Hatch(s.fill_style);
                QRect inner = box.adjusted(1, 1, -1, -1);
                if (hatch == Qt::SolidPattern)
                    r.Fill_Rect(inner, fill);
                else
                    r.Masked(inner, fill, [&](QPainter& p, const QColor& ink) { p.fillRect(inner, QBrush(ink, hatch)); });
            }
            if (invisible) break;
            if (w == 1 && (s.draw_style == vbSolid || s.draw_style == vbInsideSolid)) {
                // The outline's pixels, each once.
                for (int x = box.left(); x <= box.right(); ++x) {
                    r.Plot(x, box.top(), pen);
                    if (box.bottom() != box.top()) r.Plot(x, box.bottom(), pen);
                }
                for (int y = box.top() + 1; y < box.bottom(); ++y) {
                    r.Plot(box.left(), y, pen);
                    if (box.right() != box.left()) r.Plot(box.right(), y, pen);
                }
            } else {
                int grow = s.draw_style == vbInsideSolid ? 0 : w;
                r.Masked(box.adjusted(-grow, -grow, grow + 1, grow + 1), pen, [&](QPainter& p, const QColor& ink) {
                    Qt::PenStyle style = Qt::SolidLine;
                    if (w == 1) {
                        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                              Qt::DashDotLine, Qt::DashDotDotLine};
                        style = styles[std::clamp(s.draw_style, 0, 4)];
                    }
                    QPen qpen(ink, w, style, Qt::SquareCap, Qt::MiterJoin);
                    p.setPen(qpen);
                    p.setBrush(Qt::NoBrush);
                    QRectF rect(box);
                    if (s.draw_style == vbInsideSolid && w > 1)
                        rect = QRectF(box).adjusted(w / 2.0, w / 2.0, -w / 2.0 + 1, -w / 2.0 + 1);
                    else if (w == 1)
                        rect = QRectF(box);
                    p.drawRect(rect);
                });
            }
            break;
        }
    }
    if (outline_only)
        s.Changed_Along(r.Dirty(), along_x, along_y, corners, w);
    else if (!r.Dirty().isNull())
        s.Changed(r.Dirty());
}

void Drawing_Surface::Line_To(float x2, float y2, long color, Line_Shape shape) {
    Line(surface_->current_x, surface_->current_y, x2, y2, color, shape);
}

void Drawing_Surface::Polyline(const float* xs, const float* ys, int count, long color) {
    Surface_Impl& s = *surface_;
    if (count < 2) return;
    if (color == Fore_Color) color = s.fore_color;
    for (int i = 0; s.logging && i + 1 < count; ++i)
        Record(Draw_Record::Line, {xs[i], ys[i], xs[i + 1], ys[i + 1]}, color);
    s.current_x = xs[count - 1];
    s.current_y = ys[count - 1];
    if (s.image.isNull() || s.draw_mode == vbNop || s.draw_style == vbInvisible) return;
    const QRgb pen = qt::To_Rgb(color);
    // Every point in pixels first, in one pass.
    std::vector<int> scratch_px;
    int stack_px[2 * 512];
    int* px = stack_px;
    if (count > 512) {
        scratch_px.resize(2 * static_cast<std::size_t>(count));
        px = scratch_px.data();
    }
    int* py = px + count;
    // Every pixel a polyline sets lies in the box of its points grown by the pen's width: one
    // wholly beside the image sets none, and once its x positions show that, its y positions
    // need no converting.
    const int reach = s.draw_width + 1;
    auto beside = [reach](raster::Pixel_Range range, int size) { return range.high < -reach || range.low >= size + reach; };
    const raster::Pixel_Range x_range = raster::Pixels_Of(xs, count, s.X_Axis(), px);
    const bool x_beside = beside(x_range, s.image.width());
    const raster::Pixel_Range y_range = x_beside ? raster::Pixel_Range{} : raster::Pixels_Of(ys, count, s.Y_Axis(), py);
    if (x_beside || beside(y_range, s.image.height())) {
        if (!s.measuring) s.held_painter.reset();   // as drawing ends it
        return;
    }
    const int grow = s.draw_width + 1;
    // A few long segments (a frame's edges, a line across the view): each in its boxes.
    const bool by_segment = count <= 8 && Surface_Impl::Long_Across(x_range.high - x_range.low, y_range.high - y_range.low);
    if (!by_segment)
        s.Add_Drawn(QRect(QPoint(x_range.low - grow, y_range.low - grow), QPoint(x_range.high + grow, y_range.high + grow)));
    else
        for (int i = 1; i < count; ++i) s.Add_Drawn_Segment(px[i - 1], py[i - 1], px[i], py[i], grow);
    if (s.measuring) return;
    raster::Rasterizer r(s.Drawn_On(), s.draw_mode, &s.held_painter, s.clip);
    if (s.draw_width == 1) {
        r.Thin_Polyline(px, py, count, x_range, y_range, pen, s.draw_style);
    } else {
        std::vector<QPoint> points(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) points[static_cast<std::size_t>(i)] = QPoint(px[i], py[i]);
        r.Wide_Polyline(points.data(), count, s.draw_width, pen);
    }
    if (by_segment)
        s.Changed_Along(r.Dirty(), px, py, count, grow);
    else if (!r.Dirty().isNull())
        s.Changed(r.Dirty());
}

Drawing_Surface::Pixel_Map Drawing_Surface::Pixel_Mapping() const {
    const raster::Pixel_Axis x = surface_->X_Axis(), y = surface_->Y_Axis();
    return {x.origin, x.basis, x.extent, y.origin, y.basis, y.extent};
}

Drawing_Surface::Pixel_Polyline Drawing_Surface::To_Pixels(const Pixel_Map& map, const float* xs, const float* ys,
                                                           int count, int* px, int* py) {
    Pixel_Polyline line;
    line.count = count;
    if (count < 2) return line;
    const raster::Pixel_Range x_range = raster::Pixels_Of(xs, count, {map.x_origin, map.x_basis, map.x_extent}, px);
    const raster::Pixel_Range y_range = raster::Pixels_Of(ys, count, {map.y_origin, map.y_basis, map.y_extent}, py);
    int kept = 1;
    for (int i = 1; i < count - 1; ++i) {
        if (px[i] == px[kept - 1] && py[i] == py[kept - 1]) continue;
        px[kept] = px[i];
        py[kept] = py[i];
        ++kept;
    }
    px[kept] = px[count - 1];
    py[kept] = py[count - 1];
    line.kept = kept + 1;
    line.low_x = x_range.low;
    line.high_x = x_range.high;
    line.low_y = y_range.low;
    line.high_y = y_range.high;
    line.last_x = xs[count - 1];
    line.last_y = ys[count - 1];
    return line;
}

bool Drawing_Surface::Polyline_Pixels(const int* px, const int* py, const Pixel_Polyline& line, long color) {
    Surface_Impl& s = *surface_;
    if (s.logging || s.draw_width != 1) return false;
    if (line.count < 2) return true;
    if (color == Fore_Color) color = s.fore_color;
    s.current_x = line.last_x;
    s.current_y = line.last_y;
    if (s.image.isNull() || s.draw_mode == vbNop || s.draw_style == vbInvisible) return true;
    s.Add_Drawn(QRect(QPoint(line.low_x - 1, line.low_y - 1), QPoint(line.high_x + 1, line.high_y + 1)));
    if (s.measuring) return true;
    raster::Rasterizer r(s.Drawn_On(), s.draw_mode, &s.held_painter, s.clip);
    r.Thin_Polyline(px, py, line.kept, {line.low_x, line.high_x}, {line.low_y, line.high_y}, qt::To_Rgb(color),
                    s.draw_style);
    if (!r.Dirty().isNull()) s.Changed(r.Dirty());
    return true;
}

void Drawing_Surface::Circle(float x, float y, float radius, long color) {
    Draw_Arc(x, y, radius, color, 0, 0, 1.0f, true);
}

void Drawing_Surface::Circle(float x, float y, float radius, long color, float start, float end,
                             float aspect) {
    Draw_Arc(x, y, radius, color, start, end, aspect, false);
}

void Drawing_Surface::Ellipse(float x, float y, float radius, long color, float aspect) {
    Draw_Arc(x, y, radius, color, 0, 0, aspect, true);
}

void Drawing_Surface::Draw_Arc(float x, float y, float radius, long color, float start, float end,
                               float aspect, bool whole) {
    Surface_Impl& s = *surface_;
    if (color == Fore_Color) color = s.fore_color;
    Record(Draw_Record::Circle, {x, y, radius, whole ? 0.0f : start, whole ? 0.0f : end, aspect}, color);
    s.current_x = x;
    s.current_y = y;
    if (s.image.isNull() || s.draw_mode == vbNop) return;
    double cx = s.X_Px(x), cy = s.Y_Px(y);
    // A whole circle or ellipse in the copy pen with a solid one-pixel outline (or none) and a
    // solid fill (or none): its pixels are found without the painter, and are kept by its size
    // and by where its centre lies within a pixel, to an eighth of a pixel. A view of thousands
    // of point markers, all of one size, then finds the pixels of at most 64 shapes rather than
    // of every marker. The centre moves by a sixteenth of a pixel at most, and the radius is the
    // scale's alone, not one rounded differently at each place.
    const bool outline = s.draw_style != vbInvisible;
    const bool traceable = whole && s.draw_width == 1 &&
                           (!outline || s.draw_style == vbSolid || s.draw_style == vbInsideSolid) &&
                           (s.fill_style == vbFSTransparent || s.fill_style == vbFSSolid);
    const bool by_shape = traceable && s.draw_mode == vbCopyPen;
    double unit;
    if (by_shape) {
        constexpr double Steps = 8;   // places of a centre across a pixel
        cx = std::nearbyint(cx * Steps) / Steps;
        cy = std::nearbyint(cy * Steps) / Steps;
        const raster::Pixel_Axis axis = s.X_Axis();
        unit = axis.extent == 0 ? 0 : std::fabs(static_cast<double>(radius) * axis.basis / axis.extent);
    } else {
        unit = std::fabs(s.X_Px(x + radius) - cx);
    }
    double rx = unit, ry = unit;
    if (aspect <= 0) aspect = 1;
    if (aspect < 1)
        ry = unit * aspect;
    else if (aspect > 1)
        rx = unit / aspect;
    // A circle far larger than any screen cannot be drawn usefully (nor quickly): skip it.
    constexpr double kLargest = 4.0e6;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !(rx <= kLargest) || !(ry <= kLargest) ||
        std::fabs(cx) > kLargest || std::fabs(cy) > kLargest)
        return;
    QRectF rect(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const bool closed = whole || (start < 0 && end < 0);
    // The surface's path is cleared and built again: a new one would cost an allocation a
    // shape.
    auto build_path = [&]() -> const QPainterPath& {
        QPainterPath& path = s.arc_path;
        path.clear();
        if (whole) {
            path.addEllipse(rect);
            return path;
        }
        double a0 = std::fabs(start), a1 = std::fabs(end);
        double d0 = a0 * 180.0 / kPi, span = (a1 - a0) * 180.0 / kPi;
        if (span <= 0) span += 360.0;
        if (start < 0) {
            path.moveTo(cx, cy);
            path.arcTo(rect, d0, span);
        } else {
            path.arcMoveTo(rect, d0);
            path.arcTo(rect, d0, span);
        }
        if (end < 0) path.lineTo(cx, cy);
        return path;
    };
    int w = s.draw_width;
    const QRect image_rect = s.image.rect();
    QRect bounds = rect.toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    if (!bounds.intersects(image_rect)) return;   // wholly off the image: nothing to change
    s.Add_Drawn(bounds);
    if (s.measuring) return;
    const bool fill = closed && s.fill_style != vbFSTransparent;
    const Qt::BrushStyle hatch = Hatch(s.fill_style);
    auto outline_pen = [&](const QColor& ink) -> const QPen& {
        Qt::PenStyle style = Qt::SolidLine;
        if (w == 1) {
            static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                  Qt::DashDotLine, Qt::DashDotDotLine};
            if (s.draw_style <= 4) style = styles[s.draw_style];
        }
        return s.Arc_Pen(ink, w, style);
    };
    auto paint_fill = [&](const QPainterPath& path) {
        return [&](QPainter& p, const QColor& ink) {
            p.setPen(Qt::NoPen);
            p.setBrush(s.Arc_Brush(ink, hatch));
            p.drawPath(path);
        };
    };
    auto paint_outline = [&](const QPainterPath& path) {
        return [&](QPainter& p, const QColor& ink) {
            p.setPen(outline_pen(ink));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        };
    };
    raster::Rasterizer r(s.Drawn_On(), s.draw_mode, &s.held_painter, s.clip);
    if (s.draw_mode == vbCopyPen) {
        // The copy pen sets the pixels the shape covers; the same shape drawn again covers
        // the same pixels.
        raster::Arc_Key key{cx, cy, rx, ry, whole ? 0.0f : start, whole ? 0.0f : end,
                            w, s.draw_style, s.fill_style, whole};
        const QRgb fill_rgb = qt::To_Rgb(s.fill_color), outline_rgb = qt::To_Rgb(color);
        // A fill and an outline of one colour cover the union of their pixels in it.
        const bool one_colour = fill && outline && (fill_rgb & 0xFFFFFFu) == (outline_rgb & 0xFFFFFFu);
        QRect area = bounds.intersected(image_rect);
        // Where the shape is traced, and the move that brings its runs to where it is drawn.
        QRectF traced = rect;
        QRect trace_area = image_rect;
        QPoint offset;
        // Kept by its shape, within the sizes the trace follows; a shape the image's edge cuts
        // sets the pixels of its runs that lie on the image.
        if (by_shape && raster::Traced_Size(rect)) {
            const double whole_x = std::floor(cx), whole_y = std::floor(cy);
            const int margin = static_cast<int>(std::ceil(std::max(rx, ry))) + 4;
            key.cx = cx - whole_x;
            key.cy = cy - whole_y;
            key.within_pixel = true;
            traced = QRectF(key.cx - rx + margin, key.cy - ry + margin, 2 * rx, 2 * ry);
            trace_area = QRect(0, 0, 2 * margin + 2, 2 * margin + 2);
            area = trace_area;
            offset = QPoint(static_cast<int>(whole_x) - margin, static_cast<int>(whole_y) - margin);
        }
        // Makes the runs this draw's colours need from the shape's pixels traced without the
        // painter; false when it cannot be traced.
        auto runs_from_trace = [&](raster::Arc_Memo::Covers& c) {
            if (!traceable || !raster::Trace_Ellipse(traced, trace_area, fill, outline, s.ellipse)) return false;
            if (one_colour) {
                raster::Cover_Ellipse_Union(area, s.ellipse, s.over_runs);
                c.both = s.arcs.Keep(s.over_runs.spans);
                c.both_made = true;
            } else {
                raster::Cover_Ellipse(area, s.ellipse, s.under_runs, s.over_runs);
                c.fill = s.arcs.Keep(s.under_runs.spans);
                c.outline = s.arcs.Keep(s.over_runs.spans);
                c.made = true;
            }
            return true;
        };
        auto paint_straight = [&] {
            if (fill && outline) {
                // The painter fills a path and then strokes it, as the two drawn in turn.
                const QColor fill_ink(fill_rgb);
                const QPainterPath& path = build_path();
                r.Masked(bounds, outline_rgb, [&](QPainter& p, const QColor& ink) {
                    p.setPen(outline_pen(ink));
                    p.setBrush(s.Arc_Brush(fill_ink, hatch));
                    p.drawPath(path);
                });
            } else if (fill) {
                r.Masked(bounds, fill_rgb, paint_fill(build_path()));
            } else if (outline) {
                r.Masked(bounds, outline_rgb, paint_outline(build_path()));
            }
            if (!r.Dirty().isNull()) s.Changed(r.Dirty());
        };
        raster::Arc_Memo::Covers* covers = s.arcs.Find(key);
        if (covers == nullptr) {
            raster::Arc_Memo::Covers& added = s.arcs.Add(key, area);
            if (!runs_from_trace(added)) {
                // Drawn once: painted straight on. Most shapes of a view change with the next
                // one; a shape drawn again is worth the cost of finding its pixels.
                paint_straight();
                return;
            }
            // Traced: its pixels are known at once, cheaper to keep as the runs this draw
            // applies than to trace again.
            covers = &added;
        }
        if (!(one_colour ? covers->both_made : covers->made) && !area.isEmpty() && !runs_from_trace(*covers)) {
            if (key.within_pixel) {
                // A shape the trace cannot follow is not kept apart from its place.
                paint_straight();
                return;
            }
            if (!covers->made) {
                const QPainterPath& path = build_path();
                const auto under = paint_fill(path);
                const auto over = paint_outline(path);
                s.scratch.Cover(s.image.size(), area, fill ? &under : nullptr, outline ? &over : nullptr, s.under_runs,
                                s.over_runs);
                raster::Settle_Vector_State();
                covers->fill = s.arcs.Keep(s.under_runs.spans);
                covers->outline = s.arcs.Keep(s.over_runs.spans);
                covers->made = true;
            }
            if (one_colour) {
                raster::Unite(covers->fill.View(), covers->outline.View(), s.over_runs.spans);
                covers->both = s.arcs.Keep(s.over_runs.spans);
                covers->both_made = true;
            }
        }
        if (one_colour) {
            r.Apply(covers->area, covers->both.View(), outline_rgb, offset);
        } else {
            if (fill) r.Apply(covers->area, covers->fill.View(), fill_rgb, offset);
            if (outline) r.Apply(covers->area, covers->outline.View(), outline_rgb, offset);
        }
    } else {
        const QPainterPath& path = build_path();
        if (fill) r.Masked(bounds, qt::To_Rgb(s.fill_color), paint_fill(path));
        if (outline) r.Masked(bounds, qt::To_Rgb(color), paint_outline(path));
    }
    if (!r.Dirty().isNull()) s.Changed(r.Dirty());
}

void Drawing_Surface::PSet(float x, float y, long color) {
    Surface_Impl& s = *surface_;
    if (color == Fore_Color) color = s.fore_color;
    Record(Draw_Record::Point, {x, y}, color);
    s.current_x = x;
    s.current_y = y;
    if (s.image.isNull() || s.draw_mode == vbNop) return;
    QPoint p(raster::Round_Px(X_To_Pixels(x)), raster::Round_Px(Y_To_Pixels(y)));
    int w = s.draw_width;
    s.Add_Drawn(QRect(p.x() - w - 1, p.y() - w - 1, 2 * w + 3, 2 * w + 3));
    if (s.measuring) return;
    raster::Rasterizer r(s.Drawn_On(), s.draw_mode, &s.held_painter, s.clip);
    if (w == 1) {
        r.Plot(p.x(), p.y(), qt::To_Rgb(color));
    } else {
        QRect bounds(p.x() - w, p.y() - w, 2 * w + 1, 2 * w + 1);
        r.Masked(bounds, qt::To_Rgb(color), [&](QPainter& painter, const QColor& ink) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            painter.drawEllipse(QPointF(p), w / 2.0, w / 2.0);
        });
    }
    if (!r.Dirty().isNull()) s.Changed(r.Dirty());
}

long Drawing_Surface::Point(float x, float y) const {
    const Surface_Impl& s = *surface_;
    int px = raster::Round_Px(X_To_Pixels(x)), py = raster::Round_Px(Y_To_Pixels(y));
    if (s.image.isNull() || !s.image.rect().contains(px, py)) return -1;
    return qt::From_Rgb(s.Pixels().pixel(px, py));
}

Text_Measure& Drawing_Surface::Measured(std::string_view text) const {
    std::string name;
    float size = 9;
    bool bold = false, italic = false, underline = false;
    Surface_Font(name, size, bold, italic, underline);
    std::string key = name;
    key.push_back('\0');
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    const auto twips_per_pixel = Screen::TwipsPerPixelY();   // the font's size in pixels follows it
    key.append(reinterpret_cast<const char*>(&twips_per_pixel), sizeof twips_per_pixel);
    key.push_back(static_cast<char>(bold | italic << 1 | underline << 2));
    key.append(text);
    auto& texts = surface_->texts;
    if (const auto kept = texts.find(key); kept != texts.end()) return kept->second;
    constexpr std::size_t Most_Kept = 1024;
    if (texts.size() >= Most_Kept) {
        texts.clear();
        surface_->text_bytes = 0;
    }
    Text_Measure m;
    m.font = qt::Make_Font(name, size, bold, italic, underline);
    const QFontMetrics fm(m.font);
    const QString q = qt::Q(text);
    m.advance = fm.horizontalAdvance(q);
    m.height = fm.height();
    m.ascent = fm.ascent();
    return texts.emplace(std::move(key), std::move(m)).first->second;
}

void Drawing_Surface::Print(std::string_view text, bool new_line) {
    Surface_Impl& s = *surface_;
    Record(Draw_Record::Text, {s.current_x, s.current_y}, s.fore_color, text);
    Text_Measure& m = Measured(text);
    if (!m.ink_known) {
        m.ink = QFontMetrics(m.font).boundingRect(qt::Q(text));
        m.ink_known = true;
    }
    int x0 = raster::Round_Px(X_To_Pixels(s.current_x));
    int y0 = raster::Round_Px(Y_To_Pixels(s.current_y));
    const bool inks = !s.image.isNull() && !text.empty() && s.draw_mode != vbNop;
    const QRect cell(x0, y0, m.advance, m.height);
    // The glyphs' ink may reach past the cell (overhangs, marks below the line): the change
    // covers their bounding box with a line's height to spare.
    const int spare = m.height;
    const QRect inked = inks ? cell.united(m.ink.translated(x0, y0 + m.ascent)).adjusted(-spare, -spare, spare, spare)
                             : QRect();
    s.Add_Drawn(inked);
    if (inks && !s.measuring) {
        const QString q = qt::Q(text);
        // The painter keeps to no region: what it paints outside it is put back.
        raster::Outside_Kept kept(s.Pixels(), inked, s.Clip_Rect());
        QRgb pen = qt::To_Rgb(s.fore_color);
        if (!s.font_transparent) {
            QPainter p(&s.image);
            p.fillRect(cell, QColor(qt::To_Rgb(s.back_color)));
        }
        if (s.draw_mode == vbCopyPen) {
            auto paint = [&] {
                QPainter p(&s.image);
                p.setFont(m.font);
                p.setPen(QColor(pen));
                p.drawText(x0, y0 + m.ascent, q);
            };
            // The pixels a print left are given again only where nothing cuts its painting. Its
            // area is the cell and the ink with a pixel around them for the smoothed edges (a
            // painting that reaches past it is not kept), inside the image: the change's spare
            // would take in the rows printed above and below.
            const QRect area =
                cell.united(m.ink.translated(x0, y0 + m.ascent)).adjusted(-1, -1, 1, 1).intersected(s.image.rect());
            const raster::Text_Print print{QPoint(x0, y0), pen, area};
            const bool keep = raster::Texts_Kept() && (s.clip.isNull() || Holds(s.clip, area));
            if (keep && m.pixels.Give(s.Pixels(), print)) {
                raster::Text_Given();
            } else if (keep && s.text_bytes <= Surface_Impl::Most_Text_Bytes) {
                const std::size_t was = m.pixels.Bytes();
                m.pixels.Paint_And_Keep(s.Pixels(), print, paint);
                s.text_bytes = s.text_bytes - was + m.pixels.Bytes();
            } else {
                paint();
            }
            s.Changed(inked);
        } else {
            raster::Rasterizer r(s.Drawn_On(), s.draw_mode, &s.held_painter, s.clip);
            QFont sharp = m.font;
            sharp.setStyleStrategy(QFont::NoAntialias);
            r.Masked(cell.adjusted(-2, -2, 2, 2), pen, [&](QPainter& p, const QColor& ink) {
                p.setFont(sharp);
                p.setPen(ink);
                p.drawText(x0, y0 + m.ascent, q);
            });
            if (!r.Dirty().isNull()) s.Changed(r.Dirty());
        }
    }
    if (new_line) {
        s.current_x = static_cast<float>(s.Left());
        s.current_y += TextHeight(text);
    } else {
        s.current_x += TextWidth(text);
    }
}

float Drawing_Surface::TextWidth(std::string_view text) const {
    return static_cast<float>(Pixels_To_X(Measured(text).advance) - Pixels_To_X(0));
}

float Drawing_Surface::TextHeight(std::string_view text) const {
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    double px = static_cast<double>(Measured({}).height) * lines;
    return static_cast<float>(Pixels_To_Y(px) - Pixels_To_Y(0));
}

void Drawing_Surface::PaintPicture(const platform::Picture& picture, float x, float y) {
    if (picture.Empty()) return;
    float w = static_cast<float>(Pixels_To_X(picture.Width_Pixels()) - Pixels_To_X(0));
    float h = static_cast<float>(Pixels_To_Y(picture.Height_Pixels()) - Pixels_To_Y(0));
    PaintPicture(picture, x, y, w, h, vbSrcCopy);
}

void Drawing_Surface::PaintPicture(const platform::Picture& picture, float x, float y, float width,
                                   float height, long opcode) {
    Surface_Impl& s = *surface_;
    Record(Draw_Record::Picture, {x, y, width, height}, 0);
    if (s.image.isNull() || picture.Empty()) return;
    double px0 = X_To_Pixels(x), py0 = Y_To_Pixels(y);
    double px1 = X_To_Pixels(x + width), py1 = Y_To_Pixels(y + height);
    const QRect at = QRect(QPoint(raster::Round_Px(std::min(px0, px1)), raster::Round_Px(std::min(py0, py1))),
                           QSize(raster::Round_Px(std::fabs(px1 - px0)), raster::Round_Px(std::fabs(py1 - py0))));
    s.Add_Drawn(at);
    if (s.measuring) return;
    QImage source = picture.data()->image.convertToFormat(QImage::Format_RGB32);
    source = source.mirrored(px1 < px0, py1 < py0);
    QRect target = QRect(QPoint(raster::Round_Px(std::min(px0, px1)), raster::Round_Px(std::min(py0, py1))),
                         QSize(raster::Round_Px(std::fabs(px1 - px0)), raster::Round_Px(std::fabs(py1 - py0))));
    if (target.isEmpty()) return;
    if (source.size() != target.size())
        source = source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QRect clip = target.intersected(s.Pixels().rect()).intersected(s.Clip_Rect());
    for (int ty = clip.top(); ty <= clip.bottom(); ++ty) {
        auto* dst = reinterpret_cast<std::uint32_t*>(s.image.scanLine(ty));
        const auto* src = reinterpret_cast<const std::uint32_t*>(source.constScanLine(ty - target.top()));
        for (int tx = clip.left(); tx <= clip.right(); ++tx) {
            std::uint32_t sp = src[tx - target.left()], dp = dst[tx];
            std::uint32_t out;
            switch (opcode) {
                case vbSrcPaint: out = sp | dp; break;
                case vbSrcAnd: out = sp & dp; break;
                case vbSrcInvert: out = sp ^ dp; break;
                default: out = sp; break;
            }
            dst[tx] = 0xFF000000u | out;
        }
    }
    s.Changed(clip);
}

void Drawing_Surface::Draw_Only_In(int left, int top, int right, int bottom) {
    surface_->clip = QRect(QPoint(left, top), QPoint(right, bottom));
}

void Drawing_Surface::Draw_Everywhere() { surface_->clip = QRect(); }

void Drawing_Surface::Measure_Only(bool on) { surface_->measuring = on; }

void Merge_Closest(std::vector<QRect>& boxes) {
    // The two boxes whose union adds the least area to theirs become that union.
    std::size_t best_a = 0, best_b = 1;
    long long best = LLONG_MAX;
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b) {
            const long long added = Box_Area(boxes[a] | boxes[b]) - Box_Area(boxes[a]) - Box_Area(boxes[b]);
            if (added < best) {
                best = added;
                best_a = a;
                best_b = b;
            }
        }
    boxes[best_a] |= boxes[best_b];
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best_b));
}

void Drawing_Surface::Add_Drawn_Box(const Pixel_Box& box) {
    surface_->Add_Drawn(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)));
}

std::vector<Drawing_Surface::Pixel_Box> Drawing_Surface::Take_Drawn_Boxes() {
    Surface_Impl& s = *surface_;
    std::vector<Pixel_Box> boxes;
    for (const QRect& r : s.drawn) boxes.push_back({r.left(), r.top(), r.right(), r.bottom()});
    s.drawn.clear();
    return boxes;
}

bool Drawing_Surface::Take_Drawn_Box(int& left, int& top, int& right, int& bottom) {
    Surface_Impl& s = *surface_;
    QRect box;
    for (const QRect& r : s.drawn) box |= r;
    s.drawn.clear();
    if (box.isEmpty()) return false;
    left = box.left();
    top = box.top();
    right = box.right();
    bottom = box.bottom();
    return true;
}

int Drawing_Surface::Pixel_Width() const { return surface_->Width_Px(); }
int Drawing_Surface::Pixel_Height() const { return surface_->Height_Px(); }

platform::Picture Drawing_Surface::Picture() const { return surface_->picture; }

void Drawing_Surface::Picture(const platform::Picture& value) {
    surface_->picture = value;
    Cls_Without_Log();
}

platform::Picture Drawing_Surface::Image() const {
    auto data = std::make_shared<platform::Picture::Data>();
    data->image = surface_->Pixels().copy();
    return platform::Picture(std::move(data));
}

// ---- drawing log ----

void Drawing_Surface::Log_Drawing(bool on) { surface_->logging = on; }
const std::vector<Draw_Record>& Drawing_Surface::Drawing_Log() const { return surface_->log; }
void Drawing_Surface::Clear_Drawing_Log() { surface_->log.clear(); }

std::vector<Draw_Record> Drawing_Surface::Unerased_Xor() const {
    const auto& log = surface_->log;
    // A clear wipes every rubber band drawn before it.
    std::size_t from = 0;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].kind == Draw_Record::Clear) from = i + 1;
    std::vector<std::pair<Draw_Record, int>> counts;
    for (std::size_t i = from; i < log.size(); ++i) {
        const Draw_Record& r = log[i];
        if (r.draw_mode != vbXorPen && r.draw_mode != vbInvert && r.draw_mode != vbNotXorPen) continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == r; });
        if (it == counts.end())
            counts.emplace_back(r, 1);
        else
            ++it->second;
    }
    std::vector<Draw_Record> left;
    for (auto& [r, n] : counts)
        if (n % 2 != 0) left.push_back(r);
    return left;
}

}  // namespace platform

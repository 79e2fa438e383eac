#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/qt_internal.h"
#include "platform/screen.h"
#include "platform/surface_impl.h"

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

// The pen's raster operation on one pixel (24-bit colour; the alpha byte stays opaque).
std::uint32_t Rop(std::uint32_t d, std::uint32_t s, int mode) {
    std::uint32_t r;
    switch (mode) {
        case vbBlackness: r = 0; break;
        case vbNotMergePen: r = ~(s | d); break;
        case vbMaskNotPen: r = ~s & d; break;
        case vbNotCopyPen: r = ~s; break;
        case vbMaskPenNot: r = s & ~d; break;
        case vbInvert: r = ~d; break;
        case vbXorPen: r = s ^ d; break;
        case vbNotMaskPen: r = ~(s & d); break;
        case vbMaskPen: r = s & d; break;
        case vbNotXorPen: r = ~(s ^ d); break;
        case vbNop: r = d; break;
        case vbMergeNotPen: r = ~s | d; break;
        case vbMergePenNot: r = s | ~d; break;
        case vbMergePen: r = s | d; break;
        case vbWhiteness: r = 0xFFFFFF; break;
        default: r = s; break;
    }
    return 0xFF000000u | (r & 0xFFFFFFu);
}

// On and off runs of the dashed styles of a one-pixel pen.
const std::vector<int>& Dash_Pattern(int style) {
    static const std::vector<int> dash{18, 6}, dot{3, 3}, dash_dot{9, 6, 3, 6},
        dash_dot_dot{9, 3, 3, 3, 3, 3}, none{};
    switch (style) {
        case vbDash: return dash;
        case vbDot: return dot;
        case vbDashDot: return dash_dot;
        case vbDashDotDot: return dash_dot_dot;
        default: return none;
    }
}

int Round_Px(double v) {
    if (!std::isfinite(v)) return v > 0 ? 1 << 28 : -(1 << 28);
    return static_cast<int>(std::clamp(std::floor(v + 0.5), -2.0e8, 2.0e8));
}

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

// Draws one primitive onto the backing image with the pen's raster operation: each covered
// pixel is changed exactly once, so XOR drawing repeated erases itself.
class Rasterizer {
public:
    Rasterizer(QImage& image, int mode) : image_(image), mode_(mode) {}

    void Plot(int x, int y, QRgb color) {
        if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
        auto* line = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
        line[x] = Rop(line[x], color, mode_);
        Grow(QRect(x, y, 1, 1));
    }

    // A one-pixel line from p1 up to, not including, p2; dashed styles skip their off runs.
    void Thin_Line(QPoint p1, QPoint p2, QRgb color, int style) {
        const std::vector<int>& pattern = Dash_Pattern(style);
        int x = p1.x(), y = p1.y();
        int dx = std::abs(p2.x() - x), dy = -std::abs(p2.y() - y);
        int sx = x < p2.x() ? 1 : -1, sy = y < p2.y() ? 1 : -1;
        int err = dx + dy;
        std::size_t run = 0;
        int left_in_run = pattern.empty() ? 0 : pattern[0];
        // Lines far outside the image are clipped by stepping; bound the work.
        long long steps = std::max<long long>(dx, -static_cast<long long>(dy));
        if (steps > 100000) {
            Clipped_Line(p1, p2, color, style);
            return;
        }
        while (!(x == p2.x() && y == p2.y())) {
            if (pattern.empty() || run % 2 == 0) Plot(x, y, color);
            if (!pattern.empty() && --left_in_run == 0) {
                run = (run + 1) % pattern.size();
                left_in_run = pattern[run];
            }
            int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x += sx; }
            if (e2 <= dx) { err += dx; y += sy; }
        }
    }

    // Pixels covered by what the painter draws get the pen's operation once. The copy pen
    // paints straight onto the image; the other operations go through a coverage mask, so
    // that no pixel is changed twice.
    template <class Paint>
    void Masked(QRect bounds, QRgb color, Paint paint) {
        bounds = bounds.intersected(image_.rect());
        if (bounds.isEmpty()) return;
        if (mode_ == vbCopyPen) {
            QPainter p(&image_);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setClipRect(bounds);
            paint(p, QColor(color));
            Grow(bounds);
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
        for (int y = 0; y < mask.height(); ++y) {
            const auto* m = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
            for (int x = 0; x < mask.width(); ++x)
                if (qAlpha(m[x]) >= 128) Plot(bounds.left() + x, bounds.top() + y, color);
        }
    }

    void Fill_Rect(QRect r, QRgb color) {
        r = r.intersected(image_.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) Plot(x, y, color);
    }

    QRect Dirty() const { return dirty_; }

private:
    void Grow(const QRect& r) { dirty_ = dirty_.isNull() ? r : dirty_.united(r); }

    // A very long line: only its part inside the image (plus a margin) is stepped.
    void Clipped_Line(QPoint p1, QPoint p2, QRgb color, int style) {
        QLineF line(p1, p2);
        double len = line.length();
        if (len <= 0) return;
        QRectF area = QRectF(image_.rect()).adjusted(-2, -2, 2, 2);
        // Parametric clip of the segment against the area.
        double t0 = 0, t1 = 1;
        double dx = p2.x() - p1.x(), dy = p2.y() - p1.y();
        auto clip = [&](double p, double q) {
            if (p == 0) return q >= 0;
            double t = q / p;
            if (p < 0) { if (t > t1) return false; t0 = std::max(t0, t); }
            else { if (t < t0) return false; t1 = std::min(t1, t); }
            return true;
        };
        if (!clip(-dx, p1.x() - area.left()) || !clip(dx, area.right() - p1.x()) ||
            !clip(-dy, p1.y() - area.top()) || !clip(dy, area.bottom() - p1.y()))
            return;
        QPoint a(Round_Px(p1.x() + t0 * dx), Round_Px(p1.y() + t0 * dy));
        QPoint b(Round_Px(p1.x() + t1 * dx), Round_Px(p1.y() + t1 * dy));
        if (t1 >= 1) b = p2;
        Thin_Line(a, b, color, style);
    }

    QImage& image_;
    int mode_;
    QRect dirty_;
};

}  // namespace

double Drawing_Surface::Surface_Impl::Scale_W() const {
    switch (scale_mode) {
        case vbUser: return scale_width;
        case vbPixels: return Width_Px();
        default: return Width_Px() * Screen::TwipsPerPixelX();
    }
}

double Drawing_Surface::Surface_Impl::Scale_H() const {
    switch (scale_mode) {
        case vbUser: return scale_height;
        case vbPixels: return Height_Px();
        default: return Height_Px() * Screen::TwipsPerPixelY();
    }
}

Drawing_Surface::Drawing_Surface() : surface_(std::make_unique<Surface_Impl>()) {}
Drawing_Surface::~Drawing_Surface() = default;

void Drawing_Surface::Surface_Resized(int width, int height) {
    Surface_Impl& s = *surface_;
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (s.Width_Px() == width && s.Height_Px() == height) return;
    // Keep the user scale's extents (the scale stretches with the area).
    if (width == 0 || height == 0) {
        s.image = QImage();
        return;
    }
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(qt::To_Rgb(s.back_color));
    if (!s.image.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, s.image);
    } else if (!s.picture.Empty()) {
        QPainter p(&grown);
        p.drawImage(0, 0, s.picture.data()->image);
    }
    s.image = std::move(grown);
}

const QImage& Drawing_Surface::Backing() const { return surface_->image; }

// ---- scale ----

void Drawing_Surface::Scale(float x1, float y1, float x2, float y2) {
    Surface_Impl& s = *surface_;
    s.scale_mode = vbUser;
    s.scale_left = x1;
    s.scale_top = y1;
    s.scale_width = x2 - x1;
    s.scale_height = y2 - y1;
    Scale_Changed();
}

void Drawing_Surface::Scale() {
    surface_->scale_mode = vbTwips;
    Scale_Changed();
}

int Drawing_Surface::ScaleMode() const { return surface_->scale_mode; }
void Drawing_Surface::ScaleMode(int value) {
    Surface_Impl& s = *surface_;
    if (value == vbUser) {
        s.scale_left = static_cast<float>(s.Left());
        s.scale_top = static_cast<float>(s.Top());
        s.scale_width = static_cast<float>(s.Scale_W());
        s.scale_height = static_cast<float>(s.Scale_H());
    }
    s.scale_mode = value == vbPixels || value == vbUser ? value : vbTwips;
    Scale_Changed();
}

float Drawing_Surface::ScaleLeft() const { return static_cast<float>(surface_->Left()); }
float Drawing_Surface::ScaleTop() const { return static_cast<float>(surface_->Top()); }
float Drawing_Surface::ScaleWidth() const { return static_cast<float>(surface_->Scale_W()); }
float Drawing_Surface::ScaleHeight() const { return static_cast<float>(surface_->Scale_H()); }

void Drawing_Surface::ScaleLeft(float value) {
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_left = value;
    Scale_Changed();
}
void Drawing_Surface::ScaleTop(float value) {
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_top = value;
    Scale_Changed();
}
void Drawing_Surface::ScaleWidth(float value) {
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_width = value;
    Scale_Changed();
}
void Drawing_Surface::ScaleHeight(float value) {
    if (surface_->scale_mode != vbUser) ScaleMode(vbUser);
    surface_->scale_height = value;
    Scale_Changed();
}

double Drawing_Surface::X_To_Pixels(double x) const {
    const Surface_Impl& s = *surface_;
    if (s.scale_mode == vbPixels) return x;
    if (s.scale_mode == vbTwips) return x / Screen::TwipsPerPixelX();
    if (s.scale_width == 0) return 0;
    return (x - s.scale_left) * s.Width_Px() / s.scale_width;
}

double Drawing_Surface::Y_To_Pixels(double y) const {
    const Surface_Impl& s = *surface_;
    if (s.scale_mode == vbPixels) return y;
    if (s.scale_mode == vbTwips) return y / Screen::TwipsPerPixelY();
    if (s.scale_height == 0) return 0;
    return (y - s.scale_top) * s.Height_Px() / s.scale_height;
}

double Drawing_Surface::Pixels_To_X(double px) const {
    const Surface_Impl& s = *surface_;
    if (s.scale_mode == vbPixels) return px;
    if (s.scale_mode == vbTwips) return px * Screen::TwipsPerPixelX();
    if (s.Width_Px() == 0) return s.scale_left;
    return s.scale_left + px * s.scale_width / s.Width_Px();
}

double Drawing_Surface::Pixels_To_Y(double py) const {
    const Surface_Impl& s = *surface_;
    if (s.scale_mode == vbPixels) return py;
    if (s.scale_mode == vbTwips) return py * Screen::TwipsPerPixelY();
    if (s.Height_Px() == 0) return s.scale_top;
    return s.scale_top + py * s.scale_height / s.Height_Px();
}

namespace {

// Pixels per unit of a scale mode along one axis (user: the surface's own scale).
double Pixels_Per_Unit(int mode, double user_pixels_per_unit, float twips_per_pixel) {
    switch (mode) {
        case vbUser: return user_pixels_per_unit;
        case vbPixels: return 1.0;
        case 2: return 20.0 / twips_per_pixel;            // points
        case 4: return 1440.0 / 12.0 / twips_per_pixel;   // characters (120 twips)
        case 5: return 1440.0 / twips_per_pixel;          // inches
        case 6: return 1440.0 / 25.4 / twips_per_pixel;   // millimetres
        case 7: return 1440.0 / 2.54 / twips_per_pixel;   // centimetres
        case 8: return 1440.0 / 2540.0 / twips_per_pixel; // HiMetric
        default: return 1.0 / twips_per_pixel;            // twips
    }
}

}  // namespace

float Drawing_Surface::ScaleX(float width, int from_mode, int to_mode) const {
    const Surface_Impl& s = *surface_;
    double user = s.Scale_W() != 0 ? s.Width_Px() / s.Scale_W() : 0;
    float tpp = Screen::TwipsPerPixelX();
    double px = width * Pixels_Per_Unit(from_mode, user, tpp);
    double to = Pixels_Per_Unit(to_mode, user, tpp);
    return to != 0 ? static_cast<float>(px / to) : 0.0f;
}

float Drawing_Surface::ScaleY(float height, int from_mode, int to_mode) const {
    const Surface_Impl& s = *surface_;
    double user = s.Scale_H() != 0 ? s.Height_Px() / s.Scale_H() : 0;
    float tpp = Screen::TwipsPerPixelY();
    double px = height * Pixels_Per_Unit(from_mode, user, tpp);
    double to = Pixels_Per_Unit(to_mode, user, tpp);
    return to != 0 ? static_cast<float>(px / to) : 0.0f;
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

void Drawing_Surface::Record(Draw_Record::Kind kind, std::vector<float> coords, long color,
                             std::string text) {
    Surface_Impl& s = *surface_;
    if (!s.logging) return;
    Draw_Record r;
    r.kind = kind;
    r.coords = std::move(coords);
    r.color = Resolve_Color(color);
    r.draw_mode = s.draw_mode;
    r.draw_width = s.draw_width;
    r.draw_style = s.draw_style;
    r.text = std::move(text);
    s.log.push_back(std::move(r));
}

void Drawing_Surface::Cls_Without_Log() {
    Surface_Impl& s = *surface_;
    if (s.image.isNull()) return;
    s.image.fill(qt::To_Rgb(s.back_color));
    if (!s.picture.Empty()) {
        QPainter p(&s.image);
        p.drawImage(0, 0, s.picture.data()->image);
    }
    s.Changed(s.image.rect());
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
    QPoint p1(Round_Px(X_To_Pixels(x1)), Round_Px(Y_To_Pixels(y1)));
    QPoint p2(Round_Px(X_To_Pixels(x2)), Round_Px(Y_To_Pixels(y2)));
    Rasterizer r(s.image, s.draw_mode);
    int w = s.draw_width;
    bool invisible = s.draw_style == vbInvisible;
    QRect box(QPoint(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y())),
              QPoint(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y())));
    switch (shape) {
        case Segment:
            if (invisible) break;
            if (w == 1) {
                r.Thin_Line(p1, p2, pen, s.draw_style);
            } else {
                r.Masked(box.adjusted(-w, -w, w, w), pen, [&](QPainter& p, const QColor& ink) {
                    p.setPen(QPen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                    if (p1 == p2)
                        p.drawPoint(p1);
                    else
                        p.drawLine(p1, p2);
                });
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
    if (!r.Dirty().isNull()) s.Changed(r.Dirty());
}

void Drawing_Surface::Line_To(float x2, float y2, long color, Line_Shape shape) {
    Line(surface_->current_x, surface_->current_y, x2, y2, color, shape);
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
    double cx = X_To_Pixels(x), cy = Y_To_Pixels(y);
    double unit = std::fabs(X_To_Pixels(x + radius) - cx);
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
    QPainterPath path;
    bool closed = whole;
    if (whole) {
        path.addEllipse(rect);
    } else {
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
        closed = start < 0 && end < 0;
    }
    int w = s.draw_width;
    QRect bounds = rect.toAlignedRect().adjusted(-w - 1, -w - 1, w + 1, w + 1);
    Rasterizer r(s.image, s.draw_mode);
    if (closed && s.fill_style != vbFSTransparent) {
        Qt::BrushStyle hatch = Hatch(s.fill_style);
        r.Masked(bounds, qt::To_Rgb(s.fill_color), [&](QPainter& p, const QColor& ink) {
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(ink, hatch));
            p.drawPath(path);
        });
    }
    if (s.draw_style != vbInvisible) {
        r.Masked(bounds, qt::To_Rgb(color), [&](QPainter& p, const QColor& ink) {
            Qt::PenStyle style = Qt::SolidLine;
            if (w == 1) {
                static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                      Qt::DashDotLine, Qt::DashDotDotLine};
                if (s.draw_style <= 4) style = styles[s.draw_style];
            }
            QPen pen(ink, w, style, Qt::RoundCap, Qt::RoundJoin);
            if (w == 1) pen.setCosmetic(true);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        });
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
    QPoint p(Round_Px(X_To_Pixels(x)), Round_Px(Y_To_Pixels(y)));
    Rasterizer r(s.image, s.draw_mode);
    int w = s.draw_width;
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
    int px = Round_Px(X_To_Pixels(x)), py = Round_Px(Y_To_Pixels(y));
    if (s.image.isNull() || !s.image.rect().contains(px, py)) return -1;
    return qt::From_Rgb(s.image.pixel(px, py));
}

QFont Drawing_Surface::Text_Font() const {
    std::string name;
    float size = 9;
    bool bold = false, italic = false, underline = false;
    Surface_Font(name, size, bold, italic, underline);
    return qt::Make_Font(name, size, bold, italic, underline);
}

void Drawing_Surface::Print(std::string_view text, bool new_line) {
    Surface_Impl& s = *surface_;
    Record(Draw_Record::Text, {s.current_x, s.current_y}, s.fore_color, std::string(text));
    QFont font = Text_Font();
    QFontMetrics fm(font);
    QString q = qt::Q(text);
    int x0 = Round_Px(X_To_Pixels(s.current_x));
    int y0 = Round_Px(Y_To_Pixels(s.current_y));
    int advance = fm.horizontalAdvance(q);
    if (!s.image.isNull() && !q.isEmpty() && s.draw_mode != vbNop) {
        QRect cell(x0, y0, advance, fm.height());
        QRgb pen = qt::To_Rgb(s.fore_color);
        if (!s.font_transparent) {
            QPainter p(&s.image);
            p.fillRect(cell, QColor(qt::To_Rgb(s.back_color)));
        }
        if (s.draw_mode == vbCopyPen) {
            QPainter p(&s.image);
            p.setFont(font);
            p.setPen(QColor(pen));
            p.drawText(x0, y0 + fm.ascent(), q);
            s.Changed(cell);
        } else {
            Rasterizer r(s.image, s.draw_mode);
            QFont sharp = font;
            sharp.setStyleStrategy(QFont::NoAntialias);
            r.Masked(cell.adjusted(-2, -2, 2, 2), pen, [&](QPainter& p, const QColor& ink) {
                p.setFont(sharp);
                p.setPen(ink);
                p.drawText(x0, y0 + fm.ascent(), q);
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
    QFontMetrics fm(Text_Font());
    double px = fm.horizontalAdvance(qt::Q(text));
    return static_cast<float>(Pixels_To_X(px) - Pixels_To_X(0));
}

float Drawing_Surface::TextHeight(std::string_view text) const {
    QFontMetrics fm(Text_Font());
    int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    double px = static_cast<double>(fm.height()) * lines;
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
    QImage source = picture.data()->image.convertToFormat(QImage::Format_RGB32);
    source = source.mirrored(px1 < px0, py1 < py0);
    QRect target = QRect(QPoint(Round_Px(std::min(px0, px1)), Round_Px(std::min(py0, py1))),
                         QSize(Round_Px(std::fabs(px1 - px0)), Round_Px(std::fabs(py1 - py0))));
    if (target.isEmpty()) return;
    if (source.size() != target.size())
        source = source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QRect clip = target.intersected(s.image.rect());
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

platform::Picture Drawing_Surface::Picture() const { return surface_->picture; }

void Drawing_Surface::Picture(const platform::Picture& value) {
    surface_->picture = value;
    Cls_Without_Log();
}

platform::Picture Drawing_Surface::Image() const {
    auto data = std::make_shared<platform::Picture::Data>();
    data->image = surface_->image.copy();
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

#include "platform/raster.h"

#include <QLineF>
#include <QRectF>
#include <cmath>
#include <vector>

namespace platform::raster {

namespace {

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

}  // namespace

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

int Round_Px(double v) {
    if (!std::isfinite(v)) return v > 0 ? 1 << 28 : -(1 << 28);
    return static_cast<int>(std::clamp(std::floor(v + 0.5), -2.0e8, 2.0e8));
}

void Rasterizer::Thin_Line(QPoint p1, QPoint p2, QRgb color, int style) {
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

void Rasterizer::Clipped_Line(QPoint p1, QPoint p2, QRgb color, int style) {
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

void Rasterizer::Fill_Rect(QRect r, QRgb color) {
    r = r.intersected(image_.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) Plot(x, y, color);
}

void Rasterizer::Apply_Mask(const QImage& mask, QPoint origin, QRgb color) {
    for (int y = 0; y < mask.height(); ++y) {
        const auto* m = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            if (qAlpha(m[x]) >= 128) Plot(origin.x() + x, origin.y() + y, color);
    }
}

}  // namespace platform::raster

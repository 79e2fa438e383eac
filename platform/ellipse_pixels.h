// Private to the platform layer: the pixels Qt's raster painter sets, without antialiasing,
// for a whole ellipse path (QPainterPath::addEllipse) filled with a solid brush and stroked
// with a solid cosmetic pen one pixel wide, found without the painter.
//
// The painter's cost for such a small shape is its set-up, not its pixels: a marker 38
// pixels across takes it about 3 us, most of a wheel notch on a drawing of thousands of
// them. Its pixels follow from integer arithmetic on the path flattened and rounded to
// 1/64 pixel, so the same steps done here in the same order give the very same pixels:
//   - the fill: the four Bezier quarters flattened by halving until flat within a quarter
//     pixel, the corners rounded to 26.6 fixed point, each row taking the pixels whose
//     centres lie between the edge crossings (16.16 fixed-point edge stepping);
//   - the outline: the quarters halved up to six times until flat within a quarter of
//     their chord's length, each piece stepped one pixel a row or column in 16.16 fixed
//     point from its ends truncated to 26.6, with the painter's rules for the pixel shared
//     by two pieces and the one missing at a change of direction.
// Shapes this does not cover (clipped by the image, huge or tiny) are left to the painter.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <vector>

#include "platform/raster.h"

namespace platform::raster {

struct Ellipse_Pixels {
    std::vector<Coverage::Span> fill;   // the fill's runs, row by row, left to right
    std::vector<QPoint> outline;        // the outline's pixels in drawing order, some twice
    std::vector<int> rows;              // working space: the edges' crossings of each row
};

// Whether an ellipse of `rect`'s size is one Trace_Ellipse reproduces: radii of one to a
// thousand pixels.
inline bool Traced_Size(const QRectF& rect) {
    const double w = rect.width(), h = rect.height();
    return w >= 2 && h >= 2 && w <= 2048 && h <= 2048;
}

// The pixels of the ellipse path of `rect` (drawing-area pixels) on an image of `area`:
// the fill's when `fill`, the outline's when `outline`. False when the ellipse is not one
// reproduced here (outline pixels not all well inside `area`, a radius under one pixel or
// over a thousand): the painter must draw it.
bool Trace_Ellipse(const QRectF& rect, const QRect& area, bool fill, bool outline, Ellipse_Pixels& out);

}  // namespace platform::raster

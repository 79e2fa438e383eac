// The reference a full redraw is measured against: Qt's painter alone drawing the same
// polylines. Used by the benchmarks only.
#include <QPainter>
#include <QPoint>
#include <vector>

#include "platform/qt_internal.h"
#include "platform/raster.h"
#include "platform/surface_impl.h"

namespace platform {

void Drawing_Surface::Painter_Floor(const std::vector<Floor_Polyline>& polylines, int width) {
    Cls_Without_Log();
    Surface_Impl& s = *surface_;
    if (s.image.isNull()) return;
    // The points in pixels first, so that the conversion runs before any painting.
    std::vector<std::vector<QPoint>> pixels(polylines.size());
    for (std::size_t k = 0; k < polylines.size(); ++k) {
        const Floor_Polyline& line = polylines[k];
        for (std::size_t i = 0; i < line.xs.size(); ++i)
            pixels[k].emplace_back(raster::Round_Px(s.X_Px(line.xs[i])), raster::Round_Px(s.Y_Px(line.ys[i])));
    }
    {
        QPainter p(&s.Pixels());
        p.setRenderHint(QPainter::Antialiasing, false);
        for (std::size_t k = 0; k < polylines.size(); ++k) {
            p.setPen(QPen(QColor(qt::To_Rgb(polylines[k].color)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(pixels[k].data(), static_cast<int>(pixels[k].size()));
        }
    }
    raster::Settle_Vector_State();
    s.Changed(s.image.rect());
}

}  // namespace platform

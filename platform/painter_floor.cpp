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
    {
        QPainter p(&s.image);
        p.setRenderHint(QPainter::Antialiasing, false);
        std::vector<QPoint> points;
        for (const Floor_Polyline& line : polylines) {
            points.clear();
            for (std::size_t i = 0; i < line.xs.size(); ++i) points.emplace_back(raster::Round_Px(s.X_Px(line.xs[i])), raster::Round_Px(s.Y_Px(line.ys[i])));
            p.setPen(QPen(QColor(qt::To_Rgb(line.color)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(points.data(), static_cast<int>(points.size()));
        }
    }
    raster::Settle_Vector_State();
    s.Changed(s.image.rect());
}

}  // namespace platform

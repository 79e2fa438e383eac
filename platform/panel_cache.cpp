#include "platform/panel_cache.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStyleOption>
#include <QTransform>
#include <cstring>

#include "platform/raster.h"
#include "platform/seen.h"

namespace platform {

namespace {

// Panels kept at most: the few sizes and states of a program's entry boxes.
constexpr std::size_t Most_Kept = 24;
// Runs of equal columns a kept panel has at most: a frame over a plain background has a few.
constexpr std::size_t Most_Runs = 64;

bool keeping = true;       // Keep_Panels
std::size_t given = 0;     // Panels_Given

std::uint64_t Bits(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The entry box whose panel the style paints alone: a line edit not inside a combo or spin box
// (whose own painting draws that panel).
bool Own_Panel(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget) == nullptr) return false;
    const QWidget* parent = widget->parentWidget();
    return qobject_cast<const QComboBox*>(parent) == nullptr && qobject_cast<const QAbstractSpinBox*>(parent) == nullptr;
}

// The image `painter` paints on and the panel's box `area` on it (`on_image`), when it paints
// there as they are: moved by whole pixels alone, at full opacity, in the plain blend, one
// pixel a unit, and every pixel of the box inside the image and its clips; null otherwise.
QImage* Image_Under(QPainter& painter, const QRect& area, QRect& on_image) {
    // A widget's painter paints on the image of its window's backing store, or on the image
    // the widget is rendered into.
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine != nullptr ? engine->paintDevice() : nullptr;
    if (device == nullptr || device->devType() != QInternal::Image || engine->type() != QPaintEngine::Raster)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    if (image->depth() != 32 || image->devicePixelRatio() != 1.0) return nullptr;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != static_cast<int>(t.dx()) || t.dy() != static_cast<int>(t.dy()))
        return nullptr;
    if (painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) return nullptr;
    on_image = area.translated(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    if (!image->rect().contains(on_image)) return nullptr;
    if (painter.hasClipping() && !(QRegion(area) - painter.clipRegion()).isEmpty()) return nullptr;
    const QRegion system = engine->systemClip();
    if (!system.isEmpty() && !(QRegion(on_image) - system).isEmpty()) return nullptr;
    return image;
}

QRgb Pixel(const QImage& image, int x, int y) { return raster::Pixel_Row(image, y)[x]; }

}  // namespace

void Panel_Cache_Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    QRect on_image;
    QImage* image = nullptr;
    if (element == PE_PanelLineEdit && frame != nullptr && painter != nullptr && !frame->rect.isEmpty() &&
        keeping && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 && Own_Panel(widget))
        image = Image_Under(*painter, frame->rect, on_image);
    if (image == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Everything the painting reads besides the pixels under it: the size, state and colours,
    // the frame's settings and the painter's own.
    const QPen pen = painter->pen();
    const QBrush brush = painter->brush();
    const std::array<std::uint64_t, 12> key = {
        static_cast<std::uint64_t>(frame->rect.width()) << 32 | static_cast<std::uint32_t>(frame->rect.height()),
        static_cast<std::uint64_t>(frame->state.toInt()),
        static_cast<std::uint64_t>(frame->direction),
        static_cast<std::uint64_t>(frame->palette.cacheKey()),
        static_cast<std::uint64_t>(frame->palette.currentColorGroup()),
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(frame->lineWidth)) << 32 |
            static_cast<std::uint32_t>(frame->midLineWidth),
        static_cast<std::uint64_t>(frame->features.toInt()) << 32 | static_cast<std::uint32_t>(frame->frameShape),
        pen.color().rgba64(),
        Bits(pen.widthF()),
        static_cast<std::uint64_t>(pen.style()) << 32 | static_cast<std::uint32_t>(brush.style()),
        brush.color().rgba64(),
        static_cast<std::uint64_t>(painter->renderHints().toInt()),
    };
    const int width = on_image.width(), height = on_image.height();
    const int left = on_image.left(), top = on_image.top();
    auto found = kept_.begin();
    while (found != kept_.end() && found->key != key) ++found;
    if (found != kept_.end()) {
        // The same pixels under it: the style would leave what it left then.
        const Kept_Panel& panel = *found;
        bool same = true;
        for (int y = 0; y < height && same; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(top + y)) + left;
            const auto* under = reinterpret_cast<const QRgb*>(panel.under.constScanLine(y));
            for (std::size_t i = 0; i < panel.runs.size() && same; row += panel.runs[i], ++i)
                same = raster::All_Pixels(row, panel.runs[i], under[i]);
        }
        if (same) {
            for (int y = 0; y < height; ++y) {
                auto* row = reinterpret_cast<QRgb*>(image->scanLine(top + y)) + left;
                const auto* painted = reinterpret_cast<const QRgb*>(panel.painted.constScanLine(y));
                for (std::size_t i = 0; i < panel.runs.size(); row += panel.runs[i], ++i)
                    raster::Fill_Pixels(row, panel.runs[i], painted[i]);
            }
            kept_.splice(kept_.begin(), kept_, found);
            ++given;
            return;
        }
        kept_.erase(found);
    }
    // Painted by the style, the pixels before and after kept as runs of equal columns (found
    // before painting, split where the painted columns differ); not when the painting changed
    // pixels around the box, which giving the box's alone would leave out, nor when the columns
    // make more than Most_Runs runs (a box over a picture). No copy of the whole box is taken:
    // taken and let go, its memory would stay with the program.
    auto column_equal = [&](int a, int b) {
        for (int y = top; y < top + height; ++y)
            if (Pixel(*image, left + a, y) != Pixel(*image, left + b, y)) return false;
        return true;
    };
    std::vector<int> firsts;
    for (int x = 0; x < width && firsts.size() <= Most_Runs; ++x)
        if (x == 0 || !column_equal(x - 1, x)) firsts.push_back(x);
    if (firsts.size() > Most_Runs) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    std::vector<QRgb> under;
    for (int first : firsts)
        for (int y = 0; y < height; ++y) under.push_back(Pixel(*image, left + first, top + y));
    const std::vector<std::uint32_t> around = raster::Pixels_Around(*image, on_image, 2);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (raster::Pixels_Around(*image, on_image, 2) != around) return;
    Kept_Panel panel;
    panel.key = key;
    std::vector<int> under_of;   // each run's run of the pixels before
    for (std::size_t r = 0; r < firsts.size(); ++r) {
        const int end = r + 1 < firsts.size() ? firsts[r + 1] : width;
        for (int x = firsts[r]; x < end; ++x) {
            if (x == firsts[r] || !column_equal(x - 1, x)) {
                panel.runs.push_back(1);
                under_of.push_back(static_cast<int>(r));
            } else {
                ++panel.runs.back();
            }
        }
        if (panel.runs.size() > Most_Runs) return;
    }
    const int runs = static_cast<int>(panel.runs.size());
    panel.under = QImage(runs, height, QImage::Format_ARGB32);
    panel.painted = QImage(runs, height, QImage::Format_ARGB32);
    for (int i = 0, x = 0; i < runs; x += panel.runs[static_cast<std::size_t>(i)], ++i)
        for (int y = 0; y < height; ++y) {
            reinterpret_cast<QRgb*>(panel.under.scanLine(y))[i] =
                under[static_cast<std::size_t>(under_of[static_cast<std::size_t>(i)]) * static_cast<std::size_t>(height) +
                      static_cast<std::size_t>(y)];
            reinterpret_cast<QRgb*>(panel.painted.scanLine(y))[i] = Pixel(*image, left + x, top + y);
        }
    kept_.push_front(std::move(panel));
    if (kept_.size() > Most_Kept) kept_.pop_back();
}

void Keep_Panels(bool on) { keeping = on; }
std::size_t Panels_Given() { return given; }

}  // namespace platform

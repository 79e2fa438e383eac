/*
 * Loads, measures, rescales and saves images held as shared pixel data. LoadPicture and
 * Grid_Scaled each fill a fresh Data while nobody else holds it, then wrap it in a Picture, which
 * gives out const access alone, so copies can share one image. The load flag is state shared by
 * all loads: each LoadPicture clears it first, so Load_Failed must be asked before the next load.
 */
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <vector>

#include "core/basic/paths.h"
#include "platform/qt_internal.h"
#include "platform/screen.h"

namespace platform {

namespace {
bool g_load_failed = false;
}

Picture::Picture() = default;
Picture::~Picture() = default;
Picture::Picture(const Picture&) = default;
Picture& Picture::operator=(const Picture&) = default;
// A null image is dropped here, so a set data_ means there are pixels; Empty and the size
// functions test the pointer alone.
Picture::Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {
    if (data_ && data_->image.isNull()) data_.reset();
}

bool Picture::Empty() const { return !data_; }
int Picture::Width_Pixels() const { return data_ ? data_->image.width() : 0; }
int Picture::Height_Pixels() const { return data_ ? data_->image.height() : 0; }
// An inch is 1440 twips or 2540 HiMetric units: 100 pixels at 15 twips each are 1500 twips, about
// 2646 units.
float Picture::Width() const { return Width_Pixels() * Screen::TwipsPerPixelX() * 2540.0f / 1440.0f; }
float Picture::Height() const { return Height_Pixels() * Screen::TwipsPerPixelY() * 2540.0f / 1440.0f; }

long Picture::Pixel(int x, int y) const {
    if (!data_ || !data_->image.rect().contains(x, y)) return -1;
    return qt::From_Rgb(data_->image.pixel(x, y));
}

Picture LoadPicture(std::string_view path) {
    g_load_failed = false;
    if (path.empty()) return Picture();
    QString file = QString::fromStdString(basic::Resolve_Path(path).string());
    QImageReader reader(file);
    // The bytes decide the format, so a file with the wrong extension still loads.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        g_load_failed = true;
        return Picture();
    }
    auto data = std::make_shared<Picture::Data>();
    data->image = image.convertToFormat(QImage::Format_RGB32);
    return Picture(std::move(data));
}

bool Load_Failed() { return g_load_failed; }

namespace {

// First pixel of cell `index` of `count` cells over `size` pixels: the first p with
// Int(p * count / size) = index.
int Cell_Start(int index, int count, int size) { return (index * size + count - 1) / count; }

// The pixels [first, last] of an axis of `from` pixels that each of `to` pixels of an axis of
// `cells` cells shows: a cell's first and last pixel show the first and last of the same cell,
// its pixels between them the stretch between those.
struct Span {
    int first, last;
};
std::vector<Span> Axis_Spans(int from, int to, int cells) {
    std::vector<Span> spans(static_cast<std::size_t>(to));
    for (int p = 0; p < to; ++p) {
        // With from = 10, to = 6 and cells = 2, pixels 0 to 2 lie in cell 0, where t0..t1 is 0..2
        // and s0..s1 is 0..4. Pixel 0 shows 0, pixel 2 shows 4, and pixel 1 shows the inside
        // stretch 1..3.
        const int cell = p * cells / to;
        const int t0 = Cell_Start(cell, cells, to), t1 = Cell_Start(cell + 1, cells, to) - 1;
        const int s0 = Cell_Start(cell, cells, from), s1 = Cell_Start(cell + 1, cells, from) - 1;
        Span& span = spans[static_cast<std::size_t>(p)];
        // A source cell of under three pixels has no inside to share out, so its pixels are taken
        // in turn and the last one repeats. A target cell one pixel wide shows s0.
        if (p == t0 || p == t1 || s1 - s0 < 2) {
            span.first = span.last = p == t0 ? s0 : p == t1 ? s1 : std::min(s1, s0 + p - t0);
            continue;
        }
        // Pixel i of the n inside pixels shows inside pixels [i * m / n, ((i + 1) * m - 1) / n] of m.
        const int n = t1 - t0 - 1, m = s1 - s0 - 1, i = p - t0 - 1;
        // Both n and m are at least 1 here: p is neither edge of its cell, and s1 - s0 is 2 or
        // more.
        span.first = s0 + 1 + i * m / n;
        span.last = std::max(span.first, s0 + ((i + 1) * m - 1) / n + 1);
    }
    return spans;
}

}  // namespace

Picture Grid_Scaled(const Picture& picture, int width, int height, int columns, int rows) {
    if (picture.Empty() || (picture.Width_Pixels() == width && picture.Height_Pixels() == height)) return picture;
    if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0) return Picture();
    // The loops below read rows as QRgb, which needs 32-bit pixels.
    const QImage from = picture.data()->image.convertToFormat(QImage::Format_RGB32);
    const std::vector<Span> xs = Axis_Spans(from.width(), width, columns);
    const std::vector<Span> ys = Axis_Spans(from.height(), height, rows);
    QImage to(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(to.scanLine(y));
        const Span down = ys[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Span across = xs[static_cast<std::size_t>(x)];
            // Only a strictly darker pixel replaces this one, so among equal greys the first in
            // row order stays.
            QRgb darkest = from.pixel(across.first, down.first);
            for (int sy = down.first; sy <= down.last; ++sy) {
                const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(sy));
                for (int sx = across.first; sx <= across.last; ++sx)
                    if (qGray(source[sx]) < qGray(darkest)) darkest = source[sx];
            }
            line[x] = darkest;
        }
    }
    auto data = std::make_shared<Picture::Data>();
    data->image = std::move(to);
    return Picture(std::move(data));
}

bool SavePicture(const Picture& picture, std::string_view path) {
    if (picture.Empty()) return false;
    QString file = QString::fromStdString(basic::Resolve_Path(path).string());
    QString lower = file.toLower();
    // The ending is tested in lower case, but the file keeps the name as given; a name ending in
    // .png gets BMP content.
    const char* format = lower.endsWith(".jpg") || lower.endsWith(".jpeg") ? "JPEG" : "BMP";
    QImageWriter writer(file, format);
    if (format[0] == 'J') writer.setQuality(90);
    return writer.write(picture.data()->image);
}

}  // namespace platform

#include <QImageReader>
#include <QImageWriter>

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
Picture::Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {
    if (data_ && data_->image.isNull()) data_.reset();
}

bool Picture::Empty() const { return !data_; }
int Picture::Width_Pixels() const { return data_ ? data_->image.width() : 0; }
int Picture::Height_Pixels() const { return data_ ? data_->image.height() : 0; }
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

// For each of `to` pixels of an axis of `cells` cells, the pixel of `from` it shows: the same
// place in the same cell, the cell's ends on the ends.
std::vector<int> Axis_Map(int from, int to, int cells) {
    std::vector<int> map(static_cast<std::size_t>(to));
    for (int p = 0; p < to; ++p) {
        const int cell = p * cells / to;
        const int t0 = Cell_Start(cell, cells, to), t1 = Cell_Start(cell + 1, cells, to) - 1;
        const int s0 = Cell_Start(cell, cells, from), s1 = Cell_Start(cell + 1, cells, from) - 1;
        const int span = t1 - t0;
        map[static_cast<std::size_t>(p)] = span > 0 ? s0 + ((p - t0) * (s1 - s0) * 2 + span) / (2 * span) : s0;
    }
    return map;
}

}  // namespace

Picture Grid_Scaled(const Picture& picture, int width, int height, int columns, int rows) {
    if (picture.Empty() || (picture.Width_Pixels() == width && picture.Height_Pixels() == height)) return picture;
    if (width <= 0 || height <= 0 || columns <= 0 || rows <= 0) return Picture();
    const QImage from = picture.data()->image.convertToFormat(QImage::Format_RGB32);
    const std::vector<int> xs = Axis_Map(from.width(), width, columns);
    const std::vector<int> ys = Axis_Map(from.height(), height, rows);
    QImage to(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(ys[static_cast<std::size_t>(y)]));
        auto* line = reinterpret_cast<QRgb*>(to.scanLine(y));
        for (int x = 0; x < width; ++x) line[x] = source[xs[static_cast<std::size_t>(x)]];
    }
    auto data = std::make_shared<Picture::Data>();
    data->image = std::move(to);
    return Picture(std::move(data));
}

bool SavePicture(const Picture& picture, std::string_view path) {
    if (picture.Empty()) return false;
    QString file = QString::fromStdString(basic::Resolve_Path(path).string());
    QString lower = file.toLower();
    const char* format = lower.endsWith(".jpg") || lower.endsWith(".jpeg") ? "JPEG" : "BMP";
    QImageWriter writer(file, format);
    if (format[0] == 'J') writer.setQuality(90);
    return writer.write(picture.data()->image);
}

}  // namespace platform

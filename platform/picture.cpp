#include <QImageReader>
#include <QImageWriter>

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

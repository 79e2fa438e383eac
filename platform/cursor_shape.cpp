#include "platform/cursor_shape.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "core/basic/paths.h"
#include "platform/control.h"
#include "platform/cursor_file.h"
#include "platform/qt_internal.h"

namespace platform::qt {

namespace {

// Hot spot of the first image of a .cur file (its directory entry holds it).
bool Cur_Hot_Spot(const QByteArray& bytes, int& x, int& y) {
    if (bytes.size() < 6 + 16) return false;
    auto u16 = [&](int at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at])) |
               (static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 8);
    };
    if (u16(0) != 0 || u16(2) != 2 || u16(4) < 1) return false;
    x = u16(6 + 4);
    y = u16(6 + 6);
    return true;
}

// The picture of a cursor file and its hot spot (-1 when the file has none); a null image
// when the file cannot be read.
QImage Cursor_Image(const std::string& cursor_file, int& hot_x, int& hot_y) {
    hot_x = hot_y = -1;
    QFile file(QString::fromStdString(basic::Resolve_Path(cursor_file).string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    QImage image;
    if (Cur_Hot_Spot(bytes, hot_x, hot_y)) {
        // Qt reads a .cur through its icon reader once the type word says "icon".
        QByteArray as_icon = bytes;
        as_icon[2] = 1;
        image.loadFromData(as_icon, "ICO");
    }
    if (image.isNull()) image.loadFromData(bytes);
    return image;
}

}  // namespace

QCursor Cursor_For(int mouse_pointer, const std::string& cursor_file) {
    switch (mouse_pointer) {
        case vbArrow: return QCursor(Qt::ArrowCursor);
        case vbCrosshair: return QCursor(Qt::CrossCursor);
        case vbIbeam: return QCursor(Qt::IBeamCursor);
        case vbSizePointer: return QCursor(Qt::SizeAllCursor);
        case vbSizeNESW: return QCursor(Qt::SizeBDiagCursor);
        case vbSizeNS: return QCursor(Qt::SizeVerCursor);
        case vbSizeNWSE: return QCursor(Qt::SizeFDiagCursor);
        case vbSizeWE: return QCursor(Qt::SizeHorCursor);
        case vbUpArrow: return QCursor(Qt::UpArrowCursor);
        case vbHourglass: return QCursor(Qt::WaitCursor);
        case vbNoDrop: return QCursor(Qt::ForbiddenCursor);
        case vbArrowHourglass: return QCursor(Qt::BusyCursor);
        case vbArrowQuestion: return QCursor(Qt::WhatsThisCursor);
        case vbSizeAll: return QCursor(Qt::SizeAllCursor);
        case vbCustom: break;
        default: return QCursor(Qt::ArrowCursor);
    }
    if (cursor_file.empty()) return QCursor(Qt::ArrowCursor);
    int hot_x = -1, hot_y = -1;
    const QImage image = Cursor_Image(cursor_file, hot_x, hot_y);
    if (image.isNull()) return QCursor(Qt::ArrowCursor);
    QPixmap pixmap = QPixmap::fromImage(image);
    if (hot_x < 0 || hot_x >= pixmap.width()) hot_x = -1;
    if (hot_y < 0 || hot_y >= pixmap.height()) hot_y = -1;
    return QCursor(pixmap, hot_x, hot_y);
}

}  // namespace platform::qt

namespace platform {

bool Cursor_Readable(std::string_view cursor_file) {
    int hot_x = -1, hot_y = -1;
    return !cursor_file.empty() && !qt::Cursor_Image(std::string(cursor_file), hot_x, hot_y).isNull();
}

}  // namespace platform

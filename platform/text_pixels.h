// Private to the platform layer: the pixels a text printed on a drawing surface left, kept to
// be given again. A drawn menu prints every one of its rows again on each step, each at the
// place and in the ink it had, over the plain colour its box was cleared to; laying the text
// out and painting its glyphs costs far more than writing the pixels they gave.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::raster {

// Whether prints give kept pixels (Keep_Texts), and the count of those given (Texts_Given).
bool Texts_Kept();
void Text_Given();

// One print of a text: where its pen starts (whole pixels), its ink, and the area of the image
// its painting may change.
struct Text_Print {
    QPoint at;
    QRgb ink = 0;
    QRect area;
    bool operator==(const Text_Print&) const = default;
};

// What a print left over the plain colour `under`: row by row of its area, the columns from
// first to last (none where first > last) as indexes into `colours`, 0 standing for `under`.
struct Kept_Print {
    Text_Print print;
    QRgb under = 0;
    struct Row {
        std::uint16_t first = 1, last = 0;
    };
    std::vector<Row> rows;
    std::vector<std::uint8_t> indexes;
    std::vector<QRgb> colours;
};

// A print seen over the plain colour `under`.
struct Seen_Print {
    Text_Print print;
    QRgb under = 0;
    bool operator==(const Seen_Print&) const = default;
};

// The pixels the prints of a text left over areas of one colour, at a few places (a menu's
// separator rows print one text at several). A print is kept once it was seen twice, so that a
// text printed once at a place (a drawing's text at a view) costs no keeping.
class Text_Pixels {
public:
    // Writes the kept pixels when `print` is a print kept and every pixel of its area is the
    // colour it was printed over; false, writing nothing, otherwise.
    bool Give(QImage& image, const Text_Print& print) const;
    // Paints the print with `paint`; keeps what it left when the same print was seen before
    // over the same plain colour, its area inside the image, and the painting changed nothing
    // outside that area.
    template <class Paint>
    void Paint_And_Keep(QImage& image, const Text_Print& print, Paint&& paint) {
        std::vector<std::uint32_t> around;
        const std::optional<QRgb> under = Before_Paint(image, print, around);
        paint();
        if (under) After_Paint(image, print, *under, around);
    }
    // The memory the kept pixels take.
    std::size_t Bytes() const;

private:
    // The places kept and seen at most, the oldest making way.
    static constexpr std::size_t Most_Places = 4;
    std::vector<Kept_Print> kept_;
    std::vector<Seen_Print> seen_;   // prints seen once and not kept

    // The plain colour under a print to be kept once painted, with the pixels around its area
    // (`around`); none when the painting is not to be kept.
    std::optional<QRgb> Before_Paint(const QImage& image, const Text_Print& print, std::vector<std::uint32_t>& around);
    // Keeps what the painting left unless it changed the pixels around its area.
    void After_Paint(const QImage& image, const Text_Print& print, QRgb under,
                     const std::vector<std::uint32_t>& around);
};

}  // namespace platform::raster

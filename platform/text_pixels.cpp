/*
 * Remembers the pixels a text left over one plain colour and writes them back instead of painting
 * it again. A print goes from unknown to seen to kept: Before_Paint notes its first painting and,
 * at the second, records the pixels around it; After_Paint compares those and has Keep encode the
 * area as trimmed rows of colour indexes, which Give replays. The switch and the count at the top
 * are process-wide, and Text_Pixels itself consults neither.
 */
#include "platform/text_pixels.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "platform/raster.h"
#include "platform/seen.h"

namespace platform {

namespace {
bool keeping = true;      // Keep_Texts
std::size_t given = 0;    // Texts_Given
}  // namespace

void Keep_Texts(bool on) { keeping = on; }
std::size_t Texts_Given() { return given; }

namespace raster {

bool Texts_Kept() { return keeping; }
void Text_Given() { ++given; }

namespace {

// Colours a kept print has at most: its smoothed edges give a few dozen over a plain colour.
constexpr std::size_t Most_Colours = 256;

// Whether `area` lies inside the image and is all one colour, which `colour` is given.
bool Plain(const QImage& image, const QRect& area, QRgb& colour) {
    // Rows are read as 32-bit pixels, so other depths are refused; an empty area has no first
    // pixel to take the colour from.
    if (image.depth() != 32 || area.isEmpty() || !image.rect().contains(area)) return false;
    colour = Pixel_Row(image, area.top())[area.left()];
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (!All_Pixels(Pixel_Row(image, y) + area.left(), area.width(), colour)) return false;
    return true;
}

// What the painting of `print` over `under` left in its area; none when it has more colours
// than an index holds.
std::optional<Kept_Print> Keep(const QImage& image, const Text_Print& print, QRgb under) {
    // Columns are stored in 16 bits: the widest area accepted, 65535, has 65534 as its last
    // column.
    if (print.area.width() > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    Kept_Print k;
    k.print = print;
    k.under = under;
    k.rows.assign(static_cast<std::size_t>(print.area.height()), {});
    k.colours.assign(1, under);
    std::size_t last_index = 0;
    for (int r = 0; r < print.area.height(); ++r) {
        const std::uint32_t* pixels = Pixel_Row(image, print.area.top() + r) + print.area.left();
        int first = 0, last = print.area.width() - 1;
        while (first <= last && pixels[first] == under) ++first;
        while (last >= first && pixels[last] == under) --last;
        // A row left wholly in the under colour keeps the default first 1, last 0 and adds no
        // indexes. If columns 3 to 6 changed, the row stores 3 and 6 and four indexes.
        if (first > last) continue;
        k.rows[static_cast<std::size_t>(r)] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last)};
        for (int x = first; x <= last; ++x) {
            const QRgb c = pixels[x];
            if (k.colours[last_index] != c) {
                const auto found = std::find(k.colours.begin(), k.colours.end(), c);
                last_index = static_cast<std::size_t>(found - k.colours.begin());
                if (last_index == k.colours.size()) {
                    // Indexes 0 to 255 fill a byte, so a 257th colour gives the print up.
                    if (k.colours.size() == Most_Colours) return std::nullopt;
                    k.colours.push_back(c);
                }
            }
            k.indexes.push_back(static_cast<std::uint8_t>(last_index));
        }
    }
    k.indexes.shrink_to_fit();
    k.colours.shrink_to_fit();
    return k;
}

// Adds `item` to `list`, the oldest making way once it holds `most`.
template <class T>
void Add_Newest(std::vector<T>& list, T item, std::size_t most) {
    if (list.size() == most) list.erase(list.begin());
    list.push_back(std::move(item));
}

}  // namespace

bool Text_Pixels::Give(QImage& image, const Text_Print& print) const {
    const auto k = std::find_if(kept_.begin(), kept_.end(), [&](const Kept_Print& k) { return k.print == print; });
    QRgb under = 0;
    if (k == kept_.end() || !Plain(image, print.area, under) || under != k->under) return false;
    // Runs on across the rows, since no row stores where its indexes begin: the rows skipped and
    // the columns walked must match those of Keep.
    std::size_t next = 0;
    for (int r = 0; r < print.area.height(); ++r) {
        const Kept_Print::Row& row = k->rows[static_cast<std::size_t>(r)];
        if (row.first > row.last) continue;
        auto* pixels = reinterpret_cast<std::uint32_t*>(image.scanLine(print.area.top() + r)) + print.area.left();
        for (int x = row.first; x <= row.last; ++x) pixels[x] = k->colours[k->indexes[next++]];
    }
    return true;
}

std::optional<QRgb> Text_Pixels::Before_Paint(const QImage& image, const Text_Print& print,
                                             std::vector<std::uint32_t>& around) {
    QRgb under = 0;
    if (!Plain(image, print.area, under)) return std::nullopt;
    const Seen_Print seen{print, under};
    const auto before = std::find(seen_.begin(), seen_.end(), seen);
    if (before == seen_.end()) {
        Add_Newest(seen_, seen, Most_Places);
        return std::nullopt;
    }
    // The print leaves the seen list whether or not it ends up kept; one refused after painting
    // counts as new and needs two more paintings to be tried again.
    seen_.erase(before);
    around = Pixels_Around(image, print.area, 1);
    return under;
}

void Text_Pixels::After_Paint(const QImage& image, const Text_Print& print, QRgb under,
                              const std::vector<std::uint32_t>& around) {
    // A painting that reached past its area is not kept: the area alone would be given again.
    if (Pixels_Around(image, print.area, 1) != around) return;
    // The same print over another colour replaces the old entry, so Give can search by print
    // alone.
    std::erase_if(kept_, [&](const Kept_Print& k) { return k.print == print; });
    if (auto k = Keep(image, print, under)) Add_Newest(kept_, std::move(*k), Most_Places);
}

std::size_t Text_Pixels::Bytes() const {
    std::size_t bytes = kept_.capacity() * sizeof(Kept_Print) + seen_.capacity() * sizeof(Seen_Print);
    for (const Kept_Print& k : kept_)
        bytes += k.rows.capacity() * sizeof(Kept_Print::Row) + k.indexes.capacity() +
                 k.colours.capacity() * sizeof(QRgb);
    return bytes;
}

}  // namespace raster

}  // namespace platform

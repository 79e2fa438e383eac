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

const std::uint32_t* Row_Of(const QImage& image, int y) {
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
}

// Whether `area` lies inside the image and is all one colour, which `colour` is given.
bool Plain(const QImage& image, const QRect& area, QRgb& colour) {
    if (image.depth() != 32 || area.isEmpty() || !image.rect().contains(area)) return false;
    colour = Row_Of(image, area.top())[area.left()];
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (!All_Pixels(Row_Of(image, y) + area.left(), area.width(), colour)) return false;
    return true;
}

// The pixels of the image on the one-pixel ring around `area`, in a fixed order.
std::vector<std::uint32_t> Ring(const QImage& image, const QRect& area) {
    std::vector<std::uint32_t> ring;
    const QRect outer = area.adjusted(-1, -1, 1, 1).intersected(image.rect());
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        const std::uint32_t* row = Row_Of(image, y);
        if (y < area.top() || y > area.bottom()) {
            ring.insert(ring.end(), row + outer.left(), row + outer.right() + 1);
            continue;
        }
        if (outer.left() < area.left()) ring.push_back(row[outer.left()]);
        if (outer.right() > area.right()) ring.push_back(row[outer.right()]);
    }
    return ring;
}

// What the painting of `print` over `under` left in its area; none when it has more colours
// than an index holds.
std::optional<Kept_Print> Keep(const QImage& image, const Text_Print& print, QRgb under) {
    if (print.area.width() > std::numeric_limits<std::uint16_t>::max()) return std::nullopt;
    Kept_Print k;
    k.print = print;
    k.under = under;
    k.rows.assign(static_cast<std::size_t>(print.area.height()), {});
    k.colours.assign(1, under);
    std::size_t last_index = 0;
    for (int r = 0; r < print.area.height(); ++r) {
        const std::uint32_t* pixels = Row_Of(image, print.area.top() + r) + print.area.left();
        int first = 0, last = print.area.width() - 1;
        while (first <= last && pixels[first] == under) ++first;
        while (last >= first && pixels[last] == under) --last;
        if (first > last) continue;
        k.rows[static_cast<std::size_t>(r)] = {static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(last)};
        for (int x = first; x <= last; ++x) {
            const QRgb c = pixels[x];
            if (k.colours[last_index] != c) {
                last_index = static_cast<std::size_t>(std::find(k.colours.begin(), k.colours.end(), c) - k.colours.begin());
                if (last_index == k.colours.size()) {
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
    std::size_t next = 0;
    for (int r = 0; r < print.area.height(); ++r) {
        const Kept_Print::Row& row = k->rows[static_cast<std::size_t>(r)];
        if (row.first > row.last) continue;
        auto* pixels = reinterpret_cast<std::uint32_t*>(image.scanLine(print.area.top() + r)) + print.area.left();
        for (int x = row.first; x <= row.last; ++x) pixels[x] = k->colours[k->indexes[next++]];
    }
    return true;
}

void Text_Pixels::Paint_And_Keep(QImage& image, const Text_Print& print, const std::function<void()>& paint) {
    QRgb under = 0;
    if (!Plain(image, print.area, under)) {
        paint();
        return;
    }
    const Seen_Print seen{print, under};
    const auto before = std::find(seen_.begin(), seen_.end(), seen);
    if (before == seen_.end()) {
        Add_Newest(seen_, seen, Most_Places);
        paint();
        return;
    }
    seen_.erase(before);
    const std::vector<std::uint32_t> ring = Ring(image, print.area);
    paint();
    // A painting that reached past its area is not kept: the area alone would be given again.
    if (Ring(image, print.area) != ring) return;
    std::erase_if(kept_, [&](const Kept_Print& k) { return k.print == print; });
    if (auto k = Keep(image, print, under)) Add_Newest(kept_, std::move(*k), Most_Places);
}

std::size_t Text_Pixels::Bytes() const {
    std::size_t bytes = kept_.capacity() * sizeof(Kept_Print) + seen_.capacity() * sizeof(Seen_Print);
    for (const Kept_Print& k : kept_)
        bytes += k.rows.capacity() * sizeof(Kept_Print::Row) + k.indexes.capacity() + k.colours.capacity() * sizeof(QRgb);
    return bytes;
}

}  // namespace raster

}  // namespace platform

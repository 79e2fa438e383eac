// Private to the platform layer: the application's style, with the panels of the entry boxes
// kept once painted.
#pragma once

#include <QImage>
#include <QProxyStyle>
#include <array>
#include <cstdint>
#include <list>
#include <vector>

namespace platform {

// The application's own style (the one Qt chose), with one change: an entry box's panel (its
// background and smoothed frame), painted again over the same pixels with the same size, state
// and colours, is given the pixels the style's painting left there before. The style paints the
// frame with a smoothed pen, which for a box as wide as the window costs more than the rest of a
// drafting step, and a box's text changes at every step. What is kept are the pixels under the
// panel and the pixels the style left, as runs of equal columns (a frame is the same all along
// its straight edges), so a wide panel keeps a few columns, not its width. Where the painter
// paints anything but an image's pixels as they are (scaled, faded, clipped within the panel,
// onto something else than an image) the style paints as always.
class Panel_Cache_Style : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
private:
    struct Kept_Panel {
        std::array<std::uint64_t, 12> key;   // everything the style's painting of it reads
        std::vector<int> runs;            // the widths of the runs of equal columns
        QImage under, painted;            // a column a run: the pixels before and after
    };
    mutable std::list<Kept_Panel> kept_;   // the panel used last first
};

}  // namespace platform

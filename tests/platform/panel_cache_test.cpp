#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "platform/panel_cache.h"
#include "platform/seen.h"
#include "platform/system.h"

namespace {

// A background whose rows and bands of 300 columns all differ (`seed` gives another), so that
// pixels blended over it wrongly show; a window's plain background has as few runs of equal
// columns as these bands.
QImage Background(QSize size, int seed) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int band = x / 300;
            image.setPixel(x, y, qRgb((band * 37 + y * 11 + seed) & 255, (band * 5 + y * 73) & 255, (band * y + 91 + seed) & 255));
        }
    return image;
}

const platform::Panel_Cache_Style& App_Style() {
    platform::Init_Application();
    const auto* style = dynamic_cast<const platform::Panel_Cache_Style*>(QApplication::style());
    if (style == nullptr) throw std::runtime_error("the application's style keeps no panels");
    return *style;
}

TEST(Panel_Cache_Test, APanelPaintedAgainGetsThePixelsOfQtsOwnStyle) {
    const platform::Panel_Cache_Style& style = App_Style();
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    QWidget window;
    QLineEdit edit(&window);
    struct Case {
        const char* name;
        int width, height;
        QStyle::State add, remove;
        bool given = true;   // the kept panel given when painted again over the same pixels
    };
    const Case cases[] = {
        {"a box of the width of a window", 1920, 20, {}, {}},
        {"a narrow box", 3, 20, {}, {}},
        // Its frame reaches past its box, which the kept pixels leave out: painted each time.
        {"one column", 1, 20, {}, {}, false},
        {"a short box", 60, 2, {}, {}},
        {"a box with the focus", 140, 22, QStyle::State_HasFocus, {}},
        {"a box read only", 140, 22, QStyle::State_ReadOnly, {}},
        {"a box switched off", 140, 22, {}, QStyle::State_Enabled},
        {"under the pointer", 140, 22, QStyle::State_MouseOver, {}},
    };
    for (const Case& c : cases) {
        QStyleOptionFrame option;
        option.initFrom(&edit);
        option.rect = QRect(5, 3, c.width, c.height);
        option.lineWidth = 2;
        option.state |= QStyle::State_Sunken | c.add;
        option.state &= ~c.remove;
        // Each painted over the background at an odd place, the last over another background.
        auto paint = [&](const QStyle& with, int seed) {
            QImage image = Background(option.rect.size() + QSize(9, 7), seed);
            QPainter p(&image);
            p.setPen(edit.palette().color(QPalette::Text));
            with.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, &edit);
            return image;
        };
        const std::size_t reused = platform::Panels_Given();
        EXPECT_TRUE(paint(style, 0) == paint(*fusion, 0)) << c.name << ": painted first";
        EXPECT_TRUE(paint(style, 0) == paint(*fusion, 0)) << c.name << ": painted again over the same pixels";
        EXPECT_EQ(platform::Panels_Given(), reused + (c.given ? 1 : 0)) << c.name << ": the kept panel given or not";
        EXPECT_TRUE(paint(style, 1) == paint(*fusion, 1)) << c.name << ": painted again over other pixels";
        EXPECT_EQ(platform::Panels_Given(), reused + (c.given ? 1 : 0)) << c.name << ": the kept panel was given over other pixels";
    }
}

TEST(Panel_Cache_Test, AnEntryBoxWhoseTextChangesShowsThePixelsOfQtsOwnStyle) {
    App_Style();
    // Two boxes alike in a window, one of them under Qt's own style, shown in the window's image
    // after each change of their text.
    QWidget window;
    window.resize(700, 60);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(200, 120, 40));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    QLineEdit ours(&window), own(&window);
    own.setStyle(fusion.get());
    for (QLineEdit* edit : {&ours, &own}) edit->resize(600, 21);
    ours.move(10, 5);
    own.move(10, 32);
    const std::size_t reused = platform::Panels_Given();
    for (const char* text : {"", "  Big =1     Zoom_x =1", "ホイール"}) {
        ours.setText(QString::fromUtf8(text));
        own.setText(QString::fromUtf8(text));
        const QImage whole = window.grab().toImage();
        EXPECT_TRUE(whole.copy(QRect(8, 3, 604, 25)) == whole.copy(QRect(8, 30, 604, 25))) << "text \"" << text << "\"";
    }
    EXPECT_EQ(platform::Panels_Given(), reused + 2) << "the box's panel was painted anew each time";
}

}  // namespace

/*
 * Answers questions about where controls lie and how they stack, read from their live Qt widgets
 * at the moment of the call; no answer is cached. Rectangles stay QRect in global coordinates
 * while they are intersected, and become Pixel_Rect only as they are returned. A control without a
 * widget gives an empty result, or false for stacking, never an error.
 */
#include "platform/seen.h"

#include <QWidget>
#include <algorithm>

#include "platform/qt_internal.h"
#include "platform/screen.h"

namespace platform {
namespace {

QRect Global_Rect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

Pixel_Rect To_Pixel_Rect(const QRect& r) {
    if (r.isEmpty()) return {};
    // QRect::right() is the last pixel inside, so the excluded edge is left plus width: left 10
    // and width 5 give right 15, where right() says 14.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

Pixel_Rect Screen_Rect(const Control& control) {
    const QWidget* widget = control.Widget();
    return widget ? To_Pixel_Rect(Global_Rect(widget)) : Pixel_Rect{};
}

Pixel_Rect Seen_Rect(const Control& control) {
    const QWidget* widget = control.Widget();
    if (!widget) return {};
    const QWidget* window = widget->window();
    // Hidden is judged relative to the window, so a window not yet shown does not make its
    // controls count as hidden.
    if (!widget->isVisibleTo(window)) return {};
    QRect seen = Global_Rect(widget);
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget()) seen &= Global_Rect(p);
    seen &= QRect(0, 0, Screen::Width_Pixels(), Screen::Height_Pixels());
    return To_Pixel_Rect(seen);
}

bool Drawn_Over(const Control& front, const Control& back) {
    QWidget* mine = front.Widget();
    QWidget* theirs = back.Widget();
    if (!mine || !theirs || mine == theirs) return false;
    if (theirs->isAncestorOf(mine)) return true;
    if (mine->isAncestorOf(theirs)) return false;
    // The two children of the shared container that hold each control.
    for (QWidget* a = mine; a->parentWidget(); a = a->parentWidget()) {
        QWidget* shared = a->parentWidget();
        if (!shared->isAncestorOf(theirs)) continue;
        // The shared container holds `theirs`, so this climb must end at one of its direct
        // children.
        QWidget* b = theirs;
        while (b->parentWidget() != shared) b = b->parentWidget();
        const QObjectList& order = shared->children();
        // Qt paints siblings in child-list order, so the later one lies on top.
        return order.indexOf(a) > order.indexOf(b);
    }
    // No common parent: the two are in separate trees, whose order is not told here.
    return false;
}

Picture Face_Picture(const Control& control) {
    QWidget* widget = control.Widget();
    if (!widget) return {};
    auto data = std::make_shared<Picture::Data>();
    data->image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return Picture(data);
}

std::vector<Control*> Window_Controls(const Control& any) {
    std::vector<Control*> controls;
    const QWidget* widget = any.Widget();
    if (!widget) return controls;
    // The search goes through all depths but leaves out the window's own widget.
    for (QWidget* w : widget->window()->findChildren<QWidget*>()) {
        Control* c = Control::Of_Widget(w);
        if (c && std::find(controls.begin(), controls.end(), c) == controls.end()) controls.push_back(c);
    }
    return controls;
}

}  // namespace platform

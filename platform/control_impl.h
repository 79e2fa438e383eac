// Private to the platform layer: the state every control keeps and the event filter that turns
// Qt's input events into the control's events.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/control.h"

namespace platform {

class Control_Filter : public QObject {
public:
    Control_Filter(Control* control, QObject* parent) : QObject(parent), control_(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Control* control_;
    bool after_double_click_ = false;
};

struct Control::Impl {
    Control* self = nullptr;
    Container* container = nullptr;
    QPointer<QWidget> widget;
    Control_Filter* filter = nullptr;
    float left = 0, top = 0, width = 0, height = 0;
    // Whether code has given the width (height); until then the control has a stand-in size.
    bool width_given = false, height_given = false;
    bool visible = true;
    bool enabled = true;
    std::string tool_tip, tag, name;
    long back_color = 0x8000000FL;
    long fore_color = 0x80000012L;
    std::string font_name = "MS UI Gothic";
    float font_size = 9.0f;
    bool font_bold = false, font_italic = false, font_underline = false;
    int mouse_pointer = 0;
    std::string mouse_icon;
    int index = -1;
    int tab_index = -1;
    int drag_mode = 0;
    int ole_drop_mode = 0;
    // Picture boxes, images, labels and frames raise Click from a left press and release;
    // buttons and lists raise it from their own signals.
    bool click_from_mouse = false;
    // Text boxes raise Click from a left press and release too, but leave the mouse to the box
    // (the caret and the selection follow it).
    bool click_keeps_mouse = false;
    // Command buttons, check boxes and option buttons change their value and raise Click while
    // the widget takes the release, before MouseUp (see Click_Order in event_order.h).
    bool click_before_mouse_up = false;
    // Text boxes and combo boxes insert a character the KeyPress handler changed.
    std::function<void(int key_ascii)> insert_character;
    std::function<void()> apply_colors;

    void Apply_Font();
    void Apply_Cursor();
};

// Installs the control's event filter on a widget (the control's own or an inner one, such as
// the edit field of a combo box).
void Watch_Widget(Control& control, QWidget* widget);

}  // namespace platform

#include <QObject>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include "platform/form.h"
#include "platform/qt_internal.h"
#include "platform/system.h"

namespace platform {

namespace {

// Turns the wheel events that reach a window into whole notches and lets every event go on.
class Wheel_Filter : public QObject {
public:
    Wheel_Filter(Form& form, std::function<void(int)> on_notch)
        : QObject(form.Window_Widget()), form_(&form), on_notch_(std::move(on_notch)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // A disabled window takes no input.
        if (event->type() != QEvent::Wheel || qt::Input_Of_Disabled(static_cast<QWidget*>(watched), event))
            return false;
        auto* e = static_cast<QWheelEvent*>(event);
        int delta = e->angleDelta().y();
        if (delta == 0) delta = e->angleDelta().x();
        // Touchpads send small steps: they add up to whole notches of 120.
        sum_ += delta;
        QPointer<Wheel_Filter> alive(this);
        while (alive && (sum_ >= 120 || sum_ <= -120)) {
            int step = sum_ > 0 ? 1 : -1;
            sum_ -= step * 120;
            // Each notch passes the program's door first, as reaching the control under the pointer.
            auto* window = static_cast<QWidget*>(parent());
            QWidget* under = window->childAt(window->mapFromGlobal(e->globalPosition().toPoint()));
            form_->Pass_Input_Door({Window_Input::Wheel, Control::Of_Widget(under)});
            if (!alive || form_->Events_Suppressed()) break;
            on_notch_(step);
        }
        return false;
    }

private:
    Form* form_;
    std::function<void(int)> on_notch_;
    int sum_ = 0;
};

}  // namespace

void Install_Wheel_Filter(Form& form, std::function<void(int notches)> on_notch) {
    Remove_Wheel_Filter(form);
    QWidget* window = form.Window_Widget();
    auto* filter = new Wheel_Filter(form, std::move(on_notch));
    filter->setObjectName(QStringLiteral("drimosa-wheel"));
    window->installEventFilter(filter);
}

void Remove_Wheel_Filter(Form& form) {
    QWidget* window = form.Window_Widget();
    for (QObject* child : window->children()) {
        if (child->objectName() == QStringLiteral("drimosa-wheel")) {
            window->removeEventFilter(child);
            child->deleteLater();
            child->setObjectName(QString());
        }
    }
}

}  // namespace platform

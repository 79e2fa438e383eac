/*
 * Raises a timer event from a repeating QTimer whose timeouts all go through Fire. The setters
 * store the state and Restart brings the clock in line with it; Fire checks that state, rearms or
 * disables the timer, and only then runs the handler, which may change or destroy the timer.
 */
#include "platform/timer.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/qt_internal.h"

namespace platform {

struct Timer_Control::Impl {
    Container* container = nullptr;
    QTimer clock;
    int interval = 0;
    bool enabled = true;
    bool single_shot = false;
    bool in_handler = false;
    // Cleared when the timer is destroyed, so a handler that destroys it is noticed.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

Timer_Control::Timer_Control(Container* container) : impl_(std::make_unique<Impl>()) {
    qt::Ensure_App();
    impl_->container = container;
    // The lambda holds a bare pointer to this control; the connection ends with the clock, which
    // the control owns.
    QObject::connect(&impl_->clock, &QTimer::timeout, [this] { Fire(); });
}

Timer_Control::~Timer_Control() {
    *impl_->alive = false;
    impl_->clock.stop();
}

int Timer_Control::Interval() const { return impl_->interval; }
void Timer_Control::Interval(int milliseconds) {
    impl_->interval = std::max(milliseconds, 0);
    Restart();
}

bool Timer_Control::Enabled() const { return impl_->enabled; }
void Timer_Control::Enabled(bool value) {
    if (value == impl_->enabled) return;
    impl_->enabled = value;
    Restart();
}

bool Timer_Control::Single_Shot() const { return impl_->single_shot; }
void Timer_Control::Single_Shot(bool value) { impl_->single_shot = value; }

void Timer_Control::Restart() {
    if (impl_->enabled && impl_->interval > 0)
        impl_->clock.start(impl_->interval);
    else
        impl_->clock.stop();
}

bool Timer_Control::Fire() {
    Impl& t = *impl_;
    // A timeout arriving while the handler pumps events is dropped, not queued.
    if (!t.enabled || t.interval <= 0 || t.in_handler) return false;
    if (t.container && t.container->Owner_Form().Events_Suppressed()) {
        t.clock.stop();
        return false;
    }
    // Done before the handler so that its own changes last: a single-shot handler may call
    // Enabled(true) to run once more.
    if (t.single_shot)
        Enabled(false);
    else
        t.clock.start(t.interval);
    // Marks the handler as running until it returns, also when it throws or destroys the timer.
    struct Running {
        Impl& t;
        std::shared_ptr<bool> alive;
        explicit Running(Impl& timer) : t(timer), alive(timer.alive) { t.in_handler = true; }
        // The timer's state may be gone here, so the flag is read through this guard's own shared
        // pointer before that state is touched.
        ~Running() {
            if (*alive) t.in_handler = false;
        }
    } running(t);
    Timer();
    return true;
}

void Run_After(int milliseconds, std::function<void()> action) {
    qt::Ensure_App();
    QTimer::singleShot(std::max(milliseconds, 0), QCoreApplication::instance(), std::move(action));
}

void Run_On_Event_Loop(std::function<void()> action) {
    QCoreApplication* app = QCoreApplication::instance();
    // Queued even when called from the application's own thread, so the action does not run inside
    // the caller.
    if (app != nullptr) QMetaObject::invokeMethod(app, std::move(action), Qt::QueuedConnection);
}

}  // namespace platform

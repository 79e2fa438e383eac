#include "platform/idle_work.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QTimer>
#include <deque>
#include <utility>

#include "core/basic/shared_state.h"

namespace platform {
namespace {

// Runs the pieces from a timer of no interval (the event loop's idle source) and watches the
// application's events while any wait.
class Idle_Runner : public QObject {
public:
    Idle_Runner() {
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Run_One(); });
    }
    void Add(std::function<void()> piece) {
        pieces_.push_back(std::move(piece));
        if (!watching_ && QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->installEventFilter(this);
            watching_ = true;
            pointer_ = QCursor::pos();
        }
        timer_.start();
    }
    int Left() const { return static_cast<int>(pieces_.size()); }
    void Drop() {
        pieces_.clear();
        timer_.stop();
        Stop_Watching();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseMove: {
            // A window shown or moved under a pointer that stays where it was gets a move at
            // that place: not the user's.
            const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
            if (at == pointer_) break;
            Drop();
            break;
        }
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            Drop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Run_One() {
        if (pieces_.empty()) return;
        std::function<void()> piece = std::move(pieces_.front());
        pieces_.pop_front();
        piece();
        if (pieces_.empty())
            Stop_Watching();
        else
            timer_.start();
    }
    void Stop_Watching() {
        if (watching_ && QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
        watching_ = false;
    }

    QTimer timer_;
    std::deque<std::function<void()>> pieces_;
    bool watching_ = false;
    QPoint pointer_;   // where the pointer was when the watch began
};

Idle_Runner* The_Runner = nullptr;   // made at the first piece; lives as long as the application's loop

Idle_Runner& Runner() {
    if (The_Runner == nullptr) The_Runner = new Idle_Runner;
    return *The_Runner;
}

// Work left by a run before the shared state's reset is not the next run's.
void Reset_Idle_Work() {
    if (The_Runner != nullptr) The_Runner->Drop();
}
const basic::Shared_State_Reset reset_idle_work{&Reset_Idle_Work};

}  // namespace

void Idle_Work_Add(std::function<void()> piece) { Runner().Add(std::move(piece)); }
int Idle_Work_Left() { return Runner().Left(); }
void Idle_Work_Drop() { Runner().Drop(); }

}  // namespace platform

// The work done while the program waits: it runs from the event loop, and the user's input
// drops what is left of it; events that are not the user's keep it.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/idle_work.h"
#include "platform/platform.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

class Idle_Work_Test : public Platform_Test {
public:
    void SetUp() override {
        Platform_Test::SetUp();
        canvas = std::make_unique<Canvas>();   // the platform's application, and a window under the events
        canvas->Show();
    }
    // Three pieces, each counting itself when it runs.
    void Add_Three() {
        for (int k = 0; k < 3; ++k) Idle_Work_Add([this] { ++ran; });
    }
    void Move_Pointer_By(int dx) {
        const QPoint at = QCursor::pos() + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, Widget().mapFromGlobal(at), at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&Widget(), &move);
    }
    void Run_All() {
        for (int pass = 0; pass < 20 && Idle_Work_Left() > 0; ++pass) DoEvents();
    }

    std::unique_ptr<Canvas> canvas;
    QWidget& Widget() { return *canvas->Window_Widget(); }
    int ran = 0;
};

TEST_F(Idle_Work_Test, TheUsersInputDropsTheWorkLeftAndNothingElseDoes) {
    struct Case {
        const char* what;
        std::function<void(Idle_Work_Test&)> event;
        int runs;
    };
    const Case cases[] = {
        {"no event", [](Idle_Work_Test&) {}, 3},
        // A window shown under a pointer that stays where it is gets a move at its place.
        {"a move where the pointer is", [](Idle_Work_Test& t) { t.Move_Pointer_By(0); }, 3},
        {"a move of the pointer", [](Idle_Work_Test& t) { t.Move_Pointer_By(5); }, 0},
        {"a key", [](Idle_Work_Test& t) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
             QApplication::sendEvent(&t.Widget(), &key);
         }, 0},
        {"a press", [](Idle_Work_Test& t) {
             const QPoint at = QCursor::pos();
             QMouseEvent press(QEvent::MouseButtonPress, t.Widget().mapFromGlobal(at), at, Qt::LeftButton, Qt::LeftButton,
                               Qt::NoModifier);
             QApplication::sendEvent(&t.Widget(), &press);
         }, 0},
        // A test's or a run's reset of the shared state: what the run before left is not the next one's.
        {"a reset of the shared state", [](Idle_Work_Test&) { basic::Reset_Shared_State(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ran = 0;
        Add_Three();
        c.event(*this);
        Run_All();
        EXPECT_EQ(Idle_Work_Left(), 0);
        EXPECT_EQ(ran, c.runs);
    }
}

}  // namespace

// The timer control: repeating and single-shot, fired by the event loop or at once by a test.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/platform.h"
#include "platform/simulate.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

// Both timers are children of the window and their handlers only count, so a test compares the
// counters with what it made fire. Timer1 repeats and calls a member function; Flash is a single
// shot that calls a lambda.
class Clock_Window : public Form {
public:
    Clock_Window() {
        Timer1.Timer.Connect(this, &Clock_Window::Timer1_Timer);
        Flash.Timer = [this] { ++flashes; };
        Flash.Single_Shot(true);
    }
    Timer_Control Timer1{this};
    Timer_Control Flash{this};
    int ticks = 0;
    int flashes = 0;
    // Run inside Timer1's handler after the count went up, so a tick whose action throws is still
    // counted. Left empty, the handler counts and does nothing more.
    std::function<void()> during_tick;

private:
    void Timer1_Timer() {
        ++ticks;
        if (during_tick) during_tick();
    }
};

class Timer_Test : public Platform_Test {
protected:
    Clock_Window window;
};

TEST_F(Timer_Test, RunsOnlyWhileEnabledWithAnInterval) {
    Timer_Control& t = window.Timer1;
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.Interval(), 0);
    struct Step {
        const char* name;
        int interval;
        bool enabled;
        bool fires;
    };
    // The steps build on each other, all on one timer. An interval of -5 must read back as 0, and
    // that stops the timer although Enabled is true. Two of the five steps fire, so the count ends
    // at 2.
    const Step steps[] = {
        {"no interval yet", 0, true, false},
        {"running", 250, true, true},
        {"disabled", 250, false, false},
        {"enabled again", 250, true, true},
        {"negative interval stops", -5, true, false},
    };
    int expected = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        t.Interval(s.interval);
        t.Enabled(s.enabled);
        EXPECT_EQ(t.Interval(), std::max(s.interval, 0));
        EXPECT_EQ(Simulate::Tick(t), s.fires);
        expected += s.fires;
        EXPECT_EQ(window.ticks, expected);
    }
}

TEST_F(Timer_Test, RepeatingTimerStaysOnSingleShotTurnsItselfOff) {
    window.Timer1.Interval(100);
    EXPECT_TRUE(Simulate::Tick(window.Timer1));
    EXPECT_TRUE(Simulate::Tick(window.Timer1));
    EXPECT_EQ(window.ticks, 2);
    EXPECT_TRUE(window.Timer1.Enabled());

    window.Flash.Interval(250);
    EXPECT_TRUE(Simulate::Tick(window.Flash));
    EXPECT_FALSE(window.Flash.Enabled());
    // The refused tick must not reach the handler: flashes is still 1 below. The interval of 250
    // outlasts the shot, so Enabled(true) alone arms the timer again.
    EXPECT_FALSE(Simulate::Tick(window.Flash));
    EXPECT_EQ(window.flashes, 1);
    window.Flash.Enabled(true);
    EXPECT_TRUE(Simulate::Tick(window.Flash));
    EXPECT_EQ(window.flashes, 2);
}

TEST_F(Timer_Test, HandlerIsNotReenteredAndSurvivesAThrow) {
    Timer_Control& t = window.Timer1;
    t.Interval(50);
    // Starts as true so that the check below fails if the handler never ran; only a refused inner
    // tick makes it false.
    bool nested = true;
    window.during_tick = [&] { nested = Simulate::Tick(t); };
    EXPECT_TRUE(Simulate::Tick(t));
    EXPECT_FALSE(nested);
    EXPECT_EQ(window.ticks, 1);

    window.during_tick = [] { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(Simulate::Tick(t), std::runtime_error);
    window.during_tick = nullptr;
    EXPECT_TRUE(Simulate::Tick(t));
    // One tick with the nested attempt, one that threw after counting, one plain: 3. The throw
    // must not leave the timer marked as busy, or the last tick would be refused.
    EXPECT_EQ(window.ticks, 3);
}

TEST_F(Timer_Test, SingleShotMayStartItselfAgainFromItsHandler) {
    Timer_Control& t = window.Timer1;
    t.Single_Shot(true);
    t.Interval(40);
    window.during_tick = [&] {
        // The shot is already off when its handler runs, so switching it on in here lasts. Ticks 1
        // and 2 arm it again, tick 3 does not, and the loop below ends on the refused fourth.
        EXPECT_FALSE(t.Enabled());
        if (window.ticks < 3) t.Enabled(true);
    };
    while (Simulate::Tick(t)) {
    }
    EXPECT_EQ(window.ticks, 3);
}

TEST_F(Timer_Test, ClosedWindowsTimerRaisesNothing) {
    // With an interval set and the timer enabled from the start, only the unload can make the tick
    // fail.
    window.Timer1.Interval(30);
    window.Finish_Unload();
    EXPECT_FALSE(Simulate::Tick(window.Timer1));
    EXPECT_EQ(window.ticks, 0);
}

TEST_F(Timer_Test, EventLoopFiresRepeatingAndSingleShotTimers) {
    // The single shot comes due long before the repeating timer has fired three times.
    window.Flash.Interval(1);
    window.Timer1.Interval(10);
    // A limit of ten seconds, so that a timer that never fires fails the test and does not hang
    // it.
    QDeadlineTimer give_up(10000);
    while (window.ticks < 3 && !give_up.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_GE(window.ticks, 3);
    EXPECT_EQ(window.flashes, 1);
    EXPECT_FALSE(window.Flash.Enabled());

    // Stopped timers stay quiet while the loop runs on.
    window.Timer1.Enabled(false);
    const int ticks = window.ticks;
    // Flash went off after its shot, so an interval of 1 does not start it; enabled afterwards
    // with interval 0, it must stay quiet too.
    window.Flash.Interval(1);
    window.Flash.Interval(0);
    window.Flash.Enabled(true);
    // Six periods of the 10 ms timer, long enough for one still running to show in the counts.
    QDeadlineTimer settle(60);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(window.ticks, ticks);
    EXPECT_EQ(window.flashes, 1);
}

}  // namespace

namespace {

// Actions put off with Run_After each run once, in the order they come due, however many are
// pending.
TEST_F(Timer_Test, RunAfterRunsEachPendingActionOnce) {
    std::vector<int> ran;
    // The later action is queued first, so the result {1, 2} comes from the due times and not from
    // the order of the calls.
    platform::Run_After(5, [&] { ran.push_back(2); });
    platform::Run_After(1, [&] { ran.push_back(1); });
    QDeadlineTimer give_up(10000);
    while (ran.size() < 2 && !give_up.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Once both have run, the loop goes on for 30 ms so that an action run twice would add a third
    // entry.
    QDeadlineTimer settle(30);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace

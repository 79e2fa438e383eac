// The timer control: raises its Timer event every Interval milliseconds while it is Enabled,
// from the event loop, without holding the window up. An Interval of 0 stops it.
//
//     platform::Timer_Control Timer1{this};
//     Timer1.Timer.Connect(this, &F_Demo::Timer1_Timer);
//     Timer1.Interval(250);                 // Enabled from the start: runs from now on
//     Timer1.Single_Shot(true);             // the layer's own: once, then Enabled turns false
//
// Changing Interval starts the countdown again; Enabled(true) on a running timer does not.
// The event is not raised again while its handler runs, nor once the owning window closes
// for good. Tests fire a timer at once with platform::Simulate::Tick(Timer1).
#pragma once

#include <functional>
#include <memory>

#include "platform/event.h"

namespace platform {

class Container;

class Timer_Control {
public:
    // The window (frame, picture box) the timer belongs to, or null for one of its own.
    explicit Timer_Control(Container* container = nullptr);
    ~Timer_Control();
    Timer_Control(const Timer_Control&) = delete;
    Timer_Control& operator=(const Timer_Control&) = delete;

    // Milliseconds between events; 0 (and a negative value, taken as 0) stops the timer.
    int Interval() const;
    void Interval(int milliseconds);
    bool Enabled() const;
    void Enabled(bool value);
    // The layer's own: the timer turns itself off (Enabled false) as it raises the event, so
    // the event comes once per enabling.
    bool Single_Shot() const;
    void Single_Shot(bool value);

    Event<> Timer;

    // The layer's own: raises the event now as if the interval had run out, and starts the
    // countdown again. False (nothing raised) when the timer is not running, its handler is
    // running already or its window has closed for good.
    bool Fire();
    struct Impl;

private:
    void Restart();
    std::unique_ptr<Impl> impl_;
};

// The layer's own: runs `action` once, `milliseconds` later, from the event loop, without
// holding the window up. Every call is independent, so several may be pending at once.
void Run_After(int milliseconds, std::function<void()> action);
// The layer's own: runs `action` from the event loop when it next comes round; may be called
// from any thread (a helper's result reported where the windows live). Dropped when no
// application object exists.
void Run_On_Event_Loop(std::function<void()> action);

}  // namespace platform

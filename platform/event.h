// Event slots of windows and controls. A window wires each slot to its member handler named
// control + event:
//     pic9.MouseDown.Connect(this, &Form2::pic9_MouseDown);
//     Text2.KeyPress = [this](int& KeyAscii) { Text2_KeyPress(KeyAscii); };
// Arguments passed by reference (KeyAscii, KeyCode, Cancel) may be changed by the handler.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "core/basic/basic.h"

namespace platform {

// Tells the user that a handler stopped on a runtime error of the numeric conversions (a typed
// number too large for its type, say) and lets the program go on: the error would otherwise end
// the program and lose the drawing.
void Report_Handler_Error(const std::exception& error);

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Event& operator=(std::function<void(Args...)> handler) {
        handler_ = std::move(handler);
        return *this;
    }
    template <class Owner, class Handler>
    void Connect(Owner* owner, Handler handler) {
        handler_ = [owner, handler](Args... args) { (owner->*handler)(std::forward<Args>(args)...); };
    }
    void Disconnect() { handler_ = nullptr; }
    bool Connected() const { return static_cast<bool>(handler_); }

    // Raises the event; nothing happens when no handler is wired. An overflow or type mismatch
    // that leaves the handler ends that handler only, with a message.
    void operator()(Args... args) const {
        if (!handler_) return;
        try {
            handler_(std::forward<Args>(args)...);
        } catch (const basic::Overflow& error) {
            Report_Handler_Error(error);
        } catch (const basic::Type_Mismatch& error) {
            Report_Handler_Error(error);
        }
    }

private:
    std::function<void(Args...)> handler_;
};

}  // namespace platform

// The mouse-wheel hook over the platform layer's wheel filter.
#include "drafting/wheel.h"

#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "platform/system.h"

namespace {

Window_Procedure previous_procedure;
// -1 while a message is being handled: a wheel message that arrives during a step (sent by
// the step's own redraw) is only passed on.
std::int16_t busy = 0;

void Reset_Wheel() {
    previous_procedure = {};
    busy = 0;
}
const basic::Shared_State_Reset wheel_reset{&Reset_Wheel};

}  // namespace

std::intptr_t Wheel_WParam(int delta) {
    const auto high = static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(delta)));
    return static_cast<std::int32_t>(high << 16);
}

std::intptr_t Wheel_WndProc(std::uint32_t message, std::intptr_t wParam, std::intptr_t lParam) {
    if (busy == 0) {
        busy = -1;
        struct Clear_Busy {
            ~Clear_Busy() { busy = 0; }
        } clear_busy;
        if (message == WM_MOUSEWHEEL) {
            if (static_cast<std::int32_t>(wParam) < 0)
                Form2().Mouseホイール加算();
            else
                Form2().Mouseホイール減算();
        }
    }
    return previous_procedure ? previous_procedure(message, wParam, lParam) : 0;
}

void Wheel_Hook_Install(platform::Form& window, Window_Procedure previous) {
    previous_procedure = std::move(previous);
    platform::Install_Wheel_Filter(window, [](int notches) {
        Wheel_WndProc(WM_MOUSEWHEEL, Wheel_WParam(notches * 120), 0);
    });
}

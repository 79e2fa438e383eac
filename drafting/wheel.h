// The mouse-wheel hook of the drafting window: every window message of the window passes
// through Wheel_WndProc, which turns a wheel message into one of the window's two zoom steps
// and hands every message, the wheel message included, on to the procedure it replaced.
// Over the platform layer the window procedure is its wheel filter: each notch arrives as one
// WM_MOUSEWHEEL message whose wParam carries the distance (120 per notch, negative toward the
// user) in its high 16 bits.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {
class Form;
}

constexpr std::uint32_t WM_MOUSEWHEEL = 0x020A;

// A window procedure: message, wParam, lParam; returns the message's result.
using Window_Procedure = std::function<std::intptr_t(std::uint32_t, std::intptr_t, std::intptr_t)>;

// Subclasses the window: its messages go through Wheel_WndProc, which passes them on to
// `previous` (the platform's own handling when empty). Installed once, by the window's load;
// never removed.
void Wheel_Hook_Install(platform::Form& window, Window_Procedure previous = {});

// The hook's window procedure. On WM_MOUSEWHEEL, unless a step is still running: wParam as a
// signed 32-bit number below 0 runs the drafting window's Form2.Mouseホイール加算 (toward the
// user), otherwise Form2.Mouseホイール減算 (one message, one step, whatever the distance).
// Then the previous procedure gets the same arguments.
// Reads the busy flag and the previous procedure; writes the busy flag.
std::intptr_t Wheel_WndProc(std::uint32_t message, std::intptr_t wParam, std::intptr_t lParam);

// The wParam of a wheel message of `delta` (1/120 notch units) with no keys held.
std::intptr_t Wheel_WParam(int delta);

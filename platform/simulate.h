// Synthesised input for tests: real Qt events sent to a control's widget, so they travel the
// same path as a person's (button codes, Shift bits, scale conversion, focus, key handlers).
// Positions are pixels inside the control (or the window's client area).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ComboBox;
class Control;
class Form;
class Menu;
class Timer_Control;

namespace Simulate {

// button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt. A press first gives the
// keyboard focus to the control (or the nearest container) that takes it on a click.
void Mouse_Down(Control& control, int x, int y, int button = 1, int shift = 0);
void Mouse_Move(Control& control, int x, int y, int buttons = 0, int shift = 0);
void Mouse_Up(Control& control, int x, int y, int button = 1, int shift = 0);
// Press and release at one point (raises Click).
void Click(Control& control, int x = 1, int y = 1, int button = 1, int shift = 0);
void Double_Click(Control& control, int x = 1, int y = 1);
// A virtual-key code (vbKeyReturn, vbKeyA, 186 ...) pressed and released, with its text.
void Key(Control& control, int key_code, int shift = 0);
// A key pressed while the window is active: it goes to the window's focused control, or to
// the window itself when no control has the focus.
void Key(Form& form, int key_code, int shift = 0);
// A key typed on the keyboard, delivered as the window system delivers it: to the active
// window's focused control, or to the window itself when none has the focus. With no window
// active it reaches none: false.
bool Key_Typed(int key_code, int shift = 0);
// The user chooses the menu entry (or opens it, for an entry with items): its Click is raised
// when it is enabled.
void Choose(Menu& menu);
// The user picks entry `index` from the combo box's drop-down list: the entry becomes its text
// and its Click is raised, also when that entry was the chosen one already.
void Choose(ComboBox& combo, int index);
// Types UTF-8 text into the control, character by character.
void Type(Control& control, std::string_view text);
// Wheel notches (+ away from the user) at the control, in 1/120 units.
void Wheel(Control& control, int delta);
// Files dropped from the desktop onto the control at (x, y).
void Drop_Files(Control& control, const std::vector<std::string>& files, int x, int y);
// The window becomes the active one among the program's windows.
void Activate(Form& form);
// The user closes the window (close button): QueryUnload with vbFormControlMenu.
void Close(Form& form);
// The timer's interval runs out now: its Timer event is raised at once, as the event loop
// would raise it. False when the timer is not running (disabled, Interval 0) or its handler
// is running already.
bool Tick(Timer_Control& timer);

}  // namespace Simulate

}  // namespace platform

// The window's key home: the control that takes the keys no other control would use (the
// drafting canvas). A window sets it once; every key typed in the window afterwards follows the
// rule, whichever control has the focus and whatever road left it there:
//
//     platform::Key_Home(*this, pic9);
//
// A key typed while the focus is on a control that does nothing with keys, or on no control,
// goes to the key home, which takes the focus. A control uses keys when it is enabled and it
// has a KeyDown, KeyPress or KeyUp handler (wherever code put it), or it is in sight and the
// home itself or a box the user types into (text box, combo box). A list the user only chooses
// from (a list box, a locked combo box) uses the keys that move or take its choice (the arrows
// up and down, the page keys, Home, End, F4, Enter); any other key typed there (a tool's letter,
// Delete after a choice by the mouse) goes home. A modifier pressed alone goes nowhere else. Pictures and pads without key handlers, buttons, check and
// option buttons, frames, labels, images, a guidance text, and any box put away out of sight use
// none. A control that
// holds the focus and is hidden or disabled hands it to the home, not to the next box that takes
// Tab. Tab keeps moving along the tab order, and the window's KeyPreview sees each key first,
// once, as always. A key home hidden, disabled or put away takes nothing: keys then stay where
// Qt delivers them, as in a window without a key home.
#pragma once

namespace platform {

class Control;
class Form;

void Key_Home(Form& form, Control& home);

}  // namespace platform

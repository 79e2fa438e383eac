// The order in which the controls raise their events, as the original toolkit raises them. The
// windows' handlers were written against this order (a MouseUp handler of a check box reads the
// value the click has already set), so the layer raises them so:
//   - one left click, per kind of control: Click_Order below;
//   - a click on a control other than the focused one: the pressed control's MouseDown first,
//     then the old control's LostFocus and the new one's GotFocus;
//   - a combo box: a choice from its list raises Click and no Change; typing raises Change and
//     no Click, also when the typed text is an entry of the list;
//   - a disabled control, or any control of a disabled window, raises no mouse, key or click
//     event;
//   - a control being destroyed raises nothing.
#pragma once

#include <string_view>

namespace platform {

struct Click_Events {
    std::string_view kind;
    // The events of one left press and release inside the control, in order.
    std::string_view events;
};

inline constexpr Click_Events Click_Order[] = {
    // The value changes with the release, before Click; MouseUp comes last.
    {"CommandButton", "MouseDown Click MouseUp"},
    {"CheckBox", "MouseDown Click MouseUp"},
    {"OptionButton", "MouseDown Click MouseUp"},
    {"Label", "MouseDown MouseUp Click"},
    {"TextBox", "MouseDown MouseUp Click"},
    {"PictureBox", "MouseDown MouseUp Click"},
    {"Image", "MouseDown MouseUp Click"},
    {"Frame", "MouseDown MouseUp Click"},
};

}  // namespace platform

// The screen map for the end-to-end drivers: with the environment variable
// DRIMOSA_CONTROL_MAP=<file> set, the program rewrites that file four times a second with every
// window on the screen and every control a user can reach in it, where the program placed it.
// A driver clicks and types by this map instead of by fixed pixels; a map that stops changing
// tells it the program no longer answers (the rewrite runs on the event loop).
//
// The file (UTF-8, one record a line, fields separated by tabs):
//     tick    <n>                                  counts the rewrites
//     sync    <n> <X window>                       the last driver's marker taken (X only)
//     note    <text>                               what the program adds (Control_Map_Start)
//     window  <id> <x> <y> <w> <h> <active> <modal> <title>
//     text    <window id> <text>                   a message box's text
//     folder  <window id> <path>                   the folder a file dialog shows
//     control <window id> <x> <y> <w> <h> <kind> <index> <name or caption> [<text>]
// <name> is the control's member name (its array index in <index>, -1 for a single control);
// <text> what a one-line text box or a combo box holds (only for those);
// a button of a dialog the program did not build, and an entry of a window's menu bar or of a
// popup menu (a window of its own), is named by its caption (a file dialog's picture buttons,
// which have none, by their object names: toParentButton, newFolderButton, ...).
// Rectangles are screen pixels of the part a click reaches: the largest rectangle of the part in
// sight that no other control covers (a panel laid over half of a button leaves the other half),
// so that a click at a listed rectangle's middle reaches its control; kinds: picture, label,
// text, combo, check, option, button, list, frame, menu. A control covered by others at every
// point of its part in sight (the frames a window stacks at one place) is not listed: a click
// cannot reach it. The last rewrite, at the end of the program, adds "end".
//
// A rewrite may come before the program has read the keys and clicks a driver just sent (on a
// busy machine the program may not run for a while). To know that it has, the driver sends the
// sync line's X window a client message of format 32 with the words 0x44524D53 and <n> after
// its events: once a rewrite's sync line shows <n>, the program has taken every event sent
// before the marker, and every rewrite after that one shows what those events did (a handler
// that runs holds the rewrites back; a message box it opens is in them).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Starts the rewrites when DRIMOSA_CONTROL_MAP is set (nothing otherwise); `note` gives the
// note line's text at each rewrite.
void Control_Map_Start(std::function<std::string()> note);
// The last rewrite, marked "end" (nothing when the map is off).
void Control_Map_End();

class Form;
// The controls of the window that the map would list without a name (shown, enabled and in
// sight, but never given their member name; a menu-bar entry with a blank caption): its kind and
// place (a menu entry's in screen pixels), for a test that every control a user can reach is in
// the map by its name.
struct Unnamed_Control {
    std::string kind;
    float left = 0, top = 0;
};
std::vector<Unnamed_Control> Unnamed_Controls(Form& form);

}  // namespace platform

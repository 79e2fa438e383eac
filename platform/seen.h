// What of a control a user sees: its rectangle on the screen, the part its containers, the
// window and the screen leave in sight, and which of two controls is painted over the other.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/control.h"
#include "platform/picture.h"

namespace platform {

// A rectangle of screen pixels: left and top included, right and bottom excluded.
struct Pixel_Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    bool operator==(const Pixel_Rect&) const = default;
};

// The control's whole rectangle on the screen, as placed.
Pixel_Rect Screen_Rect(const Control& control);
// The part of it a user sees: inside each container, the window's client area and the screen;
// empty while the control or a container is hidden.
Pixel_Rect Seen_Rect(const Control& control);
// True when `front` is painted over `back` where the two meet: it lies inside `back`, or it
// (or the container holding it) comes later in the stacking order of the container the two
// share.
bool Drawn_Over(const Control& front, const Control& back);
// Every control of the window that holds `any`, once each.
std::vector<Control*> Window_Controls(const Control& any);
// The control's pixels as it paints them with the controls inside it (what lies over it from
// outside is left out): what a user reads on its face.
Picture Face_Picture(const Control& control);
// Whether an entry box's panel painted again over the same pixels is given the pixels its first
// painting left (on from the start; off, the style paints every panel), and how many panels
// were given so.
void Keep_Panels(bool on);
std::size_t Panels_Given();
// Whether a text printed on a drawing surface again as it was printed before (the same text,
// font, ink and place, over the same plain colour) is given the pixels that print left (on
// from the start; off, every print is painted), and how many prints were given so.
void Keep_Texts(bool on);
std::size_t Texts_Given();

}  // namespace platform

// A window the activation test opened, and one of its controls (which leads to the others).
#pragma once

#include "platform/platform.h"

struct Opened {
    platform::Form& form;
    platform::Control& any;
};

// Shows window W beside the drafting window.
template <class W>
Opened Show(W& w, platform::Control& any) {
    w.Show();
    return {w, any};
}

// The bodice window, from a file of its own: its headers and the two-piece sleeve's both define
// a Guide_List of their own.
Opened Open_Bodice();

// The two-piece sleeve window over two armholes, from a file of its own for the same reason.
Opened Open_Two_Piece_Sleeve();

// What the numbered steps of the two-piece sleeve window share: the reach of their
// construction lines, the style of their messages, and the check that turns a construction
// that cannot be made into the step's failure.
#pragma once

#include "generators/toolkit/toolkit_registers.h"
#include "platform/dialogs.h"

namespace sleeve2 {

constexpr float Far = 100000000;  // half the length of a construction line
constexpr int Message_Style = platform::vbExclamation + platform::vbCancelTryContinue;

// A construction that cannot be made stops the step: its handler shows the step's message.
inline void Require(bool condition, const char* what) {
    if (!condition) throw Toolkit_Error(what);
}

}  // namespace sleeve2

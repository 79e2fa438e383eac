// A test that every control a user can reach in a window is in the screen map by its name.
#pragma once

#include <gtest/gtest.h>

#include "platform/control_map.h"
#include "platform/form.h"

inline void Expect_Every_Control_Named(platform::Form& window) {
    for (const platform::Unnamed_Control& c : platform::Unnamed_Controls(window))
        ADD_FAILURE() << "a " << c.kind << " at (" << c.left << ", " << c.top << ") has no name in the screen map";
}

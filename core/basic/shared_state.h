// One function resets the whole shared state (tables, registers, settings) to its start-up
// values; each module registers its own reset with a static Shared_State_Reset object.
#pragma once

namespace basic {

struct Shared_State_Reset {
    explicit Shared_State_Reset(void (*reset)());
};

// Runs every registered reset, in registration order.
void Reset_Shared_State();

}  // namespace basic

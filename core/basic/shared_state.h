// One function resets the whole shared state (tables, registers, settings) to its start-up
// values; each module registers its own reset with a static Shared_State_Reset object.
#pragma once

#include <cstddef>

namespace basic {

struct Shared_State_Reset {
    explicit Shared_State_Reset(void (*reset)());
};

// Runs every registered reset, in registration order.
void Reset_Shared_State();

// Sets a table's bytes to zero, writing only the memory pages that hold something else and
// not even reading the pages the process never had: a static table the program has not
// written yet is zero and stays untouched, so it takes no memory until it is used (the
// start-up reset would otherwise make every table resident). A page never had is taken for
// zeros, as memory without initial values starts: a table of static storage with nonzero
// initial values is not reset through here.
void Zero_Table(void* table, std::size_t bytes);

}  // namespace basic

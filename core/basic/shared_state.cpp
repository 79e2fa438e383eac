#include "core/basic/shared_state.h"

#include <vector>

namespace basic {
namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

Shared_State_Reset::Shared_State_Reset(void (*reset)()) { Resets().push_back(reset); }

void Reset_Shared_State() {
    for (auto* reset : Resets()) reset();
}

}  // namespace basic

#include "output/cutter_window_link.h"

#include "core/basic/shared_state.h"

namespace {

Recorded_Cutter_Window_Link& Stand_In() {
    static Recorded_Cutter_Window_Link stand_in;
    return stand_in;
}

Cutter_Window_Link* installed = nullptr;

// The installed window stays (it is wiring, not state); the stand-in's count is forgotten.
void Reset_Link() { Stand_In() = Recorded_Cutter_Window_Link{}; }

const basic::Shared_State_Reset link_reset{&Reset_Link};

}  // namespace

Cutter_Window_Link& Cutter_Window() { return installed ? *installed : Stand_In(); }

void Set_Cutter_Window_Link(Cutter_Window_Link* link) {
    installed = link;
    if (!link) Stand_In() = Recorded_Cutter_Window_Link{};
}

Recorded_Cutter_Window_Link& Headless_Cutter_Window() { return Stand_In(); }

// The screen the program runs on.
#include "app/layout_screen.h"

#include "core/basic/shared_state.h"

std::int16_t Screen_W;
std::int16_t Screen_H;
std::string Screen_Res;
float Twip_Ratio;

namespace {

void Reset_Screen() {
    Screen_W = 0;
    Screen_H = 0;
    Screen_Res.clear();
    Twip_Ratio = 0;
}
const basic::Shared_State_Reset reset{&Reset_Screen};

}  // namespace

// View state and history storage.
#include "render/view.h"

#include <algorithm>
#include <iterator>

#include "core/basic/shared_state.h"

float View_Scale;
float View_OffX;
float View_OffY;
float View_Hist_Scale[View_Hist_Last + 1];
float View_Hist_OffX[View_Hist_Last + 1];
float View_Hist_OffY[View_Hist_Last + 1];
std::int16_t View_Hist_Pos;

namespace {
void View_Reset_State() {
    View_Scale = 0;
    View_OffX = 0;
    View_OffY = 0;
    std::fill(std::begin(View_Hist_Scale), std::end(View_Hist_Scale), 0.0f);
    std::fill(std::begin(View_Hist_OffX), std::end(View_Hist_OffX), 0.0f);
    std::fill(std::begin(View_Hist_OffY), std::end(View_Hist_OffY), 0.0f);
    View_Hist_Pos = 0;
}
const basic::Shared_State_Reset reset_view{&View_Reset_State};
}  // namespace

// Shared registers of the generator toolkit, beside the piece buffer (core/model/registers.h).
#pragma once

#include <cstdint>

// Points of the work polyline (Work_X/Y) that the one-piece sleeve window registers.
extern std::int16_t Work_Count2;
// The two base lines a generator drafts from: the layer lines picked in tool mode 100, first
// the back side, then the front side.
extern std::int16_t Gen_Line1, Gen_Line2;

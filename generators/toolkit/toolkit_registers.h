// Shared registers of the generator toolkit, beside the piece buffer (core/model/registers.h).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/model/registers.h"

// Points of the work polyline (Work_X/Y) that the one-piece sleeve window registers.
extern std::int16_t Work_Count2;
// The two base lines a generator drafts from: the layer lines picked in tool mode 100, first
// the back side, then the front side.
extern std::int16_t Gen_Line1, Gen_Line2;

// A run-time failure of a toolkit routine (a division by zero, a table overrun): the routine
// stops at the failing step, keeps what it had already written, and the calling step's handler
// decides what to do.
class Toolkit_Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text boxes of the shirt-collar window that the toolkit's routines write to.
class Eri_Text_Link {
public:
    virtual void Text1(const std::string& text) = 0;
    virtual void Text2(const std::string& text) = 0;

protected:
    ~Eri_Text_Link() = default;
};

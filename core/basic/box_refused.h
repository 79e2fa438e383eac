// A number typed into a window's box that the drafting cannot use (no number, or one outside
// the box's range). It is a type mismatch to the handler that read the box, which ends there as
// on any other; the window shows its text, the refusal the user reads, naming the box.
#pragma once

#include <string>

#include "core/basic/basic.h"

namespace basic {

struct Box_Refused : Type_Mismatch {
    explicit Box_Refused(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

}  // namespace basic

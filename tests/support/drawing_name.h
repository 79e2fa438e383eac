// A test's drawing named as a road or a keep would have left it: through the identity's
// put-back, the only door a test may write it by.
#pragma once

#include <string>

#include "core/model/drawing_identity.h"
#include "core/model/tables.h"

// The drawing called `file`, its own file `own_file` (as it is unless given), the changed mark
// as it is.
inline void Name_Drawing(const std::string& file, const std::string& own_file = Drawing_Own_File) {
    Drawing_Identity_Put_Back({file, own_file, Modified});
}

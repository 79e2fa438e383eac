// Writes the calibration table temp/Zazeru into the program folder named on the command line:
// one row for each common screen size, its values computed from the layout of that screen,
// written by the program's own writer.
#include <cstdio>

#include "app/calibration.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    basic::Set_App_Dir(argv[1]);
    basic::Reset_Shared_State();
    if (!Calibration_Common_Rows_Save()) {
        std::fprintf(stderr, "%s: cannot write temp/Zazeru in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

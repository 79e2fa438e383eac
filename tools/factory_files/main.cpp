// Writes the factory files into the program folder named on the command line, each by the
// program's own writer: User/Option, the settings table of a first start with the settings
// dialog's initial choices stored as its register button stores them, the print panel's
// first choices with the factory print-frame insets, the one-piece sleeve's factory values, the
// serial plotter's factory settings and the factory sewing texts that the sewing-text table's reset button also puts back;
// temp/Zazeru, a calibration row for each common screen size computed from the layout of that
// screen.
#include <cstdio>

#include "app/calibration.h"
#include "app/option_fields.h"
#include "app/options.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    basic::Set_App_Dir(argv[1]);
    basic::Reset_Shared_State();
    Option_Factory_Fill();
    if (!Option_Save()) {
        std::fprintf(stderr, "%s: cannot write User/Option in %s\n", argv[0], argv[1]);
        return 1;
    }
    basic::Reset_Shared_State();
    if (!Calibration_Common_Rows_Save()) {
        std::fprintf(stderr, "%s: cannot write temp/Zazeru in %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

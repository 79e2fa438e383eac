// Collar types whose drafting comes later: their cells' set-up runs whole, then the notice
// names the routine.
#include "app/tool_state.h"
#include "generators/shirtcollar/F衿1.h"

void F衿1::衿_5() { Not_Ready_Notice("衿_5"); }
void F衿1::衿_6() { Not_Ready_Notice("衿_6"); }
void F衿1::衿_14() { Not_Ready_Notice("衿_14"); }
void F衿1::衿_15() { Not_Ready_Notice("衿_15"); }
void F衿1::衿_17() { Not_Ready_Notice("衿_17"); }
void F衿1::衿_18() { Not_Ready_Notice("衿_18"); }

// The sewing-text table of the drafting window: Pic14, its action buttons Pic17, the entry box
// Txt_合印用テキスト and the reset button.
#include "drafting/Form2.h"

void Form2::Disp_合印用テキスト表() {}

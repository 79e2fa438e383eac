// The factory contents of the sewing-text table, shared by the table's reset button and the
// factory settings file.
#pragma once

// Every cell of rows 1..20 of the six pages receives its factory text; cells without one are
// emptied. Row 0 is left alone. Writes Sewing_Texts.
void Factory_Sewing_Texts();

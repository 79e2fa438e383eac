// The one number formatter of the captions and labels: a length in the display unit, written
// with the number of decimals chosen in the settings.
#pragma once

#include <string_view>

// The pattern of a decimals setting ("0", "1", "2"); empty for any other setting.
//   "0": "###,###,###"         1234.567 -> "1,235",    0 -> ""
//   "1": "###,###,###,#0.0"    1234.567 -> "1,234.6",  0 -> "0.0"
//   "2": "###,###,###,##0.00"  1234.567 -> "1,234.57", 0 -> "0.00"
std::string_view Measure_Pattern(std::string_view decimals);

// Len_Result := Len_Result (model units) in the display unit: / Unit_Factor / Units_Per_Cm.
// Reads Len_Result, Unit_Factor; writes Len_Result.
void Len_To_Display();

// Str_Slots(1) := Len_Result and Str_Slots(2) := Measure_Total (display units), formatted by
// the decimals setting read afresh; a setting without a pattern leaves both slots as they
// were. Text_Codes/Text_Len := the characters of Str_Slots(1) for the digit font.
// Reads Len_Result, Measure_Total, F_設定.Cmb桁; writes Str_Slots(1), (2), Text_Codes, Text_Len.
void Format_Measure();

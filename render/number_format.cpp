/*
 * Turns a length register into caption text in two steps: Len_To_Display converts Len_Result in
 * place, so it must run once per length, and Format_Measure then writes the strings.
 */
#include "render/number_format.h"

#include "app/options.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "render/font.h"

std::string_view Measure_Pattern(std::string_view decimals) {
    if (decimals == "0") return "###,###,###";
    if (decimals == "1") return "###,###,###,#0.0";
    if (decimals == "2") return "###,###,###,##0.00";
    return {};
}

void Len_To_Display() { Len_Result = Len_Result / Unit_Factor / Units_Per_Cm; }

void Format_Measure() {
    if (const std::string_view pattern = Measure_Pattern(Settings_Holder().Cmb桁); !pattern.empty())
        Str_Slots[1] = basic::Format(Len_Result, pattern);
    // Runs even without a pattern; the codes then come from the text already in slot 1.
    Text_Codes_Set(Str_Slots[1]);
    if (const std::string_view pattern = Measure_Pattern(Settings_Holder().Cmb桁); !pattern.empty())
        Str_Slots[2] = basic::Format(Measure_Total, pattern);
}

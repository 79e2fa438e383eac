#include "render/caption.h"

#include <cmath>

#include "app/drafting_link.h"
#include "app/options.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "commands/line_edit.h"
#include "core/basic/basic.h"
#include "core/basic/shared_state.h"
#include "core/geometry/angles.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/number_format.h"

std::string DMS_Deg_Text, DMS_Min_Text, DMS_Sec_Text;
float Val_C;

namespace {

void Reset_Captions() {
    DMS_Deg_Text.clear();
    DMS_Min_Text.clear();
    DMS_Sec_Text.clear();
    Val_C = 0;
}
const basic::Shared_State_Reset reset_captions{&Reset_Captions};

void Show(std::string_view box, std::string_view text) { Drafting().Set_Text(box, text); }

// The length of a model-unit distance formatted in the display unit (Str_Slots(1)).
const std::string& Formatted_Length(double model_units) {
    Len_Result = model_units;
    Len_To_Display();
    Format_Measure();
    return Str_Slots[1];
}

// The total as the caption shows it (at most two decimals), cut to one decimal towards minus
// infinity, as a number text without a sign place. An empty total (0 with no decimals) is 0.
std::string Total_To_One_Decimal(const std::string& shown) {
    double total = 0;
    try {
        total = basic::CDbl(shown);
    } catch (const basic::Type_Mismatch&) {
    } catch (const basic::Overflow&) {
    }
    // Counted in hundredths, so that a shown 2.30 never becomes 2.2 through binary rounding.
    const double hundredths = std::round(total * 100);
    return basic::CStr(std::floor(hundredths / 10) / 10);
}

// A minute or second text: "00" for 0, a leading "0" below 10, else the number's text with
// its sign place.
std::string Dms_Part(float value, bool pad) {
    if (value == 0) return "00";
    if (pad && value > 0 && value < 10) return "0" + basic::CStr(value);
    return basic::Str(value);
}

}  // namespace

void Length_Caption() {
    Len_To_Display();
    Format_Measure();
    Show("Text1", " 長さ = " + Str_Slots[1]);
}

void Measure_Caption() {
    ++Measure_Count;
    Len_To_Display();
    std::string word;
    if (Measure_Subtract == 0) {
        Measure_Total += Len_Result;
        word = "(計";
    } else {
        Measure_Total -= Len_Result;
        word = "(差";
    }
    Format_Measure();
    Show("Text1", " " + Str_Slots[1] + Unit_Name + word + Str_Slots[2] + ") ");
    Show("Text送る", Str_Slots[2]);
    Show("Text_線長", Total_To_One_Decimal(Str_Slots[2]));
}

void Radius_Caption() {
    const std::string& kind = Settings_Holder().Cmb径;
    const int k = kind == "半径" ? 1 : 2;
    Work_Val = static_cast<float>(k);
    Len_Result = k * Len_Result;
    Len_To_Display();
    Format_Measure();
    const std::string caption = " " + kind + " = " + Str_Slots[1] + Unit_Label;
    Show("Text1", caption);
    Show("info", "                < " + caption + " > ");
    Show("Text送る", Str_Slots[1]);
}

void Rect_Size_Caption() {
    try {
        if (Rubber_Circle == -1) {
            Len_Result = Radius;
            Radius_Caption();
        }
        if (Rubber_Rect == -1) {
            Show("Text1", " 横 = " + Formatted_Length(std::fabs(Box_X1 - Box_X2)) + Unit_Label);
            Show("Text2", " 縦 = " + Formatted_Length(std::fabs(Box_Y1 - Box_Y2)) + Unit_Label);
        }
    } catch (const std::exception&) {
        // A box that cannot be written leaves the caption as it was.
    }
}

void Length_Text_Set() {
    Len_To_Display();
    Format_Measure();
    Show("Text送る", Str_Slots[1]);
}

void Angle_To_DMS() {
    if (Cmd_Name == "パック回転" || Cmd_Name == "回転") return;
    const double degrees = basic::Int(Angle_Deg);
    // The part after the whole degrees in ten-thousandths of a second, cut; the small
    // allowance keeps 20.7 degrees from showing as 41 minutes 59.9999 seconds.
    const double units = std::floor((Angle_Deg - degrees) * 36000000.0 + 1e-6);
    const double minutes = std::floor(units / 600000);
    const double seconds = (units - minutes * 600000) / 10000;
    Val_A = static_cast<float>(degrees);
    Val_B = static_cast<float>(minutes);
    Val_C = static_cast<float>(seconds);
    DMS_Deg_Text = Dms_Part(Val_A, false);
    DMS_Min_Text = Dms_Part(Val_B, true);
    DMS_Sec_Text = Dms_Part(Val_C, true);
    Show("Text度分秒", DMS_Deg_Text + "度 " + DMS_Min_Text + "分 " + DMS_Sec_Text + "秒");
}

void Measure_Tool() {
    Len_Result = 0;
    const bool measuring = Cmd_Name == "Tallimo";
    if (measuring && Arg_Line2 != Ref_Line && Cur_Layer >= 0 && Cur_Layer < Layer_Capacity &&
        Arg_Line2 >= 1 && Arg_Line2 <= Line_Count[Cur_Layer]) {
        const std::int16_t line = Cur_Line;
        Cur_Line = Arg_Line2;
        Draw_Line();
        Cur_Line = line;
    }
    if (measuring) Arg_Line2 = Ref_Line;

    if (Off_Count[1] != 0) {
        Show("Text2", "");
        Show("Text度分秒", "");
        for (int i = 1; i <= Off_Count[1] - 1; ++i)
            Len_Result += std::hypot(Off_X[1][i + 1] - Off_X[1][i], Off_Y[1][i + 1] - Off_Y[1][i]);
        return;
    }
    const int n = Off_Count[0];
    for (int i = 1; i <= n - 1; ++i)
        Len_Result += static_cast<float>(std::hypot(Off_X[0][i + 1] - Off_X[0][i], Off_Y[0][i + 1] - Off_Y[0][i]));
    if (n < 2) return;
    const int seg = n >= 3 && Cur_Seg >= 1 && Cur_Seg < n ? Cur_Seg : 1;
    Geo_X0 = Off_X[0][seg + 1] - Off_X[0][seg];
    Geo_Y0 = Off_Y[0][seg + 1] - Off_Y[0][seg];
    Vec_Angle_Deg();
    if (Angle_Arg > 180) Angle_Arg -= 180;
    const double a = Angle_Arg;
    Show("Text2", basic::Str(basic::Int(a * 100) / 100) + "度 /" +
                      basic::Str(basic::Int((180 - a) * 100) / 100) + "度");
    Angle_To_DMS();
}

void Line_Length_Caption() {
    if (Cur_Layer < 0 || Cur_Layer >= Layer_Capacity || Cur_Line < 1 || Cur_Line > Line_Capacity) return;
    Erase_Line();
    float* xs = Line_X[Cur_Layer][Cur_Line];
    float* ys = Line_Y[Cur_Layer][Cur_Line];
    Box_X1 = xs[1];
    Box_Y1 = ys[1];
    Box_X2 = xs[2];
    Box_Y2 = ys[2];
    // The vertical component decides for a sloped line.
    int direction = 0;
    if (xs[2] < xs[1]) direction = 180;
    if (ys[2] < ys[1]) direction = 90;
    if (ys[2] > ys[1]) direction = 270;
    const float length = Path_Len;
    const int moving = Cur_Point == 1 ? 1 : 2;
    const int fixed = 3 - moving;
    const float sign = moving == 1 ? -1.0f : 1.0f;   // point 1 lies behind point 2
    switch (direction) {
        case 0: xs[moving] = xs[fixed] + sign * length; break;
        case 180: xs[moving] = xs[fixed] - sign * length; break;
        case 90: ys[moving] = ys[fixed] - sign * length; break;
        default: ys[moving] = ys[fixed] + sign * length; break;
    }
    Draw_Line();
}

/*
 * Turns the window's box texts into one slash line's setting in model units, and opens the pleat
 * tables to shared routines. Pleat_Setting_Of applies the rules of each type and returns the
 * result without storing it. Pleat_Data::View lends pointers into the object's own tables and
 * registers, so whatever a routine writes through the view lands in the object itself.
 */
#include "pleats/pleat_data.h"

#include <string>

#include "core/basic/basic.h"
#include "core/geometry/kernel_math.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"

Slash_Setting Pleat_Setting_Of(int type, std::string_view top_ext, std::string_view fold_len, std::string_view top,
                               std::string_view bottom, float slash_len) {
    auto cm = [](std::string_view text, std::string_view box) { return Box_Value(text, box) * Units_Per_Cm; };
    Slash_Setting set;
    set.Set_Type = static_cast<std::int16_t>(type);
    set.Set_Top_Ext = type == 1 ? 0.0f : cm(top_ext, "c上伸ばし量");
    // The fold's list names lengths to the hem ("裾まで", "裾+1" ...) besides numbers.
    if (type == 1 || fold_len.starts_with("裾"))
        set.Set_Fold_Len = slash_len;
    else
        set.Set_Fold_Len = cm(fold_len, "c折り山長");
    // A text such as "裾+3" has already taken slash_len through the prefix test; here it becomes
    // slash_len + 30,000. "裾まで" matches no n and keeps the plain length.
    for (int n = 1; n <= 6; ++n)
        if (type != 1 && fold_len == "裾+" + std::to_string(n)) set.Set_Fold_Len = slash_len + n * Units_Per_Cm;
    set.Set_Top = cm(top, "cプリーツ量_上");
    set.Set_Bottom = type == 5 ? set.Set_Top : cm(bottom, "cプリーツ量_下");
    return set;
}

const char* Pleat_Type_Text(int set_type) {
    switch (set_type) {
        case 1: return "切り開き";
        case 2: return "右高";
        case 3: return "左高";
        case 4: return "拝み";
        case 5: return "表ピンタック";
        default: return "";
    }
}

// A negative count gives 0 and a count of 40 gives 34.
int Pleat_View::Points(int line) const {
    const int n = npts[line];
    return n < 0 ? 0 : (n > Pleat_Point_Capacity ? Pleat_Point_Capacity : n);
}

// size_slot stays null, so the view indexes slot 0. The pointers hold only while this object stays
// where it is.
Pleat_View Pleat_Data::View() {
    Pleat_View v;
    v.line_capacity = Pleat_Line_Capacity;
    v.count = &Pleat_Count;
    v.npts = Pleat_Npts;
    v.x = &Pleat_X[0][0];
    v.y = &Pleat_Y[0][0];
    v.attr = &Pleat_Attr[0][0];
    v.slash_list = Slash_List;
    v.slash_count = &Slash_Count;
    v.slash_no = &Slash_No;
    v.type = &Pleat_Type;
    v.top = &Pleat_Top;
    v.bottom = &Pleat_Bottom;
    v.found = &Pleat_Line;
    v.hit_x = &Pleat_Hit_X;
    v.hit_y = &Pleat_Hit_Y;
    return v;
}

float Pleat_Data::Slash_Length(int i) const {
    const int s = Slash_List[i];
    return kernel::Dist(Pleat_X[s][1], Pleat_Y[s][1], Pleat_X[s][2], Pleat_Y[s][2]);
}

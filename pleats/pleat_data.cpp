#include "pleats/pleat_data.h"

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

int Pleat_View::Points(int line) const {
    const int n = npts[line];
    return n < 0 ? 0 : (n > Pleat_Point_Capacity ? Pleat_Point_Capacity : n);
}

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

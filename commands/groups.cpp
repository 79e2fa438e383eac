// Selecting, displaying and making parts by hand. Automatic part making and the batch capture
// frame are in parts_auto.cpp.
#include "commands/groups.h"

#include <vector>

#include "app/drafting_link.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/unique_id.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/sheet.h"
#include "platform/picture_box.h"

namespace {

constexpr int Kind_Slot = 2;
constexpr std::int16_t Work_Poly_Colour = 9;
constexpr int Colour_Cycle = 15;
// Fabric classes 1..8 carry over to a part made from a selection; any other becomes 15.
constexpr int Last_Carried_Class = 8;
const std::string Unsorted_Class = "15";

// Limits the count to the table's capacity, so that the loops over a layer stay inside it.
int Line_Total(int layer) { return Line_Count[layer] < Line_Capacity ? Line_Count[layer] : Line_Capacity; }

}  // namespace

void Group_Of_Current() {
    Pick_Line4();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
}

// The highlight draws the current line, so Cur_Line is moved to each match before the call.
void Group_Select() {
    Sel_Count = 0;
    const int layer = Cur_Layer;
    for (int line = 1; line <= Line_Total(layer); ++line) {
        if (Line_Group[layer][line] != Group_Value) continue;
        Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
        Cur_Line = static_cast<std::int16_t>(line);
        Draw_Line_Hilite();
    }
}

void Group_Select_Others() {
    Sel_Count = 0;
    const int layer = Cur_Layer;
    for (int line = 1; line <= Line_Total(layer); ++line) {
        if (Line_Group[layer][line] != Group_Value || Line_Attr[layer][line][Kind_Slot] != 0) continue;
        if (line == Cur_Line) continue;
        Sel_List[++Sel_Count] = static_cast<std::int16_t>(line);
    }
}

void Group_Colour_Display() {
    const int layer = Cur_Layer;
    // Collects the distinct group values in the order of their first line; this order decides the
    // colours. Exact comparison works because the values are copies of the table's own.
    std::vector<float> groups;
    for (int line = 1; line <= Line_Total(layer); ++line) {
        bool known = false;
        for (float g : groups) known = known || g == Line_Group[layer][line];
        if (!known) groups.push_back(Line_Group[layer][line]);
    }
    Fabric_Mode = 1;
    if (Canvas_Target != nullptr) Canvas_Target->Cls();
    Draw_Ref_Frame();
    Draw_Colour = Work_Poly_Colour;
    Draw_Work_Poly();
    int colour = 1;
    for (float g : groups) {
        // The step comes before the first use, so the first part gets 2. The fourteenth gets 15,
        // the fifteenth would get 16 and wraps to 1.
        if (++colour > Colour_Cycle) colour = 1;
        for (int line = 1; line <= Line_Total(layer); ++line) {
            if (Line_Group[layer][line] != g) continue;
            Cur_Line = static_cast<std::int16_t>(line);
            Draw_Colour = static_cast<std::int16_t>(colour);
            Draw_Line_Core();
        }
    }
    Fabric_Mode = 0;
}

void Group_From_Selection() {
    // No line taken: no part to make, so the drawing, the undo ring and the view stay as they are.
    if (Sel_Count <= 0) return;
    // Set before the work starts, because Group_Colour_Display at the end shows Cur_Layer and the
    // new part lies in layer 1.
    Cur_Layer = 1;
    Undo_Push();
    Drafting().Set_Text("Text1", "");
    const float first_group = Sel_Count > 0 ? Line_Group[1][Sel_List[1]] : 0.0f;
    const std::string written = basic::Str(first_group);
    // The class is the last two digits of the code, kept as text so that a leading zero survives:
    // 1234503 gives "03", class 3, which carries over, while 1234512 gives class 12 and becomes
    // "15".
    std::string suffix = written.substr(written.size() - 2);
    const double fabric_class = basic::Val(suffix);
    if (fabric_class == 0 || fabric_class > Last_Carried_Class) suffix = Unsorted_Class;
    New_Unique_Id();
    Group_Id += suffix;
    // Seven digits stay below 16,777,216, up to which a float holds whole numbers exactly, so the
    // code survives the conversion and can be compared for equality.
    const float group = basic::Val_Single(Group_Id);
    for (int i = 1; i <= Sel_Count; ++i) Line_Group[1][Sel_List[i]] = group;
    // The second snapshot follows the regrouping, the first came before it, so the pair encloses
    // the change.
    Undo_Push();
    Sel_Count = 0;
    Cmd_Name = "Grup色分け表示";
    Group_Colour_Display();
}

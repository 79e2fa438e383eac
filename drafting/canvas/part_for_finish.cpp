// Branch of mode 52: a click on a part selects it and hands it to the tool window that the
// mode name asks for. Today the pleat window ("プリーツ"); the finishing window comes later.
#include "app/tool_state.h"
#include "commands/groups.h"
#include "core/geometry/picking.h"
#include "core/model/tables.h"
#include "drafting/canvas/branches.h"
#include "pleats/F_Kiri.h"

bool Press_Part_For_Finish(class Form2&, int, float, float) {
    if (Line_Count[1] < 1 || Mode_Name != "プリーツ") return false;
    Pick_Line4();
    Group_Select();
    F_Kiri().Show();
    return true;
}

#include "commands/groups.h"

#include "core/geometry/picking.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

void Group_Of_Current() {
    Pick_Line4();
    Group_Value = Line_Group[Cur_Layer][Cur_Line];
}

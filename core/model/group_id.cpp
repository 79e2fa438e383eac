#include "core/model/group_id.h"

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/unique_id.h"

void New_Id_Prefixed() {
    New_Unique_Id();
    Group_Id += "01";
    Group_Value = basic::Sng(basic::Val(Group_Id));
}

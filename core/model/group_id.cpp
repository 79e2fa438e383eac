/*
 * Makes a group code by adding a class to freshly drawn digits, and reads the class back from the
 * end of a group value's text.
 */
#include "core/model/group_id.h"

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/unique_id.h"

void New_Id_Prefixed() { New_Id_Of_Class("01"); }

void New_Id_Of_Class(const std::string& fabric_class) {
    New_Unique_Id();
    Group_Id += fabric_class;
    Group_Value = basic::Val_Single(Group_Id);
}

std::string Fabric_Class_Of(float group) {
    const std::string written = basic::Str(group);
    std::string code = written.size() >= 2 ? written.substr(written.size() - 2) : written;
    // Code "16" becomes "09", while "15" stays.
    if (basic::Val(code) > 15) code = "09";
    return code;
}

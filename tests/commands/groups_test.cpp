// The group of the line under the mouse becomes the group of new lines.
#include <gtest/gtest.h>

#include "commands/commands_fixture.h"
#include "commands/groups.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

using Groups_Test = Commands_Test;

TEST_F(Groups_Test, GroupOfTheLineUnderTheMouse) {
    Layer_Count = 2;
    Line_Group[1][Add_Line(1, {{0, 0}, {100000, 0}})] = 1111101;
    Line_Group[2][Add_Line(2, {{0, 50000}, {100000, 50000}})] = 2222201;
    struct Case {
        const char* name;
        float my;
        int layer;
        float group;
    };
    for (const Case c : {Case{"layer_one", 1000, 1, 1111101}, Case{"layer_two", 48000, 2, 2222201}}) {
        SCOPED_TRACE(c.name);
        Group_Value = 0;
        Mouse(30000, c.my);
        Group_Of_Current();
        EXPECT_EQ(Cur_Layer, c.layer);
        EXPECT_EQ(Cur_Line, 1);
        EXPECT_EQ(Group_Value, c.group);
    }
}

}  // namespace

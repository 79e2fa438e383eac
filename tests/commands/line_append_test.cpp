// The room check that refuses with the full-layer message.
#include <gtest/gtest.h>

#include <string>

#include "commands/line_append.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "point_tools_fixture.h"

namespace {

class Line_Append_Test : public Point_Tools_Test {};

TEST_F(Line_Append_Test, RoomOrRefuseShowsTheFullLayerMessageOnlyWithoutRoom) {
    struct Case {
        const char* name;
        int layer, count, lines;
        bool room;
    };
    const Case cases[] = {
        {"last slot free", 1, Line_Capacity - 1, 1, true},
        {"several lines fit exactly", 2, Line_Capacity - 4, 4, true},
        {"layer full", 1, Line_Capacity, 1, false},
        {"fewer slots than lines", 0, Line_Capacity - 2, 3, false},
        {"no such layer", Layer_Capacity, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int layer = 0; layer < Layer_Capacity; ++layer) Line_Count[layer] = 0;
        if (c.layer < Layer_Capacity) Line_Count[c.layer] = static_cast<std::int16_t>(c.count);
        Msg_Text = "";
        Drafting().Set_Text("info", "");
        EXPECT_EQ(Layer_Room_Or_Refuse(c.layer, c.lines), c.room);
        const std::string shown = c.room ? "" : Msg_Table[9];
        EXPECT_EQ(Msg_Text, shown);
        EXPECT_EQ(Info(), shown);
    }
}

}  // namespace

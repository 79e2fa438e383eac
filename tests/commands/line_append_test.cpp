// The room check that refuses with the full-layer message, and the append that keeps the
// current line.
#include <gtest/gtest.h>

#include <string>

#include "commands/line_append.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "point_tools_fixture.h"

namespace {

// Checks the two guards in front of a layer's line table: a room check that puts its refusal in
// the message and info texts, and an append that returns the new line's number or 0. Both weigh
// Line_Count against Line_Capacity, so the tests set the count directly without filling in the
// lines.
class Line_Append_Test : public Point_Tools_Test {};

TEST_F(Line_Append_Test, RoomOrRefuseShowsTheFullLayerMessageOnlyWithoutRoom) {
    struct Case {
        const char* name;
        int layer, count, lines;
        bool room;
    };
    // There is room while count + lines <= Line_Capacity: capacity - 4 with 4 lines just fits,
    // capacity - 2 with 3 lines is one over. Layer numbers end at Layer_Capacity - 1.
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
        // The case without a layer must not write a count past the end of the table.
        if (c.layer < Layer_Capacity) Line_Count[c.layer] = static_cast<std::int16_t>(c.count);
        Msg_Text = "";
        Drafting().Set_Text("info", "");
        EXPECT_EQ(Layer_Room_Or_Refuse(c.layer, c.lines), c.room);
        const std::string shown = c.room ? "" : Msg_Table[9];
        EXPECT_EQ(Msg_Text, shown);
        EXPECT_EQ(Info(), shown);
    }
}

TEST_F(Line_Append_Test, KeepCurrentAppendsAndLeavesTheCurrentLayerAndLine) {
    struct Case {
        const char* name;
        int layer, count, n;
        int appended;  // the new line, 0 = refused
    };
    const Case cases[] = {
        {"other layer than the current one", 2, 5, 3, 6},
        {"last free slot", 1, Line_Capacity - 1, 2, Line_Capacity},
        {"layer full", 1, Line_Capacity, 2, 0},
        {"too many points", 1, 0, Point_Capacity + 1, 0},
    };
    // Points count from 1, and the two extra elements give the refused case of Point_Capacity + 1
    // points a valid last index.
    const float xs[Point_Capacity + 2] = {0, 10, 20, 30};
    const float ys[Point_Capacity + 2] = {0, -1, -2, -3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[c.layer] = static_cast<std::int16_t>(c.count);
        Cur_Layer = 0;
        Cur_Line = 4;
        EXPECT_EQ(Line_Append_Keep_Current(c.layer, xs, ys, c.n), c.appended);
        EXPECT_EQ(Cur_Layer, 0);
        EXPECT_EQ(Cur_Line, 4);
        // Lines count from 1, so after an append the count equals the new line's number.
        EXPECT_EQ(Line_Count[c.layer], c.appended == 0 ? c.count : c.appended);
        if (c.appended == 0) continue;
        ASSERT_EQ(Line_Npts[c.layer][c.appended], c.n);
        EXPECT_EQ(Line_X[c.layer][c.appended][c.n], xs[c.n]);
        EXPECT_EQ(Line_Y[c.layer][c.appended][1], ys[1]);
    }
}

}  // namespace

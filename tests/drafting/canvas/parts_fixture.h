// The drafting window for the tests of the part tools: a three-line part (group 1234501) and
// one line of another part (7777701) on layer 1, with an undo snapshot of that state. At the
// test view the capture reaches 16,015 units and the line pickers 106,770.
#pragma once

#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/hand_drafting_fixture.h"

class Parts_Test : public Hand_Drafting_Test {
protected:
    static constexpr float Part = 1234501;
    static constexpr float Other = 7777701;

    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        Put_Part();
        Cur_Layer = 1;
        Undo_Push();   // the state the tests go back to
    }
    static void Put_Part() {
        Line_Count[1] = 0;
        Put_Line(1, {{400000, 400000}, {600000, 400000}});
        Put_Line(2, {{600000, 400000}, {600000, 500000}});
        Put_Line(3, {{600000, 500000}, {400000, 400000}});
        Put_Line(4, {{100000, 100000}, {200000, 100000}});
        for (int line = 1; line <= 3; ++line) Line_Group[1][line] = Part;
        Line_Group[1][4] = Other;
    }
    static int Lines_Of(float group) {
        int n = 0;
        for (int line = 1; line <= Line_Count[1]; ++line) n += Line_Group[1][line] == group ? 1 : 0;
        return n;
    }
    // One undo step brings back the four lines as they were.
    void Expect_Undone() {
        Undo_Back();
        ASSERT_EQ(Line_Count[1], 4);
        Expect_Points(1, {{400000, 400000}, {600000, 400000}});
        Expect_Points(2, {{600000, 400000}, {600000, 500000}});
        Expect_Points(3, {{600000, 500000}, {400000, 400000}});
        EXPECT_EQ(Lines_Of(Part), 3);
        EXPECT_EQ(Lines_Of(Other), 1);
    }
};

// The drafting window for the tests of the part tools: a three-line part (group 1234501) and
// one line of another part (7777701) on layer 1, with an undo snapshot of that state. At the
// test view the capture reaches 16,015 units and the line pickers 106,770.
#pragma once

#include "app/undo_steps.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "platform/simulate.h"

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

// The part tools reached through the window's own events: the toolbox and the parts menu
// laid out, a row click on either, clicks on the canvas.
class Parts_Menu_Road : public Parts_Test {
protected:
    void SetUp() override {
        Parts_Test::SetUp();
        // The toolbox and the parts menu laid out with rows of 17 pixels.
        for (platform::PictureBox* menu : {&form->PicMenu4, &form->PicMenu6}) {
            menu->Move(0, 300, 1575, Menu_Rows * 255);
            menu->Scale(0, 0, 1, Menu_Rows);
        }
    }
    static constexpr int Menu_Rows = 29;
    // A click on row `row` of a drawn menu.
    static void Menu_Row(platform::PictureBox& menu, int row) {
        const int y = static_cast<int>(menu.Event_Y_To_Pixel(static_cast<float>(row) - 0.5f));
        platform::Simulate::Mouse_Down(menu, 5, y);
        platform::Simulate::Mouse_Up(menu, 5, y);
    }
    void Parts_Row(int row) { Menu_Row(form->PicMenu6, row); }
    void Click(float x, float y) { gestures->Click(x, y); }
};

// The sewing-text table driven as a user drives it: the action buttons, a click in the table
// taking a text out for stamping, writing, swapping and emptying cells, the entry box, the
// reset to the factory texts and what the table draws.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "platform/simulate.h"
#include "render/canvas.h"

namespace {

// The table at 100 x 10 pixels a cell.
constexpr int Cell_W = 100, Cell_H = 10;

// Gives the sewing-text table and its action buttons fixed sizes, and names every cell after its
// place, so that a text found in the wrong cell tells where it came from.
class Sewing_Texts_Test : public Form2_Window_Test {
protected:
    // The action buttons' picture that the build drew, for the window to load.
    void Before_Load() override { Copy_Built_Picture("sewing_buttons.bmp"); }
    void SetUp() override {
        Form2_Window_Test::SetUp();
        f->Show();
        // The frame has to be large enough to hold both pictures: the buttons end at 7300 + 380 =
        // 7680 twips, inside its 8000.
        f->Frm合印テキストのBase.Move(0, 0, 4000, 8000);
        f->Pic14.BorderStyle(0);
        // At 15 twips a pixel this is 3000 x 3000 twips, or 200 x 200 pixels for 2 columns and 20
        // rows. The border was removed first so that the cells fill the box exactly.
        f->Pic14.Move(0, 0, 2 * Cell_W * 15, 20 * Cell_H * 15);
        f->Pic14.Scale(0, 0, 2, 20);
        // The buttons as the layouts place them.
        f->Pic17.Move(20, 7300, 2375, 380);
        // One unit is one button, so button n covers n - 1 to n and its middle lies at n - 0.5.
        f->Pic17.Scale(0, 0, 6, 1);
    }
    // Column 0 (left) or 1, row 1..20 of the page shown.
    void Click_Cell(int column, int row) {
        // Columns count from 0 but rows from 1, hence row - 1: column 1, row 20 is pressed at
        // (150, 195).
        const int x = column * Cell_W + Cell_W / 2, y = (row - 1) * Cell_H + Cell_H / 2;
        platform::Simulate::Mouse_Down(f->Pic14, x, y);
        platform::Simulate::Mouse_Up(f->Pic14, x, y);
    }
    // The middle of action button 1..6, pixels.
    int Button_X(int button) const { return static_cast<int>(f->Pic17.X_To_Pixels(button - 0.5)); }
    int Button_Y() const { return static_cast<int>(f->Pic17.Y_To_Pixels(0.5)); }
    // The position is worked out from the picture's scale at the time of the press, so SetUp must
    // have placed and scaled the buttons already.
    void Press_Button(int button) {
        platform::Simulate::Mouse_Down(f->Pic17, Button_X(button), Button_Y());
        platform::Simulate::Mouse_Up(f->Pic17, Button_X(button), Button_Y());
    }
    // Every cell of rows 1..20 named after its place ("p3c1r20").
    static std::string Named(int p, int c, int r) {
        return "p" + std::to_string(p) + "c" + std::to_string(c) + "r" + std::to_string(r);
    }
    static void Fill_Named() {
        // Row 0 exists in the array but is left alone, since the table's rows are 1..20.
        for (int p = 0; p < Sewing_Text_Pages; ++p)
            for (int c = 0; c <= 1; ++c)
                for (int r = 1; r <= 20; ++r) Sewing_Texts[p][c][r] = Named(p, c, r);
    }
    // Every cell holds its own name, except those listed.
    static void Expect_Named_Except(std::initializer_list<std::tuple<int, int, int, std::string>> changed) {
        // All pages are compared, not just the one shown, so a write that lands on another page is
        // caught as well.
        for (int p = 0; p < Sewing_Text_Pages; ++p)
            for (int c = 0; c <= 1; ++c)
                for (int r = 1; r <= 20; ++r) {
                    std::string want = Named(p, c, r);
                    for (const auto& [cp, cc, cr, text] : changed)
                        if (cp == p && cc == c && cr == r) want = text;
                    EXPECT_EQ(Sewing_Texts[p][c][r], want) << Named(p, c, r);
                }
    }
};

TEST_F(Sewing_Texts_Test, ActionButtonsChooseWhatAClickInTheTableDoes) {
    struct Case {
        int button;
        int column;                 // Text_Column afterwards
        const char* command;        // Cmd_Name afterwards; null: left as it was
        int align;                  // Stamp_Align afterwards
        int step;                   // Click_Step afterwards
    };
    // Buttons 1 to 3 take a text out and set command and alignment; 4 to 6 leave both as they
    // were. Of the six, 5 alone puts Click_Step back to 0, because a swap counts its clicks from
    // there.
    const Case cases[] = {
        {1, 1, "スタンプ", -1, 7},
        {2, 2, "スタンプ+傾斜", -1, 7},
        {3, 3, "text_回転", 0, 7},
        {4, 4, nullptr, 5, 7},
        {5, 5, nullptr, 5, 0},
        {6, 6, nullptr, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The registers start each case with values no button sets, so 5, 7 or "before" afterwards
        // means the button left that register untouched.
        Cmd_Name = "before";
        Stamp_Align = 5;
        Click_Step = 7;
        Text_Column = 0;
        f->info.Text("guidance");
        Press_Button(c.button);
        EXPECT_EQ(Text_Column, c.column);
        EXPECT_EQ(Cmd_Name, c.command ? c.command : "before");
        EXPECT_EQ(Stamp_Align, c.align);
        EXPECT_EQ(Click_Step, c.step);
        EXPECT_EQ(f->info.Text(), "");
        // Sewing_Button counts from 0 while Text_Column takes the button's own number, so button 3
        // gives 2 and 3.
        EXPECT_EQ(f->Sewing_Button, c.button - 1);
    }
    // The tip is chosen by the button under the mouse, so it has to change when the mouse moves
    // from the first button to the last.
    platform::Simulate::Mouse_Move(f->Pic17, Button_X(1), Button_Y());
    EXPECT_EQ(f->Pic17.ToolTipText(),
              "　　<  取り出し・スタンプ  >  当ボタン押下の後に希望項目をクリックし、マウスにて配置します。  ");
    platform::Simulate::Mouse_Move(f->Pic17, Button_X(6), Button_Y());
    EXPECT_EQ(f->Pic17.ToolTipText(), "　　<  削除  >  当ボタン押下の後に削除項目をクリックします。  ");
}

TEST_F(Sewing_Texts_Test, TakeOutPutsTheCellsTextOnTheMouse) {
    struct Case {
        int action;
        const char* command;
    };
    const Case cases[] = {{1, "スタンプ"}, {2, "スタンプ+傾斜"}, {3, "text_回転"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Fill_Named();
        Page_Base = 3;
        // Text_Column is set directly instead of pressing the button, so the command name and the
        // frame checked below must come from the click in the table.
        Text_Column = static_cast<std::int16_t>(c.action);
        Placing = -1;   // a mark template follows the mouse
        // Any mode other than the stamp's would do here; it makes the later check show a real
        // change.
        Tool_Mode = Mode_Text_Stamp + 1;
        Text_Pending = 0;
        Line_Colour = 2;
        f->Pic17.Log_Drawing(true);
        f->Pic17.Clear_Drawing_Log();
        Click_Cell(1, 20);
        EXPECT_EQ(f->Text3.Text(), "p3c1r20");
        EXPECT_EQ(f->Txt_合印用テキスト.Text(), "p3c1r20");
        EXPECT_EQ(Placing, 0);
        EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
        EXPECT_EQ(Text_Pending, -1);
        EXPECT_EQ(Line_Colour, 7);
        EXPECT_EQ(Cmd_Name, c.command);
        EXPECT_EQ(f->Sewing_Button, c.action - 1);
        // The matching action button is framed in red.
        const auto& log = f->Pic17.Drawing_Log();
        // The frame is read with back(), which must not be called on an empty log, so the test
        // stops here if nothing was drawn.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back().kind, platform::Draw_Record::Box);
        EXPECT_EQ(log.back().color, Palette_Colour(12));
        // The frame starts 0.03 inside the button: action 3 gives a left edge of 2.03.
        EXPECT_FLOAT_EQ(log.back().coords[0], c.action - 1 + 0.03f);
        // Taking a text out copies it; the cell keeps its own.
        Expect_Named_Except({});
    }
}

TEST_F(Sewing_Texts_Test, TakeOutOfAnEmptyCellPutsTheEmptyTextOnTheMouse) {
    Text_Column = 1;
    // An old text is put in first, so that an empty box afterwards means it was overwritten and
    // not merely untouched.
    f->Text3.Text("old");
    Click_Cell(0, 1);
    EXPECT_EQ(f->Text3.Text(), "");
    EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
}

TEST_F(Sewing_Texts_Test, WriteAndEmptyChangeOnlyTheClickedCell) {
    Fill_Named();
    Page_Base = 4;
    Text_Column = 4;
    // A stamp is still waiting on the mouse. Writing a cell has to drop it, which the mode and
    // Text_Pending show after the click.
    Tool_Mode = Mode_Text_Stamp;
    Text_Pending = -1;
    f->Txt_合印用テキスト.Text("ギャザー止まり");
    Click_Cell(0, 12);
    // The entry box is emptied by the write, so the next click, at (1, 1), writes an empty text
    // without further preparation.
    EXPECT_EQ(f->Txt_合印用テキスト.Text(), "");
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Text_Pending, 0);
    // An empty entry box makes an empty cell.
    Click_Cell(1, 1);
    Expect_Named_Except({{4, 0, 12, "ギャザー止まり"}, {4, 1, 1, ""}});

    // Filled again so that the list below names the one cell emptied by button 6 and none of the
    // writes above.
    Fill_Named();
    Page_Base = 0;
    Text_Column = 6;
    Click_Cell(1, 20);
    Expect_Named_Except({{0, 1, 20, ""}});
}

TEST_F(Sewing_Texts_Test, SwapExchangesTwoCellsAcrossPages) {
    Fill_Named();
    // The real button is pressed here, since it sets the swap action and also resets the click
    // count.
    Press_Button(5);
    Page_Base = 1;
    Click_Cell(0, 3);
    // The first click just remembers its cell; no text moves until the second.
    EXPECT_EQ(Click_Step, 1);
    Expect_Named_Except({});
    // Turning the page between the clicks shows that the first cell is remembered with its page.
    // Otherwise p5c1r20 would change places with a cell of page 5.
    Page_Base = 5;
    Click_Cell(1, 20);
    EXPECT_EQ(Click_Step, 0);
    Expect_Named_Except({{1, 0, 3, "p5c1r20"}, {5, 1, 20, "p1c0r3"}});

    // With itself: nothing changes.
    Fill_Named();
    // No button is pressed again: the swap action stays chosen after a finished swap, and these
    // two clicks form the next pair, both on page 5.
    Click_Cell(1, 7);
    Click_Cell(1, 7);
    EXPECT_EQ(Click_Step, 0);
    Expect_Named_Except({});
}

TEST_F(Sewing_Texts_Test, SwapStartsAfreshWhateverCountWasLeft) {
    struct Case {
        const char* name;
        bool half_done_before;   // an earlier swap stopped after its first click
        int stale_step;          // Click_Step a canvas tool left after the button
    };
    // Two things can be left over: the count, which other tools share, and the cell remembered by
    // an unfinished swap. The cases try each alone and then both together.
    const Case cases[] = {
        {"count left by a canvas tool", false, 1},
        {"half-done swap, then the button again", true, 0},
        {"half-done swap and a stale count", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill_Named();
        Page_Base = 2;
        Press_Button(5);
        if (c.half_done_before) {
            Click_Cell(0, 9);
            // Pressing the button again must forget cell (0, 9); if it were kept, the next click
            // would exchange rows 9 and 1.
            Press_Button(5);
        }
        // Set after the button, so the button's own reset cannot hide it. With a count of 1 taken
        // at its word, the next click would pass for the second of a pair.
        Click_Step = static_cast<std::int16_t>(c.stale_step);
        Click_Cell(0, 1);
        // Checked between the clicks, because a wrong swap here could be covered up by the one
        // that follows.
        Expect_Named_Except({});
        Click_Cell(1, 2);
        Expect_Named_Except({{2, 0, 1, "p2c1r2"}, {2, 1, 2, "p2c0r1"}});
        EXPECT_EQ(Click_Step, 0);
    }
}

TEST_F(Sewing_Texts_Test, LibraryPageOffsetLeavesTheTableAlone) {
    // The picture library leaves entry offsets in the shared page register.
    Fill_Named();
    // Page 100 lies outside the table, so a click there must not read, write or draw any cell.
    Page_Base = 100;
    f->Pic14.Log_Drawing(true);
    // Take-out, write, swap and empty are each tried. The mode staying 0 shows that action 1 arms
    // no stamp; the comparison after the loop shows that the other three change no cell.
    for (int action : {1, 4, 5, 6}) {
        SCOPED_TRACE(action);
        Text_Column = static_cast<std::int16_t>(action);
        Tool_Mode = 0;
        f->Txt_合印用テキスト.Text("x");
        Click_Cell(1, 20);
        EXPECT_EQ(Tool_Mode, 0);
    }
    Expect_Named_Except({});
    // The log is not cleared between the clicks, so this covers the drawing of all four.
    for (const auto& record : f->Pic14.Drawing_Log()) EXPECT_NE(record.kind, platform::Draw_Record::Text);
}

TEST_F(Sewing_Texts_Test, TableDrawsThePageShown) {
    Fill_Named();
    Page_Base = 2;
    f->Pic14.Log_Drawing(true);
    f->Pic14.Clear_Drawing_Log();
    f->Disp_合印用テキスト表();
    const auto& log = f->Pic14.Drawing_Log();
    ASSERT_FALSE(log.empty());
    // The old page must be wiped before anything else is drawn, or its texts would show through
    // the new ones.
    EXPECT_EQ(log.front().kind, platform::Draw_Record::Clear);
    int texts = 0, white_rules = 0;
    for (const auto& record : log) {
        if (record.kind == platform::Draw_Record::Line && record.color == Palette_Colour(15))
            ++white_rules;
        if (record.kind != platform::Draw_Record::Text) continue;
        ++texts;
        if (record.text == "p2c1r20") {
            // Texts stand 0.03 right of and 0.15 below their cell's corner. Column 1, row 20 has
            // its corner at (1, 19), which gives (1.03, 19.15).
            EXPECT_FLOAT_EQ(record.coords[0], 1.03f);
            EXPECT_FLOAT_EQ(record.coords[1], 19.15f);
        }
        if (record.text == "p2c0r1") {
            EXPECT_FLOAT_EQ(record.coords[0], 0.03f);
            EXPECT_FLOAT_EQ(record.coords[1], 0.15f);
        }
        EXPECT_EQ(record.text.substr(0, 2), "p2");
    }
    // Two columns of 20 rows, one text each; with the page prefix checked on every text, none can
    // come from another page.
    EXPECT_EQ(texts, 40);
    EXPECT_EQ(white_rules, 5);

    // A press frames the cell under the mouse in white.
    f->Pic14.Clear_Drawing_Log();
    // The mouse goes down without coming up. Pixel (150, 195) is 1.5 cells across and 19.5 down,
    // so column 1, row 20 gets the frame.
    platform::Simulate::Mouse_Down(f->Pic14, 150, 195);
    // log refers to the picture's live list, so after the clearing it holds just what the press
    // drew: one box and no redrawn table.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, platform::Draw_Record::Box);
    EXPECT_EQ(log[0].draw_width, 3);
    EXPECT_FLOAT_EQ(log[0].coords[0], 1.03f);
    EXPECT_FLOAT_EQ(log[0].coords[1], 19.03f);
    EXPECT_FLOAT_EQ(log[0].coords[3], 20.1f);
}

TEST_F(Sewing_Texts_Test, ButtonFrameClearsOnlyTheDrawingNotTheButtons) {
    // Checked first, because the button faces looked at below come from this loaded picture.
    ASSERT_FALSE(f->Pic17.Picture().Empty());
    f->Pic17.Log_Drawing(true);
    f->Pic17.Clear_Drawing_Log();
    // Counted from 0, so this is the fifth button, and its frame runs from 4.03 to 4.95.
    f->Sewing_Button = 4;
    f->Disp_Box_合印();
    const auto& log = f->Pic17.Drawing_Log();
    // Exactly a clearing and then a box: in the other order the clearing would wipe out the new
    // frame.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].kind, platform::Draw_Record::Clear);
    EXPECT_EQ(log[1].draw_width, 2);
    EXPECT_EQ(log[1].coords, (std::vector<float>{4.03f, 0.03f, 4.95f, 0.85f}));
    // The face of every button survives the clearing.
    for (int b = 0; b < 6; ++b) EXPECT_EQ(f->Pic17.Point(b + 0.15f, 0.2f), 0xC0C0C0) << b;
}

TEST_F(Sewing_Texts_Test, EntryBoxPressEmptiesItAndTheStampText) {
    f->Txt_合印用テキスト.Text(" 3ページ");
    f->Text3.Text("袖口");
    platform::Simulate::Mouse_Down(f->Txt_合印用テキスト, 5, 5);
    EXPECT_EQ(f->Txt_合印用テキスト.Text(), "");
    EXPECT_EQ(f->Text3.Text(), "");
}

TEST_F(Sewing_Texts_Test, ResetPutsTheFactoryTextsBackAndShowsPageZero) {
    Fill_Named();
    // Row 0 is no part of the table shown, and the reset has to leave it as it is.
    Sewing_Texts[1][0][0] = "row 0";
    Page_Base = 3;
    EXPECT_EQ(f->Btn_初期化_2.Caption(), "初期化");
    f->Btn_初期化_2.Visible(true);
    f->Pic14.Log_Drawing(true);
    f->Pic14.Clear_Drawing_Log();
    platform::Simulate::Click(f->Btn_初期化_2);
    EXPECT_EQ(Page_Base, 0);
    EXPECT_EQ(Sewing_Texts[0][0][1], "前身頃\u30002枚");
    EXPECT_EQ(Sewing_Texts[0][0][8], "見返し\u3000全面芯");
    EXPECT_EQ(Sewing_Texts[0][1][3], "1.5 割り");
    EXPECT_EQ(Sewing_Texts[2][1][20], "22222");
    EXPECT_EQ(Sewing_Texts[4][0][20], "タック位置");
    EXPECT_EQ(Sewing_Texts[5][1][20], "釦");
    // These cells have no factory text. They held names before, so the reset must empty them and
    // not skip them.
    EXPECT_EQ(Sewing_Texts[0][0][14], "");
    EXPECT_EQ(Sewing_Texts[2][0][1], "");
    EXPECT_EQ(Sewing_Texts[5][0][1], "");
    EXPECT_EQ(Sewing_Texts[1][0][0], "row 0");
    int filled = 0;
    for (const auto& page : Sewing_Texts)
        for (const auto& column : page)
            for (int r = 1; r <= 20; ++r) filled += column[r].empty() ? 0 : 1;
    // Every cell was filled beforehand, so a single name left behind would push the count above
    // 91.
    EXPECT_EQ(filled, 91);
    bool shown = false;
    for (const auto& record : f->Pic14.Drawing_Log())
        shown = shown || (record.kind == platform::Draw_Record::Text && record.text == "前身頃\u30002枚");
    // The reset also has to redraw: a text of page 0 must appear in the log although page 3 was
    // set before the click.
    EXPECT_TRUE(shown);
}

}  // namespace

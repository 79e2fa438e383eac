// The drafting window's keys go to its canvas wherever the keyboard was left: after any control
// of the window held it, and after each road that closes a panel, key L arms the line tool at
// once and two canvas clicks draw a line, in the tables and in User/BackUp. A box the user
// types into or chooses from keeps its keys while it is in sight.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/save_dialogs.h"
#include "app/tool_state.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/layout.h"
#include "drafting/menus/drawn_menu_press.h"
#include "drafting/print_layout.h"
#include "drafting/shown_form2.h"
#include "platform/dialogs.h"
#include "platform/keys.h"
#include "platform/seen.h"
#include "platform/simulate.h"

namespace {

using platform::Simulate::Click;

struct Screen_Case {
    int width, height;
    bool large;   // the layout the program chooses for that screen
};

class Key_Home : public Shown_Form2_Test, public testing::WithParamInterface<Screen_Case> {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        Show_Form2(GetParam().width, GetParam().height, GetParam().large);
        // One canvas unit a pixel, 250 model units a unit: a click at pixel (x, y) is the model
        // point (250 x, 250 y).
        gestures.emplace(*f);
        gestures->Set_Up(0.004f, 0, 0);
        Pick_Base = 5125;
        Unit_Factor = 1;
        Snap_On = 1;
        Line_Colour = 0;
        Cur_Layer = 1;
        // The user's drawing: two lines far from the clicks.
        for (int line = 1; line <= 2; ++line) {
            Line_Npts[1][line] = 2;
            Line_X[1][line][1] = 20000;
            Line_X[1][line][2] = 60000;
            Line_Y[1][line][1] = Line_Y[1][line][2] = 10000.0f * static_cast<float>(line);
            Line_Attr[1][line][0] = 15;
            Line_Attr[1][line][5] = 1;
        }
        Line_Count[1] = 2;
    }
    void TearDown() override {
        gestures.reset();
        Shown_Form2_Test::TearDown();
    }

    // No tool armed: two clicks alone draw nothing.
    static void No_Tool() {
        Cmd_Reset();
        Tool_Mode = 0;
    }

    // A press and release in the middle of cell (column, row), counted from 0, of a picture of
    // cells laid out in its own scale, one unit a cell.
    static void Press_Cell(platform::PictureBox& grid, float column, float row) {
        const int x = static_cast<int>(grid.Event_X_To_Pixel(column + 0.5f));
        const int y = static_cast<int>(grid.Event_Y_To_Pixel(row + 0.5f));
        Click(grid, x, y);
    }

    // Key L where the keyboard is now, then clicks at canvas pixels (100, y) and (300, y), the
    // pointer moving from the one to the other as a hand moves it. Returns the lines drawn.
    int L_And_Two_Clicks(int y) {
        const int before = Line_Count[1];
        platform::Simulate::Key(*f, platform::vbKeyA + ('L' - 'A'));
        Click(f->pic9, 100, y);
        for (int x = 150; x <= 300; x += 50) platform::Simulate::Mouse_Move(f->pic9, x, y);
        Click(f->pic9, 300, y);
        return Line_Count[1] - before;
    }

    // The line L and two clicks at height y drew: from (25000, 250 y) to (75000, 250 y), the
    // clicks' pixels times 250 model units, in the drawing and in User/BackUp. The tool is ended
    // and the line taken out again, so that every road starts from the same drawing.
    void Expect_The_Line(int y) {
        const float model_y = 250.0f * static_cast<float>(y);
        for (const char* where : {"drawing", "User/BackUp"}) {
            SCOPED_TRACE(where);
            const int line = Line_Count[1];
            ASSERT_EQ(line, 3);
            ASSERT_EQ(Line_Npts[1][line], 2);
            EXPECT_FLOAT_EQ(Line_X[1][line][1], 25000);
            EXPECT_FLOAT_EQ(Line_Y[1][line][1], model_y);
            EXPECT_FLOAT_EQ(Line_X[1][line][2], 75000);
            EXPECT_FLOAT_EQ(Line_Y[1][line][2], model_y);
            Line_Count[1] = 0;
            ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        }
        Click(f->pic9, 500, y, 2);
        No_Tool();
        Line_Count[1] = 2;
    }

    std::optional<Canvas_Gestures> gestures;
};

// A box the user types into: a text box, or a combo box whose text can be edited (a locked one,
// like a list box, is only chosen from).
bool Typed_Into(platform::Control& c) {
    if (dynamic_cast<platform::TextBox*>(&c)) return true;
    const auto* combo = dynamic_cast<platform::ComboBox*>(&c);
    return combo && !combo->Locked() && combo->Style() != platform::vbComboDropdownList;
}

// Whether a control other than the canvas keeps the keys typed at it: one whose keys the window
// handles (the entry boxes, also the degrees box kept out of sight), and a box the user types
// into or chooses from while it is enabled and in sight. The guidance line is the program's to
// write; the canvas is where keys go.
bool Keeps_Keys(class Form2& f, platform::Control& c) {
    if (&c == &f.pic9 || &c == &f.info) return false;
    if (c.KeyDown.Connected() || c.KeyPress.Connected() || c.KeyUp.Connected()) return true;
    return Typed_Into(c) && c.Enabled() && !platform::Seen_Rect(c).Empty();
}

// Every control of the window that can hold the keyboard, from the window's own control list:
// focused, then key L and two clicks draw a line, unless the control keeps its keys (then they
// draw nothing: no tool is armed; the same L and two clicks at the canvas then draw, so that
// nothing but the key's road made them draw nothing).
TEST_P(Key_Home, EveryControlThatHoldsTheKeyboardSendsAToolLetterToTheCanvas) {
    int holding = 0, drawn = 0;
    for (platform::Control* c : platform::Window_Controls(f->pic9)) {
        No_Tool();
        c->SetFocus();
        if (!c->Has_Focus()) continue;
        ++holding;
        const bool keeps = Keeps_Keys(*f, *c);
        SCOPED_TRACE(c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") +
                     (keeps ? ", keeps its keys" : ""));
        const int y = 600;
        const int lines = L_And_Two_Clicks(y);
        if (keeps) {
            EXPECT_EQ(lines, 0);
            Line_Count[1] = 2;
            Click(f->pic9, 500, y, 2);
            if (auto* box = dynamic_cast<platform::TextBox*>(c)) box->Text("");
            No_Tool();
            f->pic9.SetFocus();
            EXPECT_EQ(L_And_Two_Clicks(y), 1) << "the commit draws nothing at the canvas either";
            Line_Count[1] = 2;
            Click(f->pic9, 500, y, 2);
            continue;
        }
        EXPECT_EQ(lines, 1);
        if (lines == 1) Expect_The_Line(y);
        ++drawn;
        Line_Count[1] = 2;
    }
    // The window's pads, palettes, buttons and panels: many hold the keyboard, and most of them
    // pass a tool letter on.
    EXPECT_GT(holding, 40);
    EXPECT_GT(drawn, 30);
}

// The roads that close a panel, each leaving the keyboard where the press left it: L and two
// clicks draw a line at once.
TEST_P(Key_Home, AfterEachRoadThatClosesAPanelAToolLetterDraws) {
    struct Road {
        std::string name;
        std::function<void(class Form2&)> take;
    };
    std::vector<Road> roads = {
        {"the print panel's キャンセル after a scale was chosen",
         [](class Form2& f) {
             f.Frm_印刷1.Left(10);
             f.Cmb印刷倍率.SetFocus();
             Click(f.Com印刷止1, 5, 5);
         }},
        {"the storage box opened and closed on the toolbar",
         [](class Form2& f) {
             Press_Cell(f.Pic7, 0, 0);
             Press_Cell(f.Pic7, 0, 0);
         }},
        {"the storage box closed by its own button after a press in its grid",
         [](class Form2& f) {
             Press_Cell(f.Pic7, 0, 0);
             Click(f.PicK, 5, 5);
             Click(f.Img_k表示, 2, 2);
         }},
        {"the size table closed by its strip after a cell was typed in",
         [](class Form2& f) {
             f.Size_Table_Place();
             f.txt(3).SetFocus();
             Press_Cell(f.Picサイズ測定, 0, 10);
         }},
        {"the calibration panel closed by its button after a ratio was typed",
         [](class Form2& f) {
             f.Frm_解像度.Visible(true);
             f.Frm_解像度.Move(200, 100);
             f.Text_画面比.SetFocus();
             Click(f.Command6, 5, 5);
         }},
        {"the butting panel closed by 繋がり解除",
         [](class Form2& f) {
             f.Frm突合せ.Visible(true);
             Click(f.Com繋がり解除, 5, 5);
         }},
    };
    // The toolbar's cells that change the view, and the ones that open a strip and close it
    // again when pressed once more: 全体表示 (7), 基本画面 (6), the stamp palette (2).
    for (int cell : {6, 7})
        roads.push_back({"toolbar cell " + std::to_string(cell), [cell](class Form2& f) {
                             Press_Cell(f.Pic7, static_cast<float>((cell - 1) % 4), static_cast<float>((cell - 1) / 4));
                         }});
    roads.push_back({"the stamp palette opened and closed on the toolbar", [](class Form2& f) {
                         Press_Cell(f.Pic7, 1, 0);
                         Press_Cell(f.Pic7, 1, 0);
                     }});
    int k = 0;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        No_Tool();
        road.take(*f);
        No_Tool();
        const int y = 560 - 20 * k++;
        const int lines = L_And_Two_Clicks(y);
        EXPECT_EQ(lines, 1);
        if (lines == 1) Expect_The_Line(y);
    }
}

// How each panel holding a list or a combo box comes up beside the canvas, as the user brings it,
// and the key whose work shows that it reached the canvas: the letter L (the line tool, then two
// clicks draw a line), or Delete on a panel where letters are typing (the user's selected line
// deleted).
struct Panel_Opener {
    const char* panel;
    std::function<void(class Form2&)> open;
    bool letters;
};

// Every list and combo box of the window, from its own control list, chosen from with the mouse
// on its panel brought up as the user brings it; the key typed then goes where the keyboard was
// left (the list, or where the choice handed it on). It reaches the canvas and does its work, in
// the tables and in User/BackUp, unless it lands in a box the user types into. The same road with
// the keyboard put at the canvas must do that work, or the case proves nothing.
TEST_P(Key_Home, AfterAChoiceByTheMouseInAnyListOfAPanelKeysReachTheCanvas) {
    const auto press_cell = [](platform::PictureBox& grid, int columns, int cell) {
        Press_Cell(grid, static_cast<float>((cell - 1) % columns), static_cast<float>((cell - 1) / columns));
    };
    const Panel_Opener openers[] = {
        {"Frm_印刷1",
         [](class Form2&) {
             Batch_Count = Line_Count[1];
             for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
             Print_Range_Open();
         },
         true},
        {"Frm_text", [&](class Form2& f) { press_cell(f.Pic7, 4, 19); }, false},
        {"Frm_Auto作図", [&](class Form2& f) { press_cell(f.Pic7, 4, 3); }, true},
        {"Frm合印テキストのBase", [&](class Form2& f) { press_cell(f.Pic8, 26, 41); }, true},
        {"Frm_品番", [](class Form2& f) { f.Product_Label_Show(); }, true},
    };
    const auto reset = [this] {
        Working_States_End();
        Menu_Panels_Hide();
        Line_Count[1] = 2;
        Cur_Layer = 1;
        No_Tool();
        Selection_Drop();
        platform::Simulate::Activate(*f);
        f->pic9.SetFocus();
    };
    // Delete typed on the keyboard: whether it deleted line 2, the user's selection, leaving line 1
    // alone in the drawing and in User/BackUp.
    const auto delete_deleted = [this] {
        EXPECT_TRUE(platform::Simulate::Key_Typed(platform::vbKeyDelete)) << "no window takes the keys";
        if (Line_Count[1] != 1) return false;
        Line_Count[1] = 0;
        EXPECT_EQ(Backup_Restore(), Backup_Status::Restored);
        EXPECT_EQ(Line_Count[1], 1) << "User/BackUp holds another drawing";
        EXPECT_FLOAT_EQ(Line_Y[1][1][1], 10000);
        return true;
    };
    // The key's work: true when it was done.
    const auto commit = [&](const Panel_Opener& opener) {
        if (!opener.letters) return delete_deleted();
        const int y = 560;
        if (L_And_Two_Clicks(y) != 1) return false;
        Expect_The_Line(y);
        return true;
    };
    int lists = 0;
    for (platform::Control* c : platform::Window_Controls(f->pic9)) {
        if (!dynamic_cast<platform::List_Control*>(c)) continue;
        const auto* panel = dynamic_cast<const platform::Control*>(&c->Container_Of());
        const std::string panel_name = panel ? panel->Name() : "";
        SCOPED_TRACE(c->Name() + " on " + panel_name);
        const auto opener = std::ranges::find_if(openers, [&](const Panel_Opener& o) { return panel_name == o.panel; });
        ASSERT_NE(opener, std::end(openers)) << "no road up for the panel";
        ++lists;
        // The road: the user's selection (line 2, Shift-clicked), the panel up, the box pressed and
        // an entry chosen as the drop-down list chooses it (a list box chooses at the press).
        const auto road = [&] {
            reset();
            Click(f->pic9, 160, 80, 1, platform::vbShiftMask);
            ASSERT_EQ(Sel_Count, 1);
            Click(f->pic9, 500, 600, 2);
            opener->open(*f);
            ASSERT_FALSE(platform::Seen_Rect(*c).Empty()) << "the panel did not bring the box into sight";
            Click(*c, 5, 5);
            if (auto* combo = dynamic_cast<platform::ComboBox*>(c); combo && combo->ListCount() > 1)
                platform::Simulate::Choose(*combo, combo->ListCount() - 1);
        };
        road();
        platform::Control* holder = nullptr;
        for (platform::Control* k : platform::Window_Controls(f->pic9))
            if (k->Has_Focus()) holder = k;
        const bool typed_into = holder && holder != &f->pic9 && Typed_Into(*holder);
        SCOPED_TRACE("the keyboard at " + (holder ? holder->Name() : std::string("no control")));
        EXPECT_EQ(commit(*opener), !typed_into) << (typed_into ? "a box typed into gave its key away"
                                                               : "the key did nothing");
        road();
        f->pic9.SetFocus();
        EXPECT_TRUE(commit(*opener)) << "the key does nothing at the canvas either";
    }
    EXPECT_GE(lists, 10);
    reset();
}

// Real dialogs (answered from the event loop as a user answers them) for the length of a test.
class Real_Dialogs {
public:
    Real_Dialogs() { platform::Dialog_Script::Enable(false); }
    ~Real_Dialogs() { platform::Dialog_Script::Enable(true); }
    Real_Dialogs(const Real_Dialogs&) = delete;
    Real_Dialogs& operator=(const Real_Dialogs&) = delete;
};

// Every dialog the program shows, from its lists (each set of message box buttons with each of
// its answers, every save dialog and every open dialog, each cancelled and answered with a
// file), taken over the drafting window with no view up and with the reduced print up: once the
// dialog has gone the window is active again, and L typed on the keyboard and two clicks draw a
// line. Then the program's own roads to the save and open dialogs: Ctrl+S with the print at 1/2
// chosen in its scale list and the keyboard left there, Ctrl+S, 保存 and 開くⅠ with no view. Each
// case's commit (L and two clicks) draws a line without the dialog too.
TEST_P(Key_Home, AfterEveryDialogTheWindowIsActiveAndAToolLetterDraws) {
    const Real_Dialogs real;
    const std::filesystem::path existing = dir_ / "existing.tca";
    Write("existing.tca", "");
    int saved = 0;
    // A case: what stands before the dialog, and the dialog shown and answered.
    struct Case {
        std::string name;
        std::function<void()> dialog;
    };
    std::vector<Case> dialogs;
    for (const int buttons : platform::Message_Box_Buttons)
        for (const int answer : platform::Message_Box_Answers(buttons))
            dialogs.push_back({"message box " + std::to_string(buttons) + " answered " + std::to_string(answer),
                               [buttons, answer] {
                                   platform::Dialog_Script::Answer_Shown_Message(answer);
                                   EXPECT_EQ(platform::MsgBox("question", buttons), answer);
                               }});
    const auto file_dialogs = [&](const auto& list, bool save) {
        for (const save_dialogs::Entry& entry : list)
            for (const bool chosen : {false, true})
                dialogs.push_back({std::string(save ? "save " : "open ") + std::string(entry.road) +
                                       (chosen ? " answered with a file" : " cancelled"),
                                   [&, entry, save, chosen] {
                                       platform::CommonDialog dialog;
                                       dialog.Filter(entry.filter);
                                       const std::string path = !chosen ? ""
                                                                : save  ? (dir_ / ("saved" + std::to_string(++saved))).string()
                                                                        : existing.string();
                                       platform::Dialog_Script::Answer_Shown_File(path);
                                       EXPECT_EQ(save ? dialog.ShowSave() : dialog.ShowOpen(), chosen);
                                   }});
    };
    file_dialogs(save_dialogs::All, true);
    file_dialogs(save_dialogs::Open_All, false);

    // The print of the whole drawing at 1/2, chosen in its scale list.
    const auto print_at_half = [this] {
        Batch_Count = Line_Count[1];
        for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
        Print_Range_Open();
        for (int i = 0; i < f->Cmb印刷倍率.ListCount(); ++i)
            if (f->Cmb印刷倍率.List(i) == "1/2") platform::Simulate::Choose(f->Cmb印刷倍率, i);
        ASSERT_TRUE(Print_Copy_Held());
    };
    struct Before {
        std::string name;
        std::function<void()> take;
    };
    const Before befores[] = {
        {"no view", [this] { f->pic9.SetFocus(); }},
        {"the print at 1/2", [&] {
             print_at_half();
             f->pic9.SetFocus();
         }},
    };
    struct Road {
        std::string name;
        std::function<void()> take;
    };
    std::vector<Road> roads;
    for (const Before& before : befores)
        for (const Case& dialog : dialogs)
            roads.push_back({before.name + ", " + dialog.name, [&before, &dialog] {
                                 before.take();
                                 dialog.dialog();
                             }});
    const auto ctrl_s = [] { platform::Simulate::Key_Typed(platform::vbKeyA + ('S' - 'A'), platform::vbCtrlMask); };
    for (const bool chosen : {false, true}) {
        const std::string answer = chosen ? " answered with a file" : " cancelled";
        const auto save_answer = [&, chosen] {
            platform::Dialog_Script::Answer_Shown_File(chosen ? (dir_ / ("drawing" + std::to_string(++saved))).string() : "");
        };
        roads.push_back({"Ctrl+S with the print at 1/2 chosen in its list" + answer, [&, save_answer] {
                             print_at_half();
                             f->Cmb印刷倍率.SetFocus();
                             EXPECT_TRUE(Print_Copy_Held());
                             save_answer();
                             ctrl_s();
                             EXPECT_FALSE(Print_Copy_Held()) << "the print did not end";
                         }});
        roads.push_back({"Ctrl+S" + answer, [&, save_answer] {
                             f->pic9.SetFocus();
                             save_answer();
                             ctrl_s();
                         }});
        roads.push_back({"保存" + answer, [&, save_answer] {
                             save_answer();
                             Click_Drawn_Row(f->PicMenu2, 7);
                         }});
    }
    roads.push_back({"開くⅠ cancelled", [this] {
                         platform::Dialog_Script::Answer_Shown_File("");
                         Click_Drawn_Row(f->PicMenu2, 5);
                     }});
    // What each road leaves to the commit: the drawing's two lines, no tool, no view.
    const auto reset = [this] {
        Working_States_End();
        Line_Count[1] = 2;
        Modified = 0;
        Cur_Layer = 1;
        No_Tool();
        platform::Simulate::Activate(*f);
        f->pic9.SetFocus();
    };
    // L typed on the keyboard and two clicks at height y: the line drawn, in the drawing and in
    // User/BackUp.
    const auto commit_draws = [this](int y) {
        EXPECT_TRUE(f->Is_Active()) << "the drafting window is not active";
        EXPECT_TRUE(platform::Simulate::Key_Typed(platform::vbKeyA + ('L' - 'A'))) << "no window takes the keys";
        Click(f->pic9, 100, y);
        for (int x = 150; x <= 300; x += 50) platform::Simulate::Mouse_Move(f->pic9, x, y);
        Click(f->pic9, 300, y);
        EXPECT_EQ(Line_Count[1], 3) << "L and two clicks drew no line";
        const int drawn = Line_Count[1];
        Line_Count[1] = 0;
        EXPECT_EQ(Backup_Restore(), Backup_Status::Restored);
        EXPECT_EQ(Line_Count[1], drawn) << "User/BackUp holds another drawing";
        Click(f->pic9, 500, y, 2);
    };
    int k = 0;
    for (const Before& before : befores) {
        SCOPED_TRACE(before.name + " and no dialog");
        reset();
        before.take();
        commit_draws(560);
    }
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        reset();
        road.take();
        commit_draws(560 - 20 * (k++ % 20));
        platform::DoEvents();
    }
    EXPECT_GT(k, 80);
}

INSTANTIATE_TEST_SUITE_P(Screens, Key_Home,
                         testing::Values(Screen_Case{1366, 768, false}, Screen_Case{1280, 1024, true}),
                         [](const testing::TestParamInfo<Screen_Case>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

// The print panel: what the drafting window's load and activation take from the system and
// the settings (the printer list, the check boxes, the print-frame insets), and its handlers.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/file_menu.h"
#include "app/layout_table.h"
#include "app/menu_registers.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/files/drawing_file.h"
#include "core/files/files_fixture.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/canvas_gestures.h"
#include "drafting/menus/file_commands.h"
#include "drafting/form2_window_fixture.h"
#include "drafting/menus/drawn_menu_press.h"
#include "drafting/print_layout.h"
#include "drafting/shown_form2.h"
#include "output/out_line.h"
#include "output/print_frame.h"
#include "output/print_state.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/simulate.h"
#include "platform/printers.h"

namespace {

class Form2_Print : public Form2_Window_Test {
protected:
    void Before_Load() override {
        if (printers_) platform::Inject_Printers(*printers_);
    }
    std::optional<std::optional<platform::Printer_Names>> printers_;
};

std::vector<std::string> Items(const platform::ComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.ListCount(); ++i) items.push_back(box.List(i));
    return items;
}

constexpr const char* Long_Name = "Office printer on the second floor, colour, duplex";

class Form2_Printers : public Form2_Print {
protected:
    void SetUp() override {
        printers_ = platform::Printer_Names{Long_Name, {"Draft", Long_Name, "Plotter"}};
        Form2_Print::SetUp();
    }
};

// The printers are asked for when the print panel first opens, not at the load: the combo
// then shows the default printer from its first character, however long its name, and lists
// every installed one in the system's order, once however often the panel opens.
TEST_F(Form2_Printers, OpeningThePanelListsTheInstalledPrintersOnce) {
    EXPECT_EQ(f->Combプリンタ一覧.Text(), "プリンタを接続して下さい");
    EXPECT_EQ(f->Combプリンタ一覧.ListCount(), 0);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Print_Range_Open();
        EXPECT_EQ(f->Combプリンタ一覧.Text(), Long_Name);
        EXPECT_EQ(f->Combプリンタ一覧.SelStart(), 0);
        EXPECT_EQ(Items(f->Combプリンタ一覧), (std::vector<std::string>{"Draft", Long_Name, "Plotter"}));
        f->Com印刷止1_Click();
    }
}

class Form2_No_Printer : public Form2_Print {
protected:
    void SetUp() override {
        printers_ = std::optional<platform::Printer_Names>{};
        Form2_Print::SetUp();
    }
};

TEST_F(Form2_No_Printer, OpeningThePanelLeavesTheRequestForAPrinter) {
    Print_Range_Open();
    EXPECT_EQ(f->Combプリンタ一覧.Text(), "プリンタを接続して下さい");
    EXPECT_EQ(f->Combプリンタ一覧.SelStart(), 0);
    EXPECT_EQ(f->Combプリンタ一覧.ListCount(), 0);
}

// Every activation reloads the stored insets and makes the chosen paper's pair current.
TEST_F(Form2_Print, ActivationRestoresTheInsetsOfThePaper) {
    for (int entry = 58; entry <= 89; ++entry) Options[entry] = std::to_string(entry);
    Options[39] = "A3";
    f->Show();   // the first activation
    EXPECT_EQ(Mark1.slot[Mark_Current].X, 70);
    EXPECT_EQ(Mark1.slot[Mark_Current].Y, 71);
    EXPECT_EQ(Mark2.slot[Mark_Current].X, 72);
    EXPECT_EQ(Mark2.slot[Mark_Current].Y, 73);
    EXPECT_EQ(Mark1.slot[Mark_B3].X, 58);
    EXPECT_EQ(Mark2.slot[Mark_User].Y, 89);

    // A paper the panel does not offer shows A4 with A4's pair.
    Options[39] = "B5";
    Options[70] = "700";
    f->Raise_Activate();
    EXPECT_EQ(Mark1.slot[Mark_A3].X, 700);
    EXPECT_EQ(f->Cmb印刷用紙.Text(), "A4");
    EXPECT_EQ(Mark1.slot[Mark_Current].X, 66);
}

// Entries 42..46 tick the print check boxes by their leading number; what is no check-box
// value (beyond 0..2 after rounding, or too large for any number) unticks.
TEST_F(Form2_Print, ActivationReadsTheCheckBoxEntries) {
    struct Case {
        const char* entry;
        int value;
    };
    const Case cases[] = {{"1", 1}, {"2", 2}, {"1.6", 2}, {"2.5", 2}, {"3", 0},
                          {"-1", 0}, {"99999", 0}, {"1E400", 0}, {"abc", 0}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        for (int entry = 42; entry <= 46; ++entry) Options[entry] = c.entry;
        f->Raise_Activate();
        for (platform::CheckBox* box : {&f->Che_カラー印刷, &f->Che_縫代色, &f->Che_トンボ, &f->Che_点線枠, &f->Che_縦順})
            EXPECT_EQ(box->Value(), c.value) << box->Name();
    }
}

}  // namespace

// ---- the panel's handlers over a drawing on the canvas ----

namespace {

class Print_Panel : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Cur_Layer = 1;
        Mark_Offset_Factory();
        form->Cmb印刷用紙.Text("A4");
        Mark_Offset_Choose("A4");
        Put_Line(1, {{100000, 100000}, {400000, 100000}});
        Put_Line(2, {{100000, 100000}, {100000, 300000}});
        Batch_Count = 2;
        Sel_List2[1] = 1;
        Sel_List2[2] = 2;
        Print_Range_Open();
    }
    // Presses the middle of cell (column, row) of a grid picture.
    static void Press_Cell(platform::PictureBox& pic, int column, int row) {
        platform::Simulate::Mouse_Down(pic, static_cast<int>(pic.Event_X_To_Pixel(column + 0.5f)),
                                       static_cast<int>(pic.Event_Y_To_Pixel(row + 0.5f)), 1);
        platform::Simulate::Mouse_Up(pic, static_cast<int>(pic.Event_X_To_Pixel(column + 0.5f)),
                                     static_cast<int>(pic.Event_Y_To_Pixel(row + 0.5f)), 1);
    }
};

TEST_F(Print_Panel, NudgePadsMoveTheFrameCornerByOneMillimetre) {
    struct Case {
        int cell;
        float m1x, m1y, m2x, m2y;   // change of the insets after the same cell on both pads
    };
    const Case cases[] = {{1, 0, 0, 0, 0},     {2, 0, -1000, 0, 1000}, {3, 0, 0, 0, 0},
                          {4, -1000, 0, 1000, 0}, {5, 0, 0, 0, 0},     {6, 1000, 0, -1000, 0},
                          {7, 0, 0, 0, 0},     {8, 0, 1000, 0, -1000}, {9, 0, 0, 0, 0}};
    form->Pic21.Scale(0, 0, 3, 3);
    form->Pic22.Scale(0, 0, 3, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        Mark1.slot[Mark_Current] = Mark2.slot[Mark_Current] = {16000, 16000};
        Press_Cell(form->Pic21, (c.cell - 1) % 3, (c.cell - 1) / 3);
        Press_Cell(form->Pic22, (c.cell - 1) % 3, (c.cell - 1) / 3);
        EXPECT_FLOAT_EQ(Mark1.slot[Mark_Current].X, 16000 + c.m1x);
        EXPECT_FLOAT_EQ(Mark1.slot[Mark_Current].Y, 16000 + c.m1y);
        EXPECT_FLOAT_EQ(Mark2.slot[Mark_Current].X, 16000 + c.m2x);
        EXPECT_FLOAT_EQ(Mark2.slot[Mark_Current].Y, 16000 + c.m2y);
        EXPECT_EQ(form->Lbl用紙Size.Caption(), "< A4 >");
    }
}

// The combo's paper takes the insets in use; the paper button loads the paper's own.
TEST_F(Print_Panel, PaperFromTheComboOrFromTheButtons) {
    Mark1.slot[Mark_B3] = Mark2.slot[Mark_B3] = {20000, 20000};
    Mark1.slot[Mark_Current] = {5000, 6000};
    form->Cmb印刷用紙.Text("B3");
    form->Cmb印刷用紙_Click();
    EXPECT_FLOAT_EQ(Mark1.slot[Mark_B3].X, 5000);

    Mark1.slot[Mark_B3] = {20000, 20000};
    form->Pic20.Scale(0, 0, 5, 2);
    Press_Cell(form->Pic20, 0, 1);
    EXPECT_EQ(form->Cmb印刷用紙.Text(), "B3");
    EXPECT_FLOAT_EQ(Mark1.slot[Mark_Current].X, 20000);
    Press_Cell(form->Pic20, 3, 1);
    EXPECT_EQ(form->Cmb印刷用紙.Text(), "ユーザー定義");
}

TEST_F(Print_Panel, FactoryButtonResetsEveryPaper) {
    form->Cmb印刷用紙.Text("A3");
    Mark1.slot[Mark_Current] = {1, 2};
    for (int slot = Mark_A0; slot < Mark_Slot_Count; ++slot) Mark1.slot[slot] = Mark2.slot[slot] = {7, 7};
    form->Frm_トンボ調整.Visible(true);
    form->Btn_出荷時_Click();
    EXPECT_FLOAT_EQ(Mark1.slot[Mark_Current].X, 20000);
    EXPECT_FLOAT_EQ(Mark2.slot[Mark_Current].Y, 20000);
    EXPECT_FALSE(form->Frm_トンボ調整.Visible());
    // B3, B4, A4, A3, A2, A1, A0, user.
    const char* expected[] = {" 20000", " 20000", " 16000", " 20000", " 25000", " 25000", " 30000", " 20000"};
    for (int paper = 0; paper < 8; ++paper) {
        SCOPED_TRACE(paper);
        EXPECT_EQ(Options[58 + 4 * paper], expected[paper]);
        EXPECT_EQ(Options[58 + 4 * paper + 3], Options[58 + 4 * paper]);
    }
}

TEST_F(Print_Panel, SettingsEntriesOfThePanel) {
    form->Cmb印刷倍率.Text("1/2");
    form->Che_トンボ.Value(1);
    form->Text縦寸法1.Text("29.7");
    form->Text横寸法1.MouseDown(1, 0, 5, 5);
    EXPECT_EQ(form->Text横寸法1.Text(), "");
    form->Comユーザー定義実行_Click();
    EXPECT_EQ(form->Text横寸法1.Text(), "10");
    EXPECT_EQ(form->Text縦寸法1.Text(), "29.7");
    form->印刷設定_Put();
    EXPECT_EQ(Options[37], "1/2");
    EXPECT_EQ(Options[39], "A4");
    EXPECT_EQ(Options[40], "10");
    EXPECT_EQ(Options[42], " 0");
    EXPECT_EQ(Options[44], " 1");
    EXPECT_EQ(Options[66], " 16000");
}

// Each scale restores the copy first; cancelling brings full size back, from page 1 without
// the logos and from page 3 with them.
TEST_F(Print_Panel, ScaleAndCancel) {
    for (bool page3 : {false, true}) {
        SCOPED_TRACE(page3);
        Print_Range_Open();
        Logo_Count = 2;
        for (int i = 0; i < 2; ++i) {
            form->Cmb印刷倍率.Text("1/2");
            form->Cmb印刷倍率_Click();
        }
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 200000);
        if (page3) {
            form->Com印刷_次1_Click();
            EXPECT_EQ(Tool_Mode, 98);
            EXPECT_GT(form->Frm_印刷3.Left(), 0);
            form->Com印刷止3_Click();
        } else {
            form->Com印刷止1_Click();
        }
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
        EXPECT_EQ(Logo_Count, page3 ? 2 : 0);
        EXPECT_EQ(Tile_Cols + Tile_Rows, 0);
        EXPECT_LT(form->Frm_印刷1.Left(), 0);
        EXPECT_LT(form->Frm_印刷3.Left(), 0);
        EXPECT_EQ(Menu_Kind, 1);
    }
}

// An activation of the drafting window (another window closed over it hands it the activation)
// is no choice of the user's: a print shown at 1/2 keeps its panel at 1/2, as its pages are.
TEST_F(Print_Panel, AnActivationKeepsTheScaleOfThePrintShown) {
    form->Cmb印刷倍率.Text("1/2");
    form->Cmb印刷倍率_Click();
    ASSERT_FLOAT_EQ(Line_X[1][1][2], 200000);
    form->Raise_Activate();
    EXPECT_EQ(form->Cmb印刷倍率.Text(), "1/2");
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 200000);
    form->Com印刷止1_Click();
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
}

// Next lists the lines inside the grid; back returns to page 1 in mode 0.
TEST_F(Print_Panel, NextAndBack) {
    Put_Line(3, {{2000000, 0}, {2100000, 0}});
    form->Frm_印刷1.Left(500);
    form->Com印刷_次1_Click();
    EXPECT_EQ(form->Frm_印刷3.Left(), 482);
    EXPECT_EQ(Gather_Count, 2);
    EXPECT_EQ(Click_Step, 2);
    form->Img_印刷位置左右変更_MouseDown(1, 0, 1, 1);
    EXPECT_EQ(form->Frm_印刷1.Left(), 10);
    EXPECT_EQ(form->Frm_印刷3.Left(), 30);
    form->Com印刷戻3_Click();
    EXPECT_LT(form->Frm_印刷3.Left(), 0);
    EXPECT_EQ(Tool_Mode, 0);
}

// The fine print keeps the seam colour the last normal print took; the drawing printed at
// half size is back at full size after the job.
TEST_F(Print_Panel, PrintButtons) {
    form->Che_縫代色.Value(1);
    form->Cmb印刷倍率.Text("1/2");
    form->Cmb印刷倍率_Click();
    form->Com印刷_次1_Click();
    form->PicMenu1.Left(layout::Off_Screen);
    form->Com印刷_並_Click();
    EXPECT_GE(form->PicMenu1.Left(), 0) << "the main menu does not come back after the print";
    EXPECT_EQ(Print_Seam_Colour, -1);
    EXPECT_EQ(Print_Quality, "並");
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
    EXPECT_EQ(Tile_Cols + Tile_Rows, 0);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_TRUE(Draw_Target.empty());
    const auto& log = platform::The_Printer().Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().kind, platform::Printer_Record::End_Doc);
    EXPECT_EQ(platform::The_Printer().Pages(), 1) << "the half-size drawing fits one sheet";

    form->Che_縫代色.Value(0);
    Print_Range_Open();
    form->Com印刷_細_Click();
    EXPECT_EQ(Print_Seam_Colour, -1);
    EXPECT_EQ(Print_Quality, "細");
}

// A drawing shown at half size for the print is the user's drawing at full size again on
// every road away from the panel that is not its own button: the right click that brings the
// main menu back, a save (the file holds the full size), opening or starting another drawing.
TEST_F(Print_Panel, EveryRoadAwayGivesTheFullSizeBack) {
    struct Case {
        const char* name;
        void (*road)(Canvas_Gestures&);
    };
    const Case cases[] = {
        {"right click", [](Canvas_Gestures& g) { g.Click(250000, 250000, Canvas_Gestures::Right); }},
        {"save",
         [](Canvas_Gestures&) {
             platform::Dialog_Script::Answer_File((basic::App_Dir() / "saved.tca").string());
             Menu_Save("保存_New");
         }},
        {"open another, cancelled",
         [](Canvas_Gestures&) {
             platform::Dialog_Script::Cancel_File();
             Menu_Open_Drawing(Menu_Source::File_Menu);
         }},
        {"dated save", [](Canvas_Gestures&) { Dated_Save(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Modified = 0;
        Print_Range_Open();
        form->Cmb印刷倍率.Text("1/2");
        form->Cmb印刷倍率_Click();
        ASSERT_FLOAT_EQ(Line_X[1][1][2], 200000);
        c.road(*gestures);
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
        EXPECT_FLOAT_EQ(Line_Y[1][2][2], 300000);
        EXPECT_FALSE(Print_Copy_Held());
        EXPECT_FALSE(Working_State_Standing("縮小印刷"));
        EXPECT_LT(form->Frm_印刷1.Left(), 0);
        EXPECT_EQ(Tile_Cols + Tile_Rows, 0);
    }
    Drawing_File saved;
    ASSERT_EQ(Read_Drawing_File((basic::App_Dir() / "saved.tca").string(), saved), Read_Status::Done);
    ASSERT_GE(saved.Body.Layers[0].Lines.size(), 1u);
    EXPECT_FLOAT_EQ(saved.Body.Layers[0].Lines[0].X[2], 400000);
}

// A print taken again while the drawing shows at a third starts from the drawing at full size:
// the panel's scale 1/1 is the truth, and the cancel and a save give the full size back.
TEST_F(Print_Panel, ThePrintTakenAgainStartsFromTheFullSize) {
    form->Cmb印刷倍率.Text("1/3");
    form->Cmb印刷倍率_Click();
    ASSERT_NEAR(Line_X[1][1][2], 400000.0f / 3, 1);
    Print_Range_Open();
    EXPECT_EQ(form->Cmb印刷倍率.Text(), "1/1");
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
    form->Cmb印刷倍率.Text("1/2");
    form->Cmb印刷倍率_Click();
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 200000);
    form->Com印刷止3_Click();
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
    EXPECT_FLOAT_EQ(Line_Y[1][2][2], 300000);
    EXPECT_FALSE(Working_State_Standing("縮小印刷"));
}

TEST_F(Print_Panel, APrinterThatCannotBeChosenIsReported) {
    platform::Dialog_Script::Answer_Message(platform::vbNo);
    form->Combプリンタ一覧.Text("nowhere");
    form->Combプリンタ一覧_Click();
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, "プリンターが繋がっていません。");
}

// A click that ticks 縦順 lays the pages out by columns at once: the tick's MouseUp reads the value
// the click has set, as the page-order table does.
TEST_F(Print_Panel, TickingColumnOrderLaysThePagesOutByColumns) {
    Put_Line(3, {{100000, 100000}, {100000, 900000}});
    Put_Line(4, {{100000, 100000}, {900000, 100000}});
    Batch_Count = 4;
    Sel_List2[3] = 3;
    Sel_List2[4] = 4;
    Print_Range_Open();
    form->Che_縦順.Value(0);
    form->Che_縦順.MouseUp(1, 0, 0, 0);
    ASSERT_GE(Tile_Cols, 2);
    ASSERT_GE(Tile_Rows, 2);
    ASSERT_NE(OffSeg_X2[2], OffSeg_X2[1]);   // by rows: page 2 beside page 1
    platform::Simulate::Click(form->Che_縦順, 5, 5);
    EXPECT_EQ(form->Che_縦順.Value(), 1);
    EXPECT_EQ(OffSeg_X2[2], OffSeg_X2[1]);   // by columns: page 2 below page 1
    EXPECT_GT(OffSeg_Y2[2], OffSeg_Y2[1]);
}

}  // namespace

// ---- the prints as the user takes them, into a PDF file ----

namespace {

// The drafting window laid out for a 1366 x 768 screen with the main menu up and a drawing of two
// lines (30 cm across and 20 cm down from (10 cm, 10 cm)), started in the test's folder with the
// print going into the PDF file "drawing.pdf", a name relative to that folder.
class Print_Roads : public Shown_Form2_Test {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        started_in_ = std::filesystem::current_path();
        std::filesystem::current_path(Path(""));
        setenv("DRIMOSA_PRINT_PDF", "drawing.pdf", 1);
        Show_Form2(1366, 768, false);
        Ready_To_Print(*f, gestures);
        Line_Count[1] = 0;
        files_test::Add_Line(1, {{100000, 100000}, {400000, 100000}});
        files_test::Add_Line(1, {{100000, 100000}, {100000, 300000}});
    }
    void TearDown() override {
        gestures.reset();
        unsetenv("DRIMOSA_PRINT_PDF");
        std::filesystem::current_path(started_in_);
        Shown_Form2_Test::TearDown();
    }
    // The file menu's print row and two corners around the lines.
    void Open_Print() {
        Hover_Drawn_Row(f->PicMenu1, 2);     // " ファイル  　・"
        Click_Drawn_Row(f->PicMenu2, 10);   // " 印　　刷"
        ASSERT_EQ(Tool_Mode, 97);
        gestures->Click(50000, 50000);
        gestures->Click(450000, 350000);
        ASSERT_GT(f->Frm_印刷1.Left(), 0) << "the two corners opened no print panel";
    }
    void Choose_Scale(const std::string& scale) {
        for (int i = 0; i < f->Cmb印刷倍率.ListCount(); ++i)
            if (f->Cmb印刷倍率.List(i) == scale) platform::Simulate::Choose(f->Cmb印刷倍率, i);
        ASSERT_EQ(f->Cmb印刷倍率.Text(), scale);
    }
    std::filesystem::path started_in_;
    std::optional<Canvas_Gestures> gestures;
};

// A print ends its command as the cancel does: each print of a row, at 1/2 (one sheet) and at 1/1,
// opens its panel at two corners and writes drawing.pdf in the folder the program started in,
// and the line above the canvas names that file by its whole path; the main menu is back.
TEST_F(Print_Roads, EachPrintOfARowWritesThePdfAndSaysWhere) {
    const std::filesystem::path pdf = Path("") / "drawing.pdf";
    int prints = 0;
    for (const char* scale : {"1/2", "1/1", "1/2"}) {
        SCOPED_TRACE(std::string("print ") + std::to_string(++prints) + " at " + scale);
        Open_Print();
        Choose_Scale(scale);
        platform::Simulate::Click(f->Com印刷_次1, 5, 5);
        platform::Simulate::Click(f->Com印刷_並, 5, 5);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        std::filesystem::remove(pdf);
        EXPECT_NE(f->info.Text().find("「" + pdf.lexically_normal().string() + "」"), std::string::npos) << f->info.Text();
        EXPECT_GE(f->PicMenu1.Left(), 0) << "the main menu does not come back after the print";
        EXPECT_EQ(Tool_Mode, 0);
        EXPECT_FALSE(Print_Copy_Held());
        EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
    }
}

// Lines picked by Shift-clicks before the print stay picked when a right click ends the print
// shown at 1/2: that click brings the batch menu for them, as a right click after the picks does.
TEST_F(Print_Roads, ARightClickThatEndsThePrintBringsTheBatchMenuForThePicks) {
    gestures->Click(250000, 100000, Canvas_Gestures::Left, Canvas_Gestures::Shift);
    gestures->Click(100000, 200000, Canvas_Gestures::Left, Canvas_Gestures::Shift);
    ASSERT_EQ(Sel_Count, 2);
    Open_Print();
    Choose_Scale("1/2");
    ASSERT_TRUE(Print_Copy_Held());
    f->Pic一括Menu.Left(layout::Off_Screen);
    gestures->Click(250000, 250000, Canvas_Gestures::Right);
    EXPECT_FALSE(Print_Copy_Held());
    EXPECT_FLOAT_EQ(Line_X[1][1][2], 400000);
    ASSERT_EQ(Sel_Count, 2) << "the picks were dropped";
    EXPECT_EQ(Sel_List[1], 1);
    EXPECT_EQ(Sel_List[2], 2);
    EXPECT_NE(Menu_Kind, 1);
    EXPECT_EQ(f->Pic一括Menu.Left(), f->Frm基地.Left() - f->Pic一括Menu.Width()) << "no batch menu";
}

}  // namespace

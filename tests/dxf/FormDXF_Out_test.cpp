// The DXF export dialog over the shown drafting window: opened from the file and system menus,
// its layout, the buttons that close it and those that keep it, the options it keeps while
// hidden, the close box, the save picture's preparation of the drawing and the help button.
#include <gtest/gtest.h>

#include <string>

#include "app/menus.h"
#include "app/run_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "core/files/dxf_import.h"
#include "drafting/menus/submenu_fixture.h"
#include "dxf/FormDXF_Out.h"
#include "dxf/dxf_fixture.h"
#include "dxf/statements.h"
#include "output/out_line.h"
#include "platform/simulate.h"

namespace {

using namespace dxf_test;

// Drives the DXF export dialog through synthetic menu rows, button presses and scripted
// file-dialog answers, then reads the outcome from window state, the global line tables and the
// files written. SetUp empties layer 1, so lines a test adds number from 1. A test that exports
// queues its file answer before pressing the button, because the dialog is asked for while the
// press is being handled. The dialog being visible and the drafting window `f` being enabled are
// checked as opposites: one of the two holds the user's input at a time.
class FormDXF_Out_Test : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        Layer_Count = 1;
        Line_Count[1] = 0;
        Lattice_Build();   // the stroke font's lattice (no font file: every glyph is the default)
    }
    // The `class` keyword is needed because a function of the same name hides the type. The
    // reference is to the one shared form, so a second call after a hide finds the options as they
    // were left. The explicit activation stands in for the event a real window system would send
    // on showing.
    class FormDXF_Out& Open_From_File_Menu() {
        Hover(1.5f);
        Click_Row(f->PicMenu2, 14);
        class FormDXF_Out& w = FormDXF_Out();
        platform::Simulate::Activate(w);
        return w;
    }
    std::string Out() const { return Path("out.dxf").string(); }
    // Presses and releases at pixel (2, 2), for picture controls that have no Value to set.
    static void Push(platform::Control& c) {
        platform::Simulate::Mouse_Down(c, 2, 2);
        platform::Simulate::Mouse_Up(c, 2, 2);
    }
};

TEST_F(FormDXF_Out_Test, MenusShowTheDialogOverTheDisabledWindow) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "file row 14" : "system entry 28");
        // The first pass ends with a plain Hide, which leaves `f` disabled; the second way in must
        // start from an enabled window.
        f->Enabled(true);
        if (way == 0) {
            Open_From_File_Menu();
        } else {
            f->Subシステム_Click(28);
            platform::Simulate::Activate(FormDXF_Out());
        }
        class FormDXF_Out& w = FormDXF_Out();
        EXPECT_TRUE(w.Visible());
        EXPECT_FALSE(f->Enabled());
        EXPECT_TRUE(f->Visible());
        EXPECT_EQ(w.Caption(), "DXF保存");
        EXPECT_EQ(w.Width(), 4660);
        EXPECT_EQ(w.Height(), 6400);
        // Centred on the 1024 x 768 test screen at 15 twips per pixel: (15360 - 4660) / 2 = 5350
        // from the left and (11520 - 6400) / 2 = 2560 from the top.
        EXPECT_EQ(w.Left(), (1024 * 15 - 4660) / 2);
        EXPECT_EQ(w.Top(), (768 * 15 - 6400) / 2);
        EXPECT_FALSE(w.Image1.Visible());
        EXPECT_EQ(w.Frm3.Top(), 3960);
        EXPECT_EQ(w.Image2.Left(), 4680) << "beyond the right edge";
        EXPECT_EQ(w.Command1.Caption(), "CS用のDXF");
        EXPECT_TRUE(w.Op曲線1.Value());
        EXPECT_TRUE(w.Opテキスト2.Value());
        w.Hide();
    }
}

TEST_F(FormDXF_Out_Test, Command1WritesAndClosesAlsoAfterACancel) {
    Worked_Drawing();
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "written");
        class FormDXF_Out& w = Open_From_File_Menu();
        // Seeded non-zero so that the 0 expected below can only come from the dialog's closing, on
        // the cancelled path as well.
        Sel_Count = 2;
        Cmd_Name = "";
        if (cancel)
            platform::Dialog_Script::Cancel_File();
        else
            platform::Dialog_Script::Answer_File(Out());
        // Setting Value to true fires the button's click, as in Visual Basic, so the whole export
        // has run when this returns.
        w.Command1.Value(true);
        EXPECT_FALSE(w.Visible());
        EXPECT_TRUE(platform::Forms::Loaded<class FormDXF_Out>()) << "hidden, not unloaded";
        EXPECT_TRUE(f->Enabled());
        EXPECT_EQ(Sel_Count, 0);
        EXPECT_EQ(Cmd_Name, "");
        EXPECT_EQ(Dxf_X1.size(), 2u) << "the segment lists were shrunk";
        // Checked only for the written pass: the file from that pass is still there during the
        // cancelled one and would prove nothing.
        if (!cancel) EXPECT_EQ(Lines_Of(Read("out.dxf")).size(), 200u);
    }
}

// The worked drawing out through Command1, then with text strokes through the AC1032 export;
// both files read clean in ezdxf and LibreCAD and come back through our own DXF import.
TEST_F(FormDXF_Out_Test, BothExportsReadBackEverywhere) {
    Worked_Drawing();
    class FormDXF_Out& w = Open_From_File_Menu();
    platform::Dialog_Script::Answer_File(Path("main.dxf").string());
    platform::Simulate::Click(w.Command1);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(f->Enabled());
    class FormDXF_Out& again = Open_From_File_Menu();
    // Selects text as strokes, which is why the second file is expected to hold no TEXT entity and
    // many more lines.
    platform::Simulate::Click(again.Opテキスト1);
    platform::Dialog_Script::Answer_File(Path("ac1032.dxf").string());
    platform::Simulate::Click(again.Command3);
    EXPECT_FALSE(again.Visible());
    EXPECT_TRUE(f->Enabled());

    const std::string main_report = Check(Path("main.dxf").string());
    EXPECT_NE(main_report.find("LINE=1\nPOLYLINE=1\nTEXT=1\n"), std::string::npos) << main_report;
    Expect_Clean(main_report, "dark");
    const std::string report = Check(Path("ac1032.dxf").string());
    EXPECT_NE(report.find("version=AC1032\n"), std::string::npos) << report;
    EXPECT_EQ(report.find("TEXT="), std::string::npos) << "strokes instead of TEXT";
    Expect_Clean(report, "dark");
    const auto at = report.find("long_lines=");
    // Must stop the test here: npos + 11 wraps round to 10, and the number would be parsed from an
    // unrelated place in the report.
    ASSERT_NE(at, std::string::npos);
    // "long_lines=" is 11 characters long, and stoi stops at the first character after the digits.
    const int lines = std::stoi(report.substr(at + 11));
    EXPECT_GT(lines, 10) << "the two-point line and the text's strokes";

    // Our import: one line per entity (LINEs of 1 mm or less it drops), the text with it.
    struct Case {
        const char* file;
        int count;
        std::string text;
    };
    // main.dxf gives 3 lines: one LINE, one POLYLINE and one TEXT. The stroke version gives its
    // long lines plus the polyline, and no text, since strokes carry no characters.
    const Case cases[] = {{"main.dxf", 3, "前身頃"}, {"ac1032.dxf", lines + 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_NE(DXF_Into_Layer1(Read(c.file)), DXF_Status::Not_Read);
        // Each file is compared with its own count alone, so an import has to replace layer 1 and
        // not add to what the previous file left there.
        EXPECT_EQ(Line_Count[1], c.count);
        std::string texts;
        for (int line = 1; line <= Line_Count[1]; ++line)
            if (Line_Attr[1][line][2] >= 98) texts += basic::Trim(Line_Name[1][line]);
        EXPECT_EQ(texts, c.text);
    }
}

TEST_F(FormDXF_Out_Test, OptionsStayWhileHiddenAndResetAfterTheCloseBox) {
    class FormDXF_Out& w = Open_From_File_Menu();
    w.Op曲線2.Value(true);
    w.Opテキスト3.Value(true);
    platform::Dialog_Script::Cancel_File();
    w.Command1.Value(true);
    class FormDXF_Out& again = Open_From_File_Menu();
    EXPECT_TRUE(again.Op曲線2.Value());
    EXPECT_TRUE(again.Opテキスト3.Value());
    // The three text options exclude one another, so choosing the third must have released the
    // default second.
    EXPECT_FALSE(again.Opテキスト2.Value());

    Tool_Mode = 7;
    platform::Simulate::Close(again);
    EXPECT_FALSE(platform::Forms::Loaded<class FormDXF_Out>());
    EXPECT_TRUE(f->Enabled());
    EXPECT_TRUE(f->Visible());
    // The close box unloaded the form, so the dialog is fetched anew and comes up with its default
    // options.
    class FormDXF_Out& fresh = Open_From_File_Menu();
    EXPECT_TRUE(fresh.Op曲線1.Value());
    EXPECT_TRUE(fresh.Opテキスト2.Value());

    // The program's end unloads it through its slot.
    Quit_Windows()[1].unload();
    EXPECT_FALSE(platform::Forms::Loaded<class FormDXF_Out>());
}

TEST_F(FormDXF_Out_Test, WhichButtonsKeepTheDialog) {
    Worked_Drawing();
    struct Case {
        const char* name;
        platform::CommandButton FormDXF_Out::*button;
        bool cancel;
        bool stays;
        std::size_t lines;   // of the written file, 0 when none
    };
    // A cancelled Command3 keeps the dialog open, unlike Command1, which closes even then.
    // Command2 keeps it open in both cases.
    const Case cases[] = {
        {"CS5用", &FormDXF_Out::Command2, false, true, 198},
        {"CS5用 cancelled", &FormDXF_Out::Command2, true, true, 0},
        {"AC1032", &FormDXF_Out::Command3, false, false, 2064},
        {"AC1032 cancelled", &FormDXF_Out::Command3, true, true, 0},
        {"Command4", &FormDXF_Out::Command4, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous row's file, so that its existence below speaks for this row alone;
        // a missing file is no error here.
        std::filesystem::remove(Path("out.dxf"));
        f->Enabled(true);
        class FormDXF_Out& w = Open_From_File_Menu();
        // Command4 asks for no file, so an answer queued for it would stay unused in the script.
        if (c.button != &FormDXF_Out::Command4) {
            if (c.cancel)
                platform::Dialog_Script::Cancel_File();
            else
                platform::Dialog_Script::Answer_File(Out());
        }
        (w.*c.button).Value(true);
        EXPECT_EQ(w.Visible(), c.stays);
        EXPECT_EQ(f->Enabled(), !c.stays);
        EXPECT_EQ(std::filesystem::exists(Path("out.dxf")), c.lines != 0);
        if (c.lines) EXPECT_EQ(Lines_Of(Read("out.dxf")).size(), c.lines);
        w.Hide();
    }
}

TEST_F(FormDXF_Out_Test, Command5RunsTheExtractorAndKeepsTheDialog) {
    class FormDXF_Out& w = Open_From_File_Menu();
    // Two dialogs are answered: a message box, then the file dialog, which is the last one shown
    // and so the one whose filter is checked.
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Cancel_File();
    w.Command5.Value(true);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().filter, "DXF (*.dxf)|*.dxf");
    EXPECT_EQ(Msg_Text, dxf::Read_Prompt);
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(f->Enabled());
}

TEST_F(FormDXF_Out_Test, SavePictureSimplifiesTheDrawingWithUndo) {
    const Points two = {{0, 0}, {100000, 0}};
    const Points five = {{0, 0}, {10000, 0}, {20000, 0}, {30000, 0}, {40000, 0}};
    struct Case {
        const char* name;
        Points points;
        int style, kind, curve, slot6;
        int npts_after;
        bool cleared;
    };
    // Style, kind and curve go to attribute slots 1, 2 and 3. A cleared row ends with slots 1 to 6
    // all zero, including the 2 put in slot 5. Kind 7 keeps its attributes but drops from 5 points
    // to 3, while slot 6 is reset for 3 and kept for 2.
    const Case cases[] = {
        {"dashed line turns solid", two, 2, 0, 0, 0, 2, true},
        {"arrow line loses kind and curve flag", five, 0, 5, 1, 0, 5, true},
        {"slot 6 of 3 is cleared", five, 0, 0, 1, 3, 5, true},
        {"kind 7 cut to three points", five, 1, 7, 1, 0, 3, false},
        {"short kind 8 keeps its count", two, 0, 8, 0, 0, 2, false},
        {"plain curve untouched", five, 0, 0, 1, 2, 5, false},
        {"text untouched", five, 2, 98, 0, 0, 5, false},
    };
    for (const Case& c : cases) {
        const int line = Add_Line(c.points, c.style, c.kind, c.curve);
        Line_Attr[1][line][0] = 4;
        Line_Attr[1][line][5] = 2;
        Line_Attr[1][line][6] = static_cast<std::int16_t>(c.slot6);
    }
    class FormDXF_Out& w = Open_From_File_Menu();
    platform::Dialog_Script::Answer_File(Out());
    platform::Simulate::Mouse_Down(w.Image3, 2, 2);
    EXPECT_EQ(w.Image3.BorderStyle(), 1);
    platform::Simulate::Mouse_Up(w.Image3, 2, 2);
    EXPECT_EQ(w.Image3.BorderStyle(), 0);
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(f->Enabled());
    EXPECT_TRUE(std::filesystem::exists(Path("out.dxf")));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        // Lines were added in table order to an empty layer, so case k is line k + 1.
        const int line = static_cast<int>(k) + 1;
        EXPECT_EQ(Line_Npts[1][line], c.npts_after);
        EXPECT_EQ(Line_Attr[1][line][0], 4) << "the colour stays";
        // An uncleared row keeps its slots: the kind 7 row expects {1, 7, 1, 0, 2, 0}. For the
        // text row, slot 5 is left open by comparing it with itself.
        const std::vector<int> expected =
            c.cleared ? std::vector<int>{0, 0, 0, 0, 0, 0}
                      : std::vector<int>{c.style, c.kind, c.curve, 0, c.kind == 98 ? Line_Attr[1][line][5] : 2, c.slot6};
        EXPECT_EQ(std::vector<int>(Line_Attr[1][line] + 1, Line_Attr[1][line] + 7), expected);
    }
    // One step back brings the drawing as it was.
    Undo_Restore_Back();
    EXPECT_EQ(Line_Attr[1][1][1], 2);
    EXPECT_EQ(Line_Npts[1][4], 5);
}

TEST_F(FormDXF_Out_Test, HelpButtonWidensAndNarrowsTheDialog) {
    class FormDXF_Out& w = Open_From_File_Menu();
    Push(w.Image1);
    // At 7965 the dialog reaches past 4680, the left edge of Image2, which the normal width of
    // 4660 leaves out of view.
    EXPECT_EQ(w.Width(), 7965);
    Push(w.Image1);
    EXPECT_EQ(w.Width(), 4660);
}

}  // namespace

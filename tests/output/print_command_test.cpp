// The tiled print job on the printer's drawing log: where each sheet's lines, marks and label
// land, pens and colours, skipped pages, the page window and a failing printer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/print_layout.h"
#include "output/out_line.h"
#include "output/print_command.h"
#include "output/print_frame.h"
#include "output/print_state.h"
#include "platform/color.h"
#include "platform/dialogs.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "render/canvas.h"

namespace {

using Record = platform::Printer_Record;

// Millimetres on the sheet of a printed coordinate (twips).
float Mm(float twips) { return twips / 1440.0f * 25.4f; }

// Each test lays out pages with the preview, prints, and then reads the drawing log. Model
// coordinates run 1000 to the millimetre. An A4 page takes 210 - 2 x 16 = 178 mm across and 297 -
// 2 x 16 = 265 mm down, so its top left corner lands at 16 mm on the sheet. The expected positions
// below rest on these figures.
class Print_Job : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Mark_Offset_Factory();
        form->Cmb印刷用紙.Text("A4");
        // Choosing a paper copies its insets into the current slot, so it comes after the factory
        // values are in place.
        Mark_Offset_Choose("A4");
        Print_Quality = "並";
        platform::The_Printer().Clear_Log();
    }
    // Selects the layer 1 lines that exist at this moment, with indexes from 1. Call it after the
    // lines are put; a line added later stays out of the selection.
    static void Select_All() {
        Batch_Count = Line_Count[1];
        for (int i = 1; i <= Batch_Count; ++i) Sel_List2[i] = static_cast<std::int16_t>(i);
    }
    // The two lines of the examples on two A4 pages.
    void Two_Lines_Printed() {
        Put_Line(1, {{100000, 100000}, {400000, 100000}});
        Put_Line(2, {{100000, 100000}, {100000, 300000}});
        Select_All();
        // The preview works out the page grid that the print uses. A finished print leaves the
        // grid at zero, so each print needs its own preview first.
        Print_Layout_Preview();
        Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
    }
    // Pages count from 1, and page 0 means the whole document. The records are copies in drawing
    // order, so they stay valid after the log is cleared.
    static std::vector<Record> Of(Record::Kind kind, int page = 0) {
        std::vector<Record> out;
        for (const Record& r : platform::The_Printer().Log())
            if (r.kind == kind && (page == 0 || r.page == page)) out.push_back(r);
        return out;
    }
    static std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (const Record& r : Of(Record::Text)) out.push_back(r.text);
        return out;
    }
};

TEST(Printer_Log, KeptOnlyForTheTestsThatAskForIt) {
    struct Case {
        const char* name;
        bool asked;
    };
    for (const Case c : {Case{"the program's printer", false}, Case{"a test's printer", true}}) {
        SCOPED_TRACE(c.name);
        if (c.asked) setenv("DRIMOSA_PRINTER_LOG", "1", 1);
        else unsetenv("DRIMOSA_PRINTER_LOG");
        platform::Printer printer;
        // The variable goes back to 1 before anything is drawn. The unasked printer must still log
        // nothing, which shows that the choice is fixed when the printer is built. It also leaves
        // logging on for the tests that follow.
        setenv("DRIMOSA_PRINTER_LOG", "1", 1);
        for (int k = 0; k < 1000; ++k) printer.Line(0, 0, 1000, static_cast<float>(k), 0);
        printer.NewPage();
        printer.Line(0, 0, 1000, 1000, 0);
        // 1000 lines, one page change and one more line make 1002 records; EndDoc then adds the
        // last one.
        EXPECT_EQ(printer.Log().size(), c.asked ? 1002u : 0u);
        printer.EndDoc();
        EXPECT_EQ(printer.Pages(), 2);
        // After the job: the test reads the whole log; the program holds nothing of it.
        EXPECT_EQ(printer.Log().size(), c.asked ? 1003u : 0u);
        // A size of 0 could also come from a log that was filled and then cleared. Clearing a
        // vector keeps its capacity, so a capacity of 0 rules that out.
        if (!c.asked) EXPECT_EQ(printer.Log().capacity(), 0u);
    }
}

TEST_F(Print_Job, EachPagePrintsItsPartAtFullSize) {
    form->Che_トンボ.Value(1);
    Two_Lines_Printed();
    EXPECT_EQ(platform::The_Printer().Pages(), 2);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"< 1 >", "< 2 >"}));
    const std::vector<Record> label = Of(Record::Text, 1);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_FLOAT_EQ(label[0].coords[0], 1500);
    EXPECT_FLOAT_EQ(label[0].coords[1], 1500);

    // Page 1: 8 mark segments (width 5), then L1 cut by the 30 mm window at 303 mm, then L2.
    const std::vector<Record> page1 = Of(Record::Line, 1);
    ASSERT_EQ(page1.size(), 10u);
    // Page corners in millimetres on the sheet, in drawing order: 194 is 16 + 178 and 281 is 16 +
    // 265. Each corner gives a horizontal stroke and then a vertical one, reaching 3 mm to either
    // side.
    const float corners[4][2] = {{16, 16}, {16, 281}, {194, 281}, {194, 16}};
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const Record& h = page1[static_cast<std::size_t>(2 * c)];
        const Record& v = page1[static_cast<std::size_t>(2 * c + 1)];
        EXPECT_NEAR(Mm(h.coords[0]), corners[c][0] - 3, 0.01);
        EXPECT_NEAR(Mm(h.coords[2]), corners[c][0] + 3, 0.01);
        EXPECT_NEAR(Mm(v.coords[1]), corners[c][1] - 3, 0.01);
        EXPECT_NEAR(Mm(v.coords[3]), corners[c][1] + 3, 0.01);
        EXPECT_EQ(h.draw_width, 5);
    }
    // The page starts 5 mm before the lines, at 95 mm, and that point lands at 16 mm on the sheet,
    // so page 1 shifts everything by -79 mm: 100 becomes 21. L1 runs on to 400 but is cut at 273 +
    // 30 = 303.
    EXPECT_NEAR(Mm(page1[8].coords[0]), 21, 0.01);
    EXPECT_NEAR(Mm(page1[8].coords[2]), 303 - 79, 0.01);
    EXPECT_NEAR(Mm(page1[9].coords[3]), 221, 0.01);
    EXPECT_EQ(page1[8].draw_width, 6) << "slot 5 = 1 under the normal quality";

    // Page 2: only L1, from -14 mm to 143 mm.
    const std::vector<Record> page2 = Of(Record::Line, 2);
    ASSERT_EQ(page2.size(), 9u);
    // Page 2 starts at 273 mm, so its shift is 16 - 273 = -257 mm. The window opens at 273 - 30 =
    // 243, which gives -14, left of the paper's edge; the line's end at 400 gives 143. L2 at 100
    // mm lies outside this window.
    EXPECT_NEAR(Mm(page2[8].coords[0]), -14, 0.01);
    EXPECT_NEAR(Mm(page2[8].coords[2]), 143, 0.01);

    EXPECT_EQ(Tile_Cols, 0);
    EXPECT_EQ(Tile_Rows, 0);
    EXPECT_EQ(Draw_Target, "プリンター");
}

TEST_F(Print_Job, PenWidthsAndColours) {
    struct Case {
        const char* name;
        const char* quality;
        int doc_print, slot5, colour, slot6, print_colour, seam;
        int width, printed_colour;
    };
    // In the paired cases a doc_print of -1 halves the pen: 50 becomes 25 and 18 becomes 9. With
    // print_colour 0, colour 3 prints as palette entry 0, yet a seam line with the seam colour on
    // still prints as entry 8.
    const Case cases[] = {
        {"normal thin", "並", 0, 0, 3, 0, -1, 0, 6, 3},
        {"normal 4", "並", 0, 4, 3, 0, -1, 0, 50, 3},
        {"fine 4", "細", 0, 4, 3, 0, -1, 0, 18, 3},
        {"fine 2", "細", 0, 2, 3, 0, 0, 0, 8, 0},
        {"sheet normal 4", "並", -1, 4, 3, 0, -1, 0, 25, 3},
        {"sheet fine 4", "細", -1, 4, 3, 0, -1, 0, 9, 3},
        {"sheet normal thin", "並", -1, 1, 3, 0, -1, 0, 3, 3},
        {"sheet fine 3", "細", -1, 3, 3, 0, -1, 0, 6, 3},
        {"width 5 keeps the page pen", "並", 0, 5, 3, 0, -1, 0, 5, 3},
        {"white", "並", 0, 1, 15, 0, -1, 0, 6, 0},
        {"yellow, seam colour off", "並", 0, 1, 14, 0, -1, 0, 6, 0},
        {"yellow, seam colour on", "並", 0, 1, 14, 0, 0, -1, 6, 8},
        {"cut like a cutter line", "並", 0, 1, 3, 2, -1, -1, 6, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::The_Printer().Clear_Log();
        Put_Line(1, {{100000, 100000}, {150000, 100000}});
        Line_Attr[1][1][0] = static_cast<std::int16_t>(c.colour);
        Line_Attr[1][1][5] = static_cast<std::int16_t>(c.slot5);
        Line_Attr[1][1][6] = static_cast<std::int16_t>(c.slot6);
        Select_All();
        Print_Quality = c.quality;
        Doc_Print = static_cast<std::int16_t>(c.doc_print);
        Print_Colour = static_cast<std::int16_t>(c.print_colour);
        Print_Seam_Colour = static_cast<std::int16_t>(c.seam);
        Print_Layout_Preview();
        Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
        const std::vector<Record> lines = Of(Record::Line);
        // The line fits on one page and both tick boxes are off, so no marks or frame sides join
        // it in the log.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].draw_width, c.width);
        EXPECT_EQ(lines[0].color, Palette_Colour(c.printed_colour));
    }
}

TEST_F(Print_Job, SkippedPagesGetNoSheet) {
    struct Case {
        int skipped;
        int sheets;
    };
    // Skipping page 2 leaves a gap in the middle; skipping page 4 checks that no empty sheet
    // follows the last printed one.
    for (const Case& c : {Case{2, 3}, Case{4, 3}}) {
        SCOPED_TRACE(c.skipped);
        platform::The_Printer().Clear_Log();
        // The line spans 300 mm by 400 mm against pages of 178 mm by 265 mm, hence two pages each
        // way.
        Put_Line(1, {{100000, 100000}, {400000, 500000}});   // 2 x 2 pages
        Select_All();
        Print_Layout_Preview();
        Tile_Sel_Count = 1;
        Tile_Sel[1] = static_cast<std::int16_t>(c.skipped);
        Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
        EXPECT_EQ(platform::The_Printer().Pages(), c.sheets);
        // Labels count the printed sheets, not the places in the grid: with page 2 skipped, the
        // third page of the grid is labelled 2.
        EXPECT_EQ(Labels(), (std::vector<std::string>{"< 1 >", "< 2 >", "< 3 >"}));
        // The print uses up the list of skipped pages, so it has to be filled again before the
        // next job.
        EXPECT_EQ(Tile_Sel_Count, 0);
    }
}

// One page: no label and no marks; the dotted frame prints, thin and dotted, and marks after
// it keep its width.
TEST_F(Print_Job, FrameAndMarks) {
    // The marks are ticked from the start, yet the first print must show none because it has a
    // single page.
    form->Che_トンボ.Value(1);
    form->Che_点線枠.Value(1);
    Put_Line(1, {{100000, 100000}, {150000, 100000}});
    Select_All();
    Print_Layout_Preview();
    Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
    EXPECT_TRUE(Labels().empty());
    std::vector<Record> lines = Of(Record::Line);
    ASSERT_EQ(lines.size(), 5u) << "the frame's four sides and the line";
    EXPECT_EQ(lines[0].draw_width, 1);
    EXPECT_EQ(lines[0].draw_style, platform::vbDot);

    platform::The_Printer().Clear_Log();
    Put_Line(1, {{100000, 100000}, {400000, 100000}});
    Print_Layout_Preview();
    Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
    lines = Of(Record::Line, 1);
    // Four frame sides come first and eight mark strokes after them, so index 4 is the first mark
    // stroke. Without the frame that stroke would have width 5.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[4].draw_width, 1) << "marks after a dotted frame";
    EXPECT_EQ(lines[4].draw_style, platform::vbSolid);
}

// Everything within 30 mm of the page prints on it.
TEST_F(Print_Job, PageWindowReaches30mmBeyondThePage) {
    Put_Line(1, {{100000, 100000}, {150000, 100000}});
    Select_All();
    Print_Layout_Preview();   // one page, (95000, 95000)-(273000, 360000)
    Put_Line(2, {{293000, 200000}, {293000, 250000}});   // 2 cm right of it
    Put_Line(3, {{313000, 200000}, {313000, 250000}});   // 4 cm right of it
    Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
    EXPECT_EQ(Of(Record::Line).size(), 2u);
}

TEST_F(Print_Job, SymbolsAndMarks) {
    struct Case {
        const char* name;
        int kind, points, segments;
    };
    // A segment count of -1 stands for a ring, which is checked against a lower bound instead of
    // an exact number.
    const Case cases[] = {
        {"anchored mark", 8, 4, 2},
        {"small eyelet", 9, 12, 4},
        {"small button", 10, 28, 4},
        {"button ring", 10, 33, -1},
        {"eyelet ring", 9, 33, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::The_Printer().Clear_Log();
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {150000, 100000}});
        Put_Line(2, {}, c.kind);
        for (int p = 1; p <= c.points; ++p) {
            // With 33 points the divisor is 28, so point 29 closes the circle on point 1 and the
            // last four run on past it. The small marks only need their segment counts checked,
            // not their shape: with 4 points the divisor is -1 and all of them fall on one spot. A
            // new case must not have 5 points, as the divisor would be 0.
            const double a = (p - 1) * 2 * 3.14159265 / (c.points - 5);
            Line_X[1][2][p] = static_cast<float>(120000 + 5000 * std::cos(a));
            Line_Y[1][2][p] = static_cast<float>(120000 + 5000 * std::sin(a));
        }
        Line_Npts[1][2] = static_cast<std::int16_t>(c.points);
        // Only the plain line is selected, which keeps the layout to one page; the mark is printed
        // because it lies within that page's window.
        Batch_Count = 1;
        Sel_List2[1] = 1;
        Print_Layout_Preview();
        Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
        // Takes off the one segment of the plain line, leaving those of the mark.
        const int printed = static_cast<int>(Of(Record::Line).size()) - 1;
        if (c.segments >= 0)
            EXPECT_EQ(printed, c.segments);
        else
            EXPECT_GT(printed, 2 + 28) << "a ring, its two cross lines, and for an eyelet the inner ring";
        // An eyelet draws its outer ring of 28 segments and the inner ring as well, so it must
        // pass 56.
        if (c.kind == 9 && c.points > 28) EXPECT_GT(printed, 2 * 28);
    }
}

// A logo prints on every page whose rectangle holds its first corner, at the corner; without a
// logo picture nothing is painted.
TEST_F(Print_Job, LogosPrintOnThePagesHoldingTheirCorner) {
    Put_Line(1, {{100000, 100000}, {400000, 100000}});   // pages split at x = 273000
    Select_All();
    Logo_Count = 2;
    Logo_X[1][1] = 273000;   // on the shared edge
    Logo_Y[1][1] = 200000;
    Logo_X[2][1] = 300000;   // on page 2 only
    Logo_Y[2][1] = 200000;
    // The run without a picture has to come first, because the picture set in the second run stays
    // on the form. The log is not cleared in between, which works since the first run adds no
    // picture record.
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture);
        if (picture) {
            form->Pic_Rogo.Move(0, 0, 10, 5);
            form->Pic_Rogo.Line(0, 0, 10, 5, platform::RGB(255, 0, 0), platform::Box_Filled);
            // Turns what was just drawn on the box into its picture; the print paints a logo only
            // when the box has one.
            form->Pic_Rogo.Picture(form->Pic_Rogo.Image());
        }
        Print_Layout_Preview();
        Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
        const std::vector<Record> page1 = Of(Record::Picture, 1), page2 = Of(Record::Picture, 2);
        if (!picture) {
            EXPECT_TRUE(page1.empty() && page2.empty());
            continue;
        }
        ASSERT_EQ(page1.size(), 1u);
        ASSERT_EQ(page2.size(), 2u);
        // The corner at 273 mm belongs to both pages: it lands at 194 on page 1, the page's right
        // edge, and at 16 on page 2, its left edge.
        EXPECT_NEAR(Mm(page1[0].coords[0]), 273 - 79, 0.01);
        EXPECT_NEAR(Mm(page2[0].coords[0]), 16, 0.01);
        EXPECT_NEAR(Mm(page2[1].coords[1]), 200 - 79, 0.01);
    }
}

// A printer failing in the middle discards the document, drops the grid and says so.
TEST_F(Print_Job, AFailingPrinterIsReported) {
    Put_Line(1, {{100000, 100000}, {400000, 100000}});
    Select_All();
    Print_Layout_Preview();
    platform::The_Printer().Fail_After(3);
    // The message appears inside the print call, so its answer must be waiting beforehand.
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Print_Command(form->Che_点線枠, form->Che_トンボ, form->Pic_Rogo);
    const auto& shown = platform::Dialog_Script::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].prompt.find("へ印刷できませんでした。"), std::string::npos);
    EXPECT_EQ(shown[0].style, platform::vbExclamation);
    // The discard must be the last record, so nothing more is drawn once the printer has failed.
    EXPECT_EQ(platform::The_Printer().Log().back().kind, Record::Kill_Doc);
    EXPECT_EQ(Tile_Cols + Tile_Rows, 0);
}

}  // namespace

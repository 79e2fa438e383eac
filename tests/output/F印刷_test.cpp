// The cutter window over the shown drafting window: the plot range from the file menu to a PDF
// file, the plotter paper frames and their pick from the system menu, the roll print of a
// marker, the printer's failures, cancel and the close box.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/files/backup_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/Form2.h"
#include "support/shell.h"
#include "drafting/canvas_gestures.h"
#include "drafting/menus/submenu_fixture.h"
#include "garment/F生地.h"
#include "garment/marker_fixture.h"
#include "output/F印刷.h"
#include "output/out_line.h"
#include "output/print_state.h"
#include "plot_lines.h"
#include "platform/printer.h"
#include "platform/printers.h"
#include "platform/simulate.h"
#include "render/canvas.h"
#include "render/draw_state.h"

namespace {

using Record = platform::Printer_Record;
using Points = std::vector<std::pair<float, float>>;


Points Line_Points(int layer, int line) {
    Points points;
    for (int k = 1; k <= Line_Npts[layer][line]; ++k) points.emplace_back(Line_X[layer][line][k], Line_Y[layer][line][k]);
    return points;
}

std::vector<Record> Printed_Lines() {
    std::vector<Record> out;
    for (const Record& r : platform::The_Printer().Log())
        if (r.kind == Record::Line) out.push_back(r);
    return out;
}

class Cutter_Window_Test : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        platform::Inject_Printers(platform::Printer_Names{"Cutter", {"Cutter"}});
        Item_Npts[1][1] = 2;
        Item_Y[1][1][2] = 821000;
        Cur_Layer = 1;
        Pick_Base = 5125;
        gestures.emplace(*f);
        gestures->Set_Up(0.001f, 0, 0);   // 1000 model units a pixel
        platform::The_Printer().Clear_Log();
    }
    void TearDown() override {
        gestures.reset();
        Submenu_Test::TearDown();
    }
    static int Add(Points points, int colour, int width_slot = 1) { return Add_Plot_Line(points, colour, 0, width_slot); }
    // The example: L1 black across, L2 yellow down, both of slot 5 = 4.
    static void Example() {
        Add({{100000, 100000}, {200000, 100000}}, 0, 4);
        Add({{100000, 260800}, {100000, 250000}, {100000, 149200}}, 14, 4);
    }
    void File_Row_26() {
        Hover(1.5f);
        Click_Row(f->PicMenu2, 26);
    }
    // Filled slots of the undo ring.
    static int Snapshots() {
        int filled = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) filled += Undo_Slot_Filled(slot) ? 1 : 0;
        return filled;
    }
    static bool Cutter_Shown() { return platform::Forms::Loaded<class F印刷>() && F印刷().Visible(); }
    // The fabric-marking example in layer 1, its lines without names.
    static void Marking_Example() {
        Layer_Count = 1;
        Line_Count[1] = 0;
        marker::Worked_Example();
        for (int line = 1; line <= Line_Count[1]; ++line) Line_Name[1][line] = std::string(Line_Name_Width, ' ');
    }
    // The roll print started and the drawing's marker laid out on fabric 90 cm wide (Velk).
    static void Roll_Print_Laid_Out() {
        Roll_Print_Start("Velk");
        class F生地& fabric = F生地();
        platform::Simulate::Mouse_Down(fabric.Img_90, 2, 2);
        platform::Simulate::Mouse_Up(fabric.Img_90, 2, 2);
        platform::Simulate::Mouse_Down(fabric.Img_実行Velk, 2, 2);
        platform::Simulate::Mouse_Up(fabric.Img_実行Velk, 2, 2);
    }
    std::optional<Canvas_Gestures> gestures;
};

TEST_F(Cutter_Window_Test, PlotRangeOpensTheWindowOnTheSheetAndPrintsInPlottingOrder) {
    Example();
    File_Row_26();
    EXPECT_EQ(Tool_Mode, Mode_Plot);
    EXPECT_EQ(Mode_Name, "セントロニクス接続プロッタ印刷");
    gestures->Click(300000, 300000);
    EXPECT_FALSE(Cutter_Shown());
    gestures->Click(50000, 50000);

    ASSERT_TRUE(Cutter_Shown());
    class F印刷& w = F印刷();
    EXPECT_EQ(w.Caption(), "  黄色の線をカットします");
    EXPECT_EQ(w.cカッタ.Text(), "14");
    EXPECT_EQ(w.cカッタ.ListCount(), 14);
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Gather_Count, 2);
    EXPECT_FLOAT_EQ(Delta_X, 70000);
    EXPECT_FLOAT_EQ(Delta_Y, 70000);
    EXPECT_FLOAT_EQ(Canvas_X1, 70000 - 200000);
    EXPECT_FLOAT_EQ(Canvas_Y1, 70000 - 200000);
    EXPECT_FLOAT_EQ(Canvas_X2, 70000 + 841000 + Win_Aspect * 450000);
    EXPECT_FLOAT_EQ(Canvas_Y2, 70000 + 1189000 + 450000);

    platform::Simulate::Click(w.ComOK);
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(Cmd_Name, "");
    EXPECT_EQ(Line_Points(2, 1), Line_Points(1, 1)) << "layer 2 in gathering order";
    EXPECT_EQ(Line_Points(0, 1), Line_Points(1, 2)) << "layer 0 in plotting order";
    EXPECT_EQ(Line_Points(0, 2), Line_Points(1, 1));
    const std::vector<Record> lines = Printed_Lines();
    ASSERT_EQ(lines.size(), 5u) << "L1 with the pen, L2 in four cuts";
    EXPECT_EQ(lines[0].draw_width, 50);
    EXPECT_EQ(lines[1].draw_width, 6);
    EXPECT_EQ(platform::The_Printer().Log().back().kind, Record::End_Doc);
}

TEST_F(Cutter_Window_Test, AnEmptyRangeEndsTheCommandWithoutTheWindow) {
    Example();
    File_Row_26();
    gestures->Click(400000, 400000);
    gestures->Click(500000, 500000);
    EXPECT_FALSE(Cutter_Shown());
    EXPECT_EQ(Tool_Mode, 0);
    EXPECT_EQ(Gather_Count, 0);
}

// No printer, or one failing anywhere (a patterned piece, a plain polyline): the document is
// dropped, the user told as the tiled print tells it, and the window stays for another try.
TEST_F(Cutter_Window_Test, PrinterFailures) {
    struct Case {
        const char* name;
        bool printer;
        int fail_after;
        int style;              // of L1; a chain style prints through the patterned output
        bool reported;
    };
    const Case cases[] = {
        {"no printer", false, -1, 0, true},
        {"failing pattern piece", true, 0, 3, true},
        {"failing polyline", true, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Example();
        Line_Attr[1][1][1] = static_cast<std::int16_t>(c.style);
        Dash_Step1 = Dash_Step2 = 1000;
        if (!c.printer) platform::Inject_Printers(std::nullopt);
        Tool_Mode = Mode_Plot;
        Mode_Name = "セントロニクス接続プロッタ印刷";
        gestures->Click(50000, 50000);
        gestures->Click(300000, 300000);
        ASSERT_TRUE(Cutter_Shown());
        platform::Dialog_Script::Clear();
        if (c.reported) platform::Dialog_Script::Answer_Message(platform::vbOK);
        platform::The_Printer().Fail_After(c.fail_after);
        F印刷().ComOK_Click();
        EXPECT_EQ(platform::Dialog_Script::Shown().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
                      "プリンター「" + platform::The_Printer().DeviceName() + "」へ印刷できませんでした。");
            EXPECT_EQ(platform::The_Printer().Log().back().kind, Record::Kill_Doc);
        }
        EXPECT_EQ(Cutter_Shown(), c.reported);
        EXPECT_EQ(Cmd_Name, "");
        F印刷().Hide();
        platform::Inject_Printers(platform::Printer_Names{"Cutter", {"Cutter"}});
        platform::The_Printer().Fail_After(-1);
    }
}

TEST_F(Cutter_Window_Test, CancelAndTheCloseBox) {
    Example();
    F印刷().Show(platform::vbModeless);
    // With the butting panel of a marker on screen the panel goes and one snapshot is taken.
    f->Frm突合せ.Visible(true);
    f->Com印刷へ進む.Left(140);
    Fabric_Mode = 1;
    const int before = Snapshots();
    platform::Simulate::Click(F印刷().Com中止);
    EXPECT_FALSE(F印刷().Visible());
    EXPECT_FALSE(f->Frm突合せ.Visible());
    EXPECT_LT(f->Com印刷へ進む.Left(), -1000000);
    EXPECT_EQ(Snapshots(), before + 1);
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_EQ(Sel_Count, 0);

    // The chosen colour stays while the window is only hidden; the close box forgets it.
    F印刷().cカッタ.Text("3");
    F印刷().Show(platform::vbModeless);
    EXPECT_EQ(F印刷().cカッタ.Text(), "3");
    EXPECT_TRUE(F印刷().Unload());
    EXPECT_FALSE(platform::Forms::Loaded<class F印刷>());
    EXPECT_EQ(F印刷().cカッタ.Text(), "14");
}

// System entry 11 hangs the landscape paper on the mouse and each click places a frame;
// entry 12 and a click on a frame open the window over what lies inside.
TEST_F(Cutter_Window_Test, PaperFramesAndTheirPick) {
    f->Cmb印刷用紙.Text("A4");
    f->Subシステム_Click(11);
    EXPECT_EQ(Tool_Mode, Mode_Plot_Paper);
    EXPECT_EQ(Cmd_Name, "プロッタ用印刷用紙の配置");
    EXPECT_EQ(f->info.Text(), Msg_Table[268]);
    EXPECT_EQ(Str_Slots[1], "A4");
    EXPECT_EQ(Placing, -1);
    EXPECT_EQ(Aux_Count[1], 5);
    EXPECT_FLOAT_EQ(Piece_X[1][3], 297000) << "the longer side across";
    EXPECT_FLOAT_EQ(Piece_Y[1][3], 210000);

    const int before = Snapshots();
    gestures->Move(100000, 50000, 0);
    gestures->Click(100000, 50000);
    gestures->Move(100000, 400000, 0);
    gestures->Click(100000, 400000);
    ASSERT_EQ(Line_Count[1], 2);
    const Points frame = Line_Points(1, 1);
    const Points expected = {{100000, 50000}, {100000, 260000}, {397000, 260000}, {397000, 50000}, {100000, 50000}};
    ASSERT_EQ(frame.size(), expected.size());
    for (std::size_t k = 0; k < frame.size(); ++k) {
        EXPECT_NEAR(frame[k].first, expected[k].first, 1) << k;
        EXPECT_NEAR(frame[k].second, expected[k].second, 1) << k;
    }
    EXPECT_EQ(std::vector<int>(Line_Attr[1][2], Line_Attr[1][2] + 7), (std::vector<int>{12, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Line_Group[1][2], 0);
    EXPECT_EQ(Snapshots(), before + 4);
    EXPECT_EQ(Tool_Mode, Mode_Plot_Paper);

    // A full layer takes no frame and says so.
    Line_Count[1] = Line_Capacity;
    gestures->Click(100000, 50000);
    EXPECT_EQ(Line_Count[1], Line_Capacity);
    EXPECT_EQ(Snapshots(), before + 4);
    EXPECT_NE(f->info.Text().find(Msg_Table[9]), std::string::npos);
    EXPECT_EQ(Tool_Mode, Mode_Plot_Paper);
    Line_Count[1] = 2;

    const int inside = Add({{150000, 100000}, {250000, 200000}}, 14);
    Add({{150000, 100000}, {250000, 500000}}, 14);   // reaches out of the first frame
    f->Subシステム_Click(12);
    EXPECT_EQ(Tool_Mode, Mode_Plot_Centronics);
    EXPECT_EQ(Mode_Name, "セントロニクス接続プロッタ印刷");
    EXPECT_EQ(f->info.Text(), Msg_Table[269]);
    // Nothing under the click, or a line without an opposite corner: nothing happens.
    const int two_points = Add({{600000, 600000}, {700000, 600000}}, 0);
    gestures->Click(650000, 300000);
    gestures->Click(650000, 600000);
    EXPECT_EQ(Tool_Mode, Mode_Plot_Centronics);
    EXPECT_FALSE(Cutter_Shown());
    EXPECT_EQ(Line_Npts[1][two_points], 2);

    gestures->Click(100000, 150000);   // on the first frame's left edge
    ASSERT_TRUE(Cutter_Shown());
    EXPECT_EQ(Gather_Count, 1);
    EXPECT_EQ(Sel_List[1], inside);
    EXPECT_FLOAT_EQ(Delta_X, 100000);
    EXPECT_FLOAT_EQ(Delta_Y, 50000);
    EXPECT_EQ(Tool_Mode, 0);
}

// The roll print on the tables: the length of the user paper and the frame, and the frames it
// leaves alone.
TEST_F(Cutter_Window_Test, RollPrintPreparation) {
    struct Case {
        const char* name;
        float pattern_height;
        bool horizontal;
        bool frame;
        const char* length;     // "" when nothing is prepared
    };
    const Case cases[] = {
        {"1.5 m", 1500000, false, true, "156"},
        {"3.2 m", 3200000, false, true, "300"},
        {"no fabric frame", 1500000, false, false, ""},
        {"horizontal layout", 1500000, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        f->Com印刷へ進む.Left(140);
        f->Text縦寸法1.Text("");
        f->info.Text("");
        const int part = Add({{20000, 10000}, {400000, 10000 + c.pattern_height}}, 15);
        int frame = 0;
        if (c.frame) {
            frame = c.horizontal ? Add({{0, 900000}, {1000000, 900000}, {1000000, 0}, {0, 0}, {0, 900000}}, 15)
                                 : Add({{0, 0}, {0, 100}, {900000, 100}, {900000, 0}, {0, 0}}, 3);
            Line_Attr[1][frame][2] = 11;
            Line_Attr[1][frame][4] = 1;
        }
        const Points kept = frame ? Line_Points(1, frame) : Points{};
        f->Frm突合せ.Visible(true);
        platform::Simulate::Click(f->Com印刷へ進む);
        if (c.horizontal) {
            EXPECT_EQ(f->info.Text(), "     < 印刷へ進む >    縦向き（Velk）のマーキングのみ印刷できます。");
            EXPECT_EQ(f->Com印刷へ進む.Left(), 140) << "the button stays";
            EXPECT_EQ(Line_Points(1, frame), kept);
            EXPECT_EQ(Line_Attr[1][frame][2], 11);
            EXPECT_FALSE(Cutter_Shown());
            continue;
        }
        EXPECT_LT(f->Com印刷へ進む.Left(), -1000000);
        EXPECT_EQ(f->Text縦寸法1.Text(), c.length);
        if (!c.frame) {
            EXPECT_FALSE(Cutter_Shown());
            continue;
        }
        EXPECT_EQ(f->Cmb印刷用紙.Text(), "ユーザー定義");
        EXPECT_EQ(f->Text横寸法1.Text(), "90");
        const float y = std::stof(c.length) * 10000;
        EXPECT_EQ(Line_Points(1, frame), (Points{{0, 0}, {0, y}, {900000, y}, {900000, 0}, {0, 0}}));
        EXPECT_EQ(std::vector<int>(Line_Attr[1][frame], Line_Attr[1][frame] + 7), (std::vector<int>{12, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(Line_Group[1][frame], 123456712);
        EXPECT_EQ(Line_Name[1][frame], std::string(Line_Name_Width, ' '));
        EXPECT_EQ(Gather_Count, c.pattern_height < 3000000 ? 1 : 0);
        if (Gather_Count == 1) EXPECT_EQ(Sel_List[1], part);
        if (Cutter_Shown()) F印刷().Hide();
    }
}

// The fabric-marking example laid out, then 印刷へ進む and 印　刷: the marker is cut and the
// drawing before the layout comes back for the next fabric.
TEST_F(Cutter_Window_Test, RollPrintOfTheMarkingExample) {
    Marking_Example();
    const Points first_before = Line_Points(1, 1);
    const int lines_before = Line_Count[1];
    Roll_Print_Laid_Out();
    ASSERT_EQ(Line_Count[1], 4);
    ASSERT_TRUE(f->Frm突合せ.Visible());

    platform::Simulate::Click(f->Com印刷へ進む);
    EXPECT_EQ(f->Text横寸法1.Text(), "90");
    EXPECT_EQ(f->Text縦寸法1.Text(), "47");
    EXPECT_FLOAT_EQ(Line_Y[1][4][2], 470000);
    EXPECT_FLOAT_EQ(Line_Y[1][4][3], 470000);
    EXPECT_EQ(Gather_Count, 3);
    EXPECT_FLOAT_EQ(Delta_X, 1985000);
    EXPECT_FLOAT_EQ(Delta_Y, 0);
    ASSERT_TRUE(Cutter_Shown());

    platform::Simulate::Click(F印刷().ComOK);
    EXPECT_FALSE(F印刷().Visible());
    EXPECT_EQ(Line_Count[1], lines_before) << "user\\BackUp2 read back";
    EXPECT_EQ(Line_Points(1, 1), first_before);
    EXPECT_EQ(Sel_Count, 0);
    EXPECT_EQ(Colour_Mode, "生地区分");
    EXPECT_EQ(f->Com印刷へ進む.Left(), 140);
    EXPECT_FALSE(f->Frm突合せ.Visible());
    EXPECT_FALSE(f->Enabled());
    EXPECT_TRUE(F生地().Visible());
    EXPECT_FALSE(Printed_Lines().empty());
}

// ---- into a PDF file ----

class Cutter_To_Pdf : public Cutter_Window_Test {
protected:
    void SetUp() override {
        pdf_ = (std::filesystem::temp_directory_path() / ("drimosa_cutter_" + std::to_string(getpid()) + ".pdf")).string();
        setenv("DRIMOSA_PRINT_PDF", pdf_.c_str(), 1);
        Cutter_Window_Test::SetUp();
        platform::Inject_Printers(platform::Printer_Names{"PDF", {"PDF"}});
    }
    void TearDown() override {
        Cutter_Window_Test::TearDown();
        unsetenv("DRIMOSA_PRINT_PDF");
        std::filesystem::remove(pdf_);
    }
    // Grey levels of the part of page 1 from (x, y) mm, w x h mm, at 50 pixels a millimetre.
    struct Crop {
        int width = 0, height = 0;
        std::string pixels;
        bool Dark(float x_mm, float y_mm) const {
            const int x = static_cast<int>(x_mm * 50), y = static_cast<int>(y_mm * 50);
            return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y * width + x)]) < 128;
        }
    };
    Crop Read(float x, float y, float w, float h) const {
        const std::string prefix = pdf_ + "_crop";
        Shell_Output("pdftoppm -f 1 -l 1 -r 1270 -gray -singlefile -x " + std::to_string(static_cast<int>(x * 50)) + " -y " +
                     std::to_string(static_cast<int>(y * 50)) + " -W " + std::to_string(static_cast<int>(w * 50)) + " -H " +
                     std::to_string(static_cast<int>(h * 50)) + " '" + pdf_ + "' '" + prefix + "'");
        std::ifstream file(prefix + ".pgm", std::ios::binary);
        const std::string pgm((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::filesystem::remove(prefix + ".pgm");
        std::istringstream in(pgm);
        std::string magic;
        int depth = 0;
        Crop crop;
        in >> magic >> crop.width >> crop.height >> depth;
        in.get();
        crop.pixels = pgm.substr(static_cast<std::size_t>(in.tellg()));
        return crop;
    }
    std::string pdf_;
};

// The cut of L2 runs down at 30 mm across, from 190.6 mm to 79.2 mm down, with its bridge of
// 0.4 mm at 130 mm (model 199,600 .. 200,000 less the 70,000 of the origin).
TEST_F(Cutter_To_Pdf, TheCutLineHasItsBridge) {
    if (!Have("pdfinfo") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils missing";
    Example();
    File_Row_26();
    gestures->Click(50000, 50000);
    gestures->Click(300000, 300000);
    ASSERT_TRUE(Cutter_Shown());
    platform::Simulate::Click(F印刷().ComOK);
    EXPECT_NE(Shell_Output("pdfinfo '" + pdf_ + "'").find("Pages:           1\n"), std::string::npos);
    const Crop crop = Read(29, 128, 2, 4);   // 29..31 mm across, 128..132 mm down
    ASSERT_EQ(crop.pixels.size(), static_cast<std::size_t>(crop.width * crop.height));
    EXPECT_TRUE(crop.Dark(1, 1)) << "the piece above the bridge (129 mm)";
    EXPECT_TRUE(crop.Dark(1, 3)) << "the piece below it (131 mm)";
    EXPECT_FALSE(crop.Dark(1, 1.8f)) << "the bridge (129.8 mm)";
    EXPECT_FALSE(crop.Dark(0.2f, 1)) << "beside the cut";
}

// The cutter's two prints into the PDF file "drawing.pdf", a name relative to the folder the
// program started in (the test's folder): the plot range from the file menu, and the roll print
// of the laid-out marking example. Each writes a PDF document there and the line above the canvas
// names the file by its whole path, as the print panel's print does.
class Cutter_Prints_Say_Where : public Cutter_Window_Test {
protected:
    void SetUp() override {
        setenv("DRIMOSA_PRINT_PDF", "drawing.pdf", 1);
        Cutter_Window_Test::SetUp();
        platform::Inject_Printers(platform::Printer_Names{"PDF", {"PDF"}});
        started_in_ = std::filesystem::current_path();
        std::filesystem::current_path(Path(""));
    }
    void TearDown() override {
        std::filesystem::current_path(started_in_);
        unsetenv("DRIMOSA_PRINT_PDF");
        Cutter_Window_Test::TearDown();
    }
    std::filesystem::path started_in_;
};

TEST_F(Cutter_Prints_Say_Where, EachPrintWritesThePdfAndSaysWhere) {
    struct Road {
        const char* name;
        std::function<void()> to_window;   // up to the cutter window shown
    };
    const Road roads[] = {
        {"the plot range",
         [this] {
             Example();
             File_Row_26();
             gestures->Click(50000, 50000);
             gestures->Click(300000, 300000);
         }},
        {"the roll print of a marker",
         [this] {
             Marking_Example();
             Roll_Print_Laid_Out();
             platform::Simulate::Click(f->Com印刷へ進む);
         }},
    };
    const std::filesystem::path pdf = Path("") / "drawing.pdf";
    const std::string said = "PDFファイル「" + pdf.lexically_normal().string() + "」に印刷しました。";
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Line_Count[1] = 0;
        f->info.Text("");
        road.to_window();
        ASSERT_TRUE(Cutter_Shown());
        platform::Simulate::Click(F印刷().ComOK);
        platform::DoEvents();
        EXPECT_NE(f->info.Text().find(said), std::string::npos) << f->info.Text();
        ASSERT_TRUE(std::filesystem::exists(pdf));
        std::ifstream file(pdf, std::ios::binary);
        std::string head(5, '\0');
        file.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-");
        if (Have("pdfinfo"))
            EXPECT_NE(Shell_Output("pdfinfo '" + pdf.string() + "'").find("Pages:           1\n"), std::string::npos);
        file.close();
        std::filesystem::remove(pdf);
        if (platform::Forms::Loaded<class F生地>()) F生地().Hide();
        f->Enabled(true);
    }
}

}  // namespace

// The serial plotter dialog over the shown drafting window: the plot range from the file menu,
// the batch menu and the PLOT button, the stream on a stand-in port, its failures, the
// settings the dialog keeps, and the plotter buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/menus/submenu_fixture.h"
#include "output/F印刷.h"
#include "output/FormOption.h"
#include "output/FormOption_table.h"
#include "output/out_line.h"
#include "platform/dialogs.h"
#include "platform/serial_port.h"
#include "platform/simulate.h"
#include "plot_lines.h"
#include "render/draw_state.h"
#include "support/drawing_name.h"
#include "support/window_face.h"

namespace {

using Points = std::vector<std::pair<float, float>>;

// The stream of the example with the factory settings.
const char* const Example_Stream =
    "IP,-59400,17400,59400,-17400;SC,0,29700,0,8700;SP7PU, 0, 400;PD, 0, 400, 1000, 400;LTSP2PU,-3, 2005;"
    "PD,-3, 2005, 0, 1900;PU, 0, 1900;PD, 0, 1900, 0, 1400;PU, 0, 1396;PD, 0, 1396, 0, 896;PD, 0, 896, 0, 892;"
    "PU,0,0;";

class Plotter_Dialog_Test : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        platform::Inject_Serial_Stand_In(platform::Serial_Stand_In{});
        Plotter_Factory_Options();
        Item_Npts[1][1] = 2;
        Item_Y[1][1][2] = 821000;
        Cur_Layer = 1;
        gestures.emplace(*f);
        gestures->Set_Up(0.001f, 0, 0);   // 1000 model units a pixel
    }
    void TearDown() override {
        gestures.reset();
        Submenu_Test::TearDown();
    }
    static int Add(Points points, int colour, int kind = 0) { return Add_Plot_Line(points, colour, kind, 0); }
    // L1 black across, L2 yellow down in three points.
    static void Example() {
        Add({{100000, 200000}, {200000, 200000}}, 0);
        Add({{100000, 360800}, {100000, 350000}, {100000, 249200}}, 14);
    }
    // File menu row 25 and the two corners of the range.
    void Plot_Range() {
        Hover(1.5f);
        Click_Row(f->PicMenu2, 25);
        gestures->Click(50000, 150000);
        gestures->Click(300000, 400000);
    }
    static bool Dialog_Shown() { return platform::Forms::Loaded<class FormOption>() && FormOption().Visible(); }
    static std::string Written() { return platform::Serial_Stand_In_Now()->Written(); }
    static std::string Saved_Entry(int entry) {
        std::ifstream in(basic::App_Dir() / "User" / "Option", std::ios::binary);
        std::string line;
        for (int k = 0; k <= entry && std::getline(in, line); ++k) {
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
    }
    std::optional<Canvas_Gestures> gestures;
};

TEST_F(Plotter_Dialog_Test, FileRowRangeAndPlotStartSendTheStream) {
    Example();
    Hover(1.5f);
    Click_Row(f->PicMenu2, 25);
    EXPECT_EQ(Tool_Mode, Mode_Plot);
    EXPECT_EQ(f->info.Text(), Msg_Table[189]);
    EXPECT_FALSE(f->Frmk_Box.Visible());
    gestures->Click(50000, 150000);
    EXPECT_FALSE(Dialog_Shown());
    gestures->Click(300000, 400000);
    ASSERT_TRUE(Dialog_Shown());
    class FormOption& w = FormOption();
    EXPECT_FLOAT_EQ(Delta_X, 70000);
    EXPECT_FLOAT_EQ(Delta_Y, 170000);
    EXPECT_FLOAT_EQ(Box_X2, 70000 + 1189000) << "the A0 sheet lies landscape";
    EXPECT_NEAR(w.Top(), 1100, 15) << "to the pixel";
    EXPECT_NEAR(w.Width(), 4180, 15);
    EXPECT_EQ(w.cポート.Text(), "1");
    EXPECT_EQ(w.cポート.ListCount(), 10);
    EXPECT_EQ(F印刷().cカッタ.Text(), "14");
    EXPECT_FALSE(F印刷().Visible());
    EXPECT_FLOAT_EQ(Plot_Scale, 0.01f);

    platform::Simulate::Click(w.ComOK);
    EXPECT_EQ(Written(), Example_Stream);
    const platform::Serial_Stand_In& port = *platform::Serial_Stand_In_Now();
    EXPECT_EQ(port.settings, "9600,e,8,1");
    EXPECT_EQ(port.device, "/dev/ttyS0");
    EXPECT_EQ(port.closes, 1);
    EXPECT_FALSE(platform::Forms::Loaded<class FormOption>()) << "the plot closes the dialog";
    EXPECT_EQ(Cmd_Name, "") << "the canvas draws patterned lines again";
    EXPECT_EQ(Line_Count[0], 2);
    EXPECT_FLOAT_EQ(Line_Y[0][1][1], 360800) << "L2 first, in its own direction";
    EXPECT_EQ(Saved_Entry(494), "-59400") << "closing stored and saved the settings";
}

// The batch menu's row arms mode 96, whose one click takes the range from the selection's
// corner; an empty range ends the command without the dialog.
TEST_F(Plotter_Dialog_Test, BatchRowTakesTheRangeInOneClick) {
    Example();
    Box_X1 = 50000;
    Box_Y1 = 150000;
    Hover(5.5f);
    Click_Row(f->Pic一括Menu, 37);
    EXPECT_EQ(Tool_Mode, Mode_Plot_Range);
    gestures->Click(300000, 400000);
    ASSERT_TRUE(Dialog_Shown());
    EXPECT_EQ(Gather_Count, 2);
    EXPECT_EQ(Tool_Mode, 0);
    FormOption().Hide();

    Box_X1 = 500000;
    Box_Y1 = 500000;
    Tool_Mode = Mode_Plot_Range;
    platform::Forms::Unload<class FormOption>();
    gestures->Click(600000, 600000);
    EXPECT_FALSE(Dialog_Shown());
    EXPECT_EQ(Gather_Count, 0);
    EXPECT_EQ(Tool_Mode, 0);
}

// A port that does not open, an empty pair of ticks or a failing write outside a polyline:
// the port is closed, the user told, the dialog stays with its values and nothing is saved.
// A failing write inside a polyline ends only that polyline.
TEST_F(Plotter_Dialog_Test, PortFailures) {
    struct Case {
        const char* name;
        bool open_fails;
        std::vector<int> failing;
        bool clear_parity;
        const char* settings;
        bool reported;
    };
    const Case cases[] = {
        {"no device", true, {}, false, "9600,e,8,1", true},
        {"an empty pair", false, {}, true, "9600,8,1", true},
        {"the IP command", false, {0}, false, "9600,e,8,1", true},
        {"the cutter's pen-up", false, {6}, false, "9600,e,8,1", true},
        {"inside the pen's polyline", false, {3}, false, "9600,e,8,1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line_Count[1] = 0;
        Example();
        platform::Serial_Stand_In stand_in;
        stand_in.open_fails = c.open_fails;
        stand_in.failing = c.failing;
        platform::Inject_Serial_Stand_In(stand_in);
        Options[502] = "1";
        Plot_Range();
        ASSERT_TRUE(Dialog_Shown());
        class FormOption& w = FormOption();
        if (c.clear_parity) w.CheckEven.Value(0);
        w.Text_A(9).Text("3");
        platform::Dialog_Script::Clear();
        if (c.reported) platform::Dialog_Script::Answer_Message(platform::vbOK);
        w.ComOK_Click();
        const platform::Serial_Stand_In& port = *platform::Serial_Stand_In_Now();
        EXPECT_FALSE(port.opens > port.closes) << "the port is closed";
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
                      std::string("        < PLOT >    COM1へ送信できませんでした。（") + c.settings + "）");
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].style, platform::vbExclamation);
            ASSERT_TRUE(Dialog_Shown()) << "the dialog stays for another try";
            EXPECT_EQ(FormOption().Text_A(9).Text(), "3");
            EXPECT_EQ(Options[503], "7") << "nothing stored";
            // Another try sends the same lines.
            platform::Inject_Serial_Stand_In(platform::Serial_Stand_In{});
            if (c.clear_parity) FormOption().CheckEven.Value(1);
            FormOption().ComOK_Click();
            EXPECT_NE(Written().find("SP3PU, 0, 400;PD, 0, 400, 1000, 400;LTSP2PU,-3, 2005;"), std::string::npos);
            EXPECT_FALSE(Dialog_Shown());
        } else {
            EXPECT_FALSE(Dialog_Shown());
            EXPECT_EQ(Written().substr(0, 47), "IP,-59400,17400,59400,-17400;SC,0,29700,0,8700;");
            EXPECT_NE(Written().find("SP3LTSP2PU,-3, 2005;"), std::string::npos)
                << "the pen's polyline ended, the cut went on";
        }
        EXPECT_EQ(Cmd_Name, "");
        Plotter_Factory_Options();
    }
}

// Lines of the cutter colour are never drawn by the pen, whatever they carry; an arrowhead
// stays at its geometric end when the ordering reverses its line.
TEST_F(Plotter_Dialog_Test, PenPassSkipsTheCutterColourAndKeepsArrowheads) {
    // The ordering starts at (0, 821000): this line's last point is nearer, so it is reversed.
    Add({{100000, 200000}, {100000, 700000}}, 0, 3);
    Add({{150000, 300000}, {150000, 250000}}, 14, 2);
    Add({{180000, 300000}, {190000, 300000}}, 14, 99);
    Line_Name[1][3] = "AB";
    Arrow_Len = 5000;
    Box_X1 = 50000;
    Box_Y1 = 150000;
    Tool_Mode = Mode_Plot_Range;
    gestures->Click(300000, 800000);
    ASSERT_TRUE(Dialog_Shown());
    platform::Simulate::Click(FormOption().ComOK);
    EXPECT_EQ(Line_Attr[0][1][2], 1) << "the reversed line's arrowhead moved to its start";
    const std::string stream = Written();
    const std::size_t cut = stream.find("LT");
    ASSERT_NE(cut, std::string::npos);
    const std::string pen = stream.substr(0, cut);
    // Delta (70000, 170000): the arrow's tip (100000, 700000) is plotted at ( 0, 5400).
    EXPECT_EQ(pen.find("SP7PU, 0, 5400;PD, 0, 5400, 0, 400;"), 47u) << "the line itself, reversed";
    int pen_polylines = 0;
    for (std::size_t at = pen.find("PU,"); at != std::string::npos; at = pen.find("PU,", at + 1)) ++pen_polylines;
    EXPECT_EQ(pen_polylines, 2) << "the line and its one arrowhead; the yellow ones are not drawn";
    const std::size_t wing = pen.find("PU,", pen.find("PU,") + 1);
    EXPECT_NE(pen.find(", 0, 5400,", wing), std::string::npos) << "the arrowhead's tip at the line's far end";
    int cuts = 0;
    for (std::size_t at = stream.find("LTSP2"); at != std::string::npos; at = stream.find("LTSP2", at + 1)) ++cuts;
    EXPECT_EQ(cuts, 2);
}

// The ticks: a pressed box clears its partner and toggles, so a pair can end empty.
// The dialog as a user sees it on the common screens: its picture painted from the file the
// build draws, every box named by the heading above it, nothing cut off or covered.
TEST_F(Plotter_Dialog_Test, TheDialogShowsItsPictureAndNamesItsBoxes) {
    window_face::Copy_Built_Pictures({"plotter.bmp"});
    window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
        class FormOption& w = FormOption();
        w.Show(platform::vbModeless);
        ASSERT_FALSE(w.Image1.Picture().Empty());
        const platform::Picture face = platform::Face_Picture(w.Image1);
        EXPECT_GT(window_face::Colours(face, 0, 0, face.Width_Pixels(), face.Height_Pixels()), 2);
        window_face::Expect_Face(w.ComOK, {}, s.width, s.height);
        platform::Forms::Unload<class FormOption>();
    });
}

TEST_F(Plotter_Dialog_Test, PairedTicks) {
    class FormOption& w = FormOption();
    w.Show(platform::vbModeless);
    struct Case {
        platform::CheckBox* pressed;
        platform::CheckBox* partner;
        int pressed_before, partner_before;
        int pressed_after;
    };
    const Case cases[] = {
        {&w.Check9600, &w.Check19200, 0, 1, 1},   {&w.Check19200, &w.Check9600, 0, 1, 1},
        {&w.CheckEven, &w.CheckNon, 1, 0, 0},     {&w.CheckNon, &w.CheckEven, 0, 1, 1},
        {&w.Check7ビット, &w.Check8ビット, 0, 1, 1}, {&w.Check8ビット, &w.Check7ビット, 0, 1, 1},
        {&w.Checkストップ1, &w.Checkストップ2, 1, 1, 0}, {&w.Checkストップ2, &w.Checkストップ1, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed->Caption());
        c.pressed->Value(c.pressed_before);
        c.partner->Value(c.partner_before);
        platform::Simulate::Click(*c.pressed);
        EXPECT_EQ(c.pressed->Value(), c.pressed_after);
        EXPECT_EQ(c.partner->Value(), 0);
    }
}

// The dialog reads the table in memory; 設定記憶 and the close store what the dialog shows and
// save; 出荷時設定 puts the factory values into the controls only; the magnification counts from
// the next load.
TEST_F(Plotter_Dialog_Test, KeptSettings) {
    Options[484] = "3";
    Options[485] = "5";
    Options[487] = " 1";
    Options[486] = " 0";
    Options[502] = "50";
    Name_Drawing("/drawings/unsaved.tca");
    class FormOption& w = FormOption();
    EXPECT_EQ(w.cポート.Text(), "3");
    EXPECT_EQ(F印刷().cカッタ.Text(), "5");
    EXPECT_EQ(w.Check19200.Value(), 0);
    EXPECT_EQ(w.Check9600.Value(), 1);
    EXPECT_EQ(w.Text_A(0).Text(), "-59400");
    EXPECT_FLOAT_EQ(Plot_Scale, 0.5f);
    EXPECT_EQ(Cur_File, "/drawings/unsaved.tca") << "the settings file is not read again";

    w.Text_A(8).Text("200");
    EXPECT_FLOAT_EQ(Plot_Scale, 0.5f) << "a new magnification counts from the next load";
    w.Text_A(9).Text("4");
    platform::Simulate::Click(w.Check19200);
    platform::Simulate::Click(w.Com記憶);
    EXPECT_EQ(Saved_Entry(503), "4") << "the pen the dialog shows";
    EXPECT_EQ(Saved_Entry(486), " 1") << "19200 as ticked";
    EXPECT_EQ(Saved_Entry(487), " 0");
    EXPECT_EQ(Saved_Entry(502), "200");
    EXPECT_FLOAT_EQ(Plot_Scale, 0.5f);

    platform::Simulate::Click(w.Com出荷状態);
    EXPECT_EQ(w.cポート.Text(), "1");
    EXPECT_EQ(F印刷().cカッタ.Text(), "14");
    EXPECT_EQ(w.Check19200.Value(), 0);
    EXPECT_EQ(w.Check9600.Value(), 1);
    EXPECT_EQ(w.Text_A(8).Text(), "1");
    EXPECT_EQ(w.Text_A(9).Text(), "7");
    EXPECT_EQ(Options[484], "3") << "the table keeps its values";
    EXPECT_FLOAT_EQ(Plot_Scale, 0.5f);

    w.Check19200.Value(1);
    w.Text_A(10).Text("6");
    platform::Simulate::Close(w);
    EXPECT_FALSE(platform::Forms::Loaded<class FormOption>());
    EXPECT_EQ(Options[484], "1");
    EXPECT_EQ(Options[486], " 1");
    EXPECT_EQ(Options[487], " 1");
    EXPECT_EQ(Options[488], " 1");
    EXPECT_EQ(Options[489], " 0");
    EXPECT_EQ(Options[504], "6");
    EXPECT_EQ(Options[507], "0.1");
    EXPECT_EQ(Saved_Entry(504), "6");
    FormOption();
    EXPECT_FLOAT_EQ(Plot_Scale, 0.01f) << "the stored magnification at the next load";
}

// A magnification the box reader refuses (no number, none a drawing can hold) is refused by the
// box's name at the load, and the last magnification stays.
TEST_F(Plotter_Dialog_Test, AMagnificationNoDrawingCanHoldIsRefusedAtTheLoad) {
    const struct {
        std::string text, refusal;
    } cases[] = {
        {std::string(300, '9'), "        倍率 は [ -1000～1000 ] の範囲内でお使い下さい。"},
        {"1e39", "        倍率 は [ -1000～1000 ] の範囲内でお使い下さい。"},
        {"abc", "        倍率 には数値を入力して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Plot_Scale = 0.5f;
        Options[502] = c.text;
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        FormOption();
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, c.refusal);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].title, "入力値エラー");
        EXPECT_FLOAT_EQ(Plot_Scale, 0.5f);
        platform::Forms::Unload<class FormOption>();
    }
}

// The plotter buttons beside the print panel.
TEST_F(Plotter_Dialog_Test, PlotterButtons) {
    f->Frmk_Box.Visible(true);
    Parts_View = -1;
    Tool_Mode = 13;
    platform::Simulate::Click(f->Com_RS232C);
    EXPECT_FALSE(f->Frmk_Box.Visible());
    EXPECT_EQ(Parts_View, 0);
    EXPECT_EQ(Tool_Mode, Mode_Plot);
    EXPECT_EQ(f->info.Text(), Msg_Table[189]);

    Fabric_Mode = 1;
    Copy_Mode = 1;
    platform::Simulate::Click(f->Com_PLOT用パーツ移動);
    EXPECT_EQ(Parts_View, -1);
    EXPECT_EQ(Fabric_Mode, 0);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Copy_Mode, 0);
    EXPECT_EQ(Tool_Mode, Mode_Group_Move);

    f->Frmk_Box.Visible(false);
    Store_Mode = 0;
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Cancel_File();
    platform::Simulate::Click(f->Com_PLOT用LOAD);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u) << "the file dialog";
    EXPECT_TRUE(f->Frmk_Box.Visible());
    EXPECT_EQ(Store_Mode, 30);
}

}  // namespace

// The block window on the drafting window: its layout and lists, the redraft on every choice
// from a list, the preview in its own view, a refused redraft, the elbow images, END and the
// close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/files/drawing_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "generators/autopanel/g.h"
#include "generators/autopanel/g_table.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "support/window_face.h"

namespace {

namespace Sim = platform::Simulate;

// Drives the block window through simulated clicks, list choices, typing and focus moves, then
// reads the results from the window's Block, the scripted dialogs, the drawing log, the exported
// file and the global piece and line registers. Most tests get a shown and activated window from
// G(), and by the time it returns the lists are filled and a first block is drafted from the
// initial texts. A list choice drafts from the texts of the boxes, previews the result and leaves
// it in Block, from where the hand-over and the export take it. Dialog answers have to be queued
// before the action that raises the box, because the box comes up inside that call.
class Block_Window : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        // The end-of-program hook is replaced by a counter, so a click that ends the program is
        // only counted and the test can go on to check what was left behind.
        Program_End() = [this] { ++ends; };
    }
    // The word class is needed in the type: a function g() has the same name and hides the class,
    // so a plain g would mean the function. Activation follows Show because the tests expect a
    // drafted block straight after this call.
    class g& G() {
        class g& w = g();
        w.Show();
        Sim::Activate(w);
        return w;
    }
    // Starts at zero in each test, since the framework builds a new fixture object for each; a
    // test that clicks more than one ending button has to reset it itself.
    int ends = 0;
};

TEST_F(Block_Window, LayoutPlacesTheBoxesOnTheDiagramAndThePreviewBesideIt) {
    class g& w = G();
    EXPECT_EQ(w.Caption(), "Form1");
    EXPECT_EQ(w.Frame1.Width(), 5700);
    EXPECT_EQ(w.Frame1.Height(), 10300);
    EXPECT_EQ(w.Pic1.Left(), 5750);
    EXPECT_EQ(w.Pic1.Top(), 300);
    EXPECT_EQ(w.Pic1.Width(), 9700);
    // The picture's own scale is 3200 by 3200, apart from its outer width of 9700. The preview
    // tests count in this scale, so 1600 is the middle of the picture.
    EXPECT_EQ(w.Pic1.ScaleWidth(), 3200);
    EXPECT_EQ(w.Pic1.ScaleHeight(), 3200);
    EXPECT_EQ(w.c_基寸_01.Left(), 2520);
    EXPECT_EQ(w.c_基寸_01.Top(), 3000);
    EXPECT_EQ(w.c_基寸_01.Width(), 855);
    EXPECT_EQ(w.c脇調整_01.Top(), 7320);
    struct Button {
        platform::CommandButton* button;
        float left;
        const char* caption;
    };
    for (const Button& b : {Button{&w.Command5, 240, "保存"}, Button{&w.Com_袖実行, 1320, ""},
                            Button{&w.Com_BrellinへGO, 2400, "Quiselへ"}, Button{&w.Command1, 3360, "Brellinへ"},
                            Button{&w.Com_End, 4440, "END"}}) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.button->Left(), b.left);
        EXPECT_EQ(b.button->Top(), 9600);
        EXPECT_EQ(b.button->Height(), 495);
        EXPECT_EQ(b.button->Caption(), b.caption);
    }
    EXPECT_EQ(w.Lbl_袖巾_01.Left(), 2400);
    EXPECT_EQ(w.Lbl_袖巾_01.Caption(), "--------");
}

TEST_F(Block_Window, ListsAreFilledOnceAndKeepTheInitialTexts) {
    class g& w = G();
    // The count follows from the list's ends and step: 10 to 60 in halves gives (60 - 10) / 0.5 +
    // 1 = 101 entries. The entries pair an index with its expected text; where they are empty,
    // only the text, the selection and the count are checked.
    struct Case {
        platform::ComboBox* box;
        const char* text;
        int count;
        std::vector<std::pair<int, const char*>> entries;
    };
    const std::vector<Case> cases = {
        {&w.c_基寸_01, "23", 101, {{0, "10"}, {1, "10.5"}, {100, "60"}}},
        {&w.cB天巾_01, "8", 111, {{0, "4"}, {1, "4.1"}, {110, "15"}}},
        {&w.cB衿下_01, "2.5", 241, {{0, "1"}, {240, "25"}}},
        {&w.cF衿下_01, "7", 361, {{0, "4"}, {360, "40"}}},
        {&w.cB肩角_01, "15", 61, {{0, "0"}, {1, "0.5"}, {60, "30"}}},
        {&w.c肩巾_01, "18", 251, {}},
        {&w.cAH基準線_01, "20", 301, {}},
        {&w.c着丈_01, "55", 801, {}},
        {&w.c_Bイセ_01, "0", 211, {{0, "-1"}, {1, "-0.9"}, {10, "0"}, {11, "0.1"}, {210, "20"}}},
        {&w.c_Fイセ_01, "0", 211, {{0, "-1"}, {210, "20"}}},
        {&w.c山高_01, "12", 35, {}},
        {&w.c袖丈_01, "50", 121, {}},
        {&w.c袖口囲_01, "28", 191, {}},
        {&w.c脇調整_01, "1", 96, {{0, "0.5"}, {95, "10"}}},
    };
    // The window was already activated once in G(), so these are its second and third activations.
    // If each of them filled the lists again, the first count would grow from 101 to 202.
    for (int activation = 1; activation <= 2; ++activation) {
        Sim::Activate(w);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(c.box->Text(), c.text);
            // The initial text stands in the box without a selection, even where the list has that
            // entry, as with 23.
            EXPECT_EQ(c.box->ListIndex(), -1);
            // Stops the test on a wrong count, before the loop below asks for entries by index.
            ASSERT_EQ(c.box->ListCount(), c.count);
            for (const auto& [index, entry] : c.entries) EXPECT_EQ(c.box->List(index), entry);
        }
    }
}

TEST_F(Block_Window, AChoiceRedraftsAndATypedTextCountsAtTheNext) {
    // Taken before the window exists, so that the preview drawn on its activation would show up as
    // a change.
    const float view_scale = View_Scale, view_x = View_OffX, view_y = View_OffY;
    class g& w = G();
    EXPECT_EQ(w.Block.Parts().Part_Lines[38], 7);
    EXPECT_FLOAT_EQ(w.Block.xs, 33);
    // The preview has a view of its own: the drafting canvas's stays.
    EXPECT_EQ(View_Scale, view_scale);
    EXPECT_EQ(View_OffX, view_x);
    EXPECT_EQ(View_OffY, view_y);
    w.c_基寸_01.Text("30");  // typed: nothing yet
    EXPECT_FLOAT_EQ(w.Block.xs, 33);
    // Setting the index counts as a choice and redrafts from the boxes' texts, which brings in the
    // 30 typed before: xs is the size plus 10, so 33 becomes 40. In yH, 2.5 is the initial text of
    // cB衿下_01 and 100 the entry chosen here.
    w.c着丈_01.ListIndex(w.c着丈_01.ListCount() - 1);  // 100
    EXPECT_FLOAT_EQ(w.Block.xs, 40);
    EXPECT_FLOAT_EQ(w.Block.yH, 10 + 2.5f + 100);
    w.c_基寸_01.Text("35.25");  // not in its list: used as typed
    // The first entry is 3, hence the Hc below. The choice in this box also takes up the typed
    // 35.25, giving xs = 45.25.
    w.c山高_01.ListIndex(0);
    EXPECT_FLOAT_EQ(w.Block.xs, 45.25);
    EXPECT_FLOAT_EQ(w.Block.Hc, 3);
    // The preview draws through the shared colour register and leaves it at 15.
    EXPECT_EQ(Draw_Colour, 15);
}

TEST_F(Block_Window, PreviewFitsTheTallBlockAcrossThePicture) {
    class g& w = G();
    const Block_Parts& t = w.Block.Parts();
    // Starting values far outside any drafted coordinate, so the first point replaces all four.
    float min_x = 1e9f, max_x = -1e9f, min_y = 1e9f, max_y = -1e9f;
    for (int p = 1; p <= Block_Parts::Part_Max; ++p)
        for (int l = 1; l <= t.Part_Lines[p]; ++l)
            for (int i = 1; i <= t.Part_Npts[p][l]; ++i) {
                min_x = std::min(min_x, t.Part_X[p][l][i]), max_x = std::max(max_x, t.Part_X[p][l][i]);
                min_y = std::min(min_y, t.Part_Y[p][l][i]), max_y = std::max(max_y, t.Part_Y[p][l][i]);
            }
    const float h = max_y - min_y;
    // The expectations below hold for the tall case only; a block wider than tall is scaled by its
    // width and 0.8 instead.
    ASSERT_LT(max_x - min_x, h);  // taller than wide: 0.9 of the width
    EXPECT_NEAR(w.Block_View_Scale, 3200 / h * 0.9f, 1e-4);
    // The middle of the block's width lands on the middle of the picture: the offset is added in
    // block units before scaling.
    EXPECT_NEAR(((min_x + max_x) / 2 + w.Block_View_OffX) * w.Block_View_Scale, 1600, 1e-2);
    // With the scale at 2880 / h, the term h / 15 comes to 192 whatever the height, so the block's
    // top lies at 300 - 192 = 108 and its bottom at 108 + 2880 = 2988.
    EXPECT_NEAR((min_y + w.Block_View_OffY) * w.Block_View_Scale, 300 - h / 15 * w.Block_View_Scale, 1e-2);
}

TEST_F(Block_Window, ARefusedRedraftKeepsTheBlockAndTheTextsShown) {
    class g& w = G();
    // A point within the front cap's curve, compared exactly later: the refused draft must leave
    // the very same stored value.
    const float cap_x = w.Block.Parts().Part_X[38][1][4];
    w.c山高_01.Text("abc");
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    // The choice of the first entry, 10, starts the redraft, which fails on the other box's "abc".
    // Both boxes must go back to the texts of the block still shown, so the valid choice is undone
    // as well.
    w.c袖丈_01.ListIndex(0);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    const platform::Shown_Dialog& box = platform::Dialog_Script::Shown()[0];
    EXPECT_EQ(box.prompt, "        山高 には数値を入力して下さい。");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.style, platform::vbInformation);
    EXPECT_EQ(w.c山高_01.Text(), "12");
    EXPECT_EQ(w.c袖丈_01.Text(), "50");
    EXPECT_EQ(w.Block.Parts().Part_X[38][1][4], cap_x);
    EXPECT_FLOAT_EQ(w.Block.Ls, 50);
}

// Each box's refusal names it as the diagram does: by the name written above it, or ending
// just left of it, on the diagram ("肩角度" above the shoulder-angle box).
TEST_F(Block_Window, ARefusalNamesTheBoxAsTheDiagramDoes) {
    namespace table = block_window;
    class g& w = G();
    // Finds the name by geometry alone. A name counts as above when its bottom is within 30 of the
    // box's top and the left edges are within 120; as left when it is flagged right, ends within
    // 60 of the box's left edge and the tops are within 60. The first match in table order wins.
    // The return type is written out because the two returns have different types.
    const auto name_of = [](const table::Place& box) -> std::string {
        for (const table::Name_Place& n : table::Names) {
            const bool above = std::abs(n.top + table::Name_Height - box.top) <= 30 && std::abs(n.left - box.left) <= 120;
            const bool left = n.right && std::abs(n.left + n.width - box.left) <= 60 && std::abs(n.top - box.top) <= 60;
            if (above || left) return std::string(n.caption);
        }
        // A box without a name yields this text, which then fails the comparison of the message
        // below.
        return "(no name)";
    };
    // Each list box's text "abc" in turn, drafted as the window drafts its boxes' texts.
    for (const table::Box_List& list : table::Lists) {
        const auto place = std::find_if(table::Places.begin(), table::Places.end(),
                                        [&list](const table::Place& p) { return p.control == list.box; });
        // Has to stop the test here, since the iterator is dereferenced next.
        ASSERT_NE(place, table::Places.end()) << list.box;
        const std::string name = name_of(*place);
        SCOPED_TRACE(name);
        Block_Texts texts;
        // The other boxes keep their default texts, so the refusal can only come from this one.
        texts.*list.text = "abc";
        // Drafting directly on Block returns the message in the outcome, so no dialog answer is
        // queued.
        const Draft_Outcome out = w.Block.Block_Draft(texts);
        EXPECT_TRUE(out.box_refused);
        EXPECT_EQ(out.reason, "        " + name + " には数値を入力して下さい。");
    }
}

TEST_F(Block_Window, ElbowImagesOnlyLookPressedAndTheCloseBoxEnablesTheDrafting) {
    class g& w = G();
    for (platform::Image* image : {&w.Img_B肘の調整Left, &w.Img_B肘の調整Right, &w.Img_F肘の調整_Left, &w.Img_F肘の調整_Right}) {
        Sim::Mouse_Down(*image, 2, 2);
        EXPECT_EQ(image->BorderStyle(), 1);
        Sim::Mouse_Up(*image, 2, 2);
        EXPECT_EQ(image->BorderStyle(), 0);
    }
    // Disabled by hand, so that the enabled state after closing can only come from the close.
    form->Enabled(false);
    Sim::Close(w);
    EXPECT_TRUE(form->Enabled());
    EXPECT_FALSE(platform::Forms::Loaded<class g>());
}

TEST_F(Block_Window, HandOverPlacesTheBlockAsThreeParts) {
    class g& w = G();
    form->Enabled(false);
    Sim::Click(w.Command1);
    ASSERT_EQ(Sel_Count, 21);
    // The window is hidden but stays loaded, which is why its box texts survive until it is shown
    // again.
    EXPECT_TRUE(platform::Forms::Loaded<class g>());
    EXPECT_FALSE(w.Visible());
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(Aux_Count[1], 2);
    EXPECT_FLOAT_EQ(Piece_X[1][1], 100000);
    // Piece coordinates are 10000 to the centimetre: 12.5 is 10 plus the 2.5 of cB衿下_01, and the
    // end at 67.5 adds the initial length of 55.
    EXPECT_FLOAT_EQ(Piece_Y[1][1], 125000);
    EXPECT_FLOAT_EQ(Piece_Y[1][2], 675000);
    EXPECT_EQ(Piece_Attr[1][0], 15);
    EXPECT_EQ(Piece_Name[1], "");
    for (int k = 1; k <= 21; ++k) {
        EXPECT_EQ(Sel_List[k], k);
        EXPECT_EQ(Piece_Group[k], k <= 5 ? 1 : k <= 14 ? 3 : 38) << "line " << k;
    }
    EXPECT_EQ(Aux_Count[15], 8);  // F山
    EXPECT_EQ(Piece_Attr[17][4], 2);  // 袖巾線
    EXPECT_FLOAT_EQ(Grip_X, 0);
    EXPECT_FLOAT_EQ(Grip_Y, 100000);
    EXPECT_EQ(Cmd_Name, "Grup移動");
    EXPECT_EQ(Placing, -1);
    EXPECT_EQ(Curve_Len_Req, 0);
    EXPECT_EQ(Tool_Mode, Mode_Place_Piece);

    // New lines are appended behind those already in the drawing, so the groups are read relative
    // to this count.
    const int before = Line_Count[1];
    gestures->Click(200000, 200000);
    ASSERT_EQ(Line_Count[1], before + 21);
    EXPECT_EQ(Line_Group[1][before + 1], 1);
    EXPECT_EQ(Line_Group[1][before + 6], 3);
    EXPECT_EQ(Line_Group[1][before + 21], 38);
    // Reopened, the window shows the values of the last use.
    w.c_基寸_01.Text("24");
    w.Show();
    // Activation drafts again from the texts in the boxes: 24 + 10 = 34.
    Sim::Activate(w);
    EXPECT_EQ(w.c_基寸_01.Text(), "24");
    EXPECT_FLOAT_EQ(w.Block.xs, 34);
}

// The export with the drawing's four frame lines as outline items of two points.
TEST_F(Block_Window, ExportWritesTheVersion3HandOverFileAndEndsTheProgram) {
    class g& w = G();
    // Four items of two points each give the body a known size for the byte count below.
    Item_Count[1] = 4;
    for (int item = 1; item <= 4; ++item) {
        Item_Npts[1][item] = 2;
        Item_Attr[1][item][0] = std::int16_t(item);
    }
    // A longer file left there is replaced whole.
    { std::ofstream(Path("Quisel-data.tca"), std::ios::binary) << std::string(20000, 'x'); }
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    Sim::Click(w.Com_BrellinへGO);
    EXPECT_EQ(ends, 1);
    const std::string bytes = Read("Quisel-data.tca");
    // The header is 101 records of 100 bytes, numbered 0 to 100. A line takes 70 bytes plus 8 for
    // each of its points, and the 21 lines have 75 points together.
    ASSERT_EQ(bytes.size(), 12272u);  // 10,100 + 2 + (2 + 4 x 24) + 2 + 21 x 70 + 75 x 8
    // Cuts out one record, drops the padding spaces and then converts it from CP932, so the
    // expected texts can be written as ordinary literals.
    const auto record = [&](int r) { return basic::From_CP932(basic::RTrim(bytes.substr(std::size_t(r) * 100, 100))); };
    const std::vector<std::pair<int, std::string>> records = {
        {0, ""},  {1, "3"},   {2, "A0"},  {3, "横"},   {4, "Cm"},   {5, "2"},  {6, "1/1"}, {7, ""},
        {8, "A4"}, {9, "縦"}, {15, "1Cm"}, {16, "5"},  {20, "5"},   {24, "5"}, {25, "半径"}, {40, "1"},
        {41, "右"}, {49, "9"}, {50, "ＭＳ ゴシック"}, {73, ""}, {100, ""},
    };
    for (const auto& [r, text] : records) EXPECT_EQ(record(r), text) << "record " << r;
    // Records 51 to 72 hold zero bytes, not spaces, so they are compared raw; trimming spaces
    // would not turn them into empty texts.
    EXPECT_EQ(bytes.substr(51 * 100, 22 * 100), std::string(2200, '\0'));
    EXPECT_EQ(bytes.substr(0, 100), std::string(100, ' '));
    // Reading starts right behind the header. The reader works on a view, so bytes has to outlive
    // it. The second number is the count of items set above.
    basic::Binary_Reader in(std::string_view(bytes).substr(10100));
    EXPECT_EQ(in.I16(), 1);
    EXPECT_EQ(in.I16(), 4);
    Drawing_File file;
    // Reading the file back with the program's own reader checks that writer and reader agree on
    // the format, beyond the raw bytes.
    ASSERT_EQ(Read_Drawing_File(Path("Quisel-data.tca").string(), file), Read_Status::Done);
    EXPECT_FLOAT_EQ(file.Version, 3);
    const Body_Layer& layer = file.Body.Layers[0];
    ASSERT_EQ(layer.Items.size(), 4u);
    ASSERT_EQ(layer.Lines.size(), 21u);
    const Body_Line& first = layer.Lines[0];
    EXPECT_EQ(std::vector<std::int16_t>(first.Attr, first.Attr + 7), (std::vector<std::int16_t>{15, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(first.Npts, 2);
    // Points count from 1 here, while the layer's lines and items count from 0.
    EXPECT_FLOAT_EQ(first.X[1], 100000);
    EXPECT_FLOAT_EQ(first.Y[1], 125000);
    EXPECT_FLOAT_EQ(first.Y[2], 675000);
    EXPECT_FLOAT_EQ(first.Group, 1);
    EXPECT_FLOAT_EQ(layer.Lines[20].Group, 38);
    // Ended without the shut-down: no settings, no backup.
    EXPECT_FALSE(std::filesystem::exists(Path("User/Option")));
    EXPECT_FALSE(std::filesystem::exists(Path("User/BackUp")));
}

TEST_F(Block_Window, AFailedExportSaysSoAndTheProgramGoesOn) {
    class g& w = G();
    // A directory of the same name stands in the way of the file, so the write fails after the
    // question was answered with yes.
    std::filesystem::create_directories(Path("Quisel-data.tca"));  // nothing can replace it
    platform::Dialog_Script::Clear();
    // Answers are used up in the order queued: yes for the question, then OK for the failure
    // message.
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    Sim::Click(w.Com_BrellinへGO);
    EXPECT_EQ(ends, 0);
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 2u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[1].prompt, block_window::Handover_Failed_Text);
    EXPECT_TRUE(std::filesystem::is_directory(Path("Quisel-data.tca")));
}

// Each button that ends the program says so first, with yes and no: no leaves the program and
// the hand-over file alone, yes ends it.
TEST_F(Block_Window, AButtonThatEndsTheProgramAsksFirst) {
    class g& w = G();
    struct Case {
        platform::CommandButton* button;
        std::string_view question;
        bool writes;
    };
    for (const Case& c : {Case{&w.Com_BrellinへGO, block_window::Handover_Question, true},
                          Case{&w.Com_End, block_window::End_Question, false}}) {
        SCOPED_TRACE(c.button->Caption());
        for (const int answer : {platform::vbNo, platform::vbYes}) {
            // Removed before each click, so a file found afterwards was written by that click.
            std::filesystem::remove(Path("Quisel-data.tca"));
            ends = 0;
            platform::Dialog_Script::Clear();
            platform::Dialog_Script::Answer_Message(answer);
            Sim::Click(*c.button);
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, c.question);
            // The low three bits of a message box style hold the set of buttons; the mask drops an
            // icon flag. A style of 4 + 32 = 36, for instance, leaves 4, which is vbYesNo.
            EXPECT_EQ(platform::Dialog_Script::Shown()[0].style & 7, platform::vbYesNo);
            EXPECT_EQ(ends, answer == platform::vbYes ? 1 : 0);
            EXPECT_EQ(std::filesystem::exists(Path("Quisel-data.tca")), answer == platform::vbYes && c.writes);
        }
    }
}

// The block window as a user reads it on the common screens: every box, the sleeve-width value
// and each pair of elbow arrows named beside it, every button shown captioned, nothing cut off
// or covered.
TEST_F(Block_Window, EveryBoxValueAndArrowPairIsNamed) {
    window_face::Copy_Built_Pictures({"block_diagram.bmp", "block_elbow_left.bmp", "block_elbow_right.bmp"});
    window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
        // The window is made anew for each screen size, because it is unloaded at the end of the
        // pass. The rules hold pointers to its controls and so have to be rebuilt with it.
        class g& w = G();
        window_face::Rules rules;
        rules.values = {&w.Lbl_袖巾_01, &w.Img_B肘の調整Left, &w.Img_F肘の調整_Left};
        rules.backgrounds = {&w.Image1, &w.Pic1};
        rules.pressed = {&w.Img_B肘の調整Right, &w.Img_F肘の調整_Right};
        window_face::Expect_Face(w.Pic1, rules, s.width, s.height);
        platform::Forms::Unload<class g>();
    });
}

}  // namespace

// The preview's fit and drawing on small fixtures: one tall line, a wide one, a curve line of
// two points (not drawn) and a block without extent (nothing drawn).
TEST_F(Block_Window, PreviewFitsAndDrawsFixtureParts) {
    class g& w = G();
    auto parts = std::make_unique<Block_Parts>();
    auto guides = std::make_unique<Guide_List>();
    const auto line = [&](int l, std::vector<std::pair<float, float>> pts, int curve) {
        parts->Part_Lines[1] = static_cast<std::int16_t>(std::max<int>(parts->Part_Lines[1], l));
        parts->Part_Npts[1][l] = static_cast<std::int16_t>(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            parts->Part_X[1][l][i + 1] = pts[i].first;
            parts->Part_Y[1][l][i + 1] = pts[i].second;
        }
        parts->Part_Attr[1][l][0] = 15;
        parts->Part_Attr[1][l][3] = static_cast<std::int16_t>(curve);
    };
    w.Pic1.Log_Drawing(true);

    // (10,10)-(30,70): taller than wide, squared in X to -10..50, 0.9 of the width.
    line(1, {{10, 10}, {30, 70}}, 0);
    w.Pic1.Clear_Drawing_Log();
    // A value other than 15, so the check at the end of this case shows that the preview itself
    // set it.
    Draw_Colour = 3;
    w.Block_Preview(*parts, *guides);
    // The height of 60 gives 3200 / 60 * 0.9 = 48. The middle, x = 20, has to reach 1600, so the X
    // offset is 1600 / 48 - 20 = 13.333; the top, y = 10, has to reach 108, so the Y offset is 108
    // / 48 - 10 = -7.75.
    EXPECT_NEAR(w.Block_View_Scale, 48, 1e-3);
    EXPECT_NEAR(w.Block_View_OffX, 13.333f, 1e-3);
    EXPECT_NEAR(w.Block_View_OffY, -7.75f, 1e-3);
    std::vector<std::vector<float>> drawn;
    for (const auto& r : w.Pic1.Drawing_Log())
        if (r.kind == platform::Draw_Record::Line) drawn.push_back(r.coords);
    ASSERT_EQ(drawn.size(), 1u);
    // The ends traced through that view: (10 + 13.333) * 48 = 1120 and (70 - 7.75) * 48 = 2988.
    EXPECT_NEAR(drawn[0][0], 1120, 0.05);
    EXPECT_NEAR(drawn[0][1], 108, 0.05);
    EXPECT_NEAR(drawn[0][2], 2080, 0.05);
    EXPECT_NEAR(drawn[0][3], 2988, 0.05);
    EXPECT_EQ(Draw_Colour, 15);

    // Wider than tall: 0.8 of the width; a curve line of two points is not drawn.
    line(1, {{0, 0}, {100, 20}}, 0);
    line(2, {{0, 0}, {50, 10}}, 1);
    w.Pic1.Clear_Drawing_Log();
    w.Block_Preview(*parts, *guides);
    EXPECT_NEAR(w.Block_View_Scale, 3200.0f / 100 * 0.8f, 1e-3);
    int lines = 0;
    for (const auto& r : w.Pic1.Drawing_Log()) lines += r.kind == platform::Draw_Record::Line;
    EXPECT_EQ(lines, 1);

    // No extent: nothing drawn, the view kept.
    line(1, {{5, 5}, {5, 5}}, 0);
    parts->Part_Lines[1] = 1;
    const float scale = w.Block_View_Scale;
    w.Pic1.Clear_Drawing_Log();
    w.Block_Preview(*parts, *guides);
    for (const auto& r : w.Pic1.Drawing_Log()) EXPECT_NE(r.kind, platform::Draw_Record::Line);
    EXPECT_EQ(w.Block_View_Scale, scale);
}

// Typing an entry of the list and leaving the box redrafts nothing (no refusal box comes up for
// the size 60 the user has not chosen); a choice of that entry from the list redrafts.
TEST_F(Block_Window, TypingAListEntryAndLeavingTheBoxRedraftsNothing) {
    class g& w = G();
    EXPECT_FLOAT_EQ(w.Block.xs, 33);
    w.c_基寸_01.SetFocus();
    w.c_基寸_01.SelStart(0);
    // Longer than the text, so the whole of it is selected and the typing replaces it instead of
    // adding to it.
    w.c_基寸_01.SelLength(100);
    platform::Simulate::Type(w.c_基寸_01, "60");
    ASSERT_EQ(w.c_基寸_01.Text(), "60");
    const std::size_t shown = platform::Dialog_Script::Shown().size();
    // Moving the focus away leaves the size box, the moment at which a typed entry could be
    // mistaken for a choice.
    w.c着丈_01.SetFocus();
    EXPECT_FLOAT_EQ(w.Block.xs, 33);
    EXPECT_EQ(platform::Dialog_Script::Shown().size(), shown);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    // Index 100 is the last of the 101 entries, 60. The box already shows that text, yet the
    // choice must still redraft; the one new refusal box proves that it did.
    platform::Simulate::Choose(w.c_基寸_01, 100);
    EXPECT_EQ(platform::Dialog_Script::Shown().size(), shown + 1);
}

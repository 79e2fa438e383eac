/*
 * Checks how the user settings travel between the file User/Option, the shared Options table and
 * the values the program works with. A save gathers the table, the current file name, the sewing
 * texts and the labels into 1001 CRLF lines in CP932; a load spreads them out again, trimmed and
 * cut. Settings_Apply turns the choices in the settings holder, which is filled from the entries
 * on first use, into units, scales, dash steps and the paper frame. All of this is global state,
 * so a test that needs a fresh start resets it and, where files matter, sets the app folder again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/option_fields.h"
#include "app/options.h"
#include "output/FormOption_table.h"
#include "output/print_frame.h"
#include "app/sewing_texts.h"
#include "app/settings_holder.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "app/sleeve_factory.h"
#include "support/drawing_name.h"

namespace {

using OptionsTest = App_Dir_Test;

// The file as a list of lines, split at CRLF only.
std::vector<std::string> Crlf_Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        // A CRLF at the very end adds no empty line, because the loop stops once pos reaches the
        // size. An unterminated rest is taken here as the last line, so "a\r\nb" gives two.
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(pos));
            break;
        }
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

std::string Lines_File(int count, const std::string& filler = "") {
    std::string bytes;
    for (int n = 0; n < count; ++n) bytes += filler + "\r\n";
    return bytes;
}

TEST_F(OptionsTest, SaveWritesTheEntryMapAsCrlfLinesInCp932) {
    Name_Drawing("/home/user/図面/袖.tca");
    // Not every value set here reaches the file: entry 2 is written as 5, entry 5 comes out empty,
    // and entry 1005 lies past the last line, 1000.
    Options[2] = "7";
    Options[5] = "stale";
    Options[12] = "mm";
    Options[1005] = "memory only";
    Sewing_Texts[0][0][1] = "縫い代";
    Sewing_Texts[0][1][20] = "右列";
    Sewing_Texts[5][1][20] = "最後";
    Label_Table[0][1] = "前身頃";
    Label_Table[2][20] = "袖";

    ASSERT_TRUE(Option_Save());
    const std::string bytes = Read("User/Option");
    const auto lines = Crlf_Lines(bytes);
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(lines[1], basic::To_CP932("/home/user/図面/袖.tca"));
    EXPECT_EQ(lines[2], "5");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[12], "mm");
    // A sewing text [page][side][row] sits at 184 + 40 * page + 20 * side + row - 1, with rows
    // counted from 1. Page 5, right, row 20 gives 184 + 200 + 20 + 19 = 423. The labels follow at
    // 424 with 20 rows a table, so [2][20] is 424 + 40 + 19 = 483.
    EXPECT_EQ(lines[184], basic::To_CP932("縫い代"));
    EXPECT_EQ(lines[184 + 20 + 19], basic::To_CP932("右列"));
    EXPECT_EQ(lines[423], basic::To_CP932("最後"));
    EXPECT_EQ(lines[424], basic::To_CP932("前身頃"));
    EXPECT_EQ(lines[483], basic::To_CP932("袖"));
}

// Every entry as its owner writes it (a text, or a number where a number is kept) comes back.
TEST_F(OptionsTest, SaveThenLoadGivesEveryEntryBack) {
    // Option_Entry_Sound is asked with a sample text to learn whether entry n takes words. Where
    // it does not, a number from 0 to 2 is stored, since a word there would be replaced on load.
    for (int n = 0; n <= Option_File_Last; ++n)
        Options[n] = Option_Entry_Sound(n, "値") ? "値" + std::to_string(n) : basic::Str(n % 3);
    // These entries probe the trimming and cutting: outer spaces go, 120 characters become 100,
    // and entry 602 loses its last ten letters. Tabs and full-width spaces are not trimmed.
    Options[600] = "  blanks around  ";
    Options[601] = std::string(120, 'x');
    Options[602] = std::string(60, 'a') + std::string(50, 'b');   // 110 characters
    Options[603] = "\t tab kept";
    Options[604] = "　全角の空白　";
    Name_Drawing("C:\\pattern\\a.tca");
    Sewing_Texts[2][1][3] = "sewing";
    Label_Table[1][7] = "label";
    ASSERT_TRUE(Option_Save());
    const std::string saved[] = {Options[0], Options[100], Options[1000]};

    basic::Reset_Shared_State();
    basic::Set_App_Dir(dir_);
    Option_Load();

    EXPECT_EQ(Options[0], saved[0]);
    EXPECT_EQ(Options[100], saved[1]);
    EXPECT_EQ(Options[1000], saved[2]);
    EXPECT_EQ(Options[1], "C:\\pattern\\a.tca");
    EXPECT_EQ(Cur_File, "C:\\pattern\\a.tca");
    EXPECT_EQ(Options[2], "5");
    for (int n = 3; n <= 9; ++n) EXPECT_EQ(Options[n], "") << n;
    // basic::Str puts a blank in the sign place of a number and the load trims it, so a stored "
    // 2" comes back as "2". The loop ends at 183 because the sewing texts own the entries from
    // 184.
    for (int n = 10; n < 184; ++n) EXPECT_EQ(Options[n], basic::Trim(Option_Entry_Sound(n, "値") ? "値" + std::to_string(n) : basic::Str(n % 3))) << n;
    EXPECT_EQ(Options[600], "blanks around");
    EXPECT_EQ(Options[601], std::string(100, 'x'));
    EXPECT_EQ(Options[602], std::string(60, 'a') + std::string(40, 'b'));
    EXPECT_EQ(Options[603], "\t tab kept");
    EXPECT_EQ(Options[604], "　全角の空白　");
    EXPECT_EQ(Sewing_Texts[2][1][3], "sewing");
    EXPECT_EQ(Options[184 + 80 + 20 + 2], "sewing");
    EXPECT_EQ(Label_Table[1][7], "label");
    EXPECT_EQ(Options[424 + 20 + 6], "label");
}

// Entries are cut to 100 characters, but the current file's path (entry 1) is kept whole: cut,
// it would name another file, which the next save would write.
TEST_F(OptionsTest, LoadCutsToOneHundredCharactersNotBytesButKeepsTheCurrentFileWhole) {
    // 袖 takes two bytes in CP932, so this line has 240. A cut at 100 bytes would leave 50
    // characters; the expected text has 100.
    std::string long_line;
    for (int i = 0; i < 120; ++i) long_line += "袖";
    // The loop below grows the path to at least 400 UTF-8 bytes. At three bytes or fewer a
    // character, that is 134 characters or more, well over the limit of 100.
    std::string path = "/home/利用者/婦人服パターン集/二〇二六年春夏コレクション/ブラウス・シャツ類の型紙/";
    while (path.size() < 400) path += "長い名前のフォルダー/";
    path += "シャツ.tca";
    // The pieces add up to 1001 lines: entry 0 is empty, the path is entry 1, 598 empty lines fill
    // 2 to 599, the long line lands on 600, and 400 more reach 1000.
    Write("User/Option", "\r\n" + basic::To_CP932(path) + "\r\n" + Lines_File(598) + basic::To_CP932(long_line) +
                             "\r\n" + Lines_File(400));
    // A file with the full count of lines passes as whole although nearly all of them are empty.
    // The short files further down, which lack lines, do not.
    EXPECT_TRUE(Option_Load().whole);
    std::string expected;
    for (int i = 0; i < 100; ++i) expected += "袖";
    EXPECT_EQ(Options[600], expected);
    EXPECT_EQ(Options[1], path);
    EXPECT_EQ(Cur_File, path);
    Option_Save();
    Option_Load();
    EXPECT_EQ(Cur_File, path);
}

TEST_F(OptionsTest, LoadAcceptsBareLineFeedsAndAnUnterminatedLastLine) {
    std::string bytes;
    for (int n = 0; n < 1000; ++n) bytes += "e" + std::to_string(n) + "\n";
    bytes += "last";
    Write("User/Option", bytes);
    Option_Load();
    EXPECT_EQ(Options[999], "e999");
    EXPECT_EQ(Options[1000], "last");
    EXPECT_EQ(Options[1], "e1");
    EXPECT_EQ(Options[2], "5");
}

TEST_F(OptionsTest, MissingFileLeavesTheTableEmptyButGivesAUsableRealScale) {
    // Zero counts as a scale not yet known, so the load has to put in the default. With no file
    // read, entry 2 also stays empty instead of becoming 5.
    Real_Scale = 0;
    Option_Load();
    EXPECT_EQ(Options[1], "");
    EXPECT_EQ(Options[2], "");
    EXPECT_EQ(Cur_File, "");
    EXPECT_FLOAT_EQ(Real_Scale, Real_Scale_Default);
    EXPECT_EQ(Window().Text("Text5"), "5");
    EXPECT_EQ(Window().left.at("Frm画面戻る"), -100000000.0);
    EXPECT_EQ(Settings_Holder().cehc_04, 0);
}

TEST_F(OptionsTest, FileNamedWithOtherCaseIsNotTheSettingsFile) {
    // The x in each line would show up in Options[1] if the load took this file, so an empty entry
    // proves that the name is matched by case.
    Write("User/option", Lines_File(1001, "x"));
    Option_Load();
    EXPECT_EQ(Options[1], "");
    EXPECT_EQ(Str_Slots[0], "");
}

// The settings file of a first start, as the build wrote it into the program folder.
std::vector<std::string> Factory_File_Lines() {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    // An empty result makes the caller skip its test. A file that cannot be opened gives no bytes,
    // hence no lines, and ends the same way.
    if (!app_dir) return {};
    std::ifstream in(std::filesystem::path(app_dir) / "User" / "Option", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> lines;
    for (const std::string& line : Crlf_Lines(bytes)) lines.push_back(basic::Trim(basic::From_CP932(line)));
    return lines;
}

// A file an editor or a cut left short of its 1001 lines is damaged: the tables are filled from
// the entries it holds where their owners could have written them, every other entry (a word
// where a number is kept, a line the file lacks) takes the factory value, and the close writes
// them all back after keeping the damaged file aside.
TEST_F(OptionsTest, ShortFileFillsTheTablesAndTheCloseKeepsEveryEntry) {
    const std::vector<std::string> factory = Factory_File_Lines();
    if (factory.empty()) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    ASSERT_EQ(factory.size(), 1001u);
    // 1000 lines lack just the last entry; 500 lack everything from 500 up, but still hold the
    // sewing texts and labels, which end at 483.
    for (int lines : {1000, 500}) {
        SCOPED_TRACE(lines);
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        // The first round leaves its own copy set aside. Removing it makes sure that the bytes
        // compared below come from this round.
        std::filesystem::remove(Path("User/Option.damaged"));
        std::string bytes;
        for (int n = 0; n < lines; ++n) bytes += "e" + std::to_string(n) + "\r\n";
        Write("User/Option", bytes);
        Window().Set_Text("Text5", "");
        const Option_Read read = Option_Load();
        EXPECT_FALSE(read.whole);
        // The entries the file lacks are damaged where their factory value is not empty.
        for (int n = lines; n <= 1000; ++n)
            EXPECT_EQ(std::find(read.damaged.begin(), read.damaged.end(), n) != read.damaged.end(), !factory[n].empty()) << n;
        EXPECT_EQ(Cur_File, "e1");
        EXPECT_EQ(Sewing_Texts[0][0][1], "e184");
        EXPECT_EQ(Label_Table[2][20], "e483");
        EXPECT_EQ(Window().Text("Text5"), "5");
        EXPECT_EQ(Settings_Holder().cehc_04, 0);   // "e34" is no check box's value

        ASSERT_TRUE(Option_Save());
        EXPECT_EQ(Read("User/Option.damaged"), bytes);
        const auto saved = Crlf_Lines(Read("User/Option"));
        ASSERT_EQ(saved.size(), 1001u);
        for (int n = 10; n < lines; ++n) {
            // The sample word separates the two kinds of entry: where a number is kept, the word
            // from the file gives way to the factory value; elsewhere it is saved unchanged.
            const bool number = !Option_Entry_Sound(n, "e");
            EXPECT_EQ(basic::Trim(basic::From_CP932(saved[n])), number ? factory[n] : "e" + std::to_string(n)) << n;
        }
        for (int n = lines; n <= 1000; ++n) EXPECT_EQ(basic::Trim(basic::From_CP932(saved[n])), factory[n]) << n;
    }
}

TEST_F(OptionsTest, LoadKeepsATypedCharacterSizeAndAKnownRealScale) {
    Write("User/Option", Lines_File(1001));
    // Both values are set before the load, which fills in its defaults where the box is empty or
    // the scale is zero and must leave these two alone.
    Window().Set_Text("Text5", "3");
    Real_Scale = 0.03f;
    Option_Load();
    EXPECT_EQ(Window().Text("Text5"), "3");
    EXPECT_FLOAT_EQ(Real_Scale, 0.03f);
}

TEST_F(OptionsTest, FailedSaveReportsAndLeavesTheOldFile) {
    // A folder with something in it at the file's own path makes the save fail, since a file
    // cannot take its place.
    std::filesystem::create_directories(Path("User/Option/blocked"));
    EXPECT_FALSE(Option_Save());
    EXPECT_TRUE(std::filesystem::is_directory(Path("User/Option/blocked")));
    // Whatever the save creates on its way must be gone after a failure, so Option is the one name
    // allowed in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(Path("User")))
        EXPECT_EQ(entry.path().filename(), "Option") << "left behind: " << entry.path();
}

TEST_F(OptionsTest, SaveCreatesAMissingUserFolder) {
    std::filesystem::remove_all(Path("User"));
    ASSERT_TRUE(Option_Save());
    EXPECT_EQ(Crlf_Lines(Read("User/Option")).size(), 1001u);
}

TEST_F(OptionsTest, ApplyTurnsEntries31To34IntoChecksFlagsAndTheViewStrip) {
    struct Case {
        const char* e31;
        const char* e32;
        const char* e33;
        const char* e34;
        std::int16_t c1, c2, c3, c4;
        std::int16_t flags;
        double strip_left;
    };
    // A check box takes a rounded value of 0, 1 or 2: "1.6" gives 2, while 7, -1 and a word give
    // 0. The strip follows entry 34 itself, so "-1" leaves the box at 0 but still puts the strip
    // at 0.0. A tick from entry 32 sets the flags to -1.
    const Case cases[] = {
        {"", "", "", "", 0, 0, 0, 0, 0, -100000000.0},
        {"1", "1", "1", "1", 1, 1, 1, 1, -1, 0.0},
        {"0", " 1", "0", "0", 0, 1, 0, 0, -1, -100000000.0},
        {"1", "0", "1", "1", 1, 0, 1, 1, 0, 0.0},
        {"7", "x", "1.6", "-1", 0, 0, 2, 0, 0, 0.0},
        // A number too large for a double reads as none instead of ending the program.
        {"1E400", "1E400", "0", "1E400", 0, 0, 0, 0, 0, -100000000.0},
    };
    // Nothing is reset between the cases, so Option_Apply has to renew the check fields even
    // though the holder is already loaded.
    for (const auto& c : cases) {
        Options[31] = c.e31;
        Options[32] = c.e32;
        Options[33] = c.e33;
        Options[34] = c.e34;
        Option_Apply();
        const Settings_Controls& dialog = Settings_Holder();
        EXPECT_EQ(dialog.cehc_01, c.c1) << c.e31;
        EXPECT_EQ(dialog.cehc_02, c.c2) << c.e32;
        EXPECT_EQ(dialog.cehc_03, c.c3) << c.e33;
        EXPECT_EQ(dialog.cehc_04, c.c4) << c.e34;
        EXPECT_EQ(Opt_Flags, c.flags) << c.e32;
        EXPECT_EQ(Window().left.at("Frm画面戻る"), c.strip_left) << c.e34;
    }
}

// Gives the tests the settings holder by reference: a choice assigned through Dialog() lands in
// the shared object that Settings_Apply reads, where a copy would be lost.
class SettingsApplyTest : public App_Dir_Test {
protected:
    Settings_Controls& Dialog() { return Settings_Holder(); }
};

TEST_F(SettingsApplyTest, UnitTextsAreMatchedExactly) {
    struct Case {
        const char* text;
        float factor;
        const char* name;
        const char* label;
    };
    // Case and the whole word count: "cm" and "inches" match no unit and end as Cm with factor 1,
    // like an empty text. Labels are padded with blanks to four characters.
    const Case cases[] = {
        {"m", 100, "m", "m   "},     {"Cm", 1, "Cm", "Cm  "},
        {"mm", 0.1f, "mm", "mm  "},   {"inc", 2.54f, "inc", "inc "},
        {"cm", 1, "Cm", "Cm  "},      {"inches", 1, "Cm", "Cm  "},
        {"", 1, "Cm", "Cm  "},
    };
    for (const auto& c : cases) {
        basic::Reset_Shared_State();   // a first start: no unit chosen before
        Dialog().Cmb単位 = c.text;
        Settings_Apply();
        EXPECT_EQ(Unit_Factor, c.factor) << c.text;
        EXPECT_EQ(Unit_Name, c.name) << c.text;
        EXPECT_EQ(Unit_Label, c.label) << c.text;
    }
}

TEST_F(SettingsApplyTest, DecimalsArrowAndDashSteps) {
    Dialog().Cmb桁 = "2";
    // Blanks, tabs and line feeds inside a number are skipped, so this reads as 7.5 and gives an
    // arrow length of 7.5 * 1000 = 7500.
    Dialog().Cmb矢長 = "\t7\n.5 ";
    Dialog().Cmb用紙方向 = "横";
    Dialog().Cmb点線 = "3";
    Dialog().Cmb鎖線 = "0.5";
    Settings_Apply();
    EXPECT_EQ(Decimal_Scale, 100);
    EXPECT_EQ(Arrow_Len, 7500);
    // The dash step is the paper's horizontal extent times the factor, divided by 1200. A0 laid 横
    // is 1169000 wide, so factor 3 gives 1169000 * 3 / 1200 = 2922.5.
    EXPECT_EQ(Dash_Step1, 2922.5f);
    EXPECT_FLOAT_EQ(Dash_Step2, 1169000.0f * 0.5f / 1200);

    // The holder keeps the choices made above, so the dash factor is still 3. Turned to 縦 the
    // extent is 821000, and 821000 * 3 / 1200 = 2052.5. An empty decimals text leaves the scale at
    // 100.
    Dialog().Cmb桁 = "";
    Dialog().Cmb用紙方向 = "縦";
    Settings_Apply();
    EXPECT_EQ(Decimal_Scale, 100);
    EXPECT_EQ(Dash_Step1, 2052.5f);

    Dialog().Cmb桁 = "4";
    Dialog().Cmb点線 = " 1 2";
    Settings_Apply();
    EXPECT_EQ(Decimal_Scale, 10000);
    EXPECT_FLOAT_EQ(Dash_Step1, 821000.0f * 12 / 1200);
}

TEST_F(SettingsApplyTest, FirstStartUsesTheDialogsInitialChoices) {
    Settings_Apply();
    EXPECT_EQ(Paper_Name, "A0");
    EXPECT_EQ(Unit_Name, "Cm");
    EXPECT_EQ(Decimal_Scale, 100);
    EXPECT_EQ(Arrow_Len, 5000);
    EXPECT_EQ(Dash_Step1, 2922.5f);
    EXPECT_EQ(Dash_Step2, 2922.5f);
    EXPECT_EQ(Str_Slots[1], "A0");
    EXPECT_EQ(Str_Slots[2], "横");
}

TEST_F(SettingsApplyTest, StoredChoicesReachTheWorkingValuesWithoutOpeningTheDialog) {
    // The entries are set before anything touches the holder, because it reads them on first use
    // and then keeps its values.
    Options[12] = "mm";
    Options[13] = "1";
    Options[11] = "縦";
    Settings_Apply();
    EXPECT_EQ(Unit_Name, "mm");
    EXPECT_EQ(Decimal_Scale, 10);
    EXPECT_EQ(Dash_Step1, 2052.5f);
}

TEST_F(SettingsApplyTest, PaperFrameReplacesTheOutlineItemsOfLayerOne) {
    // Layer 1 gets counts that must be replaced and layer 2 counts that must survive. Starting on
    // layer 2 makes the switch to layer 1 visible.
    Item_Count[1] = 9;
    Item_Curve_Npts[1][1] = 0;
    Item_Curve_Npts[2][1] = 77;
    Item_Npts[1][2] = 5;
    Item_Count[2] = 6;
    Cur_Layer = 2;
    Settings_Apply();

    // The frame's outline curves are rebuilt for layer 1 only.
    EXPECT_GT(Item_Curve_Npts[1][1], 0);
    EXPECT_EQ(Item_Curve_Npts[2][1], 77);
    EXPECT_EQ(Item_Count[1], 4);
    EXPECT_EQ(Item_Count[2], 6);
    EXPECT_EQ(Cur_Layer, 1);
    // Five corners describe four edges: item n runs from corner n to corner n + 1, counted from 1,
    // and the first corner is repeated to close the frame. Item 2 goes from (0, 821000) to
    // (1169000, 821000).
    const float expected[5][2] = {{0, 0}, {0, 821000}, {1169000, 821000}, {1169000, 0}, {0, 0}};
    for (int item = 1; item <= 4; ++item) {
        EXPECT_EQ(Item_Npts[1][item], 2);
        EXPECT_EQ(Item_X[1][item][1], expected[item - 1][0]) << item;
        EXPECT_EQ(Item_Y[1][item][1], expected[item - 1][1]) << item;
        EXPECT_EQ(Item_X[1][item][2], expected[item][0]) << item;
        EXPECT_EQ(Item_Y[1][item][2], expected[item][1]) << item;
    }
}

TEST_F(SettingsApplyTest, UnitToCmConvertsFromEachDisplayUnit) {
    struct Case {
        float factor;
        double raw;
        double model;
    };
    // The comparison is in double precision. Widening 0.1f and multiplying by 50 gives about
    // 5.00000007, which would fail, so the conversion has to use the exact decimal factor of each
    // unit.
    const Case cases[] = {{100, 3, 300}, {1, 12.5, 12.5}, {0.1f, 50, 5}, {2.54f, 2, 5.08}};
    for (const auto& c : cases) {
        Unit_Factor = c.factor;
        Input_Raw = c.raw;
        Input_Model = -1;
        Unit_To_Cm();
        EXPECT_DOUBLE_EQ(Input_Model, c.model) << c.factor;
    }
    // 3 is no unit's factor, so the conversion must leave Input_Model as it was; the -1 shows
    // whether it did.
    Unit_Factor = 3;
    Input_Model = -1;
    Unit_To_Cm();
    EXPECT_EQ(Input_Model, -1);
}

TEST(SettingsHolderTest, LoadsStoredChoicesAndReloadsAfterUnload) {
    basic::Reset_Shared_State();
    Options[10] = "A3";
    Options[12] = "inc";
    Options[20] = "直径";
    Options[33] = "1";
    EXPECT_FALSE(Settings_Holder_Loaded());
    EXPECT_EQ(Settings_Holder().Cmb用紙, "A3");
    EXPECT_EQ(Settings_Holder().Cmb単位, "inc");
    EXPECT_EQ(Settings_Holder().Cmb径, "直径");
    EXPECT_EQ(Settings_Holder().Cmb桁, "2");
    EXPECT_EQ(Settings_Holder().cehc_03, 1);

    Options[12] = "mm";
    EXPECT_EQ(Settings_Holder().Cmb単位, "inc");   // loaded once, kept while loaded
    // Unloading is what makes the changed entry visible: the next call builds the holder again
    // from the table.
    Settings_Holder_Unload();
    EXPECT_EQ(Settings_Holder().Cmb単位, "mm");
}

}  // namespace

namespace {

TEST(FactorySettingsTest, StoreKeepsTheDialogsChoicesInTheirEntries) {
    basic::Reset_Shared_State();
    // The store blanks entries 18 and 36 but leaves 19 alone. Filling all three beforehand tells a
    // cleared entry from one that was not touched.
    Options[18] = "x";
    Options[19] = "kept";
    Options[36] = "x";
    Settings_Holder().cehc_02 = 1;
    Settings_Holder().Cmb単位 = "mm";
    Settings_Holder_Store();
    EXPECT_EQ(Options[10], "A0");
    EXPECT_EQ(Options[11], "横");
    EXPECT_EQ(Options[12], "mm");
    EXPECT_EQ(Options[17], "3");
    EXPECT_EQ(Options[20], "半径");
    EXPECT_EQ(Options[21], "右側が前");
    EXPECT_EQ(Options[31], "0");
    EXPECT_EQ(Options[32], "1");
    EXPECT_EQ(Options[18], "");
    EXPECT_EQ(Options[19], "kept");
    EXPECT_EQ(Options[36], "");
}

// The shipped file is what the settings writer makes of the dialog's initial choices, the
// print panel's, the one-piece sleeve's factory values and the factory sewing texts, so a
// first start offers those texts.
TEST_F(OptionsTest, ProgramFolderHoldsTheFactoryFile) {
    const char* app_dir = std::getenv("DRIMOSA_APP_DIR");
    if (!app_dir) GTEST_SKIP() << "DRIMOSA_APP_DIR is not set";
    std::ifstream in(std::filesystem::path(app_dir) / "User" / "Option", std::ios::binary);
    ASSERT_TRUE(in) << "no User/Option in the program folder";
    const std::string shipped(std::istreambuf_iterator<char>(in), {});

    // Parsing fills the shared table from these bytes, so the entry checks below look at the
    // shipped values.
    const Option_Read read = Option_File_Parse(shipped);
    ASSERT_TRUE(read.whole) << read.damaged.size() << " entries the program could not have written";
    EXPECT_EQ(Options[184], "前身頃\u30002枚");           // page 0, left, row 1
    EXPECT_EQ(Options[184 + 80 + 20 + 19], "22222");     // page 2, right, row 20
    EXPECT_EQ(Options[423], "釦");                       // page 5, right, row 20
    // The print panel: scale, paper, user size, unticked boxes, factory insets (numbers read
    // back without their sign place).
    EXPECT_EQ(Options[37], "1/1");
    EXPECT_EQ(Options[39], "A4");
    EXPECT_EQ(Options[40], "21");
    EXPECT_EQ(Options[41], "29.7");
    EXPECT_EQ(Options[46], "0");
    EXPECT_EQ(Options[58], "20000");   // B3
    EXPECT_EQ(Options[66], "16000");   // A4
    EXPECT_EQ(Options[85], "30000");   // A0
    EXPECT_EQ(Options[89], "20000");   // user size
    // The one-piece sleeve: cap height, cuff circumference, empty entries, the puff values.
    EXPECT_EQ(Options[90], "12");
    EXPECT_EQ(Options[103], "21");
    EXPECT_EQ(Options[108], "");
    EXPECT_EQ(Options[117], "1");
    // The serial plotter: port 1, cutter colour 14, 9600 baud, the factory scales.
    EXPECT_EQ(Options[484], "1");
    EXPECT_EQ(Options[485], "14");
    EXPECT_EQ(basic::Val(Options[487]), 1);
    EXPECT_EQ(Options[494], "-59400");
    EXPECT_EQ(Options[504], "2");
    EXPECT_EQ(Options[507], "0.1");

    // Clears what the parse left behind. The file saved next then comes from the factory values
    // alone, and the byte comparison does not set the shipped file against itself.
    basic::Reset_Shared_State();
    Option_Factory_Fill();
    ASSERT_TRUE(Option_Save());
    EXPECT_EQ(shipped, Read("User/Option"));
    // The factory value every damaged entry takes is that file's.
    EXPECT_EQ(Option_File_Bytes(), shipped);
    const std::vector<std::string> factory = Option_Factory_Entries();
    for (int n = 0; n <= Option_File_Last; ++n) ASSERT_EQ(factory[static_cast<std::size_t>(n)], Options[n]) << n;
}

}  // namespace

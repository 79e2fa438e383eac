// The registered phrases: the phrase file User/TextData, the list box of the text panel, and
// the export and import of the phrase text file through the file dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/drafting_link.h"
#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/canvas_registers.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "platform/platform.h"
#include "render/phrases.h"
#include "support/temp_dir.h"

namespace {

// Appends a fixed number of blanks and does not fill up to a width, so callers work out the rest
// themselves: "x" needs 49 to reach 50.
std::string Padded(const std::string& text, int chars) { return text + std::string(static_cast<std::size_t>(chars), ' '); }
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The two bytes of a 16-bit count, low byte first: 600 becomes 58 02 and -3 becomes FD FF in
// hexadecimal. The braces build the string from two characters, so a zero byte does not end it.
std::string I16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// Gives each test its own application folder with an empty User directory, fresh shared state and
// no scripted dialog answers.
class Phrases : public testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        platform::Dialog_Script::Clear();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = Test_Temp_Dir("drimosa_phrases_" + std::string(info->name()));
        // Removes what an interrupted run may have left, since an old phrase file would change
        // what the tests read.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "User");
        basic::Set_App_Dir(dir_);
        form_ = &Form2();
    }
    void TearDown() override {
        // Has to come before the Clear below, which would hide answers that a test scripted but
        // the code did not ask for.
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path Phrase_File() const { return dir_ / "User" / "TextData"; }
    // Binary mode keeps carriage returns and line feeds as they are on disk. A file that cannot be
    // opened reads as an empty string.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        // The temporary stream empties an existing file on opening and closes at the end of the
        // statement, so the bytes are there for the next read.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Fills the list in memory only, from entry 1; neither the list box nor the phrase file
    // changes. Phrase_Fit brings each text to its stored length first.
    static void Set_Phrases(const std::vector<std::string>& texts) {
        Phrase_Count = static_cast<std::int16_t>(texts.size());
        for (std::size_t k = 0; k < texts.size(); ++k) Phrase_List[k + 1] = Phrase_Fit(texts[k]);
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> items;
        for (int i = 0; i < Form2().L3.ListCount(); ++i) items.push_back(Form2().L3.List(i));
        return items;
    }
    static std::vector<std::string> In_Memory() {
        // The lower bound of 0 keeps the range valid if a count is negative.
        return {Phrase_List + 1, Phrase_List + 1 + std::max<int>(Phrase_Count, 0)};
    }

    // The word class is needed because a function of the same name, used in SetUp, hides the type.
    class Form2* form_ = nullptr;
    std::filesystem::path dir_;
};

TEST_F(Phrases, FileHoldsACountAndFiftyByteRecords) {
    Set_Phrases({"前身頃", "  two leading blanks", "x"});
    ASSERT_TRUE(TextData_Write());
    // Records are 50 bytes long, and these Japanese characters take two bytes each in the file: 6
    // bytes and 44 blanks.
    const std::string expected = I16(3) + "\x91\x4f\x90\x67\x8d\xa0" + Blanks(44) +
                                 Padded("  two leading blanks", 30) + Padded("x", 49);
    EXPECT_EQ(Read(Phrase_File()), expected);

    Phrase_Count = 0;
    TextData_Read();
    // In memory the length is 50 characters, not bytes, so the same three characters are followed
    // by 47 blanks.
    EXPECT_EQ(In_Memory(), (std::vector<std::string>{Padded("前身頃", 47), Padded("  two leading blanks", 30),
                                                     Padded("x", 49)}));
}

// The file is rewritten from its start without being shortened: records behind the new count
// stay in the file and are never read.
TEST_F(Phrases, WritingLeavesTheBytesBehindTheLastRecord) {
    Set_Phrases({"a", "b", "c", "d", "e"});
    ASSERT_TRUE(TextData_Write());
    const std::string before = Read(Phrase_File());
    Set_Phrases({"new1", "new2"});
    ASSERT_TRUE(TextData_Write());
    const std::string after = Read(Phrase_File());
    ASSERT_EQ(after.size(), before.size());
    // The count and two records make 2 + 2 * 50 = 102 bytes. The 150 bytes after them are the old
    // records three to five.
    EXPECT_EQ(after.substr(0, 102), I16(2) + Padded("new1", 46) + Padded("new2", 46));
    EXPECT_EQ(after.substr(102), before.substr(102));

    TextData_Read();
    EXPECT_EQ(Phrase_Count, 2);
}

TEST_F(Phrases, PhraseIsCutToFiftyBytesAtACharacterBoundary) {
    std::string thirty;
    for (int k = 0; k < 30; ++k) thirty += "布";
    // In file bytes these are 60, 51 and 70 long. The second would split its last character across
    // the limit, so that character is dropped whole and a blank takes its place.
    Set_Phrases({thirty, std::string(49, 'a') + "布", std::string(70, 'z')});
    // The literals here hold three bytes per character, hence 25 * 3 for the 25 characters that
    // fit into 50 file bytes. Blanks then fill the entry to 50 characters.
    EXPECT_EQ(Phrase_List[1], thirty.substr(0, 25 * 3) + Blanks(25));
    EXPECT_EQ(Phrase_List[2], std::string(49, 'a') + " ");
    EXPECT_EQ(Phrase_List[3], std::string(50, 'z'));
    ASSERT_TRUE(TextData_Write());
    std::string record = Read(Phrase_File()).substr(2, 50);
    std::string twenty_five;
    for (int k = 0; k < 25; ++k) twenty_five += "\x95\x7a";
    // The 25 characters fill the record completely, so the 25 blanks seen in memory do not reach
    // the file.
    EXPECT_EQ(record, twenty_five);

    Phrase_Count = 0;
    TextData_Read();
    EXPECT_EQ(Phrase_List[1], thirty.substr(0, 25 * 3) + Blanks(25));
}

// Files the program never writes itself: the list stays within its 500 entries and takes only
// what the file really holds.
TEST_F(Phrases, DamagedOrMissingFilesReadWithinTheList) {
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        int count;
        const char* last;
    };
    std::string six_hundred = I16(600);
    // The digits are counted so that every record is exactly 50 bytes: "p600" gets 46 blanks. A
    // single wrong length would shift all later records.
    for (int k = 0; k < 600; ++k) six_hundred += Padded("p" + std::to_string(k + 1), 50 - static_cast<int>(std::to_string(k + 1).size()) - 1);
    const Case cases[] = {
        {"missing", false, "", 0, ""},
        {"empty", true, "", 0, ""},
        {"one byte", true, "\x01", 0, ""},
        {"negative count", true, I16(-3) + Padded("a", 49), 0, ""},
        {"count above 500", true, six_hundred, 500, "p500"},
        {"fewer records than counted", true, I16(4) + Padded("a", 49) + Padded("b", 49) + "cc", 2, "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A phrase left in memory shows that even a missing file empties the list instead of
        // keeping the old one.
        Set_Phrases({"old"});
        std::filesystem::remove(Phrase_File());
        if (c.present) Write(Phrase_File(), c.bytes);
        // The result tells only whether the file was there: an empty file or a negative count
        // still returns true, with no phrases.
        EXPECT_EQ(TextData_Read(), c.present);
        EXPECT_EQ(Phrase_Count, c.count);
        const std::vector<std::string> listed = Listed();
        EXPECT_EQ(static_cast<int>(listed.size()), c.count);
        if (c.count > 0) EXPECT_EQ(listed.back(), c.last);
    }
}

TEST_F(Phrases, ReadingFillsTheListBoxAndArmsTheTextStamp) {
    Set_Phrases({"前身頃", "後ろ身頃  "});
    ASSERT_TRUE(TextData_Write());
    Phrase_Count = 0;
    form_->L3.AddItem("left over");   // the list box is filled afresh, whatever it held
    form_->Text3.Text("typed");
    form_->Text5.Text("");
    // These registers start with values other than the expected ones, so the checks below prove
    // that reading sets them.
    Tool_Mode = 4;
    Click_Step = 2;
    Line_Colour = 3;

    TextData_Read();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"前身頃", "後ろ身頃"}));
    EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Line_Colour, 7);
    EXPECT_EQ(Text_Pending, -1);
    EXPECT_EQ(form_->Text3.Text(), "");
    EXPECT_EQ(form_->info.Text(), " ");
    // An empty size field gets 9, while a size already typed, such as the 12 below, is kept.
    EXPECT_EQ(form_->Text5.Text(), "9");

    form_->Text5.Text("12");
    TextData_Read();
    EXPECT_EQ(form_->Text5.Text(), "12");
    // Still two entries: a second reading replaces the list instead of adding to it.
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(Phrases, ExportedPhrasesImportAsTheSame) {
    const std::filesystem::path text_file = dir_ / "phrases.txt";
    Set_Phrases({"前身頃", "  blanks", "EOF"});
    platform::Dialog_Script::Answer_File(text_file.string());
    TextData_Export();
    // The phrase "EOF" is exported with its 47 blanks, which sets it apart from the bare EOF line
    // that ends the file.
    const std::string eof_phrase = Padded("EOF", 47);
    EXPECT_EQ(Read(text_file), "\x91\x4f\x90\x67\x8d\xa0" + Blanks(47) + "\r\n" + Padded("  blanks", 42) + "\r\n" +
                                   eof_phrase + "\r\nEOF\r\n");
    const platform::Shown_Dialog& dialog = platform::Dialog_Script::Shown().at(0);
    EXPECT_EQ(dialog.kind, platform::Shown_Dialog::Save_File);
    EXPECT_EQ(dialog.filter, "TXT (*.TXT)|*.txt");
    EXPECT_EQ(dialog.style, 4);

    // Replaces the list first, so the three phrases can only come back from the text file.
    Set_Phrases({"x"});
    platform::Dialog_Script::Answer_File(text_file.string());
    EXPECT_TRUE(TextData_Import());
    EXPECT_EQ(In_Memory(), (std::vector<std::string>{Padded("前身頃", 47), Padded("  blanks", 42), eof_phrase}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"前身頃", "  blanks", "EOF"}));
    // An import also rewrites the phrase file, whose count is now 3.
    EXPECT_EQ(Read(Phrase_File()).substr(0, 2), I16(3));
}

TEST_F(Phrases, ImportTakesTheLinesUpToEof) {
    struct Case {
        const char* name;
        std::string text;
        bool taken;
        std::vector<std::string> listed;
    };
    std::string many;
    for (int k = 1; k <= 510; ++k) many += "line" + std::to_string(k) + "\r\n";
    const Case cases[] = {
        {"only EOF empties the list", "EOF\r\n", true, {}},
        {"EOF is not a phrase", "a\r\nb\r\nEOF\r\n", true, {"a", "b"}},
        {"lines after EOF are not read", "a\r\nEOF\r\nb\r\n", true, {"a"}},
        {"line feeds alone", "a\nb\nEOF", true, {"a", "b"}},
        {"long line cut to 50", std::string(60, 'w') + "\r\nEOF\r\n", true, {std::string(50, 'w')}},
        {"no EOF changes nothing", "a\r\nb\r\n", false, {"old"}},
        {"empty file changes nothing", "", false, {"old"}},
        {"EOF with blanks is a phrase", "EOF  \r\n", false, {"old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Memory, list box and phrase file all start with "old", so a refused import can be
        // checked to leave the three alone, and an accepted one to change them together.
        Set_Phrases({"old"});
        TextData_List();
        ASSERT_TRUE(TextData_Write());
        const std::filesystem::path text_file = dir_ / "in.txt";
        Write(text_file, c.text);
        platform::Dialog_Script::Answer_File(text_file.string());
        EXPECT_EQ(TextData_Import(), c.taken);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(Phrase_Count, static_cast<int>(c.listed.size()));
        EXPECT_EQ(Read(Phrase_File()).substr(0, 2), I16(static_cast<int>(c.listed.size())));
    }

    // More than 500 phrase lines: the first 500 are taken.
    Write(dir_ / "many.txt", many + "EOF\r\n");
    platform::Dialog_Script::Answer_File((dir_ / "many.txt").string());
    EXPECT_TRUE(TextData_Import());
    EXPECT_EQ(Phrase_Count, 500);
    // The text file holds 510 phrases before its EOF; the last ten are left out.
    EXPECT_EQ(Listed().back(), "line500");
}

TEST_F(Phrases, CancelledDialogsAndFailedExport) {
    Set_Phrases({"keep"});
    // A name left from an earlier choice must not be used as the target when the dialog is
    // cancelled.
    form_->CommonDialog1.FileName((dir_ / "chosen-before.txt").string());
    platform::Dialog_Script::Cancel_File();
    TextData_Export();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "chosen-before.txt")) << "a cancelled dialog writes nothing";
    platform::Dialog_Script::Cancel_File();
    EXPECT_FALSE(TextData_Import());
    EXPECT_EQ(In_Memory(), std::vector<std::string>{Phrase_Fit("keep")});

    Msg_Text = "the message of the moment";
    // The folder does not exist, so the file cannot be opened for writing and the export reports
    // an error.
    platform::Dialog_Script::Answer_File((dir_ / "no-such-folder" / "out.txt").string());
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    TextData_Export();
    const platform::Shown_Dialog& box = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(box.kind, platform::Shown_Dialog::Message);
    // The error box takes its prompt from Msg_Text as it stands at that moment; the fixed error
    // wording is in the title.
    EXPECT_EQ(box.prompt, "the message of the moment");
    EXPECT_EQ(box.style, 70);
    EXPECT_EQ(box.title,
              "     < System_テキスト出力でエラーが発生しました。当現象が繰り返される場合は製造元へお問い合わせ下さい。  >");
}

}  // namespace

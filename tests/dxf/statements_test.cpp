// The header and footer extractor: statement lines from DXF lines, and the run through its
// prompts and dialogs with its failures.
#include <gtest/gtest.h>

#include <string>

#include "core/model/registers.h"
#include "dxf/dxf_fixture.h"
#include "dxf/statements.h"

namespace {

using namespace dxf_test;

// Runs the conversion alone on text in memory, without dialogs. Every input line gives one
// statement, a blank one included, so that group codes and values stay paired; the output ends
// each statement with CR LF even where the input had a bare line feed or no line end.
TEST(Statement_Text, OneStatementPerLineTrimmedOfBlanks) {
    struct Case {
        const char* name;
        std::string in, out;
    };
    // The fixed start of each statement, 19 characters up to and including the opening quote.
    const std::string p = "Print #intFileNum,\"";
    const Case cases[] = {
        {"padded group code", "  0\r\n", p + "0\"\r\n"},
        {"inner blank kept", "レイヤー 1\r\n", p + "レイヤー 1\"\r\n"},
        {"blank line", "   \r\n\r\n", p + "\"\r\n" + p + "\"\r\n"},
        {"no final line end", "  0\r\nSECTION", p + "0\"\r\n" + p + "SECTION\"\r\n"},
        {"bare line feeds", "0\nEOF\n", p + "0\"\r\n" + p + "EOF\"\r\n"},
        {"quote copied unchanged", "a\"b\r\n", p + "a\"b\"\r\n"},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dxf::Statement_Text(c.in), c.out);
    }
    // Counts the bytes: 19 for the start, 1 for the trimmed "0" and 1 for the closing quote make
    // 21, then 2 for CR LF.
    EXPECT_EQ(dxf::Statement_Text("  0\r\n").size(), 21u + 2);
    // System code page bytes pass through unconverted.
    const std::string cp932 = basic::To_CP932("レイヤー 1");
    // In code page 932 the second byte of a character can fall in the ASCII range (ー is 81 5B), so
    // the line must be copied byte by byte and not read as UTF-8.
    EXPECT_EQ(dxf::Statement_Text(cp932), p + cp932 + "\"\r\n");
}

// Takes its dialog handling from Dxf_Test: answers are queued before the run in the order the
// dialogs will ask, and TearDown fails a test that leaves one unused.
class Extractor : public Dxf_Test {};

// The Cancel answers to the two message prompts do not stop the run; only cancelling a file dialog
// does. The input's last line has no line end and still counts, which makes four statements.
TEST_F(Extractor, PromptsThenReadsThenWrites) {
    Write("in.dxf", "  0\r\nSECTION\r\n  0\r\nEOF");
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("in.dxf"));
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("out.txt"));
    dxf::Extract_Statements();
    EXPECT_EQ(Lines_Of(Read("out.txt")).size(), 4u);
    const auto& shown = platform::Dialog_Script::Shown();
    // Stops the test here if a dialog is missing, since the checks below index all four entries.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].prompt, dxf::Read_Prompt);
    EXPECT_EQ(shown[0].style, platform::vbCancelTryContinue);
    EXPECT_EQ(shown[1].filter, "DXF (*.dxf)|*.dxf");
    EXPECT_EQ(shown[1].kind, platform::Shown_Dialog::Open_File);
    EXPECT_EQ(shown[2].prompt, dxf::Save_Prompt);
    EXPECT_EQ(shown[3].filter, "TXT (*.txt)|*.txt");
    EXPECT_EQ(shown[3].kind, platform::Shown_Dialog::Save_File);
    // The register keeps the text of the last prompt shown.
    EXPECT_EQ(Msg_Text, dxf::Save_Prompt);
}

// The text goes beside the DXF it came from, never over it: "same.dxf" typed in the text's save
// dialog is "same.dxf.txt".
TEST_F(Extractor, EmptyFileGivesAnEmptyTextAndTheDxfIsNeverTheText) {
    // An empty DXF is not taken for a failed read: the run goes on to the save dialog and creates
    // the file, hence the separate check that it exists.
    Write("empty.dxf", "");
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("empty.dxf"));
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("out.txt"));
    dxf::Extract_Statements();
    EXPECT_TRUE(std::filesystem::exists(Path("out.txt")));
    EXPECT_EQ(Read("out.txt"), "");

    Write("same.dxf", "  0\r\nEOF\r\n");
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("same.dxf"));
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    // The same path answers both dialogs, so without the added extension the statements would
    // replace their own source.
    platform::Dialog_Script::Answer_File(Out_Path("same.dxf"));
    dxf::Extract_Statements();
    EXPECT_EQ(Read("same.dxf"), "  0\r\nEOF\r\n");
    EXPECT_EQ(Read("same.dxf.txt"), "Print #intFileNum,\"0\"\r\nPrint #intFileNum,\"EOF\"\r\n");
}

TEST_F(Extractor, CancelOrUnreadableFileWritesNothing) {
    // Cancelling the open dialog shows no second prompt.
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Cancel_File();
    dxf::Extract_Statements();
    // The two are the read prompt and the open dialog.
    EXPECT_EQ(platform::Dialog_Script::Shown().size(), 2u);

    // Cancelling the save dialog drops what was read.
    Write("in.dxf", "0\r\n");
    // Clearing also empties the list of shown dialogs, so each case below counts its own from
    // zero.
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("in.dxf"));
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Cancel_File();
    dxf::Extract_Statements();
    EXPECT_EQ(platform::Dialog_Script::Shown().size(), 4u);

    // A missing file is told, and no second prompt follows.
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("missing.dxf"));
    // This answers the failure message, which takes the place of the save prompt as the third
    // dialog.
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    dxf::Extract_Statements();
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 3u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[2].prompt, std::string(dxf::Not_Read_Text) + "\r\n" + Out_Path("missing.dxf"));
    EXPECT_EQ(platform::Dialog_Script::Shown()[2].style, platform::vbExclamation);

    // A text file that cannot be written (a folder of that name) is told.
    std::filesystem::create_directories(Path("folder.txt"));
    platform::Dialog_Script::Clear();
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("in.dxf"));
    platform::Dialog_Script::Answer_Message(platform::vbCancel);
    platform::Dialog_Script::Answer_File(Out_Path("folder.txt"));
    // The folder's name already exists, so the replace question comes first and needs a Yes before
    // the write is tried and fails. The OK after it closes the failure message.
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    dxf::Extract_Statements();
    // Two prompts, two file dialogs, the replace question and the failure message, which is last
    // at index 5.
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 6u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[5].prompt,
              std::string(dxf::Text_Not_Written_Text) + "\r\n" + Out_Path("folder.txt"));
}

}  // namespace

// The text exchange format without the window: the written file read back, the statuses of
// the reader and the fixed width of the names.
#include <gtest/gtest.h>

#include <string>

#include "core/basic/basic.h"
#include "core/files/text_exchange.h"
#include "files_fixture.h"

namespace files_test {
namespace {

using Net_Format_Test = Files_Test;

TEST_F(Net_Format_Test, WrittenFileReadsBackAndEachEndingHasItsStatus) {
    Add_Line(1, {{0.5f, 1234.5f}, {-3, 0.00001f}}, 4, 123456712.0f, "型紙");
    const std::string path = (dir / "lines.txt").string();
    ASSERT_EQ(Net_Write_Text_File(path), Net_Text_Status::Done);
    const std::string bytes = Read_Bytes(dir / "lines.txt");

    // Clears the drawing first, so that the line checked below can only have come from the bytes
    // read.
    New_Drawing_Reset();
    ASSERT_EQ(Net_Read_Layer1(bytes), Net_Text_Status::Done);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_X[1][1][1], 0.5f);
    EXPECT_EQ(Line_Y[1][1][2], 0.00001f);
    EXPECT_EQ(Line_Attr[1][1][2], 4);
    EXPECT_EQ(Line_Group[1][1], 123456700.0f);  // seven digits in the print form
    // Names are filled to 50 characters, not bytes: two kanji and 48 blanks.
    EXPECT_EQ(Line_Name[1][1], "型紙" + std::string(48, ' '));

    struct Case {
        const char* name;
        std::string text;
        Net_Text_Status status;
        int lines;
    };
    // Takes off the closing EOF and its line break, five bytes in all, leaving one whole record to
    // build the damaged texts from.
    const std::string record = basic::From_CP932(bytes.substr(0, bytes.size() - 5));
    // Only whole records count: the text that breaks off in its second record still leaves the
    // first line stored, while a point count of 34 stores none.
    const Case cases[] = {
        {"no EOF", record, Net_Text_Status::No_EOF, 1},
        {"point count above 33", " 34 \r\n", Net_Text_Status::Cut_Short, 0},
        {"ends inside a record", record + " 2 \r\n 1 \r\n", Net_Text_Status::Cut_Short, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the line left by the case before would be counted too.
        Line_Count[1] = 0;
        EXPECT_EQ(Net_Read_Layer1(basic::To_CP932(c.text)), c.status);
        EXPECT_EQ(Line_Count[1], c.lines);
    }
    // A write that cannot open its file also answers Not_Read.
    EXPECT_EQ(Net_Write_Text_File((dir / "no-such-folder" / "x.txt").string()), Net_Text_Status::Not_Read);
}

TEST(Line_Name_Fit, CutsAndPadsByCharacters) {
    EXPECT_EQ(Line_Name_Fit(""), std::string(50, ' '));
    EXPECT_EQ(Line_Name_Fit(std::string(60, 'x')), std::string(50, 'x'));
    std::string kana;
    // Each kana is three bytes in UTF-8, so a cut by bytes would keep far fewer than 50 of them.
    for (int k = 0; k < 55; ++k) kana += "あ";
    std::string fifty;
    for (int k = 0; k < 50; ++k) fifty += "あ";
    EXPECT_EQ(Line_Name_Fit(kana), fifty);
    EXPECT_EQ(Line_Name_Fit("前"), "前" + std::string(49, ' '));
}

}  // namespace
}  // namespace files_test

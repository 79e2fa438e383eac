/*
 * Exercises the text file that carries the lines of layer 1 out of the program and back. Tests
 * fill the global line tables, whose layer, line and point indexes start at 1, then save them with
 * Net_Save_Text_File or write a file by hand, and read it with Open_Text_Saved. The returned
 * status, the tables and the dialogs are then compared with what the file held. Answers to dialogs
 * come from a script, so they must be queued before the call that shows the dialog.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>

#include "app/file_menu.h"
#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "dxf_fixture.h"
#include "platform/dialogs.h"

namespace {

class Net_Text_Test : public dxf_test::Program_Folder_Test {
protected:
    std::string file() const { return (dir / "lines.txt").string(); }
    // The text is given in UTF-8 and stored in CP932, the encoding the reader expects, so Japanese
    // names can be written plainly in the tests.
    void Write(const std::string& utf8) { dxf_test::Write_Bytes(dir / "lines.txt", basic::To_CP932(utf8)); }

    static void Set_Line(int line, int npts, float group, const std::string& name) {
        Line_Npts[1][line] = static_cast<std::int16_t>(npts);
        for (int k = 1; k <= npts; ++k) {
            Line_X[1][line][k] = 1000.0f * k + line;
            Line_Y[1][line][k] = -0.25f * k;
        }
        // Attributes the program draws with: colour 15, style 2, end arrow, curve, no markers, pen 4, role 3.
        const std::int16_t attr[7] = {15, 2, 3, 1, 2, 4, 3};
        for (int slot = 0; slot < 7; ++slot) Line_Attr[1][line][slot] = attr[slot];
        Line_Group[1][line] = group;
        Line_Name[1][line] = name;
    }
};

// One record of the file, as the print statement writes it.
std::string Record(const std::string& name) {
    // The point count comes first, then X and Y of each point: (0.5, 1234.5) and (-3, 0.00001). A
    // number that is not negative has a blank where the minus sign would stand, and each number is
    // followed by a blank.
    std::string text = " 2 \r\n .5 \r\n 1234.5 \r\n-3 \r\n 1E-05 \r\n";
    for (const char* attr : {" 15", " 2", " 3", " 1", " 2", " 4", " 3"}) text += std::string(attr) + " \r\n";
    // The group and the name close the record, so a record of two points takes 1 + 4 + 7 + 1 + 1 =
    // 14 lines.
    text += " 1.234567E+08 \r\n" + name + "\r\n";
    return text;
}

TEST_F(Net_Text_Test, WriterUsesThePrintFormOfNumbersAndTheFixedName) {
    Line_Count[1] = 1;
    // The group has nine digits but a single prints with seven, so 123456712 appears in the file
    // as 1.234567E+08.
    Set_Line(1, 2, 123456712.0f, "型紙");
    Line_X[1][1][1] = 0.5f;
    Line_Y[1][1][1] = 1234.5f;
    Line_X[1][1][2] = -3.0f;
    Line_Y[1][1][2] = 0.00001f;
    ASSERT_EQ(Net_Save_Text_File(file()), Net_Text_Status::Done);
    // The name field is 50 characters wide, not 50 bytes: two Japanese characters and 48 blanks,
    // which take 52 bytes in CP932.
    const std::string name = "型紙" + std::string(48, ' ');
    EXPECT_EQ(dxf_test::Read_Bytes(dir / "lines.txt"), basic::To_CP932(Record(name) + "EOF\r\n"));
}

TEST_F(Net_Text_Test, EmptyLayerWritesOnlyEof) {
    ASSERT_EQ(Net_Save_Text_File(file()), Net_Text_Status::Done);
    EXPECT_EQ(dxf_test::Read_Bytes(dir / "lines.txt"), "EOF\r\n");
}

// A line with a point that is not finite is left out of the file; the others are written.
TEST_F(Net_Text_Test, ALineWithAPointThatIsNotFiniteIsLeftOut) {
    Line_Count[1] = 3;
    for (int line = 1; line <= 3; ++line) Set_Line(line, 2, 5.0f, "線");
    // One bad coordinate, in the second point of the middle line, has to drop that whole line, so
    // two of the three remain.
    Line_Y[1][2][2] = NAN;
    ASSERT_EQ(Net_Save_Text_File(file()), Net_Text_Status::Done);
    const std::string written = basic::From_CP932(dxf_test::Read_Bytes(dir / "lines.txt"));
    EXPECT_EQ(written.find("NaN"), std::string::npos) << written;
    Line_Count[1] = 0;
    // Net_Read_Layer1 takes the bytes of a file rather than its path, so the text goes back to
    // CP932 first.
    ASSERT_EQ(Net_Read_Layer1(basic::To_CP932(written)), Net_Text_Status::Done);
    EXPECT_EQ(Line_Count[1], 2);
}

TEST_F(Net_Text_Test, RoundTripKeepsSevenDigitsAndPadsNames) {
    Line_Count[1] = 2;
    Set_Line(1, 3, 123456712.0f, "AB");
    Set_Line(2, 33, 4321.0f, "");
    ASSERT_EQ(Net_Save_Text_File(file()), Net_Text_Status::Done);
    // Clears the tables between save and open, so that the values checked below come from the
    // file.
    New_Drawing_Reset();
    ASSERT_EQ(Open_Text_Saved(file()), Net_Text_Status::Done);
    ASSERT_EQ(Line_Count[1], 2);
    // Only seven digits survive the file: 123456712 is written as 1.234567E+08 and comes back as
    // 123456700, rounded to the nearest single just as this literal is.
    EXPECT_EQ(Line_Group[1][1], 123456700.0f);
    EXPECT_EQ(Line_Group[1][2], 4321.0f);
    EXPECT_EQ(Line_Npts[1][2], 33);
    EXPECT_EQ(Line_X[1][2][33], 33002.0f);
    EXPECT_EQ(Line_Y[1][2][33], -8.25f);
    EXPECT_EQ(Line_Attr[1][1][0], 15);
    EXPECT_EQ(Line_Attr[1][1][6], 3);
    EXPECT_EQ(Line_Name[1][1], "AB" + std::string(48, ' '));
    EXPECT_EQ(Line_Name[1][2], std::string(50, ' '));
}

TEST_F(Net_Text_Test, RecordsReplaceTheFirstLinesOnly) {
    struct Case {
        const char* name;
        std::string text;
        // Line_Count expected after the read. A file without one complete record leaves the old
        // count of 10 standing.
        int count;
        Net_Text_Status status;
    };
    const std::string name(50, 'n');
    // A damaged stretch costs only its own record, and the read picks up again at the next whole
    // one. In the last case substr(6) cuts the five characters of the count line and the blank
    // before ".5", so the second record starts with a fraction where a whole number belongs; the
    // first and third are read, giving 2. The limits tried are 33 points, 32767 for an attribute,
    // and the ranges of single and double precision.
    const Case cases[] = {
        {"only EOF", "EOF\r\n", 10, Net_Text_Status::Done},
        {"three records", Record(name) + Record(name) + Record(name) + "EOF\r\n", 3, Net_Text_Status::Done},
        {"no EOF", Record(name) + Record(name), 2, Net_Text_Status::No_EOF},
        {"34 points", Record(name) + " 34 \r\n" + Record(name) + "EOF\r\n", 2, Net_Text_Status::Cut_Short},
        {"negative points", Record(name) + "-1 \r\n" + "EOF\r\n", 1, Net_Text_Status::Cut_Short},
        {"attribute beyond 16 bits", Record(name) + " 1 \r\n 1 \r\n 2 \r\n 40000 \r\n", 1, Net_Text_Status::Cut_Short},
        {"record cut short", Record(name) + " 2 \r\n 1 \r\n 2 \r\n", 1, Net_Text_Status::Cut_Short},
        {"first record cut short", " 2 \r\n 1 \r\n 2 \r\n", 10, Net_Text_Status::Cut_Short},
        {"X beyond single precision", Record(name) + " 1 \r\n 1E+39 \r\n 0 \r\n", 1, Net_Text_Status::Cut_Short},
        {"Y beyond double precision", " 1 \r\n 0 \r\n-1D400 \r\n" + Record(name), 1, Net_Text_Status::Cut_Short},
        {"a line dropped", Record(name) + Record(name).substr(6) + Record(name) + "EOF\r\n", 2, Net_Text_Status::Cut_Short},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        New_Drawing_Reset();
        Line_Count[1] = 10;
        for (int line = 1; line <= 10; ++line) Set_Line(line, 2, 77.0f, "old");
        Write(c.text);
        // Only a damaged file brings up a message; a missing EOF is told by the status alone.
        if (c.status == Net_Text_Status::Cut_Short) platform::Dialog_Script::Answer_Message(platform::vbOK);
        EXPECT_EQ(Open_Text_Saved(file()), c.status);
        // An empty script means the queued answer was used, so the message did come up.
        EXPECT_TRUE(platform::Dialog_Script::Empty()) << "a damaged file read without a word";
        EXPECT_EQ(Line_Count[1], c.count);
        const int read = c.count < 10 ? c.count : 0;   // records read; 10 is the old count
        if (read > 0) {
            EXPECT_EQ(Line_Y[1][1][1], 1234.5f);
            EXPECT_EQ(Line_Name[1][1], name);
        }
        // The lines after the records read keep what they held.
        if (c.status == Net_Text_Status::Cut_Short) {
            EXPECT_EQ(Line_Y[1][read + 1][1], -0.25f);
            EXPECT_EQ(Line_Npts[1][read + 1], 2);
            EXPECT_EQ(Line_Name[1][read + 1], "old");
        }
    }
}

// Random files of value lines, some far beyond any paper or beyond the number range: the read
// ends every time with only complete records of finite points counted.
TEST_F(Net_Text_Test, RandomFilesNeverBreakTheTables) {
    const char* values[] = {" 2 ", " 33 ", " 34 ", "-1 ", " 0 ", " 1E+13 ", "-3.4E+38 ", " 1E+39 ", "-1D400 ",
                            "nan", "inf", " 40000 ", " .5 ", "EOF", "x"};
    // A fixed seed gives the same 300 files on every run, so a failing round can be repeated.
    std::mt19937 random(20261212);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int lines = static_cast<int>(random() % 400);
        for (int k = 0; k < lines; ++k) text += std::string(values[random() % std::size(values)]) + "\r\n";
        Write(text);
        Line_Count[1] = 0;
        // Whether a random file brings up the message is not known beforehand, so an answer is
        // queued each time and Clear drops it if it was not used.
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Open_Text_Saved(file());
        platform::Dialog_Script::Clear();
        ASSERT_GE(Line_Count[1], 0);
        ASSERT_LE(Line_Count[1], Line_Capacity);
        for (int i = 1; i <= Line_Count[1]; ++i) {
            ASSERT_GE(Line_Npts[1][i], 0);
            // The count is checked against the table's size before the loop below uses it as an
            // index.
            ASSERT_LE(Line_Npts[1][i], Point_Capacity);
            for (int k = 1; k <= Line_Npts[1][i]; ++k)
                ASSERT_TRUE(std::isfinite(Line_X[1][i][k]) && std::isfinite(Line_Y[1][i][k])) << round;
        }
    }
}

// A value is the one number its line holds, blanks around it; a line that holds anything else
// ("abc", "-7.5E+2xyz", a fraction where a whole number belongs) makes its record damaged, never 0.
TEST_F(Net_Text_Test, ValuesAreTheOneNumberOfTheirLine) {
    // x2 stands as X of the second point and attr6 as the seventh attribute, slot 6, so one text
    // can spoil either a coordinate or a whole number. The D in 1D2 marks a double precision
    // exponent, so that line reads as 100.
    const auto record = [](const char* x2, const char* attr6) {
        return std::string(" 2 \r\n 1234.5 \r\n   0\r\n") + x2 + "\r\n 1D2 \r\n 15 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n" +
               attr6 + "\r\n 0 \r\nx\r\n";
    };
    Write(record("  -7.5E+2  ", " 2 ") + "EOF\r\n");
    ASSERT_EQ(Open_Text_Saved(file()), Net_Text_Status::Done);
    EXPECT_EQ(Line_X[1][1][1], 1234.5f);
    EXPECT_EQ(Line_Y[1][1][1], 0.0f);
    EXPECT_EQ(Line_X[1][1][2], -750.0f);
    EXPECT_EQ(Line_Y[1][1][2], 100.0f);
    EXPECT_EQ(Line_Attr[1][1][6], 2);
    for (const auto& [x2, attr6] : {std::pair{"-7.5E+2xyz", " 2 "}, {"abc", " 2 "}, {"", " 2 "}, {" -inf ", " 2 "}, {"1", "2.5"}}) {
        SCOPED_TRACE(std::string(x2) + " / " + attr6);
        Write(record(x2, attr6) + record("1", "0") + "EOF\r\n");
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        ASSERT_EQ(Open_Text_Saved(file()), Net_Text_Status::Cut_Short);
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Line_X[1][1][2], 1.0f);
        EXPECT_TRUE(platform::Dialog_Script::Empty());
    }
}

// A file of more records than a layer holds, whole or with a damaged one among them: the first
// ones fill the layer, and the rest are told.
TEST_F(Net_Text_Test, RecordsPastWhatALayerHoldsAreTold) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged record among them" : "all whole");
        platform::Dialog_Script::Clear();
        std::string text;
        // Counting from 0 through Line_Capacity makes one record more than the layer holds, which
        // is the 1 looked for in the message below.
        for (int k = 0; k <= Line_Capacity; ++k) text += Record(std::string(50, 'n'));
        // A line of no record between two records: no record is lost.
        if (damaged) text.insert(1500 * Record(std::string(50, 'n')).size(), " 34 \r\n");
        Write(text + "EOF\r\n");
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        // The damage gets a message of its own besides the one about the records left over, which
        // is the last shown.
        if (damaged) platform::Dialog_Script::Answer_Message(platform::vbOK);
        Open_Text_Saved(file());
        EXPECT_EQ(Line_Count[1], Line_Capacity);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), damaged ? 2u : 1u);
        const std::string& said = platform::Dialog_Script::Shown().back().prompt;
        EXPECT_NE(said.find("残りの 1 本は読み込んでいません"), std::string::npos) << said;
    }
}

TEST_F(Net_Text_Test, FileWithoutEofWritesAHistoryCopyReason) {
    // Starts from a value other than 0, so that the 0 expected below shows the read reset it.
    Autosave_Count = 9;
    Write(Record(std::string(50, ' ')));
    ASSERT_EQ(Open_Text_Saved(file()), Net_Text_Status::No_EOF);
    EXPECT_EQ(History_Reason, "読込");
    EXPECT_EQ(Autosave_Count, 0);
}

TEST_F(Net_Text_Test, OpenIsOneUndoStepAndMarksTheDrawingChanged) {
    Line_Count[1] = 4;
    for (int line = 1; line <= 4; ++line) Set_Line(line, 2, 77.0f, "old");
    Modified = 0;
    Write(Record(std::string(50, ' ')) + "EOF\r\n");
    ASSERT_EQ(Open_Text_Saved(file()), Net_Text_Status::Done);
    EXPECT_EQ(Modified, -1);
    EXPECT_EQ(Line_Count[1], 1);
    Undo_Back();
    EXPECT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Line_Group[1][1], 77.0f);
}

TEST_F(Net_Text_Test, UnreadableFileChangesNothing) {
    Line_Count[1] = 4;
    EXPECT_EQ(Open_Text_Saved((dir / "none.txt").string()), Net_Text_Status::Not_Read);
    EXPECT_EQ(Line_Count[1], 4);
    // A file that cannot be read must not leave an undo step behind either.
    EXPECT_EQ(Undo_Pos, 0);
}

TEST_F(Net_Text_Test, DialogsChooseTheFileAndAFailedWriteIsReported) {
    Line_Count[1] = 1;
    Set_Line(1, 2, 5.0f, "");
    // A cancelled file dialog ends the save before anything is written.
    platform::Dialog_Script::Cancel_File();
    Net_Save_Text();
    EXPECT_FALSE(std::filesystem::exists(dir / "lines.txt"));

    platform::Dialog_Script::Answer_File(file());
    Net_Save_Text();
    EXPECT_TRUE(std::filesystem::exists(dir / "lines.txt"));

    // Empties the drawing, so that the one line counted below comes from the file chosen in the
    // dialog.
    New_Drawing_Reset();
    platform::Dialog_Script::Answer_File(file());
    Net_Open_Text();
    EXPECT_EQ(Line_Count[1], 1);

    // The folder does not exist, so the file cannot be created and the save fails after the dialog
    // has been answered.
    platform::Dialog_Script::Answer_File((dir / "no-such-folder" / "x.txt").string());
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    Net_Save_Text();
}

}  // namespace

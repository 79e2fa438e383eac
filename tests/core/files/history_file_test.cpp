// History rotation, centring of the copy and the hand-over file.
#include <memory>

#include "core/files/drawing_file.h"
#include "core/files/body_read.h"
#include "core/files/history_file.h"
#include "files_fixture.h"

namespace files_test {
namespace {

class History_File_Test : public Files_Test {
protected:
    // The number is the age order: 0 is the oldest copy and 200 the newest, so a full folder holds
    // 201 files.
    std::filesystem::path History(int n) { return dir / "User" / "履歴" / (std::to_string(n) + ".tca"); }
    // Both ends are included. A last number below the first writes nothing, which is how the cases
    // {1, 0} and {-1, -2} seed no file.
    void Seed(int first, int last) {
        for (int n = first; n <= last; ++n) Write_Bytes(History(n), "copy " + std::to_string(n));
    }
};

// Each save moves copy n to n - 1 and drops the old 0, so "copy 1" ends up in 0.tca and "copy 200"
// in 199.tca.
TEST_F(History_File_Test, CompleteHistoryRotatesByOne) {
    Seed(0, 200);
    History_Reason = "保存";
    History_Save();
    EXPECT_EQ(Read_Bytes(History(0)), "copy 1");
    EXPECT_EQ(Read_Bytes(History(199)), "copy 200");
    const std::string newest = Read_Bytes(History(200));
    // 100 bytes of name record, 501 header records of 100 bytes and 110 bytes of body: 100 + 50100
    // + 110 = 50310. The body size is the 2 + 2 + 4 * 26 + 2 of the hand-over test.
    EXPECT_EQ(newest.size(), 50310u);
    const std::string own_path = basic::Trim(newest.substr(0, 100));
    EXPECT_EQ(std::filesystem::path(basic::From_CP932(own_path)), History(200));

    History_Save();
    EXPECT_EQ(Read_Bytes(History(199)), newest);  // its first record still names 200.tca
    EXPECT_EQ(Read_Bytes(History(0)), "copy 2");
}

TEST_F(History_File_Test, GapsAreRotatedPastAndTheNewCopyIsAlwaysWritten) {
    struct Case {
        const char* name;
        int first, last;
    };
    // With "no_folder" neither the folder nor a file is there beforehand, so the save has to make
    // the folder itself.
    const Case cases[] = {{"empty_folder", 1, 0}, {"no_zero", 1, 200}, {"only_recent", 150, 200}, {"no_folder", -1, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir / "User" / "履歴");
        if (c.first >= 0) std::filesystem::create_directories(dir / "User" / "履歴");
        Seed(c.first, c.last);
        History_Reason = "自動";
        History_Save();
        EXPECT_EQ(Read_Bytes(History(200)).size(), 50310u);
        if (c.last == 200) EXPECT_EQ(Read_Bytes(History(199)), "copy 200");
        // Number 149 was free, so the oldest copy still moves down into the gap instead of being
        // dropped.
        if (c.first == 150) EXPECT_EQ(Read_Bytes(History(149)), "copy 150");
    }
}

TEST_F(History_File_Test, CopyIsCentredOnTheLinesAndLabelled) {
    Lib_Folder = "書庫3";
    Prod_No = "N-1";
    Lib_Slot = 8;
    Add_Line(1, {{100000, 50000}, {300000, 150000}});
    Add_Line(1, {{150000, 60000}, {160000, 70000}, {170000, 60000}}, 0, 9.0f, "印");
    History_Reason = "自動";
    History_Save();

    // The box spans x 100000 to 300000 and y 50000 to 150000, so its middle is (200000, 100000).
    // Layer 0 takes the lines with that middle subtracted: x 100000 becomes -100000, and y 70000
    // becomes -30000.
    EXPECT_EQ(Box_X1, 100000.0f);
    EXPECT_EQ(Box_Y2, 150000.0f);
    EXPECT_EQ(Pt_X0, 200000.0f);
    EXPECT_EQ(Pt_Y0, 100000.0f);
    EXPECT_EQ(Line_X[0][1][1], -100000.0f);
    EXPECT_EQ(Line_Y[0][2][2], -30000.0f);
    EXPECT_EQ(Line_X[1][1][1], 100000.0f);  // the drawing itself stays
    EXPECT_EQ(File_Header[0], "自動24年03月05  14時07分");
    EXPECT_EQ(File_Header[1], "書庫3");
    EXPECT_EQ(File_Header[2], "N-1");
    EXPECT_EQ(File_Header[50], "8");

    // Read the copy back: body after the name record and 501 records.
    const std::string bytes = Read_Bytes(History(200));
    EXPECT_EQ(basic::Read_Field(bytes.substr(100, 100)), "自動24年03月05  14時07分");
    Drawing_Body body;
    ASSERT_EQ(Read_Body(bytes, 100 + 501 * 100, Body_Format{}, Body_End::File_End, body), Body_Read::Whole);
    ASSERT_EQ(body.Layer_Count, 1);
    const Body_Layer& layer = body.Layers[0];
    EXPECT_EQ(layer.Items[1].X[2], 1169000.0f);  // items unmoved
    // Lines read back count from 0 but their points from 1, so this is the first point of the line
    // stored as Line_X[0][1].
    EXPECT_EQ(layer.Lines[0].X[1], -100000.0f);
    EXPECT_EQ(layer.Lines[0].Y[2], 50000.0f);
    EXPECT_EQ(layer.Lines[1].Name, "印");
}

TEST_F(History_File_Test, HandOverFileHoldsTheHeaderAsItStands) {
    File_Header[0] = "entry 0";
    File_Header[1] = "書庫";
    File_Header[99] = "TS";
    Layer_Count = 2;
    Template_Save();
    const std::string bytes = Read_Bytes(dir / "Quisel-data.tca");
    // This is 100 bytes less than a history copy, because no name record comes first; header entry
    // n therefore starts at byte n * 100, entry 99 at 9900.
    EXPECT_EQ(bytes.size(), 501u * 100 + 2 + 2 + 4 * 26 + 2);
    EXPECT_EQ(basic::Read_Field(bytes.substr(0, 100)), "entry 0");
    EXPECT_EQ(basic::Read_Field(bytes.substr(9900, 100)), "TS");
    // The count was set to 2 above, so the 1 shows that saving the hand-over file changes the
    // shared layer count.
    EXPECT_EQ(Layer_Count, 1);
}

}  // namespace
}  // namespace files_test

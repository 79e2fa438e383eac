// Backup files: size, selectors, round trip, library thumbnail and what damaged or missing
// backups restore.
#include <memory>

#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "files_fixture.h"

namespace files_test {
namespace {

class Backup_File_Test : public Files_Test {
protected:
    std::filesystem::path File(const char* name) { return dir / "User" / name; }
};

TEST_F(Backup_File_Test, EmptyDrawingBackupIs50310Bytes) {
    Backup_Save();
    EXPECT_EQ(Read_Bytes(File("BackUp")).size(), 50310u);
    EXPECT_EQ(Modified, -1);
}

TEST_F(Backup_File_Test, SelectorsChooseTheFileAndAreClearedByEveryCall) {
    struct Case {
        const char* selector;
        const char* file;
    };
    const Case cases[] = {{"BackUp2", "BackUp2"}, {"BackUp3", "BackUp3"}, {"BackUp4", "BackUp3"},
                          {"", "BackUp"},          {"other", "BackUp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        std::filesystem::remove_all(dir / "User");
        std::filesystem::create_directories(dir / "User");
        Backup_Name = c.selector;
        Backup_Save();
        EXPECT_TRUE(std::filesystem::exists(File(c.file)));
        EXPECT_EQ(Backup_Name, "");
    }
    // The second of two calls without a fresh selector writes the main backup.
    std::filesystem::remove_all(dir / "User");
    std::filesystem::create_directories(dir / "User");
    Backup_Name = "BackUp2";
    Backup_Save();
    Backup_Save();
    EXPECT_TRUE(std::filesystem::exists(File("BackUp2")));
    EXPECT_TRUE(std::filesystem::exists(File("BackUp")));

    // A load with "BackUp4" reads the file "BackUp3".
    Add_Line(1, {{0, 0}, {700, 0}}, 0, 3.0f, "三");
    Backup_Name = "BackUp3";
    Backup_Save();
    New_Drawing_Reset();
    Backup_Name = "BackUp4";
    Backup_Load();
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Backup_Name, "");
}

TEST_F(Backup_File_Test, RoundTripRestoresNameHeaderAndLayerOne) {
    Cur_File = "/drawings/shirt.tca";
    Lib_Folder = "書庫1";
    Prod_No = "S-7";
    Lib_Slot = 12;
    File_Header[51] = "袖";
    File_Header[300] = "keep";
    Add_Line(1, {{1, 2}, {3000, 4}, {5, 6000}}, 10, 777.0f, "ボタン");
    Line_Attr[1][1][6] = 3;
    Item_Attr[1][2][3] = 1;
    Backup_Save();
    EXPECT_EQ(File_Header[1], "書庫1");
    EXPECT_EQ(File_Header[50], "12");

    basic::Reset_Shared_State();
    std::filesystem::create_directories(dir / "書庫1");
    Write_Picture(dir / "書庫1" / "t12.jpg");
    Backup_Load();

    EXPECT_EQ(Cur_File, "/drawings/shirt.tca");
    EXPECT_EQ(Lib_Folder, "書庫1");
    EXPECT_EQ(Prod_No, "S-7");
    EXPECT_EQ(Lib_Slot, 12);
    EXPECT_EQ(File_Header[300], "keep");
    EXPECT_EQ(Window().txt1.Text(), "袖");
    EXPECT_EQ(Window().Txt_No.Text(), "S-7");
    EXPECT_EQ(Layer_Count, 1);
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_Npts[1][1], 3);
    EXPECT_EQ(Line_Y[1][1][3], 6000.0f);
    EXPECT_EQ(Line_Attr[1][1][2], 10);
    EXPECT_EQ(Line_Attr[1][1][6], 3);
    EXPECT_EQ(Line_Group[1][1], 777.0f);
    EXPECT_EQ(Line_Name[1][1], "ボタン");
    EXPECT_EQ(Item_Count[1], 4);
    EXPECT_EQ(Item_Attr[1][2][3], 1);
    EXPECT_EQ(Window().Pic_書庫画.Picture().Width_Pixels(), Window().Pic_Rogo.Image().Width_Pixels());
    EXPECT_EQ(Window().Lbl_書庫No表示.Caption(), "12");
}

TEST_F(Backup_File_Test, EntryFiftyZeroLeavesTheThumbnailAlone) {
    Lib_Slot = 0;
    Window();
    Backup_Save();
    Backup_Load();
    EXPECT_TRUE(Window().Pic_書庫画.Picture().Empty());
    EXPECT_EQ(Path_Query, "");
}

// A backup built by hand: name record, 501 records, a layer count and one layer.
std::string Backup_Bytes(int layer_count, int lines, bool truncate) {
    Packer p;
    p.Text("/x/by_hand.tca", 100);
    for (int r = 0; r <= 500; ++r) p.Text(r == 2 ? "HAND" : "", 100);
    p.I16(static_cast<std::int16_t>(layer_count));
    if (layer_count > 0) {
        p.I16(0);
        p.I16(static_cast<std::int16_t>(lines));
        for (int i = 0; i < lines; ++i) {
            for (int a = 0; a < 7; ++a) p.I16(a == 0 ? 15 : 0);
            p.I16(2);
            for (float v : {0.0f, 1.0f * i, 900.0f, 1.0f * i}) p.F32(v);
            p.F32(5.0f);
            p.Text(std::to_string(i), 50);
        }
    }
    if (truncate) p.bytes.resize(p.bytes.size() - 10);
    return p.bytes;
}

TEST_F(Backup_File_Test, StoredCountsAndDamage) {
    Write_Bytes(File("BackUp"), Backup_Bytes(1, 3001, false));
    Backup_Load();
    EXPECT_EQ(Line_Count[1], 3000);
    EXPECT_EQ(Line_Name[1][3000], "2999");
    EXPECT_EQ(Prod_No, "HAND");

    // Layer count 0: the tables stay, the layer count becomes 1.
    Write_Bytes(File("BackUp"), Backup_Bytes(0, 0, false));
    Backup_Load();
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Line_Count[1], 3000);

    // A damaged backup changes nothing.
    Cur_File = "/mine.tca";
    Write_Bytes(File("BackUp"), Backup_Bytes(1, 2, true));
    Backup_Load();
    EXPECT_EQ(Cur_File, "/mine.tca");
    EXPECT_EQ(Line_Count[1], 3000);
}

TEST_F(Backup_File_Test, MissingBackupRestoresTheEmptyState) {
    Cur_File = "/something.tca";
    File_Header[7] = "x";
    Prod_No = "P";
    Lib_Slot = 4;
    Layer_Count = 2;
    Backup_Load();
    EXPECT_EQ(Cur_File, "");
    EXPECT_EQ(File_Header[7], "");
    EXPECT_EQ(Prod_No, "");
    EXPECT_EQ(Lib_Slot, 0);
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_FALSE(std::filesystem::exists(File("BackUp")));
}

}  // namespace
}  // namespace files_test

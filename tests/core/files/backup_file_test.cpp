// Backup files: size, selectors and what damaged or missing backups restore.
#include <memory>

#include "core/files/backup_file.h"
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
    Backup_Restore();
    EXPECT_EQ(Line_Count[1], 3000);
    EXPECT_EQ(Line_Name[1][3000], "2999");
    EXPECT_EQ(Prod_No, "HAND");

    // Layer count 0: the tables stay, the layer count becomes 1.
    Write_Bytes(File("BackUp"), Backup_Bytes(0, 0, false));
    Backup_Restore();
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_EQ(Line_Count[1], 3000);

    // A damaged backup changes nothing.
    Cur_File = "/mine.tca";
    Write_Bytes(File("BackUp"), Backup_Bytes(1, 2, true));
    Backup_Restore();
    EXPECT_EQ(Cur_File, "/mine.tca");
    EXPECT_EQ(Line_Count[1], 3000);
}

TEST_F(Backup_File_Test, MissingBackupRestoresTheEmptyState) {
    Cur_File = "/something.tca";
    File_Header[7] = "x";
    Prod_No = "P";
    Lib_Slot = 4;
    Layer_Count = 2;
    Backup_Restore();
    EXPECT_EQ(Cur_File, "");
    EXPECT_EQ(File_Header[7], "");
    EXPECT_EQ(Prod_No, "");
    EXPECT_EQ(Lib_Slot, 0);
    EXPECT_EQ(Layer_Count, 1);
    EXPECT_FALSE(std::filesystem::exists(File("BackUp")));
}

}  // namespace
}  // namespace files_test

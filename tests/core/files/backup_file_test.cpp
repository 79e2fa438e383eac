// Backup files: size, selectors and what damaged or missing backups restore.
#include <limits>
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
}

// A backup cut inside its lines gives back every line read whole before the cut; one cut
// inside its header gives back nothing.
TEST_F(Backup_File_Test, DamagedBackupRestoresTheWholeLinesBeforeTheDamage) {
    const std::string whole = Backup_Bytes(1, 2000, false);
    struct Case {
        const char* name;
        std::size_t length;
        Backup_Status status;
        int lines;
    };
    const std::size_t body = 100 + 501 * 100 + 2 + 2 + 2;   // name, header, counts, no items
    const std::size_t line = 16 + 2 * 8 + 4 + 50;
    const Case cases[] = {
        {"cut inside line 1,201", body + 1200 * line + 30, Backup_Status::Partial, 1200},
        {"cut after line 7", body + 7 * line, Backup_Status::Partial, 7},
        {"cut before the line count", body - 2, Backup_Status::Partial, 0},
        {"cut inside the header", 30000, Backup_Status::Damaged, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir);
        Cur_File = "/mine.tca";
        Line_Count[1] = 3;
        Write_Bytes(File("BackUp"), whole.substr(0, c.length));
        EXPECT_EQ(Backup_Restore(), c.status);
        EXPECT_EQ(Backup_Damaged, "user\\BackUp");
        EXPECT_EQ(Line_Count[1], c.lines);
        EXPECT_EQ(Layer_Count, 1);
        if (c.status == Backup_Status::Partial) {
            EXPECT_EQ(Cur_File, "/x/by_hand.tca");
            EXPECT_EQ(Prod_No, "HAND");
            if (c.lines > 0) EXPECT_EQ(Line_Name[1][c.lines], std::to_string(c.lines - 1));
        } else {
            EXPECT_EQ(Cur_File, "/mine.tca");
        }
    }
}

// A backup of 20 lines damaged in line 10 gives back the 19 others, those after the damage
// found again however line 10 was damaged, and says that it passed over one.
TEST_F(Backup_File_Test, DamagedLineIsSkippedAndTheLinesAfterItRestored) {
    const std::string whole = Backup_Bytes(1, 20, false);
    const std::size_t body = 100 + 501 * 100 + 2 + 2 + 2;   // name, header, counts, no items
    const std::size_t line = 16 + 2 * 8 + 4 + 50;
    const std::size_t tenth = body + 9 * line;
    const auto with = [&](std::size_t at, const std::string& bytes) {
        std::string damaged = whole;
        damaged.replace(at, bytes.size(), bytes);
        return damaged;
    };
    const auto i16 = [](std::int16_t v) {
        Packer p;
        p.I16(v);
        return p.bytes;
    };
    Packer nan;
    nan.F32(std::numeric_limits<float>::quiet_NaN());
    Packer far;
    far.F32(3e38f);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"a point not a number", with(tenth + 16 + 4, nan.bytes)},
        {"a point outside the world", with(tenth + 16, far.bytes)},
        {"cut: 30 bytes of it gone", std::string(whole).erase(tenth + 20, 30)},
        {"a point count past 33", with(tenth + 14, i16(500))},
        {"a negative point count", with(tenth + 14, i16(-3))},
        {"a point count of 3 for 2 points", with(tenth + 14, i16(3))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        New_Drawing_Reset();
        Write_Bytes(File("BackUp"), c.bytes);
        int skipped = -1;
        EXPECT_EQ(Backup_Restore(&skipped), Backup_Status::Partial);
        EXPECT_EQ(skipped, 1);
        EXPECT_EQ(Backup_Damaged, "user\\BackUp");
        ASSERT_EQ(Line_Count[1], 19);
        for (int i = 1; i <= 19; ++i) {
            const int stored = i < 10 ? i - 1 : i;   // the file's lines are named 0..19
            EXPECT_EQ(Line_Name[1][i], std::to_string(stored)) << i;
            EXPECT_EQ(Line_Y[1][i][2], 1.0f * stored) << i;
        }
    }
}

// The first save over a backup that failed to read keeps the damaged file beside it; later
// saves and saves to other backups leave that copy alone; a newer damaged read replaces it.
TEST_F(Backup_File_Test, DamagedBackupIsKeptAsideBeforeItIsReplaced) {
    const std::string damaged = Backup_Bytes(1, 50, false).substr(0, 52000);
    Write_Bytes(File("BackUp"), damaged);
    Backup_Restore();
    Backup_Name = "BackUp2";
    Backup_Save();
    EXPECT_FALSE(std::filesystem::exists(File("BackUp.damaged")));

    Backup_Save();
    EXPECT_EQ(Read_Bytes(File("BackUp.damaged")), damaged);
    EXPECT_NE(Read_Bytes(File("BackUp")), damaged);
    EXPECT_EQ(Backup_Damaged, "");
    Backup_Save();
    EXPECT_EQ(Read_Bytes(File("BackUp.damaged")), damaged);

    const std::string newer = Backup_Bytes(1, 50, false).substr(0, 51000);
    Write_Bytes(File("BackUp"), newer);
    Backup_Restore();
    Backup_Save();
    EXPECT_EQ(Read_Bytes(File("BackUp.damaged")), newer);

    // A whole backup read back leaves nothing to keep aside.
    Backup_Restore();
    Backup_Save();
    EXPECT_EQ(Read_Bytes(File("BackUp.damaged")), newer);
}

std::size_t Chars(const std::string& utf8) {
    std::size_t n = 0;
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// A path of 171 characters under Japanese folders ending in `name` (342 bytes in the system code
// page: far more than the backup's 100-byte name record).
std::string Long_Path(const std::string& name) {
    std::string path = "/home/利用者/婦人服パターン集/二〇二六年春夏コレクション/ブラウス・シャツ類の型紙/";
    const std::size_t chars = Chars(path) + Chars(name);
    return path + std::string(171 - chars, 'a') + name;
}

// The name record keeps 100 bytes. A longer current file comes back whole when the program
// already holds it whole (the settings keep it), and as no file when it holds another one: a
// cut path would name another file, which the next save would write.
TEST_F(Backup_File_Test, LongCurrentFileComesBackWholeOrNotAtAll) {
    const std::string saved = Long_Path("/シャツ.tca");
    ASSERT_EQ(Chars(saved), 171u);
    struct Case {
        const char* name;
        std::string file, held, restored;
    };
    const Case cases[] = {
        {"held whole", saved, saved, saved},
        {"nothing held", saved, "", ""},
        {"another held", saved, "/home/a.tca", ""},
        {"another long one held", saved, "/other" + Long_Path("/x.tca").substr(6), ""},
        {"short", "/home/利用者/型紙/a.tca", "/home/b.tca", "/home/利用者/型紙/a.tca"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cur_File = c.file;
        ASSERT_TRUE(Backup_Save());
        Cur_File = c.held;
        ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        EXPECT_EQ(Cur_File, c.restored);
    }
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

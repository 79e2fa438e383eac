// Backup files: size, selectors, what damaged or missing backups restore, and what killed writes
// leave.
#include <algorithm>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "files_fixture.h"
#include "support/drawing_name.h"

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
        Name_Drawing("/mine.tca");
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

// A drawing of 30 lines of 2 to 5 points (line 10 of 33) with names, group values and
// attributes of every kind, packed by hand.
struct Hand_Line {
    std::int16_t attr[7];
    std::vector<float> xs, ys;
    float group;
    std::string name;   // as the reader gives it back: no blanks at either end
};

std::vector<Hand_Line> Thirty_Lines() {
    const float groups[] = {0.0f, 1001.0f, 123456712.0f, 7.0f};
    const char* names[] = {"前身頃", "", "sleeve", "後ろ身頃 左"};
    std::vector<Hand_Line> lines;
    for (int i = 1; i <= 30; ++i) {
        Hand_Line l{};
        const std::int16_t attr[7] = {static_cast<std::int16_t>(i % 3 == 0 ? 3 : 15), static_cast<std::int16_t>(i % 4),
                                      static_cast<std::int16_t>(i % 5 == 0 ? 98 : 0), static_cast<std::int16_t>(i % 2),
                                      static_cast<std::int16_t>(i % 3), 0, static_cast<std::int16_t>(i % 7 == 0 ? 2 : 0)};
        std::copy(attr, attr + 7, l.attr);
        const int n = i == 10 ? 33 : 2 + (i + 1) % 4;
        for (int p = 0; p < n; ++p) {
            l.xs.push_back(100000.0f + 37123.25f * i + 5311.5f * p);
            l.ys.push_back(200000.0f + 777.125f * i + 12345.75f * p);
        }
        l.group = groups[i % 4];
        l.name = names[i % 4];
        lines.push_back(l);
    }
    return lines;
}

// The backup of `lines` and where each line's record begins.
std::string Pack_Backup(const std::vector<Hand_Line>& lines, std::vector<std::size_t>& record_at) {
    Packer p;
    p.Text("/x/thirty.tca", 100);
    for (int r = 0; r <= 500; ++r) p.Text(r == 2 ? "HAND" : "", 100);
    p.I16(1);
    p.I16(0);
    p.I16(static_cast<std::int16_t>(lines.size()));
    record_at.clear();
    for (const Hand_Line& l : lines) {
        record_at.push_back(p.bytes.size());
        for (std::int16_t a : l.attr) p.I16(a);
        p.I16(static_cast<std::int16_t>(l.xs.size()));
        for (std::size_t k = 0; k < l.xs.size(); ++k) p.F32(l.xs[k]), p.F32(l.ys[k]);
        p.F32(l.group);
        p.Text(l.name, 50);
    }
    return p.bytes;
}

// Whether line `slot` of layer 1 is `l`, bit for bit.
::testing::AssertionResult Holds(int slot, const Hand_Line& l) {
    auto fail = [slot](const char* what) { return ::testing::AssertionFailure() << "line " << slot << ": " << what; };
    for (int a = 0; a < 7; ++a)
        if (Line_Attr[1][slot][a] != l.attr[a]) return fail("attribute");
    if (Line_Npts[1][slot] != static_cast<int>(l.xs.size())) return fail("point count");
    for (std::size_t k = 0; k < l.xs.size(); ++k)
        if (std::memcmp(&Line_X[1][slot][k + 1], &l.xs[k], 4) != 0 || std::memcmp(&Line_Y[1][slot][k + 1], &l.ys[k], 4) != 0)
            return fail("point");
    if (std::memcmp(&Line_Group[1][slot], &l.group, 4) != 0) return fail("group");
    if (Line_Name[1][slot] != l.name) return fail("name");
    return ::testing::AssertionSuccess();
}

// The attribute values the program draws with, slot by slot (colour, style, kind, curve flag,
// point display, pen width, role), as the drawing's renderer takes them.
bool Drawn_Attribute(int slot, int value) {
    switch (slot) {
    case 0: return value >= 0 && value <= 15;
    case 1: return value >= 0 && value <= 4;
    case 2: return (value >= 0 && value <= 11) || value == 98 || value == 99;
    case 3: return value >= 0 && value <= 2;
    case 5: return value >= 0 && value <= 4;
    default: return true;   // point display and role: every value is drawn
    }
}

// One field of one line of a 30-line backup changed, every field and every way: larger, smaller,
// zero, negative, huge (and not a number for a point). Every other line comes back whole, in its
// order; the changed line comes back as changed when its record still holds a line the program
// could have made (attributes it draws with, inside the world), and is passed over otherwise (a
// point count that no longer fits its points, a point far out, an attribute out of range), never
// made of another line's bytes; the count of lines passed over is true. The close's backup then
// reads back whole with the same lines.
TEST_F(Backup_File_Test, EveryFieldOfALineChangedEveryWayCostsThatLineAtMost) {
    struct Change {
        std::string name;
        std::function<void(Hand_Line&)> apply;
        bool kept;   // the changed record is still a line of the world
        std::optional<std::int16_t> count = std::nullopt;   // the point count written instead
    };
    std::vector<Change> changes;
    const std::pair<const char*, std::int16_t> shorts[] = {
        {"larger", 100}, {"smaller", -1}, {"zero", 0}, {"negative", -1000}, {"huge", 32767}, {"most negative", -32768}};
    for (int a = 0; a < 7; ++a)
        for (const auto& [way, v] : shorts)
            changes.push_back({"attribute " + std::to_string(a) + " " + way, [a, v = v, way = std::string(way)](Hand_Line& l) {
                                   l.attr[a] = way == "larger" ? static_cast<std::int16_t>(l.attr[a] + v)
                                               : way == "smaller" ? static_cast<std::int16_t>(l.attr[a] - 1)
                                                                  : v;
                               }, true});
    // The point count: the record's length comes from it, so any other count misplaces its end.
    for (int count : {1, 2, 3, 5, 6, 33, 34, 0, -1, -4, 500, 32767, -32768})
        changes.push_back({"point count " + std::to_string(count), [](Hand_Line&) {}, false,
                           static_cast<std::int16_t>(count)});
    const std::pair<const char*, std::function<float(float)>> floats[] = {
        {"larger", [](float v) { return v + 1000.0f; }},
        {"smaller", [](float v) { return v - 1000.0f; }},
        {"zero", [](float) { return 0.0f; }},
        {"negative", [](float v) { return -v; }},
        {"huge", [](float) { return 3e38f; }},
    };
    for (const auto& [way, f] : floats) {
        const bool far = std::string(way) == "huge";
        changes.push_back({std::string("first x ") + way, [f = f](Hand_Line& l) { l.xs[0] = f(l.xs[0]); }, !far});
        changes.push_back({std::string("last y ") + way, [f = f](Hand_Line& l) { l.ys.back() = f(l.ys.back()); }, !far});
        changes.push_back({std::string("group ") + way, [f = f](Hand_Line& l) { l.group = f(l.group); }, true});
    }
    changes.push_back({"first x not a number", [](Hand_Line& l) { l.xs[0] = std::numeric_limits<float>::quiet_NaN(); }, false});
    changes.push_back({"name longer", [](Hand_Line& l) { l.name = std::string(50, 'N'); }, true});
    changes.push_back({"name shorter", [](Hand_Line& l) { l.name = "改"; }, true});
    changes.push_back({"name emptied", [](Hand_Line& l) { l.name.clear(); }, true});

    const std::vector<Hand_Line> fixture = Thirty_Lines();
    std::vector<std::size_t> record_at;
    for (int damaged : {1, 5, 10, 30}) {
        for (const Change& c : changes) {
            SCOPED_TRACE("line " + std::to_string(damaged) + ", " + c.name);
            std::vector<Hand_Line> changed = fixture;
            Hand_Line& line = changed[static_cast<std::size_t>(damaged - 1)];
            if (c.count && *c.count == static_cast<int>(line.xs.size())) continue;   // no change
            c.apply(line);
            bool kept = c.kept;
            for (int a = 0; a < 7; ++a) kept = kept && Drawn_Attribute(a, line.attr[a]);
            std::string bytes = Pack_Backup(changed, record_at);
            if (c.count) {
                Packer p;
                p.I16(*c.count);
                bytes.replace(record_at[static_cast<std::size_t>(damaged - 1)] + 14, 2, p.bytes);
            }
            std::vector<Hand_Line> expected;
            for (int i = 1; i <= 30; ++i)
                if (i != damaged || kept) expected.push_back(changed[static_cast<std::size_t>(i - 1)]);

            basic::Reset_Shared_State();
            basic::Set_App_Dir(dir);
            New_Drawing_Reset();
            Write_Bytes(File("BackUp"), bytes);
            int skipped = -1;
            EXPECT_EQ(Backup_Restore(&skipped), kept ? Backup_Status::Restored : Backup_Status::Partial);
            EXPECT_EQ(skipped, 30 - static_cast<int>(expected.size()));
            EXPECT_EQ(Prod_No, "HAND");
            ASSERT_EQ(Line_Count[1], static_cast<int>(expected.size()));
            for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_TRUE(Holds(static_cast<int>(k) + 1, expected[k]));

            ASSERT_TRUE(Backup_Save());
            New_Drawing_Reset();
            EXPECT_EQ(Backup_Restore(&skipped), Backup_Status::Restored);
            EXPECT_EQ(skipped, 0);
            ASSERT_EQ(Line_Count[1], static_cast<int>(expected.size()));
            for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_TRUE(Holds(static_cast<int>(k) + 1, expected[k]));
        }
    }
}

// Two lines damaged apart, and a line whose count is damaged right after another's: each costs
// its own line only.
TEST_F(Backup_File_Test, TwoDamagedLinesCostTwoLines) {
    const std::vector<Hand_Line> fixture = Thirty_Lines();
    std::vector<std::size_t> record_at;
    const std::string whole = Pack_Backup(fixture, record_at);
    struct Case {
        const char* name;
        int first, second;
        std::int16_t first_count, second_count;
    };
    const Case cases[] = {
        {"apart, both smaller", 5, 20, 2, 1},
        {"apart, larger and smaller", 5, 20, 6, 2},
        {"next to each other, smaller", 5, 6, 2, 1},
        {"next to each other, larger", 5, 6, 7, 33},
        {"next to each other, past the range", 5, 6, 90, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = whole;
        for (const auto& [line, count] : {std::pair{c.first, c.first_count}, std::pair{c.second, c.second_count}}) {
            Packer p;
            p.I16(count);
            bytes.replace(record_at[static_cast<std::size_t>(line - 1)] + 14, 2, p.bytes);
        }
        New_Drawing_Reset();
        Write_Bytes(File("BackUp"), bytes);
        int skipped = -1;
        EXPECT_EQ(Backup_Restore(&skipped), Backup_Status::Partial);
        EXPECT_EQ(skipped, 2);
        ASSERT_EQ(Line_Count[1], 28);
        int slot = 0;
        for (int i = 1; i <= 30; ++i)
            if (i != c.first && i != c.second) EXPECT_TRUE(Holds(++slot, fixture[static_cast<std::size_t>(i - 1)])) << i;
    }
}

// The first save over a backup that failed to read keeps the damaged file beside it; later
// saves and saves to other backups leave that copy alone; a newer damaged read is kept beside
// it under a name of its own, never over it (the first box told the user where it was kept).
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
    EXPECT_EQ(Read_Bytes(File("BackUp.damaged")), damaged);
    EXPECT_EQ(Read_Bytes(File("BackUp (2).damaged")), newer);

    // A whole backup read back leaves nothing to keep aside.
    Backup_Restore();
    Backup_Save();
    EXPECT_EQ(Read_Bytes(File("BackUp.damaged")), damaged);
    EXPECT_EQ(Read_Bytes(File("BackUp (2).damaged")), newer);
    EXPECT_FALSE(std::filesystem::exists(File("BackUp (3).damaged")));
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
        Name_Drawing(c.file);
        ASSERT_TRUE(Backup_Save());
        Name_Drawing(c.held);
        ASSERT_EQ(Backup_Restore(), Backup_Status::Restored);
        EXPECT_EQ(Cur_File, c.restored);
    }
}

// A write killed in flight leaves its temporary file beside its target; the start removes those
// in the program folder and in its folders User, temp and 書庫 and theirs, and the next write in
// a folder of the user's removes those there; but never a write still in flight, a file of
// another name, nor what a link leads to.
TEST_F(Backup_File_Test, TheStartRemovesWhatKilledWritesLeft) {
    const auto killed_write = [](const std::string& target) {
        const pid_t child = ::fork();
        if (child == 0) {
            basic::Atomic_File file(target);
            file.Append(std::string(100000, 'x'));
            ::raise(SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
    };
    const auto temps = [](const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind(".~", 0) == 0) names.push_back(entry.path().filename().string());
        return names;
    };
    const std::vector<std::filesystem::path> program_folders = {dir / "User" / "履歴", dir / "temp" / "template",
                                                                 dir / "書庫" / "書庫1" / "図面"};
    for (const auto& folder : program_folders) std::filesystem::create_directories(folder);
    std::filesystem::create_directories(dir / "drawings");
    killed_write("User\\BackUp");
    killed_write("User\\履歴\\3.tca");
    killed_write("Eri.txt");
    killed_write("temp\\Zazeru");
    killed_write("temp\\template\\Auto");
    killed_write("書庫\\書庫1\\図面\\t1.tca");
    killed_write((dir / "drawings" / "shirt.tca").string());
    ASSERT_EQ(temps(dir / "User").size(), 1u);
    for (const auto& folder : program_folders) ASSERT_EQ(temps(folder).size(), 1u);
    ASSERT_EQ(temps(dir).size(), 1u);
    ASSERT_EQ(temps(dir / "temp").size(), 1u);
    ASSERT_EQ(temps(dir / "drawings").size(), 1u);

    const std::vector<std::string> users = {".~0123abcd.tmp.bak", ".~0123abcg.tmp", ".~0123abc.tmp", "~0123abcd.tmp",
                                            ".~0123abcd.tmpx", "notes.tmp"};
    for (const std::string& name : users) Write_Bytes(dir / "User" / name, "the user's");
    Write_Bytes(dir / "mine.txt", "the user's");
    std::filesystem::create_symlink(dir / "mine.txt", dir / "User" / ".~89abcdef.tmp");
    const std::vector<std::string> killed = temps(dir / "User");
    basic::Atomic_File in_flight("User\\k.txt");
    ASSERT_TRUE(in_flight.Append("a box being written"));
    std::string in_flight_name;
    for (const std::string& name : temps(dir / "User"))
        if (std::find(killed.begin(), killed.end(), name) == killed.end()) in_flight_name = name;
    ASSERT_FALSE(in_flight_name.empty()) << "the write in flight made no temporary file";

    Killed_Writes_Remove();
    const std::vector<std::string> left = temps(dir / "User");
    const auto is_left = [&left](const std::string& name) { return std::find(left.begin(), left.end(), name) != left.end(); };
    EXPECT_TRUE(is_left(in_flight_name)) << "the write in flight was removed: " << in_flight_name;
    const std::vector<std::string> kept = {".~0123abc.tmp", ".~0123abcd.tmp.bak", ".~0123abcd.tmpx", ".~0123abcg.tmp", ".~89abcdef.tmp"};
    for (const std::string& name : kept) EXPECT_TRUE(is_left(name)) << "a file of the user's was removed: " << name;
    for (const std::string& name : left)
        EXPECT_TRUE(name == in_flight_name || std::find(kept.begin(), kept.end(), name) != kept.end())
            << "a killed write's temporary file was left: " << name;
    for (const auto& folder : program_folders)
        EXPECT_TRUE(temps(folder).empty()) << "a killed write's temporary file was left in " << folder;
    EXPECT_TRUE(temps(dir).empty()) << "a killed write's temporary file was left in the program folder";
    EXPECT_TRUE(temps(dir / "temp").empty()) << "a killed write's temporary file was left in temp";
    EXPECT_EQ(temps(dir / "drawings").size(), 1u) << "a temporary file in a folder of the user's was removed";
    for (const std::string& name : users)
        EXPECT_EQ(Read_Bytes(dir / "User" / name), "the user's") << "a file of the user's was changed: " << name;
    EXPECT_EQ(Read_Bytes(dir / "mine.txt"), "the user's") << "the file a link led to was changed";

    // The next write in a folder removes what killed writes left there, and only that.
    for (const std::string& name : users) Write_Bytes(dir / "drawings" / name, "the user's");
    ASSERT_TRUE(basic::Write_File_Atomic((dir / "drawings" / "coat.tca").string(), "a drawing"));
    EXPECT_EQ(temps(dir / "drawings").size(), 4u) << "the killed write's file is left, or a file of the user's gone";
    for (const std::string& name : users)
        EXPECT_EQ(Read_Bytes(dir / "drawings" / name), "the user's") << "a file of the user's was changed: " << name;
    ASSERT_TRUE(basic::Write_File_Atomic("User\\Option", "settings"));
    EXPECT_TRUE(std::filesystem::exists(dir / "User" / in_flight_name)) << "a write took the write in flight";
    ASSERT_TRUE(in_flight.Commit(false)) << "the write in flight could not end";
    EXPECT_EQ(Read_Bytes(dir / "User" / "k.txt"), "a box being written");
    EXPECT_FALSE(std::filesystem::exists(dir / "User" / in_flight_name))
        << "the write in flight left its temporary file at its end";
}

TEST_F(Backup_File_Test, MissingBackupRestoresTheEmptyState) {
    Name_Drawing("/something.tca");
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

// The restore of a backup shown in the drafting window: round trip, library thumbnail and the
// selector of the file read.
#include "app/file_menu.h"
#include "app/undo_steps.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/basic/paths.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "support/drawing_name.h"
#include "window_files_fixture.h"

namespace files_test {
namespace {

class Backup_File_Test : public Window_Files_Test {
protected:
    std::filesystem::path File(const char* name) { return dir / "User" / name; }
};

TEST_F(Backup_File_Test, LoadWithBackUp4ReadsTheFileBackUp3) {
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
    Name_Drawing("/drawings/shirt.tca");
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

// A backup read only in part restores what it can and says how many lines came back, how many
// were damaged and where the file is kept; the title is set as after a whole read.
TEST_F(Backup_File_Test, LoadOfADamagedBackupTellsWhatWasRestored) {
    Name_Drawing("/drawings/coat.tca");
    for (int i = 1; i <= 5; ++i) Add_Line(1, {{0, 100.0f * i}, {700, 100.0f * i}}, 0, 3.0f, "線");
    ASSERT_TRUE(Backup_Save());
    std::ifstream in(File("BackUp"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    constexpr std::size_t Line_Bytes = 7 * 2 + 2 + 2 * 8 + 4 + 50;   // a line of two points
    const std::size_t third_x = whole.size() - 3 * Line_Bytes + 16;   // the first X of line 3
    const std::size_t count_at = whole.size() - 5 * Line_Bytes - 2;   // the line count
    const struct {
        const char* name;
        std::size_t keep;     // bytes of the file kept
        std::size_t nan_at;   // where a point that is not a number is written (0: nowhere)
        const char* says;
        char count = 5;       // the line count written
    } cases[] = {
        {"cut inside the third line", whole.size() - 3 * Line_Bytes + 40, 0, "線 2 本を復元しました。壊れていた線 3 本"},
        {"the third line not a number", whole.size(), third_x, "線 4 本を復元しました。壊れていた線 1 本"},
        {"cut inside the header", 3000, 0, "線を復元できませんでした"},
        {"a count of 2 before 5 lines", whole.size(), 0, "線の数が示す線 2 本を復元しました。その後ろにあった線 3 本", 2},
        {"cut before the line count", count_at, 0, "線を復元できませんでした"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::string bytes = whole.substr(0, c.keep);
            if (c.nan_at != 0) bytes.replace(c.nan_at, 4, std::string("\x00\x00\xc0\x7f", 4));
            if (c.count != 5) bytes[count_at] = c.count;
            std::ofstream out(File("BackUp"), std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        basic::Reset_Shared_State();
        platform::Dialog_Script::Clear();
        Window();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        Backup_Load();
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        const std::string& said = platform::Dialog_Script::Shown().front().prompt;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_NE(said.find((dir / "User" / "BackUp.damaged").string()), std::string::npos) << said;
        EXPECT_NE(Window().Caption().find(" >"), std::string::npos);   // the title as after a whole read
        EXPECT_EQ(Backup_Damaged, "user\\BackUp");
    }
}

// A backup the start can make nothing of is told as not read, and the drawing keeps the state
// the start had (its header, its outline items): nothing of the file is taken, nor written back.
// One that cannot be read at all (something not a file in its place, a file the system refuses)
// is never replaced; one that can is kept aside first.
TEST_F(Backup_File_Test, ABackupWithNothingReadableIsToldAndNeverWrittenBack) {
    std::mt19937 random(60000);
    std::string noise(60000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::filesystem::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* says;
        bool replaced;   // the next backup replaces it, once it is kept aside
    } cases[] = {
        {"60,000 random bytes", [&noise](const std::filesystem::path& f) { Write_Bytes(f, noise); }, "線を復元できませんでした", true},
        {"larger than any backup",
         [](const std::filesystem::path& f) {
             Write_Bytes(f, "x");
             std::filesystem::resize_file(f, Backup_File_Most + 1);
         },
         "このプログラムが書く控えより大きい", true},
        {"a folder in its place", [](const std::filesystem::path& f) { std::filesystem::create_directories(f / "in"); },
         "ファイルではない", false},
        {"a link to a pipe", [&pipe](const std::filesystem::path& f) { std::filesystem::create_symlink(pipe, f); },
         "ファイルではない", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        platform::Dialog_Script::Clear();
        std::filesystem::remove_all(File("BackUp"));
        std::filesystem::remove(File("BackUp.damaged"));
        c.make(File("BackUp"));
        Window();
        Prod_No = "P-1";
        Item_Count[1] = 4;
        const std::string expected = Backup_Bytes();   // the start's state as a backup holds it
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        EXPECT_EQ(Backup_Load(), Backup_Status::Damaged);
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        const std::string& said = platform::Dialog_Script::Shown().front().prompt;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        EXPECT_EQ(Prod_No, "P-1");
        EXPECT_EQ(Item_Count[1], 4);
        if (c.replaced) {
            ASSERT_TRUE(Backup_Save());
            EXPECT_EQ(Read_Bytes(File("BackUp")), expected);
            EXPECT_EQ(std::filesystem::file_size(File("BackUp.damaged")), c.name == cases[0].name ? noise.size() : Backup_File_Most + 1);
        } else {
            EXPECT_FALSE(Backup_Save());
            EXPECT_FALSE(std::filesystem::is_regular_file(File("BackUp")));
            EXPECT_TRUE(std::filesystem::is_fifo(pipe));
        }
    }
}

// The file system's user of the calling thread set to one of no rights while it lives (when the
// test runs as root, whom no file's mode refuses; as another user, the mode alone refuses): the
// system refuses a file of mode 0200 to it.
class Without_Rights {
public:
    static constexpr unsigned Nobody = 65534;
    explicit Without_Rights(bool on) : on_(on && ::geteuid() == 0) {
        if (on_) {
            ::setfsgid(Nobody);
            ::setfsuid(Nobody);
        }
    }
    ~Without_Rights() {
        if (on_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    Without_Rights(const Without_Rights&) = delete;
    Without_Rights& operator=(const Without_Rights&) = delete;

private:
    const bool on_;
};

// A backup the system refuses to read (no permission to read it or to look in its folder, a
// read that fails with an I/O error) is told at the start as not read, and nothing replaces it
// while it cannot be read: not the close, a drafting step written on the spot or behind it, the
// write after a save, nor the start after the program was killed and its close. Where the user
// may read the folder, each of those writes could succeed: the user may write the folder and the
// file. Once it reads, it is kept aside before it is replaced.
TEST_F(Backup_File_Test, ABackupTheSystemWillNotReadIsToldAndNeverWrittenOver) {
    Add_Line(1, {{0, 0}, {700, 0}}, 0, 1.0f, "前身頃");
    ASSERT_TRUE(Backup_Save());
    const std::string users = Read_Bytes(File("BackUp"));
    std::filesystem::permissions(dir / "User", std::filesystem::perms::all);
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        bool nobody;   // the program runs as a user of no rights
        const char* error;
    } cases[] = {
        {"no permission to read it",
         [&users](const std::filesystem::path& f) {
             Write_Bytes(f, users);
             ASSERT_EQ(::chmod(f.c_str(), 0200), 0);
             if (::geteuid() == 0) ASSERT_EQ(::chown(f.c_str(), Without_Rights::Nobody, Without_Rights::Nobody), 0);
         },
         true, "Permission denied"},
        // The memory of the process that reads it, from offset 0: never mapped, the read fails.
        {"an I/O error in its read", [](const std::filesystem::path& f) { std::filesystem::create_symlink("/proc/self/mem", f); },
         false, "Input/output error"},
        {"no permission to look in its folder",
         [&users](const std::filesystem::path& f) {
             Write_Bytes(f, users);
             std::filesystem::permissions(f.parent_path(), std::filesystem::perms::none);
         },
         true, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File("BackUp"));
        c.make(File("BackUp"));
        const auto there = [this] {
            return std::filesystem::is_symlink(File("BackUp")) ? std::filesystem::read_symlink(File("BackUp")).string()
                                                                : Read_Bytes(File("BackUp"));
        };
        const std::string before = there();
        {
            // The failure the program meets is the system's.
            Without_Rights rights(c.nobody);
            char byte;
            const int fd = ::open(File("BackUp").c_str(), O_RDONLY);
            const bool read = fd >= 0 && ::read(fd, &byte, 1) == 1;
            const std::string error = std::strerror(errno);
            if (fd >= 0) ::close(fd);
            ASSERT_FALSE(read);
            ASSERT_EQ(error, c.error);
        }
        const auto as_user = [&c](const std::function<void()>& act) {
            Without_Rights rights(c.nobody);
            act();
        };
        for (const bool killed : {false, true}) {
            // A start, and one after the program was killed.
            basic::Reset_Shared_State();
            platform::Dialog_Script::Clear();
            Window();
            platform::Dialog_Script::Answer_Message(platform::vbOK);
            Backup_Status status{};
            as_user([&status] { status = Backup_Load(); });
            EXPECT_EQ(status, Backup_Status::Damaged);
            std::vector<std::string> said;
            for (const auto& shown : platform::Dialog_Script::Shown()) said.push_back(shown.prompt);
            EXPECT_EQ(said, std::vector<std::string>{File("BackUp").string() + "\n\n前回の作業の控えを読み込めませんでした（読込の許可やディスクを確かめてください）。\n"
                                                     "読み込めるようになるまで、この控えは書き換えません。"});
            // A drafting step on the spot says once that the steps are not kept, and why.
            Add_Line(1, {{0, 500}, {700, 500}}, 0, 1.0f, "袖");
            platform::Dialog_Script::Answer_Message(platform::vbOK);
            as_user([] { Undo_Push(); });
            platform::DoEvents();
            EXPECT_EQ(there(), before) << "a step written on the spot";
            said.clear();
            for (const auto& shown : platform::Dialog_Script::Shown()) said.push_back(shown.prompt);
            ASSERT_EQ(said.size(), 2u);
            EXPECT_EQ(said[1], basic::Resolve_Path("User").string() + "\n\n" + Steps_Not_Kept_Unread_Text);
            Add_Line(1, {{0, 900}, {700, 900}}, 0, 1.0f, "袖");
            as_user([] {
                Backup_Steps_Behind(true);
                Backup_Save_Step();
                Backup_Steps_Behind(false);
            });
            EXPECT_EQ(there(), before) << "a step written behind";
            if (killed) continue;
            as_user([] { EXPECT_FALSE(Backup_Save_As_Is()); });
            EXPECT_EQ(there(), before) << "the write after a save";
            as_user([] { EXPECT_FALSE(Backup_Save()); });
            EXPECT_EQ(there(), before) << "the close";
            EXPECT_EQ(platform::Dialog_Script::Shown().size(), 2u) << "told more than once";
            // The close's offer to save elsewhere says why the backup was not written.
            platform::Dialog_Script::Answer_Message(platform::vbNo);
            Offer_Save_Elsewhere(false, true);
            ASSERT_EQ(platform::Dialog_Script::Shown().size(), 3u);
            EXPECT_NE(platform::Dialog_Script::Shown()[2].prompt.find("作業の控え（BackUp）を書き込めませんでした（前回の作業の控えを読み込めないため、書き換えていません）"),
                      std::string::npos)
                << platform::Dialog_Script::Shown()[2].prompt;
        }
        EXPECT_FALSE(std::filesystem::exists(File("BackUp.damaged")));
        std::filesystem::permissions(dir / "User", std::filesystem::perms::all);
        if (!c.nobody) continue;
        // Once it reads, it is kept aside before the next write replaces it.
        std::filesystem::permissions(File("BackUp"), std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
        as_user([] { EXPECT_TRUE(Backup_Save()); });
        EXPECT_EQ(Read_Bytes(File("BackUp.damaged")), before);
        std::filesystem::remove(File("BackUp.damaged"));
    }
}

// How a step's backup is made: on the spot or behind the step, its body from the step's
// snapshot (of layer 1) or from the tables (a step on another layer).
struct Step_Road {
    bool behind;
    std::int16_t layer;
    std::string Name() const {
        return std::string(behind ? "written behind the step" : "written on the spot") + ", snapshot of layer " +
               std::to_string(layer);
    }
};
const Step_Road Step_Roads[] = {{false, 1}, {true, 1}, {false, 2}, {true, 2}};

// A fresh start on `road` with the drafting window loaded; the steps are written as the road says
// until Backup_Steps_Behind(false).
void Start_On(const Step_Road& road, const std::filesystem::path& dir) {
    basic::Reset_Shared_State();
    basic::Set_App_Dir(dir);
    Cur_Layer = road.layer;
    platform::Dialog_Script::Clear();
    Form2();
    Backup_Steps_Behind(road.behind);
}

// The drafting steps' backup on a folder where it cannot be written (a folder in the file's
// place; the same answer as a full disk or a read-only folder), written on the spot and behind
// the step: the first step that cannot be kept says so once, later ones say nothing, and the
// first step kept again says so too and writes the drawing as it is then, even when that step
// changed nothing.
TEST_F(Backup_File_Test, AStepThatCannotBeKeptSaysSoOnceAndAgainWhenKept) {
    const std::string not_kept = basic::Resolve_Path("User").string() + "\n\n" + Steps_Not_Kept_Text;
    const std::string kept_again = basic::Resolve_Path("User").string() + "\n\n" + Steps_Kept_Again_Text;
    for (const Step_Road& road : Step_Roads) {
        SCOPED_TRACE(road.Name());
        std::filesystem::remove_all(File("BackUp"));
        Start_On(road, dir);
        int lines = 0;
        auto step = [&lines](bool draws) {
            if (draws) {
                ++lines;
                Add_Line(1, {{0, 1000.0f * lines}, {700, 1000.0f * lines}}, 0, 1.0f, "線");
            }
            Undo_Push();
            Backup_Writes_Wait();
            platform::DoEvents();
        };
        auto said = [] {
            std::vector<std::string> prompts;
            for (const auto& shown : platform::Dialog_Script::Shown()) prompts.push_back(shown.prompt);
            return prompts;
        };
        step(true);
        EXPECT_EQ(Backup_Whole_Lines(""), 1);
        std::filesystem::remove(File("BackUp"));
        std::filesystem::create_directories(File("BackUp") / "blocked");

        platform::Dialog_Script::Answer_Message(platform::vbOK);
        step(true);
        EXPECT_EQ(said(), std::vector<std::string>{not_kept});
        step(false);
        step(true);
        EXPECT_EQ(said(), std::vector<std::string>{not_kept}) << "told again";
        EXPECT_FALSE(Backup_Steps_Kept());

        std::filesystem::remove_all(File("BackUp"));
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        step(false);
        EXPECT_EQ(said(), (std::vector<std::string>{not_kept, kept_again}));
        EXPECT_EQ(Backup_Whole_Lines(""), 3) << "the drawing kept again is the one shown";
        step(true);
        EXPECT_EQ(said().size(), 2u);
        EXPECT_EQ(Backup_Whole_Lines(""), 4);
        Backup_Steps_Behind(false);
    }
}

// A drafting step (the push before its change, the change, the push after it) writes the backup
// once, the drawing after it: the push before finds the drawing the step before wrote. A file
// changed behind the program's back shows which pushes wrote.
TEST_F(Backup_File_Test, ADraftingStepWritesTheBackupOnce) {
    for (const Step_Road& road : Step_Roads) {
        SCOPED_TRACE(road.Name());
        Start_On(road, dir);
        Add_Line(1, {{0, 0}, {700, 0}}, 0, 1.0f, "一");
        Undo_Push();
        Backup_Writes_Wait();
        const std::string marker = "written by no step";
        Write_Bytes(File("BackUp"), marker);

        Undo_Push();   // the push before the next change
        Backup_Writes_Wait();
        EXPECT_EQ(Read_Bytes(File("BackUp")), marker) << "the push before the change wrote";
        Add_Line(1, {{0, 500}, {700, 500}}, 0, 1.0f, "二");
        Undo_Push();
        Backup_Writes_Wait();
        EXPECT_EQ(Read_Bytes(File("BackUp")), Backup_Bytes()) << "the push after the change did not write the drawing";

        // A change of the header alone is a change too.
        Write_Bytes(File("BackUp"), marker);
        Prod_No = "P-2";
        Undo_Push();
        Backup_Writes_Wait();
        EXPECT_EQ(Read_Bytes(File("BackUp")), Backup_Bytes());
        Backup_Steps_Behind(false);
    }
}

}  // namespace
}  // namespace files_test

// What a start and a close keep of the user's work: the last run's drawing that was never saved
// (a start with a path keeps it, a restored one stays marked as changed), the rescue save at a
// close whose backup could not be written, a box file being written at the close, a damaged
// box file read at the start, and one program at a time on a program folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/file_menu.h"
#include "app/option_fields.h"
#include "app/options.h"
#include "app/settings_holder.h"
#include "app/startup/startup_fixture.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/files/history_file.h"
#include "core/files/user_folder_lock.h"
#include "drafting/menus/file_commands.h"
#include "library/F履歴.h"
#include "library/store_file.h"
#include "platform/dialogs.h"
#include "support/write_protected.h"

namespace {

class Start_Keeps_Work_Test : public Startup_Test {
protected:
    // A program folder with the factory settings and nothing of an earlier run.
    void Fresh_Folder() {
        std::filesystem::remove_all(Path("User"));
        std::filesystem::create_directories(Path("User"));
        Write_Option({});
    }
    // A drawing file with these lines in its first layer and an empty second layer.
    std::string Write_Two_Layers(const std::string& relative, const std::vector<std::vector<float>>& lines) {
        const std::string path = Write_Drawing(relative, lines);
        std::string bytes = Read(relative);
        const std::size_t count_at = (Header_Capacity + 1) * std::size_t{Header_Width};
        bytes[count_at] = 2;
        bytes.insert(bytes.size() - 2, std::string(4, '\0'));   // no items, no lines; then the trailer
        Write(relative, bytes);
        return path;
    }
    static void Add_Line(float y) {
        const int l = ++Line_Count[1];
        Line_Npts[1][l] = 2;
        Line_X[1][l][1] = 0;
        Line_Y[1][l][1] = y;
        Line_X[1][l][2] = 300000;
        Line_Y[1][l][2] = y;
        Line_Attr[1][l][0] = 15;
    }
    // The history copies whose label starts with `reason`, by their line counts.
    std::vector<int> History_Copies(const std::string& reason) const {
        std::vector<int> lines;
        for (int n = 1; n <= 200; ++n) {
            auto copy = std::make_unique<History_Snapshot>();
            if (History_Snapshot_Read(n, *copy) && copy->Header[0].rfind(reason, 0) == 0)
                lines.push_back(static_cast<int>(copy->Layer.Lines.size()));
        }
        return lines;
    }
    static int Shown_Titled(const std::string& title) {
        int count = 0;
        for (const platform::Shown_Dialog& shown : platform::Dialog_Script::Shown()) count += shown.title == title;
        return count;
    }
    // Run 1 of the program: opens `opened` ("" for none), adds `added` lines, closes.
    void First_Run(const std::string& opened, int added) {
        Restart();
        Main(opened);
        for (int i = 0; i < added; ++i) Add_Line(500000.0f + 10000.0f * static_cast<float>(i));
        Quit_Program();
    }
};

// A start with a drawing's path keeps the last run's drawing it replaces when that was never
// saved, or differs from its file, as a history copy that the history browser lists, and says
// so; a drawing that is what its file holds is replaced without a word. The drawing named is
// opened, not changed.
TEST_F(Start_Keeps_Work_Test, A_Start_With_A_Path_Keeps_The_Unsaved_Drawing_It_Replaces) {
    struct Case {
        const char* name;
        bool opened;    // run 1 opened A.tca (3 lines)
        int added;      // lines drawn in run 1
        int kept;       // lines of the history copy kept at run 2's start; 0: none
    };
    const Case cases[] = {
        {"a drawing never saved", false, 3, 3},
        {"an opened drawing left as it was", true, 0, 0},
        {"an opened drawing with a line drawn", true, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_Folder();
        const std::string a = Write_Drawing("A.tca", {{0, 0, 100000, 0}, {0, 0, 0, 100000}, {0, 0, 100000, 100000}});
        const std::string b = Write_Two_Layers("B.tca", {{0, 0, 200000, 0}});
        First_Run(c.opened ? a : "", c.added);

        Restart();
        if (c.kept > 0) platform::Dialog_Script::Answer_Message(platform::vbOK);
        ASSERT_TRUE(Main(b));
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        EXPECT_EQ(Shown_Titled("前回の作業"), c.kept > 0 ? 1 : 0);
        EXPECT_EQ(History_Copies("前回"), c.kept > 0 ? std::vector<int>{c.kept} : std::vector<int>{});
        EXPECT_EQ(Cur_File, b);
        EXPECT_EQ(Line_Count[1], 1);
        EXPECT_EQ(Layer_Count, 2) << "the drawing opened lost its second layer";
        EXPECT_EQ(Modified, 0) << "the drawing just opened is marked as changed";
    }
}

// When the copy cannot be written (a file where the history folder should be), the user
// chooses: keep working on the last run's drawing (the named one is not opened) or open it.
TEST_F(Start_Keeps_Work_Test, A_Start_With_A_Path_Asks_When_The_Unsaved_Drawing_Cannot_Be_Kept) {
    for (const int answer : {platform::vbYes, platform::vbNo}) {
        SCOPED_TRACE(answer == platform::vbYes ? "keep the last drawing" : "open the named one");
        Fresh_Folder();
        const std::string b = Write_Drawing("B.tca", {{0, 0, 200000, 0}});
        First_Run("", 2);
        Write("User/履歴", "");
        Restart();
        platform::Dialog_Script::Answer_Message(platform::vbOK);   // the history copy could not be written
        platform::Dialog_Script::Answer_Message(answer);
        ASSERT_TRUE(Main(b));
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        EXPECT_EQ(Shown_Titled("書込エラー"), 1);
        EXPECT_EQ(Shown_Titled("前回の作業"), 1);
        EXPECT_EQ(Line_Count[1], answer == platform::vbYes ? 2 : 1);
        EXPECT_EQ(Modified, answer == platform::vbYes ? -1 : 0);
    }
}

// A restored drawing that is not what its file holds (or has no file) keeps its mark as
// changed, so the open of the file menu asks to save it first; one that is what its file holds,
// or is empty, does not.
TEST_F(Start_Keeps_Work_Test, A_Restored_Drawing_That_Differs_From_Its_File_Stays_Marked_Changed) {
    struct Case {
        const char* name;
        bool opened;   // run 1 opened A.tca (3 lines)
        int added;     // lines drawn in run 1
        void (*between)(const std::filesystem::path& a);   // after run 1, before run 2
        bool changed;
    };
    auto nothing = [](const std::filesystem::path&) {};
    const Case cases[] = {
        {"opened, left as it was", true, 0, nothing, false},
        {"opened, a line drawn", true, 1, nothing, true},
        {"opened, its file gone since", true, 0, [](const std::filesystem::path& a) { std::filesystem::remove(a); }, true},
        {"never saved, with lines", false, 2, nothing, true},
        {"never saved, empty", false, 0, nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_Folder();
        const std::string a = Write_Drawing("A.tca", {{0, 0, 100000, 0}, {0, 0, 0, 100000}, {0, 0, 100000, 100000}});
        First_Run(c.opened ? a : "", c.added);
        c.between(a);

        Restart();
        ASSERT_TRUE(Main(""));
        EXPECT_EQ(Line_Count[1], (c.opened ? 3 : 0) + c.added);
        EXPECT_EQ(Modified, c.changed ? -1 : 0);
        if (c.changed) platform::Dialog_Script::Answer_Message(platform::vbNo);
        platform::Dialog_Script::Cancel_File();
        Menu_Open_Drawing(Menu_Source::File_Menu);
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        EXPECT_EQ(Shown_Titled("このデータは変更されています。"), c.changed ? 1 : 0);
    }
}

// The close whose backup cannot be written (a folder in its place) offers a save elsewhere: a
// cancelled save and a failed one bring the offer back, a save that succeeds ends the program
// with the drawing in the file chosen. The dialog starts in the drawing's folder, or in the home
// folder for a drawing never saved.
TEST_F(Start_Keeps_Work_Test, A_Failed_Or_Cancelled_Rescue_Save_Asks_Again) {
    for (const bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "an opened drawing" : "a drawing never saved");
        Fresh_Folder();
        std::filesystem::create_directories(Path("drawings"));
        const std::string a = Write_Drawing("drawings/A.tca", {{0, 0, 100000, 0}});
        Restart();
        ASSERT_TRUE(Main(opened ? a : ""));
        Add_Line(50000);
        std::filesystem::remove(Path("User/BackUp"));
        std::filesystem::create_directories(Path("User/BackUp"));
        const std::string rescued = Path("rescued.tca").string();
        std::filesystem::remove(rescued);   // the first round's, which a save would ask to replace
        platform::Dialog_Script::Answer_Message(platform::vbYes);
        platform::Dialog_Script::Cancel_File();
        platform::Dialog_Script::Answer_Message(platform::vbYes);
        platform::Dialog_Script::Answer_File(Path("no such folder/x.tca").string());
        platform::Dialog_Script::Answer_Message(platform::vbOK);   // 保存エラー
        platform::Dialog_Script::Answer_Message(platform::vbYes);
        platform::Dialog_Script::Answer_File(rescued);
        Quit_Program();
        EXPECT_TRUE(platform::Dialog_Script::Empty()) << "the offer was not made again";
        EXPECT_EQ(Shown_Titled("書込エラー"), 3);
        EXPECT_EQ(ends_, 1);
        const char* home = std::getenv("HOME");
        const std::filesystem::path folder = opened ? Path("drawings") : std::filesystem::path(home ? home : "");
        for (const platform::Shown_Dialog& shown : platform::Dialog_Script::Shown())
            if (shown.kind == platform::Shown_Dialog::Save_File)
                EXPECT_EQ(std::filesystem::path(shown.prompt).parent_path(), folder) << shown.prompt;
        auto saved = std::make_unique<Drawing_File>();
        ASSERT_EQ(Read_Drawing_File(rescued, *saved), Read_Status::Done);
        EXPECT_EQ(saved->Body.Layers[0].Lines.size(), opened ? 2u : 1u);
        ends_ = 0;
    }
}

// A box file being written behind the event loop when the program closes is whole when the
// program ends: the close waits for it. One that cannot be written (a folder in its place) is
// said in a box at the close, where the guidance line that would say it is going.
namespace held_write {
void Hold(int run) {
    if (run == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
}
}  // namespace held_write

TEST_F(Start_Keeps_Work_Test, The_Close_Waits_For_A_Box_File_Being_Written_And_Says_When_It_Failed) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "a folder in the file's place" : "written");
        Fresh_Folder();
        if (blocked) std::filesystem::create_directories(Path("User/k.txt/kept"));
        Restart();
        ASSERT_TRUE(Main(""));
        Store_Count = 2;
        for (int e = 1; e <= 2; ++e) {
            Store_Name[e] = Store_Name_Fit("身頃" + std::to_string(e));
            Store_Lines[e] = 1;
            Store_Npts[e][1] = 2;
            Store_X[e][1][2] = 1000.0f * static_cast<float>(e);
        }
        const std::string box = Store_File_Bytes();
        std::string at_end = "(the program did not end)";
        Program_End() = [this, &at_end] {
            at_end = std::filesystem::is_directory(Path("User/k.txt")) ? "a folder" : Read("User/k.txt");
        };
        if (blocked) platform::Dialog_Script::Answer_Message(platform::vbOK);
        Box_Writes_Behind(true);
        Store_Run_Hook = &held_write::Hold;
        Store_File_Write_Behind();
        Quit_Program();
        Box_Writes_Behind(false);
        Store_Run_Hook = nullptr;
        EXPECT_TRUE(at_end == (blocked ? "a folder" : box)) << "the box file was not whole when the program ended";
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        EXPECT_EQ(Shown_Titled("書込エラー"), blocked ? 1 : 0);
        if (blocked) EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt, "< 保管庫 >    k.txt を書き込めませんでした。");
    }
}

// A box file that reads damaged at the start is told then: which file, how many entries were
// read, where the damaged file is kept. Whole files say nothing.
TEST_F(Start_Keeps_Work_Test, A_Damaged_Box_File_Is_Told_At_The_Start) {
    // One whole entry, then one cut in its lines: both are read (the second with the line it
    // holds), the file is damaged.
    const std::string damaged =
        "----------\r\n 1 \r\n 0 \r\nfirst\r\n 2 \r\n 0 \r\n 0 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
        " 0 \r\n 0 \r\n\r\n----------\r\n 5 \r\n 0 \r\nsecond\r\n 2 \r\n";
    struct Case {
        const char* name;
        bool parts_damaged, collars_damaged;
    };
    const Case cases[] = {
        {"both whole", false, false},
        {"the parts box damaged", true, false},
        {"the collar box damaged", false, true},
        {"both damaged", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_Folder();
        Write("User/k.txt", c.parts_damaged ? damaged : "EOF\r\n");
        Write("Eri.txt", c.collars_damaged ? damaged : "EOF\r\n");
        Restart();
        for (int i = 0; i < c.parts_damaged + c.collars_damaged; ++i) platform::Dialog_Script::Answer_Message(platform::vbOK);
        ASSERT_TRUE(Main(""));
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        std::vector<std::string> told;
        for (const platform::Shown_Dialog& shown : platform::Dialog_Script::Shown())
            if (shown.title == "保管庫の読込") told.push_back(shown.prompt);
        std::vector<std::string> expected;
        if (c.parts_damaged) expected.push_back(Path("User/k.txt").string());
        if (c.collars_damaged) expected.push_back(Path("Eri.txt").string());
        ASSERT_EQ(told.size(), expected.size());
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].rfind(expected[i] + "\n\n", 0), 0u) << told[i];
            EXPECT_NE(told[i].find("読めた 2 件"), std::string::npos) << told[i];
            EXPECT_NE(told[i].find(expected[i] + ".damaged"), std::string::npos) << told[i];
        }
    }
}

// A start can always be made: whatever bytes the backup, the settings or the calibration table
// hold, the program starts, says which file it could not read whole, restores every whole line
// record behind a damaged layer count, puts the factory value in every settings entry that is no
// value its owner writes, and keeps each damaged file aside before the close replaces it (or
// leaves it as it was, where the close writes no new one).
TEST_F(Start_Keeps_Work_Test, A_Start_Is_Made_Whatever_The_Program_Files_Hold) {
    std::vector<std::vector<float>> twenty;
    for (int i = 0; i < 20; ++i) twenty.push_back({0, 1000.0f * i, 300000, 1000.0f * i});
    Set_Lines(twenty);
    const std::string backup = Backup_Bytes();
    Line_Count[1] = 0;
    const auto with_layer_count = [&backup](std::int16_t count) {
        std::string bytes = backup;
        const std::size_t at = std::size_t{Header_Width} * (Header_Capacity + 2);
        bytes[at] = static_cast<char>(count & 0xFF);
        bytes[at + 1] = static_cast<char>(count >> 8 & 0xFF);
        return bytes;
    };
    std::string noise;
    std::uint32_t seed = 0x2545F491u;
    for (int k = 0; k < 60000; ++k) noise += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    std::string big_numbers, big_numbers_on_one_line;
    for (int n = 0; n <= 1000; ++n) big_numbers += "1e39\r\n", big_numbers_on_one_line += "1e39";
    struct Case {
        const char* name;
        std::string backup, option, calibration;
        int lines;            // restored
        const char* told;     // the title of the box that tells the damage
        const char* kept;     // the damaged file kept aside at the close
    };
    const Case cases[] = {
        {"backup layer count 32767", with_layer_count(32767), "", "", 20, "控えの読込", "User/BackUp"},
        {"backup layer count 3", with_layer_count(3), "", "", 20, "控えの読込", "User/BackUp"},
        {"backup layer count 100", with_layer_count(100), "", "", 20, "控えの読込", "User/BackUp"},
        {"backup of random bytes", noise, "", "", 0, "控えの読込", "User/BackUp"},
        {"settings of random bytes", backup, noise.substr(0, 20000), "", 20, "設定の読込", "User/Option"},
        {"settings of 1,001 lines 1e39", backup, big_numbers, "", 20, "設定の読込", "User/Option"},
        {"settings of 1e39 on one line", backup, big_numbers_on_one_line, "", 20, "設定の読込", "User/Option"},
        {"calibration table of random bytes", backup, "", noise.substr(0, 3000), 20, "表示調整の読込", "temp/Zazeru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_Folder();
        Write("User/BackUp", c.backup);
        if (!c.option.empty()) Write("User/Option", c.option);
        if (!c.calibration.empty()) Write("temp/Zazeru", c.calibration);
        const std::string damaged = Read(c.kept);
        Restart();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        ASSERT_TRUE(Main(""));
        EXPECT_TRUE(platform::Dialog_Script::Empty()) << "the damage was not told";
        EXPECT_EQ(Shown_Titled(c.told), 1);
        EXPECT_EQ(Line_Count[1], c.lines);
        // No entry holds a value its owner could not have written: the view-return panel stays
        // hidden, the check box of entry 34 unticked.
        EXPECT_EQ(Settings_Holder().cehc_04, 0);
        EXPECT_TRUE(Option_Entry_Sound(34, Options[34])) << Options[34];
        Quit_Program();
        // Kept aside where the close replaced it, and where it did not, left as it was.
        EXPECT_TRUE(Read(std::string(c.kept) + ".damaged") == damaged || Read(c.kept) == damaged)
            << "the damaged file was lost";
    }
}

// Another program holding the folder's lock (a process of its own that takes it as the program
// does): a start is told the folder is in use and changes none of the files there; once that
// program has died, the start goes ahead.
TEST_F(Start_Keeps_Work_Test, A_Second_Program_On_The_Folder_Is_Told_And_Changes_Nothing) {
    Write_Option({{1, "/drawings/first.tca"}});
    Set_Lines({{0, 0, 100000, 0}});
    ASSERT_TRUE(Backup_Save());
    Write("User/k.txt", "EOF\r\n");
    Line_Count[1] = 0;
    std::vector<std::pair<std::filesystem::path, std::string>> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_))
        if (entry.is_regular_file()) before.emplace_back(entry.path(), Read(entry.path().lexically_relative(dir_).string()));
    const std::string lock_path = basic::Resolve_Path(User_Lock_File).string();

    int ready[2], hold[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(hold), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        // Only system calls here: the test process may have threads. The child ends when the
        // test lets go of its end of `hold`, or when the test process ends.
        close(ready[0]);
        close(hold[1]);
        const int fd = open(lock_path.c_str(), O_RDWR | O_CREAT, 0644);
        const char taken = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        if (write(ready[1], &taken, 1) != 1) _exit(2);
        char end;
        while (read(hold[0], &end, 1) > 0) {
        }
        _exit(0);
    }
    close(ready[1]);
    close(hold[0]);
    struct Other_Ends {
        pid_t pid;
        int hold;
        void End() {
            if (pid <= 0) return;
            kill(pid, SIGKILL);
            int status = 0;
            waitpid(pid, &status, 0);
            close(hold);
            pid = 0;
        }
        ~Other_Ends() { End(); }
    } other_program{other, hold[1]};
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    ASSERT_EQ(taken, 'y');

    Restart();
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    EXPECT_FALSE(Main("")) << "the start went ahead";
    EXPECT_TRUE(platform::Dialog_Script::Empty());
    ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
    EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt, Path("User").string() + "\n\n" + std::string(Folder_In_Use_Message));
    EXPECT_EQ(Line_Count[1], 0) << "the first program's drawing was read";
    for (const auto& [path, bytes] : before) {
        SCOPED_TRACE(path.string());
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_TRUE(Read(path.lexically_relative(dir_).string()) == bytes);
    }

    other_program.End();
    Restart();
    EXPECT_TRUE(Main("")) << "the lock outlived the program that held it";
    EXPECT_EQ(Line_Count[1], 1);
    Quit_Program();
}

// A second program started on a User folder the first holds is refused, also where the folder
// cannot be written (the lock file cannot be made there, or was made by an earlier run). The
// first program is a process of its own that takes the lock as the program does.
TEST_F(Start_Keeps_Work_Test, A_Second_Program_Is_Refused_On_A_Folder_That_Cannot_Be_Written) {
    const struct {
        const char* name;
        bool protect;
        bool lock_file;   // the lock file an earlier run made is there
    } cases[] = {
        {"a working folder", false, false},
        {"a write-protected folder", true, false},
        {"a write-protected folder with the lock file of an earlier run", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Fresh_Folder();
        std::filesystem::remove(Path("User/.lock"));
        if (c.lock_file) Write("User/.lock", "");
        std::unique_ptr<Write_Protected> protect;
        if (c.protect) protect = std::make_unique<Write_Protected>(dir_, Path("User"));

        int output[2], input[2];
        ASSERT_EQ(pipe(output), 0);
        ASSERT_EQ(pipe(input), 0);
        const pid_t first = fork();
        ASSERT_GE(first, 0);
        if (first == 0) {
            dup2(input[0], 0);
            dup2(output[1], 1);
            for (const int end : {input[0], input[1], output[0], output[1]}) close(end);
            execl(LOCK_PROBE, LOCK_PROBE, dir_.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(input[0]);
        close(output[1]);
        char taken = 0;
        EXPECT_EQ(read(output[0], &taken, 1), 1);
        EXPECT_EQ(taken, 'H') << "the first program could not take the lock";

        Restart();
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        EXPECT_FALSE(Main("")) << "the second program started";
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        ASSERT_EQ(platform::Dialog_Script::Shown().size(), 1u);
        EXPECT_EQ(platform::Dialog_Script::Shown()[0].prompt,
                  Path("User").string() + "\n\n" + std::string(Folder_In_Use_Message));

        close(input[1]);
        close(output[0]);
        int status = 0;
        waitpid(first, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

}  // namespace

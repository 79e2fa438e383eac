/*
 * Exercises the path and file functions of basic against a real folder tree. A fixture builds a
 * small program folder for each test and makes it the program's folder, so paths with backslashes
 * and any mix of case resolve inside it. The tests then compare the functions' results with what
 * std::filesystem sees on disk. Several cases need a file system that tells upper from lower case
 * and allows symbolic links and pipes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <sys/stat.h>

#include "core/basic/paths.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder, named after the test, and puts the former program folder back
// afterwards. That folder is state shared by the whole process, so a test that left it changed
// would affect the tests that run after it.
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to be read before Set_App_Dir below replaces it, as TearDown restores this value.
        saved_ = basic::App_Dir();
        root_ = Test_Temp_Dir(std::string("drimosa_paths_") +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before its TearDown may have left, so that old files cannot
        // change the results.
        fs::remove_all(root_);
        fs::create_directories(root_ / "User" / "履歴");
        fs::create_directories(root_ / "temp");
        // The names on disk are in mixed case on purpose, since the tests ask for them in other
        // spellings. The six bytes of "backup" are what File_Length is later expected to return.
        Write(root_ / "User" / "BackUp", "backup");
        Write(root_ / "User" / "Option", "1\r\n");
        basic::Set_App_Dir(root_);
    }
    void TearDown() override {
        basic::Set_App_Dir(saved_);
        fs::remove_all(root_);
    }
    // Writes directly through the standard library, so the starting state does not depend on the
    // functions under test. The stream is a temporary and closes at the end of the statement, so
    // the bytes can be read right after the call. The folder must exist already.
    static void Write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path saved_;
    fs::path root_;
};

TEST_F(Paths, ResolvesComponentsWithoutCase) {
    // Components that exist take the spelling on disk, and from the first missing one on the given
    // spelling stays: user\NewFolder\new.TXT becomes User/NewFolder/new.TXT. A leading backslash
    // still means the program folder, and a trailing one or a single dot adds nothing.
    const struct {
        const char* program_path;
        fs::path expected;  // relative to the program folder unless absolute
    } cases[] = {
        {"user\\BackUp", "User/BackUp"},
        {"USER\\backup", "User/BackUp"},
        {"User\\Option", "User/Option"},
        {"\\User\\履歴\\0.tca", "User/履歴/0.tca"},
        {"user\\NewFolder\\new.TXT", "User/NewFolder/new.TXT"},
        {"temp\\mf-08", "temp/mf-08"},
        {"user\\", "User"},
        {"user\\.\\backup", "User/BackUp"},
        {"書庫\\書庫1\\t12.jpg", "書庫/書庫1/t12.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(basic::Resolve_Path(c.program_path), root_ / c.expected) << c.program_path;

}

// A path the user chose (absolute) names exactly what it spells, also inside the program folder.
TEST_F(Paths, AbsolutePathsAreUsedAsSpelled) {
    const std::string absolute = (root_ / "user" / "OPTION").string();
    EXPECT_EQ(basic::Resolve_Path(absolute), root_ / "user" / "OPTION");
    // The disk has User/Option, so an absolute path spelled user/OPTION finds nothing, although
    // the relative form would be matched.
    EXPECT_FALSE(basic::File_Exists(absolute));
    EXPECT_TRUE(basic::File_Exists((root_ / "User" / "Option").string()));

    // Three names that differ in case alone must end up as three files. If a write or copy to an
    // absolute path were matched without case, it would land in shirt.tca and change "lower".
    Write(root_ / "temp" / "shirt.tca", "lower");
    const std::string upper = (root_ / "temp" / "Shirt.tca").string();
    std::string bytes;
    EXPECT_FALSE(basic::Read_File(upper, bytes));
    ASSERT_TRUE(basic::Write_File_Atomic(upper, "upper"));
    ASSERT_TRUE(basic::File_Copy(upper, (root_ / "temp" / "SHIRT.tca").string()));
    for (const auto& [name, contents] : {std::pair{"shirt.tca", "lower"}, {"Shirt.tca", "upper"}, {"SHIRT.tca", "upper"}}) {
        ASSERT_TRUE(basic::Read_File((root_ / "temp" / name).string(), bytes)) << name;
        EXPECT_EQ(bytes, contents) << name;
    }
}

TEST_F(Paths, PrefersTheExactSpellingWhenSeveralExist) {
    Write(root_ / "temp" / "a.txt", "1");
    Write(root_ / "temp" / "A.txt", "2");
    EXPECT_EQ(basic::Resolve_Path("temp\\A.txt"), root_ / "temp" / "A.txt");
    // Neither file is spelled a.TXT, so both match equally well; A.txt, the first in byte order,
    // is expected.
    EXPECT_EQ(basic::Resolve_Path("temp\\a.TXT"), root_ / "temp" / "A.txt");
}

TEST_F(Paths, FileServices) {
    EXPECT_TRUE(basic::File_Exists("user\\option"));
    // A folder is not a file and a file is not a folder: both questions answer no for the other
    // kind.
    EXPECT_FALSE(basic::File_Exists("user"));
    EXPECT_TRUE(basic::Folder_Exists("USER"));
    EXPECT_FALSE(basic::Folder_Exists("user\\option"));
    EXPECT_EQ(basic::File_Length("user\\backup"), 6);
    // -1 marks a missing file, which keeps it apart from an empty one, whose length is 0.
    EXPECT_EQ(basic::File_Length("user\\missing"), -1);

    // None of the three levels exists yet; one call has to create them all, below the existing
    // User folder.
    EXPECT_TRUE(basic::Folder_Create("user\\日時で保管\\a\\b"));
    EXPECT_TRUE(fs::is_directory(root_ / "User" / "日時で保管" / "a" / "b"));

    EXPECT_TRUE(basic::File_Copy("user\\backup", "user\\BackUp2"));
    std::string bytes;
    ASSERT_TRUE(basic::Read_File("User\\BACKUP2", bytes));
    EXPECT_EQ(bytes, "backup");
    // A copy without a source must fail before it creates the target, as the next line checks.
    EXPECT_FALSE(basic::File_Copy("user\\missing", "user\\x"));
    EXPECT_FALSE(basic::File_Exists("user\\x"));

    // Renaming never replaces an existing file.
    EXPECT_FALSE(basic::File_Rename("user\\backup2", "user\\backup"));
    EXPECT_TRUE(basic::File_Rename("user\\backup2", "user\\BackUp3"));
    EXPECT_TRUE(fs::exists(root_ / "User" / "BackUp3"));
    // The rename above took the source away, so the same name can't be renamed again.
    EXPECT_FALSE(basic::File_Rename("user\\backup2", "user\\backup4"));

    EXPECT_TRUE(basic::File_Delete("user\\backup3"));
    EXPECT_FALSE(basic::File_Delete("user\\backup3"));
    // Deleting is for files: a folder is refused and stays with its contents.
    EXPECT_FALSE(basic::File_Delete("user"));
    EXPECT_TRUE(fs::is_directory(root_ / "User"));
}

TEST_F(Paths, DirListMatchesPatternsWithoutCase) {
    Write(root_ / "User" / "履歴" / "1.tca", "");
    Write(root_ / "User" / "履歴" / "10.TCA", "");
    Write(root_ / "User" / "履歴" / "2.txt", "");
    // A folder whose name fits *.tca; it must not appear in the lists, which hold files.
    fs::create_directories(root_ / "User" / "履歴" / "sub.tca");
    // The order is part of the expectation: "1.tca" comes before "10.TCA" because the point sorts
    // before the digit 0.
    EXPECT_EQ(basic::Dir_List("user\\履歴", "*.tca"), (std::vector<std::string>{"1.tca", "10.TCA"}));
    EXPECT_EQ(basic::Dir_List("user\\履歴", "?.*"), (std::vector<std::string>{"1.tca", "2.txt"}));
    EXPECT_EQ(basic::Dir_List("user\\履歴").size(), 3u);
    Write(root_ / "User" / "履歴" / "noext", "");
    // "*.*" also takes a name without a point, so noext makes the count 4, and "n*.*" finds it as
    // well.
    EXPECT_EQ(basic::Dir_List("user\\履歴", "*.*").size(), 4u);
    EXPECT_EQ(basic::Dir_List("user\\履歴", "n*.*"), (std::vector<std::string>{"noext"}));
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(basic::Dir_List("user\\missing").empty());
}

TEST_F(Paths, AtomicWriteReplacesWholeFileOrNothing) {
    ASSERT_TRUE(basic::Write_File_Atomic("user\\backup", "new contents"));
    std::string bytes;
    ASSERT_TRUE(basic::Read_File("User\\BackUp", bytes));
    EXPECT_EQ(bytes, "new contents");
    EXPECT_TRUE(basic::Write_File_Atomic("temp\\Empty", ""));
    EXPECT_EQ(basic::File_Length("temp\\empty"), 0);

    // A missing folder or a folder in the way fails and leaves nothing behind.
    EXPECT_FALSE(basic::Write_File_Atomic("nofolder\\file", "x"));
    EXPECT_FALSE(basic::Write_File_Atomic("user", "x"));
    EXPECT_TRUE(fs::is_directory(root_ / "User"));
    // Looks for leftover temporary names next to the targets, after the successful write and after
    // the failed ones.
    for (const auto& entry : fs::directory_iterator(root_ / "User"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();

    // Filled beforehand to show that a failed read leaves the caller's string as it was.
    bytes = "kept";
    EXPECT_FALSE(basic::Read_File("user\\missing", bytes));
    EXPECT_EQ(bytes, "kept");
}

// Replacing a file keeps what the user set on it: its permissions, a symbolic link to it, and a
// read-only file is refused rather than replaced. Any name the folder allows can be written.
TEST_F(Paths, AtomicWriteKeepsTheTargetsModeLinkAndName) {
    const fs::path plain = root_ / "temp" / "plain.tca";
    Write(plain, "old");
    // Mode 640, which differs from the 644 a new file usually gets, so a replacement that did not
    // take over the old mode would show.
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(basic::Write_File_Atomic(plain.string(), "new"));
    EXPECT_EQ(fs::status(plain).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const fs::path locked = root_ / "temp" / "locked.tca";
    Write(locked, "old");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Renaming over a file needs write permission on the folder, not on the file, so a replacement
    // done that way would get past mode 444. The refusal has to come from the target's own mode.
    EXPECT_FALSE(basic::Write_File_Atomic(locked.string(), "new"));
    std::string bytes;
    ASSERT_TRUE(basic::Read_File(locked.string(), bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(fs::status(locked).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    fs::create_directories(root_ / "real");
    const fs::path real = root_ / "real" / "drawing.tca";
    Write(real, "old");
    const fs::path link = root_ / "temp" / "link.tca";
    // The link and the file it points to are in different folders. The new bytes must reach the
    // real file, and the link must stay a link instead of being replaced by a file.
    fs::create_symlink(real, link);
    ASSERT_TRUE(basic::Write_File_Atomic(link.string(), "new"));
    EXPECT_TRUE(fs::is_symlink(link));
    ASSERT_TRUE(basic::Read_File(real.string(), bytes));
    EXPECT_EQ(bytes, "new");

    // This leaves 17 bytes, so a temporary name made by adding more than that to the target's name
    // would be too long to create.
    const std::string long_name = std::string(234, 'a') + ".tca";   // 238 bytes; the limit is 255
    ASSERT_TRUE(basic::Write_File_Atomic((root_ / "temp" / long_name).string(), "long"));
    EXPECT_EQ(basic::File_Length((root_ / "temp" / long_name).string()), 4);
    for (const auto& entry : fs::directory_iterator(root_ / "temp"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A write replaces a regular file or nothing: a pipe at the name, or a link to one, stays what it
// is, and the read sees something that is not a file there.
TEST_F(Paths, AtomicWriteReplacesNothingButARegularFile) {
    const fs::path pipe = root_ / "temp" / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const fs::path link = root_ / "User" / "Linked";
    fs::create_symlink(pipe, link);
    // Runs once on the pipe itself and once through the link. Opening a pipe for writing normally
    // waits for a reader, so a write that opened the target without looking at its kind could hang
    // here.
    for (const fs::path& target : {pipe, link}) {
        SCOPED_TRACE(target.filename().string());
        EXPECT_FALSE(basic::Write_File_Atomic(target.string(), "new"));
        EXPECT_FALSE(basic::Write_File_Replace(target.string(), "new"));
        EXPECT_TRUE(fs::is_fifo(pipe));
        // The link reports Other as well, so the kind is that of what the link points to.
        EXPECT_EQ(basic::Path_Kind_Of(target.string()), basic::Path_Kind::Other);
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(basic::Path_Kind_Of("user\\backup"), basic::Path_Kind::Regular);
    EXPECT_EQ(basic::Path_Kind_Of("user\\missing"), basic::Path_Kind::None);
}

// Does not use the fixture, so it saves and restores the program folder itself. On Linux
// /proc/self/exe is a link to the running program, which gives the expected folder independently.
TEST(AppDir, DefaultsToTheExecutableFolder) {
    const fs::path saved = basic::App_Dir();
    basic::Set_App_Dir_From_Executable();
    EXPECT_EQ(basic::App_Dir(), fs::read_symlink("/proc/self/exe").parent_path());
    basic::Set_App_Dir(saved);
}

}  // namespace

/*
 * Checks how a library is looked up by name and how the result is worded. Check_File takes a name
 * and a list of folders and answers with a text: the size of the first usable regular file, or
 * that the name is not installed. The lookup cases build real files, links, folders and a pipe
 * below a temporary folder, so their outcome does not depend on the libraries of the machine. The
 * wording and the list of system folders are tested on their own.
 */
#include "checker/runtime_check.h"
#include "checker/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

namespace fs = std::filesystem;
using halvex::Check_File;
using halvex::Found_Text;
using halvex::Missing_Text;

// The first text is given as escapes because the voicing mark is a code point of its own (U+FF9E
// after U+FF7D), a difference that is hard to see in a literal.
TEST(Halvex_Result_Texts, Are_Written_In_Half_Width_Katakana_With_Their_Blanks) {
    // " ｻｲｽﾞは 1234567ﾊﾞｲﾄです。", spelled out by code point.
    EXPECT_EQ(Found_Text(1234567),
              " \uFF7B\uFF72\uFF7D\uFF9E\u306F 1234567\uFF8A\uFF9E\uFF72\uFF84\u3067\u3059\u3002");
    EXPECT_EQ(Found_Text(0), " ｻｲｽﾞは 0ﾊﾞｲﾄです。");
    // Sizes beyond 32 bits are written in full, without grouping.
    EXPECT_EQ(Found_Text(5'000'000'000ULL), " ｻｲｽﾞは 5000000000ﾊﾞｲﾄです。");
    EXPECT_EQ(Missing_Text("libQt6Core.so.6"),
              "libQt6Core.so.6\u304C\u30A4\u30F3\u30B9\u30C8\u30FC\u30EB\u3055\u308C\u3066\u3044"
              "\u307E\u305B\u3093\u3002");
}

TEST(Halvex_System_Folders, Are_The_Multiarch_Folder_Then_Lib64_Then_Lib) {
    const auto folders = halvex::System_Folders();
    ASSERT_EQ(folders.size(), 3u);
    // "/usr/lib/<triplet>/" with a triplet of one folder name.
    const std::string prefix = "/usr/lib/";
    // Each folder ends in a slash, the same form the fixture below hands to Check_File.
    ASSERT_TRUE(folders[0].starts_with(prefix) && folders[0].ends_with("/")) << folders[0];
    // For "/usr/lib/x86_64-linux-gnu/" this is 26 - 9 - 1 = 16 characters. For a bare "/usr/lib/"
    // the unsigned count wraps to the largest value, substr still gives an empty string, and the
    // next check fails.
    const std::string triplet =
        folders[0].substr(prefix.size(), folders[0].size() - prefix.size() - 1);
    EXPECT_FALSE(triplet.empty());
    EXPECT_EQ(triplet.find('/'), std::string::npos) << triplet;
    EXPECT_EQ(folders[1], "/usr/lib64/");
    EXPECT_EQ(folders[2], "/usr/lib/");
}

// Three folders standing in for the library folders, searched in the order first, second, third.
class Halvex_Search_Order : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // folder of its own.
    halvex_test::Temp_Folder root;
    std::vector<std::string> folders;

    void SetUp() override {
        for (const char* name : {"first", "second", "third"}) {
            fs::create_directory(root.path() / name);
            folders.push_back((root.path() / name).string() + "/");
        }
    }
    fs::path In(const std::string& folder, const std::string& name) const {
        return root.path() / folder / name;
    }
};

TEST_F(Halvex_Search_Order, Each_Kind_Of_Entry_Gives_Its_Result) {
    struct Case {
        const char* what;
        std::string name;
        std::function<void()> make;
        std::string expected;
    };
    // All cases share the same three folders and nothing is removed between them, so each needs a
    // name no other case uses. The lambdas only run in the loop below, just before their check.
    const std::vector<Case> cases = {
        {"only in the second folder", "libtwo.so.1", [&] { root.Write("second/libtwo.so.1", 7); },
         " ｻｲｽﾞは 7ﾊﾞｲﾄです。"},
        {"in the first and the third: the first wins", "libboth.so.1",
         [&] {
             // The two sizes differ so that the expected text tells which copy was taken.
             root.Write("first/libboth.so.1", 3);
             root.Write("third/libboth.so.1", 11);
         },
         " ｻｲｽﾞは 3ﾊﾞｲﾄです。"},
        {"in none of them", "libnone.so.1", [] {}, "libnone.so.1がインストールされていません。"},
        {"an empty file", "libempty.so.1", [&] { root.Write("third/libempty.so.1", 0); }, " ｻｲｽﾞは 0ﾊﾞｲﾄです。"},
        {"a link reports the size of the file it names", "liblink.so.1",
         [&] {
             // "elsewhere" is not in the search list, so the file can only be reached through the
             // link. The link's own size would be the length of the target path, which is more
             // than 13.
             const fs::path target = root.Write("elsewhere/libreal.so.1.2.3", 13);
             fs::create_symlink(target, In("first", "liblink.so.1"));
         },
         " ｻｲｽﾞは 13ﾊﾞｲﾄです。"},
        {"a dangling link is not installed", "libdangling.so.1",
         [&] { fs::create_symlink(root.path() / "gone", In("first", "libdangling.so.1")); },
         "libdangling.so.1がインストールされていません。"},
        {"a dangling link in the first folder gives way to a later copy", "libshadow.so.1",
         [&] {
             fs::create_symlink(root.path() / "gone", In("first", "libshadow.so.1"));
             root.Write("third/libshadow.so.1", 5);
         },
         " ｻｲｽﾞは 5ﾊﾞｲﾄです。"},
        {"a folder of that name is not installed", "libfolder.so.1",
         [&] { fs::create_directory(In("second", "libfolder.so.1")); },
         "libfolder.so.1がインストールされていません。"},
        {"a folder in the first folder gives way to a file in the second", "libmixed.so.1",
         [&] {
             fs::create_directory(In("first", "libmixed.so.1"));
             root.Write("second/libmixed.so.1", 9);
         },
         " ｻｲｽﾞは 9ﾊﾞｲﾄです。"},
        {"a link to a folder is not installed", "libdirlink.so.1",
         [&] {
             fs::create_directory(root.path() / "adir");
             fs::create_symlink(root.path() / "adir", In("first", "libdirlink.so.1"));
         },
         "libdirlink.so.1がインストールされていません。"},
        {"a loop of links cannot be read and is not installed", "libloop.so.1",
         [&] {
             // Each link names the other, so following either never reaches a file. The first can
             // be made before its target exists, because a symbolic link does not need one.
             fs::create_symlink(In("first", "libloop.so.1"), In("second", "libloop.so.1"));
             fs::create_symlink(In("second", "libloop.so.1"), In("first", "libloop.so.1"));
         },
         "libloop.so.1がインストールされていません。"},
        {"a pipe of that name is not installed and does not stall the check", "libpipe.so.1",
         [&] { ASSERT_EQ(::mkfifo(In("first", "libpipe.so.1").c_str(), 0644), 0); },
         "libpipe.so.1がインストールされていません。"},
        {"a name with subfolders is looked up below each folder",
         "qt6/plugins/platforms/libqxcb.so",
         [&] { root.Write("second/qt6/plugins/platforms/libqxcb.so", 21); },
         " ｻｲｽﾞは 21ﾊﾞｲﾄです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        // In the pipe case nobody writes: a plain blocking open for reading would wait here
        // forever, so the type has to be known before the file is opened.
        EXPECT_EQ(Check_File(c.name, folders), c.expected);
    }
}

// The name is one that a glibc system really has, so a lookup that fell back on the system folders
// would be noticed.
TEST_F(Halvex_Search_Order, Nothing_Is_Installed_When_None_Of_The_Folders_Exists) {
    const std::vector<std::string> absent = {(root.path() / "no1/").string(),
                                             (root.path() / "no2/").string(),
                                             (root.path() / "no3/").string()};
    EXPECT_EQ(Check_File("libc.so.6", absent), "libc.so.6がインストールされていません。");
}

TEST_F(Halvex_Search_Order, File_Exists_Is_True_For_A_Readable_Regular_File_Only) {
    root.Write("first/plain", 1);
    fs::create_directory(In("first", "folder"));
    EXPECT_TRUE(halvex::File_Exists(In("first", "plain").string()));
    EXPECT_FALSE(halvex::File_Exists(In("first", "folder").string()));
    EXPECT_FALSE(halvex::File_Exists(In("first", "missing").string()));
    EXPECT_FALSE(halvex::File_Exists(""));
}

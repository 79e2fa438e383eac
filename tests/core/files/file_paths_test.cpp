// Bare file names and the existence tests of files and folders.
#include "core/files/file_paths.h"
#include "core/model/registers.h"
#include "files_fixture.h"
#include "support/drawing_name.h"

namespace files_test {
namespace {

using File_Paths_Test = Files_Test;

// Each name is set through Name_Drawing, cut by File_Name_Parts and read back from Msg_Text. Both
// kinds of separator end the folder part, and a path that stops at a separator leaves an empty
// name. The suffix goes when it is .TCA or .tca, while x.Tca and spec.jcc keep theirs.
TEST_F(File_Paths_Test, BareNameOfTheCurrentFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\a\\b\\shirt.TCA", "shirt"}, {"shirt", "shirt"},     {"C:\\a\\b\\", ""},
        {"/home/u/前身頃.tca", "前身頃"},   {"C:\\a\\spec.jcc", "spec.jcc"}, {"x.Tca", "x.Tca"},
        {"", ""},
    };
    for (const auto& [file, bare] : cases) {
        SCOPED_TRACE(file);
        Name_Drawing(file);
        File_Name_Parts();
        EXPECT_EQ(Msg_Text, bare);
    }
}

TEST_F(File_Paths_Test, FilesAndFoldersAreToldApart) {
    Write_Bytes(dir / "User" / "a.jpg", "x");
    Write_Bytes(dir / "User" / ".hidden", "x");
    struct Case {
        std::string query;
        int file_found;
        int folder_found;
    };
    // A hit is -1 and a miss 0. Relative queries resolve against the program folder whatever their
    // case, a pattern needs one matching file, and .hidden counts as neither although it exists.
    const Case cases[] = {
        {(dir / "User").string(), 0, -1},          {(dir / "User" / "a.jpg").string(), -1, 0},
        {"User\\a.jpg", -1, 0},                    {"user\\A.JPG", -1, 0},
        {(dir / "User" / "*.jpg").string(), -1, 0}, {(dir / "User" / "*.png").string(), 0, 0},
        {(dir / "User" / ".hidden").string(), 0, 0}, {(dir / "none").string(), 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        Path_Query = c.query;
        Path_Exists();
        // Both tests answer in Path_Found, so this result is checked before Folder_Exists
        // overwrites it.
        EXPECT_EQ(Path_Found, c.file_found);
        Folder_Exists();
        EXPECT_EQ(Path_Found, c.folder_found);
    }
    Path_Query = "User\\新しい棚";
    Folder_Create();
    // Creating a folder that is already there must leave it in place.
    Folder_Create();
    Folder_Exists();
    EXPECT_EQ(Path_Found, -1);
}

}  // namespace
}  // namespace files_test

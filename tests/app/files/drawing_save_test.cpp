// Saving through the save dialog: versions, what a cancelled or failed save leaves, the
// overwrite history and the atomic replacement of the target.
#include <sys/inotify.h>
#include <unistd.h>

#include <memory>

#include "app/file_menu.h"
#include "app/run_state.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "core/files/backup_file.h"
#include "core/files/file_paths.h"
#include "support/drawing_name.h"
#include "window_files_fixture.h"

namespace files_test {
namespace {

class Drawing_Save_Test : public Window_Files_Test {
protected:
    void SetUp() override {
        Window_Files_Test::SetUp();
        Cmd_Name = "保存_New";
        Name_Drawing("/old/name.tca");
        Modified = -1;
    }
};

TEST_F(Drawing_Save_Test, SavesVersionFiveOrTwoByCommandName) {
    struct Case {
        const char* cmd;
        std::size_t size;
        const char* version;
    };
    const Case cases[] = {{"保存_New", 50212u, "5"}, {"保存_Old", 5204u, "2"}, {"", 5204u, "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd);
        Cmd_Name = c.cmd;
        Modified = -1;
        Layer_Count = 2;
        const std::string path = (dir / "out.tca").string();
        platform::Dialog_Script::Answer_File(path);
        File_Save();
        const std::string bytes = Read_Bytes(path);
        EXPECT_EQ(bytes.size(), c.size);
        EXPECT_EQ(bytes.substr(0, path.size()), path);
        EXPECT_EQ(basic::Trim(bytes.substr(100, 100)), c.version);
        EXPECT_EQ(Cur_File, path);
        EXPECT_EQ(Path_Query, path);
        EXPECT_EQ(Modified, 0);
        EXPECT_EQ(Layer_Count, 1);
        EXPECT_EQ(History_Reason, "保存");
    }
    const auto& shown = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(shown.kind, platform::Shown_Dialog::Save_File);
    EXPECT_EQ(shown.filter, "Drimosa(*.tca)|*.tca|仕様書(*.jcc)|*.jcc");
}

TEST_F(Drawing_Save_Test, SpecificationSheetsListTheirFilterFirst) {
    Doc_Kind = "仕様書";
    platform::Dialog_Script::Answer_File((dir / "s.jcc").string());
    File_Save();
    EXPECT_EQ(platform::Dialog_Script::Shown().back().filter, "仕様書(*.jcc)|*.jcc|Drimosa(*.tca)|*.tca");
}

TEST_F(Drawing_Save_Test, DatedModeProposesTheDateAndTime) {
    Mode_Name = "日時で保管";
    platform::Dialog_Script::Cancel_File();
    File_Save();
    EXPECT_EQ(platform::Dialog_Script::Shown().back().prompt, "24年03月05  14時07分");
}

TEST_F(Drawing_Save_Test, CancelledSaveKeepsTheDrawingAndItsChangedMark) {
    Add_Line(1, {{0, 0}, {100, 0}});  // short: a save would remove it
    platform::Dialog_Script::Cancel_File();
    File_Save();
    EXPECT_EQ(Modified, -1);
    EXPECT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Cur_File, "/old/name.tca");
    EXPECT_TRUE(std::filesystem::exists(dir / "User" / "履歴" / "200.tca"));
    EXPECT_EQ(Autosave_Count, 0);
}

TEST_F(Drawing_Save_Test, SaveCleansUpTheLines) {
    Add_Line(1, {{0, 0}, {100, 0}});
    Add_Line(1, {{0, 0}, {5000, 0}});
    platform::Dialog_Script::Answer_File((dir / "c.tca").string());
    File_Save();
    ASSERT_EQ(Line_Count[1], 1);
    EXPECT_EQ(Line_X[1][1][2], 5000.0f);
}

TEST_F(Drawing_Save_Test, FailedWriteShowsAMessageAndKeepsTheOldFile) {
    file_ui::Set_File_Label("name");
    const auto target = dir / "keep.tca";
    Write_Bytes(target, "old contents");
    std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool writable = ::access(dir.c_str(), W_OK) == 0;  // root may still write
    if (!writable) {
        platform::Dialog_Script::Answer_File(target.string());
        platform::Dialog_Script::Answer_Message(platform::vbYes);
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        File_Save();
        EXPECT_EQ(Read_Bytes(target), "old contents");
        EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Message);
        EXPECT_EQ(Modified, -1);
        EXPECT_EQ(Cur_File, "/old/name.tca");
    }
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);

    // A folder that does not exist fails on any account.
    const auto nowhere = dir / "no" / "such" / "folder" / "x.tca";
    platform::Dialog_Script::Answer_File(nowhere.string());
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    File_Save();
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    const auto& box = platform::Dialog_Script::Shown().back();
    EXPECT_EQ(box.kind, platform::Shown_Dialog::Message);
    EXPECT_NE(box.prompt.find(nowhere.string()), std::string::npos);
    EXPECT_EQ(Modified, -1);
    EXPECT_EQ(Cur_File, "/old/name.tca");
    EXPECT_EQ(file_ui::CommonDialog1().FileName(), "name");
}

// A name the user typed is the file's name: "Shirt.tca" beside "shirt.tca" is a second file,
// and each opens as its own drawing.
TEST_F(Drawing_Save_Test, NamesDifferingInCaseAreTwoFiles) {
    for (const char* name : {"shirt.tca", "Shirt.tca"}) {
        Prod_No = name;
        platform::Dialog_Script::Answer_File((dir / name).string());
        File_Save();
        EXPECT_EQ(Cur_File, (dir / name).string());
    }
    for (const char* name : {"shirt.tca", "Shirt.tca"}) {
        SCOPED_TRACE(name);
        auto data = std::make_unique<Drawing_File>();
        ASSERT_EQ(Read_Drawing_File((dir / name).string(), *data), Read_Status::Done);
        EXPECT_EQ(data->Records[0], (dir / name).string());
        EXPECT_EQ(data->Records[2], name);
    }
}

// A read-only drawing is not replaced: the save fails as a write failure does.
TEST_F(Drawing_Save_Test, ReadOnlyTargetIsAWriteFailure) {
    const auto target = dir / "locked.tca";
    Write_Bytes(target, "old contents");
    const auto read_only = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                           std::filesystem::perms::others_read;
    std::filesystem::permissions(target, read_only);
    platform::Dialog_Script::Answer_File(target.string());
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    platform::Dialog_Script::Answer_Message(platform::vbOK);
    File_Save();
    EXPECT_EQ(Read_Bytes(target), "old contents");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all, read_only);
    EXPECT_EQ(platform::Dialog_Script::Shown().back().kind, platform::Shown_Dialog::Message);
    EXPECT_EQ(Cur_File, "/old/name.tca");
    EXPECT_EQ(Modified, -1);
}

TEST_F(Drawing_Save_Test, OverwriteHistoryCopiesTheOldTarget) {
    const auto target = dir / "pattern.tca";
    Write_Bytes(target, "previous version");
    Name_Drawing("C:\\drawings\\before.TCA");

    Settings_Holder().cehc_03 = 0;
    platform::Dialog_Script::Answer_File(target.string());
    platform::Dialog_Script::Answer_Message(platform::vbYes);
    File_Save();
    EXPECT_FALSE(std::filesystem::exists(dir / "User" / "上書き履歴"));

    Write_Bytes(target, "previous version");
    Name_Drawing("C:\\drawings\\before.TCA");
    Settings_Holder().cehc_03 = 1;
    platform::Dialog_Script::Answer_File(target.string());   // the file last saved to: not asked again
    File_Save();
    // Named after the file it is the old version of, not after the drawing saved over it.
    const auto copy = dir / "User" / "上書き履歴" / "24年03月05  14時07分 ： pattern.tca";
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(Read_Bytes(copy), "previous version");
    EXPECT_EQ(Read_Bytes(target).size(), 50212u);
}

// How many times the main backup is written while `act` runs: each write renames a file of its
// own over it. The closes are watched too: the system tells two like events in a row as one, and
// a close comes between two renames.
template <class Act>
int Backup_Writes(const std::filesystem::path& user, Act act) {
    const int watch = ::inotify_init1(IN_NONBLOCK);
    if (watch < 0 || ::inotify_add_watch(watch, user.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
        ADD_FAILURE() << "cannot watch " << user;
        if (watch >= 0) ::close(watch);
        return -1;
    }
    act();
    int count = 0;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 && std::string(event->name) == "BackUp") ++count;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    ::close(watch);
    return count;
}

// A save leaves the backup holding the drawing as saved, under the name saved to, so that a kill
// right after it restarts on that; it writes the backup no more often than that needs: the
// history copy the save makes writes it where its header or the lines changed (the test's clock
// stands still, so a second save's history copy has the header of the first), and the save's
// naming writes it again only where the name or the lines changed since.
TEST_F(Drawing_Save_Test, TheBackupHoldsTheSavedDrawingWrittenOnlyWhereItChanged) {
    struct Case {
        const char* what;
        bool other_name;          // the save counted goes to another file than the one before
        bool short_line;          // a line the save's clean-up takes out, drawn before it
        int writes;               // of User/BackUp during the save counted
    };
    const Case cases[] = {
        {"Ctrl+S of the drawing saved before, unchanged", false, false, 0},
        {"a save under another name", true, false, 1},
        {"Ctrl+S whose clean-up takes a line out", false, true, 2},
    };
    int row = 0;
    for (const Case& c : cases) {
        ++row;
        SCOPED_TRACE(c.what);
        New_Drawing_Reset();
        Add_Line(1, {{0, 0}, {5000, 0}});
        Add_Line(1, {{0, 1000}, {3000, 4000}, {9000, 1000}});
        const std::string own = (dir / ("own" + std::to_string(row) + ".tca")).string();
        platform::Dialog_Script::Answer_File(own);
        ASSERT_TRUE(File_Save());
        if (c.short_line) Add_Line(1, {{0, 0}, {100, 0}});
        const std::string path = c.other_name ? (dir / ("other" + std::to_string(row) + ".tca")).string() : own;
        Cmd_Name = "保存_New";
        platform::Dialog_Script::Answer_File(path);
        EXPECT_EQ(Backup_Writes(dir / "User", [] { EXPECT_TRUE(File_Save()); }), c.writes);
        ASSERT_EQ(Cur_File, path);
        EXPECT_EQ(Line_Count[1], 2);
        EXPECT_TRUE(Read_Bytes(dir / "User" / "BackUp") == Backup_Bytes()) << "the backup does not hold the drawing saved";
    }
}

using History_File_Test = Window_Files_Test;

TEST_F(History_File_Test, DatedCopyIsAVersionFiveFileNamedByTimeAndLabel) {
    Name_Drawing("/d/shirt.tca");
    Prod_No = "D-2";
    File_Header[51] = "仕様";
    File_Header[7] = "not stored";
    Layer_Count = 2;
    ASSERT_TRUE(Dated_Save());
    EXPECT_EQ(file_ui::File_Label(), "○○");
    const auto copy = dir / "User" / "日時で保管" / "24年03月05  14時07分：○○.tca";
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_EQ(Layer_Count, 1);
    auto data = std::make_unique<Drawing_File>();
    ASSERT_EQ(Read_Drawing_File(copy.string(), *data), Read_Status::Done);
    EXPECT_EQ(data->Records[0], "/d/shirt.tca");
    EXPECT_EQ(data->Records[1], "5");
    EXPECT_EQ(data->Records[2], "D-2");
    EXPECT_EQ(data->Records[7], "");
    EXPECT_EQ(data->Records[51], "仕様");
    EXPECT_EQ(Cur_File, "/d/shirt.tca");

    file_ui::Set_File_Label("shirt");
    ASSERT_TRUE(Dated_Save());
    EXPECT_TRUE(std::filesystem::exists(dir / "User" / "日時で保管" / "24年03月05  14時07分：shirt.tca"));
}

}  // namespace
}  // namespace files_test

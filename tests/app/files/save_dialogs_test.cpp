// Every save dialog of the program (app/save_dialogs.h): a name typed without a suffix gets the
// filter's, an upper-case suffix is kept, a file of another kind is never named, and an existing
// file is replaced only after a question. Then the roads that write: the files on disk by name
// and first bytes.
#include <filesystem>
#include <set>
#include <span>

#include "app/file_menu.h"
#include "app/run_state.h"
#include "app/save_dialogs.h"
#include "app/tool_state.h"
#include "render/phrases.h"
#include "support/drawing_name.h"
#include "window_files_fixture.h"

namespace files_test {
namespace {

namespace fs = std::filesystem;
using platform::Dialog_Script;

// The suffix each save dialog must give a bare name, read off its filter by hand.
struct Road {
    const char* road;
    const char* suffix;
};
constexpr Road Roads[] = {
    {"File_Save (図面)", "tca"},         {"File_Save (仕様書)", "jcc"},
    {"dxf::Export", "dxf"},              {"FormDXF_Out::R12_DXF", "dxf"},
    {"FormDXF_Out::JW_DXF", "dxf"},      {"FormDXF_Out::AutoCad2000_DXF", "dxf"},
    {"Net_Save_Text", "txt"},            {"TextData_Export", "txt"},
    {"dxf::Extract_Statements", "txt"},  {"Form袖::Com_Export_Click", "txt"},
    {"FormGR::保存", "txt"},
};

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class Save_Dialogs_Test : public Window_Files_Test {
protected:
    // The save dialog as the road shows it: its filter, answered with `typed`; the chosen path,
    // empty when cancelled.
    static std::string Save(std::string_view filter, const fs::path& typed) {
        platform::CommonDialog dialog;
        dialog.Filter(filter);
        Dialog_Script::Answer_File(typed.string());
        return dialog.ShowSave() ? dialog.FileName() : std::string();
    }
    static int Questions() {
        int n = 0;
        for (const auto& shown : Dialog_Script::Shown()) n += shown.kind == platform::Shown_Dialog::Message;
        return n;
    }
};

TEST_F(Save_Dialogs_Test, TheTableHoldsEverySaveDialogOfTheProgram) {
    std::set<std::string_view> listed, tested;
    for (const auto& entry : save_dialogs::All) listed.insert(entry.road);
    for (const Road& road : Roads) tested.insert(road.road);
    EXPECT_EQ(listed, tested);
}

// Every file dialog of the program, save and open, that proposes no folder of its own opens in
// the drawing's folder, or in the program folder while the drawing has no file (the one it was
// read from is gone too): never where the toolkit left its last dialog.
TEST_F(Save_Dialogs_Test, EveryFileDialogOpensInTheDrawingsFolder) {
    const fs::path drawings = dir / "drawings";
    fs::create_directories(drawings);
    const struct {
        const char* what;
        std::string file, folder;
    } drawings_files[] = {
        {"a drawing with its file", (drawings / "shirt.tca").string(), drawings.string()},
        {"a drawing without a file", "", dir.string()},
        {"a drawing whose folder is gone", (dir / "gone" / "shirt.tca").string(), dir.string()},
    };
    using Entries = std::span<const save_dialogs::Entry>;
    for (const auto& drawing : drawings_files) {
        Name_Drawing(drawing.file);
        for (const bool save : {true, false})
            for (const auto& entry : save ? Entries(save_dialogs::All) : Entries(save_dialogs::Open_All)) {
                SCOPED_TRACE(std::string(drawing.what) + ", " + std::string(entry.road));
                platform::CommonDialog dialog;
                dialog.Filter(entry.filter);
                Dialog_Script::Clear();
                Dialog_Script::Cancel_File();
                EXPECT_FALSE(save ? dialog.ShowSave() : dialog.ShowOpen());
                ASSERT_EQ(Dialog_Script::Shown().size(), 1u);
                EXPECT_EQ(Dialog_Script::Shown()[0].folder, drawing.folder);
            }
    }
}

TEST_F(Save_Dialogs_Test, EverySaveDialogAddsItsSuffixAndNamesNoFileOfAnotherKind) {
    for (const auto& entry : save_dialogs::All) {
        std::string suffix;
        for (const Road& road : Roads)
            if (entry.road == road.road) suffix = road.suffix;
        SCOPED_TRACE(std::string(entry.road));
        const fs::path folder = dir / "out" / std::to_string(&entry - save_dialogs::All);
        fs::create_directories(folder);
        // A drawing saved without a suffix by an earlier version, and a file of a kind the
        // dialog does not write.
        const std::string other = entry.filter.find("*.tca") != std::string_view::npos ? "dxf" : "tca";
        Write_Bytes(folder / "first", "drawing without suffix");
        Write_Bytes(folder / ("first." + other), "another kind");

        EXPECT_EQ(Save(entry.filter, folder / "first"), (folder / ("first." + suffix)).string());
        EXPECT_EQ(Save(entry.filter, folder / ("UPPER." + Upper(suffix))), (folder / ("UPPER." + Upper(suffix))).string());
        EXPECT_EQ(Save(entry.filter, folder / ("first." + other)), (folder / ("first." + other + "." + suffix)).string());
        EXPECT_EQ(Save(entry.filter, folder / "kleid 1.5"), (folder / ("kleid 1.5." + suffix)).string());
        EXPECT_EQ(Questions(), 0);

        // A proposal left by a save of another kind is shown with this dialog's suffix.
        platform::CommonDialog proposing;
        proposing.Filter(entry.filter);
        proposing.FileName((folder / ("first." + other)).string());
        Dialog_Script::Cancel_File();
        EXPECT_FALSE(proposing.ShowSave());
        EXPECT_EQ(Dialog_Script::Shown().back().prompt, (folder / ("first." + suffix)).string());

        // A file of the same name: "no" shows the dialog again, "yes" names it.
        const fs::path same = folder / ("first." + suffix);
        Write_Bytes(same, "kept");
        platform::CommonDialog dialog;
        dialog.Filter(entry.filter);
        Dialog_Script::Answer_File((folder / "first").string());
        Dialog_Script::Answer_Message(platform::vbNo);
        Dialog_Script::Cancel_File();
        EXPECT_FALSE(dialog.ShowSave());
        Dialog_Script::Answer_File((folder / "first").string());
        Dialog_Script::Answer_Message(platform::vbYes);
        ASSERT_TRUE(dialog.ShowSave());
        EXPECT_EQ(dialog.FileName(), same.string());
        EXPECT_EQ(Questions(), 2);
        const auto& question = Dialog_Script::Shown().back();
        EXPECT_EQ(question.title, platform::Replace_Title);
        EXPECT_NE(question.prompt.find(same.string()), std::string::npos);
        Dialog_Script::Clear();
    }
}

// The roads that write, each given "first" beside a suffix-less drawing "first": the file each
// writes, by name and first bytes, and the drawing untouched.
TEST_F(Save_Dialogs_Test, TheWritingRoadsWriteTheSuffixedFileBesideTheDrawings) {
    struct Case {
        const char* name;
        void (*run)();
        const char* file;
        const char* first_bytes;  // empty: the written file opens with (the start of) its own path
    };
    const Case cases[] = {
        {"drawing", [] { Cmd_Name = "保存_New"; File_Save(); }, "first.tca", ""},
        // The first line's point count in the print form, then its first X.
        {"net_text", [] { Net_Save_Text(); }, "first.txt", " 2 \r\n 0 \r\n"},
        // No phrase in use: the closing line alone.
        {"phrases", [] { TextData_Export(); }, "first.txt", "EOF\r\n"},
    };
    Add_Line(1, {{0, 0}, {50000, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir / "roads" / c.name;
        Write_Bytes(folder / "first", "drawing without suffix");
        const fs::path written = folder / c.file;
        ASSERT_FALSE(fs::exists(written));
        Dialog_Script::Answer_File((folder / "first").string());
        c.run();
        ASSERT_TRUE(fs::exists(written));
        const std::string expected = *c.first_bytes ? std::string(c.first_bytes) : written.string().substr(0, 60);
        EXPECT_EQ(Read_Bytes(written).substr(0, expected.size()), expected);
        EXPECT_EQ(Read_Bytes(folder / "first"), "drawing without suffix");
        EXPECT_TRUE(Dialog_Script::Empty());
        Dialog_Script::Clear();
    }
}

}  // namespace
}  // namespace files_test

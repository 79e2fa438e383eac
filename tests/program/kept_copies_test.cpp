// Every copy the program keeps for the user, road by road from the program's own list of them
// (Copy_Roads), on a working folder, on a full disk and on a write-protected folder: a second
// copy within the same minute never replaces the first, and a copy that cannot be written is
// told before what it protects is replaced, which then stays as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/calibration.h"
#include "app/file_menu.h"
#include "app/settings_holder.h"
#include "app/tool_state.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_file.h"
#include "core/files/file_clock.h"
#include "core/files/kept_copy.h"
#include "core/model/drawing_identity.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/form2_window_fixture.h"
#include "drafting/menus/main_menu_rows.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/template_store.h"
#include "library/F履歴.h"
#include "library/F日時.h"
#include "library/store_file.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"
#include "support/drawing_name.h"
#include "support/write_protected.h"

namespace {
namespace fs = std::filesystem;

// Files may grow to 55,000 bytes at most, for every thread of the process, as on a disk that
// has that much room left: a drawing of a hundred lines (some 59 KB) cannot be written, one of a
// line (some 50 KB as a backup, 5 KB as a version-2 drawing) can.
class Full_Disk {
public:
    Full_Disk() {
        getrlimit(RLIMIT_FSIZE, &kept_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = kept_;
        small.rlim_cur = 55000;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~Full_Disk() {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit kept_{};
    void (*handler_)(int) = SIG_DFL;
};

enum class Folder_State { Working, Full, Protected };
const char* Name(Folder_State state) {
    return state == Folder_State::Working ? "working folder" : state == Folder_State::Full ? "full disk" : "write-protected";
}

// How a test makes a road keep a copy. A version (1 or 2) is the state of the drawing or file
// the copy is made of; Version_Of reads back which one a copy holds (0: neither).
struct Road_Driver {
    std::function<void(int version)> prepare;
    // Runs the road as the user does, answering its dialogs; `told` queues the answer to the box
    // that tells a failure after them.
    std::function<void(const std::function<void()>& told)> run;
    std::string folder;                    // the copies' folder, relative to the program folder
    std::function<int(const fs::path&)> version_of;
    // The copies after the second run, by name: the first copy and the second in a working
    // folder; what is left of the first when the second could not be written.
    std::map<Folder_State, std::map<std::string, int>> copies;
    const char* told_title;                // the box that tells the failure
    int told_answer;                       // the answer given to it
    std::string told_names;                // the file or folder the box names first
    std::string protects;                  // the file the copy protects (relative), or ""
    // Its bytes before the second run, and whether a working save replaces them.
    std::function<std::string()> protected_bytes;
};

class Kept_Copies_Test : public Form2_Window_Test {
protected:
    void SetUp() override {
        Form2_Window_Test::SetUp();
        File_UI_Hooks().Now = [] {
            std::tm when{};
            when.tm_year = 126;
            when.tm_mon = 11;
            when.tm_mday = 14;
            when.tm_hour = 21;
            when.tm_min = 58;
            return when;
        };
    }
    void TearDown() override {
        File_UI_Hooks().Now = nullptr;
        Form2_Window_Test::TearDown();
    }
    // A program started anew on the folder: the shared state reset, the drafting window shown
    // with its toolbar of 4 x 8 cells of 20 pixels, one unit of the scale a cell.
    void Start_Anew() {
        platform::Forms::Unload_All();
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        platform::Dialog_Script::Clear();
        Msg_Table_Build();
        Menu_Rows_Build();
        f = &Form2();
        f->Show();
        f->Pic7.BorderStyle(0);
        f->Pic7.Move(3000, 0, 4 * 20 * 15, 8 * 20 * 15);
        f->Pic7.Scale(0, 0, 4, 8);
    }

    // A drawing of `lines` lines 10 cm long, shifted by the version.
    static void Set_Drawing(int lines, int version) {
        Layer_Count = 1;
        Cur_Layer = 1;
        Line_Count[1] = static_cast<std::int16_t>(lines);
        for (int l = 1; l <= lines; ++l) {
            Line_Npts[1][l] = 2;
            Line_X[1][l][1] = 0;
            Line_Y[1][l][1] = 1000.0f * static_cast<float>(l) + static_cast<float>(version);
            Line_X[1][l][2] = 100000;
            Line_Y[1][l][2] = Line_Y[1][l][1];
            Line_Attr[1][l][0] = 15;
            Line_Group[1][l] = 1;
        }
    }
    // The version of a drawing Set_Drawing(100 + version, version) made, from a copy of it.
    static int Drawing_Version(const fs::path& copy) {
        auto data = std::make_unique<Drawing_File>();
        if (Read_Drawing_File(copy.string(), *data) != Read_Status::Done) return 0;
        return static_cast<int>(data->Body.Layers[0].Lines.size()) - 100;
    }
    static void Press_Cell(class Form2& w, int cell) {
        const int px = ((cell - 1) % 4) * 20 + 10, py = ((cell - 1) / 4) * 20 + 10;
        platform::Simulate::Mouse_Down(w.Pic7, px, py);
        platform::Simulate::Mouse_Up(w.Pic7, px, py);
    }

    // The files a version of a file-copy road writes, by version.
    std::map<int, std::string> written_;
    int Bytes_Version(const fs::path& copy) const {
        const std::string bytes = Read(copy.lexically_relative(dir_).string());
        for (const auto& [version, wrote] : written_)
            if (bytes == wrote) return version;
        return 0;
    }

    Road_Driver Driver(Copy_Road road);
};

constexpr const char* Minute = "26年12月14  21時58分";

Road_Driver Kept_Copies_Test::Driver(Copy_Road road) {
    const auto drawing = [](int version) { Set_Drawing(100 + version, version); };
    switch (road) {
    case Copy_Road::Dated:
        return {drawing,
                [this](const std::function<void()>& told) {
                    platform::Dialog_Script::Answer_Message(platform::vbYes);
                    told();
                    Press_Cell(*f, 22);
                },
                "User/日時で保管",
                &Drawing_Version,
                {{Folder_State::Working, {{std::string(Minute) + "：○○.tca", 1}, {std::string(Minute) + "：○○ (2).tca", 2}}},
                 {Folder_State::Full, {{std::string(Minute) + "：○○.tca", 1}}},
                 {Folder_State::Protected, {{std::string(Minute) + "：○○.tca", 1}}}},
                "保存エラー",
                platform::vbOK,
                Path("User/日時で保管/" + std::string(Minute) + "：○○.tca").string(),
                "",
                nullptr};
    case Copy_Road::Dated_Named:
        return {drawing,
                [](const std::function<void()>& told) {
                    told();
                    // The file menu's 日時で保管 row opens the browser to save under the date.
                    Mode_Name = "日時で保管";
                    Dated_Browser_Show("保存_New");
                    platform::Simulate::Click(F日時().Com_日時保存);
                    if (platform::Forms::Loaded<class F日時>()) platform::Forms::Unload<class F日時>();
                },
                "User/日時で保管",
                &Drawing_Version,
                {{Folder_State::Working, {{std::string(Minute) + ".tca", 1}, {std::string(Minute) + " (2).tca", 2}}},
                 {Folder_State::Full, {{std::string(Minute) + ".tca", 1}}},
                 {Folder_State::Protected, {{std::string(Minute) + ".tca", 1}}}},
                "保存エラー",
                platform::vbOK,
                Path("User/日時で保管/" + std::string(Minute) + ".tca").string(),
                "",
                nullptr};
    case Copy_Road::History:
        return {drawing,
                [](const std::function<void()>& told) {
                    told();
                    // The fiftieth click on the menus leaves an automatic history copy.
                    Autosave_Count = 49;
                    Menu_Click_Count();
                },
                "User/履歴",
                [](const fs::path& copy) {
                    auto snapshot = std::make_unique<History_Snapshot>();
                    const int n = std::stoi(copy.stem().string());
                    return History_Snapshot_Read(n, *snapshot) ? static_cast<int>(snapshot->Layer.Lines.size()) - 100 : 0;
                },
                // The renumbering moves the first copy down before the second is written; a folder
                // that cannot be written keeps it where it was.
                {{Folder_State::Working, {{"199.tca", 1}, {"200.tca", 2}}},
                 {Folder_State::Full, {{"199.tca", 1}}},
                 {Folder_State::Protected, {{"200.tca", 1}}}},
                "書込エラー",
                platform::vbOK,
                Path("User/履歴").string(),
                "",
                nullptr};
    case Copy_Road::Overwrite_History:
        return {[this](int version) {
                    // The old version: 60,000 bytes of a file the drawing is saved over.
                    std::string old = "the old version " + std::to_string(version);
                    old.resize(60000, static_cast<char>('a' + version));
                    written_[version] = old;
                    fs::create_directories(Path("drawings"));
                    Write("drawings/pattern.tca", old);
                    Set_Drawing(1, version);
                    // The drawing belongs to another file, so that the save over this one asks.
                    Name_Drawing("/elsewhere/drawing.tca", "/elsewhere/drawing.tca");
                    Settings_Holder().cehc_03 = 1;
                },
                [this](const std::function<void()>& told) {
                    Cmd_Name = "保存_Old";
                    platform::Dialog_Script::Answer_File(Path("drawings/pattern.tca").string());
                    platform::Dialog_Script::Answer_Message(platform::vbYes);   // replace the file
                    told();
                    File_Save();
                },
                "User/上書き履歴",
                [this](const fs::path& copy) { return Bytes_Version(copy); },
                {{Folder_State::Working,
                  {{std::string(Minute) + " ： pattern.tca", 1}, {std::string(Minute) + " ： pattern (2).tca", 2}}},
                 {Folder_State::Full, {{std::string(Minute) + " ： pattern.tca", 1}}},
                 {Folder_State::Protected, {{std::string(Minute) + " ： pattern.tca", 1}}}},
                "上書き履歴",
                platform::vbNo,   // keep the file as it is
                Path("drawings/pattern.tca").string(),
                "drawings/pattern.tca",
                [this] { return Read("drawings/pattern.tca"); }};
    case Copy_Road::Damaged_Aside:
        return {[this](int version) {
                    // A backup of a hundred lines cut inside its last line.
                    Set_Drawing(100, version);
                    Name_Drawing("");
                    ASSERT_TRUE(Backup_Save());
                    std::string damaged = Read("User/BackUp");
                    damaged.resize(damaged.size() - 10);
                    written_[version] = damaged;
                    Write("User/BackUp", damaged);
                    Line_Count[1] = 0;
                },
                [](const std::function<void()>& told) {
                    told();
                    // Read at a start; the user starts a new drawing, whose backup replaces the file.
                    Backup_Restore();
                    Line_Count[1] = 0;
                    Backup_Save();
                },
                "User",
                [this](const fs::path& copy) { return copy.filename().string().ends_with(".damaged") ? Bytes_Version(copy) : 0; },
                {{Folder_State::Working, {{"BackUp.damaged", 1}, {"BackUp (2).damaged", 2}}},
                 {Folder_State::Full, {{"BackUp.damaged", 1}}},
                 {Folder_State::Protected, {{"BackUp.damaged", 1}}}},
                "書込エラー",
                platform::vbOK,
                Path("User/BackUp").string(),
                "User/BackUp",
                [this] { return Read("User/BackUp"); }};
    }
    return {};
}

// Each road twice within one minute: the second copy never replaces the first, and one that
// cannot be written is told (answered No where it asks) before what it protects is replaced,
// which then stays as it was; on a working folder nothing is told and the save goes ahead.
TEST_F(Kept_Copies_Test, EveryRoadKeepsEveryCopyOrTellsBeforeReplacing) {
    for (const Copy_Road_Row& row : Copy_Roads) {
        for (const Folder_State state : {Folder_State::Working, Folder_State::Full, Folder_State::Protected}) {
            SCOPED_TRACE(std::string(row.name) + " on a " + Name(state));
            Road_Driver road = Driver(row.road);
            ASSERT_TRUE(road.run) << "a road no test drives";
            fs::remove_all(Path("User"));
            fs::remove_all(Path("drawings"));
            fs::create_directories(Path(road.folder));
            Start_Anew();
            written_.clear();

            road.prepare(1);
            road.run([] {});
            ASSERT_TRUE(platform::Dialog_Script::Empty());
            road.prepare(2);
            const std::string before = road.protected_bytes ? road.protected_bytes() : "";
            const std::size_t shown = platform::Dialog_Script::Shown().size();
            {
                std::unique_ptr<Full_Disk> full;
                std::unique_ptr<Write_Protected> protect;
                if (state == Folder_State::Full) full = std::make_unique<Full_Disk>();
                if (state == Folder_State::Protected) protect = std::make_unique<Write_Protected>(dir_, Path(road.folder));
                road.run([state, &road] {
                    if (state != Folder_State::Working) platform::Dialog_Script::Answer_Message(road.told_answer);
                });
                Backup_Writes_Wait();
            }
            EXPECT_TRUE(platform::Dialog_Script::Empty()) << "the failure was not told";

            std::map<std::string, int> copies;
            for (const auto& entry : fs::directory_iterator(Path(road.folder)))
                if (const int version = road.version_of(entry.path())) copies[entry.path().filename().string()] = version;
            EXPECT_EQ(copies, road.copies[state]);

            std::vector<platform::Shown_Dialog> told;
            for (std::size_t i = shown; i < platform::Dialog_Script::Shown().size(); ++i)
                if (platform::Dialog_Script::Shown()[i].title == road.told_title) told.push_back(platform::Dialog_Script::Shown()[i]);
            if (state == Folder_State::Working) {
                EXPECT_TRUE(told.empty());
                if (road.protected_bytes) EXPECT_NE(road.protected_bytes(), before) << "the save did not go ahead";
            } else {
                EXPECT_EQ(told.size(), 1u);
                if (!told.empty()) EXPECT_EQ(told[0].prompt.rfind(road.told_names + "\n\n", 0), 0u) << told[0].prompt;
                if (road.protected_bytes) EXPECT_EQ(road.protected_bytes(), before) << "replaced without its copy";
            }
        }
    }
}

// Each program data file that reads damaged is rewritten by its own writer through the same
// keeping aside: on a disk where its damaged bytes (60,000 of them) cannot be copied, the
// failure is told and the writer leaves the file as it was, where the rewrite itself would fit.
TEST_F(Kept_Copies_Test, ADamagedFileThatCannotBeKeptAsideIsNotRewritten) {
    const struct {
        const char* file;   // relative to the program folder
        std::function<void()> read, write;
        bool read_tells;    // the read itself tells the damage before the failed copy is told
    } files[] = {
        {"User/k.txt", [] { Store_File_Read(); }, [] { Store_File_Write(); }, false},
        {"Eri.txt", [] { Collar_File_Read(); }, [] { Collar_File_Write(); }, false},
        {"temp/Zazeru", &Calibration_Load, [] { Calibration_Save(); }, false},
        {"temp/template/Auto", [] { Form袖().System_T_Load(); }, [] { Form袖().System_T_Save(); }, true},
    };
    std::string damaged;
    std::uint32_t seed = 2026;
    for (int k = 0; k < 60000; ++k) damaged += static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    for (const auto& c : files) {
        SCOPED_TRACE(c.file);
        Start_Anew();
        fs::create_directories(Path(c.file).parent_path());
        Write(c.file, damaged);
        if (c.read_tells) platform::Dialog_Script::Answer_Message(platform::vbOK);
        platform::Dialog_Script::Answer_Message(platform::vbOK);
        {
            Full_Disk full;
            c.read();
            c.write();
        }
        EXPECT_TRUE(platform::Dialog_Script::Empty()) << "the failure was not told";
        if (!platform::Dialog_Script::Shown().empty()) {
            const platform::Shown_Dialog& told = platform::Dialog_Script::Shown().back();
            EXPECT_EQ(told.title, "書込エラー");
            EXPECT_EQ(told.prompt.rfind(Path(c.file).string() + "\n\n", 0), 0u) << told.prompt;
        }
        EXPECT_TRUE(Read(c.file) == damaged) << "rewritten without its damaged bytes kept";
        EXPECT_FALSE(fs::exists(Path(std::string(c.file) + ".damaged")));
        if (platform::Forms::Loaded<class Form袖>()) platform::Forms::Unload<class Form袖>();
    }
}

}  // namespace

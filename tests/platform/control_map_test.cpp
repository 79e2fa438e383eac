// The screen map (platform/control_map.h) lists what a click can reach: the entries of a
// window's menu bar and of a popup menu that comes out of it, of frames stacked at one place
// only the controls of the frame on top, and of a control a panel covers in part the largest
// part left uncovered.
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/control_map.h"
#include "platform/menu.h"
#include "platform/platform.h"
#include "platform/qt_internal.h"
#include "platform_fixture.h"

namespace {

using namespace platform;

// A window with a menu bar ("Menu" over a hidden, a disabled and two usable entries; "表示"
// without entries) and three frames stacked at one place, each with a button and a box.
class Stacked : public Form {
public:
    Stacked() {
        ScaleMode(vbPixels);
        Move(0, 0, 400 * 15.0f, 300 * 15.0f);
        Caption("stacked");
        bar.Caption("Menu");
        view.Caption("表示");
        const char* captions[] = {"直線", "曲線", "隠れた", "使えない"};
        for (int k = 0; k < 4; ++k) entries[k].Caption(captions[k]);
        entries[2].Visible(false);
        entries[3].Enabled(false);
        for (int k = 0; k < 3; ++k) {
            frames[k].Move(10, 10, 200, 200);
            frames[k].Name("Frm" + std::to_string(k));
            buttons[k].Move(20 + 30 * k, 30, 60, 24);
            buttons[k].Name("Com" + std::to_string(k));
            boxes[k].Move(20, 100 + 20 * k, 100, 20);
            boxes[k].Name("Text" + std::to_string(k));
        }
    }
    Menu bar{this};
    Menu view{this};
    Menu entries[4] = {Menu(&bar), Menu(&bar), Menu(&bar), Menu(&bar)};
    Frame frames[3] = {Frame(this), Frame(this), Frame(this)};
    CommandButton buttons[3] = {CommandButton(&frames[0]), CommandButton(&frames[1]), CommandButton(&frames[2])};
    TextBox boxes[3] = {TextBox(&frames[0]), TextBox(&frames[1]), TextBox(&frames[2])};
};

// The tab-separated fields of every line of the map the program writes now.
std::vector<std::vector<std::string>> Map_Lines(const std::filesystem::path& file) {
    Control_Map_Start([] { return std::string(); });
    Control_Map_End();
    std::ifstream in(file);
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        lines.push_back(f);
    }
    return lines;
}

// (window title, kind, name) of every control line of the map the program writes now.
std::vector<std::vector<std::string>> Map_Now(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> windows_and_controls;
    std::vector<std::string> titles(64);
    for (const auto& f : Map_Lines(file)) {
        if (f.size() >= 9 && f[0] == "window") titles.at(std::stoi(f[1])) = f[8];
        if (f.size() >= 9 && f[0] == "control") windows_and_controls.push_back({titles.at(std::stoi(f[1])), f[6], f[8]});
    }
    return windows_and_controls;
}

// A window with panels laid over part of its controls (window pixels, later controls on top):
// - the button Com_Half (20,30)-(120,70) under the panel Frm_Panel (80,60)-(180,120), and the
//   box Txt_Under (100,80)-(140,100) wholly under it;
// - the button Com_In_Host (210,30)-(310,70) inside the picture Pic_Host (200,20)-(350,140), under
//   the picture Pic_Over (280,50)-(340,110) laid beside the frame over both (a borderless
//   picture box in pixels holding the button, so that its inside starts at its corner).
class Half_Covered : public Form {
public:
    Half_Covered() {
        ScaleMode(vbPixels);
        Move(0, 0, 400 * 15.0f, 300 * 15.0f);
        Caption("half covered");
        half.Move(20, 30, 100, 40);
        half.Name("Com_Half");
        half.Caption("half");
        under.Move(100, 80, 40, 20);
        under.Name("Txt_Under");
        panel.Move(80, 60, 100, 60);
        panel.Name("Frm_Panel");
        host.BorderStyle(0);
        host.ScaleMode(vbPixels);
        host.Move(200, 20, 150, 120);
        host.Name("Pic_Host");
        in_host.Move(10, 10, 100, 40);
        in_host.Name("Com_In_Host");
        in_host.Caption("host");
        over.Move(280, 50, 60, 60);
        over.Name("Pic_Over");
    }
    CommandButton half{this};
    TextBox under{this};
    Frame panel{this};
    PictureBox host{this};
    CommandButton in_host{&host};
    PictureBox over{this};
};

class Control_Map_Test : public Platform_Test {};

TEST_F(Control_Map_Test, ListsTheMenuEntriesAndOnlyTheControlsAClickReaches) {
    const auto file = std::filesystem::temp_directory_path() / ("drimosa_map_" + std::to_string(::getpid()));
    ::setenv("DRIMOSA_CONTROL_MAP", file.c_str(), 1);
    Stacked w;
    w.Show();
    QApplication::processEvents();

    // The menu bar's entries, from the window's own menus; the frame on top and its controls.
    std::set<std::vector<std::string>> want;
    for (Menu* m : {&w.bar, &w.view}) want.insert({"stacked", "menu", m->Caption()});
    want.insert({"stacked", "frame", "Frm2"});
    want.insert({"stacked", "button", "Com2"});
    want.insert({"stacked", "text", "Text2"});
    auto listed = Map_Now(file);
    EXPECT_EQ(std::set<std::vector<std::string>>(listed.begin(), listed.end()), want);

    // The popup of "Menu": its shown, enabled entries, in a window of its own.
    QMenu* popup = w.bar.Submenu();
    ASSERT_NE(popup, nullptr);
    popup->popup(w.Window_Widget()->mapToGlobal(QPoint(10, 30)));
    QApplication::processEvents();
    std::set<std::string> entries;
    for (const auto& c : Map_Now(file))
        if (c[0] != "stacked") entries.insert(c[1] + " " + c[2]);
    std::set<std::string> usable;
    for (const Menu* m : w.bar.Items())
        if (m->Visible() && m->Enabled()) usable.insert("menu " + m->Caption());
    EXPECT_EQ(entries, usable);
    popup->close();
    ::unsetenv("DRIMOSA_CONTROL_MAP");
    std::filesystem::remove(file);
}

// The rectangle each control of the map holds, in pixels of the window's inside: the largest part
// left uncovered, worked out by hand from the places above; the box wholly under the panel is
// left out.
TEST_F(Control_Map_Test, GivesTheLargestUncoveredPartOfAControl) {
    const auto file = std::filesystem::temp_directory_path() / ("drimosa_map_half_" + std::to_string(::getpid()));
    ::setenv("DRIMOSA_CONTROL_MAP", file.c_str(), 1);
    Half_Covered w;
    w.Show();
    QApplication::processEvents();

    struct Part {
        int x, y, width, height;
        bool operator==(const Part&) const = default;
    };
    const std::map<std::string, Part> want = {
        {"Com_Half", {20, 30, 100, 30}},      // the band above the panel (3,000 px) beats the strip left of it (2,400)
        {"Frm_Panel", {80, 60, 100, 60}},     // on top: whole
        {"Com_In_Host", {210, 30, 70, 40}},   // left of the picture (2,800) beats the band above it (2,000)
        {"Pic_Host", {200, 20, 80, 120}},     // left of the picture, with the button inside it
        {"Pic_Over", {280, 50, 60, 60}},      // on top: whole
    };
    std::map<std::string, Part> listed;
    int origin_x = 0, origin_y = 0;
    for (const auto& f : Map_Lines(file)) {
        if (f.size() >= 9 && f[0] == "window" && f[8] == "half covered") {
            origin_x = std::stoi(f[2]);
            origin_y = std::stoi(f[3]);
        }
        if (f.size() >= 9 && f[0] == "control")
            listed[f[8]] = {std::stoi(f[2]) - origin_x, std::stoi(f[3]) - origin_y, std::stoi(f[4]), std::stoi(f[5])};
    }
    ASSERT_EQ(listed.size(), want.size());
    for (const auto& [name, part] : want) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(listed.count(name));
        const Part got = listed.at(name);
        EXPECT_EQ(got, part) << got.x << "," << got.y << " " << got.width << "x" << got.height;
    }
    ::unsetenv("DRIMOSA_CONTROL_MAP");
    std::filesystem::remove(file);
}

// A file dialog's map tells the folder it shows and names its picture buttons, so that a driver
// can tell where a press would write and keep away from the buttons to the folders around it.
TEST_F(Control_Map_Test, TellsAFileDialogsFolderAndNamesItsPictureButtons) {
    const auto file = std::filesystem::temp_directory_path() / ("drimosa_map_files_" + std::to_string(::getpid()));
    const auto folder = std::filesystem::temp_directory_path() / ("drimosa_map_folder_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("DRIMOSA_CONTROL_MAP", file.c_str(), 1);
    qt::Ensure_App();
    QFileDialog dialog(nullptr, "開く");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(QString::fromStdString(folder.string()));
    dialog.show();
    QApplication::processEvents();

    std::string id, shown;
    std::set<std::string> names;
    for (const auto& f : Map_Lines(file)) {
        if (f.size() >= 9 && f[0] == "window" && f[8] == "開く") id = f[1];
        if (f.size() >= 3 && f[0] == "folder" && f[1] == id) shown = f[2];
        if (f.size() >= 9 && f[0] == "control" && f[1] == id) names.insert(f[8]);
    }
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(shown, folder.string());
    for (const char* button : {"toParentButton", "newFolderButton"})   // back and forward: none yet
        EXPECT_TRUE(names.count(button)) << button;
    dialog.close();
    ::unsetenv("DRIMOSA_CONTROL_MAP");
    std::filesystem::remove(file);
    std::filesystem::remove_all(folder);
}

}  // namespace

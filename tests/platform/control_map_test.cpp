// The screen map (platform/control_map.h) lists what a click can reach: the entries of a
// window's menu bar and of a popup menu that comes out of it, and of frames stacked at one
// place only the controls of the frame on top.
#include <QApplication>
#include <QMenu>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/control_map.h"
#include "platform/menu.h"
#include "platform/platform.h"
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

// (window title, kind, name) of every control line of the map the program writes now.
std::vector<std::vector<std::string>> Map_Now(const std::filesystem::path& file) {
    Control_Map_Start([] { return std::string(); });
    Control_Map_End();
    std::ifstream in(file);
    std::vector<std::vector<std::string>> windows_and_controls;
    std::vector<std::string> titles(64);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        if (f.size() >= 9 && f[0] == "window") titles.at(std::stoi(f[1])) = f[8];
        if (f.size() >= 9 && f[0] == "control") windows_and_controls.push_back({titles.at(std::stoi(f[1])), f[6], f[8]});
    }
    return windows_and_controls;
}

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

}  // namespace

#include "checker/layout.h"
#include "checker/runtime_check.h"

#include <gtest/gtest.h>

#include <QLibraryInfo>

#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {

// The shared libraries a program names in its dynamic section, read with readelf.
std::vector<std::string> Needed_Libraries(const std::string& program) {
    const std::string command = "readelf -d '" + program + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run readelf");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        output += buffer.data();
    const int status = ::pclose(pipe);
    if (status != 0)
        throw std::runtime_error("readelf failed on " + program + ":\n" + output);
    // 0x0000000000000001 (NEEDED)             Shared library: [libc.so.6]
    static const std::regex needed(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
    std::vector<std::string> names;
    for (std::sregex_iterator it(output.begin(), output.end(), needed), end; it != end; ++it)
        names.push_back((*it)[1].str());
    return names;
}

}  // namespace

// A sanitizer build links the sanitizers' runtimes, which a shipped program never needs.
bool Sanitizer_Runtime(const std::string& library) {
    return std::regex_match(library, std::regex(R"(lib(a|ub|t|l)san\.so.*)"));
}

// The list holds exactly what the program needs to start on X: every library that the built
// program, the xcb platform plugin and the plugin's Qt library name, the Qt libraries those
// Qt libraries name in turn, and no library that none of them names (a serial-port library
// the program does not link, say).
TEST(Halvex_Checked_Files, Hold_What_The_Program_And_The_Xcb_Plugin_Need_To_Start) {
    const std::string program = DRIMOSA_APP_PROGRAM;
    ASSERT_TRUE(std::filesystem::exists(program)) << program;
    const std::string libraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath).toStdString() + "/";
    const std::string plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms/libqxcb.so";
    ASSERT_TRUE(std::filesystem::exists(plugin)) << plugin;

    std::set<std::string> needed;
    for (const std::string& file : {program, plugin, libraries + "libQt6XcbQpa.so.6"}) {
        const std::vector<std::string> names = Needed_Libraries(file);
        ASSERT_FALSE(names.empty()) << "no NEEDED entries read from " << file;
        needed.insert(names.begin(), names.end());
    }
    std::set<std::string> qt_needed;
    for (const std::string& library : needed)
        if (library.rfind("libQt6", 0) == 0)
            for (const std::string& name : Needed_Libraries(libraries + library))
                if (name.rfind("libQt6", 0) == 0) qt_needed.insert(name);
    needed.insert(qt_needed.begin(), qt_needed.end());

    std::set<std::string> checked;
    for (const halvex::Checked_File& file : halvex::Checked_Files) checked.insert(file.name);
    for (const std::string& library : needed)
        if (!Sanitizer_Runtime(library))
            EXPECT_TRUE(checked.count(library)) << library << " is needed but not checked";

    // Beside the libraries: the three plugins the program loads and the CP932 converter.
    const std::set<std::string> other_files = {"qt6/plugins/platforms/libqxcb.so",
                                               "qt6/plugins/imageformats/libqjpeg.so",
                                               "qt6/plugins/printsupport/libcupsprintersupport.so",
                                               "gconv/CP932.so"};
    for (const std::string& name : checked)
        EXPECT_TRUE(needed.count(name) || other_files.count(name)) << name << " is checked but not needed";
}

TEST(Halvex_Checked_Files, Fill_Three_Tabs_With_Locked_Boxes_That_Fit) {
    std::array<int, 3> rows{};
    std::set<std::string> names;
    for (const halvex::Checked_File& file : halvex::Checked_Files) {
        SCOPED_TRACE(file.name);
        ASSERT_GE(file.tab, 1);
        ASSERT_LE(file.tab, 3);
        ++rows[static_cast<std::size_t>(file.tab - 1)];
        EXPECT_TRUE(file.locked);
        EXPECT_TRUE(names.insert(file.name).second) << "checked twice";
    }
    for (int count : rows) {
        EXPECT_GE(count, 1);
        EXPECT_LE(count, halvex::Max_Rows_Per_Tab);
    }
    // The last possible row still lies inside the tab control.
    const auto box = halvex::Row_Box_Rect(halvex::Max_Rows_Per_Tab - 1);
    const auto label = halvex::Row_Label_Rect(halvex::Max_Rows_Per_Tab - 1);
    EXPECT_LE(box.top + box.height, halvex::SSTab1_Rect.height);
    EXPECT_LE(label.left + label.width, halvex::SSTab1_Rect.width);
}

TEST(Halvex_Row_Layout, Rows_Lie_240_Twips_Apart_From_600) {
    using halvex::Twips_Rect;
    EXPECT_EQ(halvex::Row_Box_Rect(0), (Twips_Rect{240, 600, 1815, 264}));
    EXPECT_EQ(halvex::Row_Label_Rect(0), (Twips_Rect{2040, 600, 4335, 255}));
    EXPECT_EQ(halvex::Row_Box_Rect(1), (Twips_Rect{240, 840, 1815, 264}));
    EXPECT_EQ(halvex::Row_Label_Rect(16), (Twips_Rect{2040, 4440, 4335, 255}));
}

TEST(Halvex_Row_Layout, Twips_Become_Pixels_At_15_Each_To_The_Nearest) {
    EXPECT_EQ(halvex::To_Pixels(600), 40);
    EXPECT_EQ(halvex::To_Pixels(264), 18);  // 17.6
    EXPECT_EQ(halvex::To_Pixels(255), 17);
    EXPECT_EQ(halvex::To_Pixels(7), 0);
    EXPECT_EQ(halvex::To_Pixels(8), 1);
    EXPECT_EQ(halvex::To_Pixels(halvex::Twips_Rect{240, 720, 6735, 5895}), QRect(16, 48, 449, 393));
}

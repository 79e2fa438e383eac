// A temporary program folder, a screen of a chosen size, scripted dialogs, and an end of the
// program that only counts, for the start-up and shut-down tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_dir_fixture.h"
#include "app/run_state.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/drawing_file.h"
#include "core/model/tables.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "program/startup.h"

class Startup_Test : public App_Dir_Test {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        platform::Dialog_Script::Clear();
        platform::Screen::Set_Size_For_Test(1280, 1024);
        Program_End() = [this] { ++ends_; };
    }
    void TearDown() override {
        platform::Forms::Unload_All();
        platform::Screen::Clear_Test_Size();
        platform::Dialog_Script::Clear();
        App_Dir_Test::TearDown();
    }

    // The state of a new run of the program on the same folder (after a close or a kill).
    void Restart() {
        platform::Forms::Unload_All();
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        platform::Dialog_Script::Clear();
        Program_End() = [this] { ++ends_; };
    }

    // Layer 1 holds these two-point lines (model units), and nothing else.
    static void Set_Lines(const std::vector<std::vector<float>>& lines) {
        Line_Count[1] = static_cast<std::int16_t>(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int l = static_cast<int>(i) + 1;
            Line_Npts[1][l] = 2;
            Line_X[1][l][1] = lines[i][0];
            Line_Y[1][l][1] = lines[i][1];
            Line_X[1][l][2] = lines[i][2];
            Line_Y[1][l][2] = lines[i][3];
            Line_Attr[1][l][0] = 15;
        }
    }

    // A drawing file with these lines at `relative` in the program folder.
    std::string Write_Drawing(const std::string& relative, const std::vector<std::vector<float>>& lines) {
        Set_Lines(lines);
        Write(relative, Drawing_File_Bytes(Path(relative).string(), 5));
        Line_Count[1] = 0;
        return Path(relative).string();
    }

    // The factory settings: every entry empty but for the ones given.
    void Write_Option(const std::vector<std::pair<int, std::string>>& entries) {
        std::vector<std::string> lines(1001);
        for (auto& [n, text] : entries) lines[n] = text;
        std::string bytes;
        for (auto& line : lines) bytes += line + "\r\n";
        Write("User/Option", bytes);
    }

    int ends_ = 0;
};

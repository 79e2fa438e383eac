// A temporary program folder (with User/ and temp/) for the tests of the shell, and the
// shared state reset before each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/drafting_link.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "support/temp_dir.h"

// Tests derive from this to get a folder named after their suite and test, so differently named
// tests do not share files.
class App_Dir_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears registers that an earlier test in the same process may have changed.
        basic::Reset_Shared_State();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = Test_Temp_Dir("drimosa_app_" + std::string(info->test_suite_name()) + "_" + info->name());
        // A run that was killed skips TearDown, so leftovers are removed before the folder is
        // built.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "User");
        std::filesystem::create_directories(dir_ / "temp");
        basic::Set_App_Dir(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Path(const std::string& relative) const { return dir_ / relative; }

    // A file that cannot be opened reads as an empty string.
    std::string Read(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Replaces an existing file, but does not create folders: beyond User/ and temp/ the test must
    // make them first.
    void Write(const std::string& relative, const std::string& bytes) const {
        std::ofstream out(Path(relative), std::ios::binary);
        out << bytes;
    }

    Recorded_Drafting_Link& Window() const { return Headless_Drafting(); }

    std::filesystem::path dir_;
};

// The drawing-file fixture of tests/core/files with the drafting window over it: its dialogs
// answered from a script (an unscripted dialog fails the test), headless until a test loads it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "app/drafting_link.h"
#include "app/file_ui.h"
#include "core/files/files_fixture.h"
#include "drafting/Form2.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/picture.h"

namespace files_test {

class Window_Files_Test : public Files_Test {
protected:
    void SetUp() override {
        Files_Test::SetUp();
        Set_Drafting_Link(nullptr);
        platform::Dialog_Script::Clear();
    }
    void TearDown() override {
        EXPECT_TRUE(platform::Dialog_Script::Empty());
        platform::Dialog_Script::Clear();
        platform::Forms::Unload_All();
        Files_Test::TearDown();
    }
    // The drafting window, loaded: the file routines then use its controls.
    static class Form2& Window() { return Form2(); }
    // A small picture file (JPEG or BMP by its name) drawn on the window's canvas.
    static void Write_Picture(const std::filesystem::path& file) {
        platform::PictureBox& pic = Window().Pic_Rogo;
        pic.Line(0, 0, 100, 100, platform::RGB(255, 0, 0), platform::Box_Filled);
        ASSERT_TRUE(platform::SavePicture(pic.Image(), file.string()));
    }
};

}  // namespace files_test

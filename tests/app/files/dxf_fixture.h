// A temporary program folder (the undo snapshots write its backup file), a headless drafting
// window and the DXF files that the ezdxf generator script writes for the import tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/drafting_link.h"
#include "app/file_menu.h"
#include "app/files/window_files_fixture.h"
#include "app/messages.h"
#include "core/model/tables.h"

namespace dxf_test {

using files_test::Read_Bytes;
using files_test::Write_Bytes;

// The folder of generated DXF files, made once per test program and removed at its end.
inline const std::filesystem::path& Generated_Dxf() {
    struct Folder {
        std::filesystem::path path;
        Folder() {
            const char* source = std::getenv("DRIMOSA_SOURCE_DIR");
            if (!source) source = DRIMOSA_TEST_SOURCE_DIR;
            path = std::filesystem::temp_directory_path() / ("drimosa-dxf-" + std::to_string(::getpid()));
            std::filesystem::remove_all(path);
            const std::string command = std::string("/usr/bin/python3 \"") + source +
                                        "/tests/fixtures/dxf/make_dxf.py\" \"" + path.string() + "\"";
            if (std::system(command.c_str()) != 0) ADD_FAILURE() << "the DXF generator failed: " << command;
        }
        ~Folder() { std::filesystem::remove_all(path); }
    };
    static const Folder folder;
    return folder.path;
}

// The drawing-file fixture (temporary program folder, scripted dialogs, an empty drawing)
// with the guidance messages and a headless drafting window.
class Program_Folder_Test : public files_test::Window_Files_Test {
protected:
    // An import of `path` into a drawing without unsaved work, so that no question to save it
    // comes first (the roads that replace the drawing ask it of a changed one).
    static DXF_Status Import_Saved(const std::string& path, int* lines_left_out = nullptr, int* entities_skipped = nullptr) {
        Modified = 0;
        return DXF_Import_File(path, lines_left_out, entities_skipped);
    }
    static Net_Text_Status Open_Text_Saved(const std::string& path) {
        Modified = 0;
        return Net_Open_Text_File(path);
    }

    void SetUp() override {
        Window_Files_Test::SetUp();
        Set_Drafting_Link(nullptr);
        Msg_Table_Build();
    }
};

}  // namespace dxf_test

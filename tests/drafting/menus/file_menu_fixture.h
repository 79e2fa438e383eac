// The submenu fixture with what the file and system menus need: a drawing of one line, the
// fixture drawings, counted undo snapshots, programs in the program folder and an end of the
// program that only counts.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "app/run_state.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "render/view.h"
#include "submenu_fixture.h"

class File_Menu : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        Count_Ends();
    }
    void Count_Ends() {
        ends = 0;
        Program_End() = [this] { ++ends; };
    }
    // The program started again after it ended: the shared state reset, the window shown.
    void Restart() {
        platform::Forms::Unload_All();
        platform::DoEvents();
        basic::Reset_Shared_State();
        basic::Set_App_Dir(dir_);
        Show_Form2(Screen_Width, Screen_Height, false);
        Count_Ends();
    }

    // Layer 1 holds the paper frame and one two-point line.
    static void One_Line(float x1, float y1, float x2, float y2) {
        New_Drawing_Reset();
        Cur_Layer = 1;
        Line_Count[1] = 1;
        Line_Npts[1][1] = 2;
        Line_X[1][1][1] = x1, Line_Y[1][1][1] = y1;
        Line_X[1][1][2] = x2, Line_Y[1][1][2] = y2;
        Line_Attr[1][1][0] = 15;
    }
    static std::string Fixture(const std::string& name) {
        return (std::filesystem::path(FILES_FIXTURE_DIR) / name).string();
    }
    // Filled slots of the undo ring.
    static int Snapshots() {
        int filled = 0;
        for (int slot = 1; slot <= Undo_Slots; ++slot) filled += Undo_Slot_Filled(slot) ? 1 : 0;
        return filled;
    }
    // An executable file of that name in the program folder.
    void Program(const std::string& name) const {
        { std::ofstream(dir_ / name) << "#!/bin/sh\n"; }
        std::filesystem::permissions(dir_ / name, std::filesystem::perms::owner_all);
    }
    // The view equals what `fit` makes of the same drawing.
    static void Expect_View_Of(bool (*fit)()) {
        const float scale = View_Scale, x = View_OffX, y = View_OffY;
        fit();
        EXPECT_EQ(scale, View_Scale);
        EXPECT_EQ(x, View_OffX);
        EXPECT_EQ(y, View_OffY);
    }

    int ends = 0;
};

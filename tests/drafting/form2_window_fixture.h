// The drafting window in a temporary program folder, with the message and menu tables built,
// every dialog answered from the script, and a paper frame and calibration that let the zooms
// act.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/calibration.h"
#include "core/model/tables.h"
#include "platform/picture.h"
#include "platform/system.h"
#include "shown_form2.h"

// Whether two pictures have the same size and pixels.
inline bool Same_Pixels(const platform::Picture& a, const platform::Picture& b) {
    if (a.Width_Pixels() != b.Width_Pixels() || a.Height_Pixels() != b.Height_Pixels()) return false;
    for (int y = 0; y < a.Height_Pixels(); ++y)
        for (int x = 0; x < a.Width_Pixels(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// Unloads the window and checks the dialog script as the shown-window fixture does.
class Form2_Window_Test : public Shown_Form2_Test {
protected:
    void SetUp() override {
        App_Dir_Test::SetUp();
        platform::Dialog_Script::Clear();
        Msg_Table_Build();
        Menu_Rows_Build();
        Before_Load();
        f = &Form2();
    }
    // What the system offers before the window loads (printers ...).
    virtual void Before_Load() {}
    // A picture the build drew into the program folder's temp/, copied into the test's folder
    // for the window to load; nothing when the build's folder is not known.
    void Copy_Built_Picture(const std::string& file) const {
        if (const char* app_dir = std::getenv("DRIMOSA_APP_DIR"))
            std::filesystem::copy_file(std::filesystem::path(app_dir) / "temp" / file, Path("temp/" + file));
    }

    // The paper frame of layer 1 (1,169,000 x 821,000) and the calibration of a 5:4 screen.
    static void Paper_And_Calibration() {
        Layer_Count = 1;
        Item_Count[1] = 2;
        Item_Npts[1][1] = 2;
        Item_Npts[1][2] = 2;
        Item_Y[1][1][2] = 821000;
        Item_X[1][2][2] = 1169000;
        const float cal[5] = {0.0055f, 1.32f, 3.6f, 0.505f, 0.52f};
        for (int k = 0; k < 5; ++k) Screen_Cal[k] = cal[k];
    }

    // The window shown on a screen of width x height with the paper frame and calibration.
    void Show_With_Paper(int width, int height) {
        Paper_And_Calibration();
        Screen_W = static_cast<std::int16_t>(width);
        Screen_H = static_cast<std::int16_t>(height);
        f->Show();
    }
};

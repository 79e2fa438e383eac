// A fresh drafting window sized to an injected screen, ready for a start-up layout.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/menus.h"
#include "app/settings_holder.h"
#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "platform/platform.h"

struct Screen_Case {
    const char* name;
    int width, height;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on a failure instead
// of the raw bytes of the struct.
inline void PrintTo(const Screen_Case& c, std::ostream* os) { *os << c.name; }

// Becomes the test name's suffix, so each name must be unique and hold only letters, digits and
// underscores.
inline std::string Case_Name(const testing::TestParamInfo<Screen_Case>& info) {
    return info.param.name;
}

// The two 768-high screens take the small layout, the other two the large one; the split lies
// between 800 and 801.
inline const Screen_Case Screens[] = {
    {"w1024x768", 1024, 768},
    {"w1366x768", 1366, 768},
    {"w1920x1080", 1920, 1080},
    {"w2560x1440", 2560, 1440},
};

class Layout_Fixture : public testing::Test {
protected:
    void SetUp() override { basic::Reset_Shared_State(); }
    void TearDown() override {
        platform::Forms::Unload_All();
        platform::Screen::Clear_Test_Size();
    }

    // Sizes the window to the screen as start-up does; the layout itself runs in Lay_Out.
    class Form2& Prepare(int width, int height) {
        platform::Screen::Set_Size_For_Test(width, height);
        Screen_W = static_cast<std::int16_t>(width);
        Screen_H = static_cast<std::int16_t>(height);
        Menu_Rows_Build();
        // The function Form2 hides the class of that name, hence the class keyword in the type.
        class Form2& form = Form2();
        // Twips, 15 to a pixel: 1024 pixels give 15360.
        form.Width(width * 15.0f);
        form.Height(height * 15.0f);
        return form;
    }

    class Form2& Lay_Out(int width, int height) {
        class Form2& form = Prepare(width, height);
        // Small_Screen reads Screen_H, so Prepare must have run first.
        if (Small_Screen())
            Layout_Small();
        else
            Layout_Large();
        return form;
    }
};

// Common set-up of the platform tests: a fresh shared state and a known screen.
#pragma once

#include <gtest/gtest.h>

#include "core/basic/shared_state.h"
#include "platform/platform.h"

class Platform_Test : public ::testing::Test {
protected:
    void SetUp() override {
        basic::Reset_Shared_State();
        platform::Screen::Set_Size_For_Test(1024, 768, 15.0f);
    }
    void TearDown() override { basic::Reset_Shared_State(); }
};

// A window in pixels holding a borderless white picture box `side` pixels square.
class Canvas : public platform::Form {
public:
    explicit Canvas(int side = 100) {
        ScaleMode(platform::vbPixels);
        Move(0, 0, (side + 200) * 15.0f, (side + 100) * 15.0f);
        pic.BorderStyle(0);
        pic.Move(0, 0, static_cast<float>(side), static_cast<float>(side));
        pic.BackColor(platform::vbWhite);
        pic.Cls();
    }
    platform::PictureBox pic{this};
};

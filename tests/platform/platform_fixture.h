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

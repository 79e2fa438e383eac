// The wheel hook: one message, one zoom step, in the direction of the wheel's sign; every
// message goes on to the previous procedure; a message during a step is only passed on.
#include <gtest/gtest.h>

#include <vector>

#include "app/startup/startup_fixture.h"
#include "app/wheel.h"
#include "drafting/Form2.h"
#include "render/view.h"

namespace {

struct Recorded {
    std::vector<std::string> steps;
    std::vector<std::uint32_t> passed;
};

class Wheel_Test : public Startup_Test {
protected:
    // The window's load wires its own steps; the recording ones replace them.
    void Hook(Recorded& r) {
        Form2();
        Wheel_Steps().Mouseホイール加算 = [&r] { r.steps.push_back("加算"); };
        Wheel_Steps().Mouseホイール減算 = [&r] { r.steps.push_back("減算"); };
        Wheel_Hook_Install(Form2(), [&r](std::uint32_t message, std::intptr_t, std::intptr_t) {
            r.passed.push_back(message);
            return std::intptr_t{7};
        });
    }
};

TEST_F(Wheel_Test, One_Step_Per_Message_By_The_Sign_Of_The_Distance) {
    struct Case {
        const char* name;
        std::uint32_t message;
        int delta;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"toward the user", WM_MOUSEWHEEL, -120, {"加算"}},
        {"away", WM_MOUSEWHEEL, 120, {"減算"}},
        {"a double notch", WM_MOUSEWHEEL, 240, {"減算"}},
        {"distance 0", WM_MOUSEWHEEL, 0, {"減算"}},
        {"another message", 0x0200, -120, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded r;
        Hook(r);
        EXPECT_EQ(Wheel_WndProc(c.message, Wheel_WParam(c.delta), 0), 7);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_EQ(r.passed, std::vector<std::uint32_t>{c.message});
    }
}

TEST_F(Wheel_Test, Message_During_A_Step_Is_Only_Passed_On) {
    Recorded r;
    Hook(r);
    Wheel_Steps().Mouseホイール減算 = [&r] {
        r.steps.push_back("減算");
        Wheel_WndProc(WM_MOUSEWHEEL, Wheel_WParam(120), 0);
    };
    Wheel_WndProc(WM_MOUSEWHEEL, Wheel_WParam(120), 0);
    EXPECT_EQ(r.steps, std::vector<std::string>{"減算"});
    EXPECT_EQ(r.passed.size(), 2u);
    Wheel_WndProc(WM_MOUSEWHEEL, Wheel_WParam(120), 0);
    EXPECT_EQ(r.steps.size(), 2u);
}

// Through the window system: a notch toward the user over the canvas zooms in.
TEST_F(Wheel_Test, Wheel_On_The_Drafting_Window_Runs_The_Steps) {
    Recorded r;
    Hook(r);
    platform::Simulate::Wheel(Form2().pic9, -120);
    platform::Simulate::Wheel(Form2().pic9, 120);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"加算", "減算"}));
}

// The drafting window as start-up makes it: its wheel steps zoom in toward the user and out
// away from the user.
TEST_F(Wheel_Test, Started_Window_Zooms_With_The_Wheel) {
    Write_Option({});
    Main("");
    const float start = View_Scale;
    platform::Simulate::Wheel(Form2().pic9, -120);
    const float toward = View_Scale;
    View_Scale = start;
    platform::Simulate::Wheel(Form2().pic9, 120);
    const float away = View_Scale;
    EXPECT_NE(toward, start);
    EXPECT_NEAR(toward / away, 0.6 / 0.22, 0.01);
}

}  // namespace

// The wheel hook: one message, one zoom step, in the direction of the wheel's sign; every
// message goes on to the previous procedure; a message during a step is only passed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/startup_fixture.h"
#include "drafting/Form2.h"
#include "drafting/wheel.h"
#include "render/view.h"

namespace {

// The drafting window as start-up makes it, and the view scales that one step of each kind
// gives from its initial view.
class Wheel_Test : public Startup_Test {
protected:
    void SetUp() override {
        Startup_Test::SetUp();
        Write_Option({});
        Main("");
        start_scale_ = View_Scale;
        start_x_ = View_OffX;
        start_y_ = View_OffY;
        Form2().Mouseホイール加算();
        toward_ = View_Scale;
        Back_To_Start();
        Form2().Mouseホイール減算();
        away_ = View_Scale;
        Back_To_Start();
        ASSERT_NE(toward_, start_scale_);
        ASSERT_NE(away_, start_scale_);
    }
    void Back_To_Start() {
        View_Scale = start_scale_;
        View_OffX = start_x_;
        View_OffY = start_y_;
    }
    // The step the view shows since the start: "加算", "減算" or "" (none).
    std::string Step_Taken() const {
        if (View_Scale == toward_) return "加算";
        if (View_Scale == away_) return "減算";
        return View_Scale == start_scale_ ? "" : "?";
    }
    // The hook with a previous procedure that records what it is passed.
    void Hook() {
        Wheel_Hook_Install(Form2(), [this](std::uint32_t message, std::intptr_t, std::intptr_t) {
            passed_.push_back(message);
            return std::intptr_t{7};
        });
    }

    float start_scale_ = 0, start_x_ = 0, start_y_ = 0, toward_ = 0, away_ = 0;
    std::vector<std::uint32_t> passed_;
};

TEST_F(Wheel_Test, One_Step_Per_Message_By_The_Sign_Of_The_Distance) {
    struct Case {
        const char* name;
        std::uint32_t message;
        int delta;
        std::string step;
    };
    const Case cases[] = {
        {"toward the user", WM_MOUSEWHEEL, -120, "加算"},
        {"away", WM_MOUSEWHEEL, 120, "減算"},
        {"a double notch", WM_MOUSEWHEEL, 240, "減算"},
        {"distance 0", WM_MOUSEWHEEL, 0, "減算"},
        {"another message", 0x0200, -120, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Back_To_Start();
        passed_.clear();
        Hook();
        EXPECT_EQ(Wheel_WndProc(c.message, Wheel_WParam(c.delta), 0), 7);
        EXPECT_EQ(Step_Taken(), c.step);
        EXPECT_EQ(passed_, std::vector<std::uint32_t>{c.message});
    }
}

// A wheel message sent while a step runs (here from the guidance box the step writes) is only
// passed on.
TEST_F(Wheel_Test, Message_During_A_Step_Is_Only_Passed_On) {
    Hook();
    int reentries = 0;
    Form2().info.Change = [&] {
        ++reentries;
        Wheel_WndProc(WM_MOUSEWHEEL, Wheel_WParam(-120), 0);
    };
    Wheel_WndProc(WM_MOUSEWHEEL, Wheel_WParam(120), 0);
    Form2().info.Change = nullptr;
    EXPECT_GE(reentries, 1);
    EXPECT_EQ(Step_Taken(), "減算");
    EXPECT_EQ(passed_.size(), static_cast<std::size_t>(reentries) + 1);
}

// Through the window system: the wheel over the canvas zooms, toward the user and away by the
// factors of the two steps.
TEST_F(Wheel_Test, Wheel_On_The_Drafting_Window_Runs_The_Steps) {
    platform::Simulate::Wheel(Form2().pic9, -120);
    EXPECT_EQ(Step_Taken(), "加算");
    Back_To_Start();
    platform::Simulate::Wheel(Form2().pic9, 120);
    EXPECT_EQ(Step_Taken(), "減算");
    EXPECT_NEAR(toward_ / away_, 0.6 / 0.22, 0.01);
}

}  // namespace

// The register of temporary views: which road ends which view, in which order, and that a view
// ended or closed is forgotten.
#include "core/model/temporary_views.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic/shared_state.h"

namespace {

TEST(Temporary_Views, EachRoadEndsTheViewsItMustNewestFirst) {
    struct Case {
        const char* name;
        View_Road road;
        std::string ended;   // the views' ends in the order they ran
        bool range_left;     // the view the drafting tools work on is still registered
    };
    const Case cases[] = {
        {"hand-over", View_Road::Hand_Over, "preview print ", true},
        {"write", View_Road::Write, "preview range print ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        std::string ended;
        Temporary_View_Open("print", [&] { ended += "print "; });
        Temporary_View_Open("range", [&] { ended += "range "; }, true);
        Temporary_View_Open("preview", [&] { ended += "preview "; });
        Temporary_View_Open("closed", [&] { ended += "closed "; });
        Temporary_View_Closed("closed");
        Temporary_Views_End(c.road);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(Temporary_View_Shown("range"), c.range_left);
        EXPECT_FALSE(Temporary_View_Shown("print"));
        ended.clear();
        Temporary_Views_End(c.road);
        EXPECT_EQ(ended, "");
    }
}

// An end that opens a view again (a window that shows a new state as it closes) or ends another
// leaves the register whole: nothing runs twice.
TEST(Temporary_Views, AnEndMayOpenOrCloseViews) {
    basic::Reset_Shared_State();
    int first = 0, second = 0;
    Temporary_View_Open("first", [&] { ++first; });
    Temporary_View_Open("second", [&] {
        ++second;
        Temporary_View_Closed("first");
        Temporary_View_Open("again", [] {});
    });
    Temporary_Views_End();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(Temporary_View_Shown("again"));
    basic::Reset_Shared_State();
    EXPECT_FALSE(Temporary_View_Shown("again"));
}

}  // namespace

// The register of temporary views: which road ends which view, in which order, and that a view
// ended or closed is forgotten.
#include "core/model/temporary_views.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"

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
        Temporary_View_Open("range", [&] { ended += "range "; }, View_Kind::Worked_On);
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

// A view opened again under its name while still shown ends first: its drawing is back before
// the new view takes the drawing; dropped unended, the view's tables would stay as the user's.
TEST(Temporary_Views, OpeningAgainEndsTheViewShown) {
    basic::Reset_Shared_State();
    std::string ended;
    Temporary_View_Open("print", [&] { ended += "first "; });
    Temporary_View_Open("print", [&] { ended += "second "; });
    EXPECT_EQ(ended, "first ");
    Temporary_Views_End();
    EXPECT_EQ(ended, "first second ");
}

// Only a view over the drafting canvas is in the tables (no undo, no backup while it is shown);
// ending it drops the selection made on its lines. The gate ends all but the range apart.
TEST(Temporary_Views, WhichKindIsInTheTablesAndWhatTheGateEnds) {
    struct Case {
        View_Kind kind;
        bool in_tables, ended_by_gate, selection_dropped;
    };
    const Case cases[] = {
        {View_Kind::In_Tables, true, true, true},
        {View_Kind::Worked_On, false, false, false},
        {View_Kind::Own_Window, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        basic::Reset_Shared_State();
        bool ended = false;
        Temporary_View_Open("view", [&] { ended = true; }, c.kind);
        EXPECT_EQ(Temporary_View_In_Tables(), c.in_tables);
        Sel_Count = 2;
        Command_Gate();
        EXPECT_EQ(ended, c.ended_by_gate);
        EXPECT_EQ(Sel_Count == 0, c.selection_dropped);
        EXPECT_EQ(Temporary_View_In_Tables(), c.in_tables && !c.ended_by_gate);
    }
    basic::Reset_Shared_State();
}

}  // namespace

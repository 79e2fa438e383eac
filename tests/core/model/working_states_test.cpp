// The register of temporary views: which road ends which view, in which order, and that a view
// ended or closed is forgotten; the door's rule of own inputs; the snapshot a view puts back.
#include "core/model/working_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"

namespace {

TEST(Working_States, EachRoadEndsTheViewsItMustNewestFirst) {
    struct Case {
        const char* name;
        View_Road road;
        std::string ended;   // the views' ends in the order they ran
        bool range_left;     // the view the drafting tools work on is still registered
    };
    const Case cases[] = {
        {"hand-over", View_Road::Hand_Over, "library preview print ", true},
        {"write", View_Road::Write, "library preview range print ", false},
        {"keep", View_Road::Keep, "preview print ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        std::string ended;
        Working_State_Open(Reduced_Print_View, [&] { ended += "print "; });
        Working_State_Open(New_Range_View, [&] { ended += "range "; }, View_Kind::Worked_On);
        Working_State_Open(Template_View, [&] { ended += "preview "; });
        Working_State_Open(Library_View, [&] { ended += "library "; }, View_Kind::Own_Window);
        Working_State_Open(Browser_View, [&] { ended += "closed "; });
        Working_State_Closed(Browser_View);
        Working_States_End(c.road);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(Working_State_Standing(New_Range_View), c.range_left);
        EXPECT_EQ(Working_State_Standing(Library_View), c.road == View_Road::Keep);
        EXPECT_FALSE(Working_State_Standing(Reduced_Print_View));
        ended.clear();
        Working_States_End(c.road);
        EXPECT_EQ(ended, "");
    }
}

// An end that opens a view again (a window that shows a new state as it closes) or ends another
// leaves the register whole: nothing runs twice.
TEST(Working_States, AnEndMayOpenOrCloseViews) {
    basic::Reset_Shared_State();
    int first = 0, second = 0;
    Working_State_Open(Reduced_Print_View, [&] { ++first; });
    Working_State_Open(Template_View, [&] {
        ++second;
        Working_State_Closed(Reduced_Print_View);
        Working_State_Open(Library_View, [] {});
    });
    Working_States_End();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(Working_State_Standing(Library_View));
    basic::Reset_Shared_State();
    EXPECT_FALSE(Working_State_Standing(Library_View));
}

// A view opened again under its name while still shown ends first: its drawing is back before
// the new view takes the drawing; dropped unended, the view's tables would stay as the user's.
TEST(Working_States, OpeningAgainEndsTheViewShown) {
    basic::Reset_Shared_State();
    std::string ended;
    Working_State_Open(Reduced_Print_View, [&] { ended += "first "; });
    Working_State_Open(Reduced_Print_View, [&] { ended += "second "; });
    EXPECT_EQ(ended, "first ");
    Working_States_End();
    EXPECT_EQ(ended, "first second ");
}

// Only a view over the drafting canvas is in the tables (no undo, no backup while it is shown);
// ending it drops the selection made on its lines. The gate ends all but the range apart and a
// window's copy.
TEST(Working_States, WhichKindIsInTheTablesAndWhatTheGateEnds) {
    struct Case {
        View_Kind kind;
        bool in_tables, ended_by_gate, selection_dropped;
    };
    const Case cases[] = {
        {View_Kind::In_Tables, true, true, true},
        {View_Kind::Worked_On, false, false, false},
        {View_Kind::Own_Window, false, true, false},
        {View_Kind::Window_Copy, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        basic::Reset_Shared_State();
        bool ended = false;
        Working_State_Open(Finishing_View, [&] { ended = true; }, c.kind);
        EXPECT_EQ(Working_State_In_Tables(), c.in_tables);
        Sel_Count = 2;
        Command_Gate();
        EXPECT_EQ(ended, c.ended_by_gate);
        EXPECT_EQ(Sel_Count == 0, c.selection_dropped);
        EXPECT_EQ(Working_State_In_Tables(), c.in_tables && !c.ended_by_gate);
    }
    basic::Reset_Shared_State();
}

// The user's own selection made before a view in the tables survives the view, whatever road
// ends it and whatever its end or the view's own work did to the registers; what was selected on
// the view's lines goes. Nested views give back the selection each found; a view opened again
// under its name keeps the user's of before the first.
TEST(Working_States, TheUsersSelectionOfBeforeTheViewSurvivesIt) {
    auto select = [](std::vector<std::int16_t> lines) {
        Sel_Count = static_cast<std::int16_t>(lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) Sel_List[i + 1] = lines[i];
        Selection_Record();
    };
    auto selected = [] { return std::vector<std::int16_t>(Sel_List + 1, Sel_List + 1 + Sel_Count); };
    struct Case {
        const char* name;
        void (*end)();
    };
    const Case cases[] = {
        {"the door", [] { Input_Gate({}, Input_Left_Press); }},
        {"a reader that keeps the drawing", [] { (void)Keep_Gate(); }},
        {"a write", [] { Working_States_End(); }},
        {"the views' own roads", [] {
             Working_State_Closed(Template_View);
             Sel_Count = 0;   // as the print's cancel empties them
             Working_State_Closed(Reduced_Print_View);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        basic::Reset_Shared_State();
        select({4, 2});
        // The view's end empties the registers as the print's cancel does.
        Working_State_Open(Reduced_Print_View, [] { Sel_Count = 0; }, View_Kind::In_Tables);
        select({1});
        Working_State_Open(Template_View, [] {}, View_Kind::In_Tables);
        select({3, 5, 6});
        c.end();
        EXPECT_EQ(selected(), (std::vector<std::int16_t>{4, 2}));
        EXPECT_TRUE(Selection_Matches_Record());
    }
    basic::Reset_Shared_State();
    select({7});
    Working_State_Open(Reduced_Print_View, [] {}, View_Kind::In_Tables);
    select({1});
    Working_State_Open(Reduced_Print_View, [] {}, View_Kind::In_Tables);
    select({2});
    Working_States_End();
    EXPECT_EQ(selected(), (std::vector<std::int16_t>{7}));
    basic::Reset_Shared_State();
}

// The door: an input to a control a shown view owns (or to a control inside an owned frame,
// which the window's layer gives as the chain of frames) leaves every view; any other input,
// or another input of the owned control, ends the views as the gate does.
TEST(Working_States, TheDoorLeavesTheViewOnlyForItsOwnInput) {
    const int panel = 0, button = 0, canvas = 0, toolbar = 0;
    struct Case {
        const char* what;
        std::vector<const void*> controls;
        View_Input input;
        bool ended;
    };
    const Case cases[] = {
        {"the panel", {&panel}, Input_Left_Press, false},
        {"a button inside the panel", {&button, &panel}, Input_Key, false},
        {"a left press on the canvas", {&canvas}, Input_Left_Press, false},
        {"a right press on the canvas", {&canvas}, Input_Right_Press, true},
        {"a key on the canvas", {&canvas}, Input_Key, true},
        {"the toolbar", {&toolbar}, Input_Left_Press, true},
        {"the window itself or its menus", {}, Input_Left_Press, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        basic::Reset_Shared_State();
        bool ended = false, range_ended = false;
        Working_State_Open(New_Range_View, [&] { range_ended = true; }, View_Kind::Worked_On);
        Working_State_Open(Reduced_Print_View, [&] { ended = true; }, View_Kind::In_Tables,
                            {{&panel}, {&canvas, Input_Left_Press | Input_Middle_Press}});
        Input_Gate(c.controls, c.input);
        EXPECT_EQ(ended, c.ended);
        EXPECT_EQ(Working_State_Standing(Reduced_Print_View), !c.ended);
        EXPECT_FALSE(range_ended);
    }
    basic::Reset_Shared_State();
}

// The snapshot puts back every layer's lines and items exactly, whatever happened to them
// since: lines removed, added, moved, renamed, counts and attributes changed.
TEST(Working_States, TheSnapshotPutsBackEveryLayerExactly) {
    basic::Reset_Shared_State();
    Layer_Count = 2;
    for (int layer = 0; layer < Layer_Capacity; ++layer) {
        Line_Count[layer] = 3;
        Item_Count[layer] = 2;
        for (int k = 1; k <= 3; ++k) {
            Line_Npts[layer][k] = static_cast<std::int16_t>(k + 1);
            for (int p = 1; p <= k + 1; ++p) {
                Line_X[layer][k][p] = 1000.5f * static_cast<float>(layer * 100 + k * 10 + p);
                Line_Y[layer][k][p] = -7.25f * static_cast<float>(p);
            }
            Line_Attr[layer][k][0] = static_cast<std::int16_t>(k);
            Line_Group[layer][k] = 0.1f * static_cast<float>(k);
            Line_Name[layer][k] = "name " + std::to_string(layer) + std::to_string(k);
        }
        for (int k = 1; k <= 2; ++k) {
            Item_Npts[layer][k] = 2;
            Item_X[layer][k][2] = 3.5f * static_cast<float>(k);
            Item_Attr[layer][k][1] = 10;
        }
    }
    const std::vector<float> x1(&Line_X[1][1][0], &Line_X[1][1][0] + (Point_Capacity + 1) * 4);
    Tables_Snapshot snapshot;
    EXPECT_FALSE(snapshot.Restore());
    snapshot.Take();
    EXPECT_EQ(snapshot.Lines(), 3);
    Line_Count[1] = 9;
    Line_Npts[1][2] = 1;
    Line_X[1][1][2] *= 0.5f;
    Line_Name[1][3] = "other";
    Line_Attr[2][1][0] = 14;
    Line_Group[0][2] = 5;
    Item_Count[2] = 0;
    Item_X[1][2][2] = 0;
    Layer_Count = 1;
    ASSERT_TRUE(snapshot.Restore());
    EXPECT_EQ(Layer_Count, 2);
    for (int layer = 0; layer < Layer_Capacity; ++layer) {
        EXPECT_EQ(Line_Count[layer], 3);
        EXPECT_EQ(Item_Count[layer], 2);
        EXPECT_EQ(Line_Npts[layer][2], 3);
        EXPECT_EQ(Line_Name[layer][3], "name " + std::to_string(layer) + "3");
        EXPECT_EQ(Line_Attr[layer][1][0], 1);
        EXPECT_FLOAT_EQ(Line_Group[layer][2], 0.2f);
        EXPECT_FLOAT_EQ(Item_X[layer][2][2], 7.0f);
    }
    EXPECT_EQ(std::vector<float>(&Line_X[1][1][0], &Line_X[1][1][0] + (Point_Capacity + 1) * 4), x1);
    basic::Reset_Shared_State();
}

}  // namespace

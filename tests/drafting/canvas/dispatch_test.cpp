// The mode table: which tool modes have a branch, and the shared step after a branch.
#include <gtest/gtest.h>

#include <set>

#include "app/modes.h"
#include "app/tool_state.h"
#include "drafting/canvas/dispatch.h"

namespace {

// Modes 0..126 without a branch.
const std::set<int> Unrouted_Low = {6,  7,  8,  9,  29, 31, 36, 37, 41, 42,  43,  44,  47,  49,  53,
                                    54, 61, 63, 66, 67, 73, 74, 76, 77, 79,  81,  83,  87,  91,  92,
                                    93, 94, 95, 106, 107, 108, 109, 111, 114, 117, 118, 119, 121, 122, 125};
// Modes above 150 with a branch.
const std::set<int> Routed_High = {180,  182,  190,  195,  200,  240,  1200, 1202, 1210, 1300, 1920, 1950,
                                   1960, 1970, 2000, 2010, 3000, 3030, 3032, 3035, 3038, 3040, 3046, 3047,
                                   3048, 3050, 4050, 4060, 4070, 8000, 8200, 9200, 9220, 9230, 10000, 10001};

// Each mode number from 0 to 126 is checked both ways, so a branch that appears for a listed
// number fails as surely as one that disappears.
TEST(Canvas_Dispatch, EveryModeWithABranchIsRoutedAndNoOther) {
    // A set drops repeated numbers silently, so the sizes catch a number entered twice in the
    // lists above.
    ASSERT_EQ(Unrouted_Low.size(), 45u);
    ASSERT_EQ(Routed_High.size(), 36u);
    for (int mode = 0; mode <= 126; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(Canvas_Route_For(static_cast<Tool_Mode_Id>(mode)) != nullptr, !Unrouted_Low.contains(mode));
    }
    for (int mode = 127; mode <= 149; ++mode) EXPECT_EQ(Canvas_Route_For(static_cast<Tool_Mode_Id>(mode)), nullptr) << mode;
    EXPECT_NE(Canvas_Route_For(Mode_Zoom_Box), nullptr);
    for (int mode : Routed_High) EXPECT_NE(Canvas_Route_For(static_cast<Tool_Mode_Id>(mode)), nullptr) << mode;
    // These are near neighbours of routed modes (3001, 9999, 10002) and the limits of a signed
    // 16-bit number, where a lookup must still answer null.
    for (int mode : {3001, 9999, 10002, 32767, -1, -32768})
        EXPECT_EQ(Canvas_Route_For(static_cast<Tool_Mode_Id>(mode)), nullptr) << mode;
    // 127 low modes less 45 gives 82, and with Mode_Zoom_Box and the 36 high ones that is 119. A
    // route for a number not probed above would show up here.
    EXPECT_EQ(Canvas_Routes().size(), 119u);
}

TEST(Canvas_Dispatch, SharedStepBelongsToItsModesOnly) {
    const std::set<int> with_step = {3, 27, 28, 30, 62, 64, 65, 68, 69, 75, 100, 123, 1200, 1202, 3038, 3047, 3048};
    // The loop walks the table itself, so a route fails both when it has the step without being
    // listed and when it is listed without having it.
    for (const Canvas_Route& route : Canvas_Routes())
        EXPECT_EQ(route.shared_tail, with_step.contains(route.mode)) << route.mode;
}

}  // namespace

// The mode table of the drafting canvas: tool mode -> branch, sorted by mode.
#include "drafting/canvas/dispatch.h"

#include <algorithm>
#include <array>

#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "drafting/canvas/branches.h"

namespace {

// Stands in the third field of a route, shared_tail; a row without it takes the default false and
// keeps the Click_Step its branch left. It suits tools whose second click completes the job, such
// as Press_SA_Line_Move, which ends at step 2. Press_Arc3 and Press_Dart must not carry it: step 2
// is their middle click, and resetting it to 0 would turn the third click into a new first one.
constexpr bool Tail = true;

// A new row goes where the numeric value of its mode falls, not where its name or tool family
// would suggest, because Canvas_Route_For searches by halving. The array takes its length from the
// initialisers, so no count has to be kept in step.
constexpr std::array Routes = {
    Canvas_Route{Mode_Idle, &Press_Idle},
    Canvas_Route{Mode_Add_Point, &Press_Add_Point},
    Canvas_Route{Mode_Move_Copy, &Press_Move_Copy},
    Canvas_Route{Mode_Armhole_Curve, &Press_Armhole_Curve, Tail},
    Canvas_Route{Mode_Line, &Press_Line},
    Canvas_Route{Mode_Polyline, &Press_Polyline},
    Canvas_Route{Mode_Grade_End, &Press_Grade_End},
    Canvas_Route{Mode_Cross_Notch_Mid, &Press_Cross_Notch_Mid},
    Canvas_Route{Mode_Grade_Slash, &Press_Grade_Slash},
    Canvas_Route{Mode_Scale_Sel, &Press_Scale_Sel},
    Canvas_Route{Mode_Arrow_Ease, &Press_Arrow_Ease},
    Canvas_Route{Mode_Smooth1, &Press_Smooth1},
    Canvas_Route{Mode_Smooth2, &Press_Smooth2},
    Canvas_Route{Mode_Delete, &Press_Delete},
    Canvas_Route{Mode_Box_Select, &Press_Box_Select},
    Canvas_Route{Mode_Part_Box, &Press_Part_Box},
    Canvas_Route{Mode_Group_Slant, &Press_Group_Slant},
    Canvas_Route{Mode_Group_Move, &Press_Group_Move},
    Canvas_Route{Mode_Marking_Move, &Press_Marking_Move},
    Canvas_Route{Mode_Group_Rotate, &Press_Group_Rotate},
    Canvas_Route{Mode_Mirror, &Press_Mirror},
    Canvas_Route{Mode_Parallel, &Press_Parallel},
    Canvas_Route{Mode_Text_Edit, &Press_Text_Edit},
    Canvas_Route{Mode_Size_Measure1, &Press_Size_Measure1, Tail},
    Canvas_Route{Mode_Size_Measure2, &Press_Size_Measure2, Tail},
    Canvas_Route{Mode_Rectangle, &Press_Rectangle, Tail},
    Canvas_Route{Mode_Import_Place, &Press_Import_Place},
    Canvas_Route{Mode_Point_Delete, &Press_Point_Delete},
    Canvas_Route{Mode_Point_Split, &Press_Point_Split},
    Canvas_Route{Mode_Join, &Press_Join},
    Canvas_Route{Mode_To_Front, &Press_To_Front},
    Canvas_Route{Mode_Rotate, &Press_Rotate},
    Canvas_Route{Mode_Divide, &Press_Divide},
    Canvas_Route{Mode_Part_Delete, &Press_Part_Delete},
    Canvas_Route{Mode_Colour_Pick, &Press_Colour_Pick},
    Canvas_Route{Mode_Symbol_2Pt, &Press_Symbol_2Pt},
    Canvas_Route{Mode_Part_Flip, &Press_Part_Flip},
    Canvas_Route{Mode_Part_Fold, &Press_Part_Fold},
    Canvas_Route{Mode_Part_For_Finish, &Press_Part_For_Finish},
    Canvas_Route{Mode_Group_Line_Type, &Press_Group_Line_Type},
    Canvas_Route{Mode_Measure_XY, &Press_Measure_XY},
    Canvas_Route{Mode_Measure_2Pt, &Press_Measure_2Pt},
    Canvas_Route{Mode_Measure_On_Line, &Press_Measure_On_Line},
    Canvas_Route{Mode_Measure_Angle3, &Press_Measure_Angle3},
    Canvas_Route{Mode_Measure_Pt_Line, &Press_Measure_Pt_Line},
    Canvas_Route{Mode_Measure_Angle2, &Press_Measure_Angle2, Tail},
    Canvas_Route{Mode_Measure_Diff, &Press_Measure_Diff, Tail},
    Canvas_Route{Mode_Measure_Ratio, &Press_Measure_Ratio, Tail},
    Canvas_Route{Mode_Corner_Mark, &Press_Corner_Mark, Tail},
    Canvas_Route{Mode_SA_Line_Move, &Press_SA_Line_Move, Tail},
    Canvas_Route{Mode_Arc3, &Press_Arc3},
    Canvas_Route{Mode_Similar_Line, &Press_Similar_Line},
    Canvas_Route{Mode_Dart_End, &Press_Dart_End},
    Canvas_Route{Mode_Length_Match, &Press_Length_Match, Tail},
    Canvas_Route{Mode_Scale_To_Size, &Press_Scale_To_Size},
    Canvas_Route{Mode_Dart, &Press_Dart},
    Canvas_Route{Mode_Fabric_Class, &Press_Fabric_Class},
    Canvas_Route{Mode_Part_Capture, &Press_Part_Capture},
    Canvas_Route{Mode_Batch_Capture, &Press_Batch_Capture},
    Canvas_Route{Mode_Part_Separate, &Press_Part_Separate},
    Canvas_Route{Mode_Height_Align, &Press_Height_Align},
    Canvas_Route{Mode_Height_Align_Group, &Press_Height_Align_Group},
    Canvas_Route{Mode_Logo_Place, &Press_Logo_Place},
    Canvas_Route{Mode_Plot_Range, &Press_Plot_Range},
    Canvas_Route{Mode_Print_Layout, &Press_Print_Layout},
    Canvas_Route{Mode_Print_Page3, &Press_Print_Page3},
    Canvas_Route{Mode_Plot, &Press_Plot},
    Canvas_Route{Mode_Auto_Generator, &Press_Auto_Generator, Tail},
    Canvas_Route{Mode_Place_Piece, &Press_Place_Piece},
    Canvas_Route{Mode_Item_No_Label, &Press_Item_No_Label},
    Canvas_Route{Mode_Place_Piece2, &Press_Place_Piece2},
    Canvas_Route{Mode_Fold_Mark, &Press_Fold_Mark},
    Canvas_Route{Mode_Std_Curve, &Press_Std_Curve},
    Canvas_Route{Mode_Length_Change, &Press_Length_Change},
    Canvas_Route{Mode_Pan, &Press_Pan},
    Canvas_Route{Mode_Point_Move, &Press_Point_Move},
    Canvas_Route{Mode_Multi_Point_Move, &Press_Multi_Point_Move},
    Canvas_Route{Mode_Slant, &Press_Slant},
    Canvas_Route{Mode_Hem_Fold, &Press_Hem_Fold},
    Canvas_Route{Mode_Collar_Take_Out, &Press_Collar_Take_Out, Tail},
    Canvas_Route{Mode_Collar_Store_Place, &Press_Collar_Store_Place},
    Canvas_Route{Mode_Symbol_Store_Place, &Press_Symbol_Store_Place},
    Canvas_Route{Mode_Zoom_Box, &Press_Zoom_Box},
    Canvas_Route{Mode_Plot_Paper, &Press_Plot_Paper},
    Canvas_Route{Mode_Plot_Centronics, &Press_Plot_Centronics},
    Canvas_Route{Mode_Facing, &Press_Facing},
    Canvas_Route{Mode_Frill, &Press_Frill},
    Canvas_Route{Mode_Grain_Line, &Press_Grain_Line},
    Canvas_Route{Mode_Buttonhole, &Press_Buttonhole},
    Canvas_Route{Mode_Circle, &Press_Circle, Tail},
    Canvas_Route{Mode_Cross_Ellipse, &Press_Cross_Ellipse, Tail},
    Canvas_Route{Mode_Cut_Extend, &Press_Cut_Extend},
    Canvas_Route{Mode_Seam_Allowance_Outline, &Press_Seam_Allowance_Outline},
    Canvas_Route{Mode_Angle_Note, &Press_Angle_Note},
    Canvas_Route{Mode_Perpendicular2, &Press_Perpendicular2},
    Canvas_Route{Mode_Leader2, &Press_Leader2},
    Canvas_Route{Mode_Leader1, &Press_Leader1},
    Canvas_Route{Mode_Thin_Points, &Press_Thin_Points},
    Canvas_Route{Mode_Clean_Mid_Points, &Press_Clean_Mid_Points},
    Canvas_Route{Mode_Panel_Line, &Press_Panel_Line},
    Canvas_Route{Mode_Perpendicular1, &Press_Perpendicular1},
    Canvas_Route{Mode_Slash_Spread, &Press_Slash_Spread},
    Canvas_Route{Mode_Butt, &Press_Butt},
    Canvas_Route{Mode_Hem_Flare, &Press_Hem_Flare, Tail},
    Canvas_Route{Mode_Join_Fix, &Press_Join_Fix},
    Canvas_Route{Mode_Cut_Extend_Chain, &Press_Cut_Extend_Chain},
    Canvas_Route{Mode_Intersection, &Press_Intersection, Tail},
    Canvas_Route{Mode_Line_Swap, &Press_Line_Swap, Tail},
    Canvas_Route{Mode_Point_Mark, &Press_Point_Mark},
    Canvas_Route{Mode_Slit, &Press_Slit},
    Canvas_Route{Mode_Pick, &Press_Pick},
    Canvas_Route{Mode_Rough_Cut, &Press_Rough_Cut},
    Canvas_Route{Mode_Length_Note, &Press_Length_Note},
    Canvas_Route{Mode_Real_Size, &Press_Real_Size},
    Canvas_Route{Mode_Text_Stamp, &Press_Text_Stamp},
    Canvas_Route{Mode_Vector_Text, &Press_Vector_Text},
    Canvas_Route{Mode_Vector_Text_End, &Press_Vector_Text_End},
    Canvas_Route{Mode_Tip_Align, &Press_Tip_Align},
    Canvas_Route{Mode_Rotate_Sel2, &Press_Rotate_Sel2},
};

// Stops the build when a row is out of order, which would otherwise let the search miss modes that
// are present. Equal neighbours still count as sorted, so a mode entered twice compiles, and
// lower_bound then finds the first of the two rows.
static_assert(std::ranges::is_sorted(Routes, {}, &Canvas_Route::mode));

}  // namespace

// The span owns nothing; it views a table of static lifetime, so callers may keep it.
std::span<const Canvas_Route> Canvas_Routes() { return Routes; }

const Canvas_Route* Canvas_Route_For(Tool_Mode_Id mode) {
    // Finds the first row whose mode is not less than the one asked for, which need not be a
    // match: between neighbouring rows 126 and 150, a request for 130 lands on the row of 150.
    const auto* it = std::ranges::lower_bound(Routes, mode, {}, &Canvas_Route::mode);
    // The end test must come first, since a mode above the last row yields end(), which may not be
    // dereferenced. The equality test then turns a landing on the next larger mode into null.
    return it != Routes.end() && it->mode == mode ? &*it : nullptr;
}

void Canvas_Dispatch(class Form2& form, int Shift, float X, float Y) {
    // The route is looked up once, before the branch runs. If the branch changes Tool_Mode, the
    // shared step below still follows the mode in which the press began.
    const Canvas_Route* route = Canvas_Route_For(Tool_Mode);
    // A mode without a route leaves here, before the placing object exists and with Click_Step
    // untouched.
    if (route == nullptr) return;
    // Constructed ahead of the branch and closed by Done after it, so the two calls bracket
    // everything the press does.
    Piece_Placing_Click click;
    // False means the branch gave up early; Press_Arc3 and Press_Std_Curve return it when the
    // layer has no room, having already set Click_Step back to 0 themselves.
    const bool ran_to_end = route->branch(form, Shift, X, Y);
    // Traced for Press_SA_Line_Move: the first pick raises Click_Step from 0 to 1 and this line
    // leaves it alone; a second click that misses stays at 1, so the user can pick again; a hit
    // sets 2, which becomes 0 here, and the next press is a first pick once more.
    if (ran_to_end && route->shared_tail && Click_Step == 2) Click_Step = 0;
    // Reached whether the branch returned true or false, and placed after the shared step, so
    // Click_Step already has its new value by then.
    click.Done();
}

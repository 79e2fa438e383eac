// The branches of the drafting canvas's left press, one function per tool mode, grouped by
// tool family (one source file per family). The dispatch table (dispatch.cpp) routes each
// mode to its branch; a branch works on the converted press point, which it finds in X, Y
// and in Mouse_X, Mouse_Y (model units), and on the event's Shift bits. It returns true when
// it ran to its end: only then does the dispatch apply the shared step of the modes that have
// one (Click_Step 2 becomes 0).
#pragma once

class Form2;

// ---- Idle click (idle_click.cpp) ----
bool Press_Idle(class Form2& form, int Shift, float X, float Y);  // 0

// ---- Zoom box and pan (view_press.cpp) ----
bool Press_Zoom_Box(class Form2& form, int Shift, float X, float Y);  // 150
bool Press_Pan(class Form2& form, int Shift, float X, float Y);  // 112
// The grab of a pan, by the middle button in any mode or by a left press in mode 112: the
// pan pointer, the press point (X, Y, model units) kept for the moves, and the point markers
// off while the view moves. Writes Draw_Target, Pan_Drag (1), Pan_X, Pan_Y, Str_Slots(0)
// ("点表示中" when the markers were on, "点非表示中" when already off), Fabric_Mode (1).
void Pan_Grab(float X, float Y);

// ---- Line, polyline, curve and rectangle tools (hand_drafting.cpp) ----
bool Press_Line(class Form2& form, int Shift, float X, float Y);  // 4
bool Press_Polyline(class Form2& form, int Shift, float X, float Y);  // 5
bool Press_Rectangle(class Form2& form, int Shift, float X, float Y);  // 30
// The end of a rubber band at a click: P2 (Pt_X2/Y2) becomes the captured point (Box_X1/Y1)
// when the capture hit (Hit_Found -1) and no Shift, Ctrl or Alt bit is held.
void End_At_Capture(int Shift);

// ---- Point editing and length change (point_edit.cpp), point moves (point_move_press.cpp) ----
bool Press_Add_Point(class Form2& form, int Shift, float X, float Y);  // 1
bool Press_Point_Delete(class Form2& form, int Shift, float X, float Y);  // 33
bool Press_Point_Split(class Form2& form, int Shift, float X, float Y);  // 34
bool Press_Length_Match(class Form2& form, int Shift, float X, float Y);  // 75
bool Press_Length_Change(class Form2& form, int Shift, float X, float Y);  // 110
bool Press_Point_Move(class Form2& form, int Shift, float X, float Y);  // 113
bool Press_Multi_Point_Move(class Form2& form, int Shift, float X, float Y);  // 115

// ---- Extend, cut, split, tip matching, intersection and replacement (crossing_tools.cpp) ----
bool Press_Cut_Extend(class Form2& form, int Shift, float X, float Y);  // 1210
bool Press_Cut_Extend_Chain(class Form2& form, int Shift, float X, float Y);  // 3046
bool Press_Intersection(class Form2& form, int Shift, float X, float Y);  // 3047
bool Press_Line_Swap(class Form2& form, int Shift, float X, float Y);  // 3048
bool Press_Tip_Align(class Form2& form, int Shift, float X, float Y);  // 10000

// ---- The one-line tools: notches, arrows, smoothing, deletion, parallels, join, front/back,
// division, symbols between two points (line_operations.cpp) ----
bool Press_Cross_Notch_Mid(class Form2& form, int Shift, float X, float Y);  // 11
bool Press_Arrow_Ease(class Form2& form, int Shift, float X, float Y);  // 14
bool Press_Smooth1(class Form2& form, int Shift, float X, float Y);  // 15
bool Press_Smooth2(class Form2& form, int Shift, float X, float Y);  // 16
bool Press_Delete(class Form2& form, int Shift, float X, float Y);  // 17
bool Press_Parallel(class Form2& form, int Shift, float X, float Y);  // 25
bool Press_Join(class Form2& form, int Shift, float X, float Y);  // 35
bool Press_To_Front(class Form2& form, int Shift, float X, float Y);  // 38
bool Press_Divide(class Form2& form, int Shift, float X, float Y);  // 40
bool Press_Symbol_2Pt(class Form2& form, int Shift, float X, float Y);  // 48

// ---- Moves and transforms (transform_tools.cpp), groups and parts (parts_groups.cpp), parts
// processing (parts_processing.cpp) ----
bool Press_Move_Copy(class Form2& form, int Shift, float X, float Y);  // 2
bool Press_Scale_Sel(class Form2& form, int Shift, float X, float Y);  // 13
bool Press_Group_Rotate(class Form2& form, int Shift, float X, float Y);  // 23
bool Press_Mirror(class Form2& form, int Shift, float X, float Y);  // 24
bool Press_Rotate(class Form2& form, int Shift, float X, float Y);  // 39
bool Press_Box_Select(class Form2& form, int Shift, float X, float Y);  // 18
bool Press_Part_Box(class Form2& form, int Shift, float X, float Y);  // 19
bool Press_Group_Move(class Form2& form, int Shift, float X, float Y);  // 21
bool Press_Marking_Move(class Form2& form, int Shift, float X, float Y);  // 22
bool Press_Import_Place(class Form2& form, int Shift, float X, float Y);  // 32
bool Press_Part_Delete(class Form2& form, int Shift, float X, float Y);  // 45
bool Press_Colour_Pick(class Form2& form, int Shift, float X, float Y);  // 46
bool Press_Part_Flip(class Form2& form, int Shift, float X, float Y);  // 50
bool Press_Part_Fold(class Form2& form, int Shift, float X, float Y);  // 51
bool Press_Group_Line_Type(class Form2& form, int Shift, float X, float Y);  // 55
bool Press_Scale_To_Size(class Form2& form, int Shift, float X, float Y);  // 78
bool Press_Part_Capture(class Form2& form, int Shift, float X, float Y);  // 84
bool Press_Batch_Capture(class Form2& form, int Shift, float X, float Y);  // 85
bool Press_Height_Align(class Form2& form, int Shift, float X, float Y);  // 88
bool Press_Height_Align_Group(class Form2& form, int Shift, float X, float Y);  // 89
bool Press_Slant(class Form2& form, int Shift, float X, float Y);  // 116

// ---- Group slant, similar lines, butting and connection fix (slant_butting.cpp) ----
bool Press_Butt(class Form2& form, int Shift, float X, float Y);  // 3035
bool Press_Join_Fix(class Form2& form, int Shift, float X, float Y);  // 3040
bool Press_Group_Slant(class Form2& form, int Shift, float X, float Y);  // 20
bool Press_Similar_Line(class Form2& form, int Shift, float X, float Y);  // 71

// ---- Seam allowance by outline clicks (seam_allowance.cpp) ----
bool Press_Seam_Allowance_Outline(class Form2& form, int Shift, float X, float Y);  // 1300

// ---- Darts, arcs and standard curves (darts_curves.cpp) ----
bool Press_SA_Line_Move(class Form2& form, int Shift, float X, float Y);  // 69
bool Press_Arc3(class Form2& form, int Shift, float X, float Y);  // 70
bool Press_Dart_End(class Form2& form, int Shift, float X, float Y);  // 72
bool Press_Dart(class Form2& form, int Shift, float X, float Y);  // 80
bool Press_Fold_Mark(class Form2& form, int Shift, float X, float Y);  // 104
bool Press_Std_Curve(class Form2& form, int Shift, float X, float Y);  // 105

// ---- Slash and spread, hem flare, marks, slits, corners and the DXF point thinning (corners_slits.cpp) ----
bool Press_Slash_Spread(class Form2& form, int Shift, float X, float Y);  // 3032
bool Press_Point_Mark(class Form2& form, int Shift, float X, float Y);  // 3050
bool Press_Slit(class Form2& form, int Shift, float X, float Y);  // 4050
bool Press_Corner_Mark(class Form2& form, int Shift, float X, float Y);  // 68
bool Press_Thin_Points(class Form2& form, int Shift, float X, float Y);  // 2000
bool Press_Hem_Flare(class Form2& form, int Shift, float X, float Y);  // 3038

// ---- Separation, grading, armhole curve, text edit and fabric class (separation_grading.cpp) ----
bool Press_Armhole_Curve(class Form2& form, int Shift, float X, float Y);  // 3
bool Press_Grade_End(class Form2& form, int Shift, float X, float Y);  // 10
bool Press_Grade_Slash(class Form2& form, int Shift, float X, float Y);  // 12
bool Press_Text_Edit(class Form2& form, int Shift, float X, float Y);  // 26
bool Press_Fabric_Class(class Form2& form, int Shift, float X, float Y);  // 82
bool Press_Part_Separate(class Form2& form, int Shift, float X, float Y);  // 86

// ---- Circles, buttons, grain line, button holes and hem folds (shapes_buttons.cpp) ----
bool Press_Grain_Line(class Form2& form, int Shift, float X, float Y);  // 200
bool Press_Buttonhole(class Form2& form, int Shift, float X, float Y);  // 240
bool Press_Circle(class Form2& form, int Shift, float X, float Y);  // 1200
bool Press_Cross_Ellipse(class Form2& form, int Shift, float X, float Y);  // 1202
bool Press_Hem_Fold(class Form2& form, int Shift, float X, float Y);  // 120

// ---- Measuring (measuring_tools.cpp), perpendiculars, leaders, notes, text stamps and pick
// (measuring_notes.cpp) ----
// The first point of a rubber band: the captured point Box_X1/Y1 into P1 = P2, the band on.
// Reads Box_X1/Y1; writes Pt_X1/Y1, Pt_X2/Y2, Rubber_On (-1).
void Rubber_From_Box();
// The same for the click captured by Snap_Point; also writes what Snap_Point writes.
void Rubber_From_Capture();
// The line under the click for the tools that measure a picked line (Pick_Line4); false for
// none or a button symbol. Writes what Pick_Line4 writes.
bool Pick_Measured_Line();
bool Press_Size_Measure1(class Form2& form, int Shift, float X, float Y);  // 27
bool Press_Size_Measure2(class Form2& form, int Shift, float X, float Y);  // 28
bool Press_Measure_XY(class Form2& form, int Shift, float X, float Y);  // 56
bool Press_Measure_2Pt(class Form2& form, int Shift, float X, float Y);  // 57
bool Press_Measure_On_Line(class Form2& form, int Shift, float X, float Y);  // 58
bool Press_Measure_Angle3(class Form2& form, int Shift, float X, float Y);  // 59
bool Press_Measure_Pt_Line(class Form2& form, int Shift, float X, float Y);  // 60
bool Press_Measure_Angle2(class Form2& form, int Shift, float X, float Y);  // 62
bool Press_Measure_Diff(class Form2& form, int Shift, float X, float Y);  // 64
bool Press_Measure_Ratio(class Form2& form, int Shift, float X, float Y);  // 65
bool Press_Angle_Note(class Form2& form, int Shift, float X, float Y);  // 1920
bool Press_Perpendicular2(class Form2& form, int Shift, float X, float Y);  // 1950
bool Press_Leader2(class Form2& form, int Shift, float X, float Y);  // 1960
bool Press_Leader1(class Form2& form, int Shift, float X, float Y);  // 1970
bool Press_Perpendicular1(class Form2& form, int Shift, float X, float Y);  // 3030
bool Press_Length_Note(class Form2& form, int Shift, float X, float Y);  // 8000
bool Press_Pick(class Form2& form, int Shift, float X, float Y);  // 4060
bool Press_Rough_Cut(class Form2& form, int Shift, float X, float Y);  // 4070
bool Press_Real_Size(class Form2& form, int Shift, float X, float Y);  // 8200
bool Press_Text_Stamp(class Form2& form, int Shift, float X, float Y);  // 9200
bool Press_Vector_Text(class Form2& form, int Shift, float X, float Y);  // 9220
bool Press_Vector_Text_End(class Form2& form, int Shift, float X, float Y);  // 9230
bool Press_Rotate_Sel2(class Form2& form, int Shift, float X, float Y);  // 10001

// ---- Logo frames, print range and skipped pages (print_range.cpp) ----
bool Press_Logo_Place(class Form2& form, int Shift, float X, float Y);  // 90
bool Press_Print_Layout(class Form2& form, int Shift, float X, float Y);  // 97
bool Press_Print_Page3(class Form2& form, int Shift, float X, float Y);  // 98
// The two-click ranges of the print and the plot (modes 97, 99). The first click keeps its
// point as the corner (Box_X1/Box_Y1, Box_X2/Box_Y2) and starts the rubber rectangle; returns
// false when the click was not that first one.
bool Range_First_Corner(float X, float Y);
// The second click: the rubber rectangle off, Tool_Mode and Click_Step 0, the guidance box
// cleared, the copy pen; Box_X1/Box_Y1 become the smaller corner, (x2, y2) the larger.
void Range_Second_Corner(class Form2& form, float X, float Y, float& x2, float& y2);

// ---- Parts for finishing (parts_groups.cpp) ----
bool Press_Part_For_Finish(class Form2& form, int Shift, float X, float Y);  // 52

// ---- Plot ranges, plotter paper frames and their pick (plot_tools.cpp) ----
bool Press_Plot_Range(class Form2& form, int Shift, float X, float Y);  // 96
bool Press_Plot(class Form2& form, int Shift, float X, float Y);  // 99
bool Press_Plot_Paper(class Form2& form, int Shift, float X, float Y);  // 180
bool Press_Plot_Centronics(class Form2& form, int Shift, float X, float Y);  // 182

// ---- Generator launch and piece placement, facing and frill launchers (generator_launch.cpp) ----
bool Press_Auto_Generator(class Form2& form, int Shift, float X, float Y);  // 100
bool Press_Place_Piece(class Form2& form, int Shift, float X, float Y);  // 101
bool Press_Place_Piece2(class Form2& form, int Shift, float X, float Y);  // 103
bool Press_Facing(class Form2& form, int Shift, float X, float Y);  // 190
bool Press_Frill(class Form2& form, int Shift, float X, float Y);  // 195

// ---- Taking figures out of the storage boxes (storage_place.cpp) ----
bool Press_Collar_Take_Out(class Form2& form, int Shift, float X, float Y);  // 123
bool Press_Collar_Store_Place(class Form2& form, int Shift, float X, float Y);  // 124
bool Press_Symbol_Store_Place(class Form2& form, int Shift, float X, float Y);  // 126

// ---- Product label placement (item_label.cpp) ----
bool Press_Item_No_Label(class Form2& form, int Shift, float X, float Y);  // 102

// ---- Chosen middle points of a curve and the front panel line (curve_points_panel.cpp) ----
bool Press_Clean_Mid_Points(class Form2& form, int Shift, float X, float Y);  // 2010
bool Press_Panel_Line(class Form2& form, int Shift, float X, float Y);  // 3000

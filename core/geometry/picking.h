// Line picking: which line (or outline item) a click designates. Every picker looks for the
// element whose nearest segment lies closest to (Mouse_X, Mouse_Y), layer by layer over layers
// 1..Layer_Count, curves through their evaluated points; later elements win ties. They fill
// the hit record (Hit_Kind, Cur_Layer, Cur_Line, Cur_Seg, Cur_Point, Hit_Attr, Hit_Point) and
// leave the hit element's points in trace polyline 0 and its thinned curve in trace polyline 1.
// With nothing hit: Cur_Layer 1, Cur_Line 0. None changes the drawing or the selection.
#pragma once

// Hit_End_Mode texts.
inline constexpr const char* Hit_Side_Start = "ヒット側を始点にする";
inline constexpr const char* Hit_Side_End = "ヒット側を終点にする";
inline constexpr const char* Hit_Swapped = "入替え中";

// Capture radii of the pickers, model units: Pick_Base / View_Scale / 30 and / 12.
float Pick_Radius_Near();
float Pick_Radius_Wide();

// Lines of kind below 7 within Pick_Radius_Near; no preparation. Writes Cur_Layer, Cur_Line,
// Cur_Point (hit segment), Len_B (its distance), Geo_RX/RY (nearest point), Cand_Count = 0.
void Pick_Line();
// The search of Pick_Line over the lines `eligible` admits (every line when null), with the
// registers of Pick_Line.
void Pick_Line_Among(bool (*eligible)(int layer, int line));
// Lines of kind below 7, along their stored points, within Pick_Radius_Wide; prepares the hit.
void Pick_Any_Line();
// Every line, no radius; short preparation (nearest stored point, trace 0). Writes Min_Dist,
// Src_Layer, Src_Line, Base_X/Y = mouse.
void Pick_Line2();
// Outline items then lines of kind below 7, no radius; prepares and orients the hit (empties
// Hit_End_Mode when it asked for an orientation that needed no reversal).
void Pick_Line_Swap();
// The search of Pick_Line_Swap over the outline items (when `items`) and the lines `eligible`
// admits, no radius; prepares the hit but keeps its point order whatever Hit_End_Mode asks,
// so Cur_Point and Hit_Point index the traces as they are. Writes the registers of
// Pick_Line_Swap except Len_A, Len_B and Hit_End_Mode.
void Pick_Prepared_Among(bool items, bool (*eligible)(int layer, int line));
// Lines except kinds 7 and 8 within Pick_Radius_Wide; Circle_CX/CY = nearest point on the hit
// line; prepares and orients the hit.
void Pick_Line3();
// Lines of kind below 7 whose slot 6 is not 3, no radius; Geo_RX/RY = nearest point on the
// hit line; Group_Value and Len_Result of the hit line; prepares and orients the hit.
void Pick_Line4();

// The hit-line preparation from the trace on, for line (Cur_Layer, Cur_Line) or outline item
// Cur_Line: trace 0 = its points, Base_X/Y = point Cur_Point, Arg_Point = Cur_Point; for
// Hit_Attr 1 trace 1 = its thinned curve, Len_Result its length and Hit_Point the curve point
// nearest Base_X/Y. Returns that point's distance (1e8 without a curve).
float Hit_Line_Traces(bool outline_item);

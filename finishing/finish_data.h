// The window-level data of the finishing window F裏 and the procedures that work on it without a
// window: the working copy taken from the selection, the size range, end-point grading, the
// searches of the canvas, the start-screen fit, and the settings a reset keeps aside. The window
// derives from it and draws what these procedures leave (finishing/F裏.h).
//
// Model units throughout (10,000 per centimetre); on the finishing canvas model Y grows
// downward as canvas Y does, so "up" is -Y. Graded tables are indexed (size slot 0..10, line
// 0..100, point 0..34); slot 3 is the base size, the working lines as picked.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tool_state.h"
#include "core/model/working_states.h"

// Canvas tool states of the finishing window (the shared Tool_Mode while it is open).
constexpr Tool_Mode_Id Finish_Mode_Measure = 0;
constexpr Tool_Mode_Id Finish_Mode_Pick_Outline = 1;
constexpr Tool_Mode_Id Finish_Mode_Zoom = 2;
constexpr Tool_Mode_Id Finish_Mode_Base_Point = 4;
constexpr Tool_Mode_Id Finish_Mode_Symbolize = 6;
constexpr Tool_Mode_Id Finish_Mode_Size_Label_Pos = 7;
constexpr Tool_Mode_Id Finish_Mode_End_Grade = 10;
constexpr Tool_Mode_Id Finish_Mode_Slash_Grade = 12;
constexpr Tool_Mode_Id Finish_Mode_Slash_Delete = 14;
constexpr Tool_Mode_Id Finish_Mode_Base_Snap = 18;
constexpr Tool_Mode_Id Finish_Mode_Adjust_Point = 24;
constexpr Tool_Mode_Id Finish_Mode_Adjust_Slash = 25;
constexpr Tool_Mode_Id Finish_Mode_Move_Point = 26;
constexpr Tool_Mode_Id Finish_Mode_Pick_Original = 28;
constexpr Tool_Mode_Id Finish_Mode_Join = 100;
constexpr Tool_Mode_Id Finish_Mode_Pan = 112;
constexpr Tool_Mode_Id Finish_Mode_SA_Outline = 1100;
constexpr Tool_Mode_Id Finish_Mode_Corner_Pick = 1120;
constexpr Tool_Mode_Id Finish_Mode_Corner_Kind7 = 1140;
constexpr Tool_Mode_Id Finish_Mode_Corner_Kind8 = 1150;
constexpr Tool_Mode_Id Finish_Mode_Pick_Drawing_Line = 1400;

constexpr int Size_Slots = 11;          // slots 0..10
constexpr int Base_Slot = 3;
constexpr int GR_Line_Capacity = 100;   // graded lines 1..100
constexpr int GR_Point_Capacity = 34;   // points 0..34 of a graded line
constexpr int GR_Count_Capacity = 100;  // graded points 1..100
constexpr int Slash_Capacity = 100;     // slash lines 1..100
constexpr int Slash_Slots = 13;         // 0..10 per size, 11 start, 12 end
// Directions of GR_Inc.
constexpr int Dir_Right = 1, Dir_Up = 2, Dir_Left = 3, Dir_Down = 4;

// The size-label box: 44,000 units wide and 8,000 high, its first corner at the given point.
constexpr float Label_Box_Width = 44000;
constexpr float Label_Box_Height = 8000;

// The texts of the size combos c0..c9 (slot k is combo ck; "x" = not in use).
using Size_Texts = std::array<std::string, 10>;

class Finish_Data {
public:
    using Graded = float[Size_Slots][GR_Line_Capacity + 1][GR_Point_Capacity + 1];

    // ---- the view of the canvas ----
    float Fin_Org_X = 0, Fin_Org_Y = 0;   // model point shown at (Fin_Scr_X, Fin_Scr_Y)
    std::string Fin_Drag_Kind;            // "線長測定", "パック", "ズーム", "END" or empty
    std::string Fin_GR_Kind;              // "端点グレーディング" or "切開グレーディング"
    std::int16_t Fin_Size_View = 0;       // 1 one size (c_Size), 2 all sizes
    std::int16_t Fin_Size = 0, Fin_Line = 0, Fin_Pt = 0;
    std::int16_t Fin_Work = 0;
    std::int16_t Fin_Hit_Line = 0, Fin_Hit_Pt = 0;
    std::int16_t Slash_Count = 0;
    float Slash_X[Slash_Capacity + 1][Slash_Slots] = {};
    float Slash_Y[Slash_Capacity + 1][Slash_Slots] = {};
    // ---- kept by a reset (undo_S3) for the restore (undo_L3) ----
    float Kept_Slash_X[Slash_Capacity + 1][Slash_Slots] = {};
    float Kept_Slash_Y[Slash_Capacity + 1][Slash_Slots] = {};
    std::int16_t Kept_Restored = 0;
    std::int16_t Kept_Slash_Count = 0;
    std::int16_t Kept_GR_Count = 0;
    float Kept_Inc[GR_Count_Capacity + 1][5][Size_Slots] = {};
    float Kept_GR_X[GR_Count_Capacity + 1] = {}, Kept_GR_Y[GR_Count_Capacity + 1] = {};
    float Kept_Base_X = 0, Kept_Base_Y = 0;
    float Kept_Label_X[6] = {}, Kept_Label_Y[6] = {};
    std::int16_t Fin_Point_Adjust = 0;
    float Fin_Min_X = 0, Fin_Min_Y = 0, Fin_Max_X = 0, Fin_Max_Y = 0;
    std::string Fin_Sub_Tool;             // "グレーディング" or "縫い代"
    std::int16_t Fin_Npts = 0;            // points of Curve_X/Y that Disp_lin draws
    std::int16_t GR_Count = 0;
    std::int16_t Size_First = 0, Size_Last = 0;
    std::int16_t Tilt_Slash = 0;
    std::int16_t Fin_Pick_Stage = 0;
    std::int16_t Fin_Line_Count = 0;
    float Base_X = 0, Base_Y = 0;         // the grading base point
    float Slash_Ref_X = 0, Slash_Ref_Y = 0;
    float Fin_DX = 0, Fin_DY = 0;
    float Fin_Scr_X = 0, Fin_Scr_Y = 0;
    float Reset_Npts[GR_Line_Capacity + 1] = {};
    Graded GR_X0 = {}, GR_Y0 = {};
    Graded GR_X = {}, GR_Y = {};
    std::int16_t GR_Npts[GR_Line_Capacity + 1] = {};
    float GR_Pt_X[GR_Count_Capacity + 1] = {}, GR_Pt_Y[GR_Count_Capacity + 1] = {};
    float GR_Inc[GR_Count_Capacity + 1][5][Size_Slots] = {};
    float Pick_X = 0, Pick_Y = 0;
    std::int16_t Kept_Item_Attr[GR_Line_Capacity + 1][3] = {};
    // The seam panel: the width (mm) taken from Text_N for a clicked line, the corner kind chosen
    // on the palette.
    float SA_Width_Val = 0;
    float SA_Corner_Val = 0;
    // Used only by the older pleat procedures: attributes per size slot and line, as GR_X.
    std::int16_t GR_Attr[Size_Slots][GR_Line_Capacity + 1][7] = {};
    std::int16_t GR_Slash_List[Slash_Capacity + 1] = {};
    float GR_Top = 0, GR_Bottom = 0;
    std::int16_t GR_Slash_No = 0;

    // ---- the working copy ----
    // Copies the selected lines of layer 1 (Sel_List 1..Sel_Count) into working lines
    // 1..Sel_Count; a line whose slot 6 is 3 gets kind code 5 in the copy. The point counts go
    // to Reset_Npts. Refuses (false, nothing copied) a selection of more than 100 lines, which
    // the graded tables cannot hold. Writes Sub_Line_Table, Fin_Line_Count, Reset_Npts.
    bool Working_Copy();
    // The extents of working lines 1..Fin_Line_Count over the point counts `npts` (Sub_Npts
    // when null) into Box_X1..Box_Y2 (1e8 / -1e8 when there is no point).
    void Working_Extents(const float* npts = nullptr);
    // The base point and the size-label box (auxiliary polyline 0) at (x, y).
    void Base_And_Label_At(float x, float y);
    // The size-label box (auxiliary polyline 0, points 1..5) with its first corner at (x, y).
    static void Label_Box_At(float x, float y);

    // ---- the size range ----
    // Size_First / Size_Last from the combos: the run of used slots around the base.
    void 処理Sizeの割り出し(const Size_Texts& sizes);
    // The display range: the slot of `c_size` when one size is shown, else the full range.
    void 最大サイズ最小サイズの割り出し(const Size_Texts& sizes, const std::string& c_size);

    // ---- end-point grading ----
    // GR_X0 / GR_Y0 of every slot of the combos' range from the working lines and the graded
    // points. Reads Sub_Line_Table; writes the scratch (Piece_X/Y), Aux_X/Y of the lines'
    // indexes, Fin_Hit_Line, Fin_Hit_Pt, Fin_DX, Fin_DY, Ctrl_Count, Size_First/Last.
    void End_Grade(const Size_Texts& sizes);
    // Slash grading: GR_X / GR_Y := GR_X0 / GR_Y0 for every slot (GR_Npts from Sub_Npts), then
    // for every slot of the combos' range each slash line in turn spreads the lines on its far
    // side (seen from the base point) by the slash's increments summed from the base slot;
    // oblique slashes spread with the slot turned until the slash is upright or level.
    // Writes GR_X/GR_Y, GR_Npts, Size_First/Last, Geo_X0..Geo_Y2, Angle_Work, Angle_Arg,
    // Fin_Drag_Kind, Slash_Ref_X/Y, Tilt_Slash, Fin_Hit_Line, Fin_Hit_Pt, Fin_DX, Fin_DY, the
    // scratch; Base_X/Y are turned and turned back.
    void Slash_Grade(const Size_Texts& sizes);
    // Stores a drawn slash line from (x1, y1) to (x2, y2) with `increment` (cm) per size step; an
    // upright or level one is stretched across the working lines' extents and a tenth of their
    // width beyond. False, storing nothing, when the table is full.
    bool Slash_Store(float x1, float y1, float x2, float y2, float increment);
    // Turns slot Tilt_Slash of GR_X/GR_Y and the base point about the middle of the slash
    // (Geo_X1, Geo_Y1)-(Geo_X2, Geo_Y2) until the slash is upright or level, and back.
    void 傾き修正();
    void 傾きを戻す();
    // Moves the start (end) point of scratch line Fin_Hit_Line, of Fin_Hit_Pt points, by
    // (Fin_DX, Fin_DY), the other points following; its far end stays.
    void 端点移動_始点();
    void 端点移動_終点();
    // Registers the working-line point nearest to (x, y) as a graded point (or updates the one
    // within 10 units) with the increments `inc`[1..4] (cm, right, up, left, down). Returns
    // false, changing nothing, when a 101st point would be needed. Writes Pick_X/Y, GR_Count,
    // GR_Pt_X/Y, GR_Inc, Fin_GR_Kind; `new_count` = true when the count grew.
    bool Register_Point(float x, float y, const float (&inc)[5], bool& new_count);
    // The individual point adjustment: the graded point (any slot of the display range) nearest
    // to (x, y) moves by the offsets `inc`. Writes Cur_Layer, Fin_Hit_Line, Fin_Hit_Pt, Fin_DX,
    // Fin_DY, Pick_X/Y, GR_X/GR_Y; false when there was no point.
    bool 検索_点(float x, float y, const float (&inc)[5], const Size_Texts& sizes, const std::string& c_size);
    // Joins working line Arg_Line2 onto Arg_Line1 at their nearest ends; the last working line
    // takes line 2's place. Writes Sub_Line_Table, Fin_Line_Count, Aux_X/Y(1, 2).
    void 連結_GR();

    // ---- searches ----
    // The graded line (any slot of the display range, kinds below 98) nearest to (Grip_X,
    // Grip_Y): Cur_Layer its slot, Fin_Hit_Line its line (0 none), Marker_X/Y and Pick_X/Y
    // the nearest point. Evaluates curves silently.
    void 線の検索(const Size_Texts& sizes, const std::string& c_size);
    // The working line nearest to (x, y) into Fin_Hit_Line (0 when none); first of equals wins.
    void 元線の検索(float x, float y);
    // The slash line nearest to (x, y) into Fin_Hit_Line (0 when none; the later of equals
    // wins); Pick_X/Y the nearest point on each slash line in turn.
    void 検索_切り開き線(float x, float y);
    // Slash line i leaves the table; the later ones move down by one.
    void Slash_Remove(int i);
    // The working-line end point nearest to (x, y); false when there are no working lines.
    bool Nearest_End(float x, float y, float& ex, float& ey, float& distance) const;

    // ---- the outline loop of the seam allowance (items of layer Layer_Count) ----
    // The outline item nearest to (x, y), searched on its points' segments, into Fin_Hit_Line
    // (0 when none; first of equals wins). Writes Cur_Layer (Layer_Count).
    void 外周線の検索(float x, float y);
    // The item whose last point is nearest to (x, y) (first of equals wins); 0 when none.
    static int Nearest_Corner(float x, float y);
    // Joins item Arg_Line2 into item Arg_Line1: item 1 with the last item gives the last item's
    // points then item 1's from its second on, in item 1; otherwise the higher-numbered item's
    // points from its second on go onto the lower one, which keeps its attributes, and the later
    // items move down. Arg_Line1 is the joined item. Writes the items of Layer_Count.
    void 連結_外周線();
    // Turns the loop by one: item 1 takes item 2, ..., the last takes the old item 1.
    static void Outline_Turn();

    // ---- view ----
    // The start-screen fit: the extents Fin_Min/Max of the working lines, the origin at their
    // minimum, the larger extent spanning 500 canvas units, centred on a square canvas of
    // `canvas_width`. A figure without extent keeps the view (false).
    bool Fit_View(float canvas_width);

    // ---- reset and restore ----
    // Keeps the graded points, increments, slash lines, base point and label box aside and
    // clears them; then base point and label box at the centre of the working lines (over the
    // point counts of the last copy). Writes the kept values, Box_X1..Box_Y2.
    void Keep_Settings();
    // Puts the kept settings back.
    void Restore_Settings();

    // Reads a snapshot file of the window's state into the tables; the 15 texts of the size
    // combos, c_Size and the increment boxes into `texts`. False when the file could not be read
    // whole (what was read stays).
    bool Undo_File_Read(const std::string& path, std::array<std::string, 15>& texts);

private:
    void End_Pass(int slot, bool start);
    void Spread(int slot, float spread, bool along_x);
    double Tilt_Turn();
    void Turn_Slot(double turn);
};

// Rotates the snapshot files of the folder temp in the program folder: 0.und is deleted, then
// n.und is renamed (n - 1).und for n = 1..121, stopping at the first that is missing.
void Finish_Undo_Rotate();

// A new group value for a part the window writes: five fresh digits followed by the fabric class
// of working line 1's group value ("09" above 15). Reads Sub_Group(1), the clock, the groups of
// layers 1 and 2; writes Id_Digits, Group_Id, Group_Value.
void New_Group_Value();

// A seam width typed in centimetres, in millimetres: Val(text) x 10, held as a Single for the
// click on a line, as the Double for ALL (`single` false). The box reader reads the text first:
// one without a number, or a width beyond the drawing's world, raises basic::Box_Refused naming
// the box (縫い代巾).
double Seam_Width_Typed(const std::string& text, bool single);
// A width in millimetres as Item_Attr keeps it: rounded half to even.
std::int16_t Seam_Width_Rounded(double mm);
// The label of a stored width: millimetres / 10 as Str writes it (" 1.5", " .5", " 0").
std::string Seam_Width_Label(std::int16_t mm);

// Whether layer-1 line `line` is a seam line made by the window (slot 6 = 2 or colour 14).
bool Is_Seam_Line(int line);
// The refusal of a part whose working copy would not fit the graded tables: "        < " +
// `mode_name` + " >    線の数が多すぎます。..." shown through Info_Msg. Writes Msg_Text.
void Too_Many_Lines(const std::string& mode_name);

// The drawing (the lines of layer 1) as a finishing window found it when it opened. The window
// takes the part's old seam lines out of the drawing to work, so that its new ones replace them;
// when it closes without the user's 実行 it puts back exactly what it found. While kept, the
// drawing is registered as a window's copy (a Window_Copy view, core/model/working_states.h):
// the program's close puts it back before the backup is written, and the main backup keeps the
// drawing as the window found it, through any step of the window, until the user commits.
class Found_Drawing {
public:
    explicit Found_Drawing(std::string view_name) : view_name_(std::move(view_name)) {}
    ~Found_Drawing();
    Found_Drawing(const Found_Drawing&) = delete;
    Found_Drawing& operator=(const Found_Drawing&) = delete;
    // Keeps the lines of layer 1 as they are now. Reads layer 1.
    void Keep();
    // The user committed: what the drawing holds now stays and goes to the main backup; nothing
    // is kept any more.
    void Commit();
    // Puts the kept lines back when the drawing no longer holds them exactly, with an undo step
    // (which writes the backup); then nothing is kept. False when nothing was put back.
    // Writes layer 1's lines, Cur_Layer (1), the undo history and the backup.
    bool Put_Back();

private:
    // The registry's keep back into the tables (the state already ended, or ending).
    bool Put_Back_Kept();
    std::string view_name_;
    bool kept_ = false;
};

// The selection's old seam lines (slot 6 = 2 or colour 14) are deleted from layer 1 between two
// undo snapshots (taken even when nothing is deleted); Sel_List / Sel_Count then hold the
// remaining selected lines at the places the deletion moved them to.
// Writes Cur_Layer (1), the drawing, the undo history, Sel_List, Sel_Count.
void 縫い代_清掃();

// The widths of the seam allowance the part had before the clean-up took its seam lines out: each
// outline item of layer 2 whose seam outline (colour 14) lies within 10 cm, measured square to
// the item from its middle towards the side the allowance is built on (SA_Side_Flip; the other
// side when no old outline lies there), takes that distance as its width (mm, rounded), so that a
// rebuilt seam allowance keeps the user's widths (a 3 cm hem stays 3 cm, also beside the step
// to the 1 cm of a split side's other half) rather than the outline's 1 cm. Items with no old
// seam outline across keep their width. Reads the seam outlines the last 縫い代_清掃 took out,
// the outline items of layer 2, SA_Side_Flip; writes their widths (Item_Attr slot 1).
void Seam_Widths_From_Old_Lines();

// The curve through points 1..n of a graded or working line into Curve_X/Y 1..Curve_Count,
// evaluated without drawing anything; a curve that cannot be evaluated is its points.
// Writes Ctrl_Count, Ctrl_X/Y, the curve buffer and what Spline_Evaluate writes.
void Finish_Curve(const float* xs, const float* ys, int n);

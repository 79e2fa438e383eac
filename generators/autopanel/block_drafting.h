// The drafting of the block window g: a back and a front bodice drawn over each other (one
// centre line, one side line) and a one-piece sleeve whose cap is as long as the two armholes
// plus their eases, all from fourteen measurements. Everything is in centimetres, single
// precision, Y growing downwards; the block lives in the part tables (parts 1, 3 and 38) and
// the guide list until the next draft.
//
// Block_Draft reads the fourteen box texts and drafts into a scratch copy of the tables; only
// a complete block replaces the previous one. A box that cannot be read, a circle that misses
// its line or a construction on a segment of no length refuses the draft with its reason.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generators/toolkit/circle_members.h"
#include "generators/toolkit/cut_members.h"

// Registers defined above the ground floor (the drawing colour with the canvas state, the grip
// points with the placement), declared again so the drafting needs nothing above core/.
extern std::int16_t Draw_Colour;
extern float Grip_X, Grip_Y, Grip_X2, Grip_Y2;

// The window's part tables: lines 0..61 of parts 0..50, points 1..33 of a line.
struct Block_Parts {
    static constexpr int Part_Max = 50;
    static constexpr int Line_Max = 61;
    static constexpr int Point_Max = 33;
    std::int16_t Part_Lines[Part_Max + 1] = {};
    std::int16_t Part_Npts[Part_Max + 1][Line_Max + 1] = {};
    float Part_X[Part_Max + 1][Line_Max + 1][Point_Max + 1] = {};
    float Part_Y[Part_Max + 1][Line_Max + 1][Point_Max + 1] = {};
    std::int16_t Part_Attr[Part_Max + 1][Line_Max + 1][7] = {};  // slots as Line_Attr
    std::string Part_Name[Part_Max + 1][Line_Max + 1];
    // The lines of each outline that closes end to end, as (part, line): the sleeve's caps,
    // cuff line and seams. The back and front bodices close along each other's lines (the front
    // neck point lies on the back's centre line, the back armhole runs past the side line), so
    // they name none.
    std::vector<std::vector<std::pair<int, int>>> Outlines;
};

// Guide segments 1..Guide_Count, shown by the preview only.
struct Guide_List {
    static constexpr int Capacity = 25;
    std::int16_t Guide_Count = 0;
    float Guide_X1[Capacity + 1] = {}, Guide_Y1[Capacity + 1] = {};
    float Guide_X2[Capacity + 1] = {}, Guide_Y2[Capacity + 1] = {};
};

// The fourteen measurement boxes, holding their initial texts.
struct Block_Texts {
    std::string c_基寸_01 = "23";      // base width: centre line to side line
    std::string cB天巾_01 = "8";       // back neck width
    std::string cB衿下_01 = "2.5";     // back neck depth
    std::string cF衿下_01 = "7";       // front neck depth
    std::string cB肩角_01 = "15";      // shoulder angle, degrees
    std::string c肩巾_01 = "18";       // shoulder width from the centre line
    std::string cAH基準線_01 = "20";   // shoulder point to the bust line at the side
    std::string c着丈_01 = "55";       // length from the centre-back neck point
    std::string c_Bイセ_01 = "0";      // back ease of the sleeve cap
    std::string c_Fイセ_01 = "0";      // front ease of the sleeve cap
    std::string c山高_01 = "12";       // sleeve cap height
    std::string c袖丈_01 = "50";       // sleeve length
    std::string c袖口囲_01 = "28";     // cuff circumference
    std::string c脇調整_01 = "1";      // inward bend of the sleeve seams at the elbow
};

struct Block_Point {
    float x = 0, y = 0;
};

// The values of one run, kept with the tables: a refused draft puts them back as they were.
struct Block_Values {
    // Bodice: base point, measures, side line, waist and hem lines, back shoulder slope.
    float X0 = 0, Y0 = 0, W = 0, Bn = 0, Bd = 0, Fd = 0, α = 0, Sw = 0, Ah = 0, Ln = 0;
    float xs = 0, yW = 0, yH = 0, θ = 0;
    // Back and front side-neck points, back and front (S') shoulder points, bust-line point.
    Block_Point A, F, S, S2, Q;
    // Sleeve: length, half cuff, cap height, back and front ease, elbow bend.
    float Ls = 0, c = 0, Hc = 0, Eb = 0, Ef = 0, Sb = 0;
    Block_Point T;                   // cap top
    Block_Point Cap[9];              // W1..W8 (slot 0 unused) as the cap search left them
    Block_Point Z;                   // split of the front and the back cap
    float xa = 0;                    // sleeve axis
    float Cap_Length = 0;            // the final cap's length
    float Cap_Step_Change = 0;       // how much the search's last step changed the cap length
    bool Cap_Search_Bounded = false;  // the narrowing stopped before the width reached 0

    std::string Curve_Name;
    float Armhole_Length_B = 0, Armhole_Length_F = 0;
    float Width_Scale = 1;
    float Resample_Lengths[11] = {};  // entries 1..10
    std::int16_t Resample_Count = 0;
    bool Resample_Reverse = false;

    // Registration state of Part_Line_Add.
    std::int16_t Reg_Part = 0;
    std::int16_t Reg_Npts = 2;
    bool Reg_Curve = true;
    std::int16_t Reg_Style = 0;
    std::int16_t Reg_Tool_State = 0;
};

struct Draft_Outcome {
    bool drafted = false;
    std::string reason;  // why a draft was refused
    bool box_refused = false;  // the reason is a box's refused number, as the user reads it
};

class Block_Drafting : public Block_Values,
                       private Eri_Text_Link,
                       public Cut_Members,
                       public Circle_Members {
public:
    Block_Drafting();
    ~Block_Drafting() override;

    const Block_Parts& Parts() const { return *build_; }
    const Guide_List& Guides() const { return *guides_build_; }

    // Drafts the bodice and the sleeve from the box texts into fresh tables; they replace the
    // current ones only when the block is complete. The lenient boxes read the number a text
    // starts with ("abc" is 0); c_基寸_01 and the sleeve boxes must be numbers as a whole.
    // Reads the texts; writes the tables, the guides, the values, Draw_Colour (15) and the
    // shared registers the constructions use.
    Draft_Outcome Block_Draft(const Block_Texts& texts);

    // ---- registration ----
    // The next line of part Reg_Part: Reg_Npts points (2 below 3, straight then), colour
    // Draw_Colour (tool state 2 for colour 8), style, curve flag and tool state of the
    // registration state, empty name; then the state is reset (curve on, style 0, tool state
    // 0, Draw_Colour 15) and Reg_Npts kept. The caller writes the points.
    // Writes Part_Lines, Part_Npts, Part_Attr, Part_Name of the new line. Throws past the tables.
    void Part_Line_Add();
    // A guide from (Box_X1, Box_Y1) to (Box_X2, Box_Y2). Throws past the list.
    void Block_Seg_Add();

    // ---- necklines and armholes ----
    // The template Curve_Name stretched over the span (Grip_X, Grip_Y)-(Grip_X2, Grip_Y2) (its
    // ends exchanged when the template's order asks): points 1..n in Ctrl_X/Y and in line 0 of
    // layer 0 (colour 15, curve flag 1, group 0, blank name).
    void Block_Curves();
    // The back (広BAH, shoulder S) or front (狭BAH, shoulder S2) armhole path: a Bezier from Q
    // through two pulls to the shoulder, 8 of its 21 samples into path 0. The back moves Q one
    // centimetre out, the front moves it back. Reads Curve_Name, A, S or S2, Q; writes Q,
    // Dist_Arg, Geo_X1..Geo_Y4 and what Line_Intersect and Bezier_Sample write, path 0.
    void AAAAAAA_B();
    void AAAAAAA_F();

    // ---- sleeve ----
    // The sleeve of part 38 from Q and the armhole lengths. Reads the sleeve measures; writes
    // T, Cap, Z, xa, Width_Scale, Cap_*, a guide, seven lines, polyline 0 (the back cap from
    // W8), Ctrl, Req_Length, Len_Result and the registers of the routines below.
    void Draft_Sleeve();

    // ---- geometry ----
    // The point Dist_Arg from (Geo_X1, Geo_Y1) towards (Geo_X2, Geo_Y2), beyond it for longer
    // distances, into Geo_RX/RY. A segment of no length throws.
    void 線上に点を求める();
    // Control points 1..Resample_Count: point 1 of polyline 0, then the points at
    // Resample_Lengths(2..) along it; polyline 0 reversed in place first when Resample_Reverse,
    // which is then cleared. Writes Ctrl 1..n, Req_Length and what
    // Auto_DLX曲線上に距離指定の点を求める writes.
    void Curve_Resample();
    // The 21 samples of each cubic Bezier group of Ctrl 1..Ctrl_Count into Curve_X/Y(1..
    // Work_Count); Len_Result = the summed distances between them.
    void Bezier_Sample();

private:
    void Text1(const std::string&) override {}
    void Text2(const std::string&) override {}

    void Draft_Bodice_Lines();
    void Neckline(const char* name, Block_Point start, Block_Point end, int part, std::int16_t colour);
    void Armhole_Path(const Block_Point& shoulder);
    void Armhole_Line(const Block_Point& shoulder, const float (&fractions)[7], int part, std::int16_t colour,
                      float& length);
    // Each registers the next line of `part` and returns its number.
    int Add_Line(int part, std::int16_t colour, std::initializer_list<Block_Point> points);
    int Add_Line(int part, std::int16_t colour, const Block_Point* points, int n);
    void Add_Guide(Block_Point from, Block_Point to, std::int16_t colour);
    // The spline through control points 0..Ctrl_Count, its length in Len_Result; a curve the
    // spline cannot evaluate throws.
    static void Spline_Length();
    // The curve buffer into polyline 0.
    static void Curve_To_Polyline0();
    float Cap_Curve(float scale, const float (&built_x)[9]);
    void Cap_Search();

    std::unique_ptr<Block_Parts> parts_, scratch_;
    std::unique_ptr<Guide_List> guides_, scratch_guides_;
    Block_Parts* build_;
    Guide_List* guides_build_;
};

// The DXF export of the drawing layer (layer 1): one entity writer behind three openings. The
// file is written as it is made into a temporary file that replaces the target at the end, so
// a failed write leaves an existing file as it was. Coordinates are millimetres with the Y axis
// turned upwards.
#pragma once

#include <functional>
#include <string>

namespace dxf {

// The opening in front of the entities.
enum class Opening {
    Comment,   // comment, HEADER with version, code page and handle seed, one-layer TABLES
    Plain,     // the same without the comment, the HEADER's group codes unpadded
    AC1032,    // the fixed AC1032 template; the whole file in UTF-8
};

// The dialog's option buttons as the writer reads them.
struct Choices {
    bool text_strokes = false;    // texts as the LINEs of their strokes, after all entities
    bool text_entities = true;    // texts as TEXT entities
    bool curve_segments = true;   // smooth curves as POLYLINEs through their evaluated curve
    bool curve_splines = false;   // imported spline curves as SPLINEs
};

enum class Result {
    Written,
    Cancelled,          // the file dialog gave no name: nothing written
    Too_Many_Strokes,   // the texts give more strokes than the segment count holds: nothing written
    Not_Written,        // the file could not be written: an existing file is unchanged
};

// Most text-stroke segments one export holds (a 16-bit count).
constexpr int Stroke_Capacity = 32767;

// The curve through the points of layer-1 line `line` into Curve_X/Curve_Y 1..Curve_Count,
// not drawn. A curve that cannot be evaluated (coinciding points) gives its own points, never a
// stale buffer. Writes the control and curve buffers.
void Curve_Of_Line(int line);

// Renders every text element of layer 1 (Cur_Line, Ref_Line := each) and collects its stroke
// segments, in model units, into Dxf_X1/Dxf_Y1/Dxf_X2/Dxf_Y2 entries 1..n. Returns n, or -1
// (the lists then hold the first Stroke_Capacity segments) when there are more.
// Reads layer 1; writes Cur_Layer (1), Cur_Line, Ref_Line, the glyph buffer, the segment lists and raises the
// pen width of a text element below 1 to 1.
int Collect_Text_Strokes();

// The text of the whole file, every line ended by CR LF: the opening, the entities of layer 1 chosen
// by `choices`, the `strokes` collected text-stroke segments as LINEs, the end of file. Every
// record with a handle takes the next one from a counter that starts after the opening's own
// handles; the opening's handle seed names the first one left over.
// Reads layer 1, Dxf_X1..Dxf_Y2; writes Cur_Line, the control, curve and auxiliary buffers,
// Dxf_Count, Plot_X/Plot_Y, the geometry registers and Angle_Arg. Cmd_Name must be "DXF".
std::string File_Text(Opening opening, const Choices& choices, int strokes);

// The opening alone, up to (not including) the ENTITIES section, its handle seed `seed`.
std::string Opening_Text(Opening opening, int seed);

// The file's bytes: the short openings in the system code page, AC1032 in UTF-8.
std::string File_Bytes(Opening opening, const std::string& text);

// A whole export: Cmd_Name "DXF" and Cur_Layer 1, the text strokes (when chosen), the save
// dialog of the drafting window, the file written; Cmd_Name is put back before it returns.
// Too many strokes and a failed write are told in a message box.
Result Export(Opening opening, const Choices& choices);

// Writes `bytes` to `path` in one piece; a failure is told in a message box (Not_Written_Text)
// and leaves an existing file as it was.
Result Write_Or_Tell(const std::string& path, const std::string& bytes);

class Writer;
// The same for the file of `opening` whose entities section `write` writes (from its SECTION
// to the EOF) into the writer it is given: written as it is made, never held whole.
Result Write_As_Made(const std::string& path, Opening opening, const std::function<void(Writer&)>& write);

// The messages of the failures.
inline constexpr const char* Not_Written_Text = "DXFファイルを書き込めませんでした。";
inline constexpr const char* Too_Many_Strokes_Text = "文字の線分が32767本を超えるため、DXFを出力できません。";

}  // namespace dxf

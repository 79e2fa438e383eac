// Whether a drafted piece is sound: its outline (or its seam line) as it is drawn must not
// cross itself, must close, and no curve may fold back over itself. The generators refuse a
// drafting that breaks this, and the tests sweep their value lists with it.
#pragma once

#include <cstdint>
#include <vector>

struct Outline_Point {
    double x, y;
};
using Outline_Line = std::vector<Outline_Point>;

// Line points xs/ys 1..n as they are drawn: a curve line (`curve`) through its evaluated curve,
// any other line (and a curve that cannot be evaluated) through its points.
// Writes the control and curve buffers and the spline's scratch registers; Curve_Len_Req and
// Len_Result are left as they were.
Outline_Line Drawn_Line(const float* xs, const float* ys, int n, bool curve);

// True when a point of the lines is not a finite number, or when two of their segments cross:
// each one's ends lie strictly on both sides of the other, at a crossing farther than a
// thousandth of the lines' extent from every line's end (where lines meet, their own corners
// may overlap by a hair). Segments with ends that close together are neighbours and never cross.
bool Outline_Crosses_Itself(const std::vector<Outline_Line>& lines);
// The same with crossings within `near_end` of a line's end not counted.
bool Outline_Crosses_Itself(const std::vector<Outline_Line>& lines, double near_end);

// True when the line through points xs/ys 1..n turns back on itself at one of its inner points:
// the direction leaving the point lies within 10 degrees of the one arriving reversed (steps
// shorter than a thousandth of the line's extent do not count). A curve drawn through such a
// point runs out to it and back over itself. A line that turns back at every point is a
// back-and-forth mark drawn so on purpose, not a fold.
bool Folds_Back(const float* xs, const float* ys, int n);

// One line of a drafted piece: points x/y 1..n, a curve when `curve`; a `mark` (a button, a
// text, a marker) is a symbol drawn across itself on purpose, no line of the piece.
struct Piece_Line_Points {
    const float* x;
    const float* y;
    int n;
    bool curve;
    bool mark = false;
    bool outline = false;  // drawn as the piece's outline (Outline_Line_Kind)
};

// Whether a line of these attributes is drawn as a piece's outline: in the outline colour 15 or
// the cut colour 14, no mark (kind below 7) and no generated mark or hem mark (role 3). Grain
// lines, notches, guide lines and texts are drawn in other colours or kinds.
bool Outline_Line_Kind(int colour, int kind, int role);
// A line of points x/y 1..n (n clamped to 0..33) with the seven slots of Line_Attr: a curve
// by slot 3, a mark by its kind (slot 2, 7 or more), an outline line by Outline_Line_Kind.
Piece_Line_Points Piece_Line_Of(const float* x, const float* y, int n, const std::int16_t* attr);

// Whether the lines make a sound piece: every point finite, no curve but a mark folding back,
// no line but a mark crossing itself as drawn farther than a hundredth of the piece's extent
// from its ends, and each outline (line numbers: line k is lines[k - 1]; numbers past the lines
// are left out) closed (each end of each line lies at an end of another line of it, within a
// thousandth of the piece's extent; an end along another line is no close) and not crossing
// itself. Writes what Drawn_Line writes.
bool Piece_Sound(const std::vector<Piece_Line_Points>& lines, const std::vector<std::vector<int>>& outlines);

// Piece_Sound with the piece's outline taken as a whole, as the drafting window checks every
// piece handed to it: the outline lines (`outline`) that meet end to end (within a thousandth
// of the piece's extent) make up the piece's outlines; a line meeting no other outline line (a
// grain line, a line handed over alone) is no outline. An outline whose every end meets
// exactly one other end (a simple loop) must not cross itself. An outline with two free ends
// (meeting no end of another of its lines) within a tenth of its extent of each other is a loop
// that must close: each of the two must lie on another line of the piece that is no mark
// (within a hundredth of the piece's extent: a part may close along a line it shares with
// another); free ends farther apart make an open figure the window draws so (an armhole, a
// guide line). Writes what Drawn_Line writes.
bool Piece_Whole_Sound(const std::vector<Piece_Line_Points>& lines);
// The same for a piece drawn to close along lines already in the drawing (`closing_on`, such
// as the neck line a facing's edge runs into): they are checked with the piece and grouped
// with its outline lines as outline lines whatever their colour; each outline line of the
// piece must reach one of them through lines meeting end to end (one cut off leaves a gap),
// and an outline so closed must not cross itself.
bool Piece_Whole_Sound(const std::vector<Piece_Line_Points>& lines, const std::vector<Piece_Line_Points>& closing_on);

// Piece_Whole_Sound for a piece a window drafted, whose outlines are all its own: besides, no
// loop of an outline crosses itself, where an outline falls apart into loops at the single
// points joining them (two parts touching at one corner are two loops, each checked on its
// own; parts drawn over each other that share a line are no loop and are not checked against
// each other).
bool Drafted_Piece_Sound(const std::vector<Piece_Line_Points>& lines);

// Piece_Sound for piece-buffer lines 1..count (Piece_X/Piece_Y 1..Aux_Count, a curve where
// Piece_Attr slot 3 is not 0, a mark where its kind, slot 2, is 7 or more).
bool Piece_Buffer_Sound(int count, const std::vector<std::vector<int>>& outlines);
// Piece_Whole_Sound for piece-buffer lines 1..count (an outline line by Outline_Line_Kind of
// Piece_Attr slots 0, 2 and 6).
bool Piece_Buffer_Whole_Sound(int count);
// What the placing door holds a drafted piece to, for piece-buffer lines 1..count: Drafted_Piece_Sound,
// and each of the piece's named `outlines` (line numbers, as for Piece_Sound) closed. A window checks
// its drafting by this before it shows it, so that it never shows a piece its hand-over could not place.
bool Piece_Buffer_Drafted_Sound(int count, const std::vector<std::vector<int>>& outlines = {});
// Piece_Whole_Sound for lines first..last of `layer` of the drawing, closing along the lines
// `closing_on` of the layer.
bool Layer_Lines_Whole_Sound(int layer, int first, int last, const std::vector<int>& closing_on = {});

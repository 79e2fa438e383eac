// The spreads that open a part at one slash line: every pleat line lying wholly on the moving
// side (with 2,000 units of tolerance into the other side) is shifted across the slash line
// (parallel spreads, equal amounts) or turned about a pivot on the slash line's extension (fan
// spreads, unequal amounts), and points 3..10 of the slash line's 11-point outline are set to
// the outline of the opened gap. The slash lines are numbered in sort order; those of the first
// half (number <= Int(n / 2 + 0.5)) open what lies beyond them (larger X or Y) outward, those of
// the second half what lies before them.
//
// All of them read *slash_no, the slash list, *type ("拝み" marks quarter widths) and the
// amounts *top (at point 1) and *bottom (at point 2); they change only the coordinates of the
// view's lines. They write no shared register.
#pragma once

#include "pleats/pleat_data.h"

// Parallel spread of a slash line running along Y: lines move along X by *top.
void プリーツ_横移動(const Pleat_View& v);
// Parallel spread of a slash line running along X: lines move along Y by *top.
void プリーツ_縦移動(const Pleat_View& v);
// Fan spread of a slash line running along Y: the gap is *top wide at point 1 and *bottom wide
// at point 2. A slash line shorter than 1 unit has no pivot and opens as プリーツ_横移動.
void プリーツ_横回転(const Pleat_View& v);
// Fan spread of a slash line running along X; a slash line shorter than 1 unit opens as
// プリーツ_縦移動.
void プリーツ_縦回転(const Pleat_View& v);

enum class Axis { X, Y };
// How far into the staying side a line may reach and still move with the moving side.
constexpr float Side_Tolerance = 2000.0f;
// Whether every point of line k lies on the moving side of the slash position c along the
// axis: beyond c - Side_Tolerance in the first half, before c + Side_Tolerance in the second
// (that bound included when closed_second). A line without points qualifies.
bool On_Moving_Side(const Pleat_View& v, int k, Axis axis, bool first, float c, bool closed_second);
// Whether slash line number i of n is in the first half.
bool Slash_In_First_Half(int i, int n);
// Fraction of the amount at which insert point p (3..10) lies across the gap.
float Insert_Fraction(int p, bool ogami);

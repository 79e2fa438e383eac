// The one door by which a piece a window drafted enters the drawing: whatever window drafted it
// and whether or not that window checked it, a piece that is not sound (a point not finite, a
// curve folding back, a line crossing itself, an outline that does not close or crosses itself:
// Piece_Whole_Sound; for a drafted piece also a part crossing itself where it touches another
// at one point: Drafted_Piece_Sound) is refused with the range message and nothing of it enters
// the drawing. A window that knows better refuses earlier with its own message.
#pragma once

#include <algorithm>
#include <vector>

#include "app/modes.h"
#include "app/piece_placing.h"
#include "core/geometry/outline_crossing.h"

// The placing modes (Piece_Placing_Modes) whose clicks pass the door with the piece buffer: the
// generators' pieces, the product label and the button-hole group laid onto a line.
inline constexpr Tool_Mode_Id Piece_Door_Modes[] = {Mode_Place_Piece, Mode_Item_No_Label, Mode_Place_Piece2};
static_assert(std::ranges::all_of(Piece_Door_Modes, Is_Piece_Placing_Mode));

// The refusal's message and title.
inline constexpr const char* Piece_Door_Refusal =
    "作図可能な範囲を超えた数値が入力されました。より小さい値を入力してください。";
inline constexpr const char* Piece_Door_Title = "     < 図形を配置できません。>";

// Whether piece-buffer lines 1..count (Piece_X/Piece_Y, Aux_Count, Piece_Attr) may enter the
// drawing as one piece; when not, the refusal is shown. A piece a window drafted (Piece_Handed) is held to Drafted_Piece_Sound and each outline it named at the
// hand-over (Piece_Handed_Outlines) to close (Piece_Sound); lines drawn so on purpose are held to
// Piece_Whole_Sound.
bool Piece_Door_Admits_Buffer(int count);
// The same for the lines first..Line_Count(1) a window has just written into layer 1 as one
// piece; when they are refused they are taken out again (Line_Count(1) = first - 1), so that
// the drawing is as it was before the window wrote. A piece drawn to close along lines already
// in layer 1 (a facing along the neck line it runs into) names them in `closing_on`: they are
// checked with it and stay in the drawing either way. A window that drafted the lines names
// its outlines in `outlines` as the piece buffer numbers them: 1 is line `first`, k is line
// first + k - 1 (Named_Outlines); each must close end to end (Piece_Sound).
bool Piece_Door_Admits_Written(int first, const std::vector<int>& closing_on = {},
                               const Named_Outlines& outlines = {});

/*
 * Decides whether a finished piece may enter the drawing, either while it waits in the piece
 * buffer or after a window has written it into layer 1. Both routes end a refusal with the same
 * message box and a false result; only the second has lines to take out again.
 */
#include "generators/toolkit/piece_door.h"

#include <algorithm>

#include "app/piece_placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/dialogs.h"

namespace {

bool Refused() {
    platform::MsgBox(Piece_Door_Refusal, platform::vbInformation + platform::vbCancelTryContinue, Piece_Door_Title);
    return false;
}

// Whether each outline named over the lines first..Line_Count(1) of layer 1 closes.
bool Written_Outlines_Close(int first, const Named_Outlines& outlines) {
    if (outlines.empty()) return true;
    std::vector<Piece_Line_Points> lines;
    for (int i = std::max(first, 1); i <= Line_Count[1] && i <= Line_Capacity; ++i)
        lines.push_back(Piece_Line_Of(Line_X[1][i], Line_Y[1][i], Line_Npts[1][i], Line_Attr[1][i]));
    return Piece_Sound(lines, outlines);
}

}  // namespace

bool Piece_Door_Admits_Buffer(int count) {
    const bool sound = Piece_Handed() == Piece_Origin::Drafted ? Piece_Buffer_Drafted_Sound(count, Piece_Handed_Outlines())
                                                               : Piece_Buffer_Whole_Sound(count);
    return sound || Refused();
}

bool Piece_Door_Admits_Written(int first, const std::vector<int>& closing_on, const Named_Outlines& outlines) {
    if (Layer_Lines_Whole_Sound(1, first, Line_Count[1], closing_on) && Written_Outlines_Close(first, outlines))
        return true;
    // With `first` 5 and a count of 8 the count drops to 4; the clamp keeps it from going below 0
    // or rising.
    Line_Count[1] = static_cast<std::int16_t>(std::clamp(first - 1, 0, static_cast<int>(Line_Count[1])));
    return Refused();
}

// The undo commands as the drafting window runs them: the snapshot with the view history and
// the main backup around it, and the steps back and forward with the redraw and the guidance
// that tell the user where they are. The ring itself is core/model/undo.h.
#pragma once

#include "core/model/undo.h"

// Takes a snapshot of layer Cur_Layer into slot 121 (Undo_Snapshot_Take).
// Every change of the drawing is committed here, so this is where the drawing is kept free of
// points that are not finite numbers: a drawing layer (1 or 2) holding one is put back as
// shown before the change (the snapshot at Undo_Pos, when it is of that layer; otherwise the
// offending lines and items are removed), the user is told (Non_Finite_Refusal) and nothing
// else is done.
// Reads Cur_Layer, Cur_File, the tables of that layer and the view; writes the ring, Undo_Pos
// (121), both counters (0), the view history and, through Backup_Save, the main backup.
// While a view is in the tables (core/model/temporary_views.h) it does nothing.
void Undo_Push();

// The message of a change refused for a point that is not a finite number.
inline constexpr const char* Non_Finite_Refusal =
    "座標が無限大または数値でない線ができるため、この操作の結果を図面に入れませんでした。\n"
    "図面は操作の前のままです。入力した値を確かめてください。";

// One step back ("< 戻る >"): the first step after a change goes back one slot, each further
// step two. Refused with message 101 when there is no filled slot to go back to.
// Reads the ring; writes Undo_Pos, the counters, Cur_File, the tables of the snapshot's
// layer, the window title, the canvas, the guidance box and the main backup.
void Undo_Back();

// One step forward ("< 進む >"), the mirror of Undo_Back (message 102 when refused).
// Reads and writes the same values as Undo_Back; does not park the running command.
void Undo_Forward();

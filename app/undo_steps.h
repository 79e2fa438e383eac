// The undo commands as the drafting window runs them: the snapshot with the view history and
// the main backup around it, and the steps back and forward with the redraw and the guidance
// that tell the user where they are. The ring itself is core/model/undo.h.
#pragma once

#include <string>

#include "core/model/undo.h"

// Takes a snapshot of layer Cur_Layer into slot 121 (Undo_Snapshot_Take).
// Every change of the drawing is committed here, so this is where the drawing is kept inside
// its world (Layer_In_World: no point that is not a finite number or lies far out, no line
// longer than a drawing keeps): a drawing layer (1 or 2) outside it is put back as shown before
// the change (the snapshot at Undo_Pos, when it is of that layer; otherwise the offending lines
// and items are removed), the user is told (Non_Finite_Refusal, or World_Refusal when every
// point is finite) and nothing else is done.
// Reads Cur_Layer, Cur_File, the tables of that layer and the view; writes the ring, Undo_Pos
// (121), both counters (0), the view history and, through Backup_Save_Step, the main backup
// (a push that finds the drawing the last step wrote writes nothing); the first step whose
// backup cannot be written says so (Steps_Not_Kept_Text), and the first written after it too.
// While a view is in the tables (core/model/working_states.h) it does nothing.
void Undo_Push();

// The main backup written from the drawing as the tables hold it now, as a step writes it (a
// file that holds it already is left alone): the user's commit in a window that worked on a
// copy, whose steps meanwhile did not reach the main backup (core/files/backup_file.h).
void Backup_Commit();

// The message of a change refused for a point that is not a finite number.
inline constexpr const char* Non_Finite_Refusal =
    "座標が無限大または数値でない線ができるため、この操作の結果を図面に入れませんでした。\n"
    "図面は操作の前のままです。入力した値を確かめてください。";

// The message of a change refused for a point outside the drawing's world (Line_In_World).
inline constexpr const char* World_Refusal =
    "座標が図面の範囲（±100 m）を超える線、または長さが 10 m を超える線ができるため、この操作の結果を図面に入れませんでした。\n"
    "図面は操作の前のままです。入力した値を確かめてください。";

// What a drafting step says, after the user folder's path, when its backup could not be written,
// and when one is written again after that.
inline constexpr const char* Steps_Not_Kept_Text =
    "作業の控え（BackUp）を書き込めませんでした（ディスクの空きや書込の許可を確かめてください）。\n"
    "書き込めるようになるまで、これからの操作は控えに残りません。図面を別の場所に保存してください。";
// ...and when it is not written because the system refused to read it at the start.
inline constexpr const char* Steps_Not_Kept_Unread_Text =
    "前回の作業の控え（BackUp）を読み込めないため、書き換えていません（読込の許可やディスクを確かめてください）。\n"
    "読み込めるようになるまで、これからの操作は控えに残りません。図面を別の場所に保存してください。";
inline constexpr const char* Steps_Kept_Again_Text = "作業の控え（BackUp）をまた書き込めるようになりました。今の図面は控えに残っています。";

// What the clean-up at the close or a save says when it took `lines` lines outside the
// drawing's world out of the drawing.
inline std::string World_Cleanup_Text(int lines) {
    return "座標が図面の範囲（±100 m）を超える線、または長さが 10 m を超える線 " + std::to_string(lines) +
           " 本を図面から取り除きました。";
}

// One step back ("< 戻る >"): the first step after a change goes back one slot, each further
// step two. Refused with message 101 when there is no filled slot to go back to.
// Reads the ring; writes Undo_Pos, the counters, Cur_File, the tables of the snapshot's
// layer, the window title, the canvas, the guidance box and the main backup.
void Undo_Back();

// One step forward ("< 進む >"), the mirror of Undo_Back (message 102 when refused).
// Reads and writes the same values as Undo_Back; does not park the running command.
void Undo_Forward();

// Every character the guidance box may show after a step back or forward (their texts with
// every figure), for their glyphs to be made before the first such step.
std::string Undo_Step_Characters();

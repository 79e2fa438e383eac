// The undo history: a ring of 121 snapshots of one layer's item and line tables, taken by
// every command before (and mostly also after) it changes the drawing, and the steps back
// and forward through it. Every snapshot and every step also rewrites the main backup file.
#pragma once

#include <cstdint>
#include <string>

constexpr int Undo_Slots = 121;   // snapshot slots 1..121, 121 the newest; slot 0 never filled

// Slot of the snapshot that matches the drawing as shown: 121 right after a snapshot, 0 at
// start-up (before the first snapshot).
extern std::int16_t Undo_Pos;
extern std::int16_t Undo_Back_Count;   // steps back since the last snapshot or step forward
extern std::int16_t Undo_Fwd_Count;    // steps forward since the last snapshot or step back

// Takes a snapshot of layer Cur_Layer into slot 121.
// Reads Cur_Layer, Cur_File, the tables of that layer and the view; writes the ring, Undo_Pos
// (121), both counters (0), the view history and, through Backup_Save, the main backup.
void Undo_Push();

// One step back ("< 戻る >"): the first step after a change goes back one slot, each further
// step two. Refused with message 101 when there is no filled slot to go back to.
// Reads the ring; writes Undo_Pos, the counters, Cur_File, the tables of the snapshot's
// layer, the window title, the canvas, the guidance box and the main backup.
void Undo_Back();

// One step forward ("< 進む >"), the mirror of Undo_Back (message 102 when refused).
// Reads and writes the same values as Undo_Back; does not park the running command.
void Undo_Forward();

// Whether a step back / forward would reach a filled slot (what the toolbar buttons and the
// shortcut menu test before calling the steps).
bool Undo_Can_Back();
bool Undo_Can_Forward();

// Read access to a slot for callers that list the history (and for tests).
// Reads the ring only.
bool Undo_Slot_Filled(int slot);
std::int16_t Undo_Slot_Layer(int slot);
const std::string& Undo_Slot_File(int slot);
std::int16_t Undo_Slot_Line_Count(int slot);
std::int16_t Undo_Slot_Item_Count(int slot);


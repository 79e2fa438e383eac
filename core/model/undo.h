// The undo history: a ring of 121 snapshots of one layer's item and line tables, and the
// table work of the steps back and forward through it. The procedures that take a snapshot or
// step with everything around it (view history, backup file, redraw, guidance) are Undo_Push,
// Undo_Back and Undo_Forward (app/undo_steps.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int Undo_Slots = 121;   // snapshot slots 1..121, 121 the newest; slot 0 never filled

struct Undo_Item {
    std::int16_t npts;
    std::int16_t attr[4];
};

struct Undo_Line {
    std::int16_t npts;
    std::int16_t attr[7];
    float group;
    std::uint32_t name_at, name_size;   // the line's name in the snapshot's names
};

// A run of up to Undo_Block_Lines consecutive lines of a snapshot: their records, their points
// one after another in table order and their names in one text (name_at counts from the
// block's names). A snapshot's lines are cut into such blocks at fixed line numbers, and a
// snapshot shares with the snapshot before it every block whose lines are the same, so a step
// that changes a few lines of a large drawing copies only their blocks: the ring holds each
// line about once, not once per step, and a step takes no fresh memory for the rest.
constexpr int Undo_Block_Lines = 64;
struct Undo_Line_Block {
    std::vector<Undo_Line> lines;
    std::vector<float> xs, ys;
    std::string names;
};

// One snapshot: Undo_File, the drawing's own file (Drawing_Own_File), Undo_Layer and the item
// and line tables of that layer: a step back across an open brings back the drawing with the
// names it had. The points
// of all items follow each other in item_xs/item_ys in table order; line k (from 0) is line
// k % Undo_Block_Lines of block k / Undo_Block_Lines.
struct Undo_Snapshot {
    std::string Undo_File;
    std::string Own_File;
    std::int16_t Undo_Layer = 0;
    std::vector<Undo_Item> items;
    std::vector<float> item_xs, item_ys;
    std::vector<std::shared_ptr<const Undo_Line_Block>> line_blocks;
    std::size_t Line_Count() const {
        return line_blocks.empty() ? 0 : (line_blocks.size() - 1) * Undo_Block_Lines + line_blocks.back()->lines.size();
    }
};

// The snapshot in `slot` (null for an empty slot). A snapshot never changes once taken, so a
// holder of it may read it on another thread while the ring moves on.
std::shared_ptr<const Undo_Snapshot> Undo_Slot_Snapshot(int slot);

// Slot of the snapshot that matches the drawing as shown: 121 right after a snapshot, 0 at
// start-up (before the first snapshot).
extern std::int16_t Undo_Pos;
extern std::int16_t Undo_Back_Count;   // steps back since the last snapshot or step forward
extern std::int16_t Undo_Fwd_Count;    // steps forward since the last snapshot or step back

// Takes a snapshot of layer Cur_Layer (layer 1 when Cur_Layer is out of range) into slot 121,
// moving the older ones down. Reads Cur_Layer, Cur_File, Drawing_Own_File, the tables of that
// layer; writes the ring, Undo_Pos (121), both counters (0).
void Undo_Snapshot_Take();

// Takes a snapshot of layer 1 as the tables hold it, kept aside (no slot holds it, no step
// reaches it) until the next Undo_Snapshot_Take, which shares its unchanged blocks of lines with
// it instead of with the snapshot of the drawing as shown. A drawing just opened has no snapshot
// in the ring: made at the open, this one spares the first step a copy of the whole drawing.
// Reads the tables of layer 1, Cur_File, Drawing_Own_File.
void Undo_Snapshot_Aside();

// A snapshot of layer 1 as the tables hold it, that no slot holds, sharing with the snapshot of
// the drawing as shown every block of lines that is the same: what a step back or forward
// leaves for the backup's body to be made from, which after the step's redraw (it repairs the
// lines it draws) may differ from the slot restored. Reads the tables of layer 1, Cur_File,
// Drawing_Own_File.
std::shared_ptr<const Undo_Snapshot> Undo_Layer1_Now();

// The tables of one step back: the first step after a change goes back one slot, each further
// step two. Returns the layer restored, or -1 (nothing changed) when there is no filled slot
// to go back to. Reads the ring; writes Undo_Pos, the counters, Cur_File, Drawing_Own_File and
// the tables of the snapshot's layer.
int Undo_Restore_Back();

// The mirror of Undo_Restore_Back one step forward.
int Undo_Restore_Forward();

// Puts back the snapshot of the drawing as shown (slot Undo_Pos) when it is a snapshot of
// `layer`: the undo position and the counters stay. False (nothing changed) otherwise.
// Reads the ring; writes Cur_File, Drawing_Own_File and the tables of `layer`.
bool Undo_Restore_Shown(int layer);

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


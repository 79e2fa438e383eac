// The undo ring. A snapshot keeps only the used entries of one layer (counts bound every copy),
// so it costs what the drawing holds, not the tables' capacity. Snapshots never change once
// taken; the slots share them, so moving or duplicating slots costs nothing.
#include "core/model/undo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

std::int16_t Undo_Pos;
std::int16_t Undo_Back_Count;
std::int16_t Undo_Fwd_Count;

namespace {

// Slots 0..121; an empty pointer is an empty slot.
std::array<std::shared_ptr<const Undo_Snapshot>, Undo_Slots + 1> Undo_Ring;

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

// A snapshot of `layer` written into `room` (a snapshot no slot holds any more, whose blocks of
// memory it takes over; a new one when null): a full ring drops a snapshot of about the size of
// the new one at every step, and taking its blocks spares the system a fresh mapping of them
// and the page faults of filling it.
std::shared_ptr<const Undo_Snapshot> Take(int layer, std::shared_ptr<Undo_Snapshot> room) {
    std::shared_ptr<Undo_Snapshot> taken = room ? std::move(room) : std::make_shared<Undo_Snapshot>();
    Undo_Snapshot& slot = *taken;
    slot.items.clear();
    slot.lines.clear();
    for (auto* points : {&slot.item_xs, &slot.item_ys, &slot.line_xs, &slot.line_ys}) points->clear();
    slot.names.clear();
    slot.Undo_File = Cur_File;
    slot.Undo_Layer = static_cast<std::int16_t>(layer);
    const int items = Clamp(Item_Count[layer], 0, Item_Capacity);
    slot.items.reserve(items);
    for (int i = 1; i <= items; ++i) {
        Undo_Item item{};
        item.npts = static_cast<std::int16_t>(Clamp(Item_Npts[layer][i], 0, Point_Capacity));
        std::copy_n(Item_Attr[layer][i], 4, item.attr);
        slot.item_xs.insert(slot.item_xs.end(), &Item_X[layer][i][1], &Item_X[layer][i][1] + item.npts);
        slot.item_ys.insert(slot.item_ys.end(), &Item_Y[layer][i][1], &Item_Y[layer][i][1] + item.npts);
        slot.items.push_back(item);
    }
    const int lines = Clamp(Line_Count[layer], 0, Line_Capacity);
    slot.lines.reserve(lines);
    std::size_t points = 0;
    for (int i = 1; i <= lines; ++i) points += static_cast<std::size_t>(Clamp(Line_Npts[layer][i], 0, Point_Capacity));
    slot.line_xs.reserve(points);
    slot.line_ys.reserve(points);
    std::size_t name_bytes = 0;
    for (int i = 1; i <= lines; ++i) name_bytes += Line_Name[layer][i].size();
    slot.names.reserve(name_bytes);
    for (int i = 1; i <= lines; ++i) {
        Undo_Line line{};
        line.npts = static_cast<std::int16_t>(Clamp(Line_Npts[layer][i], 0, Point_Capacity));
        std::copy_n(Line_Attr[layer][i], 7, line.attr);
        line.group = Line_Group[layer][i];
        line.name_at = static_cast<std::uint32_t>(slot.names.size());
        line.name_size = static_cast<std::uint32_t>(Line_Name[layer][i].size());
        slot.names += Line_Name[layer][i];
        slot.line_xs.insert(slot.line_xs.end(), &Line_X[layer][i][1], &Line_X[layer][i][1] + line.npts);
        slot.line_ys.insert(slot.line_ys.end(), &Line_Y[layer][i][1], &Line_Y[layer][i][1] + line.npts);
        slot.lines.push_back(line);
    }
    return taken;
}

// Copies the snapshot's counts, items and lines into the tables of its layer and makes its
// file name current.
void Restore(const Undo_Snapshot& slot) {
    Cur_File = slot.Undo_File;
    const int layer = Clamp(slot.Undo_Layer, 0, Layer_Capacity - 1);
    Item_Count[layer] = static_cast<std::int16_t>(slot.items.size());
    std::size_t at = 0;
    for (std::size_t k = 0; k < slot.items.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const Undo_Item& item = slot.items[k];
        Item_Npts[layer][i] = item.npts;
        std::copy_n(item.attr, 4, Item_Attr[layer][i]);
        std::copy_n(slot.item_xs.data() + at, item.npts, &Item_X[layer][i][1]);
        std::copy_n(slot.item_ys.data() + at, item.npts, &Item_Y[layer][i][1]);
        at += item.npts;
    }
    Line_Count[layer] = static_cast<std::int16_t>(slot.lines.size());
    at = 0;
    for (std::size_t k = 0; k < slot.lines.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        const Undo_Line& line = slot.lines[k];
        Line_Npts[layer][i] = line.npts;
        std::copy_n(line.attr, 7, Line_Attr[layer][i]);
        Line_Group[layer][i] = line.group;
        Line_Name[layer][i].assign(slot.names, line.name_at, line.name_size);
        std::copy_n(slot.line_xs.data() + at, line.npts, &Line_X[layer][i][1]);
        std::copy_n(slot.line_ys.data() + at, line.npts, &Line_Y[layer][i][1]);
        at += line.npts;
    }
}

// Makes room for a new snapshot in slot 121 (its old contents are replaced by the caller).
void Shift_Ring() {
    if (Undo_Pos >= Undo_Slots) {
        // Drop the oldest: slots 2..121 move down to 1..120.
        std::rotate(Undo_Ring.begin() + 1, Undo_Ring.begin() + 2, Undo_Ring.end());
        return;
    }
    // Slot s moves up to s + d for s = Undo_Pos down to 1: the redo part above the position
    // is overwritten, slots 1..d keep their old contents.
    const int p = std::max<int>(Undo_Pos, 0);
    const int d = Undo_Slots - p;
    for (int s = p; s >= 1; --s) Undo_Ring[s + d] = Undo_Ring[s];
}

// Makes slot `pos` current and restores it; returns the layer restored.
int Restore_Slot(int pos) {
    Undo_Pos = static_cast<std::int16_t>(pos);
    const Undo_Snapshot& slot = *Undo_Ring[pos];
    Restore(slot);
    return Clamp(slot.Undo_Layer, 0, Layer_Capacity - 1);
}

int Back_Target() { return Undo_Pos - (Undo_Back_Count == 0 ? 1 : 2); }
int Forward_Target() { return Undo_Pos + (Undo_Fwd_Count == 0 ? 1 : 2); }

void Reset_Undo() {
    for (auto& slot : Undo_Ring) slot.reset();
    Undo_Pos = 0;
    Undo_Back_Count = 0;
    Undo_Fwd_Count = 0;
}
const basic::Shared_State_Reset undo_reset{&Reset_Undo};

}  // namespace

void Undo_Snapshot_Take() {
    Shift_Ring();
    Undo_Pos = Undo_Slots;
    const int layer = (Cur_Layer >= 0 && Cur_Layer < Layer_Capacity) ? Cur_Layer : 1;
    // What slot 121 held before: the snapshot the ring dropped, when no other slot holds it.
    std::shared_ptr<const Undo_Snapshot> replaced = std::move(Undo_Ring[Undo_Slots]);
    std::shared_ptr<Undo_Snapshot> room;
    if (replaced && replaced.use_count() == 1) room = std::const_pointer_cast<Undo_Snapshot>(std::move(replaced));
    Undo_Ring[Undo_Slots] = Take(layer, std::move(room));
    Undo_Back_Count = 0;
    Undo_Fwd_Count = 0;
}

bool Undo_Can_Back() {
    const int target = Back_Target();
    return Undo_Pos >= 4 && target >= 1 && Undo_Ring[target] != nullptr;
}

bool Undo_Can_Forward() {
    const int target = Forward_Target();
    return Undo_Pos >= 0 && Undo_Pos <= Undo_Slots - 1 && target <= Undo_Slots && Undo_Ring[target] != nullptr;
}

int Undo_Restore_Back() {
    if (!Undo_Can_Back()) return -1;
    Undo_Fwd_Count = 0;
    const int target = Back_Target();
    ++Undo_Back_Count;
    return Restore_Slot(target);
}

int Undo_Restore_Forward() {
    if (!Undo_Can_Forward()) return -1;
    const int target = Forward_Target();
    ++Undo_Fwd_Count;
    Undo_Back_Count = 0;
    return Restore_Slot(target);
}

std::shared_ptr<const Undo_Snapshot> Undo_Slot_Snapshot(int slot) {
    return slot >= 0 && slot <= Undo_Slots ? Undo_Ring[slot] : nullptr;
}

bool Undo_Slot_Filled(int slot) { return slot >= 0 && slot <= Undo_Slots && Undo_Ring[slot] != nullptr; }
std::int16_t Undo_Slot_Layer(int slot) { return Undo_Slot_Filled(slot) ? Undo_Ring[slot]->Undo_Layer : 0; }
const std::string& Undo_Slot_File(int slot) {
    static const std::string none;
    return Undo_Slot_Filled(slot) ? Undo_Ring[slot]->Undo_File : none;
}
std::int16_t Undo_Slot_Line_Count(int slot) {
    return Undo_Slot_Filled(slot) ? static_cast<std::int16_t>(Undo_Ring[slot]->lines.size()) : 0;
}
std::int16_t Undo_Slot_Item_Count(int slot) {
    return Undo_Slot_Filled(slot) ? static_cast<std::int16_t>(Undo_Ring[slot]->items.size()) : 0;
}

bool Undo_Restore_Shown(int layer) {
    if (Undo_Pos < 1 || Undo_Pos > Undo_Slots || !Undo_Ring[Undo_Pos] || Undo_Ring[Undo_Pos]->Undo_Layer != layer) return false;
    Restore(*Undo_Ring[Undo_Pos]);
    return true;
}

// The undo ring. A snapshot keeps only the used entries of one layer (counts bound every copy),
// so it costs what the drawing holds, not the tables' capacity, and it shares its unchanged
// blocks of lines with the snapshot before it. Snapshots never change once taken; the slots
// share them, so moving or duplicating slots costs nothing.
#include "core/model/undo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/drawing_identity.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

std::int16_t Undo_Pos;
std::int16_t Undo_Back_Count;
std::int16_t Undo_Fwd_Count;

namespace {

// Slots 0..121; an empty pointer is an empty slot.
std::array<std::shared_ptr<const Undo_Snapshot>, Undo_Slots + 1> Undo_Ring;
// The snapshot Undo_Snapshot_Aside took, until the next take.
std::shared_ptr<const Undo_Snapshot> Aside;

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

// Line `i` of `layer` as a snapshot keeps it (its name and points apart).
Undo_Line Line_Record(int layer, int i) {
    Undo_Line line{};
    line.npts = static_cast<std::int16_t>(Clamp(Line_Npts[layer][i], 0, Point_Capacity));
    std::copy_n(Line_Attr[layer][i], 7, line.attr);
    line.group = Line_Group[layer][i];
    line.name_size = static_cast<std::uint32_t>(Line_Name[layer][i].size());
    return line;
}

// Whether `block` holds lines first..last of `layer` as the tables hold them now, byte for
// byte (a changed sign of a zero or another NaN is a change).
bool Block_Holds(const Undo_Line_Block& block, int layer, int first, int last) {
    if (block.lines.size() != static_cast<std::size_t>(last - first + 1)) return false;
    std::size_t at = 0;
    for (int i = first; i <= last; ++i) {
        const Undo_Line& kept = block.lines[static_cast<std::size_t>(i - first)];
        Undo_Line now = Line_Record(layer, i);
        now.name_at = kept.name_at;
        const std::size_t n = static_cast<std::size_t>(now.npts);
        if (std::memcmp(&kept, &now, sizeof now) != 0 ||
            std::string_view(block.names).substr(kept.name_at, kept.name_size) != Line_Name[layer][i] ||
            (n > 0 && (std::memcmp(block.xs.data() + at, &Line_X[layer][i][1], n * sizeof(float)) != 0 ||
                       std::memcmp(block.ys.data() + at, &Line_Y[layer][i][1], n * sizeof(float)) != 0)))
            return false;
        at += n;
    }
    return true;
}

// A block of lines first..last of `layer`.
std::shared_ptr<const Undo_Line_Block> Take_Block(int layer, int first, int last) {
    auto block = std::make_shared<Undo_Line_Block>();
    std::size_t points = 0, name_bytes = 0;
    for (int i = first; i <= last; ++i) {
        points += static_cast<std::size_t>(Clamp(Line_Npts[layer][i], 0, Point_Capacity));
        name_bytes += Line_Name[layer][i].size();
    }
    block->lines.reserve(static_cast<std::size_t>(last - first + 1));
    block->xs.reserve(points);
    block->ys.reserve(points);
    block->names.reserve(name_bytes);
    for (int i = first; i <= last; ++i) {
        Undo_Line line = Line_Record(layer, i);
        line.name_at = static_cast<std::uint32_t>(block->names.size());
        block->names += Line_Name[layer][i];
        block->xs.insert(block->xs.end(), &Line_X[layer][i][1], &Line_X[layer][i][1] + line.npts);
        block->ys.insert(block->ys.end(), &Line_Y[layer][i][1], &Line_Y[layer][i][1] + line.npts);
        block->lines.push_back(line);
    }
    return block;
}

// A snapshot of `layer`, sharing with `before` (the snapshot of the drawing as it was shown
// before this step, when there is one) every block of lines that has not changed since.
std::shared_ptr<const Undo_Snapshot> Take(int layer, const Undo_Snapshot* before) {
    auto taken = std::make_shared<Undo_Snapshot>();
    Undo_Snapshot& slot = *taken;
    slot.Undo_File = Cur_File;
    slot.Own_File = Drawing_Own_File;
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
    if (before != nullptr && before->Undo_Layer != layer) before = nullptr;
    const int lines = Clamp(Line_Count[layer], 0, Line_Capacity);
    slot.line_blocks.reserve(static_cast<std::size_t>((lines + Undo_Block_Lines - 1) / Undo_Block_Lines));
    for (int first = 1, b = 0; first <= lines; first += Undo_Block_Lines, ++b) {
        const int last = std::min(lines, first + Undo_Block_Lines - 1);
        const std::size_t k = static_cast<std::size_t>(b);
        if (before != nullptr && k < before->line_blocks.size() && Block_Holds(*before->line_blocks[k], layer, first, last))
            slot.line_blocks.push_back(before->line_blocks[k]);
        else
            slot.line_blocks.push_back(Take_Block(layer, first, last));
    }
    return taken;
}

// Copies the snapshot's counts, items and lines into the tables of its layer and makes its
// file name current.
void Restore(const Undo_Snapshot& slot) {
    Drawing_Identity_Put_Back({slot.Undo_File, slot.Own_File, Modified});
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
    Line_Count[layer] = static_cast<std::int16_t>(slot.Line_Count());
    int i = 1;
    for (const auto& block : slot.line_blocks) {
        at = 0;
        for (const Undo_Line& line : block->lines) {
            Line_Npts[layer][i] = line.npts;
            std::copy_n(line.attr, 7, Line_Attr[layer][i]);
            Line_Group[layer][i] = line.group;
            Line_Name[layer][i].assign(block->names, line.name_at, line.name_size);
            std::copy_n(block->xs.data() + at, line.npts, &Line_X[layer][i][1]);
            std::copy_n(block->ys.data() + at, line.npts, &Line_Y[layer][i][1]);
            at += line.npts;
            ++i;
        }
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
    Aside.reset();
    Undo_Pos = 0;
    Undo_Back_Count = 0;
    Undo_Fwd_Count = 0;
}
const basic::Shared_State_Reset undo_reset{&Reset_Undo};

}  // namespace

void Undo_Snapshot_Take() {
    // The snapshot of the drawing as shown (or the one set aside since), which the new one shares
    // its unchanged lines with.
    const std::shared_ptr<const Undo_Snapshot> shown =
        Aside ? std::move(Aside) : Undo_Pos >= 1 && Undo_Pos <= Undo_Slots ? Undo_Ring[Undo_Pos] : nullptr;
    Aside.reset();
    Shift_Ring();
    Undo_Pos = Undo_Slots;
    const int layer = (Cur_Layer >= 0 && Cur_Layer < Layer_Capacity) ? Cur_Layer : 1;
    Undo_Ring[Undo_Slots] = Take(layer, shown.get());
    Undo_Back_Count = 0;
    Undo_Fwd_Count = 0;
}

void Undo_Snapshot_Aside() { Aside = Undo_Layer1_Now(); }

std::shared_ptr<const Undo_Snapshot> Undo_Layer1_Now() {
    // The snapshot set aside at an open is the drawing as shown until the next take.
    return Take(1, Aside ? Aside.get() : Undo_Pos >= 1 && Undo_Pos <= Undo_Slots ? Undo_Ring[Undo_Pos].get() : nullptr);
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
    return Undo_Slot_Filled(slot) ? static_cast<std::int16_t>(Undo_Ring[slot]->Line_Count()) : 0;
}
std::int16_t Undo_Slot_Item_Count(int slot) {
    return Undo_Slot_Filled(slot) ? static_cast<std::int16_t>(Undo_Ring[slot]->items.size()) : 0;
}

bool Undo_Restore_Shown(int layer) {
    if (Undo_Pos < 1 || Undo_Pos > Undo_Slots || !Undo_Ring[Undo_Pos] || Undo_Ring[Undo_Pos]->Undo_Layer != layer) return false;
    Restore(*Undo_Ring[Undo_Pos]);
    return true;
}

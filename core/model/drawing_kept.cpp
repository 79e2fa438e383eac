// The keep of a whole drawing: every table copied both ways, and the names around it.
#include "core/model/drawing_kept.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "core/model/drawing_identity.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

// ---- Tables_Snapshot ----

struct Tables_Snapshot::Tables {
    // Each member has the type and extents of the table it keeps, because Copy_Block takes both
    // sides as one type; a table resized on one side alone stops the build.
    std::int16_t line_count[Layer_Capacity];
    std::int16_t line_npts[Layer_Capacity][Line_Capacity + 1];
    float line_x[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
    float line_y[Layer_Capacity][Line_Capacity + 1][Point_Capacity + 1];
    std::int16_t line_attr[Layer_Capacity][Line_Capacity + 1][7];
    float line_group[Layer_Capacity][Line_Capacity + 1];
    std::string line_name[Layer_Capacity][Line_Capacity + 1];
    std::int16_t item_count[Layer_Capacity];
    std::int16_t item_npts[Layer_Capacity][Item_Capacity + 1];
    float item_x[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
    float item_y[Layer_Capacity][Item_Capacity + 1][Point_Capacity + 1];
    std::int16_t item_attr[Layer_Capacity][Item_Capacity + 1][4];
    std::int16_t item_curve_npts[Layer_Capacity][Item_Capacity + 1];
    float item_curve_x[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];
    float item_curve_y[Layer_Capacity][Item_Capacity + 1][Item_Curve_Capacity + 1];
    std::int16_t layer_count;
};

namespace {

// Both ways between a table and its kept copy: `to_tables` puts the copy back.
template <class A>
void Copy_Block(A& tables, A& kept, bool to_tables) {
    A& to = to_tables ? tables : kept;
    A& from = to_tables ? kept : tables;
    // Number tables go over as one block of bytes. The name tables hold std::string, which owns
    // memory, so each string is assigned instead, one layer's row at a time.
    if constexpr (std::is_trivially_copyable_v<A>) {
        std::memcpy(&to, &from, sizeof(A));
    } else {
        for (std::size_t layer = 0; layer < std::extent_v<A>; ++layer)
            std::ranges::copy(from[layer], std::begin(to[layer]));
    }
}

}  // namespace

// One list serves both directions, so what Take keeps is what Restore gives back. A table added to
// Tables needs its line here, or its copy is never filled.
void Tables_Snapshot::Copy(Tables& t, bool to_tables) {
    Copy_Block(Line_Count, t.line_count, to_tables);
    Copy_Block(Line_Npts, t.line_npts, to_tables);
    Copy_Block(Line_X, t.line_x, to_tables);
    Copy_Block(Line_Y, t.line_y, to_tables);
    Copy_Block(Line_Attr, t.line_attr, to_tables);
    Copy_Block(Line_Group, t.line_group, to_tables);
    Copy_Block(Line_Name, t.line_name, to_tables);
    Copy_Block(Item_Count, t.item_count, to_tables);
    Copy_Block(Item_Npts, t.item_npts, to_tables);
    Copy_Block(Item_X, t.item_x, to_tables);
    Copy_Block(Item_Y, t.item_y, to_tables);
    Copy_Block(Item_Attr, t.item_attr, to_tables);
    Copy_Block(Item_Curve_Npts, t.item_curve_npts, to_tables);
    Copy_Block(Item_Curve_X, t.item_curve_x, to_tables);
    Copy_Block(Item_Curve_Y, t.item_curve_y, to_tables);
    if (to_tables)
        Layer_Count = t.layer_count;
    else
        t.layer_count = Layer_Count;
}

// Defined here because the unique_ptr must see the complete Tables to delete it; the header only
// declares that type.
Tables_Snapshot::Tables_Snapshot() = default;
Tables_Snapshot::~Tables_Snapshot() = default;

void Tables_Snapshot::Take() {
    // The block is allocated by the first Take and reused by later ones; Drop only lowers held_
    // and frees nothing.
    if (!tables_) tables_ = std::make_unique<Tables>();
    Copy(*tables_, false);
    held_ = true;
}

int Tables_Snapshot::Lines() const { return held_ ? tables_->line_count[1] : 0; }

bool Tables_Snapshot::Restore() const {
    if (!held_) return false;
    Copy(*tables_, true);
    return true;
}

// The layer is checked before it indexes a table. Floats are compared with ==, so a NaN among the
// compared values counts as a difference.
bool Tables_Snapshot::Same_Lines_As_Tables(int layer) const {
    if (!held_ || layer < 0 || layer >= Layer_Capacity) return false;
    const Tables& t = *tables_;
    const int n = Line_Count[layer];
    if (n != t.line_count[layer]) return false;
    for (int line = 1; line <= std::clamp(n, 0, Line_Capacity); ++line) {
        if (Line_Npts[layer][line] != t.line_npts[layer][line] || Line_Group[layer][line] != t.line_group[layer][line] ||
            Line_Name[layer][line] != t.line_name[layer][line] ||
            !std::ranges::equal(Line_Attr[layer][line], t.line_attr[layer][line]))
            return false;
        // The point counts are already known to be equal, so one bound serves both rows. With 4
        // points, entries 1 to 4 are compared, and leftovers from 5 on cannot make the lines
        // differ.
        const int points = std::clamp<int>(Line_Npts[layer][line], 0, Point_Capacity);
        if (!std::equal(&Line_X[layer][line][1], &Line_X[layer][line][1] + points, &t.line_x[layer][line][1]) ||
            !std::equal(&Line_Y[layer][line][1], &Line_Y[layer][line][1] + points, &t.line_y[layer][line][1]))
            return false;
    }
    return true;
}

// ---- Drawing_Kept ----

struct Drawing_Kept::Names {
    Drawing_Identity_Kept identity;
    std::string prod_no, lib_folder;
    // The snapshot holds the layer count too; this second copy lets Restore_Header give it back
    // without touching the tables.
    std::int16_t lib_slot = 0, layer_count = 1;
    std::vector<std::string> header;
};

Drawing_Kept::Drawing_Kept() = default;
Drawing_Kept::~Drawing_Kept() = default;

void Drawing_Kept::Take() {
    tables_.Take();
    if (!names_) names_ = std::make_unique<Names>();
    names_->identity = Drawing_Identity_Keep();
    names_->prod_no = Prod_No;
    names_->lib_folder = Lib_Folder;
    names_->lib_slot = Lib_Slot;
    names_->layer_count = Layer_Count;
    names_->header.assign(std::begin(File_Header), std::end(File_Header));
}

bool Drawing_Kept::Restore() const {
    // A finished Take has filled names_ as well, so this one test covers the pointer used below.
    // The tables' copy also brings Layer_Count back, which is why it is not assigned here.
    if (!tables_.Restore()) return false;
    Drawing_Identity_Put_Back(names_->identity);
    Prod_No = names_->prod_no;
    Lib_Folder = names_->lib_folder;
    Lib_Slot = names_->lib_slot;
    std::ranges::copy(names_->header, std::begin(File_Header));
    return true;
}

bool Drawing_Kept::Restore_Header() const {
    if (!Held()) return false;
    std::ranges::copy(names_->header, std::begin(File_Header));
    Prod_No = names_->prod_no;
    Layer_Count = names_->layer_count;
    return true;
}

// The names stay in memory but out of reach, as the restores ask the snapshot first.
void Drawing_Kept::Drop() { tables_.Drop(); }

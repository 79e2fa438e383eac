// The template library: 29 pages (0..27 shown in the page menu, 28 the scratch page of a page
// swap) of 28 slots (1..28), each slot holding up to 1,100 drawing lines of up to 33 points.
// Slots are stored as they grow: an empty library costs almost nothing. Data beyond a slot's
// line count or a line's point count has no meaning and is never cleared by the copies.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int Template_Last_Page = 28;        // pages 0..28
constexpr int Template_Last_Slot = 28;        // slots 1..28 (slot 0 never holds lines)
constexpr int Template_Line_Capacity = 1100;  // lines per slot
constexpr int Template_Point_Capacity = 33;   // points per line

struct Template_Line {
    std::int16_t Npts = 0;
    std::array<float, Template_Point_Capacity + 1> X{};  // points 1..Npts
    std::array<float, Template_Point_Capacity + 1> Y{};
    std::int16_t Attr[7] = {};
    float Group = 0;
    std::string Name;  // UTF-8; 50 bytes blank-padded in the files
};

struct Template_Slot {
    std::int16_t Lines = 0;            // lines 1..Lines are meaningful
    std::vector<Template_Line> Line;   // Line[i - 1] is line i; may hold more than Lines

    // Line i (1-based), growing the storage when needed.
    Template_Line& At(int i);
    const Template_Line& At(int i) const { return Line[i - 1]; }
};

class Template_Library {
public:
    Template_Slot& Slot(int page, int slot) { return slots_[page][slot]; }
    const Template_Slot& Slot(int page, int slot) const { return slots_[page][slot]; }

    // Copies slots 1..28 of page `from` into page `to` (counts and the lines they name).
    void Copy_Page(int from, int to);
    // Exchanges two pages through the scratch page 28. Numbers outside 0..28 change nothing
    // and give false.
    bool Swap_Pages(int p1, int p2);

private:
    std::array<std::array<Template_Slot, Template_Last_Slot + 1>, Template_Last_Page + 1> slots_;
};

// The library of the run, empty at start-up.
Template_Library& Templates();

// Copies lines 1..n of `from` into lines 1..n of `to` and sets its count to n.
void Copy_Slot(const Template_Slot& from, Template_Slot& to);

// Layer 1 of the drawing into the slot. Refused (false, slot untouched) when layer 1 holds
// more lines than a slot can.
bool Slot_From_Drawing(Template_Slot& slot);
// The slot's lines become lines 1..n of layer 1 and Line_Count(1) = n; nothing else of the
// drawing changes.
void Slot_To_Drawing(const Template_Slot& slot);
// The slot's lines become piece lines 1..n of the piece buffer (Piece_Attr, Aux_Count,
// Piece_X/Y, Piece_Group, Piece_Name).
void Slot_To_Piece(const Template_Slot& slot);

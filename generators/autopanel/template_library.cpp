/*
 * Copies drawing lines between the library's slots, layer 1 of the drawing and the piece buffer.
 * Lines and points count from 1, while a slot's vector counts from 0 and At makes the shift. The
 * non-const At grows the storage of a target; the const one does not, so a source slot has to hold
 * as many lines as its count says.
 */
#include "core/model/working_states.h"
#include "generators/autopanel/template_library.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

// Growth may move the lines, so a reference taken earlier from this slot must not be used after a
// call with a higher number.
Template_Line& Template_Slot::At(int i) {
    if (static_cast<int>(Line.size()) < i) Line.resize(i);
    return Line[i - 1];
}

Template_Library& Templates() {
    static Template_Library library;
    return library;
}

namespace {

void Reset_Templates() {
    auto empty = std::make_unique<Template_Library>();
    // The library object stays where it is, so references from Templates() remain valid; the old
    // slots are freed with `empty`.
    std::swap(Templates(), *empty);
}
const basic::Shared_State_Reset templates_reset{&Reset_Templates};

void Copy_Line(const Template_Line& from, Template_Line& to) {
    to.Npts = from.Npts;
    // The limit keeps the copy within the arrays' 33 points, whose index 0 is unused.
    const int n = std::clamp<int>(from.Npts, 0, Template_Point_Capacity);
    std::copy_n(from.X.begin() + 1, n, to.X.begin() + 1);
    std::copy_n(from.Y.begin() + 1, n, to.Y.begin() + 1);
    std::copy_n(from.Attr, 7, to.Attr);
    to.Group = from.Group;
    to.Name = from.Name;
}

}  // namespace

void Copy_Slot(const Template_Slot& from, Template_Slot& to) {
    // Copy_Page with equal page numbers passes each slot to itself, which ends here.
    if (&from == &to) return;
    to.Lines = from.Lines;
    for (int i = 1; i <= from.Lines; ++i) Copy_Line(from.At(i), to.At(i));
}

void Template_Library::Copy_Page(int from, int to) {
    for (int s = 1; s <= Template_Last_Slot; ++s) Copy_Slot(slots_[from][s], slots_[to][s]);
}

bool Template_Library::Swap_Pages(int p1, int p2) {
    const auto in_range = [](int p) { return p >= 0 && p <= Template_Last_Page; };
    if (!in_range(p1) || !in_range(p2)) return false;
    // The first page is saved before it is overwritten: swapping 3 and 7 copies 3 to 28, 7 to 3,
    // then 28 to 7.
    Copy_Page(p1, Template_Last_Page);
    Copy_Page(p2, p1);
    Copy_Page(Template_Last_Page, p2);
    return true;
}

bool Slot_From_Drawing(Template_Slot& slot) {
    const auto committed = Keep_Gate();
    const int n = Line_Count[1];
    // Tested before the first write, so that a refusal leaves the slot as it was.
    if (n > Template_Line_Capacity) return false;
    slot.Lines = static_cast<std::int16_t>(std::max(n, 0));
    for (int i = 1; i <= n; ++i) {
        Template_Line& l = slot.At(i);
        l.Npts = Line_Npts[1][i];
        const int m = std::clamp<int>(l.Npts, 0, Template_Point_Capacity);
        for (int k = 1; k <= m; ++k) {
            l.X[k] = Line_X[1][i][k];
            l.Y[k] = Line_Y[1][i][k];
        }
        std::copy_n(Line_Attr[1][i], 7, l.Attr);
        l.Group = Line_Group[1][i];
        l.Name = Line_Name[1][i];
    }
    return true;
}

void Slot_To_Drawing(const Template_Slot& slot) {
    Line_Count[1] = slot.Lines;
    for (int i = 1; i <= slot.Lines; ++i) {
        const Template_Line& l = slot.At(i);
        std::copy_n(l.Attr, 7, Line_Attr[1][i]);
        Line_Npts[1][i] = l.Npts;
        for (int k = 1; k <= l.Npts; ++k) {
            Line_X[1][i][k] = l.X[k];
            Line_Y[1][i][k] = l.Y[k];
        }
        Line_Group[1][i] = l.Group;
        Line_Name[1][i] = l.Name;
    }
}

void Slot_To_Piece(const Template_Slot& slot) {
    for (int i = 1; i <= slot.Lines; ++i) {
        const Template_Line& l = slot.At(i);
        std::copy_n(l.Attr, 7, Piece_Attr[i]);
        // Point counts are set line by line; the number of lines is not written here.
        Aux_Count[i] = l.Npts;
        for (int k = 1; k <= l.Npts; ++k) {
            Piece_X[i][k] = l.X[k];
            Piece_Y[i][k] = l.Y[k];
        }
        Piece_Group[i] = l.Group;
        Piece_Name[i] = l.Name;
    }
}

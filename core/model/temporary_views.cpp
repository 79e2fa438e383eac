// The register of temporary views: a short list, rarely more than one entry.
#include "core/model/temporary_views.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/files/backup_file.h"
#include "core/model/drawing_identity.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"

namespace {

// One registration. `kept` is empty for the Worked_On kind alone, and `selection` carries a real
// record just for In_Tables views; the other kinds store an empty Selection_Kept that no end puts
// back.
struct View {
    std::string name;
    std::function<void()> end;
    View_Kind kind;
    std::vector<View_Control> own;
    Selection_Kept selection;   // what the selection was at its start (a view in the tables)
    std::shared_ptr<Drawing_Kept> kept;   // the drawing it found (none for a Worked_On range)
};
// In order of opening, at most one entry per name. A view leaves this list before its end runs, so
// lookups made by that end no longer count it as shown.
std::vector<View> views;
// The views whose end is running, the innermost last: their keep stays reachable to their end.
std::vector<View> ending;

void Reset_Views() {
    views.clear();
    ending.clear();
}
const basic::Shared_State_Reset views_reset{&Reset_Views};

// Runs the end of a view already taken off the list, its keep reachable meanwhile (the ends run
// one inside another, so the innermost is last).
void Run_End(View view) {
    // Copied out before the move: an end that ends further views grows `ending`, which may
    // relocate its elements, and the running function must not be moved under itself.
    const std::function<void()> end = view.end;
    ending.push_back(std::move(view));
    // The depth marks this entry's place: with one end already running it is 2, and leaving erases
    // from index 1 on, this entry and anything left above it. If Reset_Views emptied the list
    // meanwhile, the size is below the depth and nothing is erased.
    const std::size_t depth = ending.size();
    const auto leave = [depth] {
        if (ending.size() >= depth) ending.erase(ending.begin() + static_cast<std::ptrdiff_t>(depth - 1), ending.end());
    };
    try {
        if (end) end();
    } catch (...) {
        leave();
        throw;
    }
    leave();
}

}  // namespace

// Built once, at the first call. Temporary_View_Open looks names up here, so a new view needs its
// row before it can be registered.
const std::vector<Working_State_Row>& Working_States() {
    using enum View_Kind;
    static const std::vector<Working_State_Row> states = {
        {Reduced_Print_View, In_Tables, "the print's pages at their scale"},
        {Template_View, In_Tables, "a stored template shown in place of the drawing"},
        {Library_View, Own_Window, "the library's entries read over the drawing's names"},
        {Browser_View, Own_Window, "the file browser's previews read over the drawing's header"},
        {New_Range_View, Worked_On, "a range of the drawing worked on apart from the rest"},
        {Finishing_View, Window_Copy, "a finishing window's work on a part, before its 実行"},
        {Marker_Layout_View, Window_Copy, "a marker layout in place of the drawing"},
        {Hand_Over_View, Window_Copy, "what a hand-over wrote before its piece is placed"},
    };
    return states;
}

void Temporary_View_Open(const std::string& name, std::function<void()> end, View_Kind kind,
                         std::vector<View_Control> own) {
    // Tested before anything changes, so an unlisted name throws with the register and the tables
    // as they were.
    if (std::ranges::find_if(Working_States(), [&](const Working_State_Row& row) { return row.name == name; }) ==
        Working_States().end())
        throw std::logic_error("working state not listed in Working_States: " + name);
    // An earlier registration ends as any road ends it: dropped without its end, its drawing
    // would stay in the tables as the user's.
    if (const auto it = std::ranges::find(views, name, &View::name); it != views.end()) {
        View earlier = std::move(*it);
        views.erase(it);
        const Selection_Kept selection = earlier.selection;
        const View_Kind earlier_kind = earlier.kind;
        Run_End(std::move(earlier));
        if (earlier_kind == View_Kind::In_Tables) Selection_Put_Back(selection);
        // Catches the case where the earlier end registered the same name again: that entry goes
        // without its end being run, which keeps names unique. Otherwise it finds nothing.
        Temporary_View_Closed(name);
    }
    std::shared_ptr<Drawing_Kept> kept;
    // Taken only after an earlier view of this name has ended, so the copy holds what that end
    // left in the tables and not the view it showed. A Worked_On range gets no copy, and
    // Committed_Drawing passes over it.
    if (kind != View_Kind::Worked_On) {
        kept = std::make_shared<Drawing_Kept>();
        kept->Take();
    }
    views.push_back({name, std::move(end), kind, std::move(own),
                     kind == View_Kind::In_Tables ? Selection_Keep() : Selection_Kept{}, std::move(kept)});
}

// Open views are searched before those whose end is running, and of the latter the innermost
// first. Null means an unknown name or a Worked_On range. The view owns the copy, so the pointer
// must not be held past the view's end.
const Drawing_Kept* Temporary_View_Kept(const std::string& name) {
    if (const auto it = std::ranges::find(views, name, &View::name); it != views.end()) return it->kept.get();
    for (auto it = ending.rbegin(); it != ending.rend(); ++it)
        if (it->name == name) return it->kept.get();
    return nullptr;
}

// The oldest copy wins because a later view copies the tables with the earlier view still in them.
// If a template is shown and a window copy is opened over it, the second copy holds the template
// and the first holds the drawing.
const Drawing_Kept* Committed_Drawing() {
    for (const View& view : views)
        if (view.kept) return view.kept.get();
    return nullptr;
}

// For a view whose drawing is already back: the end function is not run. An unknown name is
// ignored, so an end may close its own name although Temporary_Views_End has already taken it off
// the list.
void Temporary_View_Closed(const std::string& name) {
    const auto it = std::ranges::find(views, name, &View::name);
    if (it == views.end()) return;
    View view = std::move(*it);
    views.erase(it);
    if (view.kind == View_Kind::In_Tables) Selection_Put_Back(view.selection);
}

bool Temporary_View_Shown(const std::string& name) {
    return std::ranges::any_of(views, [&](const View& v) { return v.name == name; });
}

bool Temporary_View_In_Tables() {
    return std::ranges::any_of(views, [](const View& v) { return v.kind == View_Kind::In_Tables; });
}

bool Temporary_View_Window_Copy() {
    return std::ranges::any_of(views, [](const View& v) { return v.kind == View_Kind::Window_Copy; });
}

void Command_Gate() { Temporary_Views_End(View_Road::Hand_Over); }

Committed_In_Tables::Committed_In_Tables() {
    Temporary_Views_End(View_Road::Keep);
    const Drawing_Kept* committed = Committed_Drawing();
    // With no copy and no lines set aside the tables already hold the committed drawing;
    // `working_` stays null, which tells the destructor to change nothing.
    if (!committed && !Backup_Set_Aside_Held()) return;
    // The present tables must be copied before the committed drawing overwrites them, since the
    // destructor brings them back from here.
    working_ = std::make_unique<Drawing_Kept>();
    working_->Take();
    if (committed) committed->Restore();
    // A range worked on apart: its set-aside lines come before its own, as the range's release
    // merges them and as the main backup holds them.
    Backup_Set_Aside_Into_Tables();
}

Committed_In_Tables::~Committed_In_Tables() {
    if (!working_) return;
    // Restore rewrites the tables in full, so the lines merged in by the constructor are gone from
    // them before the set-aside is told it is out again.
    working_->Restore();
    Backup_Set_Aside_Out_Of_Tables();
}

// The object is built directly in the caller's variable: the committed drawing stays in the tables
// until that variable's scope ends. An unnamed result would swap back at the end of the statement.
Committed_In_Tables Keep_Gate() { return {}; }

// One control owned by any open view for this kind of input is enough to leave all views standing.
// `inputs` is a bit set, so one entry can cover several kinds of input. An empty control list goes
// on to Command_Gate.
void Input_Gate(const std::vector<const void*>& controls, View_Input input) {
    for (const View& view : views)
        for (const View_Control& own : view.own)
            if ((own.inputs & input) != 0 && std::ranges::find(controls, own.control) != controls.end()) return;
    Command_Gate();
}

void Temporary_Views_End(View_Road road) {
    // The views to end are named first: an end may close other views or open new ones.
    std::vector<std::string> names;
    const auto ends = [road](View_Kind kind) {
        switch (road) {
            case View_Road::Write: return true;
            case View_Road::Hand_Over: return kind != View_Kind::Worked_On && kind != View_Kind::Window_Copy;
            case View_Road::Keep: return kind == View_Kind::In_Tables;
        }
        return true;
    };
    // Newest first, so that each view puts back what it found before the view beneath it does the
    // same: opened A, B, C, they end C, B, A.
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (ends(it->kind)) names.push_back(it->name);
    for (const std::string& name : names) {
        // Looked up afresh by name because an earlier end may have changed the list and
        // invalidated iterators. A name no longer there was closed by such an end and is skipped.
        const auto it = std::ranges::find(views, name, &View::name);
        if (it == views.end()) continue;
        View view = std::move(*it);
        views.erase(it);
        // What was selected while the view was shown picked the view's lines, not the drawing's:
        // the selection goes back to the user's own of before the view, before the end redraws the
        // drawing (which shows it) and again after it (an end may empty the registers).
        const bool in_tables = view.kind == View_Kind::In_Tables;
        // A separate copy, because the view is moved into Run_End before the second put-back.
        const Selection_Kept selection = view.selection;
        if (in_tables) Selection_Put_Back(selection);
        Run_End(std::move(view));
        if (in_tables) Selection_Put_Back(selection);
    }
}

// ---- Tables_Snapshot ----

struct Tables_Snapshot::Tables {
    // Each array has the exact type of its table, which Copy_Block requires. The line X
    // coordinates alone take 3 x 3001 x 34 floats, about 1.2 MB, so the struct is allocated on the
    // heap.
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
    // Number tables are copied as one block of bytes. Line_Name holds strings that own their
    // memory, so it is assigned string by string, layer after layer.
    if constexpr (std::is_trivially_copyable_v<A>) {
        std::memcpy(&to, &from, sizeof(A));
    } else {
        for (std::size_t layer = 0; layer < std::extent_v<A>; ++layer)
            std::ranges::copy(from[layer], std::begin(to[layer]));
    }
}

}  // namespace

// One list serves both directions, so taking and restoring cannot drift apart; a table added to
// the drawing needs a member in Tables and a line here.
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

// Defined here, where Tables is a complete type, as destroying the owned copy requires.
Tables_Snapshot::Tables_Snapshot() = default;
Tables_Snapshot::~Tables_Snapshot() = default;

// The allocation is kept and overwritten by later calls.
void Tables_Snapshot::Take() {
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

// Compares slot by slot, so the same lines in another order count as different. Items are not
// compared, nor are points beyond a line's count, which may be leftovers. A NaN coordinate or
// group makes the line unequal even to its own copy.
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
        // A count out of range must not run past the row: 40 compares points 1..33, and a negative
        // count compares none.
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
    // The snapshot holds the layer count too; this second one lets Restore_Header set it without
    // touching the tables.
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
    // Tested first: `names_` is null until the first Take. Layer_Count comes back with the tables
    // here.
    if (!tables_.Restore()) return false;
    Drawing_Identity_Put_Back(names_->identity);
    Prod_No = names_->prod_no;
    Lib_Folder = names_->lib_folder;
    Lib_Slot = names_->lib_slot;
    // Take stored all 501 entries, so the copy fills File_Header exactly.
    std::ranges::copy(names_->header, std::begin(File_Header));
    return true;
}

// Leaves the line and item tables, the identity and the library values as they are.
bool Drawing_Kept::Restore_Header() const {
    if (!Held()) return false;
    std::ranges::copy(names_->header, std::begin(File_Header));
    Prod_No = names_->prod_no;
    Layer_Count = names_->layer_count;
    return true;
}

// `names_` stays allocated, and the next Take overwrites its values.
void Drawing_Kept::Drop() { tables_.Drop(); }

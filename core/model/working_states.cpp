// The registry of working states: a short list, rarely more than one entry.
#include "core/model/working_states.h"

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

struct View {
    std::string name;
    std::function<void()> end;
    View_Kind kind;
    std::vector<View_Control> own;
    Selection_Kept selection;   // what the selection was at its start (a view in the tables)
    std::shared_ptr<Drawing_Kept> kept;   // the drawing it found (none for a Worked_On range)
};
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
    const std::function<void()> end = view.end;
    ending.push_back(std::move(view));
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

void Working_State_Open(const std::string& name, std::function<void()> end, View_Kind kind,
                         std::vector<View_Control> own) {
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
        Working_State_Closed(name);
    }
    std::shared_ptr<Drawing_Kept> kept;
    if (kind != View_Kind::Worked_On) {
        kept = std::make_shared<Drawing_Kept>();
        kept->Take();
    }
    views.push_back({name, std::move(end), kind, std::move(own),
                     kind == View_Kind::In_Tables ? Selection_Keep() : Selection_Kept{}, std::move(kept)});
}

const Drawing_Kept* Working_State_Kept(const std::string& name) {
    if (const auto it = std::ranges::find(views, name, &View::name); it != views.end()) return it->kept.get();
    for (auto it = ending.rbegin(); it != ending.rend(); ++it)
        if (it->name == name) return it->kept.get();
    return nullptr;
}

const Drawing_Kept* Committed_Drawing() {
    for (const View& view : views)
        if (view.kept) return view.kept.get();
    return nullptr;
}

void Working_State_Closed(const std::string& name) {
    const auto it = std::ranges::find(views, name, &View::name);
    if (it == views.end()) return;
    View view = std::move(*it);
    views.erase(it);
    if (view.kind == View_Kind::In_Tables) Selection_Put_Back(view.selection);
}

bool Working_State_Standing(const std::string& name) {
    return std::ranges::any_of(views, [&](const View& v) { return v.name == name; });
}

bool Working_State_In_Tables() {
    return std::ranges::any_of(views, [](const View& v) { return v.kind == View_Kind::In_Tables; });
}

bool Working_State_Window_Copy() {
    return std::ranges::any_of(views, [](const View& v) { return v.kind == View_Kind::Window_Copy; });
}

void Command_Gate() { Working_States_End(View_Road::Hand_Over); }

Committed_In_Tables::Committed_In_Tables() {
    Working_States_End(View_Road::Keep);
    const Drawing_Kept* committed = Committed_Drawing();
    if (!committed && !Backup_Set_Aside_Held()) return;
    working_ = std::make_unique<Drawing_Kept>();
    working_->Take();
    if (committed) committed->Restore();
    // A range worked on apart: its set-aside lines come before its own, as the range's release
    // merges them and as the main backup holds them.
    Backup_Set_Aside_Into_Tables();
}

Committed_In_Tables::~Committed_In_Tables() {
    if (!working_) return;
    working_->Restore();
    Backup_Set_Aside_Out_Of_Tables();
}

Committed_In_Tables Keep_Gate() { return {}; }

void Input_Gate(const std::vector<const void*>& controls, View_Input input) {
    for (const View& view : views)
        for (const View_Control& own : view.own)
            if ((own.inputs & input) != 0 && std::ranges::find(controls, own.control) != controls.end()) return;
    Command_Gate();
}

void Working_States_End(View_Road road) {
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
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (ends(it->kind)) names.push_back(it->name);
    for (const std::string& name : names) {
        const auto it = std::ranges::find(views, name, &View::name);
        if (it == views.end()) continue;
        View view = std::move(*it);
        views.erase(it);
        // What was selected while the view was shown picked the view's lines, not the drawing's:
        // the selection goes back to the user's own of before the view, before the end redraws the
        // drawing (which shows it) and again after it (an end may empty the registers).
        const bool in_tables = view.kind == View_Kind::In_Tables;
        const Selection_Kept selection = view.selection;
        if (in_tables) Selection_Put_Back(selection);
        Run_End(std::move(view));
        if (in_tables) Selection_Put_Back(selection);
    }
}

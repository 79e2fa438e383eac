// The register of temporary views: a short list, rarely more than one entry.
#include "core/model/temporary_views.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"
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
};
std::vector<View> views;

void Reset_Views() { views.clear(); }
const basic::Shared_State_Reset views_reset{&Reset_Views};

}  // namespace

void Temporary_View_Open(const std::string& name, std::function<void()> end, View_Kind kind,
                         std::vector<View_Control> own) {
    // An earlier registration ends as any road ends it: dropped without its end, its drawing
    // would stay in the tables as the user's.
    if (const auto it = std::ranges::find(views, name, &View::name); it != views.end()) {
        View earlier = std::move(*it);
        views.erase(it);
        if (earlier.end) earlier.end();
        if (earlier.kind == View_Kind::In_Tables) Selection_Put_Back(earlier.selection);
        Temporary_View_Closed(name);
    }
    views.push_back({name, std::move(end), kind, std::move(own),
                     kind == View_Kind::In_Tables ? Selection_Keep() : Selection_Kept{}});
}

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

void Keep_Gate() { Temporary_Views_End(View_Road::Keep); }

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
        if (view.kind == View_Kind::In_Tables) Selection_Put_Back(view.selection);
        if (view.end) view.end();
        if (view.kind == View_Kind::In_Tables) Selection_Put_Back(view.selection);
    }
}

// ---- Tables_Snapshot ----

struct Tables_Snapshot::Tables {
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
    if constexpr (std::is_trivially_copyable_v<A>) {
        std::memcpy(&to, &from, sizeof(A));
    } else {
        for (std::size_t layer = 0; layer < std::extent_v<A>; ++layer)
            std::ranges::copy(from[layer], std::begin(to[layer]));
    }
}

}  // namespace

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

Tables_Snapshot::Tables_Snapshot() = default;
Tables_Snapshot::~Tables_Snapshot() = default;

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

// The register of temporary views: a short list, rarely more than one entry.
#include "core/model/temporary_views.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"
#include "core/model/registers.h"

namespace {

struct View {
    std::string name;
    std::function<void()> end;
    View_Kind kind;
};
std::vector<View> views;

void Reset_Views() { views.clear(); }
const basic::Shared_State_Reset views_reset{&Reset_Views};

}  // namespace

void Temporary_View_Open(const std::string& name, std::function<void()> end, View_Kind kind) {
    // An earlier registration ends as any road ends it: dropped without its end, its drawing
    // would stay in the tables as the user's.
    if (const auto it = std::ranges::find(views, name, &View::name); it != views.end()) {
        View earlier = std::move(*it);
        views.erase(it);
        if (earlier.end) earlier.end();
        Temporary_View_Closed(name);
    }
    views.push_back({name, std::move(end), kind});
}

void Temporary_View_Closed(const std::string& name) {
    std::erase_if(views, [&](const View& v) { return v.name == name; });
}

bool Temporary_View_Shown(const std::string& name) {
    return std::ranges::any_of(views, [&](const View& v) { return v.name == name; });
}

bool Temporary_View_In_Tables() {
    return std::ranges::any_of(views, [](const View& v) { return v.kind == View_Kind::In_Tables; });
}

void Command_Gate() { Temporary_Views_End(View_Road::Hand_Over); }

void Temporary_Views_End(View_Road road) {
    // The views to end are named first: an end may close other views or open new ones.
    std::vector<std::string> names;
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (road == View_Road::Write || it->kind != View_Kind::Worked_On) names.push_back(it->name);
    for (const std::string& name : names) {
        const auto it = std::ranges::find(views, name, &View::name);
        if (it == views.end()) continue;
        View view = std::move(*it);
        views.erase(it);
        // What was selected while the view was shown picked the view's lines, not the drawing's.
        if (view.kind == View_Kind::In_Tables) Sel_Count = 0;
        if (view.end) view.end();
    }
}

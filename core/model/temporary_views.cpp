// The register of temporary views: a short list, rarely more than one entry.
#include "core/model/temporary_views.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/basic/shared_state.h"

namespace {

struct View {
    std::string name;
    std::function<void()> end;
    bool tools_work_on_it;
};
std::vector<View> views;

void Reset_Views() { views.clear(); }
const basic::Shared_State_Reset views_reset{&Reset_Views};

}  // namespace

void Temporary_View_Open(const std::string& name, std::function<void()> end, bool tools_work_on_it) {
    Temporary_View_Closed(name);
    views.push_back({name, std::move(end), tools_work_on_it});
}

void Temporary_View_Closed(const std::string& name) {
    std::erase_if(views, [&](const View& v) { return v.name == name; });
}

bool Temporary_View_Shown(const std::string& name) {
    return std::ranges::any_of(views, [&](const View& v) { return v.name == name; });
}

void Temporary_Views_End(View_Road road) {
    // The views to end are named first: an end may close other views or open new ones.
    std::vector<std::string> names;
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (road == View_Road::Write || !it->tools_work_on_it) names.push_back(it->name);
    for (const std::string& name : names) {
        const auto it = std::ranges::find(views, name, &View::name);
        if (it == views.end()) continue;
        View view = std::move(*it);
        views.erase(it);
        if (view.end) view.end();
    }
}

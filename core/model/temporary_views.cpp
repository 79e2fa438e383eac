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
    for (std::size_t k = views.size(); k-- > 0;) {
        if (k >= views.size() || (road == View_Road::Hand_Over && views[k].tools_work_on_it)) continue;
        View view = std::move(views[k]);
        views.erase(views.begin() + static_cast<std::ptrdiff_t>(k));
        if (view.end) view.end();
    }
}

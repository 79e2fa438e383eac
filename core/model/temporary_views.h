// Windows that show a temporary state in the layer tables (a reduced print, a preview, a
// browse of stored figures, a range worked on apart from the rest) register how to end it while
// it is shown. Every road that writes the drawing or replaces it (program close, saving,
// opening another) ends them all first, so what it writes is the user's whole drawing; the
// right-click hand-over to the drafting tools ends those the tools must not work on.
#pragma once

#include <functional>
#include <string>

enum class View_Road {
    Hand_Over,   // the drafting tools take the canvas back
    Write,       // the drawing is written or replaced
};

// Registers the view `name` (one of each name at a time) with the routine that ends it: the
// routine puts the drawing back and takes the window's temporary state away. A view the
// drafting tools may work on (`tools_work_on_it`) ends only on the roads that write.
void Temporary_View_Open(const std::string& name, std::function<void()> end, bool tools_work_on_it = false);

// The view ended by its window's own road: it is forgotten without running its end.
void Temporary_View_Closed(const std::string& name);

// Whether the view `name` is registered.
bool Temporary_View_Shown(const std::string& name);

// Ends the registered views the road ends, the newest first; each is forgotten before its end
// runs. Views an end opens are not ended by the same call.
void Temporary_Views_End(View_Road road = View_Road::Write);

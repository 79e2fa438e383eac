// Windows that show a temporary state in the layer tables (a reduced print, a preview, a
// browse of stored figures, a range worked on apart from the rest) register how to end it while
// it is shown. Every road that writes the drawing or replaces it (program close, saving,
// opening another) ends them all first, so what it writes is the user's whole drawing; every
// road into a drafting command passes Command_Gate, which ends those the tools must not work
// on; neither the undo nor the backup takes the tables while a view is in them.
#pragma once

#include <functional>
#include <string>

enum class View_Road {
    Hand_Over,   // the drafting tools take the canvas back
    Write,       // the drawing is written or replaced
};

enum class View_Kind {
    In_Tables,    // the tables hold the view over the drafting canvas (a reduced print, a preview)
    Worked_On,    // the drafting tools work on it (a range apart): ends only on the roads that write
    Own_Window,   // a window over the hidden or disabled drafting window, which puts the drawing
                  // back before each step of its own (the library, the history)
};

// Registers the view `name` (one of each name at a time) with the routine that ends it: the
// routine puts the drawing back and takes the window's temporary state away. A view of the
// same name still registered is ended first, so that its drawing is back before the new view
// takes it.
void Temporary_View_Open(const std::string& name, std::function<void()> end, View_Kind kind = View_Kind::In_Tables);

// The view ended by its window's own road: it is forgotten without running its end.
void Temporary_View_Closed(const std::string& name);

// Whether the view `name` is registered.
bool Temporary_View_Shown(const std::string& name);

// Whether a view of kind In_Tables is registered: the layer tables hold that view, not the
// user's drawing.
bool Temporary_View_In_Tables();

// Ends the registered views the road ends, the newest first; each is forgotten before its end
// runs. Views an end opens are not ended by the same call. Ending a view in the tables drops the
// selection (Sel_Count 0): it was made on the view's lines.
void Temporary_Views_End(View_Road road = View_Road::Write);

// The gate of every road into a drafting command (the main menu and its submenus, the menu
// bar, the tool keys, the toolbar, pad and palette cells, the system menu, the right click):
// the views the drafting tools must not work on end, so the command finds the user's drawing.
void Command_Gate();

// Windows that show a temporary state in the layer tables (a reduced print, a preview, a
// browse of stored figures, a range worked on apart from the rest) register how to end it while
// it is shown. Every road that writes the drawing or replaces it (program close, saving,
// opening another) ends them all first, so what it writes is the user's whole drawing; every
// reader that keeps the drawing somewhere (a store, a box, a copy, a file) passes Keep_Gate
// first, so that it keeps the committed drawing; every input of every window of the program
// passes Input_Gate at the platform layer's door before any handler runs, which ends those the
// tools must not work on unless the input is to a control or window the view registered as its
// own; neither the undo nor the backup takes the tables while a view is in them, and the main
// backup takes no step of a window that works on a copy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class View_Road {
    Hand_Over,   // the drafting tools take the canvas back
    Write,       // the drawing is written or replaced
    Keep,        // the drawing is kept somewhere: only the views in the tables end
};

enum class View_Kind {
    In_Tables,    // the tables hold the view over the drafting canvas (a reduced print, a preview)
    Worked_On,    // the drafting tools work on it (a range apart): ends only on the roads that write
    Own_Window,   // a window over the hidden or disabled drafting window, which puts the drawing
                  // back before each step of its own (the library, the history)
    Window_Copy,  // a window works on a copy of a part and takes steps in the tables before the
                  // user commits (the finishing windows take the part's old seam lines out): ends
                  // only on the roads that write; the main backup keeps the drawing as last
                  // committed meanwhile
};

// The inputs of a control at the windows' door, as bits.
enum View_Input : unsigned {
    Input_Left_Press = 1,
    Input_Right_Press = 2,
    Input_Middle_Press = 4,
    Input_Double_Click = 8,
    Input_Key = 16,
    Input_Wheel = 32,
    Input_Any = 63,
};

// A control or a window a view takes as its own (its panel, the canvas clicks it needs, the
// window it shows itself in): its identity as the platform layer's door gives it (a control as
// its platform::Control, a window as its platform::Form; only the windows' layers know what it
// is) and which of its inputs; a frame's own inputs are those of every control inside it, a
// window's those of every control of it.
struct View_Control {
    const void* control = nullptr;
    unsigned inputs = Input_Any;
};

// Registers the view `name` (one of each name at a time) with the routine that ends it: the
// routine puts the drawing back and takes the window's temporary state away. A view of the
// same name still registered is ended first, so that its drawing is back before the new view
// takes it. `own` are the controls whose input leaves the view shown.
void Temporary_View_Open(const std::string& name, std::function<void()> end, View_Kind kind = View_Kind::In_Tables,
                         std::vector<View_Control> own = {});

// The view ended by its window's own road: it is forgotten without running its end; a view in
// the tables gives back the selection it found at its start, as every road that ends it does.
void Temporary_View_Closed(const std::string& name);

// Whether the view `name` is registered.
bool Temporary_View_Shown(const std::string& name);

// Whether a view of kind In_Tables is registered: the layer tables hold that view, not the
// user's drawing.
bool Temporary_View_In_Tables();

// Whether a view of kind Window_Copy is registered: the tables may hold a window's steps that
// the user has not committed.
bool Temporary_View_Window_Copy();

// Ends the registered views the road ends, the newest first; each is forgotten before its end
// runs. Views an end opens are not ended by the same call. Ending a view in the tables puts back
// the selection it found at its start (Selection_Keep): the user's own selection made before the
// view survives it, one made on the view's lines goes.
void Temporary_Views_End(View_Road road = View_Road::Write);

// The views the drafting tools must not work on end (all but the Worked_On and Window_Copy
// ones), so that a command finds the user's drawing.
void Command_Gate();

// What every reader that keeps the drawing somewhere calls before it reads the tables: the views
// in the tables end (View_Road::Keep), so that it keeps the committed drawing, not a view's lines.
void Keep_Gate();

// The door of every window: an input (one View_Input bit) to `controls`, the control it reaches,
// each frame around it, innermost first, and last its window (only the window for the window
// itself and its menus). A shown view that owns the input stays, and so do the others; otherwise
// Command_Gate. Runs before any handler of the input.
void Input_Gate(const std::vector<const void*>& controls, View_Input input);

// What a view took at its start: every layer's line and item tables and the layer count, byte
// for byte, so that the view's end puts back the exact drawing whatever the view met.
class Tables_Snapshot {
public:
    Tables_Snapshot();
    ~Tables_Snapshot();
    void Take();
    bool Held() const { return held_; }
    // Lines of layer 1 the snapshot holds.
    int Lines() const;
    // The tables back as taken; the snapshot stays held. False (nothing changed) when none was.
    bool Restore() const;
    void Drop() { held_ = false; }

private:
    struct Tables;
    // Every table from the tables into `t`, or back with `to_tables`.
    static void Copy(Tables& t, bool to_tables);
    std::unique_ptr<Tables> tables_;
    bool held_ = false;
};

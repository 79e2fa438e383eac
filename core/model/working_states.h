// The registry of working states: every state that puts something other than the committed
// drawing into the layer tables (a reduced print, a preview, a browse of stored figures, a
// window's working copy, a marker layout, a hand-over waiting for its piece to be placed, a range
// worked on apart from the rest) registers here when it starts, with how it ends, and the
// registry keeps the committed drawing it found (Drawing_Kept, the one keep of the program: every
// state's put-back is its Restore). Every road that writes the drawing or replaces it (program
// close, saving, opening another) ends them all first, so what it writes is the user's whole
// drawing; every reader that keeps the drawing somewhere (a store, a box, a copy, a file) holds
// Keep_Gate while it reads, which gives it the committed drawing in the tables; every input of
// every window of the program passes Input_Gate at the platform layer's door before any handler
// runs, which ends those the tools must not work on unless the input is to a control or window the
// view registered as its own; neither the undo nor the backup takes the tables while a view is in
// them, and the main backup keeps the committed drawing while a state works in the tables.
// Working_States() lists every state the program registers: a name it does not list is refused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/drawing_kept.h"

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
    Window_Copy,  // the tables hold work the user has not committed, on which steps are taken
                  // (a finishing window takes a part's old seam lines out, a marker layout stands
                  // in place of the drawing, a hand-over cut the armholes for a piece not placed
                  // yet): ends only on the roads that write; the main backup and every keeper
                  // keep the drawing as last committed meanwhile
};

// A state the program registers: its name and its kind.
struct Working_State_Row {
    const char* name;
    View_Kind kind;
    const char* what;   // what the user sees while it stands
};
// Every working state of the program. Working_State_Open refuses a name not listed here, so a
// state added later is listed, and whatever is generated from this list (the tests of every way
// out under every state) takes it.
const std::vector<Working_State_Row>& Working_States();
inline constexpr const char* Reduced_Print_View = "縮小印刷";
inline constexpr const char* Template_View = "テンプレート閲覧";
inline constexpr const char* Library_View = "書庫";
inline constexpr const char* Browser_View = "ファイル一覧";
inline constexpr const char* New_Range_View = "New範囲";
inline constexpr const char* Finishing_View = "finishing window";
inline constexpr const char* Marker_Layout_View = "マーキング";
inline constexpr const char* Hand_Over_View = "図形の受け渡し";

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

// Registers the view `name` (one of each name at a time, listed in Working_States) with the
// routine that ends it: the routine puts the drawing back (from the registry's keep,
// Working_State_Kept) and takes the window's temporary state away. A view of the same name still
// registered is ended first, so that its drawing is back before the new view takes it; then the
// drawing as it is now is kept (all but a Worked_On range, whose committed drawing is its set-
// aside lines and its own). `own` are the controls whose input leaves the view shown. Throws
// std::logic_error for a name Working_States does not list.
void Working_State_Open(const std::string& name, std::function<void()> end, View_Kind kind = View_Kind::In_Tables,
                         std::vector<View_Control> own = {});

// The view ended by its window's own road: it is forgotten without running its end; a view in
// the tables gives back the selection it found at its start, as every road that ends it does.
void Working_State_Closed(const std::string& name);

// Whether the view `name` is registered.
bool Working_State_Standing(const std::string& name);

// The drawing the view `name` kept at its start: while it is registered and while its end runs;
// null otherwise.
const Drawing_Kept* Working_State_Kept(const std::string& name);

// The committed drawing while a state holds the tables (the keep of the oldest registered state
// that keeps one); null when the tables hold the committed drawing.
const Drawing_Kept* Committed_Drawing();

// Whether a view of kind In_Tables is registered: the layer tables hold that view, not the
// user's drawing.
bool Working_State_In_Tables();

// Whether a view of kind Window_Copy is registered: the tables may hold a window's steps that
// the user has not committed.
bool Working_State_Window_Copy();

// Ends the registered views the road ends, the newest first; each is forgotten before its end
// runs. Views an end opens are not ended by the same call. Ending a view in the tables puts back
// the selection it found at its start (Selection_Keep): the user's own selection made before the
// view survives it, one made on the view's lines goes.
void Working_States_End(View_Road road = View_Road::Write);

// The views the drafting tools must not work on end (all but the Worked_On and Window_Copy
// ones), so that a command finds the user's drawing.
void Command_Gate();

// What every reader that keeps the drawing somewhere holds while it reads the tables: the views in
// the tables end (View_Road::Keep); then, while a window's copy, a marker layout or a waiting
// hand-over still stands, the committed drawing stands in the tables until the gate goes out of
// scope, when the working tables come back byte for byte; a range worked on apart stands whole
// (its set-aside lines and its own, as the main backup holds it). So each keeper keeps the
// committed drawing, never a state's. [[nodiscard]]: a gate not held keeps nothing.
class [[nodiscard]] Committed_In_Tables {
public:
    Committed_In_Tables();
    ~Committed_In_Tables();
    Committed_In_Tables(const Committed_In_Tables&) = delete;
    Committed_In_Tables& operator=(const Committed_In_Tables&) = delete;

private:
    std::unique_ptr<Drawing_Kept> working_;
};
Committed_In_Tables Keep_Gate();

// The door of every window: an input (one View_Input bit) to `controls`, the control it reaches,
// each frame around it, innermost first, and last its window (only the window for the window
// itself and its menus). A shown view that owns the input stays, and so do the others; otherwise
// Command_Gate. Runs before any handler of the input.
void Input_Gate(const std::vector<const void*>& controls, View_Input input);

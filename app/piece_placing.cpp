// A handed-over piece from its start to its placing or its end without one. The piece's end
// without a placing is found where every road already passes: the tool mode register, whose
// placing mode any road that drops the piece leaves (Tool_Mode_Register).
#include "app/piece_placing.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/drafting_link.h"
#include "app/modes.h"
#include "app/undo_steps.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "core/model/undo.h"
#include "platform/timer.h"
#include "render/cmd_state.h"
#include "render/line_render.h"

namespace {

Piece_Origin Handed = Piece_Origin::Drawn;
Named_Outlines Handed_Outlines;
bool Waiting = false;
bool Click_Running = false;
// Counts the words said: a word queued for the event loop is written only while it is the last.
int Word_Count = 0;

// What a hand-over wrote into the drawing: the undo step its last write took (the drawing is
// still the hand-over's while that step is the one shown). The drawing before it is the
// registry's keep of the hand-over's working state (Hand_Over_View), which stands from the
// hand-over's first write until its piece is placed or not: meanwhile the main backup, every
// keeper and the close take the drawing as it was before the hand-over.
struct Hand_Over_Write {
    std::shared_ptr<const Undo_Snapshot> after;
    int position = 0;
    bool held = false;
};

Hand_Over_Write& Written() {
    static Hand_Over_Write written;
    return written;
}

// The hand-over's state ends: with `committed`, what it wrote is the drawing's from now on and
// goes to the main backup (whose steps kept the drawing before it meanwhile).
void Forget_Written(bool committed = false) {
    const bool standing = Working_State_Standing(Hand_Over_View);
    Working_State_Closed(Hand_Over_View);
    Written().after.reset();
    Written().held = false;
    if (standing && committed) Backup_Commit();
}

void Reset_Piece_Placing() {
    Handed = Piece_Origin::Drawn;
    Handed_Outlines.clear();
    Waiting = false;
    Click_Running = false;
    ++Word_Count;
    Forget_Written();
}

const basic::Shared_State_Reset piece_placing_reset{&Reset_Piece_Placing};

// The drawing the hand-over found, back as one step, when the drawing is still what the hand-over
// left. True when it was put back.
bool Put_Back_Written() {
    Hand_Over_Write& w = Written();
    const Drawing_Kept* before = Working_State_Kept(Hand_Over_View);
    const bool unchanged = w.held && before && !Working_State_In_Tables() && Undo_Pos == w.position &&
                           Undo_Slot_Snapshot(Undo_Pos) == w.after;
    if (unchanged) {
        before->Restore_Tables();
        const std::int16_t layer = Cur_Layer;
        Cur_Layer = 1;
        Undo_Push();
        Cur_Layer = layer;
    }
    // Steps taken since (a step back across the hand-over) made the drawing what it is now.
    Forget_Written(!unchanged);
    return unchanged;
}

// The hand-over's state ended by a road that writes or replaces the drawing (a save, the close,
// an open): its piece is not placed, and what it wrote goes.
void Hand_Over_State_End() {
    if (Waiting)
        Piece_Not_Placed();
    else
        Put_Back_Written();
}

// The word in the guidance line, in red: at once, and again from the event loop after whatever
// the road itself writes there (a chosen tool's guidance, the status line of the main menu),
// which then follows the word.
void Say(const std::string& word) {
    Msg_Text = word;
    Info_Msg();
    platform::Run_On_Event_Loop([word, said = ++Word_Count] {
        if (said != Word_Count) return;
        const std::string shown = Drafting().Text("info");
        if (shown.starts_with(word)) return;
        Msg_Text = word + "    " + shown;
        Info_Msg();
    });
}

// Whether the suspended command record holds a placing mode: the piece rests while a zoom, a pan
// or a step back works.
bool Placing_Parked() {
    return std::ranges::any_of(Piece_Placing_Modes, [](Tool_Mode_Id mode) { return Cmd_State_Parks(mode); });
}

int Drawing_Lines() {
    int lines = 0;
    for (int layer = 1; layer < Layer_Capacity; ++layer) lines += Line_Count[layer];
    return lines;
}

}  // namespace

void Piece_Placing_Start(Tool_Mode_Id mode, Piece_Origin what, Named_Outlines outlines) {
    // Another piece chosen while one waits takes its place under the mouse, which shows the user
    // the change: the one it replaces ends unplaced without a word.
    Piece_Not_Placed(true);
    Tool_Mode = mode;
    Handed = what;
    Handed_Outlines = std::move(outlines);
    Waiting = true;
    if (Piece_Placing_Guided()) Drafting().Set_Text("info", Piece_Placing_Guidance);
}

Piece_Origin Piece_Handed() { return Handed; }

const Named_Outlines& Piece_Handed_Outlines() { return Handed_Outlines; }

bool Piece_Waiting() { return Waiting; }

bool Piece_Placing_Guided() { return Waiting && Handed == Piece_Origin::Drafted; }

bool Piece_Holds_Selection() {
    return Sel_Of_Command && (Waiting || Is_Piece_Placing_Mode(Tool_Mode) || Placing_Parked());
}

void Hand_Over_Writes_Begin() {
    Piece_Not_Placed(true);
    Forget_Written(true);
    Working_State_Open(Hand_Over_View, &Hand_Over_State_End, View_Kind::Window_Copy);
}

void Hand_Over_Writes_End() {
    Hand_Over_Write& w = Written();
    w.position = Undo_Pos;
    w.after = Undo_Slot_Snapshot(Undo_Pos);
    w.held = Working_State_Standing(Hand_Over_View);
}

void Piece_Not_Placed(bool told) {
    if (!Waiting) return;
    Waiting = false;
    // A piece that rested while another command worked is not brought back when that ends.
    if (Placing_Parked()) Cmd_State_Forget();
    const bool put_back = Put_Back_Written();
    // A new hand-over (or the placing click that ends its mode after this) holds the registers
    // still; otherwise the piece leaves them as the end of a command empties them.
    const bool placing = Is_Piece_Placing_Mode(Tool_Mode);
    if (!placing && !Selection_Matches_Record()) {
        Sel_Count = 0;
        Sel_Of_Command = false;
    }
    // The redraw shows none of the slots a piece in the registers would take selected
    // (Piece_Holds_Selection).
    Redraw_All();
    if (told) return;
    Say(put_back ? std::string(Piece_Not_Placed_Text) + " " + Hand_Over_Put_Back_Text : Piece_Not_Placed_Text);
}

void Piece_Placing_Left(Tool_Mode_Id was) {
    if (!Waiting || Click_Running || Cmd_State_Parks(was)) return;
    Piece_Not_Placed();
}

void Piece_Park_Left() {
    if (!Waiting || Click_Running || !Placing_Parked()) return;
    Piece_Not_Placed();
}

void Piece_Park_Resume() {
    if (Waiting && Placing_Parked()) Cmd_State_Restore();
}

Piece_Park_Resumed::~Piece_Park_Resumed() {
    try {
        Piece_Park_Resume();
    } catch (...) {
        // A failed redraw must not escape a destructor; the registers are back.
    }
}

bool Piece_Drop_For_Step() {
    if (!Waiting) return false;
    Piece_Drop();
    return true;
}

Piece_Placing_Click::Piece_Placing_Click() {
    if (!Is_Piece_Placing_Mode(Tool_Mode) || Click_Running) return;
    active_ = true;
    Click_Running = true;
    lines_ = Drawing_Lines();
}

Piece_Placing_Click::~Piece_Placing_Click() {
    if (active_) Click_Running = false;
}

void Piece_Placing_Click::Done() {
    if (!active_) return;
    active_ = false;
    Click_Running = false;
    if (Drawing_Lines() != lines_) {
        // Placed: what its hand-over wrote stays with it, and the drawing is committed.
        Waiting = false;
        Forget_Written(true);
        return;
    }
    if (!Is_Piece_Placing_Mode(Tool_Mode)) Piece_Not_Placed();
}

void Piece_Drop() {
    Cmd_Reset();
    Redraw_All();
}

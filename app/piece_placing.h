// A handed-over piece that follows the mouse until a placing click drops it into the drawing:
// its start, its end without a placing, and the selection registers while it waits
// (core/model/selection_owner.h).
#pragma once

#include <vector>

#include "app/tool_state.h"

// What a hand-over gives for placing: a piece a window drafted (the door holds its outline to
// close: generators/toolkit/piece_door.h) or lines drawn so on purpose (a template or stored
// part of the user's, the page-order table, a label, a button-hole group), taken as drawn.
enum class Piece_Origin { Drawn, Drafted };

// The outlines a drafted piece names at its hand-over: each the piece-buffer line numbers of one
// outline of the piece, which must close into one loop end to end (lines an outline closes along,
// whatever their colour, belong to it). A line drawn open on purpose (an armhole, a guide line, a
// front neckline left open) is in none of them. The door holds each named outline to close, so
// that an outline missing a whole side is refused though its lines alone look like an open figure.
using Named_Outlines = std::vector<std::vector<int>>;

// The hand-over of a piece for placing, the one start of every piece that follows the mouse: the
// caller has put the piece's line count in Sel_Count; Tool_Mode becomes `mode`, one of
// Piece_Placing_Modes (app/modes.h), whose entry marks the registers as the piece's
// (Sel_Of_Command, Tool_Mode_Register) and puts the drawn menus away, so that no click meant to
// place the piece lands on a menu row; the piece is of the kind `what` (Piece_Handed), with the
// outlines `outlines` (Piece_Handed_Outlines), and waits (Piece_Waiting) until a placing click
// puts it into the drawing. A piece still waiting from an earlier hand-over is not placed
// (Piece_Not_Placed); the new piece taking its place under the mouse tells the user so. For a
// drafted piece the guidance line says how to place it (Piece_Placing_Guided); the roads of the
// drawn ones have said so with their keys already.
void Piece_Placing_Start(Tool_Mode_Id mode, Piece_Origin what = Piece_Origin::Drawn, Named_Outlines outlines = {});
// What the last hand-over gave, and the outlines it named.
Piece_Origin Piece_Handed();
const Named_Outlines& Piece_Handed_Outlines();
// True from a hand-over until its piece was placed once or was not placed.
bool Piece_Waiting();
// True while the selection registers hold a handed-over piece (Sel_Of_Command in a placing mode,
// or its piece waiting while a zoom, a pan or a step back rests the command): they name the
// slots the piece would take, which no redraw shows selected.
bool Piece_Holds_Selection();
// True while a drafted piece (a generator window's hand-over) waits: the guidance line says how to
// place it (Piece_Placing_Guidance) instead of the window's last words, also after a zoom, a pan
// or a step back rested it.
bool Piece_Placing_Guided();

// A hand-over that writes into the drawing before its piece follows the mouse (the two-piece
// sleeve's armhole, cut to the sleeve) calls Begin before it writes and End after its last
// step: should the piece not be placed, the drawing as Begin found it is put back, as long as
// the drawing is still what the hand-over left (no step taken since). A piece placed keeps
// what its hand-over wrote. A piece still waiting when Begin is called is not placed, as at a
// hand-over.
// Begin reads every layer's tables; End reads the undo ring.
void Hand_Over_Writes_Begin();
void Hand_Over_Writes_End();

// The one end of a waiting piece that is not placed, whatever the road (a menu row, a tool key,
// a right click, a palette, another window's command, its placing click refused, another piece
// handed over): the selection registers lose the piece (unless a new hand-over already holds
// them), what its hand-over wrote into the drawing is put back (Hand_Over_Writes_Begin), the
// canvas is drawn again without its picture, and the guidance line tells the user that it was
// not placed (Piece_Not_Placed_Text, followed by Hand_Over_Put_Back_Text when the drawing was put
// back), in red, ahead of whatever the road writes there itself, unless `told` says that the
// road has already said why. Does nothing when no piece waits.
// Reads and writes Sel_Count, Sel_Of_Command, the layer tables, the undo ring and the backup
// (a put-back is one step), the canvas, Msg_Text and Form2.info.
void Piece_Not_Placed(bool told = false);
inline constexpr const char* Piece_Placing_Guidance =
    "        < 図形の配置 >    マウスについている図形を置く位置でクリックして下さい。    （ 中断 = 右クリック ）";
inline constexpr const char* Piece_Not_Placed_Text =
    "< 図形の配置 >  マウスについていた図形は配置されませんでした（図面には入っていません）。";
inline constexpr const char* Hand_Over_Put_Back_Text =
    "図形を渡すときに書き換えた図面の線（袖ぐりなど）も、渡す前に戻しました。";

// A placing mode was left for the mode of another road (Tool_Mode_Register): the waiting piece
// is not placed, unless the placing click itself is running (Piece_Placing_Click) or the
// command rests while a zoom, a pan or a step back works (render/cmd_state.h).
void Piece_Placing_Left(Tool_Mode_Id was);

// While the piece rests (its placing mode parked in the suspended command record for a zoom, a
// pan or a step back), the mode was set to one that is no placing mode: the command that rests
// it ended, or became a tool of its own (the zoom box, the pan), instead of bringing the piece
// back. The waiting piece is not placed, and the record forgets it. Called by Tool_Mode_Register.
void Piece_Park_Left();

// A waiting piece that rests in the suspended command record follows the mouse again (the record
// brought back): the end of an input that parks the running command whatever it does (the view
// menu's entries), for the entries that neither bring it back nor end it.
void Piece_Park_Resume();
// Piece_Park_Resume when it goes out of scope, also when the input ends by an exception.
class Piece_Park_Resumed {
public:
    Piece_Park_Resumed() = default;
    ~Piece_Park_Resumed();
    Piece_Park_Resumed(const Piece_Park_Resumed&) = delete;
    Piece_Park_Resumed& operator=(const Piece_Park_Resumed&) = delete;
};

// A step back or forward asked while a piece waits takes the piece away instead, and only that
// (Piece_Drop): what its hand-over wrote is put back as it is not placed, and a step of the
// drawing taken as well would undo that put-back. True when it did.
bool Piece_Drop_For_Step();

// The canvas's placing click runs inside one: its branch ends the placing its own way (the piece
// placed, or refused by its door, which says why), so the mode it leaves is no drop. Done, after
// the branch, judges the click: a click that put lines into the drawing placed the piece, so a
// mode that stays armed for the next one (the product label, a mark) drops nothing when it ends
// later; a click that ended the placing without putting any line in did not place the piece
// (Piece_Not_Placed). A branch that ends by an exception is judged by no one.
class Piece_Placing_Click {
public:
    Piece_Placing_Click();
    ~Piece_Placing_Click();
    Piece_Placing_Click(const Piece_Placing_Click&) = delete;
    Piece_Placing_Click& operator=(const Piece_Placing_Click&) = delete;
    void Done();

private:
    bool active_ = false;
    int lines_ = 0;
};

// A piece or a generator's pick in the selection registers is dropped before a key starts a
// command: the running command ends (Cmd_Reset: a waiting piece is not placed) and the canvas
// is redrawn. The drawing is not touched, unless a hand-over wrote it (Piece_Not_Placed).
void Piece_Drop();

// The registration members every generator window carries: the window's count of registered
// piece lines, the attribute slots and part name of the next line, and the routines that turn
// the window's Ctrl or Work points (centimetres) into the next line of the shared piece buffer
// (model units) and hand the finished piece to the drafting canvas for placement.
//
// A window derives from Piece_Registration with the copy of these routines it carries; the
// copies differ in where the colour and the curve flag come from, which work count the
// polyline reads, what is cleared afterwards and how the hand-over leaves the drafting window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/piece_placing.h"

// Fits the drafting view to the whole drawing at a hand-over. Sel_List names the layer-1 slots
// the handed-over piece will take, not lines of the drawing yet: the fit highlights none of them.
void Zoom_All_For_Piece();

// The drafting window's side of a hand-over, after the generator window went: the drafting
// window enabled with its canvas focused, the moving copy started afresh ("Grup移動"), the view
// fitted (Zoom_All_For_Piece) and mode 101, so that the piece follows the mouse until it is
// placed, with the piece's outlines `outlines` (Named_Outlines). The caller shows the drafting
// window and sets the grip point first.
void Arm_Piece_Placing(Named_Outlines outlines = {});

// The generator windows whose copies of the routines differ.
enum class Registration_Copy {
    Form袖,  // the automatic tool panel
    F衿1,    // the collar-type window
    F袖,     // the one-piece sleeve window
    F表衿,   // the collar drafting window
    Eri,     // the automatic collar window
};

struct Registration_Row;

class Piece_Registration {
public:
    Piece_Registration(const Piece_Registration&) = delete;
    Piece_Registration& operator=(const Piece_Registration&) = delete;

    std::int16_t Gen_Piece_Count = 0;   // lines registered for the current piece
    std::int16_t Gen_Attr[7] = {};      // attribute slots of the next line (Line_Attr's meaning)
    std::int16_t Gen_Colour = 0;        // the one-piece sleeve window's colour of every line; 0 = 15
    std::string Gen_Part_Name;          // part name of the next line ("衿外周線・CB")
    std::vector<std::string> Gen_Part_Names;  // part name of each registered line, 1..3,000

    // Each registration adds 1 to Gen_Piece_Count and writes that piece line: points times
    // 10,000 into Piece_X/Y with their count in Aux_Count, the seven slots into Piece_Attr, the
    // group into Piece_Group and Str_Buf into Piece_Name. A line past the buffer's 3,000 lines
    // or 33 points is refused: nothing is written, the count stays and the result is false.
    //
    // The Ctrl points 1..Ctrl_Count as a polyline, or 0..Ctrl_Count as a curve when slot 3 is
    // not 0; slot 0 of 0 becomes 15; the group is the value of Group_Id (0 when not a number),
    // the part name Gen_Part_Name. Afterwards Str_Buf is empty, Ctrl_Count 2 and every slot 0.
    // Reads Ctrl_Count, Ctrl_X/Y, Group_Id, Str_Buf; writes the buffer line, Gen_Part_Names.
    bool 線登録();
    // The Ctrl points 0..Ctrl_Count as a curve line, group 0. The tool panel's copy keeps
    // slot 3 as it is and every slot afterwards; the sleeve window's takes slot 0 from
    // Gen_Colour, sets slot 3 to 1 and clears slots 1..6 afterwards. Str_Buf becomes eight
    // blanks. Reads Ctrl_Count, Ctrl_X/Y, Str_Buf; writes the buffer line.
    bool Out_Add_Curve();
    // The Work points 1..Work_Count (the sleeve window: Work_Count2) as a polyline, group 0.
    // The tool panel's copy sets slot 3 to 0 first; the sleeve window's takes slot 0 from
    // Gen_Colour and clears slots 1..6 afterwards. Str_Buf becomes eight blanks.
    // Reads Work_Count or Work_Count2, Work_X/Y, Str_Buf; writes the buffer line.
    bool Out_Add_Poly();

    // The automatic collar window's registration: the Ctrl points 0..Ctrl_Count as a curve
    // (slot 3 not 0) or its own points reg_x/reg_y 1..Ctrl_Count (at least 2) as a polyline,
    // kept in centimetres, as piece line `counter` + 1 (the counter is the window's); slot 0 of 0
    // becomes 15, the group is the value of Group_Id, the name Str_Buf. Afterwards Str_Buf is
    // empty and every slot 0. A line past the buffer or of more than 33 points is refused
    // (false, nothing written).
    bool Register_Eri_Line(std::int16_t& counter, const float* reg_x, const float* reg_y);

    // The piece's lines become the selection, numbered as they will be in layer 1
    // (Sel_List(i) = Line_Count(1) + i), then OUT処理 of a piece of the kind `what`.
    void PackとOUT処理(Piece_Origin what = Piece_Origin::Drafted, Named_Outlines outlines = {});
    // Hands the piece over: grip point = the centre of the bounding box of the piece lines
    // 1..Sel_Count ((0, 0) for none), the window closed and the drafting window enabled,
    // Drag_Count 0, Placing -1, Tool_Mode 101. The tool panel's copy focuses the drafting
    // canvas and sets Cmd_Name "一括_赤色表示しない"; the collar-type window's sets
    // Curve_Len_Req 0 and fits the view to the drawing, highlighting nothing. A drafted piece
    // names its outlines (Named_Outlines) for the door to hold closed.
    void OUT処理(Piece_Origin what = Piece_Origin::Drafted, Named_Outlines outlines = {});
    // The collar-type window's fit of the registered collar to the picked necklines: points
    // left of the end of piece line 2 (by more than 5,000) move by its length less Gen_Len1,
    // points right of it by Gen_Len2 less the length of piece line 3; then the hand-over as
    // PackとOUT処理 with the outlines `outlines`.
    void Neck_Fit_Check(Named_Outlines outlines = {});

protected:
    explicit Piece_Registration(Registration_Copy copy);
    virtual ~Piece_Registration() = default;

    // Closes the generator window for the hand-over: unloads it, forgets its instance and
    // enables the drafting window.
    virtual void Close_Generator_Window() = 0;

private:
    // Writes piece line Gen_Piece_Count + 1 from xs/ys[first .. first + count - 1]; false when
    // the line does not fit the buffer.
    bool Register_Points(const float* xs, const float* ys, int first, int count, float group);
    // The Out_Add_* registration of points xs/ys[first ..] with group 0: the window's colour,
    // slot 3 set to `curve_flag` unless it is -1, Str_Buf eight blanks and the window's clearing
    // afterwards. False (slots as they were) when the buffer cannot hold the line.
    bool Out_Add(const float* xs, const float* ys, int first, int count, int curve_flag);

    const Registration_Row& row_;
};

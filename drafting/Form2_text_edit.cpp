// The text-change panel Frm_Txt変更: the text element picked on the canvas (Arg_Line1 of
// layer 1) takes the edited text of Text_Txt変更 with a box rebuilt for it ("決 定"), every
// line carrying the same text is renamed ("総替え"), or the edited text is registered ("登 録").
#include <cstdint>
#include <string>

#include "app/undo_steps.h"
#include "core/basic/basic.h"
#include "core/geometry/angles.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/line_render.h"
#include "render/phrases.h"
#include "render/text_elements.h"
#include "render/text_stamp_detail.h"

namespace {

constexpr int Box_Points = 5;   // the outline box: points 1..5, point 5 = point 1
constexpr float Units_Per_Mm = Units_Per_Cm / 10;
// The height box as a refusal names it.
constexpr const char* Text_Height_Caption = "文字高さ";

// Whether Arg_Line1 names a line of layer 1. With nothing picked it is 0, and line slot 0
// holds no drawing line: changing it, or every line sharing its (often empty) text, would
// touch lines the user never picked.
bool Text_Picked() { return Arg_Line1 >= 1 && Arg_Line1 <= Line_Count[1]; }

// The picked element's present text drawn in the canvas background colour, which removes it.
void Erase_Picked_Text() {
    Ref_Line = Arg_Line1;
    Draw_Colour = 0;
    VText_Render();
}

}  // namespace

// Reads Arg_Line1, Cur_Layer, Text_Txt変更, Text4 (height in mm), points 1 and 2 of the line;
// writes points 1..5 and Line_Name of the line, Cur_Line, Ref_Line, Draw_Colour, Angle_Work
// and what Vec_Angle_Deg writes; two undo snapshots.
void Form2::Btn変更決定_Click() {
    if (!Text_Picked()) return;
    const std::string text = Text_Txt変更.Text();
    // The height is read before anything changes; it keeps the new box, a line round the text
    // (its length half the height a byte), no longer than a line of the drawing can be.
    const std::int32_t bytes = Ansi_Byte_Len(text);
    const float h =
        static_cast<float>(text_stamp::Size_Mm(Text4.Text(), Text_Height_Caption, text_stamp::Text_Box_Line(bytes))) *
        Units_Per_Mm;
    const float w = basic::Sng(static_cast<double>(bytes) * h / 2);

    const int line = Arg_Line1;
    Cur_Line = Arg_Line1;
    Undo_Push();
    Erase_Picked_Text();

    const float x1 = Line_X[1][line][1], y1 = Line_Y[1][line][1];
    Geo_X0 = Line_X[1][line][2] - x1;
    Geo_Y0 = Line_Y[1][line][2] - y1;
    Vec_Angle_Deg();
    const double a = Angle_Work;
    // The upright box on the baseline from P1, turned about P1 into the writing direction.
    float xs[Box_Points] = {x1, x1 + w, x1 + w, x1, x1};
    float ys[Box_Points] = {y1, y1, y1 - h, y1 - h, y1};
    for (int k = 0; k < Box_Points; ++k) {
        text_stamp::Rotate_About(xs[k], ys[k], x1, y1, a);
        Line_X[Cur_Layer][line][k + 1] = xs[k];
        Line_Y[Cur_Layer][line][k + 1] = ys[k];
    }
    Line_Name[Cur_Layer][line] = Phrase_Fit(text);
    Undo_Push();
    Draw_Line();
}

// Reads Arg_Line1, Line_Count(1), Line_Name(1), Text_Txt変更; writes Line_Name of the lines
// renamed, Cur_Line and Arg_Line1 (0), Ref_Line, Draw_Colour, Cmd_Name, Text_Txt変更; two undo
// snapshots and a full redraw.
void Form2::Btn総替え_Click() {
    if (!Text_Picked()) return;
    Cur_Line = Arg_Line1;
    Erase_Picked_Text();
    // Names are compared as 50-character fields: trailing blanks do not count.
    const std::string old_text = Phrase_Fit(Line_Name[1][Arg_Line1]);
    const std::string new_text = Phrase_Fit(Text_Txt変更.Text());
    Undo_Push();
    for (int line = 1; line <= Line_Count[1]; ++line)
        if (Phrase_Fit(Line_Name[1][line]) == old_text) Line_Name[1][line] = new_text;
    Undo_Push();
    Redraw_All();
    Cur_Line = 0;
    Arg_Line1 = 0;
    Text_Txt変更.Text("");
    Cmd_Name = "MouseMoveでテキストを読む";
}

// Reads Phrase_Count, User\TextData, Text_Txt変更; writes the list, the file, L3, Text_Txt変更
// and what TextData_Read writes.
void Form2::Btn変更登録_Click() {
    const std::string text = Text_Txt変更.Text();
    if (Phrase_Count <= Phrase_Capacity - 1) TextData_Read();
    // The count is checked again on the list just read: the file may hold more than the list
    // in memory did, and one more entry past 500 would not fit.
    if (Phrase_List_Full()) return;
    Phrase_Append(text);
    Text_Txt変更.Text("最後尾へ登録しました。");
}

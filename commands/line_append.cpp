/*
 * Adds finished lines at the end of a layer's line table and refuses when the layer has no room.
 * Line_Append does the storing and makes the new line current; one wrapper puts the previous
 * current line back, the other fills in attributes, group and text. The room check with its
 * message stands apart, so a command can test for several lines before appending the first.
 */
#include "commands/line_append.h"

#include <cstdint>

#include "app/messages.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

bool Layer_Has_Room(int layer, int lines) {
    if (layer < 0 || layer >= Layer_Capacity) return false;
    return Line_Count[layer] + lines <= Line_Capacity;
}

namespace {

constexpr int Msg_Layer_Full = 9;

}  // namespace

void Layer_Full_Notice() {
    Msg_Text = Msg_Table[Msg_Layer_Full];
    Info_Msg();
}

bool Layer_Room_Or_Refuse(int layer, int lines) {
    if (Layer_Has_Room(layer, lines)) return true;
    Layer_Full_Notice();
    return false;
}

bool Line_Append(int layer, const float* xs, const float* ys, int n) {
    // Tested before the count is raised, so a refusal leaves the table and the current line
    // untouched.
    if (!Layer_Has_Room(layer, 1) || n < 1 || n > Point_Capacity) return false;
    const int line = ++Line_Count[layer];
    Line_Npts[layer][line] = static_cast<std::int16_t>(n);
    for (int k = 1; k <= n; ++k) {
        Line_X[layer][line][k] = xs[k];
        Line_Y[layer][line][k] = ys[k];
    }
    Cur_Layer = static_cast<std::int16_t>(layer);
    Cur_Line = static_cast<std::int16_t>(line);
    return true;
}

int Line_Append_Keep_Current(int layer, const float* xs, const float* ys, int n) {
    const std::int16_t layer_was = Cur_Layer, line_was = Cur_Line;
    if (!Line_Append(layer, xs, ys, n)) return 0;
    const int line = Cur_Line;
    Cur_Layer = layer_was;
    Cur_Line = line_was;
    return line;
}

bool Line_Append_Note(const float* xs, const float* ys, int n, int colour, int kind, int marks, const std::string& text) {
    if (!Line_Append(Cur_Layer, xs, ys, n)) return false;
    std::int16_t* attr = Line_Attr[Cur_Layer][Cur_Line];
    // Every slot is cleared because Sel_Delete only lowers the line count, so the slot may still
    // hold a deleted line's attributes.
    for (int s = 0; s < 7; ++s) attr[s] = 0;
    attr[0] = static_cast<std::int16_t>(colour);
    attr[2] = static_cast<std::int16_t>(kind);
    attr[4] = static_cast<std::int16_t>(marks);
    Line_Group[Cur_Layer][Cur_Line] = Group_Value;
    std::string padded = text;
    if (padded.size() < static_cast<std::size_t>(Line_Name_Width)) padded.resize(Line_Name_Width, ' ');
    Line_Name[Cur_Layer][Cur_Line] = padded;
    return true;
}

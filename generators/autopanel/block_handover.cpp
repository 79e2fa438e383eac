// The block leaves the window as a generated piece that follows the mouse on the drafting
// canvas until a click places it, or in the hand-over file of the template collection: every
// line of parts 0..50 in order, its part number as its group value, so that the back, the
// front and the sleeve stay three parts.
#include <string>
#include <utility>
#include <vector>

#include "app/modes.h"
#include "app/run_state.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/files/drawing_layout.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/moving_copy.h"
#include "generators/autopanel/g.h"
#include "generators/autopanel/g_table.h"
#include "generators/toolkit/piece_registration.h"
#include "render/view.h"

namespace {

namespace table = block_window;

// The placement reference: 0 cm across, 10 cm down, in model units.
constexpr float Grip_Reference_X = 0, Grip_Reference_Y = 100000;

}  // namespace

void g::Command1_Click() {
    const Block_Parts& t = Block.Parts();
    std::int16_t n = 0;
    // The piece line each part's line 0 would take: part p's line l is piece line first[p] + l.
    int first[Block_Parts::Part_Max + 1] = {};
    for (int p = 0; p <= Block_Parts::Part_Max; ++p) {
        first[p] = n;
        for (int l = 1; l <= t.Part_Lines[p] && n < Line_Capacity; ++l) {
            ++n;
            Aux_Count[n] = t.Part_Npts[p][l];
            for (int i = 1; i <= t.Part_Npts[p][l]; ++i) {
                Piece_X[n][i] = t.Part_X[p][l][i] * Units_Per_Cm;
                Piece_Y[n][i] = t.Part_Y[p][l][i] * Units_Per_Cm;
            }
            for (int k = 0; k < 7; ++k) Piece_Attr[n][k] = t.Part_Attr[p][l][k];
            Piece_Name[n] = t.Part_Name[p][l];
            Piece_Group[n] = float(p);
        }
    }
    Sel_Count = n;
    for (int k = 1; k <= n; ++k) Sel_List[k] = std::int16_t(k);
    Grip_X = Grip_Reference_X;
    Grip_Y = Grip_Reference_Y;
    Named_Outlines outlines;
    for (const auto& outline : t.Outlines) {
        std::vector<int>& named = outlines.emplace_back();
        for (const auto& [p, l] : outline) named.push_back(first[p] + l);
    }
    // Hidden, not unloaded: the next opening shows the same values.
    Hide();
    Form2().Show();
    Arm_Piece_Placing(std::move(outlines));
}

void g::Com_BrellinへGO_Click() {
    if (!Ending_Confirmed(table::Handover_Question)) return;
    basic::Binary_Writer out;
    for (int r = 0; r <= table::Handover_Last_Record; ++r) {
        if (r >= table::Handover_Zero_First && r <= table::Handover_Zero_Last)
            out.Raw(std::string(Header_Width, '\0'));
        else
            Write_Record(out, std::string(table::Handover_Record(r)));
    }
    const Block_Parts& t = Block.Parts();
    std::vector<Body_Line> lines;
    for (int p = 0; p <= Block_Parts::Part_Max; ++p) {
        for (int l = 1; l <= t.Part_Lines[p]; ++l) {
            Body_Line& line = lines.emplace_back();
            for (int k = 0; k < 7; ++k) line.Attr[k] = t.Part_Attr[p][l][k];
            line.Npts = t.Part_Npts[p][l];
            for (int i = 1; i <= line.Npts; ++i) {
                line.X[i] = t.Part_X[p][l][i] * Units_Per_Cm;
                line.Y[i] = t.Part_Y[p][l][i] * Units_Per_Cm;
            }
            line.Group = float(p);
            line.Name = t.Part_Name[p][l];
        }
    }
    Write_Layer1_Body(out, Body_Format_Of(3), lines);
    // The file is replaced whole; a failed write leaves the old one and the program running.
    if (!basic::Write_File_Atomic(table::Handover_File, out.Bytes())) {
        platform::MsgBox(table::Handover_Failed_Text, platform::vbInformation, "");
        return;
    }
    Program_End()();
}

// History copies, dated copies, overwrite copies and the hand-over file.
#include "core/files/history_file.h"

#include <algorithm>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/files/backup_file.h"
#include "core/files/drawing_file.h"
#include "core/files/drawing_layout.h"
#include "core/files/file_clock.h"
#include "core/files/file_paths.h"
#include "core/files/kept_copy.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"

namespace {
constexpr int History_Last = 200;

std::string Now_Text(const char* pattern) { return basic::Format_Date(file_ui::Now(), pattern); }

// Moves every layer-1 line point by minus the centre of their bounding box into the same slot
// of layer 0, leaving the box in Box_X1..Box_Y2 and the centre in Pt_X0/Pt_Y0.
void Centre_Lines_Into_Layer0() {
    Box_X1 = Box_Y1 = 100000000.0f;
    Box_X2 = Box_Y2 = -100000000.0f;
    bool any_point = false;
    for (int line = 1; line <= Line_Count[1]; ++line)
        for (int p = 1; p <= Line_Npts[1][line]; ++p) {
            any_point = true;
            Box_X1 = std::min(Box_X1, Line_X[1][line][p]);
            Box_Y1 = std::min(Box_Y1, Line_Y[1][line][p]);
            Box_X2 = std::max(Box_X2, Line_X[1][line][p]);
            Box_Y2 = std::max(Box_Y2, Line_Y[1][line][p]);
        }
    Pt_X0 = any_point ? (Box_X1 + Box_X2) / 2.0f : 0.0f;
    Pt_Y0 = any_point ? (Box_Y1 + Box_Y2) / 2.0f : 0.0f;
    for (int line = 1; line <= Line_Count[1]; ++line)
        for (int p = 1; p <= Line_Npts[1][line]; ++p) {
            Line_X[0][line][p] = Line_X[1][line][p] - Pt_X0;
            Line_Y[0][line][p] = Line_Y[1][line][p] - Pt_Y0;
        }
}

// Header entries 1, 2 and 50 as every backup and history copy sets them.
void Set_Library_Entries() {
    File_Header[1] = Lib_Folder;
    File_Header[2] = Prod_No;
    File_Header[50] = basic::Trim(basic::Str(static_cast<int>(Lib_Slot)));
}
}  // namespace

std::string History_Path(int n) { return "User\\履歴\\" + std::to_string(n) + ".tca"; }

bool History_Save() {
    const auto committed = Keep_Gate();
    basic::Folder_Create("User\\履歴");
    basic::File_Delete(History_Path(0));
    for (int n = 1; n <= History_Last; ++n)
        if (basic::File_Exists(History_Path(n))) basic::File_Rename(History_Path(n), History_Path(n - 1));

    Centre_Lines_Into_Layer0();
    basic::Binary_Writer out;
    Write_Record(out, basic::Resolve_Path(History_Path(History_Last)).string());
    File_Header[0] = History_Reason + Now_Text(Copy_Date_Pattern);
    Set_Library_Entries();
    for (int r = 0; r <= Header_Capacity; ++r) Write_Record(out, File_Header[r]);
    Write_Layer1_Body(out, Body_Format{}, 0);
    const bool kept = !Keep_Copy(Copy_Road::History, "User\\履歴", std::to_string(History_Last), ".tca", out.Bytes()).path.empty();
    // The header entry just set is the drawing's from now on (a save writes it): the backup holds
    // it too, so that a kill restarts on the header the program has and the next step, finding
    // the file as it would write it, does not write it again.
    Backup_Save_As_Is();
    return kept;
}

bool Dated_Copy(const std::string& label) {
    const auto committed = Keep_Gate();
    const std::string stem = Now_Text(Copy_Date_Pattern) + "：" + label;
    basic::Folder_Create("User\\日時で保管");
    if (Keep_Copy(Copy_Road::Dated, "User\\日時で保管", stem, ".tca", Drawing_File_Bytes(Cur_File, 5)).path.empty())
        return false;
    Layer_Count = 1;
    return true;
}

bool Overwrite_Copy() {
    Path_Exists();
    if (Path_Found == 0) return true;
    // The copy is the old version of the file the save replaces, and is named after it.
    Msg_Text = Bare_File_Name(Path_Query);
    basic::Folder_Create("User\\上書き履歴");
    return Keep_Copy_Of_File(Copy_Road::Overwrite_History, Path_Query, "User\\上書き履歴",
                             Now_Text("yy年mm月dd  hh時mm分 ： ") + Msg_Text, ".tca")
        .go_on;
}

void Template_Save() {
    basic::Binary_Writer out;
    for (int r = 0; r <= Header_Capacity; ++r) Write_Record(out, File_Header[r]);
    Layer_Count = 1;
    Write_Layer1_Body(out, Body_Format{});
    basic::Write_File_Atomic("Quisel-data.tca", out.Bytes());
}

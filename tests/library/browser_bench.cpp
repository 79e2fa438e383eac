// The history browser's grid (200 copies of 300 lines read and drawn on every activation) and
// the library hover over a 3,000-line drawing (read when the mouse enters its cell).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/run_state.h"
#include "app/tool_state.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/drawing_file.h"
#include "core/files/drawing_layout.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "library/F履歴.h"
#include "library/Form1.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

// Layer 1 holds `lines` two-point lines.
void Lines_In_Layer1(int lines) {
    Layer_Count = 1;
    Item_Count[1] = 0;
    // The narrowing cast limits `lines` to 32,767; a larger argument would not arrive in the count
    // as given. The 300 and 3,000 used here fit.
    Line_Count[1] = static_cast<std::int16_t>(lines);
    for (int l = 1; l <= lines; ++l) {
        Line_Npts[1][l] = 2;
        Line_X[1][l][1] = static_cast<float>(l * 100);
        Line_Y[1][l][1] = 0;
        Line_X[1][l][2] = static_cast<float>(l * 100);
        Line_Y[1][l][2] = 50000;
        Line_Attr[1][l][2] = 0;
    }
}

std::filesystem::path Fresh_Folder(const char* name) {
    // The last argument 0 keeps a platform already chosen in the environment; otherwise the
    // windows run without a display. It has to be set before the first window is made.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    basic::Reset_Shared_State();
    const std::filesystem::path dir = Test_Temp_Dir(name);
    // Files left by a run that stopped early would add to the copies being read, so the folder
    // starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    basic::Set_App_Dir(dir);
    return dir;
}

void BM_History_Grid_200_Copies_Of_300_Lines(benchmark::State& state) {
    const std::filesystem::path dir = Fresh_Folder("drimosa_bench_history");
    Lines_In_Layer1(300);
    History_Reason = "自動";
    // The copies are saved before the timed loop, so the loop measures only their reading and
    // drawing.
    for (int n = 1; n <= 200; ++n) History_Save();
    class F履歴& window = F履歴();
    for (auto _ : state) window.DISP_K_Box();
    platform::Forms::Unload_All();
    std::filesystem::remove_all(dir);
}

void BM_Library_Hover_3000_Lines(benchmark::State& state) {
    const std::filesystem::path dir = Fresh_Folder("drimosa_bench_hover");
    std::filesystem::create_directories(dir / "書庫/書庫1/図面");
    Lines_In_Layer1(3000);
    // Both files hold the same 3,000 lines and differ only in their first record, so either cell
    // costs the same work.
    basic::Write_File_Atomic("書庫\\書庫1\\図面\\5.tca", Drawing_File_Bytes("x", 5));
    basic::Write_File_Atomic("書庫\\書庫1\\図面\\6.tca", Drawing_File_Bytes("y", 5));
    Cmd_Name = "書庫\\書庫1";
    Doc_Kind = "図面";
    Page_Base = 0;
    class Form1& window = Form1();
    Lib_Folder = Cmd_Name;
    // The mouse passes from one entry's cell to the other's: each entry is read once per entry.
    int cell = 5;
    for (auto _ : state) {
        window.pp_MouseMove(cell, 0, 0, 0, 0);
        // The cell goes 5, 6, 5 and so on, so no two moves in a row fall in the same cell.
        cell = cell == 5 ? 6 : 5;
    }
    platform::Forms::Unload_All();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_History_Grid_200_Copies_Of_300_Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Library_Hover_3000_Lines)->Unit(benchmark::kMillisecond);

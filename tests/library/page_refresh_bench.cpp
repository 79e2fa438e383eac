// The picture library's page refresh: 101 JPEG thumbnails loaded into the grid of a shelf,
// as a page tab does on every page change.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/run_state.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "library/Form1.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace {

void BM_Page_Refresh_101_Thumbnails(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    basic::Reset_Shared_State();
    const std::filesystem::path dir = Test_Temp_Dir("drimosa_bench_page_refresh");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "書庫/書庫1");
    basic::Set_App_Dir(dir);
    {
        // One 80 x 90 thumbnail drawn once and copied to entries 0..100.
        platform::Form holder;
        platform::PictureBox box(&holder);
        box.AutoRedraw(true);
        box.BorderStyle(0);
        box.ScaleMode(platform::vbPixels);
        box.Move(0, 0, 80 * 15, 90 * 15);
        box.Line(5, 5, 70, 80, 0x0000FF, platform::Box_Filled);
        const std::filesystem::path first = dir / "書庫/書庫1/t0.jpg";
        platform::SavePicture(box.Image(), first.string());
        for (int n = 1; n <= 100; ++n)
            std::filesystem::copy_file(first, dir / ("書庫/書庫1/t" + std::to_string(n) + ".jpg"));
    }
    Cmd_Name = "書庫\\書庫1";
    Lib_Folder = Cmd_Name;
    Page_Base = 0;
    class Form1& window = Form1();
    for (auto _ : state) window.ページ替え();
    platform::Forms::Unload_All();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_Page_Refresh_101_Thumbnails)->Unit(benchmark::kMillisecond);

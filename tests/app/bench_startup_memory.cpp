// Resident memory of the real program at its first frame: DrimosaApp started from a copy of the
// program folder (offscreen), once with an empty drawing and once opening a drawing of 3,000
// curves of 33 points from the command line. The program's screen map tells when the drafting
// window is up with the drawing loaded; its VmRSS a second later is the figure (counter rss_mb).
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "core/basic/paths.h"
#include "core/files/drawing_file.h"
#include "core/model/tables.h"
#include "support/scattered_curves.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string Text_Of(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double Rss_Mb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string name;
    double kb = 0;
    while (status >> name) {
        if (name == "VmRSS:") {
            status >> kb;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return kb / 1024;
}

// A drawing file of 3,000 curves of 33 points.
void Write_Full_Drawing(const fs::path& file) {
    Fill_Scattered_Curves();
    std::ofstream(file, std::ios::binary) << Drawing_File_Bytes(file.string(), 5);
}

// The program's resident memory at its first frame, the drawing `lines` lines long.
double First_Frame_Rss(const fs::path& app, const std::string& drawing, int lines) {
    const fs::path map = app / "control-map.txt";
    fs::remove(map);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("DRIMOSA_CONTROL_MAP", map.c_str(), 1);
        const std::string exe = (app / "DrimosaApp").string();
        if (drawing.empty())
            ::execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
        else
            ::execl(exe.c_str(), exe.c_str(), drawing.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const std::string ready = "lines " + std::to_string(lines);
    double rss = 0;
    for (int wait = 0; wait < 600; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (Text_Of(map).find(ready) == std::string::npos) continue;
        std::this_thread::sleep_for(std::chrono::seconds(1));
        rss = Rss_Mb(pid);
        break;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return rss;
}

void BM_First_Frame_Memory(benchmark::State& state) {
    const fs::path dir = Test_Temp_Dir("drimosa_bench_startup");
    const fs::path app = dir / "DrimosaApp";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(DRIMOSA_APP_DIR, app, fs::copy_options::recursive);
    for (const char* backup : {"BackUp", "BackUp2", "BackUp3"}) fs::remove(app / "User" / backup);
    std::string drawing;
    const int lines = static_cast<int>(state.range(0));
    if (lines > 0) {
        drawing = (dir / "full.tca").string();
        Write_Full_Drawing(drawing);
    }
    double rss = 0;
    for (auto _ : state) rss = First_Frame_Rss(app, drawing, lines);
    state.counters["rss_mb"] = rss;
    fs::remove_all(dir);
}
BENCHMARK(BM_First_Frame_Memory)->ArgName("lines")->Arg(0)->Arg(Line_Capacity)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

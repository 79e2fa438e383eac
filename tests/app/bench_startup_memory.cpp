// Resident memory of the real program at its first frame, as a user runs it: DrimosaApp started
// from a copy of the program folder on the X platform (xcb) in an X server of its own (Xvfb) at
// 1920x1080 and at 1366x768, once with an empty drawing and once opening a drawing of 3,000
// curves of 33 points from the command line. The program's screen map tells when the drafting
// window is up with the drawing loaded; its VmRSS a second later is the figure (counter rss_mb).
//
//     build/tests/app/bench_startup_memory
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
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

// An X server of one screen of `screen` (e.g. "1920x1080x24") on a display it picks itself and
// tells back; ended with the object.
class X_Server {
public:
    explicit X_Server(const std::string& screen) {
        int told[2];
        if (::pipe(told) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(told[0]);
            // The server tries display numbers until one is free and says so for each taken one.
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(told[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(told[1]);
        std::string number;
        pollfd in{told[0], POLLIN, 0};
        char c = 0;
        while (::poll(&in, 1, 30000) > 0 && ::read(told[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(told[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~X_Server() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    X_Server(const X_Server&) = delete;
    X_Server& operator=(const X_Server&) = delete;
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The program's resident memory at its first frame on `display`, the drawing `lines` lines long.
double First_Frame_Rss(const fs::path& app, const std::string& display, const std::string& drawing, int lines) {
    const fs::path map = app / "control-map.txt";
    fs::remove(map);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("XAUTHORITY");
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
    const std::string screen = std::to_string(state.range(1)) + "x" + std::to_string(state.range(2)) + "x24";
    const X_Server x(screen);
    if (x.Display().empty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    double rss = 0;
    for (auto _ : state) rss = First_Frame_Rss(app, x.Display(), drawing, lines);
    state.counters["rss_mb"] = rss;
    fs::remove_all(dir);
}
BENCHMARK(BM_First_Frame_Memory)
    ->ArgNames({"lines", "width", "height"})
    ->Args({0, 1920, 1080})
    ->Args({Line_Capacity, 1920, 1080})
    ->Args({0, 1366, 768})
    ->Args({Line_Capacity, 1366, 768})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

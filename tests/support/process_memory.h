// The process's own memory figures for the memory benchmarks, read from /proc/self/status.
#pragma once

#include <fstream>
#include <string>

namespace bench_memory {

// A field of /proc/self/status in megabytes: "VmRSS" (resident now), "VmHWM" (the peak).
inline double Status_Mb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    double kb = 0;
    while (status >> name) {
        if (name == field + ":") {
            status >> kb;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return kb / 1024;
}

// Starts a new peak: VmHWM is set back to the resident memory of now.
inline void Reset_Peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench_memory

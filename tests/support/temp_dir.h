// A folder of its own under the system's temporary folder for one test. The process id in its
// name keeps two test runs on one machine (two build trees, or a run beside a benchmark) out of
// each other's files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

inline std::filesystem::path Test_Temp_Dir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

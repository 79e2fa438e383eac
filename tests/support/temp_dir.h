// A folder of its own under the system's temporary folder for one test. The process id in its
// name keeps two test runs on one machine (two build trees, or a run beside a benchmark) out of
// each other's files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

inline std::filesystem::path Test_Temp_Dir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

// A folder of its own for a test whose paths must be short whatever the system's temporary
// folder is (a path a record keeps only up to a length): made directly under /tmp, named by the
// system.
inline std::filesystem::path Short_Temp_Dir() {
    std::string pattern = "/tmp/drimosa_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no folder could be made under /tmp");
    return pattern;
}

// Running a peer tool from a test: its standard output, and whether it is installed.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

inline std::string Shell_Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get())) out += buffer.data();
    return out;
}

inline bool Have(const char* tool) { return !Shell_Output(std::string("command -v ") + tool).empty(); }

// A number as the C library's "%.<digits>G" writes it, the way the program shows numbers: no 0
// before the point ("0.5" -> ".5", "-0.5" -> "-.5") and no sign on a zero. Tests hold the
// program's own number text to it, an independent formatting.
#pragma once

#include <cstdio>
#include <string>

inline std::string C_Library_Number(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*G", digits, value);
    std::string s = text;
    if (s == "-0") s = "0";
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

// The entry registration that the two-piece sleeve window's part store and the automatic
// collar window's staged store share: one more line (or text frame) described by the next
// entry's registers, which are reset for the following one.
#pragma once

#include <cstdint>
#include <string>

// The registers that describe the next entry, as each store names them.
struct Route_Next {
    std::int16_t& colour;  // 15 by default; texts of 0 or 15 become 7
    std::int16_t& style;   // line style (slot 1)
    std::int16_t& npts;    // point count of a line
    std::int16_t& curve;   // -1 = curve
    std::int16_t& attr4;
    std::int16_t& attr6;   // 3: a straight mark line in colour 11
    std::string& text;     // not empty: a text entry
};

// The entry written: its point count, seven slots, text and (for a text) the five points of
// its 1 x 0.5 cm frame at (Marker_X, Marker_Y), points 1..5 of xs/ys.
struct Route_Entry {
    std::int16_t& npts;
    std::int16_t* attr;
    std::string& text;
    float* xs;
    float* ys;
};

// Writes `entry` from `next` (a text entry when next.text is not empty; a line otherwise,
// whose points the caller writes) and resets `next`: curve -1, style, slots 4 and 6 0, no text,
// colour 15. `unit` is one centimetre in the store's units. Reads Marker_X/Y.
void Route_Register(Route_Next next, Route_Entry entry, float unit);

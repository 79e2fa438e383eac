/*
 * Turns the registers of the next entry into one stored entry, either a text with its frame or a
 * line, and then resets them. Both structs arrive by value but hold references and pointers, so
 * every write reaches the caller's own storage. The caller's points arrays must reach index 5 for
 * a text.
 */
#include "generators/toolkit/route_entry.h"

#include "core/model/registers.h"

namespace {

constexpr std::int16_t Text_Colour = 7;
constexpr std::int16_t Text_Kind = 98;
constexpr std::int16_t Mark_Colour = 8;
constexpr std::int16_t Straight_Colour = 11;
constexpr std::int16_t Straight_Kind6 = 3;
constexpr std::int16_t Default_Colour = 15;

}  // namespace

void Route_Register(Route_Next next, Route_Entry entry, float unit) {
    std::int16_t* attr = entry.attr;
    if (!next.text.empty()) {
        if (next.colour == 0 || next.colour == Default_Colour) next.colour = Text_Colour;
        entry.npts = 5;
        const std::int16_t slots[7] = {next.colour, 0, Text_Kind, 0, 0, 0, 0};
        for (int s = 0; s < 7; ++s) attr[s] = slots[s];
        entry.text = next.text;
        const float xs[] = {Marker_X, Marker_X + unit, Marker_X + unit, Marker_X, Marker_X};
        // With the marker at (10, 20) and unit 1 the frame runs (10, 20), (11, 20), (11, 19.5),
        // (10, 19.5) and back to its start.
        const float ys[] = {Marker_Y, Marker_Y, Marker_Y - unit / 2, Marker_Y - unit / 2, Marker_Y};
        for (int k = 1; k <= 5; ++k) {
            entry.xs[k] = xs[k - 1];
            entry.ys[k] = ys[k - 1];
        }
    } else {
        if (next.colour == Mark_Colour) next.attr4 = 2;
        // This test comes after the colour test, so slot 6 decides the colour when both apply.
        if (next.attr6 == Straight_Kind6) {
            next.curve = 0;
            next.colour = Straight_Colour;
            next.attr4 = 2;
        }
        // Even a count of 0 becomes 2 here, and a curve request is dropped before slot 3 is
        // formed.
        if (next.npts < 3) {
            next.npts = 2;
            next.curve = 0;
        }
        entry.npts = next.npts;
        entry.text.clear();
        const std::int16_t slots[7] = {next.colour, next.style, 0, static_cast<std::int16_t>(next.curve == -1 ? 1 : 0),
                                       next.attr4, 0, next.attr6};
        for (int s = 0; s < 7; ++s) attr[s] = slots[s];
    }
    next.curve = -1;
    next.style = 0;
    next.attr4 = 0;
    next.text.clear();
    next.attr6 = 0;
    next.colour = Default_Colour;
}

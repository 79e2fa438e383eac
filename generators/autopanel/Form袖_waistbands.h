// The waistband page's drafting, apart from the panel: the page's values as a plain struct and
// the band's lines for one opening, in centimetres (y grows downward; the top edge is y = 0,
// the bottom edge y = width).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the band's two ends meet.
enum class Waistband_Opening { Front, Side, Back };

// The page's boxes and ticks as read for a run (centimetres).
struct Waistband_Page {
    float width = 0;             // W: the finished band
    float extension = 0;         // E: the underlap beyond the opening
    float button = 0;            // Bs: the button's diameter and the hole's length
    float loop_width = 0;        // LW
    float loop_top = 0;          // LY: a loop's top below the top edge
    float loop_front = 0;        // LFX: front loops from the centre front
    float loop_back = 0;         // LBX: back loops from the centre back
    float top_allowance = 0;     // A' (the band's width added already when it is cut double)
    float bottom_allowance = 0;  // D
    float stitch = 0;            // S: the edge stitching from the edges
    bool with_button = false, with_loops = false, with_cut_outline = false, with_interfacing = false,
         with_stitching = false;
};

// The outlines of the band, each closing end to end; the marks, the button, its hole, the loops
// and the stitching are in none.
enum class Waistband_Outline { None, Band, Cut };

// One line of the band: its points, the attribute slots 0 (colour), 1 (line style), 2 (kind)
// and 4 (tool state) — the others are 0 — its text (empty: eight blanks) and the outline it
// belongs to.
struct Waistband_Line {
    std::vector<float> x, y;
    std::int16_t colour = 0, style = 0, kind = 0, state = 0;
    std::string text;
    Waistband_Outline outline = Waistband_Outline::None;
};

// The band for the half waists `back` (B) and `front` (F), in registration order: the outline,
// the four marks, then as ticked the button, its hole, the loops, the cut outline, the
// interfacing and the stitching, and last the centre texts.
std::vector<Waistband_Line> Waistband_Lines(const Waistband_Page& page, float back, float front,
                                            Waistband_Opening opening);

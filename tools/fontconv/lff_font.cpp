/*
 * Reads the font line by line, with the current glyph as the only state: a header opens it,
 * polyline and copy lines add to it, a blank line closes it. Parse_Polyline turns a line into
 * points and hands arcs to Append_Arc, which flattens them into chords. Copy lines are only noted
 * while reading and resolved once the whole input is in.
 */
#include "tools/fontconv/lff_font.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace fontconv {

namespace {

// Points of the arc of bulge b from p to q, q included, p not.
void Append_Arc(Polyline& line, Font_Point p, Font_Point q, double bulge) {
    const double angle = 4 * std::atan(bulge);   // positive: counter-clockwise
    const double dx = q.x - p.x, dy = q.y - p.y;
    const double chord = std::hypot(dx, dy);
    // Without this exit a zero chord or a zero angle would lead to a division by zero below.
    if (chord == 0 || angle == 0) {
        line.push_back(q);
        return;
    }
    // The centre lies off the chord's midpoint, to its left for a counter-clockwise arc.
    const double h = chord / (2 * std::tan(angle / 2));
    // The sign of h picks the side, so a negative bulge puts the centre on the right. From (0,0)
    // to (2,0) with bulge 1 the angle is pi, h is about 0 and the centre is (1,0); four pieces
    // pass below it through (1,-1).
    const double cx = (p.x + q.x) / 2 - dy / chord * h;
    const double cy = (p.y + q.y) / 2 + dx / chord * h;
    const double r = std::hypot(p.x - cx, p.y - cy);
    const double start = std::atan2(p.y - cy, p.x - cx);
    const double pi = std::acos(-1.0);
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(angle) / (pi / 4))));
    for (int i = 1; i < pieces; ++i) {
        const double a = start + angle * i / pieces;
        line.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    // The end point is stored as given, not computed, so it stays free of rounding and still meets
    // lines that start there.
    line.push_back(q);
}

Polyline Parse_Polyline(const std::string& text) {
    Polyline line;
    std::stringstream points(text);
    std::string point;
    while (std::getline(points, point, ';')) {
        std::stringstream fields(point);
        std::string field;
        std::vector<std::string> parts;
        while (std::getline(fields, field, ',')) parts.push_back(field);
        if (parts.size() < 2) continue;
        const Font_Point p{std::stod(parts[0]), std::stod(parts[1])};
        // An arc needs a previous point, so on the first point the bulge is ignored. That point is
        // passed by value because appending may move the vector's storage.
        if (parts.size() >= 3 && !parts[2].empty() && parts[2][0] == 'A' && !line.empty())
            Append_Arc(line, line.back(), p, std::stod(parts[2].substr(1)));
        else
            line.push_back(p);
    }
    return line;
}

}  // namespace

Lff_Font Read_Lff(std::istream& in) {
    Lff_Font font;
    std::map<char32_t, std::vector<char32_t>> copies;
    std::vector<Polyline>* glyph = nullptr;
    char32_t code = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            glyph = nullptr;
        } else if (line[0] == '#') {
            continue;
        } else if (line[0] == '[') {
            const auto close = line.find(']');
            if (close == std::string::npos) continue;
            code = static_cast<char32_t>(std::stoul(line.substr(1, close - 1), nullptr, 16));
            // The entry exists from the header on, so a glyph without lines stays in the font as a
            // blank. The pointer survives later insertions, since std::map does not move its
            // elements.
            glyph = &font.glyphs[code];
        } else if (glyph != nullptr && line[0] == 'C') {
            copies[code].push_back(static_cast<char32_t>(std::stoul(line.substr(1), nullptr, 16)));
        } else if (glyph != nullptr) {
            Polyline poly = Parse_Polyline(line);
            if (!poly.empty()) glyph->push_back(std::move(poly));
        }
    }
    for (const auto& [target, sources] : copies) {
        for (const char32_t source : sources) {
            const auto found = font.glyphs.find(source);
            if (found == font.glyphs.end()) continue;
            // A copy, because a glyph may name itself as source, and a vector cannot insert a
            // range of its own elements.
            const std::vector<Polyline> lines = found->second;
            auto& into = font.glyphs[target];
            into.insert(into.end(), lines.begin(), lines.end());
        }
    }
    return font;
}

}  // namespace fontconv

// The one-piece sleeve window for the pair sweeps: opened over a pair of armholes with the
// factory settings and a style drafted, refusals answered, and what is wrong with the sleeve
// it shows and would hand over.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "generators/drawn_outline_check.h"
#include "app/sleeve_factory.h"
#include "sleeve_fixture.h"

struct Sweep_Armhole {
    const char* name;
    float back, front;  // model units
};
inline constexpr Sweep_Armhole Sweep_Armholes[] = {{"20 and 21 cm", 200000, 210000}, {"12 and 13 cm", 120000, 130000}};

class Sleeve_Pairs_Test : public Sleeve_Test {
protected:
    static constexpr double Half_Mm = 500, Half_Cm = 5000;  // model units

    // The window over the armholes with the factory texts, the style of `cell` drafted.
    class F袖& Factory(const Sweep_Armhole& a, int cell) {
        platform::Forms::Unload<class F袖>();
        Line_Count[1] = 0;
        Sleeve_Factory_Options(Options);
        class F袖& w = Open(a.back, a.front);
        Answer_All();
        Menu_Press(w, float((cell - 1) % 4) + 0.5f, float((cell - 1) / 4) + 0.5f);
        platform::Dialog_Script::Clear();
        return w;
    }
    // Every message of the next steps answered.
    static void Answer_All() {
        platform::Dialog_Script::Clear();
        for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
    }
    // What is wrong with the sleeve the window shows (empty when nothing): the preview is the
    // piece, and its `outline` passes the program's check and the test's own.
    static std::string Shown_Fault(const class F袖& w, const std::vector<int>& outline) {
        const int n = w.Gen_Piece_Count;
        if (n == 0) return "";  // nothing shown, nothing to hand over
        if (Sel_Count != n || w.Preview_Count != n) return "the preview is not the piece";
        if (!Piece_Buffer_Sound(n, {outline})) return "the program's check fails";
        return drawn_outline::Outline_Fault(outline, Half_Mm, Half_Cm);
    }
};

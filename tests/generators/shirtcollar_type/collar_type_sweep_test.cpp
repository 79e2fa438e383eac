// Every entry of every list of the collar-type window, for each collar type it drafts, on the
// necklines of a shirt (8 and 12 cm), a short and a long pair: the collar it previews and would
// hand over for placing is a sound piece (core/geometry/outline_crossing.h), each outline it
// names closed; every two entries: the door refuses exactly the collars the test's own reading
// finds broken.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/piece_placing.h"
#include "core/geometry/outline_crossing.h"
#include "generators/drawn_outline_check.h"
#include "generators/toolkit/piece_door.h"
#include "collar_type_fixture.h"

namespace {

constexpr int Cells = 18;

// The back and front necklines the collars are drafted on (model units).
const struct Necklines {
    const char* name;
    float back, front;
    bool every_collar_sound;
} Neckline_Pairs[] = {{"8 and 12 cm", 80000, 120000, true},
                      {"short: 7 and 9 cm", 70000, 90000, false},
                      {"long: 11 and 14 cm", 110000, 140000, true}};

TEST_F(Collar_Type_Test, NoListEntryDraftsABrokenCollar) {
    for (const Necklines& pair : Neckline_Pairs) {
        SCOPED_TRACE(pair.name);
        Each_Cell(pair.back, pair.front, Cells, [&](class F衿1& w) {
            if (!platform::Forms::Loaded<class F衿1>()) {
                // Handed over at once.
                EXPECT_TRUE(Piece_Buffer_Sound(Sel_Count, Piece_Handed_Outlines()));
                return;
            }
            EXPECT_TRUE(Piece_Buffer_Sound(w.Gen_Piece_Count, w.Drafted_Outlines)) << "the type's own values";
            for (platform::ComboBox* box : {&w.Cmb上衿CB, &w.Cmb羽巾, &w.Cmb台衿CB, &w.Cmb一枚衿CB}) {
                if (!box->Visible()) continue;
                std::vector<std::string> broken;
                for (int i = 0; i < box->ListCount(); ++i) {
                    platform::Dialog_Script::Clear();
                    for (int k = 0; k < 3; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                    box->ListIndex(i);
                    platform::Dialog_Script::Clear();
                    if (!Piece_Buffer_Sound(w.Gen_Piece_Count, w.Drafted_Outlines)) broken.push_back(box->List(i));
                }
                EXPECT_EQ(broken, std::vector<std::string>{}) << box->Name();
            }
        });
    }
}

}  // namespace

namespace {

// The test's own reading of the collar in piece-buffer lines 1..count, apart from the program's
// check. Outline lines (colour 14 or 15, no mark, no marking role) joined where exactly two of
// their ends meet (within half a millimetre) make a part, closed when each end of its lines
// meets another end of it; where more ends meet, parts touch at one corner and each stays a part
// of its own (a construction copy, a fall over its stand: drawn so on purpose). What is wrong
// (empty when nothing): an outline the collar names (`named`) whose ends do not meet or which
// crosses itself or folds back; a closed part crossing itself or folding back; a line of an
// open part folding back or crossing itself. Crossings within half a millimetre of an end of
// the lines, or half a centimetre of a line's own end, are how the lines meet.
struct Parts_Reading {
    std::string fault;
    int closed_parts = 0;
};
Parts_Reading Read_Parts(int count, const Named_Outlines& named) {
    constexpr double Half_Mm = 500, Half_Cm = 5000;  // model units
    Parts_Reading r;
    for (const std::vector<int>& outline : named)
        if (std::string f = drawn_outline::Outline_Fault(outline, Half_Mm, Half_Cm); !f.empty() && r.fault.empty())
            r.fault = "a named outline: " + f;
    std::vector<int> outline;
    for (int i = 1; i <= count; ++i)
        if ((Piece_Attr[i][0] == 14 || Piece_Attr[i][0] == 15) && Piece_Attr[i][2] < 7 && Piece_Attr[i][6] != 3)
            outline.push_back(i);
    struct End {
        int line;
        double x, y;
    };
    std::vector<End> ends;
    for (int i : outline)
        for (int p : {1, static_cast<int>(Aux_Count[i])}) ends.push_back({i, Piece_X[i][p], Piece_Y[i][p]});
    std::vector<int> part(count + 1);
    for (int i = 0; i <= count; ++i) part[i] = i;
    const auto find = [&](int i) {
        while (part[i] != i) i = part[i] = part[part[i]];
        return i;
    };
    for (const End& e : ends) {
        std::vector<int> at;
        for (const End& f : ends)
            if (std::hypot(e.x - f.x, e.y - f.y) <= Half_Mm) at.push_back(f.line);
        if (at.size() == 2 && at[0] != at[1]) part[find(at[0])] = find(at[1]);
    }
    for (int first : outline) {
        if (find(first) != first) continue;
        std::vector<int> lines;
        for (int i : outline)
            if (find(i) == first) lines.push_back(i);
        bool closed = true;
        for (const End& e : ends) {
            if (find(e.line) != first) continue;
            bool met = false;
            for (const End& f : ends)
                met = met || (&f != &e && find(f.line) == first && std::hypot(e.x - f.x, e.y - f.y) <= Half_Mm);
            closed = closed && met;
        }
        r.closed_parts += closed;
        std::string f;
        if (closed) f = drawn_outline::Outline_Fault(lines, Half_Mm, Half_Cm);
        for (std::size_t k = 0; !closed && k < lines.size() && f.empty(); ++k)
            f = drawn_outline::Outline_Fault({lines[k]}, Half_Mm, Half_Cm, false);
        if (!f.empty() && r.fault.empty()) r.fault = (closed ? "a closed part: " : "an open part: ") + f;
    }
    return r;
}

// The door's judgement of a collar the window drafted, as the placing click would make it
// (generators/toolkit/piece_door.h): the drafted piece whole, and each outline it names.
bool Door_Admits_Drafted(int count, const Named_Outlines& named) {
    return Piece_Buffer_Drafted_Sound(count) && (named.empty() || Piece_Buffer_Sound(count, named));
}

// Every two of a type's boxes, each entry of one against each entry of the other (a type of one
// box: each of its entries), for each type the window drafts, on each pair of necklines: the door
// lets in each collar the window previews whose parts are sound by the test's own reading
// (Read_Parts) and refuses each one that is not. A type handed over at once meets the door at the
// placing click, which refuses with the range message what the test's own reading finds broken.
// Collar types have no refusal of their own: the door's is what the user is told. On the shirt's
// and the long necklines every collar is sound; on the short ones type 11, with an upper collar
// of 1 to 2 cm and a fall of 10.5 to 12 cm, draws its outer edge across its front edge.
TEST_F(Collar_Type_Test, EveryPairOfListEntriesDraftsACollarTheDoorJudgesByItsParts) {
    int drafted = 0, closed_parts = 0;
    for (const Necklines& pair : Neckline_Pairs) {
        SCOPED_TRACE(pair.name);
        Each_Cell(pair.back, pair.front, Cells, [&](class F衿1& w) {
            if (!platform::Forms::Loaded<class F衿1>()) {
                if (Tool_Mode != Mode_Place_Piece) return;
                const std::string fault = Read_Parts(Sel_Count, Piece_Handed_Outlines()).fault;
                platform::Dialog_Script::Answer_Message(platform::vbContinue);
                EXPECT_EQ(Piece_Door_Admits_Buffer(Sel_Count), fault.empty()) << fault;
                const auto& shown = platform::Dialog_Script::Shown();
                EXPECT_EQ(shown.size() == 1 && shown[0].prompt == Piece_Door_Refusal, !fault.empty());
                return;
            }
            std::vector<platform::ComboBox*> boxes;
            for (platform::ComboBox* box : {&w.Cmb上衿CB, &w.Cmb羽巾, &w.Cmb台衿CB, &w.Cmb一枚衿CB})
                if (box->Visible()) boxes.push_back(box);
            // A type of one box sweeps its entries alone.
            for (std::size_t a = 0; a < boxes.size(); ++a)
                for (std::size_t b = boxes.size() == 1 ? a : a + 1; b < boxes.size(); ++b) {
                    std::vector<std::string> wrong, refused;
                    for (int i = 0; i < (a == b ? 1 : boxes[a]->ListCount()); ++i)
                        for (int j = 0; j < boxes[b]->ListCount(); ++j) {
                            platform::Dialog_Script::Clear();
                            for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                            if (a != b) boxes[a]->ListIndex(i);
                            boxes[b]->ListIndex(j);
                            platform::Dialog_Script::Clear();
                            ++drafted;
                            const Parts_Reading own = Read_Parts(w.Gen_Piece_Count, w.Drafted_Outlines);
                            closed_parts += own.closed_parts;
                            const bool admitted = Door_Admits_Drafted(w.Gen_Piece_Count, w.Drafted_Outlines);
                            const std::string what = boxes[a]->List(i) + " / " + boxes[b]->List(j);
                            if (!admitted) refused.push_back(what);
                            if (admitted != own.fault.empty())
                                wrong.push_back(what + ": " + (own.fault.empty() ? "sound, refused" : own.fault));
                        }
                    EXPECT_EQ(wrong, std::vector<std::string>{}) << boxes[a]->Name() << " x " << boxes[b]->Name();
                    if (pair.every_collar_sound)
                        EXPECT_EQ(refused, std::vector<std::string>{}) << boxes[a]->Name() << " x " << boxes[b]->Name();
                }
        });
    }
    EXPECT_GT(drafted, 10000);
    EXPECT_GE(closed_parts, drafted);
}

}  // namespace

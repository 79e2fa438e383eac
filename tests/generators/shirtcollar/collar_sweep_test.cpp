// Every entry of every list of the automatic collar window drafted on the necklines a user
// picks (the window's own 8 and 12 cm, a short and a long pair): whatever the window hands
// over for placing is a sound piece (core/geometry/outline_crossing.h). A value whose drafting
// would not be is refused, and 実行 hands nothing over while the box shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "core/model/registers.h"
#include "eri_fixture.h"
#include "generators/toolkit/piece_door.h"
#include "generators/drawn_outline_check.h"
#include "platform/dialogs.h"

namespace {

constexpr std::int16_t Seam_Colour = 14;

// The window's draftings: the collar-type menu row and option that choose each, its boxes, its
// hand-over and the hand-over lines of its closed outlines.
struct Drafting {
    const char* drafting;
    int row;  // of the collar-type menu: collar 1 in row 0, the two-piece collars in row 1
    platform::OptionButton Eri::*option;
    std::vector<platform::ComboBox Eri::*> boxes;
    void (Eri::*hand_over)();
    std::vector<std::vector<int>> outlines;
    // The hand-over lines of the collar's own loop, whatever else is handed over with it, and
    // of its centre-back line.
    std::vector<int> collar_loop = {};
    int centre_back = 0;
};
const Drafting Draftings[] = {
    {"collar 1", 0, nullptr, {&Eri::c1_BC巾, &Eri::c1_羽巾, &Eri::c1_開き巾, &Eri::c1_付け根角度},
     &Eri::Command2_Click, {}, {1, 5, 6, 8, 7}, 7},
    {"with stand", 1, &Eri::Option1,
     {&Eri::c台衿BC巾, &Eri::c上衿BC巾, &Eri::c上衿開き巾, &Eri::c上衿前巾, &Eri::c衿先角度, &Eri::c付け根角度},
     &Eri::Com_実行2_Click, {}},
    {"without stand", 1, &Eri::Option2,
     {&Eri::cハマ上衿BC巾, &Eri::cハマ上衿開き巾, &Eri::cハマ衿先角度, &Eri::cハマ付け根角度, &Eri::c上衿前巾},
     &Eri::Com_実行2_Click, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}},
};

class Collar_Sweep : public Eri_Window {
protected:
    // The two necklines, back then front (model units), picked as the user picks them.
    void Open_On(float back, float front) {
        Line_Count[1] = 0;
        Put_Line(1, {{0, 0}, {back, 0}});
        Put_Line(2, {{back + 20000, 0}, {back + 20000 + front, 0}});
        form->PicMenu5.Move(0, 0, 1500, 30 * 20 * 15);
        form->PicMenu5.Scale(0, 0, 100, 30);
        const int y = static_cast<int>(form->PicMenu5.Event_Y_To_Pixel(2.5f));
        platform::Simulate::Mouse_Down(form->PicMenu5, 5, y, 1, platform::vbShiftMask);
        platform::Simulate::Mouse_Up(form->PicMenu5, 5, y, 1, platform::vbShiftMask);
        gestures->Click(back / 2, 0);
        gestures->Click(back + 20000 + front / 2, 0);
        ASSERT_TRUE(platform::Forms::Loaded<class Eri>());
    }
    // Each entry of the box chosen in turn (a refusal's message answered), each drafting handed
    // over; the box's own entry again at the end. Returns the entries whose hand-over was not a
    // sound piece with `outlines` (hand-over line numbers) closed.
    static std::vector<std::string> Sweep(class Eri& w, platform::ComboBox& box, void (Eri::*hand_over)(),
                                          const std::vector<std::vector<int>>& outlines) {
        std::vector<std::string> broken;
        // The box's own text is typed back (it may be in no entry: choosing none would empty it).
        const std::string own = box.Text();
        for (int i = 0; i <= box.ListCount(); ++i) {
            const int entry = i < box.ListCount() ? i : -1;
            platform::Dialog_Script::Clear();
            platform::Dialog_Script::Answer_Message(platform::vbContinue);
            if (entry < 0)
                box.Text(own);
            else
                box.ListIndex(entry);
            platform::Dialog_Script::Clear();
            // 実行 drafts a refused entry again, is refused again and hands nothing over.
            platform::Dialog_Script::Answer_Message(platform::vbContinue);
            Tool_Mode = Mode_Auto_Generator;
            (w.*hand_over)();
            platform::Dialog_Script::Clear();
            if (Tool_Mode != Mode_Place_Piece) continue;
            // The last drafting handed over may be the stand collar the two-piece cell drafts
            // first: the outlines belong to the collar with seam lines.
            const bool seamed = Sel_Count >= 10 && Piece_Attr[6][0] == Seam_Colour;
            if (!Piece_Buffer_Sound(Sel_Count, seamed ? outlines : std::vector<std::vector<int>>{}))
                broken.push_back(entry < 0 ? own : box.List(entry));
        }
        return broken;
    }
};

TEST_F(Collar_Sweep, NoListEntryHandsOverABrokenCollar) {
    struct Necklines {
        const char* name;
        float back, front;
    };
    const Necklines pairs[] = {{"8 and 12 cm", 80000, 120000}, {"short: 7 and 9 cm", 70000, 90000},
                               {"long: 11 and 14 cm", 110000, 140000}};
    for (const Necklines& pair : pairs) {
        SCOPED_TRACE(pair.name);
        // Each drafting in a window opened anew: what it hands over is its own or nothing.
        for (const Drafting& d : Draftings) {
            SCOPED_TRACE(d.drafting);
            Open_On(pair.back, pair.front);
            class Eri& w = Eri();
            platform::Dialog_Script::Answer_Message(platform::vbContinue);
            platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5 * d.row);
            if (d.option) platform::Simulate::Click(w.*d.option);
            platform::Dialog_Script::Clear();
            (w.*d.hand_over)();
            EXPECT_GT(Sel_Count, 0) << "the window's own values draft the collar";
            for (std::size_t b = 0; b < d.boxes.size(); ++b) {
                SCOPED_TRACE("box " + std::to_string(b + 1));
                EXPECT_EQ(Sweep(w, w.*d.boxes[b], d.hand_over, d.outlines), std::vector<std::string>{});
            }
            platform::Forms::Unload<class Eri>();
            Sel_Count = 0;
        }
    }
}

}  // namespace

namespace {

// The seam-allowance loop placed with the collar without stand (hand-over lines 6 to 10) closes
// where its lines' ends meet: each end of each line lies within a millimetre of an end of
// another line of the loop, for every opening width of the window's list.
TEST_F(Collar_Sweep, TheSeamLoopOfTheCollarWithoutStandClosesAtItsEnds) {
    Open_On(80000, 120000);
    class Eri& w = Eri();
    platform::Dialog_Script::Answer_Message(platform::vbContinue);
    platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5);
    platform::Simulate::Click(w.Option2);
    platform::ComboBox& box = w.cハマ上衿開き巾;
    constexpr double Millimetre = 1000;
    for (int i = 0; i < box.ListCount(); ++i) {
        SCOPED_TRACE("opening width " + box.List(i));
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        box.ListIndex(i);
        platform::Dialog_Script::Clear();
        // A refused width is refused again by 実行, which places nothing.
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        Tool_Mode = Mode_Auto_Generator;
        w.Com_実行2_Click();
        platform::Dialog_Script::Clear();
        if (Tool_Mode != Mode_Place_Piece) continue;
        ASSERT_GE(Sel_Count, 10);
        const auto End = [](int line, bool last) {
            const int p = last ? Aux_Count[line] : 1;
            return std::pair<double, double>{Piece_X[line][p], Piece_Y[line][p]};
        };
        for (int line = 6; line <= 10; ++line)
            for (bool last : {false, true}) {
                const auto [x, y] = End(line, last);
                bool met = false;
                for (int other = 6; other <= 10; ++other)
                    for (bool other_last : {false, true})
                        if (other != line) {
                            const auto [u, v] = End(other, other_last);
                            met = met || std::hypot(x - u, y - v) <= Millimetre;
                        }
                EXPECT_TRUE(met) << "line " << line << (last ? " last" : " first") << " end at " << x << ", " << y;
            }
    }
}

}  // namespace

namespace {

// Drafts a pair of boxes takes at most: every entry of one box against every stride-th entry of
// the other, the entries taken moving on by one with each entry so that every entry of both is
// drafted.
constexpr int Pair_Budget = 120;
constexpr double Half_Mm = 500, Half_Cm = 5000;  // model units

// What is wrong with the known outlines the window handed over, by the test's own check: each
// closes end to end and does not cross itself or fold back.
std::string Drawn_Fault(const std::vector<std::vector<int>>& outlines) {
    for (const std::vector<int>& o : outlines)
        if (std::string f = drawn_outline::Outline_Fault(o, Half_Mm, Half_Cm); !f.empty()) return f;
    return "";
}

// What is wrong with the collar's loop by the test's own check: besides Drawn_Fault, a centre
// back of no length (half a millimetre or less) leaves the collar no width there, its outer edge
// starting along its neck edge.
std::string Loop_Fault(const std::vector<int>& loop, int centre_back) {
    double length = 0;
    for (int k = 2; k <= Aux_Count[centre_back]; ++k)
        length += std::hypot(double(Piece_X[centre_back][k]) - Piece_X[centre_back][k - 1],
                             double(Piece_Y[centre_back][k]) - Piece_Y[centre_back][k - 1]);
    if (length <= Half_Mm) return "no width at the centre back";
    return Drawn_Fault({loop});
}

// Every entry of each box against a rotating subset of every other box of the same drafting,
// on the window's own necklines: each hand-over is sound by the program's check and the test's
// own (the refused ones hand over nothing).
TEST_F(Collar_Sweep, EveryPairOfListEntriesHandsOverASoundCollar) {
    for (const Drafting& d : Draftings) {
        SCOPED_TRACE(d.drafting);
        Open_On(80000, 120000);
        class Eri& w = Eri();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5 * d.row);
        if (d.option) platform::Simulate::Click(w.*d.option);
        for (std::size_t ai = 0; ai < d.boxes.size(); ++ai)
            for (std::size_t bi = ai + 1; bi < d.boxes.size(); ++bi) {
                platform::ComboBox& a = w.*d.boxes[ai];
                platform::ComboBox& b = w.*d.boxes[bi];
                const std::string own_a = a.Text(), own_b = b.Text();
                const int stride = std::max(1, a.ListCount() * b.ListCount() / Pair_Budget);
                std::vector<std::string> broken, door_wrong;
                for (int i = 0; i < a.ListCount(); ++i)
                    for (int j = i % stride; j < b.ListCount(); j += stride) {
                        platform::Dialog_Script::Clear();
                        for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                        a.ListIndex(i);
                        b.ListIndex(j);
                        Tool_Mode = Mode_Auto_Generator;
                        (w.*d.hand_over)();
                        // A refused pair is refused again by 実行, which places nothing.
                        if (Tool_Mode != Mode_Place_Piece) continue;
                        const bool seamed = Sel_Count >= 10 && Piece_Attr[6][0] == Seam_Colour;
                        const std::vector<std::vector<int>> outlines =
                            seamed ? d.outlines : std::vector<std::vector<int>>{};
                        std::string f;
                        if (!Piece_Buffer_Sound(Sel_Count, outlines))
                            f = "the program's check fails";
                        else
                            f = Drawn_Fault(outlines);
                        if (!f.empty()) broken.push_back(a.List(i) + " / " + b.List(j) + ": " + f);
                        // The door the placing click passes lets in every collar sound by the
                        // test's own check and refuses every one whose loop crosses itself,
                        // whatever the window checked (a collar of no width at the centre back
                        // that does not cross is the window's to refuse).
                        platform::Dialog_Script::Clear();
                        platform::Dialog_Script::Answer_Message(platform::vbContinue);
                        const bool admitted = Piece_Door_Admits_Buffer(Sel_Count);
                        const std::string own = d.collar_loop.empty() ? "" : Loop_Fault(d.collar_loop, d.centre_back);
                        const std::string crossing = d.collar_loop.empty() ? "" : Drawn_Fault({d.collar_loop});
                        if (own.empty() && !admitted) door_wrong.push_back(a.List(i) + " / " + b.List(j) + ": sound, refused");
                        // The window shows and hands over no collar the door refuses.
                        if (!admitted) door_wrong.push_back(a.List(i) + " / " + b.List(j) + ": handed over, refused");
                        if (!crossing.empty() && admitted) door_wrong.push_back(a.List(i) + " / " + b.List(j) + ": " + crossing);
                    }
                platform::Dialog_Script::Clear();
                for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                a.Text(own_a);
                b.Text(own_b);
                platform::Dialog_Script::Clear();
                EXPECT_EQ(broken, std::vector<std::string>{}) << "box " << ai + 1 << " x box " << bi + 1;
                EXPECT_EQ(door_wrong, std::vector<std::string>{}) << "box " << ai + 1 << " x box " << bi + 1;
            }
        platform::Forms::Unload<class Eri>();
        Sel_Count = 0;
    }
}

}  // namespace

namespace {

// The collar with stand hands over two pieces in one: the stand's lines first, ending with its
// centre-back line that comes down the centre back to the neck point (0, 0), then the collar
// fall's. Each closes on its own: its outline lines (the outline colour; the centre-front line
// is drawn in another) meet end to end and do not cross. The two overlap where the collar
// fall sits on the stand, so they are checked apart.
std::vector<std::vector<int>> Stand_And_Fall(int count) {
    int stand_end = 0;
    for (int i = 1; i <= count && stand_end == 0; ++i) {
        const int n = Aux_Count[i];
        if (n == 2 && Piece_X[i][1] == 0 && Piece_X[i][2] == 0 && Piece_Y[i][2] == 0) stand_end = i;
    }
    std::vector<std::vector<int>> outlines(2);
    for (int i = 1; i <= count; ++i)
        if (Piece_Attr[i][0] == 15) outlines[i <= stand_end ? 0 : 1].push_back(i);
    if (outlines[1].empty()) outlines.pop_back();  // a collar fall out of range is not drafted
    return outlines;
}

// Every entry of every box of the collar with stand, for each tip shape of the tip picture's
// three cells (square, rounded, chamfered): the stand and the collar fall handed over each close
// and do not cross, by the test's own check.
TEST_F(Collar_Sweep, EveryTipShapeHandsOverAStandAndACollarFallThatClose) {
    const Drafting& d = Draftings[1];
    for (int tip = 1; tip <= 3; ++tip) {
        SCOPED_TRACE("tip cell " + std::to_string(tip));
        Open_On(80000, 120000);
        class Eri& w = Eri();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5 * d.row);
        platform::Simulate::Click(w.*d.option);
        w.Pic_台衿先形状_MouseDown(1, 0, tip - 0.5f, 0.5f);
        w.Pic_台衿先形状_MouseUp(1, 0, tip - 0.5f, 0.5f);
        platform::Dialog_Script::Clear();
        for (platform::ComboBox Eri::*member : d.boxes) {
            platform::ComboBox& box = w.*member;
            const std::string own = box.Text();
            std::vector<std::string> broken;
            for (int i = 0; i < box.ListCount(); ++i) {
                platform::Dialog_Script::Clear();
                for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
                box.ListIndex(i);
                // An entry refused stays in its box, and so 実行 is refused too and places nothing.
                w.Com_実行2_Click();
                platform::Dialog_Script::Clear();
                if (std::string f = Drawn_Fault(Stand_And_Fall(Sel_Count)); !f.empty())
                    broken.push_back(box.List(i) + ": " + f);
            }
            box.Text(own);
            EXPECT_EQ(broken, std::vector<std::string>{}) << box.Name();
        }
        platform::Forms::Unload<class Eri>();
        Sel_Count = 0;
    }
}

}  // namespace

// The waistband and flare pages of the tool panel drafted over pairs of their values: every
// list entry of each waistband box against a rotating part of every other box's (the boxes and
// lists taken from the panel's own table), for each opening and run button, on a usual and a
// small pair of half waists; every point count of the flare against its three lengths at their
// bounds, load texts and values between. A run closes the panel, so the pages' drafting is
// registered as the run registers it, without the hand-over: the piece is sound by the
// program's check and by the test's own, or the flare page's check refuses the values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/geometry/outline_crossing.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/Form袖_table.h"
#include "generators/autopanel/Form袖_waistbands.h"
#include "generators/autopanel/panel_pieces.h"
#include "generators/drawn_outline_check.h"
#include "platform/platform.h"

namespace {

constexpr double Half_Mm = 500, Half_Cm = 5000;  // model units
// Drafts a pair of waistband boxes takes at most.
constexpr int Pair_Budget = 60;
// The band's outline: its end at the start, the five sections of the bottom edge, the other end
// and the top edge; the lines after them are marks, the button, the hole, loops, the cut
// outline, interfacing, stitching and texts.
const std::vector<int> Band_Outline = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> Flare_Outline = {1, 2, 3, 4};

struct Registration : Piece_Registration {
    Registration() : Piece_Registration(Registration_Copy::Form袖) {}
    void Close_Generator_Window() override {}
};

// The lines registered as the page's run registers them; what is wrong with the piece (empty
// when nothing): the program's check and the test's own on its outline.
std::string Registered_Fault(const std::vector<Panel_Line>& lines, const std::vector<int>& outline) {
    Registration reg;
    if (!Register_Panel_Lines(reg, lines)) return "a line was refused";
    if (!Piece_Buffer_Sound(reg.Gen_Piece_Count, {outline})) return "the program's check fails";
    return drawn_outline::Outline_Fault(outline, Half_Mm, Half_Cm);
}

std::vector<Panel_Line> Panel_Lines_Of(const std::vector<Waistband_Line>& band) {
    std::vector<Panel_Line> lines;
    for (const Waistband_Line& l : band) {
        Panel_Line p;
        p.x = l.x;
        p.y = l.y;
        p.attr[0] = l.colour, p.attr[1] = l.style, p.attr[2] = l.kind, p.attr[4] = l.state;
        if (!l.text.empty()) p.text = l.text;
        lines.push_back(p);
    }
    return lines;
}

// The piece lines of the band's lines that name themselves part of outline `which`.
std::vector<int> Named(const std::vector<Waistband_Line>& band, Waistband_Outline which) {
    std::vector<int> lines;
    for (std::size_t k = 0; k < band.size(); ++k)
        if (band[k].outline == which) lines.push_back(int(k) + 1);
    return lines;
}

// The waistband page's boxes in the panel's table, each with the field of the page it sets.
struct Band_Box {
    const char* name;
    float Waistband_Page::*field;
};
constexpr Band_Box Band_Boxes[] = {
    {"cベルト幅", &Waistband_Page::width},         {"c釦", &Waistband_Page::button},
    {"cステッチ幅", &Waistband_Page::stitch},      {"cベルト持ち出し", &Waistband_Page::extension},
    {"cループ位置_FX", &Waistband_Page::loop_front}, {"cループ幅", &Waistband_Page::loop_width},
    {"cループ位置_Y", &Waistband_Page::loop_top},  {"cループ位置_BX", &Waistband_Page::loop_back},
    {"c縫代_上", &Waistband_Page::top_allowance},  {"c縫代_下", &Waistband_Page::bottom_allowance},
};

TEST(Panel_Pairs, EveryPairOfWaistbandEntriesDraftsASoundBand) {
    class Form袖& panel = Form袖();
    std::vector<const Band_Box*> boxes;
    std::vector<std::vector<std::string>> lists;
    Waistband_Page load;
    for (const Panel_List& l : Panel_Lists(panel)) {
        if (&l.box->Container_Of() != &panel.Frm_ベルト) continue;
        const auto box = std::find_if(std::begin(Band_Boxes), std::end(Band_Boxes),
                                      [&](const Band_Box& b) { return l.box->Name() == b.name; });
        ASSERT_NE(box, std::end(Band_Boxes)) << l.box->Name();
        boxes.push_back(box);
        lists.push_back(l.entries);
        load.*box->field = Box_Value(*l.box);
    }
    ASSERT_EQ(boxes.size(), std::size(Band_Boxes));
    platform::Forms::Unload<class Form袖>();
    load.with_button = load.with_loops = load.with_cut_outline = load.with_interfacing = load.with_stitching = true;

    const Waistband_Opening openings[] = {Waistband_Opening::Front, Waistband_Opening::Side, Waistband_Opening::Back};
    const struct {
        const char* name;
        float back, front;  // cm
    } waists[] = {{"18 and 17 cm", 18, 17}, {"small: 4 and 3 cm", 4, 3}};
    for (const auto& waist : waists) {
        SCOPED_TRACE(waist.name);
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b) {
                const int stride = std::max<int>(1, int(lists[a].size() * lists[b].size()) / Pair_Budget);
                std::vector<std::string> broken;
                int run = 0;
                for (std::size_t i = 0; i < lists[a].size(); ++i)
                    for (std::size_t j = i % stride; j < lists[b].size(); j += stride, ++run) {
                        Waistband_Page page = load;
                        page.*boxes[a]->field = Box_Value(lists[a][i], boxes[a]->name);
                        page.*boxes[b]->field = Box_Value(lists[b][j], boxes[b]->name);
                        // Run button 1 cuts the band double: the width added to the top allowance.
                        if (run / 3 % 2 == 0) page.top_allowance += page.width;
                        const auto band = Waistband_Lines(page, waist.back, waist.front, openings[run % 3]);
                        std::string f = Named(band, Waistband_Outline::Band) == Band_Outline
                                            ? Registered_Fault(Panel_Lines_Of(band), Band_Outline)
                                            : "the band names another outline";
                        // The cut outline, four lines round the band, closes too.
                        if (f.empty()) f = Registered_Fault(Panel_Lines_Of(band), Named(band, Waistband_Outline::Cut));
                        if (!f.empty()) broken.push_back(lists[a][i] + " / " + lists[b][j] + ": " + f);
                    }
                EXPECT_EQ(broken, std::vector<std::string>{}) << boxes[a]->name << " x " << boxes[b]->name;
            }
    }
}

TEST(Panel_Pairs, EveryPointCountWithTheLengthsDraftsASoundFlareOrIsRefused) {
    std::vector<int> counts;  // the points of each arc: the typed count and the two ends
    class Form袖& panel = Form袖();
    for (int i = 0; i < panel.c点数.ListCount(); ++i) counts.push_back(int(Box_Value(panel.c点数.List(i), "c点数")) + 2);
    platform::Forms::Unload<class Form袖>();
    // Top, bottom and length: the bounds 1 and 500, the load texts (16, 32, 68) and between.
    const float lengths[] = {1, 5, 16, 20, 32, 68, 100, 250, 500};
    std::vector<std::string> broken;
    int refused = 0, drafted = 0;
    for (int points : counts)
        for (float top : lengths)
            for (float bottom : lengths)
                for (float length : lengths) {
                    const Flare_Values v{top, bottom, length, points};
                    if (!Flare_Drawable(v)) {
                        ++refused;
                        continue;
                    }
                    ++drafted;
                    if (const std::string f = Registered_Fault(Flare_Lines(v), Flare_Outline); !f.empty())
                        broken.push_back(std::to_string(points) + " / " + std::to_string(top) + " / " +
                                         std::to_string(bottom) + " / " + std::to_string(length) + ": " + f);
                }
    EXPECT_EQ(broken, std::vector<std::string>{});
    EXPECT_GT(drafted, 1000);
    EXPECT_GT(refused, 0);
}

}  // namespace

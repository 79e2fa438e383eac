// Every collar the two collar windows hand over names its outlines, and each named line is
// needed to place it: with one line of a named outline taken out (collapsed to its first point)
// the collar misses a side, which its lines alone show as an open figure drawn so on purpose;
// the door refuses it with the range message and the drawing stays as it was. The whole collar
// is placed.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/piece_placing.h"
#include "collar_type_fixture.h"
#include "core/geometry/outline_crossing.h"
#include "generators/shirtcollar/Eri.h"
#include "generators/toolkit/piece_door.h"
#include "platform/dialogs.h"

namespace {

constexpr int Menu_Cells = 18;  // the collar-type window's 3 x 6 cells
constexpr float Back = 80000, Front = 120000;

enum class Handed { Piece, Nothing, No_Such_Value };

// Value 0 is the factory values; value 2k - 1 and 2k the first and the last entry of box k.
bool Choose_Value(const std::vector<platform::ComboBox*>& boxes, int value) {
    if (value == 0) return true;
    const std::size_t box = static_cast<std::size_t>(value - 1) / 2;
    if (box >= boxes.size()) return false;
    boxes[box]->ListIndex(value % 2 ? 0 : boxes[box]->ListCount() - 1);
    return true;
}

class Named_Collar_Outlines : public Collar_Type_Test {
protected:
    void SetUp() override {
        Collar_Type_Test::SetUp();
        Put_Line(1, {{0, 0}, {Back, 0}});
        Put_Line(2, {{Back, 0}, {Back + Front, 0}});
    }
    void TearDown() override {
        platform::Forms::Unload<class Eri>();
        platform::Forms::Unload<class F衿1>();
        platform::Dialog_Script::Clear();
        Collar_Type_Test::TearDown();
    }
    static void Answer_Refusals() {
        platform::Dialog_Script::Clear();
        for (int k = 0; k < 4; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
    }
    // The collar-type window's cell `cell` drafted with `value`, handed over.
    Handed Collar_Type(int cell, int value) {
        platform::Forms::Unload<class Eri>();
        platform::Forms::Unload<class F衿1>();
        Answer_Refusals();
        Tool_Mode = 0;
        class F衿1& w = Reopen(Back, Front);
        Menu_Cell(w, cell);
        if (!platform::Forms::Loaded<class F衿1>()) return value == 0 ? Handed::Piece : Handed::No_Such_Value;
        std::vector<platform::ComboBox*> boxes;
        for (platform::ComboBox* box : {&w.Cmb上衿CB, &w.Cmb羽巾, &w.Cmb台衿CB, &w.Cmb一枚衿CB})
            if (box->Visible()) boxes.push_back(box);
        if (!Choose_Value(boxes, value)) {
            platform::Forms::Unload<class F衿1>();
            return Handed::No_Such_Value;
        }
        w.Com_衿1実行_Click();
        return Tool_Mode == Mode_Place_Piece ? Handed::Piece : Handed::Nothing;
    }
    // The automatic collar window's drafting `drafting` (collar 1, with stand, without stand)
    // with `value`, handed over.
    Handed Automatic_Collar(int drafting, int value) {
        platform::Forms::Unload<class Eri>();
        Answer_Refusals();
        Tool_Mode = 0;
        form->PicMenu5.Move(0, 0, 1500, 30 * 20 * 15);
        form->PicMenu5.Scale(0, 0, 100, 30);
        const int y = static_cast<int>(form->PicMenu5.Event_Y_To_Pixel(2.5f));
        platform::Simulate::Mouse_Down(form->PicMenu5, 5, y, 1, platform::vbShiftMask);
        platform::Simulate::Mouse_Up(form->PicMenu5, 5, y, 1, platform::vbShiftMask);
        gestures->Click(Back / 2, 0);
        gestures->Click(Back + Front / 2, 0);
        class Eri& w = Eri();
        platform::Simulate::Mouse_Down(w.Pic0, 5, 5 + 712 / 5 * (drafting == 0 ? 0 : 1));
        if (drafting > 0) platform::Simulate::Click(drafting == 1 ? w.Option1 : w.Option2);
        const std::vector<Eri::Read_Box> refs =
            drafting == 0 ? w.Collar1_Boxes() : drafting == 1 ? w.Stand_Boxes() : w.Flat_Boxes();
        std::vector<platform::ComboBox*> boxes;
        for (const Eri::Read_Box& ref : refs)
            if (auto* box = std::get_if<platform::ComboBox*>(&ref.box)) boxes.push_back(*box);
        Answer_Refusals();
        if (!Choose_Value(boxes, value)) return Handed::No_Such_Value;
        Answer_Refusals();
        drafting == 0 ? w.Command2_Click() : w.Com_実行2_Click();
        return Tool_Mode == Mode_Place_Piece ? Handed::Piece : Handed::Nothing;
    }
    // The placing click; whether the piece was placed (its lines entered layer 1).
    bool Place() {
        const int before = Line_Count[1], count = Sel_Count;
        platform::Dialog_Script::Clear();
        platform::Dialog_Script::Answer_Message(platform::vbContinue);
        Snap_On = 0;
        for (int k = 0; k < 4; ++k) gestures->Move(300000, 400000, 0, 0);
        gestures->Click(300000, 400000);
        return Line_Count[1] == before + count;
    }
    static bool Door_Refusal_Shown() {
        const auto& shown = platform::Dialog_Script::Shown();
        return shown.size() == 1 && shown[0].prompt == Piece_Door_Refusal && shown[0].title == Piece_Door_Title;
    }
};

TEST_F(Named_Collar_Outlines, EachLineOfEachNamedOutlineIsNeededToPlaceTheCollar) {
    struct Road {
        std::string name;
        std::function<Handed(int value)> hand_over;
    };
    std::vector<Road> roads;
    for (int drafting = 0; drafting < 3; ++drafting)
        roads.push_back({"automatic collar, drafting " + std::to_string(drafting + 1),
                         [this, drafting](int value) { return Automatic_Collar(drafting, value); }});
    for (int cell = 1; cell <= Menu_Cells; ++cell)
        roads.push_back({"collar type " + std::to_string(cell), [this, cell](int value) { return Collar_Type(cell, value); }});

    for (const Road& road : roads)
        for (int value = 0;; ++value) {
            SCOPED_TRACE(road.name + ", value " + std::to_string(value));
            const Handed handed = road.hand_over(value);
            if (handed == Handed::No_Such_Value) break;
            if (handed == Handed::Nothing || Sel_Count == 0) continue;
            // A collar handed over crossing itself is refused at the door whatever it names (the
            // collar sweeps hold the door to that): no case for its outlines.
            if (!Piece_Buffer_Drafted_Sound(Sel_Count)) continue;
            const Named_Outlines outlines = Piece_Handed_Outlines();
            EXPECT_FALSE(outlines.empty()) << "a drafted collar names its outlines";
            std::set<int> named;
            for (const std::vector<int>& outline : outlines) named.insert(outline.begin(), outline.end());

            // Each named line taken out in turn, the rest as handed over: the door refuses.
            const int count = Sel_Count;
            for (const int line : named) {
                SCOPED_TRACE("line " + std::to_string(line) + " taken out");
                const std::int16_t points = Aux_Count[line], curve = Piece_Attr[line][3];
                Aux_Count[line] = 1;
                Piece_Attr[line][3] = 0;
                platform::Dialog_Script::Clear();
                platform::Dialog_Script::Answer_Message(platform::vbContinue);
                EXPECT_FALSE(Piece_Door_Admits_Buffer(count));
                EXPECT_TRUE(Door_Refusal_Shown());
                Aux_Count[line] = points;
                Piece_Attr[line][3] = curve;
            }
            // Through the placing click: the collar without its first named line leaves the
            // drawing as it was and ends the placing; the whole collar handed over again is placed.
            if (named.empty()) continue;
            Aux_Count[*named.begin()] = 1;
            Piece_Attr[*named.begin()][3] = 0;
            const int lines = Line_Count[1], undo = Snapshots();
            EXPECT_FALSE(Place());
            EXPECT_EQ(Line_Count[1], lines);
            EXPECT_EQ(Snapshots(), undo);
            EXPECT_TRUE(Door_Refusal_Shown());
            EXPECT_EQ(Tool_Mode, Mode_Idle);
            ASSERT_EQ(road.hand_over(value), Handed::Piece);
            EXPECT_TRUE(Place()) << "the whole collar is placed";
            EXPECT_TRUE(platform::Dialog_Script::Shown().empty());
        }
}

}  // namespace

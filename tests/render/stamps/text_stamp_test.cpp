// Stamping the text panel's text into the drawing: the boxed text, the staged vector text and
// the tilted stamp.
#include <cmath>
#include <string>

#include "app/modes.h"
#include "commands/canvas_registers.h"
#include "platform/screen.h"
#include "render/text_stamp.h"
#include "stamp_fixture.h"

namespace {

using Text_Stamps = Stamp_Test;

// The first corner has the larger Y. Y grows downwards here, so Box_Y_1 is the lower edge, which
// the text stands on; the box is 60000 wide and 10000 high.
constexpr float Box_X_1 = 100000, Box_Y_1 = 200000, Box_X_2 = 160000, Box_Y_2 = 190000;

// `chars` is the number of spaces to append, not the final width: "ABC" with 47 gives the 50
// characters of a stored name.
std::string Padded(const std::string& text, int chars) { return text + std::string(static_cast<std::size_t>(chars), ' '); }

TEST_F(Text_Stamps, BoxedTextIsAClosedKind98LineBetweenTwoSnapshots) {
    Fill_Layer(1, 3);
    Cur_Layer = 1;
    Cmd_Name = "ベクトル文字";
    Tool_Mode = Mode_Vector_Text;
    Click_Step = 1;
    // Nonzero on purpose, so that the zeros checked at the end prove that the stamp cleared these
    // registers.
    Box_X3 = Box_Y4 = 77;
    Box_Into_Aux1(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
    // Drops what was drawn during the setup, so the segments found at the end come from the stamp
    // alone.
    Clear_Log();

    VText_Rotate();

    ASSERT_EQ(Line_Count[1], 4);
    EXPECT_EQ(Cur_Line, 4);
    ASSERT_EQ(Line_Npts[1][4], 5);
    // Five points for four corners: the last repeats the first, which closes the outline.
    const float xs[5] = {Box_X_1, Box_X_2, Box_X_2, Box_X_1, Box_X_1};
    const float ys[5] = {Box_Y_1, Box_Y_1, Box_Y_2, Box_Y_2, Box_Y_1};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(Line_X[1][4][p], xs[p - 1]) << p;
        EXPECT_EQ(Line_Y[1][4][p], ys[p - 1]) << p;
    }
    // Slot 0 is Line_Colour from the fixture, slot 2 the kind 98, and slot 5 the pen width, which
    // is 1 for the panel's size "10".
    const std::int16_t attrs[7] = {7, 0, 98, 0, 0, 1, 0};
    for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(Line_Attr[1][4][slot], attrs[slot]) << slot;
    EXPECT_EQ(Line_Group[1][4], 4242);
    EXPECT_EQ(Line_Name[1][4], Padded("ABC", 47));

    // One snapshot before and one after: a step back returns to the three lines.
    EXPECT_EQ(Undo_Pos, 121);
    // The first snapshot went into slot 120 and the second into 121, where Undo_Pos stays. The
    // counts 3 and 4 show that one was taken before the line was added and the other after it.
    EXPECT_EQ(Undo_Slot_Line_Count(120), 3);
    EXPECT_EQ(Undo_Slot_Line_Count(121), 4);

    EXPECT_EQ(Cmd_Name, "text_回転");
    EXPECT_EQ(Tool_Mode, Mode_Text_Stamp);
    EXPECT_EQ(Click_Step, 0);
    EXPECT_EQ(Box_X3, 0);
    EXPECT_EQ(Box_Y4, 0);
    EXPECT_FALSE(Segments(7).empty()) << "the text is drawn in its colour";
}

// Only the name differs from the vector text case above: the stamp is stored all the same, but the
// command is not renamed to "text_回転".
TEST_F(Text_Stamps, OtherStampCommandsKeepTheirName) {
    Cur_Layer = 1;
    Cmd_Name = "スタンプ+磁石";
    Box_Into_Aux1(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
    VText_Rotate();
    EXPECT_EQ(Cmd_Name, "スタンプ+磁石");
    EXPECT_EQ(Line_Count[1], 1);
}

TEST_F(Text_Stamps, PenWidthFollowsTheSizeOnlyWhenNoneWasChosen) {
    struct Case {
        const char* name;
        std::int16_t chosen;
        const char* size;
        std::int16_t width;
    };
    // The upper limits are inclusive: 12 still gives width 1, 50 gives 2 and 100 gives 3. An empty
    // size counts as the thinnest. A nonzero chosen code wins over the size in both directions, so
    // 300 stays at 1 and 2 stays at 5.
    const Case cases[] = {
        {"size 12", 0, "12", 1},          {"size 13", 0, "13", 2},
        {"size 50", 0, "50", 2},          {"size 51", 0, "51", 3},
        {"size 100", 0, "100", 3},        {"size 101", 0, "101", 4},
        {"no size", 0, "", 1},            {"chosen thin, large text", 1, "300", 1},
        {"chosen wide, small text", 5, "2", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cur_Layer = 1;
        Line_Count[1] = 0;
        // Must be set again for each case, as the stamp writes the width it worked out back here.
        // A width left from the case before would count as chosen, and the size would be ignored.
        Pen_Code = c.chosen;
        Panel("T", c.size);
        Box_Into_Aux1(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
        VText_Rotate();
        EXPECT_EQ(Line_Attr[1][1][5], c.width);
        EXPECT_EQ(Pen_Code, c.width) << "the width stays for the next text";
    }
}

TEST_F(Text_Stamps, TextIsCutToFiftyBytesAtACharacterBoundary) {
    struct Case {
        const char* name;
        std::string typed;
        std::string stored;
    };
    const std::string kanji30 = [] {
        std::string s;
        for (int k = 0; k < 30; ++k) s += "布";
        return s;
    }();
    // substr counts the bytes of this source string, so the 25 characters are multiplied by the
    // size of one.
    const std::string kanji25 = kanji30.substr(0, 25 * std::string("布").size());
    // The cut counts 2 bytes for a double-byte character, but the padding fills up to 50
    // characters. So 25 of the 30 characters fit into 50 bytes and are followed by 25 spaces.
    // After 49 letters the double-byte character would need bytes 50 and 51, so it is dropped
    // whole and one space takes its place.
    const Case cases[] = {
        {"short", "前身頃", Padded("前身頃", 47)},
        {"60 letters", std::string(60, 'x'), std::string(50, 'x')},
        {"30 double-byte characters", kanji30, Padded(kanji25, 25)},
        {"double-byte character across byte 50", std::string(49, 'a') + "布", Padded(std::string(49, 'a'), 1)},
        {"empty", "", std::string(50, ' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cur_Layer = 1;
        Line_Count[1] = 0;
        Panel(c.typed, "5");
        Box_Into_Aux1(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
        VText_Rotate();
        EXPECT_EQ(Line_Name[1][1], c.stored);
    }
}

// A full layer refuses the stamp before anything changes: no line, no snapshot, no mode change.
TEST_F(Text_Stamps, FullLayerRefusesEveryStamp) {
    Fill_Layer(1, Line_Capacity);
    Cur_Layer = 1;
    // A nonzero line counts as picked, so the tilted stamp gets past that condition and it is the
    // full layer that stops it. The mode and the line number are odd values that would show any
    // change.
    Cur_Line = 7;
    Tool_Mode = 1234;
    Cmd_Name = "ベクトル文字";
    Box_Into_Aux1(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
    Box_Registers(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
    Geo_RX = Geo_RY = 1000;

    VText_Rotate();
    Text_Stamp_Tilt();
    VText_Stamp();

    EXPECT_EQ(Line_Count[1], Line_Capacity);
    EXPECT_EQ(Undo_Pos, 0);
    EXPECT_EQ(Tool_Mode, 1234);
    EXPECT_EQ(Cur_Line, 7);
    // Staging vector text selects its line, so a zero here shows that VText_Stamp stopped before
    // that.
    EXPECT_EQ(Sel_Count, 0);
}

TEST_F(Text_Stamps, VectorTextIsStagedInTheNextFreeSlot) {
    // With two lines stored, the staged text belongs in slot 3, one past the count.
    Fill_Layer(1, 2);
    Box_Registers(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
    Mouse_X = 123;
    Mouse_Y = 456;
    Cursor_X = 300;
    Cursor_Y = 200;
    // Leftovers of an earlier drag and an earlier use of slot 3, which staging has to clear.
    Drag_Count = 9;
    Piece_Attr[1][3] = 1;
    Clear_Log();

    VText_Stamp();

    EXPECT_EQ(Line_Count[1], 2) << "the count is raised only when the text is stored";
    ASSERT_EQ(Line_Npts[1][3], 5);
    EXPECT_EQ(Line_X[1][3][2], Box_X_2);
    EXPECT_EQ(Line_Y[1][3][3], Box_Y_2);
    EXPECT_EQ(Line_X[1][3][5], Box_X_1);
    EXPECT_EQ(Line_Y[1][3][5], Box_Y_1);
    EXPECT_EQ(Sel_List[1], 3);
    EXPECT_EQ(Sel_Count, 1);
    EXPECT_EQ(Click_Step, 1);
    EXPECT_EQ(Drag_Count, 0);
    EXPECT_EQ(Piece_Attr[1][3], 0);
    EXPECT_EQ(Rubber_On, -1);
    EXPECT_EQ(Cmd_Name, "ベクトル文字");
    EXPECT_EQ(Tool_Mode, Mode_Vector_Text);
    EXPECT_EQ(Pt_X1, 123);
    EXPECT_EQ(Pt_Y1, 456);
    // The pointer moves 80 to the right of where it stood, from 300 to 380, and keeps its height.
    EXPECT_EQ(platform::GetCursorPos().x, 380);
    EXPECT_EQ(platform::GetCursorPos().y, 200);
    EXPECT_EQ(Segments(7).size(), 4u) << "the box outline is drawn once more over the rubber box";
}

TEST_F(Text_Stamps, TiltedStampStandsOnThePickedLine) {
    // Any nonzero line number counts as a picked line; the layer itself is still empty.
    Cur_Line = 1;
    Geo_RX = 500000;
    Geo_RY = 400000;
    Box_Registers(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);

    // The mouse above the picked point: the text stays level, lifted 2000 units above it.
    Mouse_X = 500000;
    Mouse_Y = 300000;
    Text_Stamp_Tilt();
    ASSERT_EQ(Line_Count[1], 1);
    // The lower edge goes from 200000 to 398000, 2000 above the picked point at 400000, a lift of
    // 198000. X is not touched, so the text does not move sideways to the picked point.
    const float lift = 400000 - 2000 - Box_Y_1;
    const float xs[5] = {Box_X_1, Box_X_2, Box_X_2, Box_X_1, Box_X_1};
    const float ys[5] = {Box_Y_1, Box_Y_1, Box_Y_2, Box_Y_2, Box_Y_1};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_NEAR(Line_X[1][1][p], xs[p - 1], 0.1) << p;
        EXPECT_NEAR(Line_Y[1][1][p], ys[p - 1] + lift, 0.1) << p;
        // Compared exactly, as the stored line and auxiliary polyline 0 hold the same turned box.
        EXPECT_EQ(Line_X[1][1][p], Aux_X[0][p]);
        EXPECT_EQ(Line_Y[1][1][p], Aux_Y[0][p]);
    }
    EXPECT_EQ(Aux_Count[0], 5);
    EXPECT_EQ(Line_Attr[1][1][2], 98);
    EXPECT_EQ(Base_X, 500000);
    EXPECT_EQ(Base_Y, 400000);

    // The mouse to the right: the baseline turns to run at right angles to R -> mouse.
    Cur_Line = 1;
    Mouse_X = 600000;
    Mouse_Y = 400000;
    Text_Stamp_Tilt();
    ASSERT_EQ(Line_Count[1], 2);
    // The vector from the first to the second corner is the baseline: (60000, 0) when level, (0,
    // 60000) after this quarter turn.
    const float bx = Line_X[1][2][2] - Line_X[1][2][1], by = Line_Y[1][2][2] - Line_Y[1][2][1];
    EXPECT_NEAR(bx, 0, 1);
    EXPECT_NEAR(by, Box_X_2 - Box_X_1, 1);
    // The lifted first corner, turned about R: 2000 units from R on the mouse's side.
    EXPECT_NEAR(Line_X[1][2][1], 500000 + 2000, 1);
    // Relative to R the lifted corner is (-400000, -2000). The quarter turn makes it (2000,
    // -400000), which is X 502000 and Y 0.
    EXPECT_NEAR(Line_Y[1][2][1], 400000 + (Box_X_1 - 500000), 1);
}

TEST_F(Text_Stamps, TiltedStampNeedsAPickedLineAndAlwaysGoesToLayerOne) {
    Box_Registers(Box_X_1, Box_Y_1, Box_X_2, Box_Y_2);
    Mouse_X = 1000;
    Mouse_Y = 0;
    // Zero means that no line is picked; the stamp returns before it adds a line or takes a
    // snapshot.
    Cur_Line = 0;
    Text_Stamp_Tilt();
    EXPECT_EQ(Line_Count[1], 0);
    EXPECT_EQ(Undo_Pos, 0);

    // Picked on layer 2: both snapshots hold layer 1, so one step back removes the text.
    Layer_Count = 2;
    Fill_Layer(2, 1);
    Fill_Layer(1, 1);
    Cur_Layer = 2;
    Cur_Line = 1;
    Text_Stamp_Tilt();
    EXPECT_EQ(Cur_Layer, 1);
    EXPECT_EQ(Line_Count[1], 2);
    EXPECT_EQ(Line_Count[2], 1);
    // If the first snapshot were taken before the switch to layer 1, it would hold layer 2, and a
    // step back would leave the text standing.
    EXPECT_EQ(Undo_Slot_Layer(120), 1);
    EXPECT_EQ(Undo_Slot_Line_Count(120), 1);
    EXPECT_EQ(Undo_Slot_Layer(121), 1);
    EXPECT_EQ(Undo_Slot_Line_Count(121), 2);
}

}  // namespace

// The button-hole page's run: a column of hole marks and button circles with a label naming
// the button size and the hole kind, registered as the panel's piece and handed to the
// drafting window with its first button point under the mouse, to be placed at a point (mode
// 101) or laid along a line (mode 103), where it joins the part under the click.
#include <cmath>
#include <numbers>

#include "app/modes.h"
#include "app/piece_placing.h"
#include "app/tool_state.h"
#include "commands/placing.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "core/model/registers.h"
#include "drafting/Form2.h"
#include "drafting/canvas/moving_copy.h"
#include "generators/autopanel/Form袖.h"
#include "generators/autopanel/panel_pieces.h"

namespace {

constexpr std::int16_t Mark_Colour = 7;
constexpr std::int16_t Button_Kind = 10;
constexpr std::int16_t Text_Kind = 98;
constexpr std::int16_t Label_State = 2;
constexpr int Circle_Steps = 28;

enum Direction { Right_Long = 1, Left_Long, Vertical_Centre, Vertical_Top, Vertical_Bottom, No_Hole };

// Kind text and box width (cm) of label kinds 2..5; kind 1 draws no label.
struct Label_Kind {
    const char* text;
    float width;
};
constexpr Label_Kind Label_Kinds[] = {{"", 0}, {"", 0}, {"ネムリ穴", 3.2f}, {"ハト目穴", 3.2f},
                                      {"ネムリ鳩目穴", 4.0f}, {"流れハト目穴", 4.0f}};
constexpr float No_Hole_Label_Width = 1.5f;

Panel_Line Mark_Line(std::int16_t kind) {
    Panel_Line line;
    line.attr[0] = Mark_Colour;
    line.attr[2] = kind;
    return line;
}

void Add(Panel_Line& line, float x, float y) {
    line.x.push_back(x);
    line.y.push_back(y);
}

// The hole mark around (x0, y0): a slot 0.2 cm wide from its near end to its far end, its
// centre line, and a bar 0.6 cm long across it through the button point.
Panel_Line Hole_Mark(int direction, float length, float x0, float y0) {
    Panel_Line line = Mark_Line(Button_Kind);
    if (direction == Right_Long || direction == Left_Long) {
        const float a = direction == Right_Long ? x0 - 0.2f : x0 + 0.2f;
        const float b = direction == Right_Long ? x0 + length : x0 - length;
        const float pts[][2] = {{x0, y0}, {a, y0}, {a, y0 - 0.1f}, {b, y0 - 0.1f}, {b, y0 + 0.1f}, {a, y0 + 0.1f},
                                {a, y0},  {b, y0}, {x0, y0},       {x0, y0 - 0.3f}, {x0, y0 + 0.3f}, {x0, y0}};
        for (const auto& p : pts) Add(line, p[0], p[1]);
        return line;
    }
    float c = 0, e = 0;
    if (direction == Vertical_Centre) {
        c = y0 - length / 2 - 0.1f;
        e = y0 + length / 2 + 0.1f;
    } else if (direction == Vertical_Top) {
        c = y0 - 0.2f;
        e = y0 + length;
    } else {
        c = y0 + 0.2f;
        e = y0 - length;
    }
    const float pts[][2] = {{x0, y0}, {x0, c}, {x0 - 0.1f, c}, {x0 - 0.1f, e}, {x0 + 0.1f, e}, {x0 + 0.1f, c},
                            {x0, c},  {x0, e}, {x0, y0},       {x0 - 0.3f, y0}, {x0 + 0.3f, y0}, {x0, y0}};
    for (const auto& p : pts) Add(line, p[0], p[1]);
    return line;
}

// The button circle of diameter `length` around (0, y0): 29 points round it (the last on the
// first), then the centre.
Panel_Line Button_Circle(float length, float y0) {
    Panel_Line line = Mark_Line(Button_Kind);
    const float r = length / 2;
    for (int k = 0; k <= Circle_Steps; ++k) {
        const double t = 2 * std::numbers::pi * k / Circle_Steps;
        Add(line, static_cast<float>(r * std::cos(t)), static_cast<float>(y0 + r * std::sin(t)));
    }
    Add(line, 0, y0);
    return line;
}

// The page's values. A count above the table's 20 marks is cut to 20 and the box shows it;
// a count below 0 draws no mark, as 0 does.
Button_Hole_Values Button_Hole_Page(class Form袖& panel) {
    Button_Hole_Values v;
    v.size_text = panel.c穴Size.Text();
    v.size = Box_Value(panel.c穴Size);
    v.spacing = Box_Value(panel.c間隔);
    double count = basic::Val_Or(panel.c個数.Text(), 0);
    if (count > Button_Marks_Max) {
        count = Button_Marks_Max;
        panel.c個数.Text("20");
    }
    v.count = count < 0 ? 0 : basic::CInt(count);
    const std::string what = panel.c穴切替.Text();
    v.holes = what == "穴のみ" || what == "穴と釦";
    v.buttons = what == "釦のみ" || what == "穴と釦";
    const platform::OptionButton* directions[] = {&panel.Option1_1, &panel.Option1_2, &panel.Option1_3,
                                                  &panel.Option1_4, &panel.Option1_5, &panel.Option1_6};
    const platform::OptionButton* labels[] = {&panel.Option2_1, &panel.Option2_2, &panel.Option2_3,
                                              &panel.Option2_4, &panel.Option2_5};
    v.direction = v.label = 0;
    for (int k = 0; k < 6; ++k)
        if (directions[k]->Value()) v.direction = k + 1;
    for (int k = 0; k < 5; ++k)
        if (labels[k]->Value()) v.label = k + 1;
    return v;
}

}  // namespace

std::vector<Panel_Line> Button_Hole_Lines(const Button_Hole_Values& v) {
    const float length = v.size / 10;
    const int n = v.count < Button_Marks_Max ? v.count : Button_Marks_Max;
    float button_y[Button_Marks_Max + 1] = {};
    for (int j = 1; j <= n; ++j) button_y[j] = static_cast<float>(j - 1) * v.spacing;

    std::vector<Panel_Line> lines;
    const bool hole_drawn = v.direction >= Right_Long && v.direction <= Vertical_Bottom;
    if (v.holes && hole_drawn)
        for (int j = 1; j <= n; ++j) lines.push_back(Hole_Mark(v.direction, length, 0, button_y[j]));
    if (v.buttons)
        for (int j = 1; j <= n; ++j) lines.push_back(Button_Circle(length, button_y[j]));
    if (v.label >= 2 && v.label <= 5) {
        const bool no_hole = v.direction == No_Hole;
        Panel_Line label = Mark_Line(Text_Kind);
        label.attr[4] = Label_State;
        label.text = v.size_text + "m/m釦" + (v.holes && !no_hole ? Label_Kinds[v.label].text : "");
        const float x1 = -2.2f, y1 = -length / 2 - 0.2f;
        const float x2 = x1 + (no_hole ? No_Hole_Label_Width : Label_Kinds[v.label].width), y2 = y1 - 0.4f;
        const float pts[][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}, {x1, y1}};
        for (const auto& p : pts) Add(label, p[0], p[1]);
        lines.push_back(label);
    }
    return lines;
}

// Builds the group from the page's values and hands it over with its first button point as
// the grip: mode 103 lays it along the line picked next (at the page's drop from its end),
// mode 101 puts it on the captured point. The page's values are not kept.
void Form袖::Img_ボタン実行_MouseDown(int, int, float, float) {
    const Button_Hole_Values v = Button_Hole_Page(*this);
    Gen_Piece_Count = 0;
    Register_Panel_Lines(*this, Button_Hole_Lines(v));
    const bool along_line = Check配置.Value() == platform::vbChecked;
    const float drop = Box_Value(Com下がり);
    Grip_X = 0;
    Grip_Y = 0;
    Drag_Count = 0;
    Piece_Copy_Moved = false;
    Sel_Count = Gen_Piece_Count;
    Placing = -1;
    Piece_Placing_Start(along_line ? Mode_Place_Piece2 : Mode_Place_Piece);
    Button_Drop = drop;
    終了();
    Form2().pic9.SetFocus();
    Cmd_Name = "Grup移動";
}

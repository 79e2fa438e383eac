// The finishing window's test fixture: the drafting window shown, canvas gestures over it, a
// part put into layer 1, the window opened on it through the parts menu or a mode name, and
// presses on its canvas and pictures at their own scales.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/messages.h"
#include "app/modes.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "drafting/canvas_gestures.h"
#include "drafting/menus/submenu_fixture.h"
#include "finishing/F裏.h"
#include "finishing/F裏_table.h"
#include "garment/sub_line_table.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/sheet.h"

using Points = std::vector<std::pair<float, float>>;
using Line_State = std::tuple<Points, std::vector<int>, float>;

constexpr float Part_Group = 1234515;

class F裏_Test : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        gestures.emplace(*f);
        gestures->Set_Up(0.004f, 0, 0);
    }
    static int Put(const Points& pts, int layer = 1, float group = Part_Group) {
        const int line = ++Line_Count[layer];
        Line_Npts[layer][line] = static_cast<std::int16_t>(pts.size());
        for (std::size_t p = 0; p < pts.size(); ++p) {
            Line_X[layer][line][p + 1] = pts[p].first;
            Line_Y[layer][line][p + 1] = pts[p].second;
        }
        Line_Attr[layer][line][0] = 15;
        Line_Attr[layer][line][5] = 1;
        Line_Group[layer][line] = group;
        Line_Name[layer][line] = std::string(50, ' ');
        return line;
    }
    // The 20 x 10 cm rectangle of four white lines.
    static void Rectangle() {
        Layer_Count = 1;
        Put({{0, 0}, {200000, 0}});
        Put({{200000, 0}, {200000, 100000}});
        Put({{200000, 100000}, {0, 100000}});
        Put({{0, 100000}, {0, 0}});
    }
    static std::vector<Line_State> Layer_1() {
        std::vector<Line_State> lines;
        for (int line = 1; line <= Line_Count[1]; ++line) {
            Points pts;
            for (int p = 1; p <= Line_Npts[1][line]; ++p) pts.emplace_back(Line_X[1][line][p], Line_Y[1][line][p]);
            lines.emplace_back(pts, std::vector<int>(Line_Attr[1][line], Line_Attr[1][line] + 7), Line_Group[1][line]);
        }
        return lines;
    }
    // Parts row 25 ("グレーデング"), then a click on the drawing at (x, y).
    class F裏& Open_Grading(float x = 100000, float y = 0) {
        Hover(5.5f);
        Click_Row(f->PicMenu6, 25);
        gestures->Click(x, y);
        return F裏();
    }
    // Opened on a part without the menu, for another mode name; null when nothing opened.
    class F裏* Open(const std::string& mode_name, float x = 100000, float y = 0) {
        Mode_Name = mode_name;
        Tool_Mode = Mode_Part_For_Finish;
        gestures->Click(x, y);
        return platform::Forms::Loaded<class F裏>() ? &F裏() : nullptr;
    }
    static void Pu_Press(class F裏& w, float cx, float cy, int button = 1) {
        platform::Simulate::Mouse_Down(w.Pu, Px(w.Pu, cx), Py(w.Pu, cy), button);
    }
    static void Pu_Move(class F裏& w, float cx, float cy) {
        platform::Simulate::Mouse_Move(w.Pu, Px(w.Pu, cx), Py(w.Pu, cy), 1);
    }
    static void Pu_Release(class F裏& w, float cx, float cy, int button = 1) {
        platform::Simulate::Mouse_Up(w.Pu, Px(w.Pu, cx), Py(w.Pu, cy), button);
    }
    static void Pu_Click(class F裏& w, float cx, float cy, int button = 1) {
        Pu_Press(w, cx, cy, button);
        Pu_Release(w, cx, cy, button);
    }
    // A model point on the canvas of the window's view.
    static void Pu_Click_Model(class F裏& w, float x, float y) { Pu_Click(w, w.Canvas_X_Of(x), w.Canvas_Y_Of(y)); }
    static void Zoom_Cell(class F裏& w, int cell) {
        const int x = Px(w.Pic_Zoom, cell - 0.5f), y = Py(w.Pic_Zoom, 0.5f);
        platform::Simulate::Mouse_Down(w.Pic_Zoom, x, y);
        platform::Simulate::Mouse_Up(w.Pic_Zoom, x, y);
    }
    // A press and release at (x, y) of a picture box's own scale.
    static void Press(platform::PictureBox& box, float x, float y, int button = 1) {
        platform::Simulate::Mouse_Down(box, Px(box, x), Py(box, y), button);
        platform::Simulate::Mouse_Up(box, Px(box, x), Py(box, y), button);
    }
    static int Px(platform::PictureBox& box, float x) { return static_cast<int>(box.Event_X_To_Pixel(x)); }
    static int Py(platform::PictureBox& box, float y) { return static_cast<int>(box.Event_Y_To_Pixel(y)); }

    std::optional<Canvas_Gestures> gestures;
};

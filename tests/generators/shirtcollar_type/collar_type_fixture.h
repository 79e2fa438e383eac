// The collar-type window opened the way the user opens it: a back and a front neckline on
// layer 1 (10 and 12 cm along the X axis by default), sewing-box row 3, two clicks on the lines.
#pragma once

#include <cmath>
#include <string>

#include "app/modes.h"
#include "app/tool_state.h"
#include "commands/measure_along.h"
#include "commands/placing.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "garment/collar_fit.h"
#include "generators/shirtcollar/F衿1.h"
#include "platform/dialogs.h"
#include "platform/simulate.h"

class Collar_Type_Test : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        gestures->Set_Up(0.002f, 20000, 100000);
    }
    // The two necklines end to end on the X axis, then the two picks of mode 100.
    class F衿1& Open(float back = 100000, float front = 120000) {
        Put_Line(1, {{0, 0}, {back, 0}});
        Put_Line(2, {{back, 0}, {back + front, 0}});
        return Reopen(back, front);
    }
    // The picks again on the lines already there.
    class F衿1& Reopen(float back = 100000, float front = 120000) {
        Menu_Row(form->PicMenu5, 3);
        gestures->Click(back / 2, 0);
        gestures->Click(back + front / 2, 0);
        return F衿1();
    }
    // A press (and its release) on the picture menu at (X, Y) of its 3 x 6 scale.
    static void Menu_Press(class F衿1& w, float x, float y) {
        w.Pic衿_MouseDown(1, 0, x, y);
        if (platform::Forms::Loaded<class F衿1>()) w.Pic衿_MouseUp(1, 0, x, y);
    }
    static void Menu_Cell(class F衿1& w, int cell) {
        Menu_Press(w, static_cast<float>((cell - 1) % 3) + 0.5f, static_cast<float>((cell - 1) / 3) + 0.5f);
    }
    // Menu cells 1..cells each pressed in the window opened anew on the two necklines alone (model
    // units), any message answered, then `drafted(window)`, the window closed and the mode ended
    // afterwards. A cell handed over at once has closed the window before `drafted`.
    template <class Drafted>
    void Each_Cell(float back, float front, int cells, Drafted&& drafted) {
        Line_Count[1] = 0;
        Put_Line(1, {{0, 0}, {back, 0}});
        Put_Line(2, {{back, 0}, {back + front, 0}});
        for (int cell = 1; cell <= cells; ++cell) {
            SCOPED_TRACE("type " + std::to_string(cell));
            platform::Dialog_Script::Clear();
            for (int k = 0; k < 3; ++k) platform::Dialog_Script::Answer_Message(platform::vbContinue);
            class F衿1& w = Reopen(back, front);
            Menu_Cell(w, cell);
            platform::Dialog_Script::Clear();
            drafted(w);
            platform::Dialog_Script::Clear();
            platform::Forms::Unload<class F衿1>();
            Tool_Mode = 0;
        }
    }
    static void Choose(platform::ComboBox& box, const std::string& item) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == item) {
                box.ListIndex(i);
                return;
            }
        ADD_FAILURE() << "no item " << item;
    }
    // Length of the control polygon of piece line i (model units).
    static double Polygon_Length(int i) {
        double length = 0;
        for (int j = 2; j <= Aux_Count[i]; ++j)
            length += std::hypot(Piece_X[i][j] - Piece_X[i][j - 1], Piece_Y[i][j] - Piece_Y[i][j - 1]);
        return length;
    }
};

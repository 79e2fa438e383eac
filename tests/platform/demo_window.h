// A small window built with the platform layer the way the program's windows are: controls as
// members, handlers named control + event, a control array, a menu. The tests drive it and
// the screenshot program shows it.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// The constructor lays out the controls and connects them to the private handlers, which append
// lines to events; Text1_KeyPress alone logs nothing and only edits the key. Tests clear events,
// act, then compare the list exactly, so the wording and number format of an entry are part of
// what they check.
class F_Demo : public platform::Form {
public:
    F_Demo() {
        Caption("デモ窓　日本語の表示");
        ScaleMode(platform::vbPixels);
        // The window's own size is in twips, 15 to a pixel, whatever ScaleMode says: 640 * 15 =
        // 9600. The controls placed directly on it use pixels.
        Move(0, 0, 640 * 15.0f, 480 * 15.0f);
        pic9.Move(10, 10, 404, 304);
        pic9.BackColor(platform::vbWhite);
        pic9.MouseDown.Connect(this, &F_Demo::pic9_MouseDown);
        pic9.MouseMove.Connect(this, &F_Demo::pic9_MouseMove);
        pic9.MouseUp.Connect(this, &F_Demo::pic9_MouseUp);
        pic9.Click.Connect(this, &F_Demo::pic9_Click);
        Frm1.Move(420, 10, 200, 300);
        Frm1.Caption("設　定");
        // Positions inside Frm1 are in twips, not the window's pixels: 150 is 10 pixels in, and
        // 2700 is 180 wide, which fits the 200-pixel frame.
        Lbl_Info.Move(150, 300, 2700, 400);
        Lbl_Info.Caption("寸法を入力して下さい");
        Text1.Move(150, 800, 2700, 400);
        Text1.KeyPress.Connect(this, &F_Demo::Text1_KeyPress);
        Text1.Change.Connect(this, &F_Demo::Text1_Change);
        Chec直交.Move(150, 1300, 2700, 400);
        Chec直交.Caption("直交");
        Chec直交.Click.Connect(this, &F_Demo::Chec直交_Click);
        Cmb単位.Move(150, 1800, 2700, 400);
        Cmb単位.Click.Connect(this, &F_Demo::Cmb単位_Click);
        Com登録.Move(150, 2400, 2700, 500);
        Com登録.Caption("登　録");
        Com登録.Click.Connect(this, &F_Demo::Com登録_Click);
        // Left edges fall at 10, 50, 90 and 130, so the 32-pixel images stand 8 apart.
        for (int i = 0; i <= 3; ++i) Img(i).Move(10 + 40.0f * i, 330, 32, 32);
        Img.On(&platform::Image::MouseDown, this, &F_Demo::Img_MouseDown);
        Img.On(&platform::Image::Click, this, &F_Demo::Img_Click);
        Sub設定.Caption("設定(&S)");
        Sub線.Caption("線");
        Sub線.Click.Connect(this, &F_Demo::Sub線_Click);
    }

    platform::PictureBox pic9{this};
    // Declared before the controls that take its address, so it is built before them and destroyed
    // after them.
    platform::Frame Frm1{this};
    platform::Label Lbl_Info{&Frm1};
    platform::TextBox Text1{&Frm1};
    platform::CheckBox Chec直交{&Frm1};
    platform::ComboBox Cmb単位{&Frm1};
    platform::CommandButton Com登録{&Frm1};
    platform::Control_Array<platform::Image> Img{this, 0, 3};
    platform::Menu Sub設定{this};
    platform::Menu Sub線{&Sub設定};

    // What the handlers saw, in order.
    std::vector<std::string> events;
    int activations = 0;
    int openings = 0;
    // Copied into Cancel by Form_QueryUnload; set it before closing the window to choose the
    // answer.
    int query_cancel = 0;

protected:
    void Form_Load() override {
        Cmb単位.AddItem("mm");
        Cmb単位.AddItem("Cm");
        Cmb単位.AddItem("inc");
        events.push_back("Load");
    }
    // Counted but not logged, so an opening adds no entry to events.
    void Form_Open() override { ++openings; }
    void Form_Activate() override {
        ++activations;
        events.push_back("Activate");
    }
    void Form_Deactivate() override { events.push_back("Deactivate"); }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        events.push_back("QueryUnload " + std::to_string(UnloadMode));
        Cancel = query_cancel;
    }
    void Form_Unload(int&) override { events.push_back("Unload"); }

private:
    // Starts with a space so it can follow an event name directly: 1, 0, 5, 2.5 gives " 1 0 5.00
    // 2.50".
    static std::string Args(int Button, int Shift, float X, float Y) {
        char text[96];
        std::snprintf(text, sizeof text, " %d %d %.2f %.2f", Button, Shift, X, Y);
        return text;
    }
    void pic9_MouseDown(int Button, int Shift, float X, float Y) { events.push_back("pic9_MouseDown" + Args(Button, Shift, X, Y)); }
    void pic9_MouseMove(int Button, int Shift, float X, float Y) { events.push_back("pic9_MouseMove" + Args(Button, Shift, X, Y)); }
    void pic9_MouseUp(int Button, int Shift, float X, float Y) { events.push_back("pic9_MouseUp" + Args(Button, Shift, X, Y)); }
    void pic9_Click() { events.push_back("pic9_Click"); }
    // Digits only; "." becomes "0"; anything else is dropped.
    void Text1_KeyPress(int& KeyAscii) {
        if (KeyAscii == '.') KeyAscii = '0';
        else if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    }
    void Text1_Change() { events.push_back("Text1_Change " + Text1.Text()); }
    // Value already holds the new state here: a click on a box at 1 logs 0.
    void Chec直交_Click() { events.push_back("Chec直交_Click " + std::to_string(Chec直交.Value())); }
    void Cmb単位_Click() { events.push_back("Cmb単位_Click " + Cmb単位.Text()); }
    void Com登録_Click() { events.push_back("Com登録_Click"); }
    void Img_MouseDown(int Index, int Button, int Shift, float X, float Y) {
        Img(Index).BorderStyle(1);
        events.push_back("Img_MouseDown " + std::to_string(Index) + Args(Button, Shift, X, Y));
    }
    void Img_Click(int Index) { events.push_back("Img_Click " + std::to_string(Index)); }
    void Sub線_Click() { events.push_back("Sub線_Click"); }
};

inline F_Demo& Demo() { return platform::Forms::Get<F_Demo>(); }

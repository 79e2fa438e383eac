// Windows (forms). A window of the program is a class named like the window, deriving from
// Form, holding its controls as members named like the controls and wiring their events to
// member handlers named control + event:
//
//     class F_Demo : public platform::Form {
//     public:
//         F_Demo() {
//             Caption("デモ");
//             pic9.MouseDown.Connect(this, &F_Demo::pic9_MouseDown);
//             Img.On(&platform::Image::Click, this, &F_Demo::Img_Click);
//         }
//         platform::Frame Frm1{this};
//         platform::PictureBox pic9{&Frm1};          // inside the frame
//         platform::Control_Array<platform::Image> Img{this, 0, 3};   // Img(0) .. Img(3)
//         platform::TextBox info{this};
//     protected:
//         void Form_Load() override { info.Text(" "); }
//     private:
//         void pic9_MouseDown(int Button, int Shift, float X, float Y);
//         void Img_Click(int Index);
//     };
//     F_Demo& F_Demo_() { return platform::Forms::Get<F_Demo>(); }  // one program-wide instance
//
// Get<T>() creates the window on first use and runs Form_Load; Unload() forgets the instance
// (the next Get<T>() makes a fresh one). Geometry of the window is in twips; its children are
// placed in the window's scale (ScaleMode twips by default, pixels or a user scale).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/control.h"
#include "platform/drawing.h"

namespace platform {

class Menu;

// An input of the user that reaches a window: a mouse press, a double click, a key press or a
// wheel notch (never a move, a release, the focus or a paint).
struct Window_Input {
    enum Kind { Press, Double_Click, Key, Wheel };
    Kind kind = Press;
    // The control it reaches (an inner part of a control counts as the control); null for the
    // window itself and for the entries of its menus.
    Control* control = nullptr;
    int button = 0;   // Press: 1 left, 2 right, 4 middle
};

// QueryUnload modes.
constexpr int vbFormControlMenu = 0;   // the user closed the window
constexpr int vbFormCode = 1;          // Unload called by code
constexpr int vbAppWindows = 2;
constexpr int vbAppTaskManager = 3;
constexpr int vbFormMDIForm = 4;

// WindowState values.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;
constexpr int vbMaximized = 2;

// Show modes.
constexpr int vbModeless = 0;
constexpr int vbModal = 1;

class Form : public Container, public Drawing_Surface {
public:
    Form();
    ~Form() override;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // ---- geometry (twips) ----
    float Left() const;
    void Left(float value);
    float Top() const;
    void Top(float value);
    float Width() const;
    void Width(float value);
    float Height() const;
    void Height(float value);
    void Move(float left);
    void Move(float left, float top);
    void Move(float left, float top, float width);
    void Move(float left, float top, float width, float height);

    std::string Caption() const;
    void Caption(std::string_view value);
    bool Visible() const;
    void Visible(bool value);
    bool Enabled() const;
    void Enabled(bool value);
    int WindowState() const;
    void WindowState(int value);
    // 0 none, 1 fixed single, 2 sizable, 3 fixed dialog, 4 fixed tool window, 5 sizable tool.
    int BorderStyle() const;
    void BorderStyle(int value);
    long BackColor() const;
    void BackColor(long value);
    long ForeColor() const;
    void ForeColor(long value);
    std::string FontName() const;
    void FontName(std::string_view value);
    float FontSize() const;
    void FontSize(float value);
    bool FontBold() const;
    void FontBold(bool value);
    bool KeyPreview() const;
    void KeyPreview(bool value);
    int MousePointer() const;
    void MousePointer(int value);
    void MouseIcon(std::string_view cursor_file);
    std::string Tag() const;
    void Tag(std::string_view value);

    // ---- life ----
    // Shows the window; vbModal runs a local event loop until the window is hidden or unloaded.
    void Show(int modal = vbModeless);
    void Hide();
    // Unloads the window: QueryUnload (vbFormCode) and Unload may cancel; otherwise the window
    // is closed and the program forgets its instance. Returns false when cancelled. Called while
    // the window's own QueryUnload or Unload runs, it returns true at once: the unload under
    // way closes the window when those handlers end.
    bool Unload();
    void SetFocus();
    void Refresh();
    bool Is_Active() const;
    // The menu bar's top-level menus are Menu members constructed with this window.

    // The layer's own: the program's door. Every Window_Input of every window (its controls, the
    // window itself, the entries of its menus, its wheel) passes it before any handler of the
    // input runs: the views in the tables end there unless the input goes to a control or window
    // a view owns (Input_Gate of core/model/working_states.h, given the control, the frames
    // around it and this window). A window added later is covered without a line of its own.
    void Pass_Input_Door(const Window_Input& input);

    // The layer's own.
    QWidget* Child_Host() override;
    QWidget* Window_Widget() const;
    Form& Owner_Form() override { return *this; }
    double Child_X_To_Pixels(double x) const override;
    double Child_Y_To_Pixels(double y) const override;
    double Child_Width_To_Pixels(double w) const override;
    double Child_Height_To_Pixels(double h) const override;
    void Raise_Load();
    void Raise_Activate();
    void Raise_Deactivate();
    void Raise_Resize();
    void Raise_Paint();
    // QueryUnload + Unload; true when the window may close.
    bool Raise_Closing(int unload_mode);
    void Raise_Key_Down(int& key_code, int shift);
    void Raise_Key_Press(int& key_ascii);
    void Raise_Key_Up(int& key_code, int shift);
    void Raise_Mouse(int kind, int button, int shift, float x, float y);
    void Raise_Click();
    void Raise_DblClick();
    void Raise_DragDrop(Control& source, float x, float y);
    void Attach_Menu(Menu* menu);
    bool Is_Loaded() const;
    // True while and after the window closes for good: no event reaches its handlers then.
    bool Events_Suppressed() const;
    Surface_Impl& Surface_State();
    void Client_Resized(int width, int height);
    void Window_Geometry_Changed();
    void Window_State_Changed();
    // Closes the window and forgets its instance, without asking.
    void Finish_Unload();
    struct Form_Impl;

protected:
    // Events of the window; override the ones the window handles.
    virtual void Form_Load() {}
    // The window's set-up for what it was opened with: raised once per opening, at the first
    // activation after Load or after a Show of the window while it was hidden or not the active
    // window, just before that Activate. An activation by the user (back from another window, a
    // message box closed) raises only Activate, so it never resets what the user set in the
    // window nor what it was opened with.
    virtual void Form_Open() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) {}
    virtual void Form_Unload(int& Cancel) {}
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) {}
    virtual void Form_KeyPress(int& KeyAscii) {}
    virtual void Form_KeyUp(int& KeyCode, int Shift) {}
    virtual void Form_MouseDown(int Button, int Shift, float X, float Y) {}
    virtual void Form_MouseMove(int Button, int Shift, float X, float Y) {}
    virtual void Form_MouseUp(int Button, int Shift, float X, float Y) {}
    virtual void Form_Click() {}
    virtual void Form_DblClick() {}
    virtual void Form_DragDrop(Control& Source, float X, float Y) {}

    void Surface_Font(std::string& name, float& size, bool& bold, bool& italic,
                      bool& underline) const override;
    void Scale_Changed() override;

private:
    void Place();
    std::unique_ptr<Form_Impl> form_;
};

// The program-wide instances of the windows.
class Forms {
public:
    // The instance of window class T: created (and loaded) on first use.
    template <class T>
    static T& Get() {
        if (Form* f = Find(typeid(T))) return static_cast<T&>(*f);
        auto created = std::make_unique<T>();
        T& ref = *created;
        Adopt(typeid(T), std::move(created));
        return ref;
    }
    template <class T>
    static bool Loaded() { return Find(typeid(T)) != nullptr; }
    template <class T>
    static void Unload() {
        if (Form* f = Find(typeid(T))) f->Unload();
    }
    // The loaded windows, in loading order.
    static std::vector<Form*> All();
    // Unloads every window without asking (QueryUnload is not raised); they are destroyed
    // once the handler that called this has returned to the event loop.
    static void Unload_All();
    // The window that is active among the program's own windows, or null.
    static Form* Active();

    static Form* Find(std::type_index type);
    static void Adopt(std::type_index type, std::unique_ptr<Form> form);
    static void Forget(Form* form);
};

// What the window shows now, its menu bar and controls included, as a picture (a screenshot of
// the window alone, also offscreen).
Picture Form_Picture(Form& form);

}  // namespace platform

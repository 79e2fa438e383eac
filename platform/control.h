// Controls: children of a window, a frame or a picture box.
//
// Every property is a getter/setter pair named as the original toolkit names it:
//     info.Text("寸法を入力");   std::string t = info.Text();
//     Frm1.Left(-100000000);    Frm1.Left() == -100000000   (stored exactly as set)
// Positions and sizes are in the units of the container: the window's scale (twips unless the
// window sets ScaleMode pixels or a user scale), twips inside a frame, the picture box's scale
// inside a picture box.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/picture.h"
#include "platform/screen.h"

class QWidget;

namespace platform {

class Control;
class Form;

// Mouse pointer shapes (MousePointer values).
constexpr int vbDefault = 0;
constexpr int vbArrow = 1;
constexpr int vbCrosshair = 2;
constexpr int vbIbeam = 3;
constexpr int vbSizePointer = 5;
constexpr int vbSizeNESW = 6;
constexpr int vbSizeNS = 7;
constexpr int vbSizeNWSE = 8;
constexpr int vbSizeWE = 9;
constexpr int vbUpArrow = 10;
constexpr int vbHourglass = 11;
constexpr int vbNoDrop = 12;
constexpr int vbArrowHourglass = 13;
constexpr int vbArrowQuestion = 14;
constexpr int vbSizeAll = 15;
constexpr int vbCustom = 99;

// Something that holds controls: a window, a frame or a picture box. It maps the positions
// of its children from its own units to pixels.
class Container {
public:
    virtual ~Container();
    // Pixels of a child position/extent given in this container's units.
    virtual double Child_X_To_Pixels(double x) const = 0;
    virtual double Child_Y_To_Pixels(double y) const = 0;
    virtual double Child_Width_To_Pixels(double w) const = 0;
    virtual double Child_Height_To_Pixels(double h) const = 0;
    virtual Form& Owner_Form() = 0;
    // The layer's own: the widget that hosts the children.
    virtual QWidget* Child_Host() = 0;

    void Add_Child(Control* child);
    void Remove_Child(Control* child);
    // Places every child again (after the container's scale or size changed).
    void Relayout_Children();

private:
    std::vector<Control*> children_;
};

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    float Left() const;
    void Left(float value);
    float Top() const;
    void Top(float value);
    float Width() const;
    void Width(float value);
    float Height() const;
    void Height(float value);
    // Move left [, top [, width [, height]]]: the arguments left out keep their values.
    void Move(float left);
    void Move(float left, float top);
    void Move(float left, float top, float width);
    void Move(float left, float top, float width, float height);

    bool Visible() const;
    void Visible(bool value);
    bool Enabled() const;
    void Enabled(bool value);
    std::string ToolTipText() const;
    void ToolTipText(std::string_view value);
    std::string Tag() const;
    void Tag(std::string_view value);

    virtual long BackColor() const;
    virtual void BackColor(long value);
    virtual long ForeColor() const;
    virtual void ForeColor(long value);

    std::string FontName() const;
    void FontName(std::string_view value);
    float FontSize() const;
    void FontSize(float value);
    bool FontBold() const;
    void FontBold(bool value);
    bool FontItalic() const;
    void FontItalic(bool value);
    bool FontUnderline() const;
    void FontUnderline(bool value);

    int MousePointer() const;
    void MousePointer(int value);
    // The picture of the custom pointer (MousePointer vbCustom), e.g. a .cur file.
    void MouseIcon(std::string_view cursor_file);

    // Index in its control array; -1 for a single control.
    int Index() const;
    std::string Name() const;
    void Name(std::string_view value);

    Form& Parent();
    Container& Container_Of();

    // 0 manual, 1 automatic: pressing the control drags it; dropping it raises DragDrop of
    // the control or window under the pointer with this control as Source.
    int DragMode() const;
    void DragMode(int value);
    // 0 cancel, 1 begin (follows the pointer until the button is released), 2 drop here.
    void Drag(int action = 1);
    // 0 none, 1 manual: files dropped from the desktop raise OLEDragDrop.
    int OLEDropMode() const;
    void OLEDropMode(int value);

    // Screen pixel of a point given in the units of the control's mouse events (its scale),
    // for moving the mouse cursor onto it with SetCursorPos.
    Cursor_Point Screen_Position(float x, float y) const;

    void SetFocus();
    bool Has_Focus() const;
    // Place in the window's tab order: Tab moves the focus from a control to the one with the
    // next higher TabIndex. Controls whose TabIndex was never set keep their creation order
    // around the ordered ones. -1 until set.
    int TabIndex() const;
    void TabIndex(int value);
    void Refresh();
    // 0 = bring to front, 1 = send to back.
    void ZOrder(int position = 0);
    // Place among the controls of the same container, counted from the back (0); -1 when the
    // control has no window of its own.
    int Stack_Position() const;

    // Events. Mouse X/Y are in the control's own scale where it has one (picture box),
    // otherwise in twips. Button: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt.
    Event<> Click;
    Event<> DblClick;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<int&, int> KeyDown;   // KeyCode (set 0 to swallow), Shift
    Event<int&> KeyPress;       // KeyAscii (change it, or set 0 to cancel the character)
    Event<int&, int> KeyUp;
    Event<int, int, float, float> MouseDown;  // Button, Shift, X, Y
    Event<int, int, float, float> MouseMove;
    Event<int, int, float, float> MouseUp;
    Event<Control&, float, float> DragDrop;          // Source, X, Y
    Event<Control&, float, float, int> DragOver;     // Source, X, Y, State
    // Files (full paths) dropped from the desktop, Button, Shift, X, Y.
    Event<const std::vector<std::string>&, int, int, float, float> OLEDragDrop;

    // The layer's own.
    QWidget* Widget() const;
    // The control whose widget this is (or holds it), null for none.
    static Control* Of_Widget(QWidget* widget);
    void Set_Index(int index);
    // Converts a pixel position inside the control into the units its mouse events use.
    virtual float Pixel_To_Event_X(double px) const;
    virtual float Pixel_To_Event_Y(double py) const;
    virtual double Event_X_To_Pixel(float x) const;
    virtual double Event_Y_To_Pixel(float y) const;
    void Relayout();

    struct Impl;

protected:
    Control(Container* container, QWidget* widget);
    Impl& impl() const { return *impl_; }
    // The control's widget was placed or sized again (hidden widgets get no resize events).
    virtual void Geometry_Changed() {}

private:
    friend class Control_Filter;
    std::unique_ptr<Impl> impl_;
};

// Every control of the window, arrays' elements and the controls inside frames and picture
// boxes included, in the order of the window's widgets.
std::vector<Control*> Controls_Of(Form& form);

}  // namespace platform

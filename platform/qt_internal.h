// Private to the platform layer: the bridge between the layer's types and Qt.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/picture.h"

namespace platform {

class Form;

struct Picture::Data {
    QImage image;
};

namespace qt {

inline QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

// A window title as the window system is to show it. Qt puts the application's name in place
// of an empty title; a single blank shows the empty title the window was given.
inline QString Window_Title(std::string_view utf8) {
    return utf8.empty() ? QStringLiteral(" ") : Q(utf8);
}
inline std::string S(const QString& text) { return text.toUtf8().toStdString(); }

// 0x00BBGGRR (system colours resolved) to Qt and back.
inline QRgb To_Rgb(long color) {
    long c = Resolve_Color(color);
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}
inline QColor To_QColor(long color) { return QColor(To_Rgb(color)); }
inline long From_Rgb(QRgb rgb) {
    return static_cast<long>(qRed(rgb)) | (static_cast<long>(qGreen(rgb)) << 8) |
           (static_cast<long>(qBlue(rgb)) << 16);
}

// The font for a name and size in points as the windows give them. Sizes are converted to pixels
// with the screen's twips per pixel, so layouts do not depend on the desktop's DPI setting.
// Windows font names of the Japanese desktop map to the IPA face made to the metrics of the
// Windows face the windows were laid out for (proportional for the UI and P faces, fixed-pitch
// for the plain gothic and mincho), and to Noto CJK where the IPA fonts are not installed: an IPA
// face is one TrueType file of 6 MB whose bold is made from its regular glyphs, where Noto's
// regular and bold are collections of 19 MB each, and the glyphs the windows show keep a third
// of the memory mapped. Other names (such as "Noto Sans CJK JP") are taken as they are.
QFont Make_Font(const std::string& name, float size, bool bold, bool italic, bool underline);

// Button bits (1 left, 2 right, 4 middle) and Shift bits (1 Shift, 2 Ctrl, 4 Alt).
int Button_Code(Qt::MouseButton button);
int Buttons_Code(Qt::MouseButtons buttons);
int Shift_Code(Qt::KeyboardModifiers modifiers);
Qt::MouseButton To_Qt_Button(int button);
Qt::MouseButtons To_Qt_Buttons(int buttons);
Qt::KeyboardModifiers To_Qt_Modifiers(int shift);

// The original's virtual-key code of a key event, and the Qt key of a virtual-key code.
int Key_Code(const QKeyEvent& event);
int Qt_Key(int key_code, bool* keypad);
// The text a virtual-key code types (with Shift), "" for keys without text.
QString Key_Text(int key_code, int shift);

// Ensures the application object exists.
void Ensure_App();

// Makes a shown window the active one. Without a window system (tests) activation is done at
// once, so focus and Activate follow as they would on a desktop.
void Activate_Window(QWidget* window);

// Held while a nested event loop runs (a modal window, a message box, a file dialog, the page
// set-up, a popup menu): windows unloaded meanwhile are destroyed only after every such loop has
// returned, since the code that opened the loop may still be running in them. At its end the
// window that was active when it began is active again, as Windows hands the activation back
// to a dialog's owner (a window system without a window manager gives it to nobody, and one with
// a manager may give it to another window), unless the loop's road showed a window of its own
// that is active now or the opener is hidden or disabled. The keyboard then lies where the
// window's rule puts it when it becomes active (platform/key_home.h).
class Nested_Loop {
public:
    Nested_Loop();
    ~Nested_Loop();
    Nested_Loop(const Nested_Loop&) = delete;
    Nested_Loop& operator=(const Nested_Loop&) = delete;
    static int Depth() { return depth_; }

private:
    static inline int depth_ = 0;
    QPointer<QWidget> opener_;
};

// A file dialog's filter ("Drimosa(*.tca)|*.tca|All|*.*") as Qt's name filters, each
// description with its patterns once ("Drimosa(*.tca)", "All (*.*)").
QStringList Name_Filters(const std::string& filter);

// True for a user's input (mouse, key, wheel, drag and drop, a shortcut key) that reaches a
// disabled widget or a widget of a disabled window. Qt hands such input to the event filters
// before it drops it, so every filter of the layer lets it pass unraised when this says so.
bool Input_Of_Disabled(const QWidget* widget, const QEvent* event);

// Clamps a pixel coordinate into what a widget can hold.
int Clamp_Pixels(double pixels);

// The windows call this when one of their windows became the active one.
void Note_Activated(Form* form);
void Note_Unloaded(Form* form);
// The window was hidden: when it was the active one, the activation passes on as at its unload.
void Note_Hidden(Form* form);

}  // namespace qt
}  // namespace platform

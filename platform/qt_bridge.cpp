/*
 * Translates fonts, mouse buttons, modifiers, keys and pixel coordinates between the layer's own
 * codes and Qt's types, and activates windows. The functions keep no state of their own. Key codes
 * go both ways: by arithmetic for letters, digits and function keys, by switches for the keypad,
 * and through one shared table for the rest. Several Qt keys can share one code, so a trip from Qt
 * to a code and back may end at a different Qt key.
 */
#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

#include "platform/keys.h"
#include "platform/qt_internal.h"
#include "platform/screen.h"

namespace platform::qt {

namespace {

// The fonts for a Windows font name, in the order they are tried (see Make_Font).
QStringList Map_Font_Families(const std::string& name) {
    const QString n = Q(name);
    auto has = [&n](const char* japanese, const char* latin) {
        return n.contains(QString::fromUtf8(japanese)) || n.contains(QLatin1String(latin), Qt::CaseInsensitive);
    };
    // Only the mincho and gothic branches read this, so it being true for an unrelated name does
    // no harm. "MS PGothic" matches "MS P" and "MS UI Gothic" contains UI, so both are
    // proportional; "MS Gothic" is fixed-pitch.
    const bool fixed_pitch = !has("Ｐ", "MS P") && !n.contains(QStringLiteral("UI"));
    if (has("明朝", "Mincho"))
        return {fixed_pitch ? QStringLiteral("IPAMincho") : QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP")};
    const bool gothic = has("ゴシック", "Gothic");
    if (gothic && fixed_pitch) return {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")};
    // Fixed-pitch gothic has already returned, so a gothic name here is proportional. An empty
    // name and the two system faces join it, while an unknown name falls through and is used
    // unchanged.
    if (gothic || n.isEmpty() || has("メイリオ", "Meiryo") || n.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        n.compare(QStringLiteral("System"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    return {n};
}

}  // namespace

QFont Make_Font(const std::string& name, float size, bool bold, bool italic, bool underline) {
    QFont font(Map_Font_Families(name));
    // Steers Qt's substitute to a sans serif face when no family in the list is installed.
    font.setStyleHint(QFont::SansSerif);
    // Points to pixels at the screen's resolution (1440 twips per inch, 72 points per inch).
    double pixels = size * 20.0 / Screen::TwipsPerPixelY();
    // A 9-point font at 15 twips a pixel gives 9 * 20 / 15 = 12 pixels. The lower bound of 1 is
    // needed because Qt accepts only pixel sizes above zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

// Takes a single button, as an event's cause; Buttons_Code combines all that are held. Buttons
// beyond these three give 0.
int Button_Code(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int Buttons_Code(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int Shift_Code(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

// Returns one button even when several bits are set, testing left, right, middle in that order: 6
// gives the right button. To_Qt_Buttons keeps every known bit.
Qt::MouseButton To_Qt_Button(int button) {
    if (button & 1) return Qt::LeftButton;
    if (button & 2) return Qt::RightButton;
    if (button & 4) return Qt::MiddleButton;
    return Qt::NoButton;
}

Qt::MouseButtons To_Qt_Buttons(int buttons) {
    Qt::MouseButtons result;
    if (buttons & 1) result |= Qt::LeftButton;
    if (buttons & 2) result |= Qt::RightButton;
    if (buttons & 4) result |= Qt::MiddleButton;
    return result;
}

Qt::KeyboardModifiers To_Qt_Modifiers(int shift) {
    Qt::KeyboardModifiers result;
    if (shift & 1) result |= Qt::ShiftModifier;
    if (shift & 2) result |= Qt::ControlModifier;
    if (shift & 4) result |= Qt::AltModifier;
    return result;
}

namespace {

struct Key_Pair {
    int qt_key;
    int code;
};

// Keys whose code does not follow from letters, digits and function keys. The symbol keys
// carry the codes of the Japanese keyboard, whichever of their two characters was typed.
constexpr Key_Pair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},         {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},    {Qt::Key_Enter, vbKeyReturn},    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},        {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},      {Qt::Key_PageUp, vbKeyPageUp},   {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},          {Qt::Key_Home, vbKeyHome},       {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},            {Qt::Key_Right, vbKeyRight},     {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},    {Qt::Key_Delete, vbKeyDelete},   {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},           {Qt::Key_Colon, vbKeyColon},     {Qt::Key_Asterisk, vbKeyColon},
    {Qt::Key_Semicolon, vbKeySemicolon}, {Qt::Key_Plus, vbKeySemicolon}, {Qt::Key_Comma, vbKeyComma},
    {Qt::Key_Less, vbKeyComma},       {Qt::Key_Minus, vbKeyMinus},     {Qt::Key_Equal, vbKeyMinus},
    {Qt::Key_Period, vbKeyPeriod},    {Qt::Key_Greater, vbKeyPeriod},  {Qt::Key_Slash, vbKeySlash},
    {Qt::Key_Question, vbKeySlash},   {Qt::Key_At, vbKeyAt},           {Qt::Key_QuoteLeft, vbKeyAt},
    {Qt::Key_BracketLeft, vbKeyOpenBracket}, {Qt::Key_BraceLeft, vbKeyOpenBracket},
    {Qt::Key_yen, vbKeyYen},          {Qt::Key_Bar, vbKeyYen},         {Qt::Key_BracketRight, vbKeyCloseBracket},
    {Qt::Key_BraceRight, vbKeyCloseBracket}, {Qt::Key_AsciiCircum, vbKeyCaret},
    {Qt::Key_AsciiTilde, vbKeyCaret}, {Qt::Key_Backslash, vbKeyBackslash}, {Qt::Key_Underscore, vbKeyBackslash},
};

// Keypad keys: Qt reports digits and operators with the keypad modifier.
int Keypad_Code(int key) {
    // A result of 0 means the key has no keypad code of its own, and Key_Code then goes on to the
    // ordinary lookups, as for an arrow key sent with the keypad modifier.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKeyNumpad0 + (key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Asterisk: return vbKeyMultiply;
        case Qt::Key_Plus: return vbKeyAdd;
        case Qt::Key_Minus: return vbKeySubtract;
        case Qt::Key_Period: return vbKeyDecimal;
        case Qt::Key_Comma: return vbKeyDecimal;
        case Qt::Key_Slash: return vbKeyDivide;
        case Qt::Key_Enter: return vbKeyReturn;
        default: return 0;
    }
}

}  // namespace

int Key_Code(const QKeyEvent& event) {
    int key = event.key();
    if (event.modifiers() & Qt::KeypadModifier) {
        // The keypad must be tried first: its 5 arrives as Qt::Key_5, which the digit range below
        // would turn into the main keyboard's code.
        if (int code = Keypad_Code(key)) return code;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return vbKey0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vbKeyF1 + (key - Qt::Key_F1);
    // Shifted digits of the Japanese keyboard.
    static constexpr Key_Pair shifted_digits[] = {
        {Qt::Key_Exclam, 49}, {Qt::Key_QuoteDbl, 50}, {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
        {Qt::Key_Percent, 53}, {Qt::Key_Ampersand, 54}, {Qt::Key_Apostrophe, 55},
        {Qt::Key_ParenLeft, 56}, {Qt::Key_ParenRight, 57},
    };
    for (const auto& p : shifted_digits)
        if (p.qt_key == key) return p.code;
    // Each Qt key stands once in the table, so the order of rows does not matter in this
    // direction; it does in Qt_Key. A key found nowhere gives 0.
    for (const auto& p : kKeys)
        if (p.qt_key == key) return p.code;
    return 0;
}

// The keypad flag must point to a bool and is written on every path. It is needed because keypad
// and main keys share Qt keys: vbKeyNumpad0 + 7 and vbKey0 + 7 both give Qt::Key_7, and only the
// flag differs.
int Qt_Key(int code, bool* keypad) {
    *keypad = false;
    if (code >= vbKeyA && code < vbKeyA + 26) return Qt::Key_A + (code - vbKeyA);
    if (code >= vbKey0 && code < vbKey0 + 10) return Qt::Key_0 + (code - vbKey0);
    if (code >= vbKeyF1 && code < vbKeyF1 + 24) return Qt::Key_F1 + (code - vbKeyF1);
    if (code >= vbKeyNumpad0 && code < vbKeyNumpad0 + 10) {
        *keypad = true;
        return Qt::Key_0 + (code - vbKeyNumpad0);
    }
    switch (code) {
        case vbKeyMultiply: *keypad = true; return Qt::Key_Asterisk;
        case vbKeyAdd: *keypad = true; return Qt::Key_Plus;
        case vbKeySubtract: *keypad = true; return Qt::Key_Minus;
        case vbKeyDecimal: *keypad = true; return Qt::Key_Period;
        case vbKeyDivide: *keypad = true; return Qt::Key_Slash;
        default: break;
    }
    // The first row with the code wins, so the preferred Qt key must stand before its
    // alternatives: vbKeyColon gives Key_Colon rather than Key_Asterisk, and vbKeyReturn gives
    // Key_Return rather than Key_Enter.
    for (const auto& p : kKeys)
        if (p.code == code) return p.qt_key;
    return Qt::Key_unknown;
}

QString Key_Text(int code, int shift) {
    bool upper = shift & 1;
    // With Ctrl or Alt held no key types text, whatever the Shift bit says.
    if (shift & (2 | 4)) return {};
    if (code >= vbKeyA && code < vbKeyA + 26)
        return QString(QChar((upper ? 'A' : 'a') + (code - vbKeyA)));
    if (code >= vbKey0 && code < vbKey0 + 10) {
        // Indexed by the digit: Shift+2 reads shifted[2], a double quote. The blank at index 0
        // only holds the place, as Shift+0 types nothing. The characters match shifted_digits in
        // Key_Code and must be changed together with it.
        static const char shifted[] = " !\"#$%&'()";
        if (upper) return code == vbKey0 ? QString() : QString(QChar(shifted[code - vbKey0]));
        return QString(QChar('0' + (code - vbKey0)));
    }
    // Keypad digits ignore Shift, unlike the main row.
    if (code >= vbKeyNumpad0 && code < vbKeyNumpad0 + 10) return QString(QChar('0' + (code - vbKeyNumpad0)));
    switch (code) {
        case vbKeyBack: return QStringLiteral("\b");
        case vbKeyTab: return QStringLiteral("\t");
        case vbKeyReturn: return QStringLiteral("\r");
        case vbKeyEscape: return QString(QChar(27));
        case vbKeySpace: return QStringLiteral(" ");
        case vbKeyMultiply: return QStringLiteral("*");
        case vbKeyAdd: return QStringLiteral("+");
        case vbKeySubtract: return QStringLiteral("-");
        case vbKeyDecimal: return QStringLiteral(".");
        case vbKeyDivide: return QStringLiteral("/");
        case vbKeyColon: return upper ? QStringLiteral("*") : QStringLiteral(":");
        case vbKeySemicolon: return upper ? QStringLiteral("+") : QStringLiteral(";");
        case vbKeyComma: return upper ? QStringLiteral("<") : QStringLiteral(",");
        case vbKeyMinus: return upper ? QStringLiteral("=") : QStringLiteral("-");
        case vbKeyPeriod: return upper ? QStringLiteral(">") : QStringLiteral(".");
        case vbKeySlash: return upper ? QStringLiteral("?") : QStringLiteral("/");
        case vbKeyAt: return upper ? QStringLiteral("`") : QStringLiteral("@");
        case vbKeyOpenBracket: return upper ? QStringLiteral("{") : QStringLiteral("[");
        // Without Shift this key and vbKeyBackslash type the same character; their shifted
        // characters differ.
        case vbKeyYen: return upper ? QStringLiteral("|") : QStringLiteral("\\");
        case vbKeyCloseBracket: return upper ? QStringLiteral("}") : QStringLiteral("]");
        case vbKeyCaret: return upper ? QStringLiteral("~") : QStringLiteral("^");
        case vbKeyBackslash: return upper ? QStringLiteral("_") : QStringLiteral("\\");
        default: return {};
    }
}

// A null or hidden window is left alone.
void Activate_Window(QWidget* window) {
    if (!window || !window->isVisible()) return;
    window->activateWindow();
    // Offscreen, no window manager answers the request, so the window is made active directly,
    // unless the call above already did it.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen") && QApplication::activeWindow() != window)
        QApplication::setActiveWindow(window);
}

bool Input_Of_Disabled(const QWidget* widget, const QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Qt reports a widget as disabled when an ancestor is, so this one test also covers a
            // disabled window. Events not listed, such as painting, give false even for a disabled
            // widget.
            return !widget->isEnabled();
        default:
            return false;
    }
}

int Clamp_Pixels(double pixels) {
    // NaN and both infinities become 0, not a limit, since std::clamp would let NaN through to the
    // cast.
    if (!std::isfinite(pixels)) return 0;
    // Rounds halves upward (2.5 to 3, -2.5 to -2) and clamps while still in double, because
    // casting a value outside the int range is undefined: 1e12 becomes 8000000.
    return static_cast<int>(std::clamp(std::floor(pixels + 0.5), -8.0e6, 8.0e6));
}

}  // namespace platform::qt

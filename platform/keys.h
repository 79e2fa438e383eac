// Key codes of the original toolkit (Windows virtual-key codes) and its Shift and Button bits.
#pragma once

namespace platform {

// Shift argument bits.
constexpr int vbShiftMask = 1;
// The Shift bits add up, so Ctrl+Shift arrives as 3 (1 + 2); test one modifier with &, since ==
// fails when another is held too.
constexpr int vbCtrlMask = 2;
constexpr int vbAltMask = 4;

// Button argument bits.
constexpr int vbLeftButton = 1;
constexpr int vbRightButton = 2;
// 4 rather than 3, because 3 is the left and right bits together.
constexpr int vbMiddleButton = 4;

constexpr int vbKeyBack = 8;
constexpr int vbKeyTab = 9;
constexpr int vbKeyReturn = 13;
constexpr int vbKeyShift = 16;
constexpr int vbKeyControl = 17;
constexpr int vbKeyMenu = 18;
constexpr int vbKeyEscape = 27;
constexpr int vbKeySpace = 32;
constexpr int vbKeyPageUp = 33;
constexpr int vbKeyPageDown = 34;
constexpr int vbKeyEnd = 35;
constexpr int vbKeyHome = 36;
constexpr int vbKeyLeft = 37;
constexpr int vbKeyUp = 38;
constexpr int vbKeyRight = 39;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;
constexpr int vbKey0 = 48;  // .. vbKey0 + 9
// Equals ASCII 'A', but 'a' is 97, which as a key code is vbKeyNumpad0 + 1; don't compare typed
// characters with these codes.
constexpr int vbKeyA = 65;  // .. vbKeyA + 25
// Separate from the main row: 5 is 53 there and 101 here.
constexpr int vbKeyNumpad0 = 96;  // .. vbKeyNumpad0 + 9
constexpr int vbKeyMultiply = 106;
constexpr int vbKeyAdd = 107;
// 108 is skipped, so the operator codes are not one unbroken run.
constexpr int vbKeySubtract = 109;
constexpr int vbKeyDecimal = 110;
constexpr int vbKeyDivide = 111;
constexpr int vbKeyF1 = 112;  // .. vbKeyF1 + 11
// Keys of the Japanese keyboard: ":" / "*", ";" / "+", "-" / "=", ",", ".", "/", "@", "[",
// "\" / "|", "]", "^", "\" / "_".
constexpr int vbKeyColon = 186;
constexpr int vbKeySemicolon = 187;
constexpr int vbKeyComma = 188;
constexpr int vbKeyMinus = 189;
constexpr int vbKeyPeriod = 190;
constexpr int vbKeySlash = 191;
constexpr int vbKeyAt = 192;
constexpr int vbKeyOpenBracket = 219;
constexpr int vbKeyYen = 220;
constexpr int vbKeyCloseBracket = 221;
constexpr int vbKeyCaret = 222;
// Distinct from vbKeyYen (220), although both keys carry a backslash.
constexpr int vbKeyBackslash = 226;

}  // namespace platform

// Numeric entry: the routines behind the key handlers of the drafting window's entry boxes,
// the upper box Form2.Text1 (a length, distance or count), the lower box Form2.Text2 (an
// angle, a second length or a count) and the degrees-minutes-seconds box Form2.Text度分秒.
// They keep the typed text numeric, keep the values in range (an out-of-range value is
// emptied with a guidance message) and turn a degrees-minutes-seconds entry into degrees.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class TextBox;
}

// The parts of the last degrees-minutes-seconds entry, in degrees: the degrees, the minutes
// / 60, the whole seconds / 3600 and the fraction of a second / 3600.
extern double Angle_A, Angle_B, Dms_Seconds, Dms_Fraction;

// Key-press filter of an entry box, before the character is inserted: lets control keys,
// digits and "." through, and "-" only as the first character; nothing may be typed in front
// of a minus sign. A refused key is set to 0.
// Reads the box's text and selection; writes `key`, and what Input_KeyDot writes.
void Input_NumFilter(platform::TextBox& box, int& key);
// Removes a second decimal point (the one just typed, before the caret), then checks the
// ranges with Input_Range_Check.
// Reads and writes the box's text and selection; writes what Input_Range_Check writes.
void Input_KeyDot(platform::TextBox& box);
// The upper box must hold -360..1000 (0 is never checked); the lower box -360..360 in the
// modes where it holds an angle (2, 4, 21, 23, 39, 113), which is then shown in degrees,
// minutes and seconds, and -360..1000 in the others.
// Reads Form2.Text1, Form2.Text2, Tool_Mode; writes Msg_Text, Angle_Deg, Form2.info,
// Form2.Text1, Form2.Text2, Form2.Text度分秒, the focus.
void Input_Range_Check();
// Converts the entry of Form2.Text度分秒 of the form degrees "." two digits of minutes, two
// digits of seconds "." fraction of a second (12.3045.5 = 12° 30′ 45.5″) into degrees
// written into Form2.Text2 followed by "度へ変換". Any other form changes nothing but the
// degrees text.
// Reads Form2.Text度分秒; writes DMS_Deg_Text, DMS_Min_Text, DMS_Sec_Text, Angle_A, Angle_B,
// Dms_Seconds, Dms_Fraction, Form2.Text2.
void DMS_To_Deg();

// The value of the upper box ("Text1") or the lower box ("Text2") as a tool reads it when it
// acts: a number within the range the box's keys keep (Input_Range_Check's) goes through, one
// outside it (1e39, -1e38, 300 nines) raises basic::Box_Refused naming the box, as every
// window's box refuses, so that no tool draws with it. A text whose leading number is 0 or that
// holds none, as the results the program writes into the boxes (" 距離 = 12cm"), reads as 0,
// as an empty box.
// Reads the box, Tool_Mode.
double Strip_Value(std::string_view box);
// The box's value as a length in model units, from the unit the user works in: within the
// drawing's world (+-1000 cm in that unit), refused as above otherwise.
// Reads the box, Unit_Factor; writes Input_Raw, Input_Model.
float Strip_Length(std::string_view box);

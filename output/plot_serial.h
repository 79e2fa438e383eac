// The HP-GL text of the serial pen and cutting plotter: the commands of a pen polyline, of a
// cut with bridges, and the port settings text from the dialog's ticks. The builders are pure;
// Plot_Polyline_Serial writes through the plotter dialog's serial control.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A plotter coordinate as the commands write it: a blank before zero and positive values, at
// most seven significant digits, no zero before the decimal point.
std::string Plot_Number(float value);

// The commands of a polyline of `count` points (model units): "PU,X,Y;" to the first point,
// floored after the scaling, then one "PD,Xp,Yp,Xi,Yi;" per segment with each later point
// floored before the scaling, (x - 30000 - dx) x scale and (y + 10000 - dy) x scale.
// No command at all when a point is not finite.
std::vector<std::string> Serial_Polyline_Commands(const float* xs, const float* ys, int count, float dx, float dy,
                                                  float scale);
// The same commands handed to `send` one at a time; the first `send` that returns false ends
// the polyline (false back).
bool Send_Serial_Polyline(const float* xs, const float* ys, int count, float dx, float dy, float scale,
                          const std::function<bool(std::string_view)>& send);

// The commands of one cut over points already in plotter units, the first moved back: "PU" to
// the first point, then per segment one "PD" when it is at most 500 units long, else pieces of
// 500 units ("PU" to the piece's start and its "PD") with 4-unit bridges between them and a
// closing "PD" from the last piece's end. Every coordinate is floored.
// No command at all when a point is not finite.
std::vector<std::string> Serial_Cut_Commands(const std::vector<std::pair<double, double>>& points);

// The ticks of the dialog's four pairs.
struct Plot_Ticks {
    bool baud19200 = false, baud9600 = false;
    bool even = false, non = false;
    bool data7 = false, data8 = false;
    bool stop1 = false, stop2 = false;
};
// The port settings text, baud + parity + data bits + stop bits ("9600,e,8,1"): of a pair
// with both ticked the second wins; a pair with neither ticked contributes nothing.
std::string Serial_Settings_Text(const Plot_Ticks& ticks);

// Sends points 1..Plot_Count of the plot polyline through the plotter dialog's serial control
// (the dialog is made if it is not there), one write per command; the first failing write
// ends the polyline quietly. The port must be open already.
// Reads Plot_Count, Plot_X/Plot_Y, Delta_X/Y, Plot_Scale.
void Plot_Polyline_Serial();

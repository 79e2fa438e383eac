/*
 * Turns point lists into pen commands for the serial plotter. Send_Serial_Polyline does the
 * polyline work: it words the commands one at a time and hands them to a callback, which gathers
 * them into a list for Serial_Polyline_Commands or writes them to the port for
 * Plot_Polyline_Serial. Serial_Cut_Commands leaves the splitting of long segments to Bridged_Cut
 * and only words the pieces. Delta_X, Delta_Y and Plot_Scale must be set before
 * Plot_Polyline_Serial runs.
 */
#include "output/plot_serial.h"

#include <cmath>
#include <cstring>

#include "core/basic/basic.h"
#include "core/model/registers.h"
#include "output/FormOption.h"
#include "output/cutter_print.h"
#include "output/out_line.h"

namespace {

constexpr float Shift_X = 30000, Shift_Y = 10000;   // the sheet's corner against the plotter's origin
constexpr double Cut_Piece = 500, Cut_Bridge = 4;   // plotter units

std::string Floored(double value) { return Plot_Number(static_cast<float>(std::floor(value))); }

}  // namespace

std::string Plot_Number(float value) { return basic::Str(value); }

std::vector<std::string> Serial_Polyline_Commands(const float* xs, const float* ys, int count, float dx, float dy,
                                                  float scale) {
    std::vector<std::string> commands;
    Send_Serial_Polyline(xs, ys, count, dx, dy, scale, [&](std::string_view command) {
        // The view points into a buffer that the next command overwrites, so a callback that keeps
        // the text must copy it.
        commands.emplace_back(command);
        return true;
    });
    return commands;
}

bool Send_Serial_Polyline(const float* xs, const float* ys, int count, float dx, float dy, float scale,
                          const std::function<bool(std::string_view)>& send) {
    // A plotter sent a move to a point that is not finite cuts garbage: such a line is left out.
    for (int i = 1; i <= count; ++i)
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) return true;
    if (count < 1) return true;
    // Each command is written into one buffer: "PD," and the previous point's text, kept from
    // the command before, then the new point's text, which the next command starts from.
    char command[4 * basic::Number_Text_Room + 8] = "PU,";
    char* const from = command + 3;
    char* at = basic::Str_To(from, std::floor((xs[1] - Shift_X - dx) * scale));
    *at++ = ',';
    at = basic::Str_To(at, std::floor((ys[1] + Shift_Y - dy) * scale));
    *at++ = ';';
    if (!send({command, static_cast<std::size_t>(at - command)})) return false;
    command[1] = 'D';
    char* previous_end = at - 1;   // the end of the previous point's text
    for (int i = 2; i <= count; ++i) {
        at = previous_end;
        *at++ = ',';
        char* const point = at;
        // Floored before the scaling, unlike the first point, so a fraction can remain: with dx 0
        // and scale 0.5, x = 31001.5 gives 1001 x 0.5 = 500.5 here but 500 as the first point.
        at = basic::Str_To(at, std::floor(xs[i] - Shift_X - dx) * scale);
        *at++ = ',';
        at = basic::Str_To(at, std::floor(ys[i] + Shift_Y - dy) * scale);
        *at++ = ';';
        if (!send({command, static_cast<std::size_t>(at - command)})) return false;
        // The new point becomes the previous one.
        const std::size_t length = static_cast<std::size_t>(at - 1 - point);
        // The two ranges overlap when the new text is more than one character longer than the old,
        // hence memmove. The length leaves out the semicolon, so the next command goes on with a
        // comma.
        std::memmove(from, point, length);
        previous_end = from + length;
    }
    return true;
}

std::vector<std::string> Serial_Cut_Commands(const std::vector<std::pair<double, double>>& points) {
    std::vector<std::string> commands;
    for (const auto& [x, y] : points)
        if (!std::isfinite(x) || !std::isfinite(y)) return commands;
    if (points.empty()) return commands;
    commands.push_back("PU," + Floored(points[0].first) + "," + Floored(points[0].second) + ";");
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const auto& [ax, ay] = points[i];
        const auto& [bx, by] = points[i + 1];
        Bridged_Cut(ax, ay, bx, by, Cut_Piece, Cut_Bridge,
                    [&](double x1, double y1, double x2, double y2, bool bridged) {
                        const std::string s = Floored(x1) + "," + Floored(y1);
                        // A bridged piece first moves the raised pen to its own start, so a gap
                        // before it stays uncut.
                        if (bridged) commands.push_back("PU," + s + ";");
                        commands.push_back("PD," + s + "," + Floored(x2) + "," + Floored(y2) + ";");
                    });
    }
    return commands;
}

std::string Serial_Settings_Text(const Plot_Ticks& t) {
    // Each field before the stop bits brings its own comma, so an unticked pair leaves no empty
    // field: 9600, 8 and 1 without parity give "9600,8,1".
    std::string text;
    if (t.baud9600)
        text += "9600,";
    else if (t.baud19200)
        text += "19200,";
    if (t.non)
        text += "n,";
    else if (t.even)
        text += "e,";
    if (t.data8)
        text += "8,";
    else if (t.data7)
        text += "7,";
    if (t.stop2)
        text += "2";
    else if (t.stop1)
        text += "1";
    return text;
}

void Plot_Polyline_Serial() {
    platform::Serial_Port& port = FormOption().MSComm1;
    // Capped here because Send_Serial_Polyline reads points 1 to count with no bound of its own.
    const int n = Plot_Count < Poly_Capacity ? Plot_Count : Poly_Capacity;
    Send_Serial_Polyline(Plot_X, Plot_Y, n, Delta_X, Delta_Y, Plot_Scale,
                         [&port](std::string_view command) { return port.Output(command); });
}

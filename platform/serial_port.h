// The serial communications control: a port chosen by its number, its settings as one text
// ("9600,e,8,1": baud, parity, data bits, stop bits), open, close and write a text.
//
//     platform::Serial_Port MSComm1;
//     MSComm1.CommPort(1);                    // /dev/ttyS0, or the device DRIMOSA_COM1 names
//     MSComm1.Settings("9600,e,8,1");
//     if (!MSComm1.PortOpen(true)) ...        // the settings are applied as the port opens
//     if (!MSComm1.Output("IN;")) ...         // returns once the device has taken the text
//     MSComm1.PortOpen(false);
//
// Failures come back as results, never as exceptions. Tests put a stand-in device in place
// of every port (Inject_Serial_Stand_In), which keeps what was written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The parts of a settings text; nullopt for a text that is not four valid parts: a baud of
// 1 or more, parity n, e, o, m or s, data bits 5..8, stop bits 1, 1.5 or 2.
struct Serial_Settings {
    int baud = 0;
    char parity = 'n';
    int data_bits = 8;
    int stop_bits = 1;   // 1, 2, or 3 for 1.5
};
std::optional<Serial_Settings> Parse_Serial_Settings(std::string_view text);

// The device of port `port`: the path DRIMOSA_COM<port> names when set and not empty, else
// /dev/ttyS<port - 1>.
std::string Serial_Device_Path(int port);

class Serial_Port {
public:
    Serial_Port();
    ~Serial_Port();
    Serial_Port(const Serial_Port&) = delete;
    Serial_Port& operator=(const Serial_Port&) = delete;

    int CommPort() const;
    void CommPort(int value);
    std::string Settings() const;
    void Settings(std::string_view value);
    bool PortOpen() const;
    // Opens (true) the device of CommPort with the settings, or closes it (false). Opening
    // fails (false, the port stays closed) when the settings text is not valid or the device
    // cannot be opened with them; closing always succeeds.
    bool PortOpen(bool value);
    // Writes the text and waits until the device has taken it, at most the time the text
    // needs at the baud rate plus two seconds. False when the port is not open or the write
    // failed or timed out.
    bool Output(std::string_view text);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Tests: a device that stands in for every port until the shared state is reset.
struct Serial_Stand_In {
    bool open_fails = false;   // the device cannot be opened
    std::vector<int> failing;  // the writes that fail, counted from 0 over every write tried
    std::string device;        // the device path of the last opening
    std::string settings;      // the settings text of the last opening
    int opens = 0, closes = 0;
    int tried = 0;             // writes tried
    std::vector<std::string> writes;   // every successful write, in order
    std::string Written() const;       // the writes joined
};
void Inject_Serial_Stand_In(std::optional<Serial_Stand_In> stand_in);
// The stand-in in use, or null.
Serial_Stand_In* Serial_Stand_In_Now();

}  // namespace platform

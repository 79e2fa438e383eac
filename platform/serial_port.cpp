#include "platform/serial_port.h"

#include <QSerialPort>
#include <QString>

#include <chrono>
#include <cstdlib>

#include "core/basic/shared_state.h"

namespace platform {

namespace {

std::optional<Serial_Stand_In> stand_in;

void Reset_Stand_In() { stand_in.reset(); }
const basic::Shared_State_Reset serial_reset{&Reset_Stand_In};

// Takes digits only: a sign, a blank or an empty text fails. The limit of nine digits keeps the
// sum inside an int, 999999999 at most. On failure `value` may hold a part already read: "12x"
// leaves 12.
bool Whole_Number(std::string_view text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

constexpr int Extra_Wait_Ms = 2000;

}  // namespace

std::optional<Serial_Settings> Parse_Serial_Settings(std::string_view text) {
    std::vector<std::string_view> parts;
    // Empty parts are kept, so "9600,n,8," still splits into four and fails later on its empty
    // stop bits, while an empty text is one part and fails the count.
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (parts.size() != 4) return std::nullopt;
    Serial_Settings s;
    if (!Whole_Number(parts[0], s.baud) || s.baud < 1) return std::nullopt;
    if (parts[1].size() != 1) return std::nullopt;
    // Setting this bit turns an ASCII capital into its small letter: 'E' (0x45) becomes 'e'
    // (0x65).
    s.parity = static_cast<char>(parts[1][0] | 0x20);
    if (std::string_view("neoms").find(s.parity) == std::string_view::npos) return std::nullopt;
    if (!Whole_Number(parts[2], s.data_bits) || s.data_bits < 5 || s.data_bits > 8) return std::nullopt;
    if (parts[3] == "1.5")
        s.stop_bits = 3;
    else if (!Whole_Number(parts[3], s.stop_bits) || (s.stop_bits != 1 && s.stop_bits != 2))
        return std::nullopt;
    return s;
}

std::string Serial_Device_Path(int port) {
    const std::string name = "DRIMOSA_COM" + std::to_string(port);
    if (const char* named = std::getenv(name.c_str()); named && *named) return named;
    return "/dev/ttyS" + std::to_string(port - 1);
}

std::string Serial_Stand_In::Written() const {
    std::string all;
    for (const std::string& w : writes) all += w;
    return all;
}

void Inject_Serial_Stand_In(std::optional<Serial_Stand_In> value) { stand_in = std::move(value); }

// The pointer leads into the shared optional, so it must not be kept across a reset or another
// injection.
Serial_Stand_In* Serial_Stand_In_Now() { return stand_in ? &*stand_in : nullptr; }

struct Serial_Port::Impl {
    int port = 1;
    std::string settings = "9600,n,8,1";
    bool open = false;
    // The rate of the last valid settings used to open, kept because Output works out its time
    // limit from it.
    int baud = 9600;
    bool on_stand_in = false;
    QSerialPort device;
};

Serial_Port::Serial_Port() : impl_(std::make_unique<Impl>()) {}
Serial_Port::~Serial_Port() { PortOpen(false); }

int Serial_Port::CommPort() const { return impl_->port; }
void Serial_Port::CommPort(int value) { impl_->port = value; }
std::string Serial_Port::Settings() const { return impl_->settings; }
// Changing the text while the port is open does not touch the line; it counts from the next
// opening.
void Serial_Port::Settings(std::string_view value) { impl_->settings = value; }
bool Serial_Port::PortOpen() const { return impl_->open; }

bool Serial_Port::PortOpen(bool value) {
    Impl& d = *impl_;
    if (!value) {
        if (!d.open) return true;
        d.open = false;
        if (d.on_stand_in) {
            if (stand_in) ++stand_in->closes;
        } else {
            d.device.close();
        }
        return true;
    }
    // A port already open stays as it is, without reading the settings again; close it first to
    // apply new ones.
    if (d.open) return true;
    const std::optional<Serial_Settings> s = Parse_Serial_Settings(d.settings);
    if (!s) return false;
    const std::string path = Serial_Device_Path(d.port);
    d.baud = s->baud;
    if (stand_in) {
        // The path and settings are noted before the failure test, so a test can inspect a refused
        // opening too; `opens` counts only those that succeed.
        stand_in->device = path;
        stand_in->settings = d.settings;
        if (stand_in->open_fails) return false;
        ++stand_in->opens;
        d.on_stand_in = d.open = true;
        return true;
    }
    d.on_stand_in = false;
    // The settings go in before the device opens: a pseudo-terminal takes even parity and
    // seven data bits then, but refuses them once it is open.
    QSerialPort& port = d.device;
    port.setPortName(QString::fromStdString(path));
    // The order must match the letters of "neoms", since the letter's place is the index: 'o' is
    // at 2, OddParity.
    static constexpr QSerialPort::Parity parities[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                       QSerialPort::OddParity, QSerialPort::MarkParity,
                                                       QSerialPort::SpaceParity};
    const bool set = port.setBaudRate(s->baud) &&
                     port.setParity(parities[std::string_view("neoms").find(s->parity)]) &&
                     port.setDataBits(static_cast<QSerialPort::DataBits>(s->data_bits)) &&
                     port.setStopBits(s->stop_bits == 2   ? QSerialPort::TwoStop
                                      : s->stop_bits == 3 ? QSerialPort::OneAndHalfStop
                                                          : QSerialPort::OneStop) &&
                     port.setFlowControl(QSerialPort::NoFlowControl);
    if (!set || !port.open(QIODevice::WriteOnly)) {
        port.close();
        return false;
    }
    d.open = true;
    return true;
}

bool Serial_Port::Output(std::string_view text) {
    Impl& d = *impl_;
    if (!d.open) return false;
    if (d.on_stand_in) {
        if (!stand_in) return false;
        // Failed writes use up a number too: with `failing` holding 1, the second write fails, the
        // third succeeds, and `writes` keeps the first and third.
        const int attempt = stand_in->tried++;
        for (int failing : stand_in->failing)
            if (failing == attempt) return false;
        stand_in->writes.emplace_back(text);
        return true;
    }
    QSerialPort& port = d.device;
    if (port.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) return false;
    // About ten bits a character on the line.
    const long long limit_ms = static_cast<long long>(text.size()) * 10 * 1000 / (d.baud > 0 ? d.baud : 1) + Extra_Wait_Ms;
    // For 960 characters at 9600 baud the limit is 960 * 10 * 1000 / 9600 = 1000 ms plus 2000, so
    // 3000 ms. It is fixed once, so slow progress cannot extend it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    // write() only queues the bytes, and one wait may end with some still queued, so each turn
    // waits for no more than the time left. An empty text skips the loop.
    while (port.bytesToWrite() > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0 || !port.waitForBytesWritten(static_cast<int>(left))) return false;
    }
    return port.error() == QSerialPort::NoError;
}

}  // namespace platform

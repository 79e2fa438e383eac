// Blank trimming and the CP932 form of texts (files and byte counts).
#include "core/basic/basic.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace basic {
namespace {

// One converter per direction, opened on first use and kept for the life of the program.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much of `in` as it can, appending to `out`; returns the errno of the stop
    // (0 when everything was converted) and leaves `in` at the unconverted rest.
    int Convert(std::string_view& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        int error = 0;
        while (src_left > 0) {
            char buf[1024];
            char* dst = buf;
            std::size_t dst_left = sizeof buf;
            const std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                error = errno;
                break;
            }
        }
        if (error == 0) {
            char buf[16];
            char* dst = buf;
            std::size_t dst_left = sizeof buf;
            iconv(cd_, nullptr, nullptr, &dst, &dst_left);
            out.append(buf, static_cast<std::size_t>(dst - buf));
        }
        in.remove_prefix(in.size() - src_left);
        return error;
    }

private:
    iconv_t cd_;
};

// One converter a thread: a converter keeps state while it converts, and the backup of a step
// converts its names on a thread of its own.
Converter& To_Cp() {
    static thread_local Converter c("CP932", "UTF-8");
    return c;
}

Converter& From_Cp() {
    static thread_local Converter c("UTF-8", "CP932");
    return c;
}

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t Utf8_Length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

// Bytes of the character at the start of `utf8` that cannot be converted: the lead byte and
// the continuation bytes that follow it, so that a truncated sequence does not swallow the
// next character.
std::size_t Broken_Length(std::string_view utf8) {
    const std::size_t len = std::min(utf8.size(), Utf8_Length(static_cast<unsigned char>(utf8[0])));
    std::size_t n = 1;
    while (n < len && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) ++n;
    return n;
}

bool Is_Cp932_Lead(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Largest prefix of CP932 bytes of at most `width` bytes that ends on a character boundary.
std::size_t Cp932_Cut(std::string_view cp932, std::size_t width) {
    std::size_t pos = 0;
    while (pos < cp932.size()) {
        const std::size_t len = Is_Cp932_Lead(static_cast<unsigned char>(cp932[pos])) ? 2 : 1;
        if (pos + len > width) break;
        pos += len;
    }
    return std::min(pos, cp932.size());
}

// ASCII is the same in CP932 and UTF-8: such a text needs no conversion.
bool Is_Ascii(std::string_view text) {
    unsigned char any = 0;
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

}  // namespace

std::string LTrim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string Space(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }

std::string To_CP932(std::string_view utf8) {
    if (Is_Ascii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    // ASCII runs are copied; only the runs between them go through the converter. No UTF-8
    // sequence holds an ASCII byte, so a run boundary never cuts a character.
    while (!utf8.empty()) {
        std::size_t ascii = 0;
        while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
        out.append(utf8.substr(0, ascii));
        utf8.remove_prefix(ascii);
        std::size_t other = 0;
        while (other < utf8.size() && static_cast<unsigned char>(utf8[other]) >= 0x80) ++other;
        std::string_view run = utf8.substr(0, other);
        utf8.remove_prefix(other);
        while (!run.empty()) {
            if (To_Cp().Convert(run, out) == 0) break;
            // A character without a CP932 form, or a broken UTF-8 sequence: one "?" for it.
            out.push_back('?');
            run.remove_prefix(Broken_Length(run));
        }
    }
    return out;
}

std::string From_CP932(std::string_view cp932) {
    if (Is_Ascii(cp932)) return std::string(cp932);
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    while (!cp932.empty()) {
        if (From_Cp().Convert(cp932, out) == 0) break;
        // An undecodable byte or pair: U+FFFD. A lead byte takes its trail byte with it unless the
        // trail is plain ASCII, which then reads as itself.
        out += "\xEF\xBF\xBD";
        std::size_t skip = 1;
        if (Is_Cp932_Lead(static_cast<unsigned char>(cp932[0])) && cp932.size() >= 2 &&
            static_cast<unsigned char>(cp932[1]) >= 0x40)
            skip = 2;
        cp932.remove_prefix(skip);
    }
    return out;
}

std::string From_UTF8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[pos]);
        const std::size_t len = Utf8_Length(lead);
        bool valid = lead < 0x80 || (len > 1 && pos + len <= bytes.size());
        for (std::size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(bytes[pos + k]) & 0xC0) == 0x80;
        if (valid && len > 2) {
            // The second byte rules out overlong forms, surrogates and code points past U+10FFFF.
            const auto second = static_cast<unsigned char>(bytes[pos + 1]);
            valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0) &&
                    !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
        }
        if (valid) {
            out.append(bytes.substr(pos, len));
            pos += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++pos;
        }
    }
    return out;
}

std::string Utf8_Of(char32_t code) {
    std::string s;
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else if (code < 0x800) {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        s += static_cast<char>(0xE0 | (code >> 12));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (code >> 18));
        s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
    return s;
}

int LenB(std::string_view utf8) { return static_cast<int>(To_CP932(utf8).size()); }

void Append_Fixed_Field(std::string& out, std::string_view utf8, std::size_t width) {
    if (Is_Ascii(utf8)) {
        const std::size_t kept = std::min(utf8.size(), width);
        out.append(utf8.substr(0, kept));
        out.append(width - kept, ' ');
        return;
    }
    // The names of a drawing repeat (every line of a piece carries the piece's name): the last
    // few fields made are kept, which spares the converter nearly every one.
    struct Made {
        std::string text, bytes;
        std::size_t width = 0;
    };
    static thread_local std::array<Made, 8> made;
    static thread_local std::size_t next = 0;
    for (const Made& m : made)
        if (m.width == width && m.text == utf8) {
            out += m.bytes;
            return;
        }
    std::string bytes = To_CP932(utf8);
    bytes.resize(Cp932_Cut(bytes, width));
    bytes.append(width - bytes.size(), ' ');
    out += bytes;
    made[next] = {std::string(utf8), std::move(bytes), width};
    next = (next + 1) % made.size();
}

std::string Fixed_Field(std::string_view utf8, std::size_t width) {
    std::string bytes;
    Append_Fixed_Field(bytes, utf8, width);
    return bytes;
}

std::string Read_Field(std::string_view cp932) {
    const std::size_t first = cp932.find_first_not_of(std::string_view(" \0", 2));
    if (first == std::string_view::npos) return std::string();
    const std::size_t last = cp932.find_last_not_of(std::string_view(" \0", 2));
    return From_CP932(cp932.substr(first, last - first + 1));
}

std::string Cut_To_Bytes(std::string_view utf8, std::size_t max_bytes) {
    std::size_t bytes = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t len = std::min(utf8.size() - pos, Utf8_Length(static_cast<unsigned char>(utf8[pos])));
        const std::size_t cp_len = static_cast<unsigned char>(utf8[pos]) < 0x80 ? 1 : To_CP932(utf8.substr(pos, len)).size();
        if (bytes + cp_len > max_bytes) break;
        bytes += cp_len;
        pos += len;
    }
    return std::string(utf8.substr(0, pos));
}

std::vector<std::string> Text_Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\r' && text[k] != '\n') continue;
        lines.emplace_back(text.substr(start, k - start));
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
        start = k + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace basic

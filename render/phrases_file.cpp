// The two phrase file layouts: the binary phrase file and its text export.
#include <algorithm>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/files/text_exchange.h"
#include "render/phrases.h"

namespace {

// A record as read back: trailing blanks and NULs are padding, leading blanks are the text's.
std::string Record_Text(std::string_view record) {
    // The explicit length 2 keeps the NUL in the set; as a plain C string the literal would end
    // after the blank.
    const std::size_t last = record.find_last_not_of(std::string_view(" \0", 2));
    if (last == std::string_view::npos) return {};
    return basic::From_CP932(record.substr(0, last + 1));
}

}  // namespace

std::string Phrase_Fit(std::string_view text) {
    return Line_Name_Fit(basic::Cut_To_Bytes(text, Phrase_Width));
}

std::string Phrase_File_Bytes(const std::vector<std::string>& phrases) {
    basic::Binary_Writer out;
    out.I16(static_cast<std::int16_t>(phrases.size()));
    for (const std::string& phrase : phrases) out.Text(phrase, Phrase_Width);
    return out.Bytes();
}

std::vector<std::string> Phrase_File_Parse(std::string_view bytes) {
    basic::Binary_Reader in(bytes);
    const int stored = in.I16();
    // Bytes too short for the count give an empty list, just as a stored count of zero does.
    if (in.Failed()) return {};
    const int present = static_cast<int>(in.Remaining() / Phrase_Width);
    // The smallest of the three wins, so a stored count of 10 with bytes for 3 and a half records
    // reads 3, and a negative count reads none.
    const int count = std::min({std::max(stored, 0), Phrase_Capacity, present});
    std::vector<std::string> phrases;
    phrases.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) phrases.push_back(Phrase_Fit(Record_Text(in.Raw(Phrase_Width))));
    return phrases;
}

std::string Phrase_Text_Of(const std::vector<std::string>& phrases) {
    std::string text;
    for (const std::string& phrase : phrases) text += Phrase_Fit(phrase) + "\r\n";
    return text + "EOF\r\n";
}

// Succeeds only on reaching an EOF line, ignoring what follows it; on false the caller's list is
// left empty, not as it was.
bool Phrase_Text_Parse(std::string_view text, std::vector<std::string>& phrases) {
    phrases.clear();
    std::vector<std::string> read;
    for (const std::string& line : basic::Text_Lines(text)) {
        if (line == "EOF") {
            phrases = std::move(read);
            return true;
        }
        // Lines past the capacity are dropped, but the scan goes on because EOF must still be
        // found.
        if (static_cast<int>(read.size()) < Phrase_Capacity) read.push_back(Phrase_Fit(line));
    }
    return false;
}

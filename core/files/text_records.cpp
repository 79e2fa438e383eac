// The line records of the text files, whole or found again around damage.
#include "core/files/text_records.h"

#include <algorithm>
#include <climits>

#include "core/files/line_record.h"
#include "core/files/record_resync.h"

namespace {
// Text lines of a record of `npts` points.
constexpr std::size_t Record_Lines(int npts) { return 1 + 2 * static_cast<std::size_t>(npts) + 7 + 1 + 1; }
}  // namespace

std::size_t Read_Text_Line_Record(const std::vector<std::string>& lines, std::size_t at, std::size_t end, Body_Line& line) {
    end = std::min(end, lines.size());
    if (at >= end) return 0;
    const auto npts = Integer_Field(lines[at]);
    if (!npts || *npts < 0 || *npts > Point_Capacity) return 0;
    const std::size_t length = Record_Lines(*npts);
    if (end - at < length) return 0;
    std::size_t k = at + 1;
    line.Npts = *npts;
    for (int p = 1; p <= line.Npts; ++p) {
        const auto x = Single_Field(lines[k++]);
        const auto y = Single_Field(lines[k++]);
        if (!x || !y) return 0;
        line.X[p] = *x;
        line.Y[p] = *y;
    }
    for (auto& slot : line.Attr) {
        const auto value = Integer_Field(lines[k++]);
        if (!value) return 0;
        slot = *value;
    }
    const auto group = Single_Field(lines[k++]);
    if (!group) return 0;
    line.Group = *group;
    line.Name = lines[k];
    return Line_Record_Sound(line) ? length : 0;
}

Text_Records Read_Text_Line_Records(const std::vector<std::string>& lines, std::size_t at, int stated, std::size_t most,
                                    const std::function<bool(std::size_t)>& boundary) {
    Text_Records read;
    // A count past what the entry holds, for more records than the rest of the file has room
    // for, is damaged itself: no count.
    if (stated > 0 && static_cast<std::size_t>(stated) > most &&
        static_cast<std::size_t>(stated) * Record_Lines(1) > lines.size() - std::min(at, lines.size()))
        stated = -1;
    std::vector<std::size_t> starts;
    std::size_t pos = at;
    Body_Line line;
    const std::size_t wanted = stated >= 0 ? static_cast<std::size_t>(stated) : SIZE_MAX;
    while (starts.size() < wanted && !(stated < 0 && pos < lines.size() && boundary(pos))) {
        const std::size_t length = Read_Text_Line_Record(lines, pos, lines.size(), line);
        if (length == 0) break;
        starts.push_back(pos);
        pos += length;
    }
    read.whole = (stated < 0 || starts.size() == wanted) && pos < lines.size() && boundary(pos);
    int runs = 0;
    std::size_t end = pos;
    if (!read.whole) {
        // The last record read may be one read across the damage (a point count one too small):
        // the records are looked for again from it to the first boundary line after it.
        const std::size_t kept = starts.empty() ? 0 : starts.size() - 1;
        const std::size_t from = kept < starts.size() ? starts[kept] : at;
        starts.resize(kept);
        end = from;
        while (end < lines.size() && !boundary(end)) ++end;
        const std::size_t shortest = Record_Lines(1);
        // A run of any length may lie between records and after the last: a record read from a
        // wrong line ends in a field that is no number of its kind far more often than not (a
        // coordinate read as a colour or a count), where the bytes of a binary record still read.
        const Record_Split split(
            end - from, 1, Record_Lines(Point_Capacity),
            [&](std::size_t a) {
                const std::size_t length = Read_Text_Line_Record(lines, from + a, end, line);
                return length >= shortest ? length : 0;
            },
            [](std::size_t) { return true; });
        // Records past `most` are found and left out (counted); records past what `stated` states
        // are none of these lines, but their number is told.
        const std::size_t bound = stated >= 0 ? wanted - kept : SIZE_MAX;
        for (const Found_Record& r : split.From(0, bound, &runs)) starts.push_back(from + r.at);
        if (stated >= 0 && starts.size() == wanted) {
            const std::size_t after =
                starts.empty() || starts.back() < from ? 0
                                                       : starts.back() - from + Read_Text_Line_Record(lines, starts.back(), end, line);
            read.past = static_cast<int>(split.From(after, SIZE_MAX).size());
        }
    }
    for (const std::size_t start : starts) {
        if (read.lines.size() == most) break;
        Read_Text_Line_Record(lines, start, lines.size(), line);
        read.lines.push_back(line);
    }
    const int found = static_cast<int>(starts.size());
    read.left_out = found - static_cast<int>(read.lines.size());
    read.skipped = read.whole ? 0 : stated >= 0 ? stated - found : runs;
    read.end = end;
    return read;
}

// Writer and reader of the text exchange file.
#include "core/files/text_exchange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/drawing_layout.h"
#include "core/files/text_records.h"
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

constexpr std::string_view End_Mark = "EOF";

// Puts the records read into layer 1, lines 1..n, and Line_Count(1) = n when n > 0. A line
// outside the drawing's world is passed over as a damaged one is.
int Put_Records(const std::vector<Body_Line>& records) {
    int counter = 0;
    int outside = 0;
    for (const Body_Line& record : records) {
        if (!Points_In_World(record.X, record.Y, record.Npts, record.Attr[2] == Kind_Fabric_Frame)) {
            ++outside;
            continue;
        }
        ++counter;
        Line_Npts[1][counter] = record.Npts;
        std::copy_n(record.X + 1, record.Npts, &Line_X[1][counter][1]);
        std::copy_n(record.Y + 1, record.Npts, &Line_Y[1][counter][1]);
        std::copy_n(record.Attr, 7, Line_Attr[1][counter]);
        Line_Group[1][counter] = record.Group;
        Line_Name[1][counter] = Line_Name_Fit(record.Name);
    }
    // No record read leaves the count as it was.
    if (counter > 0) Line_Count[1] = static_cast<std::int16_t>(counter);
    return outside;
}

}  // namespace

std::string Line_Name_Fit(std::string_view text) {
    std::string out;
    int chars = 0;
    for (std::size_t k = 0; k < text.size() && chars < Line_Name_Width; ++chars) {
        std::size_t end = k + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        out.append(text.substr(k, end - k));
        k = end;
    }
    out.append(static_cast<std::size_t>(Line_Name_Width - chars), ' ');
    return out;
}

std::string Net_Text_Of_Layer1() {
    std::string text;
    auto print = [&text](const std::string& number) { text += number + " \r\n"; };
    const int count = std::min<int>(std::max<int>(Line_Count[1], 0), Line_Capacity);
    for (int i = 1; i <= count; ++i) {
        // A line with a point that is not finite has no place in a file: it is left out.
        if (!Line_Finite(1, i)) continue;
        const int npts = std::min<int>(std::max<int>(Line_Npts[1][i], 0), Point_Capacity);
        print(basic::Str(npts));
        for (int j = 1; j <= npts; ++j) {
            print(basic::Str(Line_X[1][i][j]));
            print(basic::Str(Line_Y[1][i][j]));
        }
        for (int slot = 0; slot < 7; ++slot) print(basic::Str(static_cast<int>(Line_Attr[1][i][slot])));
        print(basic::Str(Line_Group[1][i]));
        text += Line_Name_Fit(Line_Name[1][i]) + "\r\n";
    }
    text += "EOF\r\n";
    return text;
}

Net_Text_Status Net_Write_Text_File(const std::string& path) {
    return basic::Write_File_Atomic(path, basic::To_CP932(Net_Text_Of_Layer1())) ? Net_Text_Status::Done
                                                                                 : Net_Text_Status::Not_Read;
}

Net_Text_Status Net_Read_Layer1(const std::string& bytes, int* skipped, int* left_out) {
    const std::vector<std::string> lines = basic::Text_Lines(basic::From_CP932(bytes));
    const Text_Records read =
        Read_Text_Line_Records(lines, 0, -1, Line_Capacity, [&lines](std::size_t a) { return lines[a] == End_Mark; });
    const int outside = Put_Records(read.lines);
    if (skipped) *skipped = read.skipped + outside;
    if (left_out) *left_out = read.left_out;
    if (read.whole && outside == 0) return Net_Text_Status::Done;
    // Records read whole up to the end of a file without its end mark: the file ends there.
    if (!read.whole && read.skipped == 0 && outside == 0 && read.end == lines.size()) return Net_Text_Status::No_EOF;
    return Net_Text_Status::Cut_Short;
}

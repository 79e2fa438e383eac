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
#include "core/model/registers.h"
#include "core/model/tables.h"

namespace {

// A malformed record: a point count above 33 or below 0, more records than the layer holds,
// an integer field outside 16 bits, a coordinate beyond single precision, a line outside the
// drawing's world (Points_In_World), or a file that ends inside a record.
struct Bad_Record {};

class Net_Reader {
public:
    explicit Net_Reader(const std::string& text) : lines_(basic::Text_Lines(text)) {}
    bool At_End() const { return next_ >= lines_.size(); }
    const std::string& Line() {
        if (At_End()) throw Bad_Record{};
        return lines_[next_++];
    }
    // A number past the range of a single (or of a double) makes the record bad.
    float Single() {
        const double value = basic::Val_Or(Line(), std::numeric_limits<double>::infinity());
        if (!(std::fabs(value) <= std::numeric_limits<float>::max())) throw Bad_Record{};
        return basic::Sng(value);
    }
    std::int16_t Integer() { return Integer_Of(Line()); }
    static std::int16_t Integer_Of(const std::string& text) {
        try {
            return basic::CInt(basic::Val(text));
        } catch (const basic::Overflow&) {
            throw Bad_Record{};
        }
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

// Reads the records into layer 1. Each record is read whole before it replaces its line, so
// a malformed record leaves that line as it was; Line_Count(1) counts only complete records.
Net_Text_Status Read_Records(Net_Reader& in) {
    Body_Line record;
    for (int counter = 1;; ++counter) {
        if (in.At_End()) return Net_Text_Status::No_EOF;
        const std::string& first = in.Line();
        if (first == "EOF") return Net_Text_Status::Done;
        if (counter > Line_Capacity) return Net_Text_Status::Cut_Short;
        try {
            record.Npts = Net_Reader::Integer_Of(first);
            if (record.Npts < 0 || record.Npts > Point_Capacity) throw Bad_Record{};
            for (int j = 1; j <= record.Npts; ++j) {
                record.X[j] = in.Single();
                record.Y[j] = in.Single();
            }
            for (auto& slot : record.Attr) slot = in.Integer();
            if (!Points_In_World(record.X, record.Y, record.Npts, record.Attr[2] == Kind_Fabric_Frame)) throw Bad_Record{};
            record.Group = in.Single();
            record.Name = Line_Name_Fit(in.Line());
        } catch (const Bad_Record&) {
            return Net_Text_Status::Cut_Short;
        }
        Line_Npts[1][counter] = record.Npts;
        std::copy_n(record.X + 1, record.Npts, &Line_X[1][counter][1]);
        std::copy_n(record.Y + 1, record.Npts, &Line_Y[1][counter][1]);
        std::copy_n(record.Attr, 7, Line_Attr[1][counter]);
        Line_Group[1][counter] = record.Group;
        Line_Name[1][counter] = record.Name;
        Line_Count[1] = static_cast<std::int16_t>(counter);
    }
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

Net_Text_Status Net_Read_Layer1(const std::string& bytes) {
    Net_Reader in(basic::From_CP932(bytes));
    return Read_Records(in);
}

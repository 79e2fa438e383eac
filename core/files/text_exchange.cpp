// Writer and reader of the text exchange file.
#include "core/files/text_exchange.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/file_ui.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/undo.h"
#include "platform/dialogs.h"
#include "render/line_render.h"
#include "render/view.h"

namespace {

constexpr const char* Net_Filter = "TXT (*.TXT)|*.txt";
constexpr const char* Net_Error_Title =
    "     < System_テキスト出力でエラーが発生しました。当現象が繰り返される場合は製造元へお問い合わせ下さい。  >";

// A malformed record: a point count above 33 or below 0, more records than the layer holds,
// an integer field outside 16 bits, or a file that ends inside a record.
struct Bad_Record {};

class Net_Reader {
public:
    explicit Net_Reader(const std::string& text) : lines_(basic::Text_Lines(text)) {}
    bool At_End() const { return next_ >= lines_.size(); }
    const std::string& Line() {
        if (At_End()) throw Bad_Record{};
        return lines_[next_++];
    }
    float Single() { return basic::Sng(basic::Val(Line())); }
    std::int16_t Integer() {
        try {
            return basic::CInt(basic::Val(Line()));
        } catch (const basic::Overflow&) {
            throw Bad_Record{};
        }
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

void Zoom_All_And_Redraw() {
    Zoom_All();
    Redraw_All();
}

// Reads the records into layer 1. Line_Count(1) counts only complete records.
Net_Text_Status Read_Records(Net_Reader& in) {
    for (int counter = 1;; ++counter) {
        if (in.At_End()) return Net_Text_Status::No_EOF;
        const std::string& first = in.Line();
        if (first == "EOF") return Net_Text_Status::Done;
        if (counter > Line_Capacity) return Net_Text_Status::Cut_Short;
        try {
            std::int16_t npts = 0;
            try {
                npts = basic::CInt(basic::Val(first));
            } catch (const basic::Overflow&) {
                throw Bad_Record{};
            }
            if (npts < 0 || npts > Point_Capacity) throw Bad_Record{};
            Line_Npts[1][counter] = npts;
            for (int j = 1; j <= npts; ++j) {
                Line_X[1][counter][j] = in.Single();
                Line_Y[1][counter][j] = in.Single();
            }
            for (int slot = 0; slot < 7; ++slot) Line_Attr[1][counter][slot] = in.Integer();
            Line_Group[1][counter] = in.Single();
            Line_Name[1][counter] = Line_Name_Fit(in.Line());
        } catch (const Bad_Record&) {
            return Net_Text_Status::Cut_Short;
        }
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

Net_Text_Status Net_Save_Text_File(const std::string& path) {
    if (basic::Write_File_Atomic(path, basic::To_CP932(Net_Text_Of_Layer1()))) return Net_Text_Status::Done;
    platform::MsgBox(Msg_Text, platform::vbCancelTryContinue + platform::vbInformation, Net_Error_Title);
    return Net_Text_Status::Not_Read;
}

void Net_Save_Text() {
    const std::string path = file_ui::Ask_File_Name(Net_Filter, true);
    if (!path.empty()) Net_Save_Text_File(path);
}

Net_Text_Status Net_Open_Text_File(const std::string& path) {
    std::string bytes;
    if (!basic::Read_File(path, bytes)) {
        Zoom_All_And_Redraw();
        return Net_Text_Status::Not_Read;
    }
    Cur_Layer = 1;
    Undo_Push();
    Net_Reader in(basic::From_CP932(bytes));
    const Net_Text_Status status = Read_Records(in);
    if (status == Net_Text_Status::No_EOF) {
        History_Reason = "読込";
        History_Save();
        Autosave_Count = 0;
    } else {
        Zoom_All_And_Redraw();
    }
    Cur_Layer = 1;
    Undo_Push();
    return status;
}

void Net_Open_Text() {
    const std::string path = file_ui::Ask_File_Name(Net_Filter, false);
    if (!path.empty()) Net_Open_Text_File(path);
}

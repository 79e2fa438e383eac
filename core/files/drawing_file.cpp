// Drawing file layout: writer and parser.
#include "core/files/drawing_file.h"

#include <algorithm>
#include <memory>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/files/body_read.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"

// Turns the drawing tables into file bytes and file bytes back into tables. Reading goes in two
// steps: the parser fills a Drawing_File without touching the tables, and a commit then copies it
// in, so a refused file leaves the open drawing as it was. Opening needs Commit_Open before
// Fix_Opened_Lines, which works on the layer 1 table, while the import does its own read and
// commit into layer 2.
std::string Drawing_File_Bytes(std::string record0, int version) {
    const auto committed = Keep_Gate();
    basic::Binary_Writer out;
    // Only 5 and 2 fit here: a 3 would get records 0..50, while the parser expects 0..100.
    const int last = version == 5 ? 500 : 50;
    out.Bytes().reserve(static_cast<std::size_t>(last + 1) * Header_Width + 64 * 1024);
    Write_Record(out, record0);
    Write_Record(out, std::to_string(version));
    Write_Record(out, Prod_No);
    for (int r = 3; r <= 50; ++r) Write_Record(out, "");
    for (int r = 51; r <= last; ++r) Write_Record(out, File_Header[r]);
    Write_Layer1_Body(out, Body_Format_Of(static_cast<float>(version)));
    out.I16(File_Tail);
    return out.Bytes();
}

Read_Status Parse_Drawing_File(const std::string& bytes, Drawing_File& data, bool first_layer_only) {
    basic::Binary_Reader in(bytes);
    for (int r = 0; r <= 50; ++r) data.Records[r] = in.Text(Header_Width);
    if (in.Failed()) return Read_Status::Damaged;
    data.Version = Version_Of(data.Records[1]);
    // An import goes on with a version 6 file: its last record is then 50, and the body is read
    // from right after it with four item attributes.
    if (data.Version > 5.0f && !first_layer_only) return Read_Status::Newer;
    data.Last_Record = data.Version > 2.0f ? Header_Last_Record(data.Version) : 50;
    for (int r = 51; r <= data.Last_Record; ++r) data.Records[r] = in.Text(Header_Width);
    if (in.Failed()) return Read_Status::Damaged;
    data.Format = Body_Format_Of(data.Version);
    switch (Read_Body(bytes, in.Pos(), data.Format, Body_End::Trailer, data.Body, &data.Tail, first_layer_only)) {
    case Body_Read::Whole: return Read_Status::Done;
    case Body_Read::Partial: return Read_Status::Partial;
    case Body_Read::Nothing: break;
    }
    return Read_Status::Damaged;
}

Read_Status Read_Drawing_File(const std::string& path, Drawing_File& data, bool first_layer_only) {
    if (path.empty() || !basic::File_Exists(path)) return Read_Status::Missing;
    if (basic::File_Length(path) > Drawing_File_Most) return Read_Status::Damaged;
    std::string bytes;
    // A file that exists but cannot be read is reported as Missing too.
    if (!basic::Read_File(path, bytes)) return Read_Status::Missing;
    return Parse_Drawing_File(bytes, data, first_layer_only);
}

void Commit_Open(const Drawing_File& data) {
    for (int r = 0; r <= data.Last_Record; ++r) File_Header[r] = data.Records[r];
    if (File_Header[0].empty()) File_Header[0] = (basic::App_Dir() / "新しい名前.tca").string();
    for (int r = 3; r <= 49; ++r) File_Header[r].clear();
    if (data.Version <= 2.0f)
        for (int r = 1; r <= 50; ++r) File_Header[r].clear();

    // Taken after the clearing above, so a file of version 2 or older leaves Prod_No empty.
    Prod_No = File_Header[2];
    File_Header[50] = basic::Trim(basic::Str(static_cast<int>(Lib_Slot)));

    // A file without layers holds an empty drawing; the settings apply then restores the frame.
    Layer_Count = std::max<std::int16_t>(data.Body.Layer_Count, 1);
    // Sets both counts of layer 1 to 0; otherwise the previous drawing's items and lines would
    // stay.
    if (data.Body.Layer_Count == 0) Commit_Body_Layer(Body_Layer{}, 1, data.Format);
    for (int layer = 1; layer <= data.Body.Layer_Count; ++layer)
        Commit_Body_Layer(data.Body.Layers[layer - 1], layer, data.Format);
    File_Tail = data.Tail;
}

void Fix_Opened_Lines() {
    for (int line = 1; line <= Line_Count[1]; ++line) {
        // Version 1 files take the group from the fifth attribute, so a 0 there gets the default
        // as well.
        if (Line_Group[1][line] == 0.0f) Line_Group[1][line] = Default_Group_Value;
        const int kind = Line_Attr[1][line][2];
        if ((kind == 7 || kind == 8 || kind == 9) && Line_Npts[1][line] == 3) Line_Attr[1][line][2] = 0;
    }
}

Read_Status Import_Into_Layer2(const std::string& path, int* lines_skipped) {
    auto data = std::make_unique<Drawing_File>();
    const Read_Status status = Read_Drawing_File(path, *data, true);
    // Set before the status is checked, so the caller has the count even when nothing is imported.
    if (lines_skipped) *lines_skipped = data->Body.Lines_Skipped();
    if (status != Read_Status::Done && status != Read_Status::Partial) return status;

    Commit_Body_Layer(data->Body.Layers[0], 2, data->Format);
    float largest = -1.0f;
    bool any_point = false;
    for (int line = 1; line <= Line_Count[1]; ++line)
        for (int p = 1; p <= Line_Npts[1][line]; ++p) {
            // The first point is taken whatever its sign, so largest is a real Y value once
            // any_point is set.
            if (!any_point || Line_Y[1][line][p] > largest) largest = Line_Y[1][line][p];
            any_point = true;
        }
    if (!any_point || largest < 0.0f) largest = 1000000.0f;
    // A lowest point at 2,500 gives a shift of 12,500; no points, or only negative ones, give
    // 1,010,000.
    const float shift = largest + 10000.0f;
    for (int item = 1; item <= Item_Count[2]; ++item)
        for (int p = 1; p <= Item_Npts[2][item]; ++p) Item_Y[2][item][p] += shift;
    for (int line = 1; line <= Line_Count[2]; ++line)
        for (int p = 1; p <= Line_Npts[2][line]; ++p) Line_Y[2][line][p] += shift;
    Geo_X0 = 0.0f;
    Geo_Y0 = shift;
    Layer_Count = 2;
    return status;
}

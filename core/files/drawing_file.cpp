// Drawing file layout: writer and parser.
#include "core/files/drawing_file.h"

#include "core/basic/binary_io.h"
#include "core/basic/paths.h"

std::string Drawing_File_Bytes(const std::string& record0, int version) {
    basic::Binary_Writer out;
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
    if (data.Version > 5.0f && !first_layer_only) return Read_Status::Newer;
    data.Last_Record = data.Version > 2.0f ? Header_Last_Record(data.Version) : 50;
    for (int r = 51; r <= data.Last_Record; ++r) data.Records[r] = in.Text(Header_Width);
    data.Format = Body_Format_Of(data.Version);

    data.Body.Layer_Count = in.I16();
    if (in.Failed()) return Read_Status::Damaged;
    if (first_layer_only) {
        return Read_Body_Layer(in, data.Format, data.Body.Layers[0]) ? Read_Status::Done : Read_Status::Damaged;
    }
    if (data.Body.Layer_Count < 0 || data.Body.Layer_Count > 2) return Read_Status::Damaged;
    for (int layer = 0; layer < data.Body.Layer_Count; ++layer)
        if (!Read_Body_Layer(in, data.Format, data.Body.Layers[layer])) return Read_Status::Damaged;
    data.Tail = in.I16();
    return in.Failed() ? Read_Status::Damaged : Read_Status::Done;
}

Read_Status Read_Drawing_File(const std::string& path, Drawing_File& data, bool first_layer_only) {
    std::string bytes;
    if (path.empty() || !basic::File_Exists(path) || !basic::Read_File(path, bytes)) return Read_Status::Missing;
    return Parse_Drawing_File(bytes, data, first_layer_only);
}

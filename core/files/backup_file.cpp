// Backup file writer and reader.
#include "core/files/backup_file.h"

#include <memory>

#include "core/basic/basic.h"
#include "core/basic/binary_io.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/files/drawing_layout.h"
#include "core/model/tables.h"
#include "core/model/temporary_views.h"

std::string Backup_Name;
std::string Backup_Damaged;

namespace {
void Reset_Backup() {
    Backup_Name.clear();
    Backup_Damaged.clear();
}
const basic::Shared_State_Reset backup_reset{&Reset_Backup};

// A backup as read, held apart from the tables until it is known how much of it is whole.
struct Backup_File {
    std::string File;
    std::string Records[Header_Capacity + 1];
    Drawing_Body Body;
};

enum class Parse_Result {
    Whole,        // every byte as the layout gives it
    Header_Only,  // damaged before a layer began: nothing worth restoring
    Body_Cut,     // damaged inside a layer: the layers hold what was read whole
};

Parse_Result Parse_Backup(const std::string& bytes, Backup_File& data) {
    basic::Binary_Reader in(bytes);
    data.File = in.Text(Header_Width);
    for (auto& record : data.Records) record = in.Text(Header_Width);
    data.Body.Layer_Count = in.I16();
    if (in.Failed() || data.Body.Layer_Count < 0 || data.Body.Layer_Count > 2) return Parse_Result::Header_Only;
    for (int layer = 0; layer < data.Body.Layer_Count; ++layer)
        if (!Read_Body_Layer(in, Body_Format{}, data.Body.Layers[layer])) {
            data.Body.Layer_Count = static_cast<std::int16_t>(layer + 1);
            return Parse_Result::Body_Cut;
        }
    return Parse_Result::Whole;
}

// Integer value of header entry 50: the number rounded, 0 for an empty or unusable text.
std::int16_t Slot_Of(const std::string& text) {
    try {
        return basic::CInt(basic::Val(text));
    } catch (const basic::Overflow&) {
        return 0;
    }
}
}  // namespace

std::string Backup_Path(const std::string& selector) {
    if (selector == "BackUp2") return "user\\BackUp2";
    if (selector == "BackUp3" || selector == "BackUp4") return "user\\BackUp3";
    return "user\\BackUp";
}

namespace {
// The backup's records: the current file, the header, layer 1's body.
void Write_Backup(basic::Binary_Writer& out) {
    Write_Record(out, Cur_File);
    File_Header[1] = Lib_Folder;
    File_Header[2] = Prod_No;
    File_Header[50] = basic::Trim(basic::Str(static_cast<int>(Lib_Slot)));
    for (int r = 0; r <= Header_Capacity; ++r) Write_Record(out, File_Header[r]);
    Write_Layer1_Body(out, Body_Format{});
}
}  // namespace

std::string Backup_Bytes() {
    basic::Binary_Writer out;
    out.Bytes().reserve(64 * 1024);
    Write_Backup(out);
    return std::move(out.Bytes());
}

bool Backup_Save() {
    Modified = -1;
    const std::string path = Backup_Path(Backup_Name);
    Backup_Name.clear();
    // A view in the tables is not the user's drawing: the backup keeps the drawing it holds,
    // the one shown before the view, until the view has ended.
    if (Temporary_View_In_Tables()) return true;
    // A backup that failed to read is kept aside before anything replaces it: what the reader
    // could not restore may still be rescued from it.
    if (!Backup_Damaged.empty() && Backup_Damaged == path) {
        basic::File_Copy(path, path + ".damaged");
        Backup_Damaged.clear();
    }
    // The bytes are made in a buffer kept from one backup to the next: once it has grown to the
    // drawing's size, a backup neither grows nor copies it.
    static std::string kept;
    basic::Binary_Writer out;
    out.Bytes().swap(kept);
    out.Bytes().clear();
    Write_Backup(out);
    basic::Folder_Create("user");
    // Rewritten at every step: the system keeps it through the program's death without the
    // wait for the disk that the user's own saves make.
    const bool written = basic::Write_File_Replace(path, out.Bytes());
    out.Bytes().swap(kept);
    return written;
}

namespace {
// The tables from a backup's bytes as read (`found`: whether there were any to read).
Backup_Status Restore_From(const std::string& bytes, bool found, const std::string& path) {
    auto data = std::make_unique<Backup_File>();
    const Parse_Result read = found ? Parse_Backup(bytes, *data) : Parse_Result::Whole;
    if (read != Parse_Result::Whole && !path.empty()) Backup_Damaged = path;
    if (read == Parse_Result::Header_Only) {
        if (Layer_Count == 0) Layer_Count = 1;
        return Backup_Status::Damaged;
    }
    // A missing file restores the empty state: no name, empty header, no layer read.
    Cur_File = Record_Path(data->File, Cur_File);
    for (int r = 0; r <= Header_Capacity; ++r) File_Header[r] = data->Records[r];
    Layer_Count = data->Body.Layer_Count;
    for (int layer = 1; layer <= data->Body.Layer_Count; ++layer)
        Commit_Body_Layer(data->Body.Layers[layer - 1], layer, Body_Format{});

    Lib_Folder = File_Header[1];
    Prod_No = File_Header[2];
    Lib_Slot = Slot_Of(File_Header[50]);
    if (Layer_Count == 0) Layer_Count = 1;
    if (read == Parse_Result::Body_Cut) return Backup_Status::Partial;
    return found ? Backup_Status::Restored : Backup_Status::Missing;
}
}  // namespace

Backup_Status Backup_Restore() {
    const std::string path = Backup_Path(Backup_Name);
    Backup_Name.clear();
    std::string bytes;
    const bool found = basic::File_Exists(path) && basic::Read_File(path, bytes);
    return Restore_From(bytes, found, path);
}

Backup_Status Backup_Restore_Bytes(const std::string& bytes) { return Restore_From(bytes, true, ""); }

int Backup_Whole_Lines(const std::string& selector) {
    const std::string path = Backup_Path(selector);
    std::string bytes;
    if (!basic::File_Exists(path) || !basic::Read_File(path, bytes)) return -1;
    auto data = std::make_unique<Backup_File>();
    if (Parse_Backup(bytes, *data) != Parse_Result::Whole) return -1;
    return data->Body.Layer_Count >= 1 ? static_cast<int>(data->Body.Layers[0].Lines.size()) : 0;
}

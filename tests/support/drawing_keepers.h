// The readers that keep the drawing somewhere, each giving what it kept as text: the save's
// bytes, the history copy's body, the dated copy's lines, the template store's slot and the DXF
// export. For the tests that check each keeps the committed drawing whatever stands in the tables.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/basic/paths.h"
#include "core/files/drawing_file.h"
#include "core/files/history_file.h"
#include "core/model/tables.h"
#include "dxf/dxf_export.h"
#include "generators/autopanel/template_library.h"
#include "platform/dialogs.h"

struct Drawing_Keeper {
    std::string name;
    std::function<std::string()> keep;   // what the reader kept, as text
};

// A file of the program folder, byte for byte ("unread <path>" when it cannot be read).
inline std::string Kept_Bytes_Of(const std::string& path) {
    std::ifstream in(basic::Resolve_Path(path), std::ios::binary);
    if (!in) return "unread " + path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// `folder` gives the full path of a file or folder of the test's program folder; `drawing_text`
// gives a drawing file's lines as the test compares drawings.
inline std::vector<Drawing_Keeper> Drawing_Keepers(std::function<std::filesystem::path(const std::string&)> folder,
                                                   std::function<std::string(const std::string&)> drawing_text) {
    namespace fs = std::filesystem;
    return {
        {"the save's bytes", [] { return Drawing_File_Bytes("kept.tca", 5); }},
        {"the history copy",
         [] {
             History_Save();
             // Its body, past the path and the header entries (the first holds the time).
             const std::string bytes = Kept_Bytes_Of(History_Path(200));
             const std::size_t body = static_cast<std::size_t>(Header_Capacity + 2) * Header_Width;
             return bytes.size() > body ? bytes.substr(body) : "unread";
         }},
        {"the dated copy",
         [folder, drawing_text] {
             fs::remove_all(folder("User/日時で保管"));
             if (!Dated_Copy("label")) return std::string("not written");
             for (const auto& entry : fs::directory_iterator(folder("User/日時で保管")))
                 return drawing_text(entry.path().string());
             return std::string("none");
         }},
        {"the template store's slot",
         [] {
             Template_Slot slot;
             if (!Slot_From_Drawing(slot)) return std::string("refused");
             std::string s;
             for (int i = 1; i <= slot.Lines; ++i)
                 s += std::to_string(slot.At(i).X[1]) + "," + std::to_string(slot.At(i).Y[2]) + "\n";
             return s;
         }},
        {"the DXF export",
         [folder] {
             const std::string path = folder("out.dxf").string();
             fs::remove(path);
             platform::Dialog_Script::Answer_File(path);
             platform::Dialog_Script::Answer_Message(platform::vbOK);
             dxf::Export(dxf::Opening::Plain, {});
             platform::Dialog_Script::Clear();
             return Kept_Bytes_Of(path);
         }},
    };
}

// The AC1015 template writer: the drawing in pen-travel order as LINE records inside a full
// AC1015 file that declares the Japanese code page.
#include <string_view>

#include "app/file_ui.h"
#include "app/save_dialogs.h"
#include "core/basic/basic.h"
#include "dxf/FormDXF_Out.h"
#include "dxf/ac1015_template.h"
#include "dxf/dxf_writer.h"
#include "output/out_line.h"

void FormDXF_Out::AutoCad2000_DXF() {
    if (!Order_And_Convert(Distance_Precision::Double)) return;
    const std::string path = file_ui::Ask_File_Name(std::string(save_dialogs::Dxf), true);
    if (path.empty()) return;
    dxf::Writer file;
    for (const dxf::Template_Pair& pair : dxf::AC1015_Template()) {
        file.Pair(pair.code, pair.value);
        if (std::string_view(pair.code) != "  2" || std::string_view(pair.value) != "ENTITIES") continue;
        // The segments' millimetres as they stand: neither the view's pan nor the units change them.
        for (int s = 1; s <= Dxf_Count; ++s) file.Line(Dxf_X1[s], Dxf_Y1[s], Dxf_X2[s], Dxf_Y2[s]);
    }
    dxf::Write_Or_Tell(path, basic::To_CP932(file.Text()));
}

// Every reader that keeps the drawing somewhere, called while a view is in the tables without any
// input of the user (so without the windows' door): the save's bytes, the history copy, the dated
// copy, the template store's slot, the parts box, the collar box, the DXF export and the print's
// copy keep the committed drawing, what the same reader keeps with no view, and the view ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/menu_registers.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "core/files/drawing_file.h"
#include "core/files/history_file.h"
#include "core/model/registers.h"
#include "core/model/selection_owner.h"
#include "core/model/tables.h"
#include "core/model/working_states.h"
#include "drafting/Form2.h"
#include "drafting/canvas/hand_drafting_fixture.h"
#include "drafting/menus/batch_store.h"
#include "drafting/print_layout.h"
#include "dxf/dxf_export.h"
#include "generators/autopanel/template_library.h"
#include "library/store_file.h"
#include "platform/dialogs.h"
#include "support/drawing_keepers.h"

namespace {

namespace fs = std::filesystem;

// The lines of a drawing file's first layer, as text.
std::string File_Lines(const std::string& path) {
    Drawing_File file;
    if (Read_Drawing_File(path, file) != Read_Status::Done) return "unread " + path;
    std::string s;
    for (const Body_Line& l : file.Body.Layers[0].Lines) {
        s += "line";
        for (int p = 1; p <= l.Npts && p <= Point_Capacity; ++p)
            s += " " + std::to_string(l.X[p]) + "," + std::to_string(l.Y[p]);
        s += "\n";
    }
    return s;
}

std::string Bytes_Of(const std::string& path) {
    std::string bytes;
    return basic::Read_File(path, bytes) ? bytes : "unread " + path;
}

class Keeping_Readers : public Hand_Drafting_Test {
protected:
    void SetUp() override {
        Hand_Drafting_Test::SetUp();
        fs::create_directories(Path("User"));
    }
    void TearDown() override {
        platform::Dialog_Script::Clear();
        Hand_Drafting_Test::TearDown();
    }

    // The user's drawing: three lines, the first two selected by the user.
    static void Users_Drawing() {
        Line_Count[1] = 0;
        Put_Line(1, {{100000, 100000}, {400000, 100000}});
        Put_Line(2, {{100000, 200000}, {400000, 250000}});
        Put_Line(3, {{150000, 300000}, {350000, 300000}});
        Sel_Count = 2;
        Sel_List[1] = 1;
        Sel_List[2] = 2;
        Sel_Of_Command = false;
        Selection_Record();
    }

    // A view in the tables as the print and the preview keep one: the tables taken, two lines of
    // the view's own in their place, the tables put back at its end.
    void View_Shown() {
        snapshot_.Take();
        Working_State_Open(Template_View, [this] { snapshot_.Restore(); }, View_Kind::In_Tables);
        Line_Count[1] = 0;
        Put_Line(1, {{900000, 600000}, {990000, 600000}});
        Put_Line(2, {{900000, 650000}, {990000, 650000}});
        Sel_Count = 1;
        Sel_List[1] = 2;
    }
    Tables_Snapshot snapshot_;
};

TEST_F(Keeping_Readers, EachKeepsTheCommittedDrawingWhileAViewIsInTheTables) {
    std::vector<Drawing_Keeper> readers =
        Drawing_Keepers([this](const std::string& relative) { return Path(relative); }, &File_Lines);
    readers.push_back({"the parts box", [] {
                           Store_Count = 0;
                           Batch_Store(false);
                           Box_Writes_Wait();
                           return Bytes_Of("User\\k.txt");
                       }});
    readers.push_back({"the collar box", [] {
                           Collar_Count = 0;
                           Batch_Collar_Store();
                           Box_Writes_Wait();
                           return Bytes_Of("Eri.txt");
                       }});
    readers.push_back({"the print's copy", [] {
                           Batch_Count = Line_Count[1];
                           for (int k = 1; k <= Batch_Count; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
                           Print_Range_Open();
                           std::string s = std::to_string(Line_Count[1]) + " lines:";
                           for (int k = 1; k <= Line_Count[1]; ++k) s += " " + std::to_string(Line_X[1][k][1]);
                           Working_States_End();
                           return s;
                       }});
    for (const Drawing_Keeper& r : readers) {
        SCOPED_TRACE(r.name);
        Users_Drawing();
        const std::string plain = r.keep();
        // What it kept with no view holds the user's drawing.
        ASSERT_FALSE(plain.empty());
        for (const char* nothing : {"unread", "none", "not written", "refused"})
            ASSERT_FALSE(plain.starts_with(nothing)) << plain;
        Users_Drawing();
        View_Shown();
        const std::string shown = r.keep();
        EXPECT_FALSE(Working_State_Standing(Template_View));
        EXPECT_EQ(shown, plain);
        Working_States_End();
    }
}

}  // namespace

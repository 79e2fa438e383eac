// Draws the pictures of the DXF export dialog into the program folder (file names and sizes in
// dxf/FormDXF_Out_pictures.h): the save button, a raised face reading 実行; the help button, a
// small closed book; and the help sheet, which says in a few lines that programs read DXF
// differently and that the user should try the output types and keep the one that reads well.
//
// Usage: draw_dxf_pictures <program folder>
#include <initializer_list>

#include "dxf/FormDXF_Out_pictures.h"
#include "platform/platform.h"
#include "tools/panel_pictures/sketch.h"
#include "tools/picture_tool.h"

namespace {

using dxf_window::Picture_Design;

sketch::Rect Whole(const Picture_Design& d) { return {0, 0, d.width - 1, d.height - 1}; }

void Save_Button(platform::PictureBox& pic, const Picture_Design& d) {
    const sketch::Rect r = Whole(d);
    sketch::Button_Cell(pic, r);
    sketch::Label(pic, r.Centre_X(), r.Centre_Y(), "実行", 9, sketch::Black, true);
}

// A closed book seen from the front, its spine on the left, a "?" on the cover.
void Help_Book(platform::PictureBox& pic, const Picture_Design& d) {
    const sketch::Rect r = Whole(d);
    sketch::Button_Cell(pic, r);
    const float left = r.Centre_X() - 7, right = r.Centre_X() + 7, top = 3, bottom = static_cast<float>(r.bottom) - 3;
    pic.Line(left, top, right, bottom, sketch::Navy, platform::Box_Filled);
    pic.Line(left, top, left + 2, bottom, sketch::Dark_Red, platform::Box_Filled);
    pic.Line(right - 1, top + 1, right, bottom, sketch::White, platform::Box_Filled);
    sketch::Label(pic, r.Centre_X() + 1, r.Centre_Y(), "?", 8, sketch::White, true);
}

void Help_Sheet(platform::PictureBox& pic, const Picture_Design& d) {
    const sketch::Rect r = Whole(d);
    pic.Line(0, 0, static_cast<float>(r.right), static_cast<float>(r.bottom), sketch::Shadow, platform::Box);
    pic.Line(0, 0, static_cast<float>(r.right), 22, sketch::Navy, platform::Box_Filled);
    sketch::Text_At(pic, 8, 4, "DXF出力について", 9, sketch::White, true);
    float y = 32;
    const auto paragraph = [&](std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            sketch::Text_At(pic, 8, y, line, 8, sketch::Black);
            y += 16;
        }
        y += 8;
    };
    paragraph({"DXFの読み方はソフトごとに", "少しずつ違います。"});
    paragraph({"「CS用のDXF」「CS5用」", "「イラレヘッダーを使用」を", "順に試してください。"});
    paragraph({"曲線と文字の出し方も", "上の選択で変えられます。"});
    paragraph({"相手のソフトできれいに", "読めた形式を、次からも", "お使いください。"});
}

}  // namespace

int main(int argc, char** argv) {
    if (!Picture_Tool_Start(argc, argv, "draw_dxf_pictures")) return 2;
    using namespace dxf_window;
    sketch::Sketch s;
    bool ok = true;
    Save_Button(s.Start(Save_Picture.width, Save_Picture.height, sketch::Face), Save_Picture);
    ok = s.Save(Save_Picture.file) && ok;
    Help_Book(s.Start(Help_Book_Picture.width, Help_Book_Picture.height, sketch::Face), Help_Book_Picture);
    ok = s.Save(Help_Book_Picture.file) && ok;
    Help_Sheet(s.Start(Help_Sheet_Picture.width, Help_Sheet_Picture.height, sketch::White), Help_Sheet_Picture);
    ok = s.Save(Help_Sheet_Picture.file) && ok;
    return ok ? 0 : 1;
}

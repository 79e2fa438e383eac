// Every window the program opens over its drafting window, shown as a user opens it on each common
// screen, has a readable face: every box named, every button captioned, every indicator shown,
// nothing covered and nothing cut off by its frame or the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/basic/paths.h"
#include "core/model/registers.h"
#include "drafting/menus/submenu_fixture.h"
#include "dxf/FormDXF_Out.h"
#include "finishing/FormGR.h"
#include "garment/F生地.h"
#include "generators/autopanel/Form袖.h"
#include "generators/shirtcollar/F衿1.h"
#include "generators/sleeve/F袖.h"
#include "library/Form1.h"
#include "library/F履歴.h"
#include "library/F日時.h"
#include "output/FormOption.h"
#include "output/F印刷.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/seen.h"
#include "platform/simulate.h"
#include "pleats/F_Kiri.h"
#include "support/window_face.h"

namespace {

// A window as the program shows it: showing it hands back one of its controls (the face check
// finds the window from it); the unload closes it again.
struct Window_Case {
    const char* name;
    std::function<const platform::Control&()> show;
    std::function<void()> unload;
};

template <class W>
std::function<void()> Unload() {
    return [] { platform::Forms::Unload<W>(); };
}

// Shows `w` modeless and active as its menu does and hands back its control `c`.
template <class W>
const platform::Control& Shown(W& w, const platform::Control& c) {
    w.Show(platform::vbModeless);
    platform::Simulate::Activate(w);
    return c;
}

// The library opened on `folder` as its pad opens it, active.
const platform::Control& Library_Shown(const char* folder) {
    Library_Show(folder);
    platform::Simulate::Activate(Form1());
    return Form1().Frame1;
}
void Library_Closed() { Form1().Close_Quietly(); }

const Window_Case Windows[] = {
    {"FormDXF_Out", []() -> const platform::Control& { return Shown(FormDXF_Out(), FormDXF_Out().Command5); },
     Unload<class FormDXF_Out>()},
    {"F印刷", []() -> const platform::Control& { return Shown(F印刷(), F印刷().cカッタ); }, Unload<class F印刷>()},
    {"FormOption", []() -> const platform::Control& { return Shown(FormOption(), FormOption().cポート); },
     Unload<class FormOption>()},
    {"F袖", []() -> const platform::Control& { return Shown(F袖(), F袖().PicM); }, Unload<class F袖>()},
    {"F衿1", []() -> const platform::Control& { return Shown(F衿1(), F衿1().Label1); }, Unload<class F衿1>()},
    {"F生地", []() -> const platform::Control& { return Shown(F生地(), F生地().Img生地設定); }, Unload<class F生地>()},
    {"F_Kiri", []() -> const platform::Control& { return Shown(F_Kiri(), F_Kiri().Pu); }, Unload<class F_Kiri>()},
    {"FormGR", []() -> const platform::Control& { return Shown(FormGR(), FormGR().Img1); }, Unload<class FormGR>()},
    {"F日時", []() -> const platform::Control& { return Shown(F日時(), F日時().Drive1); }, Unload<class F日時>()},
    {"F履歴", []() -> const platform::Control& { return Shown(F履歴(), F履歴().PicM); }, Unload<class F履歴>()},
    // The library as a shelf of drawings and as an image store.
    {"Form1", []() -> const platform::Control& { return Library_Shown("書庫1"); }, Library_Closed},
    {"Form1", []() -> const platform::Control& { return Library_Shown("書庫\\画像1\\"); }, Library_Closed},
};

// Windows whose face is checked by a test of their own, page by page and in the states a user
// reaches them in (a drawing to work on, a page chosen), and that test.
struct Faced_Elsewhere {
    const char* name;
    const char* test;
};
const Faced_Elsewhere Faced_By_Their_Own_Test[] = {
    {"g", "tests/generators/autopanel/g_test.cpp"},
    {"Eri", "tests/generators/shirtcollar/Eri_face_test.cpp"},
    {"F裏", "tests/finishing/F裏_face_test.cpp"},
    {"F二枚袖", "tests/generators/sleeve2/sleeve2_face_test.cpp"},
    {"F表衿", "tests/generators/collar/facing_test.cpp"},
};

// Windows no menu, key or tool of the program opens, and why.
struct Not_Faced {
    const char* name;
    const char* why;
};
const Not_Faced Never_Opened[] = {
    {"F_N", "an older seam-allowance window kept for its tests; the finishing window's seam panel took its place"},
};

// Every window of the program names its controls in a file <window>_names.cpp.
std::set<std::string> Program_Windows() {
    std::set<std::string> names;
    const std::filesystem::path source = DRIMOSA_SOURCE_DIR;
    for (auto it = std::filesystem::recursive_directory_iterator(source); it != decltype(it)(); ++it) {
        if (it->is_directory() && it.depth() == 0 && (it->path().filename() == "build" || it->path().filename() == "tests" ||
                                                      it->path().filename().string().starts_with("."))) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string file = it->path().filename().string();
        const std::string tail = "_names.cpp";
        if (file.size() > tail.size() && file.ends_with(tail)) names.insert(file.substr(0, file.size() - tail.size()));
    }
    return names;
}

// Pages that draw the names of their boxes into a picture the boxes stand on: a picture holding a
// box whole lies under it on purpose, the one holding the most boxes is the page's backdrop, and
// every box on a picture is named by the backdrop's ink beside it (a canvas holds at most its
// guidance line, which names itself).
window_face::Rules Page_Picture_Rules(const platform::Control& any) {
    window_face::Rules rules;
    const std::vector<platform::Control*> controls = platform::Window_Controls(any);
    auto box = [](const platform::Control* c) {
        return dynamic_cast<const platform::ComboBox*>(c) || dynamic_cast<const platform::TextBox*>(c);
    };
    auto inside = [](const platform::Pixel_Rect& in, const platform::Pixel_Rect& out) {
        return !in.Empty() && out.left <= in.left && out.top <= in.top && in.right <= out.right && in.bottom <= out.bottom;
    };
    int most = 0;
    for (const platform::Control* c : controls) {
        if (!dynamic_cast<const platform::Image*>(c) && !dynamic_cast<const platform::PictureBox*>(c)) continue;
        const platform::Pixel_Rect picture = platform::Seen_Rect(*c);
        if (picture.Empty()) continue;
        int boxes = 0;
        for (const platform::Control* o : controls)
            if (o != c && box(o) && inside(platform::Seen_Rect(*o), picture)) {
                ++boxes;
                rules.picture_named.push_back(o);
            }
        if (boxes == 0) continue;
        rules.backgrounds.push_back(c);
        if (boxes > most) {
            most = boxes;
            rules.backdrop = c;
        }
    }
    return rules;
}

// Controls that need no caption of their own, or are named otherwise, and why, by window and control name.
struct Exempt {
    const char* window;
    const char* control;
    const char* why;
};
const Exempt Says_What_It_Is[] = {
    {"F_Kiri", "n_info", "the guidance line over the canvas says what to do in its own words"},
    {"F履歴", "info", "the guidance line over the history picture says what to do in its own words"},
    {"F生地", "Text_幅", "the width box closes the 生地幅 frame, named by the frame's caption over its width buttons"},
    {"Form1", "Txt_No", "the hovered entry's number reads \"No.\" and the number"},
    {"Form1", "Text2", "the hovered picture's number reads \"No.\" and the number"},
};
// Pictures laid under other controls on purpose, by window and control name, and why.
const Exempt Laid_Under[] = {
    {"F_Kiri", "Pu", "the drawing canvas: the guidance line and the side frame stand on its edge"},
    {"F履歴", "PicM", "the history picture: the guidance line stands on it"},
    {"Form1", "Image1", "the size table's row captions: each value stands beside its caption on it"},
};

platform::Control* Control_Named(const platform::Control& any, std::string_view name) {
    for (platform::Control* c : platform::Window_Controls(any))
        if (c->Name() == name) return c;
    return nullptr;
}

// The rules of the window `window` shown with control `any`: its picture pages and its exemptions.
window_face::Rules Rules_Of(std::string_view window, const platform::Control& any) {
    window_face::Rules rules = Page_Picture_Rules(any);
    auto add = [&](std::span<const Exempt> table, std::vector<const platform::Control*>& into) {
        for (const Exempt& e : table)
            if (e.window == window) {
                platform::Control* c = Control_Named(any, e.control);
                EXPECT_NE(c, nullptr) << e.control;
                if (c) into.push_back(c);
            }
    };
    add(Says_What_It_Is, rules.unnamed);
    add(Laid_Under, rules.backgrounds);
    return rules;
}

// The windows over the drafting window, with every picture the build draws in the program folder.
class Window_Faces_Test : public Submenu_Test {
protected:
    void SetUp() override {
        Submenu_Test::SetUp();
        Twip_Ratio = platform::Screen::TwipsPerPixelX() / 15;   // as the start-up sets it
        const char* built = std::getenv("DRIMOSA_APP_DIR");
        ASSERT_NE(built, nullptr);
        std::filesystem::copy(std::filesystem::path(built) / "temp", basic::App_Dir() / "temp",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

TEST(Window_Faces, EveryWindowOfTheProgramIsFaced) {
    std::set<std::string> faced;
    for (const Window_Case& w : Windows) faced.insert(w.name);
    for (const Not_Faced& w : Never_Opened) faced.insert(w.name);
    faced.insert("Form袖");   // the tool panel: every layout below
    for (const Faced_Elsewhere& w : Faced_By_Their_Own_Test) faced.insert(w.name);
    const std::set<std::string> windows = Program_Windows();
    EXPECT_GE(windows.size(), 18u);
    for (const std::string& w : windows) EXPECT_TRUE(faced.count(w)) << w << " has no face check";
    for (const Faced_Elsewhere& w : Faced_By_Their_Own_Test)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DRIMOSA_SOURCE_DIR) / w.test)) << w.test;
}

TEST_F(Window_Faces_Test, EveryWindowReadsOnEveryScreen) {
    for (const Window_Case& w : Windows) {
        SCOPED_TRACE(w.name);
        window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
            const platform::Control& any = w.show();
            window_face::Expect_Face(any, Rules_Of(w.name, any), s.width, s.height);
            w.unload();
        });
    }
}

// The tool panel in every layout a tool gives it.
TEST_F(Window_Faces_Test, EveryToolPanelLayoutReadsOnEveryScreen) {
    for (const Panel_Layout& l : Panel_Layouts()) {
        SCOPED_TRACE(std::string(l.tool_name));
        window_face::On_Each_Screen([&](const window_face::Screen_Size& s) {
            Tool_Name = std::string(l.tool_name);
            class Form袖& p = Form袖();
            p.Show();
            p.Raise_Activate();
            window_face::Expect_Face(p.Frm_ボタン穴, Rules_Of(l.tool_name, p.Frm_ボタン穴), s.width, s.height);
            p.終了();
        });
    }
}

}  // namespace

// Every entry box of the drafting window, its text changed and changed back, shows the pixels
// the style paints when nothing of a panel is kept: the kept panels give what the style gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form2_window_fixture.h"
#include "platform/seen.h"

namespace {

class Form2_Entry_Faces_Test : public Form2_Window_Test {
protected:
    void TearDown() override {
        platform::Keep_Panels(true);
        Form2_Window_Test::TearDown();
    }
};

// The face of `box` after its text became `text`.
platform::Picture Face_With(platform::TextBox& box, const std::string& text) {
    box.Text(text);
    return platform::Face_Picture(box);
}

TEST_F(Form2_Entry_Faces_Test, EveryEntryBoxShowsTheStylesOwnPixelsWhenItsTextChanges) {
    Show_With_Paper(1920, 1080);
    int boxes = 0;
    for (platform::Control* c : platform::Window_Controls(f->info)) {
        auto* box = dynamic_cast<platform::TextBox*>(c);
        if (box == nullptr || platform::Seen_Rect(*box).Empty()) continue;
        ++boxes;
        const std::string was = box->Text();
        // Painted first, then again with its panel over the same pixels.
        Face_With(*box, "12.5");
        const std::size_t given = platform::Panels_Given();
        const platform::Picture kept = Face_With(*box, "ホイール 3");
        EXPECT_GT(platform::Panels_Given(), given) << box->Name() << ": no kept panel was given";
        platform::Keep_Panels(false);
        Face_With(*box, "12.5");
        const platform::Picture own = Face_With(*box, "ホイール 3");
        platform::Keep_Panels(true);
        EXPECT_TRUE(Same_Pixels(kept, own)) << box->Name() << ": the kept panel's pixels are not the style's";
        box->Text(was);
    }
    EXPECT_GT(boxes, 5) << "the window's entry boxes were not found";
}

}  // namespace

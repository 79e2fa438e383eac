/*
 * Checks by address that attaching aims the renderer's shared targets at the form's own controls.
 */
#include <gtest/gtest.h>

#include "core/basic/shared_state.h"
#include "drafting/Form2.h"
#include "drafting/render_attach.h"
#include "render/canvas.h"
#include "render/ui_targets.h"

namespace {

TEST(Render_Attach, PointsTheRenderTargetsAtTheDraftingWindow) {
    basic::Reset_Shared_State();
    // The function Form2 hides the class of that name, so the type needs the class keyword.
    class Form2& form = Form2();
    Render_Attach(form);
    EXPECT_EQ(Canvas_Target, &form.pic9);
    const Render_Controls& ui = Render_Targets();
    EXPECT_EQ(ui.Window, &form);
    EXPECT_EQ(ui.Pic2, &form.Pic2);
    EXPECT_EQ(ui.Pic19, &form.Pic19);
    EXPECT_EQ(ui.Pic_B[0], &form.Pic_B(0));
    EXPECT_EQ(ui.Pic_B[24], &form.Pic_B(24));
    EXPECT_EQ(ui.Frm画面戻る, &form.Frm画面戻る);
    // Detaching comes before Unload, so the pointers checked below are null before the form is
    // unloaded.
    Render_Detach();
    EXPECT_EQ(Canvas_Target, nullptr);
    EXPECT_EQ(Render_Targets().Pic2, nullptr);
    form.Unload();
}

}  // namespace

/*
 * Stores the addresses of the drafting window's canvas and controls in the render layer's shared
 * targets, which own nothing, so Render_Detach must run before the window's controls are
 * destroyed.
 */
#include "drafting/render_attach.h"

#include "drafting/Form2.h"
#include "render/canvas.h"
#include "render/ui_targets.h"

void Render_Attach(class Form2& form) {
    Canvas_Target = &form.pic9;
    Render_Controls& ui = Render_Targets();
    ui.Window = &form;
    ui.Pic0 = &form.Pic0;
    ui.Pic2 = &form.Pic2;
    ui.Pic3 = &form.Pic3;
    ui.Pic4 = &form.Pic4;
    ui.Pic5 = &form.Pic5;
    ui.Pic19 = &form.Pic19;
    for (int k = 0; k < View_Thumb_Count; ++k) ui.Pic_B[k] = &form.Pic_B(k);
    ui.Lbl_ファイル名 = &form.Lbl_ファイル名;
    ui.Text1 = &form.Text1;
    ui.Text2 = &form.Text2;
    ui.Frm画面戻る = &form.Frm画面戻る;
}

void Render_Detach() {
    Canvas_Target = nullptr;
    // Replaces the whole set, thumbnails included.
    Render_Targets() = Render_Controls{};
}

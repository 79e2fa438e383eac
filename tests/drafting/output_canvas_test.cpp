// The canvas after a print: every road of the print panel that prints gives the canvas the pixels
// a redraw of the same drawing gives, curves included.
#include <gtest/gtest.h>

#include <vector>

#include "app/menu_registers.h"
#include "app/tool_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/canvas_gestures.h"
#include "drafting/print_layout.h"
#include "output/print_frame.h"
#include "render/line_render.h"
#include "support/canvas_pixels.h"

namespace {

class Canvas_After_Print : public Canvas_Test {
protected:
    void SetUp() override {
        Canvas_Test::SetUp();
        Cur_Layer = 1;
        // The paper frame of layer 1, which the redraw draws the layer under.
        Layer_Count = 1;
        Item_Count[1] = 2;
        Item_Npts[1][1] = Item_Npts[1][2] = 2;
        Item_Y[1][1][2] = 821000;
        Item_X[1][2][2] = 1169000;
        Mark_Offset_Factory();
        form->Cmb印刷用紙.Text("A4");
        Mark_Offset_Choose("A4");
        Put_Line(1, {{100000, 100000}, {400000, 100000}});
        Put_Line(2, {{100000, 120000}, {180000, 260000}, {300000, 180000}, {380000, 300000}});
        Line_Attr[1][2][3] = 1;   // a curve through its points
        Put_Line(3, {{120000, 320000}, {250000, 380000}, {390000, 330000}});
        Line_Attr[1][3][3] = 1;
        form->pic9.Log_Drawing(false);   // the canvas keeps pixels, not a log
        Batch_Count = 3;
        for (int k = 1; k <= 3; ++k) Sel_List2[k] = static_cast<std::int16_t>(k);
    }
};

TEST_F(Canvas_After_Print, ShowsWhatARedrawOfTheDrawingShows) {
    struct Road {
        const char* name;
        const char* scale;
        bool normal;
    };
    const Road roads[] = {
        {"印刷（並） at 1/1", "1/1", true},
        {"印刷（細） at 1/1", "1/1", false},
        {"印刷（並） at 1/2", "1/2", true},
        {"印刷（細） at 1/3", "1/3", false},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Print_Range_Open();
        form->Cmb印刷倍率.Text(road.scale);
        form->Cmb印刷倍率_Click();
        form->Com印刷_次1_Click();
        if (road.normal)
            form->Com印刷_並_Click();
        else
            form->Com印刷_細_Click();
        ASSERT_FLOAT_EQ(Line_X[1][1][2], 400000) << "the drawing is back at full size";
        const std::vector<long> after_print = Canvas_Pixels(form->pic9);
        Redraw_All();
        const std::vector<long> redrawn = Canvas_Pixels(form->pic9);
        ASSERT_EQ(after_print.size(), redrawn.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < redrawn.size(); ++i) differ += after_print[i] != redrawn[i];
        EXPECT_EQ(differ, 0u) << "pixels the print's redraw left unlike a redraw of the drawing";
    }
}

}  // namespace

// Time to draw 500 text elements: stamps in the stroke font (Japanese and Latin, with the
// font file the build wrote) and numbers in the digit font, with and without a canvas, and
// with the font records read afresh on every pass.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/menus.h"
#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "core/model/registers.h"
#include "core/model/tables.h"
#include "platform/platform.h"
#include "render/canvas.h"
#include "render/draw_state.h"
#include "render/font.h"
#include "render/view.h"

namespace {

constexpr int Elements = 500;

class Canvas_Window : public platform::Form {
public:
    Canvas_Window() { pic9.Move(0, 0, 1935 * 4, 1575 * 4); }
    platform::PictureBox pic9{this};
};

// Layer 1 holds 500 text elements of the kind, spread over a sheet.
void Fill(int kind) {
    // Comes first, so that the values set below, and later those of Canvas(), are not wiped by it.
    basic::Reset_Shared_State();
    basic::Set_App_Dir(DRIMOSA_APP_DIR);
    Lattice_Build();
    const char* stamps[] = {"前身頃 M 2枚", "後身頃 L 1枚", "袖 Size 9 2枚", "衿 わ", "見返し 2枚 裁ち切り"};
    const char* numbers[] = {" 45.5．", " 1,234.57", "-12.5", " 90．", " 3.14"};
    Line_Count[1] = Elements;
    for (int line = 1; line <= Elements; ++line) {
        const float x = 20000.0f + static_cast<float>(line % 20) * 50000;
        const float y = 20000.0f + static_cast<float>(line / 20) * 40000;
        const float h = 15000;
        Line_Npts[1][line] = 5;
        // The five points go round a closed box, the last repeating the first.
        const float xs[] = {x, x + 100000, x + 100000, x, x};
        const float ys[] = {y, y, y + h, y + h, y};
        for (int p = 0; p < 5; ++p) {
            Line_X[1][line][p + 1] = xs[p];
            // For kind 99 the third point lies at y - h instead of y + h, so the outline is no
            // longer a plain box.
            Line_Y[1][line][p + 1] = kind == 99 && p == 2 ? y - h : ys[p];
        }
        Line_Attr[1][line][0] = 15;
        Line_Attr[1][line][2] = static_cast<std::int16_t>(kind);
        Line_Attr[1][line][5] = 1;
        Line_Name[1][line] = kind == 98 ? stamps[line % 5] : numbers[line % 5];
    }
    Cur_Layer = 1;
}

// Draws each element through the routine for its kind: 98 goes to the stamp renderer, any other
// value to Draw_Text_Elem. Both find their element through Ref_Line.
void Draw_All(int kind) {
    for (int line = 1; line <= Elements; ++line) {
        Ref_Line = static_cast<std::int16_t>(line);
        if (kind == 98)
            VText_Render();
        else
            Draw_Text_Elem();
    }
}

std::unique_ptr<Canvas_Window> Canvas() {
    // The final 0 keeps a platform already chosen in the environment. This must happen before the
    // window is created, since Qt reads the variable when it starts up.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto window = std::make_unique<Canvas_Window>();
    // A plain pointer into the window, which the caller owns. The caller must keep the window
    // alive while drawing and clear the pointer before letting it go.
    Canvas_Target = &window->pic9;
    Canvas_Scale_Reset();
    // Set here after Fill, whose reset comes earlier, so the view holds for the whole run.
    View_Scale = 0.003f;
    View_OffX = View_OffY = 0;
    return window;
}

void BM_Stamps_Glyphs_Only(benchmark::State& state) {
    Fill(98);
    // Without a target the run measures the work on the glyphs apart from the cost of painting.
    Canvas_Target = nullptr;
    for (auto _ : state) Draw_All(98);
    // Each pass draws all 500 elements, so the reported rate is per element and can be compared
    // between the benchmarks.
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_Stamps_Glyphs_Only)->Unit(benchmark::kMillisecond);

void BM_Stamps_On_Canvas(benchmark::State& state) {
    Fill(98);
    const auto window = Canvas();
    for (auto _ : state) Draw_All(98);
    // Cleared while the window still exists; it is destroyed when the function returns.
    Canvas_Target = nullptr;
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_Stamps_On_Canvas)->Unit(benchmark::kMillisecond);

// Every record read from the file again, as a program without the record cache would.
void BM_Stamps_Reading_The_File(benchmark::State& state) {
    Fill(98);
    Canvas_Target = nullptr;
    for (auto _ : state) {
        for (int line = 1; line <= Elements; ++line) {
            // Cleared before each element, not once per pass, so characters shared by several
            // stamps are not served from the cache either. The cost of clearing is part of the
            // measured time.
            Font_Cache_Clear();
            Ref_Line = static_cast<std::int16_t>(line);
            VText_Render();
        }
    }
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_Stamps_Reading_The_File)->Unit(benchmark::kMillisecond);

void BM_Numbers_On_Canvas(benchmark::State& state) {
    // Kind 99 fills the lines with the number strings and sends them through Draw_Text_Elem.
    Fill(99);
    const auto window = Canvas();
    for (auto _ : state) Draw_All(99);
    Canvas_Target = nullptr;
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_Numbers_On_Canvas)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Turns model points into mouse events on Form2.pic9, so that a test drives the drafting window as
 * a person would. A point goes through the view to canvas units, then to the nearest pixel, where
 * a simulated press, move or release is sent. The view is global state shared with the window, so
 * Set_Up has to run before the first gesture, and a later change of view moves where the next one
 * lands. Canvas_Test builds window and gestures for each test and takes them down again.
 */
#include "drafting/canvas_gestures.h"

#include <cmath>

#include "app/messages.h"
#include "app/menus.h"
#include "app/run_state.h"
#include "core/model/tables.h"
#include "drafting/Form2.h"
#include "drafting/layout.h"
#include "output/print_frame.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/simulate.h"
#include "render/canvas.h"
#include "render/view.h"

namespace {

constexpr float Twips_Per_Pixel = 15;
constexpr float Default_Scale = 0.004f;   // 250 model units a pixel
constexpr float Off_Screen_Left = -100000000.0f;

}  // namespace

void Ready_To_Print(class Form2& form, std::optional<Canvas_Gestures>& gestures) {
    Menu_Kind = 1;
    form.Menu_main();
    Cur_Layer = 1;
    Pick_Base = 5125;
    gestures.emplace(form);
    gestures->Set_Up(0.001f, 0, 0);
    Mark_Offset_Factory();
    form.Cmb印刷用紙.Text("A4");
    Mark_Offset_Choose("A4");
}

void Canvas_Gestures::Set_Up(float scale, float off_x, float off_y) {
    form_.Frm1.Move(0, 0, Width_Pixels, Height_Pixels);
    // The frame above is sized in pixels, the picture in twips: 792 x 15 = 11880 by 640 x 15 =
    // 9600.
    form_.pic9.Move(0, 0, Width_Pixels * Twips_Per_Pixel, Height_Pixels * Twips_Per_Pixel);
    Canvas_Scale_Reset();
    View_Scale = scale;
    View_OffX = off_x;
    View_OffY = off_y;
    form_.pic9.Log_Drawing(true);
    // Comes last, so that nothing drawn while the view was being set counts as a leftover.
    Clear_Log();
}

int Canvas_Gestures::Pixel_X(float x) const {
    return static_cast<int>(std::lround(form_.pic9.Event_X_To_Pixel(Canvas_X(x))));
}

int Canvas_Gestures::Pixel_Y(float y) const {
    return static_cast<int>(std::lround(form_.pic9.Event_Y_To_Pixel(Canvas_Y(y))));
}

void Canvas_Gestures::Press(float x, float y, int button, int shift) {
    platform::Simulate::Mouse_Down(form_.pic9, Pixel_X(x), Pixel_Y(y), button, shift);
}

void Canvas_Gestures::Move(float x, float y, int buttons, int shift) {
    platform::Simulate::Mouse_Move(form_.pic9, Pixel_X(x), Pixel_Y(y), buttons, shift);
}

void Canvas_Gestures::Release(float x, float y, int button, int shift) {
    platform::Simulate::Mouse_Up(form_.pic9, Pixel_X(x), Pixel_Y(y), button, shift);
}

void Canvas_Gestures::Click(float x, float y, int button, int shift) {
    Press(x, y, button, shift);
    Release(x, y, button, shift);
}

void Canvas_Gestures::Drag(float x1, float y1, float x2, float y2, int moves, int button, int shift) {
    Press(x1, y1, button, shift);
    // The last move lands on the release point: from X 0 to 1000 with 4 moves it stops at 250,
    // 500, 750 and 1000. With 0 moves the loop is skipped and nothing is divided by zero.
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        Move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, button, shift);
    }
    Release(x2, y2, button, shift);
}

void Canvas_Gestures::Press_At_Canvas(float cx, float cy, int button, int shift) {
    platform::Simulate::Mouse_Down(form_.pic9, static_cast<int>(std::lround(form_.pic9.Event_X_To_Pixel(cx))),
                                   static_cast<int>(std::lround(form_.pic9.Event_Y_To_Pixel(cy))), button, shift);
}

std::vector<platform::Draw_Record> Canvas_Gestures::Xor_Leftovers() const { return form_.pic9.Unerased_Xor(); }

void Canvas_Gestures::Clear_Log() { form_.pic9.Clear_Drawing_Log(); }

void Canvas_Test::SetUp() {
    App_Dir_Test::SetUp();
    platform::Dialog_Script::Clear();
    Msg_Table_Build();
    Menu_Rows_Build();
    form = &Form2();
    form->Show();
    // The start-up layout parks the print panel's page and the navigator off-screen and sets
    // the capture constant.
    form->Frm_印刷3.Left(Off_Screen_Left);
    form->FrM_Scoop.Left(Off_Screen_Left);
    Pick_Base = 5125;
    gestures.emplace(*form);
    gestures->Set_Up(Default_Scale, 0, 0);
}

void Canvas_Test::TearDown() {
    // An answer still in the script means that an expected dialog never came, so this is checked
    // before Clear empties it.
    EXPECT_TRUE(platform::Dialog_Script::Empty());
    platform::Dialog_Script::Clear();
    // The gestures hold a reference to the form, so they go before the forms are unloaded.
    gestures.reset();
    platform::Forms::Unload_All();
    platform::DoEvents();
    App_Dir_Test::TearDown();
}

void Canvas_Test::Put_Line(int line, std::initializer_list<std::pair<float, float>> points, int kind) {
    int n = 0;
    for (const auto& [x, y] : points) {
        ++n;
        Line_X[1][line][n] = x;
        Line_Y[1][line][n] = y;
    }
    Line_Npts[1][line] = static_cast<std::int16_t>(n);
    Line_Attr[1][line][0] = 15;
    Line_Attr[1][line][2] = static_cast<std::int16_t>(kind);
    Line_Attr[1][line][5] = 1;
    if (Line_Count[1] < line) Line_Count[1] = static_cast<std::int16_t>(line);
}

// The collar-type window's controls: their places and captions, the value lists of the four
// combos, the pictures, and the set-up that a press on each menu cell carries out.
#include <cmath>

#include "core/model/registers.h"
#include "generators/shirtcollar/F衿1.h"

namespace {

constexpr const char* Menu_Picture = "temp\\collar_type_menu.bmp";

// Centimetre texts, as Box_Value turns the chosen one into Gen_Wing_Len. The steps are uneven, so
// a place in the list does not give a width.
const char* const Wing_Items[] = {"4",   "4.2", "4.5", "4.8", "5",   "5.2", "5.5",  "5.8", "6",
                                  "6.2", "6.5", "6.8", "7",   "7.2", "7.5", "7.8",  "8",   "8.5",
                                  "9",   "9.5", "10",  "10.5", "11", "11.5", "12"};
// Only choices for the user: the presets "3.7" and "4.7" in Cells are not among them and reach the
// box through Text.
const char* const Upper_Items[] = {"1",   "1.5", "2",   "2.5", "3",   "3.2", "3.5", "3.8", "4",   "4.2",
                                   "4.5", "4.8", "5",   "5.2", "5.5", "5.8", "6",   "6.2", "6.5", "6.8",
                                   "7",   "7.2", "7.5", "7.8", "8",   "8.2", "8.5", "8.8", "9"};
const char* const Stand_Items[] = {"2.0", "2.5", "3.0", "3.5", "3.8", "4.0"};
const char* const One_Piece_Items[] = {"6",  "6.2", "6.5", "6.8",  "7",  "7.2",  "7.5", "7.8", "8",    "8.5", "9",
                                       "9.5", "10", "10.5", "11", "11.5", "12", "12.5", "13", "13.5", "14"};

// The controls a cell shows.
enum Shown : unsigned {
    // Each flag is its own bit, so a row joins them with |: cell 7 has 1 + 2 + 4 + 8 = 15, cell 9
    // has 1 + 4 + 16 = 21.
    None = 0,
    Buttons = 1,    // the four buttons
    Upper = 2,      // Cmb上衿CB
    Wing = 4,       // Cmb羽巾
    Stand = 8,      // Cmb台衿CB
    One_Piece = 16, // Cmb一枚衿CB
};

// NaN leaves every real number, 0 included, free to be a preset. It equals nothing, not even
// itself, so it has to be tested with std::isnan.
constexpr float Keep = NAN;  // a measure the cell leaves as it is

// Rows are filled by position, so a field added or moved here means changing each row of Cells.
// Pictures and routines are member pointers, which lets the table be constant and be applied to
// whichever window runs Cell_Setup.
struct Cell_Row {
    int cell;
    const char* cmd_name;  // null: Cmd_Name unchanged
    platform::Image F衿1::*picture;
    unsigned shown;
    // Combo texts (null: unchanged).
    const char* upper;
    const char* wing;
    const char* stand;
    const char* one_piece;
    // Written straight to the measures, without passing through a combo. Cells 14 and 17 use this
    // to get 8.5 and 3.5 whatever the hidden boxes hold.
    float wing_angle, wing_len, stand_cb;
    void (F衿1::*routine)();
};

// Rows are found by their cell number, not by position, so numbers may be left out. Where a
// command name is given and the type is redrafted, it must match the one in Redrafts, or 実行 finds
// no routine for the type.
constexpr Cell_Row Cells[] = {
    {1, "1", &F衿1::Img1, Upper, "6", nullptr, nullptr, nullptr, Keep, Keep, Keep, &F衿1::衿_1},
    {2, "2", nullptr, None, nullptr, nullptr, nullptr, nullptr, Keep, Keep, Keep, &F衿1::衿_2},
    {4, "4", &F衿1::Img4, Buttons | Upper | Wing, "6", "6.5", nullptr, nullptr, 10, Keep, Keep, &F衿1::衿_4},
    {5, "5", &F衿1::Img5, Upper, "5", nullptr, nullptr, nullptr, Keep, Keep, Keep, &F衿1::衿_5},
    {6, "6", nullptr, None, nullptr, nullptr, nullptr, nullptr, Keep, Keep, Keep, &F衿1::衿_6},
    {7, "7", &F衿1::Img7, Buttons | Upper | Wing | Stand, "3.7", "6.5", "2.5", nullptr, 18, Keep, Keep, &F衿1::衿_7},
    {8, nullptr, nullptr, None, nullptr, nullptr, nullptr, nullptr, Keep, Keep, Keep, &F衿1::衿_8},
    {9, "9", &F衿1::Img9, Buttons | One_Piece | Wing, nullptr, "7.5", nullptr, "8", 10, Keep, Keep, &F衿1::衿_9},
    {10, "10", &F衿1::Img10, Buttons | Upper | Wing | Stand, "3.7", "6.5", "2.5", nullptr, 10, Keep, Keep, &F衿1::衿_10},
    {11, "11", &F衿1::Img11, Buttons | Upper | Wing | Stand, "8", "10", "3.5", nullptr, 18, Keep, Keep, &F衿1::衿_11},
    {12, "12", &F衿1::Img12, Buttons | One_Piece | Wing, nullptr, "7.5", nullptr, "8", 10, Keep, Keep, &F衿1::衿_12},
    {13, "13", &F衿1::Img13_16, Buttons | Upper | Wing | Stand, "4.7", "8", "3.5", nullptr, 10, Keep, Keep, &F衿1::衿_13},
    {14, nullptr, nullptr, None, nullptr, nullptr, nullptr, nullptr, Keep, 8.5f, 3.5f, &F衿1::衿_14},
    {15, nullptr, nullptr, None, nullptr, nullptr, nullptr, nullptr, Keep, Keep, Keep, &F衿1::衿_15},
    {16, "16", &F衿1::Img13_16, Buttons | Upper | Wing, "5.5", "8.5", "4.2", nullptr, 10, Keep, Keep, &F衿1::衿_16},
    {17, nullptr, nullptr, None, nullptr, nullptr, nullptr, nullptr, Keep, 8.5f, 3.5f, &F衿1::衿_17},
    {18, nullptr, nullptr, None, nullptr, nullptr, nullptr, nullptr, Keep, Keep, Keep, &F衿1::衿_18},
};

void Set_If(float& value, float from) {
    if (!std::isnan(from)) value = from;
}

void Text_If(platform::ComboBox& box, const char* text) {
    if (text) box.Text(text);
}

}  // namespace

// Panel1's children are placed relative to the panel, the others relative to the window. The
// prompt Label1 lies in the area of Panel1, which stays hidden until a cell is pressed.
void F衿1::Place_Controls() {
    Move(0, 0, 15000, 11520);
    Pic衿.Move(0, 0, 7190, 10110);
    // Makes one cell one unit wide and high, which Pic衿_MouseDown relies on: a press at (1.4, 2.7)
    // is column 1, row 2, hence cell 1 + 1 + 3 * 2 = 8.
    Pic衿.Scale(0, 0, 3, 6);
    Label1.Move(8600, 5000, 4800, 300);
    Panel1.Move(7500, 0, 7595, 10800);
    Pic1.Move(600, 450, 6000, 5400);
    Pic1.BackColor(platform::vbBlack);  // the collar's colours as on the drafting canvas
    // All nine share one place, so only one may be visible at a time; Pic衿_MouseDown hides them
    // all before Cell_Setup shows the row's own.
    for (platform::Image* image : {&Img1, &Img4, &Img5, &Img7, &Img9, &Img10, &Img11, &Img12, &Img13_16})
        image->Move(600, 6000, 6000, 4200);
    Cmb上衿CB.Move(975, 7170, 900);
    Cmb羽巾.Move(5400, 7350, 900);
    Cmb台衿CB.Move(975, 8700, 900);
    Cmb一枚衿CB.Move(900, 7545, 900);
    Btn_上.Move(4200, 6650, 280, 280);
    Btn_下.Move(4200, 7170, 280, 280);
    Btn_羽角左.Move(4920, 6440, 280, 280);
    Btn_羽角右.Move(5420, 6440, 280, 280);
    Com_衿1実行.Move(2400, 9400, 1200, 460);
    Com_衿1キャンセル.Move(3600, 9400, 1200, 460);
    // The explanation pictures lie under the controls that sit on their leader lines.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Cmb上衿CB, &Cmb羽巾, &Cmb台衿CB, &Cmb一枚衿CB, &Btn_上, &Btn_下, &Btn_羽角左, &Btn_羽角右, &Com_衿1実行,
             &Com_衿1キャンセル})
        c->ZOrder(0);
}

// Only adds, without emptying the boxes, so a second call would double the entries; Form_Load
// calls it once.
void F衿1::Fill_Lists() {
    for (const char* item : Wing_Items) Cmb羽巾.AddItem(item);
    for (const char* item : Upper_Items) Cmb上衿CB.AddItem(item);
    for (const char* item : Stand_Items) Cmb台衿CB.AddItem(item);
    for (const char* item : One_Piece_Items) Cmb一枚衿CB.AddItem(item);
}

// Everything is loaded at the start, so a press on a cell only has to switch visibility.
void F衿1::Load_Pictures() {
    Pic衿.Picture(platform::LoadPicture(Menu_Picture));
    const std::pair<platform::Image*, const char*> pictures[] = {
        {&Img1, "temp\\collar_type_1.bmp"},   {&Img4, "temp\\collar_type_4.bmp"},
        {&Img5, "temp\\collar_type_5.bmp"},   {&Img7, "temp\\collar_type_7.bmp"},
        {&Img9, "temp\\collar_type_9.bmp"},   {&Img10, "temp\\collar_type_10.bmp"},
        {&Img11, "temp\\collar_type_11.bmp"}, {&Img12, "temp\\collar_type_12.bmp"},
        {&Img13_16, "temp\\collar_type_13_16.bmp"},
    };
    for (const auto& [image, file] : pictures) image->Picture(platform::LoadPicture(file));
}

// Looks up the cell's row and applies it in order: command name, picture, controls, texts,
// measures, and the drafting last, because that works from what was set before. It counts on
// Pic衿_MouseDown having hidden the previous cell's controls.
void F衿1::Cell_Setup(int cell) {
    for (const Cell_Row& row : Cells) {
        // A cell without a row, such as 3, matches nothing, and the loop ends with no drafting.
        if (row.cell != cell) continue;
        if (row.cmd_name) Cmd_Name = row.cmd_name;
        if (row.picture) (this->*row.picture).Visible(true);
        // True only if all three flags are set: cell 16 gives 7 & 7 = 7, while cell 9 gives 21 & 7
        // = 5 and takes the other branch.
        if ((row.shown & (Buttons | Upper | Wing)) == (Buttons | Upper | Wing)) {
            ボタン表示1();
            // ボタン表示1 shows the stand box too, so it is hidden again for types without the flag,
            // such as 4 and 16.
            Cmb台衿CB.Visible((row.shown & Stand) != 0);
        } else {
            for (platform::CommandButton* b : {&Btn_羽角右, &Btn_羽角左, &Btn_上, &Btn_下})
                b->Visible((row.shown & Buttons) != 0);
            Cmb上衿CB.Visible((row.shown & Upper) != 0);
            Cmb羽巾.Visible((row.shown & Wing) != 0);
            Cmb台衿CB.Visible((row.shown & Stand) != 0);
        }
        // Stands outside both branches because ボタン表示1 does not touch this box.
        Cmb一枚衿CB.Visible((row.shown & One_Piece) != 0);
        // Pic衿_MouseDown read the boxes before these texts arrive, so Upper_CB and Stand_CB still
        // hold the earlier values until the boxes are read again, as Combo_Values_Read does. A
        // hidden box gets its text too: cell 16 sets the stand to "4.2".
        Text_If(Cmb上衿CB, row.upper);
        Text_If(Cmb羽巾, row.wing);
        Text_If(Cmb台衿CB, row.stand);
        Text_If(Cmb一枚衿CB, row.one_piece);
        // Pressing the cell again brings the angle back to its preset, 10 or 18 degrees, after the
        // arrow buttons have moved it in steps of 1.
        Set_If(Gen_Wing_Angle, row.wing_angle);
        Set_If(Gen_Wing_Len, row.wing_len);
        Set_If(Stand_CB, row.stand_cb);
        (this->*row.routine)();
        // No member is touched after the routine, since it may have closed the window.
        return;
    }
}

/*
 * Holds the fixed data of the collar window and puts it on the form: the value lists of the combo
 * boxes, two tables that tie control names to members of F表衿, and the coordinates of the controls.
 * Collar_Lists gives the lists with their box names, and Collar_Combo and Collar_Image turn a name
 * into the control on a given form. Collar_Design writes the same names into the controls, so both
 * sides draw on one table. Collar_Layout sets positions again and relies on sizes that
 * Collar_Design gave, so the design has to run first.
 */
#include "generators/collar/F表衿_table.h"

#include <utility>

#include "core/basic/basic.h"
#include "generators/collar/F表衿.h"
#include "render/canvas.h"

namespace {

// count values from `first` in steps of `step`, each written by `text`.
template <typename Text>
std::vector<std::string> Run(int count, double first, double step, Text text) {
    // The count is the number of items, not the last value: 16 from 5.0 in steps of 0.5 runs from
    // 5.0 to 12.5. Each value is worked out from its index instead of being added up, so rounding
    // errors do not pile up along the list. A count of 0 gives an empty list.
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back(text(first + step * i));
    return items;
}

// Keeps the zero after the point, so 3 becomes "3.0" and reads like the items written out by hand.
std::string One_Decimal(double value) { return basic::Format(value, "0.0"); }

// The two values below 1.0 do not fit the even steps, so they are written out ahead of the run.
// The run's 21 values go from 1.0 to 3.0, which makes 23 items in rising order.
std::vector<std::string> Build_Overlap() {
    std::vector<std::string> items = {"0.5", "0.8"};
    for (const std::string& s : Run(21, 1.0, 0.1, One_Decimal)) items.push_back(s);
    return items;
}


// The third field of an entry is independent of its items: c切り開き1 loads with "0.1" although its
// list starts at "0.15", and c明き止まり loads with "32" out of the range 16 to 45. Code that looks the
// load text up in the list has to allow for no match.
std::vector<Collar_List> Build() {
    // The lists named here serve more than one box, so a change to one of them reaches all its
    // boxes: roll and keep serve both top-collar variants, and slash also serves c控え分量 in the
    // facing frame.
    const std::vector<std::string> roll = {"0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};
    const std::vector<std::string> keep = {"0.2", "0.25", "0.3", "0.35", "0.4", "0.5", "0.6", "0.7"};
    const std::vector<std::string> slash = {"0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5"};
    // The steps are uneven, 2.8 being followed by 3.0 and 3.0 by 3.2, so the list cannot come from
    // Run.
    const std::vector<std::string> notch = {"2.5", "2.6", "2.7", "2.8", "3.0", "3.2", "3.3", "3.4", "3.5", "3.6",
                                            "3.7", "3.8", "4.0", "4.2", "4.3", "4.4", "4.5", "4.6", "4.8", "5.0"};
    // The entries stand in load order, and each box name must be spelled as in Combos, or
    // Collar_Combo finds no box for it. The runs end at 45 for c明き止まり, 12.5 for cラペル巾, 15.5 for
    // cラペル下がり, 10.5 for c前衿みつ and 50 for cフリル高さ.
    return {
        {"c返り線", roll, "0.5"},
        {"c控え分", keep, "0.3"},
        {"c切り開き1", slash, "0.1"},
        {"c切り開き2", slash, "0.2"},
        {"c返り線2", roll, "0.3"},
        {"c控え分2", keep, "0.2"},
        {"c切り開き3", slash, "0.1"},
        {"c切り開き4", slash, "0.1"},
        {"c折り返り線切り開き量", {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"}, "0.5"},
        {"c控え分量", slash, "0.25"},
        {"c衿腰", {"2.0", "2.5", "2.6", "2.7", "2.8", "3.0", "3.5", "3.5", "4.0", "5.0"}, "3"},
        {"c明き止まり", Run(30, 16, 1, [](double v) { return basic::Str(int(v)); }), "32"},
        {"cラペル巾", Run(16, 5.0, 0.5, One_Decimal), "7.5"},
        {"cラペル下がり", Run(22, 5.0, 0.5, One_Decimal), "9"},
        {"c上ノッチ", notch, "3"},
        {"c下ノッチ", notch, "3.5"},
        {"cかぶり分", Build_Overlap(), "1.0"},
        {"c前衿みつ", Run(18, 2.0, 0.5, One_Decimal), "3"},
        {"c外回り増量分",
         {"0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.50", "0.55", "0.6", "0.65", "0.7", "0.75", "0.8",
          "0.85", "0.9", "0.95", "1.0"},
         "0.35"},
        {"cフリル高さ", Run(97, 2, 0.5, [](double v) { return basic::Str(float(v)); }), ""},
    };
}

}  // namespace

// The lists are built on the first call and kept until the program ends, so callers may hold on to
// the reference and to the load_text pointers.
const std::vector<Collar_List>& Collar_Lists() {
    static const std::vector<Collar_List> lists = Build();
    return lists;
}

// ---- the window's controls ----

namespace {

// A left position far outside any window. A frame placed there is out of sight with its contents
// while its top and size stay set, so only its left has to change to bring it into view.
constexpr float Parked = -100000000.0f;

// One row of a layout. The numbers are in units of which 15 make a pixel, as the picture sizes in
// the header show: a width of 600 is 40 pixels. The control is only pointed to and has to live
// until Apply returns.
struct Place {
    platform::Control* control;
    float left, top, width, height;  // 0: that size stays
};

// Ties a name to a member pointer instead of to an object, so one constant table serves whichever
// form is passed in.
struct Named_Combo {
    const char* name;
    platform::ComboBox F表衿::*box;
};

// A box left out of this table gets no name in Collar_Design and cannot be found by Collar_Combo.
// The order follows the lists in Build, but nothing here depends on that, as the lookup goes by
// name.
constexpr Named_Combo Combos[] = {
    {"c返り線", &F表衿::c返り線},
    {"c控え分", &F表衿::c控え分},
    {"c切り開き1", &F表衿::c切り開き1},
    {"c切り開き2", &F表衿::c切り開き2},
    {"c返り線2", &F表衿::c返り線2},
    {"c控え分2", &F表衿::c控え分2},
    {"c切り開き3", &F表衿::c切り開き3},
    {"c切り開き4", &F表衿::c切り開き4},
    {"c折り返り線切り開き量", &F表衿::c折り返り線切り開き量},
    {"c控え分量", &F表衿::c控え分量},
    {"c衿腰", &F表衿::c衿腰},
    {"c明き止まり", &F表衿::c明き止まり},
    {"cラペル巾", &F表衿::cラペル巾},
    {"cラペル下がり", &F表衿::cラペル下がり},
    {"c上ノッチ", &F表衿::c上ノッチ},
    {"c下ノッチ", &F表衿::c下ノッチ},
    {"cかぶり分", &F表衿::cかぶり分},
    {"c前衿みつ", &F表衿::c前衿みつ},
    {"c外回り増量分", &F表衿::c外回り増量分},
    {"cフリル高さ", &F表衿::cフリル高さ},
};

// The same scheme as Named_Combo, for the images.
struct Named_Image {
    const char* name;
    platform::Image F表衿::*image;
};

// The names have to match those in Collar_Pictures letter for letter, including the small first
// letter of the two img脇かぶり分調整 arrows. Imgフリル is not here, because its picture has constants of
// its own in the header.
constexpr Named_Image Images[] = {
    {"Img1", &F表衿::Img1},           {"Img2", &F表衿::Img2},
    {"Imgテーラー衿", &F表衿::Imgテーラー衿}, {"Img見返し", &F表衿::Img見返し},
    {"Img移動", &F表衿::Img移動},       {"Img初期", &F表衿::Img初期},
    {"Img拡大", &F表衿::Img拡大},       {"Img実行1", &F表衿::Img実行1},
    {"Img実行2", &F表衿::Img実行2},     {"Img見返し実行", &F表衿::Img見返し実行},
    {"Img_Help1", &F表衿::Img_Help1},   {"Img_Help戻る", &F表衿::Img_Help戻る},
    {"img脇かぶり分調整_L", &F表衿::img脇かぶり分調整_L}, {"img脇かぶり分調整_R", &F表衿::img脇かぶり分調整_R},
    {"Img前みつカーブ調整_L", &F表衿::Img前みつカーブ調整_L}, {"Img前みつカーブ調整_R", &F表衿::Img前みつカーブ調整_R},
    {"Imgラペル調整_上L", &F表衿::Imgラペル調整_上L}, {"Imgラペル調整_上R", &F表衿::Imgラペル調整_上R},
    {"Imgラペル調整_下L", &F表衿::Imgラペル調整_下L}, {"Imgラペル調整_下R", &F表衿::Imgラペル調整_下R},
    {"Img衿上カーブ調整_L", &F表衿::Img衿上カーブ調整_L}, {"Img衿上カーブ調整_R", &F表衿::Img衿上カーブ調整_R},
    {"Img衿先カーブ調整_L", &F表衿::Img衿先カーブ調整_L}, {"Img衿先カーブ調整_R", &F表衿::Img衿先カーブ調整_R},
    {"Imgノッチ角度_下", &F表衿::Imgノッチ角度_下}, {"Imgノッチ角度_上", &F表衿::Imgノッチ角度_上},
};

// Picks the form of Move by which sizes are given. With {1800, 5950, 1200, 0} the place and width
// are set and the height stays; with {900, 1900, 0, 0} the control only moves. A height given with
// a width of 0 is ignored.
void Apply(const std::vector<Place>& places) {
    for (const Place& p : places) {
        if (p.width > 0 && p.height > 0) p.control->Move(p.left, p.top, p.width, p.height);
        else if (p.width > 0) p.control->Move(p.left, p.top, p.width);  // a combo keeps its height
        else p.control->Move(p.left, p.top);
    }
}

}  // namespace

// The match is exact, capitals included. The pointer leads into the form passed in, so it is good
// only as long as that form exists.
platform::Image* Collar_Image(class F表衿& form, std::string_view name) {
    for (const Named_Image& i : Images)
        if (name == i.name) return &(form.*i.image);
    return nullptr;
}

// Takes the names that Collar_Lists carries in its box field, and callers have to check for
// nullptr before using the result.
platform::ComboBox* Collar_Combo(class F表衿& form, std::string_view name) {
    for (const Named_Combo& c : Combos)
        if (name == c.name) return &(form.*c.box);
    return nullptr;
}

// Gives the controls what does not change while the window is in use. The width set here for the
// eight top-collar boxes matters later: Collar_Layout moves those boxes without giving a size.
void Collar_Design(class F表衿& f) {
    f.Caption("衿作図");
    for (const Named_Combo& c : Combos) (f.*c.box).Name(c.name);
    for (const Named_Image& i : Images) (f.*i.image).Name(i.name);
    f.Pu.Name("Pu");
    f.Pu.BorderStyle(0);
    f.Pu.BackColor(Palette_Colour(0));
    // Move places the canvas in the window's units, while the pixel scale set next applies to
    // drawing inside it. The 9135 by 8655 given here come to 609 by 577 pixels.
    f.Pu.Move(120, 480, 9135, 8655);
    f.Pu.ScaleMode(platform::vbPixels);
    f.n_info.Name("n_info");
    f.n_info.Move(120, 60, 9135, 330);
    f.n_info.Guidance();
    // The guidance and the measured lengths in white on the black the canvas tool's reset gives.
    f.n_info.BackColor(Palette_Colour(0));
    f.n_info.ForeColor(Palette_Colour(15));
    // The header divides these same sizes by 15 for the button faces, 600 by 330 giving 40 by 22
    // pixels. A new size here needs the same change in Collar_Pictures.
    f.Img移動.Move(9300, 60, 600, 330);
    f.Img初期.Move(9950, 60, 600, 330);
    f.Img拡大.Move(10600, 60, 600, 330);
    f.Text上.Name("Text上");
    f.Lbl下.Name("Lbl下");
    f.Lblフリル量.Name("Lblフリル量");
    f.Command1.Name("Command1");
    f.Command2.Name("Command2");
    f.Command2.Caption("実行");
    // The result labels until the first draft.
    f.Lbl倒し角度.Caption("------------");
    f.Lbl厚み調整量.Caption("---------");
    f.Lbl脇かぶり率.Caption("---------");
    f.Lblラペル長.Caption("------");
    // The joins at the break point, drawn above them in the facing picture.
    f.OptionA.Caption("A 段付き");
    f.OptionB.Caption("B 一本カーブ");
    f.見返し元線を残す.Caption("見返し元線を残す");
    // Pictures with no picture and no action: shown, they would only lie over the guidance box.
    for (platform::Image* image : {&f.Image4, &f.Image5, &f.Image6}) image->Visible(false);
    // Member pointers again, so that name and caption of each button stand in one row.
    const struct {
        platform::CommandButton F表衿::*button;
        const char* name;
        const char* caption;
    } buttons[] = {
        {&F表衿::Com2Cm, "Com2Cm", "+2Cm"},      {&F表衿::Com1Cm, "Com1Cm", "+1Cm"},
        {&F表衿::Com5mm, "Com5mm", "+5mm"},      {&F表衿::Com1mm, "Com1mm", "+1mm"},
        {&F表衿::ComTri2Cm, "ComTri2Cm", "-2Cm"}, {&F表衿::ComTri1Cm, "ComTri1Cm", "-1Cm"},
        {&F表衿::ComTri5mm, "ComTri5mm", "-5mm"}, {&F表衿::ComTri1mm, "ComTri1mm", "-1mm"},
        {&F表衿::Command5, "Command5", "90度"},   {&F表衿::Command4, "Command4", "180度"},
        {&F表衿::Command6, "Command6", "270度"},  {&F表衿::Command7, "Command7", "360度"},
        {&F表衿::Command1, "Command1", "決定"},
    };
    for (const auto& b : buttons) {
        (f.*b.button).Name(b.name);
        (f.*b.button).Caption(b.caption);
    }
    // The frill frame: the picture on top, the lengths below it, the buttons in two columns.
    Apply({
        {&f.Imgフリル, 120, 240, 5600, 6200},
        {&f.Text上, 1800, 4600, 1200, 330},
        {&f.Lbl下, 1800, 5050, 1200, 330},
        {&f.Lblフリル量, 1800, 5500, 1200, 330},
        {&f.cフリル高さ, 1800, 5950, 1200, 0},
        {&f.Com2Cm, 3300, 4600, 1100, 400},
        {&f.Com1Cm, 3300, 5050, 1100, 400},
        {&f.Com5mm, 3300, 5500, 1100, 400},
        {&f.Com1mm, 3300, 5950, 1100, 400},
        {&f.ComTri2Cm, 4500, 4600, 1100, 400},
        {&f.ComTri1Cm, 4500, 5050, 1100, 400},
        {&f.ComTri5mm, 4500, 5500, 1100, 400},
        {&f.ComTri1mm, 4500, 5950, 1100, 400},
        {&f.Command5, 300, 6700, 1250, 450},
        {&f.Command4, 1650, 6700, 1250, 450},
        {&f.Command6, 3000, 6700, 1250, 450},
        {&f.Command7, 4350, 6700, 1250, 450},
        {&f.Command1, 1650, 7700, 2600, 600},
    });
    // The top-collar boxes, narrow enough to stand side by side where the layout puts them.
    for (platform::ComboBox* box : {&f.c返り線, &f.c控え分, &f.c切り開き1, &f.c切り開き2, &f.c返り線2, &f.c控え分2,
                                    &f.c切り開き3, &f.c切り開き4})
        box->Width(810);
    // The facing and tailored frames' own controls.
    Apply({
        {&f.c控え分量, 600, 1200, 900, 0},
        {&f.c折り返り線切り開き量, 600, 2000, 900, 0},
        {&f.OptionA, 600, 5600, 1400, 330},
        {&f.OptionB, 2100, 5600, 1700, 330},
        {&f.見返し元線を残す, 600, 6200, 2400, 330},
        {&f.c衿腰, 600, 1000, 900, 0},
        {&f.cかぶり分, 600, 1500, 900, 0},
        {&f.c明き止まり, 600, 2000, 900, 0},
        {&f.c上ノッチ, 600, 2500, 900, 0},
        {&f.c下ノッチ, 600, 3000, 900, 0},
        {&f.cラペル巾, 600, 3500, 900, 0},
        {&f.cラペル下がり, 600, 4000, 900, 0},
        {&f.c前衿みつ, 600, 4500, 900, 0},
        {&f.c外回り増量分, 600, 5000, 900, 0},
        {&f.Command2, 600, 8750, 1200, 450},
        {&f.Lbl倒し角度, 2000, 7300, 1500, 300},
        {&f.Lbl厚み調整量, 2000, 7650, 1500, 300},
        {&f.Lbl脇かぶり率, 2000, 8000, 1500, 300},
        {&f.Lblラペル長, 2000, 8350, 1500, 300},
        // The arrow pairs in two columns below the boxes, their names drawn beside them.
        {&f.img脇かぶり分調整_L, 300, 5550, 300, 300},
        {&f.img脇かぶり分調整_R, 630, 5550, 300, 300},
        {&f.Img前みつカーブ調整_L, 300, 5950, 300, 300},
        {&f.Img前みつカーブ調整_R, 630, 5950, 300, 300},
        {&f.Imgラペル調整_上L, 300, 6350, 300, 300},
        {&f.Imgラペル調整_上R, 630, 6350, 300, 300},
        {&f.Imgラペル調整_下L, 300, 6750, 300, 300},
        {&f.Imgラペル調整_下R, 630, 6750, 300, 300},
        {&f.Img衿上カーブ調整_L, 3000, 5550, 300, 300},
        {&f.Img衿上カーブ調整_R, 3330, 5550, 300, 300},
        {&f.Img衿先カーブ調整_L, 3000, 5950, 300, 300},
        {&f.Img衿先カーブ調整_R, 3330, 5950, 300, 300},
        {&f.Imgノッチ角度_下, 3000, 6350, 300, 300},
        {&f.Imgノッチ角度_上, 3330, 6350, 300, 300},
    });
    // The counter e walks these captions in step with M1_Indices, so that list must not hold more
    // than five indices, or the read runs past the end of the array.
    const char* entries[] = {"01", "02", "03", "04", "05"};
    f.m0.Caption("Menu");
    f.m0.Visible(false);
    int e = 0;
    for (int index : F表衿::M1_Indices) f.m1(index).Caption(entries[e++]);
}

// Frm3 is parked along with the mode frames, while Frm2 goes to its visible place. Img_Help1 and
// Img_Help戻る share the coordinates 4000, 7880, and the top-collar boxes carry zeros so that they
// keep the size they have.
void Collar_Layout(class F表衿& f) {
    Apply({
        {&f.Frmテーラー衿, Parked, 1000, 5900, 9300},
        {&f.Imgテーラー衿, 120, 200, 5700, 9300},
        {&f.Frmフリル, Parked, 1000, 5900, 9300},
        {&f.Frm表衿, Parked, 1000, 5900, 8800},
        {&f.Frm2, 120, 200, 5000, 8400},
        {&f.Img1, 220, 300, 4500, 7500},
        {&f.Frm3, Parked, 220, 5750, 8400},
        {&f.Img2, 100, 200, 5700, 7500},
        {&f.Img実行1, 4000, 3500, 600, 300},
        {&f.Img実行2, 4000, 7400, 600, 300},
        {&f.Img_Help1, 4000, 7880, 600, 300},
        {&f.Img_Help戻る, 4000, 7880, 600, 300},
        {&f.c返り線, 900, 1900, 0, 0},
        {&f.c控え分, 3600, 900, 0, 0},
        {&f.c切り開き1, 2600, 900, 0, 0},
        {&f.c切り開き2, 1500, 900, 0, 0},
        {&f.c返り線2, 900, 5700, 0, 0},
        {&f.c控え分2, 3600, 4800, 0, 0},
        {&f.c切り開き3, 2600, 4800, 0, 0},
        {&f.c切り開き4, 1500, 4800, 0, 0},
        {&f.Frm見返し, Parked, 1000, 5900, 8800},
        {&f.Img見返し, 120, 240, 4900, 8400},
        {&f.Img見返し実行, 480, 6800, 600, 300},
    });
    // The five-line collar's boxes stand under the names the picture writes for both collars'
    // columns: a refusal names each box by the name over it.
    const std::pair<platform::ComboBox*, const char*> five_line_names[] = {
        {&f.c返り線2, "返り線"}, {&f.c控え分2, "控え分"}, {&f.c切り開き3, "切り開き1"}, {&f.c切り開き4, "切り開き2"}};
    // The tag is separate from the control's Name: c切り開き3 is still found under that name by
    // Collar_Combo, but carries 切り開き1 as its tag. The six-line boxes get no tag here.
    for (const auto& [box, name] : five_line_names) box->Tag(name);
}

// The two-piece sleeve window's kept settings, its value boxes, the preset and the arrow buttons.
#include "generators/sleeve2/F二枚袖.h"

#include "app/options.h"
#include "core/basic/basic.h"
#include "core/model/box_number.h"
#include "generators/toolkit/toolkit_registers.h"

namespace {

// The boxes kept as their texts, with their entries.
struct Kept_Box {
    int entry;
    platform::ComboBox F二枚袖::*box;
};
// The entry number, not the row's place, ties a box to its kept text. Rows may be reordered, but a
// changed number makes the box read and overwrite another setting's entry.
constexpr Kept_Box Kept_Boxes[] = {
    {125, &F二枚袖::c山高センチ_01},    {126, &F二枚袖::c山高パーセント_01}, {127, &F二枚袖::c総イセ量},
    {128, &F二枚袖::cB中イセ率},        {129, &F二枚袖::cB上イセ率},         {130, &F二枚袖::cF上イセ率},
    {131, &F二枚袖::cF中イセ率},        {132, &F二枚袖::c振り角度_01},       {140, &F二枚袖::c袖丈_01},
    {141, &F二枚袖::c袖口囲_01},        {142, &F二枚袖::c開き},              {143, &F二枚袖::cB縫合線上移動量},
    {144, &F二枚袖::cBent長},           {145, &F二枚袖::cBent巾},            {146, &F二枚袖::cB縫合線下移動量},
    {147, &F二枚袖::c袖口移動量},       {166, &F二枚袖::c鎌底キセ上げ量},    {167, &F二枚袖::c上キセ巾},
    {168, &F二枚袖::cSPキセ上げ量},     {169, &F二枚袖::c袖下キセ巾},        {170, &F二枚袖::c表袖口折り返し巾},
};

// The values kept as number texts in model units, with their entries.
struct Kept_Value {
    int entry;
    float F二枚袖::*value;
};
constexpr Kept_Value Kept_Values[] = {
    {133, &F二枚袖::Upper_Notch_H},    {134, &F二枚袖::Cap_Lower_Notch_Shift}, {153, &F二枚袖::B_Elbow_Upper_DX},
    {154, &F二枚袖::B_Elbow_Upper_DY}, {155, &F二枚袖::B_Elbow_DX},            {156, &F二枚袖::B_Elbow_DY},
    {157, &F二枚袖::F_Elbow_DX},       {158, &F二枚袖::F_Elbow_DY},            {159, &F二枚袖::Cuff_Tilt},
    {160, &F二枚袖::Tip_Shift},
};

// The first of six consecutive entries: the checks take 173 to 178 in the order Part_Checks
// returns them.
constexpr int Check_Entry = 173;

// The preset's box texts.
struct Preset_Text {
    platform::ComboBox F二枚袖::*box;
    const char* text;
};
constexpr Preset_Text Preset_Texts[] = {
    {&F二枚袖::c山高センチ_01, "16.5"},    {&F二枚袖::c山高パーセント_01, "80"}, {&F二枚袖::c総イセ量, " 3.0"},
    {&F二枚袖::cB中イセ率, "18"},          {&F二枚袖::cB上イセ率, " 48"},        {&F二枚袖::cF上イセ率, " 28"},
    {&F二枚袖::cF中イセ率, " 6"},          {&F二枚袖::c振り角度_01, " 3"},       {&F二枚袖::c袖丈_01, " 56"},
    {&F二枚袖::c袖口囲_01, " 26"},         {&F二枚袖::c開き, "無し"},            {&F二枚袖::cB縫合線上移動量, "2.0"},
    {&F二枚袖::cBent長, "10"},             {&F二枚袖::cBent巾, "3.5"},           {&F二枚袖::cB縫合線下移動量, " 0"},
    {&F二枚袖::c袖口移動量, " 0"},         {&F二枚袖::c鎌底キセ上げ量, " 2.5"},  {&F二枚袖::c上キセ巾, " 0.5"},
    {&F二枚袖::cSPキセ上げ量, " 0"},       {&F二枚袖::c袖下キセ巾, " 0.25"},     {&F二枚袖::c表袖口折り返し巾, " 4.0"},
};

// An arrow picture: the value it moves, the step in cm and the chain it runs.
enum class Chain { Cap, Body };
struct Arrow {
    platform::Image F二枚袖::*image;
    float F二枚袖::*value;
    // Signed and in centimetres; the press multiplies it by Units_Per_Cm before adding it to the
    // value, which is in model units.
    float step_cm;
    Chain chain;
};
// Y grows downwards in the draft, so the Up arrows carry negative steps. The elbow X values are
// subtracted from the seam's X in step 4, which is why Right is negative and Left positive there.
constexpr Arrow Arrows[] = {
    {&F二枚袖::Img_山上ノッチ位置調整_Up, &F二枚袖::Upper_Notch_H, -0.05f, Chain::Cap},
    {&F二枚袖::Img_山上ノッチ位置調整_Down, &F二枚袖::Upper_Notch_H, 0.05f, Chain::Cap},
    {&F二枚袖::img_山下ノッチ位置調整_Up, &F二枚袖::Cap_Lower_Notch_Shift, -0.05f, Chain::Cap},
    {&F二枚袖::Img_山下ノッチ位置調整_Down, &F二枚袖::Cap_Lower_Notch_Shift, 0.05f, Chain::Cap},
    {&F二枚袖::Img_下ノッチ位置調整_Up, &F二枚袖::Lower_Notch_H, -0.005f, Chain::Cap},
    {&F二枚袖::Img_下ノッチ位置調整_Down, &F二枚袖::Lower_Notch_H, 0.005f, Chain::Cap},
    {&F二枚袖::Img_B肘上調整Up, &F二枚袖::B_Elbow_Upper_DY, -0.5f, Chain::Body},
    {&F二枚袖::Img_B肘上調整Down, &F二枚袖::B_Elbow_Upper_DY, 0.5f, Chain::Body},
    {&F二枚袖::Img_B肘上調整Right, &F二枚袖::B_Elbow_Upper_DX, -0.1f, Chain::Body},
    {&F二枚袖::Img_B肘上調整Left, &F二枚袖::B_Elbow_Upper_DX, 0.1f, Chain::Body},
    {&F二枚袖::Img_B肘の調整Up, &F二枚袖::B_Elbow_DY, -0.5f, Chain::Body},
    {&F二枚袖::Img_B肘の調整Down, &F二枚袖::B_Elbow_DY, 0.5f, Chain::Body},
    {&F二枚袖::Img_B肘の調整Right, &F二枚袖::B_Elbow_DX, -0.1f, Chain::Body},
    {&F二枚袖::Img_B肘の調整Left, &F二枚袖::B_Elbow_DX, 0.1f, Chain::Body},
    {&F二枚袖::Img_F肘の調整Up, &F二枚袖::F_Elbow_DY, -0.1f, Chain::Body},
    {&F二枚袖::Img_F肘の調整Down, &F二枚袖::F_Elbow_DY, 0.1f, Chain::Body},
    {&F二枚袖::Img_F肘の調整Right, &F二枚袖::F_Elbow_DX, -0.1f, Chain::Body},
    {&F二枚袖::Img_F肘の調整Left, &F二枚袖::F_Elbow_DX, 0.1f, Chain::Body},
    {&F二枚袖::Img_袖先Up, &F二枚袖::Tip_Shift, -0.1f, Chain::Body},
    {&F二枚袖::Img_袖先Down, &F二枚袖::Tip_Shift, 0.1f, Chain::Body},
    {&F二枚袖::Img_袖口角度調整Up, &F二枚袖::Cuff_Tilt, -0.1f, Chain::Body},
    {&F二枚袖::Img_袖口角度調整Down, &F二枚袖::Cuff_Tilt, 0.1f, Chain::Body},
};

float Number_Of(const std::string& text) { return basic::Val_Single(text); }

}  // namespace

// Boxes get their texts back unchanged, while the values are parsed into model units. The entries
// must be walked exactly as Options_Store walks them, above all the checks, which have no entry
// number of their own.
void F二枚袖::Options_Restore() {
    for (const Kept_Box& k : Kept_Boxes) (this->*k.box).Text(Options[k.entry]);
    for (const Kept_Value& k : Kept_Values) this->*k.value = Stored_Value(Options[k.entry], World_Units_Range);
    int entry = Check_Entry;
    for (platform::CheckBox* check : Part_Checks())
        check->Value(static_cast<std::int16_t>(basic::CInt(basic::Val(Options[entry++]))));
}

// Fills the Options entries; the caller follows with Option_Save. The values are written in model
// units, not centimetres, and a check is reduced to "1" or "0".
void F二枚袖::Options_Store() const {
    for (const Kept_Box& k : Kept_Boxes) Options[k.entry] = (this->*k.box).Text();
    for (const Kept_Value& k : Kept_Values) Options[k.entry] = basic::Str(this->*k.value);
    int entry = Check_Entry;
    for (const platform::CheckBox* check : Part_Checks()) Options[entry++] = check->Value() ? "1" : "0";
}

// One list serves restoring, storing and the preset, so its order fixes which entry belongs to
// which check: swapping two would exchange their kept states. The const_cast lets the const
// Options_Store share it with the callers that change the checks.
std::array<platform::CheckBox*, 6> F二枚袖::Part_Checks() const {
    auto& w = const_cast<F二枚袖&>(*this);
    return {&w.Check0, &w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5};
}

// The preset's rates 48, 18, 28 and 6 give 100. The sum is for display: no other total is refused
// or corrected here.
void F二枚袖::Show_Rate_Sum() {
    const float sum = Number_Of(cB上イセ率.Text()) + Number_Of(cB中イセ率.Text()) + Number_Of(cF上イセ率.Text()) +
                      Number_Of(cF中イセ率.Text());
    Lblイセチェック.Caption("(" + basic::Str(sum) + "%)");
}

void F二枚袖::Show_Pleat_Label() {
    Lbl_袖口キセ量.Caption("1.0");
    // Comparing floats for equality works here because 3.0 and 3.5 have exact binary forms. Any
    // other width, such as the preset's 4.0, keeps the 1.0 set first.
    const float turn_back = Number_Of(c表袖口折り返し巾.Text());
    if (turn_back == 3.0f) Lbl_袖口キセ量.Caption("0.5");
    if (turn_back == 3.5f) Lbl_袖口キセ量.Caption("0.75");
}

// Rates are percentages, so total times rate comes out in hundredths of a centimetre and is cut to
// a whole number after 0.4 is added. A total of 3.0 at a rate of 48 gives 144.4, cut to 144, hence
// 1.44 cm in model units. The rates come from the Rate_ members, not from the boxes, and step 2
// uses the shares as target lengths.
void F二枚袖::Split_Ease() {
    const float total = Box_Value(c総イセ量);
    const auto share = [&](float rate) {
        return static_cast<float>(basic::Int(total * rate + 0.4f)) * Units_Per_Cm / 100;
    };
    Ease_Share_FMid = share(Rate_FMid);
    Ease_Share_FUp = share(Rate_FUp);
    Ease_Share_BUp = share(Rate_BUp);
    Ease_Share_BMid = share(Rate_BMid);
}

void F二枚袖::c山高センチ_01_Click() {
    Cap_Height_Cm = Number_Of(c山高センチ_01.Text());
    // Without an armhole depth there is no percentage to show: the other box stays.
    if (AH_Depth != 0) {
        // Cut down to a tenth of a percent: 16.5 cm on a depth of 21 gives 785.7, cut to 785,
        // shown as 78.5.
        const double pct = basic::Int(Cap_Height_Cm / AH_Depth * 1000) / 10;
        c山高パーセント_01.Text(Sleeve2_General(pct));
        Cap_Height_Pct = static_cast<float>(pct);
    }
    // Comes after the new height and percentage are in place and before the cap is drawn, because
    // the notch heights are settled afresh for the new cap and step 2 builds on them.
    Reset_Notch_Heights();
    Sode01_山実行();
}

void F二枚袖::c山高パーセント_01_Click() {
    if (AH_Depth != 0) {
        const float q = Number_Of(c山高パーセント_01.Text()) / 100;
        // Rounded to a millimetre, with 0.4 added before the cut: 80 percent of 20.6 gives 164.8 +
        // 0.4 = 165.2, cut to 165, so 16.5 cm.
        Cap_Height_Cm = static_cast<float>(basic::Int(q * AH_Depth * 10 + 0.4f) / 10);
        // The division is repeated in double so that the text is made from the closest double to
        // the tenth, not from a float widened with its rounding error.
        c山高センチ_01.Text(Sleeve2_General(static_cast<double>(basic::Int(q * AH_Depth * 10 + 0.4f)) / 10));
    }
    Cap_Height_Pct = Number_Of(c山高パーセント_01.Text());
    Reset_Notch_Heights();
    Sode01_山実行();
}

void F二枚袖::Reset_Notch_Heights() {
    Upper_Notch_H = 0;
    Lower_Notch_H = 0;
    山高に対するノッチ位置確定ルーチン();
}

// Texts, values and checks are all in place before the single run of the cap at the end, so the
// draft is not built from a mixture of old and preset settings.
void F二枚袖::Com_高精度_01_Click() {
    for (const Preset_Text& p : Preset_Texts) (this->*p.box).Text(p.text);
    Cap_Height_Pct = 80;
    Upper_Notch_H = 7500;
    Cap_Lower_Notch_Shift = 0;
    for (float* v : {&B_Elbow_Upper_DX, &B_Elbow_Upper_DY, &B_Elbow_DX, &B_Elbow_DY, &F_Elbow_DX, &F_Elbow_DY,
                     &Cuff_Tilt, &Tip_Shift})
        *v = 0;
    for (platform::CheckBox* check : Part_Checks()) check->Value(1);
    Setup_Pending = -1;
    Show_Rate_Sum();
    Show_Pleat_Label();
    Sode01_山実行();
}

// Ties each control to the earliest step its value affects: ease rates and cap boxes run the cap,
// length, cuff and vent boxes run step 4, and the lining boxes run step 9 alone on the body
// already drawn.
void F二枚袖::Wire_Settings() {
    for (platform::ComboBox* rate : {&cB上イセ率, &cB中イセ率, &cF上イセ率, &cF中イセ率})
        rate->Click = [this] {
            Show_Rate_Sum();
            Sode01_山実行();
        };
    c総イセ量.Click = [this] {
        Split_Ease();
        Sode01_山実行();
    };
    c山高センチ_01.Click = [this] { c山高センチ_01_Click(); };
    c山高パーセント_01.Click = [this] { c山高パーセント_01_Click(); };
    c振り角度_01.Click = [this] { Sode01_山実行(); };
    cB縫合線上移動量.Click = [this] {
        // Step 4 starts by running the cap itself. Testing the cap first keeps a failing one from
        // being run, and its message shown, a second time.
        if (Sode01_山実行()) 順路4_Sode01_袖下を作る_New();
    };
    for (platform::ComboBox* body : {&c袖丈_01, &c袖口囲_01, &c開き, &cBent長, &cBent巾, &c袖口移動量, &cB縫合線下移動量})
        body->Click = [this] { 順路4_Sode01_袖下を作る_New(); };
    for (platform::ComboBox* lining : {&c鎌底キセ上げ量, &c上キセ巾, &cSPキセ上げ量, &c袖下キセ巾})
        lining->Click = [this] { 順路9_袖裏作成(); };
    c表袖口折り返し巾.Click = [this] {
        Show_Pleat_Label();
        順路9_袖裏作成();
    };
    Com_高精度_01.Click = [this] { Com_高精度_01_Click(); };
    for (const Arrow& a : Arrows) {
        platform::Image* image = &(this->*a.image);
        // The lambda holds its own copy of the row, plus pointers to the window and the image, so
        // both must outlive the handler. The pressed border is set before the chain runs, and one
        // press makes one step.
        image->MouseDown = [this, a, image](int, int, float, float) {
            image->BorderStyle(1);
            this->*a.value += a.step_cm * Units_Per_Cm;
            if (a.chain == Chain::Cap)
                Sode01_山実行();
            else
                順路4_Sode01_袖下を作る_New();
        };
        image->MouseUp = [image](int, int, float, float) { image->BorderStyle(0); };
    }
}

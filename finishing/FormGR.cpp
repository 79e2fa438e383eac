// The grading-table dialog: layout and lists, the fields from the settings on activation, the
// recomputation on a list choice, the size-name cycle, the individual factor, the hand-over to
// grading by size, the grading text file and the close.
#include "finishing/FormGR.h"

#include <cctype>

#include "app/drafting_link.h"
#include "app/file_menu.h"
#include "app/file_ui.h"
#include "app/layout_screen.h"
#include "app/messages.h"
#include "app/options.h"
#include "app/tool_state.h"
#include "core/basic/basic.h"
#include "core/basic/paths.h"
#include "drafting/Form2.h"
#include "finishing/FormGR_table.h"

namespace {

using namespace grading_dialog;

constexpr int Guidance_Message = 284;

// Whether a settings entry begins with a number (blanks before it allowed): only such an entry
// sets its field.
bool Begins_With_Number(std::string_view text) {
    // Accepts blanks, one sign and one point before the first digit: " -.5" and "5abc" pass, while
    // "", "+" and "-." do not. The cast to unsigned char is needed because isdigit is undefined
    // for negative values, which bytes of Japanese text can be.
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

}  // namespace

class FormGR& FormGR() { return platform::Forms::Get<class FormGR>(); }

FormGR::FormGR()
    : Grd_menu(this, Grd_Menu_Indices),
      Grd_sub(&Grd_menu(Menu_Index), Grd_Item_Indices),
      names_{&SizeName1, &SizeName2, &SizeName3, &SizeName4, &SizeName5, &SizeName6},
      combos_{&Cmb_2S, &Cmb_1S, &Cmb_0M, &Cmb_1L, &Cmb_2L, &Cmb_3L, &Cmb_上縦調整, &Cmb_下横調整, &Cmb_下縦調整},
      factors_{&Text_2S横, &Text_2S上, &Text_2S下横, &Text_2S下, &Text_1S横, &Text_1S上, &Text_1S下横,
               &Text_1S下, &Text_1L横, &Text_1L上, &Text_1L下横, &Text_1L下, &Text_2L横, &Text_2L上,
               &Text_2L下横, &Text_2L下, &Text_3L横, &Text_3L上, &Text_3L下横, &Text_3L下} {
    Name_Controls();
    // The base size has no slot of its own: it is field 0, so Cmb_0M is left out here although it
    // sits at index 2 of combos_. Slots 1 to 5 are thus 2S, 1S, 1L, 2L and 3L.
    platform::ComboBox* const slot_combos[] = {&Cmb_2S, &Cmb_1S, &Cmb_1L, &Cmb_2L, &Cmb_3L};
    fields_[0].combo = &Cmb_0M;
    fields_[1].combo = &Cmb_上縦調整;
    fields_[2].combo = &Cmb_下横調整;
    fields_[3].combo = &Cmb_下縦調整;
    for (int slot = 1; slot <= Grade_Slots; ++slot) {
        fields_[Grade_Percent_Field(slot)].combo = slot_combos[slot - 1];
        // Slots and rows count from 1 and factors_ from 0, four boxes to a slot: slot 2, row 3 is
        // index 4 * 1 + 3 - 1 = 6, Text_1S下横. The order of the factors_ list in the initialiser
        // must keep to this.
        for (int row = 1; row <= 4; ++row) fields_[Grade_Factor_Field(slot, row)].box = factors_[4 * (slot - 1) + row - 1];
    }
    for (platform::ComboBox* combo : combos_) combo->Click.Connect(this, &FormGR::Cmb_Click);
    // Each handler captures its own copy of the index and passes it on counted from 1, as
    // SizeName_MouseDown expects.
    for (int i = 0; i < 6; ++i)
        names_[i]->MouseDown = [this, i](int button, int shift, float x, float y) {
            SizeName_MouseDown(i + 1, button, shift, x, y);
        };
    for (platform::TextBox* box : factors_) {
        box->MouseDown = [this, box](int, int, float, float) { Factor_MouseDown(*box); };
        // A changed text, typed or set by code, has its type size fitted again. Show_Whole does
        // not set the text itself, so it does not set off this handler anew.
        box->Change = [this, box] { Show_Whole(*box); };
    }
    Com_JK.Click.Connect(this, &FormGR::Com_JK_Click);
    Grd_sub.On(&platform::Menu::Click, this, &FormGR::Grd_sub_Click);
}

void FormGR::Form_Load() {
    Caption(grading_dialog::Caption);
    BackColor(Dark_Grey);
    // The client area of the design, the menu bar above it.
    Move(Left(), Top(), Client_Width, Client_Height);
    // The first Move gives the outer height, part of which goes to the title and menu bars. What
    // is missing inside is added: wanting 6000 and finding 5300 makes the outer height 6700. The
    // centring after it needs this final height.
    Height(Client_Height + (Client_Height - ScaleHeight()));
    Move((platform::Screen::Width() - Width()) / 2, (platform::Screen::Height() - Height()) / 2);

    Img1.Move(0, 0, Picture_Width * 15.0f, Picture_Height * 15.0f);
    Img1.Picture(platform::LoadPicture(Picture_File));
    // Sends the background picture behind the other controls, which are laid out on top of it.
    Img1.ZOrder(1);
    const float k = Twip_Ratio;
    // The six size names and the first six combos share one column index. Column 2 is the base
    // size and gets its own colour.
    for (int i = 0; i < 6; ++i) {
        names_[i]->Move(Name_Left[i] * k, Name_Top * k, Name_Width * k, Name_Height * k);
        names_[i]->Text(Name_Texts[i]);
        names_[i]->BackColor(Dark_Grey);
        names_[i]->ForeColor(White);
        combos_[i]->Move(Percent_Left[i] * k, Percent_Top * k, Percent_Width);
        combos_[i]->Text(Percent_Texts[i]);
        combos_[i]->ForeColor(i == 2 ? Light_Red : Cyan);
    }
    for (int i = 0; i < 3; ++i) {
        platform::ComboBox& combo = *combos_[6 + i];
        combo.Move(Ratio_Left * k, Ratio_Top[i] * k, Ratio_Width);
        combo.Text(Ratio_Texts[i]);
        combo.ForeColor(i == 0 ? Light_Magenta : Light_Red);
    }
    for (platform::ComboBox* combo : combos_) combo->BackColor(Dark_Grey);
    Cmb_上縦調整.ToolTipText(Tip_V_Above);
    Cmb_下横調整.ToolTipText(Tip_H_Below);
    Cmb_下縦調整.ToolTipText(Tip_V_Below);
    for (int slot = 0; slot < Grade_Slots; ++slot)
        for (int row = 0; row < 4; ++row) {
            platform::TextBox& box = *factors_[4 * slot + row];
            // The box gets its width before its text, because setting the text runs Show_Whole,
            // which measures against that width.
            box.Move(Factor_Left[slot] * k, Factor_Top[row] * k, Factor_Width * k, Factor_Height * k);
            box.Text(Factor_Text);
            box.BackColor(Dark_Grey);
            box.ForeColor(Light_Grey);
        }
    Text1.Move(Input_Left, Input_Top, Input_Width, Input_Height);
    Text1.Text("");
    Text1.ToolTipText(Tip_Input);
    Com_JK.Move(Button_Left, Button_Top, Button_Width, Button_Height);
    Com_JK.Caption(Button_Caption);
    Grd_menu(Menu_Index).Caption(Menu_Caption);
    for (int i = 0; i < 3; ++i) Grd_sub(Grd_Item_Indices[i]).Caption(Item_Captions[i]);

    // The lists: the slots "0", "50" .. "120"; the base "50" .. "120"; the ratios "0.1" .. "0.9", "1.0".
    for (int i = 0; i < 6; ++i) {
        // The base list has no "0", so it holds 71 entries where the slots have 72.
        if (i != 2) combos_[i]->AddItem("0");
        for (int percent = 50; percent <= 120; ++percent) combos_[i]->AddItem(std::to_string(percent));
    }
    for (int i = 6; i < 9; ++i) {
        for (int tenth = 1; tenth <= 9; ++tenth) combos_[i]->AddItem("0." + std::to_string(tenth));
        combos_[i]->AddItem("1.0");
    }
}

void FormGR::Form_Open() {
    // The settings hold the fields in field order from First_Option on. An entry that does not
    // begin with a number leaves the text given by Form_Load in place.
    for (int field = 0; field < Grade_Field_Count; ++field) {
        const std::string& entry = Options[First_Option + field];
        if (Begins_With_Number(entry)) fields_[field].Text(basic::Str(Grade_Field_Value(entry)));
    }
}

void FormGR::Form_Activate() {
    // The grading tool of the drafting window reads the table: each activation stores what the
    // boxes hold now, as the user left them.
    GRD変数へ保管();
}

Size_Names FormGR::Size_Name_Texts() const {
    return {SizeName1.Text(), SizeName2.Text(), SizeName3.Text(), SizeName4.Text(), SizeName5.Text(), SizeName6.Text()};
}

Grade_Fields FormGR::Field_Texts() const {
    Grade_Fields texts;
    for (int field = 0; field < Grade_Field_Count; ++field) texts[field] = fields_[field].Text();
    return texts;
}

void FormGR::Show_Fields(const Grade_Fields& texts) {
    for (int field = 0; field < Grade_Field_Count; ++field) fields_[field].Text(texts[field]);
}

void FormGR::option保管() {}

// Only here do the boxes reach Grade_Table: until activation, saving or the button calls this, a
// changed box exists on screen alone.
void FormGR::GRD変数へ保管() { Grade_Store(Field_Texts()); }

void FormGR::倍率計算() {
    // The calculation works on a copy of the texts. When it reports false the screen stays
    // untouched; otherwise only the factor boxes are written back, and the percentages and ratios
    // stay as chosen.
    Grade_Fields texts = Field_Texts();
    if (!Grade_Recompute(texts)) return;
    for (int slot = 1; slot <= Grade_Slots; ++slot)
        for (int row = 1; row <= 4; ++row) {
            const int field = Grade_Factor_Field(slot, row);
            fields_[field].Text(texts[field]);
        }
}

std::string FormGR::Ask_Grading_File(bool save) {
    platform::CommonDialog& dialog = file_ui::CommonDialog1();
    dialog.Filter(File_Filter);
    dialog.MaxFileSize(File_Name_Length);
    dialog.Flags(platform::cdlOFNHideReadOnly);
    // A cancelled dialog gives an empty name, which both callers take as the sign to stop.
    if (!(save ? dialog.ShowSave() : dialog.ShowOpen())) return {};
    return dialog.FileName();
}

void FormGR::保存() {
    // The table is cleared first, so cells the store does not fill go into the file as 0 and not
    // with older values. This happens before the dialog, so the table holds the boxes' values even
    // if the saving is cancelled.
    for (float& cell : Grade_Table) cell = 0;
    GRD変数へ保管();
    const std::string path = Ask_Grading_File(true);
    if (path.empty()) return;
    if (!basic::Write_File_Atomic(path, Grade_File_Bytes())) Save_Failed_Message(path);
}

void FormGR::開く() {
    const std::string path = Ask_Grading_File(false);
    if (path.empty()) return;
    std::string bytes;
    if (basic::Read_File(path, bytes)) Grade_File_Read(bytes);
    // The fields are filled from the table and the factors are not recalculated, so factors set
    // individually come back as they were saved.
    Show_Fields(Grade_Fields_Of_Table());
    option保管();
}

void FormGR::Cmb_Click() {
    倍率計算();
    option保管();
}

void FormGR::Choice_Made(int, int, float, float) {
    倍率計算();
    option保管();
}

void FormGR::SizeName_MouseDown(int Number, int, int, float, float) {
    platform::TextBox& box = *names_[Number - 1];
    const std::string number(Name_Texts[Number - 1]), letter(Name_Letters[Number - 1]);
    // A click leads from number to letter, from letter to blank and from blank to number; a name
    // typed by the user is left alone. The blank test must precede the letter test, or a letter
    // would be blanked and turned back into the number in one click.
    if (box.Text() == number) {
        box.Text(letter);
        return;
    }
    if (box.Text().empty()) box.Text(number);
    if (box.Text() == letter) box.Text("");
}

void FormGR::Show_Whole(platform::TextBox& Box) {
    // Measured with the window's own type, set to each size in turn and put back after.
    const float kept = FontSize();
    float size = Factor_Font;
    // Tries sizes downwards in half steps, such as 9, 8.5, 8, and stops at the first whose text
    // fits within the box less the margin. If none does, the box gets the smallest size.
    for (; size > Factor_Smallest_Font; size -= 0.5f) {
        FontSize(size);
        if (TextWidth(Box.Text()) <= Box.Width() - Factor_Margin) break;
    }
    const bool fits = TextWidth(Box.Text()) <= Box.Width() - Factor_Margin;
    FontSize(kept);
    Box.FontSize(size);
    Box.ToolTipText(fits ? std::string_view() : std::string_view(Box.Text()));
    // Puts the caret at the front, so a text wider than the box shows its leading digits.
    Box.SelStart(0);
}

void FormGR::Factor_MouseDown(platform::TextBox& Box) {
    // Any mouse button copies the input box as it stands, even when it is empty. The new text sets
    // off Change, which fits its size.
    Box.Text(Text1.Text());
    option保管();
}

void FormGR::Com_JK_Click() {
    // Recalculated before the store, so the table receives factors that match the chosen
    // percentages. Hiding the window keeps its boxes for the next time.
    倍率計算();
    option保管();
    GRD変数へ保管();
    Hide();
    Drafting().Set_Text("info", Msg_Table[Guidance_Message]);
}

void FormGR::Grd_sub_Click(int Index) {
    if (Index == Open_Item) 開く();
    if (Index == Save_Item) 保存();
    if (Index == Cancel_Item) {
        Cmd_Reset();
        // The drafting window is asked for as a pointer and tested, since there may be none.
        if (class Form2* drafting = file_ui::Drafting_Window()) drafting->Show();
    }
}

void FormGR::Form_QueryUnload(int&, int) {
    // Closing stores nothing: Grade_Table stays as it was before. The command is reset whether or
    // not a drafting window exists.
    if (class Form2* drafting = file_ui::Drafting_Window()) drafting->Visible(true);
    Cmd_Reset();
}

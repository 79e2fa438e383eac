// The grading-table dialog FormGR: six size columns around a base size, a size percentage per
// column, three ratios that damp the enlargement above and below the base point, and the twenty
// factors computed from them, which "次  へ" stores into Grade_Table before asking for the base
// point of grading by size. Its menu saves the table as a grading text file and loads it back.
// Nothing in the program shows it; grading by size reads its size names, which creates it
// hidden with the initial texts.
#pragma once

#include <array>
#include <string>

#include "garment/grading.h"
#include "garment/grading_table.h"
#include "platform/platform.h"

class FormGR : public platform::Form {
public:
    FormGR();

    // The background picture first: every other control lies over it.
    platform::Image Img1{this};
    platform::TextBox SizeName1{this};
    platform::TextBox SizeName2{this};
    platform::TextBox SizeName3{this};
    platform::TextBox SizeName4{this};
    platform::TextBox SizeName5{this};
    platform::TextBox SizeName6{this};
    platform::ComboBox Cmb_2S{this};
    platform::ComboBox Cmb_1S{this};
    platform::ComboBox Cmb_0M{this};
    platform::ComboBox Cmb_1L{this};
    platform::ComboBox Cmb_2L{this};
    platform::ComboBox Cmb_3L{this};
    platform::ComboBox Cmb_上縦調整{this};
    platform::ComboBox Cmb_下横調整{this};
    platform::ComboBox Cmb_下縦調整{this};
    platform::TextBox Text_2S横{this};
    platform::TextBox Text_2S上{this};
    platform::TextBox Text_2S下横{this};
    platform::TextBox Text_2S下{this};
    platform::TextBox Text_1S横{this};
    platform::TextBox Text_1S上{this};
    platform::TextBox Text_1S下横{this};
    platform::TextBox Text_1S下{this};
    platform::TextBox Text_1L横{this};
    platform::TextBox Text_1L上{this};
    platform::TextBox Text_1L下横{this};
    platform::TextBox Text_1L下{this};
    platform::TextBox Text_2L横{this};
    platform::TextBox Text_2L上{this};
    platform::TextBox Text_2L下横{this};
    platform::TextBox Text_2L下{this};
    platform::TextBox Text_3L横{this};
    platform::TextBox Text_3L上{this};
    platform::TextBox Text_3L下横{this};
    platform::TextBox Text_3L下{this};
    platform::TextBox Text1{this};
    platform::CommandButton Com_JK{this};
    platform::Control_Array<platform::Menu> Grd_menu;
    platform::Control_Array<platform::Menu> Grd_sub;

    // The texts of SizeName1..SizeName6, in that order.
    Size_Names Size_Name_Texts() const;

    // Called after every change; it keeps nothing.
    void option保管();
    // The 29 number fields into Grade_Table (cells without a field keep their values).
    // Writes Grade_Table.
    void GRD変数へ保管();
    // A grading text file chosen in Form2.CommonDialog1 into Grade_Table, then the fields from
    // the table. Writes Grade_Table, the fields, the dialog's file name.
    void 開く();
    // Grade_Table emptied and filled from the fields, then written to a grading text file
    // chosen in Form2.CommonDialog1. Writes Grade_Table, the dialog's file name.
    void 保存();
    // The twenty factor boxes from the percentage and ratio fields; nothing changes while the
    // base percentage reads as 0.
    void 倍率計算();

    void Cmb_Click();
    void SizeName_MouseDown(int Number, int Button, int Shift, float X, float Y);
    void Factor_MouseDown(platform::TextBox& Box);
    // The box's type size made the largest, up to the design size, at which its text fits it;
    // a text too long for the smallest shows from its start and whole in the tool tip.
    void Show_Whole(platform::TextBox& Box);
    void Com_JK_Click();
    void Grd_sub_Click(int Index);

protected:
    void Form_Load() override;
    void Form_Open() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

private:
    // Gives every control its member name (the screen map names the controls by it).
    void Name_Controls();
    // What a list choice does, for a caller with the four arguments of a mouse event; nothing
    // calls it.
    void Choice_Made(int Button, int Shift, float X, float Y);

    // A number field: a combo box or a factor box.
    struct Field {
        platform::ComboBox* combo = nullptr;
        platform::TextBox* box = nullptr;
        std::string Text() const { return combo ? combo->Text() : box->Text(); }
        void Text(const std::string& value) const { combo ? combo->Text(value) : box->Text(value); }
    };
    Grade_Fields Field_Texts() const;
    void Show_Fields(const Grade_Fields& fields);
    // The file dialog prepared for a grading text file and shown; the chosen path, "" for none.
    std::string Ask_Grading_File(bool save);

    std::array<Field, Grade_Field_Count> fields_;
    std::array<platform::TextBox*, 6> names_;
    std::array<platform::ComboBox*, 9> combos_;
    std::array<platform::TextBox*, 20> factors_;
};

// The grading-table dialog, created (hidden) and loaded on first use.
class FormGR& FormGR();

#include "finishing/FormGR.h"

void FormGR::Form_Load() {
    const char* const names[] = {"5", "7", "9", "11", "13", "15"};
    platform::TextBox* boxes[] = {&SizeName1, &SizeName2, &SizeName3, &SizeName4, &SizeName5, &SizeName6};
    for (int i = 0; i < 6; ++i) boxes[i]->Text(names[i]);
}

Size_Names FormGR::Size_Name_Texts() const {
    return {SizeName1.Text(), SizeName2.Text(), SizeName3.Text(), SizeName4.Text(), SizeName5.Text(), SizeName6.Text()};
}

class FormGR& FormGR() { return platform::Forms::Get<class FormGR>(); }

// The grading-table dialog FormGR, as far as grading by size reads it: the six size-name boxes.
// It is created hidden on first use; loading gives the boxes "5", "7", "9", "11", "13", "15".
#pragma once

#include "garment/grading.h"
#include "platform/platform.h"

class FormGR : public platform::Form {
public:
    platform::TextBox SizeName1{this};
    platform::TextBox SizeName2{this};
    platform::TextBox SizeName3{this};
    platform::TextBox SizeName4{this};
    platform::TextBox SizeName5{this};
    platform::TextBox SizeName6{this};

    // The texts of SizeName1..SizeName6, in that order.
    Size_Names Size_Name_Texts() const;

protected:
    void Form_Load() override;
};

// The grading-table dialog, created (hidden) and loaded on first use.
class FormGR& FormGR();

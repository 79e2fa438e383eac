// A small generator window for the tests of the toolkit: it carries the registration routines
// of the copy `C`, the mark routines, the preview with its picture box Pic1 and the two-piece
// sleeve window's part store, and counts its closes.
#pragma once

#include "drafting/Form2.h"
#include "generators/toolkit/mark_members.h"
#include "generators/toolkit/part_store2.h"
#include "generators/toolkit/preview_members.h"
#include "generators/toolkit/piece_registration.h"
#include "platform/platform.h"

template <Registration_Copy C>
class Test_Generator : public platform::Form,
                       public Piece_Registration,
                       public Mark_Members,
                       public Preview_Members,
                       public Part_Store2 {
public:
    Test_Generator() : Piece_Registration(C), Mark_Members(*this, C == Registration_Copy::Form袖) {}
    platform::PictureBox Pic1{this};
    int closes = 0;

protected:
    void Close_Generator_Window() override {
        ++closes;
        Unload();
        Form2().Enabled(true);
    }
};

template <Registration_Copy C>
Test_Generator<C>& Generator() {
    return platform::Forms::Get<Test_Generator<C>>();
}

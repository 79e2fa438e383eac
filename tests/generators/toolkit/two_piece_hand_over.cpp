// The two-piece sleeve window's hand-over for the door's tests, apart from the block window's
// tables, whose guide list shares its name.
#include "two_piece_hand_over.h"

#include "generators/sleeve2/F二枚袖.h"
#include "platform/simulate.h"

void Two_Piece_Sleeve_Hand_Over() {
    F二枚袖& w = platform::Forms::Get<F二枚袖>();
    w.Check0.Value(0);
    for (platform::CheckBox* c : {&w.Check1, &w.Check2, &w.Check3, &w.Check4, &w.Check5}) c->Value(1);
    platform::Simulate::Click(w.ComBrellinへ);
}

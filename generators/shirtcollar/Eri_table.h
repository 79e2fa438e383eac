// The automatic collar window's fixed data: the size classes of collar 1 with their box
// defaults, the places of the controls, the colours and lists of the value boxes, and its
// arrow images.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

class Eri;

// A size class: the neck measures up to `upto` cm (and above the next smaller class) belong
// to it. Doll and child classes preset three collar-1 boxes and the outer-edge offset.
struct Eri_Size_Class {
    float upto;
    const char* text;
    bool preset;
    const char* bc;
    const char* wing;
    const char* open;
    float edge_dy;
};
// "成人" above 50 cm, otherwise the class of the smallest limit at least the neck measure.
const Eri_Size_Class& Eri_Size_Class_Of(float neck_cm);

// The text of a number as the boxes and captions write it: the shortest decimal form with a
// 0 before the point of a number below 1 ("0.5", "2", "1.414286").
std::string Eri_Number(float value);
// The same with one blank before a number not negative (" 9.6", " 0.01", "-3").
std::string Eri_Signed(float value);
// k / 10 for k = from .. to, each as Eri_Number.
std::vector<std::string> Eri_Tenths(int from, int to);

// Places of the collar-1 frame's boxes, labels and arrows.
void Eri_Place_Collar1(class Eri& w);
// The four collar-1 lists for a neck measure (doll lists up to 28 cm), emptied first.
void Eri_Fill_Collar1_Lists(class Eri& w, float neck_cm);
// Places of the two-piece frame's arrows set at each activation.
void Eri_Place_Two_Piece_Arrows(class Eri& w);
// What the load sets up: the ten two-piece boxes laid out at screen scale `s` and filled, the
// colours of all fourteen boxes, the design texts and captions, the places of the images the
// activation leaves alone.
void Eri_Load_Design(class Eri& w, float s);
// The two-piece frame with (`stand`) or without a stand: the boxes of that collar where the
// load places the stand collar's, each beside its caption; the other collar's boxes out of
// sight, and the stand's own box and its caption shown only with the stand.
void Eri_Show_Two_Piece_Boxes(class Eri& w, bool stand);


// Ten-twips-per-pixel independent constants of the window.
inline constexpr float Eri_Canvas_Units = 580;  // Pic1's user scale across and down
inline constexpr float Eri_Parked = -99999;     // left of a box taken out of sight (twips)

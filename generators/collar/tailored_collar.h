// Tailored collars: the collar and its lapel drafted from four picked bodice lines (back
// neckline, back shoulder, front shoulder, centre front) into the collar window's drafted
// lines, and written into layer 1 with a separate collar piece beside them. The procedures read
// the frame's texts handed to them and write its labels back, so they run without a window.
#pragma once

#include <string>

#include "app/piece_placing.h"
#include "generators/collar/collar_values.h"

// The texts of the tailored-collar frame's nine boxes (centimetres).
struct Tailored_Texts {
    std::string c衿腰 = "3", cかぶり分 = "1.0", c明き止まり = "32", c上ノッチ = "3", c下ノッチ = "3.5",
                cラペル下がり = "9", cラペル巾 = "7.5", c前衿みつ = "3", c外回り増量分 = "0.35";
};

// The result texts of a draft: the four labels and the guidance box.
struct Tailored_Labels {
    std::string 倒し角度 = "------------", 厚み調整量 = "---------", 脇かぶり率 = "---------",
                ラペル長 = "------", info;
};

// The nine texts times 10,000 into the parameters (an unreadable text is 0), always
// centimetres; Col_Side_Widen = 1.6 x Col_Overlap.
void 数値の設定(Collar_Values& v, const Tailored_Texts& texts);

// The start values the first pick gives the six adjusters (the notch angle keeps its value).
void Tailored_Adjusters_Start(Collar_Values& v);

// Keeps working lines Arg_Line1..Arg_Line4 as the four picked lines A1..A4 of every redraft.
void Tailored_Keep_Picks(Collar_Values& v);

// The point at Dist_Arg on the perpendicular through (Geo_X1, Geo_Y1) (Work_Flag 1, 2) or
// (Geo_X2, Geo_Y2) (3, 4), 1 and 3 on the side of larger X, into Geo_RX/RY; another flag
// leaves them as they were.
void Pt_Quadrant_Local();

// Ctrl_X/Y 1..Ctrl_Count as the next drafted line: colour Draw_Colour, curve flag
// Col_Draft_Curve, the other slots 0. A full table (20 lines) or more than 34 points: nothing.
void Form_Line_Add(Collar_Values& v);

// Drafts the collar from the kept picks: drafted lines 1..19, working line 1 replaced by a marker
// segment above the neck, the labels, the pivot and the tilt. Without four picks since the
// activation nothing is drafted: false.
bool テーラー衿実行(Collar_Values& v, const Tailored_Texts& texts, Tailored_Labels& labels);

enum class Tailored_Written { Done, Nothing_Drafted, No_Room };

// Writes the drafted lines into layer 1 where they stand (group "09" + a new id) and the collar
// piece 30 cm to the right (group "15" + a new id), every X less the activation's shift.
// Without a draft nothing is written; when layer 1 cannot take the lines, message 9 is shown
// and nothing is written. Col_Draft_Count becomes 0 after a write. A write names the collar
// piece's outline (its lines but the fold line) in `outlines`, numbered from the first line
// written as 1 (Piece_Door_Admits_Written).
Tailored_Written Tailored_Register(Collar_Values& v, Named_Outlines* outlines = nullptr);

// Drafted line Idx_Line as the next line of layer 1 in colour Draw_Colour, X + 300,000 less
// `shift`, group value `group`, text eight blanks.
void 登録_実行(const Collar_Values& v, float group, float shift);

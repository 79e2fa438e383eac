// The two-piece sleeve window, opened over the one-piece sleeve window, hands over its parts:
// all of them ticked, the drawing's armhole left as it is.
#pragma once

void Two_Piece_Sleeve_Hand_Over();

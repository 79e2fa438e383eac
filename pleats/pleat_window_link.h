// Opening the pleat window from the drafting window's part click, for callers that also see the
// finishing window's tables (both windows name their slash-line capacity alike).
#pragma once

// Shows F_Kiri on the selection the part click made.
void Show_Pleat_Window();

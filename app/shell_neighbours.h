// Procedures of neighbouring folders that the settings and the command reset call and that
// are still being written; each does nothing until it is wired to the real procedure.
#pragma once

#include <functional>

struct Shell_Neighbours {
    std::function<void()> Item_Curves_Rebuild;  // outline-item curves of Cur_Layer
    std::function<void()> Draw_Ref_Frame;       // closed paper frame into the work polyline
};
Shell_Neighbours& Shell_Services();

// Runs a neighbour when it is wired.
inline void Call_Neighbour(const std::function<void()>& procedure) {
    if (procedure) procedure();
}

// Work done while the program waits for the user: pieces run from the event loop one at a time,
// each once the loop has nothing else waiting (the window's paints and the system's events come
// first), and any key, button, wheel or pointer move the user makes drops the pieces not yet run
// before the program handles it, so that the work never stands in a step's way. A piece must be
// cheap (a millisecond at most), change nothing the user sees or keeps, and be work a later step
// would otherwise do itself.
#pragma once

#include <functional>

namespace platform {

// Adds `piece` after the pieces waiting.
void Idle_Work_Add(std::function<void()> piece);
// The pieces waiting.
int Idle_Work_Left();
// Drops the pieces waiting, as the user's input does.
void Idle_Work_Drop();

}  // namespace platform

// The cutter window F印刷 as the drafting routines see it: one request, to show it modeless
// over the lines gathered for it. The drafting window installs the opener of F印刷 as the
// link; without it a headless stand-in counts the requests, so the gathering runs, and can be
// checked, without the window.
#pragma once

class Cutter_Window_Link {
public:
    virtual ~Cutter_Window_Link() = default;
    // Shows F印刷 modeless; it works on Sel_List(1..Gather_Count) with the origin Delta_X/Y.
    virtual void Show_Modeless() = 0;
};

// The headless stand-in: counts the requests.
class Recorded_Cutter_Window_Link final : public Cutter_Window_Link {
public:
    int show_requests = 0;
    void Show_Modeless() override { ++show_requests; }
};

// The link in use: the installed window, or the headless stand-in.
Cutter_Window_Link& Cutter_Window();
// Installs a window (nullptr returns to a fresh headless stand-in).
void Set_Cutter_Window_Link(Cutter_Window_Link* link);
// The headless stand-in (what was requested while no window was installed).
Recorded_Cutter_Window_Link& Headless_Cutter_Window();

// The tool state that decides what a click on the drafting canvas means, and the small
// routines with which every command ends itself and talks to the user through the drafting
// window's one-line guidance box.
#pragma once

#include <cstdint>
#include <string>

using Tool_Mode_Id = std::int16_t;
using Cmd_Text = std::string;

extern Tool_Mode_Id Tool_Mode;   // 0 = no tool; the mode table belongs to the drafting canvas
extern Cmd_Text Cmd_Name;        // running command, compared for equality; "" = none
extern std::string Tool_Name;    // chosen sub-tool or menu entry of the command; "" = none
// State of the drawn menus: "Menu出てます", "Menu出てません", "ボタン_pack", "ボタンズーム",
// "測定グループ"; set by the menu handlers.
extern std::string Menu_State;
extern std::string Msg_Text;     // the message Info_Msg shows
extern std::int16_t Click_Step;  // step of the running command (0 = waiting for the first click)

#include "app/tool_state.h"

#include "core/basic/shared_state.h"

Tool_Mode_Id Tool_Mode;
Cmd_Text Cmd_Name;
std::string Tool_Name;
std::string Menu_State;
std::string Msg_Text;
std::int16_t Click_Step;

namespace {

void Reset_Tool_State() {
    Tool_Mode = 0;
    Cmd_Name.clear();
    Tool_Name.clear();
    Menu_State.clear();
    Msg_Text.clear();
    Click_Step = 0;
}

const basic::Shared_State_Reset tool_state_reset{&Reset_Tool_State};

}  // namespace

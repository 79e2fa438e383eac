#include "platform/color.h"

namespace platform {

long QBColor(int index) {
    static const long colors[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    return colors[index & 15];
}

long Resolve_Color(long color) {
    if (color >= 0 && color <= 0xFFFFFF) return color;
    switch (color & 0xFF) {
        case 0x05: return 0xFFFFFF;   // window background
        case 0x08: return 0x000000;   // window text
        case 0x0D: return 0xD77800;   // highlight
        case 0x0E: return 0xFFFFFF;   // highlight text
        case 0x0F: return 0xF0F0F0;   // button face
        case 0x10: return 0xA0A0A0;   // button shadow
        case 0x12: return 0x000000;   // button text
        case 0x18: return 0xE1FFFF;   // tool tip background
        default: return color & 0xFFFFFF;
    }
}

}  // namespace platform

// The start shared by the build tools that draw pictures into a program folder.
#pragma once

#include <iostream>
#include <string>
#include <string_view>

#include "core/basic/paths.h"
#include "platform/platform.h"

// Takes the tool's one argument as the program folder, makes sure it has a temp folder and
// starts the platform layer. False, with the usage on stderr, when the argument is missing.
inline bool Picture_Tool_Start(int argc, char** argv, const char* name) {
    if (argc != 2) {
        std::cerr << "usage: " << name << " <program folder>\n";
        return false;
    }
    basic::Set_App_Dir(argv[1]);
    basic::Folder_Create("temp");
    platform::Init_Application(argc, argv);
    return true;
}

// Writes `picture` to `file`, a path in the program folder (JPEG or BMP by the name's ending);
// on failure says so on stderr and returns false.
inline bool Picture_Tool_Save(const platform::Picture& picture, std::string_view file) {
    const std::string path = basic::Resolve_Path(file).string();
    if (platform::SavePicture(picture, path)) return true;
    std::cerr << "could not write " << path << "\n";
    return false;
}

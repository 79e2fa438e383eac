// One program at a time works on a program folder's User folder: the backup, the settings and
// the storage boxes there are written by the program that holds its lock. The lock is the
// system's own lock (flock) on the file "User\.lock" and on the User folder itself, so it goes
// with the program that holds it, however that program ends (a kill or a crash included); the
// file itself stays. The folder's own lock needs no more than reading it: a folder that cannot
// be written, where the file cannot be made, is guarded too.
#pragma once

#include <string>

enum class Lock_Status {
    Held,     // this program holds the lock
    In_Use,   // another program holds it
    Failed,   // neither the file nor the folder could be locked: no second program can be kept out
};

// Takes the lock on the User folder of the program folder (basic::App_Dir), the folder made
// when it is missing (the program folder's own lock stands in for a User folder that cannot be
// made). Taking it again for the same folder keeps the lock held; taking it for another program
// folder lets the first go.
Lock_Status User_Folder_Lock();
// Lets the lock go (the next User_Folder_Lock takes it again).
void User_Folder_Unlock();

// The program-style path of the lock file.
inline constexpr const char* User_Lock_File = "User\\.lock";

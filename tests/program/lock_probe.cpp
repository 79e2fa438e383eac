// Another program on a program folder, for the tests of the User folder's lock: it takes the
// lock as the program does, writes how that went (H held, U in use, F failed) to its output and
// holds what it took until its input ends.
#include <unistd.h>

#include "core/basic/paths.h"
#include "core/files/user_folder_lock.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    basic::Set_App_Dir(argv[1]);
    const Lock_Status status = User_Folder_Lock();
    const char said = status == Lock_Status::Held ? 'H' : status == Lock_Status::In_Use ? 'U' : 'F';
    if (::write(1, &said, 1) != 1) return 2;
    char ignored;
    while (::read(0, &ignored, 1) > 0) {
    }
    return 0;
}

// Writes the program's stroke font file temp\mf-08 from the KST32B stroke font.
//   fontconv <kst32b.lff> <output file>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/basic/paths.h"
#include "tools/fontconv/font_writer.h"

// Exit codes: 2 for a wrong argument count, 1 when the font cannot be opened or the output cannot
// be written, 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontconv <kst32b.lff> <output file>\n");
        return 2;
    }
    // Binary mode may leave a carriage return at the end of a line; Read_Lff strips it.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr,
                     "fontconv: cannot read the stroke font %s; install the Debian package "
                     "librecad-data, which ships kst32b.lff\n",
                     argv[1]);
        return 1;
    }
    const fontconv::Lff_Font font = fontconv::Read_Lff(in);
    const auto records = fontconv::Font_Records(font);
    const std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out.parent_path());
    if (!basic::Write_File_Atomic(out.string(), fontconv::Font_File_Bytes(records))) {
        std::fprintf(stderr, "fontconv: cannot write %s\n", argv[2]);
        return 1;
    }
    // The number counts character codes: characters that fold onto the same code count once.
    std::printf("fontconv: %zu glyphs written to %s\n", records.size(), argv[2]);
    return 0;
}

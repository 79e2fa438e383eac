// Entry point of every test program: the environment the tests rely on (headless Qt, the
// source folder and the build's program folder) is set here unless the caller set it, so a
// test program behaves the same under CTest and when started by hand.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("DRIMOSA_SOURCE_DIR", DRIMOSA_SOURCE_DIR_DEFAULT, 0);
    setenv("DRIMOSA_APP_DIR", DRIMOSA_APP_DIR_DEFAULT, 0);
    // The printer keeps its drawing log for the tests to read.
    setenv("DRIMOSA_PRINTER_LOG", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

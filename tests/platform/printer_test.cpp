// The printer into a PDF file: a print that cannot be written whole (the disk full, here a
// file-size limit of the process) fails as a printer that cannot start does, and an existing
// file of that name stays whole; a print that succeeds replaces it.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/printer.h"
#include "platform_fixture.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Pdf_Printer : public Platform_Test {
protected:
    void SetUp() override {
        Platform_Test::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("drimosa_pdf_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        pdf_ = dir_ / "print.pdf";
        setenv("DRIMOSA_PRINT_PDF", pdf_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("DRIMOSA_PRINT_PDF");
        std::filesystem::remove_all(dir_);
        Platform_Test::TearDown();
    }
    static void Print_Sheet() {
        platform::Printer& printer = platform::The_Printer();
        for (int k = 0; k < 40; ++k) printer.Line(1000, 1000 + 100.0f * k, 9000, 1000 + 100.0f * k, 0);
        printer.EndDoc();
    }
    std::filesystem::path dir_, pdf_;
};

TEST_F(Pdf_Printer, AFileThatCannotBeWrittenWholeFailsAndKeepsTheOldOne) {
    {
        std::ofstream old(pdf_, std::ios::binary);
        old << "the print of yesterday";
    }
    // Files of the process may grow to 512 bytes only: the write fails as on a full disk.
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = kept;
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool failed = false;
    try {
        Print_Sheet();
    } catch (const std::runtime_error&) {
        failed = true;
    }
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, previous_handler);
    EXPECT_TRUE(failed) << "the cut print was taken for a whole one";
    EXPECT_EQ(Read(pdf_), "the print of yesterday");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "a part file was left behind";

    Print_Sheet();
    const std::string printed = Read(pdf_);
    EXPECT_EQ(printed.rfind("%PDF", 0), 0u);
    EXPECT_NE(printed.find("%%EOF"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

// A job killed mid-print left its part file; the clean-up at the next start removes it and
// leaves the last whole print alone.
TEST_F(Pdf_Printer, APartFileAKilledJobLeftIsRemoved) {
    for (const auto& [file, text] : {std::pair{pdf_, "the print of yesterday"}, std::pair{dir_ / "print.pdf.printing", "%PDF-1.4"}}) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    platform::Print_Leftover_Remove();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "print.pdf.printing"));
    EXPECT_EQ(Read(pdf_), "the print of yesterday");
}

}  // namespace

// Entry point of every test program: the environment the tests rely on (headless Qt, the
// source folder and the build's program folder) is set here unless the caller set it, so a
// test program behaves the same under CTest and when started by hand.
//
// Every test program runs in a world of its own: a home and configuration folders made for the
// run and removed after it, whatever the caller's were. Qt's remembered folders and settings,
// a file dialog's new folder, and every program or peer a test starts (they inherit the
// environment) stay in there, never in the home of the person running the tests.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace {

// A home folder of this run, with the folders the XDG variables name made in it.
class Private_Home {
public:
    Private_Home() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/drimosa_home_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("no home of the test run's own could be made");
            std::exit(1);
        }
        folder_ = pattern;
        const struct {
            const char* variable;
            const char* path;
        } places[] = {{"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
                      {"XDG_CACHE_HOME", ".cache"},   {"XDG_STATE_HOME", ".local/state"},
                      {"XDG_RUNTIME_DIR", "runtime"}};
        setenv("HOME", folder_.c_str(), 1);
        std::error_code error;
        for (const auto& place : places) {
            const std::filesystem::path path = folder_ / place.path;
            std::filesystem::create_directories(path, error);
            setenv(place.variable, path.c_str(), 1);
        }
        // The runtime folder is the user's alone, as the system makes it.
        std::filesystem::permissions(folder_ / "runtime", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    ~Private_Home() {
        std::error_code error;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
    }
    Private_Home(const Private_Home&) = delete;
    Private_Home& operator=(const Private_Home&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace

int main(int argc, char** argv) {
    const Private_Home home;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("DRIMOSA_SOURCE_DIR", DRIMOSA_SOURCE_DIR_DEFAULT, 0);
    setenv("DRIMOSA_APP_DIR", DRIMOSA_APP_DIR_DEFAULT, 0);
    // The printer keeps its drawing log for the tests to read.
    setenv("DRIMOSA_PRINTER_LOG", "1", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

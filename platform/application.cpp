/*
 * Brings up the single QApplication and offers the process-wide services around it: the event
 * loop, quitting, display checks, paths, and opening addresses or programs. The first
 * initialisation wins, since later calls return at once, so a caller with its own command line has
 * to call Init_Application before anything that goes through Ensure_App. Requests to open or start
 * something are noted in two lists before they are tried, and while Dialog_Script is enabled
 * nothing is really opened or started.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <QProcess>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "core/basic/paths.h"
#include "core/basic/shared_state.h"
#include "platform/dialogs.h"
#include "platform/panel_cache.h"
#include "platform/qt_internal.h"
#include "platform/system.h"

namespace platform {

namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

std::vector<std::string>& Started() {
    static std::vector<std::string> started;
    return started;
}

void Reset_Opened() {
    Opened().clear();
    Started().clear();
}
const basic::Shared_State_Reset reset_opened{&Reset_Opened};

int g_argc = 1;
char g_arg0[] = "DrimosaApp";
char* g_argv[] = {g_arg0, nullptr};

}  // namespace

namespace qt {

void Ensure_App() {
    if (QApplication::instance()) return;
    Init_Application(0, nullptr);
}

}  // namespace qt

bool Display_Available() {
    // An empty QT_QPA_PLATFORM counts as not set, while DISPLAY and WAYLAND_DISPLAY count as soon
    // as they exist.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return (platform != nullptr && *platform != '\0') || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// Only an X display named by DISPLAY is tried here by connecting to it; a chosen Qt platform, a
// Wayland session or no DISPLAY at all is answered with true untested.
bool Display_Reachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if ((platform != nullptr && *platform != '\0') || std::getenv("WAYLAND_DISPLAY") != nullptr ||
        display == nullptr)
        return true;
    // DISPLAY is [host]:number[.screen]; a local display listens on /tmp/.X11-unix/X<number>,
    // a remote one on TCP port 6000 + number.
    const std::string name = display;
    // The last colon is taken so that a host containing colons stays whole, and atoi stops at the
    // screen's dot: "host:10.0" gives number 10 and so TCP port 6010.
    const auto colon = name.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = name.substr(0, colon);
    const int number = std::atoi(name.c_str() + colon + 1);
    if (host.empty() || host == "unix") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", number);
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(6000 + number).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    // A name may resolve to several addresses; they are tried in turn until one connects, and each
    // socket is closed again since only the answer matters.
    for (addrinfo* a = found; a != nullptr && !connected; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0) continue;
        connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return connected;
}

void Init_Application(int argc, char** argv) {
    if (QApplication::instance()) return;
    // Without a display the layer still works (offscreen), instead of aborting.
    if (!Display_Available()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are held in
    // statics instead of parameters that end with this call.
    static int stored_argc;
    static char** stored_argv;
    if (argc > 0 && argv != nullptr) {
        stored_argc = argc;
        stored_argv = argv;
    } else {
        stored_argc = g_argc;
        stored_argv = g_argv;
    }
    // Qt picks its platform plugin while this object is built, so the offscreen setting has to be
    // in the environment by now.
    auto* app = new QApplication(stored_argc, stored_argv);
    // Qt's chosen style, keeping the entry boxes' panels once painted.
    QApplication::setStyle(new Panel_Cache_Style);
    app->setFont(qt::Make_Font("", 9.0f, false, false, false));
    app->setQuitOnLastWindowClosed(true);
    // Qt's own texts (the entry boxes' right-click menu, the file dialog) in Japanese, as the
    // rest of the program.
    auto* translator = new QTranslator(app);
    if (translator->load(QLocale(QLocale::Japanese), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

int Run_Event_Loop() {
    qt::Ensure_App();
    return QApplication::exec();
}

void Quit(int code) {
    if (QApplication::instance()) QApplication::exit(code);
}

void DoEvents() {
    qt::Ensure_App();
    QApplication::processEvents(QEventLoop::AllEvents);
}

std::string App_Path() {
    std::string path = basic::App_Dir().string();
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string System_Directory() {
    for (const char* candidate : {"/usr/lib/x86_64-linux-gnu", "/usr/lib/aarch64-linux-gnu", "/usr/lib64", "/usr/lib"}) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    return "/usr/lib";
}

bool Open_URL(std::string_view address) {
    // The address is recorded even when it turns out invalid. With the script enabled the answer
    // is true without any check.
    Opened().emplace_back(address);
    if (Dialog_Script::Enabled()) return true;
    QUrl url = QUrl::fromUserInput(qt::Q(address));
    return url.isValid() && QDesktopServices::openUrl(url);
}

const std::vector<std::string>& Opened_URLs() { return Opened(); }

bool Start_Program(std::string_view path) {
    Started().emplace_back(path);
    const QFileInfo program(qt::Q(path));
    // Unlike in Open_URL, the file is checked before the script is asked, so a missing or
    // non-executable program gives false in both modes.
    if (!program.isFile() || !program.isExecutable()) return false;
    if (Dialog_Script::Enabled()) return true;
    return QProcess::startDetached(program.absoluteFilePath(), {}, program.absolutePath());
}

const std::vector<std::string>& Started_Programs() { return Started(); }

}  // namespace platform

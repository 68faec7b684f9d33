/*
 * Starts an Xvfb server as a child process, points the environment at it, and finds or closes
 * windows on it through Xlib. The constructor learns the display number through a pipe and sets
 * DISPLAY only once it has it; the destructor restores the environment and ends the server.
 * WaitForWindow and RequestClose each open a connection of their own by the stored name and close
 * it before returning, so no Xlib state has to be kept between calls.
 */
#include "tests/app/VirtualDisplay.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_tests {
namespace {

// The server writes its display number to the descriptor once it accepts clients.
std::string ReadDisplayNumber(int fd, int seconds) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        // A timeout or an interrupted poll goes round again, so the deadline is looked at about
        // every 100 ms even when nothing is written.
        if (::poll(&p, 1, 100) <= 0) continue;
        char c;
        // End of file means that no write end is left open, as when the server has exited. Digits
        // without their newline do not count: "9", "9", newline gives "99", but "99" and then end
        // of file gives the empty string.
        if (::read(fd, &c, 1) != 1) break;
        if (c == '\n') return number;
        number += c;
    }
    return {};
}

// Searches depth first, testing each window's own name before its descendants, and returns 0 when
// no title matches exactly. A window that vanishes during the search only makes its query fail,
// and the search goes on with the next.
Window FindTitled(Display* display, Window parent, const std::string& title) {
    Window root, ignored;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &ignored, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (title == name) found = children[i];
            XFree(name);
        }
        if (!found) found = FindTitled(display, children[i], title);
    }
    // The child list and each fetched name are allocated by Xlib and have to be released with
    // XFree.
    if (children) XFree(children);
    return found;
}

// A window can go between finding it and asking for its attributes; Xlib's default handler would end the
// test.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Xlib ignores this value; the failed request still reports failure through its own return,
    // which the callers test.
    return 0;
}

// The handler applies to the whole process and is set before connecting, so it covers every
// request made on the new connection. Null when the server cannot be reached.
Display* Open(const std::string& name) {
    XSetErrorHandler(IgnoreErrors);
    return XOpenDisplay(name.c_str());
}

}  // namespace

VirtualDisplay::VirtualDisplay(int screenWidth, int screenHeight) {
    int fds[2];
    if (::pipe(fds) != 0) {
        failure_ = "pipe failed";
        return;
    }
    // The descriptor keeps its number through fork and exec, since pipe sets no close-on-exec
    // flag, so the server can be told it as text.
    const std::string fd = std::to_string(fds[1]);
    const std::string screen = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    // If fork fails, pid_ is -1 and the code below still ends well: closing the parent's write end
    // leaves the pipe without writers, the read meets end of file, and the failure is reported.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent's own write end must be closed by this point. Otherwise a server that died at
    // once would never show as end of file, and the full 30 seconds would pass.
    const std::string number = ReadDisplayNumber(fds[0], 30);
    ::close(fds[0]);
    if (number.empty()) {
        failure_ = "Xvfb did not start (is the xvfb package installed?)";
        return;
    }
    name_ = ":" + number;
    SetEnvironment("DISPLAY", name_);
    // When an option is repeated the last one counts, so leak checking is switched off whatever
    // the variable held, and its other options are kept.
    const char* asan = std::getenv("ASAN_OPTIONS");
    SetEnvironment("ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0");
}

VirtualDisplay::~VirtualDisplay() {
    // An empty optional marks a variable that was not set at all; it is removed again rather than
    // left as an empty string.
    for (const auto& [name, value] : previous_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    // The guard matters because kill with -1 would signal every process the user may signal. A
    // server that started but never gave its number still has its pid here and is ended too.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

void VirtualDisplay::SetEnvironment(const std::string& name, const std::string& value) {
    // The old value is copied before setenv runs, since the pointer from getenv may not stay valid
    // after it.
    const char* previous = std::getenv(name.c_str());
    previous_.emplace_back(name, previous ? std::optional<std::string>(previous) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
}

std::optional<WindowSize> VirtualDisplay::WaitForWindow(const std::string& title, int seconds) const {
    Display* display = Open(name_);
    if (!display) return std::nullopt;
    std::optional<WindowSize> size;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!size && std::chrono::steady_clock::now() < deadline) {
        XWindowAttributes attributes;
        // The tree is searched anew each round, and a window that exists but is not yet viewable
        // counts as absent.
        const Window window = FindTitled(display, DefaultRootWindow(display), title);
        if (window && XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable)
            size = WindowSize{attributes.width, attributes.height};
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XCloseDisplay(display);
    return size;
}

bool VirtualDisplay::RequestClose(const std::string& title) const {
    Display* display = Open(name_);
    if (!display) return false;
    const Window window = FindTitled(display, DefaultRootWindow(display), title);
    if (window) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        // With format 32 Xlib takes the data as longs, also where a long has 64 bits.
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // An empty event mask sends the event to the client that created the window.
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }
    XCloseDisplay(display);
    // True says that the window was found and the request sent, not that the window has closed.
    return window != 0;
}

}  // namespace app_tests

// SPDX-License-Identifier: MIT
// What the display check costs at each start of the windows: the median, the 95th percentile
// and the slowest of many checks, for each kind of display the environment can name. Run it on
// a desktop or under xvfb-run; the X figures need a server, and on a bare one (no other client)
// a client of its own stands in for the desktop's window manager and panels.
#include "display_check.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void measure(const char* what, int runs = 500) {
    std::vector<double> micros;
    bool answered = false;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        {
            const gusset::DisplayCheck check;
            answered = !check.problem();
        }
        const auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%-46s %-10s median %7.1f us  95%% %7.1f us  max %7.1f us\n", what,
                answered ? "answers" : "refused", micros[micros.size() / 2],
                micros[micros.size() * 95 / 100], micros.back());
}

} // namespace

int main() {
    const char* given = std::getenv("DISPLAY");
    const std::string display = given ? given : "";
    ::unsetenv("QT_QPA_PLATFORM");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("WAYLAND_SOCKET");

    ::unsetenv("DISPLAY");
    measure("nothing set");
    ::setenv("DISPLAY", ":4093", 1);
    measure("X display :4093, no server");
    if (!display.empty()) {
        ::setenv("DISPLAY", display.c_str(), 1);
        xcb_connection_t* desktop = xcb_connect(nullptr, nullptr);
        measure(("X display " + display + ", the desktop's clients on it").c_str());
        xcb_disconnect(desktop);
    }
    ::unsetenv("DISPLAY");

    char folder[] = "/tmp/gusset-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return 1;
    const std::string path = std::string(folder) + "/wayland-0";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server, 1024) != 0)
        return 1;
    ::setenv("WAYLAND_DISPLAY", path.c_str(), 1);
    // A listening socket stands in for the compositor; its backlog holds every connection.
    measure("Wayland socket, listening", 500);
    ::close(server);
    measure("Wayland socket of a compositor that died");
    ::unlink(path.c_str());
    ::rmdir(folder);
    return 0;
}

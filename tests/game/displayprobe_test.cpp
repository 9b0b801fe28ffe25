// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/displayprobe.h"

#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using plv::DisplayProbe;

namespace {

// A server's listening socket, on a path or on a TCP port of this host.
class Listener
{
public:
    // The address is value-initialised, so every byte of sun_path after the copied path is zero
    // and the path ends there.
    explicit Listener(const QByteArray &path) : m_descriptor(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        bind(reinterpret_cast<sockaddr *>(&address), sizeof address);
    }
    // With port 0 left in the zeroed address the system picks a free loopback port, and
    // getsockname reads back which one it was.
    Listener() : m_descriptor(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(reinterpret_cast<sockaddr *>(&address), sizeof address);
        socklen_t size = sizeof address;
        ::getsockname(m_descriptor, reinterpret_cast<sockaddr *>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() { close(); }
    // Gone, as a server that ended; a socket file stays behind.
    void close()
    {
        // The check makes close idempotent: a test that closes a listener early still runs the
        // destructor, which calls close again on -1 and does nothing.
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = -1;
    }
    int port() const { return m_port; }

private:
    // Bind and listen with a backlog of one; a failure is reported with errno's text but does not
    // stop the test, so later cases still run.
    void bind(sockaddr *address, socklen_t size)
    {
        EXPECT_EQ(::bind(m_descriptor, address, size), 0) << std::strerror(errno);
        EXPECT_EQ(::listen(m_descriptor, 1), 0) << std::strerror(errno);
    }

    // The socket's descriptor, or -1 once closed.
    int m_descriptor;
    // The bound TCP port; it stays 0 for a listener on a path.
    int m_port = 0;
};

TEST(DisplayProbe, ADisplayAnswersWhenAServerListensOnItsSocket)
{
    QTemporaryDir dir;
    const QByteArray folder = dir.path().toLocal8Bit();
    // X5 has a listening server; X6 is bound and then closed, leaving only its socket file behind.
    Listener x5(folder + "/X5");
    Listener gone(folder + "/X6");
    gone.close();
    Listener wayland(folder + "/wayland-1");
    Listener tcp;
    // A second TCP listener is opened only to obtain a port that is known to be closed once it is
    // shut.
    Listener tcpGone;
    const int closedPort = tcpGone.port();
    tcpGone.close();
    const QByteArray tcpDisplay = "127.0.0.1:" + QByteArray::number(tcp.port() - 6000);
    const QByteArray closedDisplay = "127.0.0.1:" + QByteArray::number(closedPort - 6000);

    const struct
    {
        const char *name;
        QByteArray display;
        QByteArray wayland;
        QString problem; // empty: the display answers
    } cases[] = {
        {"local server", ":5", "", ""},
        {"local server, host and screen named", "unix:5.0", "", ""},
        {"server over TCP", tcpDisplay, "", ""},
        {"Wayland server", "", "wayland-1", ""},
        {"one of two answering is enough", ":6", "wayland-1", ""},
        {"a socket left by a server that is gone", ":6", "",
         "the display :6 does not answer (nothing listens on " + dir.path() + "/X6)"},
        {"no socket at all", ":7", "",
         "the display :7 does not answer (nothing listens on " + dir.path() + "/X7)"},
        {"TCP port closed", closedDisplay, "",
         QStringLiteral("the display %1 does not answer (nothing listens on 127.0.0.1 port %2)")
             .arg(QString::fromLatin1(closedDisplay))
             .arg(closedPort)},
        {"both gone", ":7", "wayland-9",
         "the display :7 does not answer (nothing listens on " + dir.path() +
             "/X7); the Wayland display wayland-9 does not answer (nothing listens on " +
             dir.path() + "/wayland-9)"},
        {"not a display name", "screen", "", "DISPLAY=screen names no display"},
        {"nothing set", "", "", "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
    };
    // Both the runtime directory and the X11 socket directory point at the temporary folder, so
    // the probe looks there for X<n> and wayland-<name> sockets, as the expected messages show.
    for (const auto &c : cases) {
        DisplayProbe::Environment environment;
        environment.display = c.display;
        environment.waylandDisplay = c.wayland;
        environment.runtimeDirectory = folder;
        environment.x11SocketDirectory = folder;
        // Compared as std::string so that a mismatch prints both texts in gtest's output.
        EXPECT_EQ(DisplayProbe::problem(environment).toStdString(), c.problem.toStdString())
            << c.name;
    }
}

} // namespace

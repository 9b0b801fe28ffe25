// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/displayprobe.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace plv {

namespace {

// How long tcpAnswers() waits for each address of the host to accept a connection.
constexpr int TcpWaitMilliseconds = 2000;

// Owns one descriptor and closes it when it goes out of scope. A negative descriptor, from a
// failed socket() call, is never closed. Copying is deleted, so each descriptor is closed once.
class Socket
{
public:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}
    ~Socket()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

// `abstract`: the name lives in Linux's abstract namespace, where X servers listen as well;
// a socket file left behind by a server that is gone cannot fake it.
bool unixAnswers(const QByteArray &path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An abstract name begins with a zero byte. The value-initialised address already holds that
    // byte, so the name is copied one byte later.
    const qsizetype offset = abstract ? 1 : 0;
    // Names too long for sun_path count as not answering. The >= test leaves room for a file
    // path's terminating zero.
    if (path.size() + offset >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path + offset, path.constData(), size_t(path.size()));
    // The length covers only the bytes in use. A file path counts its terminating zero. An
    // abstract name counts no terminator, because every byte within the length is part of the
    // name.
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Answers only when the socket is made and the connection is accepted. The connection closes
    // again at once, when `socket` goes out of scope.
    return socket.descriptor() >= 0 &&
           ::connect(socket.descriptor(), reinterpret_cast<const sockaddr *>(&address), length) ==
               0;
}

bool tcpAnswers(const QByteArray &host, int port)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    // A host that cannot be resolved counts as not answering.
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool answers = false;
    // Each resolved address (IPv4 or IPv6) is tried in turn until one accepts.
    for (const addrinfo *at = found; at && !answers; at = at->ai_next) {
        const Socket socket(
            ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket.descriptor() < 0)
            continue;
        if (::connect(socket.descriptor(), at->ai_addr, at->ai_addrlen) == 0) {
            answers = true;
            break;
        }
        // Any error but EINPROGRESS means this address refused at once, so the next one is tried.
        if (errno != EINPROGRESS)
            continue;
        pollfd waiting{socket.descriptor(), POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // The socket becomes writable once the attempt has finished, whether it connected or
        // failed. SO_ERROR then tells the two apart, and zero means connected.
        answers = ::poll(&waiting, 1, TcpWaitMilliseconds) == 1 &&
                  ::getsockopt(socket.descriptor(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                  error == 0;
    }
    ::freeaddrinfo(found);
    return answers;
}

QString xProblem(const DisplayProbe::Environment &environment)
{
    // The host is everything before the last colon, then the display number, then an optional
    // screen. For example, "localhost:10.0" gives host "localhost" and TCP port 6010. ":0" gives
    // an empty host and the local socket "/tmp/.X11-unix/X0".
    static const QRegularExpression form(QStringLiteral("^(.*):(\\d+)(\\.\\d+)?$"));
    const QString display = QString::fromLocal8Bit(environment.display);
    const auto match = form.match(display);
    if (!match.hasMatch())
        return QCoreApplication::translate("DisplayProbe", "DISPLAY=%1 names no display")
            .arg(display);
    const QString host = match.captured(1);
    const int number = match.captured(2).toInt();
    QString where;
    if (host.isEmpty() || host == u"unix") {
        const QByteArray path = environment.x11SocketDirectory + "/X" + QByteArray::number(number);
        // The abstract name is tried first, then the socket file of the same path.
        if (unixAnswers(path, true) || unixAnswers(path, false))
            return QString();
        where = QString::fromLocal8Bit(path);
    } else {
        if (tcpAnswers(host.toLocal8Bit(), 6000 + number))
            return QString();
        where = QStringLiteral("%1 port %2").arg(host).arg(6000 + number);
    }
    return QCoreApplication::translate("DisplayProbe",
                                       "the display %1 does not answer (nothing listens on %2)")
        .arg(display, where);
}

QString waylandProblem(const DisplayProbe::Environment &environment)
{
    // A WAYLAND_DISPLAY that is not a path names a socket in the runtime directory. For example,
    // "wayland-0" becomes "$XDG_RUNTIME_DIR/wayland-0".
    const QByteArray path = environment.waylandDisplay.startsWith('/')
                                ? environment.waylandDisplay
                                : environment.runtimeDirectory + '/' + environment.waylandDisplay;
    if (unixAnswers(path, false))
        return QString();
    return QCoreApplication::translate(
               "DisplayProbe", "the Wayland display %1 does not answer (nothing listens on %2)")
        .arg(QString::fromLocal8Bit(environment.waylandDisplay), QString::fromLocal8Bit(path));
}

} // namespace

DisplayProbe::Environment DisplayProbe::processEnvironment()
{
    Environment environment;
    environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.runtimeDirectory = qgetenv("XDG_RUNTIME_DIR");
    return environment;
}

QString DisplayProbe::problem(const Environment &environment)
{
    if (environment.display.isEmpty() && environment.waylandDisplay.isEmpty())
        return QCoreApplication::translate(
            "DisplayProbe", "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    QStringList problems;
    if (!environment.display.isEmpty()) {
        const QString x = xProblem(environment);
        // An X display that answers ends the probe; Wayland is then not asked.
        if (x.isEmpty())
            return QString();
        problems << x;
    }
    if (!environment.waylandDisplay.isEmpty()) {
        const QString wayland = waylandProblem(environment);
        if (wayland.isEmpty())
            return QString();
        problems << wayland;
    }
    // When both displays are set and neither answers, both reasons are given, X first, separated
    // by "; ".
    return problems.join(QStringLiteral("; "));
}

} // namespace plv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace plv {

// Whether the display the environment names answers, asked before QApplication is made:
// Qt, given a display that is set but gone (DISPLAY=:99 with no server), aborts with a
// message about platform plugins that sends the user looking in the wrong place.
class DisplayProbe
{
public:
    // The variables that name the display, and where local X servers keep their sockets.
    struct Environment
    {
        QByteArray display;        // DISPLAY: [host]:number[.screen]
        QByteArray waylandDisplay; // WAYLAND_DISPLAY: a socket name or path
        QByteArray runtimeDirectory;
        QByteArray x11SocketDirectory = "/tmp/.X11-unix";
    };
    static Environment processEnvironment();

    // Why no window can open, in one line without the program's name, or empty when a
    // display answers: a server accepts a connection on the socket of DISPLAY (its local
    // socket, or TCP port 6000 + number on another host, waiting 2 s at most) or of
    // WAYLAND_DISPLAY. One of them answering is enough.
    static QString problem(const Environment &environment);
};

} // namespace plv

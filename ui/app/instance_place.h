// SPDX-License-Identifier: MIT
// Where the one windowed program of a user listens, and who is at the other end: the parts of the
// single instance that each system does its own way.
#pragma once

#include <QString>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace gusset {

struct InstancePlace {
    QString server;   // the local server's name, as QLocalServer and QLocalSocket take it
    QString lockFile; // held by the one program that listens there
};

// The place for this user's windows: one per X or Wayland display on Linux, one per login session
// on Windows. nullopt where the windows go to no display (offscreen), so that such programs never
// meet; nullopt with the reason in `problem` where no place is safe from other users.
std::optional<InstancePlace> instancePlace(QString& problem);

// Whether the program at the other end of the connection runs as this user, as the system tells.
bool isOwnUser(const QLocalSocket& socket);

// Starts listening at the place's server name; why not, or an empty text.
QString listenAt(QLocalServer& server, const QString& name);

} // namespace gusset

// SPDX-License-Identifier: MIT
// The single instance's place on Linux: a local socket in a folder of this user's alone, one per
// display, and the peer's user from the kernel.
#include "instance_place.h"

#include "display_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gusset {

namespace {

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The X server as it names itself, host and display number: ":0", ":0.1" and "unix:0" are one
// display, whose screens share one program.
QString xDisplay(const QByteArray& name) {
    const std::optional<XDisplayName> parsed = parseXDisplay(name.toStdString());
    if (!parsed)
        return QString::fromLocal8Bit(name);
    // xcb reaches "unix" through the local socket, as it does with no host at all.
    const QString server =
        parsed->host == "unix" ? QString() : QString::fromLocal8Bit(parsed->host.c_str());
    return server + u':' + QString::number(parsed->display);
}

// The display the windows go to, as a name that is safe in a file name; empty where windows go to
// no display (offscreen), so that such programs never meet.
QString displayName() {
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform == QLatin1String("xcb"))
        display = xDisplay(qgetenv("DISPLAY"));
    else if (platform.startsWith(QLatin1String("wayland")))
        display = QFileInfo(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")))
                      .fileName();
    for (QChar& c : display) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'.' && c != u'-')
            c = u'_';
    }
    return display;
}

// A folder that this user owns and no other user can enter, looked at without following a
// symbolic link. Otherwise false, and why.
bool isPrivateFolder(const QByteArray& path, QString& why) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        why = systemError();
    else if (!S_ISDIR(status.st_mode))
        why = QStringLiteral("it is not a folder");
    else if (status.st_uid != ::getuid())
        why = QStringLiteral("it belongs to user %1").arg(status.st_uid);
    else if ((status.st_mode & 0777) != 0700)
        why = QStringLiteral("its mode is %1, not 0700")
                  .arg(uint(status.st_mode & 07777), 4, 8, QLatin1Char('0'));
    else
        return true;
    return false;
}

// Where the socket and the lock live, so that no other user can put theirs in its place: the
// user's runtime folder when it is theirs alone, otherwise a folder of the program's own in the
// temporary folder. Empty, with the reason, when that folder is not this user's alone.
QString privateFolder(QString& problem) {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QString why;
    if (runtime.startsWith('/') && isPrivateFolder(runtime, why))
        return QFile::decodeName(runtime);
    const QString folder = QDir::tempPath() + QStringLiteral("/gusset-%1").arg(::getuid());
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        problem = QStringLiteral("cannot make the folder %1: %2").arg(folder, systemError());
        return {};
    }
    if (!isPrivateFolder(path, why)) {
        problem = QStringLiteral("the folder %1 is not this user's alone (%2)").arg(folder, why);
        return {};
    }
    return folder;
}

// Whatever is at the socket's path while this program holds the lock was left by a program that
// ended without closing it: removed when it is this user's own, a folder only when empty.
// Otherwise why it stays.
QString clearPath(const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return errno == ENOENT ? QString() : systemError();
    if (status.st_uid != ::getuid())
        return QStringLiteral("it belongs to user %1").arg(status.st_uid);
    if ((S_ISDIR(status.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData())) != 0)
        return systemError();
    return {};
}

} // namespace

std::optional<InstancePlace> instancePlace(QString& problem) {
    const QString display = displayName();
    if (display.isEmpty())
        return std::nullopt;
    const QString folder = privateFolder(problem);
    if (folder.isEmpty())
        return std::nullopt;
    const QString name = folder + QStringLiteral("/gusset-%1-%2").arg(::getuid()).arg(display);
    return InstancePlace{name, name + QStringLiteral(".lock")};
}

// Whether the program at the other end of the socket runs as this user, as the kernel tells.
bool isOwnUser(const QLocalSocket& socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials,
                        &size) == 0 &&
           credentials.uid == ::getuid();
}

QString listenAt(QLocalServer& server, const QString& name) {
    QString problem = clearPath(name);
    // No access option: with one, Qt binds elsewhere and renames the socket over whatever is at
    // the name. The folder alone keeps other users out.
    if (problem.isEmpty() && !server.listen(name))
        problem = server.errorString();
    return problem;
}

} // namespace gusset

// SPDX-License-Identifier: MIT
// The single instance's place on Windows: a named pipe per user and login session, which only
// this user may open, and the peer's user from its process token.
#include "instance_place.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <windows.h>

#include <sddl.h>

#include <memory>
#include <vector>

namespace gusset {

namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The user a process runs as, as its token's security identifier; empty when the process cannot
// be asked.
std::vector<unsigned char> userOf(HANDLE process) {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    const Handle held(token);
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size) ||
        !::IsValidSid(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid))
        return {};
    return user;
}

PSID sidOf(std::vector<unsigned char>& user) {
    return reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

} // namespace

std::optional<InstancePlace> instancePlace(QString& problem) {
    // Windows on the desktop only: offscreen programs never meet.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    std::vector<unsigned char> user = userOf(::GetCurrentProcess());
    LPWSTR sid = nullptr;
    if (user.empty() || !::ConvertSidToStringSidW(sidOf(user), &sid)) {
        problem = QStringLiteral("cannot tell this user's security identifier");
        return std::nullopt;
    }
    const QString userName = QString::fromWCharArray(sid);
    ::LocalFree(sid);
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    // Named pipes are seen by every session of the machine: the name carries both the user and
    // the session. The lock lives in the user's own temporary folder.
    const QString name = QStringLiteral("gusset-%1-%2").arg(userName).arg(session);
    return InstancePlace{name,
                         QDir::tempPath() + QStringLiteral("/gusset-session-%1.lock").arg(session)};
}

bool isOwnUser(const QLocalSocket& socket) {
    const auto pipe = reinterpret_cast<HANDLE>(socket.socketDescriptor());
    DWORD flags = 0;
    if (!::GetNamedPipeInfo(pipe, &flags, nullptr, nullptr, nullptr))
        return false;
    ULONG peer = 0;
    const bool known = (flags & PIPE_SERVER_END) ? ::GetNamedPipeClientProcessId(pipe, &peer)
                                                 : ::GetNamedPipeServerProcessId(pipe, &peer);
    if (!known)
        return false;
    const Handle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, peer));
    if (!process)
        return false;
    std::vector<unsigned char> theirs = userOf(process.get());
    std::vector<unsigned char> ours = userOf(::GetCurrentProcess());
    return !theirs.empty() && !ours.empty() && ::EqualSid(sidOf(theirs), sidOf(ours));
}

QString listenAt(QLocalServer& server, const QString& name) {
    // The pipe's access list names this user alone.
    server.setSocketOptions(QLocalServer::UserAccessOption);
    return server.listen(name) ? QString() : server.errorString();
}

} // namespace gusset

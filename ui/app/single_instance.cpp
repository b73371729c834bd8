// SPDX-License-Identifier: MIT
#include "single_instance.h"

#include "command_line.h"
#include "instance_place.h"
#include "version.h"
#include "window_model.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <chrono>
#include <cstdio>
#include <memory>

namespace gusset {

namespace {

using namespace std::chrono_literals;

// How long a later start waits for the running program, all told: long enough for one that is
// still on its way to its event loop, short enough for a user who waits for a window.
constexpr std::chrono::milliseconds AnswerBound = 3s;
// Between looks for the socket of a program that holds the lock but does not listen yet.
constexpr std::chrono::milliseconds RetryPause = 20ms;
// The longest message either side reads: a longer one ends the connection, so that no client
// makes the program hold more than this.
constexpr qint64 MessageBound = 64;
constexpr char Request[] = "raise\n";
constexpr char Answer[] = "raised\n";

void tell(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", ProgramName.data(), qPrintable(message));
}

enum class Reply { Raised, NotListening, Silent, Stranger };

Reply askToRaise(const QString& name, const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.setReadBufferSize(MessageBound);
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(deadline.remainingTime()))) {
        return socket.error() == QLocalSocket::SocketTimeoutError ? Reply::Silent
                                                                  : Reply::NotListening;
    }
    if (!isOwnUser(socket))
        return Reply::Stranger;
    socket.write(Request);
    socket.waitForBytesWritten(int(deadline.remainingTime()));
    while (!socket.canReadLine() && socket.bytesAvailable() < MessageBound &&
           socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    if (socket.canReadLine() && socket.readLine(MessageBound) == Answer)
        return Reply::Raised;
    // Closed unanswered by a program on its way out: the lock may be free by now.
    return socket.state() == QLocalSocket::UnconnectedState ? Reply::NotListening : Reply::Silent;
}

// The display's one program listening, and the lock that makes it the one. The socket goes
// before the lock, so that the start that takes the lock next never meets this program's socket.
class Listener : public QLocalServer {
public:
    Listener(std::unique_ptr<QLockFile> lock, QObject* parent)
        : QLocalServer(parent)
        , lock_(std::move(lock)) {}
    ~Listener() override { close(); }

private:
    std::unique_ptr<QLockFile> lock_;
};

void answer(QLocalSocket* client) {
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    if (!isOwnUser(*client)) {
        client->abort();
        client->deleteLater();
        return;
    }
    // However much a client sends, no more than one message is held.
    client->setReadBufferSize(MessageBound);
    QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
        if (client->canReadLine()) {
            if (client->readLine(MessageBound) == Request) {
                bringToFront();
                client->write(Answer);
            }
            client->disconnectFromServer();
        } else if (client->bytesAvailable() >= MessageBound) {
            client->abort();
        }
    });
}

// Holds the lock for as long as the program runs, and answers later starts. Should the socket
// not open, the lock still keeps later starts from opening a second program.
void listen(std::unique_ptr<QLockFile> lock, const QString& name) {
    auto* server = new Listener(std::move(lock), QCoreApplication::instance());
    const QString problem = listenAt(*server, name);
    if (!problem.isEmpty()) {
        tell(QStringLiteral("cannot listen at %1 (%2): later starts will not reach this program")
                 .arg(name, problem));
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket* client = server->nextPendingConnection())
            answer(client);
    });
}

} // namespace

std::optional<int> raiseRunningInstance() {
    QString problem;
    const std::optional<InstancePlace> place = instancePlace(problem);
    if (!place) {
        if (!problem.isEmpty())
            tell(problem + QStringLiteral(": later starts will not find this program"));
        return std::nullopt;
    }
    const QString& name = place->server;
    // Whoever holds the lock is the one program that listens. It is held for as long as the
    // program runs: stale only once its holder no longer runs, never by its age.
    auto lock = std::make_unique<QLockFile>(place->lockFile);
    lock->setStaleLockTime(0ms);
    const QDeadlineTimer deadline(AnswerBound);
    std::chrono::milliseconds pause = 0ms;
    for (;;) {
        // The pause is spent waiting for the lock, which a program on its way out frees.
        if (lock->tryLock(pause)) {
            listen(std::move(lock), name);
            return std::nullopt;
        }
        if (lock->error() != QLockFile::LockFailedError) {
            tell(QStringLiteral("cannot lock %1: later starts will not find this program")
                     .arg(lock->fileName()));
            return std::nullopt;
        }
        // A lock that names this very process was left by a killed program whose number the
        // system has given to this one (wine does so after a restart): no one holds it.
        qint64 holder = 0;
        if (lock->getLockInfo(&holder, nullptr, nullptr) &&
            holder == QCoreApplication::applicationPid() && lock->removeStaleLockFile())
            continue;
        const Reply reply = askToRaise(name, deadline);
        if (reply == Reply::Raised)
            return ExitSuccess;
        if (reply == Reply::Stranger) {
            tell(QStringLiteral("the program listening at %1 runs as another user: not asking it, "
                                "and not opening a second program")
                     .arg(name));
            return ExitBadValue;
        }
        if (reply == Reply::Silent || deadline.hasExpired())
            break;
        pause = RetryPause;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    lock->getLockInfo(&pid, &host, &application);
    tell(QStringLiteral("the program already running on this display (process %1) did not answer "
                        "within %2 s: not opening a second one")
             .arg(pid)
             .arg(AnswerBound / 1s));
    return ExitBadValue;
}

} // namespace gusset

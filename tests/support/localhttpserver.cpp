/*
 * Serves scripted HTTP answers on a localhost port. Each request's target is recorded with an
 * arrival timer. Its answer comes from the path's one-time queue if any are left, else from the
 * standing answer, else it is a 404. Answers are sent after their delay, or held until release().
 * respond writes headers and body by hand, so an answer can announce a wrong length, a broken
 * chunk, a late close or an endless body.
 */
#include "localhttpserver.h"

#include <QTcpSocket>
#include <QTimer>

#include <utility>

LocalHttpServer::LocalHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
    // Port 0 lets the system pick a free port, which base() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_open.insert(socket);
        // A request may arrive over several reads, so each socket gets a buffer. The buffer is
        // freed when the socket is destroyed.
        auto *buffer = new QByteArray;
        connect(socket, &QObject::destroyed, this, [this, socket, buffer] {
            m_open.remove(socket);
            delete buffer;
        });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_open.remove(socket);
            // deleteLater, because this runs inside the socket's own signal.
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Waits for the blank line that ends the headers. Any request body is never parsed.
            if (!buffer->contains("\r\n\r\n"))
                return;
            // "GET /a?b=1 HTTP/1.1" splits into three parts, and the second, "/a?b=1", is the
            // target. A line without a space gives an empty target.
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString target =
                requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
            // Cleared after each request, so bytes past the blank line are dropped too.
            buffer->clear();
            targets.append(target);
            m_arrived.append(QElapsedTimer());
            m_arrived.last().start();
            // Lookup is by path alone: "/a?b=1" gets the answers set for "/a".
            const QString path = target.section(u'?', 0, 0);
            QList<Answer> &once = m_once[path];
            const Answer a =
                !once.isEmpty()
                    ? once.takeFirst()
                    : m_answers.value(path, Answer{404, "<html>no such page</html>", 0});
            if (a.held)
                m_held.append({socket, a});
            else
                respondLater(socket, a);
        });
    }
}

void LocalHttpServer::release()
{
    // Takes the list first, so answers held during the loop wait for the next release. Sockets
    // already gone are skipped.
    const QList<QPair<QPointer<QTcpSocket>, Answer>> held = std::exchange(m_held, {});
    for (const auto &[socket, a] : held)
        if (socket)
            respondLater(socket, a);
}

void LocalHttpServer::respondLater(QTcpSocket *socket, const Answer &a)
{
    QPointer<QTcpSocket> guard(socket);
    // The guard drops the answer if the socket is deleted before the delay ends.
    QTimer::singleShot(a.delayMs, this, [this, guard, a] {
        if (guard)
            respond(guard, a);
    });
}

void LocalHttpServer::respond(QTcpSocket *socket, const Answer &a)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n";
    out += "Content-Type: text/html\r\n";
    if (!a.location.isEmpty())
        out += "Location: " + a.location + "\r\n";
    if (a.chunked) {
        out += "Transfer-Encoding: chunked\r\n";
    } else if (!a.omitLength && !a.endless) {
        out += "Content-Length: " +
               QByteArray::number(a.declaredLength < 0 ? a.body.size() : a.declaredLength) + "\r\n";
    }
    out += "Connection: close\r\n\r\n";
    if (a.chunked) {
        // The chunk size is hex. With cutChunk it claims 100 more bytes than it sends: a 10-byte
        // body announces "6e" (110).
        const qint64 announced = a.body.size() + (a.cutChunk ? 100 : 0);
        out += QByteArray::number(announced, 16) + "\r\n" + a.body;
        if (!a.cutChunk)
            out += a.noLastChunk ? "\r\n" : "\r\n0\r\n\r\n";
    } else {
        out += a.body;
    }
    socket->write(out);
    if (!a.endless) {
        // With no close delay, the socket disconnects once queued data is written. Otherwise flush
        // pushes the answer out now, and a guarded timer closes the connection later.
        if (a.closeDelayMs <= 0) {
            socket->disconnectFromHost();
            return;
        }
        socket->flush();
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(a.closeDelayMs, this, [guard] {
            if (guard)
                guard->disconnectFromHost();
        });
        return;
    }
    // Keeps a little in the pipe for as long as the client reads.
    auto *pump = new QTimer(socket);
    connect(pump, &QTimer::timeout, socket, [socket] {
        if (socket->bytesToWrite() < 256 * 1024)
            socket->write(QByteArray(256 * 1024, '7'));
    });
    pump->start(1);
}

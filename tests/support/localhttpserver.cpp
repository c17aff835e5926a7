#include "localhttpserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

LocalHttpServer::LocalHttpServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::onConnection);
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString LocalHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *buffer = new QByteArray;
        connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (!buffer->contains("\r\n\r\n"))
                return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QString target =
                requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
            buffer->clear();
            targets.append(target);
            const QString path = target.section(u'?', 0, 0);
            const Answer a = m_answers.value(path, Answer{404, "<html>no such page</html>", 0});
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(a.delayMs, this, [guard, a] {
                if (!guard)
                    return;
                QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n";
                out += "Content-Type: text/html\r\n";
                if (!a.omitLength)
                    out += "Content-Length: " +
                           QByteArray::number(a.declaredLength < 0 ? a.body.size()
                                                                   : a.declaredLength) +
                           "\r\n";
                out += "Connection: close\r\n\r\n";
                out += a.body;
                guard->write(out);
                guard->disconnectFromHost();
            });
        });
    }
}

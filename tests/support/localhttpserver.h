#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A small HTTP/1.1 server on 127.0.0.1 for tests. Each path gets a scripted
// answer; the server runs on the test's own event loop, so it answers while
// the code under test keeps events running.
class LocalHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        // The length announced in the header; -1 announces the body's own.
        // A larger one makes the server close the connection mid-body.
        qint64 declaredLength = -1;
        // No length in the header: the body ends when the connection closes.
        bool omitLength = false;
        // The body in one chunk of a chunked answer. With cutChunk the
        // chunk announces more than it holds, with noLastChunk the closing
        // empty chunk never comes; either way the connection then closes.
        bool chunked = false;
        bool cutChunk = false;
        bool noLastChunk = false;
        // The connection closes this long after the answer was sent.
        int closeDelayMs = 0;
        // After the body, data without end (no length), until the client
        // closes the connection.
        bool endless = false;
        // A Location header (for redirects).
        QByteArray location;
        // Held back until release(), then sent after delayMs: an answer that
        // comes once the test has done what it does meanwhile, however long
        // that takes on a busy machine.
        bool held = false;
    };

    LocalHttpServer();
    bool listening() const { return m_server.isListening(); }
    QString base() const; // "http://127.0.0.1:<port>"
    void answer(const QString &path, const Answer &a) { m_answers.insert(path, a); }
    // An answer for one request of path only: answers given this way are
    // used in the order given, then the one set by answer().
    void answerOnce(const QString &path, const Answer &a) { m_once[path].append(a); }
    // Lets the answers held back so far go.
    void release();
    // Connections the server has not seen closed yet.
    int openConnections() const { return int(m_open.size()); }
    // Request targets as received (path and query, still encoded).
    QStringList targets;
    // Milliseconds since request i of targets arrived.
    qint64 msSinceArrival(int i) const { return m_arrived.value(i).elapsed(); }

private:
    void onConnection();
    void respondLater(QTcpSocket *socket, const Answer &a);
    void respond(QTcpSocket *socket, const Answer &a);
    // Before the server, whose connections it follows until they go.
    QSet<QTcpSocket *> m_open;
    QHash<QString, Answer> m_answers;
    QHash<QString, QList<Answer>> m_once;
    QList<QPair<QPointer<QTcpSocket>, Answer>> m_held;
    QList<QElapsedTimer> m_arrived; // one for each of targets
    QTcpServer m_server;
};

#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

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
    };

    LocalHttpServer();
    bool listening() const { return m_server.isListening(); }
    QString base() const; // "http://127.0.0.1:<port>"
    void answer(const QString &path, const Answer &a) { m_answers.insert(path, a); }
    // Request targets as received (path and query, still encoded).
    QStringList targets;

private:
    void onConnection();
    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
};

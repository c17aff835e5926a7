#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>

// Reads one HTTP/1.x answer from the bytes of a connection, as they arrive.
// It knows where the body ends: at the announced length, at the last chunk
// of a chunked body, or, for a body with neither, where the connection
// closes. A body that stops before the point its transfer names is cut, not
// complete. Nothing is kept beyond the body limit.
namespace platform {

class HttpResponse
{
public:
    enum State {
        Reading, // more bytes are needed
        Done,    // an answer arrived: whole (complete()) or cut short
        Broken,  // no HTTP answer: not HTTP, or the connection ended before one
    };

    // Longest header block taken before the answer counts as broken.
    static constexpr qint64 HeaderLimit = 64 * 1024;

    // bodyLimit: the most body bytes kept (-1: any number). A body found to
    // be longer (announced or arriving) makes overLimit() true and ends the
    // reading: the caller closes the connection.
    explicit HttpResponse(qint64 bodyLimit = -1);

    void setBodyLimit(qint64 bodyLimit);

    // Takes the next bytes of the connection. Bytes after the end of the
    // answer are ignored.
    void feed(QByteArrayView bytes);
    // The connection was closed by the server: a body without a length or
    // chunks ends here; any other one is cut.
    void closed();
    // The connection broke (reset, network error): a body ends cut, a
    // header block never read makes the answer broken.
    void failed();

    State state() const { return m_state; }
    bool finished() const { return m_state != Reading || m_overLimit; }
    int status() const { return m_status; }
    // True when the body arrived whole, as far as its transfer tells.
    bool complete() const { return m_state == Done && m_complete && !m_overLimit; }
    // True when nothing but the closing connection ended the body (no
    // length, no chunks): a body cut short by a broken connection or proxy
    // ends the same way, so such a body cannot be told whole.
    bool endedByClose() const { return m_endedByClose; }
    bool overLimit() const { return m_overLimit; }
    const QByteArray &body() const { return m_body; }
    // The value of the first header of that name (ASCII, any case), or a
    // null array.
    QByteArray header(QByteArrayView name) const;

private:
    enum Phase {
        StatusLine,
        Headers,
        BodyByLength,
        BodyToClose,
        ChunkSize,
        ChunkData,
        ChunkDataEnd,
        Trailers,
        End
    };

    bool takeLine(QByteArray *line);
    void startAnswer(const QByteArray &statusLine);
    void headersEnded();
    void appendBody(QByteArrayView bytes);
    void finishAnswer(bool complete);
    void breakAnswer();

    qint64 m_limit = -1;
    State m_state = Reading;
    Phase m_phase = StatusLine;
    QByteArray m_pending; // bytes of an unfinished line
    qint64 m_headerBytes = 0;
    int m_status = 0;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    qint64 m_left = 0; // body or chunk bytes still to come
    bool m_complete = false;
    bool m_endedByClose = false;
    bool m_overLimit = false;
};

} // namespace platform

/*
 * Parses one HTTP/1.x answer incrementally. feed() cuts arriving bytes into lines (the status
 * line, headers, chunk sizes, chunk ends and trailers) or into raw runs of body data, and m_phase
 * says which of these comes next. headersEnded() picks how the body ends: chunks, a length, or the
 * closing connection. closed() and failed() settle an answer that the bytes left unfinished. Only
 * finishAnswer() and breakAnswer() leave Reading, and both move to End. Reaching the body limit
 * sets m_overLimit, which stops feed() but leaves the state as it is.
 */
#include "platform/httpresponse.h"

#include <cstring>

namespace platform {

namespace {

// Longest chunk-size line: a size in hexadecimal with a few extensions.
constexpr qsizetype ChunkLineLimit = 4096;
// Largest chunk size believed: more than any body this program takes.
constexpr qint64 ChunkSizeLimit = qint64(1) << 48;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A character that is not a hexadecimal digit gives -1, which ends a chunk size.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A decimal length of at most 18 digits, or -1.
qint64 lengthValue(const QByteArray &text)
{
    // At most 18 digits stays below 10^18, so n cannot overflow. An empty text, or any character
    // that is not a digit (a sign, a space), gives -1.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 n = 0;
    for (char c : text) {
        if (!isDigit(c))
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

} // namespace

HttpResponse::HttpResponse(qint64 bodyLimit) : m_limit(bodyLimit) {}

void HttpResponse::setBodyLimit(qint64 bodyLimit)
{
    m_limit = bodyLimit;
    if (m_limit < 0 || m_state != Reading)
        return;
    // The limit is checked again only while reading, against the body so far plus what a length
    // still announces. For example, 100 bytes read, 50 still announced and a new limit of 120: 150
    // is over 120, so overLimit is set at once.
    const qint64 announced = m_phase == BodyByLength ? m_left : 0;
    if (m_body.size() + announced > m_limit)
        m_overLimit = true;
}

QByteArray HttpResponse::header(QByteArrayView name) const
{
    // Headers are searched in the order they arrived, so the first of repeated headers wins.
    for (const auto &h : m_headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

bool HttpResponse::takeLine(QByteArray *line)
{
    const bool inHeader = m_phase == StatusLine || m_phase == Headers || m_phase == Trailers;
    // Lines of the header block share one HeaderLimit budget, and m_headerBytes counts what
    // earlier lines used. Each chunk line gets ChunkLineLimit of its own.
    const qint64 limit = inHeader ? HeaderLimit - m_headerBytes : ChunkLineLimit;
    // An overlong unfinished line breaks the answer in the status line or headers; elsewhere it
    // cuts the body.
    if (m_pending.size() > limit) {
        if (m_phase == StatusLine || m_phase == Headers)
            breakAnswer();
        else
            finishAnswer(false);
        return false;
    }
    // Without a newline, the bytes wait in m_pending for the next feed().
    if (!m_pending.endsWith('\n'))
        return false;
    if (inHeader)
        m_headerBytes += m_pending.size();
    *line = m_pending;
    m_pending.clear();
    line->chop(1);
    if (line->endsWith('\r'))
        line->chop(1);
    return true;
}

void HttpResponse::feed(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size() && m_state == Reading && !m_overLimit) {
        const qsizetype left = bytes.size() - at;
        switch (m_phase) {
        case BodyByLength:
        case ChunkData: {
            // For example, with 10 body bytes left and 25 in the call, 10 are taken here and the
            // other 15 go to the next phase.
            const qsizetype n = qsizetype(qMin<qint64>(m_left, left));
            appendBody(bytes.sliced(at, n));
            at += n;
            m_left -= n;
            // When appendBody() hit the limit, the phase does not advance, and the loop stops on
            // m_overLimit instead.
            if (m_left == 0 && !m_overLimit) {
                if (m_phase == BodyByLength)
                    finishAnswer(true);
                else
                    m_phase = ChunkDataEnd;
            }
            break;
        }
        case BodyToClose:
            appendBody(bytes.sliced(at));
            at = bytes.size();
            break;
        case End:
            at = bytes.size();
            break;
        default: {
            // Takes bytes up to and including the next newline, or all the rest when there is
            // none, so a line may arrive over several feed() calls.
            const void *nl = std::memchr(bytes.data() + at, '\n', size_t(left));
            const qsizetype end =
                nl ? qsizetype(static_cast<const char *>(nl) - bytes.data()) + 1 : bytes.size();
            m_pending.append(bytes.sliced(at, end - at));
            at = end;
            QByteArray line;
            if (!takeLine(&line))
                break;
            if (m_phase == StatusLine) {
                // Empty lines before an answer are tolerated.
                if (!line.isEmpty())
                    startAnswer(line);
            } else if (m_phase == Headers) {
                if (line.isEmpty()) {
                    headersEnded();
                } else if (line.front() == ' ' || line.front() == '\t') {
                    // A folded line continues the header before it.
                    if (m_headers.isEmpty())
                        breakAnswer();
                    else
                        m_headers.last().second += ' ' + line.trimmed();
                } else {
                    // "Host: x" gives Host and x. A missing name, or one containing a blank, such
                    // as "Bad Name: x", breaks the answer.
                    const qsizetype colon = line.indexOf(':');
                    const QByteArray name = colon > 0 ? line.left(colon) : QByteArray();
                    if (name.isEmpty() || name.contains(' ') || name.contains('\t'))
                        breakAnswer();
                    else
                        m_headers.append({name, line.mid(colon + 1).trimmed()});
                }
            } else if (m_phase == ChunkSize) {
                // "1a;ext" gives 26. More than 12 digits, or a size past ChunkSizeLimit, ends the
                // loop before size can overflow.
                qint64 size = 0;
                int digits = 0;
                for (char c : line) {
                    const int v = hexValue(c);
                    if (v < 0)
                        break;
                    size = size * 16 + v;
                    if (++digits > 12 || size > ChunkSizeLimit)
                        break;
                }
                // A line of digits only counts as followed by ';'. Any character after the digits
                // other than ';' or a blank cuts the body.
                const char after = digits < line.size() ? line.at(digits) : ';';
                if (digits == 0 || digits > 12 || size > ChunkSizeLimit ||
                    (after != ';' && after != ' ' && after != '\t')) {
                    finishAnswer(false);
                } else if (size == 0) {
                    m_phase = Trailers;
                } else {
                    m_left = size;
                    m_phase = ChunkData;
                    // A chunk that would take the body past the limit is refused before any of its
                    // bytes are read.
                    if (m_limit >= 0 && m_body.size() + size > m_limit)
                        m_overLimit = true;
                }
            } else if (m_phase == ChunkDataEnd) {
                if (line.isEmpty())
                    m_phase = ChunkSize;
                else
                    finishAnswer(false);
            } else if (m_phase == Trailers) {
                // Trailer lines are read and dropped; only the empty line ends the answer.
                if (line.isEmpty())
                    finishAnswer(true);
            }
            break;
        }
        }
    }
}

void HttpResponse::startAnswer(const QByteArray &statusLine)
{
    // "HTTP/1.x 200 reason"
    if (statusLine.size() < 12 || !statusLine.startsWith("HTTP/1.") || !isDigit(statusLine[7]) ||
        statusLine[8] != ' ' || !isDigit(statusLine[9]) || !isDigit(statusLine[10]) ||
        !isDigit(statusLine[11]) || (statusLine.size() > 12 && statusLine[12] != ' ')) {
        breakAnswer();
        return;
    }
    m_status = (statusLine[9] - '0') * 100 + (statusLine[10] - '0') * 10 + (statusLine[11] - '0');
    if (m_status < 100) {
        breakAnswer();
        return;
    }
    m_headers.clear();
    m_phase = Headers;
}

void HttpResponse::headersEnded()
{
    if (m_status < 200) {
        // An interim answer: the real one follows. A switch of protocols
        // was never asked for.
        if (m_status == 101) {
            breakAnswer();
            return;
        }
        // After "100 Continue" the status and headers are reset, so the following "200 OK" is read
        // as a fresh answer.
        m_status = 0;
        m_headers.clear();
        m_phase = StatusLine;
        return;
    }
    // These statuses carry no body, whatever their headers say.
    if (m_status == 204 || m_status == 304) {
        finishAnswer(true);
        return;
    }
    QByteArray codings;
    QList<QByteArray> lengths;
    // Repeated headers are joined, and lengths are split at commas, so "5, 5" gives two lengths to
    // compare.
    for (const auto &h : std::as_const(m_headers)) {
        if (h.first.compare("transfer-encoding", Qt::CaseInsensitive) == 0)
            codings += ',' + h.second;
        else if (h.first.compare("content-length", Qt::CaseInsensitive) == 0)
            lengths += h.second.split(',');
    }
    if (!codings.isEmpty()) {
        // Chunks only when chunked is the last coding; any other coding
        // runs to the end of the connection. A length beside it means
        // nothing.
        const QList<QByteArray> list = codings.split(',');
        QByteArray last;
        for (const QByteArray &c : list) {
            if (!c.trimmed().isEmpty())
                last = c.trimmed();
        }
        // "gzip, chunked" reads chunks, while "chunked, gzip" reads until the connection closes.
        m_phase = last.compare("chunked", Qt::CaseInsensitive) == 0 ? ChunkSize : BodyToClose;
        return;
    }
    if (!lengths.isEmpty()) {
        // Every length given must be the same number; anything else leaves
        // no way to tell where the body ends.
        qint64 length = -1;
        for (const QByteArray &l : std::as_const(lengths)) {
            const qint64 n = lengthValue(l.trimmed());
            // "10, 10" gives 10, while "10, 12" or "-1" breaks the answer.
            if (n < 0 || (length >= 0 && n != length)) {
                breakAnswer();
                return;
            }
            length = n;
        }
        // The phase stays Headers, and feed() stops on m_overLimit before any body is read.
        if (m_limit >= 0 && length > m_limit) {
            m_overLimit = true;
            return;
        }
        if (length == 0) {
            finishAnswer(true);
            return;
        }
        m_left = length;
        m_phase = BodyByLength;
        return;
    }
    m_phase = BodyToClose;
}

void HttpResponse::appendBody(QByteArrayView bytes)
{
    // A run that would pass the limit is refused whole, so m_body never grows past m_limit.
    if (m_limit >= 0 && m_body.size() + bytes.size() > m_limit) {
        m_overLimit = true;
        return;
    }
    m_body.append(bytes);
}

void HttpResponse::closed()
{
    if (m_state != Reading)
        return;
    switch (m_phase) {
    case StatusLine:
    case Headers:
        breakAnswer();
        break;
    case BodyToClose:
        m_endedByClose = true;
        finishAnswer(true);
        break;
    // A length, chunk or trailer block left unfinished: the body is cut.
    default:
        finishAnswer(false);
        break;
    }
}

void HttpResponse::failed()
{
    if (m_state != Reading)
        return;
    // Unlike closed(), this cuts even a body that would otherwise run to the close.
    if (m_phase == StatusLine || m_phase == Headers)
        breakAnswer();
    else
        finishAnswer(false);
}

void HttpResponse::finishAnswer(bool complete)
{
    m_state = Done;
    m_complete = complete;
    m_phase = End;
    m_pending.clear();
}

void HttpResponse::breakAnswer()
{
    // A broken answer keeps neither status nor body.
    m_state = Broken;
    m_status = 0;
    m_phase = End;
    m_pending.clear();
    m_body.clear();
}

} // namespace platform

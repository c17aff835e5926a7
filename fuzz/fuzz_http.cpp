// An HTTP answer as a server sends it, read by the network layer: where the
// body ends (its length, its chunks, the closing connection), the body
// limit, and the choice of a body the downloader and the advertisement take.
// Byte 0 chooses how the bytes arrive in pieces, byte 1 the body limit; the
// rest is the answer.
#include "platform/httpresponse.h"
#include "platform/platform.h"

#include "fuzzsupport.h"

#include <cstdlib>

namespace {

// A reply as the downloader and the advertisement see it, over a finished
// reading of the answer.
class ReadReply : public platform::HttpReply
{
public:
    explicit ReadReply(const platform::HttpResponse &r) : m_r(r) {}
    State state() const override
    {
        return m_r.state() == platform::HttpResponse::Broken ? Failed : Done;
    }
    int httpStatus() const override { return state() == Done ? m_r.status() : 0; }
    bool readBody(QByteArray *body) override
    {
        if (!m_r.complete())
            return false;
        *body = m_r.body();
        return true;
    }
    bool endKnown() const override { return !m_r.endedByClose(); }
    bool overLimit() const override { return m_r.overLimit(); }

private:
    const platform::HttpResponse &m_r;
};

// Reads the answer in pieces whose sizes follow seed, then the close.
platform::HttpResponse readInPieces(const QByteArray &answer, qint64 limit, unsigned seed)
{
    platform::HttpResponse r(limit);
    qsizetype at = 0;
    unsigned x = seed * 2654435761u + 1;
    while (at < answer.size()) {
        x = x * 1103515245u + 12345u;
        const qsizetype n = qMin<qsizetype>(answer.size() - at, 1 + (x >> 16) % 97);
        r.feed(QByteArrayView(answer).sliced(at, n));
        at += n;
    }
    r.closed();
    return r;
}

bool same(const platform::HttpResponse &a, const platform::HttpResponse &b)
{
    return a.state() == b.state() && a.status() == b.status() && a.complete() == b.complete() &&
           a.overLimit() == b.overLimit() && (a.overLimit() || a.body() == b.body());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray answer = fuzz::bytes(data + 2, size - 2);
    static const qint64 limits[] = {-1, 0, 1, 16, 64 * 1024};
    const qint64 limit = limits[data[1] % 5];

    platform::HttpResponse whole(limit);
    whole.feed(answer);
    whole.closed();
    // However the bytes arrive, the answer read is the same.
    const platform::HttpResponse pieces = readInPieces(answer, limit, data[0]);
    if (!same(whole, pieces))
        abort();

    if (whole.state() == platform::HttpResponse::Reading)
        abort();
    if (whole.state() == platform::HttpResponse::Broken &&
        (whole.status() != 0 || !whole.body().isEmpty()))
        abort();
    if (whole.state() == platform::HttpResponse::Done &&
        (whole.status() < 200 || whole.status() > 999))
        abort();
    if (limit >= 0 && whole.body().size() > limit)
        abort();
    // A whole body of an announced length is exactly that long.
    const QByteArray length = whole.header("content-length");
    if (whole.complete() && whole.header("transfer-encoding").isNull() && !length.isEmpty() &&
        whole.status() != 204 && whole.status() != 304) {
        bool ok = false;
        const qint64 n = length.toLongLong(&ok);
        if (ok && n >= 0 && !length.contains(',') && !length.contains('+') &&
            whole.body().size() != n)
            abort();
    }

    // What the downloader keeps, and what the advertisement keeps: never a
    // body that only the closing connection ended.
    for (const qint64 cap : {limit, qint64(64 * 1024)}) {
        ReadReply reply(whole);
        QByteArray body;
        const int rc = platform::acceptBody(reply, cap, &body);
        if (rc == 0 &&
            (!whole.complete() || whole.endedByClose() || whole.status() < 200 ||
             whole.status() > 299 || body != whole.body() || (cap >= 0 && body.size() > cap)))
            abort();
        if (rc != 0 && whole.complete() && !whole.endedByClose() && whole.status() >= 200 &&
            whole.status() <= 299 && (cap < 0 || whole.body().size() <= cap))
            abort();
    }
    return 0;
}

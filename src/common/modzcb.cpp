/*
 * Holds the module's registry write, its blocking web fetch and its error reporting. SetKeyValue
 * writes current-user values through the platform's registry store and turns numeric values into
 * 32-bit integers first. getHtmlStr polls one HTTP reply until it ends, runs past its time limit
 * or grows too long, then decodes the body from GBK. A missing reply, an overlong body or an
 * unreadable one is recorded through reportFailure and ReportError. ReportError sends a report URL
 * in the background when an error service is set, and always logs the error through WriteLog.
 */
#include "common/modzcb.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/reportsender.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "platform/platform.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace ModZCB {

namespace {

// How long one pass of the web request's poll may sleep waiting for events.
constexpr int PollSliceMs = 20;

// A bool gives -1 or 0. A string is trimmed and parsed as a double, and other values convert to
// double. Returns false, leaving out untouched, for unparsable, non-finite or out-of-range input.
bool toInt32(const QVariant &value, qint32 *out)
{
    double d = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        *out = value.toBool() ? -1 : 0;
        return true;
    case QMetaType::QString: {
        bool ok = false;
        d = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
        break;
    }
    default: {
        bool ok = false;
        d = value.toDouble(&ok);
        if (!ok)
            return false;
    }
    }
    if (!std::isfinite(d))
        return false;
    const long long n = textrules::roundHalfEven(d);
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return false;
    *out = qint32(n);
    return true;
}

// Stores the failure in the application's last-error record under the tag getHtmlStr, then reports
// it with no extra text.
void reportFailure(qint32 number, const QString &description)
{
    LastError &err = app().err;
    err.ErrSub = QStringLiteral("getHtmlStr");
    err.ErrNumber = number;
    err.ErrDescription = description;
    ReportError(err.ErrSub, err.ErrNumber, err.ErrDescription, QString());
}

// The GBK bytes of value, percent-encoded for a query parameter of the report URL.
QString encoded(const QString &value)
{
    return QString::fromLatin1(gbk::encode(value).toPercentEncoding());
}

} // namespace

// Only HKEY_CURRENT_USER is served; other roots give ERROR_INVALID_HANDLE. For the numeric kinds,
// value is replaced by the integer stored. Unknown kinds store nothing and return 0.
qint32 SetKeyValue(qint32 root, const QString &subKey, const QString &valueName, int kind,
                   QVariant &value, qint32 &length)
{
    if (root != HKEY_CURRENT_USER)
        return ERROR_INVALID_HANDLE;
    platform::RegistryStore *store = platform::services().registry;
    switch (kind) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        const QString text = value.toString();
        length = qint32(text.size());
        return store->setValue(subKey, valueName, text);
    }
    case REG_BINARY: {
        qint32 n = 0;
        if (!toInt32(value, &n))
            return platform::StoreInvalidData;
        value = n;
        const quint32 u = quint32(n);
        QByteArray bytes;
        // Writes the low bytes of the number, least significant first, with length clamped to
        // 0..4. For example, length 2 with 258 (0x0102) stores 02 01.
        for (int i = 0; i < qBound(0, int(length), 4); ++i)
            bytes.append(char((u >> (8 * i)) & 0xFF));
        return store->setValue(subKey, valueName, bytes);
    }
    case REG_DWORD: {
        qint32 n = 0;
        if (!toInt32(value, &n))
            return platform::StoreInvalidData;
        value = n;
        length = 4;
        return store->setValue(subKey, valueName, n);
    }
    default:
        return 0;
    }
}

QString timeoutText()
{
    return QStringLiteral("error-timeout，网络状况不好，请重试！");
}

// Gives timeoutText when no reply comes, the wait runs out or the request fails. An overlong or
// unreadable body gives an empty string. httpStatus stays 0 unless the reply ends without failing.
QString getHtmlStr(const QString &url, int seconds, qint64 maxBytes, int *httpStatus)
{
    if (httpStatus)
        *httpStatus = 0;
    int number = 0;
    QString description;
    std::unique_ptr<platform::HttpReply> reply =
        platform::services().http->get(url, &number, &description);
    if (!reply) {
        reportFailure(number, description);
        return timeoutText();
    }
    reply->limitBody(maxBytes);
    // The clock counts whole seconds, like a date-time difference in seconds:
    // a limit of 1 ends the wait between 1 and 2 seconds after the send. A
    // request that fails (refused, given up) will bring no answer either.
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    // Stops waiting as soon as the body passes maxBytes.
    while (reply->state() == platform::HttpReply::Pending && !reply->overLimit()) {
        platform::waitForEvents(PollSliceMs);
        if (QDateTime::currentSecsSinceEpoch() - start > seconds)
            return timeoutText();
    }
    if (reply->state() == platform::HttpReply::Failed)
        return timeoutText();
    if (httpStatus)
        *httpStatus = reply->httpStatus();
    // Leaving here drops the reply, which closes its connection.
    if (reply->overLimit()) {
        reportFailure(12030, QStringLiteral("网络应答过长"));
        return QString();
    }
    QByteArray body;
    if (!reply->readBody(&body)) {
        reportFailure(12030, QStringLiteral("无法读取网络应答"));
        return QString();
    }
    return textrules::Trim(gbk::decode(body));
}

QString errorReportUrl(const QString &base, const QString &tag, qint32 number,
                       const QString &description, const QString &extra)
{
    QString root = base.trimmed();
    while (root.endsWith(u'/'))
        root.chop(1);
    const Settings &cfg = app().cfg;
    // extra goes into the URL's description only; the log entry leaves it out.
    return root + QStringLiteral("/up/error/submit.asp?pronm=") + encoded(cfg.ModuleName) +
           QStringLiteral("&pver=") + encoded(cfg.TiKuVersion) + QStringLiteral("&osver=") +
           encoded(cfg.OsVersion) + QStringLiteral("&errsub=") + encoded(tag) +
           QStringLiteral("&errno=") + QString::number(number) + QStringLiteral("&errdescript=") +
           encoded(description + extra);
}

// Two CRLF-ended lines: the tag run straight into the description, then the versions and the error
// number.
QString errorEntryText(const QString &tag, qint32 number, const QString &description)
{
    const Settings &cfg = app().cfg;
    return QStringLiteral("软件运行提示:") + tag + description + QStringLiteral("\r\n") +
           QStringLiteral("系统版本:") + cfg.OsVersion + QStringLiteral(",软件版本:") +
           cfg.TiKuVersion + u',' + QString::number(number) + QStringLiteral("\r\n");
}

void ReportError(const QString &tag, qint32 number, const QString &description,
                 const QString &extra)
{
    // The report goes out in the background: the program never waits for
    // the error service, and a silent one costs nothing here.
    const QString base = app().cfg.ErrorServiceBase.trimmed();
    if (!base.isEmpty())
        reportsender::send(errorReportUrl(base, tag, number, description, extra));
    WriteLog(app().cfg.LogFilePath, errorEntryText(tag, number, description));
}

// Each entry opens with a line break, so entries stand apart. The entry holds the timestamp and
// the trimmed text, and is appended as GBK at the resolved path.
void WriteLog(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return;
    const QString entry = QStringLiteral("\r\n") +
                          QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss") +
                          QStringLiteral("\r\n") + textrules::Trim(text) + QStringLiteral("\r\n");
    safefile::append(datapath::resolveForWrite(path), gbk::encode(entry));
}

} // namespace ModZCB

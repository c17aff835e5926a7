#pragma once

#include <QString>
#include <QVariant>

// The program's shared services: first-run values, the one web request that
// waits, the error report and the run log.
namespace ModZCB {

constexpr qint32 HKEY_CURRENT_USER = qint32(0x80000001);

// Value kinds of SetKeyValue.
enum : int {
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
};

// Error codes beside the store's own (see platform::StoreError).
constexpr qint32 ERROR_INVALID_HANDLE = 6;

// Writes one value under subKey (a flat section of the settings store, never
// a path). Kinds 1 and 2 store the text whole and set length to its number
// of characters; kind 3 stores the first length bytes (at most 4) of the
// value as a little-endian 32-bit integer; kind 4 stores the 32-bit integer
// and sets length to 4; other kinds write nothing. For kinds 3 and 4, value
// holds the integer afterwards. Returns 0 or an error code; a value that is
// no 32-bit integer gives 13 and writes nothing.
qint32 SetKeyValue(qint32 root, const QString &subKey, const QString &valueName, int kind,
                   QVariant &value, qint32 &length);

// The text returned in place of a body when the answer does not come in time.
QString timeoutText();

// One GET of url, waiting while events keep running. Returns the body
// (GBK-decoded, spaces trimmed, whatever the HTTP status), the time-out text
// once more whole clock seconds than the limit have passed or when no answer
// can come (the request cannot be made, is refused or given up), or an empty
// string when the body is cut short or longer than maxBytes (-1: any size;
// the rest is not read). httpStatus, when given, is set to the answer's
// HTTP status (0 when no answer came): a caller that must tell an error
// page from an answer looks there.
QString getHtmlStr(const QString &url, int seconds, qint64 maxBytes = -1,
                   int *httpStatus = nullptr);

// Sends an error report in the background (when the error service has an
// address; see reportsender) and appends it to this run's log. Returns at
// once.
void ReportError(const QString &tag, qint32 number, const QString &description,
                 const QString &extra);

// Appends an entry (empty line, "YYYY-MM-DD HH:MM:SS", the trimmed text) to
// the log at path, each line ended by CR LF, in GBK. An empty path or a file
// that cannot be opened writes nothing.
void WriteLog(const QString &path, const QString &text);

// The query of an error report, every value percent-encoded from GBK.
QString errorReportUrl(const QString &base, const QString &tag, qint32 number,
                       const QString &description, const QString &extra);

// The log text of an error report.
QString errorEntryText(const QString &tag, qint32 number, const QString &description);

} // namespace ModZCB

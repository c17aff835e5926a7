#include "home/updater.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/modzcb.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "home/homestate.h"
#include "home/updatelist.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace updater {

namespace {

// How long one listed file may take to arrive.
constexpr int FileTimeoutMs = 60000;
// The advertisement is a text of three short lines.
constexpr qint64 AdvertLimit = 64 * 1024;
constexpr int AdvertTimeoutMs = 30000;

bool s_passRunning = false;

QString serviceBase(const QString &setting)
{
    QString base = setting.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

// What the pass skipped or could not do goes to the run log; the
// candidate is not bothered with it.
void note(const QString &text)
{
    qWarning("update: %s", qPrintable(text));
    ModZCB::WriteLog(app().cfg.LogFilePath, QStringLiteral("升级：") + text);
}

void reportError(qint32 number, const QString &description)
{
    LastError &err = app().err;
    err.ErrSub = QStringLiteral("tkup");
    err.ErrNumber = number;
    err.ErrDescription = description;
    ModZCB::ReportError(err.ErrSub, err.ErrNumber, err.ErrDescription, QString());
}

// The local file's last change as a stamp, or the stamp of a missing file.
QString localStamp(const QString &path)
{
    const QFileInfo info(datapath::resolve(path));
    if (!info.exists())
        return updatelist::missingStamp();
    return info.lastModified().toString(QStringLiteral("yyyyMMddHHmm"));
}

bool readWhole(const QString &path, QByteArray *bytes)
{
    QFile f(datapath::resolve(path));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return f.error() == QFileDevice::NoError;
}

// Fetches the listed files that are newer than the local ones, in list
// order.
void fetchFiles(const updatelist::List &list, const QString &serviceRoot,
                const QString &dataFolderName, Result *result)
{
    const Settings &cfg = app().cfg;
    const updatelist::Folders folders =
        updatelist::foldersFor(home::programDir(), cfg.DataDir, dataFolderName);
    const QString exe = executableName();
    updatelist::Folder folder = folders.program;
    for (const updatelist::Entry &entry : list.entries) {
        folder = folders.forKind(entry.kind, folder);
        const QString where = QStringLiteral("第%1行“%2”").arg(entry.line).arg(entry.name);
        const updatelist::Target t = updatelist::target(entry, folder, serviceRoot);
        if (!t.refused.isEmpty()) {
            note(where + QStringLiteral("被跳过：") + t.refused);
            continue;
        }
        if (updatelist::namesProgram(updatelist::localName(entry.name), exe)) {
            note(where + QStringLiteral("被跳过：本软件不从网上替换程序，也不启动其他程序"));
            continue;
        }
        if (localStamp(t.localPath) >= entry.stamp)
            continue;
        ++result->attempted;
        const int rc = platform::services().downloader->downloadToFile(
            t.url, datapath::resolveForWrite(t.localPath), FileTimeoutMs, updatelist::FileLimit);
        if (rc == 0)
            ++result->fetched;
        else
            note(where + QStringLiteral("下载失败（%1），原文件保留").arg(rc));
    }
}

// Makes the fetched list the installed one, so that the next start reads
// its version.
bool installList(const QString &savedList)
{
    QByteArray bytes;
    QString error;
    const QString installed = datapath::resolveForWrite(home::dataFile(QStringLiteral("288895")));
    if (readWhole(savedList, &bytes) && safefile::write(installed, bytes, &error))
        return true;
    reportError(75, QStringLiteral("无法保存升级列表：") + error);
    return false;
}

class AdvertFetch : public QObject
{
public:
    AdvertFetch(std::unique_ptr<platform::HttpReply> reply, const QString &path,
                const std::function<void(bool)> &done)
        : QObject(QCoreApplication::instance()), m_reply(std::move(reply)), m_path(path),
          m_done(done), m_deadline(AdvertTimeoutMs)
    {
        m_reply->limitBody(AdvertLimit);
        connect(&m_poll, &QTimer::timeout, this, &AdvertFetch::poll);
        m_poll.start(50);
    }

private:
    void poll()
    {
        if (m_reply->overLimit())
            return finish(false);
        const platform::HttpReply::State state = m_reply->state();
        if (state == platform::HttpReply::Pending && !m_deadline.hasExpired())
            return;
        QByteArray body;
        const int status = m_reply->httpStatus();
        const bool ok = state == platform::HttpReply::Done && status >= 200 && status <= 299 &&
                        m_reply->readBody(&body) && body.size() <= AdvertLimit &&
                        safefile::write(datapath::resolveForWrite(m_path), body);
        finish(ok);
    }

    void finish(bool ok)
    {
        m_poll.stop();
        m_reply.reset();
        if (m_done)
            m_done(ok);
        deleteLater();
    }

    std::unique_ptr<platform::HttpReply> m_reply;
    QString m_path;
    std::function<void(bool)> m_done;
    QDeadlineTimer m_deadline;
    QTimer m_poll;
};

} // namespace

QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

Result runPass(const std::function<QWidget *()> &currentDialog)
{
    Result result;
    if (s_passRunning) {
        result.outcome = Outcome::Busy;
        return result;
    }
    const QScopedValueRollback<bool> running(s_passRunning, true);
    const Settings &cfg = app().cfg;
    const QString base = serviceBase(cfg.UpdateServiceBase);
    if (base.isEmpty())
        return result;
    const QString folderName = updatelist::dataFolderName(home::programDir(), cfg.DataDir);
    if (folderName.isEmpty()) {
        note(QStringLiteral("题库文件夹不在软件文件夹中，无法检查新版本"));
        return result;
    }
    const QString root =
        base + QStringLiteral("/up/pqtnv/") + updatelist::encodeSegment(cfg.ModuleName) + u'/';
    const QString listUrl =
        root + updatelist::encodeSegment(folderName) + QStringLiteral("/288895.txt");

    const QString answer = ModZCB::getHtmlStr(listUrl, 2);
    if (!currentDialog()) {
        result.outcome = Outcome::Abandoned;
        return result;
    }
    if (answer.startsWith(QStringLiteral("error"))) {
        result.outcome = Outcome::NoAnswer;
        return result;
    }
    // An error page, an empty or a cut answer offers no version at all.
    const QString installedVersion = cfg.TiKuVersion;
    const QString offered = updatelist::offeredVersion(answer);
    if (offered.isEmpty() || offered <= installedVersion) {
        result.outcome = Outcome::NotNewer;
        return result;
    }

    // The list is fetched again as a file, byte for byte; what arrives is
    // checked once more, since it need not be what was just offered.
    const QString savedList = home::recordFile(QStringLiteral("288895"));
    const int rc = platform::services().downloader->downloadToFile(
        listUrl, datapath::resolveForWrite(savedList), FileTimeoutMs, updatelist::ListLimit);
    QStringList lines;
    if (rc != 0 || !gbk::readLines(savedList, &lines)) {
        reportError(53, QStringLiteral("无法取得升级列表（%1）").arg(rc));
        result.outcome = Outcome::ListFailed;
        return result;
    }
    const updatelist::List list = updatelist::parse(lines);
    if (list.version.isEmpty() || list.version <= installedVersion) {
        note(QStringLiteral("取得的升级列表不是更新的版本"));
        result.outcome = Outcome::ListFailed;
        return result;
    }
    QPointer<QWidget> dialog = currentDialog();
    if (!dialog) {
        result.outcome = Outcome::Abandoned;
        return result;
    }
    dialog->hide();
    if (!platform::services().prompt->askYesNo(nullptr, QStringLiteral("升级软件"),
                                               QStringLiteral("题库有新文件，是否要进行升级？"))) {
        result.outcome = Outcome::Declined;
        return result;
    }

    fetchFiles(list, root, folderName, &result);
    // A file that failed keeps the old list installed, so that the next
    // pass offers the update again and fetches what is still missing.
    if (result.fetched == result.attempted)
        result.installed = installList(savedList);
    else
        note(QStringLiteral("%1个文件未能更新，题库版本保持不变")
                 .arg(result.attempted - result.fetched));
    platform::services().prompt->inform(nullptr, cfg.AppTitle,
                                        QStringLiteral("已更新%1/%2文件。请重新打开软件！")
                                            .arg(result.fetched)
                                            .arg(result.attempted),
                                        platform::PromptIcon::None);
    result.outcome = Outcome::Updated;
    home::endProgram(0);
    return result;
}

QString advertUrl()
{
    const Settings &cfg = app().cfg;
    const QString base = serviceBase(cfg.AdServiceBase);
    const QString folder = textrules::Trim(cfg.ProInfo.value(12));
    if (base.isEmpty() || !datapath::isPlainName(folder))
        return QString();
    return base + QStringLiteral("/up/ad/") + updatelist::encodeSegment(folder) +
           QStringLiteral("/170100.rar");
}

QString advertPath()
{
    return home::recordFile(QStringLiteral("170100"));
}

void fetchAdvert(const std::function<void(bool)> &done)
{
    const QString url = advertUrl();
    if (url.isEmpty())
        return;
    int number = 0;
    QString text;
    std::unique_ptr<platform::HttpReply> reply =
        platform::services().http->get(url, &number, &text);
    if (!reply) {
        if (done)
            done(false);
        return;
    }
    new AdvertFetch(std::move(reply), advertPath(), done);
}

} // namespace updater

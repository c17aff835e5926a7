#include "home/updater.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/keyboardowner.h"
#include "common/messagelist.h"
#include "common/modzcb.h"
#include "common/programwindow.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "exercise/installcheck.h"
#include "exercise/records.h"
#include "home/homestate.h"
#include "home/updatecheck.h"
#include "home/updatelist.h"
#include "platform/clickguard.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTemporaryDir>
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
bool s_installing = false;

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

// A listed file that is to be fetched: newer than the local copy, of the
// bank's own kinds.
struct Planned
{
    QString where; // "第n行“name”" for the log
    updatelist::Target target;
    updatecheck::Staged file;
};

// The listed files newer than the local ones, in list order. Entries that
// name no file of the bank's own kinds are skipped and noted. A list that
// names one local file twice (by any spelling the names allow) is no list
// to install from: each such file is named in *refused and nothing is
// planned.
QList<Planned> planFiles(const updatelist::List &list, const QString &serviceRoot,
                         const QString &dataFolderName, QStringList *refused)
{
    const Settings &cfg = app().cfg;
    const updatelist::Folders folders =
        updatelist::foldersFor(home::programDir(), cfg.DataDir, dataFolderName);
    const QString exe = executableName();
    QList<Planned> plan;
    // Each local file named, by its path in any case (the bank's files are
    // looked up without regard to case), with the line that named it first.
    QHash<QString, int> named;
    updatelist::Folder folder = folders.program;
    for (const updatelist::Entry &entry : list.entries) {
        folder = folders.forKind(entry.kind, folder);
        const QString where = QStringLiteral("第%1行“%2”").arg(entry.line).arg(entry.name);
        const updatelist::Target t = updatelist::target(entry, folder, serviceRoot);
        if (!t.refused.isEmpty()) {
            note(where + QStringLiteral("被跳过：") + t.refused);
            continue;
        }
        const QString name = updatelist::localName(entry.name);
        if (updatelist::namesProgram(name, exe)) {
            note(where + QStringLiteral("被跳过：本软件不从网上替换程序，也不启动其他程序"));
            continue;
        }
        const updatelist::FileKind kind = updatelist::kindOf(folder.place, name);
        if (kind == updatelist::FileKind::None) {
            note(where + QStringLiteral("被跳过：不是该文件夹中的题库文件"));
            continue;
        }
        const QString key = t.localPath.toLower();
        if (const auto first = named.constFind(key); first != named.constEnd()) {
            refused->append(
                QFileInfo(t.localPath).fileName() +
                QStringLiteral("：升级列表第%1行和第%2行是同一个文件").arg(*first).arg(entry.line));
            continue;
        }
        named.insert(key, entry.line);
        if (localStamp(t.localPath) >= entry.stamp)
            continue;
        plan.append({where, t, {kind, name, QString(), t.localPath}});
    }
    if (!refused->isEmpty())
        plan.clear();
    return plan;
}

// What a failed download is called in the message.
QString downloadTrouble(int rc)
{
    switch (rc) {
    case platform::DownloadTooLarge:
        return QStringLiteral("文件过大");
    case 2:
        return QStringLiteral("没有下载到");
    case 3:
        return QStringLiteral("下载不完整");
    case 4:
        return QStringLiteral("无法保存");
    case platform::DownloadEndUnknown:
        return QStringLiteral("下载不完整（服务器没有告知文件长度，无法确认文件完整）");
    default:
        return rc >= 100 && rc <= 599 ? QStringLiteral("服务器答复%1").arg(rc)
                                      : QStringLiteral("无法下载（%1）").arg(rc);
    }
}

// The message after an update that changed nothing.
QString refusedMessage(const QStringList &refused)
{
    return QStringLiteral("题库没有升级，原有文件都未改动。以下文件不能使用：\r\n") +
           messagelist::fewOf(refused, messagelist::Layout::Lines);
}

// An install recorded but stopped halfway: what is done, what waits, and why.
QString waitingMessage(const QStringList &why)
{
    return QStringLiteral("升级没有全部完成：一部分文件可能已经换成新的，"
                          "其余的下次启动时会接着完成。原因：\r\n") +
           messagelist::fewOf(why, messagelist::Layout::Lines, QStringLiteral("条")) +
           QStringLiteral("\r\n\r\n请重新打开软件！");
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
        if (m_reply->state() == platform::HttpReply::Pending && !m_deadline.hasExpired())
            return;
        QByteArray body;
        const bool ok = platform::acceptBody(*m_reply, AdvertLimit, &body) == 0 &&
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

PassProgress::PassProgress(int total, bool *givenUp) : m_total(total)
{
    setWindowTitle(app().cfg.AppTitle);
    // It belongs to the program window: above it, not above other programs.
    if (QWidget *owner = ProgramWindow::owner())
        setParent(owner, windowFlags());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::ApplicationModal);
    // It opens where the question's 是(Y) was: the rest of a double-click
    // there must not cancel the update it just accepted.
    platform::guardOpeningClicks(this);
    setCancelButtonText(QStringLiteral("取消"));
    setRange(0, qMax(1, total));
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
    // Cancelling (the button, Esc or closing the window) gives up the
    // download under way at once, not when it would have timed out.
    connect(this, &QProgressDialog::canceled, this, [givenUp] {
        *givenUp = true;
        platform::services().http->abortAll();
    });
    setDone(0);
}

void PassProgress::setDone(int done)
{
    setLabelText(QStringLiteral("正在升级题库：已下载%1/%2个文件").arg(done).arg(m_total));
    setValue(qMin(done, qMax(1, m_total)));
}

QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

Result runPass(const std::function<QWidget *()> &currentDialog,
               const std::function<bool()> &exerciseOpen,
               const std::function<void(const QString &offered)> &fetchingList)
{
    Result result;
    if (s_passRunning) {
        result.outcome = Outcome::Busy;
        return result;
    }
    const QScopedValueRollback<bool> running(s_passRunning, true);
    // The pass waits while events run: when the last window goes meanwhile
    // it is given up at once, so that no process stays behind it.
    bool givenUp = false;
    QObject watch;
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::lastWindowClosed, &watch, [&givenUp] {
            givenUp = true;
            platform::services().http->abortAll();
        });
    }
    const auto stopped = [&givenUp] { return givenUp || home::ending(); };
    const auto exercise = [&exerciseOpen] { return exerciseOpen && exerciseOpen(); };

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

    int status = 0;
    const QString answer = ModZCB::getHtmlStr(listUrl, 2, updatelist::ListLimit, &status);
    if (stopped() || !currentDialog()) {
        result.outcome = Outcome::Abandoned;
        return result;
    }
    // No status is no answer; a body that merely starts with "error" is an
    // answer all the same.
    if (status == 0) {
        result.outcome = Outcome::NoAnswer;
        return result;
    }
    // Only a version list tells whether the bank is current: an error page
    // (whatever it holds), an empty, cut or too long answer, or one whose
    // first line is no version is a check that failed, not "nothing newer".
    const QString installedVersion = cfg.TiKuVersion;
    const QString offered = updatelist::offeredVersion(answer);
    if (status < 200 || status > 299 || offered.isEmpty()) {
        note(QStringLiteral("升级服务的答复无法识别（HTTP %1，%2个字符）")
                 .arg(status)
                 .arg(answer.size()));
        result.outcome = Outcome::Unrecognised;
        return result;
    }
    if (offered <= installedVersion) {
        result.outcome = Outcome::NotNewer;
        return result;
    }
    result.offered = offered;
    if (fetchingList)
        fetchingList(offered);

    // The list is fetched again as a file, byte for byte; what arrives is
    // checked once more, since it need not be what was just offered.
    const QString savedList = records::updateListPath(home::recordFolder());
    const int rc = platform::services().downloader->downloadToFile(
        listUrl, datapath::resolveForWrite(savedList), FileTimeoutMs, updatelist::ListLimit);
    if (stopped()) {
        result.outcome = Outcome::Abandoned;
        return result;
    }
    QStringList lines;
    if (rc != 0 || !gbk::readLines(savedList, filelimits::Kind::UpdateList, &lines)) {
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
    // A practice or an exam started while the server was asked: an update
    // now would end it, so the offer waits for the next check.
    if (exercise()) {
        note(QStringLiteral("练习或考试正在进行，本次不升级"));
        result.outcome = Outcome::ExerciseOpen;
        return result;
    }
    dialog->hide();
    if (!platform::services().prompt->askYesNo(nullptr, QStringLiteral("升级软件"),
                                               QStringLiteral("题库有新文件，是否要进行升级？"))) {
        result.outcome = Outcome::Declined;
        return result;
    }
    if (stopped()) {
        result.outcome = Outcome::Abandoned;
        return result;
    }

    const QScopedValueRollback<bool> installingNow(s_installing, true);
    QList<Planned> plan = planFiles(list, root, folderName, &result.refused);
    result.attempted = int(plan.size());
    QTemporaryDir staging;
    if (!plan.isEmpty() && result.refused.isEmpty()) {
        if (!staging.isValid()) {
            result.refused.append(
                QStringLiteral("临时文件夹：无法建立（%1）").arg(staging.errorString()));
        } else {
            PassProgress progress(int(plan.size()), &givenUp);
            keyboardowner::show(&progress);
            for (int i = 0; i < plan.size(); ++i) {
                Planned &p = plan[i];
                // Each file waits under its own name in a folder of its own.
                const QString folder = staging.filePath(QString::number(i));
                QDir().mkpath(folder);
                p.file.staged = folder + u'/' + p.file.name;
                const int got = platform::services().downloader->downloadToFile(
                    p.target.url, p.file.staged, FileTimeoutMs, updatelist::FileLimit);
                if (stopped()) {
                    note(QStringLiteral("升级已取消，题库未作改动"));
                    result.outcome = home::ending() ? Outcome::Abandoned : Outcome::Cancelled;
                    return result;
                }
                if (got != 0) {
                    note(p.where + QStringLiteral("下载失败（%1）").arg(got));
                    result.refused.append(p.file.name + QStringLiteral("：") +
                                          downloadTrouble(got));
                    break;
                }
                progress.setDone(i + 1);
            }
        }
    }
    QList<updatecheck::Staged> set;
    for (const Planned &p : std::as_const(plan))
        set.append(p.file);
    if (result.refused.isEmpty())
        result.refused = updatecheck::refusals(set, cfg.DataDir, folderName);
    safefile::Landed landed = safefile::Landed::NotDone;
    if (result.refused.isEmpty())
        landed = installChecked(set, savedList, &result.refused);
    if (landed == safefile::Landed::Done) {
        result.fetched = result.attempted;
        result.installed = true;
    } else if (landed == safefile::Landed::Recorded) {
        // Recorded and stopped halfway: part of the files may be new, and
        // the next start completes the rest. That is what the candidate is
        // told, with what stopped it.
        QStringList why = result.refused;
        result.refused.clear();
        for (const QString &r : std::as_const(why))
            note(QStringLiteral("升级没有全部完成：") + r);
        platform::services().prompt->inform(nullptr, cfg.AppTitle, waitingMessage(why));
        result.outcome = Outcome::Waiting;
        if (!exercise())
            home::endProgram(0);
        return result;
    }
    if (!result.refused.isEmpty()) {
        for (const QString &r : std::as_const(result.refused))
            note(QStringLiteral("未升级：") + r);
        platform::services().prompt->inform(nullptr, cfg.AppTitle, refusedMessage(result.refused));
        result.outcome = Outcome::Refused;
        return result;
    }
    platform::services().prompt->inform(nullptr, cfg.AppTitle,
                                        QStringLiteral("已更新%1/%2文件。请重新打开软件！")
                                            .arg(result.fetched)
                                            .arg(result.attempted),
                                        platform::PromptIcon::None);
    result.outcome = Outcome::Updated;
    // The new files take effect at the next start; an open exercise is
    // never ended for them.
    if (!exercise())
        home::endProgram(0);
    return result;
}

safefile::IntentRule installRule(const QString &dataFolderName)
{
    const auto allows = [dataFolderName](bool remove, const QString &target) -> QString {
        if (remove)
            return QStringLiteral("升级不删除文件");
        const QString folder = target.section(u'/', 0, -2);
        const QString name = target.section(u'/', -1);
        updatelist::Place place = updatelist::Place::Program;
        if (!dataFolderName.isEmpty() && folder.compare(dataFolderName, Qt::CaseInsensitive) == 0)
            place = updatelist::Place::Data;
        else if (folder.compare(QLatin1String("examdata"), Qt::CaseInsensitive) == 0)
            place = updatelist::Place::Exam;
        else if (!folder.isEmpty())
            return QStringLiteral("不在题库文件所在的文件夹中");
        // The installed version lands with the files it names.
        if (place == updatelist::Place::Data &&
            name.compare(QLatin1String("288895.mxy"), Qt::CaseInsensitive) == 0)
            return QString();
        return updatelist::kindOf(place, name) == updatelist::FileKind::None
                   ? QStringLiteral("不是升级可以写入的题库文件")
                   : QString();
    };
    // An install given up, or carried out without proof of every file,
    // leaves files that are not new. The next update must be offered and
    // must replace them: the installed version goes unless it is known to
    // be the old one (else the bank may be taken as current), and every
    // file not known to be new is dated before any update, since the pass
    // fetches only listed files newer than the local ones.
    const auto mend = [dataFolderName](const safefile::Left &left) -> safefile::Mended {
        const QStringList notNew = left.oldFiles + left.notKnown;
        // A damaged intent names no file: nothing is known of what it
        // replaced, so nothing can be dated or cleared for it, and no
        // update can be promised to replace what it left.
        if (notNew.isEmpty() && left.newFiles.isEmpty())
            return {QString(), false};
        if (notNew.isEmpty())
            return {};
        // Only in the installation's own folders: never through a link, one
        // on the way or one put there while the files are dated or written.
        QStringList undated;
        for (const QString &file : notNew)
            if (!safefile::setModifiedBelow(left.folder, file, 0))
                undated.append(file);
        QStringList done;
        bool whole = true;
        bool cleared = false;
        const QString version = dataFolderName + QStringLiteral("/288895.mxy");
        const auto named = [&version](const QStringList &files) {
            for (const QString &file : files)
                if (file.compare(version, Qt::CaseInsensitive) == 0)
                    return file;
            return QString();
        };
        const QString isNew = named(left.newFiles);
        const QString file = isNew.isEmpty() ? named(left.notKnown) : isNew;
        if (!dataFolderName.isEmpty() && !file.isEmpty()) {
            QString why;
            if (safefile::writeBelow(left.folder, file, QByteArray(), &why)) {
                undated.removeAll(file);
                cleared = notNew.contains(file);
                done.append(QStringLiteral("题库的版本号已清除，以便再次升级"));
            } else {
                whole = false;
                done.append(QStringLiteral("题库的版本号%1是这次升级的，但无法清除（%2），"
                                           "题库可能被当作已是最新而不再升级")
                                .arg(isNew.isEmpty() ? QStringLiteral("可能") : QString(), why));
            }
        }
        // A file that keeps its date is not fetched again: it is named. (A
        // missing one is fetched all the same.)
        QStringList kept;
        for (const QString &file : std::as_const(undated)) {
            const QString path = QDir(left.folder).filePath(file);
            if (QFileInfo::exists(path))
                kept.append(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path)));
        }
        if (!kept.isEmpty()) {
            whole = false;
            // Each file is named once: when these are all the files the
            // notice gave as not new, they are not listed again.
            if (kept.size() == notNew.size() - (cleared ? 1 : 0))
                done.prepend(QStringLiteral("以上仍是改动前或无法确定的文件都无法标为需要升级，"
                                            "再次升级可能不会替换它们"));
            else
                done.prepend(QStringLiteral("无法把%1标为需要升级，再次升级可能不会替换它们")
                                 .arg(messagelist::fewOf(kept, messagelist::Layout::Inline)));
        }
        return {done.join(QStringLiteral("。")), whole};
    };
    // The files it replaces are the bank's, the largest of them pictures;
    // a damaged one is replaced too: an update is how a bank is mended.
    return {allows, filelimits::Kind::Picture, filelimits::Kind::InstallIntent,
            /*replacesUnreadable=*/true, mend};
}

safefile::Landed installChecked(const QList<updatecheck::Staged> &files, const QString &listPath,
                                QStringList *refused)
{
    const QString folderName = updatelist::dataFolderName(home::programDir(), app().cfg.DataDir);
    safefile::Change change(installRule(folderName), home::programDir());
    // Each new file is copied from its staged one as the change lands, a
    // piece at a time: however large the update, the install never holds
    // its files in memory.
    for (const updatecheck::Staged &f : files)
        change.writeFrom(f.installed, f.staged, updatecheck::limitOf(f));
    change.writeFrom(home::dataFile(QStringLiteral("288895")), datapath::resolve(listPath),
                     filelimits::Kind::UpdateList);
    const safefile::Landed landed = change.commit();
    if (landed == safefile::Landed::Done)
        return landed;
    // Recorded: its intent stands, and what a refused rename left undone
    // the next start completes; its troubles say what stopped it.
    if (landed == safefile::Landed::Recorded) {
        for (const safefile::Change::Trouble &t : change.troubles())
            refused->append(QFileInfo(t.file).fileName() + QStringLiteral("：") + t.what);
        return landed;
    }
    for (const safefile::Change::Trouble &t : change.troubles()) {
        const QString name = QFileInfo(t.file).fileName();
        // An earlier install that could not be finished keeps every later
        // one out: it is named with why, not taken for this one.
        if (name == safefile::intentName())
            refused->append(name + QStringLiteral("（上次没有完成的升级）：") + t.what);
        else
            refused->append(name + QStringLiteral("：无法写入（") + t.what + QStringLiteral("）"));
    }
    return landed;
}

bool installPending(const QString &programDir)
{
    QFileInfo intent(QDir(programDir).filePath(safefile::intentName()));
    return intent.exists() || intent.isSymLink();
}

bool finishInstall(const QString &programDir, QString *problem, safefile::Left *left)
{
    installcheck::Problem trouble;
    const QString data = installcheck::dataFolderOf(programDir, &trouble);
    // Named as the install that recorded the intent named it.
    const QString dataName =
        data.isEmpty() ? QString() : updatelist::dataFolderName(programDir, data);
    const safefile::Left found = safefile::finishLeftChange(programDir, installRule(dataName));
    if (left)
        *left = found;
    if (found.state == safefile::Left::State::Waiting ||
        found.state == safefile::Left::State::GivenUp) {
        if (problem)
            *problem = found.text;
        if (found.state == safefile::Left::State::Waiting)
            return false;
    }
    if (!data.isEmpty())
        safefile::dropCutWrites(data);
    safefile::dropCutWrites(QDir(programDir).filePath(QStringLiteral("examdata")));
    return found.state != safefile::Left::State::GivenUp;
}

void finishInstallAtStart(const QString &programDir)
{
    safefile::Left left;
    finishInstall(programDir, nullptr, &left);
    // One more update replaces the files only when every one not known to
    // be new was dated for it and the installed version was cleared: else
    // the notice promises nothing of the kind.
    const QString next = left.mendedWhole
                             ? QStringLiteral("请再升级一次题库，把这些文件换成新的。")
                             : QStringLiteral("再升级一次题库可能也不会把这些文件换成新的："
                                              "请老师检查题库文件夹，或重新安装考试练习系统。");
    const QString text = safefile::noticeOf(
        left,
        {.waiting = QStringLiteral("上次的题库升级没有完成：\r\n%1。\r\n\r\n"
                                   "下次启动时会再试着完成它；在它完成之前，题库不能再升级。"
                                   "如果每次启动都这样，请老师检查题库。"),
         .givenUp = QStringLiteral("上次的题库升级没有完成，也无法再完成：\r\n%1。\r\n\r\n"
                                   "它不再妨碍以后的升级。") +
                    next,
         .unproven =
             QStringLiteral("上次的题库升级其余的部分已经完成，但有的文件无法确定是否已经换成新的："
                            "\r\n%1。\r\n\r\n") +
             next});
    if (text.isEmpty())
        return;
    if (platform::Prompt *prompt = platform::services().prompt)
        prompt->inform(nullptr, QStringLiteral("系统提示"), text);
}

bool installing()
{
    return s_installing;
}

bool serviceSet()
{
    return !serviceBase(app().cfg.UpdateServiceBase).isEmpty();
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
    return records::advertPath(home::recordFolder());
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

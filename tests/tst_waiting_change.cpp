// A change of several files that a start cannot finish waits for a later
// one. Each kind of change (an update's install, a change of records, a
// question set's composition) is killed at every step that lands on disk;
// a first start then meets something that keeps the rest from being done
// (a file marked immutable, a read-only file, a folder that refuses the
// rename), and a second start comes once it is gone. Between the two starts
// nothing the change still needs is deleted and the notice says what is
// true of the files; after the second every file is old, or every file is
// new once the change was recorded.
//
// Each kind is measured once (its files before and after, its steps, the
// step that records its intent) and every case kills copies of one fresh
// installation of that kind.
#include "common/appstate.h"
#include "common/safefile.h"
#include "exercise/questionset.h"
#include "exercise/records.h"
#include "home/frmstart.h"
#include "home/manualcheck.h"
#include "home/pageheader.h"
#include "home/updater.h"
#include "platform/fakes.h"

#include "fileflags.h"
#include "killsteps.h"
#include "ordinaryuser.h"
#include "testparts.h"
#include "updatefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>

#include <sys/stat.h>

using namespace updatefixture;

namespace {

enum class Kind {
    Update,
    Records,
    Composition,
};

enum class Obstacle {
    Immutable,    // the file the change replaces last is marked immutable
    ReadOnly,     // that file may not be written by the user
    RenameRefused // the folder that holds it takes no rename
};

// Each kind by its name in a row.
const QList<QPair<const char *, Kind>> KindNames = {
    {"update", Kind::Update},
    {"records", Kind::Records},
    {"set composition", Kind::Composition},
};

const QString NewVersion = QStringLiteral("202612130000");

// The update's new files, waiting in staging, and the fetched list.
Staging staged()
{
    return Staging(
        {{QStringLiteral("tkdata/288870.mxy"), unitTasks(0, 3, QStringLiteral("（新）"))},
         {QStringLiteral("examdata/006188.mxy"), jpegPicture()},
         {QStringLiteral("sMenu.sys"), menuFile()}},
        listBody({NewVersion, QStringLiteral("D202001010000288870")}));
}

// An installation ready for a change of the kind, with the files it
// replaces in place: a copy of one built once for the kind.
std::unique_ptr<Install> freshInstall(Kind kind)
{
    static std::map<Kind, std::unique_ptr<Install>> built;
    std::unique_ptr<Install> &model = built[kind];
    if (model)
        return std::make_unique<Install>(*model);
    model = std::make_unique<Install>();
    Install *inst = model.get();
    switch (kind) {
    case Kind::Update:
        inst->write(QStringLiteral("ksdata/288895.mxy"), staged().list);
        inst->write(QStringLiteral("examdata/006188.mxy"), picture());
        break;
    case Kind::Records:
        inst->write(QStringLiteral("ksdata/288862.mxy"), "0303\r\n");
        inst->write(QStringLiteral("ksdata/288872.mxy"), "F\r\n");
        break;
    case Kind::Composition:
        inst->write(QStringLiteral("tkdata/288819.mxy"), "old steps\r\n");
        inst->write(QStringLiteral("tkdata/288869.mxy"), "old tasks\r\n");
        break;
    }
    return std::make_unique<Install>(*model);
}

// The folder of the change's intent, relative to the program folder.
QString intentFolder(Kind kind)
{
    switch (kind) {
    case Kind::Update:
        return QString();
    case Kind::Records:
        return QStringLiteral("ksdata/");
    case Kind::Composition:
        return QStringLiteral("tkdata/");
    }
    return QString();
}

// Questions of the unit's bookmarks: the code (unit * 100 + item) marked.
std::unique_ptr<ExerciseState> marked(int code)
{
    auto ex = std::make_unique<ExerciseState>();
    ex->QuestionCount = 1;
    ex->QuestionCode[1] = code;
    ex->QuestionState[1] = 2;
    return ex;
}

void change(Kind kind, const Install &inst, const Staging &staging)
{
    switch (kind) {
    case Kind::Update: {
        QStringList refused;
        updater::installChecked(staging.set(inst), inst.path(QStringLiteral("ksdata/288895.mxy")),
                                &refused);
        break;
    }
    case Kind::Records:
        records::addBookmarks(inst.path(QStringLiteral("ksdata")), *marked(101));
        break;
    case Kind::Composition:
        questionset::composeSet(inst.path(QStringLiteral("tkdata")), QStringLiteral("00010002"),
                                19);
        break;
    }
}

// The files of the installation as the candidate's program sees them: no
// temporary file, intent, run log or lock.
QMap<QString, QByteArray> bankOf(const Install &inst)
{
    QMap<QString, QByteArray> files = inst.snapshot();
    for (auto it = files.begin(); it != files.end();) {
        if (it.key().contains(QLatin1String(".~examsim-")) ||
            it.key().endsWith(safefile::intentName()) ||
            it.key() == QLatin1String("ksdata/run.txt") ||
            it.key() == QLatin1String("ksdata/examsim.lock"))
            it = files.erase(it);
        else
            ++it;
    }
    return files;
}

// A change made whole on a copy: the files before it and after it, how
// many steps it takes, and the first step after which its intent is on
// disk (every kill from there on leaves a change that happened).
struct Measured
{
    QMap<QString, QByteArray> oldFiles;
    QMap<QString, QByteArray> newFiles;
    int steps = 0;
    int recordedAt = 0;
};

Measured measure(Kind kind)
{
    const Staging staging = staged();
    std::unique_ptr<Install> model = freshInstall(kind);
    Measured m;
    m.oldFiles = bankOf(*model);
    m.steps = killsteps::countSteps([&] { change(kind, *model, staging); });
    m.newFiles = bankOf(*model);
    for (int k = 1; k <= m.steps && m.recordedAt == 0; ++k) {
        std::unique_ptr<Install> probe = freshInstall(kind);
        if (!killsteps::killedAt(k, [&] { change(kind, *probe, staging); }))
            break;
        if (QFile::exists(probe->path(intentFolder(kind) + safefile::intentName())))
            m.recordedAt = k;
    }
    return m;
}

// Each kind measured once.
const Measured &measured(Kind kind)
{
    static std::map<Kind, Measured> known;
    const auto it = known.find(kind);
    return it != known.end() ? it->second : known[kind] = measure(kind);
}

// A start as the program makes it: what a run before left is finished before
// the bank is read, and the home page finishes a change of records before
// it reads them.
void start(const Install &inst)
{
    FrmStart::finishLeftChanges(inst.prog);
    records::finishChanges(inst.path(QStringLiteral("ksdata")));
}

// Puts the obstacle in the way of target; false when this system does not
// let the test do it.
bool block(Obstacle obstacle, const Install &inst, const QString &target)
{
    const QString path = inst.path(target);
    switch (obstacle) {
    case Obstacle::Immutable:
        return fileflags::set(path, fileflags::Flag::Immutable);
    case Obstacle::ReadOnly:
        return AsOrdinaryUser::openUp(inst.root.path(), inst.prog, true) &&
               ::chmod(QFile::encodeName(path).constData(), 0444) == 0;
    case Obstacle::RenameRefused:
        return AsOrdinaryUser::openUp(inst.root.path(), inst.prog, true) &&
               ::chmod(QFile::encodeName(QFileInfo(path).path()).constData(), 0555) == 0;
    }
    return false;
}

void unblock(Obstacle obstacle, const Install &inst, const QString &target)
{
    const QString path = inst.path(target);
    switch (obstacle) {
    case Obstacle::Immutable:
        fileflags::set(path, fileflags::Flag::Immutable, false);
        break;
    case Obstacle::ReadOnly:
        ::chmod(QFile::encodeName(path).constData(), 0644);
        break;
    case Obstacle::RenameRefused:
        ::chmod(QFile::encodeName(QFileInfo(path).path()).constData(), 0755);
        break;
    }
}

// How the road for manual checks names the data folder and the program
// folder: each a second name of the folder, not its own path.
enum class Naming {
    LinkToData,      // a link to the data folder
    LinkToProgram,   // the data folder in a link to the program folder
    DotsAndSeparator // ".." on the way and a trailing separator
};

// The data folder and the program folder, named as the row says.
QPair<QString, QString> named(Naming naming, const Install &inst)
{
    const QString root = inst.root.path();
    switch (naming) {
    case Naming::LinkToData:
        QFile::link(inst.path(QStringLiteral("tkdata")), root + QStringLiteral("/data-link"));
        return {root + QStringLiteral("/data-link"), inst.prog};
    case Naming::LinkToProgram:
        QFile::link(inst.prog, root + QStringLiteral("/program-link"));
        return {root + QStringLiteral("/program-link/tkdata"), inst.prog};
    case Naming::DotsAndSeparator:
        return {inst.path(QStringLiteral("examdata/../tkdata/")),
                inst.path(QStringLiteral("ksdata/../"))};
    }
    return {};
}

// What stands at a lost new file's target, in place of what was there.
enum class AtTarget {
    NewBytes,      // exactly what the change wrote
    SameSizeOther, // as many bytes, other ones
    NewWithTail,   // what it wrote and more
    Before,        // what stood there before the change
    LinkToCopy,    // a symbolic link to a copy of what it wrote
};

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(AtTarget)
Q_DECLARE_METATYPE(Naming)

class TstWaitingChange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void changeWaitsWholeAcrossTwoStarts_data();
    void changeWaitsWholeAcrossTwoStarts();
    void recordChangeMadeAfterAWaitingOneKeepsIt();
    void changeReadBeforeAnotherLandsIsRefused_data();
    void changeReadBeforeAnotherLandsIsRefused();
    void lostNewFileIsNotTakenForRenamed_data();
    void lostNewFileIsNotTakenForRenamed();
    void earlierIntentSaysWhatItCannotProve_data();
    void earlierIntentSaysWhatItCannotProve();
    void intentItsRuleRefusesIsGivenUp_data();
    void intentItsRuleRefusesIsGivenUp();
    void waitingUpdateKeptUnderEveryNameOfItsFolder_data();
    void waitingUpdateKeptUnderEveryNameOfItsFolder();

private:
    std::optional<killsteps::KillCase> m_case;
};

void TstWaitingChange::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
    m_case.emplace();
}

void TstWaitingChange::cleanup()
{
    m_case.reset();
}

void TstWaitingChange::changeWaitsWholeAcrossTwoStarts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Obstacle>("obstacle");
    const QList<QPair<const char *, Obstacle>> obstacles = {
        {"immutable file", Obstacle::Immutable},
        {"read-only file", Obstacle::ReadOnly},
        {"refused rename", Obstacle::RenameRefused},
    };
    for (const auto &k : KindNames)
        for (const auto &o : obstacles)
            QTest::addRow("%s, %s", k.first, o.first) << k.second << o.second;
}

void TstWaitingChange::changeWaitsWholeAcrossTwoStarts()
{
    QFETCH(Kind, kind);
    QFETCH(Obstacle, obstacle);
    const Staging staging = staged();
    const QString folder = intentFolder(kind);

    // The files before the change and after it, the change's steps counted.
    const auto &[oldFiles, newFiles, steps, recordedAt] = measured(kind);
    QVERIFY(newFiles != oldFiles);
    QVERIFY(recordedAt > 0);

    int waited = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(kind);
        const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst->root.path()); });
        QVERIFY2(killsteps::killedAt(k, [&] { change(kind, *inst, staging); }), qPrintable(at));
        const bool recorded = k >= recordedAt;
        const bool waiting = QFile::exists(inst->path(folder + safefile::intentName()));
        const auto renames = killsteps::intentRenames(inst->prog, folder);
        // The obstacle stands before the file the change replaces last.
        const QString blocked = waiting ? renames.last().second : QString();
        if (waiting && !block(obstacle, *inst, blocked))
            QSKIP("the system does not let this test keep a file from being changed");

        m_case->prompt.questions.clear();
        {
            // Permissions bind an ordinary user only.
            std::unique_ptr<AsOrdinaryUser> user;
            if (obstacle != Obstacle::Immutable) {
                QVERIFY(AsOrdinaryUser::openUp(inst->root.path(), inst->prog, true));
                user = std::make_unique<AsOrdinaryUser>();
            }
            start(*inst);
        }
        const auto between = bankOf(*inst);
        const QStringList firstNotices = m_case->prompt.questions;
        if (!firstNotices.isEmpty()) {
            QVERIFY2(recorded, qPrintable(at + firstNotices.join(u'\n')));
            QVERIFY(QFile::exists(inst->path(folder + safefile::intentName())));
            ++waited;
            // Every new file the change still needs is there.
            for (const auto &r : renames)
                QVERIFY2(QFile::exists(inst->path(r.first)) ||
                             between.value(r.second) == newFiles.value(r.second),
                         qPrintable(at + r.first + QStringLiteral(" was deleted")));
            // One notice, true of the files.
            QCOMPARE(firstNotices.size(), 1);
            const QString told = firstNotices.first();
            QVERIFY2(told.contains(safefile::intentName()), qPrintable(at + told));
            QVERIFY2(told.contains(QStringLiteral("下次启动时会再试")), qPrintable(at + told));
            if (between == oldFiles) {
                QVERIFY2(told.contains(QStringLiteral("其中的改动都没有执行")),
                         qPrintable(at + told));
            } else {
                QVERIFY2(!told.contains(QStringLiteral("都没有执行")), qPrintable(at + told));
                QVERIFY2(told.contains(QStringLiteral("之前已完成")), qPrintable(at + told));
            }
        } else {
            QVERIFY2(between == (recorded ? newFiles : oldFiles),
                     qPrintable(at + killsteps::mixture(between, oldFiles, newFiles)));
        }

        // Once the obstacle is gone the next start finishes it.
        if (waiting)
            unblock(obstacle, *inst, blocked);
        m_case->prompt.questions.clear();
        start(*inst);
        QVERIFY2(m_case->prompt.questions.isEmpty(),
                 qPrintable(at + m_case->prompt.questions.join(u'\n')));
        const auto after = bankOf(*inst);
        QVERIFY2(after == (recorded ? newFiles : oldFiles),
                 qPrintable(at + killsteps::mixture(after, oldFiles, newFiles)));
        QVERIFY2(inst->filesNamed(QStringLiteral(".~examsim-")).isEmpty(),
                 qPrintable(at + inst->filesNamed(QStringLiteral(".~examsim-")).join(u' ')));
        QVERIFY(!QFile::exists(inst->path(folder + safefile::intentName())));
    }
    // Some kills came after the intent and before its end.
    QVERIFY(waited > 0);
}

// A change of records recorded and left by a run, which the start could not
// finish, is finished before the next change of records reads its files:
// the bookmark it adds stays beside the one added after it.
void TstWaitingChange::recordChangeMadeAfterAWaitingOneKeepsIt()
{
    const Staging staging = staged();
    const int steps = measured(Kind::Records).steps;
    int waited = 0;
    for (int k = 1; k <= steps; ++k) {
        std::unique_ptr<Install> inst = freshInstall(Kind::Records);
        const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst->root.path()); });
        QVERIFY(killsteps::killedAt(k, [&] { change(Kind::Records, *inst, staging); }));
        if (!QFile::exists(inst->path(QStringLiteral("ksdata/") + safefile::intentName())))
            continue;
        const QString flags = QStringLiteral("ksdata/288872.mxy");
        if (!fileflags::set(inst->path(flags), fileflags::Flag::Immutable))
            QSKIP("the system does not let this test mark files");
        m_case->prompt.questions.clear();
        start(*inst);
        if (!QFile::exists(inst->path(QStringLiteral("ksdata/") + safefile::intentName())))
            continue; // the kill came after the flags were renamed
        ++waited;
        QCOMPARE(m_case->prompt.questions.size(), 1);
        // The mark goes; the next exercise adds its own bookmark.
        QVERIFY(fileflags::set(inst->path(flags), fileflags::Flag::Immutable, false));
        m_case->prompt.questions.clear();
        records::addBookmarks(inst->path(QStringLiteral("ksdata")), *marked(202));
        QVERIFY2(m_case->prompt.questions.isEmpty(),
                 qPrintable(m_case->prompt.questions.join(u'\n')));
        QCOMPARE(inst->read(QStringLiteral("ksdata/288862.mxy")), QByteArray("030301010202\r\n"));
        QCOMPARE(inst->read(flags), QByteArray("FFF\r\n"));
    }
    QVERIFY(waited > 0);
}

void TstWaitingChange::changeReadBeforeAnotherLandsIsRefused_data()
{
    // How the change names the folder it reads in; it writes by its path.
    QTest::addColumn<QString>("readIn");
    QTest::newRow("its path") << QStringLiteral("ksdata");
    QTest::newRow("a link to it") << QStringLiteral("../records-link");
    QTest::newRow("dots and a trailing separator") << QStringLiteral("tkdata/../ksdata/");
}

// A change that read its files before an earlier change of their folder
// was recorded and left is not carried out over it: made from the old files,
// it would undo what the other did, under whichever name it read them. Its
// caller is told, and a change that reads again lands.
void TstWaitingChange::changeReadBeforeAnotherLandsIsRefused()
{
    QFETCH(QString, readIn);
    const Staging staging = staged();
    std::unique_ptr<Install> inst = freshInstall(Kind::Records);
    const QString dir = inst->path(QStringLiteral("ksdata"));
    const QString list = records::bookmarkPath(dir);
    const QString flags = records::bookmarkFlagsPath(dir);
    QFile::link(dir, inst->root.filePath(QStringLiteral("records-link")));

    records::Change late;
    QString listLine;
    QVERIFY(late.readFirstLine(records::bookmarkPath(inst->path(readIn)), &listLine));
    QCOMPARE(listLine, QStringLiteral("0303"));
    // Meanwhile another run's change is recorded and left: killed at the
    // first step after which its intent is on disk.
    const int recordedAt = measured(Kind::Records).recordedAt;
    QVERIFY(recordedAt > 0);
    QVERIFY(killsteps::killedAt(recordedAt, [&] { change(Kind::Records, *inst, staging); }));
    late.writeLine(list, listLine + QStringLiteral("0202"));
    late.writeLine(flags, QStringLiteral("FF"));

    QCOMPARE(late.commit(), safefile::Landed::NotDone);
    QVERIFY2(late.troubleText().contains(safefile::intentName()), qPrintable(late.troubleText()));
    // The earlier change is done, and this one is not.
    QCOMPARE(inst->read(QStringLiteral("ksdata/288862.mxy")), QByteArray("03030101\r\n"));
    QCOMPARE(inst->read(QStringLiteral("ksdata/288872.mxy")), QByteArray("FF\r\n"));
    // Read again, it lands over what is there now.
    records::addBookmarks(dir, *marked(202));
    QCOMPARE(inst->read(QStringLiteral("ksdata/288862.mxy")), QByteArray("030301010202\r\n"));
}

void TstWaitingChange::lostNewFileIsNotTakenForRenamed_data()
{
    QTest::addColumn<bool>("renamedBefore"); // the new file was renamed, its
                                             // target then replaced
    QTest::addColumn<AtTarget>("at");
    QTest::addColumn<bool>("taken"); // taken for renamed: the change completes
    for (const bool renamed : {false, true}) {
        const char *which = renamed ? "renamed before" : "not yet renamed";
        QTest::addRow("%s, the new bytes", which) << renamed << AtTarget::NewBytes << true;
        QTest::addRow("%s, same size, other bytes", which)
            << renamed << AtTarget::SameSizeOther << false;
        QTest::addRow("%s, the new bytes and a tail", which)
            << renamed << AtTarget::NewWithTail << false;
        QTest::addRow("%s, what stood before", which) << renamed << AtTarget::Before << false;
        // The rename leaves a regular file there: a link is something else.
        QTest::addRow("%s, a link to a copy of the new bytes", which)
            << renamed << AtTarget::LinkToCopy << false;
    }
}

// A new file that is gone is taken for renamed into place only when its
// target holds what was written. A target that is something else means the
// new file was lost: no start could ever carry the change out, so the first
// start gives it up, says which files are new, which old and which not
// known, and leaves the next update free to land. Until then, the bank is
// not taken for current: its version is not the new one, and every file
// not known to be new is older than any update, for the update to replace.
void TstWaitingChange::lostNewFileIsNotTakenForRenamed()
{
    QFETCH(bool, renamedBefore);
    QFETCH(AtTarget, at);
    QFETCH(bool, taken);
    const Staging staging = staged();
    const auto &[oldFiles, newFiles, steps, recordedAt] = measured(Kind::Update);
    const QString version = QStringLiteral("tkdata/288895.mxy");
    int lost = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString atStep = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(Kind::Update);
        QVERIFY(killsteps::killedAt(k, [&] { change(Kind::Update, *inst, staging); }));
        const auto renames = killsteps::intentRenames(inst->prog, QString());
        if (renames.isEmpty())
            continue;
        // Not yet renamed: the last new file goes missing. Renamed before:
        // the first one, already in place, is replaced.
        const auto &[lostTemp, target] = renamedBefore ? renames.first() : renames.last();
        if (QFile::exists(inst->path(lostTemp)) == renamedBefore)
            continue;
        ++lost;
        if (!renamedBefore)
            QVERIFY(QFile::remove(inst->path(lostTemp)));
        const QByteArray written = newFiles.value(target);
        QVERIFY(!written.isEmpty());
        switch (at) {
        case AtTarget::NewBytes:
            QVERIFY(inst->write(target, written));
            break;
        case AtTarget::SameSizeOther: {
            QByteArray other = written;
            other[other.size() / 2] = char(other.at(other.size() / 2) ^ 0x20);
            QVERIFY(inst->write(target, other));
            break;
        }
        case AtTarget::NewWithTail:
            QVERIFY(inst->write(target, written + "\r\n"));
            break;
        case AtTarget::Before:
            QVERIFY(inst->write(target, oldFiles.value(target)));
            break;
        case AtTarget::LinkToCopy: {
            const QString copy = inst->root.filePath(QStringLiteral("copy"));
            QFile out(copy);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(written) == written.size());
            out.close();
            QFile::remove(inst->path(target));
            QVERIFY(QFile::link(copy, inst->path(target)));
            break;
        }
        }
        // What stands, by the rule: the lost file's target is not known;
        // a file whose new file waits is as before; one whose new file is
        // gone and that holds it is new.
        QStringList asNew;
        QStringList asOld;
        for (const auto &r : renames) {
            if (r.second == target)
                continue;
            (QFile::exists(inst->path(r.first)) ? asOld : asNew).append(r.second);
        }
        auto before = bankOf(*inst);
        m_case->prompt.questions.clear();
        start(*inst);
        if (taken) {
            QVERIFY2(m_case->prompt.questions.isEmpty(),
                     qPrintable(atStep + m_case->prompt.questions.join(u'\n')));
            QVERIFY2(bankOf(*inst) == newFiles,
                     qPrintable(atStep + killsteps::mixture(bankOf(*inst), before, newFiles)));
            QVERIFY(!QFile::exists(inst->path(safefile::intentName())));
            continue;
        }
        // Nothing of it is done; it is given up with every new file of it.
        QCOMPARE(m_case->prompt.questions.size(), 1);
        const QString told = m_case->prompt.questions.first();
        QVERIFY2(told.contains(safefile::intentName()) && told.contains(QStringLiteral("已不在")) &&
                     told.contains(QStringLiteral("也无法再完成")),
                 qPrintable(atStep + told));
        QVERIFY2(!told.contains(QStringLiteral("下次启动")) &&
                     !told.contains(QStringLiteral("都没有执行")) &&
                     !told.contains(QStringLiteral("之前已完成")),
                 qPrintable(atStep + told));
        const auto toldAs = [&told](const QString &heading) {
            const QString part = told.section(heading, 1).section(u'；', 0, 0).section(u'。', 0, 0);
            return part.isEmpty() ? QStringList() : part.split(u'、');
        };
        const auto quoted = [](QStringList files) {
            for (QString &f : files)
                f = QStringLiteral("“%1”").arg(f);
            return files;
        };
        QCOMPARE(toldAs(QStringLiteral("已是改动后的：")), quoted(asNew));
        QCOMPARE(toldAs(QStringLiteral("仍是改动前的：")), quoted(asOld));
        QCOMPARE(toldAs(QStringLiteral("无法知道是改动前还是改动后的：")), quoted({target}));
        QVERIFY(!QFile::exists(inst->path(safefile::intentName())));
        QVERIFY2(inst->filesNamed(QStringLiteral(".~examsim-")).isEmpty(),
                 qPrintable(atStep + inst->filesNamed(QStringLiteral(".~examsim-")).join(u' ')));
        // The version does not stand while a file is not new, unless it is
        // known to be the old one. (A link is no file of the bank's: no
        // install writes through it.)
        if (asNew.contains(version) || (target == version && at != AtTarget::LinkToCopy))
            before[version] = QByteArray();
        QVERIFY2(bankOf(*inst) == before, qPrintable(atStep));
        // (A link is no file of the bank's: no install writes through it.)
        if (at == AtTarget::LinkToCopy)
            continue;
        for (const QString &file : asOld + QStringList{target})
            if (file != version) // (emptied: it is no file an update fetches)
                QVERIFY2(QFileInfo(inst->path(file)).lastModified().toUTC().date().year() < 2000,
                         qPrintable(atStep + file));

        // The next start finds nothing left, and the next update lands.
        m_case->prompt.questions.clear();
        start(*inst);
        QVERIFY2(m_case->prompt.questions.isEmpty(),
                 qPrintable(atStep + m_case->prompt.questions.join(u'\n')));
        QVERIFY(!updater::installPending(inst->prog));
        change(Kind::Update, *inst, staging);
        QVERIFY2(bankOf(*inst) == newFiles,
                 qPrintable(atStep + killsteps::mixture(bankOf(*inst), before, newFiles)));
    }
    QVERIFY(lost > 0);
}

void TstWaitingChange::earlierIntentSaysWhatItCannotProve_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("allRenamed"); // killed after every rename, else its first new file lost
    for (const auto &k : KindNames) {
        QTest::addRow("%s, its first new file lost", k.first) << k.second << false;
        QTest::addRow("%s, killed after every rename", k.first) << k.second << true;
    }
}

// An intent as earlier versions wrote it names no size or digest of its new
// files: one that is gone may have been renamed, or lost (an earlier start
// deleted the new files of a waiting update in the data folder). Nothing
// claims it was renamed: the start carries out the rest, says which files it
// could not prove, and puts right what its kind would otherwise trust (an
// update's version, which the next check would take for current unless it
// is known to be the old one; a list's flags).
void TstWaitingChange::earlierIntentSaysWhatItCannotProve()
{
    QFETCH(Kind, kind);
    QFETCH(bool, allRenamed);
    const Staging staging = staged();
    const QString folder = intentFolder(kind);
    const auto &[oldFiles, newFiles, steps, recordedAt] = measured(kind);
    auto expected = newFiles;

    // Killed once its intent is recorded; the intent then written as an
    // earlier version writes it.
    std::unique_ptr<Install> inst = freshInstall(kind);
    QVERIFY(killsteps::killedAt(recordedAt, [&] { change(kind, *inst, staging); }));
    const auto renames = killsteps::intentRenames(inst->prog, folder);
    QVERIFY(renames.size() >= 2);
    QByteArray earlier = "examsim change 1\n";
    for (const auto &r : renames)
        earlier += "R\t" + r.first.mid(folder.size()).toUtf8() + '\t' +
                   r.second.mid(folder.size()).toUtf8() + '\n';
    QVERIFY(inst->write(folder + safefile::intentName(), earlier + "end\n"));
    // Every new file renamed into place before the kill, or the first one
    // lost: either way, gone.
    QStringList gone;
    for (const auto &r : renames) {
        if (allRenamed) {
            QCOMPARE(::rename(QFile::encodeName(inst->path(r.first)).constData(),
                              QFile::encodeName(inst->path(r.second)).constData()),
                     0);
            gone.append(r.second);
        } else if (gone.isEmpty()) {
            QVERIFY(QFile::remove(inst->path(r.first)));
            gone.append(r.second);
            // The file it could not prove stands as it is.
            expected[r.second] = oldFiles.value(r.second);
        }
    }
    QStringList goneNames;
    for (const QString &file : std::as_const(gone))
        goneNames.append(QStringLiteral("“%1”").arg(file.mid(folder.size())));

    m_case->prompt.questions.clear();
    start(*inst);
    QCOMPARE(m_case->prompt.questions.size(), 1);
    const QString told = m_case->prompt.questions.first();
    QVERIFY2(
        told.contains(goneNames.join(QStringLiteral("、")) + QStringLiteral("的新文件已不在")) &&
            told.contains(QStringLiteral("无法证明")),
        qPrintable(told));
    QVERIFY2(!told.contains(QStringLiteral("之前已完成")) &&
                 !told.contains(QStringLiteral("下次启动")),
             qPrintable(told));
    const QString version = QStringLiteral("tkdata/288895.mxy");
    switch (kind) {
    case Kind::Update:
        // The new version would have the bank taken for current.
        expected[version] = QByteArray();
        QVERIFY2(told.contains(QStringLiteral("请再升级一次题库")), qPrintable(told));
        for (const QString &file : std::as_const(gone))
            if (file != version)
                QVERIFY2(QFileInfo(inst->path(file)).lastModified().toUTC().date().year() < 2000,
                         qPrintable(file));
        break;
    case Kind::Records: {
        // The new flags may not be the list's: none is taken as reviewed.
        const qsizetype codes =
            expected.value(QStringLiteral("ksdata/288862.mxy")).trimmed().size() / 4;
        expected[QStringLiteral("ksdata/288872.mxy")] = QByteArray(codes, 'F') + "\r\n";
        break;
    }
    case Kind::Composition:
        break;
    }
    QVERIFY2(bankOf(*inst) == expected,
             qPrintable(killsteps::mixture(bankOf(*inst), oldFiles, expected)));
    QVERIFY(!QFile::exists(inst->path(folder + safefile::intentName())));
    QVERIFY(inst->filesNamed(QStringLiteral(".~examsim-")).isEmpty());

    // The next start has nothing left to tell, and the next update check
    // does not take the bank for current.
    m_case->prompt.questions.clear();
    start(*inst);
    QVERIFY2(m_case->prompt.questions.isEmpty(), qPrintable(m_case->prompt.questions.join(u'\n')));
    QVERIFY(bankOf(*inst) == expected);
    if (kind == Kind::Update)
        QVERIFY(home::versionLine(inst->path(version)) < NewVersion);
}

void TstWaitingChange::intentItsRuleRefusesIsGivenUp_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("records") << Kind::Records;
    QTest::newRow("set composition") << Kind::Composition;
}

// A whole intent of records, or of a set's composition, that names a file
// its kind's rule refuses: no start will ever accept it, so the first start
// gives it up, at every step a kill may have left it, and tells what stands
// of the files, a list's flags put right where they may not be the list's.
// Records are saved again at once, a set is composed again at once, and the
// next start has nothing to tell.
void TstWaitingChange::intentItsRuleRefusesIsGivenUp()
{
    QFETCH(Kind, kind);
    const Staging staging = staged();
    const int steps = measured(kind).steps;
    const QString intent = intentFolder(kind) + safefile::intentName();
    int givenUp = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(kind);
        QVERIFY2(killsteps::killedAt(k, [&] { change(kind, *inst, staging); }), qPrintable(at));
        QByteArray text = inst->read(intent);
        if (!text.endsWith("end\n"))
            continue;
        ++givenUp;
        text.insert(text.size() - 4, "D\t288899.mxy\n");
        QVERIFY(inst->write(intent, text));

        if (kind == Kind::Composition) {
            // A data folder that is the program folder holds an update's
            // intent too: one the composition's rule refuses waits there.
            m_case->prompt.questions.clear();
            const QString data = inst->path(QStringLiteral("tkdata"));
            questionset::finishCompositionAtStart(data, data);
            QVERIFY(QFile::exists(inst->path(intent)));
            QVERIFY2(m_case->prompt.questions.size() == 1 &&
                         m_case->prompt.questions.first().contains(QStringLiteral("下次启动")),
                     qPrintable(at + m_case->prompt.questions.join(u'\n')));
        }
        m_case->prompt.questions.clear();
        start(*inst);
        QCOMPARE(m_case->prompt.questions.size(), 1);
        const QString told = m_case->prompt.questions.first();
        QVERIFY2(told.contains(safefile::intentName()) &&
                     told.contains(QStringLiteral("288899.mxy")) &&
                     told.contains(QStringLiteral("也无法再完成")),
                 qPrintable(at + told));
        QVERIFY2(!told.contains(QStringLiteral("下次启动")), qPrintable(at + told));
        QVERIFY(!QFile::exists(inst->path(intent)));
        QVERIFY2(inst->filesNamed(QStringLiteral(".~examsim-")).isEmpty(),
                 qPrintable(at + inst->filesNamed(QStringLiteral(".~examsim-")).join(u' ')));

        m_case->prompt.questions.clear();
        if (kind == Kind::Records) {
            // One flag for each code of the list, whichever stands.
            const QByteArray list = inst->read(QStringLiteral("ksdata/288862.mxy")).trimmed();
            const QByteArray flags = inst->read(QStringLiteral("ksdata/288872.mxy")).trimmed();
            QVERIFY2(flags.size() * 4 == list.size(), qPrintable(at + list + ' ' + flags));
            // The next exercise's bookmark is saved.
            records::addBookmarks(inst->path(QStringLiteral("ksdata")), *marked(202));
            QCOMPARE(inst->read(QStringLiteral("ksdata/288862.mxy")), list + "0202\r\n");
            QCOMPARE(inst->read(QStringLiteral("ksdata/288872.mxy")), flags + "F\r\n");
        } else {
            // The next practice's set is composed.
            QVERIFY2(questionset::composeSet(inst->path(QStringLiteral("tkdata")),
                                             QStringLiteral("0003"), 19) == 1,
                     qPrintable(at));
            QVERIFY(inst->read(QStringLiteral("tkdata/288869.mxy")).startsWith("0003"));
        }
        QVERIFY2(m_case->prompt.questions.isEmpty(),
                 qPrintable(at + m_case->prompt.questions.join(u'\n')));
        start(*inst);
        QVERIFY2(m_case->prompt.questions.isEmpty(),
                 qPrintable(at + m_case->prompt.questions.join(u'\n')));
    }
    QVERIFY(givenUp > 0);
}

void TstWaitingChange::waitingUpdateKeptUnderEveryNameOfItsFolder_data()
{
    QTest::addColumn<Naming>("naming");
    QTest::newRow("a link to the data folder") << Naming::LinkToData;
    QTest::newRow("a link to the program folder") << Naming::LinkToProgram;
    QTest::newRow("dots and a trailing separator") << Naming::DotsAndSeparator;
}

// An update left waiting behind an immutable picture, then the road for
// manual checks started on its data folder under another name: that start
// keeps every new file the update needs, wherever it lies, and the next
// start, a normal one once the mark is gone, ends the update all new.
void TstWaitingChange::waitingUpdateKeptUnderEveryNameOfItsFolder()
{
    QFETCH(Naming, naming);
    const Staging staging = staged();
    const QString picture = QStringLiteral("examdata/006188.mxy");

    const auto &[oldFiles, newFiles, steps, recordedAt] = measured(Kind::Update);
    QVERIFY(recordedAt > 0);

    int waited = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(Kind::Update);
        const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst->root.path()); });
        QVERIFY2(killsteps::killedAt(k, [&] { change(Kind::Update, *inst, staging); }),
                 qPrintable(at));
        const auto renames = killsteps::intentRenames(inst->prog, QString());
        if (!renames.isEmpty() && !fileflags::set(inst->path(picture), fileflags::Flag::Immutable))
            QSKIP("the system does not let this test mark files");

        const auto [data, program] = named(naming, *inst);
        manualcheck::Options options;
        options.programDir = program;
        m_case->prompt.questions.clear();
        QVERIFY(manualcheck::start(data, options));
        if (!m_case->prompt.questions.isEmpty()) {
            ++waited;
            QCOMPARE(m_case->prompt.questions.size(), 1);
            QVERIFY2(m_case->prompt.questions.first().contains(safefile::intentName()),
                     qPrintable(at + m_case->prompt.questions.first()));
        }
        // Every new file the update still needs is there.
        const auto between = bankOf(*inst);
        for (const auto &r : renames)
            QVERIFY2(QFile::exists(inst->path(r.first)) ||
                         between.value(r.second) == newFiles.value(r.second),
                     qPrintable(at + r.first + QStringLiteral(" was deleted")));

        fileflags::set(inst->path(picture), fileflags::Flag::Immutable, false);
        m_case->prompt.questions.clear();
        start(*inst);
        QVERIFY2(m_case->prompt.questions.isEmpty(),
                 qPrintable(at + m_case->prompt.questions.join(u'\n')));
        const auto after = bankOf(*inst);
        QVERIFY2(after == (k >= recordedAt ? newFiles : oldFiles),
                 qPrintable(at + killsteps::mixture(after, oldFiles, newFiles)));
        QVERIFY2(inst->filesNamed(QStringLiteral(".~examsim-")).isEmpty(),
                 qPrintable(at + inst->filesNamed(QStringLiteral(".~examsim-")).join(u' ')));
        QVERIFY(!QFile::exists(inst->path(safefile::intentName())));
    }
    // Some kills left the update waiting for the picture.
    QVERIFY(waited > 0);
}

QTEST_MAIN(TstWaitingChange)
#include "tst_waiting_change.moc"

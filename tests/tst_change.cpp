// A change of several files lands whole or not at all, also when it is
// refused: a start that finds an intent it cannot carry out whole does none
// of it, and a change whose rename fails halfway puts back what it had done.
// Tried as a hostile disk or a damaged folder would try it: odd things under
// the names of new files, files the system will not let anyone replace.
#include "common/appstate.h"
#include "common/safefile.h"
#include "exercise/records.h"
#include "home/updater.h"

#include "fileflags.h"
#include "oddfiles.h"
#include "ordinaryuser.h"
#include "updatefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using updatefixture::Install;

namespace {

// The rule of a change that may write and remove any file of its folder:
// for the tests that are about how a change lands, not what it may name.
const safefile::IntentRule anyFile = {[](bool, const QString &) { return QString(); },
                                      filelimits::Kind::Record, filelimits::Kind::RecordIntent};

bool put(const QString &path, const QByteArray &content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

// What stands at every name below dir, by its path relative to dir: a file
// by its content, anything else by what it is, a link with where it points.
QMap<QString, QByteArray> state(const QString &dir)
{
    QMap<QString, QByteArray> names;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(dir).relativeFilePath(path);
        struct stat st = {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            names.insert(name, "<gone>");
        } else if (S_ISLNK(st.st_mode)) {
            names.insert(name,
                         "<link to " + QFile::encodeName(it.fileInfo().symLinkTarget()) + '>');
        } else if (S_ISDIR(st.st_mode)) {
            names.insert(name, "<folder>");
        } else if (!S_ISREG(st.st_mode)) {
            names.insert(name, "<special>");
        } else {
            QFile f(path);
            names.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : "<unreadable>");
        }
    }
    return names;
}

QByteArray intentOf(const QList<std::pair<QString, QString>> &renames)
{
    QByteArray text = "examsim change 1\n";
    for (const auto &[temp, target] : renames)
        text += "R\t" + QFile::encodeName(temp) + '\t' + QFile::encodeName(target) + '\n';
    return text + "end\n";
}

using oddfiles::makeOdd;
using oddfiles::midway;
using oddfiles::Odd;

// The steps of a change counted, and the process killed at step killAt.
int stepsTaken = 0;
int killAt = 0;

void swapThenCount()
{
    oddfiles::oddOnceWatchedChanges();
    if (++stepsTaken == killAt)
        std::raise(SIGKILL);
}

// Whether this process may mark files here (the administrator, on a file
// system that has the marks).
bool flagsWork(const QString &dir)
{
    const QString scratch = dir + QStringLiteral("/scratch");
    const bool works = put(scratch, "x") && fileflags::set(scratch, fileflags::Flag::Immutable) &&
                       fileflags::set(scratch, fileflags::Flag::Immutable, false);
    QFile::remove(scratch);
    return works;
}

// How the intent in the folder above stands.
enum class IntentAbove {
    Readable,     // whole, naming other files than those below
    Link,         // a link to such an intent
    Folder,       // a folder
    TooLarge,     // larger than any intent can be
    NotPermitted, // not to be read by the user the program runs as
};

} // namespace

Q_DECLARE_METATYPE(IntentAbove)

class TstChange : public QObject
{
    Q_OBJECT
private slots:
    void startRefusesAnOddEntryWhole_data();
    void startRefusesAnOddEntryWhole();
    void refusedRenamePutsBackWhatWasDone_data();
    void refusedRenamePutsBackWhatWasDone();
    void changeThatCannotBePutBackIsLeftForTheNextStart();
    void markedFileIsReadOnly_data();
    void markedFileIsReadOnly();
    void newFileFromASource();
    void pendingChangeKeepsItsNewFiles();
    void unreadableIntentAboveKeepsEveryNewFile_data();
    void unreadableIntentAboveKeepsEveryNewFile();
    void killedWhileTakingBackLeavesAllOldOrAllNew();
};

void TstChange::startRefusesAnOddEntryWhole_data()
{
    QTest::addColumn<bool>("install");
    QTest::addColumn<int>("position");
    QTest::addColumn<Odd>("odd");
    QTest::addColumn<bool>("atTarget");
    const struct
    {
        const char *name;
        Odd odd;
        bool atTarget;
    } odds[] = {
        {"link as new file", Odd::Link, false},
        {"pipe as new file", Odd::Pipe, false},
        {"folder as new file", Odd::Folder, false},
        {"folder as old file", Odd::Folder, true},
        {"immutable old file", Odd::Immutable, true},
        {"append-only old file", Odd::AppendOnly, true},
    };
    const char *positions[] = {"first", "second", "last"};
    for (bool install : {false, true})
        for (int position = 0; position < 3; ++position)
            for (const auto &o : odds)
                QTest::addRow("%s, %s, %s", install ? "install" : "records", positions[position],
                              o.name)
                    << install << position << o.odd << o.atTarget;
}

// An intent a killed run left whose one entry cannot be carried out (a new
// file that is no regular file, an old one the system keeps from being
// replaced), wherever that entry stands in it: the start does none of it,
// every old and every new file stays, and the start says why.
void TstChange::startRefusesAnOddEntryWhole()
{
    QFETCH(bool, install);
    QFETCH(int, position);
    QFETCH(Odd, odd);
    QFETCH(bool, atTarget);
    resetAppState();
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath(QStringLiteral("elsewhere.mxy"));
    QVERIFY(put(elsewhere, "elsewhere"));

    std::unique_ptr<Install> inst;
    QTemporaryDir records;
    QString folder;
    QStringList targets;
    if (install) {
        inst = std::make_unique<Install>();
        folder = inst->prog;
        targets = {QStringLiteral("tkdata/288870.mxy"), QStringLiteral("examdata/006188.mxy"),
                   QStringLiteral("tkdata/288895.mxy")};
    } else {
        folder = records.path();
        targets = {QStringLiteral("288862.mxy"), QStringLiteral("288872.mxy"),
                   QStringLiteral("288893.mxy")};
    }
    const QString root = install ? inst->root.path() : folder;
    const auto unmark = qScopeGuard([&root] { fileflags::clearAll(root); });
    QList<std::pair<QString, QString>> renames;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const QString temp = targets[i] + QStringLiteral(".~examsim-Ab12C") + QString::number(i);
        QVERIFY(put(folder + u'/' + targets[i], "old " + targets[i].toUtf8()));
        QVERIFY(put(folder + u'/' + temp, "new " + targets[i].toUtf8()));
        renames.append({temp, targets[i]});
    }
    const auto &[oddTemp, oddTarget] = renames[position];
    if (!makeOdd(folder + u'/' + (atTarget ? oddTarget : oddTemp), odd, elsewhere))
        QSKIP("the system does not let this test mark files");
    QVERIFY(put(folder + u'/' + safefile::intentName(), intentOf(renames)));
    const auto before = state(root);

    QString why;
    const bool finished = install ? updater::finishInstall(folder, &why)
                                  : safefile::finishChanges(folder, records::intentRule(), &why);

    QVERIFY(!finished);
    QCOMPARE(state(root), before);
    QVERIFY2(why.contains(safefile::intentName()), qPrintable(why));
    QVERIFY2(why.contains(QFileInfo(oddTarget).fileName()), qPrintable(why));
}

void TstChange::refusedRenamePutsBackWhatWasDone_data()
{
    QTest::addColumn<int>("victim"); // the file that cannot be replaced once the first is new
    QTest::addColumn<Odd>("odd");
    for (int victim : {1, 2})
        for (const auto &[name, odd] :
             {std::pair{"immutable", Odd::Immutable}, std::pair{"append-only", Odd::AppendOnly},
              std::pair{"a folder in its place", Odd::Folder}})
            QTest::addRow("%s file %s", victim == 1 ? "second" : "last", name) << victim << odd;
}

// A change whose rename is refused halfway (a file marked, or swapped for a
// folder, after the change checked it) puts back what it had renamed: no
// file is new, the change is not done, nothing of it is left beside the
// files, and the trouble names the file.
void TstChange::refusedRenamePutsBackWhatWasDone()
{
    QFETCH(int, victim);
    QFETCH(Odd, odd);
    QTemporaryDir dir;
    const auto unmark = qScopeGuard([&dir] {
        safefile::setStepHook(nullptr);
        fileflags::clearAll(dir.path());
    });
    if (odd != Odd::Folder && !flagsWork(dir.path()))
        QSKIP("the system does not let this test mark files");
    const QStringList names = {"a.mxy", "b.mxy", "c.mxy"};
    for (const QString &name : names)
        QVERIFY(put(dir.filePath(name), "old " + name.toUtf8()));
    QMap<QString, QByteArray> before = state(dir.path());
    midway = {
        dir.filePath(names[0]), "old a.mxy", dir.filePath(names[victim]), odd, QString(), false};
    safefile::setStepHook(oddfiles::oddOnceWatchedChanges);
    safefile::Change change(anyFile);
    for (const QString &name : names)
        change.write(dir.filePath(name), "new " + name.toUtf8());

    QCOMPARE(change.commit(), safefile::Landed::NotDone);

    safefile::setStepHook(nullptr);
    QVERIFY(midway.done);
    if (odd == Odd::Folder)
        before[names[victim]] = "<folder>";
    QCOMPARE(state(dir.path()), before);
    QCOMPARE(change.troubles().size(), 1);
    QCOMPARE(change.troubles().first().file, dir.filePath(names[victim]));
}

// When what was renamed cannot be put back either, the change stays
// recorded: the caller is told so, and the next start completes it once
// the files may be replaced again.
void TstChange::changeThatCannotBePutBackIsLeftForTheNextStart()
{
    QTemporaryDir dir;
    const auto unmark = qScopeGuard([&dir] {
        safefile::setStepHook(nullptr);
        fileflags::clearAll(dir.path());
    });
    if (!flagsWork(dir.path()))
        QSKIP("the system does not let this test mark files");
    for (const char *name : {"a.mxy", "b.mxy"})
        QVERIFY(put(dir.filePath(name), QByteArray("old ") + name));
    // Once a.mxy is new, both are marked: b.mxy cannot be replaced, nor can
    // a.mxy be put back.
    midway = {dir.filePath("a.mxy"), "old a.mxy", dir.filePath("b.mxy"),
              Odd::Immutable,        QString(),   false};
    safefile::setStepHook([] {
        const bool first = !midway.done;
        oddfiles::oddOnceWatchedChanges();
        if (first && midway.done)
            fileflags::set(midway.watched, fileflags::Flag::Immutable);
    });
    safefile::Change change(anyFile);
    change.write(dir.filePath("a.mxy"), "new a.mxy");
    change.write(dir.filePath("b.mxy"), "new b.mxy");

    QCOMPARE(change.commit(), safefile::Landed::Recorded);

    safefile::setStepHook(nullptr);
    QVERIFY(change.troubleText().contains(safefile::intentName()));
    QVERIFY(QFileInfo::exists(dir.filePath(safefile::intentName())));
    fileflags::clearAll(dir.path());
    QString why;
    QVERIFY2(safefile::finishChanges(dir.path(), anyFile, &why), qPrintable(why));
    const QMap<QString, QByteArray> expected = {{"a.mxy", "new a.mxy"}, {"b.mxy", "new b.mxy"}};
    QCOMPARE(state(dir.path()), expected);
}

void TstChange::markedFileIsReadOnly_data()
{
    QTest::addColumn<Odd>("odd");
    QTest::addColumn<bool>("single"); // a safe write of the file alone, or a change of two
    for (bool single : {true, false}) {
        QTest::addRow("immutable, %s", single ? "write" : "change") << Odd::Immutable << single;
        QTest::addRow("append-only, %s", single ? "write" : "change") << Odd::AppendOnly << single;
    }
}

// A file the system keeps as it is (immutable, append-only) is read-only,
// whoever asks: refused before anything is written, named, kept.
void TstChange::markedFileIsReadOnly()
{
    QFETCH(Odd, odd);
    QFETCH(bool, single);
    QTemporaryDir dir;
    const auto unmark = qScopeGuard([&dir] { fileflags::clearAll(dir.path()); });
    QVERIFY(put(dir.filePath("a.mxy"), "old a"));
    QVERIFY(put(dir.filePath("b.mxy"), "old b"));
    if (!makeOdd(dir.filePath("b.mxy"), odd, QString()))
        QSKIP("the system does not let this test mark files");
    const auto before = state(dir.path());
    QString why;
    if (single) {
        QVERIFY(!safefile::write(dir.filePath("b.mxy"), "new b", &why));
    } else {
        safefile::Change change(anyFile);
        change.write(dir.filePath("a.mxy"), "new a");
        change.write(dir.filePath("b.mxy"), "new b");
        QCOMPARE(change.commit(), safefile::Landed::NotDone);
        why = change.troubleText();
    }
    QVERIFY2(why.contains(QStringLiteral("是只读的")), qPrintable(why));
    QVERIFY2(why.contains(dir.filePath("b.mxy")), qPrintable(why));
    QCOMPARE(state(dir.path()), before);
}

// A new file copied from a file of its own as the change lands: the change
// reads it as that file, and a source that is gone by then keeps the whole
// change from landing.
void TstChange::newFileFromASource()
{
    QTemporaryDir dir;
    QTemporaryDir staging;
    QVERIFY(put(dir.filePath("a.mxy"), "old a"));
    QVERIFY(put(dir.filePath("b.mxy"), "old b"));
    const QByteArray big(3 * 1024 * 1024 + 17, 'x');
    QVERIFY(put(staging.filePath("a.mxy"), big));
    // As an update's files: pictures, whatever the old ones are.
    const safefile::IntentRule anyPicture = {[](bool, const QString &) { return QString(); },
                                             filelimits::Kind::Picture,
                                             filelimits::Kind::RecordIntent, true};
    safefile::Change change(anyPicture);
    change.writeFrom(dir.filePath("a.mxy"), staging.filePath("a.mxy"), filelimits::Kind::Picture);
    change.write(dir.filePath("b.mxy"), "new b");
    QByteArray seen;
    QVERIFY(change.read(dir.filePath("a.mxy"), &seen));
    QCOMPARE(seen, big);
    QCOMPARE(change.commit(), safefile::Landed::Done);
    QCOMPARE(state(dir.path()), (QMap<QString, QByteArray>{{"a.mxy", big}, {"b.mxy", "new b"}}));

    safefile::Change gone(anyPicture);
    gone.write(dir.filePath("b.mxy"), "newer b");
    gone.writeFrom(dir.filePath("a.mxy"), staging.filePath("none.mxy"), filelimits::Kind::Picture);
    QCOMPARE(gone.commit(), safefile::Landed::NotDone);
    QVERIFY2(gone.troubleText().contains("none.mxy"), qPrintable(gone.troubleText()));
    QCOMPARE(state(dir.path()), (QMap<QString, QByteArray>{{"a.mxy", big}, {"b.mxy", "new b"}}));

    // Nor is a source larger than its kind copied.
    QVERIFY(put(staging.filePath("c.mxy"), QByteArray(70 * 1024, 'c')));
    safefile::Change tooLarge(anyPicture);
    tooLarge.write(dir.filePath("b.mxy"), "newer b");
    tooLarge.writeFrom(dir.filePath("a.mxy"), staging.filePath("c.mxy"),
                       filelimits::Kind::Settings);
    QCOMPARE(tooLarge.commit(), safefile::Landed::NotDone);
    QCOMPARE(state(dir.path()), (QMap<QString, QByteArray>{{"a.mxy", big}, {"b.mxy", "new b"}}));
}

// A folder whose change is recorded and not finished keeps its new files
// when the cut writes of the folders around it are cleared away.
void TstChange::pendingChangeKeepsItsNewFiles()
{
    QTemporaryDir dir;
    QVERIFY(put(dir.filePath("a.mxy"), "old a"));
    QVERIFY(put(dir.filePath("a.mxy.~examsim-Ab12C0"), "new a"));
    QVERIFY(
        put(dir.filePath(safefile::intentName()), intentOf({{"a.mxy.~examsim-Ab12C0", "a.mxy"}})));
    const auto before = state(dir.path());
    safefile::dropCutWrites(dir.path());
    QCOMPARE(state(dir.path()), before);
}

void TstChange::unreadableIntentAboveKeepsEveryNewFile_data()
{
    QTest::addColumn<IntentAbove>("above");
    QTest::addColumn<bool>("kept");
    QTest::newRow("readable, naming other files") << IntentAbove::Readable << false;
    QTest::newRow("a link") << IntentAbove::Link << true;
    QTest::newRow("a folder") << IntentAbove::Folder << true;
    QTest::newRow("too large") << IntentAbove::TooLarge << true;
    QTest::newRow("not permitted") << IntentAbove::NotPermitted << true;
}

// An intent in a folder above that cannot be read whole may name any new
// file below it: the clean-up of cut writes there keeps every file of the
// program's own, as one of an intent it can read keeps those it names.
void TstChange::unreadableIntentAboveKeepsEveryNewFile()
{
    QFETCH(IntentAbove, above);
    QFETCH(bool, kept);
    QTemporaryDir root;
    const QString top = root.filePath("prog");
    const QString below = top + "/tkdata";
    QVERIFY(QDir().mkpath(below));
    for (const char *name :
         {"288870.mxy", "288870.mxy.~examsim-Ab12C0", "288871.mxy.~examsim-Xy34Z1"})
        QVERIFY(put(below + u'/' + QLatin1String(name), "x"));
    const QByteArray readable =
        intentOf({{"examdata/006188.mxy.~examsim-Qq11Qq", "examdata/006188.mxy"}});
    const QString intent = top + u'/' + safefile::intentName();
    switch (above) {
    case IntentAbove::Readable:
        QVERIFY(put(intent, readable));
        break;
    case IntentAbove::Link:
        QVERIFY(put(root.filePath("elsewhere"), readable));
        QVERIFY(QFile::link(root.filePath("elsewhere"), intent));
        break;
    case IntentAbove::Folder:
        QVERIFY(QDir().mkdir(intent));
        break;
    case IntentAbove::TooLarge:
        QVERIFY(put(intent, readable));
        QVERIFY(QFile::resize(intent, filelimits::maxBytes(filelimits::Kind::InstallIntent) + 1));
        break;
    case IntentAbove::NotPermitted:
        QVERIFY(put(intent, readable));
        QCOMPARE(::chmod(QFile::encodeName(intent).constData(), 0), 0);
        break;
    }
    // The clean-up as the user the program runs as, who may remove the
    // files below.
    QVERIFY(AsOrdinaryUser::openUp(root.path(), below, true));
    const auto before = state(below);
    {
        AsOrdinaryUser user;
        safefile::dropCutWrites(below);
    }
    const auto after = state(below);
    if (kept) {
        QCOMPARE(after, before);
    } else {
        QCOMPARE(after, (QMap<QString, QByteArray>{{"288870.mxy", "x"}}));
    }
}

// A change whose last rename is refused, killed at any step of it (its
// renames, the putting back, the taking back of its intent), leaves its
// files all old or all new once the next start has finished what it left
// (the file may be replaced again by then).
void TstChange::killedWhileTakingBackLeavesAllOldOrAllNew()
{
    safefile::setSyncToDisk(false);
    const auto syncAgain = qScopeGuard([] {
        safefile::setSyncToDisk(true);
        safefile::setStepHook(nullptr);
    });
    const QStringList names = {"a.mxy", "b.mxy", "c.mxy"};
    QMap<QString, QByteArray> oldFiles;
    QMap<QString, QByteArray> newFiles;
    for (const QString &name : names) {
        oldFiles[name] = "old " + name.toUtf8();
        newFiles[name] = "new " + name.toUtf8();
    }
    // The change, in a folder of its own each time; its last file is marked
    // once the first is new.
    const auto prepare = [&](const QString &dir) {
        for (const QString &name : names)
            put(dir + u'/' + name, oldFiles[name]);
        midway = {dir + u'/' + names[0], oldFiles[names[0]], dir + u'/' + names[2],
                  Odd::Immutable,        QString(),          false};
    };
    const auto run = [&](const QString &dir) {
        safefile::Change change(anyFile);
        for (const QString &name : names)
            change.write(dir + u'/' + name, newFiles[name]);
        return change.commit();
    };
    QTemporaryDir model;
    const auto unmarkModel = qScopeGuard([&model] { fileflags::clearAll(model.path()); });
    if (!flagsWork(model.path()))
        QSKIP("the system does not let this test mark files");
    prepare(model.path());
    stepsTaken = 0;
    killAt = 0;
    safefile::setStepHook(swapThenCount);
    QCOMPARE(run(model.path()), safefile::Landed::NotDone);
    safefile::setStepHook(nullptr);
    const int steps = stepsTaken;
    fileflags::clearAll(model.path());
    QCOMPARE(state(model.path()), oldFiles);

    int killedOld = 0;
    int killedNew = 0;
    for (int k = 1; k <= steps; ++k) {
        QTemporaryDir dir;
        const auto unmark = qScopeGuard([&dir] { fileflags::clearAll(dir.path()); });
        prepare(dir.path());
        const pid_t pid = ::fork();
        if (pid == 0) {
            stepsTaken = 0;
            killAt = k;
            safefile::setStepHook(swapThenCount);
            run(dir.path());
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                 qPrintable(QStringLiteral("not killed at step %1").arg(k)));
        fileflags::clearAll(dir.path());
        QString why;
        QVERIFY2(safefile::finishChanges(dir.path(), anyFile, &why), qPrintable(why));
        const auto now = state(dir.path());
        if (now == oldFiles) {
            ++killedOld;
        } else if (now == newFiles) {
            ++killedNew;
        } else {
            QFAIL(qPrintable(QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps) +
                             QStringList(now.keys()).join(u' ') + QStringLiteral(" / ") +
                             QString::fromUtf8(now.value(names[0]) + '|' + now.value(names[1]) +
                                               '|' + now.value(names[2]))));
        }
    }
    // Killed before its intent, or once it was taken back, the change did
    // not happen; killed in between, the next start completes it.
    QVERIFY(killedOld > 0 && killedNew > 0);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TstChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_change.moc"

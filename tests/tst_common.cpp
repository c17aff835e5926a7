#include "common/appstate.h"
#include "common/datapath.h"
#include "common/fitlabel.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/infocode.h"
#include "common/listreach.h"
#include "common/messagelist.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "common/twips.h"
#include "common/vbtimer.h"

#include "ordinaryuser.h"
#include "testwait.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace textrules;

namespace {

// The rule of a change that may write and remove any file of its folder:
// these tests are about how a change lands, not about what it may name.
const safefile::IntentRule anyFile = {[](bool, const QString &) { return QString(); },
                                      filelimits::Kind::Record, filelimits::Kind::RecordIntent};

} // namespace

class TstCommon : public QObject
{
    Q_OBJECT
private slots:
    void val_data();
    void val();
    void roundHalfEven_data();
    void roundHalfEven();
    void trimSpacesOnly();
    void columns();
    void countAndJump();
    void gbkRoundTrip();
    void splitLines();
    void safeWriteKeepsOldFileOnFailure();
    void safeWriteNeverThroughALink();
    void writeBelowStaysInItsRoot_data();
    void writeBelowStaysInItsRoot();
    void copiesOfOneProcessNameTheirOwnTemporaries();
    void changeLandsWhole();
    void changeKeepsWhatItCannotRead();
    void startFinishesARecordedChange();
    void startRemovesItsOwnStaleFilesOnly();
    void infoCodeLines_data();
    void infoCodeLines();
    void caseInsensitivePaths();
    void plainNames();
    void twipsScale();
    void formRegistryStoresBeforeLoad();
    void formRefusesUnload();
    void timerSwitchOnDoesNotRestart();
    void fitLabelElidesALongLine();
    void fitLabelShrinksBeforeEliding();
    void fitLabelWrapsIntoEvenLines();
    void fitLabelElidesATallText();
    void fitLabelGrowsFromItsDesign_data();
    void fitLabelGrowsFromItsDesign();
    void listReachStopsWhereArrowsLeadNowhere();
    void messageListsNameAFew_data();
    void messageListsNameAFew();
};

void TstCommon::val_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("digits") << "01234" << 1234.0;
    QTest::newRow("blanks first") << "   42abc" << 42.0;
    QTest::newRow("sign") << "-015" << -15.0;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("decimal") << "10.5" << 10.5;
    QTest::newRow("letter first") << "R1234" << 0.0;
    QTest::newRow("H descriptor") << "H0102010000" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("trailing text") << "12 34" << 12.0;
}

void TstCommon::val()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QCOMPARE(Val(field), value);
}

void TstCommon::roundHalfEven_data()
{
    QTest::addColumn<double>("in");
    QTest::addColumn<qlonglong>("out");
    QTest::newRow("2.5") << 2.5 << 2LL;
    QTest::newRow("3.5") << 3.5 << 4LL;
    QTest::newRow("-2.5") << -2.5 << -2LL;
    QTest::newRow("334.5") << 334.5 << 334LL;
    QTest::newRow("2.6") << 2.6 << 3LL;
    QTest::newRow("3162.5") << 3162.5 << 3162LL;
    QTest::newRow("1187.5") << 1187.5 << 1188LL;
}

void TstCommon::roundHalfEven()
{
    QFETCH(double, in);
    QFETCH(qlonglong, out);
    QCOMPARE(textrules::roundHalfEven(in), out);
    QCOMPARE(ValInt(QString::number(in, 'f', 1)), int(out));
}

void TstCommon::trimSpacesOnly()
{
    QCOMPARE(Trim("  a b  "), QStringLiteral("a b"));
    QCOMPARE(Trim("\r\n x \r\n"), QStringLiteral("\r\n x \r\n"));
    QCOMPARE(Trim("    "), QString());
}

void TstCommon::columns()
{
    const QString line = QStringLiteral("abcdef");
    QCOMPARE(Mid(line, 2, 3), QStringLiteral("bcd"));
    QCOMPARE(Mid(line, 5, 10), QStringLiteral("ef"));
    QCOMPARE(Mid(line, 7, 2), QString());
    QCOMPARE(Mid(line, 100, 2), QString());
    QCOMPARE(MidToEnd(line, 4), QStringLiteral("def"));
    // Columns count decoded characters, not bytes.
    QCOMPARE(Mid(QStringLiteral("012中文字"), 4, 2), QStringLiteral("中文"));
    QCOMPARE(twoDigits(3), QStringLiteral("03"));
    QCOMPARE(twoDigits(14), QStringLiteral("14"));
    QCOMPARE(fourDigits(102), QStringLiteral("0102"));
}

void TstCommon::countAndJump()
{
    const struct
    {
        char c;
        int count;
        int jump;
    } cases[] = {
        {'0', 0, 0},  {'1', 1, 1},  {'9', 9, 9}, {'A', 10, 10}, {'D', 13, 13},
        {'E', 0, 14}, {'Z', 0, 35}, {'a', 0, 9}, {' ', 0, 9},   {'#', 0, 9},
    };
    for (const auto &c : cases) {
        QCOMPARE(countChar(QChar(c.c)), c.count);
        QCOMPARE(jumpStep(QChar(c.c)), c.jump);
    }
}

void TstCommon::gbkRoundTrip()
{
    const QString text = QStringLiteral("C:\\考试");
    const QByteArray bytes = gbk::encode(text);
    QCOMPARE(bytes.size(), 7);
    QCOMPARE(gbk::decode(bytes), text);

    QTemporaryDir dir;
    const QString path = dir.filePath("lines.mxy");
    QVERIFY(gbk::writeLines(path, {QStringLiteral("第一行"), QString(), QStringLiteral("abc")}));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QVERIFY(raw.endsWith("abc\r\n"));
    QVERIFY(raw.contains("\r\n\r\n"));
    QCOMPARE(gbk::readLines(path, filelimits::Kind::Record),
             QStringList({QStringLiteral("第一行"), QString(), QStringLiteral("abc")}));
    QStringList none;
    QVERIFY(!gbk::readLines(dir.filePath("missing.mxy"), filelimits::Kind::Record, &none));
    QVERIFY(none.isEmpty());
}

void TstCommon::splitLines()
{
    QCOMPARE(gbk::splitLines(QString()), QStringList());
    QCOMPARE(gbk::splitLines("a\r\nb"), QStringList({"a", "b"}));
    QCOMPARE(gbk::splitLines("a\r\n"), QStringList({"a"}));
    QCOMPARE(gbk::splitLines("a\n\nb\r"), QStringList({"a", "", "b"}));
}

void TstCommon::safeWriteKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.mxy");
    const auto contentOf = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    };
    QVERIFY(safefile::write(path, "old"));
    QCOMPARE(contentOf(path), QByteArray("old"));

    // A write into a folder that does not exist fails and creates nothing.
    QVERIFY(!safefile::write(dir.filePath("nofolder/record.mxy"), "new"));
    QVERIFY(!QFileInfo::exists(dir.filePath("nofolder")));

    // A successful write replaces the file as a whole: a second name for the
    // old file still reads the old content (writing over it in place would
    // change both).
    const QString oldName = dir.filePath("record-before.mxy");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(oldName).constData()),
             0);
    QVERIFY(safefile::write(path, "new"));
    QCOMPARE(contentOf(path), QByteArray("new"));
    QCOMPARE(contentOf(oldName), QByteArray("old"));
    QVERIFY(QFile::remove(oldName));

    // The disk takes no more than 4 KB of any file (a full disk, the same for
    // root): the write of a larger record fails, says so, and the old file is
    // kept whole with no half-written file left beside it. 10 KB fail when
    // the written file is closed, 64 KB while it is written.
    for (const int size : {10 * 1024, 64 * 1024}) {
        bool wrote = true;
        QString error;
        {
            struct rlimit saved;
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            struct rlimit small = saved;
            small.rlim_cur = 4096;
            const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            wrote = safefile::write(path, QByteArray(size, 'x'), &error);
            setrlimit(RLIMIT_FSIZE, &saved);
            signal(SIGXFSZ, oldHandler);
        }
        QVERIFY2(!wrote, qPrintable(QString::number(size)));
        QVERIFY(!error.isEmpty());
        QCOMPARE(contentOf(path), QByteArray("new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"record.mxy"});
    }

    // A folder standing where the file should be: reported, left alone.
    const QString folder = dir.filePath("taken.mxy");
    QVERIFY(QDir().mkpath(folder + "/inside"));
    QVERIFY(!safefile::write(folder, "new"));
    QVERIFY(QFileInfo(folder + "/inside").isDir());
}

namespace {

QByteArray contentOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool put(const QString &file, const QByteArray &content)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

} // namespace

// Copies of one process (made by fork, as the crash tests make them) that are
// cut while writing leave their half-written files behind. Each copy names
// its own: were the names drawn alike in every copy, the leftovers would
// take every name the next write tries and it would fail.
void TstCommon::copiesOfOneProcessNameTheirOwnTemporaries()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.mxy");
    QVERIFY(safefile::write(path, "old"));
    safefile::setSyncToDisk(false);
    const auto syncAgain = qScopeGuard([] { safefile::setSyncToDisk(true); });
    constexpr int Copies = 120;
    for (int n = 0; n < Copies; ++n) {
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Cut after the first half of the new content is written.
            safefile::setStepHook([] { ::_exit(0); });
            safefile::write(path, QByteArray(64, 'x'));
            ::_exit(1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(QString::number(n)));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), Copies + 1);
    QString error;
    QVERIFY2(safefile::write(path, "new", &error), qPrintable(error));
}

void TstCommon::safeWriteNeverThroughALink()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString target = outside.filePath("system.conf");
    QVERIFY(put(target, "keep"));
    // A link to a file elsewhere, a link to nothing, a named pipe: refused,
    // named, left as they are; nothing is written where a link points.
    const QString linked = dir.filePath("288893.mxy");
    const QString dangling = dir.filePath("288862.mxy");
    const QString pipe = dir.filePath("288892.mxy");
    QVERIFY(QFile::link(target, linked));
    QVERIFY(QFile::link(outside.filePath("new.conf"), dangling));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    for (const QString &path : {linked, dangling, pipe}) {
        QString error;
        QVERIFY2(!safefile::write(path, "FFFF\r\n", &error), qPrintable(path));
        QVERIFY2(error.contains(path), qPrintable(error));
    }
    QVERIFY(QFileInfo(linked).isSymLink());
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(contentOf(target), QByteArray("keep"));
    QVERIFY(!QFileInfo::exists(outside.filePath("new.conf")));
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"system.conf"});

    // Read as a record, a link is refused too, whatever it points to.
    QByteArray content;
    QString why;
    QCOMPARE(safefile::readRegular(linked, filelimits::Kind::Record, &content, &why),
             safefile::Found::Refused);
    QVERIFY(content.isEmpty());
    QCOMPARE(why, QStringLiteral("是一个链接，不是文件"));
    QCOMPARE(safefile::readRegular(pipe, filelimits::Kind::Record, &content, &why),
             safefile::Found::Refused);
    QCOMPARE(safefile::readRegular(dir.filePath("none.mxy"), filelimits::Kind::Record, &content),
             safefile::Found::Missing);

    // An appended log is never written through a link either.
    QVERIFY(!safefile::append(linked, "log"));
    QCOMPARE(contentOf(target), QByteArray("keep"));
}

void TstCommon::writeBelowStaysInItsRoot_data()
{
    QTest::addColumn<QString>("relative"); // the file, below the root
    QTest::addColumn<QString>("link");     // below the root: a link to the same name in a
                                           // tree outside it ("" none, "." the root itself)
    QTest::addColumn<bool>("done");
    const QString deep = QStringLiteral("a/b/c/f.mxy");
    QTest::newRow("no link") << deep << "" << true;
    QTest::newRow("the root itself a link") << deep << "." << true;
    QTest::newRow("the first folder a link") << deep << "a" << false;
    QTest::newRow("a middle folder a link") << deep << "a/b" << false;
    QTest::newRow("the last folder a link") << deep << "a/b/c" << false;
    QTest::newRow("the file a link") << deep << deep << false;
    QTest::newRow("a file in the root, a link") << "f.mxy"
                                                << "f.mxy" << false;
    QTest::newRow("up and out by name") << "../outside/a/b/c/f.mxy"
                                        << "" << false;
    QTest::newRow("up and back by name") << "a/../a/b/c/f.mxy"
                                         << "" << false;
    QTest::newRow("a dot on the way") << "a/./b/c/f.mxy"
                                      << "" << false;
    QTest::newRow("an empty name on the way") << "a//b/c/f.mxy"
                                              << "" << false;
    QTest::newRow("from the top") << "/a/b/c/f.mxy"
                                  << "" << false;
    QTest::newRow("no name") << ""
                             << "" << false;
}

// A file written or dated below a root is reached through folders of the
// root's own: a link anywhere on the way below it, or in the file's place,
// is refused, and nothing outside the root changes. The root itself may be
// reached through a link.
void TstCommon::writeBelowStaysInItsRoot()
{
    QFETCH(QString, relative);
    QFETCH(QString, link);
    QFETCH(bool, done);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath("root");
    const QString outside = dir.filePath("outside");
    const QDateTime dated = QDateTime::fromSecsSinceEpoch(1588334400);
    for (const QString &tree : {real, outside}) {
        QVERIFY(QDir().mkpath(tree + "/a/b/c"));
        for (const QString &file : {tree + "/a/b/c/f.mxy", tree + "/f.mxy"}) {
            QVERIFY(put(file, tree == real ? "old" : "keep"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(dated, QFileDevice::FileModificationTime));
        }
    }
    QString root = real;
    if (link == u".") {
        root = dir.filePath("linked-root");
        QVERIFY(QFile::link(real, root));
    } else if (!link.isEmpty()) {
        const QString placed = real + u'/' + link;
        QVERIFY(QFileInfo(placed).isDir() ? QDir(placed).removeRecursively()
                                          : QFile::remove(placed));
        QVERIFY(QFile::link(outside + u'/' + link, placed));
    }
    // Everything outside the root as it stands, with its dates.
    const auto outsideNow = [&outside] {
        QStringList seen;
        QDirIterator it(outside, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            seen << info.filePath() + u' ' + contentOf(info.filePath()).toHex() + u' ' +
                        QString::number(info.lastModified().toSecsSinceEpoch());
        }
        seen.sort();
        return seen;
    };
    const QStringList before = outsideNow();

    QString error;
    QCOMPARE(safefile::writeBelow(root, relative, "new", &error), done);
    if (done) {
        QCOMPARE(contentOf(real + u'/' + relative), QByteArray("new"));
    } else {
        QVERIFY2(error.contains(QDir(root).filePath(relative)), qPrintable(error));
    }
    QCOMPARE(safefile::setModifiedBelow(root, relative, 0), done);
    if (done)
        QCOMPARE(QFileInfo(real + u'/' + relative).lastModified().toSecsSinceEpoch(), 0);
    QCOMPARE(outsideNow(), before);
    if (link.isEmpty() && !done) {
        QCOMPARE(contentOf(real + "/a/b/c/f.mxy"), QByteArray("old"));
        QCOMPARE(QFileInfo(real + "/a/b/c/f.mxy").lastModified(), dated);
    }
    // Nothing is left beside the file in the root's own folder either.
    if (link.isEmpty() || link == u".")
        QCOMPARE(QDir(real + "/a/b/c").entryList(QDir::Files | QDir::Hidden), QStringList{"f.mxy"});
}

void TstCommon::changeLandsWhole()
{
    QTemporaryDir dir;
    const auto path = [&dir](const char *name) { return dir.filePath(QLatin1String(name)); };
    QVERIFY(put(path("a.mxy"), "old a"));
    QVERIFY(put(path("b.mxy"), "old b"));
    QVERIFY(put(path("gone.mxy"), "old"));
    safefile::Change change(anyFile);
    change.write(path("a.mxy"), "new a");
    QByteArray seen;
    bool exists = false;
    // A file the change wrote reads as the change leaves it.
    QVERIFY(change.read(path("a.mxy"), &seen, &exists));
    QCOMPARE(seen, QByteArray("new a"));
    QVERIFY(exists);
    QVERIFY(change.read(path("b.mxy"), &seen));
    QCOMPARE(seen, QByteArray("old b"));
    change.write(path("b.mxy"), seen + " and new");
    change.write(path("c.mxy"), "new c");
    change.remove(path("gone.mxy"));
    QVERIFY(change.read(path("gone.mxy"), &seen, &exists));
    QVERIFY(!exists);
    QCOMPARE(change.commit(), safefile::Landed::Done);
    QVERIFY(!change.hasTroubles());
    QCOMPARE(contentOf(path("a.mxy")), QByteArray("new a"));
    QCOMPARE(contentOf(path("b.mxy")), QByteArray("old b and new"));
    QCOMPARE(contentOf(path("c.mxy")), QByteArray("new c"));
    QVERIFY(!QFileInfo::exists(path("gone.mxy")));
    // Nothing of the change is left beside the files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.mxy", "b.mxy", "c.mxy"}));

    // A change whose file cannot be replaced changes none: a folder in the
    // place of one of its files keeps the others old too.
    QVERIFY(QDir().mkdir(path("d.mxy")));
    safefile::Change blocked(anyFile);
    blocked.write(path("a.mxy"), "newer a");
    blocked.write(path("d.mxy"), "new d");
    QCOMPARE(blocked.commit(), safefile::Landed::NotDone);
    QCOMPARE(blocked.troubles().size(), 1);
    QCOMPARE(blocked.troubles().first().file, path("d.mxy"));
    QCOMPARE(contentOf(path("a.mxy")), QByteArray("new a"));
    QVERIFY(QFileInfo(path("d.mxy")).isDir());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.mxy", "b.mxy", "c.mxy"}));

    // A change names only what its kind of change may: one file outside
    // its rule keeps the whole change from being written.
    const safefile::IntentRule onlyMxy = {[](bool, const QString &target) {
                                              return target.endsWith(QLatin1String(".mxy"))
                                                         ? QString()
                                                         : QStringLiteral("不能改动");
                                          },
                                          filelimits::Kind::Record, filelimits::Kind::RecordIntent};
    safefile::Change narrow(onlyMxy);
    narrow.write(path("a.mxy"), "newest a");
    narrow.write(path("notes.txt"), "notes");
    QCOMPARE(narrow.commit(), safefile::Landed::NotDone);
    QCOMPARE(narrow.troubles().first().file, path("notes.txt"));
    QCOMPARE(contentOf(path("a.mxy")), QByteArray("new a"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.mxy", "b.mxy", "c.mxy"}));
}

void TstCommon::changeKeepsWhatItCannotRead()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString target = outside.filePath("elsewhere.mxy");
    QVERIFY(put(target, "outside"));
    const QString linked = dir.filePath("a.mxy");
    QVERIFY(QFile::link(target, linked));
    QVERIFY(put(dir.filePath("b.mxy"), "old b"));
    safefile::Change change(anyFile);
    QByteArray seen;
    QVERIFY(!change.read(linked, &seen));
    QVERIFY(seen.isEmpty());
    QVERIFY(change.hasTroubles());
    QCOMPARE(change.troubles().first().file, linked);
    // What does not depend on it still lands; the file it could not read is
    // never replaced.
    change.write(dir.filePath("b.mxy"), "new b");
    QCOMPARE(change.commit(), safefile::Landed::Done);
    QCOMPARE(contentOf(dir.filePath("b.mxy")), QByteArray("new b"));
    safefile::Change writesIt(anyFile);
    QVERIFY(!writesIt.read(linked, &seen));
    writesIt.write(linked, "written without it");
    writesIt.write(dir.filePath("b.mxy"), "newer b");
    QCOMPARE(writesIt.commit(), safefile::Landed::NotDone);
    QVERIFY(QFileInfo(linked).isSymLink());
    QCOMPARE(contentOf(target), QByteArray("outside"));
    QCOMPARE(contentOf(dir.filePath("b.mxy")), QByteArray("new b"));

    // A file that cannot be read is not replaced, not even by a write that
    // did not read it. The change is made as a user who may replace the
    // files of the folder but is bound by their permissions.
    const QString unreadable = dir.filePath("c.mxy");
    QVERIFY(put(unreadable, "kept"));
    QCOMPARE(::chmod(QFile::encodeName(unreadable).constData(), 0200), 0);
    QVERIFY(AsOrdinaryUser::openUp(dir.path(), dir.path(), true));
    {
        AsOrdinaryUser user;
        safefile::Change blind(anyFile);
        blind.write(unreadable, "new c");
        QCOMPARE(blind.commit(), safefile::Landed::NotDone);
    }
    QCOMPARE(::chmod(QFile::encodeName(unreadable).constData(), 0600), 0);
    QCOMPARE(contentOf(unreadable), QByteArray("kept"));
}

void TstCommon::startFinishesARecordedChange()
{
    // A run killed after it recorded its change (two new files beside their
    // old ones, one file to remove) and after the first rename.
    QTemporaryDir dir;
    const auto path = [&dir](const QString &name) { return dir.filePath(name); };
    QVERIFY(put(path("a.mxy"), "new a")); // renamed before the kill
    QVERIFY(put(path("b.mxy"), "old b"));
    QVERIFY(put(path("b.mxy.~examsim-Xy12Zq"), "new b"));
    QVERIFY(put(path("c.mxy"), "old c"));
    QVERIFY(put(path(safefile::intentName()), "examsim change 1\n"
                                              "R\ta.mxy.~examsim-Ab34Cd\ta.mxy\n"
                                              "R\tb.mxy.~examsim-Xy12Zq\tb.mxy\n"
                                              "D\tc.mxy\n"
                                              "end\n"));
    QVERIFY(safefile::finishChanges(dir.path(), anyFile));
    QCOMPARE(contentOf(path("a.mxy")), QByteArray("new a"));
    QCOMPARE(contentOf(path("b.mxy")), QByteArray("new b"));
    QVERIFY(!QFileInfo::exists(path("c.mxy")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.mxy", "b.mxy"}));

    // An intent cut while it was written was never recorded: the change did
    // not happen, its new files go.
    QVERIFY(put(path("a.mxy.~examsim-Ab34Cd"), "newer a"));
    QVERIFY(put(path(safefile::intentName()), "examsim change 1\n"
                                              "R\ta.mxy.~examsim-Ab34Cd\ta.mxy\n"));
    QVERIFY(safefile::finishChanges(dir.path(), anyFile));
    QCOMPARE(contentOf(path("a.mxy")), QByteArray("new a"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.mxy", "b.mxy"}));

    // An intent naming files outside its folder is no intent any kind of
    // change writes: nothing moves, and since no start could follow it, it
    // is given up, which the start says.
    QTemporaryDir outside;
    QVERIFY(put(outside.filePath("x"), "outside"));
    QVERIFY(put(path(safefile::intentName()),
                "examsim change 1\nD\t../" +
                    QFile::encodeName(QFileInfo(outside.path()).fileName()) + "/x\nend\n"));
    QString why;
    QVERIFY(!safefile::finishChanges(dir.path(), anyFile, &why));
    QVERIFY2(why.contains(path(safefile::intentName())) && why.contains("已经放弃"),
             qPrintable(why));
    QCOMPARE(contentOf(outside.filePath("x")), QByteArray("outside"));
    QVERIFY(!QFileInfo::exists(path(safefile::intentName())));

    // Nor may any kind of change name its own intent, or rename a file that
    // is no new file of the program's own written for its target. The
    // files stay as they are; the program's own new files go with the
    // intent.
    for (const QByteArray &entry :
         {QByteArray("D\texamsim.intent"), QByteArray("R\ta.mxy\tb.mxy"),
          QByteArray("R\ta.mxy.~examsim-Ab34Cd\tb.mxy"),
          QByteArray("R\texamsim.intent.~examsim-Ab34Cd\texamsim.intent")}) {
        QVERIFY(put(path("a.mxy.~examsim-Ab34Cd"), "newest a"));
        QVERIFY(put(path("examsim.intent.~examsim-Ab34Cd"), "not an intent"));
        QVERIFY(put(path(safefile::intentName()), "examsim change 1\n" + entry + "\nend\n"));
        QVERIFY2(!safefile::finishChanges(dir.path(), anyFile), entry.constData());
        QCOMPARE(contentOf(path("a.mxy")), QByteArray("new a"));
        QCOMPARE(contentOf(path("b.mxy")), QByteArray("new b"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"a.mxy", "b.mxy"}));
    }
}

void TstCommon::startRemovesItsOwnStaleFilesOnly()
{
    QTemporaryDir dir;
    const QStringList own = {"288862.mxy.~examsim-Ab34Cd", "examsim.intent.~examsim-000000"};
    const QStringList others = {
        "288862.mxy",        "288862.mxy.bak",     "288862.mxy~",
        "notes.txt",         "20240101080000.txt", "288893.mxy.q",
        "288862.mxy.backup", "examsim.lock",       "288862.mxy.~examsim-Ab"};
    for (const QString &name : own + others)
        QVERIFY(put(dir.filePath(name), "x"));
    // A link named like a temporary file is left: it is not ours.
    QVERIFY(QFile::link(dir.filePath("notes.txt"), dir.filePath("288872.mxy.~examsim-Zz99Zz")));
    QVERIFY(safefile::finishChanges(dir.path(), anyFile));
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QStringList expected = others;
    expected.append("288872.mxy.~examsim-Zz99Zz");
    left.sort();
    expected.sort();
    QCOMPARE(left, expected);
}

void TstCommon::infoCodeLines_data()
{
    // Stored lines of the program information files: coded lines are hex
    // pairs of the GBK bytes mixed with the key; a plain line, written by
    // hand, is GBK text as it stands.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");
    QTest::newRow("coded") << infocode::encodeLine(QStringLiteral("演示文稿 Module 05"))
                           << QStringLiteral("演示文稿 Module 05");
    QTest::newRow("coded empty") << QByteArray() << QString();
    QTest::newRow("plain ASCII") << QByteArray("tkdata") << QStringLiteral("tkdata");
    QTest::newRow("plain Chinese, even bytes")
        << gbk::encode(QStringLiteral("演示文稿")) << QStringLiteral("演示文稿");
    QTest::newRow("plain Chinese, odd bytes")
        << gbk::encode(QStringLiteral("第5单元")) << QStringLiteral("第5单元");
    QTest::newRow("plain, hex digits first")
        << gbk::encode(QStringLiteral("AB题库")) << QStringLiteral("AB题库");
    // A plain line of hexadecimal digits only is still plain: a data folder
    // may be named so.
    QTest::newRow("plain, year") << QByteArray("2024") << QStringLiteral("2024");
    QTest::newRow("plain, hex word") << QByteArray("cafe") << QStringLiteral("cafe");
    QTest::newRow("plain, mark and no pairs") << QByteArray("~~5") << QStringLiteral("~~5");
}

void TstCommon::infoCodeLines()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QCOMPARE(infocode::decodeLine(stored), text);
    // Every text also survives its own coding: the mark, then hex digits.
    const QByteArray coded = infocode::encodeLine(text);
    QVERIFY(coded.startsWith(infocode::Mark));
    for (char ch : coded.mid(qsizetype(sizeof(infocode::Mark)) - 1))
        QVERIFY(isxdigit(static_cast<unsigned char>(ch)));
    QCOMPARE(infocode::decodeLine(coded), text);
}

void TstCommon::caseInsensitivePaths()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("ExamData");
    QFile f(dir.filePath("ExamData/000001.MXY"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString asWritten = dir.path() + "\\examdata\\\\000001.mxy";
    QCOMPARE(datapath::resolve(asWritten), dir.filePath("ExamData/000001.MXY"));
    QCOMPARE(datapath::normalize("a\\\\b\\c"), QStringLiteral("a/b/c"));
    QCOMPARE(datapath::resolve(dir.path() + "/nothing/x.mxy"), dir.path() + "/nothing/x.mxy");
    QCOMPARE(datapath::resolveForWrite(dir.path() + "\\EXAMDATA\\new.mxy"),
             dir.filePath("ExamData/new.mxy"));
}

void TstCommon::plainNames()
{
    QVERIFY(datapath::isPlainName("288895.mxy"));
    QVERIFY(!datapath::isPlainName("../x"));
    QVERIFY(!datapath::isPlainName(".."));
    QVERIFY(!datapath::isPlainName("a\\b"));
    QVERIFY(!datapath::isPlainName(""));
    QCOMPARE(datapath::joinPlain("/d\\", "f"), QStringLiteral("/d/f"));
    QCOMPARE(datapath::joinPlain("/d", "../f"), QString());
}

void TstCommon::twipsScale()
{
    resetAppState();
    QCOMPARE(twips::toPixels({1500, 300, 4500, 150}), QRect(100, 20, 300, 10));
    app().cfg.ScaleX = 0.8;
    app().cfg.ScaleY = 0.8;
    // A design value scaled and shown is still one design pixel per pixel.
    QCOMPARE(twips::sx(1500), 1200.0);
    QCOMPARE(twips::toPixelsX(twips::sx(1500)), 100);
    QCOMPARE(twips::toPixelsY(twips::sy(9000)), 600);
    resetAppState();
}

namespace {
class FormB;
class FormA : public SimForm
{
public:
    void formLoad() override;
    int seenFromB = 0;
};
class FormB : public SimForm
{
public:
    void formLoad() override;
    bool keep = false;
    bool queryUnload() override { return !keep; }
};
int loads = 0;
void FormA::formLoad()
{
    ++loads;
    Forms::get<FormB>(); // B touches A while A is loading
}
void FormB::formLoad()
{
    ++loads;
    Forms::get<FormA>()->seenFromB = 1;
}
} // namespace

void TstCommon::formRegistryStoresBeforeLoad()
{
    loads = 0;
    FormA *a = Forms::get<FormA>();
    QCOMPARE(loads, 2); // no second A while A loads
    QCOMPARE(a->seenFromB, 1);
    QVERIFY(Forms::loaded<FormB>());
    QVERIFY(Forms::unload<FormA>());
    QVERIFY(!Forms::loaded<FormA>());
    QPointer<FormA> old(a);
    QVERIFY(old); // deleted later, not under the caller's feet
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstCommon::formRefusesUnload()
{
    FormB *b = Forms::get<FormB>();
    b->keep = true;
    QVERIFY(!Forms::unload<FormB>());
    QVERIFY(Forms::loaded<FormB>());
    b->keep = false;
    QVERIFY(Forms::unload<FormB>());
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstCommon::timerSwitchOnDoesNotRestart()
{
    constexpr int intervalMs = 1000;
    VbTimer t(intervalMs);
    int ticks = 0;
    QElapsedTimer clock;
    qint64 at = -1;
    connect(&t, &VbTimer::tick, [&] {
        ++ticks;
        at = clock.elapsed();
        t.switchOff();
    });
    clock.start();
    t.switchOn();
    QTest::qWait(intervalMs / 2);
    const qint64 again = clock.elapsed();
    t.switchOn(); // must not push the first tick back by the time waited
    QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, testwait::FarAboveLoadMs);
    // A timer started again ticks no sooner than its interval after that,
    // less the twentieth a coarse timer may come early.
    QVERIFY2(at < again + intervalMs * 19 / 20,
             qPrintable(QStringLiteral("%1 ms, started again at %2 ms").arg(at).arg(again)));
    QVERIFY(!t.isEnabled());
}

namespace {

// The tool tip a candidate sees on pointing at the label.
QString pointedToolTip(QLabel *l)
{
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), l->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(l, &help);
    return l->toolTip();
}

} // namespace

void TstCommon::fitLabelElidesALongLine()
{
    FitLabel l;
    const QString list = QStringLiteral("未完成的题目 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    l.setText(list);
    const QFontMetrics fm(l.font());
    l.resize(fm.horizontalAdvance(list) / 2, fm.height());
    QVERIFY(l.isElided());
    const QStringList shown = l.shownLines();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].endsWith(QChar(0x2026)));
    QVERIFY(list.startsWith(shown[0].chopped(1)));
    QVERIFY(fm.horizontalAdvance(shown[0]) <= l.width());
    // At any width the cut falls between two numbers, never inside one: a
    // list cut to "... 13 14 1..." would name question 1. What is shown is
    // the list's first numbers, each whole.
    const QStringList numbers = list.split(u' ');
    for (int width =
             qCeil(QFontMetricsF(l.font()).horizontalAdvance(QStringLiteral("未完成的题目 1…")));
         width < fm.horizontalAdvance(list); width += 2) {
        l.resize(width, fm.height());
        const QString line = l.shownLines().value(0);
        QVERIFY(line.endsWith(QChar(0x2026)));
        const QStringList shownNumbers = line.chopped(1).trimmed().split(u' ');
        QVERIFY2(shownNumbers.size() >= 2 && shownNumbers == numbers.mid(0, shownNumbers.size()),
                 qPrintable(QStringLiteral("%1 at %2").arg(line).arg(width)));
    }
    // A time is not cut inside either.
    const QString time = QStringLiteral("最后考试时间：2024-05-12 14:35");
    l.setText(time);
    l.resize(fm.horizontalAdvance(time) - 2, fm.height());
    QCOMPARE(l.shownLines().value(0), QStringLiteral("最后考试时间：2024-05-12…"));
    l.setText(list);
    l.resize(fm.horizontalAdvance(list) / 2, fm.height());
    QCOMPARE(l.text(), list);
    QCOMPARE(pointedToolTip(&l), list);
    // Wide enough again: drawn whole, the tool tip gone with the need.
    l.resize(fm.horizontalAdvance(list) + 4, fm.height());
    QVERIFY(!l.isElided());
    QCOMPARE(l.shownLines(), QStringList{list});
    QCOMPARE(pointedToolTip(&l), QString());
    // A tool tip of the label's own stays.
    l.setToolTip(QStringLiteral("说明"));
    QCOMPARE(pointedToolTip(&l), QStringLiteral("说明"));
}

void TstCommon::fitLabelShrinksBeforeEliding()
{
    FitLabel l;
    QFont f = l.font();
    f.setPointSizeF(9);
    l.setFont(f);
    const QString time = QStringLiteral("最后考试时间：2024-05-12 14:35");
    l.setText(time);
    const int full = QFontMetrics(f).horizontalAdvance(time);
    l.resize(full * 95 / 100, 20);
    QVERIFY(l.isElided()); // no smaller size allowed yet
    l.setLeastPointSize(8);
    QVERIFY(!l.isElided());
    QVERIFY(l.shownFont().pointSizeF() < 9);
    QVERIFY(l.shownFont().pointSizeF() >= 8);
    QCOMPARE(l.shownLines(), QStringList{time});
    QVERIFY(QFontMetrics(l.shownFont()).horizontalAdvance(time) <= l.width());
    // Too narrow even at the least size: elided at that size.
    l.resize(full / 2, 20);
    QVERIFY(l.isElided());
    QCOMPARE(l.shownFont().pointSizeF(), 8.0);
}

void TstCommon::fitLabelWrapsIntoEvenLines()
{
    FitLabel l;
    l.setWordWrap(true);
    const QString sentence = QStringLiteral("你可能是还没有做本套试题，或者上次得分为0。");
    l.setText(QStringLiteral("\r\n") + sentence +
              QStringLiteral("\r\n请点“开始考试”做本套试题。\r\n"));
    // A width that takes all but the last two characters on one line.
    const QFontMetrics fm(l.font());
    l.resize(fm.horizontalAdvance(sentence.chopped(2)) + 2, fm.lineSpacing() * 8);
    const QStringList lines = l.shownLines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QString());
    QCOMPARE(lines[1] + lines[2], sentence);
    QVERIFY2(qAbs(lines[1].size() - lines[2].size()) <= 2, qPrintable(lines.join(u'|')));
    QCOMPARE(lines[3], QStringLiteral("请点“开始考试”做本套试题。"));
    QVERIFY(!l.isElided());
    for (const QString &line : lines)
        QVERIFY(fm.horizontalAdvance(line) <= l.width());
}

void TstCommon::fitLabelElidesATallText()
{
    FitLabel l;
    l.setWordWrap(true);
    const QString text = QStringLiteral("第一行\n第二行\n第三行\n第四行\n\n");
    l.setText(text);
    const QFontMetrics fm(l.font());
    l.resize(fm.horizontalAdvance(QStringLiteral("第一行……")) + 2, fm.lineSpacing() * 2);
    QVERIFY(l.isElided());
    const QStringList lines = l.shownLines();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("第一行"));
    QVERIFY2(lines[1].startsWith(QStringLiteral("第二")) && lines[1].endsWith(QChar(0x2026)),
             qPrintable(lines[1]));
    QCOMPARE(pointedToolTip(&l), text);
    // Room for the four lines: the empty ones after them cost nothing.
    l.resize(l.width(), fm.lineSpacing() * 4);
    QVERIFY(!l.isElided());
    QCOMPARE(l.shownLines().size(), 4);
}

void TstCommon::fitLabelGrowsFromItsDesign_data()
{
    // The design's rectangle (as a multiple of the text's width and of the
    // font's line, at left 10) and how the label comes out: the design's
    // size, the text's width, the room's width; the design's height or
    // that of the lines.
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<double>("designWidth");
    QTest::addColumn<double>("designHeight");
    QTest::addColumn<double>("room");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::newRow("the design holds the text") << false << 1.5 << 2.0 << 3.0 << "design"
                                               << "design";
    QTest::newRow("lower than its line") << false << 1.5 << 0.6 << 3.0 << "design"
                                         << "lines";
    QTest::newRow("narrower than its text") << false << 0.4 << 2.0 << 3.0 << "text"
                                            << "design";
    QTest::newRow("narrower and lower") << false << 0.4 << 0.6 << 3.0 << "text"
                                        << "lines";
    QTest::newRow("wider than its room, one line") << false << 0.4 << 0.6 << 0.7 << "room"
                                                   << "lines";
    QTest::newRow("wider than its room, wrapping") << true << 0.4 << 0.6 << 0.7 << "room"
                                                   << "lines";
    QTest::newRow("wrapping, within its room") << true << 0.4 << 0.6 << 3.0 << "text"
                                               << "lines";
}

void TstCommon::fitLabelGrowsFromItsDesign()
{
    QFETCH(bool, wraps);
    QFETCH(double, designWidth);
    QFETCH(double, designHeight);
    QFETCH(double, room);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QWidget window;
    window.resize(1000, 400);
    FitLabel l(&window);
    l.setWordWrap(wraps);
    const QString text = QStringLiteral("升级服务的答复无法识别，请稍后再试。");
    l.setText(text);
    const QFontMetricsF fm(l.font());
    const int textWidth = qCeil(fm.horizontalAdvance(text));
    const int line = qCeil(fm.lineSpacing());
    const QRect design(10, 20, qRound(textWidth * designWidth), qRound(line * designHeight));
    const int roomRight = 10 + qRound(textWidth * room);
    l.setDesignRect(design, roomRight);
    QCOMPARE(l.pos(), design.topLeft());
    const int expectedWidth = width == QLatin1String("design") ? design.width()
                              : width == QLatin1String("text") ? textWidth
                                                               : roomRight - 10;
    QCOMPARE(l.width(), expectedWidth);
    const QStringList lines = l.shownLines();
    QCOMPARE(l.height(),
             height == QLatin1String("design") ? design.height() : int(lines.size()) * line);
    // Whole, on as many lines as it needs; elided only where it may not wrap.
    QCOMPARE(l.isElided(), !wraps && width == QLatin1String("room"));
    if (wraps)
        QCOMPARE(lines.join(QString()), text);
    QCOMPARE(lines.size() > 1, wraps && width == QLatin1String("room"));
    for (const QString &shown : lines)
        QVERIFY(fm.horizontalAdvance(shown) <= l.width());
    // A short text again: the design's rectangle, which holds it.
    l.setText(QStringLiteral("题"));
    l.fitText();
    QCOMPARE(l.geometry(), design.united(QRect(design.topLeft(), QSize(1, line))));
}

void TstCommon::listReachStopsWhereArrowsLeadNowhere()
{
    // Ten rows in a view lower than one; the hand is after row 6.
    QListWidget list;
    for (int i = 0; i < 10; ++i)
        list.addItem(QString(QChar(u'a' + i)));
    list.resize(120, 8);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list, testwait::FarAboveLoadMs));
    QScrollBar *bar = list.verticalScrollBar();
    QVERIFY(bar->isVisible());
    using listreach::Way;

    // A click that does not move the list: the bar's value comes back to
    // one seen, and the hand stops on the row where it stands.
    listreach::Approach still;
    QCOMPARE(still.next(&list, 6).way, Way::ArrowDown);
    const listreach::Reach stop = still.next(&list, 6);
    QCOMPARE(stop.way, Way::OutOfReach);
    QCOMPARE(stop.in, list.viewport());

    // Arrows that move the list a pixel a click: no more clicks than rows.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bar->setSingleStep(1);
    bar->setValue(0);
    listreach::Approach slow;
    int clicks = 0;
    listreach::Reach r = slow.next(&list, 6);
    for (; r.way == Way::ArrowDown && clicks <= 20; r = slow.next(&list, 6)) {
        ++clicks;
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    QCOMPARE(r.way, Way::OutOfReach);
    QCOMPARE(clicks, list.count());

    // A row taller than the view is in view with its top at the view's top.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    listreach::Approach reach;
    for (r = reach.next(&list, 6); r.way == Way::ArrowDown; r = reach.next(&list, 6))
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(r.way, Way::OnRow);
    QCOMPARE(list.visualItemRect(list.item(6)).top(), 0);
    QCOMPARE(list.indexAt(r.at).row(), 6);
}

void TstCommon::messageListsNameAFew_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("inLine");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << true << QString();
    QTest::newRow("one") << 1 << true << QStringLiteral("“f1”");
    QTest::newRow("five, all named") << 5 << true << QStringLiteral("“f1”、“f2”、“f3”、“f4”、“f5”");
    QTest::newRow("six, five named and all counted")
        << 6 << true << QStringLiteral("“f1”、“f2”、“f3”、“f4”、“f5”等 6 个文件");
    QTest::newRow("three hundred")
        << 300 << true << QStringLiteral("“f1”、“f2”、“f3”、“f4”、“f5”等 300 个文件");
    QTest::newRow("lines, five") << 5 << false
                                 << QStringLiteral("“f1”\r\n“f2”\r\n“f3”\r\n“f4”\r\n“f5”");
    QTest::newRow("lines, three hundred")
        << 300 << false
        << QStringLiteral("“f1”\r\n“f2”\r\n“f3”\r\n“f4”\r\n“f5”\r\n……共 300 个文件");
}

void TstCommon::messageListsNameAFew()
{
    QFETCH(int, count);
    QFETCH(bool, inLine);
    QFETCH(QString, expected);
    QStringList files;
    for (int i = 1; i <= count; ++i)
        files << QStringLiteral("“f%1”").arg(i);
    QCOMPARE(messagelist::fewOf(files,
                                inLine ? messagelist::Layout::Inline : messagelist::Layout::Lines),
             expected);
}

QTEST_MAIN(TstCommon)
#include "tst_common.moc"

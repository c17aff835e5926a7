// Damaged installations started through the program's start path: the
// candidate is told which file is wrong and what is wrong with it, nothing
// starts, and no file of the installation changes.
#include "common/appstate.h"
#include "common/gbk.h"
#include "common/infocode.h"
#include "exercise/installcheck.h"
#include "platform/fakes.h"
#include "platform/platform.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include "testrecords.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// Every file and folder below root with its kind, size, time and content.
QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> out;
    // Hidden and System entries are listed too, and lstat describes a link itself rather than what
    // it points to, so any added, removed or retyped entry changes the map.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st = {};
        // An entry that vanishes between listing and lstat is left out instead of failing the
        // whole snapshot.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        // The mode carries the permission bits and the time has nanoseconds, so a chmod or a
        // rewrite within the same second still shows as a change.
        QString state = QStringLiteral("%1 %2 %3 %4")
                            .arg(st.st_mode)
                            .arg(st.st_size)
                            .arg(st.st_mtim.tv_sec)
                            .arg(st.st_mtim.tv_nsec);
        // Only regular files are opened and hashed: opening a named pipe for reading would wait
        // for a writer, so the pipe cases only record their stat line.
        if (S_ISREG(st.st_mode)) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                state +=
                    u' ' +
                    QString::fromLatin1(
                        QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        }
        out.insert(path, state);
    }
    return out;
}

// False when the file cannot be opened or fewer bytes are written than given; an empty array
// truncates the file to zero length.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Fails without making the folder if the file could not be removed, so a damage step never reports
// success half done.
bool replaceByFolder(const QString &path)
{
    return QFile::remove(path) && QDir().mkdir(path);
}

// The result of the removal is ignored, so this also works where nothing was there; mkfifo fails
// if the path still exists.
bool replaceByPipe(const QString &path)
{
    QFile::remove(path);
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

} // namespace

// Each case builds a fresh installation in m_dir, runs the start checks and reads what they asked
// the candidate through the fake prompt.
class TstDamagedInstall : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void soundInstallationStarts();
    void plainFolderNameOfHexDigits();
    void damaged_data();
    void damaged();

private:
    // A small installation of our own: program information, data folder
    // with one unit (two questions), record folder.
    void writeInstallation(const QByteArray &folderLine = infocode::encodeLine("tkdata"),
                           const QString &folder = QStringLiteral("tkdata"));
    QString path(const QString &relative) const { return m_dir.path() + u'/' + relative; }

    // One temporary folder for the whole run; cleanup empties and recreates it between cases
    // rather than replacing it.
    QTemporaryDir m_dir;
    // Collects every message the start checks show, as one string each; cleared by init.
    platform::FakePrompt m_prompt;
    // While set, the start checks' prompts go to m_prompt; released in cleanup before files are
    // touched.
    std::unique_ptr<platform::ScopedServices> m_scope;
};

void TstDamagedInstall::init()
{
    // Global program state left by a previous case would otherwise change what startChecks
    // decides.
    resetAppState();
    QVERIFY(m_dir.isValid());
    m_prompt.questions.clear();
    m_scope = std::make_unique<platform::ScopedServices>(platform::Services{.prompt = &m_prompt});
}

void TstDamagedInstall::cleanup()
{
    // The fake prompt is unhooked first, so nothing cleanup does can reach it.
    m_scope.reset();
    // Leave the folder removable whatever a case did to it.
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    QDirIterator it(m_dir.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0755);
    QDir(m_dir.path()).removeRecursively();
    // The next case writes into the same path, so it must exist again.
    QDir().mkpath(m_dir.path());
}

void TstDamagedInstall::writeInstallation(const QByteArray &folderLine, const QString &folder)
{
    const QByteArray info = infocode::encodeLine(QStringLiteral("演示文稿")) + "\r\n" +
                            infocode::encodeLine(QStringLiteral("演示")) + "\r\n" + folderLine +
                            "\r\n" + infocode::encodeLine(QStringLiteral("05")) + "\r\n";
    QVERIFY(writeBytes(path("ver.txt"), info));
    const QString data = path(folder) + u'/';
    QVERIFY(QDir().mkpath(data));
    QVERIFY(QDir().mkpath(path("ksdata")));
    // The unit's task texts: two questions, which the steps file below must cover.
    QVERIFY(gbk::writeLines(data + "288870.mxy", {QStringLiteral("000102单击第3张幻灯片。"),
                                                  QStringLiteral("000201按F5键放映。")}));
    // Three step records, so cutting the file short leaves fewer lines than the question's three
    // steps.
    QVERIFY(gbk::writeLines(data + "288820.mxy", {makeRecord({{12, "300000"}}),
                                                  makeRecord({{8, "9999"}, {12, "300000"}}),
                                                  makeRecord({{8, "9999"}, {12, "300000"}})}));
    QVERIFY(gbk::writeLines(data + "288890.mxy", {QStringLiteral("001甲")}));
    // a second unit of one question
    QVERIFY(gbk::writeLines(data + "288871.mxy", {QStringLiteral("000101按F5键放映。")}));
    QVERIFY(gbk::writeLines(data + "288821.mxy", {makeRecord({{8, "9999"}, {12, "300000"}})}));
    // one paper of the two units' questions, the second unit's count line
    QVERIFY(gbk::writeLines(data + "288891.mxy",
                            {QStringLiteral("0102"), QStringLiteral("0201"),
                             QStringLiteral("000100020101").repeated(13) + "0001"}));
}

void TstDamagedInstall::soundInstallationStarts()
{
    writeInstallation();
    // Taken after writing, so the comparison shows startChecks changed nothing in a sound
    // installation.
    const auto before = snapshot(m_dir.path());
    QVERIFY(installcheck::startChecks(m_dir.path()));
    QCOMPARE(m_prompt.questions, QStringList());
    QCOMPARE(snapshot(m_dir.path()), before);
    // the start makes a missing record folder itself
    QVERIFY(QDir(path("ksdata")).removeRecursively());
    QVERIFY(installcheck::startChecks(m_dir.path()));
    QCOMPARE(m_prompt.questions, QStringList());
}

void TstDamagedInstall::plainFolderNameOfHexDigits()
{
    // A hand-written program information file naming a data folder of
    // hexadecimal digits only: the name stands as written.
    for (const char *name : {"2024", "cafe"}) {
        // The folder line is passed raw, not encoded, to mimic a hand-edited file.
        writeInstallation(QByteArray(name), QString::fromLatin1(name));
        QVERIFY(installcheck::startChecks(m_dir.path()));
        QCOMPARE(m_prompt.questions, QStringList());
        // Both names run inside one test function, so the folder and state are reset by hand
        // before the next name.
        cleanup();
        init();
    }
}

void TstDamagedInstall::damaged_data()
{
    QTest::addColumn<QString>("file"); // relative to the program folder
    QTest::addColumn<QString>("what"); // part of the message
    // Each damage returns false if it could not be applied; damaged then fails at once instead of
    // checking an installation that was never broken.
    QTest::addColumn<std::function<bool(const QString &)>>("damage");
    using Damage = std::function<bool(const QString &)>;
    const Damage remove = [](const QString &p) { return QFile::remove(p); };
    const Damage empty = [](const QString &p) { return writeBytes(p, QByteArray()); };
    const Damage folder = [](const QString &p) { return replaceByFolder(p); };
    const Damage pipe = [](const QString &p) { return replaceByPipe(p); };
    const Damage junk = [](const QString &p) {
        // The length is given because the bytes contain zeros; without it the array would stop at
        // the first zero byte.
        return writeBytes(p, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\x7f\xff\x01/..\\x", 24));
    };

    QTest::newRow("info missing") << "ver.txt"
                                  << "不存在" << remove;
    QTest::newRow("info empty") << "ver.txt"
                                << "是空文件" << empty;
    QTest::newRow("info junk") << "ver.txt"
                               << "已损坏" << junk;
    QTest::newRow("info folder") << "ver.txt"
                                 << "是一个文件夹，不是文件" << folder;
    QTest::newRow("info pipe") << "ver.txt"
                               << "不是普通文件" << pipe;
    QTest::newRow("info truncated") << "ver.txt"
                                    << "第3行没有写明题库文件夹" << Damage([](const QString &p) {
                                           QFile f(p);
                                           return f.resize(20);
                                       });

    QTest::newRow("data folder missing")
        << "tkdata"
        << "不存在" << Damage([](const QString &p) { return QDir(p).removeRecursively(); });
    QTest::newRow("data folder is a file")
        << "tkdata"
        << "不是文件夹" << Damage([](const QString &p) {
               return QDir(p).removeRecursively() && writeBytes(p, "x");
           });

    QTest::newRow("task missing") << "tkdata/288870.mxy"
                                  << "不存在" << remove;
    QTest::newRow("task empty") << "tkdata/288870.mxy"
                                << "是空文件" << empty;
    QTest::newRow("task junk") << "tkdata/288870.mxy"
                               << "已损坏" << junk;
    QTest::newRow("task folder") << "tkdata/288870.mxy"
                                 << "是一个文件夹，不是文件" << folder;
    QTest::newRow("task pipe") << "tkdata/288870.mxy"
                               << "不是普通文件" << pipe;

    QTest::newRow("steps missing") << "tkdata/288820.mxy"
                                   << "不存在" << remove;
    QTest::newRow("steps empty") << "tkdata/288820.mxy"
                                 << "是空文件" << empty;
    QTest::newRow("steps junk") << "tkdata/288820.mxy"
                                << "不是步骤记录" << junk;
    QTest::newRow("steps truncated")
        << "tkdata/288820.mxy"
        << "不完整：题目共有3步，文件只有2行" << Damage([](const QString &p) {
               QFile f(p);
               // The file is cut inside its records, so the check must count two complete lines
               // against three steps.
               return f.resize(216 + 100);
           });
    QTest::newRow("steps folder") << "tkdata/288820.mxy"
                                  << "是一个文件夹，不是文件" << folder;
    QTest::newRow("steps pipe") << "tkdata/288820.mxy"
                                << "不是普通文件" << pipe;

    QTest::newRow("step texts missing") << "tkdata/288890.mxy"
                                        << "不存在" << remove;
    QTest::newRow("step texts pipe") << "tkdata/288890.mxy"
                                     << "不是普通文件" << pipe;

    QTest::newRow("second unit's steps junk") << "tkdata/288821.mxy"
                                              << "不是步骤记录" << junk;
    QTest::newRow("second unit's tasks missing") << "tkdata/288871.mxy"
                                                 << "不存在" << remove;
    // The learning progress is fitted to the paper list's counts: a list
    // that does not give every unit's count cannot be used.
    QTest::newRow("paper list missing") << "tkdata/288891.mxy"
                                        << "不存在" << remove;
    QTest::newRow("paper list pipe") << "tkdata/288891.mxy"
                                     << "不是普通文件" << pipe;
    // A web server's error page in place of the list: no second line gives the counts.
    QTest::newRow("paper list is an error page")
        << "tkdata/288891.mxy"
        << "第2行没有写明各单元的题数" << Damage([](const QString &p) {
               return writeBytes(p, "<html>\r\n<head><title>502 Bad Gateway</title></head>\r\n");
           });
    // A second line is present but gives counts for only one of the two units.
    QTest::newRow("paper list of an error text")
        << "tkdata/288891.mxy"
        << "第2行只写明了1个单元的题数，题库有2个单元"
        << Damage([](const QString &p) { return writeBytes(p, "0102\r\n502 Bad Gateway\r\n"); });
    QTest::newRow("paper list without a count line")
        << "tkdata/288891.mxy"
        << "第2行没有写明各单元的题数"
        << Damage([](const QString &p) { return writeBytes(p, "0102\r\n"); });
    QTest::newRow("paper list counts fewer units than line 1")
        << "tkdata/288891.mxy"
        << "题库有3个单元"
        << Damage([](const QString &p) { return writeBytes(p, "0103\r\n0201\r\n"); });
    QTest::newRow("records a file") << "ksdata"
                                    << "不是文件夹" << Damage([](const QString &p) {
                                           return QDir(p).removeRecursively() && writeBytes(p, "x");
                                       });
    QTest::newRow("records read-only")
        << "ksdata"
        << "是只读的" << Damage([](const QString &p) {
               // Mode 0555 leaves the folder readable but not writable, so records could not be
               // saved there.
               return ::chmod(QFile::encodeName(p).constData(), 0555) == 0;
           });
    // The start would make it, but cannot: a lock asked for in it would
    // name a file that is not there.
    QTest::newRow("records missing in a read-only program folder")
        << "ksdata"
        << "不存在，也无法建立（软件文件夹是只读的）" << Damage([](const QString &p) {
               // Removes ksdata and then makes its parent, the program folder, read-only, so the
               // start cannot recreate it.
               return QDir(p).removeRecursively() &&
                      ::chmod(QFile::encodeName(QFileInfo(p).path()).constData(), 0555) == 0;
           });
}

void TstDamagedInstall::damaged()
{
    QFETCH(QString, file);
    QFETCH(QString, what);
    QFETCH(std::function<bool(const QString &)>, damage);
    writeInstallation();
    // The damage is applied before the snapshot, so only changes made by startChecks count against
    // it.
    QVERIFY(damage(path(file)));
    const auto before = snapshot(m_dir.path());

    // Any damaged installation must stop the start.
    QVERIFY(!installcheck::startChecks(m_dir.path()));

    // Exactly one message: the candidate is told once, and no second prompt follows the first
    // failure.
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString shown = m_prompt.questions.first();
    // The message must open with the prompt's caption followed by "|".
    QVERIFY2(shown.startsWith(QStringLiteral("系统提示|")), qPrintable(shown));
    // The path is looked for with native separators, as the message shows it to the candidate.
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path(file))), qPrintable(shown));
    QVERIFY2(shown.contains(what), qPrintable(shown));
    // Nothing may be created, repaired or touched, including times and permissions, by a failed
    // start.
    QCOMPARE(snapshot(m_dir.path()), before);
}

QTEST_MAIN(TstDamagedInstall)
#include "tst_damagedinstall.moc"

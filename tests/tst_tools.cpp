// The command-line tools as someone runs them by hand, in a folder of their
// own: --help and -h give the usage the README's Tools table gives (status
// 0); a command line a tool does not take is refused in one line, with
// nothing written (status 2); a tool that fails at what it was asked says so
// in one line (status 1), so that a script tells the one from the other.

#include "samplebank/bank.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// The folder of the tools, which holds the sample installation the build
// writes beside them.
QString binDir()
{
    return qEnvironmentVariable("EXAMSIM_BIN_DIR");
}

// Runs a tool built beside the tests in dir, with the environment's
// variables and those of extra ("NAME=value").
Run runTool(const QString &tool, const QStringList &args, const QString &dir,
            const QStringList &extra = {})
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt's note on a missing runtime folder is no line of the tool's.
    static QTemporaryDir runtime;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const QString &e : extra)
        env.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
    p.setProcessEnvironment(env);
    p.start(binDir() + u'/' + tool, args);
    Run r;
    // A tool may take long on a busy machine, the more so in a sanitizer
    // build: a tool that never ends is caught by the test's own time-out, so
    // the wait ends once the tool has, or when it could not be run.
    if (!p.waitForFinished(-1)) {
        r.err = QStringLiteral("%1 did not run to its end: %2").arg(tool, p.errorString());
        return r;
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Everything in dir, hidden files and folders too.
QStringList contents(const QString &dir)
{
    QStringList found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(dir).relativeFilePath(it.next());
    return found;
}

// The command forms of a usage text: its first paragraph, "usage: " left
// out.
QStringList usageForms(const QString &usage)
{
    QStringList forms;
    for (const QString &line : usage.split(u'\n')) {
        if (line.trimmed().isEmpty())
            break;
        QString form = line.trimmed();
        if (form.startsWith(QLatin1String("usage: ")))
            form = form.mid(7).trimmed();
        forms << form;
    }
    return forms;
}

// Every tool the build makes.
const QStringList Tools = QStringLiteral(EXAMSIM_TOOLS).split(u',', Qt::SkipEmptyParts);

} // namespace

class TstTools : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void helpGivesTheUsage_data();
    void helpGivesTheUsage();
    void refusedInOneLine_data();
    void refusedInOneLine();
    void failureInOneLine_data();
    void failureInOneLine();
    void doneWithStatus0();

private:
    // The README's Tools table: each tool's command forms.
    QMap<QString, QStringList> m_readme;
};

void TstTools::initTestCase()
{
    QFile readme(QStringLiteral(EXAMSIM_README));
    QVERIFY2(readme.open(QIODevice::ReadOnly), EXAMSIM_README);
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype from = text.indexOf(QLatin1String("\n## Tools"));
    QVERIFY(from >= 0);
    const qsizetype to = text.indexOf(QLatin1String("\n## "), from + 1);
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|"),
                                        QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(text.mid(from, to - from)); it.hasNext();) {
        const QString form = it.next().captured(1);
        m_readme[form.section(u' ', 0, 0)] << form;
    }
    QVERIFY(!Tools.isEmpty());
    for (const QString &tool : m_readme.keys())
        QVERIFY2(Tools.contains(tool), qPrintable(tool + QStringLiteral(" is not built")));
    for (const QString &tool : Tools) {
        QVERIFY2(m_readme.contains(tool),
                 qPrintable(tool + QStringLiteral(" is not in the README")));
        QVERIFY2(QFile::exists(qEnvironmentVariable("EXAMSIM_BIN_DIR") + u'/' + tool),
                 qPrintable(tool + QStringLiteral(" is not built beside the tests")));
    }
}

void TstTools::helpGivesTheUsage_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    for (const QString &tool : Tools) {
        QTest::addRow("%s --help", qPrintable(tool)) << tool << QStringList{"--help"};
        QTest::addRow("%s -h", qPrintable(tool)) << tool << QStringList{"-h"};
    }
    // Help wins over what else is given: no installation is written into
    // the folder named.
    QTest::newRow("samplebank out --help") << "samplebank" << QStringList{"out", "--help"};
    QTest::newRow("demobench --check out -h") << "demobench" << QStringList{"--check", "out", "-h"};
}

void TstTools::helpGivesTheUsage()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run r = runTool(tool, args, dir.path());
    QVERIFY2(r.status == 0, qPrintable(QString::number(r.status) + u' ' + r.err));
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QVERIFY2(r.out.startsWith(QLatin1String("usage: ") + tool), qPrintable(r.out));
    // Its command forms are the README's.
    QStringList forms = usageForms(r.out);
    QStringList readme = m_readme.value(tool);
    forms.sort();
    readme.sort();
    QCOMPARE(forms, readme);
    QCOMPARE(contents(dir.path()), QStringList());
}

void TstTools::refusedInOneLine_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("says");
    for (const QString &tool : Tools)
        QTest::addRow("%s --bogus", qPrintable(tool))
            << tool << QStringList{"--bogus"} << "--bogus";
    // A folder to write into that looks like an option is taken for one.
    QTest::newRow("samplebank -x") << "samplebank" << QStringList{"-x"} << "-x";
    QTest::newRow("samplebank, no folder") << "samplebank" << QStringList{} << "folder";
    // Folders a tool reads that are not there.
    QTest::newRow("samplebank --preview, no folder")
        << "samplebank" << QStringList{"--preview", "missing", "0", "1", "1", "out.png"}
        << "missing";
    QTest::newRow("samplebank --shot, no unit")
        << "samplebank" << QStringList{"--shot", ".", "first", "1", "1", "out.png"} << "unit";
    QTest::newRow("demobench, no folder") << "demobench" << QStringList{"missing"} << "missing";
    QTest::newRow("demobench --check, no folder")
        << "demobench" << QStringList{"--check", "missing"} << "missing";
    QTest::newRow("demobench --check without its folder")
        << "demobench" << QStringList{"--check"} << "--check";
    QTest::newRow("demobench --scale without --check")
        << "demobench" << QStringList{"--scale", "2/3"} << "--scale";
    QTest::newRow("stepbench, no folder") << "stepbench" << QStringList{"missing"} << "missing";
    QTest::newRow("stepbench, rounds no number")
        << "stepbench" << QStringList{".", "many"} << "many";
    QTest::newRow("homebench, no folder") << "homebench" << QStringList{"missing"} << "missing";
    QTest::newRow("homebench --density, no folder")
        << "homebench" << QStringList{"--density", "missing"} << "missing";
    QTest::newRow("homebench, no rounds") << "homebench" << QStringList{".", "0"} << "0";
    QTest::newRow("installbench, an argument")
        << "installbench" << QStringList{"extra"} << "no arguments";
    QTest::newRow("layout-dump, an argument")
        << "layout-dump" << QStringList{"extra"} << "no arguments";
    // A folder without the bank a tool reads, and a question or step the
    // bank does not have: a mistyped name is no finding and no failure.
    const QString bank = binDir();
    QTest::newRow("samplebank --shot, no such step")
        << "samplebank" << QStringList{"--shot", bank, "0", "1", "99", "out.png"} << "steps";
    QTest::newRow("samplebank --preview, no such question")
        << "samplebank" << QStringList{"--preview", bank, "0", "999", "1", "out.png"}
        << "no question 999";
    // Units count from 0: the bank's unit count is one past its last unit.
    const QString pastLast = QString::number(samplebank::UnitCount);
    QTest::newRow("samplebank --shot, no such unit")
        << "samplebank" << QStringList{"--shot", bank, pastLast, "1", "1", "out.png"}
        << "no question 1 of unit " + pastLast + " in";
    QTest::newRow("demobench --check, no such question")
        << "demobench" << QStringList{"--check", bank, "--only", "u9q99"} << "no question u9q99";
    QTest::newRow("demobench, no such question")
        << "demobench" << QStringList{bank, "--only", "u9q99"} << "no question u9q99";
    QTest::newRow("demobench --check, no bank")
        << "demobench" << QStringList{"--check", "."} << "no question bank";
    QTest::newRow("stepbench, no bank") << "stepbench" << QStringList{"."} << "no sample bank";
    QTest::newRow("homebench, no installation")
        << "homebench" << QStringList{"."} << "no installation";
    QTest::newRow("homebench --density, no installation")
        << "homebench" << QStringList{"--density", "."} << "no installation";
}

void TstTools::refusedInOneLine()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run r = runTool(tool, args, dir.path());
    QVERIFY2(r.status == 2, qPrintable(QString::number(r.status) + u' ' + r.err));
    QVERIFY2(r.out.isEmpty(), qPrintable(r.out));
    // One line, naming the tool and what it refused.
    QVERIFY2(r.err.endsWith(u'\n') && r.err.count(u'\n') == 1, qPrintable(r.err));
    QVERIFY2(r.err.startsWith(tool + QStringLiteral(": ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QCOMPARE(contents(dir.path()), QStringList());
}

void TstTools::failureInOneLine_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QString>("says");
    const QString bank = binDir();
    // A temporary folder that cannot be made: a file stands for it.
    const QStringList noTemp{QStringLiteral("TMPDIR=") + bank + QStringLiteral("/ver.txt")};
    QTest::newRow("samplebank, a folder it cannot write")
        << "samplebank" << QStringList{bank + "/ver.txt/bank"} << QStringList{} << "ver.txt";
    QTest::newRow("samplebank --shot, a picture it cannot write")
        << "samplebank" << QStringList{"--shot", bank, "0", "1", "1", "missing/out.png"}
        << QStringList{} << "cannot write missing/out.png";
    QTest::newRow("stepbench, no sample bank written")
        << "stepbench" << QStringList{} << noTemp << "cannot write the sample bank";
    QTest::newRow("demobench, no sample bank written")
        << "demobench" << QStringList{} << noTemp << "cannot write the sample bank";
    QTest::newRow("homebench, no copy made")
        << "homebench" << QStringList{bank} << noTemp << "cannot copy";
    QTest::newRow("homebench --density, no copy made")
        << "homebench" << QStringList{"--density", bank} << noTemp << "cannot copy";
    QTest::newRow("installbench, no update installed")
        << "installbench" << QStringList{} << noTemp << "the install failed";
}

void TstTools::failureInOneLine()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(QStringList, env);
    QFETCH(QString, says);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run r = runTool(tool, args, dir.path(), env);
    QVERIFY2(r.status == 1, qPrintable(QString::number(r.status) + u' ' + r.err));
    QVERIFY2(r.err.endsWith(u'\n') && r.err.count(u'\n') == 1, qPrintable(r.err));
    QVERIFY2(r.err.startsWith(tool + QStringLiteral(": ")), qPrintable(r.err));
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    QCOMPARE(contents(dir.path()), QStringList());
}

void TstTools::doneWithStatus0()
{
    // The quick ones, done: status 0 and nothing on standard error.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Run r = runTool(QStringLiteral("layout-dump"), {}, dir.path());
    QVERIFY2(r.status == 0 && r.err.isEmpty() && !r.out.isEmpty(), qPrintable(r.err));
    r = runTool(QStringLiteral("samplebank"), {"--shot", binDir(), "0", "1", "1", "out.png"},
                dir.path());
    QVERIFY2(r.status == 0 && r.err.isEmpty(), qPrintable(r.err));
    QCOMPARE(contents(dir.path()), QStringList{"out.png"});
}

QTEST_GUILESS_MAIN(TstTools)
#include "tst_tools.moc"

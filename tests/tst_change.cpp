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
#include "updatefixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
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
            names.insert(name, "<link to " + QFile::encodeName(it.fileInfo().symLinkTarget()) +
                                   '>');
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

// What is put under the name of a new file, or in the place of a file.
enum class Odd {
    Link,
    Pipe,
    Folder,
    Immutable,
    AppendOnly,
};

// Puts the odd thing at path (the file there, if any, gone first unless it
// is marked); false when it cannot be made here.
bool makeOdd(const QString &path, Odd odd, const QString &elsewhere)
{
    switch (odd) {
    case Odd::Link:
        QFile::remove(path);
        return QFile::link(elsewhere, path);
    case Odd::Pipe:
        QFile::remove(path);
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    case Odd::Folder:
        QFile::remove(path);
        return QDir().mkdir(path);
    case Odd::Immutable:
        return fileflags::set(path, fileflags::Flag::Immutable);
    case Odd::AppendOnly:
        return fileflags::set(path, fileflags::Flag::AppendOnly);
    }
    return false;
}

// The folder whose files a step hook changes, and how.
struct Swap
{
    QString watched;    // once this file no longer holds watchedOld ...
    QByteArray watchedOld;
    QString victim;     // ... this one is made odd
    Odd odd = Odd::Immutable;
    QString elsewhere;
    bool done = false;
};
Swap swap;

void swapAfterFirstRename()
{
    if (swap.done)
        return;
    QFile f(swap.watched);
    if (f.open(QIODevice::ReadOnly) && f.readAll() == swap.watchedOld)
        return;
    swap.done = true;
    makeOdd(swap.victim, swap.odd, swap.elsewhere);
}

} // namespace

Q_DECLARE_METATYPE(Odd)

class TstChange : public QObject
{
    Q_OBJECT
private slots:
    void startRefusesAnOddEntryWhole_data();
    void startRefusesAnOddEntryWhole();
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TstChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_change.moc"

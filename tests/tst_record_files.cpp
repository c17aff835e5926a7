// Record files with something else in their place: a link to a file outside
// the installation, a link to nothing, a folder, a named pipe, a file that
// cannot be read, a file (sparse) of 2 GB. The home page's build and commands and the writers of an
// exercise's end and of an exam go on; the candidate is told which file could
// not be used, nothing outside the installation changes, what stands in the
// file's place is left as it is, and the records that belong with it are kept
// rather than written without it.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/vemobutton.h"
#include "exercise/records.h"
#include "home/frmfengmian.h"
#include "home/homestate.h"
#include "homefixture.h"
#include "ordinaryuser.h"
#include "platform/fakes.h"

#include <QDirIterator>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

enum class Damage { LinkOutside, Dangling, Folder, Pipe, Unreadable, Huge };

// What the home page and the exercises do with the records in a row.
enum Op : unsigned {
    Build = 1,        // the page build (every start, every return)
    Practice = 2,     // the end of a unit practice: progress, bookmarks
    Exam = 4,         // the end of a mock exam: bookmarks, wrong list, latest exam, result
    PaperReview = 8,  // the end of a paper's wrong-question review
    NewPaper = 16,    // a new random paper
    DeletePaper = 32, // a saved random paper deleted
    ClearBookmarks = 64,
    ClearWrong = 128,
};

// Every file and folder below root: kind, inode, size and content (of files
// of a sensible size).
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st = {};
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        QByteArray state = QByteArray::number(st.st_mode) + ' ' + QByteArray::number(st.st_ino) +
                           ' ' + QByteArray::number(qint64(st.st_size));
        if (S_ISLNK(st.st_mode)) {
            state += " -> " + QFile::encodeName(QFile::symLinkTarget(path));
        } else if (S_ISREG(st.st_mode) && st.st_size < 1024 * 1024) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly))
                state += ' ' + f.readAll();
        }
        out.insert(path, state);
    }
    return out;
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString paper(int first)
{
    // 40 different codes of the fixture's bank (units of 12, 15 and 14).
    QString codes;
    for (int k = 0; k < 40; ++k) {
        const int n = (first + k) % 41;
        const int unit = n < 12 ? 0 : (n < 27 ? 1 : 2);
        const int item = n < 12 ? n + 1 : (n < 27 ? n - 11 : n - 26);
        codes += QStringLiteral("%1").arg(unit * 100 + item, 4, 10, QChar(u'0'));
    }
    return codes;
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class TstRecordFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void somethingElseInPlace_data();
    void somethingElseInPlace();

private:
    // Writes the records of a candidate with a history: bookmarks, wrong
    // questions, progress, results, two saved random papers and their
    // latest exams, a fixed paper's latest exam.
    void writeRecords(const HomeFixture &fx);
    // Runs the operations on the installation; the boxes of the page are
    // answered "yes" and their texts kept.
    void run(const HomeFixture &fx, unsigned ops);
    void answerBoxes();

    platform::FakePrompt m_prompt;
    platform::FakeSingleInstance m_instance;
    std::unique_ptr<platform::ScopedServices> m_services;
    QStringList m_boxes;
    QPointer<QTimer> m_answer;
};

void TstRecordFiles::init()
{
    m_prompt = {};
    m_boxes.clear();
    platform::Services s;
    s.prompt = &m_prompt;
    s.instance = &m_instance;
    m_services = std::make_unique<platform::ScopedServices>(s);
    home::setEndHandler([](int) {});
    home::setHandOver([] {});
}

void TstRecordFiles::cleanup()
{
    delete m_answer.data();
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home::setEndHandler({});
    home::setHandOver({});
    m_services.reset();
}

void TstRecordFiles::answerBoxes()
{
    delete m_answer.data();
    m_answer = new QTimer(this);
    connect(m_answer, &QTimer::timeout, this, [this] {
        FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>();
        if (!box || !box->isVisible() || !box->LblClick[1]->isVisible())
            return;
        m_boxes.append(box->LblTitle->text() + u'|' + box->LblPrompt->text());
        QTest::mouseClick(box->LblClick[1], Qt::LeftButton);
    });
    m_answer->start(5);
}

void TstRecordFiles::writeRecords(const HomeFixture &fx)
{
    QVERIFY(fx.setLines(fx.recordPath("288862"), {"000100020103"}));
    QVERIFY(fx.setLines(fx.recordPath("288872"), {"TFF"}));
    QVERIFY(fx.setLines(fx.recordPath("288863"), {"01010102"}));
    QVERIFY(fx.setLines(fx.recordPath("288873"), {"FT"}));
    QVERIFY(fx.setLines(fx.recordPath("288893"),
                        {"TTFFTFFFFFFF", "FFFFFFFFFFFFFFT", "TTTTTTTTTTTTTT", ""}));
    QStringList results;
    for (int s = 0; s < 30; ++s)
        results << QStringLiteral("2024-01-%1 08:00:00").arg(s + 1, 2, 10, QChar(u'0'))
                << QString::number(s) << "E";
    results.append(QString());
    QVERIFY(fx.setLines(fx.recordPath("288892"), results));
    QVERIFY(fx.setLines(fx.recordPath("288891"), {paper(3), paper(7), ""}));
    QVERIFY(fx.setLines(fx.recordPath("182420"), {"0003"}));
    QVERIFY(fx.setLines(fx.recordPath("182421"), {"0004"}));
    QVERIFY(fx.setLines(fx.recordPath("182403"), {"0001000201010102"}));
}

void TstRecordFiles::run(const HomeFixture &fx, unsigned ops)
{
    resetAppState();
    home::resetModule();
    home::clearEnding();
    fx.start();
    answerBoxes();
    FrmFengmian *page = Forms::get<FrmFengmian>();
    const QString dir = records::folder();
    auto &ex = app().ex;
    if (ops & Practice) {
        // Unit 0: question 1 completed, question 2 marked.
        ex.ExerciseMode = 20;
        ex.PaperNo = 0;
        ex.QuestionCount = 12;
        for (int i = 1; i <= 12; ++i) {
            ex.QuestionCode[i] = i;
            ex.QuestionState[i] = i == 1 ? 5 : (i == 2 ? 3 : 1);
        }
        records::writeEndOfExercise(dir, ex, 3, [] { return true; });
    }
    if (ops & Exam) {
        // Fixed paper 3: questions 1 to 20 completed, 21 marked.
        const QStringList list = fx.lines(fx.dataPath("288891"));
        ex.ExerciseMode = 0;
        ex.PaperNo = 3;
        ex.SetIndex = 3;
        ex.QuestionCount = 40;
        for (int i = 1; i <= 40; ++i) {
            ex.QuestionCode[i] = list.value(5).mid(4 * (i - 1), 4).toInt();
            ex.QuestionState[i] = i <= 20 ? 5 : (i == 21 ? 3 : 1);
        }
        records::writeExamRecords(dir, ex, true, "2024-03-03 09:00:00", "2024-03-03 10:00:00");
    }
    if (ops & PaperReview) {
        ex.ExerciseMode = 2;
        ex.PaperNo = 17;
        ex.SetIndex = 3;
        ex.QuestionCount = 4;
        const int codes[] = {1, 2, 101, 102};
        for (int i = 1; i <= 4; ++i) {
            ex.QuestionCode[i] = codes[i - 1];
            ex.QuestionState[i] = i == 1 ? 5 : 1;
        }
        records::writeEndOfExercise(dir, ex, 3, [] { return true; });
    }
    if (ops & ClearBookmarks)
        page->ClickBotn_Click(23);
    if (ops & ClearWrong)
        page->ClickBotn_Click(25);
    if (ops & DeletePaper)
        page->LblShiJuanDel_Click(20);
    if (ops & NewPaper) {
        page->ClickBotn_Click(30);
        page->ClickBotn_Click(21);
    }
    delete m_answer.data();
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TstRecordFiles::somethingElseInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<unsigned>("ops");
    QTest::addColumn<QStringList>("kept");   // left as they were: they belong with the file
    QTest::addColumn<QStringList>("landed"); // written as without the damage

    struct Row
    {
        const char *file;
        unsigned ops;
        QStringList kept;
        QStringList landed;
    };
    const QList<Row> rows = {
        {"288893", Build | Practice, {}, {"288862", "288872"}},
        {"288862", Build | Practice | ClearBookmarks, {"288872"}, {"288893"}},
        {"288872", Build | Practice | ClearBookmarks, {"288862"}, {"288893"}},
        {"288863", Build | Exam | ClearWrong, {"288873"}, {"288862", "288872", "288892", "182403"}},
        {"288873", Build | Exam | ClearWrong, {"288863"}, {"288862", "288872", "288892", "182403"}},
        {"288892",
         Build | Exam | NewPaper | DeletePaper,
         {"182403", "288863", "288873", "288891", "182420", "182421"},
         {"288862", "288872"}},
        {"288891", Build | NewPaper | DeletePaper, {"288892", "182420", "182421"}, {}},
        {"182420", Build | NewPaper | DeletePaper, {"288891", "288892", "182421"}, {}},
        {"182403",
         Build | Exam | PaperReview,
         {"288892", "288863", "288873"},
         {"288862", "288872"}},
    };
    const QList<QPair<Damage, const char *>> damages = {{Damage::LinkOutside, "link outside"},
                                                        {Damage::Dangling, "dangling link"},
                                                        {Damage::Folder, "folder"},
                                                        {Damage::Pipe, "pipe"},
                                                        {Damage::Unreadable, "unreadable"},
                                                        {Damage::Huge, "2 GB"}};
    for (const Row &r : rows)
        for (const auto &d : damages)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(r.file, d.second)))
                << QString::fromLatin1(r.file) << d.first << r.ops << r.kept << r.landed;
}

void TstRecordFiles::somethingElseInPlace()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    QFETCH(unsigned, ops);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, landed);

    // What the same operations write without the damage.
    QTemporaryDir referenceDir;
    HomeFixture reference;
    reference.programDir = referenceDir.path();
    QVERIFY(reference.write());
    writeRecords(reference);
    run(reference, ops);
    QCOMPARE(m_prompt.questions, QStringList());
    m_boxes.clear();

    QTemporaryDir installDir;
    QTemporaryDir outsideDir;
    HomeFixture fx;
    fx.programDir = installDir.path();
    QVERIFY(fx.write());
    writeRecords(fx);
    const QString outsideFile = outsideDir.filePath("file.mxy");
    const QString nowhere = outsideDir.filePath("none.mxy");
    QVERIFY(fx.setLines(outsideFile, {"OUTSIDE"}));
    const QString path = fx.recordPath(file);
    QVERIFY(QFile::remove(path));
    switch (damage) {
    case Damage::LinkOutside:
        QVERIFY(QFile::link(outsideFile, path));
        break;
    case Damage::Dangling:
        QVERIFY(QFile::link(nowhere, path));
        break;
    case Damage::Folder:
        QVERIFY(QDir().mkpath(path + "/inside"));
        break;
    case Damage::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Damage::Huge: {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(2LL * 1024 * 1024 * 1024));
        break;
    }
    case Damage::Unreadable:
        QVERIFY(fx.setLines(path, {"0001"}));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0200), 0);
        break;
    }
    // The program runs as a user who owns the installation and the folder
    // outside but is bound by their files' permissions.
    QVERIFY(AsOrdinaryUser::openUp(installDir.path(), installDir.path(), true));
    QVERIFY(AsOrdinaryUser::openUp(outsideDir.path(), outsideDir.path(), true));
    QMap<QString, QByteArray> before;
    for (const QString &name : kept)
        before[name] = bytes(fx.recordPath(name));
    const auto outsideBefore = snapshot(outsideDir.path());
    const auto inPlace = snapshot(installDir.path() + "/ksdata").value(path);

    {
        AsOrdinaryUser user;
        run(fx, ops);
    }

    // Nothing outside changed, nothing was made where the link points.
    QCOMPARE(snapshot(outsideDir.path()), outsideBefore);
    QVERIFY(!QFileInfo::exists(nowhere));
    // What stood in the file's place still stands as it was.
    QCOMPARE(snapshot(installDir.path() + "/ksdata").value(path), inPlace);
    // The candidate was told which file.
    const QString shown = (m_prompt.questions + m_boxes).join(u'\n');
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
    if (damage == Damage::Huge)
        QVERIFY2(shown.contains(QStringLiteral("已损坏")), qPrintable(shown));
    // The records that belong with it are kept; the others are written.
    for (const QString &name : kept)
        QVERIFY2(bytes(fx.recordPath(name)) == before[name], qPrintable(name));
    for (const QString &name : landed)
        QVERIFY2(bytes(fx.recordPath(name)) == bytes(reference.recordPath(name)), qPrintable(name));
    ::chmod(QFile::encodeName(path).constData(), 0600);
}

QTEST_MAIN(TstRecordFiles)
#include "tst_record_files.moc"

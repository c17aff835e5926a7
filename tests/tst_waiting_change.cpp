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
// A change of records may also wait while the candidate practises: the
// first change that reads the record folder finishes it, which is the
// exercise's end once the obstacle goes. What it recorded stays beside what
// the candidate did in the exercise; and an exercise on a saved random paper
// that such a change moves records into the paper's slot as it stands then.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/safefile.h"
#include "common/vemobutton.h"
#include "exercise/frmchengji.h"
#include "exercise/frmend.h"
#include "exercise/frmlogon.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "exercise/records.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/homerecords.h"
#include "home/manualcheck.h"
#include "home/pageheader.h"
#include "home/updatecheck.h"
#include "home/updater.h"
#include "platform/fakes.h"

#include "exercisefixture.h"
#include "fileflags.h"
#include "killsteps.h"
#include "ordinaryuser.h"
#include "programsession.h"
#include "shownwatch.h"
#include "updatefixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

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
// replaces in place.
std::unique_ptr<Install> freshInstall(Kind kind, const Staging &staging)
{
    auto inst = std::make_unique<Install>();
    switch (kind) {
    case Kind::Update:
        inst->write(QStringLiteral("ksdata/288895.mxy"), staging.list);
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
    return inst;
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

// The renames an intent names: (new file, target), relative to the program
// folder prog.
QList<QPair<QString, QString>> renamesOf(const QString &prog, const QString &folder)
{
    QList<QPair<QString, QString>> renames;
    QFile intent(prog + u'/' + folder + safefile::intentName());
    if (!intent.open(QIODevice::ReadOnly))
        return renames;
    const QList<QByteArray> lines = intent.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> f = line.split('\t');
        if (f.size() >= 3 && f[0] == "R")
            renames.append({folder + QString::fromUtf8(f[1]), folder + QString::fromUtf8(f[2])});
    }
    return renames;
}

QList<QPair<QString, QString>> renamesOf(const Install &inst, const QString &folder)
{
    return renamesOf(inst.prog, folder);
}

// A change made whole on a copy: the files before it and after it, and how
// many steps it takes.
struct Measured
{
    QMap<QString, QByteArray> oldFiles;
    QMap<QString, QByteArray> newFiles;
    int steps = 0;
};

Measured measure(Kind kind, const Staging &staging)
{
    std::unique_ptr<Install> model = freshInstall(kind, staging);
    Measured m;
    m.oldFiles = bankOf(*model);
    m.steps = killsteps::countSteps([&] { change(kind, *model, staging); });
    m.newFiles = bankOf(*model);
    return m;
}

// The first step after which the change's intent is on disk: every kill
// from there on leaves a change that happened. Found on copies.
int intentStep(Kind kind, const Staging &staging, int steps)
{
    for (int k = 1; k <= steps; ++k) {
        std::unique_ptr<Install> probe = freshInstall(kind, staging);
        if (!killsteps::killedAt(k, [&] { change(kind, *probe, staging); }))
            return 0;
        if (QFile::exists(probe->path(intentFolder(kind) + safefile::intentName())))
            return k;
    }
    return 0;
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

// ---- a change of records waiting while the candidate practises ------------

// A change of records of an earlier run, about the first unit of the sample
// bank (codes 0001, 0002, ...).
enum class Waiting {
    Bookmark,     // question 3 bookmarked
    UnitPractice, // the end of a practice of the unit: question 3 learned, 2 bookmarked
    ExamReport,   // the report of paper 1: questions 1-3 done, 4 bookmarked
};

// The record files an exercise and the home page may write.
const QStringList RecordNames = {QStringLiteral("288862"), QStringLiteral("288872"),
                                 QStringLiteral("288863"), QStringLiteral("288873"),
                                 QStringLiteral("288893"), QStringLiteral("288892"),
                                 QStringLiteral("182400")};

QString recordPath(const QString &prog, const QString &name)
{
    return prog + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy");
}

QMap<QString, QByteArray> recordsOf(const QString &prog)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : RecordNames) {
        QFile f(recordPath(prog, name));
        files[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    return files;
}

// The bank's question counts of its units, from line 2 of its paper list
// (two digits a unit), and the codes of its first paper (line 3).
QList<int> unitSizes(const QString &prog)
{
    const QStringList list =
        gbk::readLines(prog + QStringLiteral("/tkdata/288891.mxy"), filelimits::Kind::Record);
    QList<int> sizes;
    for (int k = 0; k + 2 <= list.value(1).size(); k += 2)
        sizes.append(list.value(1).mid(k, 2).toInt());
    return sizes;
}

QList<int> firstPaper(const QString &prog)
{
    const QStringList list =
        gbk::readLines(prog + QStringLiteral("/tkdata/288891.mxy"), filelimits::Kind::Record);
    QList<int> codes;
    for (int k = 0; k + 4 <= list.value(2).size() && codes.size() < 40; k += 4)
        codes.append(list.value(2).mid(k, 4).toInt());
    return codes;
}

// What the candidate recorded before the waiting change: a bookmark of
// another unit and one of the first unit's question 5 (reviewed), a wrong
// question, the first unit's question 7 learned (the progress file laid out
// as the home page writes it), and no exam yet (the results as the home
// page creates them).
void writeRecordsBefore(const QString &prog, const QList<int> &units)
{
    const auto put = [&prog](const QString &name, const QStringList &lines) {
        QVERIFY(gbk::writeLines(recordPath(prog, name), lines));
    };
    put(QStringLiteral("288862"), {QStringLiteral("03030005")});
    put(QStringLiteral("288872"), {QStringLiteral("TF")});
    put(QStringLiteral("288863"), {QStringLiteral("0201")});
    put(QStringLiteral("288873"), {QStringLiteral("T")});
    QStringList progress;
    for (int size : units)
        progress.append(QString(size, u'F'));
    progress[0][6] = u'T';
    while (progress.size() < 25)
        progress.append(QString());
    progress.append(QString());
    put(QStringLiteral("288893"), progress);
    QStringList results;
    for (int slot = 0; slot < 30; ++slot)
        results << QStringLiteral("您还未考试！") << QStringLiteral("0") << QStringLiteral("E");
    put(QStringLiteral("288892"), results);
}

// The waiting change, made as the earlier run made it: its exercise opened
// on the records (learned questions completed, bookmarked ones marked), and
// the candidate then did what the change records.
void makeWaitingChange(Waiting kind, const QString &prog, const QList<int> &paper)
{
    const QString dir = prog + QStringLiteral("/ksdata");
    auto ex = std::make_unique<ExerciseState>();
    const auto open = [&ex, &dir](const QList<int> &codes) {
        ex->QuestionCount = int(codes.size());
        for (int i = 1; i <= ex->QuestionCount; ++i)
            ex->QuestionCode[i] = codes[i - 1];
        records::markBookmarked(dir, *ex);
    };
    switch (kind) {
    case Waiting::Bookmark:
        open({3});
        ex->QuestionState[1] += 2;
        records::addBookmarks(dir, *ex);
        break;
    case Waiting::UnitPractice: {
        ex->ExerciseMode = 20;
        ex->PaperNo = 0;
        ex->QuestionState[7] = 4;
        open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        ex->QuestionState[3] += 4;
        ex->QuestionState[2] += 2;
        records::writeEndOfExercise(dir, *ex, 4, [] { return false; });
        break;
    }
    case Waiting::ExamReport:
        ex->ExerciseMode = 0;
        ex->PaperNo = 0;
        ex->SetIndex = 0;
        open(paper);
        for (int i = 1; i <= 3; ++i)
            ex->QuestionState[i] += 4;
        ex->QuestionState[4] += 2;
        records::writeExamRecords(dir, *ex, true, QStringLiteral("2024-05-06 07:08:09"),
                                  QStringLiteral("2024-05-06 08:00:00"));
        break;
    }
}

// The records after the candidate, in the first unit's practice, marked
// question 1, answered it and unmarked question 5 (bookmarked before): by
// the rules, 0005 leaves the bookmarks with its flag, 0001 joins them as
// not reviewed, and question 1 is learned.
QMap<QString, QByteArray> withTheCandidatesPractice(QMap<QString, QByteArray> files)
{
    const QStringList list = gbk::splitLines(gbk::decode(files.value(QStringLiteral("288862"))));
    const QStringList flags = gbk::splitLines(gbk::decode(files.value(QStringLiteral("288872"))));
    QString codes;
    QString kept;
    for (int n = 0; 4 * n + 4 <= list.value(0).size(); ++n) {
        const QString code = list.value(0).mid(4 * n, 4);
        if (code != QLatin1String("0005")) {
            codes += code;
            kept += flags.value(0).mid(n, 1);
        }
    }
    files[QStringLiteral("288862")] = gbk::encode(codes + QStringLiteral("0001\r\n"));
    files[QStringLiteral("288872")] = gbk::encode(kept + QStringLiteral("F\r\n"));
    QStringList progress = gbk::splitLines(gbk::decode(files.value(QStringLiteral("288893"))));
    progress[0][0] = u'T';
    files[QStringLiteral("288893")] = gbk::encode(progress.join(QStringLiteral("\r\n")));
    return files;
}

// The rename of a waiting change of records that an obstacle is put before:
// the last whose target is there (a new file cannot be marked before it
// is), as long as it is still to be done; empty when there is none.
QPair<QString, QString> renameToBlock(const QString &prog)
{
    QPair<QString, QString> last;
    for (const auto &r : renamesOf(prog, QStringLiteral("ksdata/")))
        if (QFile::exists(prog + u'/' + r.second))
            last = r;
    if (last.first.isEmpty() || !QFile::exists(prog + u'/' + last.first))
        return {};
    return last;
}

// The progress file's unit lines: the home page lays the rest of the file
// out anew whenever it is built.
QStringList unitLines(const QByteArray &progress, int units)
{
    return gbk::splitLines(gbk::decode(progress)).mid(0, units);
}

// The first unit's practice, as the candidate opens it on the home page:
// the units tile, which chooses the first unit (most of it not learned),
// then the start button. The bar has loaded question 1.
void openFirstUnitPractice(FrmFengmian *page)
{
    QVERIFY(exercisefixture::click(page->ClickBotn[4]));
    QCOMPARE(page->CurUnit, 0);
    QVERIFY(exercisefixture::click(page->ClickBotn[20]));
    QTRY_VERIFY(!Forms::loaded<FrmFengmian>());
    QTRY_VERIFY(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible());
    QTRY_VERIFY(exercisefixture::settled() && !Forms::peek<FrmTm>()->TimKsModel.isEnabled());
    QCOMPARE(app().ex.ExerciseMode, 20);
}

// Ends the practice with the bar's end button and waits for the home page.
void endPractice()
{
    FrmTm *bar = Forms::peek<FrmTm>();
    QVERIFY(bar);
    QVERIFY(exercisefixture::click(bar->CmdGN[5]));
    QTRY_VERIFY(Forms::loaded<FrmFengmian>() && Forms::peek<FrmFengmian>()->isVisible());
    QTRY_VERIFY(!Forms::peek<FrmFengmian>()->TimFH.isEnabled());
}

// ---- a saved random paper's records after a waiting change moved it -------

// What the candidate does on a saved random paper opened from the home page.
enum class OnPaper {
    MockExam,      // its mock exam, question 1 answered, handed in; home from the report
    ReportReview,  // its mock exam handed in with nothing done, then the report's
                   // review of the not-completed questions, question 1 answered and
                   // let go from the paper's wrong questions
    WrongQuestions // the page's review of its wrong questions, question 1 answered
                   // and let go from them
};

QString paperText(const QList<int> &codes)
{
    QString text;
    for (int code : codes)
        text += records::codeText(code);
    return text;
}

// The paper's codes begun at its question by + 1, the ones before it last.
QList<int> rotated(const QList<int> &codes, int by)
{
    return codes.mid(by) + codes.mid(0, by);
}

// Three saved random papers, each with its latest exam (a wrong-question
// file) and its result in its slot: the bank's first paper in three
// orders, the middle one as the bank has it (question 1 is code 0001).
struct SavedPapers
{
    QList<int> first;
    QStringList papers; // slot 20 first
    QStringList wrong;  // each paper's wrong questions: its first few codes
};

SavedPapers savedPapers(const QList<int> &paper)
{
    SavedPapers saved;
    saved.first = paper;
    const QList<int> orders = {3, 0, 6};
    for (int n = 0; n < orders.size(); ++n) {
        const QList<int> codes = rotated(paper, orders[n]);
        saved.papers.append(paperText(codes));
        saved.wrong.append(paperText(codes.mid(0, 3 + n)));
    }
    return saved;
}

void writeSavedPapers(const QString &prog, const SavedPapers &saved)
{
    const auto put = [&prog](const QString &name, const QStringList &lines) {
        QVERIFY(gbk::writeLines(recordPath(prog, name), lines));
    };
    put(QStringLiteral("288891"), saved.papers + QStringList{QString()});
    QStringList results;
    for (int slot = 0; slot < 30; ++slot) {
        const int n = slot - 20;
        if (n >= 0 && n < saved.papers.size())
            results << QStringLiteral("2024-01-0%1 10:00:00").arg(n + 1)
                    << (n == 1 ? QStringLiteral("0") : QString::number(5 * (n + 1)))
                    << QStringLiteral("E");
        else
            results << QStringLiteral("您还未考试！") << QStringLiteral("0") << QStringLiteral("E");
    }
    put(QStringLiteral("288892"), results);
    for (int n = 0; n < saved.wrong.size(); ++n)
        put(QStringLiteral("1824%1").arg(20 + n), {saved.wrong[n]});
}

// The waiting change: a new random paper saved as the home page saves it,
// which moves every saved paper one slot on.
void saveNewPaper(const QString &prog, const QString &paper)
{
    records::Change change;
    homerecords::stageNewPaper(change, prog + QStringLiteral("/ksdata"), paper,
                               QStringLiteral("2024-06-07 08:09:10"), nullptr);
    change.commit();
}

// The saved papers' records: the saved-papers file, and of each slot 20..29
// its result (time, score) and its wrong-question file.
QMap<QString, QString> paperRecordsOf(const QString &prog)
{
    const auto read = [&prog](const QString &name) {
        QFile f(recordPath(prog, name));
        return f.open(QIODevice::ReadOnly) ? gbk::decode(f.readAll()) : QStringLiteral("<missing>");
    };
    QMap<QString, QString> files;
    files[QStringLiteral("288891")] = read(QStringLiteral("288891"));
    const QStringList results = gbk::splitLines(read(QStringLiteral("288892")));
    for (int slot = 20; slot < 30; ++slot) {
        files[QStringLiteral("result %1").arg(slot)] =
            results.value(3 * slot) + u' ' + results.value(3 * slot + 1);
        files[QStringLiteral("1824%1").arg(slot)] = read(QStringLiteral("1824%1").arg(slot));
    }
    return files;
}

// The bar shown on an exercise's first question, nothing pending.
void waitForBar()
{
    QTRY_VERIFY(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible());
    QTRY_VERIFY(exercisefixture::settled() && !Forms::peek<FrmTm>()->TimKsModel.isEnabled());
}

// The home page shown again, its return command run.
void waitForHome()
{
    QTRY_VERIFY(Forms::loaded<FrmFengmian>() && Forms::peek<FrmFengmian>()->isVisible());
    QTRY_VERIFY(!Forms::peek<FrmFengmian>()->TimFH.isEnabled());
}

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(AtTarget)
Q_DECLARE_METATYPE(Waiting)
Q_DECLARE_METATYPE(Naming)
Q_DECLARE_METATYPE(OnPaper)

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
    void exerciseEndKeepsWhatAWaitingChangeRecorded_data();
    void exerciseEndKeepsWhatAWaitingChangeRecorded();
    void savedPaperRecordsGoWhereThePaperStandsNow_data();
    void savedPaperRecordsGoWhereThePaperStandsNow();
    void earlierIntentSaysWhatItCannotProve_data();
    void earlierIntentSaysWhatItCannotProve();
    void intentItsRuleRefusesIsGivenUp_data();
    void intentItsRuleRefusesIsGivenUp();
    void waitingUpdateKeptUnderEveryNameOfItsFolder_data();
    void waitingUpdateKeptUnderEveryNameOfItsFolder();

private:
    platform::FakePrompt m_prompt;
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstWaitingChange::init()
{
    resetAppState();
    // Every case kills changes at each of their steps: what a kill leaves
    // is the same without waiting for the disk, and far quicker.
    safefile::setSyncToDisk(false);
    m_prompt = platform::FakePrompt();
    platform::Services s;
    s.prompt = &m_prompt;
    m_services = std::make_unique<platform::ScopedServices>(s);
}

void TstWaitingChange::cleanup()
{
    safefile::setSyncToDisk(true);
    m_services.reset();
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
    const auto [oldFiles, newFiles, steps] = measure(kind, staging);
    QVERIFY(newFiles != oldFiles);
    const int recordedAt = intentStep(kind, staging, steps);
    QVERIFY(recordedAt > 0);

    int waited = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(kind, staging);
        const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst->root.path()); });
        QVERIFY2(killsteps::killedAt(k, [&] { change(kind, *inst, staging); }), qPrintable(at));
        const bool recorded = k >= recordedAt;
        const bool waiting = QFile::exists(inst->path(folder + safefile::intentName()));
        const auto renames = renamesOf(*inst, folder);
        // The obstacle stands before the file the change replaces last.
        const QString blocked = waiting ? renames.last().second : QString();
        if (waiting && !block(obstacle, *inst, blocked))
            QSKIP("the system does not let this test keep a file from being changed");

        m_prompt.questions.clear();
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
        const QStringList firstNotices = m_prompt.questions;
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
        m_prompt.questions.clear();
        start(*inst);
        QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(at + m_prompt.questions.join(u'\n')));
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
    std::unique_ptr<Install> model = freshInstall(Kind::Records, staging);
    const int steps = killsteps::countSteps([&] { change(Kind::Records, *model, staging); });
    model.reset();
    int waited = 0;
    for (int k = 1; k <= steps; ++k) {
        std::unique_ptr<Install> inst = freshInstall(Kind::Records, staging);
        const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst->root.path()); });
        QVERIFY(killsteps::killedAt(k, [&] { change(Kind::Records, *inst, staging); }));
        if (!QFile::exists(inst->path(QStringLiteral("ksdata/") + safefile::intentName())))
            continue;
        const QString flags = QStringLiteral("ksdata/288872.mxy");
        if (!fileflags::set(inst->path(flags), fileflags::Flag::Immutable))
            QSKIP("the system does not let this test mark files");
        m_prompt.questions.clear();
        start(*inst);
        if (!QFile::exists(inst->path(QStringLiteral("ksdata/") + safefile::intentName())))
            continue; // the kill came after the flags were renamed
        ++waited;
        QCOMPARE(m_prompt.questions.size(), 1);
        // The mark goes; the next exercise adds its own bookmark.
        QVERIFY(fileflags::set(inst->path(flags), fileflags::Flag::Immutable, false));
        m_prompt.questions.clear();
        records::addBookmarks(inst->path(QStringLiteral("ksdata")), *marked(202));
        QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(m_prompt.questions.join(u'\n')));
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
    std::unique_ptr<Install> inst = freshInstall(Kind::Records, staging);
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
    const int recordedAt = intentStep(Kind::Records, staging, 100);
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
    const auto [oldFiles, newFiles, steps] = measure(Kind::Update, staging);
    const QString version = QStringLiteral("tkdata/288895.mxy");
    int lost = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString atStep = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(Kind::Update, staging);
        QVERIFY(killsteps::killedAt(k, [&] { change(Kind::Update, *inst, staging); }));
        const auto renames = renamesOf(*inst, QString());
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
        m_prompt.questions.clear();
        start(*inst);
        if (taken) {
            QVERIFY2(m_prompt.questions.isEmpty(),
                     qPrintable(atStep + m_prompt.questions.join(u'\n')));
            QVERIFY2(bankOf(*inst) == newFiles,
                     qPrintable(atStep + killsteps::mixture(bankOf(*inst), before, newFiles)));
            QVERIFY(!QFile::exists(inst->path(safefile::intentName())));
            continue;
        }
        // Nothing of it is done; it is given up with every new file of it.
        QCOMPARE(m_prompt.questions.size(), 1);
        const QString told = m_prompt.questions.first();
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
        m_prompt.questions.clear();
        start(*inst);
        QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(atStep + m_prompt.questions.join(u'\n')));
        QVERIFY(!updater::installPending(inst->prog));
        change(Kind::Update, *inst, staging);
        QVERIFY2(bankOf(*inst) == newFiles,
                 qPrintable(atStep + killsteps::mixture(bankOf(*inst), before, newFiles)));
    }
    QVERIFY(lost > 0);
}

void TstWaitingChange::exerciseEndKeepsWhatAWaitingChangeRecorded_data()
{
    QTest::addColumn<Waiting>("waiting");
    QTest::addColumn<bool>("practised"); // the candidate did something in the exercise
    const QList<QPair<const char *, Waiting>> kinds = {
        {"bookmark", Waiting::Bookmark},
        {"unit practice", Waiting::UnitPractice},
        {"exam report", Waiting::ExamReport},
    };
    for (const auto &k : kinds) {
        QTest::addRow("%s, nothing done", k.first) << k.second << false;
        QTest::addRow("%s, marked, answered, unmarked", k.first) << k.second << true;
    }
}

// A change of records of an earlier run waits: its last file is marked
// immutable, so the start cannot finish it and says so. The mark goes while
// the home page shows; the candidate practises the first unit and ends the
// practice. Its end finishes the waiting change, and what that recorded
// stays beside what the candidate did: every bookmark, wrong question and
// progress flag. The next start finds nothing waiting and the same records.
void TstWaitingChange::exerciseEndKeepsWhatAWaitingChangeRecorded()
{
    QFETCH(Waiting, waiting);
    QFETCH(bool, practised);
    exercisefixture::quietRaiseNotices();

    // The bank, and the records before and after the change, its steps
    // counted. The steps at which a kill leaves it waiting are found on
    // record folders alone.
    QTemporaryDir model;
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(model.path(), &error), qPrintable(error));
    const QList<int> units = unitSizes(model.path());
    const QList<int> paper = firstPaper(model.path());
    QVERIFY(units.size() >= 2 && units[0] >= 7 && paper.size() == 40);
    writeRecordsBefore(model.path(), units);
    const int steps =
        killsteps::countSteps([&] { makeWaitingChange(waiting, model.path(), paper); });
    const auto recorded = recordsOf(model.path());
    QList<int> waitingAt;
    for (int k = 1; k <= steps; ++k) {
        QTemporaryDir probe;
        QVERIFY(QDir(probe.path()).mkpath(QStringLiteral("ksdata")));
        writeRecordsBefore(probe.path(), units);
        QVERIFY(killsteps::killedAt(k, [&] { makeWaitingChange(waiting, probe.path(), paper); }));
        if (!renameToBlock(probe.path()).first.isEmpty())
            waitingAt.append(k);
    }
    QVERIFY(!waitingAt.isEmpty());
    // Killed as soon as the change is recorded, and as late as an obstacle
    // can still keep the start from finishing it.
    const QList<int> kills = {waitingAt.first(), waitingAt.last()};
    qInfo("killed at steps %d and %d of %d", kills[0], kills[1], steps);
    const auto expected = practised ? withTheCandidatesPractice(recorded) : recorded;

    for (int k : kills) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        QTemporaryDir root;
        const QString prog = root.path();
        QVERIFY2(exercisefixture::installSampleBank(prog, &error), qPrintable(error));
        writeRecordsBefore(prog, units);
        QVERIFY(killsteps::killedAt(k, [&] { makeWaitingChange(waiting, prog, paper); }));
        const QString blocked = prog + u'/' + renameToBlock(prog).second;
        QVERIFY2(QFileInfo(blocked).isFile(), qPrintable(at + blocked));
        if (!fileflags::set(blocked, fileflags::Flag::Immutable))
            QSKIP("the system does not let this test mark files");
        const auto unmark = qScopeGuard([&root] { fileflags::clearAll(root.path()); });

        // The first start cannot finish the change, and says so.
        ProgramSession session;
        const auto ending = qScopeGuard([&session] { session.end(); });
        session.begin(prog);
        FrmFengmian *page = ProgramSession::start();
        QVERIFY2(page, qPrintable(at));
        QCOMPARE(session.prompt.questions.size(), 1);
        QVERIFY2(session.prompt.questions[0].contains(QStringLiteral("练习记录不能保存")),
                 qPrintable(at + session.prompt.questions[0]));
        // The mark goes while the home page shows; then the practice.
        QVERIFY(fileflags::set(blocked, fileflags::Flag::Immutable, false));
        openFirstUnitPractice(page);
        if (QTest::currentTestFailed())
            return;
        if (practised) {
            FrmTm *bar = Forms::peek<FrmTm>();
            QVERIFY(exercisefixture::click(bar->CmdGN[3]));
            QVERIFY(exercisefixture::answerByClicks());
            for (int n = 1; n <= 4; ++n) {
                QVERIFY(exercisefixture::click(bar->CmdGN[1]));
                QTRY_VERIFY(exercisefixture::settled());
            }
            QCOMPARE(app().ex.CurQuestion, 5);
            QVERIFY(exercisefixture::click(bar->CmdGN[11]));
        }
        endPractice();
        if (QTest::currentTestFailed())
            return;
        // Nothing else was told, and the change is done.
        QVERIFY2(session.prompt.questions.size() == 1,
                 qPrintable(at + session.prompt.questions.join(u'\n')));
        QVERIFY(!QFile::exists(prog + QStringLiteral("/ksdata/") + safefile::intentName()));
        // Every record file as expected: those that are not are named.
        const auto check = [&](const QString &when) {
            const auto now = recordsOf(prog);
            QStringList wrong;
            for (const QString &name : RecordNames) {
                const bool same = name == QLatin1String("288893")
                                      ? unitLines(now[name], int(units.size())) ==
                                            unitLines(expected[name], int(units.size()))
                                      : now[name] == expected[name];
                if (!same)
                    wrong.append(name + QStringLiteral(" (") +
                                 gbk::decode(now[name]).left(80).simplified() + u')');
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(at + when + wrong.join(QStringLiteral(", "))));
            QVERIFY2(QDir(prog + QStringLiteral("/ksdata"))
                         .entryList({QStringLiteral(".~examsim-*")}, QDir::Files | QDir::Hidden)
                         .isEmpty(),
                     qPrintable(at + when));
        };
        check(QStringLiteral("after the practice, "));
        session.end();
        if (QTest::currentTestFailed())
            return;

        // The next start: nothing waits, nothing is told, nothing changes.
        session.begin(prog);
        QVERIFY2(ProgramSession::start(), qPrintable(at));
        QVERIFY2(session.prompt.questions.isEmpty(),
                 qPrintable(at + session.prompt.questions.join(u'\n')));
        check(QStringLiteral("after the next start, "));
        if (QTest::currentTestFailed())
            return;
    }
}

void TstWaitingChange::savedPaperRecordsGoWhereThePaperStandsNow_data()
{
    QTest::addColumn<OnPaper>("onPaper");
    QTest::newRow("mock exam") << OnPaper::MockExam;
    QTest::newRow("mock exam, review of its not-completed questions") << OnPaper::ReportReview;
    QTest::newRow("review of its wrong questions") << OnPaper::WrongQuestions;
}

// Three random papers are saved, each with its latest exam and result; a
// new paper saved in an earlier run waits, its last file marked immutable,
// so the start cannot finish it. The mark goes while the home page shows;
// the candidate opens the paper saved second from its row on the page and
// ends the exercise. The waiting change lands first and moves every saved paper on
// one slot: the exercise's records (latest exam, result) go to the slot
// where the paper's codes stand in the saved papers now, and no other
// paper's records change.
void TstWaitingChange::savedPaperRecordsGoWhereThePaperStandsNow()
{
    QFETCH(OnPaper, onPaper);
    exercisefixture::quietRaiseNotices();

    // The saved papers, and their records after the new paper landed whole;
    // the steps at which a kill leaves it waiting, found on record folders.
    QTemporaryDir model;
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(model.path(), &error), qPrintable(error));
    const QList<int> paper = firstPaper(model.path());
    QVERIFY(paper.size() == 40 && paper[0] == 1);
    const SavedPapers saved = savedPapers(paper);
    const QString newPaper = paperText(rotated(paper, 9));
    const QString ours = saved.papers[1];
    writeSavedPapers(model.path(), saved);
    const int steps = killsteps::countSteps([&] { saveNewPaper(model.path(), newPaper); });
    const auto moved = paperRecordsOf(model.path());
    // By the rule, the paper's slot is where its codes stand now.
    const int slot = 20 + int(gbk::splitLines(moved[QStringLiteral("288891")]).indexOf(ours));
    QVERIFY2(slot == 22, qPrintable(moved[QStringLiteral("288891")]));
    QList<int> waitingAt;
    for (int k = 1; k <= steps; ++k) {
        QTemporaryDir probe;
        QVERIFY(QDir(probe.path()).mkpath(QStringLiteral("ksdata")));
        writeSavedPapers(probe.path(), saved);
        QVERIFY(killsteps::killedAt(k, [&] { saveNewPaper(probe.path(), newPaper); }));
        if (!renameToBlock(probe.path()).first.isEmpty())
            waitingAt.append(k);
    }
    QVERIFY(!waitingAt.isEmpty());
    const QList<int> kills = {waitingAt.first(), waitingAt.last()};
    qInfo("killed at steps %d and %d of %d", kills[0], kills[1], steps);

    QList<int> listedAt;
    for (int k : kills) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        QTemporaryDir root;
        const QString prog = root.path();
        QVERIFY2(exercisefixture::installSampleBank(prog, &error), qPrintable(error));
        writeSavedPapers(prog, saved);
        QVERIFY(killsteps::killedAt(k, [&] { saveNewPaper(prog, newPaper); }));
        const QString blocked = prog + u'/' + renameToBlock(prog).second;
        QVERIFY2(QFileInfo(blocked).isFile(), qPrintable(at + blocked));
        if (!fileflags::set(blocked, fileflags::Flag::Immutable))
            QSKIP("the system does not let this test mark files");
        const auto unmark = qScopeGuard([&root] { fileflags::clearAll(root.path()); });

        ProgramSession session;
        const auto ending = qScopeGuard([&session] { session.end(); });
        session.begin(prog);
        FrmFengmian *page = ProgramSession::start();
        QVERIFY2(page, qPrintable(at));
        QCOMPARE(session.prompt.questions.size(), 1);
        QVERIFY2(session.prompt.questions[0].contains(QStringLiteral("练习记录不能保存")),
                 qPrintable(at + session.prompt.questions[0]));
        QVERIFY(fileflags::set(blocked, fileflags::Flag::Immutable, false));

        // The papers panel, its saved random papers, our paper's row.
        QVERIFY(exercisefixture::click(page->ClickBotn[5]));
        QVERIFY(exercisefixture::click(page->ClickBotn[31]));
        const int listed = 20 + int(page->RandomPapers.indexOf(ours));
        QVERIFY2(listed >= 20, qPrintable(at));
        listedAt.append(listed);
        const QDateTime began = QDateTime::currentDateTime().addSecs(-1);
        auto &ex = app().ex;
        if (onPaper == OnPaper::WrongQuestions) {
            QVERIFY(exercisefixture::click(page->LblShiJuanCCC[listed]));
            waitForBar();
            QCOMPARE(ex.ExerciseMode, 2);
            QCOMPARE(ex.QuestionCount, 4);
        } else {
            QVERIFY(exercisefixture::click(page->ClickBotn[70 + listed]));
            QTRY_VERIFY(Forms::loaded<FrmLogon>() && Forms::peek<FrmLogon>()->isVisible());
            FrmLogon *logon = Forms::peek<FrmLogon>();
            QTRY_VERIFY(logon->CmdLog->isVisible());
            QVERIFY(exercisefixture::click(logon->CmdLog));
            waitForBar();
            QCOMPARE(ex.ExerciseMode, 8);
            if (onPaper == OnPaper::MockExam)
                QVERIFY(exercisefixture::answerByClicks());
            whenShown<FrmEnd1>(this, [this](FrmEnd1 *d) {
                whenShown<FrmEnd2>(this, [](FrmEnd2 *d2) { exercisefixture::click(d2->Command1); });
                exercisefixture::click(d->Command1);
            });
            QVERIFY(exercisefixture::click(Forms::peek<FrmTm>()->CmdGN[8]));
            QTRY_VERIFY(Forms::loaded<FrmChengji>() && Forms::peek<FrmChengji>()->isVisible());
            FrmChengji *report = Forms::peek<FrmChengji>();
            if (onPaper == OnPaper::MockExam) {
                QVERIFY(exercisefixture::click(report->Command2));
            } else {
                // The review holds the paper's own questions, all of them.
                QVERIFY(exercisefixture::click(report->Command3));
                waitForBar();
                QCOMPARE(ex.ExerciseMode, 2);
                QList<int> codes;
                for (int i = 1; i <= ex.QuestionCount; ++i)
                    codes.append(ex.QuestionCode[i]);
                QVERIFY2(codes == saved.first, qPrintable(at + paperText(codes)));
            }
        }
        if (onPaper != OnPaper::MockExam) {
            QVERIFY(exercisefixture::answerByClicks());
            session.prompt.answers = {true};
            QVERIFY(exercisefixture::click(Forms::peek<FrmTm>()->CmdGN[5]));
        }
        waitForHome();
        if (QTest::currentTestFailed())
            return;

        // The paper's records in its slot now; the others as the new paper
        // left them.
        auto expected = moved;
        const QString wrongFile = QStringLiteral("1824%1").arg(slot);
        const QString result = QStringLiteral("result %1").arg(slot);
        const auto now = paperRecordsOf(prog);
        if (onPaper == OnPaper::WrongQuestions) {
            expected[wrongFile] = saved.wrong[1].mid(4) + QStringLiteral("\r\n");
        } else {
            // All but question 1, which the exam or the review completed.
            expected[wrongFile] = ours.mid(4) + QStringLiteral("\r\n");
            // The result: the exam's time (taken during the row) and its
            // score, the stored one being 0.
            const QString time = now[result].section(u' ', 0, 1);
            const QDateTime taken = QDateTime::fromString(time, u"yyyy-MM-dd hh:mm:ss");
            const bool duringTheRow = taken >= began && taken <= QDateTime::currentDateTime();
            expected[result] =
                (duringTheRow ? time : QStringLiteral("<the exam's time>")) +
                (onPaper == OnPaper::MockExam ? QStringLiteral(" 2.5") : QStringLiteral(" 0"));
        }
        QStringList wrong;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (now.value(it.key()) != it.value())
                wrong.append(
                    it.key() + QStringLiteral(" (") + now.value(it.key()).left(60).simplified() +
                    QStringLiteral("; expected ") + it.value().left(60).simplified() + u')');
        QVERIFY2(wrong.isEmpty(), qPrintable(at + wrong.join(QStringLiteral(", "))));
    }
    // Some start listed the paper where it stood before the new one landed.
    QVERIFY(listedAt.contains(21));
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
    const auto [oldFiles, newFiles, steps] = measure(kind, staging);
    auto expected = newFiles;

    // Killed once its intent is recorded; the intent then written as an
    // earlier version writes it.
    const int recordedAt = intentStep(kind, staging, steps);
    std::unique_ptr<Install> inst = freshInstall(kind, staging);
    QVERIFY(killsteps::killedAt(recordedAt, [&] { change(kind, *inst, staging); }));
    const auto renames = renamesOf(*inst, folder);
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

    m_prompt.questions.clear();
    start(*inst);
    QCOMPARE(m_prompt.questions.size(), 1);
    const QString told = m_prompt.questions.first();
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
    m_prompt.questions.clear();
    start(*inst);
    QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(m_prompt.questions.join(u'\n')));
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
    const int steps = measure(kind, staging).steps;
    const QString intent = intentFolder(kind) + safefile::intentName();
    int givenUp = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(kind, staging);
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
            m_prompt.questions.clear();
            const QString data = inst->path(QStringLiteral("tkdata"));
            questionset::finishCompositionAtStart(data, data);
            QVERIFY(QFile::exists(inst->path(intent)));
            QVERIFY2(m_prompt.questions.size() == 1 &&
                         m_prompt.questions.first().contains(QStringLiteral("下次启动")),
                     qPrintable(at + m_prompt.questions.join(u'\n')));
        }
        m_prompt.questions.clear();
        start(*inst);
        QCOMPARE(m_prompt.questions.size(), 1);
        const QString told = m_prompt.questions.first();
        QVERIFY2(told.contains(safefile::intentName()) &&
                     told.contains(QStringLiteral("288899.mxy")) &&
                     told.contains(QStringLiteral("也无法再完成")),
                 qPrintable(at + told));
        QVERIFY2(!told.contains(QStringLiteral("下次启动")), qPrintable(at + told));
        QVERIFY(!QFile::exists(inst->path(intent)));
        QVERIFY2(inst->filesNamed(QStringLiteral(".~examsim-")).isEmpty(),
                 qPrintable(at + inst->filesNamed(QStringLiteral(".~examsim-")).join(u' ')));

        m_prompt.questions.clear();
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
        QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(at + m_prompt.questions.join(u'\n')));
        start(*inst);
        QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(at + m_prompt.questions.join(u'\n')));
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

    const auto [oldFiles, newFiles, steps] = measure(Kind::Update, staging);
    const int recordedAt = intentStep(Kind::Update, staging, steps);
    QVERIFY(recordedAt > 0);

    int waited = 0;
    for (int k = 1; k <= steps; ++k) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        std::unique_ptr<Install> inst = freshInstall(Kind::Update, staging);
        const auto unmark = qScopeGuard([&inst] { fileflags::clearAll(inst->root.path()); });
        QVERIFY2(killsteps::killedAt(k, [&] { change(Kind::Update, *inst, staging); }),
                 qPrintable(at));
        const auto renames = renamesOf(*inst, QString());
        if (!renames.isEmpty() && !fileflags::set(inst->path(picture), fileflags::Flag::Immutable))
            QSKIP("the system does not let this test mark files");

        const auto [data, program] = named(naming, *inst);
        manualcheck::Options options;
        options.programDir = program;
        m_prompt.questions.clear();
        QVERIFY(manualcheck::start(data, options));
        if (!m_prompt.questions.isEmpty()) {
            ++waited;
            QCOMPARE(m_prompt.questions.size(), 1);
            QVERIFY2(m_prompt.questions.first().contains(safefile::intentName()),
                     qPrintable(at + m_prompt.questions.first()));
        }
        // Every new file the update still needs is there.
        const auto between = bankOf(*inst);
        for (const auto &r : renames)
            QVERIFY2(QFile::exists(inst->path(r.first)) ||
                         between.value(r.second) == newFiles.value(r.second),
                     qPrintable(at + r.first + QStringLiteral(" was deleted")));

        fileflags::set(inst->path(picture), fileflags::Flag::Immutable, false);
        m_prompt.questions.clear();
        start(*inst);
        QVERIFY2(m_prompt.questions.isEmpty(), qPrintable(at + m_prompt.questions.join(u'\n')));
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

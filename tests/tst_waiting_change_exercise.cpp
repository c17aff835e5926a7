// A change of records of an earlier run may wait while the candidate
// practises: the first change that reads the record folder finishes it,
// which is the exercise's end once the obstacle goes. What it recorded stays
// beside what the candidate did in the exercise; and an exercise on a saved
// random paper that such a change moves records into the paper's slot as it
// stands then.
//
// Each case runs the whole program twice on installations of the sample
// bank; ctest runs the cases in parts side by side.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/safefile.h"
#include "common/vemobutton.h"
#include "engine/steprecord.h"
#include "exercise/frmchengji.h"
#include "exercise/frmend.h"
#include "exercise/frmlogon.h"
#include "exercise/frmtm.h"
#include "exercise/records.h"
#include "home/frmfengmian.h"
#include "home/homerecords.h"
#include "platform/fakes.h"

#include "exercisefixture.h"
#include "fileflags.h"
#include "killsteps.h"
#include "programsession.h"
#include "shownwatch.h"
#include "testparts.h"
#include "testwait.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace {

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

// The paper begun at its first question the candidate answers by clicks
// alone (the cases answer question 1 so), the ones before it last; empty
// when it has none.
QList<int> fromFirstAnsweredByClicks(const QString &prog, const QList<int> &paper)
{
    QSet<int> byClicks;
    for (const exercisefixture::SampleQuestion &q : exercisefixture::installedQuestions(prog)) {
        const bool clicks = !q.records.isEmpty() &&
                            std::all_of(q.records.cbegin(), q.records.cend(), [](const QString &r) {
                                const QString action = StepRecord(r).actionCode();
                                // a click, a step that goes on alone, the end
                                return action == QLatin1String("0001") ||
                                       action == QLatin1String("8888") ||
                                       action == QLatin1String("9999");
                            });
        if (clicks)
            byClicks.insert(q.unit * 100 + q.number);
    }
    for (int k = 0; k < paper.size(); ++k)
        if (byClicks.contains(paper[k]))
            return paper.mid(k) + paper.mid(0, k);
    return {};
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
void makeWaitingChange(Waiting kind, const QString &prog, const QList<int> &paper,
                       const QList<int> &units)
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
        // the first unit's own set: every question of it
        QList<int> unit;
        for (int i = 1; i <= units.value(0); ++i)
            unit << i;
        open(unit);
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
    for (const auto &r : killsteps::intentRenames(prog, QStringLiteral("ksdata/")))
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
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::loaded<FrmFengmian>(), testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled() &&
                                 !Forms::peek<FrmTm>()->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
    QCOMPARE(app().ex.ExerciseMode, 20);
}

// Ends the practice with the bar's end button and waits for the home page.
void endPractice()
{
    FrmTm *bar = Forms::peek<FrmTm>();
    QVERIFY(bar);
    QVERIFY(exercisefixture::click(bar->CmdGN[5]));
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() &&
                                 Forms::peek<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::peek<FrmFengmian>()->TimFH.isEnabled(),
                             testwait::FarAboveLoadMs);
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
// file) and its result in its slot: a paper in three orders, the middle
// one as given.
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
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmTm>() && Forms::peek<FrmTm>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled() &&
                                 !Forms::peek<FrmTm>()->TimKsModel.isEnabled(),
                             testwait::FarAboveLoadMs);
}

// The home page shown again, its return command run.
void waitForHome()
{
    QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmFengmian>() &&
                                 Forms::peek<FrmFengmian>()->isVisible(),
                             testwait::FarAboveLoadMs);
    QTRY_VERIFY_WITH_TIMEOUT(!Forms::peek<FrmFengmian>()->TimFH.isEnabled(),
                             testwait::FarAboveLoadMs);
}

// ---- what both kinds of case do ----------------------------------------------

// A change of records an earlier run left: the records it found, written
// into a program folder (its ksdata folder there), and the change itself.
struct EarlierChange
{
    std::function<void(const QString &prog)> before;
    std::function<void(const QString &prog)> make;
};

// Where a case kills the change, measured on record folders alone: its
// steps, and the steps it is killed at, as soon as it is recorded and as
// late as an obstacle can still keep the start from finishing it.
struct Kills
{
    int steps = 0;
    QList<int> at; // empty when no kill leaves the change waiting
};

// The change measured; whole reads the records of the change made whole.
Kills measureKills(const EarlierChange &change,
                   const std::function<void(const QString &prog)> &whole)
{
    const auto recordFolder = [&change](const QTemporaryDir &dir) {
        if (!QDir(dir.path()).mkpath(QStringLiteral("ksdata")))
            return false;
        change.before(dir.path());
        return !QTest::currentTestFailed();
    };
    Kills kills;
    QTemporaryDir model;
    if (!recordFolder(model))
        return kills;
    kills.steps = killsteps::countSteps([&] { change.make(model.path()); });
    whole(model.path());
    QList<int> waitingAt;
    for (int k = 1; k <= kills.steps; ++k) {
        QTemporaryDir probe;
        if (!recordFolder(probe) || !killsteps::killedAt(k, [&] { change.make(probe.path()); }))
            return kills;
        if (!renameToBlock(probe.path()).first.isEmpty())
            waitingAt.append(k);
    }
    if (!waitingAt.isEmpty())
        kills.at = {waitingAt.first(), waitingAt.last()};
    return kills;
}

// The program started on the sample bank installed in prog, whose records
// the change, killed at step k, left waiting behind the file it renames
// last, marked immutable: the start cannot finish the change, and says so
// once. The mark goes while the home page shows. page is that page, or null
// when the case has failed or been skipped.
void startWithChangeWaiting(ProgramSession &session, const QString &prog,
                            const EarlierChange &change, int k, const QString &at,
                            FrmFengmian **page)
{
    *page = nullptr;
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(prog, &error), qPrintable(error));
    change.before(prog);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(killsteps::killedAt(k, [&] { change.make(prog); }));
    const QString blocked = prog + u'/' + renameToBlock(prog).second;
    QVERIFY2(QFileInfo(blocked).isFile(), qPrintable(at + blocked));
    if (!fileflags::set(blocked, fileflags::Flag::Immutable))
        QSKIP("the system does not let this test mark files");
    const auto unmark = qScopeGuard([&prog] { fileflags::clearAll(prog); });

    session.begin(prog);
    FrmFengmian *shown = ProgramSession::start();
    QVERIFY2(shown, qPrintable(at));
    QCOMPARE(session.prompt.questions.size(), 1);
    QVERIFY2(session.prompt.questions[0].contains(QStringLiteral("练习记录不能保存")),
             qPrintable(at + session.prompt.questions[0]));
    QVERIFY(fileflags::set(blocked, fileflags::Flag::Immutable, false));
    *page = shown;
}
} // namespace

Q_DECLARE_METATYPE(Waiting)
Q_DECLARE_METATYPE(OnPaper)

class TstWaitingChangeExercise : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exerciseEndKeepsWhatAWaitingChangeRecorded_data();
    void exerciseEndKeepsWhatAWaitingChangeRecorded();
    void savedPaperRecordsGoWhereThePaperStandsNow_data();
    void savedPaperRecordsGoWhereThePaperStandsNow();

private:
    // A kind of waiting change, made on the sample bank's first unit and
    // paper.
    EarlierChange waitingChange(Waiting waiting) const;
    // What a kind of waiting change does to the records, measured once: the
    // records after it, and where a case kills it.
    struct Model
    {
        QMap<QString, QByteArray> recorded;
        Kills kills;
    };
    const Model *waitingModel(Waiting waiting);

    // The saved papers, the change that saves a new paper over them, and
    // their records after the new paper landed whole, measured once.
    struct PaperModel
    {
        SavedPapers saved;
        QString ours;         // the paper opened, saved second
        EarlierChange change; // a new paper saved
        QMap<QString, QString> moved;
        Kills kills;
    };
    const PaperModel *paperModel();

    QTemporaryDir m_bank; // the sample bank, read only
    QList<int> m_units;
    QList<int> m_paper; // the bank's first paper
    QList<int> m_saved; // that paper begun at a question answered by clicks
    std::map<Waiting, Model> m_waiting;
    std::unique_ptr<PaperModel> m_papers;
    std::optional<killsteps::KillCase> m_case;
};

void TstWaitingChangeExercise::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_bank.path(), &error), qPrintable(error));
    m_units = unitSizes(m_bank.path());
    m_paper = firstPaper(m_bank.path());
    QVERIFY(m_units.size() >= 2 && m_units[0] >= 7);
    QVERIFY(m_paper.size() == 40 && !m_paper.contains(0));
    // The saved papers hold the first paper in other orders: its question
    // 1 is one the candidate answers by clicks, whichever the bank sets
    // first.
    m_saved = fromFirstAnsweredByClicks(m_bank.path(), m_paper);
    QVERIFY(m_saved.size() == 40);
}

EarlierChange TstWaitingChangeExercise::waitingChange(Waiting waiting) const
{
    return {[this](const QString &prog) { writeRecordsBefore(prog, m_units); },
            [this, waiting](const QString &prog) {
                makeWaitingChange(waiting, prog, m_paper, m_units);
            }};
}

const TstWaitingChangeExercise::Model *TstWaitingChangeExercise::waitingModel(Waiting waiting)
{
    if (const auto it = m_waiting.find(waiting); it != m_waiting.end())
        return &it->second;
    Model m;
    m.kills = measureKills(waitingChange(waiting),
                           [&m](const QString &prog) { m.recorded = recordsOf(prog); });
    if (m.kills.at.isEmpty())
        return nullptr;
    return &(m_waiting[waiting] = m);
}

const TstWaitingChangeExercise::PaperModel *TstWaitingChangeExercise::paperModel()
{
    if (m_papers)
        return m_papers.get();
    auto m = std::make_unique<PaperModel>();
    m->saved = savedPapers(m_saved);
    m->ours = m->saved.papers[1];
    m->change = {[saved = m->saved](const QString &prog) { writeSavedPapers(prog, saved); },
                 [paper = paperText(rotated(m_saved, 9))](const QString &prog) {
                     saveNewPaper(prog, paper);
                 }};
    m->kills =
        measureKills(m->change, [&m](const QString &prog) { m->moved = paperRecordsOf(prog); });
    if (m->kills.at.isEmpty())
        return nullptr;
    m_papers = std::move(m);
    return m_papers.get();
}

void TstWaitingChangeExercise::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
    m_case.emplace();
}

void TstWaitingChangeExercise::cleanup()
{
    m_case.reset();
}

void TstWaitingChangeExercise::exerciseEndKeepsWhatAWaitingChangeRecorded_data()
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
void TstWaitingChangeExercise::exerciseEndKeepsWhatAWaitingChangeRecorded()
{
    QFETCH(Waiting, waiting);
    QFETCH(bool, practised);
    exercisefixture::quietRaiseNotices();

    // The records before and after the change, its steps counted and the
    // steps at which a kill leaves it waiting found, on record folders
    // alone.
    const Model *model = waitingModel(waiting);
    QVERIFY(model);
    const QList<int> &units = m_units;
    const int steps = model->kills.steps;
    const QList<int> &kills = model->kills.at;
    qInfo("killed at steps %d and %d of %d", kills[0], kills[1], steps);
    const auto expected = practised ? withTheCandidatesPractice(model->recorded) : model->recorded;

    for (int k : kills) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        QTemporaryDir root;
        const QString prog = root.path();
        // The first start cannot finish the change, and says so; the mark
        // goes while the home page shows; then the practice.
        ProgramSession session;
        const auto ending = qScopeGuard([&session] { session.end(); });
        FrmFengmian *page = nullptr;
        startWithChangeWaiting(session, prog, waitingChange(waiting), k, at, &page);
        if (!page)
            return;
        openFirstUnitPractice(page);
        if (QTest::currentTestFailed())
            return;
        if (practised) {
            FrmTm *bar = Forms::peek<FrmTm>();
            QVERIFY(exercisefixture::click(bar->CmdGN[3]));
            QVERIFY(exercisefixture::answerByClicks());
            for (int n = 1; n <= 4; ++n) {
                QVERIFY(exercisefixture::click(bar->CmdGN[1]));
                QTRY_VERIFY_WITH_TIMEOUT(exercisefixture::settled(), testwait::FarAboveLoadMs);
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

void TstWaitingChangeExercise::savedPaperRecordsGoWhereThePaperStandsNow_data()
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
void TstWaitingChangeExercise::savedPaperRecordsGoWhereThePaperStandsNow()
{
    QFETCH(OnPaper, onPaper);
    exercisefixture::quietRaiseNotices();

    // The saved papers, and their records after the new paper landed whole;
    // the steps at which a kill leaves it waiting, found on record folders.
    const PaperModel *model = paperModel();
    QVERIFY(model);
    const SavedPapers &saved = model->saved;
    const QString &ours = model->ours;
    const int steps = model->kills.steps;
    const auto &moved = model->moved;
    // By the rule, the paper's slot is where its codes stand now.
    const int slot = 20 + int(gbk::splitLines(moved[QStringLiteral("288891")]).indexOf(ours));
    QVERIFY2(slot == 22, qPrintable(moved[QStringLiteral("288891")]));
    const QList<int> &kills = model->kills.at;
    qInfo("killed at steps %d and %d of %d", kills[0], kills[1], steps);

    QList<int> listedAt;
    for (int k : kills) {
        const QString at = QStringLiteral("killed at step %1 of %2: ").arg(k).arg(steps);
        QTemporaryDir root;
        const QString prog = root.path();
        ProgramSession session;
        const auto ending = qScopeGuard([&session] { session.end(); });
        FrmFengmian *page = nullptr;
        startWithChangeWaiting(session, prog, model->change, k, at, &page);
        if (!page)
            return;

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
            QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmLogon>() &&
                                         Forms::peek<FrmLogon>()->isVisible(),
                                     testwait::FarAboveLoadMs);
            FrmLogon *logon = Forms::peek<FrmLogon>();
            QTRY_VERIFY_WITH_TIMEOUT(logon->CmdLog->isVisible(), testwait::FarAboveLoadMs);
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
            QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmChengji>() &&
                                         Forms::peek<FrmChengji>()->isVisible(),
                                     testwait::FarAboveLoadMs);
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

QTEST_MAIN(TstWaitingChangeExercise)
#include "tst_waiting_change_exercise.moc"

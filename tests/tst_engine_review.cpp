#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "testrecords.h"

namespace {

} // namespace

class TstEngineReview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void selfAnsweringLastRecordStops();
    void keyWithoutNumberIsNoKeystroke();
    void sameInitialTextStillJudged();
    void stepLineBeforeFirst();

private:
    FrmMain *openSet(const QStringList &records);
    QTemporaryDir m_dir;
};

void TstEngineReview::init()
{
    resetAppState();
    steps::dropStepTextCache();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    QVERIFY(m_dir.isValid());
    const QString data = m_dir.path() + QStringLiteral("/data/");
    QDir().mkpath(data);
    app().cfg.DataDir = data;
    app().cfg.ProgramDir = m_dir.path();
    QVERIFY(gbk::writeLines(data + QStringLiteral("288890.mxy"),
                            {QStringLiteral("001甲"), QStringLiteral("002红|绿|蓝")}));
    app().ex.StepTextFileName = data + QStringLiteral("288890.mxy");
    app().ex.StepFileName = data + QStringLiteral("288820.mxy");
}

void TstEngineReview::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
}

FrmMain *TstEngineReview::openSet(const QStringList &records)
{
    if (!gbk::writeLines(app().ex.StepFileName, records))
        return nullptr;
    app().ex.QuestionCount = 1;
    app().ex.QuestionFirstLine[1] = 1;
    return Forms::get<FrmMain>();
}

void TstEngineReview::selfAnsweringLastRecordStops()
{
    // A step file that ends without "9999" on a step whose initial list entry
    // or text already is the answer: every advance reads the same last record
    // again. The set-up must stop instead of nesting for ever.
    const QString box = QStringLiteral("01000010000200000300");
    const QStringList lastSteps = {
        makeRecord({{8, "L002"}, {86, box}, {106, "000"}, {109, "000"}}),
        makeRecord({{8, "0020"}, {86, box}, {106, "001"}, {109, "001"}}),
    };
    for (const QString &last : lastSteps) {
        FrmMain *f = openSet({makeRecord({{8, "0001"}}), last});
        app().ex.CurStep = 2;
        f->setData();
        QCOMPARE(app().ex.CurStep, 3);
        QCOMPARE(app().ex.StepProgress[1], 3);
        QCOMPARE(app().ex.CurStepRecord, last);
        Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TstEngineReview::keyWithoutNumberIsNoKeystroke()
{
    // A context-menu step waits for key 0, which no real key is.
    FrmMain *f = openSet({makeRecord({{8, "6000"}}), makeRecord({{8, "9999"}})});
    QTest::keyClick(f, Qt::Key_VolumeUp);
    QCOMPARE(app().ex.CurStep, 1);
}

void TstEngineReview::sameInitialTextStillJudged()
{
    const QString typed = makeRecord({{8, "0020"},
                                      {86, "01000"},
                                      {92, "1000"},
                                      {96, "02000"},
                                      {101, "00300"},
                                      {106, "001"},
                                      {109, "001"}});
    // The box already holds the step's initial text: writing it must still
    // run the change judges on the new step.
    FrmMain *f = openSet({makeRecord({{8, "9999"}}), typed, makeRecord({{8, "9999"}})});
    f->Text1->setText(QStringLiteral("甲"));
    app().ex.CurStep = 2;
    f->setData();
    // Its initial text is its answer: the step is judged and done.
    QCOMPARE(app().ex.CurStep, 3);
    QCOMPARE(app().ex.StepProgress[1], 3);
}

void TstEngineReview::stepLineBeforeFirst()
{
    // The counting reader never meets line 0: it ends on the last line.
    QString rec;
    QVERIFY(gbk::writeLines(app().ex.StepFileName, {"a", "b", "c"}));
    QVERIFY(steps::readStepLine(app().ex.StepFileName, 0, &rec));
    QCOMPARE(rec, QStringLiteral("c"));
}

QTEST_MAIN(TstEngineReview)
#include "tst_engine_review.moc"

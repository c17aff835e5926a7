// The demonstration shows an answer the simulated window takes: the
// demonstration check (the one demobench --check runs on any installation)
// on every question of the sample bank, at the usual scale, at two thirds of
// it and at twice it.

#include "democheck.h"
#include "demofixture.h"
#include "exercisefixture.h"

#include <QtTest>

class TstDemoAnswers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void windowTakesTheDemonstratedAnswer_data();
    void windowTakesTheDemonstratedAnswer();

private:
    QTemporaryDir m_dir;
    QList<democheck::Question> m_questions;
};

void TstDemoAnswers::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(prepareSampleProgramDir(m_dir.path(), &error), qPrintable(error));
    m_questions = democheck::questionsOf(m_dir.path());
    // The check finds the bank's questions by its own files.
    QCOMPARE(m_questions.size(), sampleQuestions().size());
}

void TstDemoAnswers::cleanup()
{
    unloadDemonstration();
}

void TstDemoAnswers::windowTakesTheDemonstratedAnswer_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("scale");
    const QList<SampleQuestion> sample = sampleQuestions();
    for (int i = 0; i < m_questions.size(); ++i) {
        const democheck::Question &q = m_questions[i];
        for (double scale : democheck::scales()) {
            const QString name =
                QStringLiteral("%1 %2 @%3")
                    .arg(q.name(), sample.value(i).family, democheck::scaleName(scale));
            QTest::newRow(qPrintable(name)) << q.unit << q.number << scale;
        }
    }
}

void TstDemoAnswers::windowTakesTheDemonstratedAnswer()
{
    QFETCH(int, unit);
    QFETCH(int, number);
    QFETCH(double, scale);
    const democheck::Finding f = democheck::checkQuestion(m_dir.path(), 20 + unit, number, scale);
    QVERIFY2(f.ok(), qPrintable(f.problem + QStringLiteral("\n") + f.shown));
}

QTEST_MAIN(TstDemoAnswers)
#include "tst_demo_answers.moc"

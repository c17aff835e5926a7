// Drags on the sample bank's questions as a candidate makes them, with real
// mouse events on the simulated window, on a screen of 1.5 pixels per point
// (unless QT_SCALE_FACTOR names another): the rubber band drawn with all
// four of its edges.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/picturebox.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/questionset.h"
#include "samplebank/bank.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "candidate.h"
#include "exercisefixture.h"

namespace {

// A step of the bank and the question it belongs to.
struct BankStep
{
    int unit = 0;
    int question = 0; // within the unit, from 1
    int step = 0;     // from 1
    QStringList records;

    StepRecord record() const { return StepRecord(records[step - 1]); }
    QString name() const
    {
        return QStringLiteral("u%1q%2 s%3").arg(unit).arg(question, 2, 10, QChar(u'0')).arg(step);
    }
};

} // namespace

class TstCandidateDrags : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theRubberBandShowsItsFourEdges();

private:
    // Every step of the bank whose record passes test.
    QList<BankStep> stepsWhere(const std::function<bool(const StepRecord &)> &test) const;
    // The simulated window shown and active on the step, as a candidate has
    // it; false when it could not be shown.
    bool openStep(const BankStep &s);
    QPoint centreOf(const QWidget *w) const { return w->mapTo(m_form, w->rect().center()); }
    // The button held from `from` to `to`, the mouse passing every pixel
    // between as a real one does; the release is left to the caller.
    void holdAndMove(democheck::Hands &hands, QPoint from, QPoint to,
                     Qt::KeyboardModifiers held = {});

    QTemporaryDir m_dir;
    std::unique_ptr<samplebank::BankBuilder> m_bank;
    FrmMain *m_form = nullptr;
};

void TstCandidateDrags::initTestCase()
{
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
    // The bank as the installation holds it, with what each screen shows.
    m_bank = std::make_unique<samplebank::BankBuilder>();
    samplebank::addSampleQuestions(*m_bank);
}

void TstCandidateDrags::init()
{
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
}

void TstCandidateDrags::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
    m_form = nullptr;
}

QList<BankStep>
TstCandidateDrags::stepsWhere(const std::function<bool(const StepRecord &)> &test) const
{
    QList<BankStep> out;
    QList<int> perUnit(samplebank::UnitCount, 0);
    for (const samplebank::BankQuestion &q : m_bank->questions()) {
        const int number = ++perUnit[q.unit];
        for (int s = 0; s < q.records.size(); ++s) {
            if (test(StepRecord(q.records[s])))
                out.append({q.unit, number, s + 1, q.records});
        }
    }
    return out;
}

bool TstCandidateDrags::openStep(const BankStep &s)
{
    resetAppState();
    steps::dropStepTextCache();
    auto &ex = app().ex;
    app().cfg.ProgramDir = m_dir.path();
    app().cfg.DataDir = m_dir.path() + QStringLiteral("/tkdata/");
    ex.ExamMode = 2;
    if (questionset::openUnit(app().cfg.DataDir, s.unit) <= 0)
        return false;
    ex.CurQuestion = s.question;
    ex.CurStep = s.step;
    m_form = Forms::get<FrmMain>();
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form))
        return false;
    // The window system makes a window the active one as it shows.
    if (!QTest::qWaitFor([this] { return m_form->isActiveWindow(); }))
        return false;
    ex.CurStep = s.step;
    m_form->setData();
    // The installation holds the step the bank was built with.
    return m_form->record().screenId() == s.record().screenId();
}

void TstCandidateDrags::holdAndMove(democheck::Hands &hands, QPoint from, QPoint to,
                                    Qt::KeyboardModifiers held)
{
    hands.hoverAt(from);
    hands.pressAt(from, Qt::LeftButton, held);
    const QPoint d = to - from;
    const int n = qMax(qAbs(d.x()), qAbs(d.y()));
    for (int i = 1; i <= n; ++i)
        QTest::mouseEvent(QTest::MouseMove, hands.win(), Qt::NoButton, held,
                          from + QPoint(d.x() * i / n, d.y() * i / n));
}

void TstCandidateDrags::theRubberBandShowsItsFourEdges()
{
    // Every rubber band of the bank, dragged as a candidate drags it, shows
    // its four edges wherever it starts and ends (at a fractional scale the
    // edges fall between device pixels one way or the other).
    const QList<BankStep> bands = stepsWhere(
        [](const StepRecord &r) { return r.actionCode().startsWith(QLatin1String("004")); });
    QVERIFY(!bands.isEmpty());
    for (const BankStep &s : bands) {
        for (const QPoint &at : {QPoint(0, 0), QPoint(1, 1), QPoint(1, 0), QPoint(0, 1)}) {
            QVERIFY(openStep(s));
            candidate::Candidate candidate(m_form);
            candidate.lookAtScreen();
            const QImage before = m_form->grab().toImage();
            const QPoint from = centreOf(m_form->Label4) + at;
            const QPoint to = centreOf(m_form->Label1) + QPoint(at.y(), at.x());
            democheck::Hands hands(m_form);
            const Qt::KeyboardModifiers held = candidate::modifiersOf(s.record().dragShift());
            holdAndMove(hands, from, to, held);
            const QPoint d = to - from;
            QVERIFY(m_form->Shape6->isVisible());
            const QImage during = m_form->grab().toImage();
            // The band spans the press point and the pointer.
            const QRectF band(m_form->Shape6->mapTo(m_form, QPoint(0, 0)), m_form->Shape6->size());
            QVERIFY(qAbs(band.width() - qAbs(d.x())) <= 2 &&
                    qAbs(band.height() - qAbs(d.y())) <= 2);
            hands.releaseAt(to, Qt::LeftButton, held);
            QCOMPARE(during.size(), before.size());

            // The band's edges in device pixels: what the widget covers,
            // rounded as the screen rounds it.
            const qreal dpr = during.devicePixelRatio();
            const int x1 = qRound(band.left() * dpr);
            const int y1 = qRound(band.top() * dpr);
            const int x2 = qRound((band.left() + band.width()) * dpr);
            const int y2 = qRound((band.top() + band.height()) * dpr);
            // Ink the band adds along a strip two device pixels wide.
            const auto ink = [&](QRect strip) {
                int dark = 0;
                strip &= during.rect();
                for (int y = strip.top(); y <= strip.bottom(); ++y)
                    for (int x = strip.left(); x <= strip.right(); ++x)
                        if (qGray(during.pixel(x, y)) < 100 && qGray(before.pixel(x, y)) >= 160)
                            ++dark;
                return dark;
            };
            const QString where = QStringLiteral("%1 band from %2,%3 to %4,%5 at scale %6: ")
                                      .arg(s.name())
                                      .arg(from.x())
                                      .arg(from.y())
                                      .arg(to.x())
                                      .arg(to.y())
                                      .arg(dpr);
            const QList<std::pair<const char *, QRect>> edges = {
                {"top", QRect(x1, y1, x2 - x1, 2)},
                {"bottom", QRect(x1, y2 - 2, x2 - x1, 2)},
                {"left", QRect(x1, y1, 2, y2 - y1)},
                {"right", QRect(x2 - 2, y1, 2, y2 - y1)}};
            for (const auto &[edge, strip] : edges) {
                const int length = qMax(strip.width(), strip.height());
                QVERIFY2(ink(strip) >= length / 6,
                         qPrintable(where + QStringLiteral("its %1 edge shows %2 dots of ink "
                                                           "along %3 pixels")
                                                .arg(QLatin1String(edge))
                                                .arg(ink(strip))
                                                .arg(length)));
            }
        }
    }
}

int main(int argc, char *argv[])
{
    // Before the application exists: the screen of 1.5 pixels per point a
    // candidate's screen often is, where edges fall between device pixels.
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TstCandidateDrags test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_candidate_drags.moc"

// Drags on the sample bank's questions as a candidate makes them, with real
// mouse events on the simulated window, on a screen of 1.5 pixels per point
// (unless QT_SCALE_FACTOR names another): a picture grabbed by its middle
// and laid on its dashed box, a slide's miniature dropped where the editor
// inserts it, a shape's outline moving with the pointer that drags it, and
// the rubber band drawn with all four of its edges.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/picturebox.h"
#include "common/twips.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "judge/picturejudge.h"
#include "samplebank/bank.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "candidate.h"
#include "dashedbox.h"
#include "exercisefixture.h"
#include "testparts.h"
#include "testwait.h"

namespace {

// How a candidate lets go of a picture grabbed by its middle.
enum class Drop {
    Centred,     // the pointer on the box's middle
    TenShort,    // the pointer 10 pixels short of the box's middle
    LaidShort,   // the picture as shown laid on the box, 3 pixels short
    LaidPast,    // the same, 3 pixels past it
    HalfOutside, // the picture left more than half outside, on its way in
};

// How the pointer gets there: the window sees a move for every pixel of a
// slow hand, one every few pixels of a quick one, three of a flick.
enum class Pace {
    EveryPixel,
    QuickHand,
    Flick,
};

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

Q_DECLARE_METATYPE(Drop)
Q_DECLARE_METATYPE(Pace)

class TstCandidateDrags : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aPictureLaidOnItsBoxIsTaken_data();
    void aPictureLaidOnItsBoxIsTaken();
    void aSlideDropsWhereTheEditorInsertsIt_data();
    void aSlideDropsWhereTheEditorInsertsIt();
    void aDraggedShapeShowsItsOutline();
    void theRubberBandShowsItsFourEdges();

private:
    // Every step of the bank whose record passes test; one step.
    QList<BankStep> stepsWhere(const std::function<bool(const StepRecord &)> &test) const;
    BankStep stepAt(int unit, int question, int step) const;
    // The simulated window shown and active on the step, as a candidate has
    // it; false when it could not be shown.
    bool openStep(const BankStep &s);
    // A rectangle of design pixels on the screen picture, in the window's
    // pixels.
    QRect onWindow(const QRect &design) const;
    QPoint centreOf(const QWidget *w) const { return w->mapTo(m_form, w->rect().center()); }
    // The button held from `from` to `to`, the mouse passing every pixel
    // between as a real one does; the release is left to the caller.
    void holdAndMove(democheck::Hands &hands, QPoint from, QPoint to,
                     Qt::KeyboardModifiers held = {});
    // The dashed box the picture of a picture-drag step goes into, in
    // design pixels, as the step's screen picture draws it: the one box of
    // the picture's size that lies the drag's way from the picture's start.
    QRect dropBox(const BankStep &s, QString *why) const;

    QTemporaryDir m_dir;
    std::unique_ptr<samplebank::BankBuilder> m_bank;
    FrmMain *m_form = nullptr;
};

void TstCandidateDrags::initTestCase()
{
    QVERIFY(exercisefixture::setUpSampleInstallation(m_dir));
    // The bank as the installation holds it, with what each screen shows.
    m_bank = std::make_unique<samplebank::BankBuilder>(samplebank::BankBuilder::Pictures::Skipped);
    samplebank::addSampleQuestions(*m_bank);
}

void TstCandidateDrags::init()
{
    if (!testparts::ours())
        QSKIP("another part of this test runs this case");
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

BankStep TstCandidateDrags::stepAt(int unit, int question, int step) const
{
    const QList<BankStep> all = stepsWhere([](const StepRecord &) { return true; });
    for (const BankStep &s : all) {
        if (s.unit == unit && s.question == question && s.step == step)
            return s;
    }
    return {};
}

bool TstCandidateDrags::openStep(const BankStep &s)
{
    m_form = exercisefixture::openInstalledStep(m_dir.path(), s.unit, s.question, s.step);
    // The installation holds the step the bank was built with.
    return m_form && m_form->record().screenId() == s.record().screenId();
}

namespace {

// A point and a rectangle as a message names them.
QString named(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}
QString named(const QRect &r)
{
    return named(r.topLeft()) + QStringLiteral(" %1x%2").arg(r.width()).arg(r.height());
}

// The second target of a record in design pixels.
QRect secondTarget(const StepRecord &r)
{
    return QRect(int(r.secondLeft()) / 15, int(r.secondTop()) / 15, int(r.secondWidth()) / 15,
                 int(r.secondHeight()) / 15);
}

} // namespace

QRect TstCandidateDrags::onWindow(const QRect &design) const
{
    const QRect px = twips::toPixels(
        twips::scaled(design.x() * 15, design.y() * 15, design.width() * 15, design.height() * 15));
    return px.translated(m_form->PicMain->mapTo(m_form, QPoint(0, 0)));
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

QRect TstCandidateDrags::dropBox(const BankStep &s, QString *why) const
{
    const StepRecord rec = s.record();
    const QImage picture = steps::loadPicture(steps::screenPicturePath(rec.screenId()));
    // The dragged picture's place and size in design pixels, as it is laid
    // over the screen.
    const QRect start(QPoint(rec.imageLeft(5) / 15, rec.imageTop(5) / 15), m_form->Image5->size());
    const double perDesign = double(picture.width()) / m_form->PicMain->width();
    const QRect box = dashedbox::dropBox(picture, start, judge::dragDirection(rec.actionNumber()),
                                         perDesign, why);
    if (box.isNull())
        *why += QStringLiteral(" in ") + rec.screenId();
    return box;
}

void TstCandidateDrags::aPictureLaidOnItsBoxIsTaken_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("step");
    QTest::addColumn<Drop>("drop");
    QTest::addColumn<Pace>("pace");
    const QList<BankStep> drags =
        stepsWhere([](const StepRecord &r) { return judge::isDragCode(r.actionNumber()); });
    struct Row
    {
        Drop drop;
        Pace pace;
        const char *what;
    };
    const QList<Row> rows = {
        {Drop::Centred, Pace::EveryPixel, "centred, slowly"},
        {Drop::Centred, Pace::QuickHand, "centred, quickly"},
        {Drop::Centred, Pace::Flick, "centred, flicked"},
        {Drop::TenShort, Pace::EveryPixel, "10 px short, slowly"},
        {Drop::TenShort, Pace::QuickHand, "10 px short, quickly"},
        {Drop::TenShort, Pace::Flick, "10 px short, flicked"},
        {Drop::LaidShort, Pace::EveryPixel, "laid a little short"},
        {Drop::LaidPast, Pace::EveryPixel, "laid a little past"},
        {Drop::HalfOutside, Pace::EveryPixel, "half outside"},
        {Drop::HalfOutside, Pace::Flick, "half outside, flicked"},
    };
    for (const BankStep &s : drags) {
        for (const Row &row : rows)
            QTest::addRow("%s %s %s", qPrintable(s.name()), qPrintable(s.record().actionCode()),
                          row.what)
                << s.unit << s.question << s.step << row.drop << row.pace;
    }
}

void TstCandidateDrags::aPictureLaidOnItsBoxIsTaken()
{
    // Every picture drag of the bank, grabbed by the picture's middle as a
    // candidate grabs it, the box found where the step's screen picture
    // draws it. The window carries the picture by its top-left corner,
    // which trails the pointer. Let go with the pointer on the box's middle
    // (where a picture held by its middle lies centred on the box) or 10
    // pixels short of it, or with the picture as it shows laid on the box a
    // few pixels short or past, the drop is taken in every direction,
    // however few moves led there; a picture left more than half outside
    // its box, on the side it comes from, is not.
    QFETCH(int, unit);
    QFETCH(int, question);
    QFETCH(int, step);
    QFETCH(Drop, drop);
    QFETCH(Pace, pace);
    const BankStep s = stepAt(unit, question, step);
    QVERIFY(!s.records.isEmpty());
    QVERIFY(openStep(s));
    QString why;
    const QRect design = dropBox(s, &why);
    QVERIFY2(!design.isNull(), qPrintable(why));

    const QPoint way = judge::dragDirection(s.record().actionNumber());
    const QRect box = onWindow(design);
    const QRect start(m_form->Image5->mapTo(m_form, QPoint(0, 0)), m_form->Image5->size());
    QCOMPARE(start.size(), box.size());
    // Where the pointer lets go, along each axis the drag moves; along an
    // axis the drag leaves alone it stays where it grabbed.
    const auto along = [](int way, int grabbed, int at) { return way ? at : grabbed; };
    QPoint to;
    if (drop == Drop::Centred || drop == Drop::TenShort) {
        const int by = drop == Drop::TenShort ? 10 : 0;
        to = QPoint(along(way.x(), start.center().x(), box.center().x() - way.x() * by),
                    along(way.y(), start.center().y(), box.center().y() - way.y() * by));
    } else {
        // Laid by eye, the picture's corner, which comes to lie under the
        // pointer, goes by `offset` past the box's corner in the drag's
        // direction (less than 0: short of it).
        const QPoint offset = drop == Drop::LaidShort ? QPoint(-3, -3)
                              : drop == Drop::LaidPast
                                  ? QPoint(3, 3)
                                  : -(QPoint(box.width(), box.height()) / 2 + QPoint(25, 25));
        to = QPoint(along(way.x(), start.center().x(), box.left() + way.x() * offset.x()),
                    along(way.y(), start.center().y(), box.top() + way.y() * offset.y()));
    }

    candidate::Candidate candidate(m_form);
    candidate.lookAtScreen();
    candidate.checkReachable(start.center());
    candidate.checkReachable(to);
    democheck::Hands hands(m_form);
    const quint64 generation = m_form->layoutGeneration();
    if (pace == Pace::EveryPixel) {
        holdAndMove(hands, start.center(), to);
    } else {
        // A real mouse reports every 15 pixels or so of a quick hand's way.
        const QPoint d = to - start.center();
        const int moves = pace == Pace::Flick ? 3 : qMax(3, qMax(qAbs(d.x()), qAbs(d.y())) / 15);
        hands.hoverAt(start.center());
        hands.pressAt(start.center());
        for (int i = 1; i <= moves; ++i)
            QTest::mouseEvent(QTest::MouseMove, hands.win(), Qt::NoButton, {},
                              start.center() + d * i / moves);
    }
    const QPoint shown = m_form->Image5->mapTo(m_form, QPoint(0, 0));
    if (pace == Pace::EveryPixel && (drop == Drop::LaidShort || drop == Drop::LaidPast)) {
        // The picture lies where the candidate laid it, give or take the
        // pixel its corner trails the pointer by.
        QVERIFY2((!way.x() || qAbs(shown.x() - to.x()) <= 1) &&
                     (!way.y() || qAbs(shown.y() - to.y()) <= 1),
                 qPrintable(QStringLiteral("the picture shows at %1, the pointer at %2")
                                .arg(named(shown), named(to))));
    }
    hands.releaseAt(to);

    const bool taken = m_form->layoutGeneration() != generation;
    if (drop == Drop::HalfOutside) {
        QVERIFY2(!taken, "a picture left more than half outside its box was taken");
        QCOMPARE(app().ex.CurStep, step);
        // Back where it started.
        QCOMPARE(QRect(m_form->Image5->mapTo(m_form, QPoint(0, 0)), m_form->Image5->size()), start);
    } else {
        QVERIFY2(taken, qPrintable(QStringLiteral("refused: pointer let go at %1, the picture "
                                                  "shown at %2, its box at %3")
                                       .arg(named(to), named(shown), named(box))));
        QCOMPARE(app().ex.CurStep, step + 1);
    }
}

void TstCandidateDrags::aSlideDropsWhereTheEditorInsertsIt_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("step");
    // Every drag of a slide's miniature in the thumbnail pane.
    const QList<BankStep> drags = stepsWhere([](const StepRecord &r) {
        if (!r.actionCode().startsWith(QLatin1String("005")))
            return false;
        for (int i = 1; i <= 4; ++i) {
            if (secondTarget(r) == samplebank::geo::thumbnail(i))
                return true;
        }
        return false;
    });
    for (const BankStep &s : drags)
        QTest::addRow("%s", qPrintable(s.name())) << s.unit << s.question << s.step;
}

void TstCandidateDrags::aSlideDropsWhereTheEditorInsertsIt()
{
    // A miniature dragged in the thumbnail pane goes where the editor puts
    // it: between the two miniatures nearest the pointer, so that anywhere
    // from the middle of one to the middle of the next (the upper part of
    // the next one among it) inserts between them, and past either middle
    // inserts before the one or after the other.
    QFETCH(int, unit);
    QFETCH(int, question);
    QFETCH(int, step);
    const BankStep s = stepAt(unit, question, step);
    QVERIFY(!s.records.isEmpty());
    const StepRecord rec = s.record();
    const samplebank::Scene *now = m_bank->scene(rec.screenId());
    const samplebank::Scene *next = m_bank->scene(StepRecord(s.records[step]).screenId());
    QVERIFY(now && next);
    const int count = now->slideCount;
    int moved = 0;
    for (int i = 1; i <= count; ++i) {
        if (secondTarget(rec) == samplebank::geo::thumbnail(i, count))
            moved = i;
    }
    QVERIFY(moved > 0);
    // Where the slide stands afterwards, as the next screen shows it: the
    // gap it goes into lies after miniature `after` of the pane as it is.
    const int place = int(next->order.indexOf(moved)) + 1;
    QVERIFY2(place > 0 && place != moved, "the next screen does not show the slide moved");
    const int after = place < moved ? place - 1 : place;
    QVERIFY(after >= 1 && after < count);

    QVERIFY(openStep(s));
    const QRect upper = onWindow(samplebank::geo::thumbnail(after, count));
    const QRect lower = onWindow(samplebank::geo::thumbnail(after + 1, count));
    const QPoint from = onWindow(samplebank::geo::thumbnail(moved, count)).center();
    const int x = from.x();
    const QList<std::pair<int, bool>> drops = {
        {upper.center().y() + 3, true},             // the lower half of the one before
        {(upper.bottom() + lower.top()) / 2, true}, // between the two
        {lower.top() + lower.height() / 4, true},   // the upper part of the next one
        {lower.center().y() - 3, true},
        {upper.center().y() - 3, false}, // the upper half of the one before
        {lower.center().y() + 3, false}, // the lower half of the next one
    };
    for (const auto &[y, inserts] : drops) {
        if (!openStep(s))
            QFAIL("the step did not open again");
        const QString where = QStringLiteral("dropped at y %1 (miniatures at %2 and %3)")
                                  .arg(y)
                                  .arg(named(upper), named(lower));
        candidate::Candidate candidate(m_form);
        candidate.lookAtScreen();
        democheck::Hands hands(m_form);
        const quint64 generation = m_form->layoutGeneration();
        holdAndMove(hands, from, QPoint(x, y));
        hands.releaseAt(QPoint(x, y));
        const bool taken = m_form->layoutGeneration() != generation;
        QVERIFY2(taken == inserts,
                 qPrintable(where + (inserts ? QStringLiteral(": refused")
                                             : QStringLiteral(": taken for the gap asked"))));
    }
}

void TstCandidateDrags::aDraggedShapeShowsItsOutline()
{
    // Every drag of an object on the slide shows the object's outline
    // moving with the pointer, as the editor shows an object on the move
    // (and as a dragged picture or a band shows itself): the pointer's
    // picture, its hot spot where the candidate grabbed the object (its
    // middle), spans the object as the screen shows it, at the screen's
    // density, and stays inside it.
    const QList<BankStep> drags = stepsWhere([](const StepRecord &r) {
        return r.actionCode().startsWith(QLatin1String("005")) &&
               samplebank::geo::slide().contains(secondTarget(r));
    });
    QVERIFY(!drags.isEmpty());
    for (const BankStep &s : drags) {
        QVERIFY(openStep(s));
        candidate::Candidate candidate(m_form);
        candidate.lookAtScreen();
        const QRect object = onWindow(secondTarget(s.record()));
        const QPoint grab = object.center();
        democheck::Hands hands(m_form);
        const Qt::KeyboardModifiers held = candidate::modifiersOf(s.record().dragShift());
        holdAndMove(hands, grab, grab - QPoint(12, 12), held);
        const QCursor pointer = m_form->Label4->cursor();
        hands.releaseAt(grab - QPoint(12, 12), Qt::LeftButton, held);

        const QString where = s.name() + QStringLiteral(": ");
        QVERIFY2(pointer.shape() == Qt::BitmapCursor, qPrintable(where + "no picture to drag"));
        // What the pointer's picture draws, in device pixels, put where the
        // window system puts it: its hot spot on the grab point.
        const QImage picture = pointer.pixmap().toImage();
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 0)
                    ink |= QRect(x, y, 1, 1);
        const qreal dpr = m_form->devicePixelRatioF();
        ink.translate((QPointF(grab) * dpr).toPoint() - pointer.hotSpot());
        const QRect onScreen(QPointF(QPointF(object.topLeft()) * dpr).toPoint(),
                             QPointF(QPointF(object.bottomRight() + QPoint(1, 1)) * dpr).toPoint() -
                                 QPoint(1, 1));
        const QString seen =
            QStringLiteral("the pointer draws %1 over the object at %2 (device pixels)")
                .arg(named(ink), named(onScreen));
        // A line's width of slack round the object, as the screen scales it.
        const int slack = qCeil(2 * dpr);
        QVERIFY2(onScreen.adjusted(-slack, -slack, slack, slack).contains(ink),
                 qPrintable(where + seen));
        QVERIFY2(ink.width() >= onScreen.width() * 0.85 && ink.height() >= onScreen.height() * 0.85,
                 qPrintable(where + seen));
    }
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
            const QString where = QStringLiteral("%1 band from %2 to %3 at scale %4: ")
                                      .arg(s.name(), named(from), named(to))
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

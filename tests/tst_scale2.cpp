// The program on a screen of two pixels per point: what it draws itself
// (the skin pictures of the sample bank, the question bar's own pictures)
// is drawn at that density, crisp beside the text, and still takes its
// size in points. With EXAMSIM_SHOT_DIR set, each window is also saved
// there.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/frmtm.h"
#include "exercisefixture.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/homestate.h"
#include "platform/fakes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Aligned blocks of 2 x 2 device pixels that are not of one colour. A
// picture of one pixel per point, doubled on the way to the screen, has
// none: every point becomes such a block.
int unevenBlocks(const QImage &shot, QRect points = QRect())
{
    const QRect area =
        points.isNull() ? shot.rect() : QRect(points.topLeft() * 2, points.size() * 2);
    int uneven = 0;
    for (int y = area.top(); y + 1 <= area.bottom(); y += 2)
        for (int x = area.left(); x + 1 <= area.right(); x += 2) {
            const QRgb c = shot.pixel(x, y);
            if (shot.pixel(x + 1, y) != c || shot.pixel(x, y + 1) != c ||
                shot.pixel(x + 1, y + 1) != c)
                ++uneven;
        }
    return uneven;
}

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("EXAMSIM_SHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + u'/' + name + QStringLiteral("-scale2.png"));
}

QImage grabbed(QWidget *w)
{
    const QPixmap shot = w->grab();
    return shot.devicePixelRatio() == 2 ? shot.toImage() : QImage();
}

} // namespace

class TstScale2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void programPicturesAreCrisp();
    void questionBarPicturesAreCrisp();

private:
    QTemporaryDir m_dir;
    platform::FakeSingleInstance m_instance;
    platform::FakeShell m_shell;
    platform::FakePrompt m_prompt;
    platform::FakeWindowHandling m_window;
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstScale2::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    exercisefixture::quietRaiseNotices();
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
}

void TstScale2::init()
{
    platform::Services s;
    s.instance = &m_instance;
    s.shell = &m_shell;
    s.prompt = &m_prompt;
    s.window = &m_window;
    m_services = std::make_unique<platform::ScopedServices>(s);
    home::setEndHandler([](int) {});
    resetAppState();
    home::resetModule();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    app().cfg.ProgramDir = m_dir.path();
}

void TstScale2::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
    home::setEndHandler({});
    m_services.reset();
}

void TstScale2::programPicturesAreCrisp()
{
    QStringList soft;
    const auto crisp = [&soft](QWidget *w, const QString &name, QRect points = QRect()) {
        const QImage shot = grabbed(w);
        if (shot.isNull() || unevenBlocks(shot, points) < 20)
            soft << name;
    };
    // The splash: its size in points; the product's mark and name, which
    // its picture carries, drawn at two pixels per point.
    FrmStart *start = Forms::get<FrmStart>();
    start->show();
    QCOMPARE(start->size(), QSize(400, 200));
    saveShot(start, QStringLiteral("splash"));
    crisp(start, QStringLiteral("splash"), QRect(30, 40, 340, 70));

    QVERIFY(QTest::qWaitFor(
        [] { return !Forms::loaded<FrmStart>() && Forms::loaded<FrmFengmian>(); }, 10000));
    FrmFengmian *page = Forms::peek<FrmFengmian>();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    saveShot(page, QStringLiteral("home"));
    // A picture takes its size in points: the start page fills the window.
    QCOMPARE(page->picShouYe->size(), page->size());
    // The tiles and the icon buttons carry their pictogram and caption in
    // their pictures.
    for (int i : {4, 5, 8, 11, 12})
        crisp(page->ClickBotn[i], QStringLiteral("button %1").arg(i));

    // The message box's buttons: their captions are in their pictures.
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    saveShot(box, QStringLiteral("message-box"));
    for (int i : {0, 1})
        crisp(box->LblClick[i], QStringLiteral("message box button %1").arg(i));
    QVERIFY2(soft.isEmpty(), qPrintable(soft.join(QStringLiteral(", "))));
}

void TstScale2::questionBarPicturesAreCrisp()
{
    // The bar draws its candidate picture and its mini bar itself: at the
    // screen's two pixels per point, in their sizes in points.
    QList<int> codes;
    const int count =
        int(gbk::readLines(m_dir.path() + QStringLiteral("/tkdata/288870.mxy")).size());
    for (int item = 1; item <= count; ++item)
        codes << item;
    FrmTm *bar = exercisefixture::startExercise(m_dir.path(), 20, codes, 20, 2);
    QVERIFY(bar);
    saveShot(bar, QStringLiteral("bar"));
    for (auto *picture : {bar->Image1, static_cast<SkinImage *>(bar->FrmZXH)}) {
        QCOMPARE(picture->Picture().devicePixelRatio(), 2.0);
        QCOMPARE(picture->Picture().size(), picture->size() * 2);
    }
    QCOMPARE(bar->Image1->size(), QSize(97, 116));
}

int main(int argc, char *argv[])
{
    // Before the application exists: every screen has two pixels per point.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TstScale2 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scale2.moc"

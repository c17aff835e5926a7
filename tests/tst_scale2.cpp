// The program on a screen of two pixels per point: what it draws itself
// (the skin pictures of the sample bank, the question bar's own pictures)
// is drawn at that density, crisp beside the text, and still takes its
// size in points. With EXAMSIM_SHOT_DIR set, each window is also saved
// there.

#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "exercise/frmtm.h"
#include "exercisefixture.h"
#include "programsession.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "testwait.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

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
    ProgramSession m_session;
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
    m_session.begin(m_dir.path());
}

void TstScale2::cleanup()
{
    m_session.end();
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
    QSize splashSize;
    FrmFengmian *page = ProgramSession::start([&](FrmStart *splash) {
        splashSize = splash->size();
        saveShot(splash, QStringLiteral("splash"));
        crisp(splash, QStringLiteral("splash"), QRect(30, 40, 340, 70));
    });
    QCOMPARE(splashSize, QSize(400, 200));
    QVERIFY(page);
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
    QVERIFY(QTest::qWaitForWindowExposed(box, testwait::FarAboveLoadMs));
    saveShot(box, QStringLiteral("message-box"));
    for (int i : {0, 1})
        crisp(box->LblClick[i], QStringLiteral("message box button %1").arg(i));
    QVERIFY2(soft.isEmpty(), qPrintable(soft.join(QStringLiteral(", "))));
}

void TstScale2::questionBarPicturesAreCrisp()
{
    // The bar draws its candidate picture and its mini bar itself: at the
    // screen's two pixels per point, in their sizes in points.
    FrmTm *bar = exercisefixture::startFirstUnitPractice(m_dir.path());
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

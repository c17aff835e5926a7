// Renders the message box and a row of image-strip buttons from skin
// pictures drawn here, and checks that each shows the right part of its
// pictures. With EXAMSIM_SHOT_DIR set, the renderings are also saved there
// as PNG files for a look by eye.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/skin.h"
#include "common/vemobutton.h"
#include "platform/fakes.h"

#include "testwait.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

namespace {

// Expected colour of the message box's title strip; messageBox reads it back at (200, 10), and
// buttonRowWithoutSkin expects the same value when no skin is found.
const QColor Blue(0x2f, 0x5f, 0x9e);
// Fill colours of the four strip frames in order: normal, hover, pressed, disabled. The tests read
// a frame's index back as the colour sampled inside a button.
const QColor FrameColours[4] = {QColor(0x2f, 0x74, 0xc0), QColor(0x4a, 0x90, 0xe2),
                                QColor(0x1f, 0x4f, 0x8a), QColor(0xa0, 0xa0, 0xa0)};

// A strip of four rounded buttons (normal, hover, pressed, disabled) on the
// box's white body, with text drawn in when given.
QImage buttonStrip(int w, int h, const QString &text)
{
    // The four frames sit side by side, each w pixels wide; frame k starts at x = k * w.
    QImage img(w * 4, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    // Square strips get text three quarters of their height (22 gives 16 px). Wide strips get half
    // their height, at least 10 (30 gives 15 px).
    f.setPixelSize(w == h ? h * 3 / 4 : qMax(10, h / 2));
    p.setFont(f);
    for (int k = 0; k < 4; ++k) {
        // Insetting by 1.5 puts the 1-pixel outline on pixel centres. The sample point six pixels
        // in, at mid height, then falls on the plain fill past the 5-pixel corner.
        const QRectF r(k * w + 1.5, 1.5, w - 3, h - 3);
        // The darker outline differs from the fill, so a sample that lands on the edge fails the
        // colour compare instead of passing by chance.
        p.setPen(QPen(FrameColours[k].darker(130), 1));
        p.setBrush(FrameColours[k]);
        p.drawRoundedRect(r, 5, 5);
        if (!text.isEmpty()) {
            // Disabled text is grey, and pressed text is shifted one pixel right and down.
            p.setPen(k == 3 ? QColor(0xe0, 0xe0, 0xe0) : Qt::white);
            p.drawText(r.translated(k == 2 ? 1 : 0, k == 2 ? 1 : 0), Qt::AlignCenter, text);
        }
    }
    return img;
}

// Writes, into dir, every picture the message box and the buttons look up. Each uses the .mxy name
// the lookup expects, whatever its real format.
void writeSkins(const QString &dir)
{
    // Background: blue title strip of 540 twips (36 px) over a white body.
    QImage bg(370, 250, QImage::Format_RGB32);
    bg.fill(Qt::white);
    {
        QPainter p(&bg);
        p.fillRect(QRect(0, 0, 370, 36), Blue);
        p.setPen(Blue);
        // Outline of the whole picture in the title colour; adjusted by -1 so the right and bottom
        // edges stay inside the image.
        p.drawRect(bg.rect().adjusted(0, 0, -1, -1));
    }
    bg.save(dir + QStringLiteral("/l20069.mxy"), "PNG");

    QImage logo(24, 24, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 20, 20));
        p.setBrush(Blue);
        p.drawEllipse(QRectF(8, 8, 8, 8));
    }
    logo.save(dir + QStringLiteral("/l20067.mxy"), "PNG");

    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x2f, 0x74, 0xc0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 38, 38));
        p.setPen(Qt::white);
        QFont f(QStringLiteral("WenQuanYi Micro Hei"));
        f.setPixelSize(28);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, QStringLiteral("?"));
    }
    icon.save(dir + QStringLiteral("/l20071.mxy"), "PNG");

    // One strip in another format: the reader goes by content, not name.
    buttonStrip(90, 30, QStringLiteral("取消")).save(dir + QStringLiteral("/l20000.mxy"), "BMP");
    buttonStrip(90, 30, QStringLiteral("确定")).save(dir + QStringLiteral("/l20001.mxy"), "PNG");
    buttonStrip(22, 22, QStringLiteral("?")).save(dir + QStringLiteral("/l20002.mxy"), "PNG");
    buttonStrip(22, 22, QStringLiteral("×")).save(dir + QStringLiteral("/L20003.MXY"), "PNG");
    // A strip without text, for buttons that draw their own caption over it.
    buttonStrip(90, 30, QString()).save(dir + QStringLiteral("/l30001.mxy"), "PNG");
}

// Sends a synthetic mouse event at (5, 5) inside w. A move reports no button. A press and a
// release report the left button, and only the press keeps it in the held-buttons state.
void mouse(QWidget *w, QEvent::Type type)
{
    const QPoint pos(5, 5);
    QMouseEvent e(type, pos, w->mapToGlobal(pos),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Does nothing unless EXAMSIM_SHOT_DIR is set and non-empty, so a normal run leaves no files.
void saveShot(const QImage &img, const QString &name)
{
    const QString dir = qEnvironmentVariable("EXAMSIM_SHOT_DIR");
    if (!dir.isEmpty())
        img.save(dir + u'/' + name, "PNG");
}

} // namespace

class TstSkinShots : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void messageBox();
    void buttonRow();
    void buttonRowWithoutSkin();

private:
    // One folder for the whole run; init writes the skins into it again before each test.
    QTemporaryDir m_data;
    FakeWindowHandling m_window;
    std::unique_ptr<ScopedServices> m_scope;
};

void TstSkinShots::init()
{
    resetAppState();
    writeSkins(m_data.path());
    // The skin lookup is pointed at the freshly written pictures. buttonRowWithoutSkin later
    // overrides this for its own case.
    app().cfg.DataDir = m_data.path() + u'\\';
    app().cfg.ModuleName = QStringLiteral("演示文稿");
    m_window.pointerOver = nullptr; // the pointer is over no button yet
    // Installs the fake window handling for the test's duration, so hover is decided by
    // pointerOver rather than the real pointer.
    m_scope = std::make_unique<ScopedServices>(Services{.window = &m_window});
}

void TstSkinShots::cleanup()
{
    Forms::unloadAll();
    // Deferred deletes are flushed before the services scope ends, so no form is destroyed after
    // its fakes are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_scope.reset();
}

void TstSkinShots::messageBox()
{
    app().MsgBoxAnswer = 0;
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->LblTitle->setText(QStringLiteral("退出系统"));
    QVERIFY(box->Image1->loadPicture(skin::skinPath(QStringLiteral("l20071"))));
    box->LblPrompt->setText(
        QStringLiteral("确定要退出考试练习系统吗？未完成的练习进度将被保存。\r\n\r\n"));
    for (vemoButton *b : box->LblClick)
        QVERIFY(!b->Picture().isNull());
    const QImage shot = box->grab().toImage();
    saveShot(shot, QStringLiteral("msgbox.png"));

    // The grab matches the background picture's size of 370 by 250.
    QCOMPARE(shot.size(), QSize(370, 250));
    QCOMPARE(shot.pixelColor(200, 10), Blue);               // title strip
    QCOMPARE(shot.pixelColor(200, 160), QColor(Qt::white)); // body
    // Buttons show the normal frame of their strips.
    const QRect confirm = box->LblClick[1]->geometry();
    // The confirm button's place and size are fixed; the check below samples its normal (index 0)
    // frame six pixels in at mid height.
    QCOMPARE(confirm, QRect(164, 192, 90, 30));
    QCOMPARE(shot.pixelColor(confirm.left() + 6, confirm.top() + 15), FrameColours[0]);
    const QRect close = box->LblClick[3]->geometry();
    QCOMPARE(close.topLeft(), QPoint(342, 6));
    QCOMPARE(shot.pixelColor(close.left() + 4, close.top() + 11), FrameColours[0]);
    // The question icon sits left of the message.
    QCOMPARE(shot.pixelColor(16 + 6, 46 + 20), QColor(0x2f, 0x74, 0xc0));
}

void TstSkinShots::buttonRow()
{
    QWidget row;
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(Qt::white));
    row.resize(4 * 100 + 10, 40);
    vemoButton *b[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = new vemoButton(&row);
        // Places are in twips at 15 per pixel: button i lands at x = 10 + 100i px (i = 2 gives
        // 3150 twips, 210 px), y = 10 px, size 90 by 30 px.
        b[i]->place({double((10 + 100 * i) * 15), 150, 1350, 450});
        QVERIFY(b[i]->loadPicture(skin::skinPath(QStringLiteral("l30001"))));
        b[i]->setCaption(QStringLiteral("开始练习"));
    }
    // The creation watches tick once and stop, the pointer being elsewhere.
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(b, b + 4, [](vemoButton *x) { return x->timer1Running(); }),
        testwait::FarAboveLoadMs);
    // Each button is put in the state whose index it has: 0 stays normal, 1 hovered, 2 pressed, 3
    // disabled.
    m_window.pointerOver = b[1];
    mouse(b[1], QEvent::MouseMove);
    mouse(b[2], QEvent::MouseButtonPress);
    b[3]->setEnabled(false);
    const QImage shot = row.grab().toImage();
    saveShot(shot, QStringLiteral("buttons.png"));

    for (int i = 0; i < 4; ++i) {
        // Relies on the Frame enum following the strip order normal, hover, pressed, disabled.
        QCOMPARE(b[i]->frameShown(), vemoButton::Frame(i));
        const QRect g = b[i]->geometry();
        QCOMPARE(shot.pixelColor(g.left() + 6, g.top() + 15), FrameColours[i]);
    }
    // The pressed caption sits one pixel right and down of the others.
    QCOMPARE(b[2]->captionPos() - b[0]->captionPos(), QPointF(15, 15));
    // Releases b[2] so it is not left pressed when the row is destroyed.
    mouse(b[2], QEvent::MouseButtonRelease);
}

void TstSkinShots::buttonRowWithoutSkin()
{
    // A folder that does not exist, so every picture lookup fails and the buttons fall back to
    // plain drawing.
    app().cfg.DataDir = m_data.path() + QStringLiteral("/nothing/");
    QWidget row;
    row.setAutoFillBackground(true);
    row.setPalette(QPalette(Qt::white));
    row.resize(4 * 100 + 10, 40);
    vemoButton *b[4];
    for (int i = 0; i < 4; ++i) {
        b[i] = new vemoButton(&row);
        b[i]->place({double((10 + 100 * i) * 15), 150, 1350, 450});
        QVERIFY(!b[i]->loadPicture(skin::skinPath(QStringLiteral("l30001"))));
        b[i]->setFallbackText(QStringLiteral("确定"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        std::none_of(b, b + 4, [](vemoButton *x) { return x->timer1Running(); }),
        testwait::FarAboveLoadMs);
    m_window.pointerOver = b[1];
    mouse(b[1], QEvent::MouseMove);
    mouse(b[2], QEvent::MouseButtonPress);
    b[3]->setEnabled(false);
    const QImage shot = row.grab().toImage();
    saveShot(shot, QStringLiteral("buttons-plain.png"));
    // Four different plain frames, none of them the bare background colour.
    QSet<QRgb> fills;
    for (vemoButton *button : b) {
        const QRect g = button->geometry();
        const QColor c = shot.pixelColor(g.left() + 6, g.top() + 15);
        QVERIFY(c != QColor(255, 128, 255));
        fills.insert(c.rgb());
    }
    // Four distinct colours, one for each of the four states.
    QCOMPARE(fills.size(), 4);
    mouse(b[2], QEvent::MouseButtonRelease);

    // The message box without any skin still shows its three buttons' texts.
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->LblTitle->setText(QStringLiteral("升级提示"));
    box->LblPrompt->setText(QStringLiteral("题库已是最新版本。\r\n\r\n"));
    const QImage plain = box->grab().toImage();
    saveShot(plain, QStringLiteral("msgbox-plain.png"));
    // The title strip keeps its colour even without the background picture.
    QCOMPARE(plain.pixelColor(200, 10), QColor(0x2f, 0x5f, 0x9e));
    // Each of the three shown buttons draws its text: without the text its
    // place looks different, and the two wide buttons' texts differ.
    QImage drawn[4];
    // Button 2 is not among the box's shown buttons here; the check at 263 asserts the other three
    // are visible.
    for (int i : {0, 1, 3}) {
        vemoButton *button = box->LblClick[i];
        QVERIFY(!button->isHidden());
        drawn[i] = plain.copy(button->geometry());
        const QString text = i == 0   ? QStringLiteral("取消")
                             : i == 1 ? QStringLiteral("确定")
                                      : QStringLiteral("×");
        // Renders the button once without text and restores it; the regrab must then equal the
        // first shot, so the bare image differs only by the text.
        button->setFallbackText(QString());
        const QImage bare = box->grab().toImage().copy(button->geometry());
        button->setFallbackText(text);
        QCOMPARE(box->grab().toImage().copy(button->geometry()), drawn[i]);
        int differing = 0;
        for (int y = 0; y < bare.height(); ++y)
            for (int x = 0; x < bare.width(); ++x)
                differing += bare.pixel(x, y) != drawn[i].pixel(x, y);
        // At least ten differing pixels count as text drawn; fewer fails with the count in the
        // message.
        QVERIFY2(differing >= 10,
                 qPrintable(QStringLiteral("button %1: %2 pixels of text").arg(i).arg(differing)));
    }
    // The two wide buttons carry different texts, so their images must differ.
    QVERIFY(drawn[0] != drawn[1]);
}

// Builds the application and runs every private slot in turn, with init before and cleanup after
// each.
QTEST_MAIN(TstSkinShots)
#include "tst_skinshots.moc"

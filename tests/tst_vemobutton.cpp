/*
 * Qt Test cases for vemoButton, a button that shows one of four side-by-side frames of a picture
 * strip and emits Click. Each test starts from a reset app state and installs a fake window
 * service through init, and cleanup removes it. Tests set the fake's pointerOver to say whether
 * the pointer is over the button, which the button's hover watch timer reads on each tick. Mouse
 * input goes in through the synchronous mouse helper. Frames are checked through frameShown and
 * the strip's left offset in twips.
 */
#include "common/appstate.h"
#include "common/vbtimer.h"
#include "common/picturefile.h"
#include "common/vemobutton.h"
#include "platform/fakes.h"

#include "testwait.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace platform;

namespace {

// Builds a mouse event at pos in widget coordinates and delivers it at once with sendEvent, so the
// button has reacted before the call returns. A press reports its button as held. A release or
// move reports no held buttons, and a move reports no button at all. A move during a press
// therefore carries no button state, so the button must track the press itself.
void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton,
           QPoint pos = QPoint(5, 5))
{
    Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                            : type == QEvent::MouseMove        ? Qt::NoButton
                                                               : Qt::MouseButtons(button);
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), b, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The button's hover watch (its only timer), to see its ticks.
VbTimer *watchOf(vemoButton *b)
{
    // findChild returns the first VbTimer child, or null if there is none.
    return b->findChild<VbTimer *>();
}

} // namespace

// Test fixture. Qt runs init before and cleanup after every private slot, so each test gets a
// fresh fake window and service scope.
class TstVemoButton : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void centreOffset_data();
    void centreOffset();
    void pressShowsPressedFrameAndShiftedCaption();
    void releaseOfAnyButtonClicks_data();
    void releaseOfAnyButtonClicks();
    void pressDragOffWaitThenRelease();
    void hoverAndLeave();
    void afterClickNormalUntilNextMove();
    void clickHandlerDisablingKeepsDisabledFrame();
    void disabledEarlyFallsBackToNormalAtNextTick();
    void enablingAlwaysShowsNormal();
    void resizeDoesNotMoveTheStrip();
    void disabledButtonIgnoresMouse();
    void framesCoverTheButtonOnAnyScreen_data();
    void framesCoverTheButtonOnAnyScreen();
    void storedProperties();

private:
    // Shared by all tests; init clears pointerOver so no test inherits the pointer position of the
    // previous one.
    FakeWindowHandling m_window;
    // Keeps the installed services alive for the length of one test.
    std::unique_ptr<ScopedServices> m_scope;
    std::unique_ptr<vemoButton> makeButton(double widthTwips = 1350, double heightTwips = 450);
};

void TstVemoButton::init()
{
    resetAppState();
    m_window.pointerOver = nullptr;
    // The scope routes window services to m_window, and it must exist before any button is made in
    // the test.
    m_scope = std::make_unique<ScopedServices>(Services{.window = &m_window});
}

void TstVemoButton::cleanup()
{
    // Drops the scope so the next init installs a fresh one.
    m_scope.reset();
}

// Sizes are in twips, and the strip is built at 15 twips per pixel, holding four frames side by
// side. Default 1350 x 450 twips gives a 90 x 30 frame and a 360 x 30 strip. Frame k then sits at
// offset -k times the width in twips.
std::unique_ptr<vemoButton> TstVemoButton::makeButton(double widthTwips, double heightTwips)
{
    auto b = std::make_unique<vemoButton>();
    b->place({0, 0, widthTwips, heightTwips});
    QImage strip(int(widthTwips / 15) * 4, int(heightTwips / 15), QImage::Format_RGB32);
    strip.fill(Qt::gray);
    b->setPicture(strip);
    return b;
}

// Rows follow half the spare width, rounded to even on ties, then taken toward zero to a multiple
// of 15. (1000-331)/2 = 334.5 -> 334 -> 330. (1000-329)/2 = 335.5 -> 336 -> 330. (1000-1044)/2 =
// -22 -> -15. 1350/2 = 675, already a multiple of 15. (1000-972)/2 = 14 -> 0.
void TstVemoButton::centreOffset_data()
{
    QTest::addColumn<double>("control");
    QTest::addColumn<double>("caption");
    QTest::addColumn<double>("offset");
    QTest::newRow("334.5 -> 334 -> 330") << 1000.0 << 331.0 << 330.0;
    QTest::newRow("335.5 -> 336 -> 330") << 1000.0 << 329.0 << 330.0;
    QTest::newRow("wider caption toward zero") << 1000.0 << 1044.0 << -15.0;
    QTest::newRow("exact step") << 1350.0 << 0.0 << 675.0;
    QTest::newRow("just under a step") << 1000.0 << 972.0 << 0.0;
}

void TstVemoButton::centreOffset()
{
    QFETCH(double, control);
    QFETCH(double, caption);
    QFETCH(double, offset);
    QCOMPARE(vemoButton::centreOffset(control, caption), offset);
}

// The scale factors set how far a press shifts the caption: 15 twips times 1.2 = 18 across, and 15
// times 1.5 = 22.5 down.
void TstVemoButton::pressShowsPressedFrameAndShiftedCaption()
{
    app().cfg.ScaleX = 1.2;
    app().cfg.ScaleY = 1.5;
    auto b = makeButton(1620, 675);
    b->setCaption(QStringLiteral("开始练习"));
    const QPointF rest = b->captionPos();
    // At rest the caption sits on whole 15-twip steps on both axes.
    QCOMPARE(std::fmod(rest.x(), 15.0), 0.0);
    QCOMPARE(std::fmod(rest.y(), 15.0), 0.0);
    mouse(b.get(), QEvent::MouseButtonPress);
    QCOMPARE(b->frameShown(), vemoButton::FramePressed);
    // The pressed frame is the third of the strip, two widths to the left.
    QCOMPARE(b->imgBackLeft(), -2 * 1620.0);
    QCOMPARE(b->captionPos(), rest + QPointF(18, 22.5));
    // Pressing starts the hover watch.
    QVERIFY(b->timer1Running());
    // A move while pressed keeps the pressed frame.
    mouse(b.get(), QEvent::MouseMove);
    QCOMPARE(b->frameShown(), vemoButton::FramePressed);
}

void TstVemoButton::releaseOfAnyButtonClicks_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

// Click comes on release, never on press, for any of the three buttons. Afterwards the frame is
// normal and the watch has stopped.
void TstVemoButton::releaseOfAnyButtonClicks()
{
    QFETCH(int, button);
    auto b = makeButton();
    QSignalSpy clicks(b.get(), &vemoButton::Click);
    mouse(b.get(), QEvent::MouseButtonPress, Qt::MouseButton(button));
    QCOMPARE(clicks.count(), 0);
    mouse(b.get(), QEvent::MouseButtonRelease, Qt::MouseButton(button));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(b->frameShown(), vemoButton::FrameNormal);
    QVERIFY(!b->timer1Running());
}

void TstVemoButton::pressDragOffWaitThenRelease()
{
    auto b = makeButton();
    QSignalSpy clicks(b.get(), &vemoButton::Click);
    m_window.pointerOver = b.get();
    mouse(b.get(), QEvent::MouseButtonPress);
    // Moving the pointer off stops the button from reading as under the pointer, so the watch's
    // next tick drops the pressed frame to normal. A release away from the button still emits
    // Click.
    m_window.pointerOver = nullptr; // dragged off, button still held
    mouse(b.get(), QEvent::MouseMove, Qt::NoButton, QPoint(500, 500));
    QTRY_COMPARE_WITH_TIMEOUT(b->frameShown(), vemoButton::FrameNormal, testwait::FarAboveLoadMs);
    mouse(b.get(), QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(500, 500));
    QCOMPARE(clicks.count(), 1);
}

void TstVemoButton::hoverAndLeave()
{
    auto b = makeButton();
    m_window.pointerOver = b.get();
    mouse(b.get(), QEvent::MouseMove);
    QCOMPARE(b->frameShown(), vemoButton::FrameHover);
    // The hover frame is the second one, one 1350-twip width to the left.
    QCOMPARE(b->imgBackLeft(), -1350.0);
    // The pointer stays: over two ticks of the watch the hover frame and
    // the watch stay.
    QSignalSpy ticks(watchOf(b.get()), &VbTimer::tick);
    // The hover frame and the running watch must survive at least two ticks while the pointer
    // stays.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, testwait::FarAboveLoadMs);
    QCOMPARE(b->frameShown(), vemoButton::FrameHover);
    QVERIFY(b->timer1Running());
    m_window.pointerOver = nullptr;
    // Once the pointer leaves, a tick restores the normal frame and stops the watch.
    QTRY_COMPARE_WITH_TIMEOUT(b->frameShown(), vemoButton::FrameNormal, testwait::FarAboveLoadMs);
    QVERIFY(!b->timer1Running());
}

void TstVemoButton::afterClickNormalUntilNextMove()
{
    auto b = makeButton();
    m_window.pointerOver = b.get();
    // A button made at the same moment shows when the creation watch ticks.
    auto witness = makeButton();
    // The release stops b's own watch, so the witness's tick marks when b's creation watch would
    // have fired.
    QSignalSpy witnessTicks(watchOf(witness.get()), &VbTimer::tick);
    mouse(b.get(), QEvent::MouseButtonPress);
    mouse(b.get(), QEvent::MouseButtonRelease);
    QVERIFY(!b->timer1Running());
    QTRY_VERIFY_WITH_TIMEOUT(witnessTicks.count() >= 1, testwait::FarAboveLoadMs);
    // With its watch stopped, b stays normal even though the pointer is over it. Only the next
    // move brings the hover frame back.
    QCOMPARE(b->frameShown(), vemoButton::FrameNormal);
    mouse(b.get(), QEvent::MouseMove);
    QCOMPARE(b->frameShown(), vemoButton::FrameHover);
}

void TstVemoButton::clickHandlerDisablingKeepsDisabledFrame()
{
    auto b = makeButton();
    vemoButton *raw = b.get();
    // The handler runs synchronously inside the release, so the button is disabled before the
    // release handling ends.
    connect(raw, &vemoButton::Click, raw, [raw] { raw->setEnabled(false); });
    auto witness = makeButton();
    QSignalSpy witnessTicks(watchOf(witness.get()), &VbTimer::tick);
    mouse(raw, QEvent::MouseButtonPress);
    mouse(raw, QEvent::MouseButtonRelease);
    QCOMPARE(raw->frameShown(), vemoButton::FrameDisabled);
    // The creation watch would have ticked by now (the witness's has).
    QTRY_VERIFY_WITH_TIMEOUT(witnessTicks.count() >= 1, testwait::FarAboveLoadMs);
    QCOMPARE(raw->frameShown(), vemoButton::FrameDisabled);
}

void TstVemoButton::disabledEarlyFallsBackToNormalAtNextTick()
{
    // Disabled within 100 ms of creation: the creation's watch still runs
    // and its tick restores the normal frame.
    auto b = makeButton();
    // Right after creation the watch is running.
    QVERIFY(b->timer1Running());
    b->setEnabled(false);
    QCOMPARE(b->frameShown(), vemoButton::FrameDisabled);
    // The tick shows the normal frame while the button stays disabled.
    QTRY_COMPARE_WITH_TIMEOUT(b->frameShown(), vemoButton::FrameNormal, testwait::FarAboveLoadMs);
    QVERIFY(!b->isEnabled());
}

void TstVemoButton::enablingAlwaysShowsNormal()
{
    auto b = makeButton();
    m_window.pointerOver = b.get();
    mouse(b.get(), QEvent::MouseMove);
    QCOMPARE(b->frameShown(), vemoButton::FrameHover);
    // Enabling an already enabled, hovered button still resets it to the normal frame.
    b->setEnabled(true);
    QCOMPARE(b->frameShown(), vemoButton::FrameNormal);
}

void TstVemoButton::resizeDoesNotMoveTheStrip()
{
    auto b = makeButton();
    m_window.pointerOver = b.get();
    mouse(b.get(), QEvent::MouseMove);
    // The new 1500-twip width leaves the strip at -1350, which matches no frame of the new width,
    // so frameShown reports FrameOther. The next press places the strip by the new width: -2 x
    // 1500 = -3000.
    b->place({0, 0, 1500, 450});
    QCOMPARE(b->imgBackLeft(), -1350.0);
    QCOMPARE(b->frameShown(), vemoButton::FrameOther);
    mouse(b.get(), QEvent::MouseButtonPress);
    QCOMPARE(b->imgBackLeft(), -3000.0);
}

void TstVemoButton::disabledButtonIgnoresMouse()
{
    auto b = makeButton();
    b->setEnabled(false);
    QSignalSpy clicks(b.get(), &vemoButton::Click);
    // A disabled button neither emits Click nor leaves its disabled frame.
    mouse(b.get(), QEvent::MouseButtonPress);
    mouse(b.get(), QEvent::MouseButtonRelease);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(b->frameShown(), vemoButton::FrameDisabled);
}

void TstVemoButton::framesCoverTheButtonOnAnyScreen_data()
{
    QTest::addColumn<double>("density"); // the screen's pixels per point
    QTest::addColumn<int>("left");       // the button's place in its window, points
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("frame");
    // 64 rows. Densities 1.25 and 1.5 put the button's edges on fractional pixels, for example 15
    // x 1.25 = 18.75. The two lefts and two widths shift where those fractions fall. Frame index
    // 0..3 matches frameShown's values for normal, hover, pressed and disabled, as the check after
    // the action shows.
    for (double density : {1.0, 1.5, 2.0, 1.25}) {
        for (int left : {15, 16}) {
            for (int width : {82, 79}) {
                for (int frame = 0; frame <= 3; ++frame)
                    QTest::addRow("%g, at %d, %d wide, frame %d", density, left, width, frame)
                        << density << left << width << frame;
            }
        }
    }
}

void TstVemoButton::framesCoverTheButtonOnAnyScreen()
{
    // The strip as the program reads it: drawn at two pixels per point,
    // fitted once to the screen. Wherever the button stands, a fractional
    // pixel at its edges included, the pink beneath its picture never shows.
    QFETCH(double, density);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, frame);
    const int height = 40;
    // Each frame is a solid colour over width x 2 pixels, and the ratio of 2 makes the image 2
    // pixels per point.
    QImage dense(width * 4 * 2, height * 2, QImage::Format_RGB32);
    const QColor frames[4] = {Qt::darkBlue, Qt::blue, Qt::darkGreen, Qt::gray};
    for (int k = 0; k < 4; ++k)
        for (int x = k * width * 2; x < (k + 1) * width * 2; ++x)
            for (int y = 0; y < height * 2; ++y)
                dense.setPixelColor(x, y, frames[k]);
    dense.setDevicePixelRatio(2);
    QWidget window;
    window.setFixedSize(200, 100);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    auto *b = new vemoButton(&window);
    // Points become twips at 15 per point; the button stands 30 points down, 40 high.
    b->place({left * 15.0, 30 * 15.0, width * 15.0, height * 15.0});
    b->setPicture(picturefile::atDensity(dense, density));
    if (frame == 1)
        mouse(b, QEvent::MouseMove);
    else if (frame == 2)
        mouse(b, QEvent::MouseButtonPress);
    else if (frame == 3)
        b->setEnabled(false);
    // Checked straight after the action, before any watch tick can change the frame.
    QCOMPARE(int(b->frameShown()), frame);

    // The render target has density pixels per point, so window points map to the screen's pixels.
    QImage shot(QSize(200, 100) * density, QImage::Format_RGB32);
    shot.setDevicePixelRatio(density);
    window.render(&shot);
    // No pixel shows the pink, and the button shows its frame (one pixel in
    // from its edges, where a pixel is the button's whole and its frame's
    // alone, not shared with the next frame of the fitted strip).
    const QRect inside(std::ceil(left * density) + 1, std::ceil(30 * density) + 1,
                       std::floor((left + width) * density) - std::ceil(left * density) - 2,
                       std::floor((30 + height) * density) - std::ceil(30 * density) - 2);
    int pink = 0;
    int other = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // High red and blue with green under 200. White and all four frame colours fail this
            // test, so only pink counts.
            if (c.red() > 200 && c.green() < 200 && c.blue() > 200)
                ++pink;
            else if (inside.contains(x, y) && c != frames[frame])
                ++other;
        }
    }
    QCOMPARE(pink, 0);
    QCOMPARE(other, 0);
}

void TstVemoButton::storedProperties()
{
    vemoButton b;
    // The program's buttons start white on 9-point 宋体, normal frame.
    QCOMPARE(b.ForeColor(), QColor(Qt::white));
    QCOMPARE(b.FontSize(), 9.0);
    QCOMPARE(b.frameShown(), vemoButton::FrameNormal);

    // The font is set bold and underlined so the switch-off by absent keys is visible.
    QFont boldFont(QStringLiteral("Sans"));
    boldFont.setBold(true);
    boldFont.setUnderline(true);
    // The keys FONT, caption and fontsize are all accepted, so names match regardless of case.
    b.ReadProperties({{QStringLiteral("FONT"), boldFont},
                      {QStringLiteral("caption"), QStringLiteral("确定")},
                      {QStringLiteral("Enabled"), false},
                      {QStringLiteral("fontsize"), 12.0}});
    // Absent FontBold and FontUnderline switch the stored font's flags off.
    QVERIFY(!b.FontBold());
    QVERIFY(!b.FontUnderline());
    QCOMPARE(b.FontSize(), 12.0);
    QCOMPARE(b.Caption(), QStringLiteral("确定"));
    // Reading Enabled false shows the disabled frame at once.
    QCOMPARE(b.frameShown(), vemoButton::FrameDisabled);

    const QVariantMap saved = b.WriteProperties();
    QCOMPARE(saved.value(QStringLiteral("Caption")).toString(), QStringLiteral("确定"));
    QCOMPARE(saved.value(QStringLiteral("Enabled")), QVariant(false));
    // Only some properties are written out: Caption and Enabled are present, and FontBold,
    // MousePointer and Picture are absent.
    QVERIFY(!saved.contains(QStringLiteral("FontBold")));
    QVERIFY(!saved.contains(QStringLiteral("MousePointer")));
    QVERIFY(!saved.contains(QStringLiteral("Picture")));
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstVemoButton)
#include "tst_vemobutton.moc"

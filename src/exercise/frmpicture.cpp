#include "frmpicture.h"

#include "common/skin.h"
#include "exercise/frmtm.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

using twips::sx;
using twips::sy;

// Shown beside the exercise as the question bar is, and as it, never a
// window to switch to (see FrmTm): it takes no keyboard.
FrmPicture::FrmPicture()
    : SimForm(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint |
                           Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(QStringLiteral("图片"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 0, 0));
    setPalette(pal);
    Image1 = new SkinImage(this);
    // Presses on the picture drag the window like presses on the frame.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&Timer1, &VbTimer::tick, this, &FrmPicture::Timer1_Timer);
}

void FrmPicture::formLoad()
{
    Image1->move(twips::toPixelsX(sx(60)), twips::toPixelsY(sy(60)));
    Timer1.switchOn();
}

void FrmPicture::Timer1_Timer()
{
    m_rect.width = twips::fromPixelsX(Image1->width()) + sx(120);
    m_rect.height = twips::fromPixelsY(Image1->height()) + sy(120);
    if (isVisible()) {
        if (platform::WindowHandling *wh = platform::services().window)
            wh->makeTopmost(this);
    }
    // Centred on the screen's free area (without the task bars).
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    m_rect.left =
        twips::fromPixelsX(area.left()) + (twips::fromPixelsX(area.width()) - m_rect.width) / 2;
    m_rect.top =
        twips::fromPixelsY(area.top()) + (twips::fromPixelsY(area.height()) - m_rect.height) / 2;
    twips::place(this, m_rect);
    Timer1.switchOff();
}

void FrmPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (platform::WindowHandling *wh = platform::services().window)
        wh->startDrag(this, this, event->globalPosition().toPoint());
}

void FrmPicture::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: hidden as by the bar's picture button,
    // whose caption then offers the picture again.
    event->ignore();
    hide();
    if (FrmTm *bar = Forms::peek<FrmTm>())
        bar->pictureClosed();
}

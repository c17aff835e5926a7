/*
 * Helpers that a borderless skinned window calls from its own handlers. paint opens a QPainter on
 * the window, so it must run inside the window's paint event. dragByStrip takes an event filter's
 * arguments and returns whether the event was taken.
 */
#include "common/skindialog.h"

#include "common/skin.h"
#include "common/twips.h"
#include "platform/platform.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace skindialog {

bool setProgramIcon(QWidget *window)
{
    const QImage icon = skin::skinPicture(QStringLiteral("l62011"));
    if (icon.isNull())
        return false;
    window->setWindowIcon(QPixmap::fromImage(icon));
    return true;
}

void paint(QWidget *window, const QImage &background)
{
    QPainter p(window);
    if (!background.isNull()) {
        p.drawImage(QPoint(0, 0), background);
        return;
    }
    const QColor blue(0x2f, 0x5f, 0x9e);
    const int strip = twips::toPixelsY(twips::sy(540));
    p.fillRect(window->rect(), Qt::white);
    p.fillRect(QRect(0, 0, window->width(), strip), blue);
    p.setPen(blue);
    // Shrinking the rect by one pixel keeps the one-pixel border inside the window, since drawRect
    // with a one-pixel pen reaches a pixel past the rect's right and bottom.
    p.drawRect(window->rect().adjusted(0, 0, -1, -1));
}

bool dragByStrip(QWidget *window, QWidget *strip, QObject *watched, QEvent *event)
{
    if (watched != strip || event->type() != QEvent::MouseButtonPress)
        return false;
    auto *me = static_cast<QMouseEvent *>(event);
    if (me->button() == Qt::LeftButton) {
        if (platform::WindowHandling *wh = platform::services().window)
            wh->startDrag(window, strip, me->globalPosition().toPoint());
    }
    // True for any button, so a right or middle press on the strip is also consumed.
    return true;
}

void centreOnce(QWidget *window, bool &centred)
{
    if (centred)
        return;
    centred = true;
    // Taking the window's own centre from the screen area's centre places its top-left so that
    // both centres meet. A window without a screen stays put but is still marked centred.
    if (QScreen *s = window->screen())
        window->move(s->availableGeometry().center() - window->rect().center());
}

bool answerByKey(const QKeyEvent *event, const std::function<void()> &pressDefault,
                 const std::function<void()> &pressCancel)
{
    // Only the keypad flag is allowed, so keypad Enter still answers while Ctrl+Enter does not.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pressDefault();
        return true;
    case Qt::Key_Escape:
        pressCancel();
        return true;
    default:
        return false;
    }
}

} // namespace skindialog

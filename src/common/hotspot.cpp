#include "hotspot.h"

#include "twips.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

HotSpot::HotSpot(QWidget *parent, int index) : QWidget(parent), m_index(index)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setMouseTracking(true);
}

void HotSpot::setCaption(const QString &text)
{
    if (m_caption == text)
        return;
    m_caption = text;
    update();
}

void HotSpot::setCaptionColor(const QColor &color)
{
    m_captionColor = color;
    update();
}

Qt::CursorShape HotSpot::cursorShape(int number)
{
    switch (number) {
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 4:
        return Qt::ArrowCursor; // the "icon" pointer has no Qt twin
    case 5:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    case 15:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void HotSpot::setMousePointer(int number)
{
    m_pointer = number;
    applyPointer();
}

void HotSpot::setCustomPointer(const QCursor &cursor)
{
    m_custom = cursor;
    m_hasCustom = true;
    applyPointer();
}

void HotSpot::applyPointer()
{
    if (m_pointer == 0)
        unsetCursor();
    else if (m_pointer == 99)
        m_hasCustom ? setCursor(m_custom) : unsetCursor();
    else
        setCursor(cursorShape(m_pointer));
}

int HotSpot::buttonValue(Qt::MouseButtons buttons)
{
    int value = 0;
    if (buttons & Qt::LeftButton)
        value += 1;
    if (buttons & Qt::RightButton)
        value += 2;
    if (buttons & Qt::MiddleButton)
        value += 4;
    return value;
}

int HotSpot::shiftValue(Qt::KeyboardModifiers modifiers)
{
    int value = 0;
    if (modifiers & Qt::ShiftModifier)
        value += 1;
    if (modifiers & Qt::ControlModifier)
        value += 2;
    if (modifiers & Qt::AltModifier)
        value += 4;
    return value;
}

void HotSpot::paintEvent(QPaintEvent *)
{
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    p.setPen(m_captionColor);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
}

void HotSpot::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    emit mouseDown(m_index, buttonValue(event->button()), shiftValue(event->modifiers()),
                   twips::fromPixelsX(pos.x()), twips::fromPixelsY(pos.y()));
}

void HotSpot::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    emit mouseMove(m_index, buttonValue(event->buttons()), shiftValue(event->modifiers()),
                   twips::fromPixelsX(pos.x()), twips::fromPixelsY(pos.y()));
}

void HotSpot::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    // The release may delete or move this control through a judge: decide the
    // click before reporting anything.
    const bool inside = rect().contains(pos.toPoint()) && !m_afterDouble;
    m_afterDouble = false;
    const int index = m_index;
    QPointer<HotSpot> self(this);
    emit mouseUp(index, buttonValue(event->button()), shiftValue(event->modifiers()),
                 twips::fromPixelsX(pos.x()), twips::fromPixelsY(pos.y()));
    if (self && inside)
        emit click(index);
}

void HotSpot::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click is reported as the double-click
    // alone; its release follows as a plain mouse-up.
    Q_UNUSED(event);
    m_afterDouble = true;
    emit dblClick(m_index);
}

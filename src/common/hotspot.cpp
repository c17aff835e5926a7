#include "hotspot.h"

#include "mousepointer.h"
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
    return mousepointer::shapeOf(number);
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
    mousepointer::apply(this, m_pointer, m_hasCustom ? &m_custom : nullptr);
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
    // The second press of a double-click comes only as this event. Only the
    // left button double-clicks: another button's second press is a press
    // like its first. A left double-click's second press is reported as the
    // double-click alone; its release follows as a plain mouse-up.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    m_afterDouble = true;
    emit dblClick(m_index);
}

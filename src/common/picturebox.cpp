#include "picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget *parent, int index) : HotSpot(parent, index) {}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    if (m_takesFocus)
        setFocus(Qt::MouseFocusReason);
    HotSpot::mousePressEvent(event);
}

void PictureBox::setPicture(const QImage &image, const QString &source, const QDateTime &sourceTime)
{
    m_pixmap = QPixmap::fromImage(image);
    m_source = source;
    m_sourceTime = sourceTime;
    update();
}

bool PictureBox::showsFile(const QString &source, const QDateTime &sourceTime) const
{
    return !m_pixmap.isNull() && !source.isEmpty() && source == m_source &&
           sourceTime == m_sourceTime;
}

void PictureBox::clearPicture()
{
    m_pixmap = QPixmap();
    m_source.clear();
    update();
}

void PictureBox::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    if (m_background.isValid())
        p.fillRect(rect(), m_background);
    if (!m_pixmap.isNull())
        p.drawPixmap(0, 0, m_pixmap);
    p.end();
    HotSpot::paintEvent(event);
}

FrameShape::FrameShape(QWidget *parent, const QColor &color, int thickness)
    : QWidget(parent), m_color(color), m_thickness(thickness)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void FrameShape::setBorderColor(const QColor &color)
{
    m_color = color;
    update();
}

void FrameShape::setDashed(bool dashed)
{
    m_dashed = dashed;
    update();
}

void FrameShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(m_color, m_thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    if (m_dashed)
        pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const int half = m_thickness / 2;
    p.drawRect(rect().adjusted(half, half, -half - (m_thickness % 2 ? 1 : 0),
                               -half - (m_thickness % 2 ? 1 : 0)));
}

#include "picturebox.h"

#include <algorithm>
#include <cmath>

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
    m_cells = picturefile::namedCells(image);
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
    m_cells.clear();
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
    // At a fractional scale the frame's edges fall between device pixels:
    // a pen along the widget's edge is cut by the clip, which keeps only
    // the device pixels the widget rounds to, and the top and left edges
    // vanish while the others come out doubled. So the frame is laid on
    // whole device pixels, inside the ones the widget covers.
    QPainter p(this);
    const QTransform device = p.deviceTransform();
    const QPointF origin = device.map(QPointF(0, 0));
    const qreal sx = device.m11();
    const qreal sy = device.m22();
    if (sx <= 0 || sy <= 0)
        return;
    const int left = qRound(origin.x());
    const int top = qRound(origin.y());
    const int right = qRound(origin.x() + width() * sx);
    const int bottom = qRound(origin.y() + height() * sy);
    if (right <= left || bottom <= top)
        return;
    // From here on one unit is one device pixel, counted from the corner.
    p.setWorldTransform(
        QTransform(1 / sx, 0, 0, 1 / sy, (left - origin.x()) / sx, (top - origin.y()) / sy));
    const int w = right - left;
    const int h = bottom - top;
    const int t = qBound(1, int(std::floor(m_thickness * std::min(sx, sy) + 1e-6)), std::min(w, h));
    const auto edge = [&](int x, int y, int length, bool across) {
        // A dotted edge: dots as thick as the line with two of them blank
        // between, as the dotted pen draws at one pixel per point.
        const int step = m_dashed ? 3 * t : length;
        for (int at = 0; at < length; at += step) {
            const int run = std::min(m_dashed ? t : length, length - at);
            p.fillRect(across ? QRect(x + at, y, run, t) : QRect(x, y + at, t, run), m_color);
        }
    };
    edge(0, 0, w, true);
    edge(0, h - t, w, true);
    edge(0, 0, h, false);
    edge(w - t, 0, h, false);
}

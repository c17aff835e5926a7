/*
 * Draws demonstration overlays as child widgets that mouse events pass through. ArrowPointer
 * strokes two sets of lines and LineShape one line; each sizes itself to the pixel box its twip
 * coordinates cover and paints in parent coordinates. DemoLabel underlines &-marked menu letters
 * and can lay out text at a fixed line pitch.
 */
#include "demo/drawn.h"

#include "common/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

QPointF toPixels(double x, double y)
{
    return QPointF(x / twips::perPixelX(), y / twips::perPixelY());
}

} // namespace

ArrowPointer::ArrowPointer(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ArrowPointer::linesChanged()
{
    QRectF box;
    // first makes the first line's box the starting box instead of uniting it with the default
    // rectangle.
    bool first = true;
    auto take = [&](const QLineF &l) {
        const QPointF a = toPixels(l.x1(), l.y1());
        const QPointF b = toPixels(l.x2(), l.y2());
        const QRectF r = QRectF(a, b).normalized();
        box = first ? r : box.united(r);
        first = false;
    };
    for (const QLineF &l : LPoint)
        take(l);
    for (const QLineF &l : LPoinB)
        take(l);
    // Two pixels of room for the fill's width.
    const QRect g(int(std::floor(box.left())) - 2, int(std::floor(box.top())) - 2,
                  int(std::ceil(box.width())) + 5, int(std::ceil(box.height())) + 5);
    // For a box from x 10.4 to 30.6, the widget spans pixels 8 to 33, 26 wide. An unchanged box
    // still asks for a repaint, since the lines may have moved inside it.
    if (g != geometry())
        setGeometry(g);
    else
        update();
}

void ArrowPointer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The lines are in the parent's pixels, so the painter is shifted back by the widget's own
    // position.
    p.translate(-QPointF(pos()));
    auto draw = [&p](const QLineF &l) {
        p.drawLine(QLineF(toPixels(l.x1(), l.y1()), toPixels(l.x2(), l.y2())));
    };
    // The white two-pixel LPoinB lines are drawn first, so the one-pixel LPoint lines lie on top
    // of them.
    p.setPen(QPen(Qt::white, 2));
    for (const QLineF &l : LPoinB)
        draw(l);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const QLineF &l : LPoint)
        draw(l);
}

LineShape::LineShape(QWidget *parent, const QColor &color) : QWidget(parent), m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineShape::setLine(double x1, double y1, double x2, double y2)
{
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    place();
}

void LineShape::place()
{
    const QPointF a = toPixels(X1, Y1);
    const QPointF b = toPixels(X2, Y2);
    // The +1 keeps a horizontal or vertical line, whose box has zero height or width, at least one
    // pixel thick.
    const QRectF r = QRectF(a, b).normalized();
    setGeometry(QRect(int(std::floor(r.left())), int(std::floor(r.top())),
                      int(std::ceil(r.width())) + 1, int(std::ceil(r.height())) + 1));
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.translate(-QPointF(pos()));
    p.setPen(QPen(m_color, 1));
    p.drawLine(QLineF(toPixels(X1, Y1), toPixels(X2, Y2)));
}

DemoLabel::DemoLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void DemoLabel::setMenuCaption(const QString &caption)
{
    m_caption = caption;
    // Rich text is what makes the <u> marks show; the constructor's plain format still applies to
    // ordinary setText.
    setTextFormat(Qt::RichText);
    setText(menuCaptionHtml(caption));
}

QString DemoLabel::menuCaptionHtml(const QString &caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        // Example: "Sa&ve && Close" gives Sa<u>v</u>e &amp; Close; a trailing & is kept as an
        // escaped character.
        if (c == u'&' && i + 1 < caption.size()) {
            const QChar next = caption.at(++i);
            if (next == u'&')
                out += QStringLiteral("&amp;");
            else
                out +=
                    QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
            continue;
        }
        out += QString(c).toHtmlEscaped();
    }
    // Keep spaces as they are and never wrap a menu row.
    return QStringLiteral("<span style=\"white-space:pre\">") + out + QStringLiteral("</span>");
}

void DemoLabel::setOpaque(const QColor &background)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
}

void DemoLabel::setLinePitch(double pixels)
{
    m_pitch = pixels;
    update();
}

void DemoLabel::paintEvent(QPaintEvent *event)
{
    // With no pitch set, the label paints as a normal QLabel.
    if (m_pitch <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF fm(font());
    const QString t = text();
    double y = 0;
    qsizetype start = 0;
    while (start < t.size() && y < height()) {
        // As many characters as fit the width, at least one.
        qsizetype end = start;
        double w = 0;
        // A line break ends the row; otherwise characters are added until the next would pass the
        // width, so a character wider than the label still fills a row.
        while (end < t.size() && t.at(end) != u'\n') {
            const double cw = fm.horizontalAdvance(t.at(end));
            if (end > start && w + cw > width())
                break;
            w += cw;
            ++end;
        }
        // Centres the font's ascent and descent in the pitch: pitch 20, ascent 12 and descent 3
        // put the baseline at y + 14.5.
        p.drawText(QPointF(0, y + (m_pitch + fm.ascent() - fm.descent()) / 2),
                   t.mid(start, end - start));
        start = (end < t.size() && t.at(end) == u'\n') ? end + 1 : end;
        y += m_pitch;
    }
}

void DemoLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from reaching the widget under the label.
    event->accept();
}

void DemoLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

#include "common/fitlabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

namespace {

QString trimmedEnd(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

QStringList wrapAt(const QString &paragraph, const QFont &font, qreal width)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    // A word wider than the label is broken too, never drawn past its edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(trimmedEnd(paragraph.mid(line.textStart(), line.textLength())));
    }
    layout.endLayout();
    return lines;
}

} // namespace

namespace fitlabel {

QStringList balancedLines(const QString &paragraph, const QFont &font, qreal width)
{
    const QStringList widest = wrapAt(paragraph, font, width);
    if (widest.size() <= 1)
        return widest;
    // The narrowest width that still needs no more lines than the widest
    // wrap: its lines are as even as the breaks allow.
    qreal low = 0;
    qreal high = width;
    while (high - low > 0.5) {
        const qreal mid = (low + high) / 2;
        if (wrapAt(paragraph, font, mid).size() <= widest.size())
            high = mid;
        else
            low = mid;
    }
    return wrapAt(paragraph, font, high);
}

} // namespace fitlabel

FitLabel::FitLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void FitLabel::setLeastPointSize(qreal points)
{
    m_leastPointSize = points;
    update();
}

FitLabel::Shown FitLabel::layoutText() const
{
    Shown shown;
    shown.font = font();
    QString text = QLabel::text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    const QRectF box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QStringList paragraphs = text.split(u'\n');
    if (!wordWrap()) {
        // A smaller font, as far as allowed, before anything is left out.
        const auto widest = [&paragraphs](const QFont &f) {
            const QFontMetricsF m(f);
            qreal w = 0;
            for (const QString &line : paragraphs)
                w = qMax(w, m.horizontalAdvance(line));
            return w;
        };
        for (qreal size = shown.font.pointSizeF() - 0.5;
             widest(shown.font) > box.width() && m_leastPointSize > 0 && size >= m_leastPointSize;
             size -= 0.5)
            shown.font.setPointSizeF(size);
    }
    const QFontMetricsF fm(shown.font);
    if (!wordWrap()) {
        for (const QString &line : paragraphs) {
            if (fm.horizontalAdvance(line) > box.width()) {
                shown.elided = true;
                shown.lines.append(fm.elidedText(line, Qt::ElideRight, box.width()));
            } else {
                shown.lines.append(line);
            }
        }
        return shown;
    }
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        if (paragraph.trimmed().isEmpty())
            lines.append(QString());
        else
            lines.append(fitlabel::balancedLines(paragraph, font(), box.width()));
    }
    // Empty lines at the end take no room that matters.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    const int fitting =
        qMax(1, int((box.height() + fm.leading()) / qMax(1.0, fm.lineSpacing()) + 0.001));
    if (lines.size() > fitting) {
        shown.elided = true;
        // The last line that fits runs on into what is left out, so it ends
        // in an ellipsis.
        const QString last = lines[fitting - 1] + lines[fitting];
        lines = lines.mid(0, fitting);
        lines.back() = fm.elidedText(last, Qt::ElideRight, box.width());
        if (!lines.back().endsWith(QChar(0x2026)))
            lines.back() =
                fm.elidedText(last + QString(QChar(0x2026)), Qt::ElideRight, box.width());
    }
    shown.lines = lines;
    return shown;
}

QStringList FitLabel::shownLines() const
{
    return layoutText().lines;
}

bool FitLabel::isElided() const
{
    return layoutText().elided;
}

void FitLabel::syncToolTip(const Shown &shown)
{
    if (shown.elided) {
        if (toolTip() != text())
            setToolTip(text());
        m_ownToolTip = true;
    } else if (m_ownToolTip) {
        setToolTip(QString());
        m_ownToolTip = false;
    }
}

bool FitLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        syncToolTip(layoutText());
    return QLabel::event(event);
}

void FitLabel::paintEvent(QPaintEvent *event)
{
    const Shown shown = layoutText();
    syncToolTip(shown);
    if (!wordWrap() && !shown.elided && shown.font == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    p.setFont(shown.font);
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetricsF fm(shown.font);
    const int lineHeight = qCeil(fm.lineSpacing());
    const int blockHeight = int(shown.lines.size()) * lineHeight;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    int top = box.top();
    if (align & Qt::AlignBottom)
        top = box.bottom() + 1 - blockHeight;
    else if (align & Qt::AlignVCenter)
        top = box.top() + (box.height() - blockHeight) / 2;
    const int horizontal = int(align & Qt::AlignHorizontal_Mask);
    for (const QString &line : shown.lines) {
        const QRect lineBox(box.left(), top, box.width(), lineHeight);
        style()->drawItemText(&p, lineBox, horizontal | Qt::AlignVCenter, palette(), isEnabled(),
                              line, foregroundRole());
        top += lineHeight;
    }
}

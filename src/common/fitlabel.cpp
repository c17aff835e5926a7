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

// The text's paragraphs, whichever line ends it was given with.
QStringList paragraphsOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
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

// Whether a cut before line[at] falls inside a number: between two digits,
// or at a separator standing between digits ("14:35", "2024-05-12", "2.5").
bool insideNumber(const QString &line, qsizetype at)
{
    const auto digit = [&line](qsizetype i) {
        return i >= 0 && i < line.size() && line[i].isDigit();
    };
    const auto joint = [&line, &digit](qsizetype i) {
        return i >= 0 && i < line.size() && QStringView(u".:-/,").contains(line[i]) &&
               digit(i - 1) && digit(i + 1);
    };
    const auto part = [&](qsizetype i) { return digit(i) || joint(i); };
    return part(at - 1) && part(at);
}

// A line cut to width with an ellipsis, never inside a number: "... 13 14 1..."
// would name a question the list does not hold. With more, the ellipsis
// stands even when the line fits whole, as more text follows it. Only a
// number wider than the whole width is cut inside.
QString elideOutsideNumbers(const QString &line, const QFontMetricsF &fm, qreal width, bool more)
{
    if (!more && fm.horizontalAdvance(line) <= width)
        return line;
    const QString ellipsis(QChar(0x2026));
    const auto fits = [&](qsizetype at) {
        return fm.horizontalAdvance(trimmedEnd(line.left(at)) + ellipsis) <= width;
    };
    // The longest head that fits (heads only grow), then back to the nearest
    // place outside a number.
    qsizetype low = 0;
    qsizetype high = more ? line.size() : line.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    for (qsizetype at = low; at > 0; --at) {
        if (insideNumber(line, at) || (at < line.size() && line[at].isLowSurrogate()))
            continue;
        const QString head = trimmedEnd(line.left(at));
        if (!head.isEmpty())
            return head + ellipsis;
    }
    // Not even the first number fits: cut inside it rather than show nothing.
    return fm.elidedText(line + (more ? ellipsis : QString()), Qt::ElideRight, width);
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
    const QRectF box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QStringList paragraphs = paragraphsOf(QLabel::text());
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
                shown.lines.append(elideOutsideNumbers(line, fm, box.width(), false));
            } else {
                shown.lines.append(line);
            }
        }
        return shown;
    }
    // For each line, the text of its paragraph from that line on.
    QStringList rest;
    QStringList lines = wrappedLines(box.width(), &rest);
    const int fitting =
        qMax(1, int((box.height() + fm.leading()) / qMax(1.0, fm.lineSpacing()) + 0.001));
    if (lines.size() > fitting) {
        shown.elided = true;
        // The last line that fits runs on into what is left out, so it ends
        // in an ellipsis.
        lines = lines.mid(0, fitting);
        lines.back() = elideOutsideNumbers(trimmedEnd(rest[fitting - 1]), fm, box.width(), true);
    }
    shown.lines = lines;
    return shown;
}

QStringList FitLabel::wrappedLines(qreal width, QStringList *rest) const
{
    QStringList lines;
    for (const QString &paragraph : paragraphsOf(QLabel::text())) {
        if (paragraph.trimmed().isEmpty()) {
            lines.append(QString());
            if (rest)
                rest->append(QString());
            continue;
        }
        qsizetype at = 0;
        for (const QString &line : fitlabel::balancedLines(paragraph, font(), width)) {
            at = qMax(at, paragraph.indexOf(line, at));
            lines.append(line);
            if (rest)
                rest->append(paragraph.mid(at));
            at += line.size();
        }
    }
    // Empty lines at the end take no room that matters.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

int FitLabel::wholeTextHeight(int width) const
{
    const QMargins frame = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const qreal room = width - frame.left() - frame.right();
    const int lines =
        wordWrap() ? int(wrappedLines(room).size()) : int(paragraphsOf(QLabel::text()).size());
    return qMax(1, lines) * qCeil(QFontMetricsF(font()).lineSpacing()) + frame.top() +
           frame.bottom();
}

void FitLabel::setDesignRect(const QRect &design, int roomRight)
{
    m_design = design;
    m_roomRight = roomRight;
    fitText();
}

void FitLabel::fitText()
{
    if (!m_design.isValid())
        return;
    const QStringList paragraphs = paragraphsOf(QLabel::text());
    const QFontMetricsF fm(font());
    // What the frame and the margins take of the label's size.
    const QMargins frame = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const int extraWidth = frame.left() + frame.right();
    qreal widest = 0;
    for (const QString &line : paragraphs)
        widest = qMax(widest, fm.horizontalAdvance(line));
    const int room = qMax(m_design.width(), m_roomRight - m_design.left());
    int width = m_design.width();
    if (qCeil(widest) + extraWidth > width)
        width = qMin(qCeil(widest) + extraWidth, room);
    qsizetype lines = paragraphs.size();
    if (wordWrap()) {
        lines = 0;
        for (const QString &paragraph : paragraphs)
            lines += qMax<qsizetype>(
                1, fitlabel::balancedLines(paragraph, font(), width - extraWidth).size());
    }
    const int height = qMax(m_design.height(),
                            int(lines) * qCeil(fm.lineSpacing()) + frame.top() + frame.bottom());
    setGeometry(m_design.left(), m_design.top(), width, height);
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

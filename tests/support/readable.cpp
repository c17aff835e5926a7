#include "readable.h"

#include "common/fitlabel.h"
#include "common/forms.h"
#include "common/twips.h"
#include "common/vemobutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QtMath>

namespace readable {

namespace {

QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    text = text.simplified();
    return text.size() > 40 ? text.left(40) + QChar(0x2026) : text;
}

// "FrmUpdata: QLabel "当前题库版本是：" at 24,64 96x12"
QString describe(const QWidget *w, const QString &text)
{
    // The form: a window, or a page of the program window.
    const QWidget *window = w;
    while (!window->isWindow() && !qobject_cast<const SimForm *>(window))
        window = window->parentWidget();
    const QString name =
        w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName();
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return QStringLiteral("%1: %2 \"%3\" at %4,%5 %6x%7")
        .arg(QLatin1String(window->metaObject()->className()), name, oneLine(text))
        .arg(at.x())
        .arg(at.y())
        .arg(w->width())
        .arg(w->height());
}

QString plainText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// The room a label draws its text in.
QRect labelBox(const QLabel *l)
{
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m);
}

// The height of n lines of the font, by its line metrics: the last line
// needs no leading below it.
int linesHeight(const QFont &font, qsizetype n)
{
    const QFontMetricsF fm(font);
    return qCeil(fm.lineSpacing() * qreal(n) - fm.leading() - 0.01);
}

int widest(const QFont &font, const QStringList &lines)
{
    const QFontMetricsF fm(font);
    qreal w = 0;
    for (const QString &line : lines)
        w = qMax(w, fm.horizontalAdvance(line));
    return qCeil(w - 0.01);
}

QString tooSmall(QSize needed, QSize room)
{
    QStringList parts;
    if (needed.width() > room.width())
        parts << QStringLiteral("%1 px wide in %2").arg(needed.width()).arg(room.width());
    if (needed.height() > room.height())
        parts << QStringLiteral("%1 px high in %2").arg(needed.height()).arg(room.height());
    return parts.join(QStringLiteral(", "));
}

// A shown text: where it is drawn (in its widget) and what of it is cut.
struct Shown
{
    QWidget *widget = nullptr;
    QString text;
    QRect drawn;
    QString cut;
};

QRect aligned(QSize size, const QRect &box, Qt::Alignment a)
{
    QRect r(box.topLeft(), size);
    if (a & Qt::AlignHCenter)
        r.moveLeft(box.left() + (box.width() - size.width()) / 2);
    else if (a & Qt::AlignRight)
        r.moveRight(box.right());
    if (a & Qt::AlignVCenter)
        r.moveTop(box.top() + (box.height() - size.height()) / 2);
    else if (a & Qt::AlignBottom)
        r.moveBottom(box.bottom());
    return r;
}

Shown labelText(QLabel *l)
{
    Shown s{l, l->text(), {}, {}};
    const QRect box = labelBox(l);
    QSize needed;
    if (auto *fit = qobject_cast<FitLabel *>(l)) {
        const QStringList lines = fit->shownLines();
        needed =
            QSize(widest(fit->shownFont(), lines), linesHeight(fit->shownFont(), lines.size()));
    } else {
        // As the label measures itself: its lines, wrapped at its width when
        // it wraps (centring left out, as it leaves it out).
        const int flags = int(l->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) |
                          (l->wordWrap() ? int(Qt::TextWordWrap) : 0) | Qt::TextExpandTabs;
        needed = QFontMetrics(l->font())
                     .boundingRect(QRect(0, 0, box.width(), 100000), flags, plainText(l->text()))
                     .size();
    }
    s.drawn = aligned(needed, box, l->alignment());
    if (needed.width() > box.width() || needed.height() > box.height())
        s.cut = tooSmall(needed, box.size());
    return s;
}

Shown buttonText(vemoButton *b)
{
    const QFontMetricsF fm(b->font());
    if (!b->Caption().isEmpty()) {
        // The caption stands where the button centred it.
        const QRect drawn(
            twips::toPixelsX(b->captionPos().x()), twips::toPixelsY(b->captionPos().y()),
            qCeil(fm.horizontalAdvance(b->Caption()) - 0.01), linesHeight(b->font(), 1));
        Shown s{b, b->Caption(), drawn, {}};
        if (!b->rect().contains(drawn))
            s.cut = QStringLiteral("caption at %1,%2 %3x%4 in %5x%6")
                        .arg(drawn.x())
                        .arg(drawn.y())
                        .arg(drawn.width())
                        .arg(drawn.height())
                        .arg(b->width())
                        .arg(b->height());
        return s;
    }
    // A button without its picture shows its own text, centred.
    const QSize needed(qCeil(fm.horizontalAdvance(b->fallbackText()) - 0.01),
                       linesHeight(b->font(), 1));
    Shown s{b, b->fallbackText(), aligned(needed, b->rect(), Qt::AlignCenter), {}};
    if (needed.width() > b->width() || needed.height() > b->height())
        s.cut = tooSmall(needed, b->size());
    return s;
}

Shown lineEditText(QLineEdit *e)
{
    const QString text = e->text().isEmpty() ? e->placeholderText() : e->text();
    QStyleOptionFrame option;
    option.initFrom(e);
    option.rect = e->rect();
    option.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    const QRect box = e->style()
                          ->subElementRect(QStyle::SE_LineEditContents, &option, e)
                          .marginsRemoved(e->textMargins())
                          .adjusted(2, 0, -2, 0); // the box's own margin beside the text
    const QSize needed(widest(e->font(), {text}), QFontMetrics(e->font()).height());
    Shown s{e, text, aligned(needed, box, e->alignment()), {}};
    if (needed.width() > box.width() || needed.height() > box.height())
        s.cut = tooSmall(needed, box.size());
    return s;
}

Shown checkText(QAbstractButton *b)
{
    // The text in the room the style leaves it beside the box.
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QStyle::SubElement contents = qobject_cast<QCheckBox *>(b) ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<QRadioButton *>(b)
                                            ? QStyle::SE_RadioButtonContents
                                            : QStyle::SE_PushButtonContents;
    const QRect box = b->style()->subElementRect(contents, &option, b);
    const QSize needed = QFontMetrics(b->font()).size(Qt::TextShowMnemonic, b->text());
    Shown s{b, b->text(), aligned(needed, box, Qt::AlignLeft | Qt::AlignVCenter), {}};
    if (needed.width() > box.width() || needed.height() > box.height())
        s.cut = tooSmall(needed, box.size());
    return s;
}

// Whether a widget hides what lies beneath it: a panel or a picture, not a
// text, a button or a bare strip that only takes the mouse (a drag strip).
bool covers(const QWidget *w)
{
    if (qobject_cast<const vemoButton *>(w))
        return false;
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text().isEmpty() && (!l->pixmap().isNull() || l->autoFillBackground());
    if (w->metaObject() == &QWidget::staticMetaObject)
        return w->autoFillBackground();
    return true;
}

// Whether what the window shows of area (in w's coordinates) lies under a
// panel or a picture stacked above w or above one of its containers: the
// panels of a window take turns at one place, and what the shown one covers
// is not on screen.
bool underPanel(const QWidget *w, const QRect &area, const QWidget *window)
{
    const QRect seen = QRect(w->mapTo(window, area.topLeft()), area.size()) & window->rect();
    for (const QWidget *a = w; a && a != window; a = a->parentWidget()) {
        const QWidget *p = a->parentWidget();
        if (!p)
            break;
        const QObjectList &siblings = p->children();
        for (qsizetype i = siblings.indexOf(a) + 1; i < siblings.size(); ++i) {
            auto *s = qobject_cast<QWidget *>(siblings[i]);
            if (!s || s->isWindow() || !s->isVisibleTo(window) || !covers(s))
                continue;
            if (QRect(s->mapTo(window, QPoint(0, 0)), s->size()).contains(seen))
                return true;
        }
    }
    return false;
}

// Shown in its window: visible, not wholly outside it (a window that shrank
// to a small bar leaves its panels beyond its edge) and not covered.
bool shown(const QWidget *w, const QWidget *window)
{
    return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0 &&
           (w == window || window->isAncestorOf(w)) &&
           QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersects(window->rect()) &&
           !underPanel(w, w->rect(), window);
}

QList<Shown> textsOf(QWidget *window)
{
    QList<Shown> texts;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!shown(w, window))
            continue;
        Shown s;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().trimmed().isEmpty())
                continue;
            s = labelText(l);
        } else if (auto *b = qobject_cast<vemoButton *>(w)) {
            if (b->Caption().isEmpty() && (!b->Picture().isNull() || b->fallbackText().isEmpty()))
                continue;
            s = buttonText(b);
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            s = lineEditText(e);
            if (s.text.isEmpty())
                continue;
        } else if (auto *c = qobject_cast<QAbstractButton *>(w)) {
            if (c->text().isEmpty())
                continue;
            s = checkText(c);
        } else {
            continue;
        }
        if (!underPanel(w, s.drawn, window))
            texts.append(s);
    }
    return texts;
}

// A menu draws its entries itself: each entry's text within its row.
QStringList menuFaults(QMenu *menu)
{
    QStringList faults;
    const QFontMetricsF fm(menu->font());
    for (QAction *a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        QString text = a->text();
        text.remove(u'&');
        const QRect row = menu->actionGeometry(a);
        const QSize needed(qCeil(fm.horizontalAdvance(text.section(u'\t', 0, 0)) - 0.01),
                           linesHeight(menu->font(), 1));
        if (needed.width() > row.width() || needed.height() > row.height())
            faults << describe(menu, text) + QStringLiteral(": entry is cut (") +
                          tooSmall(needed, row.size()) + u')';
        else if (!menu->rect().contains(row))
            faults << describe(menu, text) + QStringLiteral(": entry reaches past the menu");
    }
    return faults;
}

} // namespace

QRect textRect(const QLabel *l)
{
    return labelText(const_cast<QLabel *>(l)).drawn;
}

QStringList faults(QWidget *window, const QList<QPair<QLabel *, QLabel *>> &layered)
{
    if (auto *menu = qobject_cast<QMenu *>(window))
        return menuFaults(menu);
    QStringList faults;
    const QList<Shown> texts = textsOf(window);
    QList<QPair<const Shown *, QRect>> placed; // texts in window coordinates
    for (const Shown &t : texts) {
        QWidget *w = t.widget;
        const QString name = describe(w, t.text);
        if (!t.cut.isEmpty())
            faults << name + QStringLiteral(": text is cut (") + t.cut + u')';
        // Reaches past its window, or past a container, which clips it.
        for (QWidget *c = w->parentWidget(); c; c = c->parentWidget()) {
            const QRect inContainer(w->mapTo(c, QPoint(0, 0)), w->size());
            if (!c->rect().contains(inContainer)) {
                faults << name + (c == window
                                      ? QStringLiteral(": reaches past its window (%1x%2)")
                                            .arg(c->width())
                                            .arg(c->height())
                                      : QStringLiteral(": reaches past its container %1 "
                                                       "(%2x%3)")
                                            .arg(QLatin1String(c->metaObject()->className()))
                                            .arg(c->width())
                                            .arg(c->height()));
                break;
            }
            if (c == window)
                break;
        }
        // Elided: the whole text is in the tool tip.
        if (auto *fit = qobject_cast<FitLabel *>(w); fit && fit->isElided()) {
            const QPoint at = t.drawn.center();
            QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
            QCoreApplication::sendEvent(w, &help);
            QToolTip::hideText();
            if (w->toolTip() != fit->text())
                faults << name + QStringLiteral(": elided without its tool tip");
        }
        placed.append({&t, QRect(w->mapTo(window, t.drawn.topLeft()), t.drawn.size())});
    }
    // Run into a button (or touching it) or another text.
    const auto buttons = window->findChildren<vemoButton *>();
    for (const auto &[t, rect] : std::as_const(placed)) {
        if (!qobject_cast<QLabel *>(t->widget))
            continue;
        const QRect inner = rect.adjusted(1, 1, -1, -1);
        for (vemoButton *b : buttons) {
            if (!shown(b, window) || b->isAncestorOf(t->widget))
                continue;
            const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
            if (r.intersects(rect.adjusted(-2, 1, 2, -1)))
                faults << describe(t->widget, t->text) +
                              QStringLiteral(": runs into a button at %1,%2").arg(r.x()).arg(r.y());
        }
        for (const auto &[other, otherRect] : std::as_const(placed)) {
            auto *a = qobject_cast<QLabel *>(t->widget);
            auto *b = qobject_cast<QLabel *>(other->widget);
            if (!b || b <= a || !otherRect.intersects(inner))
                continue;
            if (layered.contains({a, b}) || layered.contains({b, a}))
                continue;
            faults << describe(a, t->text) + QStringLiteral(": runs into ") +
                          describe(b, other->text);
        }
    }
    return faults;
}

} // namespace readable

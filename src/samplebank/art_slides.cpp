#include "artkit.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace samplebank::art {

namespace {

// Behind selected text.
const QColor SelectionFill(0xb4, 0xd2, 0xf5);

QFont notesFont()
{
    return uiFont(13);
}

// The background of a slide: the theme's colour, or one of the background
// styles, or the plain look's light gradient.
// 纸莎草纸, the first texture: pale fibres, drawn the same every time.
void drawPapyrus(QPainter &p, const QRectF &whole)
{
    p.save();
    p.setClipRect(whole);
    p.fillRect(whole, QColor(0xe9, 0xdc, 0xb5));
    quint32 seed = 0x2545f491;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    for (int i = 0; i < 260; ++i) {
        const qreal y = next(int(whole.height()));
        const qreal x = next(int(whole.width()));
        const int shade = next(40);
        p.setPen(QPen(QColor(0xc8 - shade, 0xb4 - shade, 0x82 - shade / 2, 110), 1));
        p.drawLine(QPointF(x, y), QPointF(x + 30 + next(90), y + next(3) - 1));
    }
    p.restore();
}

void drawSlideBackground(QPainter &p, const QRectF &whole, const Scene &s)
{
    if (s.backgroundFill == 1) {
        QLinearGradient g(whole.topLeft(), whole.bottomLeft());
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, themeLook(s.theme).accent.lighter(150));
        p.fillRect(whole, g);
    } else if (s.backgroundFill == 2) {
        drawPapyrus(p, whole);
    } else if (s.background > 0) {
        const int n = s.background - 1;
        const ThemeLook t = themeLook(s.theme);
        const int tone = n / 4;
        const QColor base = tone == 0 ? Qt::white : tone == 1 ? t.accent.lighter(170) : t.accent;
        QLinearGradient g(whole.topLeft(), n % 2 ? whole.bottomRight() : whole.bottomLeft());
        g.setColorAt(0, base);
        g.setColorAt(1, n % 4 == 0 ? base : base.darker(100 + 12 * (n % 4)));
        p.fillRect(whole, g);
    } else if (s.theme > 0) {
        p.fillRect(whole, themeLook(s.theme).back);
    } else {
        QLinearGradient g(0, 0, 0, 270);
        g.setColorAt(0, Qt::white);
        g.setColorAt(1, QColor(0xee, 0xf3, 0xf8));
        p.fillRect(whole, g);
    }
    if (s.backgroundGraphicsHidden > 0)
        return;
    p.fillRect(QRectF(0, 262, 480, 8), s.accentColour.isValid() ? s.accentColour
                                       : s.theme > 0           ? themeLook(s.theme).accent
                                                               : QColor(0x2b, 0x57, 0x9a));
}

// Objects that stand on the slide itself.
bool isSlideObject(const Mark &m)
{
    return m.kind == Mark::Shape || m.kind == Mark::Photo || m.kind == Mark::Box ||
           m.kind == Mark::Comment || m.kind == Mark::Table || m.kind == Mark::TextFrame;
}

// Marks drawn over a view that shows the slide only in miniature or at
// another scale (a slide show, the sorter): the slide's own objects are
// drawn with the slide, the rest at its place on the window.
bool drawnOverTheWindow(const Mark &m)
{
    return !m.lifted && (!isSlideObject(m) || !geo::slide().intersects(m.px));
}

// The title's box in slide pixels (480 x 270). A slide holding only its
// title has it in the middle; a slide with text or objects on it keeps it at
// the top, clear of them.
QRectF slideTitleBox(const Scene &s)
{
    bool objects = false;
    for (const Mark &m : s.marks)
        // a text box drawn under a title slide's title leaves it where it is
        objects = objects ||
                  (isSlideObject(m) && m.kind != Mark::TextFrame && geo::slide().intersects(m.px));
    return s.showBody || objects ? QRectF(30, 22, 420, 60) : QRectF(30, 80, 420, 80);
}

// The body's box on the slide (480 x 270) and the place of its line i.
const QRectF SlideBody(30, 94, 420, 150);

QFont bodyFont(const Scene &s)
{
    QFont f = slideFont(s.bodyFont, 16);
    f.setItalic(s.bodyItalic);
    // a point of the slide is half a pixel of its picture
    if (s.bodyLetterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, s.bodyLetterSpacing / 2);
    return f;
}

int bodyLevel(const Scene &s, int i)
{
    return std::clamp(s.bodyLevels.value(i), 0, 4);
}

// Line i of the body as it reads: its bullet, or its number where the
// lines are numbered ("1)" counts on as 2), 3) ...).
QString bodyLineText(const Scene &s, int i)
{
    // a line with nothing written on it shows no bullet either
    if (s.body.value(i).trimmed().isEmpty())
        return s.body.value(i);
    QString mark = s.bullet.isEmpty() ? QStringLiteral("•") : s.bullet;
    if (mark.startsWith(u'1')) {
        // lines of a lower level have numbers of their own, and do not
        // count on the lines above them
        int n = s.numberFrom;
        for (int j = 0; j < i; ++j)
            n += bodyLevel(s, j) == bodyLevel(s, i) ? 1 : 0;
        mark = QString::number(n) + mark.mid(1);
    } else if (bodyLevel(s, i) > 0) {
        // the theme's bullet of the lower levels: a bullet set on the first
        // level's lines (the master's first level) leaves them theirs
        mark = QStringLiteral("–");
    }
    return mark + u' ' + s.body.value(i);
}

// The column of the body's text line i stands in, and its place in it:
// each column holds as many lines as its height does.
struct ColumnPlace
{
    int column = 0;
    int row = 0;
};
ColumnPlace bodyColumnOf(const Scene &s, int i, qreal lineStep, qreal height)
{
    if (s.bodyColumns <= 1)
        return {0, i};
    const int perColumn = std::max(1, int(height / lineStep));
    const int column = std::min(i / perColumn, s.bodyColumns - 1);
    return {column, i - column * perColumn};
}

// Where line i of the body begins, in slide pixels: from the box's left
// (its column's, where the text stands in columns) or centred in it, one
// line's height (28 pixels at single spacing) times the spacing below the
// line before.
QPointF bodyLineStart(const Scene &s, int i)
{
    QRectF inside = SlideBody.adjusted(16, 8, -16, 0);
    // the space before and after each paragraph, in points (half a pixel)
    const qreal spacing = (s.bodySpaceBefore + s.bodySpaceAfter) / 2.0;
    const qreal lineStep = 28 * s.lineSpacing + spacing;
    const ColumnPlace place = bodyColumnOf(s, i, lineStep, inside.height());
    if (s.bodyColumns > 1) {
        const qreal width = SlideBody.width() / s.bodyColumns;
        inside = QRectF(SlideBody.left() + place.column * width, inside.top(), width,
                        inside.height())
                     .adjusted(16, 0, -16, 0);
    }
    // each level a step of 24 pixels to the right
    qreal left = inside.left() + 24 * bodyLevel(s, i);
    if (s.bodyCentred)
        left = inside.center().x() -
               QFontMetricsF(bodyFont(s)).horizontalAdvance(bodyLineText(s, i)) / 2;
    return QPointF(left, inside.top() + s.bodySpaceBefore / 2.0 + place.row * lineStep);
}

QRectF bodyLine(const Scene &s, int i)
{
    const QPointF at = bodyLineStart(s, i);
    const qreal columnRight =
        s.bodyColumns > 1
            ? SlideBody.left() +
                  (std::floor((at.x() - SlideBody.left()) / (SlideBody.width() / s.bodyColumns)) +
                   1) * SlideBody.width() / s.bodyColumns
            : SlideBody.right();
    return QRectF(at, QPointF(columnRight, SlideBody.bottom()));
}

// The red wave under a word the spelling check does not know, in a line
// drawn from `start` (its top left).
void markMisspelt(QPainter &p, const QString &line, const QString &word, const QPointF &start,
                  const QFontMetricsF &m)
{
    const int at = word.isEmpty() ? -1 : int(line.indexOf(word));
    if (at < 0)
        return;
    const qreal left = start.x() + m.horizontalAdvance(line.left(at));
    const qreal right = left + m.horizontalAdvance(word);
    const qreal y = start.y() + m.ascent() + 2.5;
    QPainterPath wave(QPointF(left, y));
    for (qreal x = left; x < right; x += 2)
        wave.lineTo(std::min(x + 2, right),
                    y + ((int(std::lround((x - left) / 2)) % 2) ? -1.5 : 0));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xe0, 0x20, 0x20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.restore();
}

// The selection colour behind the part of a line of text that is selected:
// the line starts at the left of `start`, whose y is the line's middle.
void markSelectedText(QPainter &p, const QString &line, const QString &selected,
                      const QPointF &start, const QFontMetricsF &m)
{
    const int at = selected.isEmpty() ? -1 : int(line.indexOf(selected));
    if (at < 0)
        return;
    const qreal left = start.x() + m.horizontalAdvance(line.left(at));
    const qreal width = m.horizontalAdvance(selected);
    p.fillRect(QRectF(left, start.y() - m.height() / 2, width, m.height()), SelectionFill);
}

void drawWideSlide(QPainter &p, const QRectF &slide, const Scene &s, qreal scale, bool editing,
                   bool background = true)
{
    p.save();
    p.translate(slide.topLeft());
    p.scale(scale, scale);
    const QRectF whole(0, 0, 480, 270);
    // a slide fitted into a page of another shape stands on the page's
    // background, its theme's bar at the page's foot, not a second one
    if (background)
        drawSlideBackground(p, whole, s);
    const QColor titleColour = s.titleColor.isValid()      ? s.titleColor
                               : s.headingColour.isValid() ? s.headingColour
                               : s.theme > 0               ? themeLook(s.theme).title
                                                           : QColor(0x1f, 0x3a, 0x60);
    const QColor textColour = s.bodyColor.isValid() ? s.bodyColor
                              : s.theme > 0         ? themeLook(s.theme).title
                                                    : QColor(0x30, 0x30, 0x30);
    const QRectF title = slideTitleBox(s);
    const QRectF body = SlideBody;
    if (s.showTitle && !(editing && s.titleInAnswerBox)) {
        if (s.title.isEmpty()) {
            // With the caret in it the placeholder gives up its prompt for
            // what is typed, inside its editing frame.
            if (editing && !s.titleEditing) {
                p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DashLine));
                p.drawRect(title);
                p.setPen(QColor(0x8a, 0x8a, 0x8a));
                p.setFont(slideFont(QString(), 24));
                drawCaption(p, title, Qt::AlignCenter, QStringLiteral("单击此处添加标题"));
            }
        } else {
            const QFont f = titleFont(s);
            p.setPen(titleColour);
            p.setFont(f);
            const QFontMetricsF m(f);
            const qreal left = title.center().x() - m.horizontalAdvance(s.title) / 2;
            markSelectedText(p, s.title, s.selectedText, QPointF(left, title.center().y()), m);
            drawCaption(p, title, Qt::AlignCenter, s.title);
            if (!s.titleUnderline.isEmpty()) {
                // below the characters' feet (Chinese characters reach
                // under the baseline), as wide as the text
                const qreal baseline = title.center().y() + (m.ascent() - m.descent()) / 2;
                const qreal under = baseline + std::max(4.0, m.descent());
                drawUnderlineSample(p,
                                    QRectF(left - 2, under - 4, m.horizontalAdvance(s.title) + 8, 8),
                                    s.titleUnderline, titleColour);
            }
        }
        if ((s.titleSelected || s.titleEditing) && editing)
            drawSelectionFrame(p, title.toRect(), s.titleSelected ? Qt::SolidLine : Qt::DashLine);
    }
    if (s.showBody) {
        if (s.body.isEmpty()) {
            if (editing) {
                // one placeholder, or two side by side
                QList<QRectF> boxes{body};
                if (s.twoColumns)
                    boxes = {body.adjusted(0, 0, -body.width() / 2 - 5, 0),
                             body.adjusted(body.width() / 2 + 5, 0, 0, 0)};
                for (const QRectF &box : boxes) {
                    p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DashLine));
                    p.drawRect(box);
                    p.setPen(QColor(0x8a, 0x8a, 0x8a));
                    p.setFont(slideFont(QString(), 16));
                    drawCaption(p, box.adjusted(16, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                                QStringLiteral("• 单击此处添加文本"));
                }
            }
        } else if (s.bodyVertical) {
            // each line a column of characters, the first line at the right
            const QFont f = bodyFont(s);
            p.setPen(textColour);
            p.setFont(f);
            const QFontMetricsF m(f);
            const qreal cell = m.height() * 0.9;
            qreal x = body.right() - 16 - cell;
            for (int i = 0; i < s.body.size(); ++i) {
                qreal y = body.top() + 8;
                for (const QChar c : bodyLineText(s, i)) {
                    if (c.isSpace())
                        continue;
                    drawCaption(p, QRectF(x, y, cell, cell), Qt::AlignCenter, QString(c));
                    y += cell;
                }
                x -= cell * 1.5;
            }
        } else {
            const QFont f = bodyFont(s);
            p.setPen(textColour);
            p.setFont(f);
            const QFontMetricsF m(f);
            for (int i = 0; i < s.body.size(); ++i) {
                const QString line = bodyLineText(s, i);
                const QRectF at = bodyLine(s, i);
                markSelectedText(p, line, s.selectedText,
                                 QPointF(at.left(), at.top() + m.height() / 2), m);
                drawCaption(p, at, Qt::AlignLeft | Qt::AlignTop, line);
                if (editing)
                    markMisspelt(p, line, s.misspelt, at.topLeft(), m);
            }
        }
        if ((s.bodySelected || s.bodyEditing) && editing)
            drawSelectionFrame(p, body.toRect(), s.bodySelected ? Qt::SolidLine : Qt::DashLine);
    }
    p.setPen(QColor(0x6a, 0x6a, 0x6a));
    p.setFont(slideFont(QString(), 12));
    if (!s.footer.isEmpty())
        drawCaption(p, QRectF(30, 242, 420, 18), Qt::AlignCenter, s.footer);
    if (!s.footDate.isEmpty())
        drawCaption(p, QRectF(30, 242, 130, 18), Qt::AlignLeft | Qt::AlignVCenter, s.footDate);
    if (!s.footNumber.isEmpty())
        drawCaption(p, QRectF(390, 242, 60, 18), Qt::AlignRight | Qt::AlignVCenter, s.footNumber);
    if (!editing) {
        // A miniature shows the objects placed on the slide too (the
        // canvas draws them itself, with everything else over the window).
        p.setClipRect(whole);
        p.translate(-geo::slide().topLeft());
        for (const Mark &m : s.marks) {
            if (isSlideObject(m) && geo::slide().intersects(m.px))
                drawMark(p, m);
        }
    }
    p.restore();
}

// The page a slide of shape `shape` stands on, inside the place of a wide
// slide: as high as it, centred.
QRectF pageRect(const QRectF &slide, int shape)
{
    if (shape == 0)
        return slide;
    const qreal ratio = shape == 1 ? 4.0 / 3.0 : 210.0 / 297.0;
    const qreal w = slide.height() * ratio;
    return QRectF(slide.center().x() - w / 2, slide.top(), w, slide.height());
}

// A slide whose size was changed keeps its content whole: drawn as the wide
// slide was, made as small as the page's width asks, in the page's middle.
void drawSlideContent(QPainter &p, const QRectF &slide, const Scene &s, qreal scale, bool editing)
{
    if (s.slideShape == 0) {
        drawWideSlide(p, slide, s, scale, editing);
        return;
    }
    const QRectF page = pageRect(slide, s.slideShape);
    p.save();
    p.translate(page.topLeft());
    p.scale(page.width() / 480.0, page.height() / 270.0);
    drawSlideBackground(p, QRectF(0, 0, 480, 270), s);
    p.restore();
    const qreal k = page.width() / slide.width();
    const QRectF content(page.left(), page.center().y() - slide.height() * k / 2, page.width(),
                         slide.height() * k);
    // the page has the theme's background and bar: the content stands on it
    drawWideSlide(p, content, s, scale * k, editing, false);
}

} // namespace

Scene slideScene(int slide)
{
    Scene o;
    o.currentSlide = slide;
    switch (slide) {
    case 1:
        o.title = QStringLiteral("年度工作汇报");
        o.body = {QStringLiteral("全年工作回顾"), QStringLiteral("重点项目进展"),
                  QStringLiteral("明年工作计划")};
        break;
    case 2:
        o.title = QStringLiteral("第1部分");
        o.body = {QStringLiteral("市场概况"), QStringLiteral("客户反馈")};
        break;
    case 3:
        o.title = QStringLiteral("第2部分");
        o.body = {QStringLiteral("销售数据")};
        o.marks = {Mark{Mark::Photo,
                        QRect(geo::slide().topLeft() + QPoint(250, 110), QSize(190, 120)),
                        QStringLiteral("1")}};
        break;
    default:
        o.title = QStringLiteral("谢谢观看");
        o.showBody = false;
        break;
    }
    return o;
}

namespace {

// The slide shown at place i (1-based) of a screen when it is not the
// current one: its own title, text and layout, in the screen's design.
Scene otherSlide(const Scene &current, int i)
{
    const int n = i <= current.order.size() ? current.order.at(i - 1) : i;
    Scene o = n > 0 ? slideScene(n) : Scene();
    o.theme = current.theme;
    o.background = current.background;
    o.slideShape = current.slideShape;
    o.accentColour = current.accentColour;
    o.headingColour = current.headingColour;
    o.bodyFont = current.bodyFont;
    if (current.backgroundGraphicsHidden == 2)
        o.backgroundGraphicsHidden = 2;
    if (current.backgroundFillEverywhere)
        o.backgroundFill = current.backgroundFill;
    if (current.fromMaster) {
        o.fromMaster = true;
        o.titleFont = current.titleFont;
        o.bullet = current.bullet;
    }
    if (!current.footOnThisSlideOnly && !(current.footOffTitleSlide && n == 1)) {
        o.footer = current.footer;
        o.footDate = current.footDate;
        if (!current.footNumber.isEmpty())
            o.footNumber = QString::number(i);
    }
    return o;
}

// The status bar, as the editor has it: the slide count (or the view) on
// the left, the view buttons, which stand in every view, the one of the
// view in use pressed (0 normal, 1 the slide sorter), and the zoom beside
// them. It says nothing of what was just done.
void drawStatusBar(QPainter &p, const QString &left, int zoom, int view)
{
    p.fillRect(QRect(0, 578, 1024, 22), QColor(0xd6, 0xd6, 0xd6));
    p.setPen(TextColour);
    p.setFont(uiFont(11));
    drawCaption(p, QRect(8, 578, 260, 22), Qt::AlignVCenter | Qt::AlignLeft, left);
    static const QString views[] = {QStringLiteral("普通"), QStringLiteral("浏览"),
                                    QStringLiteral("阅读"), QStringLiteral("放映")};
    for (int i = 0; i < 4; ++i) {
        const QRect button = geo::viewButton(i).adjusted(0, 0, -1, -1);
        if (i == view)
            p.fillRect(button, QColor(0xb4, 0xb4, 0xb4));
        p.setPen(i == view ? QColor(0x40, 0x40, 0x40) : QColor(0x70, 0x70, 0x70));
        p.drawRect(button);
        drawCaption(p, geo::viewButton(i), Qt::AlignCenter, views[i]);
    }
    const QRect last = geo::viewButton(3);
    p.setPen(TextColour);
    drawCaption(p, QRect(last.right() + 12, 578, 48, 22), Qt::AlignVCenter | Qt::AlignLeft,
                QStringLiteral("%1%").arg(zoom));
}

} // namespace

QImage slideLayoutThumbnail(const QString &name)
{
    // The placeholders of each layout on the 480 x 270 slide.
    const QRectF title = slideTitleBox(Scene{});
    const QRectF body = SlideBody;
    QList<QRectF> boxes;
    if (name == u"标题幻灯片")
        boxes = {QRectF(60, 70, 360, 70), QRectF(100, 152, 280, 44)};
    else if (name == u"标题和内容")
        boxes = {title, body};
    else if (name == u"节标题")
        boxes = {QRectF(40, 96, 400, 64), QRectF(40, 168, 400, 40)};
    else if (name == u"两栏内容")
        boxes = {title, body.adjusted(0, 0, -body.width() / 2 - 5, 0),
                 body.adjusted(body.width() / 2 + 5, 0, 0, 0)};
    else if (name == u"仅标题")
        boxes = {title};
    else if (name != u"空白")
        return {};
    const QSize size(96, 54);
    const qreal scale = size.width() / 480.0;
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    p.save();
    p.scale(scale, scale);
    drawSlideBackground(p, QRectF(0, 0, 480, 270), Scene{});
    p.restore();
    // Each placeholder a thin grey frame, with the grey bars of its text:
    // one for a title, lines of a list for a body.
    const QColor placeholder(0x9a, 0x9a, 0x9a);
    for (int k = 0; k < boxes.size(); ++k) {
        const QRectF r(boxes[k].left() * scale, boxes[k].top() * scale, boxes[k].width() * scale,
                       boxes[k].height() * scale);
        p.setPen(QPen(placeholder, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.toRect());
        const bool list = r.height() > 20;
        const int lines = list ? 3 : 1;
        for (int i = 0; i < lines; ++i) {
            const qreal w = list ? r.width() * (0.7 - 0.15 * i) : r.width() * 0.6;
            const qreal left = list ? r.left() + 3 : r.center().x() - w / 2;
            const qreal top = list ? r.top() + 3 + 4 * i : r.center().y() - 1;
            p.fillRect(QRectF(left, top, w, 2), QColor(0xc0, 0xc0, 0xc0));
        }
    }
    p.setPen(QPen(Frame, 1));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

namespace {

// A miniature of a slide left out of the show: dimmed, its number struck
// through.
void dimHidden(QPainter &p, const QRect &miniature, const QRect &number)
{
    p.fillRect(miniature, QColor(255, 255, 255, 150));
    p.setPen(QPen(TextColour, 1));
    const QFontMetrics m(uiFont(11));
    const int width = m.horizontalAdvance(QStringLiteral("0")) * 2;
    const QRect struck(number.right() - width - 1, number.top() + 1, width + 2, 14);
    p.drawRect(struck);
    p.drawLine(struck.bottomLeft(), struck.topRight());
}

// The header of a section in the thumbnail pane, its row in the gap above
// its first slide's miniature: the arrow that folds it, and its name.
void drawSectionHeader(QPainter &p, const QRect &row, const QString &name)
{
    p.setPen(QColor(0x50, 0x50, 0x50));
    p.setFont(uiFont(10));
    drawCaption(p, QRect(row.left(), row.top(), 12, row.height()), Qt::AlignCenter,
                QStringLiteral("▾"));
    p.setPen(TextColour);
    drawCaption(p, row.adjusted(14, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
}

// The rulers along the canvas's top and left, over the slide's width and
// height, counting from its middle as the editor does; and the grid over
// the slide, a dotted line every 20 slide pixels from its middle.
void drawGrid(QPainter &p, const QRectF &slide, qreal zoom)
{
    p.save();
    p.setClipRect(slide.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DotLine));
    const qreal step = 20 * zoom;
    const QPointF middle = slide.center();
    for (qreal d = 0; d < slide.width() / 2; d += step) {
        p.drawLine(QPointF(middle.x() + d, slide.top()), QPointF(middle.x() + d, slide.bottom()));
        p.drawLine(QPointF(middle.x() - d, slide.top()), QPointF(middle.x() - d, slide.bottom()));
    }
    for (qreal d = 0; d < slide.height() / 2; d += step) {
        p.drawLine(QPointF(slide.left(), middle.y() + d), QPointF(slide.right(), middle.y() + d));
        p.drawLine(QPointF(slide.left(), middle.y() - d), QPointF(slide.right(), middle.y() - d));
    }
    p.restore();
}

void drawRulers(QPainter &p, const QRectF &slide, qreal zoom)
{
    const QRectF top(slide.left(), 162, slide.width(), 12);
    const QRectF left(198, slide.top(), 12, slide.height());
    p.save();
    p.setFont(uiFont(8));
    for (const QRectF &band : {top, left}) {
        p.fillRect(band, Qt::white);
        p.setPen(QColor(0xa0, 0xa0, 0xa0));
        p.drawRect(band.adjusted(0, 0, -1, -1));
    }
    // a tick every half centimetre (10 slide pixels), the whole ones
    // numbered
    const qreal step = 10 * zoom;
    const auto ticks = [&](bool across) {
        const QRectF band = across ? top : left;
        const qreal middle = across ? band.center().x() : band.center().y();
        const qreal half = (across ? band.width() : band.height()) / 2;
        for (int k = -int(half / step); k <= int(half / step); ++k) {
            const qreal at = middle + k * step;
            const bool whole = k % 2 == 0;
            p.setPen(QColor(0x60, 0x60, 0x60));
            if (whole && k != 0) {
                const QString n = QString::number(std::abs(k / 2));
                const QRectF label = across ? QRectF(at - 8, band.top(), 16, band.height())
                                            : QRectF(band.left(), at - 6, band.width(), 12);
                drawCaption(p, label, Qt::AlignCenter, n);
            } else if (across) {
                p.drawLine(QPointF(at, band.bottom() - (k == 0 ? 8 : 4)),
                           QPointF(at, band.bottom() - 1));
            } else {
                p.drawLine(QPointF(band.right() - (k == 0 ? 8 : 4), at),
                           QPointF(band.right() - 1, at));
            }
        }
    };
    ticks(true);
    ticks(false);
    p.restore();
}

} // namespace

QImage screen(const Scene &s, QStringList *captions)
{
    const Captions collect(captions);
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (s.slideShow) {
        image.fill(Qt::black);
        const qreal scale = 1024.0 / 480.0 < 600.0 / 270.0 ? 1024.0 / 480.0 : 600.0 / 270.0;
        const QRectF slide(0, (600 - 270 * scale) / 2, 480 * scale, 270 * scale);
        // The slide's own objects are drawn with it, at the show's scale;
        // what stands over the show (a pointer mark) at its own place.
        drawSlideContent(p, slide, s, scale, false);
        for (const Mark &m : s.marks)
            if (drawnOverTheWindow(m))
                drawMark(p, m);
        return image;
    }
    if (s.readingView) {
        // the window's title bar, the slide as large as the room below it
        // leaves, and the status bar
        image.fill(QColor(0x44, 0x44, 0x44));
        p.fillRect(QRect(0, 0, WindowWidth, 24), Accent);
        p.setPen(Qt::white);
        p.setFont(uiFont(12));
        drawCaption(p, QRect(300, 0, 424, 24), Qt::AlignCenter,
                    QStringLiteral("年度工作汇报 - ") + editorName());
        const qreal scale = std::min(1024.0 / 480.0, 554.0 / 270.0);
        const QRectF slide((1024 - 480 * scale) / 2, 24, 480 * scale, 270 * scale);
        drawSlideContent(p, slide, s, scale, false);
        drawStatusBar(p, QStringLiteral("阅读视图"), s.zoom, 2);
        for (const Mark &m : s.marks)
            if (drawnOverTheWindow(m))
                drawMark(p, m);
        return image;
    }
    image.fill(QColor(0xe3, 0xe3, 0xe3));
    drawWindowTop(p, s.ribbonTab, s.contextualHeader);
    drawRibbonBody(p, s.ribbonTab, &s);
    if (s.sorterView) {
        // slide sorter: every slide as a numbered miniature; the thumbnail
        // pane is hidden in this view
        for (int i = 1; i <= s.slideCount; ++i) {
            const QRect t = geo::sorterMiniature(i);
            Scene mini = i == s.currentSlide ? s : otherSlide(s, i);
            mini.titleSelected = mini.bodySelected = false;
            mini.selectedText.clear();
            drawSlideContent(p, t, mini, t.width() / 480.0, false);
            p.setPen(QPen(i == s.currentSlide ? Accent : Frame, i == s.currentSlide ? 2 : 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(t.adjusted(-1, -1, 1, 1));
            p.setPen(TextColour);
            p.setFont(uiFont(11));
            const QRect number(t.left(), t.bottom() + 4, t.width(), 16);
            drawCaption(p, number, Qt::AlignRight, QString::number(i));
            if (s.hiddenSlides.contains(i))
                dimHidden(p, t, number);
        }
        drawStatusBar(p, QStringLiteral("幻灯片浏览"), s.zoom, 1);
        // the slide's objects stand in its miniature; what stands over the
        // window at its own place
        for (const Mark &m : s.marks)
            if (drawnOverTheWindow(m))
                drawMark(p, m);
        return image;
    }
    // thumbnail pane
    p.fillRect(QRect(0, 161, 186, 417), QColor(0xf0, 0xf0, 0xf0));
    p.setPen(Frame);
    p.drawLine(186, 161, 186, 578);
    for (int i = 1; i <= s.slideCount; ++i) {
        const QRect t = geo::thumbnail(i, s.slideCount);
        p.setPen(TextColour);
        p.setFont(uiFont(11));
        drawCaption(p, QRect(4, t.top(), 18, 16), Qt::AlignRight, QString::number(i));
        Scene thumb = i == s.currentSlide ? s : otherSlide(s, i);
        thumb.titleSelected = thumb.bodySelected = false;
        thumb.selectedText.clear();
        drawSlideContent(p, t, thumb, t.width() / 480.0, false);
        if (s.starred.contains(i)) {
            p.setPen(QColor(0x70, 0x70, 0x70));
            p.setFont(uiFont(10));
            drawCaption(p, QRect(4, t.top() + 18, 18, 14), Qt::AlignRight, QStringLiteral("★"));
        }
        if (s.hiddenSlides.contains(i))
            dimHidden(p, t, QRect(4, t.top(), 18, 16));
        const bool selected = i == s.currentSlide || s.alsoSelected.contains(i);
        p.setPen(QPen(selected ? Accent : Frame, selected ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(pageRect(t, s.slideShape).toRect().adjusted(-1, -1, 1, 1));
    }
    for (const Scene::Section &section : s.sections)
        drawSectionHeader(p, geo::sectionHeader(section.firstSlide, s.slideCount), section.name);
    // canvas, slide, notes; a zoom other than 100 % keeps the slide's middle
    const QRectF full = geo::slide();
    const qreal zoom = s.zoom / 100.0;
    QRectF slide(0, 0, full.width() * zoom, full.height() * zoom);
    slide.moveCenter(full.center());
    drawSlideContent(p, slide, s, zoom, true);
    if (s.gridlines)
        drawGrid(p, slide, zoom);
    p.setPen(Frame);
    p.drawRect(pageRect(slide, s.slideShape).adjusted(-1, -1, 0, 0));
    if (s.ruler)
        drawRulers(p, slide, zoom);
    p.fillRect(QRect(187, 494, 837, 84), Qt::white);
    p.setPen(Frame);
    p.drawLine(187, 494, 1024, 494);
    if (s.notesSelected && !s.notes.isEmpty())
        p.fillRect(geo::notesText(s.notes), SelectionFill);
    p.setPen(s.notes.isEmpty() ? QColor(0x9a, 0x9a, 0x9a) : TextColour);
    p.setFont(notesFont());
    drawCaption(p, geo::notesBox().adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                s.notes.isEmpty() ? QStringLiteral("单击此处添加备注") : s.notes);
    drawStatusBar(p,
                  QStringLiteral("幻灯片 第 %1 张，共 %2 张").arg(s.currentSlide).arg(s.slideCount),
                  s.zoom, 0);
    for (const Mark &m : s.marks)
        if (!m.lifted)
            drawMark(p, m);
    return image;
}

QImage photo(QSize size, int variant)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, variant % 2 ? QColor(0x7f, 0xb8, 0xe8) : QColor(0xf3, 0xb0, 0x6a));
    sky.setColorAt(1, Qt::white);
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(0xff, 0xe0, 0x60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() * 0.75, size.height() * 0.3), size.height() * 0.12,
                  size.height() * 0.12);
    QPainterPath hills;
    hills.moveTo(0, size.height());
    hills.lineTo(0, size.height() * 0.7);
    hills.quadTo(size.width() * 0.3, size.height() * 0.35, size.width() * 0.6,
                 size.height() * 0.72);
    hills.quadTo(size.width() * 0.8, size.height() * 0.55, size.width(), size.height() * 0.65);
    hills.lineTo(size.width(), size.height());
    p.fillPath(hills, variant % 2 ? QColor(0x3d, 0x8b, 0x4a) : QColor(0x5a, 0x7d, 0x3a));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

} // namespace samplebank::art

namespace samplebank {
namespace geo {
QRect thumbnail(int slide)
{
    return thumbnail(slide, 4);
}
QRect thumbnail(int slide, int count)
{
    if (count <= 4)
        return QRect(26, 178 + (slide - 1) * 96, 144, 81);
    // the pane from 168 to 574, each place a miniature and a gap of 8
    const int pitch = 406 / count;
    const int height = pitch - 8;
    const int width = height * 16 / 9;
    return QRect(26 + (144 - width) / 2, 168 + (slide - 1) * pitch + 4, width, height);
}
QRect slide()
{
    return QRect(212, 176, 480, 270);
}
QRect titleBox()
{
    return QRect(242, 198, 420, 60);
}
QRect bodyBox()
{
    return QRect(242, 270, 420, 150);
}
QRect notesBox()
{
    return QRect(190, 500, 500, 70);
}
QRect notesText(const QString &notes)
{
    const QFontMetrics m(art::notesFont());
    return QRect(notesBox().topLeft() + QPoint(8, 4),
                 QSize(m.horizontalAdvance(notes), m.height()));
}
QRect bodyText(const Scene &s, const QString &part)
{
    const QFontMetricsF m(art::bodyFont(s));
    for (int i = 0; i < s.body.size(); ++i) {
        const QString line = art::bodyLineText(s, i);
        const int at = part.isEmpty() ? -1 : int(line.indexOf(part));
        if (at < 0)
            continue;
        const QPointF topLeft = art::bodyLine(s, i).topLeft() + slide().topLeft() +
                                QPointF(m.horizontalAdvance(line.left(at)), 0);
        return QRectF(topLeft, QSizeF(m.horizontalAdvance(part), m.height())).toAlignedRect();
    }
    return {};
}
QRect contextualHeader()
{
    return QRect(525, 28, 62, 26);
}
QRect sectionHeader(int firstSlide, int count)
{
    return QRect(6, thumbnail(firstSlide, count).top() - 14, 176, 12);
}
QRect viewButton(int i)
{
    return QRect(280 + i * 40, 580, 38, 18);
}
QRect sorterMiniature(int slide)
{
    // four to a row across the window, from its left edge
    return QRect(40 + ((slide - 1) % 4) * 244, 190 + ((slide - 1) / 4) * 160, 212, 119);
}
} // namespace geo
} // namespace samplebank

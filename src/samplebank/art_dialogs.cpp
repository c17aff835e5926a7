#include "artkit.h"

#include "common/picturefile.h"

#include <QPainter>
#include <QPainterPath>

namespace samplebank::art {

QRect dialogTab(const Dialog &d, int i)
{
    Q_UNUSED(d);
    return QRect(12 + (i - 1) * 76, 34, 76, 22);
}

QRect dialogButton(const Dialog &d, int i)
{
    const int fromRight = int(d.foot.size()) - 1 - i;
    return QRect(d.size.width() - 92 - fromRight * 88, d.size.height() - 36, 80, 24);
}

QImage dialog(const Dialog &d, QStringList *captions)
{
    const Captions collect(captions);
    // A list dropped down from one of the dialog's boxes (a drawn menu)
    // lies over everything the dialog draws, its buttons and its edge too,
    // and reaches out past the edge where it is long: the picture grows to
    // hold it, see-through round the dialog.
    QRect whole(QPoint(0, 0), d.size);
    for (const Mark &m : d.marks)
        if (m.kind == Mark::Menu)
            whole |= m.px;
    Q_ASSERT(whole.topLeft() == QPoint(0, 0));
    const bool grown = whole.size() != d.size;
    QImage image(whole.size(), grown ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(grown ? QColor(Qt::transparent) : QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&image);
    if (grown)
        p.fillRect(QRect(QPoint(0, 0), d.size), QColor(0xf4, 0xf4, 0xf4));
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, d.size.width() - 1, d.size.height() - 1);
    p.fillRect(QRect(1, 1, d.size.width() - 2, 26), Qt::white);
    p.setPen(TextColour);
    p.setFont(uiFont(13));
    drawCaption(p, QRect(10, 1, d.size.width() - 40, 26), Qt::AlignVCenter | Qt::AlignLeft,
                d.title);
    drawCaption(p, QRect(d.size.width() - 28, 1, 26, 26), Qt::AlignCenter, QStringLiteral("×"));
    if (!d.tabs.isEmpty()) {
        p.setPen(Frame);
        p.drawRect(QRect(10, 55, d.size.width() - 21, d.size.height() - 104));
        for (int i = 1; i <= d.tabs.size(); ++i) {
            const QRect t = dialogTab(d, i);
            const bool front = i == d.front;
            p.setPen(Frame);
            p.setBrush(front ? QColor(0xf4, 0xf4, 0xf4) : QColor(0xe4, 0xe4, 0xe4));
            p.drawRect(front ? t.adjusted(0, -2, 0, 1) : t);
            p.setPen(TextColour);
            p.setFont(uiFont(12, front));
            drawCaption(p, t, Qt::AlignCenter, d.tabs[i - 1]);
        }
    }
    for (const Mark &m : d.marks)
        if (m.kind != Mark::Menu)
            drawMark(p, m);
    for (int i = 0; i < d.foot.size(); ++i)
        drawMark(p, Mark{Mark::Button, dialogButton(d, i), d.foot[i]});
    for (const Mark &m : d.marks)
        if (m.kind == Mark::Menu)
            drawMark(p, m);
    return image;
}

namespace {

constexpr int PresetCell = 30;
constexpr int PresetGap = 3;
constexpr int PresetCaption = 20;
constexpr int PresetEdge = 4;

// The top of group g's caption in the shadow gallery.
int presetGroupTop(int group)
{
    const int rows[] = {1, 3, 3};
    int top = PresetEdge;
    for (int g = 0; g < group; ++g)
        top += PresetCaption + rows[g] * (PresetCell + PresetGap);
    return top;
}

// The pictogram of a shadow: a square, and its shadow outside it, or inside
// it along the sides it falls on (the middle cell's all round).
void drawShadowIcon(QPainter &p, const QRectF &cell, int group, int i)
{
    const QRectF square(cell.center() - QPointF(9, 7), QSizeF(18, 14));
    const QColor shade(0, 0, 0, 110);
    const int dx = 1 - i % 3;
    const int dy = 1 - i / 3;
    if (group == 1) {
        const QRectF shadow =
            dx == 0 && dy == 0 ? square.adjusted(-3, -3, 3, 3) : square.translated(3 * dx, 3 * dy);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRect(shadow);
    }
    p.setPen(QColor(0x9a, 0x9a, 0x9a));
    p.setBrush(Qt::white);
    p.drawRect(square);
    if (group == 2) {
        // inside, the rows and columns go the other way: the first cell's
        // shadow lies along the upper and the left side (内部左上角)
        QPainterPath band;
        band.addRect(square);
        QPainterPath lit;
        lit.addRect(dx == 0 && dy == 0 ? square.adjusted(3, 3, -3, -3)
                                       : square.translated(3 * dx, 3 * dy));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPath(band.subtracted(lit));
    }
}

} // namespace

QRect shadowPresetCell(int group, int i)
{
    const int top = presetGroupTop(group) + PresetCaption + (i / 3) * (PresetCell + PresetGap);
    return QRect(PresetEdge + (i % 3) * (PresetCell + PresetGap), top, PresetCell, PresetCell);
}

QImage shadowPresets(QStringList *captions)
{
    const Captions collect(captions);
    const QSize size(2 * PresetEdge + 3 * PresetCell + 2 * PresetGap,
                     presetGroupTop(3) - PresetGap + PresetEdge);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x9a, 0x9a, 0x9a));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    const QString groups[] = {QStringLiteral("无阴影"), QStringLiteral("外部"),
                              QStringLiteral("内部")};
    for (int g = 0; g < 3; ++g) {
        const QRect caption(1, presetGroupTop(g), size.width() - 2, PresetCaption - 2);
        p.fillRect(caption, QColor(0xee, 0xee, 0xee));
        p.setPen(TextColour);
        p.setFont(uiFont(12, true));
        drawCaption(p, caption.adjusted(6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, groups[g]);
        for (int i = 0; i < (g == 0 ? 1 : 9); ++i)
            drawShadowIcon(p, shadowPresetCell(g, i), g, i);
    }
    // The cells carry no words: the picture names them, as the editor's tip
    // names the one under the pointer.
    const QString names[] = {
        QStringLiteral("右下斜偏移"), QStringLiteral("向下偏移"), QStringLiteral("左下斜偏移"),
        QStringLiteral("向右偏移"),   QStringLiteral("居中偏移"), QStringLiteral("向左偏移"),
        QStringLiteral("右上斜偏移"), QStringLiteral("向上偏移"), QStringLiteral("左上斜偏移"),
        QStringLiteral("内部左上角"), QStringLiteral("内部上方"), QStringLiteral("内部右上角"),
        QStringLiteral("内部左侧"),   QStringLiteral("内部居中"), QStringLiteral("内部右侧"),
        QStringLiteral("内部左下角"), QStringLiteral("内部下方"), QStringLiteral("内部右下角")};
    QList<picturefile::NamedCell> cells{{shadowPresetCell(0, 0), QStringLiteral("无阴影")}};
    for (int g = 1; g <= 2; ++g)
        for (int i = 0; i < 9; ++i)
            cells.append({shadowPresetCell(g, i), names[(g - 1) * 9 + i]});
    image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    return image;
}

} // namespace samplebank::art

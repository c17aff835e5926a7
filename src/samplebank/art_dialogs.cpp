#include "artkit.h"

#include <QPainter>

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
    QImage image(d.size, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&image);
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
        drawMark(p, m);
    for (int i = 0; i < d.foot.size(); ++i)
        drawMark(p, Mark{Mark::Button, dialogButton(d, i), d.foot[i]});
    return image;
}

} // namespace samplebank::art

/*
 * Draws one step of a sample question from the installation's unit files, and counts the steps a
 * question has. Both functions read the unit's task file, where each item's line gives its step
 * count. previewStep sums those counts to find the item's steps in the step file. It then replays
 * steps up to the one asked, so that screens and overlays carry over, and paints them with the
 * ribbon strip and coloured frames. Record positions are in twips, which px scales to pixels.
 */
#include "preview.h"

#include "bank.h"

#include "common/gbk.h"
#include "common/textrules.h"

#include <QImageReader>
#include <QPainter>

namespace samplebank {

namespace {

QImage load(const QString &path)
{
    QImageReader reader(path);
    // The files carry a .mxy suffix, so the image format must come from their bytes.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QRect px(const QRect &twips)
{
    // At 15 twips per pixel, 1500 twips become 100 px; integer division drops remainders.
    return QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
}

} // namespace

int sampleStepCount(const QString &programDir, int unit, int item)
{
    const QString data = programDir + u'/' + QString::fromLatin1(DataFolderName) + u'/';
    QStringList tasks;
    if (unit < 0 ||
        !gbk::readLines(data + QString::number(288870 + unit) + QStringLiteral(".mxy"),
                        filelimits::Kind::TaskFile, &tasks) ||
        item < 1 || item > tasks.size())
        return 0;
    return textrules::ValInt(textrules::Mid(tasks[item - 1], 5, 2));
}

QImage previewStep(const QString &programDir, int unit, int item, int step)
{
    const QString data = programDir + u'/' + QString::fromLatin1(DataFolderName) + u'/';
    QStringList tasks;
    QStringList steps;
    if (!gbk::readLines(data + QString::number(288870 + unit) + QStringLiteral(".mxy"),
                        filelimits::Kind::TaskFile, &tasks) ||
        !gbk::readLines(data + QString::number(288820 + unit) + QStringLiteral(".mxy"),
                        filelimits::Kind::StepFile, &steps) ||
        item < 1 || item > tasks.size())
        return {};
    // Steps of all the unit's items lie back to back, so items of 3 and 4 steps put item 3's first
    // step at index 7.
    int first = 0;
    for (int k = 0; k < item - 1; ++k)
        first += textrules::ValInt(textrules::Mid(tasks[k], 5, 2));
    const int count = textrules::ValInt(textrules::Mid(tasks[item - 1], 5, 2));
    if (step < 1 || step > count)
        return {};

    // replay the pictures of steps 1..step, as "888888" keeps what was shown
    QString screen = QStringLiteral("300000");
    QString images[7];
    RecordBuilder r;
    for (int s = 1; s <= step; ++s) {
        // After the loop r keeps the last step's record, which supplies the ribbon, positions and
        // frames.
        r = RecordBuilder::fromText(steps.value(first + s - 1));
        if (r.screenId() != QStringLiteral("888888"))
            screen = r.screenId();
        for (int k = 1; k <= 6; ++k)
            if (r.imageId(k) != QStringLiteral("888888"))
                images[k] = r.imageId(k);
    }
    QImage out = load(data + screen + QStringLiteral(".mxy")).convertToFormat(QImage::Format_RGB32);
    if (out.isNull())
        return {};
    QPainter p(&out);
    const QString ribbon = r.ribbonField();
    if (ribbon.startsWith(u'A') || ribbon.startsWith(u'B')) {
        // "B3" gives tab 13, loaded from examdata/000013.mxy.
        const int tab = ribbon.mid(1).toInt() + (ribbon.startsWith(u'B') ? 10 : 0);
        p.drawImage(
            0, 0,
            load(programDir + QStringLiteral("/examdata/0000%1.mxy").arg(tab, 2, 10, QChar(u'0'))));
    }
    for (int k = 1; k <= 6; ++k) {
        // An empty id reads as 0, so it is skipped too.
        if (images[k].toInt() == 0)
            continue;
        p.drawImage(px(QRect(r.imagePos(k), QSize())).topLeft(),
                    load(data + images[k] + QStringLiteral(".mxy")));
    }
    auto frame = [&p](const QRect &twips, QColor c) {
        // A record without a target or box draws no frame.
        if (twips.width() <= 0 || twips.height() <= 0)
            return;
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(px(twips));
    };
    frame(r.targetRect(), Qt::red);
    frame(r.secondTargetRect(), Qt::blue);
    frame(r.textBoxRect(), QColor(0, 160, 0));
    return out;
}

} // namespace samplebank

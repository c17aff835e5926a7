#include "skins.h"

#include "art.h"
#include "examskins.h"
#include "common/gbk.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>

namespace samplebank::skins {

namespace {

const QColor Brand(0x2f, 0x6d, 0xb5);
const QColor BrandDark(0x1f, 0x4e, 0x86);

// The caption's font: as large as the button's height allows, smaller when
// the caption would otherwise touch or pass the button's sides.
QFont captionFont(QSize button, const QString &caption)
{
    qreal size = std::min(14.0, button.height() * 0.45);
    QFont font = art::uiFont(size);
    while (size > 8 && QFontMetricsF(font).horizontalAdvance(caption) > button.width() - 8) {
        size -= 0.5;
        font = art::uiFont(size);
    }
    return font;
}

// Normal, hover, pressed and disabled frames side by side.
QImage strip(QSize button, const QString &caption, QColor base = Brand)
{
    QImage image(button.width() * 4, button.height(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fills[4] = {base, base.lighter(125), base.darker(125), QColor(0xb8, 0xb8, 0xb8)};
    for (int f = 0; f < 4; ++f) {
        const QRectF r(f * button.width() + 0.5, 0.5, button.width() - 1.0, button.height() - 1.0);
        p.setPen(fills[f].darker(130));
        p.setBrush(fills[f]);
        p.drawRoundedRect(r, 4, 4);
        if (!caption.isEmpty()) {
            p.setPen(f == 3 ? QColor(0xee, 0xee, 0xee) : Qt::white);
            p.setFont(captionFont(button, caption));
            p.drawText(r.translated(f == 2 ? 1 : 0, f == 2 ? 1 : 0), Qt::AlignCenter, caption);
        }
    }
    return image;
}

QImage background(QSize size, const QString &title, QColor top = Brand, int band = -1)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
    g.setColorAt(1, QColor(0xe2, 0xea, 0xf4));
    p.fillRect(image.rect(), g);
    if (band < 0)
        band = std::min(30, size.height() / 6);
    p.fillRect(QRect(0, 0, size.width(), band), top);
    p.setPen(QColor(0x9a, 0xa8, 0xbb));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    if (!title.isEmpty()) {
        p.setPen(Qt::white);
        p.setFont(art::uiFont(std::min(14, band - 10)));
        p.drawText(QRect(44, 0, size.width() - 60, band), Qt::AlignVCenter | Qt::AlignLeft, title);
    }
    return image;
}

QImage logo(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int h = size.height();
    p.setBrush(QColor(0xf0, 0xa0, 0x30));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, h - 2, h - 2));
    p.setPen(Qt::white);
    p.setFont(art::uiFont(h * 0.55, true));
    p.drawText(QRectF(1, 1, h - 2, h - 2), Qt::AlignCenter, QStringLiteral("N"));
    if (size.width() > h + 10) {
        p.setPen(BrandDark);
        p.setFont(art::uiFont(h * 0.6, true));
        p.drawText(QRect(h + 4, 0, size.width() - h - 4, h), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Nordevik"));
    }
    return image;
}

QImage roundIcon(int size, const QString &glyph, QColor colour)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(130));
    p.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    p.setPen(Qt::white);
    p.setFont(art::uiFont(size * 0.6, true));
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
    return image;
}

QImage tile(QSize size, const QString &caption, QColor colour)
{
    QImage image(size.width() * 4, size.height(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int f = 0; f < 4; ++f) {
        const QColor c = f == 1   ? colour.lighter(115)
                         : f == 2 ? colour.darker(115)
                         : f == 3 ? QColor(0xb0, 0xb0, 0xb0)
                                  : colour;
        const QRectF r(f * size.width() + 2, 2, size.width() - 4, size.height() - 4);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(r, 8, 8);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.38), r.width() * 0.2,
                      r.width() * 0.2);
        p.setPen(Qt::white);
        p.setFont(art::uiFont(size.height() / 9.0, true));
        p.drawText(QRectF(r.left(), r.top() + r.height() * 0.62, r.width(), r.height() * 0.3),
                   Qt::AlignCenter, caption);
    }
    return image;
}

QSize tw(int w, int h)
{
    return QSize(w / 15, h / 15);
}

QRect twRect(int left, int top, int w, int h)
{
    return QRect(left / 15, top / 15, w / 15, h / 15);
}

// The start page. Of the click areas in its lower left corner only the
// about box's is named on the picture: the sample bank leaves the web links
// empty, so their areas do nothing.
QImage startPage()
{
    QImage image = background(tw(12000, 9000), QStringLiteral("演示文稿模块练习"));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont link = art::uiFont(12);
    link.setUnderline(true);
    p.setFont(link);
    p.setPen(BrandDark);
    p.drawText(twRect(480, 6570, 2820, 300), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("关于本软件（题库版本）"));
    return image;
}

// The random paper's picture on the papers panel, above its start button.
QImage randomPaperPage(QColor band)
{
    QImage image =
        background(QSize(420, 300), QStringLiteral("随机组卷：从题库中随机抽取40道题"), band);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setFont(art::uiFont(13));
    const QStringList lines = {
        QStringLiteral("• 每次从各单元随机抽取40道题，组成一套新试卷"),
        QStringLiteral("• 与正式考试相同：限时50分钟，每题2.5分"),
        QStringLiteral("• 试卷保存在“随机试卷”中，可以再考或删除"),
        QStringLiteral("• 交卷后可以复习本次考题和错题"),
    };
    int y = 56;
    for (const QString &line : lines) {
        p.drawText(QRect(24, y, 380, 26), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 40;
    }
    return image;
}

} // namespace

QStringList helpTitles()
{
    return {QStringLiteral("软件介绍"), QStringLiteral("备考指南"), QStringLiteral("考试大纲"),
            QStringLiteral("答题技巧"), QStringLiteral("常见问题")};
}

QMap<QString, QImage> pictures()
{
    QMap<QString, QImage> m;
    const QColor green(0x2e, 0x9a, 0x5b);
    const QColor orange(0xe0, 0x7b, 0x2a);
    const QColor grey(0x8a, 0x95, 0xa5);
    // message box and dialog buttons
    m[QStringLiteral("l20000")] = strip(tw(1350, 450), QStringLiteral("取消"), grey);
    m[QStringLiteral("l20001")] = strip(tw(1350, 450), QStringLiteral("确定"));
    m[QStringLiteral("l20002")] = strip(tw(330, 330), QStringLiteral("—"), grey);
    m[QStringLiteral("l20003")] =
        strip(tw(330, 330), QStringLiteral("×"), QColor(0xc0, 0x39, 0x2b));
    // home page tiles and buttons (l200 + button index)
    m[QStringLiteral("l20004")] = tile(tw(2250, 2250), QStringLiteral("单元练习"), Brand);
    m[QStringLiteral("l20005")] = tile(tw(2250, 2250), QStringLiteral("模拟考试"), orange);
    m[QStringLiteral("l20006")] = tile(tw(2250, 2250), QStringLiteral("我的收藏"), green);
    m[QStringLiteral("l20007")] =
        tile(tw(2250, 2250), QStringLiteral("错题复习"), QColor(0x8e, 0x44, 0xad));
    m[QStringLiteral("l20008")] = strip(tw(540, 825), QStringLiteral("更新"), grey);
    m[QStringLiteral("l20009")] = strip(tw(540, 825), {}, grey);
    m[QStringLiteral("l20010")] = strip(tw(540, 825), {}, grey);
    m[QStringLiteral("l20011")] = strip(tw(540, 825), QStringLiteral("帮助"), grey);
    m[QStringLiteral("l20012")] = strip(tw(540, 825), QStringLiteral("网站"), grey);
    m[QStringLiteral("l20013")] = strip(tw(330, 330), QStringLiteral("—"), grey);
    m[QStringLiteral("l20014")] =
        strip(tw(330, 330), QStringLiteral("×"), QColor(0xc0, 0x39, 0x2b));
    const QStringList topTabs = {QStringLiteral("首页"), QStringLiteral("单元"),
                                 QStringLiteral("试卷"), QStringLiteral("收藏"),
                                 QStringLiteral("错题")};
    for (int i = 0; i < 5; ++i)
        m[QStringLiteral("l200%1").arg(15 + i)] = strip(tw(1230, 1200), topTabs[i], BrandDark);
    m[QStringLiteral("l20020")] = strip(tw(1800, 600), QStringLiteral("开始练习"), green);
    m[QStringLiteral("l20021")] = strip(tw(1800, 600), QStringLiteral("生成并开始"), orange);
    m[QStringLiteral("l20022")] = strip(tw(1800, 600), QStringLiteral("练习收藏题"), green);
    m[QStringLiteral("l20023")] = strip(tw(1200, 375), QStringLiteral("清空收藏"), grey);
    m[QStringLiteral("l20024")] = strip(tw(1800, 600), QStringLiteral("复习错题"), green);
    m[QStringLiteral("l20025")] = strip(tw(1200, 375), QStringLiteral("清空错题"), grey);
    m[QStringLiteral("l20026")] = strip(tw(1200, 375), {}, grey);
    m[QStringLiteral("l20027")] = strip(tw(1200, 375), {}, grey);
    const QStringList kinds = {QStringLiteral("冲刺试卷"), QStringLiteral("模拟试卷"),
                               QStringLiteral("随机组卷"), QStringLiteral("随机试卷")};
    for (int i = 0; i < 4; ++i)
        m[QStringLiteral("l200%1").arg(28 + i)] = strip(tw(2700, 750), kinds[i], BrandDark);
    // the help panel's page buttons stand 750 apart, one per help page
    const QStringList help = helpTitles();
    for (int i = 0; i < 5; ++i)
        m[QStringLiteral("l200%1").arg(32 + i)] = strip(tw(2700, 750), help[i], BrandDark);
    const QStringList filters = {QStringLiteral("全部"), QStringLiteral("已学"),
                                 QStringLiteral("未学")};
    for (int i = 0; i < 3; ++i) {
        m[QStringLiteral("l200%1").arg(37 + i)] = strip(tw(900, 375), filters[i], grey);
        m[QStringLiteral("l200%1").arg(87 + i)] = strip(tw(900, 375), filters[i], green);
    }
    const QStringList reviewed = {QStringLiteral("未复习"), QStringLiteral("已复习"),
                                  QStringLiteral("未复习"), QStringLiteral("已复习")};
    for (int i = 0; i < 4; ++i) {
        m[QStringLiteral("l200%1").arg(40 + i)] = strip(tw(1200, 450), reviewed[i], grey);
        m[QStringLiteral("l200%1").arg(90 + i)] =
            strip(tw(1200, 450), QStringLiteral("✓ ") + reviewed[i], green);
    }
    m[QStringLiteral("l20044")] = strip(tw(2700, 870), QStringLiteral("所有题库中题目"), BrandDark);
    m[QStringLiteral("l20045")] = strip(tw(2700, 525), {}, QColor(0xe8, 0xee, 0xf6));
    m[QStringLiteral("l20046")] = strip(tw(1185, 555), {}, grey);
    m[QStringLiteral("l20086")] = strip(tw(1185, 555), {}, Brand);
    m[QStringLiteral("l20047")] = strip(tw(1275, 450), QStringLiteral("开始考试"), orange);
    m[QStringLiteral("l20048")] = strip(tw(1275, 450), QStringLiteral("开始考试"), green);
    // backgrounds
    m[QStringLiteral("l20051")] = startPage();
    // The top bar's title is the home page's own caption label.
    m[QStringLiteral("l20052")] = background(tw(12000, 1650), {}, Brand, 30);
    m[QStringLiteral("l20053")] = background(tw(12000, 6900), {}, QColor(0xdd, 0xe6, 0xf2));
    // the left column stands 30 twips above the panel's foot; this height
    // makes it reach the panel's top, behind the overview row
    m[QStringLiteral("l20054")] = background(tw(2730, 6870), {}, BrandDark);
    // The grid behind the progress bars: from its place down to the bars'
    // base line, across both bars.
    m[QStringLiteral("l20055")] = background(tw(6480, 3870), {}, QColor(0xdd, 0xe6, 0xf2));
    m[QStringLiteral("l20057")] = background(tw(12000, 6900), QStringLiteral("我的收藏"), green);
    m[QStringLiteral("l20058")] =
        background(tw(12000, 6900), QStringLiteral("错题复习"), QColor(0x8e, 0x44, 0xad));
    m[QStringLiteral("l20059")] =
        background(QSize(400, 200), QStringLiteral("正在启动，请稍候..."));
    m[QStringLiteral("l20060")] = background(tw(12000, 9000), {});
    m[QStringLiteral("l20064")] = roundIcon(48, QStringLiteral("学"), orange);
    m[QStringLiteral("l20065")] = background(tw(4410, 1200), {}, QColor(0xdd, 0xe6, 0xf2));
    m[QStringLiteral("l20066")] = randomPaperPage(orange);
    // The windows' small logo stands just left of their titles: the round
    // mark only, so the title written beside it stays clear.
    m[QStringLiteral("l20067")] = logo(QSize(22, 22));
    m[QStringLiteral("l20069")] = background(tw(5550, 3750), {});
    m[QStringLiteral("l20070")] = background(tw(6300, 4200), {});
    m[QStringLiteral("l20071")] = roundIcon(48, QStringLiteral("?"), Brand);
    m[QStringLiteral("l20072")] = roundIcon(48, QStringLiteral("i"), green);
    m[QStringLiteral("l62009")] = logo(tw(1740, 345));
    m[QStringLiteral("l62011")] = roundIcon(32, QStringLiteral("N"), orange);
    // question bar: function button i of the bar
    const QStringList bar = {
        QStringLiteral("上一题"), QStringLiteral("下一题"),   QStringLiteral("重做"),
        QStringLiteral("标记"),   QStringLiteral("选题"),     QStringLiteral("结束"),
        QStringLiteral("引导"),   QStringLiteral("演示"),     QStringLiteral("交卷"),
        QStringLiteral("考生"),   QStringLiteral("操作提示"), QStringLiteral("取消标记")};
    for (int i = 0; i < bar.size(); ++i)
        m[QStringLiteral("l010%1").arg(i, 2, 10, QChar(u'0'))] =
            strip(tw(i == 0 || i == 1 || i == 4 ? 720 : 870, 330), bar[i]);
    // The selector and the score report's grid write the question number
    // over these in black: light enough tints that the number stays legible.
    m[QStringLiteral("l01030")] = strip(tw(450, 450), {}, grey);
    m[QStringLiteral("l01031")] = strip(tw(450, 450), {}, QColor(0x6d, 0x9f, 0xe0));
    m[QStringLiteral("l01032")] = strip(tw(450, 450), {}, orange);
    m[QStringLiteral("l01033")] = strip(tw(450, 450), {}, green);
    m[QStringLiteral("l01034")] = strip(tw(450, 450), {}, QColor(0xe0, 0x68, 0x5c));
    // score report: review of all questions, of the not completed ones, home;
    // the operation tip. The captions are the names the operation tip gives
    // these buttons.
    m[QStringLiteral("l01035")] = strip(tw(1920, 450), QStringLiteral("本次考题复习"), Brand);
    m[QStringLiteral("l01036")] = strip(tw(1920, 450), QStringLiteral("本次错题复习"), green);
    m[QStringLiteral("l01037")] = strip(tw(870, 450), QStringLiteral("返回首页"), grey);
    m[QStringLiteral("l01038")] = strip(tw(1920, 450), QStringLiteral("关闭"), grey);
    m[QStringLiteral("l01039")] = strip(tw(1920, 450), QStringLiteral("我想立即看答案"), orange);
    m[QStringLiteral("l01041")] = strip(tw(1320, 420), QStringLiteral("确定交卷"), orange);
    m[QStringLiteral("l01042")] = strip(tw(1320, 420), QStringLiteral("返回考试"), grey);
    m[QStringLiteral("l01043")] = strip(tw(240, 270), QStringLiteral("EN"), grey);
    m[QStringLiteral("l01044")] = strip(tw(870, 330), {}, QColor(0xe8, 0xee, 0xf6));
    m[QStringLiteral("l01045")] = strip(tw(825, 330), QStringLiteral("返回"), grey);
    m[QStringLiteral("l01046")] = background(tw(4980, 3630), {}); // the bar writes its own caption
    m[QStringLiteral("l01047")] = strip(tw(825, 330), QStringLiteral("上一页"), grey);
    m[QStringLiteral("l01048")] = strip(tw(825, 330), QStringLiteral("下一页"), grey);
    m[QStringLiteral("l01053")] = strip(tw(870, 330), QStringLiteral("标记"), orange);
    m[QStringLiteral("l01054")] = strip(tw(870, 330), QStringLiteral("取消标记"), orange);
    // log-on pages and score report
    m[QStringLiteral("9l0056")] = examskins::logonPage();
    m[QStringLiteral("9l0057")] = examskins::confirmPage();
    m[QStringLiteral("9l0058")] = examskins::reportPage();
    // A button draws its strip over its own mask colour, a pink: every
    // strip is opaque, its rounded corners filled with what stands around
    // the button (the windows' light body, or the blue title strip for the
    // minimise and close buttons).
    QStringList strips;
    for (int i = 0; i <= 93; ++i) {
        if (i <= 48 || i >= 86)
            strips << QStringLiteral("l200%1").arg(i, 2, 10, QChar(u'0'));
    }
    for (int i = 0; i <= 54; ++i)
        strips << QStringLiteral("l010%1").arg(i, 2, 10, QChar(u'0'));
    const QStringList onTitleStrip = {QStringLiteral("l20002"), QStringLiteral("l20003"),
                                      QStringLiteral("l20013"), QStringLiteral("l20014")};
    for (const QString &name : strips) {
        auto it = m.find(name);
        if (it == m.end())
            continue;
        QImage opaque(it->size(), QImage::Format_RGB32);
        opaque.fill(onTitleStrip.contains(name) ? Brand : QColor(0xec, 0xf0, 0xf6));
        QPainter p(&opaque);
        p.drawImage(0, 0, *it);
        p.end();
        *it = opaque;
    }
    return m;
}

QByteArray cursorFile(int shape)
{
    constexpr int N = 32;
    QImage image(N, N, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPoint hot(0, 0);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        if (shape == 2) {
            p.drawLine(16, 2, 16, 30);
            p.drawLine(2, 16, 30, 16);
            hot = QPoint(16, 16);
        } else if (shape == 0) {
            QPainterPath hand;
            hand.addRoundedRect(QRectF(8, 2, 6, 16), 3, 3);
            hand.addRoundedRect(QRectF(8, 12, 16, 14), 4, 4);
            p.drawPath(hand.simplified());
            hot = QPoint(11, 2);
        } else {
            QPainterPath arrow;
            arrow.moveTo(1, 1);
            arrow.lineTo(1, 20);
            arrow.lineTo(6, 15);
            arrow.lineTo(10, 23);
            arrow.lineTo(13, 22);
            arrow.lineTo(9, 14);
            arrow.lineTo(16, 14);
            arrow.closeSubpath();
            p.drawPath(arrow);
            if (shape == 1)
                p.drawRect(QRectF(14, 20, 12, 9));
        }
    }
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    const quint32 pixelBytes = N * N * 4;
    const quint32 maskBytes = N * (N / 8);
    // ICONDIR: reserved, type 2 (cursor), one image
    s << quint16(0) << quint16(2) << quint16(1);
    // ICONDIRENTRY: size, colours, reserved, hot spot, data size, offset
    s << quint8(N) << quint8(N) << quint8(0) << quint8(0) << quint16(hot.x()) << quint16(hot.y())
      << quint32(40 + pixelBytes + maskBytes) << quint32(6 + 16);
    // BITMAPINFOHEADER, height doubled for the mask
    s << quint32(40) << qint32(N) << qint32(2 * N) << quint16(1) << quint16(32) << quint32(0)
      << quint32(pixelBytes + maskBytes) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = N - 1; y >= 0; --y)
        for (int x = 0; x < N; ++x) {
            const QRgb c = image.pixel(x, y);
            s << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
        }
    for (int y = N - 1; y >= 0; --y)
        for (int byte = 0; byte < N / 8; ++byte) {
            quint8 bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (qAlpha(image.pixel(byte * 8 + bit, y)) < 128)
                    bits |= quint8(0x80 >> bit);
            s << bits;
        }
    return out;
}

} // namespace samplebank::skins

#include "examskins.h"

#include "art.h"
#include "skins.h"

#include <QPainter>

#include <tuple>

namespace samplebank::examskins {

namespace {

const QColor Brand(0x2f, 0x6d, 0xb5);
const QColor Ink(0x1f, 0x2d, 0x3d);

// Page ground with a title band and a framed panel.
QImage page(const QString &title, const QRect &panel)
{
    QImage image = skins::canvas(QSize(800, 600), QImage::Format_RGB32);
    image.fill(QColor(246, 249, 254));
    QPainter p(&image);
    p.fillRect(QRect(0, 0, 800, 64), Brand);
    p.setPen(Qt::white);
    p.setFont(art::uiFont(24, true));
    p.drawText(QRect(32, 0, 736, 64), Qt::AlignVCenter | Qt::AlignLeft, title);
    p.setPen(QColor(0x9a, 0xa8, 0xbb));
    p.setBrush(Qt::white);
    p.drawRoundedRect(panel, 6, 6);
    return image;
}

// A field name whose right edge stands a little left of the box at x.
void fieldName(QPainter &p, int x, int y, const QString &name)
{
    p.setPen(Ink);
    p.setFont(art::uiFont(15, true));
    p.drawText(QRect(x - 168, y, 160, 24), Qt::AlignVCenter | Qt::AlignRight, name);
}

void button(QPainter &p, const QRect &r, const QString &label, const QColor &colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(colour.darker(130));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(Qt::white);
    p.setFont(art::uiFont(15, true));
    p.drawText(r, Qt::AlignCenter, label);
}

} // namespace

QImage logonPage()
{
    QImage image = page(QStringLiteral("模拟考试  考生登录"), QRect(150, 140, 500, 300));
    QPainter p(&image);
    p.setPen(Ink);
    p.setFont(art::uiFont(17, true));
    p.drawText(QRect(150, 170, 500, 40), Qt::AlignCenter, QStringLiteral("请输入座位号和身份证号"));
    // boxes at x 338: seat at y 296, identity number at y 327
    fieldName(p, 338, 296, QStringLiteral("座位号："));
    fieldName(p, 338, 327, QStringLiteral("身份证号："));
    // click areas: log-on (285, 376), exit (444, 376), each 89 x 33
    button(p, QRect(285, 376, 89, 33), QStringLiteral("登录"), Brand);
    button(p, QRect(444, 376, 89, 33), QStringLiteral("退出"), QColor(0x8a, 0x95, 0xa5));
    return image;
}

QImage confirmPage()
{
    // The frame reaches far enough left for the longest field name,
    // "身份证号：", right-aligned at x 159.
    QImage image = page(QStringLiteral("模拟考试  考生信息确认"), QRect(40, 140, 720, 270));
    QPainter p(&image);
    // labels at x 272 (name, seat, slot) and x 167 (subject, identity
    // number, archive number, date)
    const int rows1[] = {174, 196, 220};
    const QString names1[] = {QStringLiteral("姓　名："), QStringLiteral("座位号："),
                              QStringLiteral("场　次：")};
    for (int i = 0; i < 3; ++i)
        fieldName(p, 272, rows1[i] - 4, names1[i]);
    const int rows2[] = {281, 306, 330, 350};
    const QString names2[] = {QStringLiteral("科　目："), QStringLiteral("身份证号："),
                              QStringLiteral("档案号："), QStringLiteral("日　期：")};
    for (int i = 0; i < 4; ++i)
        fieldName(p, 167, rows2[i] - 4, names2[i]);
    p.setPen(Ink);
    p.setFont(art::uiFont(15));
    p.drawText(QRect(74, 500, 689, 26), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("正在进入考试，请稍候……"));
    return image;
}

QImage reportPage()
{
    QImage image = page(QStringLiteral("模拟考试  成绩报告"), QRect(60, 96, 680, 160));
    QPainter p(&image);
    p.setPen(Ink);
    p.setFont(art::uiFont(26, true));
    p.drawText(QRect(60, 110, 680, 60), Qt::AlignCenter, QStringLiteral("本场考试已结束"));
    // Two lines broken where the sentence breaks, none left with a word alone.
    p.setFont(art::uiFont(15));
    p.drawText(QRect(80, 172, 640, 70), Qt::AlignCenter,
               QStringLiteral("每题2.5分，满分100分。单击题号可以查看题目；\n"
                              "可以复习全部题目，也可以只复习未完成的题目。"));
    // legend beside the grid (grid from x 241, y 368), in the colours of the
    // grid's buttons l01033 and l01034
    const QColor green(0x2e, 0x9a, 0x5b);
    const QColor red(0xe0, 0x68, 0x5c);
    p.setRenderHint(QPainter::Antialiasing);
    for (auto [y, colour, text] : {std::tuple{384, green, QStringLiteral("已完成")},
                                   std::tuple{414, red, QStringLiteral("未完成")}}) {
        p.setPen(colour.darker(130));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(600, y, 18, 18), 3, 3);
        p.setPen(Ink);
        p.drawText(QRect(626, y - 2, 100, 22), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    return image;
}

} // namespace samplebank::examskins

#include "art.h"

#include <QFontMetrics>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <functional>
#include <cmath>

namespace samplebank::art {

namespace {

constexpr int WindowWidth = 1024;
constexpr int WindowHeight = 600;
constexpr int StripHeight = 161;

const QColor Accent(0xb8, 0x47, 0x2a); // title bar and File button
const QColor RibbonBack(0xf5, 0xf6, 0xf7);
const QColor Frame(0xc6, 0xc6, 0xc6);
const QColor HoverFill(0xfc, 0xe4, 0xc8);
const QColor HoverLine(0xf0, 0xa8, 0x5a);
const QColor PressFill(0xf6, 0xc1, 0x8c);
const QColor PressLine(0xd0, 0x80, 0x30);
const QColor TextColour(0x26, 0x26, 0x26);

QRectF px(const QRect &twips)
{
    return QRectF(twips.left() / 15.0, twips.top() / 15.0, twips.width() / 15.0,
                  twips.height() / 15.0);
}

QColor iconColour(int seed)
{
    static const QColor palette[] = {
        QColor(0x2b, 0x79, 0xc2), QColor(0xd2, 0x6a, 0x1e), QColor(0x3a, 0x9a, 0x4a),
        QColor(0x8e, 0x44, 0xad), QColor(0xc0, 0x39, 0x2b), QColor(0x16, 0x8a, 0x8a),
        QColor(0x6d, 0x6d, 0x6d), QColor(0xb7, 0x95, 0x0b),
    };
    return palette[qAbs(seed) % 8];
}

// A small pictogram: a rounded tile with a glyph.
void drawIcon(QPainter &p, const QRectF &r, const QString &glyph, int seed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(iconColour(seed).darker(130));
    p.setBrush(iconColour(seed));
    p.drawRoundedRect(r, 2.5, 2.5);
    p.setPen(Qt::white);
    p.setFont(uiFont(std::max(7.0, r.height() * 0.62), true));
    p.drawText(r, Qt::AlignCenter, glyph);
    p.restore();
}

void drawDownArrow(QPainter &p, const QPointF &c, qreal size = 3)
{
    QPainterPath path;
    path.moveTo(c.x() - size, c.y() - size / 2);
    path.lineTo(c.x() + size, c.y() - size / 2);
    path.lineTo(c.x(), c.y() + size / 2);
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor(0x44, 0x44, 0x44));
    p.restore();
}

const QStringList &genericWords()
{
    static const QStringList words = {
        QStringLiteral("主题"),   QStringLiteral("变体"), QStringLiteral("背景"),
        QStringLiteral("效果"),   QStringLiteral("颜色"), QStringLiteral("字体"),
        QStringLiteral("样式"),   QStringLiteral("大小"), QStringLiteral("位置"),
        QStringLiteral("旋转"),   QStringLiteral("对齐"), QStringLiteral("组合"),
        QStringLiteral("裁剪"),   QStringLiteral("边框"), QStringLiteral("阴影"),
        QStringLiteral("预览"),   QStringLiteral("应用"), QStringLiteral("计时"),
        QStringLiteral("声音"),   QStringLiteral("持续"), QStringLiteral("排练"),
        QStringLiteral("录制"),   QStringLiteral("设置"), QStringLiteral("检查"),
        QStringLiteral("比较"),   QStringLiteral("批注"), QStringLiteral("翻译"),
        QStringLiteral("拼写"),   QStringLiteral("缩放"), QStringLiteral("网格"),
        QStringLiteral("参考线"), QStringLiteral("母版"), QStringLiteral("讲义"),
        QStringLiteral("备注"),   QStringLiteral("排序"), QStringLiteral("窗口"),
    };
    return words;
}

QStringList splitBar(const char16_t *text)
{
    return QString::fromUtf16(text).split(u'|');
}

const QHash<int, QString> &toolNames()
{
    static const QHash<int, QString> names = [] {
        QHash<int, QString> n;
        auto tab = [&n](int t, const char16_t *list) {
            // "index:name|index:name|..."
            for (const QString &entry : QString::fromUtf16(list).split(u'|')) {
                const int colon = entry.indexOf(u':');
                n.insert(t * 100 + entry.left(colon).toInt(), entry.mid(colon + 1));
            }
        };
        tab(1, u"1:粘贴|2:粘贴|3:剪切|4:复制|5:格式刷|6:剪贴板|7:宋体 (正文)|8:18|9:增大|10:减小|"
               u"11:清除|12:新建幻灯片|13:重置|14:B|15:I|16:U|17:新建幻灯片|18:S|19:节|20:abc|"
               u"21:Aa|22:对齐文本|23:AV|24:A|25:▾|26:文字方向|27:转换|28:字体|29:项目符号|"
               u"30:▾|31:编号|32:▾|33:版式|34:降级|35:升级|36:形状|39:左|40:中|41:右|42:两端|"
               u"43:分散|44:行距|46:分栏|48:排列|49:段落|52:形状轮廓|53:形状效果|54:选择|"
               u"55:快速样式|56:形状填充|57:绘图|58:查找|59:▾|60:替换");
        tab(2, u"1:动作|2:超链接|3:页眉页脚|4:表格|5:图片|6:联机图片|7:屏幕截图|8:相册|9:形状|"
               u"10:智能图形|11:图表|12:符号|13:公式|14:视频|15:音频|16:批注|18:页眉和页脚|"
               u"20:文本框|22:艺术字|23:对象|27:幻灯片编号|28:日期和时间|29:▲|30:■|31:●|"
               u"32:◆|33:★|34:→|35:更多");
        tab(5, u"1:从头开始|2:从当前幻灯片开始");
        tab(8, u"1:幻灯片浏览");
        tab(11, u"1:编辑形状|2:文本框|3:合并形状|4:矩形|5:椭圆|6:箭头|7:样式1|8:样式2|9:样式3|"
                u"10:样式4|11:样式5|12:样式6|13:▲|14:▼|15:▾|16:上移|17:下移|18:▾|"
                u"19:形状填充|20:形状轮廓|21:文本填充|22:快速样式|23:排列|24:艺术字|25:组合|"
                u"26:▾|27:对齐|28:▾|29:旋转|30:▾|31:大小|32:格式");
        n.insert(61, QStringLiteral("开始"));
        return n;
    }();
    return names;
}

bool isGlyphOnly(const QRectF &r)
{
    return r.width() < 30;
}

// One ribbon button, drawn in its rectangle (pixels).
void drawRibbonButton(QPainter &p, const QRectF &r, int toolId, int state)
{
    p.save();
    if (state > 0) {
        p.setPen(state == 1 ? HoverLine : PressLine);
        p.setBrush(state == 1 ? HoverFill : PressFill);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    const QString label = toolLabel(toolId);
    p.setPen(TextColour);
    if (r.width() <= 15 && r.height() <= 14) {
        // dialog launcher in a group's corner
        p.drawRect(QRectF(r.left() + 4, r.top() + 3, 7, 7));
        p.drawLine(QPointF(r.left() + 8, r.top() + 7), QPointF(r.left() + 11, r.top() + 10));
    } else if (label == QStringLiteral("▾") || r.width() <= 13) {
        drawDownArrow(p, r.center());
    } else if (toolId >= 1107 && toolId <= 1112) {
        // a cell of the shape style gallery
        const QColor c = iconColour(toolId);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(c.darker(140));
        p.setBrush(c.lighter(state ? 110 : 100));
        const QRectF cell = r.adjusted(8, 8, -8, -8);
        p.drawRoundedRect(cell, 3, 3);
        p.setPen(Qt::white);
        p.setFont(uiFont(13, true));
        p.drawText(cell, Qt::AlignCenter, QStringLiteral("Abc"));
    } else if (r.height() >= 60) {
        // large button: icon above, caption below
        const qreal icon = std::min(32.0, r.width() - 8);
        drawIcon(p, QRectF(r.center().x() - icon / 2, r.top() + 5, icon, icon), label.left(1),
                 toolId);
        p.setFont(uiFont(11));
        p.drawText(QRectF(r.left(), r.top() + icon + 8, r.width(), r.height() - icon - 8),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label);
    } else if (r.height() >= 36) {
        // upper or lower half of a split button
        if (r.width() >= 40 && r.top() < 90) {
            const qreal icon = std::min(26.0, r.height() - 8);
            drawIcon(p, QRectF(r.center().x() - icon / 2, r.top() + 4, icon, icon), label.left(1),
                     toolId);
        } else {
            p.setFont(uiFont(11));
            p.drawText(r.adjusted(0, 2, 0, -10), Qt::AlignHCenter | Qt::AlignTop, label);
            drawDownArrow(p, QPointF(r.center().x(), r.bottom() - 6));
        }
    } else if ((toolId % 100 == 7 || toolId % 100 == 8) && toolId < 200) {
        // font name and font size boxes
        p.setBrush(Qt::white);
        p.setPen(Frame);
        p.drawRect(r.adjusted(1, 2, -1, -3));
        p.setPen(TextColour);
        p.setFont(uiFont(11));
        p.drawText(r.adjusted(4, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
        drawDownArrow(p, QPointF(r.right() - 6, r.center().y()));
    } else if (isGlyphOnly(r)) {
        p.setFont(uiFont(std::min(13.0, r.height() * 0.6), true));
        // a narrow button shows one character of a Chinese name
        const bool chinese = !label.isEmpty() && label[0].unicode() >= 0x2e80;
        p.drawText(r, Qt::AlignCenter, label.left(chinese ? 1 : 2));
    } else {
        const qreal icon = std::min(16.0, r.height() - 4);
        drawIcon(p, QRectF(r.left() + 3, r.center().y() - icon / 2, icon, icon), label.left(1),
                 toolId);
        p.setFont(uiFont(11));
        p.drawText(r.adjusted(icon + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, label);
    }
    p.restore();
}

void drawTabHeader(QPainter &p, const QRectF &r, const QString &name, bool current, int state)
{
    p.save();
    if (current) {
        p.setPen(Frame);
        p.setBrush(RibbonBack);
        p.drawRect(r.adjusted(0, 0, 0, 2));
    } else if (state > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(state == 1 ? QColor(255, 255, 255, 60) : QColor(0, 0, 0, 40));
        p.drawRect(r);
    }
    p.setPen(current ? Accent : Qt::white);
    p.setFont(uiFont(12));
    p.drawText(r, Qt::AlignCenter, name);
    p.restore();
}

// Title bar, quick-access row, window buttons and tab headers.
void drawWindowTop(QPainter &p, int ribbonTab)
{
    p.fillRect(QRect(0, 0, WindowWidth, 55), Accent);
    p.setPen(Qt::white);
    p.setFont(uiFont(12));
    p.drawText(QRect(300, 0, 424, 24), Qt::AlignCenter,
               QStringLiteral("年度工作汇报 - 演示文稿编辑器"));
    // File button
    p.save();
    p.setBrush(Accent.darker(115));
    p.setPen(Qt::NoPen);
    p.drawRect(QRect(3, 2, 40, 41));
    p.setPen(Qt::white);
    p.setFont(uiFont(12, true));
    p.drawText(QRect(3, 2, 40, 41), Qt::AlignCenter, QStringLiteral("文件"));
    p.restore();
    // quick access: save, undo (split), redo, customise arrow
    const struct
    {
        int x, w;
        QString g;
    } quick[] = {
        {49, 22, QStringLiteral("存")},
        {71, 19, QStringLiteral("↶")},
        {103, 22, QStringLiteral("↷")},
    };
    p.setFont(uiFont(13, true));
    for (const auto &q : quick)
        p.drawText(QRect(q.x, 2, q.w, 22), Qt::AlignCenter, q.g);
    p.drawText(QRect(90, 2, 13, 22), Qt::AlignCenter, QStringLiteral("▾"));
    p.drawText(QRect(137, 2, 13, 22), Qt::AlignCenter, QStringLiteral("▾"));
    // window buttons
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(955, 13, 968, 13);
    p.drawRect(980, 7, 12, 11);
    p.drawLine(1005, 6, 1017, 18);
    p.drawLine(1017, 6, 1005, 18);
    // help button on the band
    // tab headers
    for (const layoutsource::HotSpot &h : layoutsource::fixedHotSpots()) {
        if (h.index < 61 || h.index > 68)
            continue;
        drawTabHeader(p, px(h.twips), tabName(h.index - 60), ribbonTab == h.index - 60, 0);
    }
    if (ribbonTab >= 11) {
        // the contextual tab's header stands after the main headers
        const QRectF r(525, 28, 62, 26);
        p.fillRect(QRectF(522, 24, 68, 4), QColor(0xf2, 0xc3, 0x3c));
        p.setPen(Qt::white);
        p.setFont(uiFont(10));
        drawTabHeader(p, r, QStringLiteral("格式"), true, 0);
    }
}

// Group frames and names: hot spots that lie close together form a group.
void drawGroups(QPainter &p, int ribbonTab, const QList<layoutsource::HotSpot> &rows)
{
    QList<QPair<qreal, qreal>> spans;
    for (const auto &h : rows) {
        const QRectF r = px(h.twips);
        if (r.width() <= 0)
            continue;
        spans.append({r.left(), r.right()});
    }
    std::sort(spans.begin(), spans.end());
    QList<QPair<qreal, qreal>> groups;
    for (const auto &s : spans) {
        if (!groups.isEmpty() && s.first <= groups.last().second + 6)
            groups.last().second = std::max(groups.last().second, s.second);
        else
            groups.append(s);
    }
    static const QHash<int, QStringList> names = {
        {1, splitBar(u"剪贴板|幻灯片|字体|段落|绘图|编辑")},
        {2, splitBar(u"表格|图像|插图|链接|文本|符号|媒体|形状")},
        {11, splitBar(u"插入形状|形状样式|排列|艺术字样式|大小")},
    };
    p.save();
    p.setFont(uiFont(10));
    for (int g = 0; g < groups.size(); ++g) {
        const qreal right = groups[g].second + 3;
        p.setPen(Frame);
        p.drawLine(QPointF(right, 60), QPointF(right, 150));
        QString name = names.value(ribbonTab).value(g);
        if (name.isEmpty())
            name = genericWords().value((ribbonTab * 7 + g) % genericWords().size());
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawText(QRectF(groups[g].first, 139, groups[g].second - groups[g].first, 14),
                   Qt::AlignCenter, name);
    }
    p.restore();
}

void drawRibbonBody(QPainter &p, int ribbonTab)
{
    p.fillRect(QRect(0, 55, WindowWidth, StripHeight - 55), RibbonBack);
    p.setPen(Frame);
    p.drawLine(0, StripHeight - 1, WindowWidth, StripHeight - 1);
    // help button (95)
    p.setPen(TextColour);
    p.setFont(uiFont(13, true));
    p.drawText(QRect(1002, 29, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
    const QList<layoutsource::HotSpot> rows = layoutsource::tabHotSpots(ribbonTab);
    drawGroups(p, ribbonTab, rows);
    for (const auto &h : rows) {
        const QRectF r = px(h.twips);
        if (r.width() > 0 && r.height() > 0)
            drawRibbonButton(p, r, ribbonTab * 100 + h.index, 0);
    }
}

// Gallery cells and palettes are about square; menu entries are wide.
bool isCell(const QRect &twips)
{
    return twips.width() < twips.height() * 2;
}

QImage panelImage(const QList<layoutsource::HotSpot> &items, QSize minimum = QSize(120, 40))
{
    int right = 0;
    int bottom = 0;
    for (const auto &h : items) {
        if (h.twips.width() <= 0 || h.twips.left() < 0 || h.twips.top() < 0)
            continue;
        right = std::max(right, h.twips.right() + 1);
        bottom = std::max(bottom, h.twips.bottom() + 1);
    }
    const int w = std::max(minimum.width(), int(std::ceil((right + 30) / 15.0)));
    const int h = std::max(minimum.height(), int(std::ceil((bottom + 30) / 15.0)));
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(0, 0, w - 1, h - 1);
    return image;
}

void drawPanelItems(QImage &image, const QList<layoutsource::HotSpot> &items,
                    const std::function<QString(int)> &text, int seed)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const auto &h : items) {
        if (h.twips.width() <= 0 || h.twips.left() < 0 || h.twips.top() < 0)
            continue;
        const QRectF r = px(h.twips);
        if (seed == 204 && isCell(h.twips)) {
            // the table grid: blank cells, as columns by rows are picked
            p.setPen(QColor(0xa8, 0xa8, 0xa8));
            p.setBrush(Qt::white);
            p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        } else if (text(h.index).startsWith(u'▸')) {
            // the arrow that opens an entry's sub-list
            p.setPen(TextColour);
            p.setFont(uiFont(12));
            p.drawText(r, Qt::AlignCenter, QStringLiteral("▸"));
        } else if (seed != 86 && isCell(h.twips)) {
            // a cell of a gallery or palette
            const QColor c = QColor::fromHsv((h.index * 37 + seed * 11) % 360,
                                             90 + (h.index * 13) % 150, 150 + (h.index * 7) % 100);
            p.setPen(QColor(0xd0, 0xd0, 0xd0));
            p.setBrush(c);
            p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
            if (r.width() >= 40) {
                p.setPen(Qt::white);
                p.setFont(uiFont(10));
                p.drawText(r, Qt::AlignCenter, text(h.index));
            }
        } else {
            const qreal icon = std::min(18.0, r.height() - 6);
            const bool withIcon = r.height() >= 30;
            if (withIcon)
                drawIcon(p, QRectF(r.left() + 4, r.center().y() - icon / 2, icon, icon),
                         text(h.index).left(1), h.index + seed);
            const QRectF textRect = r.adjusted(withIcon ? icon + 10 : 6, 0, -4, 0);
            // A caption wider than its entry is set smaller, never cut off.
            qreal size = 12;
            while (size > 8 &&
                   QFontMetricsF(uiFont(size)).horizontalAdvance(text(h.index)) > textRect.width())
                size -= 1;
            p.setPen(TextColour);
            p.setFont(uiFont(size));
            p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, text(h.index));
        }
    }
}

} // namespace

QFont uiFont(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QString tabName(int ribbonTab)
{
    static const QStringList main = splitBar(u"开始|插入|设计|切换|幻灯片放映|动画|审阅|视图");
    static const QStringList context =
        splitBar(u"绘图工具|图片工具|表格设计|表格布局|图表设计|图表格式|图形设计|图形格式");
    if (ribbonTab >= 1 && ribbonTab <= 8)
        return main[ribbonTab - 1];
    if (ribbonTab >= 11 && ribbonTab <= 18)
        return context[ribbonTab - 11];
    return {};
}

QString toolLabel(int toolId)
{
    const QString known = toolNames().value(toolId);
    if (!known.isEmpty())
        return known;
    return genericWords().value((toolId * 7) % genericWords().size());
}

QString level1ItemText(int toolId, int item)
{
    static const QHash<int, QStringList> lists = {
        {86, splitBar(u"新建|打开|保存|另存为|打印|信息|最近所用文件|共享|导出|选项|退出|▸|▸")},
        {91, splitBar(u"新建|打开|保存|电子邮件|快速打印|打印预览|拼写检查|撤消|恢复|绘制表格|"
                      u"其他命令...|在功能区下方显示|最小化功能区")},
        {96, splitBar(u"自定义快速访问工具栏...|在功能区下方显示|自定义功能区...|折叠功能区")},
        {102, splitBar(u"使用目标主题|保留源格式")},
        {107, splitBar(u"宋体|黑体|楷体|仿宋|宋体|黑体|楷体|仿宋|微软雅黑|隶书|幼圆|华文行楷|"
                       u"新魏|Arial|Times New Roman|Calibri|Verdana")},
        {121,
         splitBar(u"句首字母大写。|全部小写|全部大写|每个单词首字母大写|切换大小写|半角|全角")},
        {153, splitBar(u"预设|阴影|映像|发光|柔化边缘|棱台|三维旋转")},
        {154, splitBar(u"全选|选择对象|选择窗格...")},
        {159, splitBar(u"替换...|替换字体...")},
        {2006, splitBar(u"目标主题|源格式|图片|仅文本|默认粘贴|粘贴设置")},
        {2301,
         splitBar(u"剪切|复制|粘贴|编辑文字|更改图片...|另存为图片...|组合  ▸|置于顶层  ▸|"
                  u"置于底层  ▸|超链接...|大小和位置...|动作设置  ▸|设置图片格式...|插入批注")},
        {1119, splitBar(u"无填充|自动|白色|黑色|红色|橙色|黄色|绿色|蓝色|其他填充颜色...|图片...")},
        {1120, splitBar(u"无轮廓|自动|红色|蓝色|绿色|其他轮廓颜色...|粗细|虚线|箭头")},
    };
    if (toolId == 204) {
        if (item <= 80)
            return QString::number((item - 1) % 10 + 1) + u'×' +
                   QString::number((item - 1) / 10 + 1);
        return splitBar(u"插入表格...|绘制表格|电子表格").value(item - 81);
    }
    const QString known = lists.value(toolId).value(item - 1);
    if (!known.isEmpty())
        return known;
    return genericWords().value((toolId + item * 5) % genericWords().size()) +
           QString::number(item);
}

QString level2ItemText(int key, int item)
{
    if (key == 15305)
        return splitBar(u"无柔化边缘|1 磅|2.5 磅|5 磅|10 磅|25 磅|50 磅").value(item - 1);
    return genericWords().value((key + item * 3) % genericWords().size()) + QString::number(item);
}

QImage ribbonStrip(int ribbonTab)
{
    QImage image(WindowWidth, StripHeight, QImage::Format_RGB32);
    image.fill(RibbonBack);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawWindowTop(p, ribbonTab);
    drawRibbonBody(p, ribbonTab);
    return image;
}

QImage hotSpotPicture(int ribbonTab, int index, bool pressed)
{
    QRect twips;
    if (index <= 60) {
        for (const auto &h : layoutsource::tabHotSpots(ribbonTab))
            if (h.index == index)
                twips = h.twips;
    } else {
        for (const auto &h : layoutsource::fixedHotSpots())
            if (h.index == index)
                twips = h.twips;
    }
    const QRectF r = px(twips);
    const QSize size(std::max(1, int(std::ceil(r.width()))),
                     std::max(1, int(std::ceil(r.height()))));
    // Draw the strip region under the hot spot, then the state on top, so the
    // picture matches the strip pixel for pixel where the button lies.
    // strips are drawn once per tab; thousands of hover pictures cut from them
    static QHash<int, QImage> strips;
    const int stripTab = index <= 60 ? ribbonTab : 1;
    if (!strips.contains(stripTab))
        strips.insert(stripTab, ribbonStrip(stripTab));
    const QImage strip = strips.value(stripTab);
    QImage image =
        strip.copy(QRect(QPoint(int(std::floor(r.left())), int(std::floor(r.top()))), size));
    QPainter p(&image);
    const QRectF local(0, 0, r.width(), r.height());
    if (index <= 60) {
        p.fillRect(local, RibbonBack);
        drawRibbonButton(p, local, ribbonTab * 100 + index, pressed ? 2 : 1);
    } else if (index >= 61 && index <= 68) {
        p.fillRect(local, Accent);
        drawTabHeader(p, local, tabName(index - 60), false, pressed ? 2 : 1);
    } else {
        p.fillRect(local, pressed ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 70));
    }
    return image;
}

namespace {

// Section captions of a drop-down, drawn in the gaps the layout leaves
// above groups of entries.
QStringList sectionHeaders(int key)
{
    switch (key) {
    case 107:
        return {QStringLiteral("主题字体"), QStringLiteral("所有字体")};
    case 204:
        return {QStringLiteral("插入表格")};
    case 102:
    case 2006:
        return {QStringLiteral("粘贴选项：")};
    default:
        return {};
    }
}

void drawSectionHeaders(QImage &image, const QList<layoutsource::HotSpot> &items, int key)
{
    const QStringList headers = sectionHeaders(key);
    if (headers.isEmpty())
        return;
    // Rows in top order: a gap of a row's height or more above one holds a caption.
    QList<QRectF> rows;
    for (const auto &h : items) {
        if (h.twips.width() > 0 && h.twips.left() >= 0 && h.twips.top() >= 0)
            rows.append(px(h.twips));
    }
    std::sort(rows.begin(), rows.end(),
              [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    QPainter p(&image);
    p.setFont(uiFont(12, true));
    qreal above = 0;
    int next = 0;
    for (const QRectF &r : rows) {
        if (next < headers.size() && r.top() - above >= std::min(r.height(), 18.0)) {
            const QRectF band(1, above + 1, image.width() - 2, r.top() - above - 1);
            p.fillRect(band, QColor(0xee, 0xee, 0xee));
            p.setPen(TextColour);
            p.drawText(band.adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       headers[next++]);
        }
        above = std::max(above, r.bottom());
    }
}

} // namespace

QImage level1Panel(int key, const QList<layoutsource::HotSpot> &items)
{
    QImage image = panelImage(items);
    if (key == 86) {
        // the File menu: an accent column on the left like a backstage list
        QPainter p(&image);
        p.fillRect(QRect(0, 0, 5, image.height()), Accent);
    }
    drawPanelItems(
        image, items, [key](int i) { return level1ItemText(key, i); }, key);
    drawSectionHeaders(image, items, key);
    return image;
}

QImage level2Panel(int key, const QList<layoutsource::HotSpot> &items)
{
    QImage image = panelImage(items);
    drawPanelItems(
        image, items, [key](int i) { return level2ItemText(key, i); }, key);
    return image;
}

QImage itemHighlight(const QRect &twips)
{
    const QRectF r = px(twips);
    QImage image(std::max(1, int(std::ceil(r.width()))), std::max(1, int(std::ceil(r.height()))),
                 QImage::Format_ARGB32);
    image.fill(QColor(HoverFill.red(), HoverFill.green(), HoverFill.blue(), 110));
    QPainter p(&image);
    p.setPen(HoverLine);
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    return image;
}

namespace {

void drawMark(QPainter &p, const Mark &m)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = m.px;
    switch (m.kind) {
    case Mark::Button:
        p.setPen(QColor(0x9a, 0x9a, 0x9a));
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        p.drawText(r, Qt::AlignCenter, m.text);
        break;
    case Mark::Box:
        p.setPen(QColor(0x8a, 0x8a, 0x8a));
        p.setBrush(Qt::white);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, m.text);
        break;
    case Mark::Label:
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, m.text);
        break;
    case Mark::Menu: {
        const QStringList lines = m.text.split(u'|');
        p.setPen(QColor(0x9a, 0x9a, 0x9a));
        p.setBrush(QColor(0xfa, 0xfa, 0xfa));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(uiFont(12));
        const qreal row = 24;
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF line(r.left(), r.top() + 3 + i * row, r.width(), row);
            if (lines[i] == QStringLiteral("-")) {
                p.setPen(Frame);
                p.drawLine(QPointF(line.left() + 26, line.center().y()),
                           QPointF(line.right() - 4, line.center().y()));
                continue;
            }
            p.setPen(TextColour);
            p.drawText(line.adjusted(28, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, lines[i]);
        }
        break;
    }
    case Mark::Tooltip:
        p.setPen(QColor(0x76, 0x76, 0x76));
        p.setBrush(QColor(0xff, 0xff, 0xe8));
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(TextColour);
        p.setFont(uiFont(12));
        p.drawText(r.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   m.text);
        break;
    case Mark::Dashed:
        p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setFont(uiFont(11));
        p.drawText(r, Qt::AlignCenter, m.text);
        break;
    case Mark::Selection:
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        p.setPen(QColor(0x50, 0x50, 0x50));
        p.setBrush(Qt::white);
        for (const QPointF &c :
             {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
              QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()),
              QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y())})
            p.drawEllipse(c, 3.5, 3.5);
        break;
    case Mark::Shape: {
        const QColor fill = m.text.contains(QStringLiteral("圆"))   ? QColor(0x4f, 0x9d, 0xd9)
                            : m.text.contains(QStringLiteral("星")) ? QColor(0xf0, 0xb4, 0x2a)
                                                                    : QColor(0x6a, 0xb0, 0x4c);
        p.setPen(fill.darker(140));
        p.setBrush(fill);
        if (m.text.contains(QStringLiteral("圆")))
            p.drawEllipse(r);
        else if (m.text.contains(QStringLiteral("星"))) {
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const qreal a = -M_PI / 2 + i * M_PI / 5;
                const qreal rad = (i % 2 ? 0.45 : 1.0) * std::min(r.width(), r.height()) / 2;
                const QPointF pt(r.center().x() + rad * std::cos(a),
                                 r.center().y() + rad * std::sin(a));
                if (i == 0)
                    star.moveTo(pt);
                else
                    star.lineTo(pt);
            }
            star.closeSubpath();
            p.drawPath(star);
        } else
            p.drawRect(r);
        break;
    }
    case Mark::Photo:
        p.drawImage(r, photo(m.px.size(), m.text.toInt()));
        break;
    }
    p.restore();
}

void drawSlideContent(QPainter &p, const QRectF &slide, const Scene &s, qreal scale, bool editing)
{
    p.save();
    p.translate(slide.topLeft());
    p.scale(scale, scale);
    const QRectF whole(0, 0, 480, 270);
    QLinearGradient g(0, 0, 0, 270);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xee, 0xf3, 0xf8));
    p.fillRect(whole, g);
    p.fillRect(QRectF(0, 262, 480, 8), QColor(0x2b, 0x57, 0x9a));
    const QRectF title(30, 22, 420, 60);
    const QRectF body(30, 94, 420, 150);
    if (s.showTitle && !(editing && s.titleInAnswerBox)) {
        if (s.title.isEmpty()) {
            if (editing) {
                p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DashLine));
                p.drawRect(title);
                p.setPen(QColor(0x8a, 0x8a, 0x8a));
                p.setFont(uiFont(24));
                p.drawText(title, Qt::AlignCenter, QStringLiteral("单击此处添加标题"));
            }
        } else {
            p.setPen(QColor(0x1f, 0x3a, 0x60));
            p.setFont(uiFont(26, true));
            p.drawText(title, Qt::AlignCenter, s.title);
        }
        if (s.titleSelected && editing) {
            Mark m{Mark::Selection, title.toRect(), {}};
            drawMark(p, m);
        }
    }
    if (s.showBody) {
        if (s.body.isEmpty()) {
            if (editing) {
                p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 1, Qt::DashLine));
                p.drawRect(body);
                p.setPen(QColor(0x8a, 0x8a, 0x8a));
                p.setFont(uiFont(16));
                p.drawText(body.adjusted(16, 10, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("• 单击此处添加文本"));
            }
        } else {
            p.setPen(QColor(0x30, 0x30, 0x30));
            p.setFont(uiFont(16));
            for (int i = 0; i < s.body.size(); ++i)
                p.drawText(body.adjusted(16, 8 + i * 28, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                           QStringLiteral("• ") + s.body[i]);
        }
        if (s.bodySelected && editing) {
            Mark m{Mark::Selection, body.toRect(), {}};
            drawMark(p, m);
        }
    }
    p.restore();
}

} // namespace

QImage screen(const Scene &s)
{
    QImage image(WindowWidth, WindowHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (s.slideShow) {
        image.fill(Qt::black);
        const qreal scale = 1024.0 / 480.0 < 600.0 / 270.0 ? 1024.0 / 480.0 : 600.0 / 270.0;
        const QRectF slide(0, (600 - 270 * scale) / 2, 480 * scale, 270 * scale);
        Scene plain = s;
        drawSlideContent(p, slide, plain, scale, false);
        for (const Mark &m : s.marks)
            drawMark(p, m);
        return image;
    }
    image.fill(QColor(0xe3, 0xe3, 0xe3));
    drawWindowTop(p, s.ribbonTab);
    drawRibbonBody(p, s.ribbonTab);
    // thumbnail pane
    p.fillRect(QRect(0, 161, 186, 417), QColor(0xf0, 0xf0, 0xf0));
    p.setPen(Frame);
    p.drawLine(186, 161, 186, 578);
    for (int i = 1; i <= s.slideCount && i <= 4; ++i) {
        const QRect t = geo::thumbnail(i);
        p.setPen(TextColour);
        p.setFont(uiFont(11));
        p.drawText(QRect(4, t.top(), 18, 16), Qt::AlignRight, QString::number(i));
        Scene thumb = s;
        thumb.titleSelected = thumb.bodySelected = false;
        if (i != s.currentSlide) {
            thumb.title =
                i == 1 ? QStringLiteral("年度工作汇报") : QStringLiteral("第%1部分").arg(i - 1);
            thumb.body = {QStringLiteral("要点一"), QStringLiteral("要点二")};
        }
        drawSlideContent(p, t, thumb, t.width() / 480.0, false);
        const bool selected = i == s.currentSlide || s.alsoSelected.contains(i);
        p.setPen(QPen(selected ? Accent : Frame, selected ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(t.adjusted(-1, -1, 1, 1));
    }
    if (s.sorterView) {
        // slide sorter: every slide as a numbered miniature on the canvas
        p.fillRect(QRect(187, 161, 837, 417), QColor(0xe3, 0xe3, 0xe3));
        for (int i = 1; i <= s.slideCount; ++i) {
            const QRect t(212 + ((i - 1) % 3) * 200, 190 + ((i - 1) / 3) * 150, 176, 99);
            Scene mini = s;
            mini.titleSelected = mini.bodySelected = false;
            if (i > 1) {
                mini.title = QStringLiteral("第%1部分").arg(i - 1);
                mini.body = {QStringLiteral("要点一"), QStringLiteral("要点二")};
            }
            drawSlideContent(p, t, mini, t.width() / 480.0, false);
            p.setPen(QPen(i == s.currentSlide ? Accent : Frame, i == s.currentSlide ? 2 : 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(t.adjusted(-1, -1, 1, 1));
            p.setPen(TextColour);
            p.setFont(uiFont(11));
            p.drawText(QRect(t.left(), t.bottom() + 4, t.width(), 16), Qt::AlignRight,
                       QString::number(i));
        }
        p.fillRect(QRect(0, 578, 1024, 22), QColor(0xd6, 0xd6, 0xd6));
        p.setPen(TextColour);
        p.drawText(QRect(8, 578, 260, 22), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("幻灯片浏览"));
        for (const Mark &m : s.marks)
            drawMark(p, m);
        return image;
    }
    // canvas, slide, notes
    drawSlideContent(p, geo::slide(), s, 1.0, true);
    p.setPen(Frame);
    p.drawRect(geo::slide().adjusted(-1, -1, 0, 0));
    p.fillRect(QRect(187, 494, 837, 84), Qt::white);
    p.setPen(Frame);
    p.drawLine(187, 494, 1024, 494);
    p.setPen(s.notes.isEmpty() ? QColor(0x9a, 0x9a, 0x9a) : TextColour);
    p.setFont(uiFont(13));
    p.drawText(geo::notesBox().adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               s.notes.isEmpty() ? QStringLiteral("单击此处添加备注") : s.notes);
    // status bar
    p.fillRect(QRect(0, 578, 1024, 22), QColor(0xd6, 0xd6, 0xd6));
    p.setPen(TextColour);
    p.setFont(uiFont(11));
    p.drawText(QRect(8, 578, 260, 22), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("幻灯片 第 %1 张，共 %2 张  %3")
                   .arg(s.currentSlide)
                   .arg(s.slideCount)
                   .arg(s.status));
    static const QString views[] = {QStringLiteral("普"), QStringLiteral("浏"),
                                    QStringLiteral("阅"), QStringLiteral("放")};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.drawRect(geo::viewButton(i).adjusted(0, 0, -1, -1));
        p.drawText(geo::viewButton(i), Qt::AlignCenter, views[i]);
    }
    for (const Mark &m : s.marks)
        drawMark(p, m);
    return image;
}

QRect dialogTab(const Dialog &d, int i)
{
    Q_UNUSED(d);
    return QRect(12 + (i - 1) * 76, 34, 76, 22);
}

QRect dialogButton(const Dialog &d, int i)
{
    return QRect(d.size.width() - 180 + i * 88, d.size.height() - 36, 80, 24);
}

QImage dialog(const Dialog &d)
{
    QImage image(d.size, QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf4, 0xf4));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, d.size.width() - 1, d.size.height() - 1);
    p.fillRect(QRect(1, 1, d.size.width() - 2, 26), Qt::white);
    p.setPen(TextColour);
    p.setFont(uiFont(13));
    p.drawText(QRect(10, 1, d.size.width() - 40, 26), Qt::AlignVCenter | Qt::AlignLeft, d.title);
    p.drawText(QRect(d.size.width() - 28, 1, 26, 26), Qt::AlignCenter, QStringLiteral("×"));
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
            p.drawText(t, Qt::AlignCenter, d.tabs[i - 1]);
        }
    }
    for (const Mark &m : d.marks)
        drawMark(p, m);
    Mark ok{Mark::Button, dialogButton(d, 0), QStringLiteral("确定")};
    Mark cancel{Mark::Button, dialogButton(d, 1), QStringLiteral("取消")};
    drawMark(p, ok);
    drawMark(p, cancel);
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
    return QRect(26, 178 + (slide - 1) * 96, 144, 81);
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
QRect viewButton(int i)
{
    return QRect(280 + i * 26, 580, 24, 18);
}
} // namespace geo
} // namespace samplebank

#include "papers.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace samplebank::papers {

namespace {

enum Area { Slides, Text, Objects, Design, Motion, Shows, AreaCount };

struct PointArea
{
    const char16_t *point;
    Area area;
};

// The module's points by area. The questions of the mixed unit belong to
// the areas of what they practise.
constexpr PointArea PointAreas[] = {
    {u"选择幻灯片", Slides},
    {u"新建幻灯片", Slides},
    {u"删除幻灯片", Slides},
    {u"移动幻灯片", Slides},
    {u"复制幻灯片", Slides},
    {u"版式", Slides},
    {u"视图", Slides},
    {u"显示比例", Slides},
    {u"标尺网格", Slides},
    {u"节", Slides},
    {u"隐藏幻灯片", Slides},
    {u"输入文本", Text},
    {u"备注", Text},
    {u"选择文本", Text},
    {u"查找", Text},
    {u"替换", Text},
    {u"字体", Text},
    {u"字号", Text},
    {u"字形", Text},
    {u"更改大小写", Text},
    {u"复制粘贴", Text},
    {u"撤消", Text},
    {u"批注", Text},
    {u"拼写检查", Text},
    {u"段落", Text},
    {u"文本框", Text},
    {u"项目符号和编号", Text},
    {u"符号", Text},
    {u"日期和幻灯片编号", Text},
    {u"页眉和页脚", Text},
    {u"选择对象", Objects},
    {u"移动对象", Objects},
    {u"复制对象", Objects},
    {u"形状轮廓", Objects},
    {u"设置形状格式", Objects},
    {u"大小和位置", Objects},
    {u"排列", Objects},
    {u"表格", Objects},
    {u"图表", Objects},
    {u"智能图形", Objects},
    {u"艺术字", Objects},
    {u"音频和视频", Objects},
    {u"超链接", Objects},
    {u"动作", Objects},
    {u"主题", Design},
    {u"背景", Design},
    {u"幻灯片母版", Design},
    {u"幻灯片大小", Design},
    {u"切换效果", Motion},
    {u"全部应用", Motion},
    {u"切换声音和换片", Motion},
    {u"动画效果", Motion},
    {u"动画开始方式", Motion},
    {u"强调和退出动画", Motion},
    {u"动画窗格", Motion},
    {u"放映", Shows},
    {u"从当前幻灯片开始", Shows},
    {u"设置放映方式", Shows},
    {u"自定义放映", Shows},
    {u"排练计时", Shows},
    {u"笔和墨迹", Shows},
    {u"保存", Shows},
    {u"另存为", Shows},
    {u"打印", Shows},
    {u"导出", Shows},
};

// The bank's first questions, written before questions named their point.
constexpr std::pair<const char16_t *, const char16_t *> FirstPoints[] = {
    {u"0001", u"选择幻灯片"},   {u"0002", u"输入文本"},     {u"0003", u"删除幻灯片"},
    {u"0004", u"版式"},         {u"0005", u"背景"},         {u"0006", u"删除幻灯片"},
    {u"0007", u"新建幻灯片"},   {u"0008", u"放映"},         {u"0009", u"选择幻灯片"},
    {u"0010", u"选择幻灯片"},   {u"0011", u"移动幻灯片"},   {u"0012", u"新建幻灯片"},
    {u"0013", u"视图"},         {u"0014", u"选择对象"},     {u"0015", u"段落"},
    {u"0101", u"输入文本"},     {u"0102", u"输入文本"},     {u"0103", u"查找"},
    {u"0104", u"字号"},         {u"0105", u"查找"},         {u"0106", u"备注"},
    {u"0107", u"页眉和页脚"},   {u"0108", u"输入文本"},     {u"0109", u"显示比例"},
    {u"0110", u"选择文本"},     {u"0111", u"复制粘贴"},     {u"0112", u"复制粘贴"},
    {u"0113", u"字体"},         {u"0114", u"字体"},         {u"0115", u"字形"},
    {u"0116", u"选择对象"},     {u"0117", u"撤消"},         {u"0118", u"保存"},
    {u"0119", u"替换"},         {u"0120", u"更改大小写"},   {u"0121", u"批注"},
    {u"0122", u"拼写检查"},     {u"0201", u"选择对象"},     {u"0202", u"移动对象"},
    {u"0203", u"移动对象"},     {u"0204", u"移动对象"},     {u"0205", u"形状轮廓"},
    {u"0206", u"另存为"},       {u"0207", u"表格"},         {u"0208", u"设置形状格式"},
    {u"0209", u"大小和位置"},   {u"0210", u"放映"},         {u"0211", u"选择对象"},
    {u"0212", u"排列"},         {u"0213", u"复制对象"},     {u"0214", u"复制粘贴"},
    {u"0215", u"大小和位置"},   {u"0216", u"复制粘贴"},     {u"0217", u"主题"},
    {u"0218", u"主题"},         {u"0219", u"背景"},         {u"0220", u"切换效果"},
    {u"0221", u"全部应用"},     {u"0222", u"动画效果"},     {u"0223", u"动画开始方式"},
    {u"0301", u"选择幻灯片"},   {u"0302", u"视图"},         {u"0303", u"标尺网格"},
    {u"0304", u"复制粘贴"},     {u"0305", u"字体"},         {u"0306", u"切换效果"},
    {u"0307", u"选择对象"},     {u"0308", u"选择对象"},     {u"0309", u"移动对象"},
    {u"0310", u"复制对象"},     {u"0311", u"移动对象"},     {u"0312", u"移动对象"},
    {u"0313", u"设置形状格式"}, {u"0314", u"动画开始方式"}, {u"0315", u"从当前幻灯片开始"},
    {u"0316", u"放映"},         {u"0317", u"替换"},         {u"0318", u"撤消"},
    {u"0319", u"字形"},         {u"0320", u"保存"},         {u"0321", u"批注"},
    {u"0322", u"字号"},         {u"0323", u"备注"},         {u"0324", u"删除幻灯片"},
    {u"0325", u"字体"},         {u"0326", u"放映"},         {u"0327", u"拼写检查"},
    {u"0328", u"表格"},
};

// A unit whose points the table does not know: its own area where the unit
// is one of the module's areas, else the last.
Area areaOfUnit(int unit)
{
    switch (unit) {
    case 0:
        return Slides;
    case 1:
        return Text;
    case 2:
        return Objects;
    case 5:
        return Objects;
    case 6:
        return Motion;
    default:
        return Shows;
    }
}

} // namespace

QStringList areas()
{
    return {QStringLiteral("幻灯片与视图"), QStringLiteral("文本"),
            QStringLiteral("对象"),         QStringLiteral("设计"),
            QStringLiteral("切换与动画"),   QStringLiteral("放映与输出")};
}

int areaOf(const QString &point, int unit)
{
    for (const PointArea &p : PointAreas)
        if (point == QStringView(p.point))
            return p.area;
    return areaOfUnit(unit);
}

QString pointOf(const QString &code)
{
    for (const auto &[c, point] : FirstPoints)
        if (code == QStringView(c))
            return QString::fromUtf16(point);
    return {};
}

QList<QStringList> compose(const QList<PaperQuestion> &questions, int paperCount, int size)
{
    // points in the order they first come, by area; each point's questions
    // in the order of the bank
    QList<QStringList> pointsOfArea;
    QHash<QString, QStringList> questionsOfPoint;
    QHash<QString, int> areaOfCode;
    for (const PaperQuestion &q : questions) {
        const int area = std::max(0, q.area);
        if (pointsOfArea.size() <= area)
            pointsOfArea.resize(area + 1);
        const QString point = q.point.isEmpty() ? q.code : q.point;
        if (!questionsOfPoint.contains(point))
            pointsOfArea[area].append(point);
        questionsOfPoint[point].append(q.code);
        areaOfCode.insert(q.code, area);
    }

    QList<QStringList> result;
    for (int p = 0; p < paperCount; ++p) {
        // Every point once, the areas side by side: the first point of each
        // area, then the second of each, and so on. Paper p starts each
        // area p points further on, so that where the module has more
        // points than a paper has questions, each paper leaves out others.
        QStringList order;
        for (int round = 0;; ++round) {
            bool any = false;
            for (const QStringList &points : std::as_const(pointsOfArea)) {
                if (round >= points.size())
                    continue;
                any = true;
                order.append(points[(p + round) % points.size()]);
            }
            if (!any)
                break;
        }
        // Then the points' other questions, round after round, each paper
        // taking a point's questions from another one on.
        QStringList paper;
        QSet<QString> taken;
        for (int pass = 0; paper.size() < size; ++pass) {
            bool any = false;
            for (const QString &point : std::as_const(order)) {
                const QStringList &codes = questionsOfPoint[point];
                if (pass >= codes.size())
                    continue;
                any = true;
                const QString code = codes[(p + pass) % codes.size()];
                if (taken.contains(code))
                    continue;
                taken.insert(code);
                paper.append(code);
                if (paper.size() == size)
                    break;
            }
            if (!any)
                break;
        }
        // A paper is set from every unit: where a unit has no question in
        // it, one of its questions stands in for another question of the
        // same point, from a unit the paper holds more than one of.
        auto unitOf = [](const QString &code) { return code.left(2); };
        for (const PaperQuestion &q : questions) {
            const QString unit = unitOf(q.code);
            if (std::any_of(paper.cbegin(), paper.cend(),
                            [&](const QString &c) { return unitOf(c) == unit; }))
                continue;
            const QString point = q.point.isEmpty() ? q.code : q.point;
            for (QString &c : paper) {
                if (!questionsOfPoint[point].contains(c) || taken.contains(q.code))
                    continue;
                const QString other = unitOf(c);
                if (std::count_if(paper.cbegin(), paper.cend(),
                                  [&](const QString &d) { return unitOf(d) == other; }) < 2)
                    continue;
                taken.remove(c);
                taken.insert(q.code);
                c = q.code;
                break;
            }
        }
        std::stable_sort(paper.begin(), paper.end(), [&](const QString &a, const QString &b) {
            const int areaA = areaOfCode.value(a), areaB = areaOfCode.value(b);
            return areaA != areaB ? areaA < areaB : a < b;
        });
        result.append(paper);
    }
    return result;
}

} // namespace samplebank::papers

#include "papers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>
#include <utility>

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
    {u"大纲视图", Slides},
    {u"备注页", Slides},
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
    {u"删除动画", Motion},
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
    {u"荧光笔和橡皮擦", Shows},
    {u"演示者视图", Shows},
    {u"创建视频和打包成CD", Shows},
    {u"属性和保护", Shows},
    {u"黑屏白屏和定位幻灯片", Shows},
};

// The point each question of the bank practises, one row a question by its
// code (unit and item); a question added to the bank gets its row here.
// The questions of the mixed unit take the points of what they practise.
constexpr std::pair<const char16_t *, const char16_t *> QuestionPoints[] = {
    // 幻灯片与视图
    {u"0001", u"选择幻灯片"},
    {u"0002", u"输入文本"},
    {u"0003", u"删除幻灯片"},
    {u"0004", u"版式"},
    {u"0005", u"背景"},
    {u"0006", u"删除幻灯片"},
    {u"0007", u"新建幻灯片"},
    {u"0008", u"放映"},
    {u"0009", u"选择幻灯片"},
    {u"0010", u"选择幻灯片"},
    {u"0011", u"移动幻灯片"},
    {u"0012", u"新建幻灯片"},
    {u"0013", u"视图"},
    {u"0014", u"选择对象"},
    {u"0015", u"段落"},
    {u"0016", u"复制幻灯片"},
    {u"0017", u"复制幻灯片"},
    {u"0018", u"节"},
    {u"0019", u"节"},
    {u"0020", u"隐藏幻灯片"},
    {u"0021", u"隐藏幻灯片"},
    {u"0022", u"显示比例"},
    {u"0023", u"标尺网格"},
    {u"0024", u"移动幻灯片"},
    {u"0025", u"版式"},
    {u"0026", u"视图"},
    {u"0027", u"新建幻灯片"},
    // 文本的输入与格式
    {u"0101", u"输入文本"},
    {u"0102", u"输入文本"},
    {u"0103", u"查找"},
    {u"0104", u"字号"},
    {u"0105", u"查找"},
    {u"0106", u"备注"},
    {u"0107", u"页眉和页脚"},
    {u"0108", u"输入文本"},
    {u"0109", u"显示比例"},
    {u"0110", u"选择文本"},
    {u"0111", u"复制粘贴"},
    {u"0112", u"复制粘贴"},
    {u"0113", u"字体"},
    {u"0114", u"字体"},
    {u"0115", u"字形"},
    {u"0116", u"选择对象"},
    {u"0117", u"撤消"},
    {u"0118", u"保存"},
    {u"0119", u"替换"},
    {u"0120", u"更改大小写"},
    {u"0121", u"批注"},
    {u"0122", u"拼写检查"},
    {u"0123", u"文本框"},
    {u"0124", u"文本框"},
    {u"0125", u"段落"},
    {u"0126", u"段落"},
    {u"0127", u"段落"},
    {u"0128", u"项目符号和编号"},
    {u"0129", u"项目符号和编号"},
    {u"0130", u"符号"},
    {u"0131", u"符号"},
    {u"0132", u"日期和幻灯片编号"},
    {u"0133", u"日期和幻灯片编号"},
    {u"0134", u"页眉和页脚"},
    // 图形、图片与放映
    {u"0201", u"选择对象"},
    {u"0202", u"移动对象"},
    {u"0203", u"移动对象"},
    {u"0204", u"移动对象"},
    {u"0205", u"形状轮廓"},
    {u"0206", u"另存为"},
    {u"0207", u"表格"},
    {u"0208", u"设置形状格式"},
    {u"0209", u"大小和位置"},
    {u"0210", u"放映"},
    {u"0211", u"选择对象"},
    {u"0212", u"排列"},
    {u"0213", u"复制对象"},
    {u"0214", u"复制粘贴"},
    {u"0215", u"大小和位置"},
    {u"0216", u"复制粘贴"},
    {u"0217", u"主题"},
    {u"0218", u"主题"},
    {u"0219", u"背景"},
    {u"0220", u"切换效果"},
    {u"0221", u"全部应用"},
    {u"0222", u"动画效果"},
    {u"0223", u"动画开始方式"},
    // 综合练习
    {u"0301", u"选择幻灯片"},
    {u"0302", u"视图"},
    {u"0303", u"标尺网格"},
    {u"0304", u"复制粘贴"},
    {u"0305", u"字体"},
    {u"0306", u"切换效果"},
    {u"0307", u"选择对象"},
    {u"0308", u"选择对象"},
    {u"0309", u"移动对象"},
    {u"0310", u"复制对象"},
    {u"0311", u"移动对象"},
    {u"0312", u"移动对象"},
    {u"0313", u"设置形状格式"},
    {u"0314", u"动画窗格"},
    {u"0315", u"从当前幻灯片开始"},
    {u"0316", u"放映"},
    {u"0317", u"替换"},
    {u"0318", u"撤消"},
    {u"0319", u"字形"},
    {u"0320", u"保存"},
    {u"0321", u"批注"},
    {u"0322", u"字号"},
    {u"0323", u"备注"},
    {u"0324", u"删除幻灯片"},
    {u"0325", u"字体"},
    {u"0326", u"放映"},
    {u"0327", u"拼写检查"},
    {u"0328", u"表格"},
    // 幻灯片放映与输出
    {u"0401", u"设置放映方式"},
    {u"0402", u"设置放映方式"},
    {u"0403", u"自定义放映"},
    {u"0404", u"自定义放映"},
    {u"0405", u"排练计时"},
    {u"0406", u"排练计时"},
    {u"0407", u"打印"},
    {u"0408", u"打印"},
    {u"0409", u"导出"},
    {u"0410", u"导出"},
    {u"0411", u"笔和墨迹"},
    {u"0412", u"笔和墨迹"},
    {u"0413", u"从当前幻灯片开始"},
    {u"0414", u"另存为"},
    // 对象、链接与媒体
    {u"0501", u"图表"},
    {u"0502", u"图表"},
    {u"0503", u"智能图形"},
    {u"0504", u"智能图形"},
    {u"0505", u"艺术字"},
    {u"0506", u"艺术字"},
    {u"0507", u"音频和视频"},
    {u"0508", u"音频和视频"},
    {u"0509", u"超链接"},
    {u"0510", u"超链接"},
    {u"0511", u"动作"},
    {u"0512", u"动作"},
    // 母版、切换与动画
    {u"0601", u"幻灯片母版"},
    {u"0602", u"幻灯片母版"},
    {u"0603", u"幻灯片大小"},
    {u"0604", u"幻灯片大小"},
    {u"0605", u"切换声音和换片"},
    {u"0606", u"切换声音和换片"},
    {u"0607", u"强调和退出动画"},
    {u"0608", u"强调和退出动画"},
    {u"0609", u"全部应用"},
    {u"0610", u"动画效果"},
    {u"0611", u"动画窗格"},
    // 视图、放映控制与输出
    {u"0701", u"荧光笔和橡皮擦"},
    {u"0702", u"荧光笔和橡皮擦"},
    {u"0703", u"黑屏白屏和定位幻灯片"},
    {u"0704", u"黑屏白屏和定位幻灯片"},
    {u"0705", u"黑屏白屏和定位幻灯片"},
    {u"0706", u"黑屏白屏和定位幻灯片"},
    {u"0707", u"大纲视图"},
    {u"0708", u"大纲视图"},
    {u"0709", u"备注页"},
    {u"0710", u"备注页"},
    {u"0711", u"演示者视图"},
    {u"0712", u"演示者视图"},
    {u"0713", u"创建视频和打包成CD"},
    {u"0714", u"创建视频和打包成CD"},
    {u"0715", u"属性和保护"},
    {u"0716", u"属性和保护"},
    {u"0717", u"属性和保护"},
    {u"0718", u"删除动画"},
    {u"0719", u"删除动画"},
    {u"0720", u"强调和退出动画"},
    {u"0721", u"强调和退出动画"},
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
    for (const auto &[c, point] : QuestionPoints)
        if (code == QStringView(c))
            return QString::fromUtf16(point);
    return {};
}

QList<PaperQuestion> paperQuestions(const QStringList &codes)
{
    QList<PaperQuestion> questions;
    for (const QString &code : codes) {
        const QString point = pointOf(code);
        questions.append(
            {code, point.isEmpty() ? code : point, areaOf(point, code.left(2).toInt())});
    }
    return questions;
}

QList<QStringList> compose(const QList<PaperQuestion> &questions, int paperCount, int size)
{
    const int count = int(questions.size());
    // The points, units and areas of the bank by index; a question without
    // a point is a point of its own.
    QHash<QString, int> pointIndex;
    QList<int> pointOfQuestion, unitOfQuestion, areaOfQuestion;
    QStringList units;
    int areaCount = 0;
    for (const PaperQuestion &q : questions) {
        const QString point = q.point.isEmpty() ? q.code : q.point;
        auto it = pointIndex.constFind(point);
        if (it == pointIndex.cend())
            it = pointIndex.insert(point, int(pointIndex.size()));
        pointOfQuestion.append(it.value());
        if (!units.contains(q.code.left(2)))
            units.append(q.code.left(2));
        unitOfQuestion.append(int(units.indexOf(q.code.left(2))));
        areaOfQuestion.append(std::max(0, q.area));
        areaCount = std::max(areaCount, areaOfQuestion.last() + 1);
    }
    const int pointCount = int(pointIndex.size());
    QList<int> pointsOfArea(areaCount);
    {
        QList<bool> seen(pointCount);
        for (int i = 0; i < count; ++i)
            if (!std::exchange(seen[pointOfQuestion[i]], true))
                ++pointsOfArea[areaOfQuestion[i]];
    }

    // How often the papers before took each question and each point.
    QList<int> questionUse(count), pointUse(pointCount), lastPaper(count, -1);
    // How often two questions were set in one paper before.
    QList<QList<int>> together(count, QList<int>(count));
    QList<QStringList> result;
    for (int p = 0; p < paperCount; ++p) {
        QList<int> paper;
        QList<bool> inPaper(count);
        QList<int> pointTaken(pointCount), areaTaken(areaCount);
        QList<bool> unitTaken(units.size());
        int pointsTaken = 0;
        // A point comes a second time only once the paper holds every point.
        const auto allowed = [&](int i) {
            return !inPaper[i] &&
                   (pointTaken[pointOfQuestion[i]] == 0 || pointsTaken == pointCount);
        };
        // The question no paper has set yet, then the point set least, the
        // question set least, the one set least with those already in the
        // paper (so that papers of questions set before still differ), the
        // one set longest ago, in the order of the bank.
        const auto rank = [&](int i) {
            const int point = pointOfQuestion[i];
            int with = 0;
            for (int j : std::as_const(paper))
                with += together[i][j];
            return std::make_tuple(pointTaken[point], questionUse[i] > 0, pointUse[point],
                                   questionUse[i], with, lastPaper[i], i);
        };
        const auto best = [&](auto &&among) {
            int found = -1;
            for (int i = 0; i < count; ++i)
                if (allowed(i) && among(i) && (found < 0 || rank(i) < rank(found)))
                    found = i;
            return found;
        };
        const auto take = [&](int i) {
            paper.append(i);
            inPaper[i] = true;
            if (pointTaken[pointOfQuestion[i]]++ == 0)
                ++pointsTaken;
            ++areaTaken[areaOfQuestion[i]];
            unitTaken[unitOfQuestion[i]] = true;
        };

        // A question of every unit first, the best of all the units still
        // missing each time, so that one unit's pick does not shut out the
        // only question of another no paper has set yet.
        while (paper.size() < size) {
            const int i = best([&](int j) { return !unitTaken[unitOfQuestion[j]]; });
            if (i < 0)
                break;
            take(i);
        }
        // Then the area furthest below its share (its points among the
        // module's), each paper starting the areas one further on where
        // the shares are even.
        while (paper.size() < size) {
            int area = -1;
            for (int k = 0; k < areaCount; ++k) {
                const int a = (p + k) % areaCount;
                if (best([&](int j) { return areaOfQuestion[j] == a; }) < 0)
                    continue;
                if (area < 0 ||
                    areaTaken[a] * pointsOfArea[area] < areaTaken[area] * pointsOfArea[a])
                    area = a;
            }
            if (area < 0)
                break; // fewer questions in the bank than a paper holds
            take(best([&](int j) { return areaOfQuestion[j] == area; }));
        }

        for (int i : std::as_const(paper)) {
            for (int j : std::as_const(paper))
                if (j != i)
                    ++together[i][j];
            lastPaper[i] = p;
            ++questionUse[i];
            ++pointUse[pointOfQuestion[i]];
        }
        std::stable_sort(paper.begin(), paper.end(), [&](int a, int b) {
            return std::make_pair(areaOfQuestion[a], questions[a].code) <
                   std::make_pair(areaOfQuestion[b], questions[b].code);
        });
        QStringList codes;
        for (int i : std::as_const(paper))
            codes.append(questions[i].code);
        result.append(codes);
    }
    return result;
}

} // namespace samplebank::papers

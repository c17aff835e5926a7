#include "papers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

namespace samplebank::papers {

namespace {

enum Area { Slides, Text, Objects, Design, Motion, Shows, AreaCount };

struct PointArea
{
    const char16_t *point;
    Area area;
    Frequency frequency;
};

// The module's points by area, and how often real papers ask each: the
// commands a task names (a chart, a hyperlink, the font) often; a click or
// a drag that every task takes on its way (a thumbnail, a drag-select, a
// move) rarely as a task of its own. The questions of the mixed unit belong
// to the areas of what they practise.
constexpr PointArea PointAreas[] = {
    {u"选择幻灯片", Slides, Rarely},
    {u"新建幻灯片", Slides, Often},
    {u"删除幻灯片", Slides, Sometimes},
    {u"移动幻灯片", Slides, Sometimes},
    {u"复制幻灯片", Slides, Sometimes},
    {u"版式", Slides, Often},
    {u"视图", Slides, Sometimes},
    {u"显示比例", Slides, Rarely},
    {u"标尺网格", Slides, Rarely},
    {u"节", Slides, Sometimes},
    {u"隐藏幻灯片", Slides, Sometimes},
    {u"大纲视图", Slides, Sometimes},
    {u"备注页", Slides, Sometimes},
    {u"重用幻灯片", Slides, Sometimes},
    {u"输入文本", Text, Sometimes},
    {u"备注", Text, Sometimes},
    {u"选择文本", Text, Rarely},
    {u"查找", Text, Sometimes},
    {u"替换", Text, Often},
    {u"字体", Text, Often},
    {u"字号", Text, Often},
    {u"字形", Text, Often},
    {u"更改大小写", Text, Sometimes},
    {u"复制粘贴", Text, Rarely},
    {u"撤消", Text, Rarely},
    {u"批注", Text, Sometimes},
    {u"拼写检查", Text, Rarely},
    {u"段落", Text, Often},
    {u"文本框", Text, Often},
    {u"项目符号和编号", Text, Often},
    {u"符号", Text, Sometimes},
    {u"日期和幻灯片编号", Text, Often},
    {u"页眉和页脚", Text, Often},
    {u"字体颜色", Text, Often},
    {u"字符间距", Text, Sometimes},
    {u"文字方向", Text, Sometimes},
    {u"列表级别", Text, Sometimes},
    {u"段落间距", Text, Sometimes},
    {u"选择对象", Objects, Rarely},
    {u"移动对象", Objects, Rarely},
    {u"复制对象", Objects, Rarely},
    {u"形状轮廓", Objects, Often},
    {u"设置形状格式", Objects, Often},
    {u"形状填充和样式", Objects, Often},
    {u"旋转和翻转", Objects, Sometimes},
    {u"对齐和分布", Objects, Sometimes},
    {u"组合", Objects, Sometimes},
    {u"大小和位置", Objects, Sometimes},
    {u"排列", Objects, Sometimes},
    {u"表格", Objects, Often},
    {u"图表", Objects, Often},
    {u"智能图形", Objects, Often},
    {u"艺术字", Objects, Often},
    {u"音频和视频", Objects, Often},
    {u"超链接", Objects, Often},
    {u"插入图片", Objects, Often},
    {u"绘制形状", Objects, Often},
    {u"图片样式和颜色", Objects, Often},
    {u"裁剪图片", Objects, Sometimes},
    {u"图片大小和重设", Objects, Sometimes},
    {u"动作", Objects, Sometimes},
    {u"主题", Design, Often},
    {u"背景", Design, Often},
    {u"幻灯片母版", Design, Sometimes},
    {u"幻灯片大小", Design, Sometimes},
    {u"切换效果", Motion, Often},
    {u"全部应用", Motion, Sometimes},
    {u"切换声音和换片", Motion, Sometimes},
    {u"动画效果", Motion, Often},
    {u"动画开始方式", Motion, Sometimes},
    {u"强调和退出动画", Motion, Sometimes},
    {u"动画窗格", Motion, Sometimes},
    {u"删除动画", Motion, Sometimes},
    {u"放映", Shows, Sometimes},
    {u"从当前幻灯片开始", Shows, Sometimes},
    {u"设置放映方式", Shows, Often},
    {u"自定义放映", Shows, Often},
    {u"排练计时", Shows, Sometimes},
    {u"笔和墨迹", Shows, Rarely},
    {u"保存", Shows, Sometimes},
    {u"另存为", Shows, Often},
    {u"打印", Shows, Sometimes},
    {u"导出", Shows, Sometimes},
    {u"创建视频和打包成CD", Shows, Sometimes},
    {u"属性和保护", Shows, Sometimes},
    {u"演示者视图", Shows, Rarely},
    {u"黑屏白屏和定位幻灯片", Shows, Rarely},
    {u"荧光笔和橡皮擦", Shows, Rarely},
    // objects in depth and design
    {u"图表数据和类型", Objects, Often},
    {u"图表元素", Objects, Sometimes},
    {u"智能图形文本和形状", Objects, Sometimes},
    {u"主题颜色和字体", Design, Sometimes},
    {u"隐藏背景图形", Design, Rarely},
    {u"背景填充", Design, Often},
    {u"编辑超链接", Objects, Sometimes},
    {u"动作按钮", Objects, Sometimes},
    {u"艺术字效果", Objects, Sometimes},
    {u"格式刷", Text, Often},
    {u"分栏", Text, Often},
    // tables
    {u"表格样式", Objects, Often},
    {u"表格行和列", Objects, Often},
    {u"合并单元格", Objects, Often},
    {u"表格边框", Objects, Sometimes},
    // animations in depth and media playback
    {u"音频和视频的播放", Motion, Often},
    {u"动作路径", Motion, Sometimes},
    {u"效果选项和计时", Motion, Sometimes},
    {u"触发器", Motion, Sometimes},
    {u"动画刷", Motion, Sometimes},
    {u"动画顺序", Motion, Sometimes},
    // the printed pages' masters
    {u"讲义母版和备注母版", Design, Rarely},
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
    {u"0612", u"讲义母版和备注母版"},
    {u"0613", u"讲义母版和备注母版"},
    {u"0614", u"幻灯片母版"},
    {u"0615", u"幻灯片母版"},
    {u"0616", u"效果选项和计时"},
    {u"0617", u"效果选项和计时"},
    // 图片与形状
    {u"0701", u"形状填充和样式"},
    {u"0702", u"形状填充和样式"},
    {u"0703", u"旋转和翻转"},
    {u"0704", u"旋转和翻转"},
    {u"0705", u"对齐和分布"},
    {u"0706", u"对齐和分布"},
    {u"0707", u"组合"},
    {u"0708", u"组合"},
    {u"0709", u"形状轮廓"},
    {u"0710", u"排列"},
    {u"0711", u"绘制形状"},
    {u"0712", u"绘制形状"},
    {u"0713", u"形状填充和样式"},
    {u"0714", u"形状轮廓"},
    {u"0715", u"组合"},
    {u"0716", u"组合"},
    {u"0717", u"排列"},
    {u"0718", u"形状填充和样式"},
    {u"0719", u"旋转和翻转"},
    // 文本格式与表格
    {u"0801", u"字体颜色"},
    {u"0802", u"字体颜色"},
    {u"0803", u"字符间距"},
    {u"0804", u"字符间距"},
    {u"0805", u"文字方向"},
    {u"0806", u"文字方向"},
    {u"0807", u"列表级别"},
    {u"0808", u"列表级别"},
    {u"0809", u"段落间距"},
    {u"0810", u"段落间距"},
    {u"0811", u"格式刷"},
    {u"0812", u"格式刷"},
    {u"0813", u"分栏"},
    {u"0814", u"分栏"},
    {u"0815", u"项目符号和编号"},
    {u"0816", u"项目符号和编号"},
    {u"0817", u"更改大小写"},
    {u"0818", u"字体"},
    {u"0819", u"日期和幻灯片编号"},
    {u"0820", u"日期和幻灯片编号"},
    {u"0821", u"格式刷"},
    {u"0822", u"项目符号和编号"},
    // 图表、智能图形与设计
    {u"0901", u"图表数据和类型"},
    {u"0902", u"图表数据和类型"},
    {u"0903", u"图表元素"},
    {u"0904", u"图表元素"},
    {u"0905", u"智能图形文本和形状"},
    {u"0906", u"智能图形文本和形状"},
    {u"0907", u"主题颜色和字体"},
    {u"0908", u"主题颜色和字体"},
    {u"0909", u"隐藏背景图形"},
    {u"0910", u"隐藏背景图形"},
    {u"0911", u"编辑超链接"},
    {u"0912", u"编辑超链接"},
    {u"0913", u"编辑超链接"},
    {u"0914", u"动作按钮"},
    {u"0915", u"动作按钮"},
    {u"0916", u"背景填充"},
    {u"0917", u"背景填充"},
    {u"0918", u"艺术字效果"},
    {u"0919", u"艺术字效果"},
    {u"0920", u"智能图形文本和形状"},
    {u"0921", u"智能图形文本和形状"},
    // 视图、放映控制与输出
    {u"1001", u"荧光笔和橡皮擦"},
    {u"1002", u"荧光笔和橡皮擦"},
    {u"1003", u"黑屏白屏和定位幻灯片"},
    {u"1004", u"黑屏白屏和定位幻灯片"},
    {u"1005", u"黑屏白屏和定位幻灯片"},
    {u"1006", u"黑屏白屏和定位幻灯片"},
    {u"1007", u"大纲视图"},
    {u"1008", u"大纲视图"},
    {u"1009", u"备注页"},
    {u"1010", u"备注页"},
    {u"1011", u"演示者视图"},
    {u"1012", u"演示者视图"},
    {u"1013", u"创建视频和打包成CD"},
    {u"1014", u"创建视频和打包成CD"},
    {u"1015", u"属性和保护"},
    {u"1016", u"属性和保护"},
    {u"1017", u"属性和保护"},
    {u"1018", u"删除动画"},
    {u"1019", u"删除动画"},
    {u"1020", u"强调和退出动画"},
    {u"1021", u"强调和退出动画"},
    {u"1022", u"重用幻灯片"},
    {u"1023", u"重用幻灯片"},
    // 图片的插入与格式
    {u"1101", u"插入图片"},
    {u"1102", u"插入图片"},
    {u"1103", u"图片样式和颜色"},
    {u"1104", u"图片样式和颜色"},
    {u"1105", u"图片样式和颜色"},
    {u"1106", u"裁剪图片"},
    {u"1107", u"裁剪图片"},
    {u"1108", u"图片大小和重设"},
    {u"1109", u"图片大小和重设"},
    {u"1110", u"图片大小和重设"},
    {u"1111", u"裁剪图片"},
    // 表格
    {u"1201", u"表格"},
    {u"1202", u"表格样式"},
    {u"1203", u"表格样式"},
    {u"1204", u"表格样式"},
    {u"1205", u"表格行和列"},
    {u"1206", u"表格行和列"},
    {u"1207", u"合并单元格"},
    {u"1208", u"合并单元格"},
    {u"1209", u"表格边框"},
    {u"1210", u"表格边框"},
    // 动画效果与媒体播放
    {u"1301", u"音频和视频的播放"},
    {u"1302", u"音频和视频的播放"},
    {u"1303", u"动作路径"},
    {u"1304", u"动作路径"},
    {u"1305", u"效果选项和计时"},
    {u"1306", u"触发器"},
    {u"1307", u"动画刷"},
    {u"1308", u"动画刷"},
    {u"1309", u"动画顺序"},
    {u"1310", u"动画顺序"},
    {u"1311", u"音频和视频"},
    {u"1312", u"音频和视频"},
    {u"1313", u"触发器"},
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
    case 7:
        return Objects;
    case 8:
        return Text;
    case 9:
        return Objects;
    case 10:
        return Shows;
    case 11:
        return Objects;
    case 12:
        return Objects;
    case 13:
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

int frequencyOf(const QString &point)
{
    for (const PointArea &p : PointAreas)
        if (point == QStringView(p.point))
            return p.frequency;
    return Sometimes;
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
        questions.append({code, point.isEmpty() ? code : point, areaOf(point, code.left(2).toInt()),
                          frequencyOf(point)});
    }
    return questions;
}

QList<QStringList> compose(const QList<PaperQuestion> &questions, int paperCount, int size)
{
    const int count = int(questions.size());
    // The points, units and areas of the bank by index; a question without
    // a point is a point of its own.
    QHash<QString, int> pointIndex;
    QList<int> pointOfQuestion, unitOfQuestion, areaOfQuestion, frequencyOfQuestion;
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
        frequencyOfQuestion.append(std::clamp(q.frequency, int(Rarely), int(Often)));
        areaCount = std::max(areaCount, areaOfQuestion.last() + 1);
    }
    const int pointCount = int(pointIndex.size());
    // An area's weight: its points, each as often as real papers ask it.
    QList<int> weightOfArea(areaCount);
    {
        QList<bool> seen(pointCount);
        for (int i = 0; i < count; ++i)
            if (!std::exchange(seen[pointOfQuestion[i]], true))
                weightOfArea[areaOfQuestion[i]] += frequencyOfQuestion[i];
    }
    const int totalWeight = std::max(1, int(std::accumulate(weightOfArea.cbegin(), weightOfArea.cend(), 0)));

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
        // A point the paper does not hold yet, the one real papers ask
        // most; then the question no paper has set yet, the point set
        // least, the question set least, the one set least with those
        // already in the paper (so that papers of questions set before
        // still differ), the one set longest ago, in the order of the bank.
        const auto rank = [&](int i) {
            const int point = pointOfQuestion[i];
            int with = 0;
            for (int j : std::as_const(paper))
                with += together[i][j];
            return std::make_tuple(pointTaken[point], -frequencyOfQuestion[i], questionUse[i] > 0,
                                   pointUse[point], questionUse[i], with, lastPaper[i], i);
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

        // Whether taking question j would leave another unit still missing
        // from the paper with points real papers ask rarely alone.
        const auto shutsOut = [&](int j) {
            for (int u = 0; u < int(units.size()); ++u) {
                if (unitTaken[u] || u == unitOfQuestion[j])
                    continue;
                bool asked = false, other = false;
                for (int k = 0; k < count && !other; ++k) {
                    if (unitOfQuestion[k] != u || !allowed(k) || frequencyOfQuestion[k] == Rarely)
                        continue;
                    asked = true;
                    other = pointOfQuestion[k] != pointOfQuestion[j];
                }
                if (asked && !other)
                    return true;
            }
            return false;
        };
        // A question of every unit first, the best of all the units still
        // missing each time, so that one unit's pick does not shut out the
        // only question of another no paper has set yet; and none that
        // leaves another unit a point asked rarely alone, where it can be
        // helped.
        while (paper.size() < size) {
            const auto missing = [&](int j) { return !unitTaken[unitOfQuestion[j]]; };
            int i = best([&](int j) { return missing(j) && !shutsOut(j); });
            if (i < 0)
                i = best(missing);
            if (i < 0)
                break;
            take(i);
        }
        // A unit's question may have brought in a point its area asks less
        // often than another of the area still out, or a point asked rarely
        // while one asked often is out: those asked more come in first.
        const auto owed = [&](int a) {
            const int next = best([&](int j) { return areaOfQuestion[j] == a; });
            if (next < 0 || pointTaken[pointOfQuestion[next]] > 0)
                return -1;
            for (int j : std::as_const(paper))
                if ((areaOfQuestion[j] == a &&
                     frequencyOfQuestion[j] < frequencyOfQuestion[next]) ||
                    (frequencyOfQuestion[j] == Rarely && frequencyOfQuestion[next] == Often))
                    return next;
            return -1;
        };
        while (paper.size() < size) {
            int next = -1;
            for (int a = 0; a < areaCount && next < 0; ++a)
                next = owed(a);
            if (next < 0)
                break;
            take(next);
        }
        // Then the area furthest below its share (its weight among the
        // module's), each paper starting the areas one further on where
        // the shares are even.
        // An area still short of its whole share (its part of the paper by
        // weight, rounded down) comes before one that has it: the lowest
        // proportion alone can leave a heavy area a place short while the
        // light ones round up.
        while (paper.size() < size) {
            int area = -1;
            bool areaShort = false;
            for (int k = 0; k < areaCount; ++k) {
                const int a = (p + k) % areaCount;
                if (best([&](int j) { return areaOfQuestion[j] == a; }) < 0)
                    continue;
                const bool isShort = areaTaken[a] < size * weightOfArea[a] / totalWeight;
                if (area < 0 || (isShort && !areaShort) ||
                    (isShort == areaShort &&
                     areaTaken[a] * weightOfArea[area] < areaTaken[area] * weightOfArea[a])) {
                    area = a;
                    areaShort = isShort;
                }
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

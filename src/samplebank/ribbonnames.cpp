#include "ribbonnames.h"

#include "art.h"
#include "layoutsource.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace samplebank::names {

namespace {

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
                const int colon = int(entry.indexOf(u':'));
                n.insert(t * 100 + entry.left(colon).toInt(), entry.mid(colon + 1));
            }
        };
        tab(1, u"1:粘贴|2:粘贴|3:剪切|4:复制|5:格式刷|6:剪贴板|7:宋体 (正文)|8:18|9:增大|10:减小|"
               u"11:清除|12:新建幻灯片|13:重置|14:B|15:I|16:U|17:新建幻灯片|18:S|19:节|20:abc|"
               u"21:Aa|22:突出显示|23:AV|24:A|25:▾|26:文字方向|27:对齐文本|28:字体|29:项目符号|"
               u"30:▾|31:编号|32:▾|33:版式|34:降级|35:升级|36:形状|39:左|40:中|41:右|42:两端|"
               u"43:分散|44:行距|46:分栏|48:排列|49:段落|52:形状轮廓|53:形状效果|54:选择|"
               u"55:快速样式|56:形状填充|57:绘图|58:查找|59:▾|60:替换");
        // Split buttons carry one name on both halves: the upper half acts,
        // the lower one opens the button's list.
        tab(2, u"1:相册|2:相册|3:文本框|4:表格|5:图片|6:联机图片|7:形状|8:智能图形|9:图表|"
               u"10:超链接|11:动作|12:视频|13:视频|14:音频|15:音频|16:文本框|18:艺术字|"
               u"20:页眉和页脚|22:日期和时间|23:对象|27:符号|28:幻灯片编号|29:▲|30:■|31:●|"
               u"32:◆|33:★|34:→|35:更多");
        tab(3, u"2:幻灯片大小|3:默认主题|4:环保|5:积分|6:离子|7:平面|8:丝状|"
               u"9:切片|10:回顾|11:木材纹理|12:▲|13:▼|14:▾|15:颜色|16:字体|17:效果|"
               u"18:背景样式|19:隐藏背景图形|20:设置背景格式");
        tab(4, u"1:预览|2:效果选项|4:无|5:淡出|6:推进|7:擦除|8:分割|9:显示|10:▲|"
               u"11:▼|12:▾|13:声音|14:持续时间|15:全部应用|16:单击鼠标时|17:设置自动换片时间|"
               u"18:00:00.00|19:▲|20:▼");
        tab(5, u"1:从头开始|2:从当前幻灯片开始|3:自定义幻灯片放映|4:设置幻灯片放映|5:隐藏幻灯片|"
               u"6:排练计时|7:录制演示|8:播放旁白|9:分辨率: 使用当前分辨率|10:显示位置: 主监视器|"
               u"11:使用演示者视图");
        tab(6, u"1:预览|2:出现|3:淡出|4:飞入|5:浮入|6:劈裂|7:擦除|8:形状|9:轮子|10:随机线条|"
               u"11:缩放|12:效果选项|13:添加动画|14:动画窗格|15:开始|16:效果选项|"
               u"17:向前移动|18:向后移动|19:持续时间|20:延迟");
        tab(7, u"1:拼写检查|2:同义词库|3:智能查找|4:翻译|5:显示批注|6:新建批注|7:删除批注|"
               u"8:上一条|9:下一条|10:上一条|11:比较|12:合并|13:接受|14:拒绝|15:审阅窗格|"
               u"16:结束审阅|17:上一处|18:下一处|19:显示标记|20:墨迹|21:保护");
        tab(8, u"1:幻灯片浏览|2:大纲视图|3:备注页|4:普通|5:阅读视图|6:幻灯片母版|7:讲义母版|"
               u"8:备注母版|9:标尺|10:网格线|11:参考线|12:显示比例|13:适应窗口|14:颜色|"
               u"15:灰度|16:黑白模式|17:新建窗口|18:全部重排|19:层叠|20:移动拆分|21:宏");
        tab(11, u"1:编辑形状|2:文本框|3:合并形状|4:矩形|5:椭圆|6:箭头|7:样式1|8:样式2|9:样式3|"
                u"10:样式4|11:样式5|12:样式6|13:▲|14:▼|15:▾|16:上移一层|17:对齐|18:▾|"
                u"19:形状填充|20:形状轮廓|21:形状效果|22:快速样式|23:大小|24:艺术字|"
                u"25:效果|26:▾|27:文本填充|28:▾|29:文本轮廓|30:▾|31:效果|"
                u"32:设置文本效果格式");
        // The format tab of a selected shape, as the editor shows it: the
        // shape gallery, the style gallery with the fill, outline and
        // effect buttons beside it, the text styles, the arrangement and
        // the size.
        tab(14, u"1:形状填充|2:形状轮廓|3:形状效果|4:A|5:A|6:A|7:▲|8:▼|9:文本填充|10:▾|"
                u"11:文本轮廓|12:▾|13:文本效果|14:样式1|15:样式2|16:样式3|17:上移一层|"
                u"18:下移一层|19:选择窗格|20:对齐|21:组合|22:旋转|23:高度|24:▲|25:▼|"
                u"26:宽度|27:▲|28:▼|29:▾|30:▾|31:形状格式|32:文本效果格式|33:▲|34:▼|"
                u"35:形状格式|36:编辑|37:文本框|38:▾|39:▲|40:▼|41:╲|42:□|43:○|44:△|45:⇨|"
                u"46:☆|47:╱|48:◇|49:▽|50:⇩|51:◁|52:♡|53:⌒|54:｛|55:｝|56:▷|57:◎|58:→");
        // the table's design tab, shown once a table is inserted
        tab(13, u"1:标题行|2:汇总行|3:镶边行|4:第一列|5:最后一列|6:镶边列|7:样式1|8:样式2|"
                u"9:样式3|10:样式4|11:样式5|12:样式6|13:样式7|14:▲|15:▾|16:底纹|17:边框|"
                u"18:效果|19:表格样式|20:笔样式|21:笔画粗细|22:笔颜色|23:绘制表格|24:橡皮擦|"
                u"25:边框刷|26:快速样式|27:文本填充|28:▾|29:▾|30:文本轮廓|31:▾|32:▾|33:▾|"
                u"34:▾|35:艺术字样式");
        // A chart's design tab: its elements and layouts, the colours and
        // the style gallery, its data and its type.
        tab(15, u"1:添加图表元素|2:添加图表元素|3:快速布局|4:图表筛选器|5:更改颜色|"
                u"6:切换行/列|7:选择数据|8:编辑数据|9:布局 1|10:布局 2|11:布局 3|12:▲|13:▼|"
                u"14:快速样式|15:样式 1|16:样式 2|17:样式 3|18:样式 4|19:样式 5|20:▲|"
                u"21:▼|22:更改图表类型");
        // a chart's format tab
        tab(16, u"1:设置格式|2:重设样式|3:插入形状|4:更改形状|5:文本框|"
                u"7:样式 1|8:样式 2|9:样式 3|10:▲|11:▼|12:艺术字 1|13:艺术字 2|14:艺术字 3|"
                u"15:艺术字 4|16:▲|17:▼");
        // A smart graphic's design tab: the graphic's shapes and their
        // levels, its layout, colours and styles (the style gallery folded
        // into 快速样式, whose two hot spots lie on one place), its shapes,
        // its text and its reset.
        tab(17, u"1:添加形状|2:▾|3:添加项目符号|4:文本窗格|5:升级|6:上移|7:降级|8:下移|"
                u"9:布局|10:从右向左|11:更改颜色|12:快速样式|24:快速样式|13:三维|"
                u"14:更改形状|15:增大|16:艺术字|19:重设图形|20:转换|21:排列|"
                u"22:大小|25:文本填充|26:文本轮廓|27:文本效果");
        // a smart graphic's format tab
        tab(18, u"1:更改形状|2:▾|3:增大|4:减小|5:样式 1|6:样式 2|7:样式 3|8:▲|9:▼|10:▾|"
                u"11:形状填充|12:形状轮廓|13:形状效果|14:A|15:A|16:A|17:▲|18:▼|19:▾|"
                u"20:文本填充|21:▾|22:文本轮廓|23:▾|24:文本效果|25:上移一层|26:▾|"
                u"27:下移一层|28:▾|29:选择窗格|30:对齐|31:组合|32:旋转|33:高度|34:▲|35:▼|"
                u"36:宽度|37:▲|38:▼|39:形状格式|40:文本效果格式|41:大小和位置");
        n.insert(61, QStringLiteral("开始"));
        return n;
    }();
    return names;
}

// Generic captions for the tools of the contextual tabs no question shows.
QString spareWord(int n)
{
    static const QStringList words =
        splitBar(u"样式|颜色|效果|大小|位置|旋转|对齐|组合|裁剪|边框|阴影|布局|"
                 u"边距|方向|排序|筛选|数据|图例|标签|网格线|坐标轴|填充|线条|更改");
    return words.value(n % words.size());
}

const QStringList &layoutNames()
{
    static const QStringList n =
        splitBar(u"标题幻灯片|标题和内容|节标题|两栏内容|比较|仅标题|空白|内容与标题|"
                 u"图片与标题|标题和竖排文字|竖排标题与文本");
    return n;
}

const QStringList &themeNames()
{
    static const QStringList n =
        splitBar(u"默认主题|环保|积分|离子|平面|丝状|切片|回顾|木材纹理|水汽尾迹|"
                 u"电路|视差|红利|柏林|画廊|包裹|剪切|主要事件|肥皂|天体|徽章|地图集|"
                 u"水滴|网状");
    return n;
}

const QStringList &transitionNames()
{
    static const QStringList n =
        splitBar(u"无|切出|淡出|推进|擦除|分割|显示|随机线条|形状|揭开|覆盖|闪光|"
                 u"跌落|悬挂|帘式|风|威望|折断|压碎|剥离|页面卷曲|飞机|折纸|溶解|"
                 u"棋盘|百叶窗|时钟|涟漪|蜂巢|闪耀|涡流|碎片|切换|翻转|库|立方体|"
                 u"门|框|梳理|缩放|随机|平移|摩天轮|传送带|旋转|窗口|轨道|飞过|"
                 u"平滑|上拉|缩小|溶出|分裂|菱形|圆形|加号|条纹|弹跳");
    return n;
}

// The 插入 tab's shape gallery names its action buttons, the last row
// (the cells before them are known by their outline alone).
QStringList shapeGalleryNames()
{
    QStringList n(ShapeGalleryActionButtons, QString());
    // The shapes a slide is most often given, named where the pointer
    // rests on them in 基本形状.
    n[29] = QStringLiteral("矩形");
    n[31] = QStringLiteral("椭圆");
    n += splitBar(u"动作按钮: 后退或前一项|动作按钮: 前进或下一项|动作按钮: 转到开头|"
                  u"动作按钮: 转到结尾|动作按钮: 转到主页|动作按钮: 获取信息|"
                  u"动作按钮: 上一张|动作按钮: 视频|动作按钮: 文档|动作按钮: 声音|"
                  u"动作按钮: 帮助|动作按钮: 空白");
    return n;
}

struct Panel
{
    Cell cells = Cell::Swatch;
    QStringList list; // list entries in item order
    QStringList cellNames;
};

const QHash<int, Panel> &level1Panels()
{
    static const QHash<int, Panel> p = [] {
        QHash<int, Panel> m;
        auto list = [&m](int key, const char16_t *entries, Cell cells = Cell::Swatch) {
            m[key].list = splitBar(entries);
            m[key].cells = cells;
        };
        auto cells = [&m](int key, Cell kind, const QStringList &names = {}) {
            m[key].cells = kind;
            m[key].cellNames = names;
        };
        list(86, u"新建|打开|保存|另存为|打印|信息|最近所用文件|共享|导出|选项|退出");
        cells(86, Cell::Arrow);
        list(91, u"新建|打开|保存|电子邮件|快速打印|打印预览|拼写检查|撤消|恢复|绘制表格|"
                 u"其他命令...|在功能区下方显示|最小化功能区");
        list(96, u"自定义快速访问工具栏...|在功能区下方显示|自定义功能区...|折叠功能区");
        list(102, u"使用目标主题|保留源格式");
        // The theme's heading and body faces, the face used last, then every
        // face (the row between the first two sections carries the second's
        // caption).
        // Every face goes by its full name, as the box lists it.
        list(107, u"宋体 (标题)|宋体 (正文)|黑体|宋体|黑体|楷体|仿宋|等线|隶书|幼圆|新宋体|"
                  u"等线 Light|Arial|Times New Roman|Calibri|Verdana");
        cells(108, Cell::Text,
              splitBar(u"8|9|10|10.5|11|12|14|16|18|20|24|28|32|36|40|44|48|54|60|66|72|80|88|96"));
        list(117, u"复制选定幻灯片|幻灯片(从大纲)...|重用幻灯片...");
        cells(117, Cell::Layout, layoutNames());
        list(121, u"句首字母大写。|全部小写|全部大写|每个单词首字母大写|切换大小写|半角|全角");
        list(122, u"无颜色");
        cells(122, Cell::Highlight);
        list(123, u"很紧|紧密|常规|稀疏|很松|其他间距...");
        list(125, u"其他颜色...");
        cells(125, Cell::Palette);
        list(126, u"横排|竖排|所有文字旋转 90°|所有文字旋转 270°|堆积|其他选项...");
        list(127, u"顶端对齐|中部对齐|底端对齐|其他选项...");
        list(130, u"项目符号和编号...");
        cells(130, Cell::Text, splitBar(u"无|•|○|■|□|◆|➢|✓"));
        list(132, u"项目符号和编号...");
        cells(132, Cell::Text,
              splitBar(u"无|1. 2. 3.|1) 2) 3)|I. II. III.|A. B. C.|a) b) c)|a. b. c.|i. ii. iii."));
        cells(133, Cell::Layout, layoutNames());
        cells(136, Cell::Shape);
        list(144, u"1.0|1.5|2.0|2.5|3.0|其他行距...|行距选项...");
        list(146, u"一栏|两栏|三栏|更多栏...");
        list(148, u"置于顶层|置于底层|上移一层|下移一层|组合|取消组合|重新组合|对齐|旋转|"
                  u"选择窗格...");
        list(152, u"其他轮廓颜色...|取色器|粗细|虚线|箭头");
        cells(152, Cell::Palette);
        list(153, u"预设|阴影|映像|发光|柔化边缘|棱台|三维旋转");
        list(154, u"全选|选择对象|选择窗格...");
        list(155, u"其他主题填充");
        cells(155, Cell::QuickStyle);
        list(156, u"无填充|其他填充颜色...|渐变|纹理|取色器");
        cells(156, Cell::Palette);
        list(159, u"替换...|替换字体...");
        list(201, u"新建相册...|编辑相册...");
        list(203, u"横排文本框|竖排文本框");
        list(204, u"插入表格...|绘制表格|电子表格");
        cells(204, Cell::TableGrid);
        cells(207, Cell::Shape, shapeGalleryNames());
        list(212, u"PC 上的视频...|联机视频...");
        list(213, u"PC 上的视频...|联机视频...|录制视频...|淡入|循环播放|全屏播放");
        // the insert tab's 音频 inserts only: how a sound plays is its own
        // playback tab's
        list(214, u"PC 上的音频...|录制音频...|联机音频...");
        list(215, u"PC 上的音频...|录制音频...|联机音频...");
        list(216, u"绘制横排文本框|绘制竖排文本框|文本框选项...");
        cells(216, Cell::Text,
              splitBar(u"横排文本框|竖排文本框|标题文本框|说明文本框|引述文本框|边栏文本框"));
        cells(218, Cell::WordArt);
        list(235, u"新建绘图画布");
        cells(235, Cell::Shape);
        cells(302, Cell::Text, splitBar(u"标准(4:3)|宽屏(16:9)"));
        list(314, u"浏览主题...|保存当前主题...|启用来自网络的内容更新");
        // The theme in use (the presentation's own, the default one), then
        // the built-in themes from the first, the default among them, as
        // far as the cells right of it go.
        cells(314, Cell::Theme, QStringList{themeNames().first()} + themeNames());
        list(315, u"默认|灰度|蓝色暖调|蓝色|蓝色 II|蓝绿色|绿色|黄绿色|黄色|橙黄色|橙色|橙红色|"
                  u"红色|红紫色|紫罗兰色|紫罗兰色 II|中性|纸张|字幕|视点|暗香扑面|自定义颜色...");
        list(316, u"默认字体|宋体 黑体|等线|楷体 黑体|隶书|新宋体|自定义字体...");
        cells(317, Cell::Effect);
        list(318, u"设置背景格式...|重置幻灯片背景");
        cells(318, Cell::Background,
              splitBar(u"样式 1|样式 2|样式 3|样式 4|样式 5|样式 6|样式 7|样式 8|样式 9|样式 10|"
                       u"样式 11|样式 12"));
        // The directions push and wipe both offer: the one drop-down serves
        // every transition of the bank.
        list(402, u"自底部|自左侧|自右侧|自顶部");
        cells(412, Cell::Transition, transitionNames());
        list(413, u"[无声音]|[停止前一声音]|爆炸|抽气|锤打|打字机|电压|风铃|鼓掌|鼓声|虹吸|激光|"
                  u"箭头|捶打|收款机|炸弹|照相机|推动|微风|硬币|疾驰|其他声音...|"
                  u"播放下一段声音之前一直循环");
        list(414, u"快速 (0.50)|中速 (1.00)|慢速 (2.00)");
        list(503, u"自定义放映...");
        list(509, u"使用当前分辨率|640×480|800×600|1024×768");
        // 飞入's directions, in the editor's order
        list(612, u"自底部|自左下部|自左侧|自左上部|自顶部|自右上部|自右侧|自右下部");
        list(615, u"单击时|与上一动画同时|上一动画之后");
        list(720, u"开始墨迹书写|隐藏墨迹");
        list(721, u"用密码进行加密|标记为最终状态");
        // The shape format tab's fill, outline and effects, as on the Home
        // tab.
        list(1401, u"无填充|其他填充颜色...|渐变|纹理|取色器");
        cells(1401, Cell::Palette);
        list(1402, u"其他轮廓颜色...|取色器|粗细|虚线|箭头");
        cells(1402, Cell::Palette);
        list(1403, u"预设|阴影|映像|发光|柔化边缘|棱台|三维旋转");
        list(1420, u"左对齐|水平居中|右对齐|顶端对齐|垂直居中|底端对齐|横向分布|纵向分布|"
                   u"对齐幻灯片|对齐所选对象|查看网格线|网格设置...");
        list(1421, u"组合|重新组合|取消组合");
        list(1422, u"向右旋转 90°|向左旋转 90°|垂直翻转|水平翻转|其他旋转选项...");
        list(1115, u"其他主题填充");
        cells(1115, Cell::QuickStyle);
        list(1118, u"左对齐|水平居中|右对齐|顶端对齐|垂直居中|底端对齐|横向分布|纵向分布|"
                   u"对齐幻灯片|对齐所选对象|查看网格线|网格设置...");
        list(1119, u"无填充|自动|白色|黑色|红色|橙色|黄色|绿色|蓝色|其他填充颜色...|图片...");
        // The outline's colours: this drop-down opens no sub-menu, so it offers
        // no line weight, dash or arrow (the editor's open one each).
        list(1120, u"无轮廓|黑色|红色|黄色|绿色|蓝色|白色|其他轮廓颜色...|取色器");
        list(1121, u"其他效果...");
        cells(1121, Cell::Effect);
        list(1124, u"清除艺术字");
        cells(1124, Cell::WordArt);
        // each entry opens a gallery of its effect
        list(1125, u"棱台|阴影|映像");
        list(1126, u"无填充|其他填充颜色...|渐变|纹理|取色器|图案");
        cells(1126, Cell::Palette);
        list(1128, u"无填充|其他填充颜色...|渐变|纹理|取色器");
        cells(1128, Cell::Palette);
        list(1130, u"其他轮廓颜色...|取色器|粗细|虚线");
        cells(1130, Cell::Palette);
        list(1131, u"预设|阴影|映像|发光|柔化边缘|棱台|三维旋转");
        list(2001, u"单击开始|从上一项开始|从上一项之后开始|效果选项...|计时...|"
                   u"隐藏高级日程表|删除|上移|下移");
        // The tag's narrow entries (65 pixels) hold the paste options alone:
        // a fifth, longer one would set them all smaller still.
        list(2006, u"使用目标主题|保留源格式|图片|只保留文本");
        list(2105, u"(无)|单线|双线|粗线|点线|粗点线|虚线|粗虚线|长虚线|粗长虚线|点划线|"
                   u"粗点划线|点点划线|波浪线");
        list(2301, u"剪切|复制|粘贴|编辑文字|更改图片...|另存为图片...|样式|边框|效果|"
                   u"超链接...|大小和位置...|置于顶层|设置图片格式...|插入批注");
        // the picture's menu, the same as the menu file's (u2q12)
        list(2303, u"剪切|复制|粘贴|更改图片...|组合|置于顶层|置于底层|超链接...|另存为图片...|"
                   u"大小和位置...|设置图片格式...");
        // the chart's elements to add, and its colour palettes
        list(1502, u"坐标轴|轴标题|图表标题|数据标签|图例");
        list(1505, u"彩色调色板 1|彩色调色板 2|彩色调色板 3|单色调色板 1");
        // the smart graphic's shape to add, and where
        list(1702, u"在后面添加形状|在前面添加形状|在上方添加形状|在下方添加形状|添加助理|"
                   u"添加项目符号|从右向左|布局");
        list(1802, u"矩形|圆角矩形|椭圆|三角形|菱形|五边形|六边形|箭头");
        // the smart graphic's layouts, colours and styles, in tall rows
        list(1709, u"基本流程|交错流程|连续块状流程|其他布局...");
        list(1711, u"主要主题颜色|彩色 - 个性色|彩色范围 - 个性色 2 至 3|"
                   u"彩色范围 - 个性色 3 至 4|个性色 1|个性色 2|个性色 3|重新着色图形中的图片");
        list(1724, u"简单填充|白色轮廓|细微效果|中等效果|强烈效果|优雅|重设图形");
        // the word art's text fill, as the shape fill's palette
        // (by item number: 其他填充颜色... stands second, under 无填充)
        list(1410, u"无填充|图片...|渐变|纹理|其他填充颜色...");
        cells(1410, Cell::Palette);
        // the word art's text effects, each opening a gallery of its own
        list(1413, u"阴影|映像|发光|棱台|三维旋转|转换");
        cells(2099, Cell::Symbol);
        // the table design tab's style gallery, expanded: its tips name the
        // styles
        {
            QStringList styles;
            for (int i = 0; i < art::TableStyleCount; ++i)
                styles << art::tableStyle(i).name;
            cells(1315, Cell::TableStyle, styles);
        }
        // Panels of the contextual tabs no question shows
        // are drawn like their counterparts on the shape format tab.
        for (int key : {1317, 1412, 1811, 1812, 1821, 1823})
            cells(key, Cell::Palette);
        for (int key : {1316, 1440, 1707})
            cells(key, Cell::Shape);
        for (int key : {1434})
            cells(key, Cell::QuickStyle);
        for (int key : {1408, 1819})
            cells(key, Cell::WordArt);
        return m;
    }();
    return p;
}

const QHash<int, Panel> &level2Panels()
{
    static const QHash<int, Panel> p = [] {
        QHash<int, Panel> m;
        auto set = [&m](const QList<int> &keys, Cell cells, const char16_t *entries,
                        const QStringList &cellNames = {}) {
            for (int key : keys) {
                m[key].cells = cells;
                m[key].list = entries ? splitBar(entries) : QStringList();
                m[key].cellNames = cellNames;
            }
        };
        set({8606}, Cell::Swatch, u"保护演示文稿|检查问题|管理演示文稿|压缩媒体|属性|相关文档");
        set({8607}, Cell::Swatch, u"年度工作汇报|市场分析报告");
        set({8608}, Cell::Swatch, u"与人共享|电子邮件|联机演示|发布幻灯片|创建讲义");
        set({8612}, Cell::Swatch, u"演示文稿|PDF 文档|图片|放映文件|模板");
        set({8613}, Cell::Swatch, u"打印...|打印预览|快速打印");
        set({14808}, Cell::Swatch,
            u"左对齐|水平居中|右对齐|顶端对齐|垂直居中|底端对齐|横向分布|纵向分布|"
            u"对齐幻灯片|对齐所选对象|查看网格线|网格设置...");
        set({14809}, Cell::Swatch, u"向右旋转 90°|向左旋转 90°|垂直翻转|水平翻转|其他旋转选项...");
        set({15280, 113080, 140280}, Cell::Swatch,
            u"0.25 磅|0.5 磅|0.75 磅|1 磅|1.5 磅|2.25 磅|3 磅|4.5 磅|6 磅|其他线条...");
        set({15281, 113081, 140281}, Cell::Swatch,
            u"实线|圆点|方点|短划线|划线-点|长划线|长划线-点|长划线-点-点|其他线条...");
        set({15282, 140282}, Cell::Swatch,
            u"箭头样式 1|箭头样式 2|箭头样式 3|箭头样式 4|箭头样式 5|箭头样式 6|箭头样式 7|"
            u"箭头样式 8|箭头样式 9|箭头样式 10|箭头样式 11|其他箭头...");
        set({15301, 112501, 113101, 140301}, Cell::Effect3D, u"三维选项...");
        set({15302, 112502, 113102, 140302, 141301}, Cell::Shadow, u"阴影选项...");
        set({15303, 112503, 113103, 140303, 141302}, Cell::Reflection, nullptr);
        set({15304, 113104, 140304}, Cell::Glow, u"发光选项...");
        set({15305, 113105, 140305}, Cell::Swatch,
            u"无柔化边缘|1 磅|2.5 磅|5 磅|10 磅|25 磅|50 磅");
        set({15306, 113106, 140306}, Cell::Effect3D, u"三维选项...");
        set({15307, 113107, 140307}, Cell::Effect3D, u"三维旋转选项...");
        set({15543}, Cell::Background, nullptr);
        set({15675, 112675, 112875, 140175}, Cell::Gradient, u"其他渐变...");
        set({15676, 112676, 112876, 140176}, Cell::Texture, u"其他纹理...");
        set({112683}, Cell::Palette, u"无颜色|其他颜色...|取色器");
        set({230107}, Cell::QuickStyle, u"重设图片");
        set({230108}, Cell::Palette, u"其他轮廓颜色...");
        set({230109}, Cell::Shadow, u"三维选项...");
        set({230112}, Cell::Swatch, u"上移一层");
        set({230306}, Cell::Swatch, u"置于顶层|上移一层");
        set({230307}, Cell::Swatch, u"置于底层|下移一层");
        return m;
    }();
    return p;
}

const Panel *panelOf(int key, bool subMenu)
{
    const QHash<int, Panel> &panels = subMenu ? level2Panels() : level1Panels();
    const auto it = panels.constFind(key);
    return it == panels.constEnd() ? nullptr : &it.value();
}

} // namespace

QString tabName(int ribbonTab)
{
    static const QStringList main = splitBar(u"开始|插入|设计|切换|幻灯片放映|动画|审阅|视图");
    static const QStringList context =
        splitBar(u"绘图工具|图片工具|表格设计|绘图工具|图表设计|图表格式|图形设计|图形格式");
    if (ribbonTab >= 1 && ribbonTab <= 8)
        return main[ribbonTab - 1];
    if (ribbonTab >= 11 && ribbonTab <= 18)
        return context[ribbonTab - 11];
    return {};
}

QString contextualHeaderName(int ribbonTab)
{
    // the header of the contextual tab in front, under its tools' name
    static const QStringList headers = splitBar(u"格式|格式|设计|格式|设计|格式|设计|格式");
    return ribbonTab >= 11 && ribbonTab <= 18 ? headers[ribbonTab - 11] : headers[0];
}

QString toolLabel(int toolId)
{
    const QString known = toolNames().value(toolId);
    if (!known.isEmpty())
        return known;
    return spareWord(toolId % 100);
}

QList<Group> groups(int ribbonTab)
{
    // Each tab's groups left to right, each with the hot spots under it, as
    // a presentation editor groups its buttons.
    static const QHash<int, QList<Group>> tables = [] {
        QHash<int, QList<Group>> t;
        auto group = [&t](int tab, const char16_t *caption, QList<int> members) {
            t[tab].append({QString::fromUtf16(caption), members});
        };
        group(1, u"剪贴板", {1, 2, 3, 4, 5, 6});
        group(1, u"幻灯片", {12, 17, 33, 13, 19});
        group(1, u"字体", {7, 8, 9, 10, 11, 14, 15, 16, 18, 20, 21, 23, 24, 25, 28});
        group(1, u"段落", {29, 30, 31, 32, 34, 35, 44, 39, 40, 41, 42, 43, 46, 26, 27, 22, 49});
        group(1, u"绘图", {36, 48, 55, 56, 52, 53, 57});
        group(1, u"编辑", {58, 60, 59, 54});
        group(2, u"表格", {4});
        group(2, u"插图", {5, 6, 2, 1, 7, 8, 9});
        group(2, u"链接", {10, 11});
        group(2, u"文本", {16, 3, 20, 18, 22, 28, 27, 23});
        group(2, u"媒体", {13, 12, 14, 15});
        group(2, u"快速形状", {29, 30, 31, 32, 33, 34, 35});
        group(3, u"自定义", {2});
        group(3, u"主题", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        group(3, u"变体", {15, 16, 17});
        group(3, u"背景", {18, 19, 20});
        // The effect options stand before the gallery, in its group (their
        // drop-down is hot spot 2's); 全部应用 closes the 计时 group's
        // first column, under 声音 and 持续时间, as in the editor.
        group(4, u"预览", {1});
        group(4, u"切换到此幻灯片", {2, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        group(4, u"计时", {15, 13, 14, 16, 17, 18, 19, 20});
        group(5, u"开始放映幻灯片", {1, 2, 3});
        group(5, u"设置", {4, 5, 6, 7, 8});
        group(5, u"监视器", {11, 9, 10});
        group(6, u"预览", {1});
        // The effect options close the 动画 group, right of its effects, as
        // in the editor (their drop-down is hot spot 12's).
        group(6, u"动画", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 12});
        group(6, u"高级动画", {13, 14});
        group(6, u"计时", {15, 17, 18, 19, 20});
        group(7, u"校对", {1, 2, 3, 4});
        group(7, u"批注", {5, 6, 7});
        group(7, u"导航", {8, 10, 9});
        group(7, u"比较", {11, 12});
        group(7, u"更改", {13, 14, 15});
        group(7, u"审阅", {16, 17, 18, 19});
        group(7, u"墨迹", {20});
        group(7, u"保护", {21});
        group(8, u"演示文稿视图", {1, 2, 3, 4, 5});
        group(8, u"母版视图", {6, 7, 8});
        group(8, u"显示", {9, 10, 11});
        group(8, u"显示比例", {12, 13});
        group(8, u"颜色/灰度", {14, 15, 16});
        group(8, u"窗口", {17, 18, 19, 20});
        group(8, u"宏", {21});
        group(11, u"插入形状", {1, 2, 3, 4, 5, 6});
        group(11, u"形状样式", {7, 8, 9, 10, 11, 12, 13, 14, 15});
        group(11, u"排列", {16, 26, 17, 18, 25});
        group(11, u"艺术字样式", {24, 27, 28, 29, 30, 31, 32});
        group(11, u"绘图", {19, 20, 21, 22, 23});
        group(14, u"插入形状", {41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
                                53, 54, 55, 56, 57, 58, 39, 40, 36, 37, 38});
        group(14, u"形状样式", {14, 15, 16, 33, 34, 1, 2, 3, 35});
        group(14, u"艺术字样式", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 32});
        group(14, u"排列", {17, 29, 18, 30, 19, 20, 21, 22});
        group(14, u"大小", {23, 24, 25, 26, 27, 28, 31});
        group(13, u"表格样式选项", {1, 2, 3, 4, 5, 6});
        group(13, u"表格样式", {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        group(13, u"绘图边框", {20, 21, 22, 33, 34, 23, 24, 25});
        group(13, u"艺术字样式", {26, 27, 28, 29, 30, 31, 32, 35});
        group(15, u"图表布局", {1, 2, 3, 4, 5});
        group(15, u"数据", {6, 7, 8});
        group(15, u"布局", {9, 10, 11, 12, 13});
        group(15, u"图表样式", {14, 15, 16, 17, 18, 19, 20, 21});
        group(15, u"类型", {22});
        group(16, u"当前所选内容", {1, 2});
        group(16, u"插入形状", {3, 4, 5});
        group(16, u"形状样式", {7, 8, 9, 10, 11});
        group(16, u"艺术字样式", {12, 13, 14, 15, 16, 17});
        group(17, u"创建图形", {1, 2, 3, 4, 5, 7, 6, 8});
        group(17, u"版式", {9, 10});
        group(17, u"图形样式", {11, 12, 24, 13});
        group(17, u"形状", {14, 15});
        group(17, u"艺术字样式", {16, 25, 26, 27});
        group(17, u"重置", {19, 20});
        group(17, u"排列", {21, 22});
        group(18, u"形状", {1, 2, 3, 4});
        group(18, u"形状样式", {5, 6, 7, 8, 9, 10, 11, 12, 13, 39});
        group(18, u"艺术字样式", {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 40});
        group(18, u"排列", {25, 26, 27, 28, 29, 30, 31, 32});
        group(18, u"大小", {33, 34, 35, 36, 37, 38, 41});
        return t;
    }();
    const auto it = tables.constFind(ribbonTab);
    if (it != tables.constEnd())
        return it.value();
    // The contextual tabs no question shows: hot spots that stand close
    // together form a group with a generic caption.
    QList<layoutsource::HotSpot> spots = layoutsource::tabHotSpots(ribbonTab);
    std::sort(spots.begin(), spots.end(),
              [](const auto &a, const auto &b) { return a.twips.left() < b.twips.left(); });
    QList<Group> out;
    int right = 0;
    for (const auto &h : spots) {
        if (h.twips.width() <= 0)
            continue;
        if (out.isEmpty() || h.twips.left() > right + 6 * 15)
            out.append({spareWord(ribbonTab * 7 + int(out.size())), {}});
        out.last().members.append(h.index);
        right = std::max(right, h.twips.right());
    }
    return out;
}

Cell cellKind(int key, bool subMenu)
{
    const Panel *p = panelOf(key, subMenu);
    return p ? p->cells : Cell::Swatch;
}

bool hasEntries(int key, bool subMenu)
{
    return panelOf(key, subMenu) != nullptr;
}

int listCount(int key, bool subMenu)
{
    const Panel *p = panelOf(key, subMenu);
    return p ? int(p->list.size()) : 0;
}

QString listText(int key, bool subMenu, int ordinal)
{
    const Panel *p = panelOf(key, subMenu);
    if (p && ordinal < p->list.size())
        return p->list.at(ordinal);
    return spareWord(key + ordinal) + QString::number(ordinal + 1);
}

QString cellText(int key, bool subMenu, int ordinal)
{
    const Panel *p = panelOf(key, subMenu);
    if (key == 204 && !subMenu)
        return QString::number(ordinal % 10 + 1) + u'×' + QString::number(ordinal / 10 + 1);
    if (p && ordinal < p->cellNames.size())
        return p->cellNames.at(ordinal);
    if (p && p->cells == Cell::Arrow)
        return QStringLiteral("▸");
    return {};
}

int themeNumber(const QString &name)
{
    return int(themeNames().indexOf(name));
}

} // namespace samplebank::names

#include "bank.h"
#include "papers.h"
#include "questionkit.h"

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

#include "common/gbk.h"
#include "common/infocode.h"
#include "common/picturefile.h"
#include "common/safefile.h"
#include "judge/menufile.h"
#include "helppages.h"
#include "layoutsource.h"
#include "skins.h"

namespace samplebank {

namespace {

// Quality 80 is zlib's fastest level: the pictures are a few per cent
// larger than at its default, and written a quarter faster, which every
// build and every test that writes the bank feels.
constexpr int PngQuality = 80;

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.devicePixelRatio() != 1.0) {
        // The file says how many pixels it draws per point.
        QImage named = image;
        named.setText(QLatin1String(picturefile::DensityKey),
                      QString::number(image.devicePixelRatio()));
        named.save(&buffer, "PNG", PngQuality);
    } else {
        image.save(&buffer, "PNG", PngQuality);
    }
    return bytes;
}

// What a picture's file is made of, as a short key: its size, density,
// texts, colours and pixels. Two 64-bit hashes of different seeds: most
// screens are drawn again by later steps, and hashing every one of them
// with a cryptographic hash took a quarter of the bank's building time.
QByteArray pixelKey(const QImage &image)
{
    const QByteArray head = QStringLiteral("%1x%2 %3 %4 %5")
                                .arg(image.width())
                                .arg(image.height())
                                .arg(int(image.format()))
                                .arg(image.devicePixelRatio())
                                .arg(image.text())
                                .toUtf8();
    const QList<QRgb> colours = image.colorTable();
    const qsizetype lineBytes = (qsizetype(image.width()) * image.depth() + 7) / 8;
    size_t hashes[2] = {0x9e3779b97f4a7c15u, 0xc2b2ae3d27d4eb4fu};
    for (size_t &h : hashes) {
        h = qHashBits(head.constData(), size_t(head.size()), h);
        h = qHashBits(colours.constData(), size_t(colours.size()) * sizeof(QRgb), h);
        for (int y = 0; y < image.height(); ++y)
            h = qHashBits(image.constScanLine(y), size_t(lineBytes), h);
    }
    return QByteArray(reinterpret_cast<const char *>(hashes), sizeof(hashes));
}

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
}

QString fourDigits(int v)
{
    return QStringLiteral("%1").arg(v, 4, 10, QChar(u'0'));
}

// Tab table geometry of our dialogs, twips relative to the dialog picture.
constexpr int TabRowTop = 34 * 15;
constexpr int TabHeight = 22 * 15;
constexpr int TabLeft = 12 * 15;
constexpr int TabPitch = 76 * 15;

} // namespace

BankBuilder::BankBuilder(Pictures pictures)
    : m_encodePictures(pictures == Pictures::Encoded)
{
    m_tabLines.reserve(21);
}

int BankBuilder::text(const QString &t)
{
    const int found = m_texts.indexOf(t);
    if (found >= 0)
        return found + 1;
    m_texts.append(t);
    Q_ASSERT(m_texts.size() <= 999);
    return m_texts.size();
}

QString BankBuilder::store(const QImage &image, int &counter)
{
    // Most steps draw a screen an earlier step drew already; telling them
    // apart by their pixels spares compressing each one again, which is
    // what building the bank spends most of its time on.
    const QByteArray key = pixelKey(image);
    const auto it = m_byContent.constFind(key);
    if (it != m_byContent.constEnd())
        return it.value();
    const QString id = QString::number(counter++);
    m_byContent.insert(key, id);
    if (m_encodePictures)
        m_pictures.insert(id, png(image));
    return id;
}

QString BankBuilder::screenId(const Scene &scene)
{
    QStringList captions;
    const QString id = store(art::screen(scene, &captions), m_nextScreen);
    m_captions.insert(id, captions);
    if (!m_scenes.contains(id))
        m_scenes.insert(id, scene);
    return id;
}

QString BankBuilder::dialogId(const art::Dialog &d)
{
    QStringList captions;
    const QString id = store(art::dialog(d, &captions), m_nextPicture);
    m_captions.insert(id, captions);
    if (!m_dialogs.contains(id))
        m_dialogs.insert(id, d);
    return id;
}

const Scene *BankBuilder::scene(const QString &pictureId) const
{
    const auto it = m_scenes.constFind(pictureId);
    return it == m_scenes.constEnd() ? nullptr : &it.value();
}

const art::Dialog *BankBuilder::dialog(const QString &pictureId) const
{
    const auto it = m_dialogs.constFind(pictureId);
    return it == m_dialogs.constEnd() ? nullptr : &it.value();
}

QString BankBuilder::pictureId(const QImage &image, const QStringList &captions)
{
    const QString id = store(image, m_nextPicture);
    if (!captions.isEmpty())
        m_captions.insert(id, captions);
    return id;
}

void BankBuilder::examPicture(const QString &name, const QImage &image)
{
    if (m_encodePictures)
        m_examPictures.insert(name, png(image));
}

int BankBuilder::cursor(const QByteArray &file)
{
    for (auto it = m_cursors.constBegin(); it != m_cursors.constEnd(); ++it) {
        if (it.value() == file)
            return it.key();
    }
    const int number = ShippedCursors + int(m_cursors.size()) + 1;
    Q_ASSERT(number <= 99);
    m_cursors.insert(number, file);
    return number;
}

QChar BankBuilder::dialogTable(const std::function<art::Dialog(int)> &page, int tabCount)
{
    Q_ASSERT(tabCount >= 1 && tabCount <= 12);
    // character 1 not read, 2 the count, 3-6 row top, 7-9 tab height
    QString line = QStringLiteral("T") + RecordBuilder::countChar(tabCount) +
                   fourDigits(TabRowTop) + QStringLiteral("%1").arg(TabHeight, 3, 10, QChar(u'0'));
    for (int i = 1; i <= 13; ++i) {
        // tab i: picture id at 10i, Left at 10i+6; the slot after the last
        // tab gives the last tab its width
        const QString id = i <= tabCount ? dialogId(page(i)) : QStringLiteral("000000");
        const int left = i <= tabCount + 1 ? TabLeft + (i - 1) * TabPitch : 0;
        line += id + fourDigits(left);
    }
    // back hot spot: Left 140-143, Top 144-147, Width 148-151; its Height is
    // read from characters 142-145, so Left ends in "04" and Top begins with
    // "50" to give 450 twips over the button that leaves the dialog, the
    // last of its foot.
    const art::Dialog first = page(1);
    Q_ASSERT(!first.foot.isEmpty());
    const QRect leave = art::dialogButton(first, int(first.foot.size()) - 1);
    const int backLeft = (leave.left() * 15 / 100) * 100 + 4;
    const int backTop = 5010;
    Q_ASSERT(leave.top() * 15 == backTop);
    line += fourDigits(backLeft) + fourDigits(backTop) + fourDigits(leave.width() * 15);
    const int found = m_tabLines.indexOf(line);
    if (found >= 0)
        return QChar(char16_t(u'A' + found));
    Q_ASSERT(m_tabLines.size() < 21);
    m_tabLines.append(line);
    return QChar(char16_t(u'A' + m_tabLines.size() - 1));
}

void BankBuilder::add(int unit, const QString &family, const QString &task,
                      QList<RecordBuilder> steps)
{
    BankQuestion q;
    q.unit = unit;
    q.family = family;
    q.task = task;
    for (int i = 0; i < steps.size(); ++i)
        q.records.append(kit::hintClearOfDropDown(*this, steps[i].stepNumber(i + 1)).text());
    m_questions.append(q);
}

QStringList menuFileLines()
{
    // Four blocks of nine groups of fifteen lines. Line 1 of a group is not
    // read; then per cascading entry its caption and sub-menu list, and the
    // first-level lists between them. "0" means absent.
    auto group = [](const QString &inde1, const QString &main2, const QString &sub2,
                    const QString &inde2) {
        return QStringList{
            QStringLiteral("#"), // not read
            QStringLiteral("0"), // cascading entry 1
            QStringLiteral("0"), // its sub-menu
            inde1,               // first-level list 1
            main2,               // cascading entry 2
            sub2,                // its sub-menu
            inde2,               // first-level list 2
            QStringLiteral("0"),
            QStringLiteral("0"),
            QStringLiteral("0"), // entry 3, list 3
            QStringLiteral("0"),
            QStringLiteral("0"), // entry 4
            QStringLiteral("0"),
            QStringLiteral("0"), // entry 5
            QStringLiteral("0"), // list 4
        };
    };
    const QStringList empty =
        group(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    QList<QStringList> blocks[4];
    for (auto &b : blocks)
        for (int g = 0; g < 9; ++g)
            b.append(empty);
    // block 1 (codes 3xyz): group 1 the slide thumbnail menu
    blocks[0][0] = group(QStringLiteral("剪切|复制|粘贴|-|新建幻灯片|复制幻灯片|删除幻灯片|新增节"),
                         QStringLiteral("版式"),
                         QStringLiteral("标题幻灯片|标题和内容|节标题|两栏内容|仅标题|空白"),
                         QStringLiteral("重设幻灯片|设置背景格式...|-|隐藏幻灯片"));
    // As in every menu of the bank, an entry that opens a sub-menu is a
    // cascading entry (the menu draws its arrow) and one that opens a dialog
    // ends in "...".
    // group 2 a section's header in the thumbnail pane
    blocks[0][1] = group(QStringLiteral("重命名节|删除节|删除节和幻灯片|删除所有节|-|全部折叠|全部展开"),
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    // block 2 (codes 4xyz): group 1 text box, group 2 picture. The text's
    // bullets and numbering are sub-menus (cascading entries 2 and 3), its
    // hyperlink a dialog.
    blocks[1][0] =
        group(QStringLiteral("剪切|复制|粘贴|-|字体...|段落..."), QStringLiteral("项目符号"),
              QStringLiteral("无|实心圆|空心圆|实心方块|空心方块|菱形|箭头|对勾|-|"
                             "项目符号和编号..."),
              QStringLiteral("0"));
    blocks[1][0][8 - 1] = QStringLiteral("编号");
    blocks[1][0][9 - 1] = QStringLiteral("无|1. 2. 3.|1) 2) 3)|I. II. III.|A. B. C.|a) b) c)|"
                                         "a. b. c.|i. ii. iii.|-|项目符号和编号...");
    blocks[1][0][10 - 1] = QStringLiteral("-|超链接...|-|设置形状格式...");
    // The picture's menu is the same as pop-up panel 2303 shows it (u2q15).
    blocks[1][1] =
        group(QStringLiteral("剪切|复制|粘贴|-|更改图片...|-|组合"), QStringLiteral("置于顶层"),
              QStringLiteral("置于顶层|上移一层"), QStringLiteral("0"));
    blocks[1][1][8 - 1] = QStringLiteral("置于底层");
    blocks[1][1][9 - 1] = QStringLiteral("置于底层|下移一层");
    blocks[1][1][10 - 1] =
        QStringLiteral("-|超链接...|-|另存为图片...|-|大小和位置...|设置图片格式...");
    // group 9 text that carries a hyperlink: its own entries in place of
    // 超链接...
    blocks[1][8] = group(QStringLiteral("剪切|复制|粘贴|-|编辑超链接...|打开超链接|复制超链接|"
                                        "取消超链接"),
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    // block 3 (codes 5xyz): group 1 the canvas
    blocks[2][0] = group(QStringLiteral("粘贴|-|网格和参考线...|设置背景格式..."),
                         QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"));
    // block 4 (menu references "RA"): group 1 the notes pane
    blocks[3][0] = group(QStringLiteral("剪切|复制|粘贴|-|全选"), QStringLiteral("0"),
                         QStringLiteral("0"), QStringLiteral("字体...|段落..."));
    QStringList lines;
    for (auto &b : blocks)
        for (const QStringList &g : b)
            lines += g;
    return lines;
}

namespace {

class Writer
{
public:
    explicit Writer(const QString &root) : m_root(root) {}

    bool bytes(const QString &relative, const QByteArray &content)
    {
        const QString path = m_root + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QString error;
        if (!safefile::write(path, content, &error)) {
            m_error = QStringLiteral("%1: %2").arg(path, error);
            return false;
        }
        return true;
    }

    bool lines(const QString &relative, const QStringList &lines)
    {
        QByteArray content;
        for (const QString &l : lines) {
            if (!encodable(relative, l))
                return false;
            content += gbk::encode(l) + "\r\n";
        }
        return bytes(relative, content);
    }

    // A whole text file in GBK as it is (a help page).
    bool page(const QString &relative, const QString &text)
    {
        return encodable(relative, text) && bytes(relative, gbk::encode(text));
    }

    bool infoLines(const QString &relative, const QStringList &lines)
    {
        QByteArray content;
        for (const QString &l : lines) {
            if (!encodable(relative, l))
                return false;
            content += infocode::encodeLine(l) + "\r\n";
        }
        return bytes(relative, content);
    }

    // The program reads every text of the bank through the GBK code page: a
    // character it cannot hold would reach the candidate as "?", so the
    // bank is not written at all and the text is named.
    bool encodable(const QString &relative, const QString &text)
    {
        bool ok = false;
        gbk::encode(text, &ok);
        if (!ok)
            m_error = QStringLiteral("%1: a character the GBK code page cannot hold in “%2”")
                          .arg(relative, text.left(200));
        return ok;
    }

    // A picture of more pixels per point goes with its one-pixel picture,
    // which screens of one pixel per point read instead.
    bool picture(const QString &relative, const QImage &image)
    {
        const QByteArray file = png(image);
        if (!bytes(relative, file))
            return false;
        return image.devicePixelRatio() == 1.0 ||
               bytes(picturefile::onePixelPath(relative),
                     png(picturefile::onePixelPicture(image, file)));
    }

    QString error() const { return m_error; }

private:
    QString m_root;
    QString m_error;
};

QStringList unitTitles()
{
    QStringList titles;
    for (const Unit &u : units())
        titles << u.title;
    return titles;
}

// Removes the generated files of a folder (it holds nothing else).
void clearFolder(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        return;
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

bool writeExamData(Writer &w)
{
    const QString dir = QStringLiteral("examdata/");
    QList<int> tabs = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18};
    for (int tab : tabs) {
        const QString tt = twoDigits(tab);
        if (!w.picture(dir + QStringLiteral("0000") + tt + QStringLiteral(".mxy"),
                       art::ribbonStrip(tab)))
            return false;
        for (const auto &h : layoutsource::tabHotSpots(tab)) {
            if (h.twips.width() <= 0 || h.twips.height() <= 0)
                continue;
            const QString id = tt + twoDigits(h.index);
            if (!w.picture(dir + id + QStringLiteral("88.mxy"),
                           art::hotSpotPicture(tab, h.index, false)) ||
                !w.picture(dir + id + QStringLiteral("99.mxy"),
                           art::hotSpotPicture(tab, h.index, true)))
                return false;
        }
    }
    for (const auto &h : layoutsource::fixedHotSpots()) {
        if (h.index == 96)
            continue; // the band has no hover picture
        const QString id = QStringLiteral("00") + twoDigits(h.index);
        if (!w.picture(dir + id + QStringLiteral("88.mxy"),
                       art::hotSpotPicture(1, h.index, false)) ||
            !w.picture(dir + id + QStringLiteral("99.mxy"), art::hotSpotPicture(1, h.index, true)))
            return false;
    }
    for (int key : layoutsource::level1Keys()) {
        const QList<layoutsource::HotSpot> items = layoutsource::level1Items(key);
        const QString id = fourDigits(key);
        if (!w.picture(dir + id + QStringLiteral("00.mxy"), art::level1Panel(key, items)))
            return false;
        // The demonstration shows the "pressed picture" of every tool it
        // opens a panel of, a pop-up of the screen too, at the ribbon hot
        // spot its last two digits number; no ribbon button is pressed for
        // a pop-up, so its picture shows nothing.
        if (key >= 2000) {
            QImage nothing(1, 1, QImage::Format_ARGB32);
            nothing.fill(Qt::transparent);
            if (!w.picture(dir + id + QStringLiteral("99.mxy"), nothing))
                return false;
        }
        for (const auto &h : items) {
            if (h.index > 99 || h.twips.width() <= 0)
                continue;
            if (!w.picture(dir + id + twoDigits(h.index) + QStringLiteral(".mxy"),
                           art::itemHover(key, items, h.index, false)))
                return false;
        }
    }
    // Shared highlight sets: the colour palettes of several tools take the
    // pictures of tool 101 (which has no panel of its own), and the big shape
    // gallery shows items 88 and 99 up from the set of tool 137.
    for (int item = 1; item <= 99; ++item) {
        for (int tool : {125, 152, 156}) {
            const QList<layoutsource::HotSpot> items = layoutsource::level1Items(tool);
            const auto it =
                std::find_if(items.begin(), items.end(),
                             [item](const layoutsource::HotSpot &h) { return h.index == item; });
            if (it == items.end() || it->twips.width() <= 0)
                continue;
            if (!w.picture(dir + QStringLiteral("0101") + twoDigits(item) + QStringLiteral(".mxy"),
                           art::itemHighlight(it->twips)))
                return false;
            break;
        }
    }
    for (int suffix = 0; suffix <= 99; ++suffix)
        if (!w.picture(dir + QStringLiteral("0137") + twoDigits(suffix) + QStringLiteral(".mxy"),
                       art::itemHighlight(QRect(0, 0, 300, 300))))
            return false;
    for (int key : layoutsource::level2Keys()) {
        const QList<layoutsource::HotSpot> items = layoutsource::level2Items(key);
        const QString code = QStringLiteral("%1").arg(key, 6, 10, QChar(u'0'));
        if (!w.picture(dir + code + QStringLiteral("00.mxy"), art::level2Panel(key, items)))
            return false;
        for (const auto &h : items) {
            if (h.index > 99 || h.twips.width() <= 0)
                continue;
            if (!w.picture(dir + code + twoDigits(h.index) + QStringLiteral(".mxy"),
                           art::itemHover(key, items, h.index, true)))
                return false;
        }
    }
    // The sub-menus the editor shows as a gallery (the slide layouts): a
    // picture for every entry, named by the menu code that names it.
    const QStringList menus = menuFileLines();
    for (int block = 1; block <= 4; ++block) {
        for (int group = 1; group <= 9; ++group) {
            const menufile::ContextMenuLayout menu =
                menufile::buildMenu(menufile::groupFromLines(menus, block, group));
            for (int n = 0; n < int(menu.mains.size()); ++n) {
                if (!menu.mains[n].present)
                    continue;
                // separators keep their places and have no picture
                const QStringList &entries = menu.mains[n].list.entries;
                QList<std::pair<int, QImage>> pictures;
                bool every = true;
                for (int i = 0; i < entries.size() && every; ++i) {
                    if (menufile::MenuList::isSeparator(entries[i]))
                        continue;
                    pictures.append({i, art::slideLayoutThumbnail(entries[i])});
                    every = !pictures.last().second.isNull();
                }
                if (!every || pictures.isEmpty())
                    continue;
                for (const auto &[i, picture] : pictures)
                    if (!w.picture(dir +
                                       menufile::entryPictureName(block, group,
                                                                  menufile::SubPosition[n], i) +
                                       QStringLiteral(".mxy"),
                                   picture))
                        return false;
            }
        }
    }
    return true;
}

QStringList textStyles()
{
    QStringList lines;
    // The faces the slides are drawn in, so that a text box set in one of
    // them looks like the slide's text.
    const QStringList fonts = {art::faceFamily(QStringLiteral("宋体")),
                               art::faceFamily(QStringLiteral("黑体")),
                               art::faceFamily(QStringLiteral("楷体")),
                               QStringLiteral("仿宋"),
                               QStringLiteral("WenQuanYi Micro Hei"),
                               QStringLiteral("Arial"),
                               QStringLiteral("Times New Roman"),
                               QStringLiteral("宋体"),
                               QStringLiteral("宋体"),
                               QStringLiteral("宋体")};
    for (const QString &f : fonts)
        lines.append(QStringLiteral("F") + f);
    const int colours[10][3] = {{0, 0, 0},       {192, 0, 0},    {31, 73, 125}, {0, 112, 192},
                                {0, 176, 80},    {112, 48, 160}, {255, 192, 0}, {127, 127, 127},
                                {255, 255, 255}, {0, 0, 0}};
    auto rgb = [](const int *c) {
        return QStringLiteral("C%1%2%3")
            .arg(c[0], 3, 10, QChar(u'0'))
            .arg(c[1], 3, 10, QChar(u'0'))
            .arg(c[2], 3, 10, QChar(u'0'));
    };
    for (const auto &c : colours)
        lines.append(rgb(c));
    // 5: the ground of a table's banded row, as the slides draw a table, so
    // that a cell typed into keeps its look.
    const int backgrounds[10][3] = {
        {255, 255, 255}, {255, 255, 204}, {221, 235, 247}, {242, 242, 242}, {0, 0, 0},
        {207, 213, 234}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}};
    for (const auto &c : backgrounds)
        lines.append(rgb(c));
    while (lines.size() < 41)
        lines.append(QStringLiteral("0"));
    return lines;
}

} // namespace

QList<Unit> units()
{
    return {
        {QStringLiteral("幻灯片与视图"),
         QStringLiteral(
             "选择、新建、删除和移动幻灯片，使用快捷菜单和快捷键，切换视图，放映演示文稿。")},
        {QStringLiteral("文本的输入与格式"),
         QStringLiteral(
             "在标题、备注、文本框和对话框中输入文字，查找与替换，设置字体、字号和大小写，"
             "设置段落、项目符号和编号，插入符号、日期和幻灯片编号，设置页眉和页脚，撤消与"
             "保存，新建批注，拼写检查。")},
        {QStringLiteral("图形、图片与放映"),
         QStringLiteral(
             "选择和拖动形状与图片，设置形状轮廓和形状效果，插入表格，使用对话框的选项卡，"
             "应用主题和背景样式，设置切换效果和动画，放映幻灯片。")},
        {QStringLiteral("综合练习"),
         QStringLiteral("综合运用各单元的操作：在幻灯片浏览视图和放映中操作，用鼠标右键、中键和键盘"
                        "完成操作，向各个方向框选和拖动形状与图片，在对话框和窗格的下拉列表中选择，"
                        "替换、撤消、剪切与另存为，删除批注。")},
        {QStringLiteral("幻灯片放映与输出"),
         QStringLiteral("设置放映方式，新建和放映自定义放映，排练计时，在放映中用笔书写，打印、"
                        "导出和另存为演示文稿。")},
        {QStringLiteral("对象、链接与媒体"),
         QStringLiteral("插入图表和智能图形并设置其样式与颜色，插入和设置艺术字，插入音频和视频，"
                        "为文字和图片添加超链接，为对象设置单击和鼠标悬停时的动作。")},
        {QStringLiteral("母版、切换与动画"),
         QStringLiteral("编辑幻灯片母版，插入版式和占位符，编辑讲义母版和备注母版，设置幻灯片大小和"
                        "页面，设置切换的声音、持续时间和换片方式，添加进入、强调和退出动画，设置"
                        "动画的持续时间和延迟，调整动画顺序。")},
        {QStringLiteral("形状的格式与排列"),
         QStringLiteral("绘制矩形和椭圆，设置形状填充、形状样式和形状轮廓，旋转和翻转形状，对齐、"
                        "分布和组合形状，调整叠放次序。")},
        {QStringLiteral("文字格式"),
         QStringLiteral("设置字体颜色和字符间距，更改文字方向，提高和降低列表级别，设置段前和段后"
                        "间距，使用格式刷，分栏，在“项目符号和编号”对话框中设置项目符号和起始"
                        "编号。")},
        {QStringLiteral("图表、智能图形与设计"),
         QStringLiteral("更改图表类型，编辑图表数据，添加图表元素，在智能图形中添加形状和输入文字，"
                        "设置艺术字的阴影和转换效果，编辑、取消超链接和链接到电子邮件地址，绘制动作"
                        "按钮，设置主题的颜色和字体，隐藏背景图形，设置背景的渐变和纹理填充。")},
        {QStringLiteral("视图、放映控制与输出"),
         QStringLiteral("在大纲视图和备注页视图中输入文字，使用演示者视图，放映时黑屏、白屏和定位"
                        "幻灯片，使用荧光笔和橡皮擦，创建视频和打包成 CD，设置属性和密码，添加"
                        "强调和退出动画，删除动画，重用其他演示文稿中的幻灯片。")},
        {QStringLiteral("图片的插入与格式"),
         QStringLiteral("从文件插入图片，应用图片样式，更改图片颜色，设置艺术效果，将图片裁剪为形状或按"
                        "纵横比裁剪，输入图片的高度，重设图片和大小。")},
        {QStringLiteral("表格"),
         QStringLiteral("插入表格，应用表格样式，在表格中插入行和列，合并单元格，设置表格的"
                        "边框。")},
        {QStringLiteral("动画效果与媒体播放"),
         QStringLiteral("设置音频和视频的开始方式、循环播放、放映时隐藏和剪裁，添加动作路径，"
                        "设置动画的效果选项、计时和触发器，使用动画刷，调整动画顺序。")},
    };
}

namespace {

// A face that is missing would silently give way to another one, and a
// 黑体 title would look like the theme's own: nothing is drawn or written.
bool facesInstalled(QString *error)
{
    const QStringList missingFaces = art::missingFaces(QFontDatabase::families());
    if (missingFaces.isEmpty())
        return true;
    if (error)
        *error = QStringLiteral("the pictures need fonts that are not installed: %1 "
                                "(scripts/deps.sh installs them)")
                     .arg(missingFaces.join(QStringLiteral("; ")));
    return false;
}

bool writeBuilt(const BankBuilder &b, const QString &programDir, QString *error);

} // namespace

bool writeSampleBank(const QString &programDir, QString *error)
{
    if (!facesInstalled(error))
        return false;
    BankBuilder b;
    addSampleQuestions(b);
    return writeBuilt(b, programDir, error);
}

bool writeSampleBank(const BankBuilder &built, const QString &programDir, QString *error)
{
    return facesInstalled(error) && writeBuilt(built, programDir, error);
}

namespace {

bool writeBuilt(const BankBuilder &b, const QString &programDir, QString *error)
{
    // the default first screen of a question
    Scene start;
    start.title = QStringLiteral("年度工作汇报");
    const QByteArray startScreen = png(art::screen(start));

    Writer w(programDir);
    const QString data = QString::fromLatin1(DataFolderName) + u'/';
    clearFolder(programDir + QStringLiteral("/examdata"));
    clearFolder(programDir + u'/' + QString::fromLatin1(DataFolderName));
    QDir(programDir).mkpath(QStringLiteral("ksdata"));

    bool ok = true;
    // program information: module name, short name, data folder, module number, unit titles
    QStringList info = {QStringLiteral("演示文稿"), QStringLiteral("演示文稿模块练习"),
                        QString::fromLatin1(DataFolderName), twoDigits(ModuleNumber)};
    info += unitTitles();
    while (info.size() < 25)
        info.append(QString());
    ok = ok && w.infoLines(QStringLiteral("ver.txt"), info);
    ok = ok && w.lines(QStringLiteral("sMenu.sys"), menuFileLines());
    // cursors: ico01 dragging, ico02 cross, ico03 hand, ico04 and ico05
    // arrows, then the questions' own
    for (int i = 1; i <= ShippedCursors; ++i)
        ok = ok && w.bytes(QStringLiteral("ico%1.CUR").arg(twoDigits(i)),
                           skins::cursorFile(i == 1   ? 1
                                             : i == 2 ? 2
                                             : i == 3 ? 0
                                                      : 3));
    for (auto it = b.cursors().constBegin(); ok && it != b.cursors().constEnd(); ++it)
        ok = w.bytes(QStringLiteral("ico%1.CUR").arg(twoDigits(it.key())), it.value());
    ok = ok && writeExamData(w);

    // module information: entries 0.. of the product texts and links
    const QStringList moduleInfo = {
        QStringLiteral("Quenvard"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("示例题库编写组"),
        QStringLiteral("Vantor1"),
        QStringLiteral("Nordevik练习系统"),
        // No telephone, messaging number or web site: the sample bank has
        // no such service, and the home page names none.
        QString(),
        QString(),
        QStringLiteral("vemo"),
        QString(),
        QString(),
        QStringLiteral("vemo"),
        QString(),
    };
    ok = ok && w.infoLines(data + QStringLiteral("288901.mxy"), moduleInfo);
    ok = ok && w.lines(data + QStringLiteral("288899.mxy"), {twoDigits(ModuleNumber)});
    ok = ok && w.lines(data + QStringLiteral("288895.mxy"), {QStringLiteral("202612120000")});
    ok = ok && w.lines(data + QStringLiteral("288892.mxy"), {QStringLiteral("0")});
    ok = ok && w.lines(data + QStringLiteral("288905.mxy"), textStyles());
    QStringList tabLines = b.tabLines();
    while (tabLines.size() < 21)
        tabLines.append(QStringLiteral("0"));
    ok = ok && w.lines(data + QStringLiteral("288906.mxy"), tabLines);
    QStringList texts;
    for (int i = 0; i < b.stepTexts().size(); ++i)
        texts.append(QStringLiteral("%1").arg(i + 1, 3, 10, QChar(u'0')) + b.stepTexts()[i]);
    ok = ok && w.lines(data + QStringLiteral("288890.mxy"), texts);

    // per-unit files and the paper list
    QList<QStringList> unitTasks(UnitCount);
    QList<QStringList> unitSteps(UnitCount);
    QStringList codes;
    for (const BankQuestion &q : b.questions()) {
        const int item = unitTasks[q.unit].size() + 1;
        const QString code = twoDigits(q.unit) + twoDigits(item);
        codes.append(code);
        unitTasks[q.unit].append(code + twoDigits(q.records.size()) + q.task);
        unitSteps[q.unit] += q.records;
    }
    QString counts;
    for (int u = 0; u < UnitCount; ++u) {
        ok = ok && w.lines(data + QStringLiteral("%1.mxy").arg(288820 + u), unitSteps[u]);
        ok = ok && w.lines(data + QStringLiteral("%1.mxy").arg(288870 + u), unitTasks[u]);
        counts += twoDigits(unitTasks[u].size());
    }
    // The record folder starts as a candidate who has done nothing yet: no
    // saved random paper, no bookmark, no exam taken, no input method,
    // nothing learned. The home page and the exercise start read these files
    // and report each failed read of a missing one; only the progress file is
    // created by the home page. Files already there are the candidate's and
    // stay.
    const QString records = QStringLiteral("ksdata/");
    auto missing = [&](const QString &name) {
        return !QFile::exists(programDir + u'/' + records + name + QStringLiteral(".mxy"));
    };
    // saved random papers; bookmarks and wrong questions with their flags
    for (const char *name : {"288891", "288862", "288872", "288863", "288873"})
        if (missing(QLatin1String(name)))
            ok =
                ok && w.bytes(records + QLatin1String(name) + QStringLiteral(".mxy"), QByteArray());
    if (missing(QStringLiteral("288892"))) {
        QStringList results;
        for (int slot = 0; slot < 30; ++slot)
            results << QStringLiteral("您还未考试！") << QStringLiteral("0") << QStringLiteral("E");
        ok = ok && w.lines(records + QStringLiteral("288892.mxy"), results);
    }
    if (missing(QStringLiteral("288890")))
        ok = ok && w.lines(records + QStringLiteral("288890.mxy"), {QStringLiteral("0")});
    // The advertisement line of the home page (the update dialog replaces it
    // with the one it downloads): text, colour, link.
    if (missing(QStringLiteral("170100")))
        ok =
            ok && w.lines(records + QStringLiteral("170100.mxy"),
                          {QStringLiteral("欢迎使用演示文稿模块练习，祝您考试顺利！"),
                           QStringLiteral("&H2A7BE0"), QStringLiteral("https://www.example.com/")});
    if (missing(QStringLiteral("288893"))) {
        // the home page's own layout: 25 unit lines and one empty line
        QStringList progress;
        for (int u = 0; u < 25; ++u)
            progress.append(
                QString(u < UnitCount ? std::min<int>(unitTasks[u].size(), 42) : 0, u'F'));
        progress.append(QString());
        ok = ok && w.lines(records + QStringLiteral("288893.mxy"), progress);
    }

    // Eight fixed papers: four sprint papers and four mock papers, each set
    // across the module.
    constexpr int PaperCount = 8;
    constexpr int PaperSize = 40;
    QStringList paperLines = {twoDigits(PaperCount) + twoDigits(UnitCount), counts};
    for (const QStringList &paper :
         papers::compose(papers::paperQuestions(codes), PaperCount, PaperSize)) {
        if (paper.size() < PaperSize) {
            if (error)
                *error = QStringLiteral("too few questions for a paper of %1").arg(PaperSize);
            return false;
        }
        paperLines.append(paper.join(QString()));
    }
    ok = ok && w.lines(data + QStringLiteral("288891.mxy"), paperLines);

    // pictures
    ok = ok && w.bytes(data + QStringLiteral("300000.mxy"), startScreen);
    for (auto it = b.pictures().constBegin(); ok && it != b.pictures().constEnd(); ++it)
        ok = w.bytes(data + it.key() + QStringLiteral(".mxy"), it.value());
    for (auto it = b.examPictures().constBegin(); ok && it != b.examPictures().constEnd(); ++it)
        ok = w.bytes(QStringLiteral("examdata/") + it.key() + QStringLiteral(".mxy"), it.value());
    const QMap<QString, QImage> skinPictures = skins::pictures();
    for (auto it = skinPictures.constBegin(); ok && it != skinPictures.constEnd(); ++it)
        ok = w.picture(data + it.key() + QStringLiteral(".mxy"), it.value());
    ok = ok && w.bytes(data + QStringLiteral("9l0015.mxy"), skins::cursorFile(0));
    const QMap<QString, QString> help = help::pages();
    for (auto it = help.constBegin(); ok && it != help.constEnd(); ++it)
        ok = w.page(data + it.key() + QStringLiteral(".mxy"), it.value());

    if (!ok && error)
        *error = w.error();
    return ok;
}

} // namespace

} // namespace samplebank

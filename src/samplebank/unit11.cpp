// The unit of pictures: a picture inserted from a file and what the
// picture's 格式 tab does to it (its style and colour, its crop, its size,
// and its reset).

#include "artkit.h"
#include "objectkit.h"
#include "questionkit.h"
#include "skins.h"

#include "common/picturefile.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace samplebank {

namespace {

using namespace kit;

// The unit's place among the bank's units.
constexpr int PicturesUnit = 11;

// The 插入 tab's 图片 button, which opens the 插入图片 dialog.
constexpr int PictureTool = 205;

// ---- the picture on the slide ----------------------------------------------

// The slide shows 12 厘米 by 8 厘米 of picture as 170 by 113 pixels (a
// slide 33.87 厘米 wide drawn 480 pixels wide).
const QRect PicturePx(367, 296, 170, 113);

QString centimetres(double cm)
{
    return QString::number(cm, 'g', 4) + QStringLiteral(" 厘米");
}

QImage plainPhoto(QSize size = PicturePx.size())
{
    return art::photo(size, 1).convertToFormat(QImage::Format_ARGB32);
}

QImage greyed(const QImage &picture)
{
    return picture.convertToFormat(QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_ARGB32);
}

// 简单框架，白色: a white frame inside the picture's edge, a hair-line round
// it and a soft shadow under its lower right.
QImage whiteFramed(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QRect all = image.rect();
    p.fillRect(all.adjusted(3, 3, 0, 0), QColor(0, 0, 0, 60));
    p.fillRect(all.adjusted(0, 0, -3, -3), Qt::white);
    p.drawImage(all.adjusted(7, 7, -10, -10), picture);
    p.setPen(QColor(0xbf, 0xbf, 0xbf));
    p.drawRect(all.adjusted(0, 0, -4, -4));
    return image;
}

// The picture cut to the ellipse of its box: what lies outside shows the
// slide.
QImage ellipseCut(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setClipPath(ellipse);
    p.drawImage(0, 0, picture);
    return image;
}

// The slide pictures are inserted on: a new slide with its title typed.
Scene pictureSlide(const QString &title)
{
    Scene s = emptySlide();
    s.title = title;
    s.body = {QStringLiteral(" ")};
    return s;
}

// s with `picture` standing on its slide at px, selected where selected.
Scene withPicture(Scene s, const QRect &px, const QImage &picture, bool selected = true)
{
    Mark m{Mark::Photo, px, {}};
    m.picture = picture;
    s.marks += m;
    return selected ? withSelections(s, {px}) : s;
}

// ---- the picture's 格式 tab --------------------------------------------------

// The tab as the editor shows it once a picture is selected: 调整 (删除背景,
// 更正, 颜色, 艺术效果, and the column of 压缩图片, 更改图片 and the split
// 重设图片), 图片样式 (the gallery and the column of 图片边框, 图片效果,
// 图片版式), 排列 and 大小 (the split 裁剪 and the 高度 and 宽度 boxes).
// The window's layout places no hot spot on it: every step on it is a
// click on what it draws.
const QRect ColourButton(102, 58, 44, 78);
const QRect ResetButton(200, 102, 62, 22);
const QRect ResetArrow(262, 102, 14, 22);
const QRect StyleGallery(284, 60, 300, 74);
const QRect CropButton(826, 58, 42, 40);
const QRect CropArrow(826, 98, 42, 38);
const QRect HeightBox(908, 62, 78, 22);
const QRect WidthBox(908, 92, 78, 22);

// The styles the gallery shows on the tab, the first six of its list.
const QStringList &pictureStyles()
{
    static const QStringList s = {
        QStringLiteral("简单框架，白色"), QStringLiteral("棱台亚光，白色"),
        QStringLiteral("金属框架"),       QStringLiteral("矩形投影"),
        QStringLiteral("映像圆角矩形"),   QStringLiteral("柔化边缘矩形")};
    return s;
}

QRect styleCell(int i)
{
    return QRect(StyleGallery.left() + 4 + i * 49, StyleGallery.top() + 6, 46, 62);
}

// A cell's miniature: the photo as the style frames it.
QImage styleMiniature(int i, QSize size)
{
    const QImage photo = plainPhoto(size - QSize(8, 8));
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect in(4, 4, photo.width(), photo.height());
    switch (i) {
    case 0:
        p.drawImage(in, whiteFramed(photo));
        break;
    case 1:
        p.fillRect(in, QColor(0xee, 0xee, 0xee));
        p.drawImage(in.adjusted(4, 4, -4, -4), photo);
        break;
    case 2:
        p.fillRect(in, QColor(0x9a, 0x9a, 0x9a));
        p.drawImage(in.adjusted(3, 3, -3, -3), photo);
        break;
    case 3:
        p.fillRect(in.translated(2, 2), QColor(0x80, 0x80, 0x80));
        p.drawImage(in.adjusted(0, 0, -2, -2), photo);
        break;
    case 4: {
        QPainterPath r;
        r.addRoundedRect(QRectF(in).adjusted(0, 0, 0, -8), 6, 6);
        p.setClipPath(r);
        p.drawImage(in.topLeft(), photo);
        p.setClipping(false);
        p.setOpacity(0.35);
        p.drawImage(QRect(in.left(), in.bottom() - 6, in.width(), 7),
                    photo.mirrored(false, true).copy(0, 0, photo.width(), 7));
        break;
    }
    default: {
        p.drawImage(in, photo);
        p.setPen(QPen(QColor(255, 255, 255, 170), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(in.adjusted(1, 1, -2, -2));
        break;
    }
    }
    return image;
}

struct FormatTabState
{
    QString height = centimetres(8);
    QString width = centimetres(12);
};

// The picture's 格式 tab in front, over the whole top of the window, its
// gallery cells named where the pointer rests on them.
QImage pictureFormatStrip(const FormatTabState &state, QStringList *captions)
{
    using art::OwnTabButton;
    const QString blank(u' ');
    const QList<art::OwnTabGroup> groups = {
        {QStringLiteral("调整"),
         {{QStringLiteral("删除背景"), QRect(8, 58, 50, 78)},
          {QStringLiteral("更正 ▾"), QRect(58, 58, 44, 78)},
          {QStringLiteral("颜色 ▾"), ColourButton},
          {QStringLiteral("艺术效果 ▾"), QRect(146, 58, 52, 78)},
          {QStringLiteral("压缩图片"), QRect(200, 58, 76, 22)},
          {QStringLiteral("更改图片"), QRect(200, 80, 76, 22)},
          {QStringLiteral("重设图片"), ResetButton}}},
        {QStringLiteral("图片样式"),
         {{blank, StyleGallery},
          {QStringLiteral("图片边框 ▾"), QRect(606, 58, 82, 22)},
          {QStringLiteral("图片效果 ▾"), QRect(606, 80, 82, 22)},
          {QStringLiteral("图片版式 ▾"), QRect(606, 102, 82, 22)}}},
        {QStringLiteral("排列"),
         {{QStringLiteral("上移一层"), QRect(696, 58, 70, 22)},
          {QStringLiteral("下移一层"), QRect(696, 80, 70, 22)},
          {QStringLiteral("选择窗格"), QRect(696, 102, 70, 22)},
          {QStringLiteral("对齐"), QRect(768, 58, 50, 22)},
          {QStringLiteral("组合"), QRect(768, 80, 50, 22)},
          {QStringLiteral("旋转"), QRect(768, 102, 50, 22)}}},
        {QStringLiteral("大小"),
         {{QStringLiteral("裁剪"), CropButton.united(CropArrow)},
          {blank, QRect(872, 62, 128, 52)}}},
    };
    QImage image = art::ownTabStrip(QStringLiteral("格式"), groups, captions);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const auto write = [&](const QRectF &r, int flags, const QString &text, int size) {
        p.setPen(art::TextColour);
        p.setFont(art::uiFont(size));
        art::drawCaption(p, r, flags, text);
        if (captions)
            *captions << text;
    };
    // the split halves of 重设图片 and of 裁剪
    p.fillRect(ResetArrow, art::RibbonBack);
    write(ResetArrow, Qt::AlignCenter, QStringLiteral("▾"), 11);
    p.setPen(QColor(0xc8, 0xc8, 0xc8));
    p.drawLine(ResetArrow.topLeft(), ResetArrow.bottomLeft());
    p.fillRect(CropArrow, art::RibbonBack);
    p.setPen(QColor(0xc8, 0xc8, 0xc8));
    p.drawLine(CropArrow.topLeft(), CropArrow.topRight());
    write(CropArrow.adjusted(0, 2, 0, -14), Qt::AlignCenter, QStringLiteral("裁剪"), 12);
    write(CropArrow.adjusted(0, 16, 0, 0), Qt::AlignCenter, QStringLiteral("▾"), 11);
    // the gallery: its six cells, then the arrows that scroll and open it
    p.fillRect(StyleGallery, Qt::white);
    p.setPen(QColor(0xc6, 0xc6, 0xc6));
    p.drawRect(QRectF(StyleGallery).adjusted(0.5, 0.5, -0.5, -0.5));
    QList<picturefile::NamedCell> cells;
    for (int i = 0; i < pictureStyles().size(); ++i) {
        const QRect cell = styleCell(i);
        p.drawImage(cell.topLeft(), styleMiniature(i, cell.size()));
        cells.append({cell, pictureStyles()[i]});
        if (captions)
            *captions << pictureStyles()[i];
    }
    const QRect arrows(StyleGallery.right() - 14, StyleGallery.top() + 1, 14,
                       StyleGallery.height() - 2);
    p.fillRect(arrows, art::RibbonBack);
    const QStringList glyphs = {QStringLiteral("▲"), QStringLiteral("▼"), QStringLiteral("▾")};
    for (int i = 0; i < 3; ++i)
        write(QRect(arrows.left(), arrows.top() + i * arrows.height() / 3, arrows.width(),
                    arrows.height() / 3),
              Qt::AlignCenter, glyphs[i], 9);
    // 高度 and 宽度: a label, the box with its value, its spin arrows
    p.fillRect(QRect(872, 60, 130, 56), art::RibbonBack);
    const auto sizeBox = [&](const QRect &box, const QString &label, const QString &value) {
        write(QRect(872, box.top(), 36, box.height()), Qt::AlignVCenter | Qt::AlignLeft, label, 12);
        p.setPen(QColor(0xab, 0xab, 0xab));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        write(QRect(box.left() + 4, box.top(), box.width() - 6, box.height()),
              Qt::AlignVCenter | Qt::AlignLeft, value, 12);
        const QRect spin(box.right() + 1, box.top(), 12, box.height());
        write(spin.adjusted(0, 0, 0, -spin.height() / 2), Qt::AlignCenter, QStringLiteral("▲"), 7);
        write(spin.adjusted(0, spin.height() / 2, 0, 0), Qt::AlignCenter, QStringLiteral("▼"), 7);
    };
    sizeBox(HeightBox, QStringLiteral("高度:"), state.height);
    sizeBox(WidthBox, QStringLiteral("宽度:"), state.width);
    // the boxes are named where the pointer rests, as the gallery's cells
    cells.append({HeightBox, QStringLiteral("高度")});
    cells.append({WidthBox, QStringLiteral("宽度")});
    p.end();
    image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    return image;
}

// r with the picture's 格式 tab laid over the top of its screen (overlay 1),
// the tab's boxes showing state. Steps that show it name no tab, so that
// the window's own strip stays hidden under it.
RecordBuilder onFormatTab(BankBuilder &b, RecordBuilder r, const FormatTabState &state = {})
{
    QStringList captions;
    const QImage strip = pictureFormatStrip(state, &captions);
    r.image(1, 0, 0, b.pictureId(strip, captions));
    return r;
}

// A step on the 格式 tab that clicks `place`.
RecordBuilder formatTabClick(BankBuilder &b, const Scene &s, const QString &hintText,
                             const QRect &place, const FormatTabState &state = {})
{
    return onFormatTab(b, step(b, s, hintText).action(QStringLiteral("0001")).target(tw(place)),
                       state);
}

QStringList menuEntries(const Mark &menu)
{
    QStringList out;
    for (const QString &e : menu.text.split(u'|'))
        if (e != u'-')
            out << art::menuCaption(e);
    return out;
}

// A gallery of named cells in sections, each under its heading, as the
// editor's drop-down galleries are drawn: `cell` the size of a cell, drawn
// by `paint`, `perRow` to a row; the cells and the headings written into
// `captions`.
struct GallerySection
{
    QString heading;
    QStringList names;
};

template <typename Paint>
QImage sectionGallery(const QList<GallerySection> &sections, QSize cell, int perRow, Paint paint,
                      QStringList *captions, QList<QRect> *placed = nullptr)
{
    constexpr int Gap = 4;
    constexpr int Heading = 22;
    int height = 4;
    for (const GallerySection &s : sections)
        height += Heading + int((s.names.size() + perRow - 1) / perRow) * (cell.height() + Gap) + 4;
    QImage image(8 + perRow * (cell.width() + Gap) + 4, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QList<picturefile::NamedCell> cells;
    int y = 4;
    for (const GallerySection &s : sections) {
        p.fillRect(QRect(1, y, image.width() - 2, Heading - 4), QColor(0xf0, 0xf0, 0xf0));
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.setFont(art::uiFont(11, true));
        art::drawCaption(p, QRect(8, y, image.width() - 12, Heading - 4),
                         Qt::AlignVCenter | Qt::AlignLeft, s.heading);
        if (captions)
            *captions << s.heading;
        y += Heading;
        for (int i = 0; i < s.names.size(); ++i) {
            const QRect r(8 + (i % perRow) * (cell.width() + Gap),
                          y + (i / perRow) * (cell.height() + Gap), cell.width(), cell.height());
            paint(p, r, s.names[i]);
            cells.append({r, s.names[i]});
            if (captions)
                *captions << s.names[i];
            if (placed)
                placed->append(r);
        }
        y += int((s.names.size() + perRow - 1) / perRow) * (cell.height() + Gap) + 4;
    }
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.end();
    image.setText(QLatin1String(picturefile::CellsKey), picturefile::cellsText(cells));
    return image;
}

// The cell named `name` of a gallery drawn by sectionGallery.
QRect galleryCell(const QImage &gallery, const QString &name)
{
    for (const picturefile::NamedCell &c : picturefile::namedCells(gallery))
        if (c.name == name)
            return c.rect;
    Q_ASSERT(false);
    return {};
}

// ---- 插入图片 ----------------------------------------------------------------

art::Dialog insertPictureDialog(const QString &folder, const QStringList &files,
                                const QString &chosen)
{
    return insertFileDialog(QStringLiteral("插入图片"), folder, files, chosen,
                            QStringLiteral("所有图片"));
}

// 插入 → 图片, the file picked in the dialog, then 插入, or a double-click
// on the file, which inserts it at once: the picture then stands in the
// middle of the slide, selected, and the editor puts its 格式 tab in
// front.
void insertPicture(BankBuilder &b, const QString &title, const QString &folder,
                   const QStringList &files, int chosen, bool fromHome)
{
    const Scene s = pictureSlide(title);
    const Scene inDialog = onTab(s, InsertTab);
    const QString file = files[chosen];
    const art::Dialog none = insertPictureDialog(folder, files, {});
    const art::Dialog picked = insertPictureDialog(folder, files, file);
    QList<RecordBuilder> steps;
    if (fromHome)
        steps << headerClick(b, s, InsertTab, HomeTab);
    const int pick = int(steps.size()) + 2;
    RecordBuilder insert = dialogDefaultButton(
        b, inDialog, ObjectDialogAt, picked, art::dialogButton(picked, 0), QStringLiteral("插入"));
    // the second click of a double-click on the file inserts it too
    insert.secondTarget(tw(listEntry(FileList, chosen).translated(ObjectDialogAt)),
                        RecordBuilder::jumpChar(pick + 2));
    // the picture's 格式 tab stands in front, laid over the 插入 tab
    const Scene e = withPicture(inDialog, PicturePx, plainPhoto());
    steps << ribbonPick(b, inDialog, QStringLiteral("单击“图片”"), PictureTool)
          << dialogClick(b, inDialog, ObjectDialogAt, none, listEntry(FileList, chosen),
                         QStringLiteral("单击“%1”").arg(file))
          << insert << onFormatTab(b, endStep(b, e));
    Q_ASSERT(steps.size() == pick + 2);
    b.add(PicturesUnit,
          fromHome ? QStringLiteral("tab header + ribbon button + file dialog + default button")
                   : QStringLiteral("ribbon button + file dialog + default button"),
          QStringLiteral("%1在“插入”选项卡中单击“图片”，在“插入图片”对话框中选择“%2”文件夹中的"
                         "“%3”，然后单击“插入”（或双击该文件）。")
              .arg(fromHome ? QString() : QStringLiteral("“插入”选项卡已打开。"), folder, file),
          steps);
}

void insertPictureFromFile(BankBuilder &b)
{
    insertPicture(b, QStringLiteral("公司风采"), QStringLiteral("图片"),
                  {QStringLiteral("办公楼.jpg"), QStringLiteral("团队合影.jpg"),
                   QStringLiteral("产品展示.png")},
                  0, true);
}

void insertPictureSecondFile(BankBuilder &b)
{
    insertPicture(b, QStringLiteral("团队建设"), QStringLiteral("照片"),
                  {QStringLiteral("年会.jpg"), QStringLiteral("户外拓展.jpg"),
                   QStringLiteral("颁奖典礼.jpg"), QStringLiteral("新春联欢.png")},
                  1, false);
}

// ---- 图片样式与颜色 ----------------------------------------------------------

// The slide with its picture selected, the picture's 格式 tab in front.
Scene pictureSelected(const QImage &picture = plainPhoto(), const QRect &px = PicturePx)
{
    return withPicture(pictureSlide(QStringLiteral("公司风采")), px, picture);
}

void pictureStyle(BankBuilder &b)
{
    const Scene s = pictureSelected();
    const Scene e = pictureSelected(whiteFramed(plainPhoto()));
    b.add(PicturesUnit, QStringLiteral("picture tab gallery cell"),
          QStringLiteral("图片已选中。在图片工具“格式”选项卡的“图片样式”库中为图片应用“简单框架，"
                         "白色”样式（库中的第1个样式）。"),
          {formatTabClick(b, s, QStringLiteral("单击“简单框架，白色”"), styleCell(0)),
           onFormatTab(b, endStep(b, e))});
}

// 颜色's gallery: 颜色饱和度, 色调 and 重新着色, each cell the picture as
// it would turn out.
QImage colourGallery(QStringList *captions)
{
    const QList<GallerySection> sections = {
        {QStringLiteral("颜色饱和度"),
         {QStringLiteral("饱和度: 0%"), QStringLiteral("饱和度: 33%"),
          QStringLiteral("饱和度: 66%"), QStringLiteral("饱和度: 100%"),
          QStringLiteral("饱和度: 200%"), QStringLiteral("饱和度: 300%"),
          QStringLiteral("饱和度: 400%")}},
        {QStringLiteral("色调"),
         {QStringLiteral("色温: 4700 K"), QStringLiteral("色温: 5300 K"),
          QStringLiteral("色温: 5900 K"), QStringLiteral("色温: 6500 K"),
          QStringLiteral("色温: 7200 K"), QStringLiteral("色温: 8800 K"),
          QStringLiteral("色温: 11200 K")}},
        {QStringLiteral("重新着色"),
         {QStringLiteral("不重新着色"), QStringLiteral("灰度"), QStringLiteral("褐色"),
          QStringLiteral("冲蚀"), QStringLiteral("黑白: 25%"), QStringLiteral("黑白: 50%"),
          QStringLiteral("黑白: 75%")}},
    };
    const QSize cell(44, 32);
    const QImage photo = plainPhoto(cell);
    const QImage grey = greyed(photo);
    return sectionGallery(
        sections, cell, 7,
        [&](QPainter &p, const QRect &r, const QString &name) {
            if (name == QStringLiteral("灰度") || name.startsWith(QStringLiteral("饱和度: 0"))) {
                p.drawImage(r, grey);
            } else if (name.startsWith(QStringLiteral("黑白"))) {
                p.drawImage(r, grey.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
            } else if (name == QStringLiteral("饱和度: 33%") ||
                       name == QStringLiteral("饱和度: 66%")) {
                p.drawImage(r, grey);
                p.setOpacity(name.contains(QStringLiteral("33")) ? 0.33 : 0.66);
                p.drawImage(r, photo);
                p.setOpacity(1);
            } else {
                p.drawImage(r, photo);
            }
            QColor wash;
            if (name == QStringLiteral("褐色"))
                wash = QColor(0x8a, 0x5a, 0x2b, 110);
            else if (name == QStringLiteral("冲蚀"))
                wash = QColor(255, 255, 255, 150);
            else if (name.startsWith(QStringLiteral("色温")))
                wash =
                    name.contains(QStringLiteral("4700")) || name.contains(QStringLiteral("5300"))
                        ? QColor(0x40, 0x80, 0xff, 50)
                        : QColor(0xff, 0x90, 0x30, 40);
            if (wash.isValid())
                p.fillRect(r, wash);
        },
        captions);
}

// A question of two clicks on the picture's format tab: its button
// `button` (named in the hint), then the cell `cell` of the gallery it drops
// down under itself; the picture then looks as `after` shows it.
void galleryPick(BankBuilder &b, const QString &task, const QRect &button,
                 const QString &buttonName, const QImage &gallery, const QStringList &captions,
                 const QString &cell, const QString &cellHint, const QImage &after)
{
    const Scene s = pictureSelected();
    const QPoint at(button.left(), button.bottom() + 1);
    b.add(PicturesUnit, QStringLiteral("picture tab button + drop-down gallery cell"), task,
          {formatTabClick(b, s, QStringLiteral("单击“%1”").arg(buttonName), button),
           kit::withPicture(
               b, formatTabClick(b, s, cellHint, galleryCell(gallery, cell).translated(at)), 2, at,
               gallery, captions),
           onFormatTab(b, endStep(b, pictureSelected(after)))});
}

void pictureGreyscale(BankBuilder &b)
{
    QStringList captions;
    const QImage gallery = colourGallery(&captions);
    galleryPick(b,
                QStringLiteral("图片已选中。在图片工具“格式”选项卡的“调整”组中单击“颜色”，将图片"
                               "“重新着色”为“灰度”。"),
                ColourButton, QStringLiteral("颜色"), gallery, captions, QStringLiteral("灰度"),
                QStringLiteral("选择“重新着色”中的“灰度”"), greyed(plainPhoto()));
}

// The picture as softly out of focus as 虚化 leaves it.
QImage blurred(const QImage &picture)
{
    const QSize small(std::max(1, picture.width() / 6), std::max(1, picture.height() / 6));
    return picture.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// 艺术效果's gallery, five to a row, each cell the picture as the effect
// would leave it.
QImage artisticEffects(QStringList *captions)
{
    const QList<GallerySection> sections = {
        {QStringLiteral("艺术效果"),
         {QStringLiteral("无"), QStringLiteral("标记"), QStringLiteral("铅笔灰度"),
          QStringLiteral("铅笔素描"), QStringLiteral("线条图"), QStringLiteral("粉笔素描"),
          QStringLiteral("画图笔画"), QStringLiteral("画图刷"), QStringLiteral("发光散射"),
          QStringLiteral("虚化"), QStringLiteral("浅色屏幕"), QStringLiteral("水彩海绵"),
          QStringLiteral("胶片颗粒"), QStringLiteral("马赛克气泡"), QStringLiteral("玻璃")}},
    };
    const QSize cell(48, 34);
    const QImage photo = plainPhoto(cell);
    return sectionGallery(
        sections, cell, 5,
        [&](QPainter &p, const QRect &r, const QString &name) {
            if (name == QStringLiteral("虚化") || name == QStringLiteral("发光散射"))
                p.drawImage(r, blurred(photo));
            else if (name.startsWith(QStringLiteral("铅笔")) || name == QStringLiteral("线条图") ||
                     name == QStringLiteral("粉笔素描"))
                p.drawImage(
                    r, greyed(photo).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
            else
                p.drawImage(r, photo);
            if (name == QStringLiteral("浅色屏幕") || name == QStringLiteral("发光散射"))
                p.fillRect(r, QColor(255, 255, 255, 110));
            else if (name == QStringLiteral("胶片颗粒") || name == QStringLiteral("马赛克气泡"))
                for (int y = r.top(); y < r.bottom(); y += 3)
                    for (int x = r.left() + (y / 3) % 2; x < r.right(); x += 3)
                        p.fillRect(QRect(x, y, 1, 1), QColor(0, 0, 0, 70));
        },
        captions);
}

void pictureBlur(BankBuilder &b)
{
    QStringList captions;
    const QImage gallery = artisticEffects(&captions);
    galleryPick(
        b,
        QStringLiteral("图片已选中。在图片工具“格式”选项卡的“调整”组中单击“艺术效果”，为图片应用"
                       "“虚化”效果。"),
        QRect(146, 58, 52, 78), QStringLiteral("艺术效果"), gallery, captions,
        QStringLiteral("虚化"), QStringLiteral("选择“虚化”"), blurred(plainPhoto()));
}

// ---- 裁剪 ---------------------------------------------------------------------

// 裁剪's drop-down, under the lower half of its button.
Mark cropMenu()
{
    return drawnMenu(QPoint(CropArrow.left(), CropArrow.bottom() + 1), 130,
                     QStringLiteral("裁剪|裁剪为形状 ▸|纵横比 ▸|-|填充|调整").split(u'|'));
}

// The steps that open 裁剪's list and point at `entry` of it, whose own
// list `sub` (with captions) then opens at its left, the top of it level
// with the entry; then the click on `place` (in sub) named by hint.
QList<RecordBuilder> cropSteps(BankBuilder &b, const Scene &s, const QString &entry,
                               const QImage &sub, const QStringList &subCaptions,
                               const QRect &place, const QString &hint)
{
    const Mark menu = cropMenu();
    const QImage menuImage = menuPicture(menu);
    const QRect row = drawnMenuEntry(menu, entry + QStringLiteral(" ▸"));
    const QPoint subAt(menu.px.left() - sub.width(), row.top());
    QList<RecordBuilder> steps;
    steps << formatTabClick(b, s, QStringLiteral("单击“裁剪”下半部分的箭头"), CropArrow);
    steps << kit::withPicture(b, formatTabClick(b, s, QStringLiteral("选择“%1”").arg(entry), row),
                              2, menu.px.topLeft(), menuImage, menuEntries(menu));
    steps << kit::withPicture(b,
                              kit::withPicture(b,
                                               formatTabClick(b, s, hint, place.translated(subAt)),
                                               2, menu.px.topLeft(), menuImage, menuEntries(menu)),
                              3, subAt, sub, subCaptions);
    return steps;
}

QImage cropShapes(QStringList *captions)
{
    const QList<GallerySection> sections = {
        {QStringLiteral("矩形"), {QStringLiteral("矩形"), QStringLiteral("圆角矩形")}},
        {QStringLiteral("基本形状"),
         {QStringLiteral("椭圆"), QStringLiteral("等腰三角形"), QStringLiteral("直角三角形"),
          QStringLiteral("菱形"), QStringLiteral("五边形"), QStringLiteral("六边形"),
          QStringLiteral("八边形"), QStringLiteral("平行四边形")}},
    };
    return sectionGallery(
        sections, QSize(26, 26), 6,
        [](QPainter &p, const QRect &r, const QString &name) {
            const QRectF in = QRectF(r).adjusted(4, 5, -4, -5);
            QPainterPath path;
            if (name == QStringLiteral("椭圆")) {
                path.addEllipse(in);
            } else if (name == QStringLiteral("圆角矩形")) {
                path.addRoundedRect(in, 4, 4);
            } else if (name.endsWith(QStringLiteral("三角形"))) {
                path.moveTo(name.startsWith(u'直') ? in.left() : in.center().x(), in.top());
                path.lineTo(in.bottomRight());
                path.lineTo(in.bottomLeft());
                path.closeSubpath();
            } else if (name == QStringLiteral("平行四边形")) {
                path.addPolygon(QPolygonF({QPointF(in.left() + 5, in.top()), in.topRight(),
                                           QPointF(in.right() - 5, in.bottom()), in.bottomLeft()}));
                path.closeSubpath();
            } else if (name.endsWith(QStringLiteral("边形")) || name == QStringLiteral("菱形")) {
                const int n = name == QStringLiteral("五边形")   ? 5
                              : name == QStringLiteral("六边形") ? 6
                              : name == QStringLiteral("八边形") ? 8
                                                                 : 4;
                // The pentagon and the diamond stand on a point at the top;
                // the hexagon and the octagon lie flat on their top and
                // bottom sides and fill the cell's box, as the editor's
                // shapes do, so the octagon reads apart from the ellipse.
                QPolygonF poly;
                const bool flat = n == 6 || n == 8;
                const double turn = flat ? M_PI / n : 0;
                const double reach = flat ? 1 / std::cos(M_PI / n) : 1;
                for (int i = 0; i < n; ++i) {
                    const double a = -M_PI / 2 + turn + i * 2 * M_PI / n;
                    poly << QPointF(
                        in.center().x() +
                            std::clamp(in.width() / 2 * reach * std::cos(a), -in.width() / 2,
                                       in.width() / 2),
                        in.center().y() +
                            std::clamp(in.height() / 2 * reach * std::sin(a), -in.height() / 2,
                                       in.height() / 2));
                }
                path.addPolygon(poly);
                path.closeSubpath();
            } else {
                path.addRect(in);
            }
            p.setPen(QColor(0x44, 0x72, 0xc4));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        },
        captions);
}

void cropToEllipse(BankBuilder &b)
{
    const Scene s = pictureSelected();
    const Scene e = pictureSelected(ellipseCut(plainPhoto()));
    QStringList captions;
    const QImage shapes = cropShapes(&captions);
    QList<RecordBuilder> steps =
        cropSteps(b, s, QStringLiteral("裁剪为形状"), shapes, captions,
                  galleryCell(shapes, QStringLiteral("椭圆")), QStringLiteral("选择“椭圆”"));
    steps << onFormatTab(b, endStep(b, e));
    b.add(PicturesUnit, QStringLiteral("picture tab split button + menu + sub-gallery cell"),
          QStringLiteral("图片已选中。在图片工具“格式”选项卡的“大小”组中单击“裁剪”下半部分的箭头，"
                         "用“裁剪为形状”将图片裁剪为“基本形状”中的“椭圆”。"),
          steps);
}

// 纵横比's list: the square, then the upright and the wide proportions.
Mark aspectMenu(QPoint at)
{
    return drawnMenu(
        at, 90, QStringLiteral("1:1|-|2:3|3:4|3:5|4:5|-|3:2|4:3|5:3|5:4|16:9|16:10").split(u'|'));
}

// The picture while it is cropped to `kept` (in the picture): what the crop
// leaves out shown grey and pale, and the crop's black handles at the
// corners and the middles of the edges of what it keeps.
QImage croppingTo(const QImage &picture, const QRect &kept)
{
    QImage image = picture;
    QPainter p(&image);
    const QImage grey = greyed(picture);
    const QRegion out = QRegion(image.rect()).subtracted(QRegion(kept));
    for (const QRect &r : out) {
        p.drawImage(r.topLeft(), grey, r);
        p.fillRect(r, QColor(255, 255, 255, 110));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QRect k = kept.adjusted(0, 0, -1, -1);
    constexpr int Long = 10, Thick = 3;
    for (const QPoint c : {k.topLeft(), k.topRight(), k.bottomLeft(), k.bottomRight()}) {
        const int dx = c.x() == k.left() ? 0 : -Long + 1;
        const int dy = c.y() == k.top() ? 0 : -Long + 1;
        const int tx = c.x() == k.left() ? 0 : -Thick + 1;
        const int ty = c.y() == k.top() ? 0 : -Thick + 1;
        p.drawRect(QRect(c.x() + dx, c.y() + ty, Long, Thick));
        p.drawRect(QRect(c.x() + tx, c.y() + dy, Thick, Long));
    }
    const QPoint m = k.center();
    p.drawRect(QRect(m.x() - Long / 2, k.top(), Long, Thick));
    p.drawRect(QRect(m.x() - Long / 2, k.bottom() - Thick + 1, Long, Thick));
    p.drawRect(QRect(k.left(), m.y() - Long / 2, Thick, Long));
    p.drawRect(QRect(k.right() - Thick + 1, m.y() - Long / 2, Thick, Long));
    return image;
}

void cropToSquare(BankBuilder &b)
{
    // 1:1 keeps the middle of the picture, as tall as it was; the editor
    // stays in the crop, the part left out pale round it, until a click
    // elsewhere ends it.
    const Scene s = pictureSelected();
    const QRect square((PicturePx.width() - PicturePx.height()) / 2, 0, PicturePx.height(),
                       PicturePx.height());
    const Scene e = withPicture(pictureSlide(QStringLiteral("公司风采")), PicturePx,
                                croppingTo(plainPhoto(), square), false);
    const Mark aspect = aspectMenu(QPoint(0, 0));
    QList<RecordBuilder> steps =
        cropSteps(b, s, QStringLiteral("纵横比"), menuPicture(aspect), menuEntries(aspect),
                  drawnMenuEntry(aspect, QStringLiteral("1:1")), QStringLiteral("选择“1:1”"));
    steps << onFormatTab(b, endStep(b, e), {centimetres(8), centimetres(8)});
    b.add(PicturesUnit, QStringLiteral("picture tab split button + menu + sub-menu entry"),
          QStringLiteral("图片已选中。在图片工具“格式”选项卡中单击“裁剪”下半部分的箭头，选择"
                         "“纵横比”中的“1:1”，将图片裁剪为正方形。"),
          steps);
}

// ---- 裁剪（拖动裁剪控点） -----------------------------------------------------

// The pointer on the right edge's crop handle while it is dragged, as big
// as the handle's place (the object on the move): the handle's black bar
// upright at the hot spot, on the picture's edge, its stem pointing into
// the picture, white-edged to show on any picture.
QByteArray sideCropCursor()
{
    QImage image(17, 28, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        QPainterPath shape;
        shape.addRect(QRectF(7, 1, 4, 25));
        shape.addRect(QRectF(1, 11, 7, 4));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::black);
        p.drawPath(shape.simplified());
    }
    return skins::cursorFile(image, QPoint(8, 13));
}

// 裁剪 (its upper half) puts the crop's black handles round the picture.
// A handle dragged inward leaves out what it passes, shown grey while the
// crop lasts; a click on the slide beside the picture, or Esc, ends the
// crop, and the picture is then what it keeps.
void cropByHandle(BankBuilder &b)
{
    // 2.4 厘米 off the right: 9.6 厘米 of the 12 kept, 136 of 170 pixels.
    const QRect kept(0, 0, 136, PicturePx.height());
    const QRect full(QPoint(0, 0), PicturePx.size());
    const int line = PicturePx.left() + kept.width();
    const Scene s = pictureSelected();
    const Mark dashed{Mark::Dashed,
                      QRect(line, PicturePx.top() - 14, 1, PicturePx.height() + 28), {}};
    const Scene handles = withMark(
        withPicture(pictureSlide(QStringLiteral("公司风采")), PicturePx,
                    croppingTo(plainPhoto(), full), false),
        dashed);
    const Scene cropping = withPicture(pictureSlide(QStringLiteral("公司风采")), PicturePx,
                                       croppingTo(plainPhoto(), kept), false);
    const Scene e = pictureSelected(plainPhoto().copy(kept),
                                    QRect(PicturePx.topLeft(), kept.size()));
    // The handle in the middle of the right edge, with what a hand aiming
    // at it may miss by; the drop anywhere the dashed line runs, a hand's
    // width either side of it (the side handle crops across alone: how high
    // it is let go does not matter, as far as the picture reaches).
    const QRect handle(PicturePx.right() - 7, PicturePx.center().y() - 12, 15, 25);
    const QRect drop(line - 6, PicturePx.top() - 14, 13, PicturePx.height() + 28);
    // Beside the picture, left and right of it, the slide is blank.
    const QRect slide = geo::slide();
    const QRect leftOf(QPoint(slide.left(), slide.top()),
                       QPoint(PicturePx.left() - 6, slide.bottom()));
    const QRect rightOf(QPoint(PicturePx.right() + 6, slide.top()), slide.bottomRight());
    const FormatTabState narrower{centimetres(8), centimetres(9.6)};
    constexpr int EscKey = 6027;
    b.add(PicturesUnit, QStringLiteral("picture tab button + handle drag + click or Esc"),
          QStringLiteral("图片已选中。在图片工具“格式”选项卡中单击“裁剪”按钮（上半部分），将图片右边"
                         "中间的黑色裁剪控点向左拖到虚线处，然后单击图片左侧或右侧的幻灯片空白处"
                         "（或按Esc键）完成裁剪。"),
          {formatTabClick(b, s, QStringLiteral("单击“裁剪”"), CropButton),
           onFormatTab(b, step(b, handles, QStringLiteral("将右边中间的裁剪控点向左拖到虚线处"))
                              .noPressAdvance()
                              .action(QStringLiteral("0050"))
                              .target(tw(drop))
                              .secondTarget(tw(handle))
                              .pointer(u'M', b.cursor(sideCropCursor()))),
           onFormatTab(b,
                       step(b, cropping,
                            QStringLiteral("单击图片左侧或右侧的空白处（或按Esc键）"))
                           .action(QStringLiteral("0001"))
                           .target(tw(leftOf))
                           .secondTarget(tw(rightOf), RecordBuilder::jumpChar(4))
                           .keySlot(1, EscKey),
                       narrower),
           onFormatTab(b, endStep(b, e), narrower)});
}

// ---- 大小与重设 -------------------------------------------------------------

void typeHeight(BankBuilder &b)
{
    // The aspect ratio is locked, as the editor has it for a picture: the
    // width follows the height typed, and the picture keeps its top left.
    // The box takes the number alone too, in its own unit.
    const Scene s = pictureSelected();
    const QRect smaller(PicturePx.topLeft(), QSize(128, 85));
    const QImage photo = plainPhoto(smaller.size());
    const Scene e = pictureSelected(photo, smaller);
    const QString wanted = QStringLiteral("6 厘米");
    const QRect text = HeightBox.adjusted(1, 1, -1, -1);
    b.add(PicturesUnit, QStringLiteral("picture tab size box typed + Enter"),
          QStringLiteral("图片已选中（已锁定纵横比）。在图片工具“格式”选项卡的“大小”组中单击"
                         "“高度”框，输入“6 厘米”（或6）后按回车键，使图片等比例缩小。"),
          {formatTabClick(b, s, QStringLiteral("单击“高度”框"), text),
           onFormatTab(b,
                       inEditorFace(step(b, s, wanted)
                                        .action(QStringLiteral("0024"))
                                        .textBox(tw(text))
                                        .expectedText(b.text(wanted + QStringLiteral("|6")))),
                       {QString(), centimetres(12)}),
           onFormatTab(b, endStep(b, e), {centimetres(6), centimetres(9)})});
}

void resetPictureAndSize(BankBuilder &b)
{
    // The picture was made smaller and grey; 重设图片和大小 takes back both
    // (重设图片 alone would keep its size).
    const QRect smaller(PicturePx.topLeft(), QSize(128, 85));
    const Scene s = pictureSelected(whiteFramed(greyed(plainPhoto(smaller.size()))), smaller);
    const Scene e = pictureSelected();
    const FormatTabState small{centimetres(6), centimetres(9)};
    const Mark menu = drawnMenu(QPoint(ResetButton.left(), ResetArrow.bottom() + 1), 130,
                                {QStringLiteral("重设图片"), QStringLiteral("重设图片和大小")});
    b.add(PicturesUnit, QStringLiteral("picture tab split button arrow + menu entry"),
          QStringLiteral("图片已被缩小并设置了样式和颜色。在图片工具“格式”选项卡中单击“重设图片”"
                         "右侧的箭头，选择“重设图片和大小”，使图片恢复原样。"),
          {formatTabClick(b, s, QStringLiteral("单击“重设图片”右侧的箭头"), ResetArrow, small),
           kit::withPicture(b,
                            formatTabClick(b, s, QStringLiteral("选择“重设图片和大小”"),
                                           drawnMenuEntry(menu, QStringLiteral("重设图片和大小")),
                                           small),
                            2, menu.px.topLeft(), menuPicture(menu), menuEntries(menu)),
           onFormatTab(b, endStep(b, e))});
}

void resetPicture(BankBuilder &b)
{
    // 重设图片 takes back what was done to the picture's look and leaves
    // its size.
    const Scene s = pictureSelected(whiteFramed(greyed(plainPhoto())));
    const Scene e = pictureSelected();
    b.add(PicturesUnit, QStringLiteral("picture tab split button upper half"),
          QStringLiteral("图片已设置了样式和颜色。在图片工具“格式”选项卡的“调整”组中单击“重设图片”"
                         "（按钮的左半部分），放弃对图片所做的全部格式更改。"),
          {formatTabClick(b, s, QStringLiteral("单击“重设图片”"), ResetButton),
           onFormatTab(b, endStep(b, e))});
}

using QuestionFn = void (*)(BankBuilder &);

// clang-format off
const QuestionFn Unit11Questions[] = {
    insertPictureFromFile,    // 插入图片
    insertPictureSecondFile,  // 插入图片（双击）
    pictureStyle,             // 图片样式
    pictureGreyscale,         // 颜色
    pictureBlur,              // 艺术效果
    cropToEllipse,            // 裁剪为形状
    cropToSquare,             // 纵横比
    typeHeight,               // 高度
    resetPictureAndSize,      // 重设图片和大小
    resetPicture,             // 重设图片
    cropByHandle,             // 裁剪（拖动控点）
};
// clang-format on

} // namespace

namespace kit {

void addUnit11(BankBuilder &b)
{
    for (QuestionFn fn : Unit11Questions)
        fn(b);
}

} // namespace kit

} // namespace samplebank

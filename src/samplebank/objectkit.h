#pragma once

#include "questionkit.h"

#include <QImage>
#include <QPainter>

// What the questions on the objects a slide holds share: the dialogs the
// 插入 tab opens for them (charts, links, actions), the objects as the
// editor draws them (a chart, its data sheet, a smart graphic's boxes), and
// the way an object stands on a slide as a picture of its own.
namespace samplebank::kit {

// Where the objects' dialogs stand: left of the question bar, which docks
// at the window's lower right, their foot above the hint in the notes pane.
inline constexpr QPoint ObjectDialogAt(150, 96);

// A step showing s with d at ObjectDialogAt that presses its default
// button, the first of its foot (a click, or Enter).
RecordBuilder objectDialogOk(BankBuilder &b, const Scene &s, const art::Dialog &d);

// A choice of a group of round buttons as a dialog's label shows it.
QString radio(bool on, const QString &text);

// The height of a row of a list drawn in a dialog (Mark::List), which
// draws its entries one under the other in the editor's face; the row of
// entry i (from 0) of a list mark standing at list; and a list mark's text,
// the entries with the one named chosen marked.
int listRow();
QRect listEntry(const QRect &list, int i);
QString listText(const QStringList &entries, const QString &chosen);

// r with picture laid over the screen at `at` (design pixels) as its
// overlay k.
RecordBuilder withPicture(BankBuilder &b, RecordBuilder r, int k, QPoint at, const QImage &picture,
                          const QStringList &captions = {});

// The frame with handles the editor draws round a selected object, drawn
// as its own picture round an object of `size` (its handles reach 4 pixels
// out, so the picture stands 4 pixels up and left of the object).
QImage selectionFrame(QSize size);

// An object drawn as the picture laid over the slide 4 pixels up and left
// of where it stands, with the frame and handles of a selected object round
// it when selected (its handles reach 4 pixels out).
QImage objectPicture(const QImage &object, bool selected);

// s with `object` standing on its slide at px. The window lays the object
// over the canvas as a picture of its own (with its selection frame), so the
// canvas leaves it out; the slide's miniature draws it where it stands.
Scene onSlide(Scene s, const QRect &px, const QImage &object);

// Makes the closing step of a question from the screen it shows.
inline auto closing(BankBuilder &b)
{
    return [&b](const Scene &on) { return endStep(b, on); };
}

// The step made by `make` from s with `object` selected on its slide at px,
// laid over the screen as overlay 2.
template <typename Make>
RecordBuilder withObject(BankBuilder &b, const Scene &s, Make make, const QRect &px,
                         const QImage &object, const QStringList &captions)
{
    return withPicture(b, make(onSlide(s, px, object)), 2, px.topLeft() - QPoint(4, 4),
                       objectPicture(object, true), captions);
}

// The theme's first three accent colours, in which a chart draws its series
// and a smart graphic its shapes.
const QColor &accentColour(int i);

// ---- 图表 ----

// Where a chart stands on its slide.
inline const QRect ChartPx(236, 262, 280, 168);

// What a chart shows: three series over four categories, as bars or as
// lines (with their markers or without), which of its elements it has, the
// number the data sheet holds for 系列 1 of 类别 2, the look of its style
// (1 plain, 3 a dark ground) and its palette (1 the theme's own, 3 the third
// coloured palette).
struct ChartLook
{
    bool lines = false;
    bool markers = false;
    bool title = true;
    bool legend = true;
    bool labels = false;
    double changed = 2.5;
    int style = 1;
    int colours = 1;
};
QImage chart(const ChartLook &look, QStringList *captions);

// The step made by `make` from s with the chart on its slide, selected.
template <typename Make>
RecordBuilder withChart(BankBuilder &b, const Scene &s, Make make, const ChartLook &look)
{
    QStringList captions;
    const QImage c = chart(look, &captions);
    return withObject(b, s, make, ChartPx, c, captions);
}

// The chart dialog (插入图表, 更改图表类型): the categories at the left,
// the types of the one chosen beside them, the type chosen named under
// them; and the rows of a category and of a type, in the dialog.
const QStringList &chartCategories();
QStringList chartTypes(const QString &category);
art::Dialog chartDialog(const QString &title, const QString &category, const QString &type);
QRect chartCategory(const QString &name);
QRect chartType(const QString &category, const QString &name);

// The chart's data sheet, a small sheet of its own: the series in its
// columns and the categories in its rows, `changed` the number of 系列 1
// for 类别 2, the cell (column, row) framed as selected when column > 0;
// and where cell (column, row) lies, the heads in column and row 0, in the
// sheet.
QImage dataSheet(const QString &changed, int selectedColumn, int selectedRow,
                 QStringList *captions);
QRect sheetCell(int column, int row);

// ---- 智能图形 ----

// One box of a smart graphic's process, filled `fill` (with the strong
// style's shadow and light when strong), `text` in it in the editor's face
// at `points`; and the arrow between two boxes, its shaft `notch` narrower
// than its head at each side.
void drawProcessBox(QPainter &p, const QRectF &box, const QColor &fill, bool strong,
                    const QString &text, int points);
void drawProcessArrow(QPainter &p, const QRectF &arrow, qreal notch);

// The dialog that chooses a smart graphic's layout (选择智能图形): the
// categories at the left, the layouts of the one chosen beside them, the
// layout chosen named at the right. A category clicked shows its layouts
// with the first chosen; `chosen` names another.
const QStringList &graphicCategories();
QStringList graphicLayouts(const QString &category);
inline const QRect GraphicCategoryList(16, 40, 110, 170);
inline const QRect GraphicLayoutList(142, 40, 200, 170);
art::Dialog graphicDialog(const QString &category, const QString &chosen = {});

// ---- 超链接 ----

// The hyperlink dialog: what it links to in a column at its left (the
// kinds), and the page of that choice beside it.
const QStringList &linkKinds();
inline const QRect LinkKindList(16, 58, 110, 120);
// The places of this presentation the 本文档中的位置 page lists.
const QStringList &linkPlaces();
inline const QRect PlaceList(140, 86, 260, 150);
// The 现有文件或网页 page's files and its 地址 box.
inline const QRect LinkFileList(140, 66, 360, 150);
inline const QRect AddressBox(200, 240, 300, 24);
// The 电子邮件地址 page's address box.
inline const QRect MailAddressBox(140, 86, 360, 24);
// kind: the page in front, as the 链接到 column chooses it (0 现有文件或网页,
// 1 本文档中的位置, 3 电子邮件地址); the dialog draws no tab strip for it,
// its pages differ as a dialog's tabs do. `shown` what 要显示的文字 holds:
// the text selected, or, for an object, greyed words saying so. The title
// is 插入超链接, or 编辑超链接 for a link there is, which offers 删除链接
// beside 确定 and 取消.
art::Dialog linkDialog(int kind, const QString &shown, const QString &place = {},
                       const QString &address = {}, bool editing = false);

// ---- 动作 ----

// The action dialog (操作设置) on page `tab` (1 单击鼠标, 2 鼠标悬停): 无动作
// or 超链接到 with its box (a drop-down list of places), and the other
// actions the editor offers. linked: 超链接到 chosen; target what its box
// shows; listOpen: its list dropped down under the box.
inline const QRect NoAction(24, 86, 200, 24);
inline const QRect LinkChoice(24, 112, 200, 24);
inline const QRect LinkBox(48, 138, 260, 24);
const QStringList &actionTargets();
art::Dialog actionDialog(bool linked, const QString &target, bool listOpen = false, int tab = 1);

// A sound and a film where the questions put them on a slide, and the play
// bar the editor shows under a selected one: play, the time line, the time
// and the volume.
inline const QRect SpeakerPx(436, 300, 32, 32);
inline const QRect FilmPx(292, 262, 240, 136);
QImage speaker();
QImage filmFrame();
QImage playBar(int width, QStringList *captions = nullptr);

// The dialog a sound or a film is inserted from the computer with (插入音频,
// 插入视频文件): the folder, its files in a list (`chosen` marked), the
// file's name in its box and the files' type; `confirm` (插入, or 打开
// for a file opened), its default button, and 取消.
inline const QRect FileList(96, 70, 300, 120);
inline const QRect FileNameBox(96, 204, 300, 24);
art::Dialog insertFileDialog(const QString &title, const QString &folder, const QStringList &files,
                             const QString &chosen, const QString &type,
                             const QString &confirm = QStringLiteral("插入"));
// The end of a question that put a sound or a film on the slide of s at px:
// the object selected there, its play bar under it.
RecordBuilder withMedia(BankBuilder &b, const Scene &s, const QRect &px, const QImage &object);

} // namespace samplebank::kit

/*
 * Lays out one step of a question on the simulated window from its StepRecord: overlay pictures,
 * the Text1 box and its format, the hint line, the target and second-target frames, dialog tabs,
 * the list and the ribbon. Each function works on a shared Controls (the widgets plus the
 * TwipsModel that holds their geometry in twips) and Fields (state carried between calls, such as
 * HasTarget, HotWidth, the XXK tab values and the hint caption). Order matters: placeTarget sets
 * HasTarget and the hot size that setDialogTabs, hintWording, guideFrame and tabChosen read, and
 * setDialogTabs reads the overlay positions and the tables that prepareLoad loads.
 */
#include "engine/stepscreen.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/hotspot.h"
#include "common/modzcb.h"
#include "common/picturebox.h"
#include "common/textrules.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QSet>

#include <algorithm>

using textrules::countChar;
using textrules::Mid;
using textrules::MidToEnd;
using textrules::roundHalfEven;
using textrules::Trim;
using textrules::Val;
using textrules::ValInt;
using twips::sx;
using twips::sy;

namespace stepscreen {

namespace {

// Letter positions give tab table entries: A is entry 0.
const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// The window's text-style table: 41 lines.
constexpr int StyleTableLines = 41;

// The trimmed entry holds three 3-digit parts at characters 2, 5 and 8, each clamped to 0..255:
// "C255000128" gives red 255, green 0, blue 128, and an empty entry gives black.
QColor styleColor(const QString &entry)
{
    const QString t = Trim(entry);
    auto part = [&](int c) { return qBound(0, ValInt(Mid(t, c, 3)), 255); };
    return QColor(part(2), part(5), part(8));
}

// Reads the widget's own hidden flag rather than isVisible, so a shown control counts even while
// its window is off screen.
bool visible(const QWidget *w)
{
    return !w->isHidden();
}

// A target out of reach (hidden, or too flat to click) wears no frame.
bool flatTarget(const Controls &c)
{
    // A height of 10 or less counts as too flat.
    return c.geo->height(c.Label1) <= 10 || !visible(c.Label1);
}

// The control keeps its old picture; the run log names the file, once per
// file and reason (a missing hover picture is asked for on every move).
void logPictureFailure(const QString &path, const QString &why)
{
    // Keyed by log path plus message, so each message reaches each log file once per run; an empty
    // log path writes nothing.
    static QSet<QString> logged;
    const QString log = app().cfg.LogFilePath;
    const QString entry = QStringLiteral("图片文件“%1”无法显示：%2").arg(path, why);
    if (log.isEmpty() || logged.contains(log + u'\n' + entry))
        return;
    logged.insert(log + u'\n' + entry);
    ModZCB::WriteLog(log, entry);
}

} // namespace

// Slot 0 is left untouched so that image[k] lines up with the record's image k.
void createOverlays(QWidget *screen, std::array<PictureBox *, 7> &image)
{
    for (int k = 1; k <= 6; ++k) {
        image[k] = new PictureBox(screen, k);
        image[k]->setObjectName(QStringLiteral("Image%1").arg(k));
        image[k]->hide();
    }
}

namespace {

// Paints scroll bars flat: a filled track, a thumb inset across its thickness, and triangle
// arrows. Every other complex control, or an option that is not a slider, goes to the base style.
class ListBarStyle : public QProxyStyle
{
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const bool vertical = bar->orientation == Qt::Vertical;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillRect(bar->rect, QColor(ListBarTrack));
        const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        // With an empty range (all rows fit) no thumb is drawn.
        if (bar->maximum > bar->minimum && thumb.isValid()) {
            // Example: a 17-pixel-wide vertical thumb gives across = 2, so the thumb is painted 13
            // pixels wide and 2 pixels shorter.
            const int across = std::max(2, (vertical ? thumb.width() : thumb.height()) / 6);
            painter->fillRect(vertical ? thumb.adjusted(across, 1, -across, -1)
                                       : thumb.adjusted(1, across, -1, -across),
                              QColor(ListBarThumb));
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(ListBarArrow));
        for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
            const QRectF r = subControlRect(control, bar, part, widget);
            // An arrow being pressed gets the thumb color behind it.
            if (part & bar->activeSubControls && bar->state & State_Sunken)
                painter->fillRect(r, QColor(ListBarThumb));
            // a small triangle pointing away from the track
            const QPointF c = r.center();
            const qreal h = std::min(r.width(), r.height()) / 5.0;
            // For the vertical up arrow sign is -1: the base lies h below the center and the tip h
            // above it, so it points up.
            const qreal sign = part == SC_ScrollBarSubLine ? -1 : 1;
            const QPolygonF arrow = vertical ? QPolygonF({QPointF(c.x() - 2 * h, c.y() - sign * h),
                                                          QPointF(c.x() + 2 * h, c.y() - sign * h),
                                                          QPointF(c.x(), c.y() + sign * h)})
                                             : QPolygonF({QPointF(c.x() - sign * h, c.y() - 2 * h),
                                                          QPointF(c.x() - sign * h, c.y() + 2 * h),
                                                          QPointF(c.x() + sign * h, c.y())});
            painter->drawPolygon(arrow);
        }
        painter->restore();
    }
};

// Makes every row exactly one font line tall, whatever height the style asks for.
class ListRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(option.fontMetrics.height());
        return size;
    }
};

} // namespace

void styleList(QListWidget *list)
{
    list->setItemDelegate(new ListRowDelegate(list));
    // Uniform sizes let the view take every row's size from one row, which the delegate's fixed
    // height makes true.
    list->setUniformItemSizes(true);
    // With no base style given, the proxy takes the application's.
    auto *style = new ListBarStyle;
    // QWidget::setStyle does not take ownership, so the list as parent deletes the style with it.
    style->setParent(list);
    list->verticalScrollBar()->setStyle(style);
    list->horizontalScrollBar()->setStyle(style);
}

PictureBox *newListEdge(QWidget *screen)
{
    auto *p = new PictureBox(screen);
    p->setBackground(QColor(127, 157, 185));
    p->hide();
    return p;
}

namespace {

class SecondBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // A click gives it the keyboard and so its ground and caret; what
        // it holds shows whether it has the keyboard or not.
        if (text().isEmpty() && !hasFocus())
            return;
        QLineEdit::paintEvent(event);
    }
};

} // namespace

QLineEdit *newSecondBox(QWidget *screen)
{
    // It stands for a pane (the notes), whose text begins at its top, not
    // in its middle: what is typed stands where the pane shows it after.
    auto *box = new SecondBox(screen);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return box;
}

void styleHintLine(QLabel *hint)
{
    QPalette pal = hint->palette();
    pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
    hint->setPalette(pal);
    QFont f(QStringLiteral("宋体"));
    f.setBold(true);
    hint->setFont(f);
}

void loadWindowIcon(QWidget *window)
{
    const QImage icon = steps::loadPicture(app().cfg.DataDir + QStringLiteral("l62011.mxy"));
    if (!icon.isNull())
        window->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

// Must run before applyTextFormat and setDialogTabs, which read StyleLines and TabLines. readTable
// pads both to their fixed sizes, so an index inside the size never runs past the list.
void prepareLoad(Controls &c, Fields &f)
{
    const Settings &cfg = app().cfg;
    f.PicExt = QStringLiteral(".mxy");
    f.ToolPicDir = cfg.ProgramDir + QStringLiteral("\\examdata\\");
    // Tables stop at the end of their file and at their size.
    f.StyleLines = steps::readTable(cfg.DataDir + QStringLiteral("\\288905.mxy"), StyleTableLines);
    f.TabLines = steps::readTable(cfg.DataDir + QStringLiteral("\\288906.mxy"), TabTableLines);
    twips::setPointSize(c.LHelp, 11);
    twips::setPointSize(c.LstLA, 9);
    twips::setPointSize(c.LblXXK[0], 9);
}

// For an event filter: every Hide returns true and so is consumed, and when the hidden widget had
// the keyboard the window takes it, so keys keep reaching the window.
bool focusBackOnHide(QWidget *window, QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Hide)
        return false;
    auto *w = static_cast<QWidget *>(watched);
    if (w->hasFocus() || window->focusWidget() == w)
        window->setFocus(Qt::OtherFocusReason);
    return true;
}

// The box remembers the resolved path and modification time it shows; on a failed load it keeps
// its old picture, the failure is logged once, and false is returned. autoSize sets the twips size
// from the picture's pixels whether or not a new picture was decoded.
bool loadPictureInto(TwipsModel &geo, PictureBox *box, const QString &path, bool autoSize)
{
    // Most steps show the same screen and ribbon again: an unchanged file
    // that the control already shows is not decoded a second time.
    const QString resolved = datapath::resolve(path);
    const QDateTime time = QFileInfo(resolved).lastModified();
    if (!box->showsFile(resolved, time)) {
        QString why;
        const QImage image = steps::loadPicture(resolved, &why);
        if (image.isNull()) {
            logPictureFailure(resolved, why);
            return false;
        }
        box->setPicture(image, resolved, time);
    }
    if (autoSize)
        geo.takeSizeFromPixels(box, box->pictureSize());
    return true;
}

namespace {

// A cursor file holds one picture at one pixel per point, and the window
// system shows a pointer's picture pixel for pixel. On a denser screen the
// picture is scaled to the screen as the window's own pictures are, so that
// a pointer that carries an object's outline keeps the object's size.
QCursor atScreenDensity(const QCursor &cursor, qreal density)
{
    // Example: at density 2 a 32 by 32 cursor with hot spot 5,7 becomes 64 by 64 with hot spot
    // 10,14. A density of 1, 0 or below, or a cursor without a pixmap, is returned unchanged.
    const QPixmap picture = cursor.pixmap();
    if (picture.isNull() || qFuzzyCompare(density, 1.0) || density <= 0)
        return cursor;
    const QSize size = (QSizeF(picture.size()) * density).toSize();
    return QCursor(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                   qRound(cursor.hotSpot().x() * density), qRound(cursor.hotSpot().y() * density));
}

} // namespace

// Default sends 0 and Standard its number to setMousePointer. Custom loads the cursor file, scales
// it to the spot's density and sets it, then switches the spot to 99 whether the load succeeded or
// not.
void applyPointer(HotSpot *spot, const PointerChoice &p)
{
    switch (p.kind) {
    case PointerChoice::Default:
        spot->setMousePointer(0);
        break;
    case PointerChoice::Standard:
        spot->setMousePointer(p.number);
        break;
    case PointerChoice::Custom: {
        QCursor cursor;
        if (steps::loadCursorFile(steps::cursorFilePath(p.cursorName), &cursor))
            spot->setCustomPointer(atScreenDensity(cursor, spot->devicePixelRatioF()));
        spot->setMousePointer(99);
        break;
    }
    }
}

// The caption is stored as given, while the label gets its "\r\n" pairs as "\n".
void setHintCaption(Controls &c, Fields &f, const QString &text)
{
    f.m_hintCaption = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.LHelp->setText(shown);
    // The hint line is sized to its caption.
    c.geo->takeSizeFromPixels(c.LHelp, c.LHelp->sizeHint());
}

// Images 1-5 are hidden by the id "000000" and image 6 by any id that parses to 0. The id "888888"
// moves and shows the box without calling load, so the box keeps the picture it had.
void placeOverlays(Controls &c, const StepRecord &rec,
                   const std::function<void(int k, const QString &id)> &load)
{
    for (int k = 1; k <= 6; ++k) {
        PictureBox *img = c.Image[k];
        const QString id = rec.imageId(k);
        const bool hidden = k <= 5 ? id == QLatin1String("000000") : ValInt(id) == 0;
        if (hidden) {
            img->hide();
            continue;
        }
        c.geo->move(img, sx(rec.imageLeft(k)), sy(rec.imageTop(k)));
        if (id != QLatin1String("888888"))
            load(k, id);
        img->show();
    }
}

// Text2 is hidden only when there is no text box; it is left as it was when there is one.
bool placeTextBox(Controls &c, const StepRecord &rec)
{
    if (!rec.hasTextBox()) {
        c.Text1->hide();
        c.Text2->hide();
        return false;
    }
    c.Text1->show();
    c.geo->setRect(c.Text1, {sx(rec.textLeft()), sy(rec.textTop()), sx(rec.textWidth()),
                             sy(rec.textHeight())});
    return true;
}

// A "|" ends the initial text and MidToEnd then drops the first three characters: "001abc|xyz"
// gives "abc".
QString initialText(const StepRecord &rec)
{
    const QString t = rec.initialTextLine();
    if (t == QLatin1String("000"))
        return QString();
    QString line = steps::stepTextLine(app().ex.StepTextFileName, ValInt(t));
    const qsizetype bar = line.indexOf(u'|');
    if (bar >= 0)
        line = line.left(bar);
    return MidToEnd(line, 4);
}

void applyTextFormat(Controls &c, const Fields &f, const StepRecord &rec)
{
    auto &cfg = app().cfg;
    // R or r gives right alignment, M or m centered, and anything else left.
    Qt::Alignment align = Qt::AlignLeft;
    const QString a = rec.alignmentChar();
    if (a == QLatin1String("R") || a == QLatin1String("r"))
        align = Qt::AlignRight;
    else if (a == QLatin1String("M") || a == QLatin1String("m"))
        align = Qt::AlignHCenter;
    c.Text1->setAlignment(align | Qt::AlignVCenter);

    QFont font = c.Text1->font();
    double size = rec.fontSizeTenths() / 10.0;
    // Sizes below 9 points are raised to 9 before ScaleX applies: "080" gives 8.0, so 9 * ScaleX.
    if (size < 9)
        size = 9;
    font.setPointSizeF(cfg.ScaleX * size);
    const int style = rec.styleDigit();
    // Bits 1, 2 and 4 of the digit set bold, italic and underline; a digit outside 0..7 leaves the
    // font's style as it was.
    if (style >= 0 && style <= 7) {
        font.setBold(style & 1);
        font.setItalic(style & 2);
        font.setUnderline(style & 4);
    }
    const int d = rec.fontDigit();
    if (d >= 0 && d <= 9) {
        const QString name = MidToEnd(Trim(f.StyleLines.value(d)), 2);
        if (!name.isEmpty())
            font.setFamily(name);
    }
    c.Text1->setFont(font);
    QPalette pal = c.Text1->palette();
    pal.setColor(QPalette::Text, styleColor(f.StyleLines.value(10 + rec.colorDigit())));
    pal.setColor(QPalette::Base, styleColor(f.StyleLines.value(20 + rec.backDigit())));
    c.Text1->setPalette(pal);
}

// Without a hint position the label keeps its place and caption from before. "000" empties the
// caption; otherwise the text is kept in HintText, which setDialogTabs shows again when the
// expected tab is in front.
void setHintLine(Controls &c, Fields &f, const StepRecord &rec)
{
    if (!rec.hasHintPos())
        return;
    c.geo->move(c.LHelp, sx(rec.hintLeft()), sy(rec.hintTop()));
    const QString t = rec.hintTextLine();
    if (t == QLatin1String("000")) {
        setHintCaption(c, f, QString());
        return;
    }
    f.HintText = steps::stepText(app().ex.StepTextFileName, ValInt(t));
    setHintCaption(c, f, f.HintText);
}

void showGuides(Controls &c, bool guided)
{
    for (QWidget *w : std::initializer_list<QWidget *>{c.LHelp, c.Shape1, c.Shape2, c.Shape4})
        w->setVisible(guided);
}

// A HotHeight of 0 keeps Label1 shown but 1 by 1 with its frame hidden, and Shape1 then takes that
// tiny rectangle.
void placeTarget(Controls &c, Fields &f, const StepRecord &rec)
{
    TwipsModel &geo = *c.geo;
    geo.resize(c.Label1, 1, 1);
    f.HasTarget = rec.hasTarget();
    if (!f.HasTarget) {
        f.HotWidth = 0;
        f.HotHeight = 0;
        c.Label1->hide();
        c.Shape1->hide();
        return;
    }
    c.Label1->show();
    f.HotWidth = rec.targetWidth();
    f.HotHeight = rec.targetHeight();
    geo.setRect(c.Label1, {sx(rec.targetLeft()), sy(rec.targetTop()), sx(f.HotWidth),
                           f.HotHeight == 0 ? 1.0 : sy(f.HotHeight)});
    if (f.HotHeight == 0) {
        geo.resize(c.Label1, 1, 1);
        c.Shape1->hide();
    }
    geo.setRect(c.Shape1, geo.rect(c.Label1));
}

// Tab line fields read here: character 2 the tab count, 3-6 the row top, 7-9 the tab height, tab
// i's left at 10i + 6 with its right edge at the next tab's left (10i + 16), the picture of the
// shown tab at 10 * shown, and LblXXK[0] from characters 140-151.
void setDialogTabs(Controls &c, Fields &f, const StepRecord &rec, Window window,
                   const std::function<void(int k, const QString &id)> &load)
{
    TwipsModel &geo = *c.geo;
    f.ExpectedTabInFront = true;
    if (!rec.hasDialogTabs()) {
        geo.setRect(c.Shape1, geo.rect(c.Label1));
        return;
    }
    const bool demo = window == Window::Demonstration;
    // The demonstration replays the tabs without the second target's frame.
    if (demo)
        c.Shape4->hide();
    const int shown = rec.shownTab();
    f.XXKTarget = rec.expectedTab();
    f.XXKKind = rec.dialogImage();
    setHintCaption(c, f,
                   QStringLiteral("请选择第") + QString::number(f.XXKTarget) +
                       QStringLiteral("个选项卡"));
    const int entry = tabTableEntry(rec);
    if (entry >= 0 && entry < f.TabLines.size())
        f.XXKLine = f.TabLines.at(entry);
    // When the tab in front is the one to choose, Label1 gets its size back and the hint returns
    // to HintText below; otherwise Label1 shrinks and the frame goes to the expected tab.
    f.ExpectedTabInFront = shown == f.XXKTarget;
    const QString picture = Mid(f.XXKLine, 10 * shown, 6);
    if (f.XXKKind >= 1 && f.XXKKind <= 5) {
        PictureBox *img = c.Image[f.XXKKind];
        f.XXKLeft = int(roundHalfEven(geo.left(img)));
        f.XXKTop = int(roundHalfEven(geo.top(img)));
        // The dialog image is given the shown tab's picture only when a tab other than the
        // expected one is in front.
        if (shown != f.XXKTarget)
            load(f.XXKKind, picture);
    }
    const QString countField = Mid(f.XXKLine, 2, 1);
    f.XXKCount = countField.isEmpty() ? 0 : countChar(countField[0]);
    // Rows are placed relative to XXKLeft and XXKTop, which are set above only when the image
    // number is 1-5.
    const double rowTop = sy(Val(Mid(f.XXKLine, 3, 4))) + f.XXKTop;
    const double tabHeight = sy(Val(Mid(f.XXKLine, 7, 3)));
    // Labels 0 up to the count, capped at 13, are parked at left -1, one twip wide and with empty
    // captions, before the real tabs are placed.
    for (int i = 0; i <= f.XXKCount && i <= 13; ++i) {
        geo.setRect(c.LblXXK[i], {sx(-1), rowTop, 1, tabHeight});
        c.LblXXK[i]->setCaption(QString());
    }
    for (int i = 1; i <= f.XXKCount && i <= 13; ++i) {
        const double x = Val(Mid(f.XXKLine, 10 * i + 6, 4));
        double w = Val(Mid(f.XXKLine, 10 * i + 16, 4)) - x;
        // A negative width, as for the last tab when the following field reads 0, is replaced with
        // 990.
        if (w < 0)
            w = 990;
        geo.setLeft(c.LblXXK[i], sx(x) + f.XXKLeft);
        geo.setWidth(c.LblXXK[i], sx(w));
    }
    // Many tabs stand in two rows. The demonstration's dialogs split them
    // after the sixth tab, the simulated window's after the fourth.
    if (!demo && f.XXKCount >= 8) {
        geo.setWidth(c.LblXXK[12], sx(1050));
        geo.setWidth(c.LblXXK[6], sx(1050));
        f.XXKRows = shown > 4 ? 2 : 1;
        DoubleXXK(c, f, window);
    } else if (demo && f.XXKCount > 9) {
        geo.setWidth(c.LblXXK[13], sx(1485));
        geo.setWidth(c.LblXXK[7], sx(1050));
        f.XXKRows = shown > 6 ? 2 : 1;
        DoubleXXK(c, f, window);
    }
    geo.setRect(c.LblXXK[0], {sx(Val(Mid(f.XXKLine, 140, 4))) + f.XXKLeft,
                              sy(Val(Mid(f.XXKLine, 144, 4))) + f.XXKTop,
                              sx(Val(Mid(f.XXKLine, 148, 4))), sy(Val(Mid(f.XXKLine, 142, 4)))});
    if (shown == f.XXKTarget) {
        geo.resize(c.Label1, sx(f.HotWidth), sy(f.HotHeight));
        setHintCaption(c, f, f.HintText);
        geo.setRect(c.Shape1, geo.rect(c.Label1));
    } else {
        geo.resize(c.Label1, 1, 1);
        if (f.XXKTarget >= 0 && f.XXKTarget <= 13)
            geo.setRect(c.Shape1, geo.rect(c.LblXXK[f.XXKTarget]));
    }
}

// Letters A-Z map to 0-25 and only entries below TabTableLines count; a lowercase letter, any
// other character or an empty column gives -1, and setDialogTabs then keeps the XXKLine it had.
int tabTableEntry(const StepRecord &rec)
{
    const QString letter = rec.tabTableLetter();
    const int entry = letter.isEmpty() ? -1 : int(kAlphabet.indexOf(letter));
    return entry >= 0 && entry < TabTableLines ? entry : -1;
}

QString styleTableTrouble(const QStringList &lines)
{
    // Lines 31 to 41 are not read.
    constexpr int ReadLines = 30;
    if (lines.size() < ReadLines)
        return QStringLiteral("不完整：只有%1行，文字格式表要用到前%2行")
            .arg(lines.size())
            .arg(ReadLines);
    for (int i = 0; i < 10; ++i) {
        if (MidToEnd(Trim(lines.at(i)), 2).isEmpty())
            return QStringLiteral("已损坏：第%1行没有字体名").arg(i + 1);
    }
    for (int i = 10; i < ReadLines; ++i) {
        const QString t = Trim(lines.at(i));
        bool ok = t.size() >= 10;
        for (int c = 2; ok && c <= 8; c += 3) {
            const QString part = Mid(t, c, 3);
            for (QChar ch : part)
                ok = ok && ch >= u'0' && ch <= u'9';
            ok = ok && part.toInt() <= 255;
        }
        if (!ok)
            return QStringLiteral("已损坏：第%1行不是颜色（三个0到255的数）").arg(i + 1);
    }
    return QString();
}

// Rejects a line whose count character gives 0, or one shorter than 151 characters; an empty
// result means the line is usable.
QString tabLineTrouble(const QString &line)
{
    // The back hot spot's Width, in characters 148 to 151, is the last
    // field read.
    constexpr int Width = 151;
    const QString count = Mid(line, 2, 1);
    if (count.isEmpty() || countChar(count[0]) == 0)
        return QStringLiteral("没有写明选项卡的个数");
    if (line.size() < Width)
        return QStringLiteral("只有%1个字符，选项卡行应有%2个").arg(line.size()).arg(Width);
    return QString();
}

// All tabs first go to the row top; then one group moves 300 units lower: the tabs after split
// when XXKRows is 2, otherwise the first split. Example: the simulated window with 9 tabs and
// XXKRows 1 moves tabs 1-4 down, leaving tabs 5-9 above.
void DoubleXXK(Controls &c, const Fields &f, Window window)
{
    const int split = window == Window::Demonstration ? 6 : 4;
    const double row = Val(Mid(f.XXKLine, 3, 4));
    const int count = qMin(f.XXKCount, 13);
    for (int i = 1; i <= count; ++i)
        c.geo->setTop(c.LblXXK[i], sy(row) + f.XXKTop);
    const int from = f.XXKRows == 2 ? split + 1 : 1;
    const int to = f.XXKRows == 2 ? count : qMin(split, count);
    for (int i = from; i <= to; ++i)
        c.geo->setTop(c.LblXXK[i], sy(row + 300) + f.XXKTop);
}

// Gives LblXXK[0] a fixed 1095 by 285 box at the back position; setDialogTabs and placeList also
// set LblXXK[0], so whichever runs last wins.
void placeBackField(Controls &c, const StepRecord &rec)
{
    if (!rec.hasBackField())
        return;
    c.geo->setRect(c.LblXXK[0], {sx(rec.backLeft()), sy(rec.backTop()), sx(1095), sy(285)});
    c.LblXXK[0]->setCaption(QString());
}

// Without a second target Label4 is parked one unit wide at left -1, keeping its top, and Shape4
// takes that rectangle too.
void placeSecondTarget(Controls &c, const StepRecord &rec)
{
    TwipsModel &geo = *c.geo;
    if (rec.hasSecondTarget()) {
        c.Label4->show();
        geo.setRect(c.Label4, {sx(rec.secondLeft()), sy(rec.secondTop()), sx(rec.secondWidth()),
                               sy(rec.secondHeight())});
    } else {
        geo.setRect(c.Label4, {-1, geo.top(c.Label4), 1, 1});
    }
    geo.setRect(c.Shape4, geo.rect(c.Label4));
}

// Any "002" code first has its frame visibility set and each "|" in the caption replaced; the
// wording branches below then build on that result. Each wording branch also clears the selection.
void hintWording(Controls &c, Fields &f, const QString &code)
{
    // Nothing stays selected; the caret keeps the start of the selection
    // (the simulated window selected the whole text, so the caret goes to
    // its start) or, with nothing selected, its place (the demonstration
    // put it after the text).
    auto noSelection = [&c]() {
        const int caret =
            c.Text1->hasSelectedText() ? c.Text1->selectionStart() : c.Text1->cursorPosition();
        c.Text1->deselect();
        c.Text1->setCursorPosition(caret);
    };
    const QString caption = f.hintCaption();
    // The typed-text codes keep the red frame only where a click on it
    // confirms the text.
    if (code.startsWith(QLatin1String("002"))) {
        c.Shape1->setVisible(visible(c.LHelp) && codeFramesTarget(code));
        QString t = caption;
        t.replace(u'|', QStringLiteral("或  "));
        setHintCaption(c, f, t);
    }
    const QString now = f.hintCaption();
    if (code == QLatin1String("0020") || code == QLatin1String("0021") ||
        code == QLatin1String("0025") || code == QLatin1String("0027")) {
        noSelection();
        setHintCaption(c, f, QStringLiteral("输入 ") + now);
    } else if (code == QLatin1String("0022")) {
        noSelection();
        // Without a target there is no red frame to click: Enter alone
        // confirms, and the hint must not send the candidate looking for one.
        const bool frame = f.HasTarget && f.HotHeight > 0;
        setHintCaption(c, f,
                       QStringLiteral("输入 ") + now +
                           (frame ? QStringLiteral(" 并按回车键或点红色方框处")
                                  : QStringLiteral(" 并按回车键")));
    } else if (code == QLatin1String("0024")) {
        noSelection();
        setHintCaption(c, f, QStringLiteral("输入 ") + now + QStringLiteral(" 并按回车键"));
    } else if (code == QLatin1String("0023")) {
        noSelection();
        setHintCaption(c, f, QStringLiteral("请选中 ") + now);
    } else if (code == QLatin1String("0026")) {
        noSelection();
        setHintCaption(c, f, QStringLiteral("输入 ") + now + QStringLiteral(" 并点击红色方框处"));
    }
}

// A list step takes Text1's rectangle for the list, frames its edges with four 15-unit strips and
// hides Text1. It returns the step text named by the code's last three characters, split at "|"; a
// step that is not a list hides these parts and returns no entries.
QStringList placeList(Controls &c, const StepRecord &rec)
{
    const QString code = rec.actionCode();
    const std::initializer_list<QWidget *> parts = {c.LstLA, c.PicLeft, c.PicRight, c.PicTop,
                                                    c.PicBottom};
    if (!code.startsWith(u'L')) {
        for (QWidget *w : parts)
            w->hide();
        c.LblXXK[0]->setCaption(QString());
        return {};
    }
    for (QWidget *w : parts)
        w->show();
    TwipsModel &geo = *c.geo;
    const TwipsRect r = geo.rect(c.Text1);
    geo.setRect(c.LstLA, r);
    c.Text1->hide();
    const double tx = sx(15);
    const double ty = sy(15);
    geo.setRect(c.PicLeft, {r.left, r.top, tx, r.height});
    geo.setRect(c.PicRight, {r.left + r.width - tx, r.top, tx, r.height});
    geo.setRect(c.PicTop, {r.left, r.top, r.width, ty});
    geo.setRect(c.PicBottom, {r.left, r.top + r.height - ty, r.width, ty});
    const QString text =
        steps::stepText(app().ex.StepTextFileName, ValInt(textrules::Right(code, 3)));
    return text.split(u'|');
}

// Every code that does not begin with "002" frames the target; among the "002" codes only 0022 and
// 0026 do.
bool codeFramesTarget(const QString &code)
{
    return !code.startsWith(QLatin1String("002")) || code == QLatin1String("0022") ||
           code == QLatin1String("0026");
}

// With tabs shown and another tab in front, the frame goes to the expected tab even when the
// target is flat. Shape2 follows the hint label.
void settleFrames(Controls &c, const Fields &f, const StepRecord &rec)
{
    if (rec.hasDialogTabs() && rec.shownTab() != f.XXKTarget)
        frameExpectedTab(c, f);
    else if (flatTarget(c))
        c.Shape1->hide();
    c.Shape2->setVisible(visible(c.LHelp));
}

void frameTarget(Controls &c, const QString &code)
{
    c.geo->setRect(c.Shape1, c.geo->rect(c.Label1));
    c.Shape1->setVisible(visible(c.LHelp) && codeFramesTarget(code) && !flatTarget(c));
}

void frameExpectedTab(Controls &c, const Fields &f)
{
    if (f.XXKTarget >= 0 && f.XXKTarget <= 13)
        c.geo->setRect(c.Shape1, c.geo->rect(c.LblXXK[f.XXKTarget]));
    c.Shape1->setVisible(visible(c.LHelp));
}

// With the expected tab not in front the frame marks that tab. Otherwise it marks Label1 only when
// the hint shows, there is a target, the code is neither 9999 nor 0027, frames the target, and the
// target is not flat.
void guideFrame(Controls &c, const Fields &f, const StepRecord &rec)
{
    if (rec.hasDialogTabs() && !f.ExpectedTabInFront) {
        frameExpectedTab(c, f);
        return;
    }
    const QString code = rec.actionCode();
    c.geo->setRect(c.Shape1, c.geo->rect(c.Label1));
    c.Shape1->setVisible(visible(c.LHelp) && f.HasTarget && code != QLatin1String("9999") &&
                         code != QLatin1String("0027") && codeFramesTarget(code) && !flatTarget(c));
}

// Called when a tab is picked. For the expected tab Label1 gets its saved size back and is framed
// by code; for any other tab Label1 shrinks to 1 by 1 and the frame goes to the expected tab.
void tabChosen(Controls &c, Fields &f, bool expected, const QString &hint, const QString &code)
{
    setHintCaption(c, f, hint);
    f.ExpectedTabInFront = expected;
    if (expected) {
        // A step without target has nothing to click on the page.
        if (f.HasTarget)
            c.Label1->show();
        c.geo->resize(c.Label1, sx(f.HotWidth), sy(f.HotHeight));
        frameTarget(c, code);
    } else {
        c.geo->resize(c.Label1, 1, 1);
        frameExpectedTab(c, f);
    }
}

// "A3" gives RibbonTab 3 and the main layout, and "B2" gives 12 and the contextual layout; any
// other field hides the ribbon and leaves RibbonTab at 1. RibbonTab is set before the layout call
// runs.
void layRibbon(Controls &c, Fields &f, const StepRecord &rec, const std::function<void()> &layMain,
               const std::function<void()> &layContextual)
{
    f.RibbonTab = 1;
    const QString tab = rec.ribbonField();
    if (tab.startsWith(u'A')) {
        f.RibbonTab = ValInt(Mid(tab, 2, 1));
        layMain();
        c.PicMenu->show();
    } else if (tab.startsWith(u'B')) {
        f.RibbonTab = ValInt(Mid(tab, 2, 1)) + 10;
        layContextual();
        c.PicMenu->show();
    } else {
        c.PicMenu->hide();
    }

    // Image6 only on its ribbon tab.
    const QString cond = rec.ribbonCondition();
    // Example: "W2" shows Image6 only while RibbonTab is 2. The single digit gives 0 to 9, so it
    // never matches a contextual tab, which is 10 or more.
    if (cond.startsWith(u'W'))
        c.Image[6]->setVisible(ValInt(Mid(cond, 2, 1)) == f.RibbonTab);

    // The pop-up's side picture waits hidden at the second target.
    c.geo->setRect(c.ImgElse, c.geo->rect(c.Label4));
    c.ImgElse->hide();
}

// Turns each "|" of the current caption into "\r\n"; setHintCaption then shows those as line
// breaks.
void breakHintLines(Controls &c, Fields &f)
{
    if (!f.hintCaption().contains(u'|'))
        return;
    QString t = f.hintCaption();
    t.replace(u'|', QStringLiteral("\r\n"));
    setHintCaption(c, f, t);
}

} // namespace stepscreen

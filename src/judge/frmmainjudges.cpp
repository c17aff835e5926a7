#include "frmmainjudges.h"

#include "common/appstate.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/keys.h"
#include "engine/steprecord.h"
#include "judge/dialogjudge.h"
#include "judge/drawnmenu.h"
#include "judge/paneljudge.h"
#include "judge/ribbonjudge.h"
#include "judge/textjudge.h"
#include "platform/platform.h"

#include <utility>

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace judge;
using textrules::Mid;
using textrules::ValInt;
using twips::sx;
using twips::sy;

namespace {

// The look of the drop-down menus on the screen pictures, given to the
// context menus at the window's scale: a white ground in a grey frame, rows
// of 25 design pixels, the entry under the pointer filled light orange in a
// darker frame. A candidate meets one menu drawn one way, whether the
// picture's right-click opens it as a context menu or as a pop-up panel.
QString contextMenuStyle(double scale)
{
    const auto px = [scale](double v) {
        return QString::number(std::max(1, int(std::lround(v * scale))));
    };
    return QStringLiteral(
               "QMenu { background: #ffffff; color: #262626; border: 1px solid #a0a0a0;"
               " padding: %1px 0px; font-size: %2px; }"
               "QMenu::item { padding: %3px %4px %3px %5px;"
               " border: %6px solid transparent; }"
               "QMenu::item:selected { background: #fce4c8; color: #262626;"
               " border: %6px solid #f0a85a; }"
               "QMenu::item:disabled { color: #a0a0a0; }"
               "QMenu::separator { height: 1px; background: #c6c6c6; margin: %7px %8px; }")
        .arg(px(2), px(12), px(2.5), px(28), px(8), px(2), px(3), px(6));
}

} // namespace

FrmMainJudges::FrmMainJudges(FrmMain *form) : QObject(form), m_form(form)
{
    connectControls();
}

// ---------------------------------------------------------------------------
// What the judges read and change on the window

QString FrmMainJudges::record() const
{
    return app().ex.CurStepRecord;
}

QString FrmMainJudges::expectedHit(int slot) const
{
    return (slot >= 1 && slot <= 4) ? m_form->ExpectedHits[slot] : QString();
}

quint64 FrmMainJudges::stepSerial() const
{
    return m_form->layoutGeneration();
}

void FrmMainJudges::doNext()
{
    m_form->doNext();
}

void FrmMainJudges::goStep(QChar jump)
{
    m_form->GoStep(QString(jump));
}

void FrmMainJudges::setStepCode(int code)
{
    m_form->StepCode = code;
}

int FrmMainJudges::menuGroup() const
{
    return m_form->MenuGroup;
}

void FrmMainJudges::setMenuGroup(int group)
{
    m_form->MenuGroup = group;
}

bool FrmMainJudges::showContextMenu()
{
    QPointer<FrmMain> form(m_form);
    const quint64 serial = stepSerial();
    m_form->systemMenu();
    m_form->wm100->setStyleSheet(contextMenuStyle(std::max(0.5, app().cfg.ScaleY)));
    // The picked item's judge runs inside; the window may even be unloaded
    // while the menu is open.
    m_form->wm100->exec(QCursor::pos());
    // A step laid out by the pick while the menu was still open could not
    // take the keyboard past it: the menu gone, the exercise takes it, as
    // the keys go back to the window a menu opened over.
    if (form && form->isVisible())
        form->takeKeyboard();
    return form && form->layoutGeneration() == serial;
}

QString FrmMainJudges::text1() const
{
    return m_form->Text1->text();
}

QString FrmMainJudges::stepTextOf(const QString &lineField) const
{
    if (lineField == QLatin1String("000"))
        return QString();
    return steps::stepText(app().ex.StepTextFileName, ValInt(lineField));
}

QString FrmMainJudges::expectedText() const
{
    return stepTextOf(StepRecord(record()).expectedTextLine());
}

int FrmMainJudges::toolId() const
{
    return m_form->ToolId;
}

void FrmMainJudges::setToolId(int id)
{
    m_form->ToolId = id;
}

int FrmMainJudges::openToolIndex() const
{
    return m_form->OpenToolIndex;
}

int FrmMainJudges::popupItem() const
{
    return m_form->PopupItem;
}

TwipsRect FrmMainJudges::label1Rect() const
{
    return m_form->rectOf(m_form->Label1);
}

TwipsRect FrmMainJudges::label4Rect() const
{
    return m_form->rectOf(m_form->Label4);
}

bool FrmMainJudges::bandVisible() const
{
    return !m_form->Shape6->isHidden();
}

void FrmMainJudges::setBandVisible(bool visible)
{
    m_form->Shape6->setVisible(visible);
}

TwipsRect FrmMainJudges::bandRect() const
{
    return m_form->rectOf(m_form->Shape6);
}

void FrmMainJudges::setBandRect(const TwipsRect &r)
{
    m_form->setRectOf(m_form->Shape6, r);
}

void FrmMainJudges::setLabel1Pointer(const PointerChoice &p)
{
    m_form->applyPointer(m_form->Label1, p);
}

PointerChoice FrmMainJudges::label4Pointer() const
{
    const int n = m_form->Label4->mousePointer();
    if (n == 0)
        return {};
    if (n == 99)
        return {PointerChoice::Custom, 99, {}};
    return {PointerChoice::Standard, n, {}};
}

void FrmMainJudges::setLabel4Pointer(const PointerChoice &p)
{
    m_form->applyPointer(m_form->Label4, p);
}

bool FrmMainJudges::loadRibbonPicture(PictureBox *box, const QString &name)
{
    return m_form->loadPictureInto(box, m_form->ToolPicDir + name + m_form->PicExt);
}

void FrmMainJudges::openPopupPanel(const QString &tool4, double left, double top, bool fitInWindow)
{
    PictureBox *panel = m_form->Pic1J;
    loadRibbonPicture(panel, tool4 + QStringLiteral("00"));
    TwipsModel &geo = m_form->geometry();
    if (fitInWindow) {
        const QPointF at = fitPanelAtPointer(left, top, geo.width(panel), geo.height(panel));
        left = at.x();
        top = at.y();
    }
    geo.move(panel, left, top);
    panel->show();
    m_form->Tool1JCSH();
}

void FrmMainJudges::showExtraPicture(const QString &id)
{
    m_form->loadPictureInto(m_form->ImgElse, steps::screenPicturePath(id));
    m_form->ImgElse->show();
}

void FrmMainJudges::hideExtraPicture()
{
    m_form->ImgElse->hide();
}

void FrmMainJudges::startHintFrames()
{
    m_form->TimerDisFK.switchOn();
}

// ---------------------------------------------------------------------------
// Wiring

void FrmMainJudges::connectControls()
{
    FrmMain *f = m_form;

    connect(f->Label1, &HotSpot::dblClick, this, [this](int) { label1DblClick(*this); });
    connect(f->Label1, &HotSpot::mouseMove, this, [this](int) { label1MouseMove(*this); });
    connect(f->Label1, &HotSpot::mouseUp, this, [this](int, int button, int shift, double, double) {
        label1MouseUp(*this, button, shift);
    });

    connect(f->Label4, &HotSpot::mouseDown, this,
            [this](int, int button, int shift, double x, double y) {
                m_label4.mouseDown(*this, button, shift, x, y);
            });
    connect(f->Label4, &HotSpot::mouseMove, this,
            [this](int, int button, int shift, double x, double y) {
                m_label4.mouseMove(*this, button, shift, x, y);
            });
    connect(f->Label4, &HotSpot::mouseUp, this,
            [this](int, int button, int shift, double x, double y) {
                m_label4.mouseUp(*this, button, shift, x, y);
            });

    for (int k = 1; k <= 6; ++k)
        connect(f->Image[k], &HotSpot::click, this, [this, k](int) { pictureClick(*this, k); });
    connect(f->Image5, &HotSpot::mouseMove, this,
            [this](int, int button, int, double x, double y) { Image5_MouseMove(button, x, y); });
    connect(f->Image5, &HotSpot::mouseDown, this,
            [this](int, int, int, double, double) { m_dragMoved = false; });
    connect(f->Image5, &HotSpot::mouseUp, this,
            [this](int, int, int, double x, double y) { Image5_MouseUp(x, y); });
    connect(f->Image6, &HotSpot::mouseMove, this, [this](int, int, int, double, double) {
        const TwipsRect r = m_form->rectOf(m_form->Image6);
        image6MouseMove(*this, r.left, r.top);
    });

    // Pointer-leave resets: Image3 and Image4 on every move, the screen
    // picture and Image1/Image2 once the pointer has travelled far enough.
    for (PictureBox *p : {f->Image3, f->Image4})
        connect(p, &HotSpot::mouseMove, this,
                [this](int, int, int, double, double) { m_form->frmCsh(); });
    for (PictureBox *p : {f->PicMain, f->Image1, f->Image2})
        connect(p, &HotSpot::mouseMove, this, [this](int, int, int, double x, double y) {
            if (m_resetPoint.test(x, y))
                m_form->frmCsh();
        });

    // A menu drawn open on the screen lights its entry under the pointer,
    // on the screen and on the targets over its entries alike.
    for (HotSpot *h : std::initializer_list<HotSpot *>{f->PicMain, f->Label1, f->Label4,
                                                       f->Image[1], f->Image[2], f->Image[6]})
        connect(h, &HotSpot::mouseMove, this,
                [this, h](int, int, int, double x, double y) { lightDrawnMenuEntry(h, x, y); });

    for (int i = 0; i <= 96; ++i) {
        connect(f->LblZHU[i], &HotSpot::mouseUp, this, &FrmMainJudges::LblZHU_MouseUp);
        connect(f->LblZHU[i], &HotSpot::mouseMove, this,
                [this](int index) { LblZHU_MouseMove(index); });
    }
    for (int i = 1; i <= 173; ++i) {
        connect(f->Lbl1J[i], &HotSpot::click, this, &FrmMainJudges::Lbl1J_Click);
        connect(f->Lbl1J[i], &HotSpot::mouseMove, this,
                [this](int index) { Lbl1J_MouseMove(index); });
        connect(f->Lbl2J[i], &HotSpot::click, this, &FrmMainJudges::Lbl2J_Click);
        connect(f->Lbl2J[i], &HotSpot::mouseMove, this,
                [this](int index) { Lbl2J_MouseMove(index); });
    }
    connect(f->Lbl1JGunTop, &HotSpot::click, this, [this](int) { Lbl1JGun_Click(false); });
    connect(f->Lbl1JGunBottom, &HotSpot::click, this, [this](int) { Lbl1JGun_Click(true); });
    connect(f->Lbl1JGunTop, &HotSpot::mouseMove, this,
            [this](int) { m_form->Img1J->clearPicture(); });
    connect(f->Lbl1JGunBottom, &HotSpot::mouseDown, this,
            [this](int) { m_form->Img1J->clearPicture(); });
    connect(f->Lbl2jGunTop, &HotSpot::click, this, [this](int) { Lbl2jGun_Click(false); });
    connect(f->Lbl2jGunBottom, &HotSpot::click, this, [this](int) { Lbl2jGun_Click(true); });
    connect(f->Lbl2jGunTop, &HotSpot::mouseMove, this,
            [this](int) { m_form->Img2J->clearPicture(); });
    connect(f->Lbl2jGunBottom, &HotSpot::mouseDown, this,
            [this](int) { m_form->Img2J->clearPicture(); });

    for (int i = 0; i <= 13; ++i)
        connect(f->LblXXK[i], &HotSpot::click, this, &FrmMainJudges::LblXXK_Click);

    // Text boxes: every change is judged, the set-up's own writes included.
    connect(f->Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(f->Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(f->Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    f->Text1->installEventFilter(this);
    f->Text3->installEventFilter(this);

    // One key route: the window's own key handler hands keys to KeyClick;
    // keys typed into a text box or the list stay there, as they reach no
    // picture box. The picture boxes that hand on keys take the focus when
    // they are pressed themselves, so the candidate can leave a text box by
    // clicking the screen; a label over them (a target, a hot spot) takes
    // no focus and leaves it in the text box.
    f->installEventFilter(this);
    f->setMouseTracking(true);
    for (PictureBox *w : {f->PicMain, f->PicMenu, f->Pic1J, f->Pic2J, f->Image6, f->PicLeft,
                          f->PicRight, f->PicTop, f->PicBottom})
        w->setTakesFocusOnPress(true);
}

bool FrmMainJudges::eventFilter(QObject *watched, QEvent *event)
{
    FrmMain *f = m_form;
    if (watched == f) {
        // The bare form, where no control covers it.
        if (event->type() == QEvent::MouseMove)
            f->frmCsh();
        if (event->type() == QEvent::KeyPress) {
            QWidget *focus = f->focusWidget();
            if (focus == f->Text1 || focus == f->Text2 || focus == f->Text3 || focus == f->LstLA)
                return true;
        }
        return false;
    }
    if (watched == f->Text1) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat())
                m_text1Presses.insert(key->key());
            break;
        }
        case QEvent::KeyRelease: {
            // Only the release of a press the box took is judged: a key
            // that answered the step before, on its way down, and so gave
            // the box the focus, has been judged once already.
            auto *key = static_cast<QKeyEvent *>(event);
            if (!key->isAutoRepeat() && m_text1Presses.remove(key->key()))
                Text1_KeyUp(keys::windowsKeyCode(key));
            break;
        }
        case QEvent::MouseButtonRelease:
            Text1_MouseUp();
            break;
        case QEvent::FocusIn:
            m_text1Presses.clear();
            Text1_GotFocus();
            break;
        default:
            break;
        }
    } else if (watched == f->Text3 && event->type() == QEvent::FocusIn) {
        activateInputLayout();
    }
    return false;
}

// ---------------------------------------------------------------------------
// Ribbon hot spots

void FrmMainJudges::LblZHU_MouseUp(int index, int button, int, double x, double y)
{
    FrmMain *f = m_form;
    TwipsModel &geo = f->geometry();
    f->OpenToolIndex = index;
    f->ToolId = ribbonToolId(index, f->RibbonTab);
    if (button != 1) {
        if (index == 96)
            openRibbonBandMenu(x, y);
        return;
    }

    f->ImgMenu->clearPicture();
    loadRibbonPicture(f->ImgMenu, pressedPictureName(f->ToolId));
    f->Pic1J->hide();

    switch (ribbonBranch(f->ToolId, f->RibbonTab)) {
    case RibbonBranch::Panel:
        openPanelUnderButton();
        break;
    case RibbonBranch::FileButton:
        geo.move(f->ImgMenu, geo.left(f->LblZHU[86]), geo.top(f->LblZHU[86]));
        loadRibbonPicture(f->ImgMenu, pressedPictureName(f->ToolId));
        geo.setLeft(f->Pic1J, 0);
        loadRibbonPicture(f->Pic1J, level1PanelName(86));
        geo.setTop(f->Pic1J, sy(390));
        f->Pic1J->show();
        f->Tool1JCSH();
        break;
    case RibbonBranch::QuickAccess: {
        geo.move(f->ImgMenu, geo.left(f->LblZHU[91]), geo.top(f->LblZHU[91]));
        loadRibbonPicture(f->ImgMenu, pressedPictureName(f->ToolId));
        const TwipsRect menu = geo.rect(f->PicMenu);
        const TwipsRect img = geo.rect(f->ImgMenu);
        geo.move(f->Pic1J, menu.left + img.left, menu.top + img.top + img.height);
        loadRibbonPicture(f->Pic1J, level1PanelName(91));
        f->Pic1J->show();
        f->Tool1JCSH();
        break;
    }
    case RibbonBranch::TabHeader: {
        f->RibbonTab = index % 60;
        const QString cond = StepRecord(record()).ribbonCondition();
        if (cond.startsWith(u'W'))
            f->Image6->setVisible(ValInt(Mid(cond, 2, 1)) == f->RibbonTab);
        f->ToolCSH();
        break;
    }
    case RibbonBranch::Nothing:
        break;
    }

    geo.setLeft(f->Pic1J, fitPanelRight(geo.left(f->Pic1J), geo.width(f->Pic1J)));
    if (!f->LHelp->isHidden())
        f->TimerDisFK.switchOn();

    judgeRibbonClick(*this, f->ToolId);
}

void FrmMainJudges::openPanelUnderButton()
{
    FrmMain *f = m_form;
    TwipsModel &geo = f->geometry();
    loadRibbonPicture(f->Pic1J, level1PanelName(f->ToolId));
    const TwipsRect menu = geo.rect(f->PicMenu);
    const TwipsRect img = geo.rect(f->ImgMenu);
    const QPointF at = panelUnderButton(f->ToolId, menu.left, menu.top, img.left, img.top,
                                        img.height, geo.height(f->Pic1J));
    geo.move(f->Pic1J, at.x(), at.y());
    f->Pic1J->show();
    f->Tool1JCSH();
}

void FrmMainJudges::openRibbonBandMenu(double x, double y)
{
    FrmMain *f = m_form;
    TwipsModel &geo = f->geometry();
    loadRibbonPicture(f->Pic1J, level1PanelName(96));
    const QPointF at = ribbonBandPanel(x, y, geo.top(f->LblZHU[96]), geo.width(f->Pic1J));
    geo.move(f->Pic1J, at.x(), at.y());
    f->Pic1J->show();
    f->Tool1JCSH();
}

void FrmMainJudges::LblZHU_MouseMove(int index)
{
    FrmMain *f = m_form;
    const RibbonHover h = ribbonHover(index, f->OpenToolIndex, f->RibbonTab);
    f->drawnCellName->hide(); // the pointer has left a drop-down's cell
    if (h.ignore)
        return;
    f->OpenToolIndex = -1;
    f->Pic1J->hide();
    f->Pic2J->hide();
    f->ImgMenu->clearPicture();
    if (h.placeAt >= 0) {
        TwipsModel &geo = f->geometry();
        geo.move(f->ImgMenu, geo.left(f->LblZHU[h.placeAt]), geo.top(f->LblZHU[h.placeAt]));
    }
    if (!h.picture.isEmpty())
        loadRibbonPicture(f->ImgMenu, h.picture);
}

void FrmMainJudges::lightDrawnMenuEntry(const QWidget *over, double x, double y)
{
    FrmMain *f = m_form;
    const QPoint onScreen =
        over->mapTo(f->PicMain, QPoint(twips::toPixelsX(x), twips::toPixelsY(y)));
    f->drawnCellName->hide();
    // A picture laid over the screen hides what the screen draws beneath
    // it (the dragged picture, Image5, lies over the others); one that names
    // the cells of its gallery lights the cell under the pointer and says
    // its name.
    for (PictureBox *box :
         {f->Image[5], f->Image[6], f->Image[4], f->Image[3], f->Image[2], f->Image[1]}) {
        if (box->isHidden() || !box->hasPicture())
            continue;
        const QPoint corner = box->mapTo(f->PicMain, QPoint(0, 0));
        const QPoint local = onScreen - corner;
        if (!box->rect().contains(local))
            continue;
        for (const picturefile::NamedCell &cell : box->namedCells()) {
            if (!cell.rect.contains(local))
                continue;
            lightPicturePart(box->picture(), cell.rect, corner);
            showCellName(cell.name, onScreen);
            return;
        }
        f->drawnMenuLight->hide();
        return;
    }

    const QPixmap &shown = f->PicMain->picture();
    if (shown.isNull()) {
        f->drawnMenuLight->hide();
        return;
    }
    const QImage &screen = pixelsOf(shown);
    const qreal density = shown.devicePixelRatio();
    const QRect row = drawnMenuEntryAt(screen, (QPointF(onScreen) * density).toPoint());
    if (row.isEmpty()) {
        f->drawnMenuLight->hide();
        return;
    }
    QImage lit = litDrawnMenuEntry(screen, row);
    lit.setDevicePixelRatio(density);
    placeDrawnMenuLight(lit, QPointF(row.topLeft()) / density);
}

void FrmMainJudges::lightPicturePart(const QPixmap &picture, const QRect &points,
                                     const QPoint &corner)
{
    const qreal density = picture.devicePixelRatio();
    const QRect pixels(QPointF(QPointF(points.topLeft()) * density).toPoint(),
                       QSizeF(QSizeF(points.size()) * density).toSize());
    const QImage &image = pixelsOf(picture);
    const QImage lit = litGalleryCell(image, pixels.intersected(image.rect()), density);
    placeDrawnMenuLight(lit, QPointF(corner + points.topLeft()));
}

const QImage &FrmMainJudges::pixelsOf(const QPixmap &shown)
{
    // The pointer moves many times over one picture: it is read once.
    if (shown.cacheKey() != m_pixelsKey) {
        m_pixels = shown.toImage().convertToFormat(QImage::Format_RGB32);
        m_pixelsKey = shown.cacheKey();
    }
    return m_pixels;
}

void FrmMainJudges::placeDrawnMenuLight(const QImage &lit, const QPointF &corner)
{
    FrmMain *f = m_form;
    f->drawnMenuLight->setPicture(lit);
    TwipsModel &geo = f->geometry();
    geo.move(f->drawnMenuLight, twips::fromPixelsX(corner.x()), twips::fromPixelsY(corner.y()));
    geo.takeSizeFromPixels(f->drawnMenuLight, f->drawnMenuLight->pictureSize());
    f->drawnMenuLight->show();
}

void FrmMainJudges::showCellName(const QString &name, const QPoint &pointer)
{
    // Under the pointer's tip, as a tip stands, kept inside the screen.
    QLabel *tip = m_form->drawnCellName;
    twips::setPointSize(tip, 9);
    tip->setText(name);
    tip->resize(tip->sizeHint());
    const QRect screen = m_form->PicMain->rect();
    QPoint at = pointer + QPoint(0, 20);
    at.setX(std::clamp(at.x(), 0, std::max(0, screen.width() - tip->width())));
    if (at.y() + tip->height() > screen.height())
        at.setY(pointer.y() - tip->height() - 4);
    tip->move(at);
    tip->show();
    tip->raise();
}

// ---------------------------------------------------------------------------
// Drop-down panels

void FrmMainJudges::Lbl1J_MouseMove(int index)
{
    FrmMain *f = m_form;
    TwipsModel &geo = f->geometry();
    const Level1Hover h =
        level1Hover(index, f->ToolId, f->OpenToolIndex, f->RibbonTab, f->PopupItem, record());
    geo.move(f->Img1J, geo.left(f->Lbl1J[h.leftOf]), geo.top(f->Lbl1J[h.topOf]));
    // Each picture that loads replaces the one before it.
    for (const QString &name : h.pictures)
        loadRibbonPicture(f->Img1J, name);
    if (h.hidePanel2)
        f->Pic2J->hide();
    // A drop-down whose picture names its cells (a palette's swatches, which
    // carry no words) says the name of the one under the pointer in a tip.
    f->drawnCellName->hide();
    const QPoint middle = f->Lbl1J[index]->geometry().center();
    for (const picturefile::NamedCell &cell : f->Pic1J->namedCells()) {
        if (cell.rect.contains(middle)) {
            showCellName(cell.name, f->Pic1J->mapTo(f->PicMain, middle));
            break;
        }
    }
}

void FrmMainJudges::Lbl1J_Click(int index)
{
    FrmMain *f = m_form;
    TwipsModel &geo = f->geometry();
    f->PopupItem = index;
    const QString code = itemCode(f->ToolId, index);
    if (opensSubMenu(code)) {
        // Without its picture the sub-menu cannot open, and the click ends
        // there, as a failing statement would end it.
        if (!loadRibbonPicture(f->Pic2J, code + QStringLiteral("00")))
            return;
        const TwipsRect p1 = geo.rect(f->Pic1J);
        const TwipsRect item = geo.rect(f->Lbl1J[index]);
        const QPointF at = placeLevel2(code, QRectF(p1.left, p1.top, p1.width, p1.height),
                                       QRectF(item.left, item.top, item.width, item.height),
                                       geo.width(f->Pic2J), geo.height(f->Pic2J));
        geo.move(f->Pic2J, at.x(), at.y());
        f->Pic2J->show();
        f->Tool2JCSH();
    }
    judgeLevel1Pick(*this, index);
}

void FrmMainJudges::Lbl2J_MouseMove(int index)
{
    FrmMain *f = m_form;
    TwipsModel &geo = f->geometry();
    geo.move(f->Img2J, geo.left(f->Lbl2J[index]), geo.top(f->Lbl2J[index]));
    for (const QString &name : level2HoverPictures(f->ToolId, f->PopupItem, index))
        loadRibbonPicture(f->Img2J, name);
}

void FrmMainJudges::Lbl2J_Click(int index)
{
    judgeLevel2Pick(*this, index);
}

void FrmMainJudges::Lbl1JGun_Click(bool secondPage)
{
    FrmMain *f = m_form;
    loadRibbonPicture(f->Pic1J, level1PageName(f->RibbonTab, f->OpenToolIndex, secondPage));
    if (f->ToolId == 316)
        f->relayTool316Page(secondPage);
}

void FrmMainJudges::Lbl2jGun_Click(bool secondPage)
{
    FrmMain *f = m_form;
    loadRibbonPicture(f->Pic2J,
                      level2PageName(f->RibbonTab, f->OpenToolIndex, f->PopupItem, secondPage));
}

// ---------------------------------------------------------------------------
// Dialog tabs

void FrmMainJudges::LblXXK_Click(int index)
{
    FrmMain *f = m_form;
    auto &ex = app().ex;
    if (index == 0) {
        ex.CurStep = dialogBackStep(f->XXKBack, ex.CurStep);
        f->setData();
        return;
    }
    const TabClick c = dialogTabClick(index, f->XXKLine, f->XXKCount, f->XXKTarget, f->XXKKind,
                                      record(), f->HintText);
    if (c.overlay)
        f->loadPictureInto(f->Image[c.overlay], steps::screenPicturePath(c.pagePicture));
    if (c.rearrange) {
        f->XXKRows = c.rows;
        f->DoubleXXK();
    }
    if (c.isTarget && c.overlay)
        f->loadPictureInto(f->Image[c.overlay], steps::screenPicturePath(c.stepPicture));
    f->tabChosen(c.isTarget, c.hint);
}

// ---------------------------------------------------------------------------
// The dragged picture

void FrmMainJudges::Image5_MouseMove(int button, double x, double y)
{
    FrmMain *f = m_form;
    DragState s{f->DragLeft, f->DragTop};
    if (!dragMove(f->StepCode, button, x, y, s))
        return;
    m_dragMoved = true;
    f->DragLeft = s.left;
    f->DragTop = s.top;
    f->geometry().move(f->Image5, s.left, s.top);
}

void FrmMainJudges::Image5_MouseUp(double x, double y)
{
    FrmMain *f = m_form;
    const StepRecord rec(record());
    const double startLeft = sx(rec.imageLeft(5));
    const double startTop = sy(rec.imageTop(5));
    // The corner trails the pointer by about the last move's step (a quick
    // flick leaves it far behind): the drop is where the button is let go.
    DragState at{f->DragLeft, f->DragTop};
    if (std::exchange(m_dragMoved, false))
        dragLetGo(f->StepCode, x, y, at);
    const DragRelease r =
        dragRelease(f->StepCode, at, sx(f->DragTargetX), sy(f->DragTargetY), startLeft, startTop);
    if (!r.judged)
        return;
    f->geometry().move(f->Image5, r.left, r.top);
    if (r.reached) {
        f->doNext();
        return;
    }
    // Back at the start, the next drag starts from there too.
    f->DragLeft = int(textrules::roundHalfEven(r.left));
    f->DragTop = int(textrules::roundHalfEven(r.top));
}

// ---------------------------------------------------------------------------
// Typed text

void FrmMainJudges::Text1_Change()
{
    const QString rec = record();
    m_form->StepCode = actionNumber(rec);
    const QString code = actionCode(rec);
    if (code != QLatin1String("0020") && code != QLatin1String("0025"))
        return;
    if (textjudge::text1ChangeAdvances(code, m_form->Text1->text(), expectedText()))
        doNext();
}

void FrmMainJudges::Text1_KeyUp(int keyCode)
{
    const QString code = actionCode(record());
    if (keyCode != 13)
        return;
    switch (textjudge::text1KeyUp(code, keyCode, m_form->Text1->text(), expectedText())) {
    case textjudge::EnterVerdict::Right:
        doNext();
        break;
    case textjudge::EnterVerdict::Wrong:
        m_form->Text1->setText(QString());
        break;
    case textjudge::EnterVerdict::NotJudged:
        break;
    }
}

void FrmMainJudges::Text1_MouseUp()
{
    const QString code = actionCode(record());
    if (code != QLatin1String("0023"))
        return;
    if (textjudge::text1SelectionAdvances(code, m_form->Text1->selectedText(),
                                          stepTextOf(StepRecord(record()).hintTextLine())))
        doNext();
}

void FrmMainJudges::activateInputLayout()
{
    const Settings &cfg = app().cfg;
    if (!cfg.UseIme)
        return;
    quint32 handle = 0;
    if (!judge::keyboardLayoutHandle(cfg.InputLayout, &handle))
        return;
    // A layout that cannot be activated changes nothing.
    if (platform::KeyboardLayouts *keyboard = platform::services().keyboard)
        keyboard->activate(handle);
}

void FrmMainJudges::Text1_GotFocus()
{
    activateInputLayout();
    // Where another box stands in Text1's place, the focus goes on to it.
    QLineEdit *box = m_form->typingBox();
    if (box && box != m_form->Text1)
        box->setFocus();
}

void FrmMainJudges::Text2_Change()
{
    if (textjudge::text2ChangeAdvances(m_form->Text2->text(), expectedText()))
        doNext();
}

void FrmMainJudges::Text3_Change()
{
    if (textjudge::text3ChangeAdvances(m_form->Text3->text(), expectedText()))
        doNext();
}

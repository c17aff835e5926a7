#include "frmmain.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/keyboardowner.h"
#include "common/modal.h"
#include "common/picturebox.h"
#include "common/textrules.h"
#include "engine/keys.h"
#include "engine/questionbarlink.h"
#include "judge/frmmainjudges.h"
#include "judge/keyjudge.h"
#include "judge/menugallery.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QWidgetAction>

#include <algorithm>
#include <limits>
#include <optional>

using textrules::Mid;
using textrules::roundHalfEven;
using textrules::Val;
using textrules::ValInt;
using twips::sx;
using twips::sy;

namespace {

std::optional<QSize> &screenOverride()
{
    static std::optional<QSize> size;
    return size;
}

QSize screenPixels()
{
    if (screenOverride())
        return *screenOverride();
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}

const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Giving a text box a text raises its change event, as typing would, even
// when the box already holds that text (QLineEdit signals real changes only).
void giveText(QLineEdit *box, const QString &text)
{
    const bool same = box->text() == text;
    box->setText(text);
    if (same)
        emit box->textChanged(text);
}

} // namespace

FrmMain::FrmMain() : SimForm(SimForm::Page)
{
    setWindowTitle(QStringLiteral("模拟考试窗口"));
    createControls();
    createMenuItems();
    m_judges = new FrmMainJudges(this);
    connect(&Timer2, &VbTimer::tick, this, &FrmMain::Timer2_Timer);
    connect(&Timer3, &VbTimer::tick, this, &FrmMain::Timer3_Timer);
    connect(&TimerDisFK, &VbTimer::tick, this, &FrmMain::TimerDisFK_Timer);
}

FrmMain::~FrmMain()
{
    // The judges watch this window and its text boxes through event
    // filters, and so does the window itself. Once this destructor has run,
    // the widgets deleting their children still send events (focus, hiding),
    // and a filter would read the controls of a window that is no longer a
    // FrmMain: the filters go first.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text3, LstLA})
        w->removeEventFilter(this);
    delete m_judges;
    m_judges = nullptr;
}

QSize FrmMain::screenSize()
{
    return screenPixels();
}

void FrmMain::setScreenSizeOverride(QSize pixels)
{
    screenOverride() = pixels.isValid() ? std::optional<QSize>(pixels) : std::nullopt;
}

// ---------------------------------------------------------------------------
// Controls

void FrmMain::createControls()
{
    PicMain = new PictureBox(this);
    PicMain->setBackground(Qt::white);

    stepscreen::createOverlays(*this, PicMain);
    ImgElse = new PictureBox(PicMain);
    ImgElse->hide();
    ImgLogo = new PictureBox(PicMain);

    PicMenu = new PictureBox(PicMain);
    PicMenu->hide();
    drawnMenuLight = new PictureBox(PicMain);
    drawnMenuLight->setAttribute(Qt::WA_TransparentForMouseEvents);
    drawnMenuLight->hide();
    drawnCellName = new QLabel(PicMain);
    drawnCellName->setTextFormat(Qt::PlainText);
    drawnCellName->setAttribute(Qt::WA_TransparentForMouseEvents);
    drawnCellName->setStyleSheet(QStringLiteral("QLabel { background: #ffffff; color: #3c3c3c; "
                                                "border: 1px solid #767676; padding: 1px 4px; }"));
    drawnCellName->hide();
    ImgMenu = new PictureBox(PicMenu);
    for (int i = 0; i <= 96; ++i) {
        LblZHU[i] = new HotSpot(PicMenu, i);
        m_geo.setRect(LblZHU[i], parkedRect());
    }
    // The frame of the second expected ribbon pick is magenta, the
    // others red.
    ShapeMenu = new FrameShape(PicMenu);
    ShapeMenu2 = new FrameShape(PicMenu, QColor(255, 0, 255));
    ShapeMenu->hide();
    ShapeMenu2->hide();

    for (int i = 0; i < 2; ++i) {
        lblMove[i] = new HotSpot(PicMain, i);
        connect(lblMove[i], &HotSpot::mouseDown, this, &FrmMain::lblMove_MouseDown);
    }

    Label4 = new HotSpot(PicMain);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label1 = new HotSpot(PicMain);
    Label1->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i <= 13; ++i) {
        LblXXK[i] = new HotSpot(PicMain, i);
        m_geo.setRect(LblXXK[i], {-1, -1, 1, 1});
    }

    auto makeEdit = [](QLineEdit *e, const char *name) {
        e->setObjectName(QLatin1String(name));
        e->setFrame(false);
        e->hide();
        return e;
    };
    Text1 = makeEdit(new QLineEdit(PicMain), "Text1");
    Text2 = makeEdit(stepscreen::newSecondBox(PicMain), "Text2");
    Text3 = makeEdit(new QLineEdit(PicMain), "Text3");

    LstLA = new QListWidget(PicMain);
    LstLA->setFrameShape(QFrame::NoFrame);
    LstLA->hide();
    connect(LstLA, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            LstLA_Click();
    });
    stepscreen::createListEdges(*this, PicMain);
    stepscreen::styleList(LstLA);

    Shape6 = new FrameShape(PicMain, Qt::black, 1);
    Shape6->setDashed(true);
    Shape6->hide();
    Shape1 = new FrameShape(PicMain, QColor(255, 0, 0));
    Shape2 = new FrameShape(PicMain, QColor(255, 255, 0));
    // The second target is an answer as much as the first: the same red.
    Shape4 = new FrameShape(PicMain, QColor(255, 0, 0));
    // Shape2 waits unplaced until a judge gives it a rectangle.
    m_geo.setRect(Shape2, {0, 0, 0, 0});
    Shape1->hide();
    Shape2->hide();
    Shape4->hide();
    hoverItemFrame = new FrameShape(PicMain, QColor(255, 0, 0));
    m_geo.setRect(hoverItemFrame, {0, 0, 0, 0});
    hoverItemFrame->hide();

    LHelp = new QLabel(PicMain);
    LHelp->setTextFormat(Qt::PlainText);
    LHelp->setAutoFillBackground(true);
    {
        QPalette pal = LHelp->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 192));
        LHelp->setPalette(pal);
    }
    stepscreen::styleHintLine(LHelp);
    LHelp->setAttribute(Qt::WA_TransparentForMouseEvents);
    LHelp->hide();

    Pic1J = new PictureBox(PicMain);
    Pic1J->hide();
    Img1jBK = new PictureBox(Pic1J);
    Img1J = new PictureBox(Pic1J);
    for (int i = 1; i <= 173; ++i) {
        Lbl1J[i] = new HotSpot(Pic1J, i);
        m_geo.setRect(Lbl1J[i], parkedRect());
    }
    Lbl1JGunTop = new HotSpot(Pic1J);
    Lbl1JGunBottom = new HotSpot(Pic1J);
    // Red, or magenta when its item is the second way (TimerDisFK_Timer).
    Shape1J = new FrameShape(Pic1J, QColor(255, 0, 0));
    Shape1J->hide();

    Pic2J = new PictureBox(PicMain);
    Pic2J->hide();
    Img2J = new PictureBox(Pic2J);
    for (int i = 1; i <= 173; ++i) {
        Lbl2J[i] = new HotSpot(Pic2J, i);
        m_geo.setRect(Lbl2J[i], parkedRect());
    }
    Lbl2jGunTop = new HotSpot(Pic2J);
    Lbl2jGunBottom = new HotSpot(Pic2J);

    LblSuccess = new QLabel(QStringLiteral("操作成功！"), PicMain);
    LblSuccess->setTextFormat(Qt::PlainText);
    LblSuccess->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        QPalette pal = LblSuccess->palette();
        pal.setColor(QPalette::WindowText, QColor(255, 0, 0));
        LblSuccess->setPalette(pal);
    }
    LblSuccess->hide();

    // Nothing takes the mouse before a step or a layout has placed it.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Image1,    Image2,      Image3,         Image4,      Image5,         Image6,
             ImgElse,   ImgLogo,     ImgMenu,        Img1J,       Img1jBK,        Img2J,
             Label1,    Label4,      Text1,          Text2,       Text3,          LstLA,
             PicLeft,   PicRight,    PicTop,         PicBottom,   Shape1,         Shape4,
             Shape6,    ShapeMenu,   ShapeMenu2,     Shape1J,     PicMenu,        Pic1J,
             Pic2J,     Lbl1JGunTop, Lbl1JGunBottom, Lbl2jGunTop, Lbl2jGunBottom, lblMove[0],
             lblMove[1]})
        m_geo.setRect(w, {0, 0, 0, 0});

    // A text box or the list hidden while it holds the focus gives it back
    // to the window, so that the next keys reach the keystroke judge.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text3, LstLA})
        w->installEventFilter(this);

    restack();

    m_screen = stepscreen::controlsOf(*this, m_geo);
}

bool FrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // The window-system window is the program window's, shared with the
    // other pages: its keys are this page's only while it is shown.
    if (watched == m_keyWindow) {
        if (!isVisible())
            return false;
        // Whatever reaches the window after the time is up answers nothing.
        if (m_answersClosed && modal::isCandidateInput(event))
            return true;
        if (event->type() == QEvent::FocusOut)
            m_presses.clear();
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        if (!m_holdingKeys) {
            // Seen as the keys reach the window, held ones when they are
            // handed on.
            auto *key = static_cast<QKeyEvent *>(event);
            if (event->type() == QEvent::KeyRelease)
                m_presses.released(*key);
            else
                m_repeatedPress = m_presses.begins(*key) ? nullptr : event;
            return false;
        }
        // A sanity bound: a candidate types far fewer keys in a layout.
        if (m_heldKeys.size() < 256)
            m_heldKeys.emplace_back(static_cast<QKeyEvent *>(event)->clone());
        return true;
    }
    stepscreen::focusBackOnHide(this, watched, event);
    return SimForm::eventFilter(watched, event);
}

// Bottom to top: pictures, the ribbon, the drag strips, the targets, the
// dialog tabs, the typing controls, the frames, the hint line, the panels and
// the banner. Inside the ribbon the band hot spot 96 lies beneath the others.
void FrmMain::restack()
{
    for (int k = 1; k <= 6; ++k)
        Image[k]->raise();
    Image5->raise(); // the dragged picture passes over the other overlays
    ImgElse->raise();
    ImgLogo->raise();
    PicMenu->raise();
    drawnMenuLight->raise();
    drawnCellName->raise();
    lblMove[0]->raise();
    lblMove[1]->raise();
    Label4->raise();
    Label1->raise();
    for (HotSpot *h : LblXXK)
        h->raise();
    Text1->raise();
    Text2->raise();
    Text3->raise();
    LstLA->raise();
    PicLeft->raise();
    PicRight->raise();
    PicTop->raise();
    PicBottom->raise();
    Shape6->raise();
    Shape1->raise();
    Shape2->raise();
    Shape4->raise();
    hoverItemFrame->raise();
    LHelp->raise();
    Pic1J->raise();
    Pic2J->raise();
    LblSuccess->raise();

    ImgMenu->raise();
    LblZHU[96]->raise();
    for (int i = 0; i <= 95; ++i)
        LblZHU[i]->raise();
    ShapeMenu->raise();
    ShapeMenu2->raise();

    Img1jBK->raise();
    Img1J->raise();
    for (int i = 1; i <= 173; ++i)
        Lbl1J[i]->raise();
    Lbl1JGunTop->raise();
    Lbl1JGunBottom->raise();
    Shape1J->raise();

    Img2J->raise();
    for (int i = 1; i <= 173; ++i)
        Lbl2J[i]->raise();
    Lbl2jGunTop->raise();
    Lbl2jGunBottom->raise();
}

void FrmMain::createMenuItems()
{
    // Least form of the context-menu tree (root, five sub-menus, four
    // groups of plain items); the menu file set-up fills their captions.
    wm100 = new QMenu(this);
    auto addItems = [this](QMenu *menu, std::array<QAction *, 11> &items, bool sub, int n) {
        for (int i = 0; i <= 10; ++i) {
            items[i] = menu->addAction(QString());
            items[i]->setVisible(false);
            connect(items[i], &QAction::triggered, this,
                    [this, sub, n, i]() { sub ? sVemoSub_Click(n, i) : sVemoInde_Click(n, i); });
        }
    };
    // Menu positions 1..9: Sub1, Inde1, Sub2, Inde2, Sub3, Inde3, Sub4, Sub5, Inde4.
    const int order[9][2] = {{1, 1}, {0, 1}, {1, 2}, {0, 2}, {1, 3},
                             {0, 3}, {1, 4}, {1, 5}, {0, 4}};
    for (const auto &o : order) {
        if (o[0]) {
            sVemoMain[o[1]] = wm100->addMenu(QString());
            sVemoMain[o[1]]->menuAction()->setVisible(false);
            addItems(sVemoMain[o[1]], sVemoSub[o[1]], true, o[1]);
            const int n = o[1];
            subMenuGallery[n] = new MenuGallery;
            subMenuGalleryAction[n] = new QWidgetAction(sVemoMain[n]);
            subMenuGalleryAction[n]->setDefaultWidget(subMenuGallery[n]);
            subMenuGalleryAction[n]->setVisible(false);
            sVemoMain[n]->addAction(subMenuGalleryAction[n]);
            connect(subMenuGallery[n], &MenuGallery::picked, this,
                    [this, n](int i) { subMenuGallery_Picked(n, i); });
        } else {
            addItems(wm100, sVemoInde[o[1]], false, o[1]);
        }
    }
}

TwipsRect FrmMain::parkedRect()
{
    return {sx(-15), sy(-15), sx(15), sy(15)};
}

void FrmMain::setHotSpotRect(int index, const TwipsRect &r)
{
    if (index >= 0 && index <= 96)
        m_geo.setRect(LblZHU[index], r);
}

TwipsRect FrmMain::hotSpotRect(int index) const
{
    return (index >= 0 && index <= 96) ? m_geo.rect(LblZHU[index]) : TwipsRect{};
}

void FrmMain::setPanel1ItemRect(int index, const TwipsRect &r)
{
    if (index >= 1 && index <= 173)
        m_geo.setRect(Lbl1J[index], r);
}

TwipsRect FrmMain::panel1ItemRect(int index) const
{
    return (index >= 1 && index <= 173) ? m_geo.rect(Lbl1J[index]) : TwipsRect{};
}

void FrmMain::setPanel2ItemRect(int index, const TwipsRect &r)
{
    if (index >= 1 && index <= 173)
        m_geo.setRect(Lbl2J[index], r);
}

TwipsRect FrmMain::panel2ItemRect(int index) const
{
    return (index >= 1 && index <= 173) ? m_geo.rect(Lbl2J[index]) : TwipsRect{};
}

bool FrmMain::loadPictureInto(PictureBox *box, const QString &path, bool autoSize)
{
    return stepscreen::loadPictureInto(m_geo, box, path, autoSize);
}

void FrmMain::loadScreenPicture(PictureBox *box, const QString &id)
{
    loadPictureInto(box, steps::screenPicturePath(id), box != PicMain);
}

void FrmMain::applyPointer(HotSpot *spot, const PointerChoice &p)
{
    stepscreen::applyPointer(spot, p);
}

void FrmMain::setHintCaption(const QString &text)
{
    stepscreen::setHintCaption(m_screen, *this, text);
}

StepRecord FrmMain::record() const
{
    return StepRecord(app().ex.CurStepRecord);
}

bool FrmMain::visible(const QWidget *w) const
{
    return !w->isHidden();
}

// ---------------------------------------------------------------------------
// Load

void FrmMain::formLoad()
{
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    stepscreen::loadWindowIcon(this);

    const QSize screen = screenPixels();
    const double screenW = twips::fromPixelsX(screen.width());
    const double screenH = twips::fromPixelsY(screen.height());
    m_maximised = true;
    m_formRect = {0, 0, screenW, screenH};
    if (screenH / 15.0 > 650.0 * cfg.ScaleY) {
        m_maximised = false;
        const double w = sx(15360);
        const double h = sy(9000);
        m_formRect = {(screenW - w) / 2, (screenH - h) / 2, w, h};
        setWindowState(Qt::WindowNoState);
    } else {
        setWindowState(Qt::WindowMaximized);
    }
    twips::place(this, m_formRect);
    m_geo.setRect(PicMain, {0, 0, m_formRect.width, m_formRect.height});
    m_geo.move(PicMenu, 0, 0);

    m_loaded = true;
    dockQuestionBar();

    m_geo.setRect(ImgLogo, {sx(13320), sy(8235), sx(1740), sy(345)});
    loadPictureInto(ImgLogo, cfg.DataDir + QStringLiteral("l62009.mxy"), false);
    stepscreen::prepareLoad(m_screen, *this);

    for (int i = 1; i <= 40; ++i)
        ex.StepProgress[i] = 1;

    m_geo.setRect(lblMove[0], {sx(2520), 0, sx(11655), sy(390)});
    m_geo.setRect(lblMove[1], {sx(2520), 0, sx(11655), sy(390)});

    twips::setPointSize(LblSuccess, 72);
    m_geo.move(LblSuccess, sx(4110), sy(4920));
    m_geo.takeSizeFromPixels(LblSuccess, LblSuccess->sizeHint());
    LblSuccess->hide();

    ElseToolCSH();
    setData();
}

void FrmMain::formUnload()
{
    Timer2.switchOff();
    Timer3.switchOff();
    TimerDisFK.switchOff();
    m_holdingKeys = false;
    m_heldKeys.clear();
}

void FrmMain::dockQuestionBar()
{
    if (QuestionBarLink *bar = engine::questionBar())
        bar->dockTo(m_formRect);
}

void FrmMain::lblMove_MouseDown(int Index, int Button, int, double X, double Y)
{
    if (m_maximised)
        return;
    if (Button == 1 && Index >= 0 && Index <= 1) {
        // The system move where the window system offers one, else the
        // platform layer's own drag that follows the pointer.
        HotSpot *strip = lblMove[Index];
        const QPoint at = strip->mapToGlobal(QPoint(twips::toPixelsX(X), twips::toPixelsY(Y)));
        if (platform::WindowHandling *wh = platform::services().window)
            wh->startDrag(this, strip, at);
    }
    dockQuestionBar();
}

void FrmMain::moveEvent(QMoveEvent *event)
{
    SimForm::moveEvent(event);
    if (!m_loaded || m_maximised || !isVisible())
        return;
    // The window moves only when dragged by a title strip: keep the bar docked.
    const double left = twips::fromPixelsX(pos().x());
    const double top = twips::fromPixelsY(pos().y());
    if (twips::toPixelsX(left) != twips::toPixelsX(m_formRect.left) ||
        twips::toPixelsY(top) != twips::toPixelsY(m_formRect.top)) {
        m_formRect.left = left;
        m_formRect.top = top;
        dockQuestionBar();
    }
}

void FrmMain::raiseWindows()
{
    // The bar belongs to this window, which the window manager keeps it
    // above; this window is raised by the candidate's own click, never by
    // the program (it would cover a program the candidate turned to).
    if (QuestionBarLink *bar = engine::questionBar())
        bar->raiseTopmost();
}

// ---------------------------------------------------------------------------
// Step set-up

void FrmMain::setData()
{
    auto &ex = app().ex;
    const quint64 gen = ++m_layoutGen;
    bool aborted = false;

    // 1. Resets.
    LblSuccess->hide();
    ShapeMenu->hide();
    ShapeMenu2->hide();
    hoverItemFrame->hide();
    drawnMenuLight->hide();
    drawnCellName->hide();
    raiseWindows();
    m_geo.move(Pic1J, sx(30000), sy(30000));
    Shape6->hide();
    for (QLineEdit *e : {Text1, Text2})
        twips::setPointSize(e, 9);
    if (ex.CurStep == 1) {
        PicMenu->hide();
        RibbonTab = 1;
    }
    Label4->setMousePointer(0);

    // 2. The record.
    const int q = qBound(1, ex.CurQuestion, MaxQuestions);
    int line = 0;
    // A step number near the integer limit (a damaged record of progress)
    // reads past the end, that is the last line, instead of wrapping round.
    const qint64 wanted = qint64(ex.QuestionFirstLine[q]) + ex.CurStep - 1;
    steps::readStepLine(ex.StepFileName,
                        int(std::clamp<qint64>(wanted, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max())),
                        &ex.CurStepRecord, &line);
    const StepRecord rec(ex.CurStepRecord);
    // A record laid out again inside its own set-up (the file's last record
    // read past the end, or the file gone) would answer itself for ever: this
    // time its text boxes and list are written without running their judges.
    const bool repeated = m_linesInLayout.contains(line);
    m_linesInLayout.append(line);
    const auto popLine = qScopeGuard([this] { m_linesInLayout.removeLast(); });
    const QSignalBlocker quiet1(repeated ? Text1 : nullptr);
    const QSignalBlocker quiet2(repeated ? Text2 : nullptr);
    const QSignalBlocker quiet3(repeated ? Text3 : nullptr);
    const QSignalBlocker quiet4(repeated ? LstLA : nullptr);

    // 3. Dialog tab hot spots parked.
    for (HotSpot *h : LblXXK) {
        m_geo.setRect(h, {sx(-1), sy(-1), 1, 1});
        h->setCaption(QString());
    }

    // 4. A question starts clean.
    if (ex.CurStep == 1) {
        for (int k = 1; k <= 6; ++k)
            Image[k]->clearPicture();
    }

    // 5. Progress.
    ex.StepProgress[q] = ex.CurStep;

    // 6. Screen picture.
    const QString screen = rec.screenId();
    if (screen == QLatin1String("888888")) {
        if (ex.CurStep == 1) {
            loadScreenPicture(PicMain, QStringLiteral("300000"));
            ex.ScreenNames[q][0] = QStringLiteral("300000");
        }
    } else {
        loadScreenPicture(PicMain, screen);
        ex.ScreenNames[q][0] = screen;
    }

    // 7. Overlay pictures.
    stepscreen::placeOverlays(m_screen, rec, [&](int k, const QString &id) {
        ex.ScreenNames[q][k] = id;
        loadScreenPicture(Image[k], id);
    });
    if (rec.imageId(5) != QLatin1String("000000")) {
        DragLeft = int(roundHalfEven(m_geo.left(Image5)));
        DragTop = int(roundHalfEven(m_geo.top(Image5)));
    }

    // 8. Drag target.
    DragTargetX = rec.dragTargetX();
    DragTargetY = rec.dragTargetY();

    // 9, 10. Text box and hint line.
    const bool textBox = setTextBox(rec, gen, &aborted);
    if (aborted)
        return;
    stepscreen::setHintLine(m_screen, *this, rec);

    // 11. Guided mode.
    stepscreen::showGuides(m_screen, ex.ExamMode == 1);

    // 12. Target hot spot.
    stepscreen::placeTarget(m_screen, *this, rec);

    // 13, 14. Dialog tabs and back field.
    stepscreen::setDialogTabs(
        m_screen, *this, rec, stepscreen::Window::Simulated,
        [this](int k, const QString &id) { loadScreenPicture(Image[k], id); });
    stepscreen::placeBackField(m_screen, rec);
    XXKBack = rec.hasBackField() ? rec.backField() : QStringLiteral("NONO");

    // 15. Second target.
    stepscreen::placeSecondTarget(m_screen, rec);

    // 16. Action code and the automatic step.
    const QString code = rec.actionCode();
    StepCode = rec.actionNumber();
    Timer3.setEnabled(StepCode == 8888);

    // 17. Picture drags take the targets out of reach.
    if (code.startsWith(QLatin1String("80"))) {
        m_geo.resize(Label1, 1, 1);
        m_geo.resize(Label4, 1, 1);
    }

    // 18. Completion or red frame.
    if (code == QLatin1String("9999")) {
        markCompleted();
    } else {
        Shape1->setVisible(visible(LHelp));
    }

    // 19. Substitutes, hint wording and the list.
    setSubstitutesAndList(rec, gen, &aborted);
    if (aborted)
        return;

    // 20. Red frames.
    stepscreen::settleFrames(m_screen, *this, rec);

    // 21. Pointer of the target.
    applyPointer(Label1, rec.pointer());

    // 22 to 24. Ribbon tab, Image6 on its tab, the pop-up's side picture.
    stepscreen::layRibbon(
        m_screen, *this, rec, [this] { ToolCSH(); }, [this] { ToolCSHGeshi(); });

    // 25. Ribbon picks.
    for (int i = 1; i <= 4; ++i)
        ExpectedHits[i] = rec.descriptor(i);

    // 26. Line breaks of the hint.
    stepscreen::breakHintLines(m_screen, *this);

    // 27. A pop-up pick at the second target needs no frame there.
    hideSecondTargetFrameOfHoverPopups();

    // 28 to 30.
    raiseWindows();
    frmCsh();
    if (visible(LHelp))
        TimerDisFK.switchOn();

    // Text1 took the focus while the step was being laid out, before the
    // step showed its substitutes: the box that stands in its place now (or
    // none, in a "0021" step or a list) takes it, with the keyboard.
    if (textBox && isVisible()) {
        if (QLineEdit *box = typingBox())
            box->setFocus(Qt::OtherFocusReason);
        takeKeyboard();
    }
}

bool FrmMain::setTextBox(const StepRecord &rec, quint64 gen, bool *aborted)
{
    if (!stepscreen::placeTextBox(m_screen, rec))
        return false;
    // Writing the text runs the typed-text judges on the new record.
    giveText(Text1, stepscreen::initialText(rec));
    if (gen != m_layoutGen) {
        *aborted = true;
        return true;
    }
    if (isVisible())
        Text1->setFocus();
    Text1->setSelection(0, int(Text1->text().size()));
    stepscreen::applyTextFormat(m_screen, *this, rec);
    return true;
}

QLineEdit *FrmMain::typingBox() const
{
    if (!Text3->isHidden() && record().actionCode() == QLatin1String("0027"))
        return Text3;
    return Text1->isHidden() ? nullptr : Text1;
}

void FrmMain::takeKeyboard()
{
    // The focus inside this window reaches the keyboard only while the
    // window is the active one. The candidate may have touched another of
    // the program's windows last (the question bar, its selector or its
    // input-method menu, the picture window, the demonstration), or the
    // window manager may have handed the keyboard elsewhere when the program
    // hid one of its windows: the exercise takes the keyboard back, as
    // giving a box the focus activates its window. It takes nothing from a
    // program the candidate turned to, nor from a dialog or a menu open
    // over the exercise.
    keyboardowner::take(this);
}

void FrmMain::comeBack()
{
    // Normal here means "not minimised": the window keeps the state its load
    // chose (maximised on a small screen).
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    keyboardowner::show(this);
    focusTypingBox();
    takeKeyboard();
}

void FrmMain::focusTypingBox()
{
    if (QLineEdit *box = typingBox(); box && !box->hasFocus())
        box->setFocus(Qt::OtherFocusReason);
}

void FrmMain::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    if (QWindow *handle = window()->windowHandle(); handle && handle != m_keyWindow) {
        if (m_keyWindow)
            m_keyWindow->removeEventFilter(this);
        handle->installEventFilter(this);
        m_keyWindow = handle;
    }
    focusTypingBox();
}

void FrmMain::hideEvent(QHideEvent *event)
{
    // Keys typed to a window that went away before its step was laid out
    // answer nothing (a demonstration starting, the exercise ending).
    m_holdingKeys = false;
    m_heldKeys.clear();
    SimForm::hideEvent(event);
}

void FrmMain::DoubleXXK()
{
    stepscreen::DoubleXXK(m_screen, *this, stepscreen::Window::Simulated);
}

void FrmMain::tabChosen(bool expected, const QString &hint)
{
    stepscreen::tabChosen(m_screen, *this, expected, hint, record().actionCode());
}

void FrmMain::showGuidance()
{
    LHelp->show();
    Shape4->show();
    Shape2->show();
    hideSecondTargetFrameOfHoverPopups();
    stepscreen::guideFrame(m_screen, *this, record());
    TimerDisFK.switchOn();
}

void FrmMain::hideSecondTargetFrameOfHoverPopups()
{
    for (int i = 1; i <= 4; ++i) {
        if (ExpectedHits[i].startsWith(QLatin1String("H20")))
            Shape4->hide();
    }
}

void FrmMain::placeSuccessBanner()
{
    // Its own place, unless the question bar stands over part of it there:
    // then it moves up until it clears the bar, so that it reads whole.
    m_geo.move(LblSuccess, sx(4110), sy(4920));
    const QuestionBarLink *bar = engine::questionBar();
    const QRect barArea = bar ? bar->screenArea() : QRect();
    const QRect banner(LblSuccess->mapToGlobal(QPoint(0, 0)), LblSuccess->size());
    if (barArea.isEmpty() || !banner.intersects(barArea))
        return;
    const int gap = 4;
    const int top = qMax(0, LblSuccess->y() - (banner.bottom() + 1 + gap - barArea.top()));
    m_geo.move(LblSuccess, m_geo.left(LblSuccess), twips::fromPixelsY(top));
}

void FrmMain::markCompleted()
{
    if (m_answersClosed)
        return;
    auto &ex = app().ex;
    const int q = qBound(1, ex.CurQuestion, MaxQuestions);
    if (ex.QuestionState[q] < 4)
        ex.QuestionState[q] += 4;
    Shape1->hide();
    if (ex.ExamMode != 3) {
        placeSuccessBanner();
        LblSuccess->show();
        LHelp->hide();
    }
    // The bar rewrites its list of unfinished questions and its caption.
    if (QuestionBarLink *bar = engine::questionBar())
        bar->questionCompleted();
}

void FrmMain::setSubstitutesAndList(const StepRecord &rec, quint64 gen, bool *aborted)
{
    const QString code = rec.actionCode();

    // Step 3: substitutes.
    if (code == QLatin1String("0021")) {
        giveText(Text2, Text1->text());
        if (gen != m_layoutGen) {
            *aborted = true;
            return;
        }
        m_geo.setRect(Text2, m_geo.rect(Text1));
        Text2->show();
        Text1->hide();
    } else {
        Text2->hide();
    }
    if (code == QLatin1String("0027")) {
        Shape1->hide();
        giveText(Text3, Text1->text());
        if (gen != m_layoutGen) {
            *aborted = true;
            return;
        }
        m_geo.setRect(Text3, m_geo.rect(Text1));
        QFont f = Text3->font();
        const QFont src = Text1->font();
        f.setPointSizeF(src.pointSizeF());
        f.setFamily(src.family());
        f.setBold(src.bold());
        Text3->setFont(f);
        QPalette pal = Text3->palette();
        pal.setColor(QPalette::Text, Text1->palette().color(QPalette::Text));
        pal.setColor(QPalette::Base, Text1->palette().color(QPalette::Base));
        Text3->setPalette(pal);
        Text3->setAlignment(Text1->alignment());
        Text3->show();
        Text1->hide();
    } else {
        Text3->hide();
    }

    // Step 4: hint wording.
    stepscreen::hintWording(m_screen, *this, code);

    // Step 5: the list.
    const QStringList entries = stepscreen::placeList(m_screen, rec);
    if (!code.startsWith(u'L'))
        return;
    {
        const QSignalBlocker block(LstLA);
        LstLA->clear();
        LstLA->addItems(entries);
    }
    // Selecting the first entry runs the list judge on the new record.
    LstLA->setCurrentRow(ValInt(rec.initialTextLine()));
    if (gen != m_layoutGen) {
        *aborted = true;
        return;
    }
    const QListWidgetItem *item = LstLA->currentItem();
    LblXXK[0]->setCaption(item ? item->text() : QString());
    m_geo.setWidth(LblXXK[0], m_geo.width(LstLA));
}

// ---------------------------------------------------------------------------
// Advance

int FrmMain::questionStepCount() const
{
    return steps::questionStepCount(app().ex.CurQuestion);
}

void FrmMain::doNext()
{
    if (m_answersClosed)
        return;
    auto &ex = app().ex;
    frmCsh();
    OpenToolIndex = -1;
    PopupItem = 0;
    if (record().actionCode() != QLatin1String("9999")) {
        if (ex.CurStep < std::numeric_limits<int>::max())
            ex.CurStep += 1;
        setData();
    } else {
        const int q = qBound(1, ex.CurQuestion, MaxQuestions);
        if (ex.QuestionState[q] <= 3)
            ex.QuestionState[q] += 4;
    }
    raiseWindows();
}

void FrmMain::GoStep(const QString &cStep)
{
    if (cStep == QLatin1String("0") || m_answersClosed)
        return;
    int n = ValInt(cStep);
    if (n == 0)
        n = int(kAlphabet.indexOf(cStep)) + 1 + 9;
    // A jump outside the question's own steps would lay out another
    // question's record: ignore it.
    if (n < 1 || n > questionStepCount())
        return;
    app().ex.CurStep = n;
    setData();
}

void FrmMain::Timer2_Timer()
{
    setData();
    Timer2.switchOff();
    // A start lays the step out twice (the window's load, then the bar's
    // reload): keys typed meanwhile belong to the last layout, which would
    // otherwise clear what they typed.
    if (const QuestionBarLink *bar = engine::questionBar(); bar && bar->reloadPending())
        return;
    releaseHeldKeys();
}

void FrmMain::holdKeysUntilLaidOut()
{
    m_holdingKeys = true;
}

void FrmMain::layOutSoon()
{
    holdKeysUntilLaidOut();
    Timer2.switchOn();
}

void FrmMain::releaseHeldKeys()
{
    m_holdingKeys = false;
    std::vector<std::unique_ptr<QKeyEvent>> held;
    held.swap(m_heldKeys);
    for (auto it = held.begin(); it != held.end(); ++it) {
        // A key handed on may itself load another step: the rest waits
        // for that one.
        if (m_holdingKeys) {
            m_heldKeys.insert(m_heldKeys.end(), std::make_move_iterator(it),
                              std::make_move_iterator(held.end()));
            return;
        }
        if (!m_keyWindow || !isVisible())
            return;
        // Through the window, as the window system delivers a key: to the
        // focus box, or past a modal dialog or pop-up opened meanwhile.
        QCoreApplication::sendEvent(m_keyWindow, it->get());
    }
}

void FrmMain::closeAnswers()
{
    m_answersClosed = true;
    // Keys held for a layout were typed meanwhile: they are dropped too.
    m_holdingKeys = false;
    m_heldKeys.clear();
    Timer3.switchOff();
}

void FrmMain::Timer3_Timer()
{
    if (StepCode == 8888)
        doNext();
}

// ---------------------------------------------------------------------------
// Keys

void FrmMain::KeyClick(int KeyCode, int Shift)
{
    judge::judgeKey(*m_judges, {KeyCode, Shift});
    // The slots' codes are the judge's working values only: afterwards the
    // step (the same, or the one a key advanced to) keeps its own code, or an
    // automatic step would never tick on after a stray key or a slot answer,
    // and a picture drag would no longer follow the mouse.
    StepCode = record().actionNumber();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // The window system's close (Alt+F4, a close from the task bar) is no way
    // out of an exercise, as it is none for the question bar: the window
    // would go with the exercise still running and its records not written.
    // An exercise ends only through the bar's end or submit command.
    event->ignore();
}

void FrmMain::keyPressEvent(QKeyEvent *event)
{
    // Least form of the key routing: keys of the window and its pictures go
    // to the keystroke judge; the text boxes and the list judge their own
    // keys, so what they leave unhandled does not come here.
    QWidget *focus = focusWidget();
    if (focus == Text1 || focus == Text2 || focus == Text3 || focus == LstLA)
        return;
    // A key held down is one press: the window system's repeats of it would
    // answer the steps after the one it answered.
    const bool repeated = event == m_repeatedPress;
    m_repeatedPress = nullptr;
    if (event->isAutoRepeat() || repeated)
        return;
    // A key without a Windows number never makes a key-down there: it must
    // not pass for key 0, which a "6000" step would take as its answer.
    const int code = keys::windowsKeyCode(event);
    if (code == 0)
        return;
    KeyClick(code, keys::shiftState(event));
}

// ---------------------------------------------------------------------------
// Panels and ribbon

void FrmMain::frmCsh()
{
    if (OpenToolIndex != 33 && OpenToolIndex != 34) {
        Pic1J->hide();
        OpenToolIndex = -1;
    }
    Pic2J->hide();
    ImgMenu->clearPicture();
    ImgElse->clearPicture();
    drawnMenuLight->hide();
    drawnCellName->hide();
}

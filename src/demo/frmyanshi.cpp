#include "demo/frmyanshi.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/hotspot.h"
#include "common/keyboardowner.h"
#include "common/picturebox.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "demo/drawn.h"
#include "engine/frmmain.h"
#include "judge/dialogjudge.h"
#include "judge/menugallery.h"
#include "judge/ribbonjudge.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>

using textrules::Mid;
using textrules::roundHalfEven;
using textrules::Trim;
using textrules::ValInt;
using twips::sx;
using twips::sy;

namespace {

ManualClock *&clockForNewWindows()
{
    static ManualClock *clock = nullptr;
    return clock;
}

QString &pendingTaskText()
{
    static QString text;
    return text;
}

bool isStopKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space ||
           key == Qt::Key_Escape;
}

// The cursor picture the window shows before a cursor file is loaded: a
// white arrow with a black outline, its tip at pixel (16, 8), and a dotted
// box below its right side.
QImage designCursorPicture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    const QPointF arrow[] = {{16, 8}, {16, 24}, {20, 20}, {23, 27}, {25, 26}, {22, 19}, {27, 19}};
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(20, 22, 10, 8);
    return image;
}

// The arrow of a cascading entry: a black triangle pointing right on white,
// its columns 7, 5, 3 and 1 pixels high.
QImage cascadeArrowPicture()
{
    QImage image(4, 7, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 4; ++x) {
        const int h = 7 - 2 * x;
        const int top = (7 - h) / 2;
        for (int y = top; y < top + h; ++y)
            image.setPixel(x, y, qRgb(0, 0, 0));
    }
    return image;
}

} // namespace

FrmYanShi::FrmYanShi()
    : SimForm(SimForm::Page),
      Timer1(500, clockForNewWindows()), Timer2(100, clockForNewWindows()),
      Timer3(1000, clockForNewWindows()), Timer4(200, clockForNewWindows()),
      Timer5(100, clockForNewWindows()), Timer6(100, clockForNewWindows()),
      Timer7(200, clockForNewWindows()), TimEnd(100, clockForNewWindows()),
      TimerDqMenu(100, clockForNewWindows()), TimerRM(100, clockForNewWindows()),
      TimerRS(100, clockForNewWindows())
{
    setWindowTitle(QString());
    setFocusPolicy(Qt::StrongFocus);
    {
        QFont f(QStringLiteral("宋体"));
        f.setPixelSize(12);
        setFont(f);
    }
    createControls();
    connectTimers();
}

FrmYanShi::~FrmYanShi() = default;

void FrmYanShi::setTaskText(const QString &text)
{
    pendingTaskText() = text;
}

void FrmYanShi::useClock(ManualClock *clock)
{
    clockForNewWindows() = clock;
}

FrmYanShi *FrmYanShi::startDemonstration(const QString &taskText)
{
    app().ex.YanShiMode = true;
    setTaskText(taskText);
    FrmYanShi *w = Forms::get<FrmYanShi>();
    // The keyboard goes on from the question bar the candidate clicked to
    // the demonstration (Esc stops it), unless the candidate has turned to
    // another program since the click: that one keeps it.
    keyboardowner::show(w);
    w->raise();
    keyboardowner::take(w);
    app().ex.YanShiMode = true;
    return w;
}

// ---------------------------------------------------------------------------
// Controls

void FrmYanShi::createControls()
{
    Screen = new PictureBox(this);
    Screen->setBackground(QColor(195, 217, 249));
    connect(Screen, &HotSpot::dblClick, this, [this] { requestStop(); });

    stepscreen::createOverlays(*this, Screen);
    for (int k = 1; k <= 6; ++k)
        Image[k]->setObjectName(QStringLiteral("Image%1").arg(k));
    for (int k = 1; k <= 5; ++k)
        connect(Image[k], &HotSpot::dblClick, this, [this] { requestStop(); });

    Shape2 = new FrameShape(Screen, QColor(255, 255, 0));
    Shape4 = new FrameShape(Screen, QColor(0, 255, 0));
    Shape2->hide();
    Shape4->hide();
    for (int i = 0; i <= 13; ++i) {
        LblXXK[i] = new HotSpot(Screen, i);
        LblXXK[i]->setObjectName(QStringLiteral("LblXXK(%1)").arg(i));
        m_geo.setRect(LblXXK[i], {-1, -1, 1, 1});
    }
    LHelp = new DemoLabel(Screen);
    LHelp->setOpaque(QColor(255, 255, 192));
    stepscreen::styleHintLine(LHelp);
    LHelp->hide();

    LRightMMenu = new DemoLabel(Screen);
    LRightMMenu->setOpaque(Qt::white);
    LRightMMenu->hide();

    PicMenu = new PictureBox(Screen);
    PicMenu->hide();
    ImgMenu = new PictureBox(Screen);
    PicElse = new PictureBox(Screen);
    Pic1J = new PictureBox(Screen);
    Pic1J->hide();
    Pic2J = new PictureBox(Screen);
    Pic2J->hide();
    ImgElse = new PictureBox(Screen);
    ImgElse->hide();
    Img1J = new PictureBox(Screen);
    Img1J->hide();

    ShapeRMain = new FrameShape(Screen, QColor(192, 192, 192), 1);
    ShapeRMain->hide();
    for (int k : CascadePositions) {
        ImgJLSanjiao[k] = new PictureBox(Screen, k);
        ImgJLSanjiao[k]->setPicture(cascadeArrowPicture());
        m_geo.setRect(ImgJLSanjiao[k], {0, 0, 60, 105});
        ImgJLSanjiao[k]->hide();
    }
    for (int i = 0; i < 10; ++i) {
        LRFGX[i] = new LineShape(Screen);
        LRFGX[i]->hide();
    }
    // The drawn menus read as the simulated window's own menus do, in the
    // interface's face at the window font's 12 pixels: the serif window
    // face is illegible at that size (剪 reads as 前).
    QFont menuFont = QGuiApplication::font();
    menuFont.setPixelSize(12);
    for (int k : ListPositions) {
        for (int i = 0; i < 10; ++i) {
            LRM[k][i] = new DemoLabel(Screen);
            LRM[k][i]->setFont(menuFont);
            LRM[k][i]->hide();
        }
    }
    for (int k : CascadePositions) {
        LRMJL[k] = new DemoLabel(Screen);
        LRMJL[k]->setFont(menuFont);
        LRMJL[k]->hide();
    }

    LRightSub = new DemoLabel(Screen);
    LRightSub->setOpaque(Qt::white);
    LRightSub->hide();
    ShapeRSUB = new FrameShape(Screen, QColor(192, 192, 192), 1);
    ShapeRSUB->hide();
    for (int i = 0; i < 10; ++i) {
        LRS[i] = new DemoLabel(Screen);
        LRS[i]->setFont(menuFont);
        LRS[i]->hide();
    }
    for (int i = 0; i < 6; ++i) {
        LRSFgx[i] = new LineShape(Screen);
        LRSFgx[i]->hide();
    }
    // It lights under the drawn pointer, never under the real one: the
    // sub-menu's ground beneath it takes the mouse.
    subMenuGallery = new MenuGallery(Screen);
    subMenuGallery->setAttribute(Qt::WA_TransparentForMouseEvents);
    subMenuGallery->hide();

    ImgICO = new PictureBox(Screen);
    ImgICO->setPicture(designCursorPicture());
    ImgICO->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImgICO->hide();
    Shape1 = new FrameShape(Screen, QColor(255, 0, 0));
    Shape1->hide();
    Shape6 = new FrameShape(Screen, palette().color(QPalette::WindowText), 1);
    Shape6->setDashed(true);
    Shape5 = new FrameShape(Screen, QColor(255, 0, 0));
    Shape5->hide();
    Pointer = new ArrowPointer(Screen);

    ImgLogo = new DemoLabel(Screen);
    ImgLogo->setWordWrap(true);
    ImgLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The step's targets and the hot spots of the ribbon and the panels:
    // labels that draw nothing.
    Label4 = new HotSpot(Screen);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label1 = new HotSpot(Screen);
    Label1->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i <= 96; ++i) {
        LblZHU[i] = new HotSpot(Screen, i);
        LblZHU[i]->setObjectName(QStringLiteral("LblZHU(%1)").arg(i));
        m_geo.setRect(LblZHU[i], {sx(-15), sy(-15), sx(15), sy(15)});
    }
    for (int i = 0; i <= 173; ++i) {
        Lbl1J[i] = new HotSpot(Screen, i);
        Lbl1J[i]->setObjectName(QStringLiteral("Lbl1J(%1)").arg(i));
        m_geo.setRect(Lbl1J[i], {-100, -100, 0, 0});
    }
    for (int i = 0; i <= 87; ++i) {
        Lbl2J[i] = new HotSpot(Screen, i);
        Lbl2J[i]->setObjectName(QStringLiteral("Lbl2J(%1)").arg(i));
        m_geo.setRect(Lbl2J[i], {-100, -100, 0, 0});
    }

    auto makeEdit = [this](QLineEdit *e, const char *name) {
        e->setObjectName(QLatin1String(name));
        e->setFrame(false);
        e->hide();
        e->installEventFilter(this);
        return e;
    };
    Text1 = makeEdit(new QLineEdit(Screen), "Text1");
    Text2 = makeEdit(stepscreen::newSecondBox(Screen), "Text2");
    Text4 = makeEdit(new QLineEdit(Screen), "Text4");
    LstLA = new QListWidget(Screen);
    LstLA->setObjectName(QStringLiteral("LstLA"));
    LstLA->setFrameShape(QFrame::NoFrame);
    LstLA->hide();
    LstLA->installEventFilter(this);
    stepscreen::createListEdges(*this, Screen);
    stepscreen::styleList(LstLA);

    // Nothing shows before the load or a step has placed it.
    for (QWidget *w : std::initializer_list<QWidget *>{
             Image1,  Image2,   Image3,  Image4,      Image5,    Image6,     ImgElse,  PicElse,
             ImgMenu, Img1J,    Label1,  Label4,      Text1,     Text2,      Text4,    LstLA,
             PicLeft, PicRight, PicTop,  PicBottom,   Shape1,    Shape2,     Shape4,   PicMenu,
             Pic1J,   Pic2J,    ImgLogo, LRightMMenu, LRightSub, ShapeRMain, ShapeRSUB})
        m_geo.setRect(w, {0, 0, 0, 0});
    // The playback's own elements wait below the window.
    m_geo.setRect(Shape5, {-500, -500, 375, 375});
    m_geo.setRect(Shape6, {0, 15000, 10, 10});
    m_geo.setRect(ImgICO, {0, 15000, 480, 480});

    restack();

    m_screen = stepscreen::controlsOf(*this, m_geo);
}

// Back to front: the screen's overlays, the step's frames and tabs, the hint
// line, the drawn menu's background, the ribbon and panels, the menus, the
// marks and the pointer, the task text; the labels that draw nothing lie
// over them; text boxes and the list are windows in front of everything.
void FrmYanShi::restack()
{
    for (int k = 1; k <= 5; ++k)
        Image[k]->raise();
    Image6->raise();
    Shape2->raise();
    Shape4->raise();
    for (HotSpot *h : LblXXK)
        h->raise();
    LHelp->raise();
    LRightMMenu->raise();
    PicMenu->raise();
    ImgMenu->raise();
    PicElse->raise();
    Pic1J->raise();
    Pic2J->raise();
    ImgElse->raise();
    Img1J->raise();
    ShapeRMain->raise();
    for (int k : CascadePositions)
        ImgJLSanjiao[k]->raise();
    for (LineShape *l : LRFGX)
        l->raise();
    for (int k : ListPositions) {
        for (DemoLabel *l : LRM[k])
            l->raise();
    }
    for (int k : CascadePositions)
        LRMJL[k]->raise();
    LRightSub->raise();
    ShapeRSUB->raise();
    for (DemoLabel *l : LRS)
        l->raise();
    for (LineShape *l : LRSFgx)
        l->raise();
    subMenuGallery->raise();
    ImgICO->raise();
    Shape1->raise();
    Shape6->raise();
    Shape5->raise();
    Pointer->raise();
    ImgLogo->raise();

    Label4->raise();
    Label1->raise();
    for (HotSpot *h : LblZHU)
        h->raise();
    for (HotSpot *h : Lbl1J)
        h->raise();
    for (HotSpot *h : Lbl2J)
        h->raise();

    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text4, LstLA, PicLeft,
                                                       PicRight, PicTop, PicBottom})
        w->raise();
}

void FrmYanShi::connectTimers()
{
    connect(&Timer1, &ReplayTimer::tick, this, &FrmYanShi::Timer1_Timer);
    connect(&Timer2, &ReplayTimer::tick, this, &FrmYanShi::Timer2_Timer);
    connect(&Timer3, &ReplayTimer::tick, this, &FrmYanShi::Timer3_Timer);
    connect(&Timer4, &ReplayTimer::tick, this, &FrmYanShi::Timer4_Timer);
    connect(&Timer5, &ReplayTimer::tick, this, &FrmYanShi::Timer5_Timer);
    connect(&Timer6, &ReplayTimer::tick, this, &FrmYanShi::Timer6_Timer);
    connect(&Timer7, &ReplayTimer::tick, this, &FrmYanShi::Timer7_Timer);
    connect(&TimEnd, &ReplayTimer::tick, this, &FrmYanShi::TimEnd_Timer);
    connect(&TimerDqMenu, &ReplayTimer::tick, this, &FrmYanShi::TimerDqMenu_Timer);
    connect(&TimerRM, &ReplayTimer::tick, this, &FrmYanShi::TimerRM_Timer);
    connect(&TimerRS, &ReplayTimer::tick, this, &FrmYanShi::TimerRS_Timer);
}

void FrmYanShi::setHotSpotRect(int index, const TwipsRect &r)
{
    if (index >= 0 && index <= 96)
        m_geo.setRect(LblZHU[index], r);
}

TwipsRect FrmYanShi::hotSpotRect(int index) const
{
    return (index >= 0 && index <= 96) ? m_geo.rect(LblZHU[index]) : TwipsRect{};
}

bool FrmYanShi::loadPictureInto(PictureBox *box, const QString &path, bool autoSize)
{
    return stepscreen::loadPictureInto(m_geo, box, path, autoSize);
}

void FrmYanShi::loadScreenPicture(PictureBox *box, const QString &id)
{
    loadPictureInto(box, steps::screenPicturePath(id), box != Screen);
}

void FrmYanShi::setHintCaption(const QString &text)
{
    stepscreen::setHintCaption(m_screen, *this, text);
}

// ---------------------------------------------------------------------------
// Load

void FrmYanShi::formLoad()
{
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    stepscreen::loadWindowIcon(this);

    PointerX = std::int32_t(roundHalfEven(7680 * cfg.ScaleX));
    PointerY = std::int32_t(roundHalfEven(5760 * cfg.ScaleY));
    m_startX = PointerX;
    m_startY = PointerY;
    // Guided mode while the demonstration runs; the question gets its own
    // mode back at the end.
    m_savedExamMode = ex.ExamMode;
    ex.ExamMode = 1;
    PauseTicks = FlashTicks = EndTicks = 0;
    m_stopKeysDown.clear();
    Label1->setCaption(QString());

    const double width = sx(15360);
    const double height = sy(9000);
    setWindowState(Qt::WindowNoState);
    m_geo.setRect(Screen, {0, 0, width, height});

    // The task text in the yellow label: one 180-twip line per 14 characters.
    const QString task = Trim(pendingTaskText());
    {
        QPalette pal = ImgLogo->palette();
        pal.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::ButtonText));
        ImgLogo->setPalette(pal);
        ImgLogo->setOpaque(QColor(255, 255, 192));
        twips::setPointSize(ImgLogo, 9);
        ImgLogo->setText(task);
        ImgLogo->setLinePitch(12);
        const int lines = int(task.size()) / 14 + 1;
        m_geo.setRect(ImgLogo, {sx(12780), sy(7620), sx(2535), (180.0 * lines + 15) * cfg.ScaleY});
        ImgLogo->show();
    }

    PicMenu->hide();
    m_geo.move(PicMenu, 0, 0);

    // Centred on the screen, or over the simulated window when that one
    // stands in its normal state, so that it covers it exactly.
    const QSize screen = FrmMain::screenSize();
    TwipsRect frame{(twips::fromPixelsX(screen.width()) - width) / 2,
                    (twips::fromPixelsY(screen.height()) - height) / 2, width, height};
    if (FrmMain *main = Forms::peek<FrmMain>(); main && !main->isMaximisedLayout()) {
        frame.left = main->Left();
        frame.top = main->Top();
    }
    twips::place(this, frame);

    stepscreen::prepareLoad(m_screen, *this);
    m_stepCount = steps::questionStepCount(ex.CurQuestion);
    // The whole question, read once: the replay chooses each step's way by
    // where it leads.
    const int q = qBound(1, ex.CurQuestion, MaxQuestions);
    m_question.records.clear();
    QByteArray stepFile;
    safefile::read(datapath::resolve(ex.StepFileName), filelimits::Kind::StepFile, &stepFile);
    for (int s = 1; s <= m_stepCount; ++s) {
        QString line;
        gbk::lineAt(stepFile, ex.QuestionFirstLine[q] + s - 1, &line);
        m_question.records.append(line);
    }
    m_question.passes = [this](int s) {
        const StepRecord rec(m_question.records.value(s - 1));
        return setUpAnswered(rec, rec.hasTextBox());
    };
    m_distance = replayroute::distancesToEnd(m_question);
    m_shown = QList<int>(m_stepCount + 1, 0);

    DemoStep = 1;
    setData();
    ElseToolCSH();
    CSH();
}

// ---------------------------------------------------------------------------
// Step set-up

void FrmYanShi::setData()
{
    auto &ex = app().ex;
    m_layoutGen += 1;

    // A question without an end step would run on into the next question's
    // records: the demonstration ends at the last of its own steps.
    if (DemoStep < 1 || DemoStep > m_stepCount) {
        endReplay(QStringLiteral("the question has no step %1").arg(DemoStep));
        return;
    }

    if (Shape5->borderColor() != QColor(255, 0, 0))
        Shape5->setBorderColor(QColor(255, 0, 0));
    CSH();
    TypedCount = 0;
    Img1J->hide();
    for (QLineEdit *e : {Text1, Text2})
        twips::setPointSize(e, 9);
    m_geo.resize(Shape6, 10, 10);
    DragHeld = false;
    m_leg = Leg::First;
    m_way = Way::None;
    OpenToolIndex = 0;
    PopupItem = 0;
    PopupItem2 = 0;
    NextStepCode = QStringLiteral("0");

    const int q = qBound(1, ex.CurQuestion, MaxQuestions);
    // Without its step file there is nothing to replay.
    if (!steps::readStepLine(ex.StepFileName, ex.QuestionFirstLine[q] + DemoStep - 1,
                             &CurStepRecord)) {
        endReplay(QStringLiteral("the step file cannot be read"));
        return;
    }
    const StepRecord rec(CurStepRecord);
    m_shown[DemoStep] += 1;

    // Dialog tab hot spots parked.
    for (HotSpot *h : LblXXK) {
        m_geo.setRect(h, {sx(-1), sy(-1), 1, 1});
        h->setCaption(QString());
    }

    // The screen: "888888" keeps the picture, except on the first step.
    const QString screen = rec.screenId();
    if (screen == QLatin1String("888888")) {
        if (DemoStep == 1)
            loadScreenPicture(Screen, QStringLiteral("300000"));
    } else {
        loadScreenPicture(Screen, screen);
    }
    stepscreen::placeOverlays(
        m_screen, rec, [this](int k, const QString &id) { loadScreenPicture(Image[k], id); });
    DragTargetX = rec.dragTargetX();
    DragTargetY = rec.dragTargetY();

    // The text box gets its text with the caret after it.
    const bool textWritten = stepscreen::placeTextBox(m_screen, rec);
    if (textWritten) {
        Text1->setText(stepscreen::initialText(rec));
        Text1->setFocus();
        Text1->deselect();
        Text1->setCursorPosition(int(Text1->text().size()));
        stepscreen::applyTextFormat(m_screen, *this, rec);
    }
    stepscreen::setHintLine(m_screen, *this, rec);
    stepscreen::showGuides(m_screen, ex.ExamMode == 1);
    stepscreen::placeTarget(m_screen, *this, rec);
    stepscreen::setDialogTabs(
        m_screen, *this, rec, stepscreen::Window::Demonstration,
        [this](int k, const QString &id) { loadScreenPicture(Image[k], id); });
    stepscreen::placeBackField(m_screen, rec);
    stepscreen::placeSecondTarget(m_screen, rec);

    const QString code = rec.actionCode();
    StepCode = rec.actionNumber();
    Timer3.switchOff();
    if (code.startsWith(QLatin1String("80"))) {
        m_geo.resize(Label1, 1, 1);
        m_geo.resize(Label4, 1, 1);
    }

    // The last step: the success line, and the window closes shortly. A
    // jump here leaves the travel that led to it running: the pointer rests
    // where it is while the window closes.
    if (code == QLatin1String("9999")) {
        for (ReplayTimer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer6, &Timer7, &TimerDqMenu,
                               &TimerRM, &TimerRS})
            t->switchOff();
        setHintCaption(QStringLiteral("操作成功！"));
        Shape1->hide();
        startEnding();
        return;
    }
    Shape1->setVisible(!LHelp->isHidden());

    if (code == QLatin1String("0021")) {
        Text2->setText(Text1->text());
        m_geo.setRect(Text2, m_geo.rect(Text1));
        Text2->show();
        Text1->hide();
    } else {
        Text2->hide();
    }
    stepscreen::hintWording(m_screen, *this, code);
    // A selection is made on the text as the simulated window shows it, from
    // its start: a text longer than its box would otherwise show its end.
    if (code == QLatin1String("0023"))
        Text1->setCursorPosition(0);
    if (code == QLatin1String("0028")) {
        Text1->deselect();
        Shape1->setVisible(!LHelp->isHidden());
        m_geo.setRect(Text4, {sx(2880), sy(1560), sx(8865), sy(225)});
        twips::setPointSize(Text4, 11);
        Text4->show();
        setHintCaption(QStringLiteral("在单元格或编辑栏中输入 ") + hintCaption() +
                       QStringLiteral(" 并按回车键或点编辑区或点“√”"));
    } else {
        Text4->hide();
    }
    const QStringList entries = stepscreen::placeList(m_screen, rec);
    if (code.startsWith(u'L')) {
        LstLA->clear();
        LstLA->addItems(entries);
        LstLA->setCurrentRow(ValInt(rec.initialTextLine()));
        const QListWidgetItem *item = LstLA->currentItem();
        LblXXK[0]->setCaption(item ? item->text() : QString());
        m_geo.setWidth(LblXXK[0], m_geo.width(LstLA));
    }
    stepscreen::settleFrames(m_screen, *this, rec);
    stepscreen::applyPointer(Label1, rec.pointer());
    stepscreen::layRibbon(
        m_screen, *this, rec, [this] { ToolCSH(); }, [this] { ToolCSHGeshi(); });

    // A ribbon step replays a pick its descriptors name, read as the
    // window's judges read them; the pointer's aim takes the first it can
    // reach.
    if (code == QLatin1String("7000")) {
        const QList<judge::RibbonPick> picks = judge::ribbonPicks(CurStepRecord);
        if (!picks.isEmpty()) {
            const judge::RibbonPick &p = picks.first();
            ToolId = p.toolOn(RibbonTab);
            OpenToolIndex = p.index;
            PopupItem = p.item1;
            PopupItem2 = p.item2;
            NextStepCode = p.jump;
        }
    }
    stepscreen::breakHintLines(m_screen, *this);

    CSH();
    ElseToolCSH();
    // The window's set-up writes the box's initial text and selects the
    // list's first entry through their judges: a step that starts on its
    // answer is passed there at once, and so it is here.
    if (setUpAnswered(rec, textWritten)) {
        doNext();
        return;
    }
    if (stopsOnReturn())
        return;
    MuBiaoWei();
}

bool FrmYanShi::setUpAnswered(const StepRecord &rec, bool textWritten) const
{
    const QString expected =
        steps::stepText(app().ex.StepTextFileName, ValInt(rec.expectedTextLine()));
    const QString initial =
        textWritten && rec.line() == CurStepRecord ? Text1->text() : stepscreen::initialText(rec);
    if (textWritten && replayroute::setUpAnswers(rec, initial, expected))
        return true;
    if (!rec.actionCode().startsWith(u'L'))
        return false;
    const int row =
        rec.line() == CurStepRecord ? LstLA->currentRow() : ValInt(rec.initialTextLine());
    return judge::listPickMatches(row, rec.line());
}

bool FrmYanShi::stopsOnReturn()
{
    const int shown = m_shown.value(DemoStep);
    if (shown >= 3) {
        stopWithNote(QStringLiteral("演示回到了已演示过两次的第%1步，到此结束。").arg(DemoStep),
                     QStringLiteral("step %1 comes round a third time").arg(DemoStep));
        return true;
    }
    if (shown == 2 && m_distance.value(DemoStep, -1) < 0) {
        stopWithNote(QStringLiteral("此题每一种操作都会回到前面的步骤，演示一遍后到此结束。"),
                     QStringLiteral("every way of step %1 comes back: stopped after one round")
                         .arg(DemoStep));
        return true;
    }
    return false;
}

void FrmYanShi::DoubleXXK()
{
    stepscreen::DoubleXXK(m_screen, *this, stepscreen::Window::Demonstration);
}

bool FrmYanShi::GoStep(const QString &cStep)
{
    if (cStep == QLatin1String("0"))
        return false;
    // As in the simulated window, a jump outside the question's own steps
    // is ignored: it would lay out another question's record.
    const int n = cStep.isEmpty() ? 0 : replayroute::jumpLanding(cStep, DemoStep, m_stepCount);
    if (n == 0)
        return false;
    DemoStep = n;
    setData();
    return true;
}

void FrmYanShi::doNext()
{
    if (!app().ex.YanShiMode)
        return;
    for (ReplayTimer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7})
        t->switchOff();
    if (actionCode() == QLatin1String("9999")) {
        Timer2.switchOff();
        m_geo.move(Shape5, -500, -500);
        PointerX = -500;
        PointerY = -500;
        startEnding();
        return;
    }
    DemoStep += 1;
    setData();
}

void FrmYanShi::CSH()
{
    if (!app().ex.YanShiMode)
        return;
    for (int i = 0; i <= 9; ++i) {
        for (int k : ListPositions) {
            LRM[k][i]->hide();
            LRM[k][i]->setMenuCaption(QString());
        }
        LRFGX[i]->hide();
        LRS[i]->hide();
        LRS[i]->setMenuCaption(QString());
    }
    for (int k : CascadePositions) {
        LRMJL[k]->hide();
        LRMJL[k]->setMenuCaption(QString());
        ImgJLSanjiao[k]->hide();
    }
    for (LineShape *l : LRSFgx)
        l->hide();
    LRightMMenu->hide();
    ShapeRMain->hide();
    LRightSub->hide();
    ShapeRSUB->hide();
    subMenuGallery->hide();
    if (OpenToolIndex != 33 && OpenToolIndex != 34)
        Pic1J->hide();
    Pic2J->hide();
    ImgMenu->clearPicture();
    ImgElse->clearPicture();
}

// ---------------------------------------------------------------------------
// End

void FrmYanShi::stopReplayTimers()
{
    for (ReplayTimer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7,
                           &TimerDqMenu, &TimerRM, &TimerRS})
        t->switchOff();
}

void FrmYanShi::startEnding()
{
    if (!TimEnd.isEnabled())
        EndTicks = 0;
    TimEnd.switchOn();
}

void FrmYanShi::stopWithNote(const QString &note, const QString &why)
{
    stopReplayTimers();
    Shape1->hide();
    setHintCaption(note);
    stepscreen::breakHintLines(m_screen, *this);
    LHelp->show();
    LHelp->raise();
    // Three seconds to read it, unless a stop key ends it sooner.
    m_closeTicks = 30;
    endReplay(why);
}

void FrmYanShi::endReplay(const QString &why)
{
    stopReplayTimers();
    if (m_stopReason.isEmpty())
        m_stopReason = why;
    startEnding();
}

void FrmYanShi::TimEnd_Timer()
{
    m_geo.move(Shape5, -500, -500);
    EndTicks += 1;
    if (EndTicks >= m_closeTicks)
        endDemonstration();
}

void FrmYanShi::requestStop()
{
    if (m_ended)
        return;
    // Nothing more is replayed after a stop.
    stopReplayTimers();
    endDemonstration();
}

void FrmYanShi::endDemonstration()
{
    if (m_ended)
        return;
    m_ended = true;
    stopReplayTimers();
    TimEnd.switchOff();
    EndTicks = PauseTicks = FlashTicks = 0;
    DemoStep = 1;
    auto &ex = app().ex;
    ex.YanShiMode = false;
    ex.ExamMode = m_savedExamMode;
    // The keyboard this window had goes on to the exercise, which shows
    // before this window goes; one that another program took meanwhile
    // stays there.
    Forms::unload<FrmYanShi>();
    if (FrmMain *main = Forms::peek<FrmMain>())
        main->comeBack();
    emit demonstrationEnded();
}

// ---------------------------------------------------------------------------
// Stop keys

void FrmYanShi::stopKeyPressed(const QKeyEvent *event)
{
    if (!event->isAutoRepeat() && isStopKey(event->key()) &&
        std::find(m_stopKeysDown.begin(), m_stopKeysDown.end(), event->key()) == m_stopKeysDown.end())
        m_stopKeysDown.push_back(event->key());
}

bool FrmYanShi::stopKeyReleased(const QKeyEvent *event)
{
    if (event->isAutoRepeat() || !isStopKey(event->key()))
        return false;
    const auto it = std::find(m_stopKeysDown.begin(), m_stopKeysDown.end(), event->key());
    if (it == m_stopKeysDown.end())
        return true; // pressed elsewhere: its release is no stop
    m_stopKeysDown.erase(it);
    requestStop();
    return true;
}

void FrmYanShi::keyReleaseEvent(QKeyEvent *event)
{
    if (stopKeyReleased(event))
        return;
    SimForm::keyReleaseEvent(event);
}

void FrmYanShi::keyPressEvent(QKeyEvent *event)
{
    // The window answers no key but the stop keys' release.
    stopKeyPressed(event);
    event->accept();
}

void FrmYanShi::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: the demonstration stops as by a stop key
    // and the question comes back, rather than replaying on unseen.
    event->ignore();
    requestStop();
}

bool FrmYanShi::eventFilter(QObject *watched, QEvent *event)
{
    // A box hidden while it holds the focus gives it back to the window, so
    // that the stop keys still reach it.
    if (stepscreen::focusBackOnHide(this, watched, event))
        return false;
    // The text boxes and the list belong to the replay: the candidate's keys
    // do not type into them, and a stop key stops the demonstration there too.
    if (event->type() == QEvent::KeyPress)
        stopKeyPressed(static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        return event->type() == QEvent::KeyPress;
    if (event->type() == QEvent::KeyRelease) {
        stopKeyReleased(static_cast<QKeyEvent *>(event));
        return true;
    }
    return SimForm::eventFilter(watched, event);
}

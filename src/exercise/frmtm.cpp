#include "frmtm.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/fitlabel.h"
#include "common/gbk.h"
#include "common/keyboardowner.h"
#include "common/modal.h"
#include "common/picturebox.h"
#include "common/picturefile.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/textrules.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/barrules.h"
#include "exercise/examflow.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmczts.h"
#include "exercise/frmime.h"
#include "exercise/frmpicture.h"
#include "exercise/questionset.h"
#include "platform/platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QHash>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>

using twips::sx;
using twips::sy;

namespace {

const QString ShowPicture = QStringLiteral("显示图片");
const QString HidePicture = QStringLiteral("隐藏图片");

// The mini bar's picture: a restore button on the bar's colours.
QImage miniBarPicture()
{
    QImage img = skin::canvas(QSize(54, 58), picturefile::screenDensity());
    img.fill(QColor(0x1f, 0x4e, 0x8c));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRect(0, 2, 54, 14), Qt::AlignCenter, QStringLiteral("试题"));
    p.setBrush(QColor(0xe8, 0xee, 0xf6));
    p.setPen(QPen(Qt::white, 1));
    p.drawRoundedRect(QRectF(8.5, 20.5, 37, 32), 4, 4);
    p.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), 2));
    p.drawRect(QRectF(18, 28, 18, 14));
    p.drawLine(QPointF(18, 31), QPointF(36, 31));
    return img;
}

// The candidate picture of the information panel.
QImage candidatePicture()
{
    QImage img = skin::canvas(QSize(97, 116), picturefile::screenDensity());
    img.fill(QColor(0xdd, 0xe6, 0xf2));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x9b, 0xb0));
    p.drawEllipse(QRectF(30, 18, 37, 40));
    p.drawRoundedRect(QRectF(14, 64, 69, 60), 22, 22);
    return img;
}

FrmMain *simulatedWindow()
{
    return Forms::get<FrmMain>();
}

} // namespace

// A helper of the simulated window, never a window of its own to switch to.
// Window managers list a tool window in their switch list while another
// window of its program has the keyboard (where the bar would hand the keys
// straight back to the exercise); a window of the splash kind they leave
// out, and give no keyboard on a click. It still floats on top and moves.
// Typing in the bar ends in the simulated window.
FrmTm::FrmTm()
    : SimForm(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint |
                           Qt::WindowDoesNotAcceptFocus)
{
    setWindowTitle(QStringLiteral("试题"));
    createControls();
    connect(&TimerREDO, &VbTimer::tick, this, &FrmTm::TimerREDO_Timer);
    connect(&TimKsModel, &VbTimer::tick, this, &FrmTm::TimKsModel_Timer);
    connect(&TimStartYS, &VbTimer::tick, this, &FrmTm::TimStartYS_Timer);
    connect(&TimeKS, &VbTimer::tick, this, &FrmTm::TimeKS_Timer);
    // The simulated window docks, raises and tells this bar from now on,
    // including while this bar's own load touches it.
    engine::setQuestionBar(this);
}

FrmTm::~FrmTm()
{
    engine::releaseQuestionBar(this);
}

// ---------------------------------------------------------------------------
// Controls

void FrmTm::createControls()
{
    // Labels in fixed places: a text too long for its place is drawn elided,
    // the whole of it in the tool tip.
    auto plainLabel = [](QWidget *parent) -> QLabel * { return new FitLabel(parent); };

    lblMove = plainLabel(this);
    lblMove->installEventFilter(this);
    ImgLogo1 = new SkinImage(this);
    ImgLogo1->setAttribute(Qt::WA_TransparentForMouseEvents);
    LblBiao = plainLabel(this);
    LblBiao->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The caption lies on the drag strip: pressing it drags the bar.
    LblBiao->setAttribute(Qt::WA_TransparentForMouseEvents);
    LblZXH = new vemoButton(this);
    LblZXH->setFallbackText(QStringLiteral("—"));
    connect(LblZXH, &vemoButton::Click, this, &FrmTm::LblZXH_Click);
    // The close button of the title strip has no action.
    LblClose = new vemoButton(this);
    LblClose->setFallbackText(QStringLiteral("×"));

    // Main panel.
    FrmZhuYa = new QWidget(this);
    FrmZhuYa->installEventFilter(this);
    RtbTM = new QTextEdit(FrmZhuYa);
    RtbTM->setReadOnly(true);
    RtbTM->setAcceptRichText(false);
    RtbTM->setFrameShape(QFrame::NoFrame);
    RtbTM->installEventFilter(this);
    RtbTM->viewport()->installEventFilter(this);
    Image2 = new vemoButton(FrmZhuYa);
    connect(Image2, &vemoButton::Click, this, &FrmTm::Image2_Click);
    static const char *const buttonTexts[12] = {"上一题", "下一题", "重做",     "标记",
                                                "选题",   "结束",   "引导",     "演示",
                                                "交卷",   "考生",   "操作提示", "取消标记"};
    for (int i = 0; i < 12; ++i) {
        CmdGN[i] = new vemoButton(FrmZhuYa);
        CmdGN[i]->setObjectName(QStringLiteral("CmdGN%1").arg(i));
        CmdGN[i]->setFallbackText(QString::fromUtf8(buttonTexts[i]));
        connect(CmdGN[i], &vemoButton::Click, this, [this, i] { CmdGN_Click(i); });
    }
    LblTime = plainLabel(FrmZhuYa);
    LblTime->setText(barrules::clockText(50));
    PTime = new QFrame(FrmZhuYa);
    PTime->setFrameShape(QFrame::Box);
    PTime->setStyleSheet(
        QStringLiteral("QFrame { background: white; border: 1px solid #7f9db9; }"));
    LblTimeJD = new QLabel(PTime);
    LblTimeJD->setStyleSheet(QStringLiteral("background: #0000ff; border: none;"));
    LblName = plainLabel(FrmZhuYa);
    LblIME = plainLabel(FrmZhuYa);
    LblIME->setText(QStringLiteral("EN"));
    LblIME->setStyleSheet(QStringLiteral("color: white; background: #0000ff;"));
    LblIME->installEventFilter(this);
    CmdEn = new vemoButton(FrmZhuYa);
    CmdEn->setFallbackText(QStringLiteral("EN"));
    connect(CmdEn, &vemoButton::Click, this, &FrmTm::CmdEn_Click);
    // The unfinished list covers the time display when it is shown.
    PicUnit = new QWidget(FrmZhuYa);
    PicUnit->setAutoFillBackground(true);
    QPalette unitPal = PicUnit->palette();
    unitPal.setColor(QPalette::Window, QColor(0xe8, 0xee, 0xf6));
    PicUnit->setPalette(unitPal);
    PicUnit->installEventFilter(this);
    LblUnit = plainLabel(PicUnit);
    LblUnit->setMouseTracking(true);
    LblUnit->installEventFilter(this);

    // Question selector.
    FrmSelect = new QWidget(this);
    FrmSelect->setAutoFillBackground(true);
    QPalette panelPal = FrmSelect->palette();
    panelPal.setColor(QPalette::Window, QColor(0xf4, 0xf7, 0xfb));
    FrmSelect->setPalette(panelPal);
    for (int i = 1; i <= 40; ++i) {
        CmTNO[i] = new vemoButton(FrmSelect);
        CmTNO[i]->setObjectName(QStringLiteral("CmTNO%1").arg(i));
        connect(CmTNO[i], &vemoButton::Click, this, [this, i] { CmTNO_Click(i); });
    }
    CmdSelFH = new vemoButton(FrmSelect);
    CmdSelFH->setFallbackText(QStringLiteral("返回"));
    connect(CmdSelFH, &vemoButton::Click, this, &FrmTm::CmdSelFH_Click);
    CmdSelLast = new vemoButton(FrmSelect);
    CmdSelLast->setFallbackText(QStringLiteral("上一页"));
    connect(CmdSelLast, &vemoButton::Click, this, &FrmTm::CmdSelLast_Click);
    CmdSelNext = new vemoButton(FrmSelect);
    CmdSelNext->setFallbackText(QStringLiteral("下一页"));
    connect(CmdSelNext, &vemoButton::Click, this, &FrmTm::CmdSelNext_Click);
    FrmSelect->hide();

    // Candidate information.
    FrmKSXX = new QWidget(this);
    FrmKSXX->setAutoFillBackground(true);
    FrmKSXX->setPalette(panelPal);
    Image1 = new SkinImage(FrmKSXX);
    Image1->setPicture(candidatePicture());
    static const char *const titles[6] = {"姓    名：", "座 位 号：", "场    次：",
                                          "档 案 号：", "报考科目：", "身份证号："};
    for (int k = 0; k < 6; ++k) {
        Label1[k] = plainLabel(FrmKSXX);
        Label1[k]->setText(QString::fromUtf8(titles[k]));
    }
    KsName1 = plainLabel(FrmKSXX);
    KsZWH1 = plainLabel(FrmKSXX);
    KsCC1 = plainLabel(FrmKSXX);
    KsDAH1 = plainLabel(FrmKSXX);
    KsKM1 = plainLabel(FrmKSXX);
    KsSFZ1 = plainLabel(FrmKSXX);
    CmdKSFH = new vemoButton(FrmKSXX);
    CmdKSFH->setFallbackText(QStringLiteral("返回"));
    connect(CmdKSFH, &vemoButton::Click, this, &FrmTm::CmdKSFH_Click);
    FrmKSXX->hide();

    // The mini bar lies over everything when shown.
    FrmZXH = new SkinImage(this);
    static_cast<SkinImage *>(FrmZXH)->setPicture(miniBarPicture());
    FrmZXH->installEventFilter(this);
    Label2 = new QLabel(FrmZXH);
    Label2->installEventFilter(this);
    Command2 = new QLabel(FrmZXH);
    Command2->setMouseTracking(true);
    Command2->setToolTip(QStringLiteral("还原"));
    Command2->installEventFilter(this);
    FrmZXH->setMouseTracking(true);
    FrmZXH->hide();

    mIme = new QMenu(QStringLiteral("输入法"), this);
    mEng = mIme->addAction(QStringLiteral("英语（美国）"));
    connect(mEng, &QAction::triggered, this, [this] { mIme_Click(0); });
    for (int k = 1; k <= 10; ++k) {
        mCn[k] = mIme->addAction(QStringLiteral("中文%1").arg(k));
        connect(mCn[k], &QAction::triggered, this, [this, k] { mIme_Click(k); });
    }

    // Stacking: the strip under its buttons and the caption, the panels over
    // the main panel, the picture button over the task text, the list over
    // the time display and the input-method button over its label.
    lblMove->lower();
    Image2->raise();
    PicUnit->raise();
    CmdEn->raise();
    FrmSelect->raise();
    FrmKSXX->raise();
    FrmZXH->raise();
}

void FrmTm::setRect(QWidget *w, const TwipsRect &d)
{
    m_geo.setRect(w, {sx(d.left), sy(d.top), sx(d.width), sy(d.height)});
}

// ---------------------------------------------------------------------------
// Load

void FrmTm::formLoad()
{
    layOut();
    resetForExercise();
    // The bar loaded after the simulated window would not be docked by the
    // window's load: dock it here as well.
    const bool mainWasLoaded = Forms::loaded<FrmMain>();
    DqExam();
    if (mainWasLoaded)
        dock();
    // The buttons of the mode show with the bar: a candidate who clicks at
    // once meets the practice's 演示, not the exam's 操作提示 that shares its
    // place, before the mode's timer has ticked.
    TimKsModel_Timer();
    TimKsModel.switchOn();
}

void FrmTm::layOut()
{
    const Settings &cfg = app().cfg;
    // 1. Icon, size, background, logo.
    skindialog::setProgramIcon(this);
    m_rect.width = sx(4980);
    m_rect.height = sy(3630);
    m_background = skin::skinPicture(QStringLiteral("l01046"));
    setRect(ImgLogo1, {60, 30, 0, 0});
    ImgLogo1->loadPicture(skin::skinPath(QStringLiteral("l20067")));
    m_geo.takeSizeFromPixels(ImgLogo1, ImgLogo1->sizeHint());

    // 3. Topmost (the flag; raised whenever a step is laid out).
    if (platform::WindowHandling *wh = platform::services().window)
        wh->makeTopmost(this);

    // 4. The lower right corner of the design screen, until the simulated
    // window docks the bar.
    m_rect.left = sx(15360) - m_rect.width;
    m_rect.top = sy(9000) - m_rect.height;
    twips::place(this, m_rect);

    // 5. Fonts and the caption line.
    for (QWidget *w : {static_cast<QWidget *>(LblUnit), static_cast<QWidget *>(LblTime),
                       static_cast<QWidget *>(LblIME), static_cast<QWidget *>(LblName)})
        twips::setPointSize(w, 9);
    twips::setPointSize(LblBiao, 10);
    setRect(LblBiao, {510, 90, 4980 - 510 - 840, 300});

    // 6. Title strip.
    const double w = 4980; // the bar's width in design twips
    setRect(lblMove, {0, 0, w, 450});
    LblClose->place({sx(w - 420 + 30), sy(30), sx(330), sy(330)});
    LblClose->loadPicture(skin::skinPath(QStringLiteral("l20003")));
    LblZXH->place({sx(w - 825 + 30), sy(30), sx(330), sy(330)});
    LblZXH->loadPicture(skin::skinPath(QStringLiteral("l20002")));

    // 7. Panels.
    setRect(FrmSelect, {0, 450, w, 4035});
    setRect(FrmKSXX, {0, 450, w, 4035});
    setRect(FrmZhuYa, {0, 450, w, 4125});
    // The mini bar keeps the size of its picture, 54 by 58 pixels.
    m_geo.setRect(FrmZXH, {0, 0, sx(810), sy(870)});

    // 8. Function buttons.
    static constexpr double lefts[12] = {90,   1020, 1950, 3030, 4110, 90,
                                         2010, 3930, 90,   2010, 3930, 3030};
    for (int i = 0; i < 12; ++i) {
        CmdGN[i]->loadPicture(skin::skinPath(QStringLiteral("l010%1").arg(i, 2, 10, QChar(u'0'))));
        const double width = i == 0 || i == 1 || i == 4 ? 720 : 870;
        const double top = i >= 5 && i <= 10 ? 2355 : 15;
        CmdGN[i]->place({sx(lefts[i]), sy(top), sx(width), sy(330)});
    }

    // 9. The mini bar's restore area and drag handle.
    m_geo.setRect(Command2, {sx((810 - 645) / 2.0), sy(270), sx(645), sy(540)});
    m_geo.setRect(Label2, {0, 0, sx(810), sy(270)});

    // 10. Task text and picture button.
    setRect(RtbTM, {90, 450, 4770, 1815});
    twips::setPointSize(RtbTM, 11);
    Image2->place({sx(3720), sy(1800), sx(870), sy(330)});
    Image2->setFontSize(9 * cfg.ScaleX);
    Image2->setCaption(ShowPicture);
    Image2->setForeColor(QColor(0, 0, 0));
    Image2->loadPicture(skin::skinPath(QStringLiteral("l01044")));

    // 11. Status row.
    setRect(LblTime, {90, 2760, 1215, 285});
    setRect(PTime, {1365, 2760, 2055, 285});
    setRect(LblName, {3450, 2760, 735, 285});
    setRect(LblIME, {4230, 2760, 615, 285});
    setRect(PicUnit, {90, 2760, 4080, 285});
    m_geo.setRect(LblUnit, {0, 0, sx(4080), sy(285)});

    // 12. Candidate information.
    setRect(Image1, {120, 120, 1455, 1740});
    for (int k = 0; k < 6; ++k) {
        setRect(Label1[k], {1680, 120 + 315.0 * k, 960, 285});
        twips::setPointSize(Label1[k], 9);
    }
    const std::array<QLabel *, 6> values = {KsName1, KsZWH1, KsCC1, KsDAH1, KsKM1, KsSFZ1};
    for (int k = 0; k < 6; ++k) {
        setRect(values[k], {2640, 120 + 315.0 * k, 2280, 285});
        twips::setPointSize(values[k], 9);
    }
    const ExerciseState &ex = app().ex;
    KsName1->setText(cfg.CandName);
    KsZWH1->setText(ex.SeatNo);
    KsCC1->setText(ex.ExamSlotNo);
    KsDAH1->setText(ex.ArchiveNo);
    KsKM1->setText(cfg.ModuleName);
    KsSFZ1->setText(ex.IdCardNo);

    // 13. Input-method button over the right part of its label.
    CmdEn->place({sx(4230 + 615 - 240), sy(2760), sx(240), sy(270)});
    CmdEn->loadPicture(skin::skinPath(QStringLiteral("l01043")));
    LblName->setText(cfg.CandName);

    // 15. Selector grid: four rows of ten.
    for (int i = 1; i <= 40; ++i) {
        CmTNO[i]->setForeColor(QColor(0, 0, 0));
        CmTNO[i]->place(
            {sx(60 + ((i - 1) % 10) * 480.0), sy(150 + ((i - 1) / 10) * 480.0), sx(450), sy(450)});
    }

    // 17. Selector and candidate buttons.
    const double fhLeft = (4980 - 825) / 2.0;
    const double fhTop = 150 + 3 * 480 + 450 + 540;
    CmdSelFH->place({sx(fhLeft), sy(fhTop), sx(825), sy(330)});
    CmdSelFH->loadPicture(skin::skinPath(QStringLiteral("l01045")));
    CmdSelLast->place({sx(fhLeft - 1.5 * 825), sy(fhTop), sx(825), sy(330)});
    CmdSelLast->loadPicture(skin::skinPath(QStringLiteral("l01047")));
    CmdKSFH->place({sx(fhLeft), sy(fhTop), sx(825), sy(330)});
    CmdKSFH->loadPicture(skin::skinPath(QStringLiteral("l01045")));
    CmdSelNext->place({sx(fhLeft + 1.5 * 825), sy(fhTop), sx(825), sy(330)});
    CmdSelNext->loadPicture(skin::skinPath(QStringLiteral("l01048")));
}

void FrmTm::resetForExercise()
{
    auto &ex = app().ex;
    // 2. Every question starts again at its first step.
    DemoTicks = 0;
    for (int i = 1; i <= MaxQuestions; ++i)
        ex.StepProgress[i] = 1;

    // The full bar, none of the hand-offs pending.
    m_rect.width = sx(4980);
    m_rect.height = sy(3630);
    twips::place(this, m_rect);
    FrmZXH->hide();
    TimerREDO.switchOff();
    TimStartYS.switchOff();
    m_submitOpen = false;
    m_handedIn = false;
    setEnabled(true);

    // 8. Mark buttons of a formal exam.
    const bool exam = ex.ExamMode == 3;
    CmdGN[3]->loadPicture(
        skin::skinPath(exam ? QStringLiteral("l01053") : QStringLiteral("l01003")));
    CmdGN[11]->loadPicture(
        skin::skinPath(exam ? QStringLiteral("l01054") : QStringLiteral("l01011")));

    // 14. Clock display, counted from now.
    ex.MinutesLeft = 50;
    showClock();
    TimeKS.switchOff();
    TimeKS.switchOn();

    // 15, 16. Selector on page 0, every button not visited.
    // One picture for all forty: decoded once.
    const QImage notVisited = skin::skinPicture(QStringLiteral("l01030"));
    for (int i = 1; i <= 40; ++i) {
        CmTNO[i]->setCaption(QString::number(i));
        if (!notVisited.isNull())
            CmTNO[i]->setPicture(notVisited);
        CmTNO[i]->show();
    }
    SelectorPage = 0;
    const bool onePage = ex.QuestionCount <= 40;
    CmdSelLast->setVisible(!onePage);
    CmdSelNext->setVisible(!onePage);
    if (onePage) {
        for (int i = qMax(1, ex.QuestionCount + 1); i <= 40; ++i)
            CmTNO[i]->hide();
    }
    SelectorLastPage = barrules::selectorLastPage(ex.QuestionCount);

    // 18, 19.
    FrmSelect->hide();
    FrmKSXX->hide();
    ex.QuestionState[1] = barrules::withVisited(ex.QuestionState[1]);

    // 20.
    buildImeMenu();
}

void FrmTm::beginExercise()
{
    resetForExercise();
    const Settings &cfg = app().cfg;
    const ExerciseState &ex = app().ex;
    KsName1->setText(cfg.CandName);
    KsZWH1->setText(ex.SeatNo);
    KsCC1->setText(ex.ExamSlotNo);
    KsDAH1->setText(ex.ArchiveNo);
    KsKM1->setText(cfg.ModuleName);
    KsSFZ1->setText(ex.IdCardNo);
    LblName->setText(cfg.CandName);
    if (Forms::loaded<FrmPicture>())
        Forms::peek<FrmPicture>()->hide();
    Image2->setCaption(ShowPicture);
}

bool FrmTm::queryUnload()
{
    return app().ex.BarCloseAllowed != 0;
}

void FrmTm::formUnload()
{
    // Nothing of the bar may act between its unload and its deletion.
    TimerREDO.switchOff();
    TimKsModel.switchOff();
    TimStartYS.switchOff();
    TimeKS.switchOff();
    mIme->hide();
    engine::releaseQuestionBar(this);
}

void FrmTm::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    if (m_background.isNull())
        p.fillRect(rect(), QColor(0x1f, 0x4e, 0x8c));
    else
        p.drawImage(0, 0, m_background);
}

// ---------------------------------------------------------------------------
// Geometry

void FrmTm::move(double left, double top)
{
    m_rect.left = left;
    m_rect.top = top;
    twips::place(this, m_rect);
}

void FrmTm::dockTo(const TwipsRect &window)
{
    move(window.left + window.width - m_rect.width, window.top + window.height - m_rect.height);
}

void FrmTm::dock()
{
    FrmMain *f = simulatedWindow();
    dockTo({f->Left(), f->Top(), f->Width(), f->Height()});
}

void FrmTm::raiseTopmost()
{
    // The window manager keeps the bar above the window it belongs to;
    // raised, it would take that window along, over a program the
    // candidate may have turned to a moment ago.
    if (isVisible() && !parentWidget())
        raise();
}

QRect FrmTm::screenArea() const
{
    return isVisible() ? QRect(mapToGlobal(QPoint(0, 0)), size()) : QRect();
}

void FrmTm::questionCompleted()
{
    const ExerciseState &ex = app().ex;
    LblUnit->setText(barrules::unfinishedList(ex.QuestionState, ex.QuestionCount));
    QString biao = LblBiao->text();
    biao.replace(QStringLiteral("(未完成)"), QStringLiteral("(已完成)"));
    LblBiao->setText(biao);
}

// ---------------------------------------------------------------------------
// Question loading

void FrmTm::readTaskLine()
{
    // Line q of the task file; a question the file does not hold leaves the
    // line read last, so the bar keeps its text.
    auto &ex = app().ex;
    QStringList lines;
    if (!gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile, &lines))
        return;
    if (ex.CurQuestion >= 1 && ex.CurQuestion <= lines.size())
        ex.CurTaskLine = lines[ex.CurQuestion - 1];
}

void FrmTm::showTaskText(const QString &text)
{
    m_taskText = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    RtbTM->setPlainText(shown);
}

void FrmTm::DqExam()
{
    auto &ex = app().ex;
    const Settings &cfg = app().cfg;
    const int q = ex.CurQuestion;
    // A handed-in exam is not loaded again (a late reload, a late command).
    if (m_handedIn)
        return;

    // 1.
    CmdGN[0]->setEnabled(q > 1);
    CmdGN[1]->setEnabled(q < ex.QuestionCount);
    // A question outside the set has no line, pictures or state of its own:
    // the bar keeps what it shows.
    if (q < 1 || q > ex.QuestionCount || q > MaxQuestions)
        return;

    // 2 to 5. Task text and picture.
    readTaskLine();
    showTaskText(questionset::taskText(ex.CurTaskLine));
    FrmPicture *picture = Forms::get<FrmPicture>();
    picture->hide();
    Image2->hide();
    if (const auto id = barrules::taskPictureId(ex.CurTaskLine)) {
        // The id comes from the data: it must name a file of the data folder.
        const QString path = datapath::joinPlain(cfg.DataDir, *id + QStringLiteral(".mxy"));
        if (!path.isEmpty())
            picture->Image1->loadPicture(path);
        Image2->setCaption(ShowPicture);
        Image2->show();
    }

    // 6. The simulated window's pictures of the step the question reached
    // (the first touch loads the window, which lays out the current step).
    // A question not laid out yet has no pictures to restore (looking for
    // a file without a name would only search the data folder).
    FrmMain *f = simulatedWindow();
    if (!ex.ScreenNames[q][0].isEmpty())
        f->loadPictureInto(f->PicMain, steps::screenPicturePath(ex.ScreenNames[q][0]), false);
    for (int k = 1; k <= 6; ++k) {
        if (!ex.ScreenNames[q][k].isEmpty())
            f->loadPictureInto(f->Image[k], steps::screenPicturePath(ex.ScreenNames[q][k]));
    }

    // 7. The step is laid out 100 ms later.
    f->layOutSoon();

    // 8, 9. Caption line.
    barrules::CaptionFacts facts;
    facts.exerciseMode = ex.ExerciseMode;
    facts.moduleName = cfg.ModuleName;
    facts.paperNo = ex.PaperNo;
    facts.setIndex = ex.SetIndex;
    facts.question = q;
    facts.questionCount = ex.QuestionCount;
    facts.questionCode = ex.QuestionCode[q];
    facts.state = ex.QuestionState[q];
    if (const auto caption = barrules::captionLine(facts))
        LblBiao->setText(*caption);

    // 10. Unfinished questions.
    LblUnit->setText(barrules::unfinishedList(ex.QuestionState, ex.QuestionCount));

    // 11 to 13.
    ex.QuestionState[q] = barrules::withVisited(ex.QuestionState[q]);
    ex.CurStep = ex.StepProgress[q];
    if (ex.ExamMode != 3)
        ex.ExamMode = 2;

    // 14. Mark or unmark.
    const bool marked = barrules::isMarked(ex.QuestionState[q]);
    CmdGN[3]->setVisible(!marked);
    CmdGN[11]->setVisible(marked);

    // 15. A fixed paper turned into practice shows the practice buttons.
    if (ex.ExerciseMode == 0 && ex.ExamMode == 2)
        TimKsModel.switchOn();

    // 16.
    focusBackToMain();
}

void FrmTm::focusBackToMain()
{
    if (m_handedIn)
        return;
    simulatedWindow()->comeBack();
    raiseTopmost();
}

// ---------------------------------------------------------------------------
// Commands

void FrmTm::CmdGN_Click(int Index)
{
    if (m_handedIn)
        return;
    auto &ex = app().ex;
    const int q = ex.CurQuestion;
    const bool inSet = q >= 1 && q <= MaxQuestions;
    switch (Index) {
    case 0:
        ex.CurQuestion = qMax(q - 1, 1);
        DqExam();
        break;
    case 1:
        ex.CurQuestion = qMin(q + 1, ex.QuestionCount);
        DqExam();
        break;
    case 2:
        if (inSet)
            ex.StepProgress[q] = 1;
        DqExam();
        break;
    case 3:
        if (inSet)
            ex.QuestionState[q] = barrules::withMark(ex.QuestionState[q]);
        CmdGN[11]->show();
        CmdGN[3]->hide();
        break;
    case 4:
        dqYeMian();
        break;
    case 5:
        EndExercise();
        break;
    case 6: {
        ex.ExamMode = 1;
        simulatedWindow()->showGuidance();
        focusBackToMain();
        break;
    }
    case 7:
        StartDemo();
        break;
    case 8:
        move(0, 0);
        hide();
        openSubmitConfirmation();
        break;
    case 9:
        FrmKSXX->show();
        break;
    case 10:
        Forms::get<FrmPicture>()->hide();
        Image2->setCaption(ShowPicture);
        modal::showModal(Forms::get<FrmCZTS>());
        break;
    case 11:
        if (inSet)
            ex.QuestionState[q] = barrules::withoutMark(ex.QuestionState[q]);
        CmdGN[3]->show();
        CmdGN[11]->hide();
        break;
    default:
        break;
    }
}

void FrmTm::CmdKSFH_Click()
{
    FrmKSXX->hide();
}

void FrmTm::CmdSelFH_Click()
{
    FrmSelect->hide();
}

void FrmTm::CmdEn_Click()
{
    if (m_handedIn)
        return;
    LblZXH_Click();
    modal::showModal(Forms::get<FrmIME>());
}

void FrmTm::StartDemo()
{
    auto &ex = app().ex;
    Forms::get<FrmPicture>()->hide();
    Image2->setCaption(ShowPicture);
    ex.YanShiMode = true;
    readTaskLine();
    // The player takes the text as stored, "|" and all.
    showTaskText(barrules::storedTaskText(ex.CurTaskLine));
    Image2->hide();
    if (const auto id = barrules::taskPictureId(ex.CurTaskLine)) {
        const QString path = datapath::joinPlain(app().cfg.DataDir, *id + QStringLiteral(".mxy"));
        if (!path.isEmpty())
            Forms::get<FrmPicture>()->Image1->loadPicture(path);
        Image2->setCaption(ShowPicture);
        Image2->show();
    }
    ex.YanShiMode = true;
    TimStartYS.switchOn();
}

void FrmTm::openSubmitConfirmation()
{
    // One confirmation at a time: the exam is handed in once.
    if (m_submitOpen)
        return;
    m_submitOpen = true;
    QPointer<FrmTm> self(this);
    if (exercise::hooks().showSubmitConfirmation) {
        exercise::hooks().showSubmitConfirmation();
    } else {
        // Nothing to confirm: back to the exam.
        dock();
        show();
    }
    if (self)
        m_submitOpen = false;
}

void FrmTm::examHandedIn()
{
    auto &ex = app().ex;
    m_handedIn = true;
    TimeKS.switchOff();
    TimerREDO.switchOff();
    TimStartYS.switchOff();
    TimKsModel.switchOff();
    DemoTicks = 0;
    ex.MinutesLeft = 50;
    showClock();
    mIme->hide();
    FrmSelect->hide();
    FrmKSXX->hide();
    hide();
    // Hidden and deaf to the mouse and the keys until a review shows it.
    setEnabled(false);
}

void FrmTm::demonstrationEnded()
{
    app().ex.YanShiMode = false;
    // The exam was handed in while the player ran: nothing comes back.
    if (m_handedIn)
        return;
    simulatedWindow()->comeBack();
    keyboardowner::show(this);
    reloadQuestionSoon();
}

// ---------------------------------------------------------------------------
// Selector

void FrmTm::dqYeMian()
{
    const ExerciseState &ex = app().ex;
    const int count = qMin(ex.QuestionCount, MaxQuestions);
    if (count <= 40) {
        CmdSelLast->hide();
        CmdSelNext->hide();
        for (int i = qMax(1, count + 1); i <= 40; ++i)
            CmTNO[i]->hide();
    } else {
        CmdSelLast->show();
        CmdSelNext->show();
    }
    SelectorLastPage = barrules::selectorLastPage(count);
    // A page beyond the set (left from a longer one) shows the last page.
    SelectorPage = qBound(0, SelectorPage, qMax(0, SelectorLastPage));
    const int n = barrules::selectorButtonsOnPage(count, SelectorPage);
    // The buttons share three pictures: each is decoded once.
    QHash<QString, QImage> pictures;
    for (int i = 1; i <= n; ++i) {
        const int m = SelectorPage * 40 + i;
        CmTNO[i]->setCaption(QString::number(m));
        const QString name = barrules::selectorPictureName(ex.QuestionState[m]);
        auto picture = pictures.find(name);
        if (picture == pictures.end())
            picture = pictures.insert(name, skin::skinPicture(name));
        if (!picture->isNull())
            CmTNO[i]->setPicture(*picture);
        FrmSelect->show();
        CmTNO[i]->show();
    }
    for (int i = n + 1; i <= 40; ++i)
        CmTNO[i]->hide();
}

void FrmTm::CmTNO_Click(int Index)
{
    if (m_handedIn)
        return;
    app().ex.CurQuestion = SelectorPage * 40 + Index;
    FrmSelect->hide();
    DqExam();
}

void FrmTm::CmdSelLast_Click()
{
    SelectorPage = qMax(SelectorPage - 1, 0);
    dqYeMian();
}

void FrmTm::CmdSelNext_Click()
{
    SelectorPage = qMin(SelectorPage + 1, SelectorLastPage);
    dqYeMian();
}

// ---------------------------------------------------------------------------
// Timers

void FrmTm::TimerREDO_Timer()
{
    DqExam();
    TimerREDO.switchOff();
    // A load that lays no step out lets the held keys go at once.
    if (FrmMain *f = Forms::peek<FrmMain>(); f && !f->Timer2.isEnabled())
        f->releaseHeldKeys();
}

bool FrmTm::reloadPending() const
{
    return TimerREDO.isEnabled();
}

void FrmTm::reloadQuestionSoon()
{
    simulatedWindow()->holdKeysUntilLaidOut();
    TimerREDO.switchOn();
}

void FrmTm::TimKsModel_Timer()
{
    const bool practice = app().ex.ExamMode != 3;
    PicUnit->setVisible(practice);
    for (int i = 5; i <= 10; ++i)
        CmdGN[i]->setVisible(i <= 7 ? practice : !practice);
    TimKsModel.switchOff();
}

void FrmTm::TimStartYS_Timer()
{
    if (m_handedIn) {
        TimStartYS.switchOff();
        return;
    }
    DemoTicks += 1;
    if (DemoTicks <= 1)
        return;
    DemoTicks = 0;
    TimStartYS.switchOff();
    // The player takes the exercise's place in the program window.
    simulatedWindow()->hide();
    hide();
    app().ex.YanShiMode = true;
    if (exercise::hooks().startDemonstration)
        exercise::hooks().startDemonstration(m_taskText);
    else
        demonstrationEnded(); // no player: the question comes straight back
}

int FrmTm::minuteMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("EXAMSIM_MINUTE_MS", &ok);
    return ok && ms >= 1 && ms <= 60000 ? ms : 60000;
}

void FrmTm::showClock()
{
    const int m = app().ex.MinutesLeft;
    LblTime->setText(barrules::clockText(m));
    const TwipsRect frame = m_geo.rect(PTime);
    m_geo.setRect(LblTimeJD, {0, 0, barrules::elapsedWidth(frame.width, m), frame.height});
}

void FrmTm::TimeKS_Timer()
{
    auto &ex = app().ex;
    if (ex.ExerciseMode != 0 && ex.ExerciseMode != 8) {
        TimeKS.switchOff();
        return;
    }
    // Counted down first: a tick comes when a minute has passed, and the
    // display shows what is left after it.
    ex.MinutesLeft -= 1;
    showClock();
    if (ex.MinutesLeft > 0)
        return;
    // Off before the notice: no tick may come while it is open.
    TimeKS.switchOff();
    // The exam is over now, not when the notice is answered: the candidate
    // may be in another program and come back to the exam first. From here
    // the simulated window takes no answer and the bar runs no command, so
    // the hand-in scores the answers as they stood at time-up.
    m_handedIn = true;
    if (FrmMain *f = Forms::peek<FrmMain>())
        f->closeAnswers();
    if (platform::Prompt *prompt = platform::services().prompt)
        prompt->inform(nullptr, barrules::timeUpTitle(app().cfg.ModuleName),
                       QStringLiteral("时间已到，自动交卷！"), platform::PromptIcon::None);
    // The exam is handed in as it stands, whatever is open over it: no
    // confirmation is asked, so nothing leads back into it.
    examflow::handIn();
}

// ---------------------------------------------------------------------------
// Window handling

void FrmTm::Command2_Click()
{
    if (m_handedIn)
        return;
    focusBackToMain();
    m_rect.width = sx(4980);
    m_rect.height = sy(3630);
    twips::place(this, m_rect);
    dock();
    FrmZXH->hide();
}

void FrmTm::LblZXH_Click()
{
    FrmMain *f = simulatedWindow();
    m_rect.width = m_geo.width(FrmZXH);
    m_rect.height = m_geo.height(FrmZXH);
    m_rect.left = f->Left();
    m_rect.top = f->Top() + f->Height() - m_rect.height;
    twips::place(this, m_rect);
    FrmZXH->show();
    FrmZXH->raise();
}

void FrmTm::Image2_Click()
{
    if (m_handedIn)
        return;
    FrmPicture *picture = Forms::get<FrmPicture>();
    if (Image2->Caption() != ShowPicture) {
        picture->hide();
        Image2->setCaption(ShowPicture);
    } else {
        keyboardowner::show(picture);
        picture->Timer1.switchOn();
        Image2->setCaption(HidePicture);
    }
}

void FrmTm::pictureClosed()
{
    Image2->setCaption(ShowPicture);
}

void FrmTm::dragFrom(QWidget *handle, const QPoint &globalPos)
{
    if (platform::WindowHandling *wh = platform::services().window)
        wh->startDrag(this, handle, globalPos);
}

void FrmTm::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void FrmTm::keyReleaseEvent(QKeyEvent *event)
{
    Q_UNUSED(event);
    focusBackToMain();
}

bool FrmTm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        const bool left = me->button() == Qt::LeftButton;
        m_pressed = qobject_cast<QWidget *>(watched);
        // Labels with a click of their own keep the press from the panel
        // beneath them.
        if (watched == Command2 || watched == LblIME || watched == LblUnit)
            return true;
        if (watched == lblMove || watched == Label2 || watched == FrmZXH) {
            if (left)
                dragFrom(static_cast<QWidget *>(watched), me->globalPosition().toPoint());
            if (watched == Label2 || watched == FrmZXH)
                Command2->setFrameShape(QFrame::NoFrame);
            if (watched == lblMove || watched == Label2)
                focusBackToMain();
            return true;
        }
    } else if (type == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        auto *w = qobject_cast<QWidget *>(watched);
        const bool inside = w && w->rect().contains(me->position().toPoint());
        const bool clicked = inside && m_pressed == w;
        m_pressed = nullptr;
        if (clicked && watched == Command2) {
            Command2_Click();
            return true;
        }
        if (clicked && watched == LblIME) {
            LblIME_Click();
            return true;
        }
        if (watched == LblUnit)
            LblUnit->setToolTip(LblUnit->text());
        if (watched == RtbTM->viewport())
            focusBackToMain();
    } else if (type == QEvent::MouseMove) {
        if (watched == Command2) {
            Command2->setFrameShape(QFrame::Box);
            return true; // not on to the mini bar beneath, which clears it
        }
        if (watched == FrmZXH)
            Command2->setFrameShape(QFrame::NoFrame);
        else if (watched == LblUnit)
            LblUnit->setToolTip(LblUnit->text());
    } else if (type == QEvent::KeyRelease) {
        if (watched == RtbTM || watched == PicUnit) {
            focusBackToMain();
            return false;
        }
    }
    return SimForm::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Input methods

void FrmTm::buildImeMenu()
{
    QList<platform::KeyboardLayout> layouts;
    if (platform::KeyboardLayouts *keyboard = platform::services().keyboard)
        layouts = keyboard->list();
    const barrules::ImeMenu menu = barrules::buildImeMenu(layouts);
    mEng->setText(menu.english.caption);
    ImeHandles[0] = menu.english.handle;
    for (int k = 1; k <= 10; ++k) {
        mCn[k]->setText(menu.chinese[k].caption);
        mCn[k]->setVisible(menu.chinese[k].visible);
        ImeHandles[k] = menu.chinese[k].handle;
    }
    ImeMenuCount = menu.ImeMenuCount;
}

void FrmTm::LblIME_Click()
{
    if (!app().cfg.UseIme || m_handedIn)
        return;
    // Right-aligned at the label's left edge, above the label.
    const QSize size = mIme->sizeHint();
    const QPoint labelTopLeft = LblIME->mapToGlobal(QPoint(0, 0));
    mIme->popup(QPoint(labelTopLeft.x() - size.width(), labelTopLeft.y() - size.height()));
}

void FrmTm::mIme_Click(int item)
{
    if (item < 0 || item > 10 || m_handedIn)
        return;
    app().cfg.InputLayout = QString::number(ImeHandles[item]);
    FrmMain *f = simulatedWindow();
    focusBackToMain();
    // The box activates the layout when it takes the focus; a box the step
    // does not show takes it at its next focus.
    if (f->Text1->isVisible() && f->Text1->isEnabled())
        f->Text1->setFocus();
}

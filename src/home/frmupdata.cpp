#include "home/frmupdata.h"

#include "common/appstate.h"
#include "common/keyboardowner.h"
#include "common/modzcb.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/frmchengji.h"
#include "exercise/frmlogon.h"
#include "home/frmfengmian.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

using twips::sx;
using twips::sy;

namespace {

std::optional<updater::Result> s_lastResult;

// A label of the design: its place scales, its size is the design's, from
// which it grows as far as its text needs (up to the window's right margin,
// which mirrors the left one of the texts).
void placeLabel(FitLabel *label, double left, double top, double width, double height,
                double pointSize)
{
    twips::setPointSize(label, pointSize);
    const QWidget *window = label->parentWidget();
    label->setDesignRect(twips::toPixels({sx(left), sy(top), width, height}),
                         window->width() - twips::toPixelsX(sx(360)));
}

// The load routine's error report: the picture file it could not load.
void reportMissing(const QString &skinName)
{
    LastError &err = app().err;
    err.ErrSub = QStringLiteral("upload");
    err.ErrNumber = 53;
    err.ErrDescription = QStringLiteral("文件未找到：") + skinName + QStringLiteral(".mxy");
    ModZCB::ReportError(err.ErrSub, err.ErrNumber, err.ErrDescription, QString());
}

// A practice or an exam is open for as long as its windows are: the
// simulated window, the log-on page or the score report.
bool exerciseOpen()
{
    return Forms::loaded<FrmMain>() || Forms::loaded<FrmLogon>() || Forms::loaded<FrmChengji>();
}

} // namespace

FrmUpdata::FrmUpdata() : SimForm(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    ImgLogo1 = new SkinImage(this);
    Label4 = new FitLabel(this);
    Label3 = new FitLabel(this);
    LblVer = new FitLabel(this);
    Label1 = new FitLabel(this);
    Label2 = new FitLabel(this);
    lblMove = new QWidget(this);
    Command1 = new vemoButton(this);
    for (QLabel *l : {Label4, Label3, LblVer, Label1, Label2}) {
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // A notice longer than the line it may take wraps.
    Label2->setWordWrap(true);
    Label4->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label2->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    for (QLabel *l : {Label3, LblVer, Label1})
        l->setStyleSheet(QStringLiteral("background: transparent;"));
    // The drag strip lies over the title, the button over everything.
    lblMove->installEventFilter(this);
    setFocusPolicy(Qt::StrongFocus);
    lblMove->raise();
    Command1->raise();
    connect(Command1, &vemoButton::Click, this, &FrmUpdata::Command1_Click);
    connect(&Timer1, &VbTimer::tick, this, &FrmUpdata::Timer1_Timer);
}

void FrmUpdata::formLoad()
{
    const Settings &cfg = app().cfg;
    s_lastResult.reset();
    if (platform::WindowHandling *wh = platform::services().window)
        wh->makeTopmost(this);

    // A missing skin picture is reported and leaves its element empty; the
    // window still opens.
    resize(twips::toPixelsX(sx(5550)), twips::toPixelsY(sy(3750)));
    if (!skindialog::setProgramIcon(this))
        reportMissing(QStringLiteral("l62011"));
    setWindowTitle(QStringLiteral("Nordevik练习系统"));
    m_background = skin::skinPicture(QStringLiteral("l20069"));
    if (m_background.isNull())
        reportMissing(QStringLiteral("l20069"));
    ImgLogo1->move(twips::toPixelsX(sx(120)), twips::toPixelsY(sy(90)));
    if (!ImgLogo1->loadPicture(skin::skinPath(QStringLiteral("l20067"))))
        reportMissing(QStringLiteral("l20067"));

    twips::place(lblMove, {0, 0, sx(5580), sy(540)});
    placeLabel(Label3, 360, 960, 1440, 180, 9);
    placeLabel(Label1, 360, 1440, 1440, 180, 9);
    placeLabel(LblVer, 1800, 960, 1935, 255, 9);
    placeLabel(Label2, 360, 1920, 3420, 285, 14);
    placeLabel(Label4, 600, 150, 2595, 195, 10);
    setLine(Label4, QStringLiteral("新版本检测——") + cfg.ShortName);

    Command1->place({sx(3480), sy(2880), sx(1350), sy(450)});
    if (!Command1->loadPicture(skin::skinPath(QStringLiteral("l20001"))))
        reportMissing(QStringLiteral("l20001"));
    Command1->setFallbackText(QStringLiteral("确定"));

    setLine(Label3, QStringLiteral("当前题库版本是："));
    setLine(LblVer, cfg.TiKuVersion);
    showStartTexts();

    hide();
    Timer1.switchOn();

    fetchAdvert();
}

void FrmUpdata::showStartTexts()
{
    if (updater::serviceSet()) {
        // Until the service has answered, the installed version is not
        // known to be the newest.
        setNews(QStringLiteral("检查中"), QStringLiteral("正在检查新版本……"));
    } else {
        // Nothing will be checked: the window says so instead of claiming
        // the installed version is the newest.
        setNews(QStringLiteral("未检查"), QStringLiteral("未设置升级服务，无法检查。"));
    }
}

void FrmUpdata::setNews(const QString &newest, const QString &notice)
{
    setLine(Label1, QStringLiteral("最新题库版本是：") + newest);
    setLine(Label2, notice);
}

void FrmUpdata::setLine(FitLabel *label, const QString &text)
{
    // The design's sizes are too small for many of the texts (a long short
    // name, the version after the line's text, a longer notice), and too low
    // for the lines of their fonts: the labels grow to show them whole.
    label->setText(text);
    label->fitText();
}

void FrmUpdata::showFetchingList(const QString &offered)
{
    setNews(offered, QStringLiteral("有新版本，正在取得升级列表……"));
}

void FrmUpdata::passEnded(const updater::Result &r)
{
    using updater::Outcome;
    // A check that came to no end is made again by the next update
    // command; a declined offer is not asked again until the next start.
    switch (r.outcome) {
    case Outcome::NoService:
        // No address (the start texts say so), or a data folder the server
        // does not know by name.
        if (updater::serviceSet())
            setNews(QStringLiteral("未检查"), QStringLiteral("题库不在软件文件夹中，无法检查。"));
        break;
    case Outcome::NoAnswer:
        m_checkAgain = true;
        setNews(QStringLiteral("未检查"), QStringLiteral("升级服务没有答复，请稍后再试。"));
        break;
    case Outcome::Unrecognised:
        m_checkAgain = true;
        setNews(QStringLiteral("未知"), QStringLiteral("升级服务的答复无法识别，请稍后再试。"));
        break;
    case Outcome::NotNewer:
        setNews(app().cfg.TiKuVersion, QStringLiteral("已是最新版本，无需升级。"));
        break;
    case Outcome::ListFailed:
        m_checkAgain = true;
        setNews(r.offered, QStringLiteral("没有取得升级列表，请稍后再试。"));
        break;
    case Outcome::ExerciseOpen:
        m_checkAgain = true;
        setNews(r.offered, QStringLiteral("请结束练习或考试后再升级。"));
        break;
    case Outcome::Refused:
        m_checkAgain = true;
        setNews(r.offered, QStringLiteral("题库没有升级，原有文件都未改动。"));
        break;
    case Outcome::Cancelled:
        m_checkAgain = true;
        setNews(r.offered, QStringLiteral("升级已取消，题库没有改动。"));
        // Hidden for the question; the candidate who cancelled is told
        // that nothing changed.
        show();
        break;
    case Outcome::Declined:
        setNews(r.offered, QStringLiteral("有新版本，本次没有升级。"));
        break;
    case Outcome::Waiting:
        setNews(r.offered, QStringLiteral("升级没有全部完成，下次启动时会接着完成。"));
        break;
    case Outcome::Updated:
        setNews(r.offered, QStringLiteral("题库已升级，请重新打开软件。"));
        break;
    case Outcome::Busy:
    case Outcome::Abandoned:
        break;
    }
}

FrmUpdata *FrmUpdata::openFromHome()
{
    app().ShowUpdate = 1;
    const bool wasLoaded = Forms::loaded<FrmUpdata>();
    FrmUpdata *dlg = Forms::get<FrmUpdata>();
    if (wasLoaded && dlg->m_checkAgain) {
        dlg->m_checkAgain = false;
        dlg->showStartTexts();
        dlg->Timer1.switchOn();
    }
    keyboardowner::show(dlg);
    return dlg;
}

void FrmUpdata::fetchAdvert()
{
    // The advertisement arrives in the background; the home page, when it
    // is there, shows it at once.
    updater::fetchAdvert([](bool ok) {
        if (!ok)
            return;
        if (FrmFengmian *home = Forms::peek<FrmFengmian>())
            home->readAdvert();
    });
}

void FrmUpdata::Timer1_Timer()
{
    setVisible(app().ShowUpdate != 0);
    Timer1.switchOff();
    TKUP();
}

void FrmUpdata::TKUP()
{
    // The pass waits for the server while events run, and the candidate may
    // close this window meanwhile: it runs on its own, after this tick, and
    // looks the window up afresh whenever it needs it.
    s_lastResult.reset();
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const updater::Result r =
            updater::runPass([]() -> QWidget * { return Forms::peek<FrmUpdata>(); }, exerciseOpen,
                             [](const QString &offered) {
                                 if (FrmUpdata *dlg = Forms::peek<FrmUpdata>())
                                     dlg->showFetchingList(offered);
                             });
        if (r.outcome == updater::Outcome::Busy)
            return;
        if (FrmUpdata *dlg = Forms::peek<FrmUpdata>())
            dlg->passEnded(r);
        s_lastResult = r;
    });
}

std::optional<updater::Result> FrmUpdata::lastResult()
{
    return s_lastResult;
}

void FrmUpdata::Command1_Click()
{
    Forms::unload<FrmUpdata>();
}

bool FrmUpdata::eventFilter(QObject *watched, QEvent *event)
{
    if (skindialog::dragByStrip(this, lblMove, watched, event))
        return true;
    return SimForm::eventFilter(watched, event);
}

void FrmUpdata::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    skindialog::centreOnce(this, m_centred);
    // Enter and Esc answer the window, as they answer the program's other
    // small windows: it takes the keys.
    keyboardowner::takeAsShown(this);
    setFocus(Qt::ActiveWindowFocusReason);
}

void FrmUpdata::keyPressEvent(QKeyEvent *event)
{
    // The window has one button, 确定: Enter and Esc both press it.
    if (!skindialog::answerByKey(
            event, [this] { Command1_Click(); }, [this] { Command1_Click(); }))
        SimForm::keyPressEvent(event);
}

void FrmUpdata::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: gone as after the button, so that the
    // next update command opens it afresh.
    Forms::unloadOnClose(this, event);
}

void FrmUpdata::paintEvent(QPaintEvent *)
{
    skindialog::paint(this, m_background);
}

/*
 * A topmost dialog that tells the candidate during a mock exam that answers cannot be seen, and
 * offers to show them anyway. A click anywhere on it or its texts, Esc, its close button and the
 * window's own close all just unload it. Its second button asks a yes/no question first; on yes,
 * it turns the running exam into unscored practice by changing the question bar's buttons,
 * clearing the exam's start time and starting the bar's timers in demonstration mode from step 1.
 * The answer is checked against the dialog still being the loaded one, because the exam can end
 * while the question is open.
 */
#include "frmczts.h"

#include "common/appstate.h"
#include "common/keyboardowner.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/frmtm.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

// A dialog with only a title and a close button: CustomizeWindowHint drops the other buttons the
// window system would add.
FrmCZTS::FrmCZTS()
    : SimForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint)
{
    Label3 = new QLabel(QStringLiteral("请注意!!!"), this);
    Label3->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    Label2 = new QLabel(this);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // The text is stored with Windows line breaks; they become plain newlines for the label.
    Label2->setText(QStringLiteral("1.正式考试时不能看答案。\r\n\r\n"
                                   "2.如果有不会做的题目，在结束考试后，可以点“本次错题复习”或者"
                                   "“本次考题复习”，这时，所有试题都可以查看答案（手把手教和操作"
                                   "演示都可以）。\r\n\r\n"
                                   "3.如果你实在等不及了，可以点“我想立即看答案”。")
                        .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (QLabel *l : {Label2, Label3}) {
        QFont f(QStringLiteral("宋体"));
        f.setPointSizeF(12);
        l->setFont(f);
        // Without this filter the labels would take the mouse release themselves, and a click on
        // the text would not close the tip the way a click on the free area does.
        l->installEventFilter(this);
    }
    Command1 = new vemoButton(this);
    Command1->setFallbackText(QStringLiteral("关闭"));
    connect(Command1, &vemoButton::Click, this, &FrmCZTS::Command1_Click);
    Command2 = new vemoButton(this);
    Command2->setFallbackText(QStringLiteral("我想立即看答案"));
    connect(Command2, &vemoButton::Click, this, &FrmCZTS::Command2_Click);
}

void FrmCZTS::formLoad()
{
    const Settings &cfg = app().cfg;
    skindialog::setProgramIcon(this);
    setWindowTitle(cfg.ProInfo.value(0) + cfg.ProInfo.value(9) + QStringLiteral("——") +
                   cfg.ModuleName + QStringLiteral("模块"));
    if (platform::WindowHandling *wh = platform::services().window)
        wh->makeTopmost(this);

    // Design positions; the client area is 4815 by 5130 twips.
    setFixedSize(twips::toPixels(twips::scaled(0, 0, 4815, 5130)).size());
    // The texts' font keeps its size beside the places, which scale.
    for (QLabel *l : {Label2, Label3})
        twips::setPointSize(l, 12);
    // Each place is given in design twips and scaled, so the layout keeps its proportions at any
    // screen resolution.
    twips::place(Label3, twips::scaled(240, 360, 4380, 400));
    twips::place(Label2, twips::scaled(240, 840, 4380, 3540));
    Command1->place(twips::scaled(360, 4440, 1920, 450));
    Command2->place(twips::scaled(2520, 4440, 1920, 450));
    Command1->loadPicture(skin::skinPath(QStringLiteral("l01038")));
    Command2->loadPicture(skin::skinPath(QStringLiteral("l01039")));

    // Centred on the primary screen's free area. Without a screen, the window stays where the
    // window system puts it.
    QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect r(QPoint(), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void FrmCZTS::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // A sunken frame around the text: grey outline, white one inside it.
    p.setPen(QColor(128, 128, 128));
    // The white rectangle is offset 15 twips from the grey one, which gives the sunken look. Each
    // is shrunk by one pixel so its right and bottom edges fall inside the area.
    p.drawRect(twips::toPixels(twips::scaled(60, 60, 4695, 5010)).adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawRect(twips::toPixels(twips::scaled(75, 75, 4695, 5010)).adjusted(0, 0, -1, -1));
}

void FrmCZTS::Command1_Click()
{
    Forms::unload<FrmCZTS>();
}

void FrmCZTS::Command2_Click()
{
    platform::Prompt *prompt = platform::services().prompt;
    // The question is no child of the tip: the exam can end while it is
    // open (the clock), and the tip with it.
    QPointer<FrmCZTS> self(this);
    // With no prompt service the answer counts as no, and nothing changes.
    const bool yes =
        prompt &&
        prompt->askYesNo(
            nullptr, QStringLiteral("不建议您立即看答案"),
            QStringLiteral("立即看答案将不能测试您的实际水平，如果你坚持现在看答案，成绩将"
                           "不记入本次练习记录！\r\n您现在就要看答案吗？"),
            platform::PromptIcon::None);
    // An answer that comes after the exam was handed in changes nothing.
    if (!yes || !self || Forms::peek<FrmCZTS>() != self)
        return;
    auto &ex = app().ex;
    const Settings &cfg = app().cfg;
    // This is the same mode the score report sets for its reviews.
    ex.ExamMode = 2;
    FrmTm *bar = Forms::get<FrmTm>();
    bar->CmdGN[3]->loadPicture(cfg.DataDir + QStringLiteral("l01003.mxy"));
    bar->CmdGN[11]->loadPicture(cfg.DataDir + QStringLiteral("l01011.mxy"));
    bar->PicUnit->show();
    // Buttons 5, 6 and 7 are shown, and 8, 9 and 10 are hidden.
    for (int i = 5; i <= 10; ++i)
        bar->CmdGN[i]->setVisible(i <= 7);
    // The score report's load reads an invalid start time as unscored and records the attempt
    // without a score.
    ex.BarCloseAllowed = 0;
    // The attempt is not scored: no start time.
    ex.ExamStartTime = QDateTime();
    Forms::unload<FrmCZTS>();
    keyboardowner::show(Forms::get<FrmMain>());
    ex.YanShiMode = true;
    ex.CurStep = 1;
    bar->TimStartYS.switchOn();
    bar->TimKsModel.switchOn();
}

// Only a release inside the dialog closes it, so a press that is dragged off and released outside
// leaves it open.
void FrmCZTS::mouseReleaseEvent(QMouseEvent *event)
{
    if (rect().contains(event->position().toPoint()))
        Forms::unload<FrmCZTS>();
}

bool FrmCZTS::eventFilter(QObject *watched, QEvent *event)
{
    // The event is consumed, so the label does nothing more with it after the tip is gone.
    if ((watched == Label2 || watched == Label3) && event->type() == QEvent::MouseButtonRelease) {
        Forms::unload<FrmCZTS>();
        return true;
    }
    return SimForm::eventFilter(watched, event);
}

void FrmCZTS::closeEvent(QCloseEvent *event)
{
    // The window system's close is ignored and replaced by the dialog's own unload, the same one
    // the close button runs.
    event->ignore();
    Forms::unload<FrmCZTS>();
}

void FrmCZTS::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    // Esc closes the tip: it takes the keys.
    keyboardowner::takeAsShown(this);
    setFocus(Qt::ActiveWindowFocusReason);
}

void FrmCZTS::keyPressEvent(QKeyEvent *event)
{
    // Esc is the close button. Enter presses nothing: seeing the answer is
    // asked for by its own button only.
    if (!skindialog::answerByKey(
            event, [] {}, [this] { Command1_Click(); }))
        SimForm::keyPressEvent(event);
}

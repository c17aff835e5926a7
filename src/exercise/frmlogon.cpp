#include "frmlogon.h"

#include "common/appstate.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/textrules.h"
#include "exercise/examflow.h"
#include "exercise/questionset.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QLineEdit>

using twips::sx;
using twips::sy;

namespace {

const QColor LogonBack(64, 128, 128);
const QColor PageBack(246, 249, 254);

QFont entryFont()
{
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

void setBackground(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

} // namespace

FrmLogon::FrmLogon() : SimForm(SimForm::Page)
{
    setBackground(this, LogonBack);

    Picture1 = new PictureBox(this);
    Picture1->setBackground(PageBack);
    TxtZwh = new QLineEdit(QStringLiteral("18"), Picture1);
    TxtZwh->setMaxLength(3);
    TxtSFZ = new QLineEdit(QString::fromLatin1(PresetIdNumber), Picture1);
    TxtSFZ->setMaxLength(18);
    for (QLineEdit *box : {TxtZwh, TxtSFZ}) {
        box->setFont(entryFont());
        box->setFrame(true);
    }
    // Only typed keys reach the identity box, each through its key filter:
    // no pasting, dropping or input-method text around it.
    TxtSFZ->installEventFilter(this);
    TxtSFZ->setContextMenuPolicy(Qt::NoContextMenu);
    TxtSFZ->setAcceptDrops(false);
    TxtSFZ->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The keys typed as the page arrives go into the seat-number box, as
    // into the first box of a window that opens: the page arrives in the
    // program window, which has the keyboard already, and gives it to the
    // page itself.
    setFocusProxy(TxtZwh);
    CmdLog = new HotSpot(Picture1);
    CmdExit = new HotSpot(Picture1);
    for (HotSpot *h : {CmdLog, CmdExit})
        h->setCustomPointer(QCursor(Qt::PointingHandCursor));
    connect(CmdLog, &HotSpot::click, this, [this] { CmdLog_Click(); });
    connect(CmdExit, &HotSpot::click, this, [this] { CmdExit_Click(); });

    Picture2 = new PictureBox(this);
    Picture2->setBackground(PageBack);
    for (QLabel **l : {&LblName, &LblZwh, &LblCC, &LblKm, &LblSfz, &LblDah, &LblDate}) {
        *l = new QLabel(Picture2);
        (*l)->setTextFormat(Qt::PlainText);
        (*l)->setFont(entryFont());
        (*l)->setAttribute(Qt::WA_TranslucentBackground);
    }
    // The confirmation page waits behind the log-on page until it is due.
    Picture2->hide();
    P2 = new QWidget(Picture2);
    setBackground(P2, LogonBack);
    LJD = new QWidget(P2);
    setBackground(LJD, QColor(0, 0, 255));

    connect(&Timer1, &VbTimer::tick, this, [this] { Timer1_Timer(); });
    connect(&Timer2, &VbTimer::tick, this, [this] { Timer2_Timer(); });
}

void FrmLogon::formLoad()
{
    const Settings &cfg = app().cfg;
    auto &ex = app().ex;
    // A missing picture leaves its page blank; the controls stay usable.
    skindialog::setProgramIcon(this);
    setWindowTitle(examflow::applicationTitle());
    // Maximised; a window system without a window manager does not
    // maximise, so the window is given the screen's size itself too.
    if (QScreen *s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    // Pages and their controls: places scaled, and their sizes too. The
    // pages' pictures are drawn at the design's pixels; sizes as designed
    // would cut a page to a quarter of its picture at a scale of 2, with the
    // boxes and the log-on button outside it, and leave the boxes too low
    // for their text.
    m_geo.setRect(Picture1, {0, 0, sx(12000), sy(9000)});
    m_geo.setRect(Picture2, {0, 0, sx(12000), sy(9000)});
    m_geo.setRect(TxtZwh, {sx(5070), sy(4440), sx(3255), sy(360)});
    m_geo.setRect(TxtSFZ, {sx(5070), sy(4905), sx(3255), sy(360)});
    m_geo.setRect(CmdLog, {sx(4275), sy(5640), sx(1335), sy(495)});
    m_geo.setRect(CmdExit, {sx(6660), sy(5640), sx(1335), sy(495)});
    // The entries' font keeps its size beside the places it is laid out in.
    for (QWidget *w : std::initializer_list<QWidget *>{TxtZwh, TxtSFZ, LblName, LblZwh, LblCC,
                                                       LblKm, LblSfz, LblDah, LblDate})
        twips::setPointSize(w, 12);
    const std::array<std::pair<QLabel *, std::pair<double, double>>, 7> labels{{
        {LblName, {4080, 2610}},
        {LblZwh, {4080, 2940}},
        {LblCC, {4080, 3300}},
        {LblKm, {2505, 4215}},
        {LblSfz, {2505, 4590}},
        {LblDah, {2505, 4950}},
        {LblDate, {2505, 5250}},
    }};
    for (const auto &[label, at] : labels)
        m_geo.move(label, sx(at.first), sy(at.second));
    m_geo.setRect(P2, {sx(1110), sy(7980), sx(10335), 180});
    m_geo.setRect(LJD, {0, 0, 255, 375});

    Picture1->setPicture(skin::skinPicture(QStringLiteral("9l0056")));
    Picture2->setPicture(skin::skinPicture(QStringLiteral("9l0057")));

    // The set's files, named again as the exercise start named them.
    const questionset::SetFiles files =
        questionset::setFiles(cfg.DataDir, ex.PaperNo + ex.ExerciseMode);
    ex.StepFileName = files.steps;
    ex.TaskFileName = files.tasks;
    ex.StepTextFileName = files.stepTexts;

    Timer1.switchOn();
}

void FrmLogon::formUnload()
{
    Timer1.switchOff();
    Timer2.switchOff();
}

void FrmLogon::Timer1_Timer()
{
    m_geo.move(Picture1, 0, 0);
    m_geo.move(Picture2, 0, 0);
    // The log-on page takes keys and clicks from the moment it shows; a
    // log-on started before this first tick (a slow machine, an Enter
    // pressed at once) keeps its confirmation page.
    if (!Timer2.isEnabled()) {
        Picture1->show();
        Picture2->hide();
    }
    Timer1.switchOff();
}

QString FrmLogon::seatNumberOf(const QString &entry)
{
    return textrules::Right(QStringLiteral("00") + textrules::Trim(entry), 2);
}

QString FrmLogon::idNumberOf(const QString &entry)
{
    return textrules::Right(QString::fromLatin1(FillerIdNumber) + textrules::Trim(entry), 18);
}

bool FrmLogon::idBoxTakes(QChar c, int length)
{
    if (c >= u'0' && c <= u'9')
        return true;
    return (c == u'X' || c == u'x') && length >= 17;
}

bool FrmLogon::eventFilter(QObject *watched, QEvent *event)
{
    // The middle button pastes the selection on X11: it does nothing in the
    // identity box.
    if (watched == TxtSFZ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
        return true;
    if (watched == TxtSFZ && event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->key() == Qt::Key_Backspace)
            return false;
        // Keys that type no character (arrows, Delete, Home, End, Tab)
        // move and edit as usual; pasting is a typed key that is dropped.
        if (ke->matches(QKeySequence::Paste) || ke->matches(QKeySequence::Cut))
            return true;
        const QString text = ke->text();
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        const bool takes = text.size() == 1 && idBoxTakes(text.at(0), int(TxtSFZ->text().size()));
        return !takes;
    }
    return SimForm::eventFilter(watched, event);
}

bool FrmLogon::onLogonPage() const
{
    return Picture1->isVisible() && !Timer2.isEnabled();
}

void FrmLogon::keyPressEvent(QKeyEvent *event)
{
    // Enter logs on as the log-on button does (the boxes pass it on), once:
    // the confirmation page takes no key.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (onLogonPage())
            CmdLog_Click();
        return;
    }
    SimForm::keyPressEvent(event);
}

void FrmLogon::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: on the log-on page as by the exit button,
    // with its question; the confirmation page opens the exam in a moment.
    event->ignore();
    if (onLogonPage())
        CmdExit_Click();
}

void FrmLogon::CmdLog_Click()
{
    auto &ex = app().ex;
    ex.BarCloseAllowed = 0;
    ex.SeatNo = seatNumberOf(TxtZwh->text());
    ex.ExamSlotNo = QStringLiteral("18");
    ex.IdCardNo = idNumberOf(TxtSFZ->text());
    ex.ArchiveNo = QStringLiteral("888888");

    LblName->setText(app().cfg.CandName);
    LblZwh->setText(ex.SeatNo);
    LblCC->setText(ex.ExamSlotNo);
    LblKm->setText(app().cfg.ModuleName);
    LblSfz->setText(ex.IdCardNo);
    LblDah->setText(ex.ArchiveNo);
    LblDate->setText(QDate::currentDate().toString(QStringLiteral("yyyy年MM月dd日")));
    for (QLabel *l : {LblName, LblZwh, LblCC, LblKm, LblSfz, LblDah, LblDate}) {
        l->adjustSize();
        m_geo.takeSizeFromPixels(l, l->size());
    }

    Picture1->hide();
    Picture2->show();
    Timer2.switchOn();
}

void FrmLogon::Timer2_Timer()
{
    TwipsRect bar = m_geo.rect(LJD);
    bar.width += sx(1500);
    m_geo.setRect(LJD, bar);
    if (bar.width > m_geo.width(P2)) {
        // The window goes once this tick is over; its timers stop now.
        Forms::unload<FrmLogon>();
        auto &ex = app().ex;
        QDateTime start = QDateTime::currentDateTime();
        start.setTime(QTime(start.time().hour(), start.time().minute(), start.time().second()));
        ex.ExamStartTime = start;
        ex.CurQuestion = 1;
        examflow::examStarted();
        examflow::showExamQuestions();
    }
}

void FrmLogon::CmdExit_Click()
{
    platform::Prompt *prompt = platform::services().prompt;
    const QString title = app().cfg.ProInfo.value(0) + QStringLiteral("Tesvra");
    if (!prompt ||
        !prompt->askYesNoDefaultNo(this, title, QStringLiteral("确实要退出考试系统吗？")))
        return;
    Forms::unload<FrmLogon>();
    examflow::showHomePage(0);
}

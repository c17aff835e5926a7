#include "frmchengji.h"

#include "common/appstate.h"
#include "common/gbk.h"
#include "common/picturebox.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/textrules.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/examflow.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "exercise/records.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QSet>

using twips::sx;
using twips::sy;

namespace {

const QColor ReportBack(64, 128, 128);

} // namespace

FrmChengji::FrmChengji() : SimForm(SimForm::Page)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ReportBack);
    setPalette(pal);

    Picture1 = new PictureBox(this);
    Command1 = new vemoButton(Picture1);
    Command2 = new vemoButton(Picture1);
    Command3 = new vemoButton(Picture1);
    Label1 = new QLabel(QStringLiteral("得分：0分"), Picture1);
    Label1->setTextFormat(Qt::PlainText);
    QFont big(QStringLiteral("宋体"));
    big.setPointSizeF(14);
    big.setBold(true);
    Label1->setFont(big);
    Frame1 = new QWidget(Picture1);
    for (int i = 1; i <= 40; ++i) {
        CmTNO[i] = new vemoButton(Frame1);
        connect(CmTNO[i], &vemoButton::Click, this, [this, i] { CmTNO_Click(i); });
    }
    LblTiMuYQ = new QLabel(Picture1);
    LblTiMuYQ->setTextFormat(Qt::PlainText);
    LblTiMuYQ->setWordWrap(true);
    LblTiMuYQ->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(Command1, &vemoButton::Click, this, [this] { Command1_Click(); });
    connect(Command2, &vemoButton::Click, this, [this] { Command2_Click(); });
    connect(Command3, &vemoButton::Click, this, [this] { Command3_Click(); });
    connect(&Timer1, &VbTimer::tick, this, [this] { Timer1_Timer(); });
}

void FrmChengji::formLoad()
{
    auto &ex = app().ex;
    // 1. The exam's windows close; the bar refuses while the exam keeps it.
    Forms::unload<FrmMain>();
    Forms::unload<FrmTm>();

    // 2. Icon and caption.
    skindialog::setProgramIcon(this);
    setWindowTitle(examflow::applicationTitle());
    // Maximised; a window system without a window manager does not
    // maximise, so the window is given the screen's size itself too.
    if (QScreen *s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(Qt::WindowMaximized);

    // 3. Background picture; Picture1 takes its size (the designed 800 by
    // 600 when the picture is missing).
    Command3->show();
    const QImage back = skin::skinPicture(QStringLiteral("9l0058"));
    TwipsRect pic{0, 0, sx(12000), sy(9000)};
    if (!back.isNull()) {
        Picture1->setPicture(back);
        pic.width = twips::fromPixelsX(back.deviceIndependentSize().width());
        pic.height = twips::fromPixelsY(back.deviceIndependentSize().height());
    }
    m_geo.setRect(Picture1, pic);

    // 4. Buttons, from the left: not-completed review, review of all, home.
    m_geo.setRect(Command3, {sx(3480), sy(4080), sx(1920), sy(450)});
    m_geo.setRect(Command1, {m_geo.left(Command3) + m_geo.width(Command3) + sx(120), sy(4080),
                             m_geo.width(Command3), m_geo.height(Command3)});
    m_geo.setRect(Command2, {m_geo.left(Command1) + m_geo.width(Command1) + sx(120), sy(4080),
                             sx(870), m_geo.height(Command3)});
    for (auto [b, name, label] :
         {std::tuple{Command1, "l01035", "复习全部题"}, std::tuple{Command2, "l01037", "返回首页"},
          std::tuple{Command3, "l01036", "复习未完成题"}}) {
        b->place(m_geo.rect(b));
        b->loadPicture(skin::skinPath(QLatin1String(name)));
        b->setFallbackText(QString::fromUtf8(label));
    }

    // 5. The score caption's place. Its font, and the task text's, keep
    // their sizes beside the places they are laid out in, which scale.
    m_geo.move(Label1, sx(5010), sy(5040));
    twips::setPointSize(Label1, 14);
    twips::setPointSize(LblTiMuYQ, QApplication::font().pointSizeF());

    // 6..10, 13. Score and records.
    const bool scored = ex.ExamStartTime.isValid();
    const QString now = records::timeText(QDateTime::currentDateTime());
    const records::ExamOutcome outcome = records::writeExamRecords(
        records::folder(), ex, scored, scored ? records::timeText(ex.ExamStartTime) : now, now);
    // The attempt is recorded: nothing scores it again. The paper is where
    // its records went (a saved random paper may have moved, or be gone).
    ex.ExamStartTime = QDateTime();
    ex.SetIndex = outcome.slot;

    // 9. Grid of the 40 questions, four rows of ten; a paper that lost a
    // question to the bank has no button in its place.
    for (int i = 1; i <= 40; ++i) {
        vemoButton *b = CmTNO[i];
        b->setCaption(QString::number(i));
        b->place({((i - 1) % 10) * sx(480), ((i - 1) / 10) * sy(480), sx(450), sy(450)});
        m_geo.setRect(b, b->twipsRect());
        const bool inPaper = i <= outcome.done.size();
        b->setVisible(inPaper);
        if (inPaper)
            b->loadPicture(skin::skinPath(outcome.done[i - 1] ? QStringLiteral("l01033")
                                                              : QStringLiteral("l01034")));
        b->setFontBold(true);
        b->setForeColor(QColor(0, 0, 0));
    }

    // 11. The grid and the task text centred on the picture.
    const TwipsRect last = m_geo.rect(CmTNO[40]);
    const double fw = last.left + last.width;
    const double fh = last.top + last.height;
    m_geo.setRect(Frame1, {(pic.width - fw) / 2, sy(5520), fw, fh});
    const double lw = sx(9855);
    m_geo.setRect(LblTiMuYQ, {(pic.width - lw) / 2, m_geo.top(Frame1) + fh + sy(360), lw, sy(855)});
    Frame1->setEnabled(true);

    // 12. The score.
    // Questions that are no paper's (a unit timed on the manual-check road)
    // have no paper to name.
    const bool paper = ex.SetIndex >= 0;
    const QString score = records::scoreText(outcome.completed);
    Label1->setText(!paper ? QStringLiteral("得分：") + score + QStringLiteral("分")
                    : ex.ExerciseMode == 8
                        ? QStringLiteral("随机题得分：") + score + QStringLiteral("分")
                        : QStringLiteral("第") + QString::number(ex.PaperNo + 1) +
                              QStringLiteral("套得分：") + score + QStringLiteral("分"));
    Label1->adjustSize();
    m_geo.takeSizeFromPixels(Label1, Label1->size());

    // A paper without not-completed questions has nothing to review there,
    // nor have questions without a paper's file of them.
    Command3->setEnabled(paper && !outcome.paperWrongLine.isEmpty());

    // 14. Task texts of the exam's questions.
    const QStringList tasks = gbk::readLines(ex.TaskFileName, filelimits::Kind::TaskFile);
    for (int i = 1; i <= 40; ++i) {
        const QString line = i <= tasks.size() ? tasks[i - 1] : QString();
        ReportTaskText[i] = textrules::Mid(line, 7, 7) == QLatin1String("picture")
                                ? textrules::MidToEnd(line, 20)
                                : textrules::MidToEnd(line, 7);
    }

    Timer1.switchOn();
}

void FrmChengji::formUnload()
{
    Timer1.switchOff();
}

void FrmChengji::Timer1_Timer()
{
    Timer1.switchOff();
    const double w = twips::fromPixelsX(width());
    const double h = twips::fromPixelsY(height());
    m_geo.move(Picture1, (w - m_geo.width(Picture1)) / 2, (h - m_geo.height(Picture1)) / 2);
}

void FrmChengji::CmTNO_Click(int Index)
{
    if (Index < 1 || Index > 40)
        return;
    LblTiMuYQ->setText(QStringLiteral("第") + QString::number(Index) + QStringLiteral("题： ") +
                       ReportTaskText[Index]);
}

void FrmChengji::Command2_Click()
{
    // The report stays until the home page has the keyboard.
    Forms::unload<FrmMain>();
    Forms::unload<FrmChengji>();
    app().ReturnButton = 17;
    examflow::showHomePage(17);
}

void FrmChengji::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: back to the home page as by the report's
    // own button (the exam's records are written already), rather than a
    // hidden report and no window at all.
    event->ignore();
    Command2_Click();
}

void FrmChengji::Command1_Click()
{
    auto &ex = app().ex;
    ex.ExamMode = 2;
    ex.BarCloseAllowed = 0;
    for (int i = 1; i <= 40; ++i)
        ex.DoneFlags[i] = QStringLiteral("F");
    // The set keeps its own paper slot, so the bar names a random paper by
    // its own number.
    Forms::unload<FrmChengji>();
    examflow::reopenQuestions();
}

void FrmChengji::Command3_Click()
{
    app().ex.ExamMode = 2;
    InitShiTi();
}

bool FrmChengji::InitShiTi()
{
    auto &ex = app().ex;
    const QString dataDir = app().cfg.DataDir;
    const QString list =
        records::readFirstLine(records::paperWrongPath(records::folder(), ex.SetIndex));
    // An exam without not-completed questions (or whose list is gone) has
    // no review set: an empty set would open the bar on no question.
    QString writeError;
    const int count =
        list.size() >= 4 ? questionset::composeSet(dataDir, list, 19, &writeError) : 0;
    if (count == 0) {
        // A review set that could not be written says so, with its file.
        const QString text =
            writeError.isEmpty()
                ? QStringLiteral("本套试卷没有未完成的题目。")
                : QStringLiteral("题目无法准备好：%1。\r\n请检查题库文件夹能否写入。")
                      .arg(writeError);
        if (platform::Prompt *p = platform::services().prompt)
            p->inform(this, examflow::applicationTitle(), text);
        return false;
    }
    ex.ExamMode = 2;
    questionset::openSet(dataDir, 19);
    ex.CurQuestion = 1;
    ex.CurStep = 1;
    ex.MinutesLeft = 50;
    // Questions still bookmarked keep their mark, so ending the review does
    // not drop their bookmarks.
    for (int i = 1; i <= ex.QuestionCount; ++i) {
        ex.DoneFlags[i] = QStringLiteral("F");
        ex.QuestionState[i] = 0;
    }
    records::markBookmarked(records::folder(), ex);
    ex.ExerciseMode = 2;
    ex.PaperNo = 17;
    Forms::unload<FrmChengji>();
    examflow::reopenQuestions();
    return true;
}

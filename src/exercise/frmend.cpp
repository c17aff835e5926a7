#include "frmend.h"

#include "common/appstate.h"
#include "common/modal.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "exercise/examflow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

using twips::sx;
using twips::sy;

namespace {

const QColor DialogBack(235, 233, 216);

// Design twips that no code scales.
TwipsRect design(double left, double top, double width, double height)
{
    return {left, top, width, height};
}

} // namespace

FrmEndDialog::FrmEndDialog()
    : SimForm(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DialogBack);
    setPalette(pal);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Label1 = new QLabel(Frame1);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette red = Label1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Label1->setPalette(red);
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(15);
    f.setBold(true);
    Label1->setFont(f);

    Command1 = new vemoButton(this);
    Command2 = new vemoButton(this);
    connect(Command1, &vemoButton::Click, this, [this] { Command1_Click(); });
    connect(Command2, &vemoButton::Click, this, [this] { Command2_Click(); });
}

void FrmEndDialog::formLoad()
{
    setWindowTitle(QStringLiteral("重要提示"));
    skindialog::setProgramIcon(this);
    setFixedSize(twips::toPixels(design(0, 0, 4410, 2670)).size());
    twips::place(Frame1, design(90, 60, 4215, 1935));
    twips::place(Label1, design(150, 240, 3855, 1575));
    Command1->place({600, 2160, sx(1320), sy(420)});
    Command2->place({2400, 2160, sx(1320), sy(420)});
    // A missing picture leaves the plain button with its label.
    Command1->loadPicture(skin::skinPath(QStringLiteral("l01041")));
    Command1->setFallbackText(QStringLiteral("确定交卷"));
    Command2->loadPicture(skin::skinPath(QStringLiteral("l01042")));
    Command2->setFallbackText(QStringLiteral("返回考试"));
}

void FrmEndDialog::showModal()
{
    modal::showModal(this);
}

void FrmEndDialog::Command2_Click()
{
    unloadSelf();
    examflow::backToExam();
}

void FrmEndDialog::closeEvent(QCloseEvent *event)
{
    // No close button: the window system's close (Alt+F4) is refused too.
    event->ignore();
}

void FrmEndDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    SimForm::keyPressEvent(event);
}

void FrmEndDialog::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    skindialog::centreOnce(this, m_centred);
}

QString FrmEnd1::textFor(const ExerciseState &ex)
{
    // The paper's questions: 40, or fewer when the bank lacked some of its
    // codes. Never opened (even) or opened and still marked (3, 7) asks for
    // the warning; opened and not marked (1, 5) does not, completed or not.
    bool warn = false;
    for (int i = 1; i <= qMin(ex.QuestionCount, 40); ++i) {
        const int s = ex.QuestionState[i];
        if (s % 2 == 0 || s == 3 || s == 7)
            warn = true;
    }
    if (warn)
        return QStringLiteral("您还有题目未做或仍处于标识状态！\r\n\r\n您是否确定交卷?");
    return QStringLiteral("\r\n您是否确定交卷?");
}

void FrmEnd1::formLoad()
{
    FrmEndDialog::formLoad();
    Label1->setText(textFor(app().ex));
}

void FrmEnd1::Command1_Click()
{
    Accepted = true;
    unloadSelf();
}

void FrmEnd1::unloadSelf()
{
    Forms::unload<FrmEnd1>();
}

void FrmEnd2::formLoad()
{
    FrmEndDialog::formLoad();
    Label1->setText(
        QStringLiteral("按“交卷”后您将退出本场考试，并且不能重新登录!\r\n\r\n是否确定交卷?"));
}

void FrmEnd2::Command1_Click()
{
    // The exam is handed in and scored once: a second submission finds
    // nothing left to hand in. The bar stays loaded for the reviews.
    unloadSelf();
    examflow::handIn();
}

void FrmEnd2::unloadSelf()
{
    Forms::unload<FrmEnd2>();
}

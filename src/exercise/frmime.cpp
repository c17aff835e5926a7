#include "frmime.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/keyboardowner.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/frmtm.h"
#include "exercise/records.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>

using twips::sx;
using twips::sy;

FrmIME::FrmIME() : SimForm(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    ImgLogo1 = new SkinImage(this);
    for (int i : {0, 2}) {
        Label1[i] = new QLabel(this);
        Label1[i]->setTextFormat(Qt::PlainText);
        Label1[i]->setAttribute(Qt::WA_TranslucentBackground);
    }
    Label1[2]->setText(QStringLiteral("输入法调用提示"));
    Label1[2]->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label1[0]->setWordWrap(true);
    Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1[0]->setStyleSheet(QStringLiteral("background: transparent;"));
    Label1[0]->setText(QStringLiteral(
        "如果输入文字时出现计算机考试***.exe遇到问题需要关闭时，说明您另外安装的输入法和本软件不"
        "兼容，您可以取消调用输入法，在您需要输入汉字时，可以按Ctrl+Shift键切换，或者点击电脑右下角"
        "的输入法按钮。"));
    lblMove = new QWidget(this);
    lblMove->installEventFilter(this);
    Check1 = new QCheckBox(QStringLiteral("调用输入法"), this);
    Check1->setStyleSheet(
        QStringLiteral("QCheckBox { color: rgb(255, 0, 0); background: rgb(255, 255, 225); }"));
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    static const char *const fallback[2] = {"×", "确定"};
    for (int i = 0; i < 2; ++i) {
        LblClick[i] = new vemoButton(this);
        LblClick[i]->setFallbackText(QString::fromUtf8(fallback[i]));
        connect(LblClick[i], &vemoButton::Click, this, [this, i] { LblClick_Click(i); });
    }
    // The drag strip lies under the close button.
    lblMove->lower();
    setFocusPolicy(Qt::StrongFocus);
}

QString FrmIME::choiceFilePath()
{
    return datapath::resolveForWrite(records::inputMethodPath(records::folder()));
}

void FrmIME::formLoad()
{
    const Settings &cfg = app().cfg;
    skindialog::setProgramIcon(this);
    setWindowTitle(cfg.ProInfo.value(0) + cfg.ProInfo.value(9) + QStringLiteral("——") +
                   cfg.ModuleName + QStringLiteral("模块"));
    const QRect whole = twips::toPixels(twips::scaled(0, 0, 6300, 4200));
    setFixedSize(whole.size());
    m_background = skin::skinPicture(QStringLiteral("l20070"));
    ImgLogo1->move(twips::toPixels(twips::scaled(120, 90, 0, 0)).topLeft());
    ImgLogo1->loadPicture(skin::skinPath(QStringLiteral("l20067")));
    twips::place(lblMove, twips::scaled(0, 0, 5580, 540));
    LblClick[0]->place({sx(6300) - sx(420), sy(90), sx(330), sy(330)});
    LblClick[0]->loadPicture(skin::skinPath(QStringLiteral("l20003")));
    LblClick[1]->place(twips::scaled(4620, 3480, 1350, 450));
    LblClick[1]->loadPicture(skin::skinPath(QStringLiteral("l20001")));
    twips::place(Label1[0], twips::scaled(720, 1440, 4695, 1215));
    twips::setPointSize(Label1[0], 9);
    twips::place(Check1, twips::scaled(2400, 2520, 1455, 255));
    twips::setPointSize(Check1, 9);
    twips::setPointSize(Label1[2], 10);
    Label1[2]->move(twips::toPixels(twips::scaled(600, 180, 0, 0)).topLeft());
    Label1[2]->adjustSize();
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());

    // Checked only when the file's first line is exactly "1", which also
    // switches input methods on. The box shows the choice as stored: the
    // load writes nothing (a file that cannot be written any more would
    // otherwise turn the box off while input methods stay on).
    QStringList lines;
    gbk::readLines(choiceFilePath(), filelimits::Kind::Record, &lines);
    const bool on = !lines.isEmpty() && lines.first() == QLatin1String("1");
    const QSignalBlocker quiet(Check1);
    Check1->setChecked(on);
    app().cfg.UseIme = on;
}

void FrmIME::Check1_Click()
{
    const bool on = Check1->isChecked();
    if (!gbk::writeLines(choiceFilePath(), {on ? QStringLiteral("1") : QStringLiteral("0")})) {
        // Not written: the old choice stays, and the box shows it again.
        const QSignalBlocker quiet(Check1);
        Check1->setChecked(!on);
        return;
    }
    app().cfg.UseIme = on;
}

void FrmIME::LblClick_Click(int index)
{
    Q_UNUSED(index);
    Forms::unload<FrmIME>();
}

void FrmIME::formUnload()
{
    // Closed with the exercise (a handed-in exam): nothing to bring back.
    FrmMain *f = Forms::peek<FrmMain>();
    if (!f)
        return;
    // Gone before the exercise comes back, so that the keyboard this dialog
    // had goes back to the exercise with it.
    hide();
    if (FrmTm *bar = Forms::peek<FrmTm>())
        bar->Command2_Click();
    else
        f->comeBack();
}

void FrmIME::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    // Enter and Esc answer the box: it takes the keys.
    keyboardowner::takeAsShown(this);
    setFocus(Qt::ActiveWindowFocusReason);
}

void FrmIME::paintEvent(QPaintEvent *)
{
    skindialog::paint(this, m_background);
}

bool FrmIME::eventFilter(QObject *watched, QEvent *event)
{
    if (skindialog::dragByStrip(this, lblMove, watched, event))
        return true;
    return SimForm::eventFilter(watched, event);
}

void FrmIME::closeEvent(QCloseEvent *event)
{
    Forms::unloadOnClose(this, event);
}

void FrmIME::keyPressEvent(QKeyEvent *event)
{
    // Enter is 确定, Esc the close button: both close the box.
    if (!skindialog::answerByKey(
            event, [this] { LblClick_Click(1); }, [this] { LblClick_Click(0); }))
        SimForm::keyPressEvent(event);
}

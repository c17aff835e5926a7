#include "common/frmyqmsgbox.h"

#include "common/appstate.h"
#include "common/fitlabel.h"
#include "common/keyboardowner.h"
#include "common/modal.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "platform/platform.h"
#include "platform/textscroller.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

using twips::sx;
using twips::sy;

FrmYQMSGBOX::FrmYQMSGBOX() : SimForm(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    ImgLogo1 = new SkinImage(this);
    LblTitle = new FitLabel(this);
    LblPrompt = new FitLabel;
    // The message's place: a text longer than it scrolls there.
    m_promptArea = platform::textScroller(LblPrompt, this);
    Image1 = new SkinImage(this);
    lblMove = new QWidget(this);
    for (int i = 0; i < 4; ++i) {
        LblClick[i] = new vemoButton(this);
        connect(LblClick[i], &vemoButton::Click, this, [this, i] { LblClick_Click(i); });
    }
    LblTitle->setAttribute(Qt::WA_TranslucentBackground);
    LblTitle->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    LblPrompt->setAttribute(Qt::WA_TranslucentBackground);
    LblPrompt->setStyleSheet(QStringLiteral("background: transparent;"));
    LblPrompt->setWordWrap(true);
    LblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The drag strip lies over the title and the logo, under the buttons.
    lblMove->installEventFilter(this);
    lblMove->raise();
    // The box takes the keys while it is up: Enter and Esc answer it.
    setFocusPolicy(Qt::StrongFocus);
    for (vemoButton *b : LblClick)
        b->raise();
}

void FrmYQMSGBOX::formLoad()
{
    // A missing skin picture leaves its element without a picture; the box
    // stays usable.
    const Settings &cfg = app().cfg;
    skindialog::setProgramIcon(this);
    setWindowTitle(cfg.ProInfo.value(0) + cfg.ProInfo.value(9) + QStringLiteral("——") +
                   cfg.ModuleName + QStringLiteral("模块"));

    const double formWidth = sx(5550);
    resize(twips::toPixelsX(formWidth), twips::toPixelsY(sy(3750)));
    m_background = skin::skinPicture(QStringLiteral("l20069"));

    ImgLogo1->move(twips::toPixelsX(sx(120)), twips::toPixelsY(sy(90)));
    ImgLogo1->loadPicture(skin::skinPath(QStringLiteral("l20067")));

    if (platform::WindowHandling *wh = platform::services().window)
        wh->makeTopmost(this);

    QFont labelFont = font();
    labelFont.setPointSizeF(10 * cfg.ScaleX);
    LblTitle->setFont(labelFont);
    // The title is one line from its Left to short of the close button.
    twips::place(LblTitle, {sx(600), sy(180), formWidth - sx(600) - sx(600),
                            twips::fromPixelsY(LblTitle->fontMetrics().height() + 2)});
    LblPrompt->setFont(labelFont);
    twips::place(m_promptArea, {sx(1200), sy(720), sx(4080), sy(1920)});
    LblPrompt->setGeometry(QRect(QPoint(0, 0), m_promptArea->size()));
    Image1->move(twips::toPixelsX(sx(240)), twips::toPixelsY(sy(690)));
    twips::place(lblMove, {0, 0, sx(4500), sy(540)});

    LblClick[0]->place({sx(3960), sy(2880), sx(1350), sy(450)});
    LblClick[1]->place({sx(2460), sy(2880), sx(1350), sy(450)});
    LblClick[3]->place({formWidth - sx(420), sy(90), sx(330), sy(330)});
    LblClick[2]->place({sx(4560), sy(120), sx(330), sy(330)});
    LblClick[2]->hide();

    static const char *const fallback[4] = {"取消", "确定", "", "×"};
    for (int i = 0; i < 4; ++i) {
        LblClick[i]->loadPicture(skin::skinPath(QStringLiteral("l2000") + QString::number(i)));
        LblClick[i]->setFallbackText(QString::fromUtf8(fallback[i]));
    }
}

void FrmYQMSGBOX::showModal()
{
    modal::showModal(this);
}

int FrmYQMSGBOX::ask(const QString &title, const QString &iconName, const QString &message)
{
    app().MsgBoxAnswer = 0;
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->LblTitle->setText(title);
    box->Image1->loadPicture(skin::skinPath(iconName));
    box->LblPrompt->setText(message + QStringLiteral("\r\n\r\n"));
    box->showModal();
    return app().MsgBoxAnswer;
}

void FrmYQMSGBOX::LblClick_Click(int index)
{
    if (index == 1)
        app().MsgBoxAnswer = 1;
    Forms::unload<FrmYQMSGBOX>();
}

bool FrmYQMSGBOX::eventFilter(QObject *watched, QEvent *event)
{
    if (skindialog::dragByStrip(this, lblMove, watched, event))
        return true;
    return SimForm::eventFilter(watched, event);
}

void FrmYQMSGBOX::fitPrompt()
{
    // The caller's message shows whole in the box's fixed size: one longer
    // than its place scrolls there, beside the buttons, which stay put.
    auto *prompt = static_cast<FitLabel *>(LblPrompt);
    const QSize room = m_promptArea->size();
    int width = room.width();
    if (prompt->wholeTextHeight(width) > room.height())
        width -= m_promptArea->verticalScrollBar()->sizeHint().width();
    prompt->setGeometry(0, 0, width, qMax(room.height(), prompt->wholeTextHeight(width)));
}

void FrmYQMSGBOX::showEvent(QShowEvent *event)
{
    fitPrompt();
    SimForm::showEvent(event);
    skindialog::centreOnce(this, m_centred);
    keyboardowner::takeAsShown(this);
    setFocus(Qt::ActiveWindowFocusReason);
}

void FrmYQMSGBOX::keyPressEvent(QKeyEvent *event)
{
    // Enter is the confirm button, the box's default; Esc the cancel button.
    if (!skindialog::answerByKey(
            event, [this] { LblClick_Click(1); }, [this] { LblClick_Click(0); }))
        SimForm::keyPressEvent(event);
}

void FrmYQMSGBOX::closeEvent(QCloseEvent *event)
{
    // Closed by the window system (there is no close box of its own): gone
    // like after the close button, so the next use starts afresh.
    Forms::unloadOnClose(this, event);
}

void FrmYQMSGBOX::paintEvent(QPaintEvent *)
{
    skindialog::paint(this, m_background);
}

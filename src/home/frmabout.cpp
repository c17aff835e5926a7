/*
 * The about box: a frameless tool dialog over a skin background that shows the program name twice,
 * the short name, the home page's first info line, the program folder and a last info line, with a
 * close button and a 确定 button. The constructor creates the labels and buttons; formLoad sizes the
 * box, styles the labels and places them in twips scaled by the settings. Label clicks and
 * dragging by the top strip both arrive through eventFilter. Either button, Enter, Esc or a close
 * from the window system unloads the form through Forms.
 */
#include "home/frmabout.h"

#include "common/appstate.h"
#include "common/fitlabel.h"
#include "common/keyboardowner.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "engine/steprecord.h"
#include "home/frmfengmian.h"
#include "home/homestate.h"
#include "platform/platform.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

using twips::sx;
using twips::sy;

FrmAbout::FrmAbout() : SimForm(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::Tool)
{
    // The box is not deleted on close; Forms::unload and Forms::unloadOnClose below take it away.
    setAttribute(Qt::WA_DeleteOnClose, false);
    ImgLogo1 = new SkinImage(this);
    for (int i = 0; i < 7; ++i) {
        // A text longer than its place (a deep program folder) is elided,
        // whole in the tool tip.
        Label1[i] = new FitLabel(this);
        Label1[i]->setAttribute(Qt::WA_TranslucentBackground);
        // A QLabel has no click signal, so each label's mouse releases are caught in eventFilter.
        Label1[i]->installEventFilter(this);
    }
    Label1[3]->setWordWrap(true);
    Label1[3]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1[5]->setText(QStringLiteral(" "));
    Label1[5]->hide();
    lblMove = new QWidget(this);
    lblMove->installEventFilter(this);
    for (int i = 0; i < 2; ++i) {
        LblClick[i] = new vemoButton(this);
        // Button 0 is the close cross and button 1 is 确定, as their fallback texts below show; both
        // reach LblClick_Click with their index.
        connect(LblClick[i], &vemoButton::Click, this, [this, i] { LblClick_Click(i); });
    }
    // The drag strip and both buttons go above the labels, so where they overlap a label they get
    // the mouse first.
    lblMove->raise();
    for (vemoButton *b : LblClick)
        b->raise();
    setFocusPolicy(Qt::StrongFocus);
}

void FrmAbout::formLoad()
{
    const Settings &cfg = app().cfg;
    const double scaleX = cfg.ScaleX;
    // A missing picture leaves its element without it; the box opens all the
    // same.
    skindialog::setProgramIcon(this);
    setWindowTitle(cfg.ProInfo.value(0) + cfg.ProInfo.value(9) + QStringLiteral("——") +
                   cfg.ModuleName + QStringLiteral("模块"));
    // With a scale of 1 the box is 6300 twips wide, and the close button starts at 6300 - 420 =
    // 5880, ending 90 twips short of the right edge.
    const double width = sx(6300);
    resize(twips::toPixelsX(width), twips::toPixelsY(sy(4200)));
    m_background = skin::skinPicture(QStringLiteral("l20070"));
    if (platform::WindowHandling *wh = platform::services().window)
        wh->makeTopmost(this);

    ImgLogo1->loadPicture(skin::skinPath(QStringLiteral("l20067")));
    ImgLogo1->move(twips::toPixelsX(sx(120)), twips::toPixelsY(sy(90)));
    Label1[1]->setText(cfg.ProInfo.value(0) + cfg.ProInfo.value(9));
    Label1[2]->setText(Label1[1]->text());
    geo.setRect(lblMove, {0, 0, sx(5580), sy(540)});
    LblClick[0]->place({width - sx(420), sy(90), sx(330), sy(330)});
    LblClick[1]->place({sx(4680), sy(3480), sx(1350), sy(450)});
    LblClick[0]->loadPicture(skin::skinPath(QStringLiteral("l20003")));
    LblClick[1]->loadPicture(skin::skinPath(QStringLiteral("l20001")));
    LblClick[0]->setFallbackText(QStringLiteral("×"));
    LblClick[1]->setFallbackText(QStringLiteral("确定"));

    // The point size grows with ScaleX. An invalid colour leaves the label's palette as it is,
    // which labels 0, 3 and 6 rely on.
    const auto style = [scaleX](QLabel *l, double points, const QColor &colour, bool song,
                                bool bold) {
        QFont f = l->font();
        if (song)
            f.setFamilies({QStringLiteral("宋体")});
        f.setPointSizeF(points * scaleX);
        f.setBold(bold);
        l->setFont(f);
        if (colour.isValid()) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, colour);
            l->setPalette(p);
        }
    };
    // The label shrinks to its text, and that pixel size is turned back into twips so geo keeps
    // the position given and the natural size.
    const auto fit = [this](QLabel *l, double left, double top) {
        l->adjustSize();
        geo.setRect(l,
                    {left, top, twips::fromPixelsX(l->width()), twips::fromPixelsY(l->height())});
    };
    style(Label1[2], 10, Qt::white, true, false);
    fit(Label1[2], sx(600), sy(180));
    style(Label1[1], 10, QColor(12, 127, 233), true, false);
    fit(Label1[1], sx(480), sy(720));
    // The remaining labels line up on the left edge that Label1[1] was just given.
    const double left = geo.left(Label1[1]);
    style(Label1[4], 12, QColor(255, 0, 0), true, true);
    Label1[4]->setText(QStringLiteral("── ") + cfg.ShortName);
    fit(Label1[4], left, sy(1080));
    style(Label1[0], 10, QColor(), false, false);
    FrmFengmian *home = Forms::peek<FrmFengmian>();
    // The text is empty when the home form is not loaded or has no first info label.
    Label1[0]->setText(home && home->LblInfo[0] ? home->LblInfo[0]->text() : QString());
    fit(Label1[0], left, sy(1500));
    style(Label1[3], 10, QColor(), false, false);
    Label1[3]->setText(QStringLiteral("系统工作目录: ") +
                       QDir::toNativeSeparators(home::programDir()));
    geo.setRect(Label1[3], {left, sy(1800), sx(5490), sy(540)});
    QCursor hand;
    // The skin's cursor file is used if it loads, else the system's pointing hand; either way the
    // folder line looks clickable.
    if (steps::loadCursorFile(skin::skinPath(QStringLiteral("9l0015")), &hand))
        Label1[3]->setCursor(hand);
    else
        Label1[3]->setCursor(Qt::PointingHandCursor);
    style(Label1[6], 10, QColor(), false, false);
    Label1[6]->setText(cfg.ProInfo.value(7));
    fit(Label1[6], left, sy(3600));
    // The grey line and the white one drawn 15 scaled twips right and below it make a groove
    // across the box.
    Line1[4] = QLineF(sx(360), sy(2385), sx(5760), sy(2385));
    Line1[3] = QLineF(Line1[4].x1() + 15 * scaleX, Line1[4].y1() + 15 * app().cfg.ScaleY,
                      Line1[4].x2() + 15 * scaleX, Line1[4].y1() + 15 * app().cfg.ScaleY);
}

void FrmAbout::Label1_Click(int index)
{
    // Only the folder line (label 3) acts on a click; the program folder opens in the system shell
    // when one is available.
    if (index != 3)
        return;
    if (platform::Shell *shell = platform::services().shell)
        shell->open(home::programDir());
}

void FrmAbout::LblClick_Click(int index)
{
    // Both buttons close the box.
    Q_UNUSED(index);
    Forms::unload<FrmAbout>();
}

bool FrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (skindialog::dragByStrip(this, lblMove, watched, event))
        return true;
    // A click counts only for a left-button release inside the label, so pressing and then moving
    // off the label does nothing.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        for (int i = 0; i < 7; ++i)
            if (watched == Label1[i] && me->button() == Qt::LeftButton &&
                Label1[i]->rect().contains(me->position().toPoint())) {
                Label1_Click(i);
                return true;
            }
    }
    return SimForm::eventFilter(watched, event);
}

void FrmAbout::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    // Without a background picture the box is filled with a plain light colour instead.
    if (!m_background.isNull())
        p.drawImage(QPoint(0, 0), m_background);
    else
        p.fillRect(rect(), QColor(0xf4, 0xf6, 0xfa));
    // The line ends are kept in twips and are divided by twips per pixel here to get pixel points.
    const auto line = [&p](const QLineF &l, const QColor &c) {
        p.setPen(c);
        p.drawLine(QPointF(l.x1() / twips::perPixelX(), l.y1() / twips::perPixelY()),
                   QPointF(l.x2() / twips::perPixelX(), l.y2() / twips::perPixelY()));
    };
    line(Line1[4], QColor(128, 128, 128));
    line(Line1[3], Qt::white);
}

void FrmAbout::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    skindialog::centreOnce(this, m_centred);
    // Enter and Esc answer the box: it takes the keys.
    keyboardowner::takeAsShown(this);
    // The focus lets keyPressEvent receive Enter and Esc.
    setFocus(Qt::ActiveWindowFocusReason);
}

void FrmAbout::closeEvent(QCloseEvent *event)
{
    // Closed by the window system: gone like after its buttons.
    Forms::unloadOnClose(this, event);
}

void FrmAbout::keyPressEvent(QKeyEvent *event)
{
    // Enter is 确定, Esc the close button: both close the box.
    if (!skindialog::answerByKey(
            event, [this] { LblClick_Click(1); }, [this] { LblClick_Click(0); }))
        SimForm::keyPressEvent(event);
}

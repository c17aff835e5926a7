#include "home/frmfengmian.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "common/messagelist.h"
#include "common/modzcb.h"
#include "common/safefile.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/textrules.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "engine/steprecord.h"
#include "exercise/installcheck.h"
#include "exercise/records.h"
#include "home/frmabout.h"
#include "home/helpview.h"
#include "home/homerecords.h"
#include "home/homestate.h"
#include "home/pageheader.h"
#include "platform/platform.h"

#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTimer>

using textrules::numericInt;
using textrules::Trim;
using twips::sx;
using twips::sy;

namespace home {

Panel::Panel(QWidget *parent) : QWidget(parent) {}

void Panel::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void Panel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.drawImage(QPoint(0, 0), m_picture);
}

void Panel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit leftPressed(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

ClickLabel::ClickLabel(QWidget *parent) : FitLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace home

namespace {

constexpr int ProgressFileUnits = 26; // lines of the progress file that are read

const char *const Numerals = "一二三四五六七八九十";

QColor windowsColour(qint32 value)
{
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

QLabel *newLabel(QWidget *parent)
{
    auto *l = new FitLabel(parent);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void setFontSize(QWidget *w, double points)
{
    QFont f = w->font();
    f.setPointSizeF(qMax(1.0, points));
    w->setFont(f);
}

void setTextColour(QLabel *l, const QColor &c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

} // namespace

FrmFengmian::FrmFengmian() : SimForm(SimForm::Page)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    picShouYe = new SkinImage(this);
    picShouYe->installEventFilter(this);
    PicTop = new home::Panel(this);
    lblMove = new QWidget(PicTop);
    LblCaption = newLabel(PicTop);
    PicTiKu = new home::Panel(this);
    PicKaCH = new home::Panel(this);
    PicBiaoZhi = new home::Panel(this);
    PicCuoTi = new home::Panel(this);
    PicHelp = new home::Panel(this);
    PicAd = new home::Panel(this);
    LblAD = new home::ClickLabel(PicAd);
    LblAD->setAttribute(Qt::WA_TranslucentBackground);
    connect(LblAD, &home::ClickLabel::clicked, this, &FrmFengmian::LblAD_Click);

    // Units panel.
    PicUnitLeft = new SkinImage(PicTiKu);
    ImgUnitGezi = new SkinImage(PicTiKu);
    ImgUnitD = new home::Panel(PicTiKu);
    ImgUnitC = new home::Panel(PicTiKu);
    ImgUnitD->setAutoFillBackground(true);
    ImgUnitC->setAutoFillBackground(true);
    ImgUnitD->setPalette(QPalette(QColor(0x3c, 0xa0, 0x50)));
    ImgUnitC->setPalette(QPalette(QColor(0xe0, 0x80, 0x30)));
    imgPicIII = new SkinImage(PicTiKu);
    for (QLabel *&l : LblUnitDQCAP)
        l = newLabel(PicTiKu);
    LblUnitDQCAP[0]->setText(QStringLiteral("学习进度信息"));

    // Papers panel.
    PicKaCHLeft = new SkinImage(PicKaCH);
    ImgSuiJi = new SkinImage(PicKaCH);
    LblNoHis = newLabel(PicKaCH);
    LblNoHis->setText(QStringLiteral("您还没有练习过随机试卷！"));
    for (int s = 0; s < 30; ++s) {
        ImgShiJuan[s] = new SkinImage(PicKaCH);
        LblShiJuanBiao[s] = newLabel(PicKaCH);
        LblShiJuanTime[s] = newLabel(PicKaCH);
        LblShiJuanSSSS[s] = newLabel(PicKaCH);
        LblShiJuanSSSS[s]->setText(QStringLiteral("最好成绩：    分"));
        LblShiJuanScore[s] = newLabel(PicKaCH);
        LblShiJuanCCC[s] = new home::ClickLabel(PicKaCH);
        LblShiJuanCCC[s]->setAttribute(Qt::WA_TranslucentBackground);
        LblShiJuanCCC[s]->setText(QStringLiteral("错题复习"));
        LblShiJuanCuoTi[s] = newLabel(PicKaCH);
        LblShiJuanDel[s] = new home::ClickLabel(PicKaCH);
        LblShiJuanDel[s]->setAttribute(Qt::WA_TranslucentBackground);
        connect(LblShiJuanCCC[s], &home::ClickLabel::clicked, this,
                [this, s] { LblShiJuanCCC_Click(s); });
        connect(LblShiJuanDel[s], &home::ClickLabel::clicked, this,
                [this, s] { LblShiJuanDel_Click(s); });
    }

    // Bookmark and wrong-question panels.
    ImgBiaoZhiBack = new SkinImage(PicBiaoZhi);
    LblBiaoZhiWei = newLabel(PicBiaoZhi);
    LblBiaoZhiYI = newLabel(PicBiaoZhi);
    ImgCuoTiBack = new SkinImage(PicCuoTi);
    LblCuoTiWei = newLabel(PicCuoTi);
    LblCuoTiYI = newLabel(PicCuoTi);
    for (QLabel *l : {LblBiaoZhiWei, LblBiaoZhiYI, LblCuoTiWei, LblCuoTiYI}) {
        setTextColour(l, QColor(255, 0, 0));
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }

    // Help panel.
    PicHelpLeft = new SkinImage(PicHelp);
    LlbHelpCAP = newLabel(PicHelp);
    WebHelpCON = new home::HelpView(PicHelp);
    // Links in a help page never navigate the view; web addresses go out
    // through the same check as every other link.
    WebHelpCON->setOpenLinks(false);
    WebHelpCON->setOpenExternalLinks(false);
    connect(WebHelpCON, &QTextBrowser::anchorClicked, this, &FrmFengmian::helpLinkClicked);

    // Buttons: each lives on the panel it belongs to.
    for (int i = 0; i < 100; ++i) {
        QWidget *parent = this;
        if (i >= 13 && i <= 19)
            parent = PicTop;
        else if (i == 20 || (i >= 37 && i <= 39) || (i >= 47 && i <= 69))
            parent = PicTiKu;
        else if (i == 21 || (i >= 28 && i <= 31) || i >= 70)
            parent = PicKaCH;
        else if (i == 22 || i == 23 || i == 40 || i == 41)
            parent = PicBiaoZhi;
        else if (i == 24 || i == 25 || i == 42 || i == 43)
            parent = PicCuoTi;
        else if (i >= 32 && i <= 36)
            parent = PicHelp;
        ClickBotn[i] = new vemoButton(parent);
        connect(ClickBotn[i], &vemoButton::Click, this, [this, i] { ClickBotn_Click(i); });
    }
    for (int i : {0, 1, 2, 3, 17, 18, 19, 20, 21}) {
        LblInfo[i] = new home::ClickLabel(this);
        LblInfo[i]->setAttribute(Qt::WA_TranslucentBackground);
        connect(LblInfo[i], &home::ClickLabel::clicked, this, [this, i] { LblInfo_Click(i); });
    }
    lblMove->installEventFilter(this);
    connect(PicTop, &home::Panel::leftPressed, this, &FrmFengmian::dragWindow);
    connect(&TimFH, &VbTimer::tick, this, &FrmFengmian::TimFH_Timer);

    // Stacking: the start page picture at the bottom, the top bar and the
    // panels over it, the advertisement over them; inside the top bar the
    // drag strip lies under the buttons.
    picShouYe->lower();
    PicTop->raise();
    for (QWidget *p : {PicTiKu, PicKaCH, PicBiaoZhi, PicCuoTi, PicHelp})
        p->raise();
    PicAd->raise();
    lblMove->lower();
}

FrmFengmian::~FrmFengmian() = default;

// ------------------------------------------------------------------ helpers

void FrmFengmian::report(const QString &tag, qint32 number, const QString &description)
{
    auto &err = app().err;
    err.ErrSub = tag;
    err.ErrNumber = number;
    err.ErrDescription = description;
    ModZCB::ReportError(err.ErrSub, err.ErrNumber, err.ErrDescription, QString());
}

void FrmFengmian::reportMissing(const QString &tag, const QString &path)
{
    report(tag, 53, QStringLiteral("文件未找到：") + QFileInfo(path).fileName());
}

bool FrmFengmian::loadButtonPicture(int index, const QString &name, const QString &tag)
{
    if (ClickBotn[index]->loadPicture(skin::skinPath(name)))
        return true;
    reportMissing(tag, skin::skinPath(name));
    return false;
}

bool FrmFengmian::loadImage(SkinImage *image, const QString &name, const QString &tag)
{
    const bool ok = image->loadPicture(skin::skinPath(name));
    if (!ok)
        reportMissing(tag, skin::skinPath(name));
    const TwipsRect r = geo.rect(image);
    geo.setRect(image, {r.left, r.top, twips::fromPixelsX(image->width()),
                        twips::fromPixelsY(image->height())});
    return ok;
}

void FrmFengmian::placeButton(int index, double left, double top, double width, double height)
{
    ClickBotn[index]->place({sx(left), sy(top), sx(width), sy(height)});
}

void FrmFengmian::setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
    const TwipsRect r = geo.rect(label);
    geo.setRect(label, {r.left, r.top, twips::fromPixelsX(label->width()),
                        twips::fromPixelsY(label->height())});
}

void FrmFengmian::endBefore(QLabel *label, double right)
{
    // A longer text is drawn elided, whole in the tool tip.
    const TwipsRect r = geo.rect(label);
    if (r.left + r.width > right)
        geo.setRect(label, {r.left, r.top, qMax(0.0, right - r.left), r.height});
}

void FrmFengmian::placeScore(int slot, const QString &score)
{
    // The score stands centred in the blank of its frame, between
    // "最好成绩：" and "分"; a score wider than the blank widens it.
    QLabel *frame = LblShiJuanSSSS[slot];
    QLabel *label = LblShiJuanScore[slot];
    const QString lead = QStringLiteral("最好成绩：");
    const QFontMetricsF fm(frame->font());
    const qreal needed = QFontMetricsF(label->font()).horizontalAdvance(score) + 2;
    int blanks = 4;
    while (blanks < 16 && fm.horizontalAdvance(QString(blanks, u' ')) < needed)
        ++blanks;
    setLabelText(frame, lead + QString(blanks, u' ') + QStringLiteral("分"));
    setLabelText(label, score);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    const TwipsRect f = geo.rect(frame);
    geo.setRect(label, {f.left + twips::fromPixelsX(fm.horizontalAdvance(lead)), f.top,
                        twips::fromPixelsX(fm.horizontalAdvance(QString(blanks, u' '))),
                        geo.height(label)});
}

void FrmFengmian::placeLabel(QLabel *label, double left, double top, double fontSize)
{
    setFontSize(label, fontSize * app().cfg.ScaleX);
    label->adjustSize();
    geo.setRect(label, {left, top, twips::fromPixelsX(label->width()),
                        twips::fromPixelsY(label->height())});
}

QStringList FrmFengmian::readRecordLines(const QString &path, const QString &tag, bool *found)
{
    QStringList lines;
    bool ok = false;
    // A file of the record folder is read only as a regular file: what
    // stands in its place otherwise is named to the candidate.
    if (safefile::sameFolder(QFileInfo(path).absolutePath(), home::recordFolder())) {
        QString why;
        const safefile::Found how = records::readLines(path, &lines, &why);
        ok = how == safefile::Found::File;
        if (how == safefile::Found::Refused)
            noteRecordTrouble(path, why);
    } else {
        // The one file of the data folder read here is the paper list.
        ok = gbk::readLines(path, filelimits::Kind::PaperList, &lines);
    }
    if (found)
        *found = ok;
    if (!ok)
        reportMissing(tag, path);
    return lines;
}

void FrmFengmian::noteRecordTrouble(const QString &path, const QString &why)
{
    const QString line = QStringLiteral("“%1”%2").arg(QDir::toNativeSeparators(path), why);
    if (!m_recordTroubles.contains(line))
        m_recordTroubles.append(line);
}

bool FrmFengmian::tellRecordTroubles(const QString &title)
{
    if (m_recordTroubles.isEmpty())
        return false;
    const QString text = messagelist::fewOf(m_recordTroubles, messagelist::Layout::Lines);
    m_recordTroubles.clear();
    if (title.isEmpty())
        records::tellTrouble(text);
    else
        notice(title, QStringLiteral("\r\n") + records::troubleMessage(text));
    return true;
}

QString FrmFengmian::readFirstLine(const QString &path, const QString &tag, bool *found)
{
    return readRecordLines(path, tag, found).value(0);
}

void FrmFengmian::ensureRecordFiles()
{
    // The record files the page and its commands read are created in their
    // empty form when missing; existing ones are the candidate's and stay.
    // The folder is made as a start makes it, with its checks: when it has
    // gone and cannot be made again (the program folder gone or read-only),
    // that is told with the page's other record troubles, and no file is
    // written.
    if (const installcheck::Problem p = installcheck::makeRecordFolder(home::programDir());
        !p.ok()) {
        noteRecordTrouble(p.file, p.what);
        return;
    }
    const QString dir = home::recordFolder();
    const auto create = [this](const QString &path, const QStringList &lines) {
        // Whatever stands there already, a link or a folder too, is not
        // replaced: the build's reads name what cannot be read.
        const QFileInfo info(datapath::resolve(path));
        if (info.exists() || info.isSymLink())
            return;
        QString error;
        const bool ok = lines.isEmpty()
                            ? safefile::write(datapath::resolveForWrite(path), QByteArray(), &error)
                            : gbk::writeLines(path, lines, &error);
        if (!ok)
            report(m_errTag, 75, error);
    };
    create(records::inputMethodPath(dir), {QStringLiteral("0")});
    for (const QString &path : {records::randomPaperPath(dir), records::bookmarkPath(dir),
                                records::bookmarkFlagsPath(dir), records::wrongListPath(dir),
                                records::wrongFlagsPath(dir), records::progressPath(dir)})
        create(path, {});
    QStringList results;
    for (int slot = 0; slot < 30; ++slot)
        results << QStringLiteral("您还未考试！") << QStringLiteral("0") << QStringLiteral("E");
    create(records::resultsPath(dir), results);
}

void FrmFengmian::notice(const QString &title, const QString &text)
{
    app().MsgBoxAnswer = 0;
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->LblTitle->setText(title);
    if (!box->Image1->loadPicture(skin::skinPath(QStringLiteral("l20072"))))
        reportMissing(m_errTag, skin::skinPath(QStringLiteral("l20072")));
    box->LblPrompt->setText(text);
    box->showModal();
}

bool FrmFengmian::confirm(const QString &title, const QString &text)
{
    app().MsgBoxAnswer = 0;
    FrmYQMSGBOX *box = Forms::get<FrmYQMSGBOX>();
    box->LblTitle->setText(title);
    if (!box->Image1->loadPicture(skin::skinPath(QStringLiteral("l20071"))))
        reportMissing(m_errTag, skin::skinPath(QStringLiteral("l20071")));
    box->LblPrompt->setText(text);
    box->showModal();
    return app().MsgBoxAnswer == 1;
}

void FrmFengmian::dragWindow(const QPoint &globalPos)
{
    if (platform::WindowHandling *wh = platform::services().window)
        wh->startDrag(this, lblMove, globalPos);
}

bool FrmFengmian::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == lblMove || watched == picShouYe) && event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton)
            dragWindow(me->globalPosition().toPoint());
        return true;
    }
    return SimForm::eventFilter(watched, event);
}

void FrmFengmian::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    if (!m_background.isNull())
        p.drawImage(QPoint(0, 0), m_background);
    else
        p.fillRect(rect(), QColor(0xf4, 0xf6, 0xfa));
}

void FrmFengmian::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    skindialog::centreOnce(this, m_centred);
}

// ------------------------------------------------------------- load routine

void FrmFengmian::formLoad()
{
    Settings &cfg = app().cfg;
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        cfg.ScaleX = 96.0 / s->logicalDotsPerInchX();
        cfg.ScaleY = 96.0 / s->logicalDotsPerInchY();
    }
    const QString tag = QStringLiteral("fengmaincsh");
    resize(twips::toPixelsX(sx(12000)), twips::toPixelsY(sy(9000)));
    skindialog::setProgramIcon(this);
    m_background = skin::skinPicture(QStringLiteral("l20060"));

    // A missing picture leaves its place blank; the page is built all the
    // same.
    geo.setRect(picShouYe, {0, 0, 0, 0});
    loadImage(picShouYe, QStringLiteral("l20051"), tag);
    const QImage top = skin::skinPicture(QStringLiteral("l20052"));
    PicTop->setPicture(top);
    const QSizeF topSize = top.deviceIndependentSize();
    geo.setRect(PicTop, {0, 0, top.isNull() ? sx(12000) : twips::fromPixelsX(topSize.width()),
                         top.isNull() ? sy(1650) : twips::fromPixelsY(topSize.height())});
    PicTop->hide();
    geo.setRect(lblMove, {0, 0, sx(10455), sy(675)});
    geo.setRect(PicTiKu, {0, sy(1650), sx(12000), sy(6900)});
    PicTiKu->setPicture(skin::skinPicture(QStringLiteral("l20053")));
    PicTiKu->hide();
    for (home::Panel *p : {PicKaCH, PicBiaoZhi, PicCuoTi, PicHelp}) {
        geo.setRect(p, geo.rect(PicTiKu));
        p->setPicture(PicTiKu->Picture());
        p->hide();
    }

    QCursor hand;
    if (steps::loadCursorFile(skin::skinPath(QStringLiteral("9l0015")), &hand))
        m_hand = hand;
    LblAD->setCursor(m_hand);
    readAdvert();
    PicAd->hide();

    FengMainCsh();
    // The buttons' hover watch runs for their first 100 ms and then shows the
    // normal frame of a button the build has just disabled; the chosen row,
    // tab and page must keep their chosen look, so it is shown again once
    // that first watch is over.
    QTimer::singleShot(150, this, [this] {
        for (vemoButton *b : ClickBotn)
            if (!b->isEnabled())
                b->setEnabled(false);
    });
}

void FrmFengmian::readAdvert()
{
    // The advertisement: text, colour and link, each line read only when the
    // file has it; a missing file reads as empty.
    QStringList ad;
    QString why;
    const QString adPath = records::advertPath(home::recordFolder());
    if (records::readLines(adPath, &ad, &why) == safefile::Found::Refused)
        noteRecordTrouble(adPath, why);
    AdvertLink = ad.value(2);
    geo.setRect(PicAd, {sx(3000), sy(8100), 0, 0});
    setFontSize(LblAD, 10 * app().cfg.ScaleX);
    QString caption = Trim(ad.value(0));
    caption.replace(QStringLiteral("◎"), QStringLiteral("\n"));
    setTextColour(LblAD, windowsColour(numericInt(ad.value(1))));
    LblAD->setText(caption);
    LblAD->adjustSize();
    geo.setRect(LblAD,
                {0, 0, twips::fromPixelsX(LblAD->width()), twips::fromPixelsY(LblAD->height())});
    geo.resize(PicAd, geo.width(LblAD), geo.height(LblAD));
}

// ------------------------------------------------------------------ the build

bool FrmFengmian::FengMainCsh()
{
    m_errTag = QStringLiteral("fengmaincsh");
    // A record change that a killed run left half done is finished before
    // any record is read.
    m_recordsWaiting = !records::finishChanges(home::recordFolder());
    if (!buildHeader())
        return false;
    buildCounts();
    buildButtons();
    buildUnitPanel();
    buildPaperPanel();
    buildRecordPanels();
    buildHelpPanel();
    tellRecordTroubles(QString());
    return true;
}

bool FrmFengmian::buildHeader()
{
    Settings &cfg = app().cfg;
    const QString tag = m_errTag;
    // H1 version, H2 module check.
    const QString versionFile = home::dataFile(QStringLiteral("288895"));
    QString versionWhy;
    const QString versionLine = home::versionLine(versionFile, &versionWhy);
    if (!versionWhy.isEmpty())
        report(tag, 53, versionFile + versionWhy);
    cfg.TiKuVersion = Trim(versionLine);
    const QString moduleFile = home::dataFile(QStringLiteral("288899"));
    QString notice;
    QString why;
    const bool accepted =
        home::checkModuleFile(moduleFile, cfg.ModuleNo.toInt(), cfg.DataDir, &notice, &why);
    if (!why.isEmpty())
        report(tag, 53, moduleFile + why);
    if (!accepted) {
        // A question bank this program cannot practise: say why before
        // ending, so the candidate knows which file to put right.
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"), notice);
        home::endProgram(1);
        return false;
    }
    ensureRecordFiles();
    // H3 information texts, H4 input method.
    setLabelText(LblInfo[1], QStringLiteral("官方网站：") + cfg.ProInfo[16]);
    setLabelText(LblInfo[2], QStringLiteral("客服电话：") + cfg.ProInfo[10]);
    setLabelText(LblInfo[3], QStringLiteral("客服QQ：") + cfg.ProInfo[11]);
    cfg.UseIme = textrules::numericValue(
                     readFirstLine(records::inputMethodPath(home::recordFolder()), tag)) != 0;
    // H5 to H8 captions.
    setWindowTitle(QStringLiteral("Nordevik练习系统"));
    geo.setRect(LblCaption, {sx(240), sy(120), 0, 0});
    setFontSize(LblCaption, 10 * cfg.ScaleX);
    setTextColour(LblCaption, Qt::white);
    setLabelText(LblInfo[0], QStringLiteral("题库版本：V") + versionLine);
    setLabelText(LblCaption, cfg.ShortName);
    // H9 the buttons' hand pointer.
    for (vemoButton *b : ClickBotn) {
        b->setMouseIcon(m_hand);
        b->setMousePointer(99);
    }
    // H10 the update button.
    ClickBotn[8]->show();
    // H11, H12 the information line.
    const QColor colour = windowsColour(numericInt(cfg.ProInfo[29]));
    for (int i = 0; i <= 3; ++i) {
        setFontSize(LblInfo[i], 9 * cfg.ScaleX);
        setTextColour(LblInfo[i], colour);
        setLabelText(LblInfo[i], LblInfo[i]->text());
        geo.move(LblInfo[i], numericInt(cfg.ProInfo[30 + i]) * cfg.ScaleX, sy(8670));
    }
    // A service the question bank does not name (an empty field) has no
    // item on the line: a bare "客服电话：" would promise one.
    const int fields[4] = {-1, 16, 10, 11};
    for (int i = 1; i <= 3; ++i)
        LblInfo[i]->setVisible(!cfg.ProInfo[fields[i]].isEmpty());
    // Each item of the line ends where the next shown one begins (or at the
    // window's edge): a longer text is elided, whole in its tool tip.
    for (int i = 0; i <= 3; ++i) {
        double right = sx(12000);
        for (int j = 0; j <= 3; ++j)
            if (!LblInfo[j]->isHidden() && geo.left(LblInfo[j]) > geo.left(LblInfo[i]))
                right = qMin(right, geo.left(LblInfo[j]));
        endBefore(LblInfo[i], right - sx(60));
    }
    return true;
}

void FrmFengmian::buildCounts()
{
    const QString line1 = Trim(readFirstLine(home::dataFile(QStringLiteral("288891")), m_errTag));
    // Rows and slots bound what the page can show: 20 units, 20 fixed papers.
    home::module().PaperCount = qBound(0, homerecords::paperCountOf(line1), 20);
    app().ex.UnitCount = qBound(0, homerecords::unitCountOf(line1), homerecords::MaxUnitRows);
    const QStringList papers =
        readRecordLines(records::randomPaperPath(home::recordFolder()), m_errTag);
    RandomPaperCount = qMin(homerecords::randomPaperCount(papers), homerecords::RandomSlots);
    RandomPapers = papers.mid(0, RandomPaperCount);
}

void FrmFengmian::buildButtons()
{
    const QString tag = m_errTag;
    for (int i = 0; i <= 48; ++i)
        loadButtonPicture(i, QStringLiteral("l200") + textrules::twoDigits(i), tag);
    const double windowWidth = sx(12000);
    ClickBotn[2]->place({windowWidth - sx(825), sy(90), sx(330), sy(330)});
    ClickBotn[3]->place({windowWidth - sx(420), sy(90), sx(330), sy(330)});
    ClickBotn[13]->place(ClickBotn[2]->twipsRect());
    ClickBotn[14]->place(ClickBotn[3]->twipsRect());
    for (int i : {0, 1, 9, 10, 26, 27, 44, 45, 46})
        ClickBotn[i]->hide();

    const bool twoTiles = Trim(app().cfg.ProInfo[34]) == QLatin1String("2");
    if (twoTiles) {
        placeButton(4, 2400, 3000, 2250, 2250);
        placeButton(5, 6900, 3000, 2250, 2250);
        ClickBotn[6]->hide();
        ClickBotn[7]->hide();
        for (int i = 17; i <= 21; ++i) {
            LblInfo[i]->setText(QString());
            geo.setRect(LblInfo[i], {sx(1440 + ((i + 1) % 2) * 1590),
                                     sy(6840 + ((i - 17) / 2) * 600), sx(1380), sy(300)});
            LblInfo[i]->show();
        }
        geo.setRect(LblInfo[21], {sx(480), sy(6570), sx(2820), sy(300)});
    } else {
        for (int i = 4; i <= 7; ++i) {
            placeButton(i, 750 + (i - 4) * 2700, 3840, 2250, 2400);
            ClickBotn[i]->show();
        }
        for (int i = 17; i <= 21; ++i)
            LblInfo[i]->hide();
    }
    placeButton(8, 7800, 7320, 540, 825);
    placeButton(11, 9720, 7320, 540, 825);
    placeButton(12, 10680, 7320, 540, 825);
    for (int i = 15; i <= 19; ++i)
        placeButton(i, 225 + (i - 15) * 1305, 435, 1230, 1200);
    placeButton(20, 9000, 5880, 1800, 600);
    placeButton(21, 9750, 5850, 1800, 600);
    placeButton(22, 8880, 2310, 1800, 600);
    placeButton(23, 6240, 3300, 1200, 375);
    placeButton(24, 8880, 2310, 1800, 600);
    placeButton(25, 6240, 3300, 1200, 375);
}

void FrmFengmian::buildUnitPanel()
{
    const QString tag = m_errTag;
    auto &ex = app().ex;
    auto &table = home::module().UnitTable;
    const double scaleX = app().cfg.ScaleX;

    // 1. Question counts from line 2 of the paper list.
    const QStringList list = readRecordLines(home::dataFile(QStringLiteral("288891")), tag);
    const std::array<int, 26> counts =
        homerecords::unitCounts(list.value(list.size() >= 2 ? 1 : 0));
    // 2. The stored progress, at most 26 lines.
    const QString progressPath = records::progressPath(home::recordFolder());
    QString why;
    QStringList stored;
    const safefile::Found progressFound = records::readLines(progressPath, &stored, &why);
    if (progressFound == safefile::Found::Refused)
        noteRecordTrouble(progressPath, why);
    else if (progressFound == safefile::Found::Missing)
        reportMissing(tag, progressPath);
    stored = stored.mid(0, ProgressFileUnits);
    // 3. One flag per question of each unit. Without counts for every unit
    // of the bank (a paper list that cannot be read or is damaged) the
    // candidate's progress is left as stored, as is a progress file that
    // cannot be read. The units keep the bank's counts even then: a
    // progress file that cannot be read shows its units' questions as not
    // yet learned.
    QStringList progress = stored;
    const installcheck::Problem listProblem = installcheck::checkPaperList(app().cfg.DataDir);
    if (!listProblem.ok()) {
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(
                nullptr, QStringLiteral("系统提示"),
                QStringLiteral("题库的%1“%2”%3。\r\n各单元的题数无法确定，学习进度没有改动"
                               "。\r\n请重新安装题库，或请老师检查题库。")
                    .arg(listProblem.kind, listProblem.file, listProblem.what));
    } else {
        progress = homerecords::normalizeProgress(stored, counts);
        // Not while a change of records waits: its finish would find the
        // file it replaced rewritten, and could no longer tell whether it
        // had put its own in place.
        if (progressFound != safefile::Found::Refused && !m_recordsWaiting) {
            QStringList out = progress;
            out.append(QString()); // the file ends with an empty line
            QString error;
            if (!gbk::writeLines(progressPath, out, &error)) {
                report(tag, 75, error);
                noteRecordTrouble(progressPath, QStringLiteral("无法写入"));
            }
        }
    }
    // 4. The unit table.
    for (int u = 0; u <= 40; ++u)
        for (int c = 2; c <= 4; ++c)
            table[u][c].clear();
    for (int u = 0; u < ex.UnitCount; ++u) {
        const QString line = Trim(progress.value(u));
        table[u][2] = QString::number(line.size());
        table[u][4] = line;
        table[u][3] = QString::number(progress.value(u).count(u'F'));
    }
    // 5. Left column.
    loadImage(PicUnitLeft, QStringLiteral("l20054"), tag);
    geo.move(PicUnitLeft, 0, geo.height(PicTiKu) - geo.height(PicUnitLeft) - sy(30));
    // 6, 7. Unit rows. The twenty rows show one picture: it is read once
    // and shared, not decoded into twenty copies that stay for as long as
    // the page does (through every exercise started from it).
    const QImage row = skin::skinPicture(QStringLiteral("l20045"));
    if (row.isNull())
        reportMissing(tag, skin::skinPath(QStringLiteral("l20045")));
    for (int j = 50; j <= 69; ++j) {
        vemoButton *b = ClickBotn[j];
        placeButton(j, 15, 870 + 525 * (j % 10), 2700, 525);
        b->setFontSize(9 * scaleX);
        b->setForeColor(Qt::black);
        b->setCaption(homerecords::rowCaption(j - 50, table[j - 50][1]));
        if (!row.isNull())
            b->setPicture(row);
        b->setVisible(j < 60);
    }
    // 8. Overview row.
    placeButton(49, 15, 0, 2700, 870);
    loadButtonPicture(49, QStringLiteral("l20044"), tag);
    CurUnit = -1;
    // 9. Page tabs.
    placeButton(47, 150, 6270, 1185, 555);
    placeButton(48, 1365, 6270, 1185, 555);
    ClickBotn[47]->setCaption(QStringLiteral("1-10单元"));
    ClickBotn[48]->setCaption(QStringLiteral("11-") + QString::number(ex.UnitCount) +
                              QStringLiteral("单元"));
    loadButtonPicture(47, QStringLiteral("l20086"), tag);
    loadButtonPicture(48, QStringLiteral("l20046"), tag);
    for (int i : {47, 48}) {
        ClickBotn[i]->setForeColor(Qt::white);
        ClickBotn[i]->setFontSize(9 * scaleX);
    }
    ClickBotn[48]->setEnabled(true);
    ClickBotn[48]->show();
    if (ex.UnitCount <= 10) {
        ClickBotn[48]->setEnabled(false);
        ClickBotn[48]->setCaption(QString());
        // A tab with no page behind it is not shown at all: a blank grey
        // button beside the only page reads as one that is out of order.
        ClickBotn[48]->hide();
        ClickBotn[47]->setCaption(QStringLiteral("1-") + QString::number(ex.UnitCount) +
                                  QStringLiteral("单元"));
    }
    // 10. Progress display.
    geo.move(ImgUnitGezi, sx(2730), sy(1680));
    loadImage(ImgUnitGezi, QStringLiteral("l20055"), tag);
    geo.setRect(ImgUnitD, {sx(4410 + 1500), geo.top(ImgUnitD), sx(900), geo.height(ImgUnitD)});
    geo.setRect(ImgUnitC, {geo.left(ImgUnitD) + 1500 * scaleX, geo.top(ImgUnitC), sx(900),
                           geo.height(ImgUnitC)});
    geo.move(imgPicIII, sx(3150), sy(420));
    loadImage(imgPicIII, QStringLiteral("l20064"), tag);
    placeLabel(LblUnitDQCAP[1], sx(4245), sy(630), 12);
    placeLabel(LblUnitDQCAP[0], geo.left(LblUnitDQCAP[1]), sy(975), 10);
    placeLabel(LblUnitDQCAP[2], sx(4590), sy(1740), 9);
    placeLabel(LblUnitDQCAP[3], geo.left(ImgUnitD) + 240 * scaleX, geo.top(LblUnitDQCAP[3]), 9);
    placeLabel(LblUnitDQCAP[4], geo.left(ImgUnitC) + 240 * scaleX, geo.top(LblUnitDQCAP[4]), 9);
    // 11. Filter buttons.
    UnitFilter = 0;
    for (int f = 0; f <= 2; ++f)
        placeButton(37 + f, 4485 + 1500 * f, 5700, 900, 375);
    loadButtonPicture(37, QStringLiteral("l20087"), tag);
    // 12. The overview row.
    m_errTag = QStringLiteral("clickbotn");
    ClickBotn_Click(49);
    m_errTag = tag;
    // 13. The papers panel's left column.
    PicKaCHLeft->setPicture(PicUnitLeft->Picture());
    geo.setRect(PicKaCHLeft, geo.rect(PicUnitLeft));
}

void FrmFengmian::buildPaperPanel()
{
    const QString tag = m_errTag;
    const int paperCount = home::module().PaperCount;
    for (int k = 0; k < 4; ++k)
        placeButton(28 + k, 15, 15 + k * 750, 2700, 750);
    LastSprintSlot = homerecords::lastSprintSlot(paperCount);
    const QString numerals = QString::fromUtf8(Numerals);
    const auto titleOf = [&numerals](const char *kind, int g) {
        return QString::fromUtf8(kind) + (g < 10 ? QString(numerals[g]) : QString());
    };
    const QImage card = skin::skinPicture(QStringLiteral("l20065"));
    if (card.isNull())
        reportMissing(tag, skin::skinPath(QStringLiteral("l20065")));
    // Results of every slot, then the rows.
    PaperResultLines = homerecords::resultEntries(
        readRecordLines(records::resultsPath(home::recordFolder()), tag));
    for (int s = 0; s < 30; ++s) {
        int g = 0;
        QString title;
        QColor colour(51, 51, 51);
        bool shown = false;
        if (s <= LastSprintSlot) {
            g = s;
            title = titleOf("冲刺试卷", g);
            colour = QColor(12, 127, 233);
            shown = true;
        } else if (s < 20) {
            g = s - LastSprintSlot - 1;
            title = titleOf("模拟试卷", g);
        } else {
            g = s - 20;
            title = titleOf("随机试卷", g);
        }
        const double top = sy(120 + (g / 2) * 1350);
        const double left = sx(2880 + (s % 2) * 4560);
        SkinImage *img = ImgShiJuan[s];
        if (!card.isNull())
            img->setPicture(card);
        geo.setRect(img, {left, top, sx(4410), sy(1200)});
        setTextColour(LblShiJuanBiao[s], colour);
        LblShiJuanBiao[s]->setText(title);
        LblShiJuanDel[s]->setText(s >= 20 ? QStringLiteral("删除试卷") : QString());
        placeLabel(LblShiJuanBiao[s], left + sx(120), top + sy(210), 10);
        const double titleLeft = geo.left(LblShiJuanBiao[s]);
        // The card was laid out for a font whose Latin characters are half a
        // Chinese character wide: in it the exam time ends before the start
        // button and the score fits the blank of its frame.
        for (QLabel *l : {LblShiJuanTime[s], LblShiJuanSSSS[s], LblShiJuanScore[s]}) {
            QFont f = l->font();
            f.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                           QStringLiteral("WenQuanYi Micro Hei Mono")});
            l->setFont(f);
        }
        placeLabel(LblShiJuanTime[s], titleLeft, top + sy(555), 9);
        placeLabel(LblShiJuanSSSS[s], titleLeft, top + sy(870), 9);
        LblShiJuanScore[s]->setText(QString());
        placeLabel(LblShiJuanScore[s], left + sx(1140), top + sy(870), 9);
        placeLabel(LblShiJuanCCC[s], left + sx(1800), top + sy(870), 9);
        LblShiJuanCCC[s]->setCursor(m_hand);
        setTextColour(LblShiJuanCCC[s], QColor(224, 0, 0));
        placeLabel(LblShiJuanCuoTi[s], left + sx(2520), top + sy(870), 9);
        placeLabel(LblShiJuanDel[s], left + sx(1800), top + sy(210) + sy(15), 9);
        LblShiJuanDel[s]->setCursor(m_hand);
        placeButton(70 + s, 0, 0, 1275, 450);
        ClickBotn[70 + s]->place({left + sx(3000), top + sy(630), sx(1275), sy(450)});
        // The latest exam's wrong questions: a missing file is none.
        int n = 0;
        const QString wrongFile = records::paperWrongPath(home::recordFolder(), s);
        QStringList wrongLines;
        QString why;
        if (records::readLines(wrongFile, &wrongLines, &why) == safefile::Found::Refused)
            noteRecordTrouble(wrongFile, why);
        n = homerecords::wrongCodeCount(wrongLines.value(0));
        setLabelText(LblShiJuanCuoTi[s], u'(' + QString::number(n) + u')');
        setLabelText(LblShiJuanTime[s],
                     QStringLiteral("最后考试时间：") + PaperResultLines[3 * s].left(16));
        // Whatever the font, the time stops short of the start button: drawn
        // a little smaller where it must, elided only beyond that.
        endBefore(LblShiJuanTime[s], ClickBotn[70 + s]->twipsRect().left - sx(60));
        if (auto *time = qobject_cast<FitLabel *>(LblShiJuanTime[s]))
            time->setLeastPointSize(8 * app().cfg.ScaleX);
        placeScore(s, PaperResultLines[3 * s + 1]);
        for (QWidget *w : std::initializer_list<QWidget *>{
                 img, LblShiJuanBiao[s], LblShiJuanTime[s], LblShiJuanSSSS[s], LblShiJuanScore[s],
                 LblShiJuanCCC[s], LblShiJuanCuoTi[s], LblShiJuanDel[s], ClickBotn[70 + s]})
            w->setVisible(shown);
    }
    geo.move(ImgSuiJi, sx(2730), sy(90));
    loadImage(ImgSuiJi, QStringLiteral("l20066"), tag);
    ImgSuiJi->hide();
    ClickBotn[21]->hide();
    placeLabel(LblNoHis, sx(4680), sy(2160), 20);
    LblNoHis->hide();
    m_errTag = QStringLiteral("clickbotn");
    ClickBotn_Click(28);
    m_errTag = tag;
}

void FrmFengmian::buildRecordPanels()
{
    const QString tag = m_errTag;
    struct PanelParts
    {
        SkinImage *back;
        const char *backPicture;
        QLabel *wei;
        QLabel *yi;
        int checkNot;
        const char *setPicture;
        const char *clearPicture;
        QString (*flagsPath)(const QString &dir);
        int *filter;
    };
    const PanelParts parts[2] = {
        {ImgBiaoZhiBack, "l20057", LblBiaoZhiWei, LblBiaoZhiYI, 40, "l20090", "l20041",
         records::bookmarkFlagsPath, &BookmarkFilter},
        {ImgCuoTiBack, "l20058", LblCuoTiWei, LblCuoTiYI, 42, "l20092", "l20043",
         records::wrongFlagsPath, &WrongFilter},
    };
    for (const PanelParts &p : parts) {
        geo.move(p.back, 0, 0);
        loadImage(p.back, QLatin1String(p.backPicture), tag);
        p.back->lower();
        for (QLabel *l : {p.wei, p.yi}) {
            l->setText(QStringLiteral("00"));
            l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        }
        placeLabel(p.wei, sx(7140), sy(2385), 10);
        placeLabel(p.yi, geo.left(p.wei), sy(2835), 10);
        placeButton(p.checkNot, 5775, 2235, 1200, 450);
        placeButton(p.checkNot + 1, 5775, 2685, 1200, 450);
        *p.filter = 1;
        loadButtonPicture(p.checkNot, QLatin1String(p.setPicture), tag);
        loadButtonPicture(p.checkNot + 1, QLatin1String(p.clearPicture), tag);
        const QString flags = Trim(readFirstLine(p.flagsPath(home::recordFolder()), tag));
        const int reviewed = int(flags.count(u'T'));
        const int notReviewed = int(flags.size()) - reviewed;
        // Counts are centred on the place of the two-digit design caption.
        const double width = geo.width(p.wei);
        setLabelText(p.wei, QString::number(notReviewed));
        setLabelText(p.yi, QString::number(reviewed));
        for (QLabel *l : {p.wei, p.yi})
            geo.setRect(l, {sx(7140), geo.top(l), qMax(width, geo.width(l)), geo.height(l)});
    }
}

void FrmFengmian::buildHelpPanel()
{
    PicHelpLeft->setPicture(PicUnitLeft->Picture());
    geo.setRect(PicHelpLeft, geo.rect(PicUnitLeft));
    for (int i = 32; i <= 36; ++i)
        placeButton(i, 15, 15 + 750 * (i - 32), 2700, 750);
    // The advertisement line shows with the help panel, in the band where
    // the page would end: the page ends a little above it, so the line never
    // covers the page's last lines (the page scrolls for the rest).
    const double adTop = geo.top(PicAd) - geo.top(PicHelp);
    const double pageHeight = qMin(sy(5880), adTop - sy(870) - sy(60));
    geo.setRect(WebHelpCON, {sx(2880), sy(870), sx(9090), pageHeight});
    LlbHelpCAP->setText(QString());
    LlbHelpCAP->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeLabel(LlbHelpCAP, sx(6960), sy(240), 20);
    m_errTag = QStringLiteral("clickbotn");
    ClickBotn_Click(32);
    m_errTag = QStringLiteral("fengmaincsh");
}

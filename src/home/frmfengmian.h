#pragma once

#include "common/fitlabel.h"
#include "common/forms.h"
#include "common/twipsmodel.h"
#include "common/vbtimer.h"

#include <QImage>
#include <QLabel>

#include <array>

class QTextBrowser;
class QUrl;
class SkinImage;
class vemoButton;

namespace home {

// A picture box of the home page: a container that draws its picture from
// the top-left corner (a missing picture leaves it blank).
class Panel : public QWidget
{
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);
    QImage Picture() const { return m_picture; }

signals:
    void leftPressed(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

// A label that reports a click (the home page's links).
class ClickLabel : public FitLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace home

// The home page: the start page and its panels (units, papers, bookmarked
// and wrong questions, help), built afresh from the data and record folders
// whenever it loads. Every button is one element of ClickBotn and every
// command goes through ClickBotn_Click.
class FrmFengmian : public SimForm
{
    Q_OBJECT
public:
    FrmFengmian();
    ~FrmFengmian() override;
    void formLoad() override;
    // Gone from the program's roads, though it may stay on the screen a
    // moment for the window that replaces it: its timer replays nothing.
    void formUnload() override;

    // The page build: header, counts, buttons, then the unit, paper,
    // bookmark, wrong-question and help panels. False when the program ends
    // (the data folder belongs to another module).
    bool FengMainCsh();
    // The command dispatcher.
    void ClickBotn_Click(int index);

    // Composes question set nBTTS from the codes (see questionset); returns
    // the number of questions it holds, or -1 when the set could not be
    // written (the candidate has been told which file and why).
    int InitShiTi(const QString &btShuJu, int nBTTS);
    // Starts the exercise on the set the commands prepared and unloads the
    // home page.
    void startLianXi();

    void LblAD_Click();
    // Reads the advertisement file into the strip (text, colour, link),
    // leaving the strip shown or hidden as it is.
    void readAdvert();
    void LblInfo_Click(int index);
    void LblShiJuanCCC_Click(int index);
    void LblShiJuanDel_Click(int index);
    void TimFH_Timer();

    // Form fields set by every build.
    int CurUnit = -1;
    int UnitFilter = 0;
    int RandomPaperCount = 0;
    QStringList RandomPapers; // the saved random papers listed, slot 20 first
    int LastSprintSlot = 7;
    QStringList PaperResultLines; // index 0 is entry 1
    int BookmarkFilter = 0;
    int WrongFilter = 0;
    QString AdvertLink;

    // Controls.
    std::array<vemoButton *, 100> ClickBotn{};
    std::array<home::ClickLabel *, 22> LblInfo{}; // items 0..3 and 17..21
    SkinImage *picShouYe = nullptr;
    home::Panel *PicTop = nullptr;
    QWidget *lblMove = nullptr;
    QLabel *LblCaption = nullptr;
    home::Panel *PicTiKu = nullptr;
    home::Panel *PicKaCH = nullptr;
    home::Panel *PicBiaoZhi = nullptr;
    home::Panel *PicCuoTi = nullptr;
    home::Panel *PicHelp = nullptr;
    home::Panel *PicAd = nullptr;
    home::ClickLabel *LblAD = nullptr;

    // Units panel.
    SkinImage *PicUnitLeft = nullptr;
    SkinImage *ImgUnitGezi = nullptr;
    home::Panel *ImgUnitD = nullptr;
    home::Panel *ImgUnitC = nullptr;
    SkinImage *imgPicIII = nullptr;
    std::array<QLabel *, 5> LblUnitDQCAP{};

    // Papers panel, one row per slot 0..29.
    SkinImage *PicKaCHLeft = nullptr;
    std::array<SkinImage *, 30> ImgShiJuan{};
    std::array<QLabel *, 30> LblShiJuanBiao{};
    std::array<QLabel *, 30> LblShiJuanTime{};
    std::array<QLabel *, 30> LblShiJuanSSSS{};
    std::array<QLabel *, 30> LblShiJuanScore{};
    std::array<home::ClickLabel *, 30> LblShiJuanCCC{};
    std::array<QLabel *, 30> LblShiJuanCuoTi{};
    std::array<home::ClickLabel *, 30> LblShiJuanDel{};
    SkinImage *ImgSuiJi = nullptr;
    QLabel *LblNoHis = nullptr;

    // Bookmark and wrong-question panels.
    SkinImage *ImgBiaoZhiBack = nullptr;
    QLabel *LblBiaoZhiWei = nullptr;
    QLabel *LblBiaoZhiYI = nullptr;
    SkinImage *ImgCuoTiBack = nullptr;
    QLabel *LblCuoTiWei = nullptr;
    QLabel *LblCuoTiYI = nullptr;

    // Help panel.
    SkinImage *PicHelpLeft = nullptr;
    QLabel *LlbHelpCAP = nullptr;
    QTextBrowser *WebHelpCON = nullptr;
    QString helpPageShown() const { return m_helpPage; }

    VbTimer TimFH{100};

    // Geometry of the controls in real twips.
    TwipsModel geo;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void report(const QString &tag, qint32 number, const QString &description);
    void reportMissing(const QString &tag, const QString &path);
    bool loadButtonPicture(int index, const QString &name, const QString &tag);
    bool loadImage(SkinImage *image, const QString &name, const QString &tag);
    void placeButton(int index, double left, double top, double width, double height);
    void placeLabel(QLabel *label, double left, double top, double fontSize);
    void setLabelText(QLabel *label, const QString &text);
    // Narrows a label to end at right (twips in its container).
    void endBefore(QLabel *label, double right);
    // The score of a paper slot in the blank of its frame.
    void placeScore(int slot, const QString &score);
    void ensureRecordFiles();
    QStringList readRecordLines(const QString &path, const QString &tag, bool *found = nullptr);
    QString readFirstLine(const QString &path, const QString &tag, bool *found = nullptr);
    // Record files that could not be read as files: named to the candidate
    // once the build or the command has ended (title: the page's own
    // message box with that title; empty: the system's notice).
    void noteRecordTrouble(const QString &path, const QString &why);
    bool tellRecordTroubles(const QString &title);

    // Build sections.
    bool buildHeader();
    void buildCounts();
    void buildButtons();
    void buildUnitPanel();
    void buildPaperPanel();
    void buildRecordPanels();
    void buildHelpPanel();

    // Commands.
    void showPanel(int command);
    void exitProgram();
    void unitPageTab(int index);
    void unitRow(int index);
    void unitFilter(int index);
    void unitStart();
    void paperKind(int index);
    void paperStart(int index);
    void newRandomPaper();
    void recordPractice(int index);
    void recordClear(int index);
    void recordCheck(int index);
    void helpPage(int index);
    void helpLinkClicked(const QUrl &url);
    void setUnitRowsVisible(int first, int last, bool visible);
    void notice(const QString &title, const QString &text);
    bool confirm(const QString &title, const QString &text);
    void dragWindow(const QPoint &globalPos);

    QStringList m_recordTroubles;
    QString m_helpPage;
    QString m_errTag = QStringLiteral("clickbotn");
    // A change of records waits for a later start: the build writes nothing
    // over the files it is still to replace.
    bool m_recordsWaiting = false;
    QCursor m_hand;
    QImage m_background;
    bool m_centred = false;
};

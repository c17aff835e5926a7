#pragma once

#include "common/fitlabel.h"
#include "common/forms.h"
#include "common/vbtimer.h"
#include "home/updater.h"

#include <QImage>

#include <optional>

class SkinImage;
class vemoButton;

// The small always-on-top update window: it shows the installed question-
// bank version, fetches the home page's advertisement on its way up and,
// 100 ms after it opens, runs the update pass. When nothing newer is on
// offer it stays open with its texts until the candidate closes it (its
// button, Enter or Esc). Its second and third lines say what the check
// learnt: the newest version only from a version list, "已是最新版本" only
// for a list naming the installed version or an older one.
//
// The home page's update command opens it (openFromHome). While it is
// loaded (open, or hidden after a declined update), that only shows it
// again: no new check, unless the last check came to no end (no answer,
// an answer that is no version list, no list, files refused, downloads
// cancelled, an exercise in the way): then it checks again.
class FrmUpdata : public SimForm
{
    Q_OBJECT
public:
    FrmUpdata();
    void formLoad() override;

    // The home page's update command: shows the window, loading it (and so
    // checking) when it is not loaded, checking again when the last check
    // came to no end.
    static FrmUpdata *openFromHome();

    // The update pass; the timer runs it once per opening.
    void TKUP();

    // Fetches the home page's advertisement without waiting; once a fresh
    // one is in place the home page shows it.
    static void fetchAdvert();

    SkinImage *ImgLogo1 = nullptr;
    QWidget *lblMove = nullptr;
    FitLabel *Label4 = nullptr;
    FitLabel *Label3 = nullptr;
    FitLabel *LblVer = nullptr;
    FitLabel *Label1 = nullptr;
    FitLabel *Label2 = nullptr;
    vemoButton *Command1 = nullptr;
    VbTimer Timer1{100};

    void Command1_Click();
    void Timer1_Timer();

    // The outcome of the pass of the latest opening; empty while that pass
    // has not ended (the candidate sees only the window and the prompts).
    static std::optional<updater::Result> lastResult();

    // Says what came of a pass.
    void passEnded(const updater::Result &result);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The texts of a check about to run: nothing is known of the newest
    // version yet (or, without a service, nothing will be).
    void showStartTexts();
    // Says what the pass is doing.
    void showFetchingList(const QString &offered);
    void setNews(const QString &newest, const QString &notice);
    void setLine(FitLabel *label, const QString &text);

    QImage m_background;
    bool m_centred = false;
    bool m_checkAgain = false;
};

#pragma once

#include "common/forms.h"
#include "common/vbtimer.h"

#include <QImage>

class QLabel;

namespace platform {
class SingleInstance;
}

// The start-up form: refuses a second instance, reads the program
// information, shows a small splash with a status line and, 100 ms later,
// hands over to the home page.
class FrmStart : public SimForm
{
    Q_OBJECT
public:
    FrmStart();
    void formLoad() override;

    // Fills ProInfo in its three layers (defaults, ver.txt, the data
    // folder's module information), the module's identity, DataDir, the unit
    // titles and the window title; marks a data folder's first run.
    static void readInfo();
    // The operating system's version as "major.minor", or "Unknown".
    static QString GetOSVersionOF();
    // Finishes, before anything of the bank is read, the changes that a run
    // before this one recorded and left in its folders: an update's install,
    // then a question set's composition (that of dataDir, by default the
    // installation's data folder). What cannot be finished is told, and
    // waits for a later start.
    static void finishLeftChanges(const QString &programDir, const QString &dataDir = QString());
    // A start's first step, before the installation check reads the bank:
    // when an install a killed run left waits, the installation's lock is
    // claimed and the left changes are finished under it, so that the check
    // reads the bank as they leave it. The form's load of the same start
    // then leaves them: each is tried, and told, once a start. False when
    // the lock is refused (the candidate is told): nothing starts.
    static bool finishWaitingInstall(const QString &programDir, platform::SingleInstance &lock);

    void Timer1_Timer();
    void UpdataExe();
    // How long the splash shows before the home page: 100 ms, or
    // EXAMSIM_SPLASH_MS (1 to 10000), so that a check of what happens
    // while it shows has the time to act.
    static int splashMs();

    QLabel *Label1 = nullptr;
    VbTimer Timer1{splashMs()};
    bool StartPending = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QImage m_background;
    bool m_centred = false;
};

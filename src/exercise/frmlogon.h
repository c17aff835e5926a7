#pragma once

#include "common/forms.h"
#include "common/twipsmodel.h"
#include "common/vbtimer.h"

#include <array>

class HotSpot;
class PictureBox;
class QLabel;
class QLineEdit;

// The simulated log-on in front of a mock exam. The candidate types a seat
// number and an identity-card number and logs on; nothing is checked. A
// confirmation page shows the entries with fixed values while a progress bar
// runs for under a second, then the exam opens on question 1. The entries
// stay in memory only.
class FrmLogon : public SimForm
{
    Q_OBJECT
public:
    // The identity number the box starts with, and the one that completes a
    // short entry on the left: plainly not real numbers.
    static constexpr char PresetIdNumber[] = "123456789012345678";
    static constexpr char FillerIdNumber[] = "000000000000000000";

    FrmLogon();
    void formLoad() override;
    void formUnload() override;

    // The seat number and identity number as the log-on stores them.
    static QString seatNumberOf(const QString &entry);
    static QString idNumberOf(const QString &entry);
    // Whether the identity box takes character c when it holds length
    // characters: digits always, "X"/"x" only as the 18th character.
    static bool idBoxTakes(QChar c, int length);

    void Timer1_Timer();
    void Timer2_Timer();
    void CmdLog_Click();
    void CmdExit_Click();

    VbTimer Timer1{100};
    VbTimer Timer2{100};

    PictureBox *Picture1 = nullptr;
    QLineEdit *TxtZwh = nullptr;
    QLineEdit *TxtSFZ = nullptr;
    HotSpot *CmdLog = nullptr;
    HotSpot *CmdExit = nullptr;

    PictureBox *Picture2 = nullptr;
    QLabel *LblName = nullptr;
    QLabel *LblZwh = nullptr;
    QLabel *LblCC = nullptr;
    QLabel *LblKm = nullptr;
    QLabel *LblSfz = nullptr;
    QLabel *LblDah = nullptr;
    QLabel *LblDate = nullptr;
    QWidget *P2 = nullptr;
    QWidget *LJD = nullptr;

    const TwipsModel &geometry() const { return m_geo; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The log-on page shows and takes the candidate's entries.
    bool onLogonPage() const;

    TwipsModel m_geo;
};

#pragma once

#include "common/forms.h"

struct ExerciseState;
class QFrame;
class QLabel;
class vemoButton;

// The two confirmations of a mock exam's submission. Both are modal, carry
// the title "重要提示" and no close button, and cannot be closed from the
// title bar or with Esc: only their two buttons end them.
class FrmEndDialog : public SimForm
{
    Q_OBJECT
public:
    FrmEndDialog();
    void formLoad() override;

    // Shows the dialog modally; returns once it is closed.
    void showModal();

    // Accept (Command1) and back to the exam (Command2).
    virtual void Command1_Click() = 0;
    void Command2_Click();

    QFrame *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    vemoButton *Command1 = nullptr;
    vemoButton *Command2 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Unloads this dialog (the registry knows it by its own type).
    virtual void unloadSelf() = 0;

private:
    bool m_centred = false;
};

// The first confirmation: do you hand in? It warns when a question was
// never opened or is still marked.
class FrmEnd1 : public FrmEndDialog
{
    Q_OBJECT
public:
    void formLoad() override;
    void Command1_Click() override;

    // Set when the candidate accepted the first confirmation.
    static inline bool Accepted = false;

    // The first confirmation's text for the states of questions 1..40.
    static QString textFor(const ExerciseState &ex);

protected:
    void unloadSelf() override;
};

// The second confirmation: handing in ends the exam for good.
class FrmEnd2 : public FrmEndDialog
{
    Q_OBJECT
public:
    void formLoad() override;
    // The final submission: the bar's clock shows 50 minutes again, the
    // simulated window closes and the score report opens.
    void Command1_Click() override;

protected:
    void unloadSelf() override;
};

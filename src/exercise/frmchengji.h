#pragma once

#include "common/forms.h"
#include "common/twipsmodel.h"
#include "common/vbtimer.h"

#include <array>

class QLabel;
class PictureBox;
class vemoButton;

// The score report of a mock exam. Its load closes the exam's windows,
// scores the 40 questions at 2.5 points each, shows them in a grid marked
// completed or not and writes the exam's records. From it the candidate
// reviews all questions or the not-completed ones as practice, or goes back
// to the home page's papers.
class FrmChengji : public SimForm
{
    Q_OBJECT
public:
    FrmChengji();
    void formLoad() override;
    void formUnload() override;

    // Shows the task text of question Index (1..40) under the grid.
    void CmTNO_Click(int Index);
    // Review of all questions as practice.
    void Command1_Click();
    // Back to the home page's papers.
    void Command2_Click();
    // Review of the not-completed questions.
    void Command3_Click();
    // Builds the review set of the not-completed questions (set 19) and
    // opens it; false (nothing opened) when the paper has none.
    bool InitShiTi();
    void Timer1_Timer();

    VbTimer Timer1{100};
    PictureBox *Picture1 = nullptr;
    vemoButton *Command1 = nullptr;
    vemoButton *Command2 = nullptr;
    vemoButton *Command3 = nullptr;
    QWidget *Frame1 = nullptr;
    std::array<vemoButton *, 41> CmTNO{}; // 1..40
    QLabel *LblTiMuYQ = nullptr;
    QLabel *Label1 = nullptr;

    // Task texts of the exam's questions, 1..40.
    std::array<QString, 41> ReportTaskText;

    // Geometry in twips, read back from the model.
    const TwipsModel &geometry() const { return m_geo; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TwipsModel m_geo;
};

// Bad input and faults: damaged files, values at the limits, windows going
// away. Several of these cases are undefined behaviour rather than a wrong
// value; the sanitizer build of CI (scripts/sanitize.sh) is what catches them.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmtm.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "testrecords.h"

class TstBadInput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowClosedWithTextBoxFocused();

private:
    FrmMain *openSteps(const QStringList &records);
    QTemporaryDir m_dir;
    QString m_data;
};

void TstBadInput::init()
{
    resetAppState();
    steps::dropStepTextCache();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    QVERIFY(m_dir.isValid());
    m_data = m_dir.path() + QStringLiteral("/data/");
    QDir().mkpath(m_data);
    app().cfg.DataDir = m_data;
    app().cfg.ProgramDir = m_dir.path();
    auto &ex = app().ex;
    ex.StepFileName = m_data + QStringLiteral("288820.mxy");
    ex.StepTextFileName = m_data + QStringLiteral("288890.mxy");
    QVERIFY(gbk::writeLines(ex.StepTextFileName, {QStringLiteral("001甲")}));
    QVERIFY(writePng(m_data + QStringLiteral("300000.mxy"), QSize(64, 48), Qt::gray));
}

void TstBadInput::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
}

FrmMain *TstBadInput::openSteps(const QStringList &records)
{
    auto &ex = app().ex;
    if (!gbk::writeLines(ex.StepFileName, records))
        return nullptr;
    ex.QuestionCount = 1;
    ex.QuestionFirstLine[1] = 1;
    ex.CurQuestion = 1;
    ex.CurStep = 1;
    Forms::get<FrmTm>();
    return Forms::get<FrmMain>();
}

// The window's judges watch its text boxes; closing the window while a text
// box has the focus must not run them on a window half destroyed.
void TstBadInput::windowClosedWithTextBoxFocused()
{
    const QString typed = makeRecord({{8, "0020"},
                                      {12, "300000"},
                                      {86, "04500"},
                                      {92, "4500"},
                                      {96, "03000"},
                                      {101, "00300"},
                                      {109, "001"}});
    FrmMain *f = openSteps({typed, makeRecord({{8, "9999"}})});
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    f->Text1->setFocus();
    QTRY_VERIFY(f->Text1->hasFocus());
    QPointer<FrmMain> watch(f);
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
}

QTEST_MAIN(TstBadInput)
#include "tst_badinput.moc"

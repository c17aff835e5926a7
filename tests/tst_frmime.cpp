/*
 * Tests the question bar's input-method menu and the input-method setting dialog on the sample
 * bank, with fake window, prompt and keyboard-layout services installed for each test. Each test
 * opens an exercise through start() and drives the bar with clicks. It then checks app().cfg
 * together with the bytes of the stored choice file. inDialog queues its check before it clicks
 * the bar's button, because that click returns only once the dialog has closed.
 */
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/frmime.h"
#include "exercise/frmtm.h"
#include "platform/fakes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

#include "exercisefixture.h"
#include "testwait.h"

using exercisefixture::click;

// The bar's input-method menu and the input-method setting dialog.
class TstFrmIme : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOpensOnlyWhenSwitchedOn();
    void menuItemKeepsItsLayout();
    void dialogWritesTheChoice();
    void dialogReadsTheChoice_data();
    void dialogReadsTheChoice();
    void failedWriteKeepsTheChoice();
    void choiceThatCannotBeRewrittenShowsAsStored();

private:
    FrmTm *start();
    // Where the dialog stores its on/off choice, inside the temporary program folder.
    QString choiceFile() const { return m_dir.path() + "/ksdata/288890.mxy"; }
    // Gives "(missing)" when the file cannot be opened, so a missing file never compares equal to
    // expected bytes, not even to an empty file.
    QByteArray choiceBytes() const;
    // Opens the dialog with the bar's button and runs check inside it.
    void inDialog(FrmTm *bar, const std::function<void(FrmIME *)> &check);

    QTemporaryDir m_dir;
    platform::FakeWindowHandling m_window;
    platform::FakePrompt m_prompt;
    platform::FakeKeyboardLayouts m_keyboard;
    // Holds the fakes in place for one test; cleanup resets it after the forms are unloaded.
    std::unique_ptr<platform::ScopedServices> m_services;
};

void TstFrmIme::initTestCase()
{
    // Runs once: every test shares the one installed bank and temporary folder.
    exercisefixture::quietRaiseNotices();
    QVERIFY(m_dir.isValid());
    QString error;
    QVERIFY2(exercisefixture::installSampleBank(m_dir.path(), &error), qPrintable(error));
}

void TstFrmIme::init()
{
    platform::Services fakes;
    fakes.window = &m_window;
    fakes.prompt = &m_prompt;
    fakes.keyboard = &m_keyboard;
    // The menu test expects these three as mEng, mCn[1] and mCn[2] in this order; the first has no
    // name of its own.
    m_keyboard.layouts = {{0x04090409, {}},
                          {0xE0200804, QStringLiteral("输入法A")},
                          {0xE0210804, QStringLiteral("输入法B")}};
    // The fakes are members and live across tests, so the activation record is emptied for each
    // one.
    m_keyboard.activated.clear();
    m_services = std::make_unique<platform::ScopedServices>(fakes);
    // A fixed screen size makes the bar's docked sizes and positions comparable to constants;
    // cleanup clears it.
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    QFile::remove(choiceFile());
    // failedWriteKeepsTheChoice leaves a folder at the file's path, which QFile::remove alone does
    // not delete.
    QDir(choiceFile()).removeRecursively();
}

void TstFrmIme::cleanup()
{
    Forms::unloadAll();
    // Forms closed with deleteLater are destroyed now, while the fake services are still
    // installed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_services.reset();
    FrmMain::setScreenSizeOverride(QSize());
}

FrmTm *TstFrmIme::start()
{
    // set 20 is the first unit's own: every question of it
    QList<int> codes;
    // Opens every installed question of unit 0 as set 20.
    for (const exercisefixture::SampleQuestion &q :
         exercisefixture::installedQuestions(m_dir.path()))
        if (q.unit == 0)
            codes << q.number;
    return exercisefixture::startExercise(m_dir.path(), 20, codes, 20, 2);
}

QByteArray TstFrmIme::choiceBytes() const
{
    QFile f(choiceFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

void TstFrmIme::inDialog(FrmTm *bar, const std::function<void(FrmIME *)> &check)
{
    bool ran = false;
    // Runs in the event loop that keeps going while the dialog is open. A failing QTRY returns
    // from this lambda only, so ran stays false and the check further down reports it.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(Forms::loaded<FrmIME>() && Forms::peek<FrmIME>()->isVisible(),
                                 testwait::FarAboveLoadMs);
        ran = true;
        check(Forms::peek<FrmIME>());
        // A failed check returns from check alone, so the dialog is still closed here and the
        // click on CmdEn can return.
        if (Forms::loaded<FrmIME>())
            QVERIFY(click(Forms::peek<FrmIME>()->LblClick[1]));
    });
    QVERIFY(click(bar->CmdEn));
    QVERIFY(ran);
    // Checks that the close label unloaded the dialog and did not just hide it.
    QVERIFY(!Forms::loaded<FrmIME>());
}

void TstFrmIme::menuOpensOnlyWhenSwitchedOn()
{
    FrmTm *bar = start();
    QVERIFY(bar);
    app().cfg.UseIme = false;
    QVERIFY(click(bar->LblIME));
    // With UseIme off, the click opens no menu.
    QVERIFY(!bar->mIme->isVisible());

    app().cfg.UseIme = true;
    QVERIFY(click(bar->LblIME));
    QTRY_VERIFY_WITH_TIMEOUT(bar->mIme->isVisible(), testwait::FarAboveLoadMs);
    // It opens above the label.
    QVERIFY(bar->mIme->geometry().bottom() < bar->LblIME->mapToGlobal(QPoint(0, 0)).y());
    QCOMPARE(bar->ImeMenuCount, 3);
    QCOMPARE(bar->mEng->text(), QStringLiteral("英语（美国）"));
    QCOMPARE(bar->mCn[1]->text(), QStringLiteral("输入法A"));
    QCOMPARE(bar->mCn[2]->text(), QStringLiteral("输入法B"));
    // Only two named layouts follow the first, so every slot from 3 to 10 stays hidden.
    for (int k = 3; k <= 10; ++k)
        QVERIFY(!bar->mCn[k]->isVisible());
    bar->mIme->close();
}

void TstFrmIme::menuItemKeepsItsLayout()
{
    FrmTm *bar = start();
    QVERIFY(bar);
    app().cfg.UseIme = true;
    FrmMain *f = Forms::get<FrmMain>();
    // Opens the menu, clicks the centre of the item's area and waits until the menu has closed.
    auto pick = [&](QAction *item) {
        QVERIFY(click(bar->LblIME));
        QTRY_VERIFY_WITH_TIMEOUT(bar->mIme->isVisible(), testwait::FarAboveLoadMs);
        QTest::mouseClick(bar->mIme, Qt::LeftButton, Qt::NoModifier,
                          bar->mIme->actionGeometry(item).center());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->mIme->isVisible(), testwait::FarAboveLoadMs);
    };
    pick(bar->mCn[2]);
    // The choice is kept as the layout's id in unsigned decimal.
    QCOMPARE(app().cfg.InputLayout, QString::number(0xE0210804u));
    // The simulated window stays for the answer box (minimised, it takes
    // the bar along: nothing to pick from).
    QVERIFY(f->isVisible() && !f->isMinimized());
    pick(bar->mEng);
    QCOMPARE(app().cfg.InputLayout, QString::number(0x04090409u));
    pick(bar->mCn[1]);
    QCOMPARE(app().cfg.InputLayout, QString::number(0xE0200804u));
}

void TstFrmIme::dialogWritesTheChoice()
{
    FrmTm *bar = start();
    QVERIFY(bar);
    FrmMain *f = Forms::get<FrmMain>();
    // Moved first, to show that closing the dialog docks the bar again wherever it stood.
    bar->move(300, 300); // dragged away before
    QVERIFY(!QFile::exists(choiceFile()));
    inDialog(bar, [&](FrmIME *dialog) {
        // The bar waits minimised at the window's lower left corner.
        QCOMPARE(bar->Width(), 810.0);
        QVERIFY(bar->FrmZXH->isVisible());
        QVERIFY(!dialog->Check1->isChecked());
        QCOMPARE(dialog->Check1->text(), QStringLiteral("调用输入法"));
        QVERIFY(click(dialog->Check1));
        QVERIFY(dialog->Check1->isChecked());
        // Each click writes the file at once and sets UseIme to match.
        QCOMPARE(choiceBytes(), QByteArray("1\r\n"));
        QVERIFY(app().cfg.UseIme);
        QVERIFY(click(dialog->Check1));
        QCOMPARE(choiceBytes(), QByteArray("0\r\n"));
        QVERIFY(!app().cfg.UseIme);
        // Left on, so the state after closing can be checked.
        QVERIFY(click(dialog->Check1));
    });
    QVERIFY(app().cfg.UseIme);
    // Closed: the full bar docked again at the window's lower right.
    QCOMPARE(bar->Width(), 4980.0);
    QCOMPARE(bar->Height(), 3630.0);
    QCOMPARE(bar->Left() + bar->Width(), f->Left() + f->Width());
    QCOMPARE(bar->Top() + bar->Height(), f->Top() + f->Height());
    QVERIFY(!bar->FrmZXH->isVisible());
    QVERIFY(f->isVisible());
}

// Only a first line that is exactly "1" reads as on; a blank beside it, any other value or an
// empty file reads as off. No row changes the file.
void TstFrmIme::dialogReadsTheChoice_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QByteArray>("after");
    // Opening the dialog reads the choice and writes nothing.
    QTest::newRow("1") << QByteArray("1") << true << QByteArray("1");
    QTest::newRow("1 with line end")
        << QByteArray("1\r\n0\r\n") << true << QByteArray("1\r\n0\r\n");
    QTest::newRow("leading blank") << QByteArray(" 1\r\n") << false << QByteArray(" 1\r\n");
    QTest::newRow("trailing blank") << QByteArray("1 \r\n") << false << QByteArray("1 \r\n");
    QTest::newRow("0") << QByteArray("0\r\n") << false << QByteArray("0\r\n");
    QTest::newRow("2") << QByteArray("2\r\n") << false << QByteArray("2\r\n");
    QTest::newRow("abc") << QByteArray("abc") << false << QByteArray("abc");
    QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void TstFrmIme::dialogReadsTheChoice()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, checked);
    QFETCH(QByteArray, after);
    {
        // The scope closes the file, so its bytes are on disk before the bar starts.
        QFile f(choiceFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    FrmTm *bar = start();
    QVERIFY(bar);
    // Starts off, so a row that reads on proves the dialog copied the file's choice into cfg.
    app().cfg.UseIme = false;
    inDialog(bar, [&](FrmIME *dialog) {
        QCOMPARE(dialog->Check1->isChecked(), checked);
        QCOMPARE(app().cfg.UseIme, checked);
        QCOMPARE(choiceBytes(), after);
    });
}

void TstFrmIme::failedWriteKeepsTheChoice()
{
    // The choice cannot be written: a folder stands where the file goes.
    QVERIFY(QDir().mkpath(choiceFile()));
    FrmTm *bar = start();
    QVERIFY(bar);
    app().cfg.UseIme = false;
    inDialog(bar, [&](FrmIME *dialog) {
        QVERIFY(click(dialog->Check1));
        // The failed write leaves both the box and UseIme as they were.
        QVERIFY(!dialog->Check1->isChecked());
        QVERIFY(!app().cfg.UseIme);
        // Still usable: the close button closes it.
    });
    QVERIFY(!app().cfg.UseIme);
    // Full width again: the bar still docks after a failed write.
    QCOMPARE(bar->Width(), 4980.0);
}

void TstFrmIme::choiceThatCannotBeRewrittenShowsAsStored()
{
    // The stored "1" can be read but nothing can be written any more (no
    // byte may be written to any file while the dialog is open).
    {
        QFile f(choiceFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("1\r\n");
    }
    FrmTm *bar = start();
    QVERIFY(bar);
    app().cfg.UseIme = true; // as the home page read it
    // While in scope, the soft file-size limit is 0, so any write that would grow a file fails.
    // The destructor restores the limit and the signal handler.
    struct NoFileGrows
    {
        rlimit before{};
        void (*handler)(int) = SIG_DFL;
        bool set = false;
        NoFileGrows()
        {
            // A write past the limit fails instead of ending the process.
            handler = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit none = before;
            none.rlim_cur = 0;
            // The hard limit stays as it was, and lowering only the soft limit is allowed; set
            // records whether it worked.
            set = setrlimit(RLIMIT_FSIZE, &none) == 0;
        }
        ~NoFileGrows()
        {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        }
    };
    {
        // The limit lasts only while the dialog is open; choiceBytes below just reads.
        NoFileGrows readOnly;
        QVERIFY(readOnly.set);
        inDialog(bar, [&](FrmIME *dialog) {
            // The box shows the choice in force.
            QVERIFY(dialog->Check1->isChecked());
            QVERIFY(app().cfg.UseIme);
            // A change that cannot be written is not taken.
            QVERIFY(click(dialog->Check1));
            QVERIFY(dialog->Check1->isChecked());
            QVERIFY(app().cfg.UseIme);
        });
    }
    // The stored "1" survived the refused click.
    QCOMPARE(choiceBytes(), QByteArray("1\r\n"));
    QVERIFY(app().cfg.UseIme);
}

QTEST_MAIN(TstFrmIme)
#include "tst_frmime.moc"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/keyboardowner.h"
#include "common/modal.h"
#include "engine/frmmain.h"
#include "exercise/demolink.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmtm.h"
#include "exercise/installcheck.h"
#include "exercise/records.h"
#include "home/frmfengmian.h"
#include "home/frmstart.h"
#include "home/homestate.h"
#include "home/manualcheck.h"
#include "platform/platform.h"
#include "platform/realplatform.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QProcessEnvironment>
#include <QTimer>

namespace {

// For manual checks: opens the simulated window and the question bar on a
// question set folder named by EXAMSIM_DATA (set EXAMSIM_SET, default 20:
// the first unit). With EXAMSIM_GRAB the two windows are drawn into that
// picture file and the program ends.
int openQuestionSet(const QString &dataDir)
{
    QString noInstallation;
    const manualcheck::Options options = manualcheck::fromEnvironment(
        dataDir, QProcessEnvironment::systemEnvironment(), &noInstallation);
    if (options.programDir.isEmpty()) {
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"), noInstallation);
        return 1;
    }

    // EXAMSIM_SCREEN=WIDTHxHEIGHT stands in for the screen size.
    const QStringList screen = qEnvironmentVariable("EXAMSIM_SCREEN").split(u'x');
    if (screen.size() == 2)
        FrmMain::setScreenSizeOverride(QSize(screen[0].toInt(), screen[1].toInt()));

    // The records of this road are the installation's: a second copy of it
    // is kept out by the same lock as a start from the home page, which the
    // road's start names.
    static platform::LockFileInstance lock;
    platform::services().instance = &lock;
    if (!manualcheck::openQuestionSet(dataDir, options))
        return 1;

    // There is no home page on this road: the end of the exercise ends the
    // program, outright, as the home page's own exit does. A quit would
    // first ask every window to close, and the exercise's windows, on the
    // screen until they have made way, refuse the window system's close:
    // the program would stay without a window, holding its lock.
    exercise::hooks().showHomePage = [](int) { home::endProgram(0); };

    const QString grab = qEnvironmentVariable("EXAMSIM_GRAB");
    if (!grab.isEmpty()) {
        FrmMain *form = Forms::get<FrmMain>();
        FrmTm *bar = Forms::get<FrmTm>();
        // After the reload, the step's layout and the button set.
        QTimer::singleShot(900, form, [form, bar, grab]() {
            QImage shot = form->grab().toImage();
            QPainter p(&shot);
            p.drawPixmap(bar->pos() - form->pos(), bar->grab());
            p.end();
            QCoreApplication::exit(shot.save(grab) ? 0 : 1);
        });
    }
    return -1;
}

// With EXAMSIM_GRAB and no EXAMSIM_DATA, the home page is drawn into that
// picture file once it shows, and the program ends. EXAMSIM_HOME_COMMAND
// names home-page commands (comma-separated) pressed before, e.g. 17 for
// the papers panel.
void grabHomePage(const QString &grab)
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, grab]() {
        FrmFengmian *page = Forms::peek<FrmFengmian>();
        if (!page || !page->isVisible() || Forms::loaded<FrmStart>())
            return;
        poll->stop();
        const QStringList commands =
            qEnvironmentVariable("EXAMSIM_HOME_COMMAND").split(u',', Qt::SkipEmptyParts);
        for (const QString &command : commands)
            page->ClickBotn_Click(command.trimmed().toInt());
        QTimer::singleShot(
            300, page, [page, grab]() { QCoreApplication::exit(page->grab().save(grab) ? 0 : 1); });
    });
    poll->start(50);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    // The program's start is no turn to another program: its first window
    // takes the keyboard, whatever had it before.
    keyboardowner::watch();
    modal::keepModalsUp();
    exercise::installDemonstrationPlayer();
    const QString data = qEnvironmentVariable("EXAMSIM_DATA");
    if (!data.isEmpty()) {
        const int rc = openQuestionSet(data);
        if (rc >= 0)
            return rc;
        return a.exec();
    }
    // The installation is the program's own folder: ver.txt names the data
    // folder beside it, ksdata/ holds the candidate's records and the lock
    // that keeps a second start of this installation out.
    // A damaged installation is named to the candidate before anything of
    // it is read or written, and nothing starts.
    const QString programDir = QCoreApplication::applicationDirPath();
    static platform::LockFileInstance lock(records::installationLock(programDir));
    // An update that a killed run left half installed is finished before
    // the check reads the bank, under the installation's lock.
    if (!FrmStart::finishWaitingInstall(programDir, lock))
        return 0;
    if (!installcheck::startChecks(programDir))
        return 1;
    app().cfg.ProgramDir = programDir;
    if (!installcheck::report(installcheck::makeRecordFolder(programDir)))
        return 1;
    platform::services().instance = &lock;

    FrmStart *start = Forms::get<FrmStart>();
    if (home::ending())
        return home::endCode();
    start->show();
    // EXAMSIM_GRAB_SPLASH: the splash as it shows is drawn into that file.
    const QString splash = qEnvironmentVariable("EXAMSIM_GRAB_SPLASH");
    if (!splash.isEmpty() && !start->grab().save(splash))
        return 1;
    const QString grab = qEnvironmentVariable("EXAMSIM_GRAB");
    if (!grab.isEmpty())
        grabHomePage(grab);
    const int rc = a.exec();
    return home::ending() ? home::endCode() : rc;
}

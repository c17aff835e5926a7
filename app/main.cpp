#include "common/appstate.h"
#include "common/forms.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/infocode.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariable(name).toInt(&ok);
    return ok ? v : fallback;
}

// For manual checks: opens the simulated window and the question bar on a
// question set folder named by EXAMSIM_DATA (set EXAMSIM_SET, default 20:
// the first unit). With EXAMSIM_GRAB the two windows are drawn into that
// picture file and the program ends.
int openQuestionSet(const QString &dataDir)
{
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    const QString data = QDir(dataDir).absolutePath();
    cfg.DataDir = data + QLatin1Char('/');
    cfg.ProgramDir = qEnvironmentVariableIsSet("EXAMSIM_PROGRAM")
                         ? qEnvironmentVariable("EXAMSIM_PROGRAM")
                         : QFileInfo(data).absolutePath();
    const int set = envInt("EXAMSIM_SET", 20);
    const int q = questionset::openSet(cfg.DataDir, set);
    if (q == 0) {
        qWarning("No task file at %s", qPrintable(ex.TaskFileName));
        return 1;
    }
    // A unit practice of all the unit's questions, none done before.
    ex.ExerciseMode = envInt("EXAMSIM_EXERCISE", 20);
    ex.PaperNo = set - ex.ExerciseMode;
    ex.SetIndex = ex.PaperNo;
    ex.ExamMode = envInt("EXAMSIM_MODE", 2);
    for (int i = 1; i <= q; ++i) {
        ex.QuestionCode[i] = (set - 20) * 100 + i;
        ex.QuestionState[i] = 0;
        ex.DoneFlags[i] = QStringLiteral("F");
    }
    ex.CurQuestion = qBound(1, envInt("EXAMSIM_QUESTION", 1), q);
    ex.CurStep = 1;
    ex.MinutesLeft = 50;

    // EXAMSIM_SCREEN=WIDTHxHEIGHT stands in for the screen size.
    const QStringList screen = qEnvironmentVariable("EXAMSIM_SCREEN").split(u'x');
    if (screen.size() == 2)
        FrmMain::setScreenSizeOverride(QSize(screen[0].toInt(), screen[1].toInt()));

    // Until the home page exists, the end of the exercise ends the program.
    exercise::hooks().showHomePage = [](int) { QCoreApplication::quit(); };

    // The exercise starts as the home page starts it: the bar loads (and
    // with it the simulated window) and reloads the question a moment later.
    FrmTm *bar = Forms::get<FrmTm>();
    bar->beginExercise();
    ex.StepProgress[ex.CurQuestion] = qMax(1, envInt("EXAMSIM_STEP", 1));
    FrmMain *form = Forms::get<FrmMain>();
    form->show();
    bar->show();
    bar->TimerREDO.switchOn();
    bar->TimKsModel.switchOn();

    const QString grab = qEnvironmentVariable("EXAMSIM_GRAB");
    if (!grab.isEmpty()) {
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    const QString data = qEnvironmentVariable("EXAMSIM_DATA");
    if (!data.isEmpty()) {
        const int rc = openQuestionSet(data);
        if (rc >= 0)
            return rc;
        return a.exec();
    }
    // Until the start-up form and the home page exist, the program opens the
    // first unit of the installation beside it: the data folder is named by
    // line 3 of the program information file.
    const QString programDir = QCoreApplication::applicationDirPath();
    QFile info(programDir + QStringLiteral("/ver.txt"));
    QString folder;
    if (info.open(QIODevice::ReadOnly)) {
        for (int n = 1; n <= 3 && !info.atEnd(); ++n) {
            QByteArray line = info.readLine();
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (n == 1)
                app().cfg.ModuleName = textrules::Trim(infocode::decodeLine(line));
            if (n == 3)
                folder = textrules::Trim(infocode::decodeLine(line));
        }
    }
    if (folder.isEmpty() || !datapath::isPlainName(folder)) {
        QLabel label(QStringLiteral("没有找到题库（ver.txt）。"));
        label.resize(400, 120);
        label.show();
        return a.exec();
    }
    qputenv("EXAMSIM_PROGRAM", programDir.toLocal8Bit());
    const int rc = openQuestionSet(programDir + u'/' + folder);
    return rc >= 0 ? rc : a.exec();
}

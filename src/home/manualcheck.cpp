#include "home/manualcheck.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/keyboardowner.h"
#include "common/safefile.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/examflow.h"
#include "exercise/frmtm.h"
#include "exercise/installcheck.h"
#include "exercise/questionset.h"
#include "exercise/records.h"
#include "home/frmstart.h"
#include "home/homestate.h"
#include "platform/platform.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace manualcheck {

namespace {

// A folder the candidate named in an environment variable: what it is to
// the candidate, and the variable.
struct Named
{
    QString kind;     // "题库文件夹", "软件文件夹"
    QString variable; // "EXAMSIM_DATA", "EXAMSIM_PROGRAM"
};

const Named DataNamed{QStringLiteral("题库文件夹"), QStringLiteral("EXAMSIM_DATA")};
const Named ProgramNamed{QStringLiteral("软件文件夹"), QStringLiteral("EXAMSIM_PROGRAM")};

// Why the way up to a ".." of names (a whole absolute path, split) cannot
// be read: the first folder on it that the system cannot enter, and what
// it is.
QString unreachable(const Named &named, const QString &dir, const QStringList &names)
{
    QString reached = QStringLiteral("/");
    QString where;
    QString what = QStringLiteral("无法进入");
    for (qsizetype k = 0; k < names.size() && where.isEmpty(); ++k) {
        const QString next = safefile::realFolder(QDir(reached).filePath(names[k]));
        if (!next.isEmpty()) {
            reached = next;
            continue;
        }
        const QFileInfo there(QDir(reached).filePath(names[k]));
        where = u'/' + names.mid(0, k + 1).join(u'/');
        if (!there.exists())
            what = QStringLiteral("不存在");
        else if (!there.isDir())
            what = QStringLiteral("不是文件夹");
    }
    if (where.isEmpty()) // changed while it was looked at
        where = u'/' + names.join(u'/');
    return QStringLiteral("%1“%2”无法到达：路径中的“%3”%4。请检查环境变量%5。")
        .arg(named.kind, QDir::toNativeSeparators(dir), QDir::toNativeSeparators(where), what,
             named.variable);
}

// The folder dir names, read by dataFolder's rule; empty, with *why naming
// the folder on the way that cannot be entered, when it cannot be read.
QString namedFolder(const Named &named, const QString &dir, QString *why)
{
    const QString absolute = QDir::isAbsolutePath(dir)
                                 ? QDir::fromNativeSeparators(dir)
                                 : QDir::currentPath() + u'/' + QDir::fromNativeSeparators(dir);
    // "." and empty names ("//", a trailing separator) name no other folder:
    // they go from the text, and a link before them stays a link. Handed to
    // the system, "link/." would be the folder the link leads to.
    QStringList names = absolute.split(u'/', Qt::SkipEmptyParts);
    names.removeAll(QStringLiteral("."));
    // Cleaning ".." off the text would step back over a link's name, not
    // out of the folder it leads to: the way up to the last ".." is read as
    // the system reads it, and the names after it are kept as named, a
    // link as a link. A way the system cannot read ("file/..",
    // "missing/..") names no folder at all: cleaned as text it would lead
    // into an installation the candidate never named.
    const qsizetype up = names.lastIndexOf(QStringLiteral(".."));
    if (up < 0)
        return u'/' + names.join(u'/');
    const QString real = safefile::realFolder(u'/' + names.mid(0, up + 1).join(u'/'));
    if (real.isEmpty()) {
        if (why)
            *why = unreachable(named, dir, names.mid(0, up + 1));
        return QString();
    }
    const QStringList rest = names.mid(up + 1);
    return rest.isEmpty() ? real : QDir(real).filePath(rest.join(u'/'));
}

// Why an empty value, or one of blanks, names no folder: taken as one, it
// would be a folder " " beside the current one (or the top of the file
// system), outside anything the candidate meant.
QString namesNoFolder(const Named &named, const QString &value)
{
    return QStringLiteral("环境变量%1%2，没有指明%3。")
        .arg(named.variable,
             value.isEmpty() ? QStringLiteral("是空的") : QStringLiteral("只有空格"), named.kind);
}

} // namespace

QString dataFolder(const QString &dataDir, QString *why)
{
    if (dataDir.trimmed().isEmpty()) {
        if (why)
            *why = namesNoFolder(DataNamed, dataDir) +
                   QStringLiteral("请把它设为题库文件夹，或者去掉它，从主页开始。");
        return QString();
    }
    return namedFolder(DataNamed, dataDir, why);
}

namespace {

// What a start from the home page would say of a folder that is no
// installation, when it is none.
QString notAnInstallation(const QString &folder)
{
    const installcheck::Problem p = installcheck::checkProgramFolder(folder);
    return p.ok() ? QString() : installcheck::problemText(p) + QStringLiteral("。");
}

QString nameTheProgramFolder()
{
    return QStringLiteral(
        "请把它设为软件的安装文件夹，或者去掉它，让程序从题库文件夹找到软件文件夹。");
}

int number(const QProcessEnvironment &env, const QString &name, int fallback)
{
    bool ok = false;
    const int v = env.value(name).toInt(&ok);
    return ok ? v : fallback;
}

void tell(const QString &text)
{
    if (platform::Prompt *prompt = platform::services().prompt)
        prompt->inform(nullptr, QStringLiteral("系统提示"), text);
}

} // namespace

QString defaultProgramDir(const QString &dataDir, QString *why)
{
    const QString data = dataFolder(dataDir, why);
    if (data.isEmpty())
        return QString();
    // The installation whose data folder was named: a data folder that is
    // a link to a bank kept elsewhere, shared by several installations,
    // belongs to the one that holds the link, never to a folder the link
    // leads to.
    const QString holder = QFileInfo(data).absolutePath();
    const QString trouble = notAnInstallation(holder);
    if (trouble.isEmpty())
        return holder;
    if (why && QFileInfo::exists(installcheck::programInfoPath(holder))) {
        // The folder holding the data folder is the installation, with its
        // program information file damaged: naming it again would not mend
        // it.
        *why = installcheck::message(installcheck::checkProgramFolder(holder));
    } else if (why) {
        *why = QStringLiteral("题库文件夹“%1”不在软件的安装文件夹中：")
                   .arg(QDir::toNativeSeparators(data)) +
               trouble + QStringLiteral("请用环境变量EXAMSIM_PROGRAM指明软件文件夹。");
    }
    return QString();
}

QString programDir(const QString &dataDir, const std::optional<QString> &named, QString *why)
{
    if (!named)
        return defaultProgramDir(dataDir, why);
    if (dataFolder(dataDir, why).isEmpty())
        return QString();
    // A value of blanks names no folder: taken as one, the records and the
    // lock would go to "/ksdata" or to a folder " " beside the current one,
    // outside any installation.
    if (named->trimmed().isEmpty()) {
        if (why)
            *why = namesNoFolder(ProgramNamed, *named) + nameTheProgramFolder();
        return QString();
    }
    // A way the system cannot read names no folder, whatever its text
    // would clean to.
    const QString folder = namedFolder(ProgramNamed, *named, why);
    if (folder.isEmpty())
        return QString();
    // Nor is any other folder than an installation's: its ksdata/ would
    // hold records that no start of the program ever reads.
    if (const QString trouble = notAnInstallation(folder); !trouble.isEmpty()) {
        if (why)
            *why = QStringLiteral("环境变量EXAMSIM_PROGRAM指明的文件夹不是软件的安装文件夹：") +
                   trouble + nameTheProgramFolder();
        return QString();
    }
    return *named;
}

Options fromEnvironment(const QString &dataDir, const QProcessEnvironment &env, QString *why)
{
    Options options;
    const QString program = QStringLiteral("EXAMSIM_PROGRAM");
    options.programDir = programDir(
        dataDir, env.contains(program) ? std::optional(env.value(program)) : std::nullopt, why);
    options.set = number(env, QStringLiteral("EXAMSIM_SET"), options.set);
    options.exerciseMode = number(env, QStringLiteral("EXAMSIM_EXERCISE"), options.exerciseMode);
    options.examMode = number(env, QStringLiteral("EXAMSIM_MODE"), options.examMode);
    options.question = number(env, QStringLiteral("EXAMSIM_QUESTION"), options.question);
    options.step = number(env, QStringLiteral("EXAMSIM_STEP"), options.step);
    return options;
}

bool start(const QString &dataDir, const Options &options)
{
    // Nothing is touched before the data folder and the installation are
    // known to be there, and the record folder to take records (made when
    // missing, as a start makes it): a lock refused in a read-only or
    // missing folder would name a file that is not there.
    QString why;
    if (programDir(dataDir, options.programDir, &why).isEmpty()) {
        tell(why);
        return false;
    }
    if (!installcheck::report(installcheck::makeRecordFolder(options.programDir)))
        return false;

    auto &cfg = app().cfg;
    const QString data = dataFolder(dataDir);
    cfg.DataDir = data + QLatin1Char('/');
    cfg.ProgramDir = options.programDir;

    // The end of the exercise writes the installation's records: this road
    // keeps a second copy out as a start from the home page does, and
    // finishes a record change a killed run left half done, then what a
    // start finishes (the composition being that of the folder opened here).
    // Its lock is the installation's, however the road was entered.
    platform::SingleInstance *instance = platform::services().instance;
    if (instance)
        instance->setLockFile(records::installationLock(options.programDir));
    if (instance && !instance->claim()) {
        tell(home::instanceRefusedText(*instance));
        return false;
    }
    records::finishChanges(records::folder());
    FrmStart::finishLeftChanges(options.programDir, cfg.DataDir);
    return true;
}

bool openQuestionSet(const QString &dataDir, const Options &options)
{
    auto &cfg = app().cfg;
    auto &ex = app().ex;
    if (!start(dataDir, options))
        return false;

    // Only a unit's own set says which questions it holds (item i of unit u
    // is code u * 100 + i); the codes of any other set are not known here,
    // and records written by them would name other questions.
    const int set = options.set;
    if (set < 20 || set >= 20 + questionset::MaxBankUnits) {
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"),
                           QStringLiteral("只能直接打开一个单元的题目（题组20到%1），"
                                          "题组%2不是。")
                               .arg(19 + questionset::MaxBankUnits)
                               .arg(set));
        return false;
    }
    const int q = questionset::openSet(cfg.DataDir, set);
    if (!installcheck::report(installcheck::checkOpenedSet()))
        return false;
    // A unit practice of all the unit's questions. It starts from the
    // candidate's records, as one started on the home page does: its end
    // rewrites the unit's progress from the questions' states and drops the
    // bookmarks of the questions that carry no mark.
    ex.ExerciseMode = options.exerciseMode;
    ex.PaperNo = set - ex.ExerciseMode;
    ex.SetIndex = ex.PaperNo;
    ex.ExamMode = options.examMode;
    // With the exam clock (a fixed or a random paper's mode) the unit's
    // questions are an exam handed in as a mock exam is: by the submit
    // command or at time-up, once, to the score report. They are no paper:
    // the report writes no paper's latest exam or result for them.
    const bool exam = ex.ExerciseMode == 0 || ex.ExerciseMode == 8;
    if (exam)
        ex.SetIndex = -1;
    QStringList progress;
    if (ex.ExerciseMode == 20)
        records::readLines(records::progressPath(records::folder()), &progress);
    const QString learned = progress.value(set - 20);
    for (int i = 1; i <= q; ++i) {
        ex.QuestionCode[i] = (set - 20) * 100 + i;
        ex.DoneFlags[i] = learned.mid(i - 1, 1) == u"T" ? QStringLiteral("T") : QStringLiteral("F");
        ex.QuestionState[i] = ex.DoneFlags[i] == u"T" ? 4 : 0;
    }
    records::markBookmarked(records::folder(), ex);
    ex.CurQuestion = qBound(1, options.question, q);
    ex.MinutesLeft = 50;

    if (exam) {
        ex.BarCloseAllowed = 0;
        ex.ExamStartTime = QDateTime::currentDateTime();
        examflow::examStarted();
    }

    // The exercise starts as the home page starts it: the bar loads, and
    // with it the simulated window, and reloads the question a moment later.
    // Both the window's load and the exercise's start put every question
    // back at its first step: the step asked for is given after them, as
    // the step the window lays out (a layout records it as the question's
    // progress) and the one the reload opens the question on.
    FrmTm *bar = Forms::get<FrmTm>();
    FrmMain *form = Forms::get<FrmMain>();
    bar->beginExercise();
    const int count = steps::questionStepCount(ex.CurQuestion);
    ex.CurStep = qMax(1, qMin(options.step, count));
    ex.StepProgress[ex.CurQuestion] = ex.CurStep;
    // The reload sets every question it opens to practice (an exam stays an
    // exam); guided mode is set right after it, before the window lays the
    // reloaded step out a moment later: that layout then shows the step's
    // hint and red frames, as any step laid out in guided mode does.
    if (options.examMode == 1) {
        QObject::connect(
            &bar->TimerREDO, &VbTimer::tick, bar, [] { app().ex.ExamMode = 1; },
            Qt::SingleShotConnection);
    }
    keyboardowner::show(form);
    keyboardowner::show(bar);
    bar->reloadQuestionSoon();
    bar->TimKsModel.switchOn();
    return true;
}

} // namespace manualcheck

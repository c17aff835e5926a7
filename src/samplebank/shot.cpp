#include "shot.h"

#include "bank.h"

#include <QCoreApplication>
#include <QLabel>

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"

namespace samplebank {

QImage windowShot(const QString &programDir, int unit, int item, int step)
{
    const QString data = programDir + u'/' + QString::fromLatin1(DataFolderName) + u'/';
    const QString taskFile = data + QString::number(288870 + unit) + QStringLiteral(".mxy");
    QStringList tasks;
    if (!gbk::readLines(taskFile, filelimits::Kind::TaskFile, &tasks) || item < 1 ||
        item > tasks.size())
        return {};
    // the unit's own set, as a whole-unit practice runs on it
    auto &ex = app().ex;
    app().cfg.ProgramDir = programDir;
    app().cfg.DataDir = data;
    ex.StepFileName = data + QString::number(288820 + unit) + QStringLiteral(".mxy");
    ex.TaskFileName = taskFile;
    ex.StepTextFileName = data + QStringLiteral("288890.mxy");
    steps::dropStepTextCache();
    ex.QuestionCount = int(tasks.size());
    int first = 1;
    for (int i = 0; i < tasks.size(); ++i) {
        ex.QuestionFirstLine[i + 1] = first;
        first += textrules::ValInt(textrules::Mid(tasks[i], 5, 2));
    }
    const int count = textrules::ValInt(textrules::Mid(tasks[item - 1], 5, 2));
    if (step < 1 || step > count)
        return {};
    ex.CurQuestion = item;
    ex.ExamMode = 1; // guided: the hint and the red frames show where to act
    ex.CurStep = 1;
    FrmMain *f = Forms::get<FrmMain>();
    // Shown first, as the program shows it before the step is laid out
    // again: the step puts the keyboard where the candidate finds it (a
    // box shows its caret only when it has the keys).
    f->show();
    QCoreApplication::processEvents();
    // lay the steps out in order, so that kept pictures are those of the
    // earlier steps
    for (int s = 1; s <= step; ++s) {
        ex.CurStep = s;
        f->setData();
    }
    QCoreApplication::processEvents();
    f->TimerDisFK_Timer();
    QCoreApplication::processEvents();
    return f->grab().toImage();
}

} // namespace samplebank

// The candidate's record files as a damaged or hostile record folder may
// hold them, and any exercise state: the end of an exercise and the score
// report must leave every list whole (whole four-character codes) with
// exactly one flag per code, the results file in its 94 lines, and the
// progress file with at least one line per unit; nothing may crash.
#include "common/appstate.h"
#include "common/gbk.h"
#include "exercise/records.h"
#include "platform/fakes.h"
#include "platform/platform.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Input parts, in order: the record folder's bookmark list, bookmark
// flags, wrong list, wrong flags, saved random papers, results, progress,
// the wrong questions of paper slots 3 and 21, the data folder's paper
// list, and the exercise state (bytes read as numbers below).
const char *const Names[] = {"288862", "288872", "288863", "288873", "288891",
                             "288892", "288893", "182403", "182421"};
constexpr int FileCount = 9;

int byteAt(const QByteArray &b, int i)
{
    return i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
}

void check(bool ok)
{
    if (!ok)
        abort();
}

// A list and its flags after a writer has rewritten both.
void checkPaired(const QString &dir, const QString &listName, const QString &flagsName)
{
    const QString list = records::readFirstLine(dir + listName + ".mxy");
    const QString flags = records::readFirstLine(dir + flagsName + ".mxy");
    check(flags.size() == records::splitCodes(list).size());
}

bool anyCompleted(const ExerciseState &ex)
{
    for (int i = 1; i <= qBound(0, ex.QuestionCount, MaxQuestions); ++i)
        if (ex.QuestionState[i] >= 4)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A record the writers cannot use is named in a notice: a stand-in
    // takes it.
    static platform::FakePrompt prompt;
    platform::services().prompt = &prompt;
    prompt.questions.clear();
    const QList<QByteArray> parts = fuzz::parts(fuzz::bytes(data, size), FileCount + 2);
    static int run = 0;
    const QString dir = fuzz::folder() + QStringLiteral("/r%1/").arg(run++);
    QDir().mkpath(dir + "data");
    for (int i = 0; i < FileCount; ++i) {
        QFile f(dir + Names[i] + QStringLiteral(".mxy"));
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(parts[i]);
    }
    {
        QFile f(dir + "data/288891.mxy");
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(parts[FileCount]);
    }

    // The exercise state from the last part.
    const QByteArray s = parts[FileCount + 1];
    auto ex = std::make_unique<ExerciseState>();
    static const int modes[] = {0, 2, 5, 6, 8, 9, 10, 11, 12, 13, 14, 20};
    ex->ExerciseMode = modes[byteAt(s, 0) % 12];
    ex->QuestionCount = (byteAt(s, 1) << 8 | byteAt(s, 2)) % 520 - 10;
    ex->PaperNo = byteAt(s, 3) % 140 - 10;
    ex->SetIndex = byteAt(s, 4) % 140 - 10;
    const int unitCount = byteAt(s, 5) % 40;
    for (int i = 1; i <= MaxQuestions; ++i) {
        const int k = 6 + 2 * (i - 1);
        ex->QuestionCode[i] = byteAt(s, k) * 40 + byteAt(s, k + 1) % 40;
        ex->QuestionState[i] = byteAt(s, k + 1) % 8;
    }

    const bool agree = byteAt(s, 0) & 0x80;
    const auto endOfExercise = [&] {
        records::writeEndOfExercise(dir, *ex, unitCount, [agree] { return agree; });
        checkPaired(dir, "288862", "288872");
        check(records::readFirstLine(dir + "288862.mxy").size() % 4 == 0);
        if ((ex->ExerciseMode == 12 || ex->ExerciseMode == 13) && anyCompleted(*ex))
            checkPaired(dir, "288863", "288873");
        const int unit = ex->ExerciseMode == 20 ? ex->PaperNo : ex->SetIndex;
        if ((ex->ExerciseMode == 20 || ex->ExerciseMode == 6) && anyCompleted(*ex) && unit >= 0) {
            // Every unit's line, then the closing empty line.
            const QStringList lines = gbk::readLines(dir + "288893.mxy", filelimits::Kind::Record);
            check(lines.size() >= std::max(unitCount, unit + 1) + 1 && lines.last().isEmpty());
        }
    };
    const auto examRecords = [&] {
        records::writeExamRecords(dir, *ex, byteAt(s, 0) & 0x40,
                                  QStringLiteral("2024-01-01 00:00:00"),
                                  QStringLiteral("2024-01-01 01:00:00"));
        checkPaired(dir, "288862", "288872");
        checkPaired(dir, "288863", "288873");
        check(records::readFirstLine(dir + "288863.mxy").size() % 4 == 0);
        check(records::readFirstLine(dir + "288862.mxy").size() % 4 == 0);
        if (ex->SetIndex >= 0 && ex->SetIndex <= 30)
            check(gbk::readLines(records::resultsPath(dir), filelimits::Kind::Record).size() == 94);
    };
    // Either writer may meet the damaged files first.
    if (byteAt(s, 0) & 0x20) {
        examRecords();
        endOfExercise();
    } else {
        endOfExercise();
        examRecords();
    }
    const QStringList results = records::readResults(dir);
    check(results.size() == 100);
    QDir(dir).removeRecursively();
    return 0;
}

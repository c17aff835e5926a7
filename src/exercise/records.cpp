#include "records.h"

#include "common/appstate.h"
#include "common/gbk.h"
#include "common/textrules.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace records {

namespace {

constexpr int ResultEntries = 100;
constexpr int ResultSlotsWritten = 31; // slots 0..30, lines 1..93

QString inDir(const QString &dir, const QString &number)
{
    QString d = dir;
    if (!d.endsWith(u'/') && !d.endsWith(u'\\'))
        d += u'/';
    return d + number + QStringLiteral(".mxy");
}

bool marked(int state)
{
    return state == 2 || state == 3 || state == 6 || state == 7;
}

bool completed(int state)
{
    return state >= 4;
}

int questionCount(const ExerciseState &ex)
{
    return std::clamp(ex.QuestionCount, 0, MaxQuestions);
}

// A code as the lists hold it: four decimal digits. A piece of a damaged
// list that is anything else names no question and is left out.
bool isCode(const QString &piece)
{
    if (piece.size() != 4)
        return false;
    for (QChar c : piece)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// A code list with its flags line, read together so that they stay paired:
// the flags are fitted to the list first, then damaged pieces leave with
// their own flag.
struct PairedList
{
    QStringList codes;
    QString flags;
    QString search; // "_" + each code

    bool contains(const QString &code) const { return search.contains(code); }
    void append(const QString &code, QChar flag)
    {
        codes.append(code);
        flags += flag;
        search += u'_' + code;
    }
};

PairedList readPaired(const QString &listPath, const QString &flagsPath)
{
    const QStringList pieces = splitCodes(readFirstLine(listPath));
    const QString flags = fitFlags(readFirstLine(flagsPath), int(pieces.size()));
    PairedList list;
    for (qsizetype n = 0; n < pieces.size(); ++n)
        if (isCode(pieces[n]))
            list.append(pieces[n], flags[n]);
    return list;
}

// The flags follow only a list that was written: a failed write leaves the
// old pair as it was.
void writePaired(const QString &listPath, const QString &flagsPath, const PairedList &list)
{
    if (writeLine(listPath, list.codes.join(QString())))
        writeLine(flagsPath, list.flags);
}

// The line as it can be stored: a character GBK cannot hold (what a
// damaged byte decodes to) becomes "?", so one damaged line never keeps
// the rest of a file from being written.
QString storable(const QString &line)
{
    bool ok = true;
    const QByteArray bytes = gbk::encode(line, &ok);
    return ok ? line : gbk::decode(bytes);
}

// Codes of the set's completed questions.
QSet<QString> completedCodes(const ExerciseState &ex)
{
    QSet<QString> codes;
    for (int i = 1; i <= questionCount(ex); ++i)
        if (completed(ex.QuestionState[i]))
            codes.insert(codeText(ex.QuestionCode[i]));
    return codes;
}

} // namespace

QString folder()
{
    return app().cfg.ProgramDir + QStringLiteral("/ksdata/");
}

QString bookmarkPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288862"));
}

QString bookmarkFlagsPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288872"));
}

QString wrongListPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288863"));
}

QString wrongFlagsPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288873"));
}

QString resultsPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288892"));
}

QString progressPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288893"));
}

QString randomPaperPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288891"));
}

QString paperWrongPath(const QString &dir, int slot)
{
    // Two digits name the slot; a slot they cannot name has no file rather
    // than another slot's.
    if (slot < 0 || slot > 99)
        return QString();
    return inDir(dir, QStringLiteral("1824") + textrules::twoDigits(slot));
}

QString codeText(int code)
{
    return (QStringLiteral("0000") + QString::number(code)).right(4);
}

QStringList splitCodes(const QString &list)
{
    QStringList codes;
    for (qsizetype i = 0; i + 4 <= list.size(); i += 4)
        codes.append(list.mid(i, 4));
    return codes;
}

QString searchString(const QString &list)
{
    QString s;
    for (const QString &code : splitCodes(list))
        s += u'_' + code;
    return s;
}

QString fitFlags(const QString &flags, int count)
{
    QString out;
    for (int n = 0; n < count; ++n)
        out += n < flags.size() && flags[n] == u'T' ? u'T' : u'F';
    return out;
}

QString setT(const QString &line, int i)
{
    if (i < 1)
        return line;
    QString out = line;
    if (out.size() < i)
        out += QString(i - out.size(), u'F');
    out[i - 1] = u'T';
    return out;
}

QString scoreText(int completed)
{
    const int tenths = completed * 25;
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QString::number(tenths / 10) + QStringLiteral(".") + QString::number(tenths % 10);
}

QString readFirstLine(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QStringList lines = gbk::readLines(path);
    return lines.isEmpty() ? QString() : textrules::Trim(lines.first());
}

bool writeLine(const QString &path, const QString &line)
{
    if (path.isEmpty())
        return false;
    return gbk::writeLines(path, {line});
}

void addBookmarks(const QString &dir, const ExerciseState &ex)
{
    PairedList list = readPaired(bookmarkPath(dir), bookmarkFlagsPath(dir));
    // The list names each code once, also when the set holds a code twice.
    for (int i = 1; i <= questionCount(ex); ++i) {
        const QString code = codeText(ex.QuestionCode[i]);
        if (marked(ex.QuestionState[i]) && !list.contains(code) && isCode(code))
            list.append(code, u'F');
    }
    writePaired(bookmarkPath(dir), bookmarkFlagsPath(dir), list);
}

void dropBookmarks(const QString &dir, const ExerciseState &ex)
{
    const PairedList before = readPaired(bookmarkPath(dir), bookmarkFlagsPath(dir));
    QSet<QString> unmarked;
    for (int i = 1; i <= questionCount(ex); ++i)
        if (!marked(ex.QuestionState[i]))
            unmarked.insert(codeText(ex.QuestionCode[i]));
    PairedList after;
    for (qsizetype n = 0; n < before.codes.size(); ++n)
        if (!unmarked.contains(before.codes[n]))
            after.append(before.codes[n], before.flags[n]);
    writePaired(bookmarkPath(dir), bookmarkFlagsPath(dir), after);
}

void markReviewed(const QString &dir, const ExerciseState &ex)
{
    const int mode = ex.ExerciseMode;
    QString listPath;
    QString flagsPath;
    if (mode == 9 || mode == 10) {
        listPath = bookmarkPath(dir);
        flagsPath = bookmarkFlagsPath(dir);
    } else if (mode == 12 || mode == 13) {
        listPath = wrongListPath(dir);
        flagsPath = wrongFlagsPath(dir);
    } else {
        return;
    }
    // The set was composed from the list (all of it for 9 and 12, the
    // codes not yet reviewed for 10 and 13, in list order). A completed
    // question marks its own code, so the flags stay right even when the
    // composition had to leave out a code whose question is missing.
    PairedList list = readPaired(listPath, flagsPath);
    const QSet<QString> done = completedCodes(ex);
    for (qsizetype n = 0; n < list.codes.size(); ++n)
        if (done.contains(list.codes[n]))
            list.flags[n] = u'T';
    writePaired(listPath, flagsPath, list);
}

void writeProgress(const QString &dir, const ExerciseState &ex, int unitCount)
{
    const int mode = ex.ExerciseMode;
    if (mode != 20 && mode != 6)
        return;
    const int unit = mode == 20 ? ex.PaperNo : ex.SetIndex;
    if (unit < 0 || unit >= MaxQuestions)
        return;
    QStringList lines = gbk::readLines(progressPath(dir));
    // Only the lines up to the last one with flags are units; the file's
    // own closing empty line is not.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    while (lines.size() <= unit)
        lines.append(QString());
    if (mode == 20) {
        QString line;
        for (int i = 1; i <= questionCount(ex); ++i)
            line += completed(ex.QuestionState[i]) ? u'T' : u'F';
        lines[unit] = line;
    } else {
        for (int i = 1; i <= questionCount(ex); ++i)
            if (completed(ex.QuestionState[i]))
                lines[unit] = setT(lines[unit], ex.QuestionCode[i] % 100);
    }
    while (lines.size() < unitCount)
        lines.append(QString());
    lines.append(QString());
    for (QString &line : lines)
        line = storable(line);
    gbk::writeLines(progressPath(dir), lines);
}

void keepUncompletedWrong(const QString &dir, const ExerciseState &ex)
{
    const QString path = paperWrongPath(dir, ex.SetIndex);
    if (path.isEmpty())
        return;
    // Question n of the review set is code n of this file; a completed
    // question takes its own code out.
    const QSet<QString> done = completedCodes(ex);
    QString kept;
    for (const QString &code : splitCodes(readFirstLine(path)))
        if (isCode(code) && !done.contains(code))
            kept += code;
    writeLine(path, kept);
}

ExamOutcome scoreExam(const ExerciseState &ex)
{
    ExamOutcome out;
    for (int i = 1; i <= std::min(questionCount(ex), 40); ++i) {
        const bool done = completed(ex.QuestionState[i]);
        out.done.append(done);
        if (done)
            ++out.completed;
        else if (const QString code = codeText(ex.QuestionCode[i]); isCode(code))
            out.paperWrongLine += code;
    }
    return out;
}

void addWrongQuestions(const QString &dir, const QString &wrongLine)
{
    PairedList list = readPaired(wrongListPath(dir), wrongFlagsPath(dir));
    for (const QString &code : splitCodes(wrongLine))
        if (isCode(code) && !list.contains(code))
            list.append(code, u'F');
    writePaired(wrongListPath(dir), wrongFlagsPath(dir), list);
}

QStringList readResults(const QString &dir)
{
    QStringList entries;
    for (int line = 1; line <= ResultEntries; ++line) {
        switch (line % 3) {
        case 1:
            entries.append(QStringLiteral("您还未考试！"));
            break;
        case 2:
            entries.append(QStringLiteral("0"));
            break;
        default:
            entries.append(QStringLiteral("E"));
        }
    }
    const QStringList lines = gbk::readLines(resultsPath(dir));
    for (qsizetype i = 0; i < lines.size() && i < ResultEntries; ++i)
        entries[i] = lines[i];
    return entries;
}

bool writeResults(const QString &dir, const QStringList &entries)
{
    QStringList lines;
    for (const QString &entry : entries.mid(0, ResultSlotsWritten * 3))
        lines.append(storable(entry));
    lines.append(QString());
    return gbk::writeLines(resultsPath(dir), lines);
}

void recordResult(const QString &dir, int slot, bool scored, const QString &startTime,
                  int completed, const QString &now)
{
    if (slot < 0 || slot >= ResultSlotsWritten)
        return;
    QStringList entries = readResults(dir);
    const int k = slot * 3;
    if (scored) {
        entries[k] = startTime;
        const double best = textrules::Val(entries[k + 1]);
        if (completed * 2.5 > best)
            entries[k + 1] = scoreText(completed);
    } else {
        entries[k] = now;
    }
    writeResults(dir, entries);
}

void writeEndOfExercise(const QString &dir, const ExerciseState &ex, int unitCount,
                        const std::function<bool()> &askDropCompleted)
{
    bool anyCompleted = false;
    for (int i = 1; i <= questionCount(ex); ++i)
        anyCompleted = anyCompleted || completed(ex.QuestionState[i]);
    const int mode = ex.ExerciseMode;
    if (anyCompleted) {
        writeProgress(dir, ex, unitCount);
        markReviewed(dir, ex);
    }
    if (mode < 9 || mode > 11)
        addBookmarks(dir, ex);
    dropBookmarks(dir, ex);
    if (anyCompleted && mode == 2 && askDropCompleted && askDropCompleted())
        keepUncompletedWrong(dir, ex);
}

ExamOutcome writeExamRecords(const QString &dir, const ExerciseState &ex, bool scored,
                             const QString &startTime, const QString &now)
{
    addBookmarks(dir, ex);
    const ExamOutcome outcome = scoreExam(ex);
    writeLine(paperWrongPath(dir, ex.SetIndex), outcome.paperWrongLine);
    addWrongQuestions(dir, outcome.paperWrongLine);
    recordResult(dir, ex.SetIndex, scored, startTime, outcome.completed, now);
    return outcome;
}

QString timeText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace records

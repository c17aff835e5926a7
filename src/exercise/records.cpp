#include "records.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/textrules.h"
#include "platform/platform.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace records {

namespace {

constexpr int ResultEntries = 100;
constexpr int ResultSlotsWritten = 31; // slots 0..30, lines 1..93

const QString PaperGoneExam = QStringLiteral("本次考试的得分和未完成的题目无处记录，没有保存。");
const QString PaperGoneReview = QStringLiteral("它的未完成题目记录没有改动。");

// The file name in the folder dir (ending with a separator or not).
QString inFolder(const QString &dir, const QString &name)
{
    QString d = dir;
    if (!d.endsWith(u'/') && !d.endsWith(u'\\'))
        d += u'/';
    return d + name;
}

QString inDir(const QString &dir, const QString &number)
{
    return inFolder(dir, number + QStringLiteral(".mxy"));
}

bool marked(int state)
{
    return state == 2 || state == 3 || state == 6 || state == 7;
}

bool completed(int state)
{
    return state >= 4;
}

// Completed during the exercise: not yet when it opened.
bool completedSinceOpening(const ExerciseState &ex, int i)
{
    return completed(ex.QuestionState[i]) && !completed(ex.OpenedState[i]);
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

// Reads a list and its flags for a change; false (nothing to build on) when
// either file cannot be read.
bool readPaired(Change &change, const QString &listPath, const QString &flagsPath, PairedList *list)
{
    QString listLine;
    QString flagsLine;
    if (!change.readFirstLine(listPath, &listLine) || !change.readFirstLine(flagsPath, &flagsLine))
        return false;
    const QStringList pieces = splitCodes(listLine);
    const QString flags = fitFlags(flagsLine, int(pieces.size()));
    for (qsizetype n = 0; n < pieces.size(); ++n)
        if (isCode(pieces[n]))
            list->append(pieces[n], flags[n]);
    return true;
}

// The list and its flags land together.
void writePaired(Change &change, const QString &listPath, const QString &flagsPath,
                 const PairedList &list)
{
    change.writeLine(listPath, list.codes.join(QString()));
    change.writeLine(flagsPath, list.flags);
}

// Carries a change out; what kept any of it from landing is told, and so
// is a change that the next start completes. True when it landed or is to.
bool land(Change &change)
{
    const safefile::Landed landed = change.commit();
    if (landed == safefile::Landed::Recorded) {
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"),
                           pendingMessage(change.troubleText()));
    } else if (change.hasTroubles()) {
        tellTrouble(change.troubleText());
    }
    return landed != safefile::Landed::NotDone;
}

// Codes of the questions completed during the exercise.
QSet<QString> completedCodes(const ExerciseState &ex)
{
    QSet<QString> codes;
    for (int i = 1; i <= questionCount(ex); ++i)
        if (completedSinceOpening(ex, i))
            codes.insert(codeText(ex.QuestionCode[i]));
    return codes;
}

// The saved random papers' slots.
bool isRandomSlot(int slot)
{
    return slot >= FirstRandomSlot && slot < FirstRandomSlot + RandomSlots;
}

// Finds the slot of the paper the exercise opened on among the saved papers
// as they stand now (*slot -1 when it is saved no more): a change that waited
// may have added or deleted a random paper since, moving the others. A fixed
// paper's slot, and a slot whose paper is not known, stay as they are. False
// when the saved papers cannot be read (named in the change's troubles).
bool findPaperSlot(Change &change, const QString &dir, const ExerciseState &ex, int *slot)
{
    *slot = ex.SetIndex;
    if (!isRandomSlot(ex.SetIndex) || ex.SavedPaper.isEmpty())
        return true;
    QStringList papers;
    if (!change.readLines(randomPaperPath(dir), &papers)) {
        *slot = -1;
        return false;
    }
    *slot = savedPaperSlot(papers, ex.SavedPaper, ex.SetIndex);
    return true;
}

void tellPaperGone(const QString &what)
{
    if (platform::Prompt *prompt = platform::services().prompt)
        prompt->inform(nullptr, QStringLiteral("系统提示"),
                       QStringLiteral("这套随机试卷已不在保存的随机试卷中：%1").arg(what));
}

} // namespace

QString folderOf(const QString &programDir)
{
    // Joined as written: ".." after a link is left for the system to read.
    return programDir + QStringLiteral("/ksdata/");
}

QString folder()
{
    return folderOf(app().cfg.ProgramDir);
}

QString installationLock(const QString &programDir)
{
    return folderOf(programDir) + QStringLiteral("examsim.lock");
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

QString inputMethodPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288890"));
}

QString updateListPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("288895"));
}

QString advertPath(const QString &dir)
{
    return inDir(dir, QStringLiteral("170100"));
}

QString runLogPath(const QString &dir, const QDateTime &started)
{
    return inFolder(dir, started.toString(u"yyyyMMddHHmmss") + QStringLiteral(".txt"));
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

QString storable(const QString &line)
{
    bool ok = true;
    const QByteArray bytes = gbk::encode(line, &ok);
    return ok ? line : gbk::decode(bytes);
}

int savedPaperSlot(const QStringList &papers, const QString &paper, int slot)
{
    // The saved papers end at the first empty line, as the home page lists
    // them.
    int listed = 0;
    while (listed < RandomSlots && listed < papers.size() &&
           !textrules::Trim(papers[listed]).isEmpty())
        ++listed;
    const auto holds = [&](int n) { return textrules::Trim(papers[n]) == paper; };
    if (const int was = slot - FirstRandomSlot; was >= 0 && was < listed && holds(was))
        return slot;
    for (int n = 0; n < listed; ++n)
        if (holds(n))
            return FirstRandomSlot + n;
    return -1;
}

QString scoreText(int completed)
{
    const int tenths = completed * 25;
    if (tenths % 10 == 0)
        return QString::number(tenths / 10);
    return QString::number(tenths / 10) + QStringLiteral(".") + QString::number(tenths % 10);
}

safefile::Found readLines(const QString &path, QStringList *lines, QString *why)
{
    lines->clear();
    if (path.isEmpty())
        return safefile::Found::Missing;
    QByteArray bytes;
    const safefile::Found found =
        safefile::readRegular(datapath::resolve(path), filelimits::Kind::Record, &bytes, why);
    *lines = gbk::splitLines(gbk::decode(bytes));
    return found;
}

QString readFirstLine(const QString &path)
{
    QStringList lines;
    readLines(path, &lines);
    return lines.isEmpty() ? QString() : textrules::Trim(lines.first());
}

bool writeLine(const QString &path, const QString &line)
{
    if (path.isEmpty())
        return false;
    Change change;
    change.writeLine(path, line);
    return land(change);
}

bool Change::readLines(const QString &path, QStringList *lines)
{
    lines->clear();
    if (path.isEmpty())
        return true;
    QByteArray bytes;
    if (!m_files.read(path, &bytes))
        return false;
    *lines = gbk::splitLines(gbk::decode(bytes));
    return true;
}

bool Change::readFirstLine(const QString &path, QString *line)
{
    QStringList lines;
    const bool ok = readLines(path, &lines);
    *line = lines.isEmpty() ? QString() : textrules::Trim(lines.first());
    return ok;
}

void Change::writeLines(const QString &path, const QStringList &lines)
{
    if (path.isEmpty())
        return;
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    bool ok = true;
    const QByteArray bytes = gbk::encode(text, &ok);
    if (!ok) {
        m_files.fail(path, QStringLiteral("要写入的内容含有GBK编码无法表示的字符，没有写入"));
        return;
    }
    m_files.write(path, bytes);
}

void Change::writeLine(const QString &path, const QString &line)
{
    writeLines(path, {line});
}

bool Change::copy(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    QByteArray bytes;
    bool exists = false;
    if (!m_files.read(from, &bytes, &exists))
        return false;
    if (exists)
        m_files.write(to, bytes);
    else
        m_files.remove(to);
    return true;
}

QString troubleMessage(const QString &troubleText)
{
    // A change recorded before and not finished, or given up, is named by
    // its intent, whose line says what stands of its files: nothing more is
    // claimed of them here.
    if (troubleText.contains(safefile::intentName() + QStringLiteral("”")))
        return QStringLiteral("练习记录没有保存：\r\n%1\r\n\r\n请检查记录文件夹。")
            .arg(troubleText);
    return QStringLiteral("以下记录文件无法使用，它们没有改动：\r\n%1\r\n\r\n"
                          "有关的练习记录没有保存。请检查记录文件夹中的这些文件。")
        .arg(troubleText);
}

QString pendingMessage(const QString &troubleText)
{
    return QStringLiteral("练习记录的修改没有全部完成，下次启动时会接着完成：\r\n%1\r\n\r\n"
                          "请检查记录文件夹中的这些文件。")
        .arg(troubleText);
}

void tellTrouble(const QString &troubleText)
{
    if (troubleText.isEmpty())
        return;
    if (platform::Prompt *prompt = platform::services().prompt)
        prompt->inform(nullptr, QStringLiteral("系统提示"), troubleMessage(troubleText));
}

namespace {

// A list and its flags that a change may have left one as it leaves them
// and the other as before (or either not known) no longer say whose flag is
// whose: the flags go back to not reviewed for every code the list holds,
// rather than be trusted. Says which lists were put right.
safefile::Mended mendPairs(const safefile::Left &left)
{
    // 0 as before (or not named), 1 as the change leaves it, 2 not known.
    const auto stateOf = [&left](const QString &name) {
        const auto named = [&name](const QStringList &files) {
            return files.contains(name, Qt::CaseInsensitive);
        };
        return named(left.notKnown) ? 2 : named(left.newFiles) ? 1 : 0;
    };
    const struct
    {
        const char *list;
        const char *flags;
        const char *what;
    } pairs[] = {{"288862", "288872", "书签"}, {"288863", "288873", "错题"}};
    QStringList mended;
    QStringList notMended;
    for (const auto &pair : pairs) {
        const QString list = QString::fromLatin1(pair.list);
        const QString flags = QString::fromLatin1(pair.flags);
        const int listState = stateOf(list + QStringLiteral(".mxy"));
        const int flagsState = stateOf(flags + QStringLiteral(".mxy"));
        if (listState == flagsState && listState != 2)
            continue;
        const QString what = QString::fromUtf8(pair.what);
        QStringList lines;
        QString why;
        if (readLines(inDir(left.folder, list), &lines, &why) == safefile::Found::Refused) {
            notMended.append(
                QStringLiteral("%1的复习标记无法确定，也无法改为未复习（“%2”%3）")
                    .arg(what, QDir::toNativeSeparators(inDir(left.folder, list)), why));
            continue;
        }
        const int codes = int(splitCodes(textrules::Trim(lines.value(0))).size());
        if (gbk::writeLines(inDir(left.folder, flags), {QString(codes, u'F')}, &why))
            mended.append(what);
        else
            notMended.append(
                QStringLiteral("%1的复习标记无法确定，也无法改为未复习（%2）").arg(what, why));
    }
    QStringList done;
    if (!mended.isEmpty())
        done.append(QStringLiteral("%1的复习标记无法确定，已全部改为未复习")
                        .arg(mended.join(QStringLiteral("和"))));
    done.append(notMended);
    return {done.join(QStringLiteral("。")), notMended.isEmpty()};
}

} // namespace

safefile::IntentRule intentRule()
{
    const auto allows = [](bool remove, const QString &target) {
        // Names as the record folder holds them, in any letter case (a file
        // found under another case is written under its own name).
        static const QRegularExpression written(
            QStringLiteral("^(28886[23]|28887[23]|28889[123]|1824[0-9]{2})\\.mxy$"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression removed(QStringLiteral("^1824[0-9]{2}\\.mxy$"),
                                                QRegularExpression::CaseInsensitiveOption);
        if (!written.match(target).hasMatch())
            return QStringLiteral("“%1”不是记录文件").arg(target);
        if (remove && !removed.match(target).hasMatch())
            return QStringLiteral("记录文件“%1”不会被删除").arg(target);
        return QString();
    };
    // The rule reads nothing, and only changes of records keep their intent
    // in the record folder: what it refuses, no later start accepts.
    return {allows,
            filelimits::Kind::Record,
            filelimits::Kind::RecordIntent,
            /*replacesUnreadable=*/false,
            mendPairs,
            /*refusesForGood=*/true};
}

bool finishChanges(const QString &dir)
{
    const safefile::Left left = safefile::finishLeftChange(datapath::resolve(dir), intentRule());
    // The change stays recorded, with its new files, for a later start:
    // no record is saved until it is finished, since each would be made
    // from files it is still to replace.
    // Review flags that could not be put back to not reviewed may belong
    // to other questions: the records are not simply usable as they stand.
    const QString use =
        left.mendedWhole
            ? QStringLiteral("这些记录文件按现在的内容使用。如有疑问，请检查记录文件夹。")
            : QStringLiteral("这些记录文件按现在的内容使用，但上面没能改好的复习标记可能对不上"
                             "题目：请检查记录文件夹。");
    const QString text = safefile::noticeOf(
        left,
        {.waiting = QStringLiteral("上次练习记录的修改没有完成：\r\n%1。\r\n\r\n"
                                   "下次启动时会再试着完成它；在它完成之前，练习记录不能保存。"
                                   "如果每次启动都这样，请检查记录文件夹。"),
         .givenUp =
             QStringLiteral("上次练习记录的修改没有完成，也无法再完成：\r\n%1。\r\n\r\n") + use,
         .unproven =
             QStringLiteral("上次练习记录的修改其余的部分已经完成，但有的文件无法确定是否已经改好："
                            "\r\n%1。\r\n\r\n") +
             use});
    if (!text.isEmpty())
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"), text);
    return left.state != safefile::Left::State::Waiting;
}

void markBookmarked(const QString &dir, ExerciseState &ex)
{
    const QString marked = searchString(readFirstLine(bookmarkPath(dir)));
    for (int n = 1; n <= questionCount(ex); ++n)
        if (!marked.isEmpty() && marked.contains(u'_' + codeText(ex.QuestionCode[n])))
            ex.QuestionState[n] += 2;
    ex.OpenedState = ex.QuestionState;
}

namespace {

// The writers below stage their files in a change; a writer that cannot
// read one of its files stages nothing, so what it would have made without
// that file is never written.

// What an exercise changed of the bookmarks: the codes the rules append
// (in question order, each once) and the codes they take out, had the list
// stayed as the exercise opened on it. A code was bookmarked then when a
// question of it was marked as the exercise opened (every question of a
// bookmarked code is). The rules append the codes of marked questions the
// list does not hold and, when they drop (drops), take out the codes of
// questions not marked: a code some question leaves unmarked is appended
// and taken out again, so it is not appended at all.
struct BookmarkChange
{
    QStringList added;
    QSet<QString> removed;
};

BookmarkChange bookmarkChange(const ExerciseState &ex, bool adds, bool drops)
{
    QSet<QString> openedMarked;
    QSet<QString> unmarked;
    for (int i = 1; i <= questionCount(ex); ++i) {
        const QString code = codeText(ex.QuestionCode[i]);
        if (marked(ex.OpenedState[i]))
            openedMarked.insert(code);
        if (!marked(ex.QuestionState[i]))
            unmarked.insert(code);
    }
    BookmarkChange change;
    for (int i = 1; adds && i <= questionCount(ex); ++i) {
        const QString code = codeText(ex.QuestionCode[i]);
        if (marked(ex.QuestionState[i]) && isCode(code) && !openedMarked.contains(code) &&
            !(drops && unmarked.contains(code)) && !change.added.contains(code))
            change.added.append(code);
    }
    if (drops)
        for (const QString &code : std::as_const(unmarked))
            if (openedMarked.contains(code))
                change.removed.insert(code);
    return change;
}

// The change applied to the bookmarks as they stand: a bookmark that came
// while the exercise ran stays, and one that went stays gone.
void changeBookmarksIn(Change &change, const QString &dir, const BookmarkChange &what)
{
    PairedList before;
    if (!readPaired(change, bookmarkPath(dir), bookmarkFlagsPath(dir), &before))
        return;
    PairedList after;
    for (qsizetype n = 0; n < before.codes.size(); ++n)
        if (!what.removed.contains(before.codes[n]))
            after.append(before.codes[n], before.flags[n]);
    for (const QString &code : what.added)
        if (!after.contains(code))
            after.append(code, u'F');
    writePaired(change, bookmarkPath(dir), bookmarkFlagsPath(dir), after);
}

void markReviewedIn(Change &change, const QString &dir, const ExerciseState &ex)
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
    // codes not yet reviewed for 10 and 13, in list order). A question
    // completed in the exercise marks its own code, so the flags stay right
    // even when the composition had to leave out a code whose question is
    // missing, or when the list changed since. One completed when the
    // exercise opened was reviewed already: its flag stays as it stands.
    PairedList list;
    if (!readPaired(change, listPath, flagsPath, &list))
        return;
    const QSet<QString> done = completedCodes(ex);
    for (qsizetype n = 0; n < list.codes.size(); ++n)
        if (done.contains(list.codes[n]))
            list.flags[n] = u'T';
    writePaired(change, listPath, flagsPath, list);
}

void writeProgressIn(Change &change, const QString &dir, const ExerciseState &ex, int unitCount)
{
    const int mode = ex.ExerciseMode;
    if (mode != 20 && mode != 6)
        return;
    const int unit = mode == 20 ? ex.PaperNo : ex.SetIndex;
    if (unit < 0 || unit >= MaxQuestions)
        return;
    QStringList lines;
    if (!change.readLines(progressPath(dir), &lines))
        return;
    // Only the lines up to the last one with flags are units; the file's
    // own closing empty line is not.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    while (lines.size() <= unit)
        lines.append(QString());
    if (mode == 20) {
        // The line holds one flag per question of the set, "T" for a
        // completed one. The exercise opened on the unit's flags, so what it
        // changed is the questions completed since: each sets its flag on
        // the line as it stands, and every other flag stays as it is there.
        QString line = fitFlags(lines[unit], questionCount(ex));
        for (int i = 1; i <= questionCount(ex); ++i)
            if (completedSinceOpening(ex, i))
                line[i - 1] = u'T';
        lines[unit] = line;
    } else {
        for (int i = 1; i <= questionCount(ex); ++i)
            if (completedSinceOpening(ex, i))
                lines[unit] = setT(lines[unit], ex.QuestionCode[i] % 100);
    }
    while (lines.size() < unitCount)
        lines.append(QString());
    lines.append(QString());
    for (QString &line : lines)
        line = storable(line);
    change.writeLines(progressPath(dir), lines);
}

// False when the paper is saved no more: no file of it is left to change.
bool keepUncompletedWrongIn(Change &change, const QString &dir, const ExerciseState &ex)
{
    int slot = -1;
    if (!findPaperSlot(change, dir, ex, &slot))
        return true;
    if (slot < 0 && isRandomSlot(ex.SetIndex))
        return false;
    const QString path = paperWrongPath(dir, slot);
    if (path.isEmpty())
        return true;
    // Question n of the review set is code n of this file; a completed
    // question takes its own code out.
    QString line;
    if (!change.readFirstLine(path, &line))
        return true;
    const QSet<QString> done = completedCodes(ex);
    QString kept;
    for (const QString &code : splitCodes(line))
        if (isCode(code) && !done.contains(code))
            kept += code;
    change.writeLine(path, kept);
    return true;
}

void addWrongQuestionsTo(Change &change, const QString &dir, const QString &wrongLine)
{
    PairedList list;
    if (!readPaired(change, wrongListPath(dir), wrongFlagsPath(dir), &list))
        return;
    for (const QString &code : splitCodes(wrongLine))
        if (isCode(code) && !list.contains(code))
            list.append(code, u'F');
    writePaired(change, wrongListPath(dir), wrongFlagsPath(dir), list);
}

QStringList defaultResults()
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
    return entries;
}

// The 100 entries of the results file, its lines over the defaults; false
// when the file cannot be read.
bool readResultsIn(Change &change, const QString &dir, QStringList *entries)
{
    *entries = defaultResults();
    QStringList lines;
    if (!change.readLines(resultsPath(dir), &lines))
        return false;
    for (qsizetype i = 0; i < lines.size() && i < ResultEntries; ++i)
        (*entries)[i] = lines[i];
    return true;
}

void writeResultsIn(Change &change, const QString &dir, const QStringList &entries)
{
    QStringList lines;
    for (const QString &entry : entries.mid(0, ResultSlotsWritten * 3))
        lines.append(storable(entry));
    lines.append(QString());
    change.writeLines(resultsPath(dir), lines);
}

void recordResultIn(Change &change, const QString &dir, int slot, bool scored,
                    const QString &startTime, int completed, const QString &now)
{
    if (slot < 0 || slot >= ResultSlotsWritten)
        return;
    QStringList entries;
    if (!readResultsIn(change, dir, &entries))
        return;
    const int k = slot * 3;
    if (scored) {
        entries[k] = startTime;
        const double best = textrules::Val(entries[k + 1]);
        if (completed * 2.5 > best)
            entries[k + 1] = scoreText(completed);
    } else {
        entries[k] = now;
    }
    writeResultsIn(change, dir, entries);
}

} // namespace

void addBookmarks(const QString &dir, const ExerciseState &ex)
{
    Change change;
    changeBookmarksIn(change, dir, bookmarkChange(ex, true, false));
    land(change);
}

void dropBookmarks(const QString &dir, const ExerciseState &ex)
{
    Change change;
    changeBookmarksIn(change, dir, bookmarkChange(ex, false, true));
    land(change);
}

void markReviewed(const QString &dir, const ExerciseState &ex)
{
    Change change;
    markReviewedIn(change, dir, ex);
    land(change);
}

void writeProgress(const QString &dir, const ExerciseState &ex, int unitCount)
{
    Change change;
    writeProgressIn(change, dir, ex, unitCount);
    land(change);
}

void keepUncompletedWrong(const QString &dir, const ExerciseState &ex)
{
    Change change;
    const bool saved = keepUncompletedWrongIn(change, dir, ex);
    land(change);
    if (!saved)
        tellPaperGone(PaperGoneReview);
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
    Change change;
    addWrongQuestionsTo(change, dir, wrongLine);
    land(change);
}

QStringList readResults(const QString &dir)
{
    Change change;
    QStringList entries;
    readResultsIn(change, dir, &entries);
    return entries;
}

bool writeResults(const QString &dir, const QStringList &entries)
{
    Change change;
    writeResultsIn(change, dir, entries);
    return land(change);
}

void recordResult(const QString &dir, int slot, bool scored, const QString &startTime,
                  int completed, const QString &now)
{
    Change change;
    recordResultIn(change, dir, slot, scored, startTime, completed, now);
    land(change);
}

void writeEndOfExercise(const QString &dir, const ExerciseState &ex, int unitCount,
                        const std::function<bool()> &askDropCompleted)
{
    bool anyCompleted = false;
    for (int i = 1; i <= questionCount(ex); ++i)
        anyCompleted = anyCompleted || completed(ex.QuestionState[i]);
    const int mode = ex.ExerciseMode;
    // One change: after a kill at any moment the files are all as before the
    // exercise or all as after it.
    Change change;
    if (anyCompleted) {
        writeProgressIn(change, dir, ex, unitCount);
        markReviewedIn(change, dir, ex);
    }
    changeBookmarksIn(change, dir, bookmarkChange(ex, mode < 9 || mode > 11, true));
    bool saved = true;
    if (anyCompleted && mode == 2 && askDropCompleted && askDropCompleted())
        saved = keepUncompletedWrongIn(change, dir, ex);
    land(change);
    if (!saved)
        tellPaperGone(PaperGoneReview);
}

ExamOutcome writeExamRecords(const QString &dir, ExerciseState &ex, bool scored,
                             const QString &startTime, const QString &now)
{
    Change change;
    changeBookmarksIn(change, dir, bookmarkChange(ex, true, false));
    ExamOutcome outcome = scoreExam(ex);
    // The latest-exam file, the wrong list and the result time of one exam
    // land together: a results file or latest-exam file that cannot be read
    // keeps the other from landing alone. They go to the paper's slot as
    // the saved papers stand now; a paper saved no more has none.
    int slot = -1;
    const bool papersRead = findPaperSlot(change, dir, ex, &slot);
    QStringList results;
    QString latest;
    if (slot < 0) {
        addWrongQuestionsTo(change, dir, outcome.paperWrongLine);
    } else if (readResultsIn(change, dir, &results) &&
               change.readFirstLine(paperWrongPath(dir, slot), &latest)) {
        change.writeLine(paperWrongPath(dir, slot), outcome.paperWrongLine);
        addWrongQuestionsTo(change, dir, outcome.paperWrongLine);
        recordResultIn(change, dir, slot, scored, startTime, outcome.completed, now);
    }
    outcome.slot = slot;
    // The marks the exam was handed in with are bookmarks now: a review of
    // its questions goes on from there (the report takes none out, so one
    // unmarked in the exam is still a bookmark too).
    if (land(change))
        for (int i = 1; i <= questionCount(ex); ++i)
            if (marked(ex.QuestionState[i]) && !marked(ex.OpenedState[i]))
                ex.OpenedState[i] += 2;
    if (papersRead && slot < 0 && ex.SetIndex >= 0)
        tellPaperGone(PaperGoneExam);
    return outcome;
}

QString timeText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace records

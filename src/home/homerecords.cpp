/*
 * Reads and rebuilds the home page's question-bank paper list and record files as lists of lines,
 * with results kept as triples of lines per slot (slot s at entries 3s..3s+2). The pure helpers
 * parse counts, pad progress flags, lay out captions, pick a panel's starting row or kind, draw
 * random papers and shift saved papers and results between slots. The stage functions read files
 * through a records::Change, rebuild the lines with these helpers and stage the writes and copies
 * back into the same change. Saved random papers take slots 20 and up, and their latest-exam
 * records and result triples move slot by slot alongside them.
 */
#include "home/homerecords.h"

#include "common/gbk.h"
#include "common/textrules.h"
#include "exercise/records.h"

#include <QList>
#include <QSet>

using textrules::Mid;
using textrules::numericInt;
using textrules::Trim;

namespace homerecords {

int paperCountOf(const QString &line1)
{
    // Mid is 1-based here, so the two characters after the first of the trimmed line give the
    // number.
    return numericInt(Mid(Trim(line1), 1, 2));
}

int unitCountOf(const QString &line1)
{
    return numericInt(Mid(Trim(line1), 3, 2));
}

int randomPaperCount(const QStringList &lines)
{
    // Counting stops at the first blank line or at 15 lines, whichever comes first, so an empty
    // list gives 0.
    int count = 0;
    for (const QString &line : lines) {
        if (count >= 15 || Trim(line).isEmpty())
            break;
        ++count;
    }
    return count;
}

std::array<int, 26> unitCounts(const QString &countLine)
{
    std::array<int, 26> counts{};
    // k walks the 1-based start of each pair (1, 3, 5, …), so unit u reads characters 2u+1 and
    // 2u+2; units past the line's end stay 0.
    for (int k = 1, u = 0; k <= countLine.size() && u < 26; k += 2, ++u) {
        const QString pair = Mid(countLine, k, 2);
        // The number the two characters begin with; a pair beginning with
        // no digit is 0.
        counts[u] = (pair[0] >= u'0' && pair[0] <= u'9') ? textrules::ValInt(pair) : 0;
    }
    return counts;
}

QStringList normalizeProgress(const QStringList &stored, const std::array<int, 26> &counts)
{
    QStringList lines;
    // A unit missing from stored starts as an empty entry and so becomes all "F".
    for (int u = 0; u < ProgressLines; ++u) {
        // A flag is "T" or "F": anything else in a damaged line is a question
        // not learned yet.
        QString entry = stored.value(u);
        for (QChar &c : entry)
            if (c != u'T')
                c = u'F';
        const int count = qMax(0, counts[u]);
        // Example: entry "TX" with count 4 becomes "TF" then "TF" + "FF" = "TFFF"; "TTTTT" with
        // count 3 is cut to "TTT"; a negative count gives an empty line.
        lines.append(entry.left(count) + QString(qMax(0, count - int(entry.size())), u'F'));
    }
    return lines;
}

QString rowCaption(int unit, const QString &name)
{
    // The trailing blanks make sure the width limit is reached before the text runs out, so the
    // final return is only a fallback.
    const QString text = QString::number(unit + 1) + u'.' + name + QString(7 + 64, u' ');
    int width = 0;
    for (int k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        // A character that GBK encodes in one byte takes one column, any other takes two.
        width += gbk::encode(QString(c)).size() == 1 ? 1 : 2;
        if (width >= 24) {
            QString caption = text.left(k + 1);
            // At exactly 24 columns one more column is added: the next character when it is
            // single-byte, otherwise a blank, so a double-byte character is never split. If a
            // double-byte character carries the width from 23 to 25, the caption ends there.
            if (width == 24) {
                const QChar next = k + 1 < text.size() ? text[k + 1] : QChar(u' ');
                caption += gbk::encode(QString(next)).size() == 1 ? next : QChar(u' ');
            }
            return caption;
        }
    }
    return text;
}

int lastSprintSlot(int paperCount)
{
    // Example: 9 fixed papers give slot 3; any count outside 4..15 gives 7.
    if (paperCount >= 4 && paperCount <= 7)
        return 1;
    if (paperCount >= 8 && paperCount <= 11)
        return 3;
    if (paperCount >= 12 && paperCount <= 15)
        return 5;
    return 7;
}

QStringList resultEntries(const QStringList &fileLines)
{
    QStringList entries;
    for (int i = 1; i <= ResultEntries; ++i) {
        // Lines read replace the defaults; an untaken slot's triple defaults to the message, "0"
        // and "E".
        if (i <= fileLines.size())
            entries.append(fileLines[i - 1]);
        else if (i % 3 == 1)
            entries.append(QStringLiteral("您还未考试！"));
        else if (i % 3 == 2)
            entries.append(QStringLiteral("0"));
        else
            entries.append(QStringLiteral("E"));
    }
    return entries;
}

int wrongCodeCount(const QString &line)
{
    // Integer division: a trimmed line of 10 characters counts 2 codes.
    return int(Trim(line).size() / 4);
}

int chooseUnitRow(const std::function<int(int)> &total, const std::function<int(int)> &open,
                  int unitCount)
{
    int row = 49;
    // The walk stops at the empty row after the last unit at the latest
    // (its total is 0), so it never runs past the rows.
    while (row < 49 + MaxUnitRows) {
        ++row;
        const int u = row - 50;
        double t = total(u);
        double o = open(u);
        // A unit with no questions is given a ratio of 1, so it always ends the walk.
        if (t == 0)
            t = o = 10;
        if (o / t > 0.2)
            break;
    }
    // Clamping to the last unit also maps a unit count of 0 to row 49.
    if (row > unitCount + 49)
        row = unitCount + 49;
    return row;
}

int choosePaperKind(const QStringList &results, int lastSprint)
{
    bool allGood = true;
    int k = 0;
    do {
        ++k;
        // Index 3k+1 is the middle line of slot k's triple, the score. The do-while checks slot 1
        // even when lastSprint is below 1.
        if (numericInt(results.value(3 * k + 1)) < 75)
            allGood = false;
    } while (allGood && k < lastSprint);
    return allGood ? 29 : 28;
}

QString unitCodes(int unit, const QString &progress, QChar want)
{
    QString codes;
    for (int i = 1; i <= progress.size() && i <= 99; ++i)
        if (progress[i - 1] == want)
            codes += textrules::twoDigits(unit) + textrules::twoDigits(i);
    return codes;
}

RecordParts splitRecord(const QString &codes, const QString &flags)
{
    RecordParts parts;
    for (int i = 1; i <= flags.size(); ++i) {
        // Flag i takes the i-th four-character code; flags beyond the codes add whatever Mid
        // returns for that position.
        const QString code = Mid(codes, 4 * i - 3, 4);
        if (flags[i - 1] == u'T')
            parts.reviewed += code;
        else
            parts.notReviewed += code;
    }
    return parts;
}

RecordLines clearRecord(const QString &codes, const QString &flags, int filter)
{
    const RecordParts parts = splitRecord(codes, flags);
    RecordLines kept;
    if (filter == 1) {
        kept.codes = parts.reviewed;
        // For whole codes the length is a multiple of 4, so this is the code count; filter 3 (or
        // any other value) keeps nothing.
        kept.flags = QString(int(textrules::roundHalfEven(kept.codes.size() / 4.0)), u'T');
    } else if (filter == 2) {
        kept.codes = parts.notReviewed;
        kept.flags = QString(int(textrules::roundHalfEven(kept.codes.size() / 4.0)), u'F');
    }
    return kept;
}

QString drawRandomPaper(const QList<int> &counts, const std::function<double()> &random)
{
    // Items have two digits: a unit offers at most 99 questions.
    QList<int> usable;
    int available = 0;
    for (int n : counts) {
        // Counts are clamped to 0..99 first, so available is exactly the number of distinct codes
        // that can exist, and the fallback below can always reach 40.
        usable.append(qBound(0, n, 99));
        available += usable.last();
    }
    if (usable.isEmpty() || available < PaperCodes)
        return QString();
    const auto whole = [&random](int modulus) {
        // The draw is floor(random × 1000) mod modulus, the random value clamped below 1 so the
        // product stays under 1000.
        return int(qBound(0.0, random(), 0.999999999) * 1000) % modulus;
    };
    QSet<QString> drawn;
    QString paper;
    // Each code is drawn as unit first, item second; a repeat draws again.
    // Should the draws keep repeating (a bank barely larger than a paper),
    // the remaining codes are taken in order after many tries, so the draw
    // always ends.
    constexpr int MaxTries = 20000;
    int tries = 0;
    while (drawn.size() < PaperCodes && tries < MaxTries) {
        ++tries;
        const int unit = whole(int(usable.size()));
        // A unit with no questions can still be picked; such a draw only uses up a try.
        if (usable[unit] == 0)
            continue;
        const int item = whole(usable[unit]) + 1;
        const QString code = textrules::twoDigits(unit) + textrules::twoDigits(item);
        if (drawn.contains(code))
            continue;
        drawn.insert(code);
        paper += code;
    }
    // Taking units and items in order fills any codes still missing after MaxTries, skipping those
    // already drawn.
    for (int unit = 0; unit < usable.size() && drawn.size() < PaperCodes; ++unit) {
        for (int item = 1; item <= usable[unit] && drawn.size() < PaperCodes; ++item) {
            const QString code = textrules::twoDigits(unit) + textrules::twoDigits(item);
            if (!drawn.contains(code)) {
                drawn.insert(code);
                paper += code;
            }
        }
    }
    return paper;
}

QStringList papersAfterNew(const QStringList &old, const QString &paper)
{
    QStringList lines{paper};
    for (int n = 0; n < 9; ++n)
        lines.append(old.value(n));
    return lines;
}

QStringList resultsAfterNew(const QStringList &entries, const QString &time)
{
    // With 100 entries this is slots 0..19, the new slot 20, then old slots 20..28 (entries
    // 60..86): 90 lines.
    QStringList lines = entries.mid(0, 60);
    lines << time << QStringLiteral("0") << QStringLiteral("E");
    lines += entries.mid(60, 27);
    return lines;
}

QStringList papersAfterDelete(const QStringList &old, int slot, int count)
{
    QStringList entries;
    for (int n = 0; n < 15 && n < old.size(); ++n) {
        entries.append(old[n]);
        // The blank line itself is still collected before the loop stops.
        if (Trim(old[n]).isEmpty())
            break;
    }
    QStringList kept;
    for (int n = 1; n <= count; ++n)
        if (n != slot - 19)
            kept.append(entries.value(n - 1));
    return kept;
}

QStringList resultsAfterDelete(const QStringList &entries, int slot, int count)
{
    QStringList lines = entries;
    for (int i = slot; i <= count + 18; ++i)
        for (int k = 0; k < 3; ++k)
            lines[3 * i + k] = entries.value(3 * (i + 1) + k);
    return lines.mid(0, 90);
}

void stageNewPaper(records::Change &change, const QString &dir, const QString &paper,
                   const QString &time, QStringList *results)
{
    QStringList papers;
    QStringList resultLines;
    change.readLines(records::randomPaperPath(dir), &papers);
    change.readLines(records::resultsPath(dir), &resultLines);
    // Papers are counted from what the change read, not from what the page showed.
    const int randomCount = qMin(randomPaperCount(papers), RandomSlots);
    change.writeLines(records::randomPaperPath(dir), papersAfterNew(papers, paper));
    const QStringList entries = resultEntries(resultLines);
    if (results)
        *results = entries;
    QStringList lines = resultsAfterNew(entries, time);
    // The appended empty line gives the file a final line break when written.
    lines.append(QString());
    for (QString &line : lines)
        line = records::storable(line);
    change.writeLines(records::resultsPath(dir), lines);
    // The saved papers' latest-exam records move one slot on with them; the
    // record of the paper that drops out (slot 29) goes. A slot without a
    // record leaves the next one without one too.
    for (int i = qMin(randomCount, RandomSlots - 1); i >= 1; --i)
        change.copy(records::paperWrongPath(dir, 19 + i), records::paperWrongPath(dir, 20 + i));
    change.writeLine(records::paperWrongPath(dir, 20), QString());
}

bool stageDeletePaper(records::Change &change, const QString &dir, int listedSlot,
                      const QString &paper)
{
    QStringList papers;
    QStringList resultLines;
    change.readLines(records::randomPaperPath(dir), &papers);
    change.readLines(records::resultsPath(dir), &resultLines);
    const int randomCount = qMin(randomPaperCount(papers), RandomSlots);
    const int slot = records::savedPaperSlot(papers, Trim(paper), listedSlot);
    if (slot < 0)
        return false;
    papers = papersAfterDelete(papers, slot, randomCount);
    papers.append(QString());
    change.writeLines(records::randomPaperPath(dir), papers);
    // Going upward, each slot is overwritten only after its own record has been copied down a
    // slot.
    for (int i = slot; i <= randomCount + 18; ++i)
        change.copy(records::paperWrongPath(dir, i + 1), records::paperWrongPath(dir, i));
    QStringList lines = resultsAfterDelete(resultEntries(resultLines), slot, randomCount);
    lines.append(QString());
    for (QString &line : lines)
        line = records::storable(line);
    change.writeLines(records::resultsPath(dir), lines);
    return true;
}

bool stageClear(records::Change &change, const QString &dir, bool bookmarks, int filter)
{
    const QString codePath = bookmarks ? records::bookmarkPath(dir) : records::wrongListPath(dir);
    const QString flagPath =
        bookmarks ? records::bookmarkFlagsPath(dir) : records::wrongFlagsPath(dir);
    QString codeLine;
    QString flagLine;
    // Short-circuiting means the flags file is not read when the code line is missing or empty.
    if (!change.readFirstLine(codePath, &codeLine) || codeLine.isEmpty() ||
        !change.readFirstLine(flagPath, &flagLine) || flagLine.isEmpty())
        return false;
    const RecordLines kept = clearRecord(codeLine, flagLine, filter);
    change.writeLine(codePath, kept.codes);
    change.writeLine(flagPath, kept.flags);
    return true;
}

} // namespace homerecords

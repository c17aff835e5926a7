#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include "exercise/records.h"

// The home page's reading and rewriting of the question bank's paper list
// and of the candidate's record files, as plain functions over their lines.
namespace homerecords {

constexpr int MaxUnitRows = 20;    // unit rows of the units panel
constexpr int ProgressLines = 25;  // lines the progress file is written with
constexpr int ResultEntries = 100; // lines of the results file that are read
constexpr int PaperCodes = 40;     // questions of a paper
// Saved random papers (slots 20..29).
constexpr int RandomSlots = records::RandomSlots;

// Line 1 of the paper list, trimmed: characters 1-2 the number of fixed
// papers, 3-4 the number of units.
int paperCountOf(const QString &line1);
int unitCountOf(const QString &line1);

// The saved random papers: the lines before the first blank one, at most
// 15 read; the count is what the build counts (0..15).
int randomPaperCount(const QStringList &lines);

// Line 2 of the paper list: two digits per unit, unit 0 first; units 0..25.
std::array<int, 26> unitCounts(const QString &countLine);

// The progress lines of units 0..24, each cut or padded with "F" to its
// unit's count (however many questions it has); a character other than "T"
// or "F" reads as "F".
QStringList normalizeProgress(const QStringList &stored, const std::array<int, 26> &counts);

// A unit row's caption: number, ".", the name and blanks, cut to 25 columns
// (a double-byte character counts 2).
QString rowCaption(int unit, const QString &name);

// The last sprint paper's slot for a number of fixed papers.
int lastSprintSlot(int paperCount);

// The 100 entries of the results file (index 0 is line 1): an untaken
// slot's defaults, overwritten by the lines read (at most 100).
QStringList resultEntries(const QStringList &fileLines);

// The number of codes in a latest-exam line (its length / 4).
int wrongCodeCount(const QString &line);

// The units panel's choice of a unit row when it opens: the first unit of
// which more than a fifth is not yet learned (a unit without questions
// stops the walk), else the last unit; 49 when there is no unit.
// total(u) and open(u) read the unit table's columns 2 and 3.
int chooseUnitRow(const std::function<int(int)> &total, const std::function<int(int)> &open,
                  int unitCount);

// The papers panel's kind when it opens: 28 (sprint) when a sprint slot
// 1..lastSprint has a best score below 75, else 29 (mock).
int choosePaperKind(const QStringList &results, int lastSprint);

// A unit's questions with flag want ("T" learned, "F" not yet) as a list of
// four-digit codes in item order.
QString unitCodes(int unit, const QString &progress, QChar want);

// A record of codes with one flag per code, split into its reviewed ("T")
// and not yet reviewed parts; a code without a flag is in neither.
struct RecordParts
{
    QString reviewed;
    QString notReviewed;
};
RecordParts splitRecord(const QString &codes, const QString &flags);

// What is kept of a record after clearing part filter (1 not yet reviewed,
// 2 reviewed, 3 everything): the kept codes and one flag per code.
struct RecordLines
{
    QString codes;
    QString flags;
};
RecordLines clearRecord(const QString &codes, const QString &flags, int filter);

// Draws a paper of 40 different codes: for each, a unit (among the units
// that have questions) and an item inside it; a code drawn before is drawn
// again. counts[u] is unit u's number of questions (only items 1..99 have
// codes). Returns an empty string when the units cannot supply 40 different
// questions. random() gives numbers in [0, 1).
QString drawRandomPaper(const QList<int> &counts, const std::function<double()> &random);

// The saved random papers after a new one: the new paper and the first nine
// lines that stood before (missing lines empty): ten lines.
QStringList papersAfterNew(const QStringList &old, const QString &paper);

// The results after a new random paper: slots 0..19 unchanged, slot 20 the
// time, "0" and "E", slots 21..29 the old slots 20..28. 90 lines.
QStringList resultsAfterNew(const QStringList &entries, const QString &time);

// The saved random papers after deleting slot (20..19 + count): the papers
// that stay, in order (count - 1 lines).
QStringList papersAfterDelete(const QStringList &old, int slot, int count);

// The results after deleting random slot: the later random slots move up one
// slot each. 90 lines.
QStringList resultsAfterDelete(const QStringList &entries, int slot, int count);

// ---- the home page's changes of the record folder ---------------------
// Each stages the whole of one command's record change in change, reading
// the files through it; the caller commits it unless some file could not be
// read (change.hasTroubles()). dir is the record folder.

// A new random paper saved as the newest: the saved papers and the results
// move one slot on (slot 29 drops out), the latest-exam records likewise,
// and the new paper's own record is empty. The saved papers are counted as
// the change reads them (a change that waited may have added or deleted
// one since the page counted them). time: the results' time of the new
// slot. *results (when given) takes the 100 result entries read before the
// change.
void stageNewPaper(records::Change &change, const QString &dir, const QString &paper,
                   const QString &time, QStringList *results = nullptr);

// The deletion of a saved random paper, paper its codes as the page listed
// it in listedSlot: the later papers move up one slot each with their
// latest-exam records and results. The paper is looked for among the saved
// papers as the change reads them, in listedSlot first: a change that
// waited may have moved it since. False, with nothing staged, when it is
// saved no more.
bool stageDeletePaper(records::Change &change, const QString &dir, int listedSlot,
                      const QString &paper);

// Clearing part filter (1 not yet reviewed, 2 reviewed, 3 all) of the
// bookmarks (or of the wrong questions): the codes and their flags together.
// False, with nothing staged, when the code line or the flags line is empty
// or cannot be read.
bool stageClear(records::Change &change, const QString &dir, bool bookmarks, int filter);

} // namespace homerecords

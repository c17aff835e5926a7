#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "common/safefile.h"

struct ExerciseState;

// The candidate's record files in the record folder: bookmarks and their
// review flags, the wrong-question list and its flags, the questions left
// not completed in the latest exam of each paper, the paper results and the
// learning progress of each unit. Every file is GBK text with CR LF line
// ends, read whole immediately before it is changed and written back whole
// through a safe write, so an interrupted write leaves the old file.
//
// A code list is one line of four-digit question codes back to back; a
// flags line holds one "T"/"F" per code of its list, in the same order.
//
// An exercise reads the records as it opens and writes them at its end; a
// change of records that waited for its finish may land in between (the
// first change that reads the folder finishes it). So an exercise's writers
// apply only what the exercise changed (marks added and removed, questions
// completed, the exam of one paper) to the files as they stand.
namespace records {

// The saved random papers: paper slots 20..29.
constexpr int FirstRandomSlot = 20;
constexpr int RandomSlots = 10;

// The record folder of the installation in programDir: programDir +
// "/ksdata/". The one place its name is joined.
QString folderOf(const QString &programDir);
// The record folder of the running installation (Settings::ProgramDir).
QString folder();

// The lock that keeps a second copy of the installation in programDir out:
// every start of it, from the home page or straight on a question set,
// claims this one file of its record folder.
QString installationLock(const QString &programDir);

// Paths of the files inside a record folder (dir ends with a separator or
// not; both work).
QString bookmarkPath(const QString &dir);      // 288862
QString bookmarkFlagsPath(const QString &dir); // 288872
QString wrongListPath(const QString &dir);     // 288863
QString wrongFlagsPath(const QString &dir);    // 288873
QString resultsPath(const QString &dir);       // 288892
QString progressPath(const QString &dir);      // 288893
QString randomPaperPath(const QString &dir);   // 288891 (the home page's saved random papers)
QString inputMethodPath(const QString &dir);   // 288890 (the bar's input method choice)
QString updateListPath(const QString &dir);    // 288895 (the update list as last fetched)
QString advertPath(const QString &dir);        // 170100 (the home page's advertisement)
// The run log of a run started at started ("yyyyMMddHHmmss.txt").
QString runLogPath(const QString &dir, const QDateTime &started);
// "1824" + the paper slot as two digits; empty for a slot outside 0..99.
QString paperWrongPath(const QString &dir, int slot);

// ---- text rules -------------------------------------------------------

// A question code as four digits: the last four characters of "0000" +
// the code's decimal text (5 -> "0005", 1203 -> "1203").
QString codeText(int code);

// The codes of a list: its length / 4 four-character pieces.
QStringList splitCodes(const QString &list);

// "_" + code for every code of the list ("0102" "0305" -> "_0102_0305"):
// a four-digit code found in it can only be a whole entry.
QString searchString(const QString &list);

// The flags line brought to exactly count characters: a longer one is cut,
// a shorter one padded with "F"; any flag but "T" reads as "F" (not
// reviewed).
QString fitFlags(const QString &flags, int count);

// Position i (1-based) of a flags or progress line set to "T". A line too
// short for the position is first padded with "F", so the "T" lands on the
// entry it belongs to.
QString setT(const QString &line, int i);

// The line as it can be stored: a character GBK cannot hold (what a damaged
// byte decodes to) becomes "?", so one damaged line never keeps the rest of
// a file from being written.
QString storable(const QString &line);

// The slot of the saved random paper whose codes are paper (spaces
// trimmed), among the saved papers' lines (slot 20 first, ending at the
// first empty line): slot when it holds them, so that of two papers alike
// each keeps its own, else the first that does; -1 when none does.
int savedPaperSlot(const QStringList &papers, const QString &paper, int slot);

// The score of an exam, 2.5 points per completed question, as its shortest
// decimal text ("0", "37.5", "100").
QString scoreText(int completed);

// ---- reading and writing ----------------------------------------------

// A record file's lines. Only a regular file of the record folder is read:
// a link (wherever it points), a folder, a pipe or a device in its place is
// refused, as is a file that cannot be read or is larger than a record can
// be; *why then says what is wrong.
// A missing file has no lines.
safefile::Found readLines(const QString &path, QStringList *lines, QString *why = nullptr);

// The first line of a single-line file with leading and trailing spaces
// trimmed; a missing, empty or refused file reads as "".
QString readFirstLine(const QString &path);

// Writes a single-line file: the line and CR LF. False (old file kept)
// when it cannot be written.
bool writeLine(const QString &path, const QString &line);

// What a change of records may name: new contents of the candidate's
// record files (bookmarks and wrong questions with their flags, results,
// saved random papers, learning progress, the latest exams "1824" + slot)
// and removals of latest-exam files only, as a paper's slot is emptied.
// Anything else, the lock and the intent above all, is refused.
safefile::IntentRule intentRule();

// A change of several record files that lands whole or not at all (see
// safefile::Change), over GBK lines. A file that cannot be read is never
// rewritten by it.
class Change
{
public:
    Change() : m_files(intentRule()) {}

    // The lines as the change sees them; false when the file is there but
    // cannot be read (then named in the troubles).
    bool readLines(const QString &path, QStringList *lines);
    // The first line, trimmed of spaces; "" for a missing or empty file.
    bool readFirstLine(const QString &path, QString *line);
    // Each line followed by CR LF. A line GBK cannot hold keeps the whole
    // change from landing.
    void writeLines(const QString &path, const QStringList &lines);
    void writeLine(const QString &path, const QString &line);
    // The file from over the file to, byte for byte; a missing from takes
    // to away. False when from cannot be read.
    bool copy(const QString &from, const QString &to);

    safefile::Landed commit() { return m_files.commit(); }
    bool hasTroubles() const { return m_files.hasTroubles(); }
    QString troubleText() const { return m_files.troubleText(); }

private:
    safefile::Change m_files;
};

// The candidate's notice that record files could not be used and were left
// as they were: the troubles of a change, one file a line. Where an earlier
// change that waited or was given up is among them, only that the records
// were not saved.
QString troubleMessage(const QString &troubleText);
// Shows it in the system's notice (nothing when there is no trouble).
void tellTrouble(const QString &troubleText);
// The candidate's notice that a change of records stopped halfway and is
// completed at the next start: its troubles, one file a line.
QString pendingMessage(const QString &troubleText);

// Finishes a record change that a killed run left half done and removes the
// temporary files of writes that were cut short, in the record folder dir.
// Runs where the program holds the installation's lock, before the records
// are read. A change that waits, was given up (see
// safefile::finishLeftChange) or was carried out without proof of every
// file is told to the candidate in the system's notice. False when a change
// still waits: no record may be written until it is finished.
bool finishChanges(const QString &dir);

// The mark an exercise starts with: every question of the set whose code
// the bookmarks of the record folder dir hold is marked (QuestionState + 2).
// The states are then those the exercise opens with (OpenedState): the
// last step of opening an exercise on the records.
void markBookmarked(const QString &dir, ExerciseState &ex);

// ---- the writers of an exercise's end and of the score report ---------
// Each takes the exercise state it reads (QuestionCount, QuestionCode,
// QuestionState, OpenedState, ExerciseMode, PaperNo, SetIndex, SavedPaper)
// and a record folder. "Marked" and "completed" below say what changed
// since the exercise opened: a question marked when it opened and marked
// still adds nothing, one completed when it opened completes nothing.

// Appends to the bookmarks every question of the set that was marked
// during the exercise and is not bookmarked (each code once, in question
// order), then fits the bookmark flags to the list.
void addBookmarks(const QString &dir, const ExerciseState &ex);

// Removes from the bookmarks every code of the set that was marked when the
// exercise opened and of which a question is not marked now, each together
// with its flag.
void dropBookmarks(const QString &dir, const ExerciseState &ex);

// Review flags after a bookmark or wrong-question practice (modes 9, 10,
// 12, 13): questions of the set completed during it make their codes' flags
// "T". Modes 9/12 hold the whole list in order (question i is code i);
// modes 10/13 hold the codes whose flag is not "T", in order. Other modes
// change nothing.
void markReviewed(const QString &dir, const ExerciseState &ex);

// Learning progress after a unit practice: mode 20 makes the line of unit
// PaperNo one flag per question of the set, "T" for each question completed
// during the practice and the line's own flag for every other one; mode 6
// sets "T" at the item of every question completed during it on the line
// of unit SetIndex. Writes as many unit lines as the larger of unitCount
// and the lines the file holds (up to its last non-empty line), then an
// empty line. Other modes change nothing.
void writeProgress(const QString &dir, const ExerciseState &ex, int unitCount);

// Mode 2 (wrong questions of one paper), after the candidate agreed: the
// paper's wrong-question file keeps code n only when question n of the set
// was not completed during the review. The file is that of slot SetIndex,
// or of the slot where the saved random paper SavedPaper stands now; a
// random paper saved no more has none (the candidate is told).
void keepUncompletedWrong(const QString &dir, const ExerciseState &ex);

// The score of an exam: the questions of the set (at most 40; fewer when
// the bank lacked some of the paper's codes), each named by its own
// question code. Slots beyond the set count for nothing.
struct ExamOutcome
{
    int completed = 0;
    QString paperWrongLine; // codes of the not-completed questions, in paper order
    QList<bool> done;       // entry i-1 for question i, one per question of the set
    int slot = -1;          // the paper slot its records went to (-1: none)
};
ExamOutcome scoreExam(const ExerciseState &ex);

// Appends the codes of wrongLine that the wrong list does not hold yet,
// then fits the wrong-question flags to the list.
void addWrongQuestions(const QString &dir, const QString &wrongLine);

// The results file read as 100 entries: the defaults by line number
// ("您还未考试！", "0", "E" for lines 3k+1, 3k+2, 3k+3), then the file's
// lines over them from the top; lines after the 100th are not read.
QStringList readResults(const QString &dir);

// Writes entries of slots 0..30 (lines 1..93), then an empty line.
bool writeResults(const QString &dir, const QStringList &entries);

// Records an attempt at paper slot: its time line takes startTime, and the
// best score takes score when it is higher than the stored one. An attempt
// that is not to be scored (scored false) takes the time now and leaves the
// best score. Slots outside 0..30 are not recorded.
void recordResult(const QString &dir, int slot, bool scored, const QString &startTime,
                  int completed, const QString &now);

// ---- the whole of each writer --------------------------------------------

// The records the end of an exercise writes, by ExerciseMode: progress
// (20, 6), review flags (9, 10, 12, 13) and, for mode 2 when
// askDropCompleted() agrees, the paper's wrong questions, all only when
// some question of the set is completed; then the bookmarks in every mode
// (added unless the set is itself bookmarks, 9..11; dropped always). A code
// that the adding would append and the dropping take out again is left
// alone.
void writeEndOfExercise(const QString &dir, const ExerciseState &ex, int unitCount,
                        const std::function<bool()> &askDropCompleted);

// The records of a submitted exam: new bookmarks, the wrong list and its
// flags, the paper's wrong-question file and the paper's result. scored
// false (the candidate looked at an answer) leaves the best score and
// records the time now instead of the start time. Questions that are no
// paper's (SetIndex below 0) write no paper's file or result. The paper's
// slot is SetIndex, or for a saved random paper the slot where SavedPaper
// stands now; one saved no more gets no file or result (the candidate is
// told). Once they are recorded, the marks of the exam are bookmarks in
// ex.OpenedState too: a review of the exam's questions changes them from
// there.
ExamOutcome writeExamRecords(const QString &dir, ExerciseState &ex, bool scored,
                             const QString &startTime, const QString &now);

// Time text of the results file: "yyyy-MM-dd hh:mm:ss".
QString timeText(const QDateTime &t);

} // namespace records

#pragma once

#include <QString>
#include <QStringList>

namespace safefile {
struct IntentRule;
}

// The files of a question set and the first step line of each question.
namespace questionset {

// Steps of a question: the number in characters 5-6 of its task line.
int stepCount(const QString &taskLine);

// The task text of a task line as the question bar shows it: from
// character 7, each "|" a line break; in the picture variant ("picture" in
// characters 7-13) the text from character 20 as stored.
QString taskText(const QString &taskLine);

// QuestionFirstLine from the task lines: entry 1 is 1, each next entry adds
// the previous question's step count; the scan stops at the end or at a line
// that is empty after trimming spaces. Sets QuestionCount to the questions
// scanned and returns it.
int buildFirstLines(const QStringList &taskLines);

// The files of question set number setNo in dataDir: step file "2888" + the
// two-digit number, task file the number + 50, and the step text file.
struct SetFiles
{
    QString steps;
    QString tasks;
    QString stepTexts;
};
SetFiles setFiles(const QString &dataDir, int setNo);

// Names the files of question set number setNo in dataDir (step file "2888"
// + the two-digit number, task file the number + 50, the step text file),
// reads the task file and builds the first lines. Starts at question 1,
// step 1. Returns the number of questions (0 when the task file is missing
// or empty).
int openSet(const QString &dataDir, int setNo);

// A unit's own questions are the set 20 + unit.
int openUnit(const QString &dataDir, int unit);

// The most units a bank can have (their files are sets 20 to 39).
constexpr int MaxBankUnits = 20;

// The sets a composition writes: 0 to 19. From 20 on the numbers name the
// units' own files, and past 39 the task file's number names other files of
// the bank (the step texts, the paper list, the installed version).
constexpr int ComposedSets = 20;

// Composes question set setNo (0 to ComposedSets - 1) in dataDir from a list of four-digit
// question codes (unit in two digits from 0, item in two digits from 1,
// back to back): for each code in list order its task line from the unit's
// task file (288870 + unit) and its block of step records from the unit's
// step file (288820 + unit) are copied byte for byte into the set's task
// file (288850 + setNo) and step file (288800 + setNo), both written whole,
// CR LF, as one change (safefile::Change): a kill at any moment leaves
// both files old or both new, once the next start has finished what it
// left (finishComposition). A code whose unit files or item do not exist,
// whose question has no steps or whose step block is cut short, or whose
// unit is past the bank's UnitCount (past 20 units when it is not known), is left out
// and reported in the run log; at most MaxQuestions questions are taken. Sets QuestionCount and
// QuestionCode[1..] to the questions written and returns their number. A
// list that yields no question writes nothing and changes nothing (0). A set
// that cannot be written gives 0 and changes nothing either (both files stay
// as they were), and *writeError then names the file and what failed (it is
// left empty otherwise).
int composeSet(const QString &dataDir, const QString &codes, int setNo,
               QString *writeError = nullptr);

// What a composition may write: the two files of a composed set, new
// content only. An old set file that cannot be read is replaced all the
// same: a set's files are rewritten from scratch at every composition.
safefile::IntentRule intentRule();

// Finishes a composition that a killed run left half done in dataDir and
// removes what writes cut short left there. Only under the installation's
// lock, before any set is composed. False (with *problem naming the intent
// and why) when one was found that could not be finished: nothing of it was
// done then, and it waits for a later start, or, when none could finish it,
// it was given up (see safefile::finishLeftChange).
bool finishComposition(const QString &dataDir, QString *problem = nullptr);

// The same at a start, for the installation in programDir: a composition
// that waits, was given up or was carried out without proof of every file
// is told to the candidate in the system's notice.
void finishCompositionAtStart(const QString &dataDir, const QString &programDir);

} // namespace questionset

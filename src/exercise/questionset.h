#pragma once

#include <QString>
#include <QStringList>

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

// Names the files of question set number setNo in dataDir (step file "2888"
// + the two-digit number, task file the number + 50, the step text file),
// reads the task file and builds the first lines. Starts at question 1,
// step 1. Returns the number of questions (0 when the task file is missing
// or empty).
int openSet(const QString &dataDir, int setNo);

// A unit's own questions are the set 20 + unit.
int openUnit(const QString &dataDir, int unit);

} // namespace questionset

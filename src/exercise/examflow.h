#pragma once

#include <QString>

// The frame of a mock exam around the question bar: the log-on opens it,
// the two submit confirmations close it, and the score report is shown
// exactly once per exam, whatever the order of time-up, submit and the
// confirmations.
namespace examflow {

// The log-on has ended: the exam can be handed in (once).
void examStarted();
// True while the exam can still be handed in.
bool handInOpen();
// Takes the exam's one hand-in: true the first time after examStarted(),
// false afterwards.
bool takeHandIn();

// The submit confirmations: the first one modally, then, when the candidate
// accepts it, the second one. Returns once both are closed. The question
// bar's submit command and its time-up run this.
void confirmSubmit();

// The question bar's side of the flow.
// After the log-on: the bar reloads question 1 and the simulated window and
// the bar are shown.
void showExamQuestions();
// Back from a confirmation: the bar docks at the simulated window's lower
// right corner and shows.
void backToExam();
// The final submission: the clock stops and shows the full 50 minutes.
void barHandedIn();
// A review from the score report: the score report has closed; the
// simulated window loads afresh and the bar, docked at its lower right,
// reloads question 1 with the practice buttons; the clock stays off.
void reopenQuestions();
// The home page comes back; returnButton is the home command to repeat.
void showHomePage(int returnButton);

// The application's title: ProInfo 0 and 9, "——", the module's name, "模块".
QString applicationTitle();

} // namespace examflow

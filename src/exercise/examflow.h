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
// right corner and shows (while the exam's window is there).
void backToExam();
// Hands the exam in, once, whatever led here (the final confirmation or the
// clock): every window of the exam closes first, the bar hides and takes no
// command until a review shows it again, and the score report opens. False
// when there was nothing left to hand in.
bool handIn();
// A review from the score report: the score report has closed; the
// simulated window loads afresh and the bar, docked at its lower right,
// reloads question 1 with the practice buttons; the clock stays off.
void reopenQuestions();
// The home page comes back; returnButton is the home command to repeat.
void showHomePage(int returnButton);

// The application's title: ProInfo 0 and 9, "——", the module's name, "模块".
QString applicationTitle();

} // namespace examflow

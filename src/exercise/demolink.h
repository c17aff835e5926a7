#pragma once

// The question bar's demonstration command and the operation tip's
// see-the-answer-now play the current question in the demonstration window;
// its end hands the question back to the bar.
namespace exercise {

// Installs hooks().startDemonstration: the program does it once at start.
void installDemonstrationPlayer();

// Stops a demonstration that is running (the exam it belongs to has been
// handed in); nothing when none runs.
void stopDemonstration();

} // namespace exercise

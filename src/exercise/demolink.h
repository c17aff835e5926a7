#pragma once

// The question bar's demonstration command and the operation tip's
// see-the-answer-now play the current question in the demonstration window;
// its end hands the question back to the bar.
namespace exercise {

// Installs hooks().startDemonstration: the program does it once at start.
void installDemonstrationPlayer();

} // namespace exercise

#pragma once

#include <QString>

#include <functional>

// Where the exercise flow hands over to windows of other layers, which the
// program installs at start (the exercise layer never includes them).
namespace exercise {

struct ExerciseHooks
{
    // The end of an exercise (and the score report's return command) shows
    // the home page; returnButton is the home command to repeat, 0 none.
    std::function<void(int returnButton)> showHomePage;

    // Shows the demonstration player on the current question, whose text is
    // questionText; the question bar and the simulated window are hidden by
    // then. The player hands the question back through
    // FrmTm::demonstrationEnded(). Unset: there is no player, and the
    // question comes straight back.
    std::function<void(const QString &questionText)> startDemonstration;

    // Shows the first submit confirmation modally and returns once it is
    // closed. The final submission calls FrmTm::examHandedIn(). Unset: there
    // is nothing to confirm, and the bar comes back docked.
    std::function<void()> showSubmitConfirmation;
};

ExerciseHooks &hooks();

} // namespace exercise

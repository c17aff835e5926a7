#pragma once

#include "common/twips.h"

#include <QRect>

// What the simulated window tells the question bar that floats over it. The
// bar registers itself while it exists; without one the window works alone
// (the tools and the tests that drive only the window).
class QuestionBarLink
{
public:
    virtual ~QuestionBarLink() = default;

    // The window loaded or was dragged by a title strip: the bar puts its
    // lower right corner on the window's (the window's rectangle in twips).
    virtual void dockTo(const TwipsRect &window) = 0;
    // A step was laid out or advanced: the bar stays above the window.
    virtual void raiseTopmost() = 0;
    // The current question reached its last step.
    virtual void questionCompleted() = 0;
    // Where the bar stands on the screen, in pixels; empty while it is not
    // shown.
    virtual QRect screenArea() const { return {}; }
    // The bar loads the question again in a moment, which lays the step out
    // once more: keys held for the step wait for that layout.
    virtual bool reloadPending() const { return false; }
};

namespace engine {

// The bar the simulated window talks to, or nullptr.
QuestionBarLink *questionBar();
void setQuestionBar(QuestionBarLink *bar);
// Forgets bar if it is the one registered (a bar going away).
void releaseQuestionBar(QuestionBarLink *bar);

} // namespace engine

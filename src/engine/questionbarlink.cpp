/*
 * Keeps the one registered question bar in a file-local pointer; releasing clears it only when it
 * matches.
 */
#include "questionbarlink.h"

namespace engine {

namespace {
QuestionBarLink *g_bar = nullptr;
}

QuestionBarLink *questionBar()
{
    return g_bar;
}

void setQuestionBar(QuestionBarLink *bar)
{
    g_bar = bar;
}

void releaseQuestionBar(QuestionBarLink *bar)
{
    if (g_bar == bar)
        g_bar = nullptr;
}

} // namespace engine

/*
 * Holds the single set of hooks, created on first use and shared by every caller.
 */
#include "exercisehooks.h"

namespace exercise {

ExerciseHooks &hooks()
{
    static ExerciseHooks h;
    return h;
}

} // namespace exercise

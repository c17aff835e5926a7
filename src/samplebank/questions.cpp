// The question table of the sample bank: its units in order. Each unit's
// questions stand in a file of their own named by the unit (unit0.cpp for
// the questions u0q1, u0q2, ...).

#include "bank.h"
#include "questionkit.h"

namespace samplebank {

void addSampleQuestions(BankBuilder &b)
{
    using namespace kit;
    for (void (*addUnit)(BankBuilder &) :
         {addUnit0, addUnit1, addUnit2, addUnit3, addUnit4, addUnit5, addUnit6, addUnit7, addUnit8,
          addUnit9, addUnit10, addUnit11, addUnit12, addUnit13})
        addUnit(b);
}

} // namespace samplebank

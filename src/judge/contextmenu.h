#pragma once

class StepRecord;

namespace judge {

// The step's context-menu code: the action code's number, or 6000 + the
// last three digits of an "A" code; a menu reference "R" + four digits or
// "RA" + three digits at column 86 replaces it.
int menuCode(const StepRecord &rec);

} // namespace judge

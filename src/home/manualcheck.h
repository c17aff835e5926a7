#pragma once

#include <QString>

// The road for manual checks: the simulated window and the question bar opened
// straight on a question set of a data folder, without the splash and the home
// page, as a practice whose end writes the installation's records.
namespace manualcheck {

struct Options
{
    QString programDir; // the installation (its ksdata/ holds the records)
    int set = 20;       // the question set, 20 + unit for a unit's own files
    int exerciseMode = 20;
    int examMode = 2;
    int question = 1;
    int step = 1;
};

// Claims the installation's lock (platform::services().instance), finishes a
// record change a killed run left half done, opens the set and starts the
// exercise from the candidate's records as the home page would: the unit's
// learning progress and the bookmarks' marks. False, after telling the
// candidate why, when it cannot start: another copy of the installation runs,
// the set is no unit's own (20 + unit) or it is damaged; nothing is written
// then. With exerciseMode 0 or 8 the unit's questions are a timed exam,
// handed in as a mock exam is but recorded as no paper's.
bool openQuestionSet(const QString &dataDir, const Options &options);

} // namespace manualcheck

#pragma once

// A long test run as several parts side by side: ctest starts the same
// executable once a part, EXAMSIM_TEST_PART=k/n naming the part (k from 1
// to n), and each part runs every n-th case of the test from its k-th on (a
// case is one row of one test function, counted in the order they run).
// Without the variable every case runs.
//
// With EXAMSIM_TEST_PART_LIST set too, the part runs no case: it names on
// standard error each case it would run ("testparts: function tag"), for a
// check that the parts together run every case of the test once.
namespace testparts {

// Called once a case, first thing in the test's init(): false for a case
// that another part runs, which the test then skips. Cases given the same
// group run in one part, the part the first of them falls to: cases that
// share a costly set-up of their own then pay for it once.
bool ours(const char *group = nullptr);

} // namespace testparts

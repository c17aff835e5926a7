#pragma once

#include <QString>

// Error reports go to the error service in the background: the program never
// waits for them. A run spends a few seconds on them at most: each report is
// given up after TimeoutMs, all of them together after BudgetMs of sending,
// and once the service has not answered one (or cannot be reached) the rest
// of the run's reports are only logged. Reports still under way when the
// program ends are dropped.
namespace reportsender {

constexpr int MaxAtOnce = 4;    // reports under way side by side
constexpr int MaxWaiting = 16;  // waiting for their turn; more are dropped
constexpr int TimeoutMs = 2000; // one report (the service's one second, counted whole)
constexpr int BudgetMs = 5000;  // all reports of a run

// Starts sending a report to url, or queues it; returns at once. False when
// it is dropped (sending is closed for this run, or too many are waiting).
bool send(const QString &url);

// Reports under way or waiting.
int pending();

// True once the run's sending has been closed (a service that did not
// answer or could not be reached, or the budget spent).
bool closed();

// Drops every report under way or waiting and opens sending again, as at the
// start of a run.
void reset();

} // namespace reportsender

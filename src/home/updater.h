#pragma once

#include <QString>

#include <functional>

class QWidget;

// The question-bank update pass and the advertisement download. Both talk
// to the update service only when its address is set.
namespace updater {

enum class Outcome {
    NoService,  // no service address (or no data folder the server knows)
    Busy,       // another pass is running
    NoAnswer,   // the server did not answer in time
    NotNewer,   // nothing newer on offer (also: an error page, a short answer)
    ListFailed, // the list could not be fetched again or is no newer list
    Abandoned,  // the update dialog was closed while the server was asked
    Declined,   // the candidate did not want the update
    Updated,    // the accepted pass ran to its end
};

struct Result
{
    Outcome outcome = Outcome::NoService;
    int attempted = 0;      // files whose download was tried
    int fetched = 0;        // of these, files now in place
    bool installed = false; // the list became the installed one
};

// The update pass. currentDialog gives the update dialog as it is at each
// moment (nullptr once the candidate has closed it): the pass hides it
// before it asks, and ends quietly when it was closed while the server was
// being asked. Nothing downloaded is ever run, and entries that would put a
// program in place are skipped. After an accepted pass the program ends
// (home::endProgram).
Result runPass(const std::function<QWidget *()> &currentDialog);

// The running program's file name, as the update list would name it.
QString executableName();

// The address of the advertisement, or empty when there is none to fetch.
QString advertUrl();

// Where the advertisement is kept (the record folder's "170100.mxy").
QString advertPath();

// Starts fetching the advertisement without waiting for it; a complete
// answer of at most the advertisement's size limit replaces the file whole,
// anything else leaves the old one. done(true) runs once the new file is in
// place, done(false) when nothing changed; not at all when nothing is
// fetched because no address is set.
void fetchAdvert(const std::function<void(bool)> &done = {});

} // namespace updater

#pragma once

#include "common/safefile.h"
#include "home/updatecheck.h"

#include <QProgressDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The question-bank update pass and the advertisement download. Both talk
// to the update service only when its address is set.
namespace updater {

enum class Outcome {
    NoService,    // no service address (or no data folder the server knows)
    Busy,         // another pass is running
    NoAnswer,     // the server did not answer in time
    Unrecognised, // the answer names no version: an error page (any status but
                  // a success), an empty answer or one that is no version list
    NotNewer,     // the list names the installed version or an older one
    ListFailed,   // the list could not be fetched again or is no newer list
    Abandoned,    // the update dialog was closed, or the program is ending
    ExerciseOpen, // a practice or an exam was open: nothing was asked
    Declined,     // the candidate did not want the update
    Cancelled,    // the candidate cancelled the downloads: nothing changed
    Refused,      // a file could not be fetched or failed its check: nothing changed
    Waiting,      // the install was recorded but stopped halfway: the next start completes it
    Updated,      // the accepted pass ran to its end
};

struct Result
{
    Outcome outcome = Outcome::NoService;
    int attempted = 0;      // files whose download was tried
    int fetched = 0;        // of these, files now in place
    bool installed = false; // the list became the installed one
    QStringList refused;    // "name：why" of each file that stopped the update
    QString offered;        // the newer version the server offered, if any
};

// The update pass. currentDialog gives the update dialog as it is at each
// moment (nullptr once the candidate has closed it): the pass hides it
// before it asks, and ends quietly when it was closed while the server was
// being asked. exerciseOpen tells whether a practice or an exam is open
// (none when not given): then nothing is asked, and the program is never
// ended under it.
//
// An accepted pass shows its progress (files done of files) in a window
// that keeps the rest of the program, and so the start of any exercise, out
// of reach until it ends, and whose cancel button gives the downloads up at
// once. Only files of the bank's own kinds are fetched
// (updatelist::kindOf), into a staging folder; they are installed only when
// every one arrived whole and passes its check (updatecheck), else nothing
// changes and the message names what was refused. Nothing downloaded is
// ever run. After a pass that installed the files the program ends
// (home::endProgram). When the program ends meanwhile, the pass stops at
// once.
//
// fetchingList, when given, is told the offered version when the pass
// begins to fetch the list of files (which may take a minute), so that the
// window can say what is happening.
Result runPass(const std::function<QWidget *()> &currentDialog,
               const std::function<bool()> &exerciseOpen = {},
               const std::function<void(const QString &offered)> &fetchingList = {});

// The candidate's view of a running accepted pass: files done of total and
// a way to cancel, which sets *givenUp. Modal to the whole program, so that
// nothing else (no exercise) can start while it shows. Not shown yet.
class PassProgress : public QProgressDialog
{
public:
    PassProgress(int total, bool *givenUp);

    void setDone(int done);

private:
    int m_total;
};

// What an update's install may write: the files of the bank's own kinds in
// the program folder, the data folder (named dataFolderName inside the
// program folder) and examdata (updatelist::kindOf), and the data folder's
// installed version; nothing is removed. Paths relative to the program
// folder.
safefile::IntentRule installRule(const QString &dataFolderName);

// Installs the checked files and the list at listPath (whose version becomes
// the installed one) as one change spanning the program folder: a kill at
// any moment leaves the old bank with the old version or the new bank with
// the new one, and a start finishes what a kill left (finishInstall). Each
// file is copied from its staged one a piece at a time. Done when the
// install landed; Recorded when it was recorded but stopped halfway, with
// what stopped it in *refused, and the next start completes it; NotDone with
// the reasons in *refused ("name：why") when nothing was changed, among them
// an earlier install that could not be finished (named by its intent, with
// why), which keeps every later one out.
safefile::Landed installChecked(const QList<updatecheck::Staged> &files, const QString &listPath,
                                QStringList *refused);

// True when an install that a run left half done waits in programDir.
bool installPending(const QString &programDir);

// Finishes an install that a killed run left half done, before anything
// reads the bank, and removes what writes cut short left in the folders an
// install writes. Only under the installation's lock. False (with *problem
// naming the intent and why) when one was found that waits, for it could
// not be finished or asked for what an update may not write (nothing of it
// was done then), or that was given up, for no start could finish it (see
// safefile::finishLeftChange): it no longer keeps a later install out, and
// *problem says which files are new, which old and which not known. *left,
// when given, says how the start left it.
bool finishInstall(const QString &programDir, QString *problem = nullptr,
                   safefile::Left *left = nullptr);

// The same at a start: an install that waits, was given up or was carried
// out without proof of every file is told to the candidate in the system's
// notice, with what mends it.
void finishInstallAtStart(const QString &programDir);

// True while an accepted pass fetches or installs files: no exercise may
// start then.
bool installing();

// True when an update service address is set: without one nothing is
// checked.
bool serviceSet();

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

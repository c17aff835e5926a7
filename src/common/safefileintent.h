#pragma once

// The intent of a change of several files: its format, the rules every
// intent must keep whatever its kind, and its finish, as a start or the
// next change of its folder carries it out. Only the safefile sources use
// this header; safefile.h says what the rest of the program sees.

#include "common/safefile.h"
#include "common/safefiledisk.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace safefile::intent {

inline const QString IntentName = QStringLiteral("examsim.intent");

// A change's intent: what is renamed over what, and what is removed, by
// names relative to its folder. A new file's size and digest say what it
// holds; intents of earlier versions of the program name none.
struct Entry
{
    bool remove = false;
    QString temp;
    QString target;
    disk::Written written;
    bool proven() const { return !written.digest.isEmpty(); }
};

// A name relative to the intent's folder that stays inside it.
bool insideFolder(const QString &name);

// Why the folders on the way from folder to target (a path relative to it)
// cannot be taken: one is missing, no folder, or a link that would lead the
// change out of its folder. Empty when each is a folder of its own.
QString folderOnTheWay(const QString &folder, const QString &target);

// Why no change may name target, whatever its kind: it leaves its folder,
// or it is the intent itself.
QString nameRefusal(const QString &target);

// Why a change may not remove (or write) target: what no kind of change
// may name, whatever its own rule allows, then what its rule refuses.
QString targetRefusal(bool remove, const QString &target, const IntentRule &rule);

// Writes the intent naming entries into folder, on disk before it returns.
// On failure nothing is left behind and *error says what failed.
bool record(const QString &folder, const QList<Entry> &entries, QString *error);

// How far an intent was carried out by one try.
enum class Finished {
    Done,      // all of it (or there was none), and the intent is gone
    Untouched, // none of it by this try: every file as before, the intent stays
    Partly,    // stopped halfway and what was done could not all be put back:
               // the intent stays for the next start to complete
    GivenUp,   // no later start could carry it out: the intent and its new
               // files are gone (see finishLeftChange)
};

// Why an intent was not carried out: the file that kept it (as a change's
// trouble: "“file”what"), and the whole as one text for the start's notice.
struct Trouble
{
    QString file;
    QString what;
    QString text;
};

// Carries out the renames and removals of the intent in folder, if there is
// one, and removes it. Every step may have been done before (a run killed
// while finishing): a new file already renamed into place is no longer
// under its temporary name, a removed file is gone. A new file that is gone
// counts as renamed only when its target holds what the intent says was
// written; otherwise it was lost, and the intent is given up. Every
// entry is checked before the first of them is carried out, and the old
// files are kept aside meanwhile: an intent that cannot be carried out whole
// is not carried out at all. When Done is returned, *found (when given)
// says whether an intent was carried out (one cut while it was written was
// never recorded: it is only removed). *left (when given) says what stands
// of an intent given up, or carried out without proof of every file.
Finished finish(const QString &folder, const IntentRule &rule, Trouble *trouble,
                bool *found = nullptr, Left *left = nullptr);

} // namespace safefile::intent

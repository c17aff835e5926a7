#pragma once

#include "common/filelimits.h"
#include "home/updatelist.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The check of a downloaded set of bank files before any of them is
// installed. Each file is read the way the program reads files of its kind
// (pictures and cursors by the picture reader, question sets and the program
// information file by the start-up check's rules); an answer that is a web
// page, empty or unreadable is refused. Question sets are checked as they
// will be once installed: the downloaded files together with the installed
// ones they go with.
namespace updatecheck {

// One downloaded file waiting in the staging folder.
struct Staged
{
    updatelist::FileKind kind = updatelist::FileKind::None;
    QString name;      // the local name ("288870.mxy")
    QString staged;    // where it waits
    QString installed; // where it goes
};

// The size limit of a staged file: that of the program's reader of its kind.
filelimits::Kind limitOf(const Staged &file);

// True when the bytes begin like an HTML or XML page ("<html", "<!DOCTYPE",
// "<?xml", ...), after blanks and a byte-order mark.
bool looksLikeWebPage(const QByteArray &head);

// Why one staged file cannot be installed, read from the file alone; empty
// when it may be.
QString refusalOf(const Staged &file, const QString &dataFolderName);

// Every reason the set cannot be installed, "name：why" each; empty when
// the whole set may be installed. dataDir is the installed data folder
// (ending in "/"), whose name the program information file must keep.
QStringList refusals(const QList<Staged> &set, const QString &dataDir,
                     const QString &dataFolderName);

} // namespace updatecheck

#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// Odd things in the place of a file, as a hostile disk or a damaged folder
// puts them there, and a step hook that puts one there while a change of
// files is under way.
namespace oddfiles {

enum class Odd {
    Link,       // a link to elsewhere
    Pipe,       // a named pipe
    Folder,     // a folder
    Immutable,  // the file itself, marked immutable
    AppendOnly, // the file itself, marked append-only
};

// Puts the odd thing at path (the file there, if any, gone first unless it
// is marked); false when it cannot be made here.
bool makeOdd(const QString &path, Odd odd, const QString &elsewhere = QString());

// Once the watched file no longer holds watchedOld, the victim is made odd,
// once.
struct Midway
{
    QString watched;
    QByteArray watchedOld;
    QString victim;
    Odd odd = Odd::Immutable;
    QString elsewhere;
    bool done = false;
};
extern Midway midway;

// A step hook (safefile::setStepHook) that acts on midway.
void oddOnceWatchedChanges();

} // namespace oddfiles

Q_DECLARE_METATYPE(oddfiles::Odd)

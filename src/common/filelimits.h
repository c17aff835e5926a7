#pragma once

#include <QString>
#include <QtGlobal>

// The largest file of each kind the program reads. A file over its kind's
// limit is damaged (a sparse or runaway file, a download gone wrong): it is
// refused before a byte of it is read, so that no start waits on it or runs
// out of memory over it. Each limit is the largest file its format allows
// for the largest bank (500 questions in a set, 99 steps a question, 40
// units of 99 questions), with ample room above that.
namespace filelimits {

enum class Kind {
    Record,        // the candidate's record files of the record folder
    RecordIntent,  // the intent of a change of records
    InstallIntent, // the intent of an update's install
    Settings,      // the settings file, the desktop's registry stand-in
    ProgramInfo,   // ver.txt and the module information file (41 lines)
    ModuleFile,    // the data folder's one-line files: module number, first run
    UpdateList,    // the update list, downloaded and installed
    HelpPage,      // a help page and its style sheets
    StepFile,      // a question set's or a unit's step records
    TaskFile,      // a question set's or a unit's task lines
    StepTexts,     // the step text file (texts 1 to 999)
    Table,         // the text-style and tab tables (41 and 21 lines)
    MenuFile,      // the menu file (4 blocks of 9 groups of 15 lines)
    PaperList,     // the paper list of the data folder
    Picture,       // screen, panel and skin pictures
    Cursor,        // the cursor files
};

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;

constexpr qint64 maxBytes(Kind kind)
{
    switch (kind) {
    case Kind::Record:
        // The longest record is a code list of every question of the bank
        // (about 4000 codes of 4 characters) or 100 result lines.
        return 1 * MiB;
    case Kind::RecordIntent:
        // One line of two names for each record file, latest exams too.
        return 64 * KiB;
    case Kind::InstallIntent:
        // One line of two names for each file of a bank, its thousands of
        // pictures too.
        return 16 * MiB;
    case Kind::Settings:
    case Kind::ModuleFile:
    case Kind::Table:
        // A few dozen short lines.
        return 64 * KiB;
    case Kind::ProgramInfo:
        // 41 lines, each a coded text (two characters a byte).
        return 256 * KiB;
    case Kind::UpdateList:
        // What the update service may send as a list.
        return 1 * MiB;
    case Kind::HelpPage:
        return 4 * MiB;
    case Kind::StepFile:
        // 500 questions of up to 99 records of 214 characters (two bytes
        // each at most) and a line end: 21 MB.
        return 32 * MiB;
    case Kind::TaskFile:
        // 500 task lines.
        return 4 * MiB;
    case Kind::StepTexts:
        // Texts numbered by three digits.
        return 4 * MiB;
    case Kind::MenuFile:
        // 540 lines of menu captions.
        return 1 * MiB;
    case Kind::PaperList:
        // A count line and 20 papers of 40 codes.
        return 1 * MiB;
    case Kind::Picture:
        // The largest picture shown (picturefile::MaxSide squared) stored
        // uncompressed at 32 bits a pixel, with its headers.
        return 8192LL * 8192 * 4 + 64 * KiB;
    case Kind::Cursor:
        // A few images of up to 256 by 256 pixels.
        return 4 * MiB;
    }
    return 0;
}

// "已损坏：文件有2.0 GB，这类文件不会超过32 MB": what the candidate is told
// of a file of size bytes over its kind's limit.
QString tooLarge(qint64 size, Kind kind);

} // namespace filelimits

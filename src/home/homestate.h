#pragma once

#include <QString>

#include <array>
#include <functional>

namespace platform {
class SingleInstance;
}

// What the start-up form and the home page share beyond the exercise state:
// the unit table, the number of fixed papers, the paths of the record and
// data files, and the one way the program ends.
namespace home {

struct HomeModule
{
    // Rows 0..40 (unit), columns 1..4: title, number of questions, number
    // not yet learned, progress line of "T" and "F" (column 0 unused).
    std::array<std::array<QString, 5>, 41> UnitTable{};
    int PaperCount = 0;
};

HomeModule &module();
void resetModule();

// The program folder (where ver.txt and ksdata/ are).
QString programDir();
// The record folder of the program folder (records::folderOf): the files
// in it are named by records' path functions.
QString recordFolder();
// Data folder file: DataDir + name + ".mxy".
QString dataFile(const QString &name);

// Ends the program at once: no window's unload routine runs. The running
// routine must return without doing anything more; ending() tells it.
void endProgram(int code = 0);
bool ending();
int endCode();
// Tests put a recorder in place of the real end; the flag is still set.
void setEndHandler(std::function<void(int)> handler);
void clearEnding();

// The last step of an exercise start, once the set is named and the home page
// unloaded: shows the log-on or the question bar and the simulated window.
// Tests put a recorder in its place (an empty function restores the real one).
void setHandOver(std::function<void()> handOver);
const std::function<void()> &handOver();

// The notice of a start refused by the installation's lock: another copy
// runs (no problem), or the lock's file named, what is wrong with it and
// what puts it right (deleting or moving what stands in its place, or,
// when it could not be made, a folder that takes it and room on the disk).
QString instanceRefusedText(const platform::SingleInstance &instance);

// Installs the exercise flow's way back to the home page (start-up does).
void installExerciseHooks();

// Opens a web address from a data file or the advertisement: only http and
// https addresses reach the shell. Returns whether it was handed over.
bool openWebLink(const QString &link);

} // namespace home

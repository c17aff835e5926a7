#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

class FrmMain;
class FrmTm;
class QTemporaryDir;
class QWidget;

// Helpers of the tests that run an exercise through the question bar.
namespace exercisefixture {

// Drops the offscreen platform's notices of what it cannot do (raise a
// window: the bar raises itself after every step; grab the keyboard).
void quietRaiseNotices();

// Puts a sample installation into programDir: a copy of the one the build
// wrote beside the tests (EXAMSIM_BIN_DIR), or a new one when there is none.
bool installSampleBank(const QString &programDir, QString *error);

// A test's own sample installation in dir, the offscreen platform's notices
// quietened, for cases that run the simulated window on it: false, with a
// warning that says why, when dir is not valid or the bank not installed.
bool setUpSampleInstallation(const QTemporaryDir &dir);

// The simulated window on the installation in programDir as a candidate
// meets step `step` of question `number` of unit's own set: a fresh state in
// practice mode, the window shown and active, the step laid out. Null, with
// a warning, when the unit does not open or the window is not shown and
// active within testwait::FarAboveLoadMs.
FrmMain *openInstalledStep(const QString &programDir, int unit, int number, int step);

// A question of the sample bank: its unit, its number within the unit, its
// family of step kinds, its task and its step records.
struct SampleQuestion
{
    int unit = 0;
    int number = 0;
    QString family;
    QString task;
    QStringList records;
};
// Every question of the sample bank, in the bank's order. Building the bank
// draws every picture of it: a test that needs no family reads the
// questions from an installation instead.
QList<SampleQuestion> sampleQuestions();
// Every question of the units' own sets of the sample installation in
// programDir, in the bank's order, as its files hold them (no family: the
// files do not name it).
QList<SampleQuestion> installedQuestions(const QString &programDir);

// The files of a folder, by name; and the folder put back to exactly those
// files (a case starts from the record folder of a new candidate). False
// when a file cannot be written.
QMap<QString, QByteArray> folderFiles(const QString &dir);
bool restoreFolder(const QString &dir, const QMap<QString, QByteArray> &files);

// Writes the set setNo into dataDir from the units' own files: for each code
// (unit * 100 + item) the item's task line and its block of step records.
// False when a unit file or item is missing.
bool composeSet(const QString &dataDir, int setNo, const QList<int> &codes);

// Starts an exercise on set setNo of the installation in programDir the
// way the home page does: the state of a fresh set (nothing done before),
// the bar loaded and shown, its reload and button set switched on. Waits
// until the first step is laid out. codes are the questions' bank codes.
FrmTm *startExercise(const QString &programDir, int setNo, const QList<int> &codes,
                     int exerciseMode, int examMode);

// Starts a practice of the whole first unit of the installation in
// programDir (set 20, its own files), as startExercise does.
FrmTm *startFirstUnitPractice(const QString &programDir);

// The reload and the step's layout have happened (no hand-off pending).
bool settled();

// Waits until settled() and returns the moment the step's set-up has run,
// before the events it posted (drawing, window activation, layout) are
// delivered: the worst a busy machine can do to a candidate who acts at
// once. False when it is not settled within testwait::FarAboveLoadMs.
bool justSettled();

// A left click in the middle of w, as the candidate makes it: w must be
// shown and nothing of its window may lie over that point.
bool click(QWidget *w);

// A left click as the candidate makes it with the mouse, at the middle of w
// or at the point at (w's coordinates): through the window that shows it,
// with nothing of that window lying over the point and no other window
// taking the click first (a menu open, a modal dialog, a window that stays
// on top lying over it): false then, and nothing sent. The press makes its
// window the active one first, as the window system does with every window
// of the program that takes the keyboard (the test platform leaves windows
// as they are); a window that takes none (the question bar) stays as it is.
bool clickAsCandidate(QWidget *w);
bool clickAsCandidate(QWidget *w, QPoint at);

// Answers the current question by clicking its target, step by step, as
// the candidate does (steps that answer themselves go on alone). False when
// a step wants something other than a click (said in a warning) or the
// question is not completed within the usual wait.
bool answerByClicks();

// Answers the current question step by step the way the scripted candidate
// does, whatever each step wants (a click, a key, typing, a drag, a ribbon
// pick ...), its usual way first; a step it comes back to is answered
// another way. False (said in a warning) when a step cannot be answered or
// the question is not completed within the usual wait.
bool answerAsCandidate();

} // namespace exercisefixture

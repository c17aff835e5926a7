#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// The module variables shared between the windows: one exercise state, the
// settings and identity of the installation, and the last error. They live
// in one place, reached through app().

constexpr int MaxQuestions = 500;

struct ExerciseState
{
    int ExerciseMode = 0;   // 0 fixed paper, 2, 5, 6, 8, 9..14, 20 (see the home page)
    int ExamMode = 2;       // 1 guided with hints, 2 practice, 3 formal exam
    int QuestionCount = 0;  // at most MaxQuestions; 40 for a paper
    int CurQuestion = 1;    // 1-based
    int CurStep = 1;        // 1-based
    int PaperNo = 0;
    int SetIndex = 0;
    int UnitCount = 0;
    int MinutesLeft = 0;
    QDateTime ExamStartTime;
    // The codes of the saved random paper (paper slots 20..29) the exercise
    // opened on, as the home page read them. A change of records that waited
    // may move the saved papers before the exercise's records are written:
    // the paper is found again by its codes. Empty for any other exercise.
    QString SavedPaper;
    int BarCloseAllowed = 1;
    bool YanShiMode = false;

    // The candidate identity of a mock exam, written by the log-on and shown
    // in the question bar's candidate panel.
    QString SeatNo;
    QString ExamSlotNo;
    QString ArchiveNo;
    QString IdCardNo;

    // Per-question arrays, indexed 1..MaxQuestions (entry 0 unused).
    std::array<int, MaxQuestions + 1> QuestionCode{};
    std::array<int, MaxQuestions + 1> QuestionState{};  // +1 visited, +2 marked, +4 completed
    // Each question's state as the exercise opened on the candidate's
    // records (bookmarks marked, learned questions completed). A change of
    // records that waited may land while the exercise runs: its end writes
    // only what changed since, onto the files as they stand then.
    std::array<int, MaxQuestions + 1> OpenedState{};
    std::array<int, MaxQuestions + 1> StepProgress{};
    std::array<int, MaxQuestions + 1> QuestionFirstLine{};
    std::array<QString, MaxQuestions + 1> DoneFlags{};
    std::array<std::array<QString, 7>, MaxQuestions + 1> ScreenNames{};

    // The current question set's files and lines.
    QString StepFileName;
    QString TaskFileName;
    QString StepTextFileName;
    QString CurStepRecord;
    QString CurTaskLine;
};

struct Settings
{
    QStringList ProInfo = QStringList(41);  // entries 0..40
    QString ProgramDir;  // folder of the program, no trailing separator
    QString DataDir;     // ends with a separator
    QString ModuleNo;
    QString ModuleName;
    QString ShortName;   // the module's short name, taken at start-up
    QString AppTitle;    // brand + program title + "——" + module name + "模块"
    QString TiKuVersion;
    QString CandName;
    bool UseIme = false;
    QString InputLayout;
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    QString OsVersion;
    QString LogFilePath;
    // Base address of the maker's error service; empty sends nothing.
    QString ErrorServiceBase;
    // Base address of the update service (the update list and the files it
    // names); empty: no update check is ever made.
    QString UpdateServiceBase;
    // Base address the home page's advertisement is fetched from; empty:
    // nothing is fetched and the advertisement on disk stays as it is.
    QString AdServiceBase;
};

struct LastError
{
    QString ErrSub;
    qint32 ErrNumber = 0;
    QString ErrDescription;
};

struct AppState
{
    ExerciseState ex;
    Settings cfg;
    LastError err;
    int MsgBoxAnswer = 0;  // 1 = confirmed in the program's own message box
    int ReturnButton = 0;  // home-page command to repeat when an exercise returns
    int ShowUpdate = 0;    // 1 when the candidate opened the update dialog, 0 from start-up
};

AppState &app();

// Puts every variable back to its start value (tests use it between cases).
void resetAppState();

#pragma once

#include "art.h"
#include "recordbuilder.h"
#include "scene.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The sample question bank: its questions and every file of a complete
// installation beside the program.
namespace samplebank {

// Names of the installation (what ver.txt points to).
inline constexpr char DataFolderName[] = "tkdata";
// The cursor files every bank ships, ico01 to ico05: dragging, cross, hand
// and two arrows; questions add their own after them.
inline constexpr int ShippedCursors = 5;
inline constexpr int ModuleNumber = 5;
inline constexpr int UnitCount = 14;

struct BankQuestion
{
    int unit = 0;        // from 0
    QString family;      // the kind of action the question practises
    QString task;        // task text, "|" a line break
    QStringList records; // its step records
};

// Collects questions, step texts and pictures while the question table is
// built; pictures are deduplicated by content and given six-digit ids.
class BankBuilder
{
public:
    // Whether the pictures are compressed into files (pictures(),
    // examPictures()). A reader of the questions' records alone skips it:
    // the pictures are still drawn, told apart and numbered the same, but
    // the compression, most of the building time, is spared.
    enum class Pictures { Encoded, Skipped };
    explicit BankBuilder(Pictures pictures = Pictures::Encoded);

    // Step text line number of text (the same text gets the same line).
    int text(const QString &t);
    QString screenId(const Scene &scene);
    QString dialogId(const art::Dialog &d);
    // A picture drawn by the question itself, with the texts drawn on it.
    QString pictureId(const QImage &image, const QStringList &captions = {});
    // The texts drawn on a screen or dialog picture (see art), by its id.
    QStringList captions(const QString &pictureId) const { return m_captions.value(pictureId); }
    // What a screen or dialog picture was drawn from, by its id (nullptr for
    // any other picture), for the checks of what the pictures show.
    const Scene *scene(const QString &pictureId) const;
    const art::Dialog *dialog(const QString &pictureId) const;
    // A picture of the ribbon folder (examdata) that a question needs of its
    // own, such as the live preview and background mark of a drop-down entry.
    void examPicture(const QString &name, const QImage &image);
    // The number of the cursor file ("ico" + two digits) of a pointer a
    // question draws of its own, after the ones every bank ships (the same
    // file gets the same number).
    int cursor(const QByteArray &file);

    // The dialog used by the dialog-tab questions: tab-table letter and the
    // picture of each tab in front.
    // The tab table line of a dialog whose page with tab i in front is
    // page(i); returns its letter (the same dialog gets the same letter).
    QChar dialogTable(const std::function<art::Dialog(int)> &page, int tabCount);

    void add(int unit, const QString &family, const QString &task, QList<RecordBuilder> steps);

    const QList<BankQuestion> &questions() const { return m_questions; }
    const QStringList &stepTexts() const { return m_texts; }
    const QMap<QString, QByteArray> &pictures() const { return m_pictures; }
    const QStringList &tabLines() const { return m_tabLines; }
    const QMap<QString, QByteArray> &examPictures() const { return m_examPictures; }
    const QMap<int, QByteArray> &cursors() const { return m_cursors; }

private:
    QString store(const QImage &image, int &counter);

    QList<BankQuestion> m_questions;
    QStringList m_texts;
    QMap<QString, QByteArray> m_pictures;     // id -> PNG bytes
    QHash<QByteArray, QString> m_byContent;   // pixel key -> id
    QMap<QString, QByteArray> m_examPictures; // name -> PNG bytes
    QMap<int, QByteArray> m_cursors;          // number -> cursor file
    QMap<QString, QStringList> m_captions;    // id -> texts drawn on it
    QHash<QString, Scene> m_scenes;           // screen id -> what it shows
    QHash<QString, art::Dialog> m_dialogs;    // dialog id -> what it shows
    QStringList m_tabLines;
    int m_nextScreen = 300001;
    int m_nextPicture = 500001;
    bool m_encodePictures = true;
};

// The bank's units in order (UnitCount of them): the title the home page
// shows, and what the unit practises, as the help pages describe it.
struct Unit
{
    QString title;
    QString summary;
};
QList<Unit> units();

// Fills the builder with the sample questions (the question table).
void addSampleQuestions(BankBuilder &b);

// Writes a complete installation into programDir: ver.txt, the menu file,
// cursor files, examdata/, the data folder and the record folder of a
// candidate who has done nothing yet (record files that exist are left as
// they are). Returns false with a message when a file cannot be written.
bool writeSampleBank(const QString &programDir, QString *error = nullptr);
// The same from a builder already filled by addSampleQuestions (building
// the question table draws every screen, the longest part of the work).
bool writeSampleBank(const BankBuilder &built, const QString &programDir, QString *error = nullptr);

// The texts of the menu file (540 lines).
QStringList menuFileLines();

} // namespace samplebank

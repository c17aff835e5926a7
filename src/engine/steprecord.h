#pragma once

#include <QCursor>
#include <QImage>
#include <QString>
#include <QStringList>

#include "common/filelimits.h"

// A mouse pointer named by a step record's pointer field.
struct PointerChoice
{
    enum Kind { Default, Standard, Custom };
    Kind kind = Default;
    int number = 0;     // standard pointer number (Standard)
    QString cursorName; // the two characters naming "ico" + name + ".CUR" (Custom)

    bool isDefault() const { return kind == Default || (kind == Standard && number == 0); }
    bool operator==(const PointerChoice &) const = default;
};

// One line of a step file: the fixed-column description of one step of a
// question. Every field has its accessor here, so no other code counts
// columns. Columns beyond a short line read as empty text; nothing beyond
// column 214 is read.
class StepRecord
{
public:
    StepRecord() = default;
    explicit StepRecord(const QString &line) : m_line(line) {}

    const QString &line() const { return m_line; }
    // Columns counted from 1, clipped to the record's 214 columns.
    QString field(int column, int width) const;

    // 4-5 or 6-7 "EE": a plain left press on the second target does not end the step.
    bool secondTargetMark() const;
    // 6-7: "A" + n main tab n, "B" + n contextual tab n + 10, else no ribbon.
    QString ribbonField() const { return field(6, 2); }
    // 8-11
    QString actionCode() const { return field(8, 4); }
    // Number of the action code (a code beginning with a letter gives 0).
    int actionNumber() const;
    // Column 11: the Shift digit of the "004"/"005" drag codes.
    int dragShift() const;
    // 12-17
    QString screenId() const { return field(12, 6); }

    // Overlay images 1..6. Image k's Left, jump character, Top and picture
    // id; Image6's picture id counts as hidden when its number is 0.
    QString imageLeftField(int k) const;
    QString imageJump(int k) const;
    QString imageTopField(int k) const;
    QString imageId(int k) const;
    int imageLeft(int k) const;
    int imageTop(int k) const;

    // Target hot spot Label1, 66-85.
    bool hasTarget() const; // columns 66-85 not twenty "0"
    double targetLeft() const;
    QString targetJump() const { return field(71, 1); }
    double targetTop() const;
    int targetWidth() const;
    int targetHeight() const;

    // Text1 rectangle, 86-105 (used when the number of the whole field is not 0).
    QString textRectField() const { return field(86, 20); }
    bool hasTextBox() const;
    double textLeft() const;
    double textTop() const;
    double textWidth() const;
    double textHeight() const;
    // 86-90: "R" + four digits or "RA" + three digits.
    QString menuRef() const { return field(86, 5); }
    // Key slots 1..3 at 86, 91, 96.
    QString keySlot(int i) const;
    // 101-105: "S" standard pointer, "M" cursor file; 104-105 the number.
    QString pointerField() const { return field(101, 5); }
    // The pointer the field names: "S" a standard pointer, "M" a cursor
    // file, anything else the default.
    PointerChoice pointer() const;
    // 102: jump character of a completed drag onto the target.
    QString dragJump() const { return field(102, 1); }
    // 106-108 / 109-111: text lines (list entry in a list step).
    QString initialTextLine() const { return field(106, 3); }
    QString expectedTextLine() const { return field(109, 3); }
    int expectedTextNumber() const;
    // 112-121 hint position, 122-124 hint text line.
    QString hintPosField() const { return field(112, 10); }
    bool hasHintPos() const { return hintPosField() != QLatin1String("0000000000"); }
    double hintLeft() const;
    double hintTop() const;
    QString hintTextLine() const { return field(122, 3); }
    // The lines of the step text file that laying out and judging the step
    // read: a list step's entries, the text box's first text, the expected
    // typed text of a typing step, the hint. "000" (no text) is left out.
    QList<int> textLinesRead() const;

    // Text1 format, 125-134.
    QString textFormat() const { return field(125, 10); }
    double fontSizeTenths() const; // 126-128, font size times 10
    QString alignmentChar() const { return field(129, 1); }
    int styleDigit() const; // 131
    int fontDigit() const;  // 132
    int colorDigit() const; // 133
    int backDigit() const;  // 134

    // Back field 125-129 ("Q" + ..., column 129 the steps back, 0 meaning 1).
    QString backField() const { return field(125, 5); }
    bool hasBackField() const { return field(125, 1) == QLatin1String("Q"); }
    int backSteps() const;
    // Dialog tab field 130-134: "X", table letter, shown tab, expected tab, image.
    QString dialogTabField() const { return field(130, 5); }
    bool hasDialogTabs() const { return field(130, 1) == QLatin1String("X"); }
    QString tabTableLetter() const { return field(131, 1); }
    int shownTab() const;
    int expectedTab() const;
    int dialogImage() const;

    // 167-176: drag target, or back hot spot Left and Top.
    int dragTargetX() const;
    int dragTargetY() const;
    double backLeft() const;
    double backTop() const;
    // 167-172: picture beside a pop-up opened from the second target.
    QString popupPictureId() const { return field(167, 6); }

    // Ribbon picks 1..4 at columns 125, 86, 96, 167.
    QString descriptor(int i) const;

    // Second target Label4, 177-196.
    bool hasSecondTarget() const; // 187-196 not ten "0"
    double secondLeft() const;
    QString secondJump() const { return field(182, 1); }
    double secondTop() const;
    double secondWidth() const;
    double secondHeight() const;

    // 213-214: "W" + n, Image6 shown only while ribbon tab n is shown.
    QString ribbonCondition() const { return field(213, 2); }

private:
    double num(int column, int width) const;
    int inum(int column, int width) const;
    QString m_line;
};

// One Image field group of a record: start column of Image k (1..6).
int imageFieldColumn(int k);

// A file of numbered lines read once and kept while the file stays the
// same: a change of path, size or modification time reads it again.
class CachedLineFile
{
public:
    explicit CachedLineFile(filelimits::Kind kind) : m_kind(kind) {}
    // Lines of the file; empty when it cannot be read.
    const QStringList &lines(const QString &path);
    bool ok() const { return m_ok; }
    void invalidate();

private:
    filelimits::Kind m_kind;
    QString m_path;
    qint64 m_size = -1;
    qint64 m_mtime = -1;
    bool m_ok = false;
    QStringList m_lines;
};

namespace steps {

// The record of step s of question q: line QuestionFirstLine(q) + s - 1 of the
// step file; a line beyond the end (or before the first, which the counting
// reader never meets) gives the last line. Returns false (and leaves *record
// alone) when the file is empty or cannot be opened. *lineRead, when given,
// is the line actually read, 0 when none.
bool readStepLine(const QString &stepFile, int lineNo, QString *record, int *lineRead = nullptr);
// Lines in the step file (0 when missing).
int stepFileLineCount(const QString &stepFile);
// Steps question q of the open set has in the step file: up to the next
// question's first line, the last question up to the end of the file.
int questionStepCount(int question);

// Text N of the step text file: line N (whole), text from character 4 on.
// N = 0 or beyond the end gives the last line; a missing file gives "".
QString stepTextLine(const QString &path, int n);
QString stepText(const QString &path, int n);
// The one shared cache behind stepTextLine (tests drop it).
void dropStepTextCache();

// A table of count entries: the file's lines in order, entries past the
// file's end empty, lines past count ignored. A missing file reads as empty
// entries.
QStringList readTable(const QString &path, int count);

// DataDir + id + ".mxy" whatever its real picture format.
QString screenPicturePath(const QString &id);
// Null (and *error says why) when the file is missing, no regular file,
// damaged or larger than the program shows.
QImage loadPicture(const QString &path, QString *error = nullptr);
// The cursor file "ico" + two characters + ".CUR" of the program folder.
QString cursorFilePath(const QString &twoChars);
// False (and *cursor untouched) when the file is missing or unreadable.
bool loadCursorFile(const QString &path, QCursor *cursor);

} // namespace steps

/*
 * Reads step records by fixed columns and loads the files a step needs: step file lines, step
 * texts, tables, pictures and cursor files. Every StepRecord accessor goes through field, which
 * clips to the record's 214 columns, and num and inum parse that clipped text. The step file is
 * read from disk on each call, while step texts go through one shared CachedLineFile that reads
 * again only when the resolved path, size or modification time changes. Every path passes through
 * datapath::resolve before it is read.
 */
#include "steprecord.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/picturefile.h"
#include "common/safefile.h"
#include "common/textrules.h"

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

using textrules::countChar;
using textrules::Mid;
using textrules::Val;
using textrules::ValInt;

namespace {
// The last column any field may reach.
constexpr int RecordWidth = 214;
}

// Only the first character picks the kind. The number or the cursor name is the field's last two
// characters, 104-105: "S  02" gives Standard 2. Any other first letter, or an empty field, leaves
// Default.
PointerChoice StepRecord::pointer() const
{
    const QString f = pointerField();
    PointerChoice p;
    if (f.startsWith(u'S')) {
        p.kind = PointerChoice::Standard;
        p.number = textrules::ValInt(textrules::Right(f, 2));
    } else if (f.startsWith(u'M')) {
        p.kind = PointerChoice::Custom;
        p.cursorName = textrules::Right(f, 2);
    }
    return p;
}

// Example: column 210 with width 10 is clipped to width 5 (214 - 210 + 1), so only columns 210-214
// are read. A column past 214 gives empty text without calling Mid.
QString StepRecord::field(int column, int width) const
{
    if (column > RecordWidth)
        return QString();
    width = qMin(width, RecordWidth - column + 1);
    return Mid(m_line, column, width);
}

double StepRecord::num(int column, int width) const
{
    return Val(field(column, width));
}

int StepRecord::inum(int column, int width) const
{
    return ValInt(field(column, width));
}

// Either of the two 2-column fields may carry the mark.
bool StepRecord::secondTargetMark() const
{
    return field(4, 2) == QLatin1String("EE") || field(6, 2) == QLatin1String("EE");
}

int StepRecord::actionNumber() const
{
    return inum(8, 4);
}

// Column 11 is also the last column of the action code (8-11), so this is that code's last digit.
int StepRecord::dragShift() const
{
    return inum(11, 1);
}

// Start columns of the six image groups, with index 0 as a filler so that k indexes directly. Each
// group is 16 columns: Left 5, jump 1, Top 4, id 6, so image 1 spans 18-33 and image 6 spans
// 197-212. A k outside 1..6 gives 0, which the accessors below turn into empty text.
int imageFieldColumn(int k)
{
    static const int columns[] = {0, 18, 34, 50, 135, 151, 197};
    return (k >= 1 && k <= 6) ? columns[k] : 0;
}

QString StepRecord::imageLeftField(int k) const
{
    const int c = imageFieldColumn(k);
    return c ? field(c, 5) : QString();
}

QString StepRecord::imageJump(int k) const
{
    const int c = imageFieldColumn(k);
    return c ? field(c + 5, 1) : QString();
}

QString StepRecord::imageTopField(int k) const
{
    const int c = imageFieldColumn(k);
    return c ? field(c + 6, 4) : QString();
}

QString StepRecord::imageId(int k) const
{
    const int c = imageFieldColumn(k);
    return c ? field(c + 10, 6) : QString();
}

int StepRecord::imageLeft(int k) const
{
    return ValInt(imageLeftField(k));
}

int StepRecord::imageTop(int k) const
{
    return ValInt(imageTopField(k));
}

// A short line yields fewer than twenty characters, so it also differs from twenty "0" and counts
// as having a target.
bool StepRecord::hasTarget() const
{
    return field(66, 20) != QString(20, u'0');
}

// Left 66-70, the jump character at 71, Top 72-75, then Width at 76 and Height at 81.
double StepRecord::targetLeft() const
{
    return num(66, 5);
}

double StepRecord::targetTop() const
{
    return num(72, 4);
}

int StepRecord::targetWidth() const
{
    return inum(76, 5);
}

int StepRecord::targetHeight() const
{
    return inum(81, 5);
}

// Columns 86-105 are shared with the menu reference, the key slots and the pointer field, so
// whether they are read as a rectangle depends on the step.
bool StepRecord::hasTextBox() const
{
    return Val(textRectField()) != 0;
}

double StepRecord::textLeft() const
{
    return num(86, 5);
}

double StepRecord::textTop() const
{
    return num(92, 4);
}

double StepRecord::textWidth() const
{
    return num(96, 5);
}

double StepRecord::textHeight() const
{
    return num(101, 5);
}

// Slot i starts at 86 + 5 * (i - 1), that is at 86, 91 or 96, and is five columns wide; any other
// i gives empty text.
QString StepRecord::keySlot(int i) const
{
    if (i < 1 || i > 3)
        return QString();
    return field(86 + 5 * (i - 1), 5);
}

int StepRecord::expectedTextNumber() const
{
    return inum(109, 3);
}

// A number is kept only when its field is not "000" and it parses above 0, and nothing is removed,
// so two fields naming the same line both appear in the list.
QList<int> StepRecord::textLinesRead() const
{
    QList<int> lines;
    const auto add = [&lines](const QString &field) {
        const int n = ValInt(field);
        if (field != QLatin1String("000") && n > 0)
            lines.append(n);
    };
    const QString code = actionCode();
    // For a list step the code's last three characters name the line; otherwise the text box's
    // first text and, for "002" codes, the expected text are read. The hint line is added in both
    // cases.
    if (code.startsWith(u'L')) {
        // The list's entries; its columns 106-111 are entry numbers then.
        add(textrules::Right(code, 3));
    } else {
        if (hasTextBox())
            add(initialTextLine());
        if (code.startsWith(QLatin1String("002")))
            add(expectedTextLine());
    }
    if (hasHintPos())
        add(hintTextLine());
    return lines;
}

double StepRecord::hintLeft() const
{
    return num(112, 5);
}

double StepRecord::hintTop() const
{
    return num(117, 5);
}

// Ten times the size: "105" means 10.5 points.
double StepRecord::fontSizeTenths() const
{
    return num(126, 3);
}

int StepRecord::styleDigit() const
{
    return inum(131, 1);
}

int StepRecord::fontDigit() const
{
    return inum(132, 1);
}

int StepRecord::colorDigit() const
{
    return inum(133, 1);
}

int StepRecord::backDigit() const
{
    return inum(134, 1);
}

// Column 129 doubles as the alignment character of the text format.
int StepRecord::backSteps() const
{
    return inum(129, 1);
}

// The single character is turned into a number by countChar; an empty column gives 0.
int StepRecord::shownTab() const
{
    const QString c = field(132, 1);
    return c.isEmpty() ? 0 : countChar(c[0]);
}

int StepRecord::expectedTab() const
{
    const QString c = field(133, 1);
    return c.isEmpty() ? 0 : countChar(c[0]);
}

// Column 134 is also read by backDigit; whether it is the dialog image or the back color depends
// on hasDialogTabs.
int StepRecord::dialogImage() const
{
    return inum(134, 1);
}

// Columns 167-176 are read as integers for a drag target and as doubles for the back hot spot; the
// step's kind decides which reading applies.
int StepRecord::dragTargetX() const
{
    return inum(167, 5);
}

int StepRecord::dragTargetY() const
{
    return inum(172, 5);
}

double StepRecord::backLeft() const
{
    return num(167, 5);
}

double StepRecord::backTop() const
{
    return num(172, 5);
}

// Index 0 is a filler. Each pick is ten columns wide, so pick 1 (125-134) overlaps the text
// format, picks 2 and 3 the text rectangle, and pick 4 the drag target.
QString StepRecord::descriptor(int i) const
{
    static const int columns[] = {0, 125, 86, 96, 167};
    if (i < 1 || i > 4)
        return QString();
    return field(columns[i], 10);
}

// Presence is judged on width and height only, so a second target that has a position but a zero
// size counts as absent.
bool StepRecord::hasSecondTarget() const
{
    return field(187, 10) != QString(10, u'0');
}

double StepRecord::secondLeft() const
{
    return num(177, 5);
}

double StepRecord::secondTop() const
{
    return num(183, 4);
}

double StepRecord::secondWidth() const
{
    return num(187, 5);
}

double StepRecord::secondHeight() const
{
    return num(192, 5);
}

// ---------------------------------------------------------------------------

const QStringList &CachedLineFile::lines(const QString &path)
{
    // A missing file gives size and time -1, so a file that appears later no longer matches the
    // cached state and is read.
    const QString resolved = datapath::resolve(path);
    const QFileInfo info(resolved);
    const qint64 size = info.exists() ? info.size() : -1;
    const qint64 mtime = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
    if (resolved != m_path || size != m_size || mtime != m_mtime) {
        m_path = resolved;
        m_size = size;
        m_mtime = mtime;
        // A failed read is remembered in the same way and is not tried again until the path, size
        // or time changes.
        m_ok = gbk::readLines(resolved, m_kind, &m_lines);
    }
    return m_lines;
}

// Resets to an empty path with -1 size and time, so the next lines call for any existing file
// reads it again.
void CachedLineFile::invalidate()
{
    m_path.clear();
    m_size = m_mtime = -1;
    m_ok = false;
    m_lines.clear();
}

namespace steps {

namespace {
// Function-local static: one cache serves every step-text read and is built on first use.
CachedLineFile &stepTextCache()
{
    static CachedLineFile cache(filelimits::Kind::StepTexts);
    return cache;
}
} // namespace

bool readStepLine(const QString &stepFile, int lineNo, QString *record, int *lineRead)
{
    if (lineRead)
        *lineRead = 0;
    // Read afresh on every step: the set's file is rebuilt between exercises.
    // Only the wanted line is decoded, so a step of a 500-question set costs
    // no more than one of a small set.
    QByteArray bytes;
    if (!safefile::read(datapath::resolve(stepFile), filelimits::Kind::StepFile, &bytes))
        return false;
    return gbk::lineAt(bytes, lineNo, record, lineRead);
}

int stepFileLineCount(const QString &stepFile)
{
    QByteArray bytes;
    if (!safefile::read(datapath::resolve(stepFile), filelimits::Kind::StepFile, &bytes))
        return 0;
    QString last;
    int count = 0;
    gbk::lineAt(bytes, 0, &last, &count);
    return count;
}

int questionStepCount(int question)
{
    const auto &ex = app().ex;
    const int q = qBound(1, question, MaxQuestions);
    const int first = ex.QuestionFirstLine[q];
    // The q < MaxQuestions test keeps the index q + 1 from passing MaxQuestions.
    if (q < ex.QuestionCount && q < MaxQuestions && ex.QuestionFirstLine[q + 1] > first)
        return ex.QuestionFirstLine[q + 1] - first;
    return stepFileLineCount(ex.StepFileName) - first + 1;
}

// Any n outside 1..size falls back to the last line, so 0 and numbers that are too large read the
// same text.
QString stepTextLine(const QString &path, int n)
{
    const QStringList &lines = stepTextCache().lines(path);
    if (lines.isEmpty())
        return QString();
    if (n < 1 || n > lines.size())
        return lines.last();
    return lines.at(n - 1);
}

QString stepText(const QString &path, int n)
{
    return textrules::MidToEnd(stepTextLine(path, n), 4);
}

void dropStepTextCache()
{
    stepTextCache().invalidate();
}

// Example: count 41 and a 30-line file give the 30 lines plus 11 empty strings, while a 50-line
// file is cut to 41.
QStringList readTable(const QString &path, int count)
{
    QStringList lines = gbk::readLines(path, filelimits::Kind::Table);
    if (lines.size() > count)
        lines = lines.mid(0, count);
    while (lines.size() < count)
        lines.append(QString());
    return lines;
}

QString screenPicturePath(const QString &id)
{
    return datapath::resolve(app().cfg.DataDir + id + QStringLiteral(".mxy"));
}

QImage loadPicture(const QString &path, QString *error)
{
    return picturefile::read(datapath::resolve(path), error, false);
}

QString cursorFilePath(const QString &twoChars)
{
    return datapath::resolve(app().cfg.ProgramDir + QStringLiteral("\\ico") + twoChars +
                             QStringLiteral(".CUR"));
}

bool loadCursorFile(const QString &path, QCursor *cursor)
{
    QFile file;
    if (!safefile::openForReading(file, datapath::resolve(path), filelimits::Kind::Cursor))
        return false;
    // peek leaves the bytes unread, so the decoder below still starts at the head of the file.
    const QByteArray head = file.peek(14);
    const QImage image = picturefile::decode(&file);
    if (image.isNull())
        return false;
    // Hot spots default to 0,0 for files whose type word is not 2, and a hot spot beyond the
    // picture is clamped to its last pixel.
    int hotX = 0;
    int hotY = 0;
    // A cursor file (type 2) keeps its hot spot in the first directory entry.
    if (head.size() >= 14 && uchar(head[2]) == 2 && uchar(head[3]) == 0) {
        // Little-endian 16-bit values, at bytes 10-11 for x and 12-13 for y.
        hotX = uchar(head[10]) | (uchar(head[11]) << 8);
        hotY = uchar(head[12]) | (uchar(head[13]) << 8);
    }
    *cursor = QCursor(QPixmap::fromImage(image), qMin(hotX, image.width() - 1),
                      qMin(hotY, image.height() - 1));
    return true;
}

} // namespace steps

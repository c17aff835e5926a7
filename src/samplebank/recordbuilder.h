#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// Builds one fixed-column step record. Every field has its own setter that
// knows the field's columns; nothing outside this class counts columns.
// Several fields share columns (the text box rectangle, the menu reference,
// the key slots and the ribbon descriptors; the text format, the first
// descriptor, the back field and the dialog tab field; the drag target, the
// back hot spot position and the fourth descriptor): the setter called last
// wins, so a question sets only the fields its action uses.
namespace samplebank {

class RecordBuilder
{
public:
    static constexpr int Length = 214;

    RecordBuilder();

    // Columns 1-3: not read; we keep the step number there for readers.
    RecordBuilder &stepNumber(int step);
    // Columns 4-5: "EE" keeps a plain press on the second target from ending the step.
    RecordBuilder &noPressAdvance();
    // Columns 6-7: "A" + n main tab, "B" + n contextual tab n + 10.
    RecordBuilder &mainTab(int tab);
    RecordBuilder &contextTab(int tab);
    // Columns 8-11.
    RecordBuilder &action(const QString &code);
    // Columns 12-17.
    RecordBuilder &screen(const QString &pictureId);
    // Overlay picture k = 1..6: Left, jump character, Top, picture id (design twips).
    RecordBuilder &image(int k, int left, int top, const QString &pictureId, QChar jump = u'0');
    // Columns 66-85 (+ 71 jump): the target hot spot, design twips.
    RecordBuilder &target(const QRect &twips, QChar jump = u'0');
    // Columns 86-105 without column 91: the text box rectangle.
    RecordBuilder &textBox(const QRect &twips);
    // Columns 86-90: "R" + four digits, or "RA" + three digits.
    RecordBuilder &menuRef(const QString &ref);
    // Key slot 1..3 at columns 86, 91, 96: "P" + keystroke code 6SKK.
    RecordBuilder &keySlot(int slot, int code);
    // Ribbon picks: slot 1 at column 125, 2 at 86, 3 at 96, 4 at 167.
    RecordBuilder &descriptor(int slot, const QString &tenChars);
    // Columns 101-105: pointer field, "S" standard or "M" cursor file + number.
    RecordBuilder &pointer(QChar kind, int number);
    // Column 102: jump character of a completed drag onto the target.
    RecordBuilder &dragJump(QChar jump);
    // Columns 106-108 and 109-111: step text lines (initial / expected).
    RecordBuilder &initialText(int line);
    RecordBuilder &expectedText(int line);
    // Columns 112-121: hint position; 122-124: hint text line.
    RecordBuilder &hint(int left, int top, int line);
    // Columns 125-134: text box format.
    RecordBuilder &textFormat(int sizeTimesTen, QChar align, int style, int font, int colour,
                              int background);
    // Columns 125-129: back field "Q" + steps back in column 129.
    RecordBuilder &backField(int stepsBack);
    // Columns 130-134: dialog tab field.
    RecordBuilder &dialogTabs(QChar tableLetter, int shownTab, int expectedTab, int imageNo);
    // Columns 167-176: drag target, or the back hot spot position.
    RecordBuilder &dragTarget(int x, int y);
    RecordBuilder &backHotSpot(int left, int top);
    // Columns 167-172: picture shown beside a pop-up opened from the second target.
    RecordBuilder &popupPicture(const QString &pictureId);
    // Columns 177-196 (+ 182 jump): the second target hot spot.
    RecordBuilder &secondTarget(const QRect &twips, QChar jump = u'0');
    // Columns 213-214: "W" + n, Image6 only while tab n is shown.
    RecordBuilder &tabCondition(int tab);

    QString text() const { return m_line; }

    // Reading a record back (the preview and the tests use these, so that
    // they too leave the columns to this class).
    static RecordBuilder fromText(const QString &line);
    QString actionCode() const;
    QString screenId() const;
    QString ribbonField() const;          // columns 6-7
    QString imageId(int k) const;         // k = 1..6
    QPoint imagePos(int k) const;         // design twips
    QRect targetRect() const;             // zero when absent
    QRect secondTargetRect() const;       // zero when absent
    QRect textBoxRect() const;            // zero when absent
    QString descriptorAt(int slot) const; // slot 1..4

    // The character used in step records for a tab or count 1..13.
    static QChar countChar(int value);
    // The jump character of step n (1..35).
    static QChar jumpChar(int step);

private:
    void put(int column, const QString &value);
    void putNumber(int column, int width, int value);

    QString m_line;
};

} // namespace samplebank

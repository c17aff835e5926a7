/*
 * Writes and reads one fixed-column step record: a 214-character line that starts as all '0'
 * characters, into which each setter writes its field at 1-based columns through put and
 * putNumber, returning the builder so calls chain. fromText and the getters slice the same columns
 * back out, and the image slot table is shared so writing and reading agree. Fields that overlap
 * simply overwrite one another, so the order of calls decides what the record holds.
 */
#include "recordbuilder.h"

#include <QtGlobal>

namespace samplebank {

namespace {

// Start of each overlay picture slot (Left, jump, Top, id = 5, 1, 4, 6 characters).
constexpr int ImageSlotColumn[7] = {0, 18, 34, 50, 135, 151, 197};

} // namespace

// Every column starts as '0', so any field never set reads back as zero; columns 12-17 get a
// preset picture id that screen() replaces.
RecordBuilder::RecordBuilder() : m_line(Length, u'0')
{
    put(12, QStringLiteral("888888"));
}

void RecordBuilder::put(int column, const QString &value)
{
    // Columns are 1-based, hence the minus one. Because the replaced length equals the value's
    // length, m_line stays exactly Length characters long.
    Q_ASSERT(column >= 1 && column + value.size() - 1 <= Length);
    m_line.replace(column - 1, value.size(), value);
}

void RecordBuilder::putNumber(int column, int width, int value)
{
    Q_ASSERT(value >= 0);
    // rightJustified pads but does not truncate, so the width is checked afterwards. For example,
    // putNumber(72, 4, 37) writes "0037" into columns 72-75.
    QString digits = QString::number(value).rightJustified(width, u'0');
    Q_ASSERT(digits.size() == width);
    put(column, digits);
}

RecordBuilder &RecordBuilder::stepNumber(int step)
{
    putNumber(1, 3, step);
    return *this;
}

RecordBuilder &RecordBuilder::noPressAdvance()
{
    put(4, QStringLiteral("EE"));
    return *this;
}

RecordBuilder &RecordBuilder::mainTab(int tab)
{
    // A tab number from 1 to 9 fills columns 6-7 exactly, for example "A3".
    put(6, QStringLiteral("A") + QString::number(tab));
    return *this;
}

RecordBuilder &RecordBuilder::contextTab(int tab)
{
    put(6, QStringLiteral("B") + QString::number(tab));
    return *this;
}

RecordBuilder &RecordBuilder::action(const QString &code)
{
    Q_ASSERT(code.size() == 4);
    put(8, code);
    return *this;
}

RecordBuilder &RecordBuilder::screen(const QString &pictureId)
{
    Q_ASSERT(pictureId.size() == 6);
    put(12, pictureId);
    return *this;
}

RecordBuilder &RecordBuilder::image(int k, int left, int top, const QString &pictureId, QChar jump)
{
    Q_ASSERT(k >= 1 && k <= 6 && pictureId.size() == 6);
    // Index 0 of the table is unused, so k indexes it directly. For k = 4 the slot starts at
    // column 50: left takes 50-54, the jump character 55, top 56-59 and the id 60-65, ending just
    // before the target at 66.
    const int c = ImageSlotColumn[k];
    putNumber(c, 5, left);
    put(c + 5, QString(jump));
    putNumber(c + 6, 4, top);
    put(c + 10, pictureId);
    return *this;
}

RecordBuilder &RecordBuilder::target(const QRect &r, QChar jump)
{
    putNumber(66, 5, r.left());
    put(71, QString(jump));
    putNumber(72, 4, r.top());
    putNumber(76, 5, r.width());
    putNumber(81, 5, r.height());
    return *this;
}

RecordBuilder &RecordBuilder::textBox(const QRect &r)
{
    // Left takes 86-90 and top takes 92-95; column 91 is not written.
    putNumber(86, 5, r.left());
    putNumber(92, 4, r.top());
    putNumber(96, 5, r.width());
    putNumber(101, 5, r.height());
    return *this;
}

RecordBuilder &RecordBuilder::menuRef(const QString &ref)
{
    Q_ASSERT(ref.size() == 5 && ref.startsWith(u'R'));
    put(86, ref);
    return *this;
}

RecordBuilder &RecordBuilder::keySlot(int slot, int code)
{
    Q_ASSERT(slot >= 1 && slot <= 3 && code >= 6000 && code <= 6999);
    // Slots are five characters wide at 86, 91 and 96. For example, keySlot(2, 6123) writes
    // "P6123" into columns 91-95.
    put(86 + 5 * (slot - 1), QStringLiteral("P") + QString::number(code));
    return *this;
}

RecordBuilder &RecordBuilder::descriptor(int slot, const QString &tenChars)
{
    // Index 0 is unused. Slot 1 shares columns with textFormat and backField, and slot 4 shares
    // them with dragTarget.
    static constexpr int column[5] = {0, 125, 86, 96, 167};
    Q_ASSERT(slot >= 1 && slot <= 4 && tenChars.size() == 10);
    put(column[slot], tenChars);
    return *this;
}

RecordBuilder &RecordBuilder::pointer(QChar kind, int number)
{
    put(101, QString(kind));
    putNumber(104, 2, number);
    return *this;
}

RecordBuilder &RecordBuilder::dragJump(QChar jump)
{
    put(102, QString(jump));
    return *this;
}

RecordBuilder &RecordBuilder::initialText(int line)
{
    putNumber(106, 3, line);
    return *this;
}

RecordBuilder &RecordBuilder::expectedText(int line)
{
    putNumber(109, 3, line);
    return *this;
}

RecordBuilder &RecordBuilder::hint(int left, int top, int line)
{
    putNumber(112, 5, left);
    putNumber(117, 5, top);
    putNumber(122, 3, line);
    return *this;
}

RecordBuilder &RecordBuilder::textFormat(int sizeTimesTen, QChar align, int style, int font,
                                         int colour, int background)
{
    put(125, QStringLiteral("F"));
    putNumber(126, 3, sizeTimesTen);
    put(129, QString(align));
    put(130, QStringLiteral("0"));
    putNumber(131, 1, style);
    putNumber(132, 1, font);
    putNumber(133, 1, colour);
    putNumber(134, 1, background);
    return *this;
}

RecordBuilder &RecordBuilder::backField(int stepsBack)
{
    put(125, QStringLiteral("Q000"));
    // For example, backField(2) leaves "Q0002" in columns 125-129.
    putNumber(129, 1, stepsBack);
    return *this;
}

RecordBuilder &RecordBuilder::dialogTabs(QChar tableLetter, int shownTab, int expectedTab,
                                         int imageNo)
{
    put(130, QStringLiteral("X"));
    put(131, QString(tableLetter));
    // Each tab number is one character, so values above 9 become letters.
    put(132, QString(countChar(shownTab)));
    put(133, QString(countChar(expectedTab)));
    putNumber(134, 1, imageNo);
    return *this;
}

RecordBuilder &RecordBuilder::dragTarget(int x, int y)
{
    putNumber(167, 5, x);
    putNumber(172, 5, y);
    return *this;
}

RecordBuilder &RecordBuilder::backHotSpot(int left, int top)
{
    // The back hot spot occupies the same columns 167-176 as the drag target, so it reuses that
    // setter.
    return dragTarget(left, top);
}

RecordBuilder &RecordBuilder::popupPicture(const QString &pictureId)
{
    Q_ASSERT(pictureId.size() == 6);
    put(167, pictureId);
    return *this;
}

RecordBuilder &RecordBuilder::secondTarget(const QRect &r, QChar jump)
{
    putNumber(177, 5, r.left());
    put(182, QString(jump));
    putNumber(183, 4, r.top());
    putNumber(187, 5, r.width());
    putNumber(192, 5, r.height());
    return *this;
}

RecordBuilder &RecordBuilder::tabCondition(int tab)
{
    put(213, QStringLiteral("W") + QString::number(tab));
    return *this;
}

RecordBuilder RecordBuilder::fromText(const QString &line)
{
    RecordBuilder r;
    // The line is padded with spaces or cut to Length, so every getter can slice any column
    // without running off the end.
    r.m_line = line.leftJustified(Length, u' ', true);
    return r;
}

namespace {

int number(const QString &line, int column, int width)
{
    // toInt returns 0 when the text does not parse, which is how unset or blank fields read as
    // zero.
    return line.mid(column - 1, width).toInt();
}

} // namespace

QString RecordBuilder::actionCode() const
{
    // mid takes 0-based positions, so 7 is column 8.
    return m_line.mid(7, 4);
}

QString RecordBuilder::screenId() const
{
    return m_line.mid(11, 6);
}

QString RecordBuilder::ribbonField() const
{
    return m_line.mid(5, 2);
}

QString RecordBuilder::imageId(int k) const
{
    // The slot start plus 10 is the id's 1-based column; the minus one makes it 0-based.
    return m_line.mid(ImageSlotColumn[k] + 10 - 1, 6);
}

QPoint RecordBuilder::imagePos(int k) const
{
    const int c = ImageSlotColumn[k];
    return QPoint(number(m_line, c, 5), number(m_line, c + 6, 4));
}

QRect RecordBuilder::targetRect() const
{
    return QRect(number(m_line, 66, 5), number(m_line, 72, 4), number(m_line, 76, 5),
                 number(m_line, 81, 5));
}

QRect RecordBuilder::secondTargetRect() const
{
    return QRect(number(m_line, 177, 5), number(m_line, 183, 4), number(m_line, 187, 5),
                 number(m_line, 192, 5));
}

QRect RecordBuilder::textBoxRect() const
{
    // fields that begin with a letter (menu reference, key slots,
    // descriptors) leave no text box
    if (!m_line[85].isDigit())
        return {};
    return QRect(number(m_line, 86, 5), number(m_line, 92, 4), number(m_line, 96, 5),
                 number(m_line, 101, 5));
}

QString RecordBuilder::descriptorAt(int slot) const
{
    static constexpr int column[5] = {0, 125, 86, 96, 167};
    return m_line.mid(column[slot] - 1, 10);
}

QChar RecordBuilder::countChar(int value)
{
    Q_ASSERT(value >= 0 && value <= 13);
    // For example, 9 gives '9', 10 gives 'A' and 13 gives 'D'.
    if (value <= 9)
        return QChar(u'0' + value);
    return QChar(u'A' + (value - 10));
}

QChar RecordBuilder::jumpChar(int step)
{
    Q_ASSERT(step >= 1 && step <= 35);
    // Steps 10 to 35 map to 'A' through 'Z'; for example, 35 gives 'A' + 25, which is 'Z'.
    if (step <= 9)
        return QChar(u'0' + step);
    return QChar(u'A' + (step - 10));
}

} // namespace samplebank

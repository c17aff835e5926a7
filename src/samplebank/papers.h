#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace samplebank::papers {

// A question as the fixed papers see it: its four-digit code (unit and
// item), the point of the module it practises and the area that point
// belongs to.
struct PaperQuestion
{
    QString code;
    QString point;
    int area = 0;
};

// The areas of the module in the order a paper runs through them.
QStringList areas();
// The area of a point (an index into areas()); a point the table does not
// know belongs to the area of its unit.
int areaOf(const QString &point, int unit);
// The point of one of the bank's first questions, by its code; empty for
// any other code.
QString pointOf(const QString &code);

// Fixed papers of `size` questions each, as a teacher sets them: each takes
// one question of every point before any point comes a second time, the
// points of every area side by side so that a paper shorter than the module
// still touches every area, and each paper starts its areas at other points
// and takes other questions of a point than the paper before. A paper runs
// through the areas in order. No question comes twice in a paper.
QList<QStringList> compose(const QList<PaperQuestion> &questions, int paperCount, int size);

} // namespace samplebank::papers

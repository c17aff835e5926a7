#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace samplebank::papers {

// How often real papers of the module ask a point: a teacher's reckoning.
enum Frequency { Rarely = 1, Sometimes = 2, Often = 3 };

// A question as the fixed papers see it: its four-digit code (unit and
// item), the point of the module it practises, the area that point
// belongs to and how often real papers ask it.
struct PaperQuestion
{
    QString code;
    QString point;
    int area = 0;
    int frequency = Sometimes;
};

// The areas of the module in the order a paper runs through them.
QStringList areas();
// The area of a point (an index into areas()); a point the table does not
// know belongs to the area of its unit.
int areaOf(const QString &point, int unit);
// How often real papers ask a point; Sometimes for a point the table does
// not know.
int frequencyOf(const QString &point);
// The point of the module a question of the bank practises, by its code;
// empty for a question the table does not name yet.
QString pointOf(const QString &code);
// The bank's questions as the papers see them, by their codes: a question
// without a point stands for a point of its own, so that it is neither lost
// nor taken for another.
QList<PaperQuestion> paperQuestions(const QStringList &codes);

// Fixed papers of `size` questions each, as a teacher sets them. Each paper
// holds a question of every unit and every area, gives each area a share
// of its questions by its points, each weighed by how often real papers
// ask it, and takes no point twice while a point of the module is left out
// of it. Within an area a paper asks the points real papers ask most
// before those they ask less, even where a unit's only question in it is
// of a point its area asks less: a point asked rarely gets a place only
// where every point of its area asked more often has one. Across the
// papers, each takes first the questions no paper took before, then the
// points taken least, so that the papers differ and the questions of a
// point take its places in turn: a point the papers ask in k papers has k
// of its questions set, or all of them where it has fewer. (Not every
// question can be set: the points asked often fill most of each paper.) A
// paper runs through the areas in
// order; no question comes twice in a paper. A paper is shorter than
// `size` only where the bank has fewer questions.
QList<QStringList> compose(const QList<PaperQuestion> &questions, int paperCount, int size);

} // namespace samplebank::papers

// The fixed papers of the sample bank: each spans the module as a teacher
// sets it, rather than running through the bank in order.

#include "common/gbk.h"
#include "samplebank/bank.h"
#include "samplebank/papers.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QtTest>

using samplebank::papers::PaperQuestion;

namespace {

QString unitOf(const QString &code)
{
    return code.left(2);
}

QString pointOf(const PaperQuestion &q)
{
    return q.point.isEmpty() ? q.code : q.point;
}

// What a set of papers does against a teacher's rule for the module of
// `questions`, one line a fault; empty when the papers keep it.
QStringList ruleBreaks(const QList<PaperQuestion> &questions, const QList<QStringList> &papers,
                       int size)
{
    QHash<QString, PaperQuestion> byCode;
    QSet<QString> units, points;
    QHash<int, QSet<QString>> pointsOfArea;
    QHash<QString, int> frequency;
    QHash<int, int> weightOfArea;
    int weight = 0;
    for (const PaperQuestion &q : questions) {
        byCode.insert(q.code, q);
        units.insert(unitOf(q.code));
        if (!points.contains(pointOf(q))) {
            weightOfArea[q.area] += q.frequency;
            weight += q.frequency;
        }
        points.insert(pointOf(q));
        pointsOfArea[q.area].insert(pointOf(q));
        frequency.insert(pointOf(q), q.frequency);
    }
    QStringList faults;
    QSet<QString> set, seen;
    for (int p = 0; p < papers.size(); ++p) {
        const QStringList &paper = papers[p];
        const QString name = QStringLiteral("paper %1: ").arg(p + 1);
        if (paper.size() != size)
            faults << name + QStringLiteral("%1 questions").arg(paper.size());
        if (QSet<QString>(paper.cbegin(), paper.cend()).size() != paper.size())
            faults << name + QStringLiteral("a question twice");
        if (seen.contains(paper.join(QString())))
            faults << name + QStringLiteral("the same as another");
        seen.insert(paper.join(QString()));
        QSet<QString> unitsIn;
        QHash<QString, int> pointsIn;
        QHash<int, int> areasIn;
        for (const QString &code : paper) {
            if (!byCode.contains(code)) {
                faults << name + code + QStringLiteral(" is not in the bank");
                continue;
            }
            set.insert(code);
            unitsIn.insert(unitOf(code));
            ++pointsIn[pointOf(byCode[code])];
            ++areasIn[byCode[code].area];
        }
        // every area, each with its share of the paper by its points, each
        // weighed by how often real papers ask it; a paper of as many
        // places as points holds them all
        for (auto it = pointsOfArea.cbegin(); it != pointsOfArea.cend(); ++it) {
            const int share = points.size() <= size
                                  ? int(it.value().size())
                                  : std::max<int>(1, size * weightOfArea.value(it.key()) / weight);
            if (areasIn.value(it.key()) < std::min<int>(share, it.value().size()))
                faults << name + QStringLiteral("area %1 has %2 questions of its share %3")
                                     .arg(it.key())
                                     .arg(areasIn.value(it.key()))
                                     .arg(share);
        }
        if (size >= units.size() && unitsIn.size() != units.size())
            faults << name + QStringLiteral("%1 of %2 units").arg(unitsIn.size()).arg(units.size());
        QStringList twice;
        for (auto it = pointsIn.cbegin(); it != pointsIn.cend(); ++it)
            if (it.value() > 1)
                twice << it.key();
        if (!twice.isEmpty() && pointsIn.size() < points.size())
            faults << name + QStringLiteral("%1 twice while %2 points are left out")
                                 .arg(twice.join(u','))
                                 .arg(points.size() - pointsIn.size());
        // within an area, no point takes a place from one real papers ask
        // more often
        for (auto it = pointsOfArea.cbegin(); it != pointsOfArea.cend(); ++it)
            for (const QString &in : it.value())
                for (const QString &out : it.value())
                    if (pointsIn.contains(in) && !pointsIn.contains(out) &&
                        frequency[in] < frequency[out])
                        faults << name + in + QStringLiteral(" asked before ") + out;
        // nor, across the areas, does a point asked rarely take a place
        // from one asked often
        for (const QString &in : points)
            for (const QString &out : points)
                if (pointsIn.contains(in) && !pointsIn.contains(out) &&
                    frequency[in] == samplebank::papers::Rarely &&
                    frequency[out] == samplebank::papers::Often)
                    faults << name + in + QStringLiteral(" asked before ") + out;
    }
    // The papers take a point's questions in turn: a point asked in k
    // papers sets k of its questions, or all where it has fewer, so every
    // question is set where its point's places allow. Not every question
    // can be: the points asked often fill most of each paper, and the rest
    // of an area's share goes round its other points, which may have more
    // questions than places in eight papers of forty. A point real papers
    // ask often is in every paper, so each of its questions is set where
    // there are as many papers.
    QHash<QString, QSet<QString>> setOfPoint;
    QHash<QString, int> papersOfPoint, questionsOfPoint;
    for (const QStringList &paper : papers)
        for (const QString &code : paper)
            if (byCode.contains(code)) {
                ++papersOfPoint[pointOf(byCode[code])];
                setOfPoint[pointOf(byCode[code])].insert(code);
            }
    for (const PaperQuestion &q : questions)
        ++questionsOfPoint[pointOf(q)];
    QStringList never;
    for (const PaperQuestion &q : questions) {
        const QString point = pointOf(q);
        const int n = questionsOfPoint[point];
        const int due = q.frequency == samplebank::papers::Often
                            ? std::min<int>(n, papers.size())
                            : std::min(n, papersOfPoint.value(point));
        if (!set.contains(q.code) && setOfPoint.value(point).size() < due)
            never << q.code;
    }
    if (!never.isEmpty())
        faults << QStringLiteral("in no paper: ") + never.join(u' ');
    return faults;
}

// A small module: three areas, units 0 to 2, a mixed unit 3 whose
// questions share the others' points.
QList<PaperQuestion> smallModule()
{
    return {
        {"0001", "a1", 0}, {"0002", "a1", 0}, {"0003", "a2", 0}, {"0004", "a3", 0},
        {"0101", "b1", 1}, {"0102", "b2", 1}, {"0103", "b2", 1}, {"0201", "c1", 2},
        {"0202", "c2", 2}, {"0203", "c3", 2}, {"0204", "c4", 2}, {"0301", "a2", 0},
        {"0302", "c1", 2}, {"0303", "b1", 1},
    };
}

// The codes of the bank as the build wrote it, unit by unit.
QStringList writtenCodes()
{
    const QString data = qEnvironmentVariable("EXAMSIM_BIN_DIR") + QStringLiteral("/") +
                         QLatin1String(samplebank::DataFolderName);
    QStringList codes;
    for (int u = 0; u < samplebank::UnitCount; ++u)
        for (const QString &line : gbk::splitLines(gbk::decode([&] {
                 QFile f(data + QStringLiteral("/%1.mxy").arg(288870 + u));
                 return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
             }())))
            if (line.size() >= 4)
                codes.append(line.left(4));
    return codes;
}

} // namespace

class TstPapers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (QByteArray(QTest::currentTestFunction()).startsWith("written") &&
            qEnvironmentVariable("EXAMSIM_BIN_DIR").isEmpty())
            QSKIP("EXAMSIM_BIN_DIR is not set");
    }

    void composedPapersKeepTheRule_data()
    {
        QTest::addColumn<QList<PaperQuestion>>("questions");
        QTest::addColumn<int>("paperCount");
        QTest::addColumn<int>("size");
        // fewer questions than points, as many, and more
        QTest::newRow("shorter than the module") << smallModule() << 4 << 6;
        QTest::newRow("one of each point") << smallModule() << 3 << 9;
        QTest::newRow("longer than the module") << smallModule() << 3 << 12;
        // a question no point was named for stands for itself
        QList<PaperQuestion> unnamed = smallModule();
        unnamed << PaperQuestion{"0401", "", 2} << PaperQuestion{"0402", "", 2};
        QTest::newRow("questions without a point") << unnamed << 4 << 9;
        // an area of many points beside one of a single point
        QList<PaperQuestion> uneven;
        for (int k = 1; k <= 12; ++k)
            uneven << PaperQuestion{QStringLiteral("00%1").arg(k, 2, 10, QChar(u'0')),
                                    QStringLiteral("t%1").arg(k), 0};
        uneven << PaperQuestion{"0101", "d", 1} << PaperQuestion{"0102", "d", 1};
        QTest::newRow("uneven areas") << uneven << 4 << 7;
        // Points asked often, sometimes and rarely, more than a paper
        // holds: the often ones come in every paper, the rare ones only
        // where those above leave room. Area 0 asks a thumbnail click
        // rarely, area 1 a chart often.
        using samplebank::papers::Often;
        using samplebank::papers::Rarely;
        const QList<PaperQuestion> asked = {
            {"0001", "thumbnail", 0, Rarely},   {"0002", "new slide", 0, Often},
            {"0003", "layout", 0, Often},       {"0004", "section", 0},
            {"0005", "drag-select", 0, Rarely}, {"0101", "chart", 1, Often},
            {"0102", "chart", 1, Often},        {"0103", "hyperlink", 1, Often},
            {"0104", "move", 1, Rarely},        {"0105", "order", 1},
            {"0201", "thumbnail", 0, Rarely},   {"0202", "hyperlink", 1, Often},
            {"0203", "layout", 0, Often},
        };
        QTest::newRow("often before rarely") << asked << 3 << 5;
        QTest::newRow("room for the rare ones") << asked << 3 << 8;
    }
    void composedPapersKeepTheRule()
    {
        QFETCH(QList<PaperQuestion>, questions);
        QFETCH(int, paperCount);
        QFETCH(int, size);
        const QList<QStringList> papers = samplebank::papers::compose(questions, paperCount, size);
        QCOMPARE(papers.size(), paperCount);
        const QStringList faults = ruleBreaks(questions, papers, size);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // a paper runs through the areas in order
        for (const QStringList &paper : papers) {
            int lastArea = -1;
            for (const QString &c : paper) {
                const auto q = std::find_if(questions.cbegin(), questions.cend(),
                                            [&](const PaperQuestion &x) { return x.code == c; });
                QVERIFY(q->area >= lastArea);
                lastArea = q->area;
            }
        }
    }

    // A unit's question in the first round does not take the only point
    // of another unit that real papers ask more than rarely: that unit
    // would be left with a rare point alone.
    void aUnitsPickLeavesNoOtherUnitARarePoint()
    {
        using samplebank::papers::Often;
        using samplebank::papers::Rarely;
        const QList<PaperQuestion> questions = {
            {"0001", "thumbnail", 0, Rarely}, {"0002", "new slide", 0, Often},
            {"0003", "layout", 0, Often},     {"0101", "hyperlink", 1, Often},
            {"0102", "chart", 1, Often},      {"0103", "order", 1},
            {"0201", "thumbnail", 0, Rarely}, {"0202", "hyperlink", 1, Often},
        };
        const QList<QStringList> papers = samplebank::papers::compose(questions, 1, 4);
        QCOMPARE(papers.size(), 1);
        QStringList faults = ruleBreaks(questions, papers, 4);
        // one paper of four cannot set every question
        faults.removeIf(
            [](const QString &f) { return f.startsWith(QStringLiteral("in no paper")); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(papers[0].contains(QStringLiteral("0202")));
    }

    // Whoever adds a question names the point it practises, or the papers
    // take it for a point of its own.
    void writtenQuestionsNameTheirPoints()
    {
        const QStringList codes = writtenCodes();
        QVERIFY(codes.size() > 40);
        QStringList unnamed;
        for (const QString &code : codes)
            if (samplebank::papers::pointOf(code).isEmpty())
                unnamed << code;
        QVERIFY2(
            unnamed.isEmpty(),
            qPrintable(QStringLiteral("questions without a point in src/samplebank/papers.cpp: ") +
                       unnamed.join(u' ')));
        // and every point is one of the module's areas
        const QStringList areas = samplebank::papers::areas();
        for (const PaperQuestion &q : samplebank::papers::paperQuestions(codes))
            QVERIFY2(q.area >= 0 && q.area < areas.size(), qPrintable(q.code));
    }

    // The bank as written: eight papers of forty questions that keep the
    // rule for the bank's own points.
    void writtenPapersKeepTheRule()
    {
        const QStringList codes = writtenCodes();
        QFile f(qEnvironmentVariable("EXAMSIM_BIN_DIR") + QStringLiteral("/") +
                QLatin1String(samplebank::DataFolderName) + QStringLiteral("/288891.mxy"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = gbk::splitLines(gbk::decode(f.readAll()));
        QVERIFY(lines.size() >= 10);
        QCOMPARE(lines[0], QStringLiteral("08%1").arg(samplebank::UnitCount, 2, 10, QChar(u'0')));
        QList<QStringList> papers;
        for (int p = 0; p < 8; ++p) {
            QStringList paper;
            for (int k = 0; k * 4 < lines[2 + p].size(); ++k)
                paper << lines[2 + p].mid(k * 4, 4);
            papers << paper;
        }
        const QStringList faults =
            ruleBreaks(samplebank::papers::paperQuestions(codes), papers, 40);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Questions added to the bank before their point is named, in units
    // the table does not know yet, still go into papers that keep the rule.
    void writtenBankWithQuestionsNotYetNamed()
    {
        QStringList codes = writtenCodes();
        codes << "0016"
              << "0017"
              << "0123";
        for (int k = 1; k <= 12; ++k)
            codes << QStringLiteral("05%1").arg(k, 2, 10, QChar(u'0'))
                  << QStringLiteral("06%1").arg(k, 2, 10, QChar(u'0'));
        const QList<PaperQuestion> questions = samplebank::papers::paperQuestions(codes);
        const QList<QStringList> papers = samplebank::papers::compose(questions, 8, 40);
        QCOMPARE(papers.size(), 8);
        QStringList faults = ruleBreaks(questions, papers, 40);
        // with more points than eight papers can each take, a question of
        // the bank may be left out of every paper; every other rule holds
        faults.removeIf(
            [](const QString &f) { return f.startsWith(QStringLiteral("in no paper")); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TstPapers)
#include "tst_papers.moc"

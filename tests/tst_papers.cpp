// The fixed papers of the sample bank: each spans the module as a teacher
// sets it, rather than running through the bank in order.

#include "common/gbk.h"
#include "samplebank/bank.h"
#include "samplebank/papers.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

using samplebank::papers::PaperQuestion;

namespace {

QString unitOf(const QString &code)
{
    return code.left(2);
}

// Each point of `questions` taken in `paper`, with how often.
QHash<QString, int> pointsTaken(const QList<PaperQuestion> &questions, const QStringList &paper)
{
    QHash<QString, int> taken;
    for (const PaperQuestion &q : questions)
        if (paper.contains(q.code))
            ++taken[q.point];
    return taken;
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

} // namespace

class TstPapers : public QObject
{
    Q_OBJECT

private slots:
    void papersSpanTheModule_data()
    {
        QTest::addColumn<int>("size");
        // fewer questions than points, as many, and more
        QTest::newRow("shorter than the module") << 5;
        QTest::newRow("one of each point") << 9;
        QTest::newRow("longer than the module") << 12;
    }
    void papersSpanTheModule()
    {
        QFETCH(int, size);
        const QList<PaperQuestion> questions = smallModule();
        QSet<QString> points;
        for (const PaperQuestion &q : questions)
            points.insert(q.point);
        const QList<QStringList> papers = samplebank::papers::compose(questions, 4, size);
        QCOMPARE(papers.size(), 4);
        QSet<QString> leftOutSomewhere;
        for (const QStringList &paper : papers) {
            QCOMPARE(paper.size(), size);
            QCOMPARE(QSet<QString>(paper.cbegin(), paper.cend()).size(), size);
            const QHash<QString, int> taken = pointsTaken(questions, paper);
            // every area of the module, and every unit where the paper is
            // long enough to hold one question of each
            QSet<int> areas;
            for (const PaperQuestion &q : questions)
                if (paper.contains(q.code))
                    areas.insert(q.area);
            QCOMPARE(areas.size(), 3);
            if (size >= 4) {
                QSet<QString> units;
                for (const QString &c : paper)
                    units.insert(unitOf(c));
                QCOMPARE(units.size(), 4);
            }
            // no point twice while another is left out
            const bool twice =
                std::any_of(taken.cbegin(), taken.cend(), [](int n) { return n > 1; });
            if (twice)
                QCOMPARE(taken.size(), points.size());
            for (const QString &p : std::as_const(points))
                if (!taken.contains(p))
                    leftOutSomewhere.insert(p);
            // the paper runs through the areas in order
            int lastArea = -1;
            for (const QString &c : paper) {
                const auto q = std::find_if(questions.cbegin(), questions.cend(),
                                            [&](const PaperQuestion &x) { return x.code == c; });
                QVERIFY(q->area >= lastArea);
                lastArea = q->area;
            }
        }
        // papers shorter than the module leave out other points each
        if (size < points.size())
            QVERIFY2(leftOutSomewhere.size() > points.size() - size,
                     "every paper leaves out the same points");
        QVERIFY(papers[0] != papers[1]);
    }

    // The bank as written: eight papers of forty questions of the bank,
    // none twice, each from every unit.
    void writtenPapers()
    {
        const QString bin = qEnvironmentVariable("EXAMSIM_BIN_DIR");
        if (bin.isEmpty())
            QSKIP("EXAMSIM_BIN_DIR is not set");
        const QString data = bin + QStringLiteral("/") + QLatin1String(samplebank::DataFolderName);
        QSet<QString> codes;
        for (int u = 0; u < samplebank::UnitCount; ++u) {
            QFile f(data + QStringLiteral("/%1.mxy").arg(288870 + u));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
            for (const QString &line : gbk::decode(f.readAll()).split(QStringLiteral("\r\n")))
                if (line.size() >= 4)
                    codes.insert(line.left(4));
        }
        QFile f(data + QStringLiteral("/288891.mxy"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = gbk::decode(f.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.size() >= 10);
        QCOMPARE(lines[0], QStringLiteral("08%1").arg(samplebank::UnitCount, 2, 10, QChar(u'0')));
        QSet<QString> papers;
        for (int p = 0; p < 8; ++p) {
            const QString paper = lines[2 + p];
            QCOMPARE(paper.size(), 160);
            QSet<QString> inPaper, units;
            for (int k = 0; k < 40; ++k) {
                const QString code = paper.mid(k * 4, 4);
                QVERIFY2(codes.contains(code), qPrintable(code));
                inPaper.insert(code);
                units.insert(unitOf(code));
            }
            QCOMPARE(inPaper.size(), 40);
            QCOMPARE(units.size(), samplebank::UnitCount);
            papers.insert(paper);
        }
        QCOMPARE(papers.size(), 8);
    }
};

QTEST_GUILESS_MAIN(TstPapers)
#include "tst_papers.moc"

#pragma once

#include <QString>
#include <QStringList>

// A small installation for the start-up and home page tests: ver.txt, a data
// folder with the module files, a paper list and three units of plain
// questions (no pictures: the page draws blank places), and an empty record
// folder.
struct HomeFixture
{
    QString programDir;
    QString dataDir() const { return programDir + QStringLiteral("/tkdata/"); }
    QString recordPath(const QString &name) const
    {
        return programDir + QStringLiteral("/ksdata/") + name + QStringLiteral(".mxy");
    }
    QString dataPath(const QString &name) const
    {
        return dataDir() + name + QStringLiteral(".mxy");
    }

    // Writes the installation: unitSizes[u] questions in unit u (2 steps
    // each), papers fixed papers of 40 codes each.
    bool write(const QList<int> &unitSizes = {12, 15, 14}, int papers = 5);

    // Lines of a file (GBK, CR LF), or writes them.
    QStringList lines(const QString &path) const;
    bool setLines(const QString &path, const QStringList &lines) const;

    // Step k of question code as the fixture writes it: a marker of the
    // question and step, then a screen number at columns 12-17.
    static QString stepLine(const QString &code, int k)
    {
        return QStringLiteral("S%1-%2").arg(code).arg(k).leftJustified(11, u'0') +
               QStringLiteral("300000");
    }

    // Sets the shared state the way start-up leaves it (program folder,
    // ProInfo from the files, data folder), without any window.
    void start() const;
};

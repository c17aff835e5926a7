/*
 * Builds a small installation on disk for home-page tests and loads it into shared state. write()
 * creates the data and record folders, an encoded ver.txt and info file, single-line setting
 * files, then a task file and a two-step-per-question step file for each unit, and last a paper
 * list cycling through every question code. lines() and setLines() read and write GBK line files,
 * and start() points the config at programDir before reading the info files.
 */
#include "homefixture.h"

#include "common/appstate.h"
#include "common/gbk.h"
#include "common/infocode.h"
#include "home/frmstart.h"
#include "home/homestate.h"

#include <QDir>
#include <QFile>

namespace {

// Each line is encoded on its own and ended with CR LF; only a failed open makes this return
// false.
bool writeInfo(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QString &l : lines)
        f.write(infocode::encodeLine(l) + "\r\n");
    return true;
}

QString two(int v)
{
    // Zero-pads to two digits: 5 gives "05", 12 stays "12".
    return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0'));
}

} // namespace

bool HomeFixture::write(const QList<int> &unitSizes, int papers)
{
    QDir root(programDir);
    if (!root.mkpath(QStringLiteral("tkdata")) || !root.mkpath(QStringLiteral("ksdata")))
        return false;
    QStringList info = {QStringLiteral("演示文稿"),        QStringLiteral("演示文稿模块练习"),
                        QStringLiteral("tkdata"),          QStringLiteral("05"),
                        QStringLiteral("幻灯片与视图"),    QStringLiteral("文本的输入与格式"),
                        QStringLiteral("图形、图片与放映")};
    // The version file is padded with empty lines up to 25.
    while (info.size() < 25)
        info.append(QString());
    bool ok = writeInfo(programDir + QStringLiteral("/ver.txt"), info);
    ok = ok && writeInfo(dataPath(QStringLiteral("288901")),
                         {QStringLiteral("Quenvard"), QStringLiteral("https://site.example/"),
                          QStringLiteral("https://second.example/"),
                          QStringLiteral("https://chat.example/1"),
                          QStringLiteral("https://chat.example/2"), QString(), QString(),
                          QStringLiteral("编写组"), QStringLiteral("考生甲"),
                          QStringLiteral("Nordevik练习系统"), QStringLiteral("010-1234"),
                          QStringLiteral("5678"), QStringLiteral("vemo"), QString(), QString(),
                          QStringLiteral("vemo"), QStringLiteral("site.example")});
    ok = ok && setLines(dataPath(QStringLiteral("288899")), {QStringLiteral("05")});
    ok = ok && setLines(dataPath(QStringLiteral("288895")), {QStringLiteral("202601010800")});
    ok = ok && setLines(dataPath(QStringLiteral("288892")), {QStringLiteral("1")});
    ok = ok && setLines(dataPath(QStringLiteral("288890")), {QStringLiteral("001文字")});
    QString counts;
    QStringList codes;
    for (int u = 0; u < unitSizes.size(); ++u) {
        QStringList tasks;
        QStringList steps;
        for (int i = 1; i <= unitSizes[u]; ++i) {
            // Codes are unit then item, two digits each: unit 1, item 3 gives "0103", whose task
            // line is "010302第0103题".
            const QString code = two(u) + two(i);
            codes.append(code);
            tasks.append(code + QStringLiteral("02第") + code + QStringLiteral("题"));
            steps << stepLine(code, 1) << stepLine(code, 2);
        }
        ok = ok && setLines(dataPath(QString::number(288870 + u)), tasks);
        ok = ok && setLines(dataPath(QString::number(288820 + u)), steps);
        counts += two(unitSizes[u]);
    }
    // Units of an earlier write beyond these are gone: the bank has exactly
    // these units.
    for (int u = int(unitSizes.size()); u < 20; ++u) {
        QFile::remove(dataPath(QString::number(288870 + u)));
        QFile::remove(dataPath(QString::number(288820 + u)));
    }
    // The first line holds the paper and unit counts (5 papers, 3 units give "0503"), the second
    // each unit's size in two digits.
    QStringList list = {two(papers) + two(int(unitSizes.size())), counts};
    for (int p = 0; p < papers; ++p) {
        QString paper;
        for (int k = 0; k < 40; ++k)
            paper += codes[(p + k) % codes.size()];
        list.append(paper);
    }
    ok = ok && setLines(dataPath(QStringLiteral("288891")), list);
    return ok;
}

QStringList HomeFixture::lines(const QString &path) const
{
    // Records and bank files alike: under the largest limit of a text.
    return gbk::readLines(path, filelimits::Kind::StepFile);
}

bool HomeFixture::setLines(const QString &path, const QStringList &lines) const
{
    return gbk::writeLines(path, lines);
}

void HomeFixture::start() const
{
    app().cfg.ProgramDir = programDir;
    FrmStart::readInfo();
}

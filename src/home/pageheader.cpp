/*
 * Reads the two data-folder files that head the home page: the first line of the version file, and
 * the module-number file, whose first line must read as this module's number. Both go through
 * gbk::readLines under their own file kind. holdsNumber separates a line with no number from one
 * that holds another module's number, so the notice names the right problem.
 */
#include "home/pageheader.h"

#include "common/datapath.h"
#include "common/gbk.h"
#include "common/textrules.h"

#include <QDir>
#include <QStringList>

namespace home {

QString versionLine(const QString &path, QString *why)
{
    QStringList lines;
    QString error;
    // A failed read returns empty with the reader's error in *why; a good read clears *why, so a
    // reused string keeps no old error.
    if (!gbk::readLines(path, filelimits::Kind::UpdateList, &lines, &error)) {
        if (why)
            *why = error;
        return QString();
    }
    if (why)
        why->clear();
    // value(0) gives an empty string for a file with no line.
    return lines.value(0);
}

bool holdsNumber(const QString &text)
{
    QString t = text;
    // Blanks anywhere are dropped first, so " 1 2" is tested as "12".
    t.remove(u' ').remove(u'\t').remove(u'\n').remove(u'\r');
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return t.size() > 2 && QStringLiteral("0123456789abcdefABCDEF").contains(t.at(2));
    // A sign and then a point may lead, and the next character must be a digit: "-.5" passes,
    // while "+." and "abc" fail.
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == u'+' || t.at(i) == u'-'))
        ++i;
    if (i < t.size() && t.at(i) == u'.')
        ++i;
    return i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9';
}

bool checkModuleFile(const QString &path, int moduleNo, const QString &dataDir, QString *notice,
                     QString *readError)
{
    QStringList lines;
    QString why;
    const bool read = gbk::readLines(path, filelimits::Kind::ModuleFile, &lines, &why);
    // The comparison runs even after a failed read, on an empty line; notice must point to a
    // string, since every path writes it.
    if (readError)
        *readError = why;
    const QString line = lines.value(0);
    if (textrules::numericInt(line) == moduleNo) {
        notice->clear();
        return true;
    }
    // A file that cannot be read, or holds no number, is no other module's
    // bank: the notice says what is wrong with it.
    const QString file = QDir::toNativeSeparators(datapath::resolve(path));
    if (!read) {
        *notice = QStringLiteral("题库的模块编号文件“%1”%2，无法确认题库属于本模块，程序将退出。")
                      .arg(file, why);
    } else if (!holdsNumber(line)) {
        *notice = QStringLiteral("题库的模块编号文件“%1”已损坏（第1行不是模块编号），程序将退出。")
                      .arg(file);
    } else {
        *notice = QStringLiteral("题库文件夹（%1）中的题库不属于本模块（模块编号文件“%2”写的是"
                                 "%3，本模块是%4），程序将退出。")
                      .arg(QDir::toNativeSeparators(dataDir), file)
                      .arg(textrules::numericInt(line))
                      .arg(moduleNo);
    }
    *notice += QStringLiteral("\n请重新安装本模块的题库。");
    return false;
}

} // namespace home

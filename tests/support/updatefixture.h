#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// An installation for the update tests: a program folder with its data
// folder "tkdata", the record folder and the picture folder, inside a root
// that has room for files outside it. The module is called "演示"; the
// installed question bank has the version Installed.
namespace updatefixture {

// The module's folder on the server: the GBK bytes of "演示", percent-encoded.
inline const QString Base = QStringLiteral("/up/pqtnv/%D1%DD%CA%BE/");
inline const QString ListPath = Base + QStringLiteral("tkdata/288895.txt");
inline const QString Installed = QStringLiteral("202601010000");

// The lines in GBK, each ended by CR LF.
QByteArray listBody(const QStringList &lines);

struct Install
{
    // Sets the settings of the installation (program and data folder,
    // module name and title, installed version, run log).
    Install();

    QTemporaryDir root;
    QString prog;

    QString path(const QString &rel) const { return prog + u'/' + rel; }
    // Writes a file of the installation, last changed at changed (by
    // default long before any listed stamp).
    bool write(const QString &rel, const QByteArray &content,
               const QDateTime &changed = QDateTime(QDate(2019, 1, 1), QTime(8, 0)));
    // The file's content, or "<missing>".
    QByteArray read(const QString &rel) const;
    QString log() const;
    // Every file under the root whose name contains part.
    QStringList filesNamed(const QString &part) const;
};

} // namespace updatefixture

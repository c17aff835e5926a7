#pragma once

#include "home/updatecheck.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// An installation for the update tests: a program folder with a small bank
// that starts (the home fixture's, units of 3 and 2 questions, every file
// last changed in 2019), the record folder with a progress file, and the
// picture folder, inside a root that has room for files outside it. The
// module is called "演示" on the server; the installed question bank has the
// version Installed.
namespace updatefixture {

// The module's folder on the server: the GBK bytes of "演示", percent-encoded.
inline const QString Base = QStringLiteral("/up/pqtnv/%D1%DD%CA%BE/");
inline const QString ListPath = Base + QStringLiteral("tkdata/288895.txt");
inline const QString Installed = QStringLiteral("202601010000");

// The lines in GBK, each ended by CR LF.
QByteArray listBody(const QStringList &lines);

// A unit's task and step files as the bank writes them: questions of two
// steps each; marker makes the task texts differ from the installed ones.
QByteArray unitTasks(int unit, int questions, const QString &marker = QString());
QByteArray unitSteps(int unit, int questions);
// A small picture file (PNG), and a larger one as a JPEG.
QByteArray picture();
QByteArray jpegPicture();
// A GIF of 4 × 4 pixels laid out as GIF writers do: a global colour table,
// a graphic control extension, one image whose data runs over two
// sub-blocks (4 and 6 bytes), a comment extension holding "a;b", and the
// trailer. Nothing follows the trailer.
QByteArray gifPicture();
// A menu file: four blocks of nine groups of 15 lines, each group's
// captions naming it.
QByteArray menuFile();

struct Install
{
    // Sets the settings of the installation (program and data folder,
    // module name and title, installed version, run log).
    Install();
    // A copy of model's files (with their times), the settings set for the
    // copy: far quicker than building the bank again.
    explicit Install(const Install &model);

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
    // The candidate's learning progress, as the fixture wrote it.
    static QByteArray progress() { return "TFT\r\nFT\r\n"; }
    // Every file under the root, by its path relative to the program
    // folder ("../outside.txt" for one beside it), with its content.
    QMap<QString, QByteArray> snapshot() const;
    // Every file under the root whose name contains part.
    QStringList filesNamed(const QString &part) const;

private:
    void setSettings();
};

// An update's checked files waiting in a staging folder, each under its
// path in the installation, and the fetched list whose version becomes the
// installed one.
struct Staging
{
    Staging(const QList<QPair<QString, QByteArray>> &files, const QByteArray &list);

    QTemporaryDir dir;
    QList<QPair<QString, QByteArray>> files;
    QByteArray list;

    // The set as the pass hands it to the install, for the installation.
    QList<updatecheck::Staged> set(const Install &inst) const;
};

} // namespace updatefixture

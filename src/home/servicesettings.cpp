/*
 * Reads the web-service addresses from an INI file in the program folder into the shared
 * application settings. readServiceSettings reads the file's bytes through safefile under the
 * settings size limit and passes them to parseIni. It then copies only the three "services/..."
 * keys into app().cfg, so a key the file lacks leaves that field as it was.
 */
#include "servicesettings.h"

#include "common/appstate.h"
#include "common/safefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace home {

QString serviceSettingsPath(const QString &programDir)
{
    return programDir + QStringLiteral("/examsim.ini");
}

QHash<QString, QString> parseIni(const QByteArray &bytes)
{
    QHash<QString, QString> values;
    QString text = QString::fromUtf8(bytes);
    // A leading byte-order mark is not trimmed as a blank, so without this the first line
    // "[services]" would not begin with "[" and its keys would lose their section.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString section;
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A "[" with no closing "]" takes the rest of the line as the name, and blanks inside
            // the brackets go: "[ services ]" opens "services".
            section = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Skips lines with no "=" and lines beginning with "=", which have no key.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty())
            continue;
        QString value = line.mid(eq + 1).trimmed();
        // A quoted value keeps a ";" as text: `"a;b" ; note` gives a;b. An unclosed quote takes
        // the rest of the line.
        if (value.startsWith(u'"')) {
            const qsizetype close = value.indexOf(u'"', 1);
            value = close < 0 ? value.mid(1) : value.mid(1, close - 1);
        } else {
            const qsizetype comment = value.indexOf(u';');
            if (comment >= 0)
                value = value.left(comment).trimmed();
        }
        // "update=x" under [services] is stored as "services/update"; insert lets a repeated key
        // replace the earlier one.
        values.insert(section.isEmpty() ? key : section + u'/' + key, value);
    }
    return values;
}

bool readServiceSettings(const QString &programDir, QString *problem)
{
    const QString path = serviceSettingsPath(programDir);
    QByteArray bytes;
    QString why;
    if (!safefile::read(path, filelimits::Kind::Settings, &bytes, &why)) {
        // No file is the usual case: nothing is sent anywhere.
        if (!QFileInfo::exists(path))
            return true;
        // The reason from safefile follows the quoted native path; problem may be null, and then
        // the function only returns false.
        if (problem)
            *problem = QStringLiteral("设置文件“%1”%2").arg(QDir::toNativeSeparators(path), why);
        return false;
    }
    const QHash<QString, QString> values = parseIni(bytes);
    Settings &cfg = app().cfg;
    const auto take = [&values](const char *key, QString &field) {
        const auto it = values.constFind(QLatin1String(key));
        if (it != values.constEnd())
            field = it->trimmed();
    };
    take("services/errorReport", cfg.ErrorServiceBase);
    take("services/update", cfg.UpdateServiceBase);
    take("services/advert", cfg.AdServiceBase);
    return true;
}

} // namespace home

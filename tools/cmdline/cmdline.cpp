/*
 * Implements the command-line reading the tools share. read turns argv into a Parsed, which holds
 * options in the order given and positional arguments. It prints the usage or a one-line refusal
 * and sets *status before any application object exists. Parsed's lookups scan that option list.
 * refuse and fail write one line to stderr and return the exit status to end with, and
 * useOffscreen prepares a tool that draws windows to run without a display.
 */
#include "cmdline.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace cmdline {

bool Parsed::has(const QString &name) const
{
    for (const auto &o : options) {
        if (o.first == name)
            return true;
    }
    return false;
}

QString Parsed::value(const QString &name) const
{
    const QStringList all = values(name);
    // A flag stores an empty QString, the same result as an absent option, so has() is what tells
    // the two apart.
    return all.isEmpty() ? QString() : all.last();
}

QStringList Parsed::values(const QString &name) const
{
    QStringList out;
    for (const auto &o : options) {
        if (o.first == name)
            out << o.second;
    }
    return out;
}

std::optional<Parsed> read(int argc, char **argv, const QString &tool, const QString &usage,
                           const Options &options, int *status)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    *status = 0;
    // Help is looked for across every argument before any parsing, so "-x --help" prints the usage
    // with status 0 despite the unknown option.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(usage.toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return std::nullopt;
    }
    *status = Refused;
    Parsed p;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (options.flags.contains(a)) {
            p.options.append({a, QString()});
        } else if (options.valued.contains(a)) {
            if (i + 1 >= args.size()) {
                refuse(tool, QStringLiteral("%1 needs a value").arg(a));
                return std::nullopt;
            }
            // The next argument is consumed whatever it looks like: "--only --shots" gives --only
            // the value "--shots".
            p.options.append({a, args[++i]});
        } else if (a.startsWith(u'-')) {
            refuse(tool, QStringLiteral("unknown option %1").arg(a));
            return std::nullopt;
        } else if (options.noPositional) {
            refuse(tool, QStringLiteral("takes no arguments: %1").arg(a));
            return std::nullopt;
        } else {
            p.positional << a;
        }
    }
    *status = 0;
    return p;
}

int refuse(const QString &tool, const QString &why)
{
    // With tool "demobench" and why "one folder only" this gives "demobench: one folder only
    // (demobench --help)".
    const QString line = QStringLiteral("%1: %2 (%1 --help)\n").arg(tool, why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return Refused;
}

int fail(const QString &tool, const QString &what)
{
    const QString line = QStringLiteral("%1: %2\n").arg(tool, what);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    return Failed;
}

QString folderTrouble(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no folder %1").arg(path);
    if (!info.isDir())
        return QStringLiteral("%1 is no folder").arg(path);
    return QString();
}

std::optional<int> positiveNumber(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // toInt fails on "2.5", on empty text and beyond int's range; "0" and "-3" parse but are under
    // 1.
    if (!ok || n < 1)
        return std::nullopt;
    return n;
}

void useOffscreen()
{
    // A platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            // Only these two notes are dropped; every other message reaches stderr through
            // qFormatLogMessage.
            if (message.contains(QLatin1String("does not support raise")) ||
                message.contains(QLatin1String("does not support grabbing")))
                return;
            QTextStream(stderr) << qFormatLogMessage(type, context, message) << "\n";
        });
}

} // namespace cmdline

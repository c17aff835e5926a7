// The settings file beside the program (examsim.ini): whatever it holds,
// each service address read is one trimmed line, and an address the file
// does not give stays as it was.
#include "common/appstate.h"
#include "home/servicesettings.h"

#include "fuzzsupport.h"

#include <QDir>

#include <cstdlib>

namespace {

// Example: "a b" passes, while " a", "a " and "a\nb" fail.
bool oneTrimmedLine(const QString &value)
{
    return !value.contains(u'\n') && !value.contains(u'\r') && value == value.trimmed();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString program = fuzz::folder() + QStringLiteral("/program");
    QDir().mkpath(program);
    fuzz::writeFile(QStringLiteral("program/examsim.ini"), input);

    // parseIni works on the raw bytes; every key it keeps must be a non-empty single trimmed line,
    // and a value must hold no newline, though a carriage return is not checked.
    const QHash<QString, QString> values = home::parseIni(input);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key().isEmpty() || !oneTrimmedLine(it.key()) || it.value().contains(u'\n'))
            abort();
    }

    resetAppState();
    Settings &cfg = app().cfg;
    // A sentinel in all three fields shows afterwards whether readServiceSettings overwrote each
    // one.
    const QString before = QStringLiteral("http://before/");
    cfg.ErrorServiceBase = cfg.UpdateServiceBase = cfg.AdServiceBase = before;
    QString problem;
    // Whatever the file holds, the read must succeed and leave no problem text.
    if (!home::readServiceSettings(program, &problem) || !problem.isEmpty())
        abort();
    const std::pair<const char *, const QString *> fields[] = {
        {"services/errorReport", &cfg.ErrorServiceBase},
        {"services/update", &cfg.UpdateServiceBase},
        {"services/advert", &cfg.AdServiceBase}};
    for (const auto &[key, field] : fields) {
        if (!oneTrimmedLine(*field))
            abort();
        const auto it = values.constFind(QLatin1String(key));
        if (it == values.cend() ? *field != before : *field != it->trimmed())
            abort();
    }
    return 0;
}

#include "servicesettings.h"

#include "common/appstate.h"

#include <QSettings>

namespace home {

QString readServiceSettings(const QString &programDir)
{
    const QString path = programDir + QStringLiteral("/examsim.ini");
    QSettings file(path, QSettings::IniFormat);
    Settings &cfg = app().cfg;
    const auto take = [&file](const char *key, QString &field) {
        if (file.contains(QLatin1String(key)))
            field = file.value(QLatin1String(key)).toString().trimmed();
    };
    take("services/errorReport", cfg.ErrorServiceBase);
    take("services/update", cfg.UpdateServiceBase);
    take("services/advert", cfg.AdServiceBase);
    return path;
}

} // namespace home
